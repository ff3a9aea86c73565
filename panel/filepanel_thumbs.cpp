// FilePanel: thumbnails of the icons view. Painting only reads the cache and
// queues requests; the loader answers later on the GUI thread.
#include "panel/filepanel.h"

#include "panel/panelfilemodel.h"
#include "preview/thumbnailer.h"

#include <QListView>
#include <QtMath>

namespace {

// Beyond this the cache is emptied rather than tracking use.
constexpr int kThumbCacheLimit = 4000;

} // namespace

QPixmap FilePanel::thumbnailFor(const QString& path)
{
    if (viewMode != 2 || !thumbnailLoader)
        return QPixmap();
    const int px = qRound(listView->iconSize().width() * listView->devicePixelRatioF());
    const auto asked = thumbRequested.constFind(path);
    const bool due = asked == thumbRequested.cend() ? px > 0 : asked.value() < px;
    if (due) {
        thumbRequested.insert(path, px);
        thumbnailLoader->request(path, px);
    }
    return thumbCache.value(path);
}

void FilePanel::onThumbnailReady(const QString& path, const QImage& image)
{
    if (thumbCache.size() > kThumbCacheLimit) {
        // Forget the requests with the pixmaps, so that the entries still on
        // screen ask again instead of keeping their icons until a reset.
        thumbCache.clear();
        thumbRequested.clear();
    }
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(listView->devicePixelRatioF());
    thumbCache.insert(path, pm);
    const QModelIndex index = fileModel->index(path);
    if (index.isValid())
        listView->update(index);
}

void FilePanel::resetThumbnails()
{
    if (!thumbnailLoader)
        return;
    thumbnailLoader->cancelAll();
    thumbRequested.clear();
    thumbCache.clear();
}
