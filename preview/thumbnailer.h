// ThumbnailLoader: the front of the thumbnail service. Each file panel and
// each icons-by-date view makes one, with itself as parent.
//
// For now the loader is declared with its least behaviour: requests are
// accepted and never answered, so views keep their trimmed icons. Rendering
// on the thumbnail pool and the shared cache arrive with the preview work;
// callers already rely on the contract below.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QObject* parent = nullptr);
    ~ThumbnailLoader() override;

    // Queues the thumbnail of the local file `path` at `size` device pixels
    // and returns at once; the image comes later through `ready`. A file that
    // cannot be rendered produces no `ready`.
    void request(const QString& path, int size);
    // Drops every request made before the call, queued or running: none of
    // them emits `ready` afterwards.
    void cancelAll();

Q_SIGNALS:
    // On the GUI thread, for each finished request of the current
    // generation whose image is not null; `path` is the text given to
    // `request`.
    void ready(const QString& path, const QImage& image);

private:
    // Shared with queued work, which compares it with the generation it
    // was queued under.
    std::shared_ptr<std::atomic<int>> generation;
};
