// The thumbnail service: small pictures of local files for the icon views,
// kept in the desktop's shared thumbnail cache ($XDG_CACHE_HOME/thumbnails,
// the freedesktop layout) so that they outlive restarts and are shared with
// other programs of the desktop.
//
// Thumbnailer: synchronous, static, no state between calls. get() answers
// from the cache when a thumbnail there is still valid (its "Thumb::MTime"
// equals the file's modification time) and else draws one with render() at
// the size of the cache bucket and stores it. render() draws pictures, SVG
// drawings, the first page of a PDF, the first slide of a presentation, and
// documents, sheets, HTML and text as a miniature printed page.
// Threads: any thread but the GUI thread (it reads and decodes files); PDF
// and office documents are drawn one at a time process-wide.
// Failures: a null image (nothing drawable, limits passed, unreadable file)
// or false (a store that did not happen); nothing is reported.
// Budgets: pictures and office files above 100 MiB, and pictures declaring
// more than 300,000,000 pixels, are not drawn; declared sizes are decoded
// small, and pictures that declare none stay within Qt's image allocation
// limit; HTML and text are read in part; a page never loads what its HTML
// names.
//
// ThumbnailLoader: the asynchronous front each view owns (its parent). It
// queues requests on one low-priority pool shared by every loader (one
// thread, two from 8 ideal threads up) and answers on the GUI thread with
// ready(); cancelAll() voids everything asked so far by that loader.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace Thumbnailer {

// The cache folder of the bucket for `size` device pixels ("normal" up to
// 128, "large" up to 256, "x-large" up to 512, "xx-large" above).
QString cacheDir(int size);
// The cache file name of `path`: the MD5 of its file URL, encoded as the
// desktop's GLib-based programs encode it, and ".png".
QString cacheFileName(const QString& path);
// The file URL of `path` as stored in "Thumb::URI".
QByteArray fileUri(const QString& path);

// A valid cached thumbnail of `path` fitting size × size, looked up from the
// bucket of `size` up; null when there is none.
QImage fromCache(const QString& path, int size);
// Stores `image` as the thumbnail of `path` in the bucket of `size`,
// atomically; false when it did not happen (null image, a file inside the
// cache, folders or file that cannot be written).
bool toCache(const QString& path, const QImage& image, int size);

// A thumbnail fitting size × size: cached, or drawn at the bucket size and
// stored. Null when the file cannot be drawn.
QImage get(const QString& path, int size);
// A new drawing fitting size × size, without the cache.
QImage render(const QString& path, int size);

} // namespace Thumbnailer

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailLoader(QObject* parent = nullptr);
    // Voids every request still in flight.
    ~ThumbnailLoader() override;

    // Queues the thumbnail of the local file `path` at `size` device pixels
    // and returns at once; the image comes later through `ready`. A file that
    // cannot be rendered produces no `ready`.
    void request(const QString& path, int size);
    // Drops every request made before the call, queued or running: none of
    // them emits `ready` afterwards. A drawing already under way still
    // reaches the cache.
    void cancelAll();

    // For tests: a function every pool thread calls with the request's path
    // just before it looks the thumbnail up or draws it (after the check that
    // the request is still wanted), so a test can hold a request in flight.
    // Null (the default) calls nothing.
    using RequestHook = void (*)(const QString& path);
    static void setRequestHook(RequestHook hook);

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
