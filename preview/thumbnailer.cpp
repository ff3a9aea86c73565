#include "preview/thumbnailer.h"

ThumbnailLoader::ThumbnailLoader(QObject* parent)
    : QObject(parent)
    , generation(std::make_shared<std::atomic<int>>(0))
{
}

ThumbnailLoader::~ThumbnailLoader() = default;

// Nothing renders thumbnails yet: the request is accepted and left
// unanswered, which callers already handle as "no thumbnail".
void ThumbnailLoader::request(const QString& path, int size)
{
    Q_UNUSED(path);
    Q_UNUSED(size);
}

void ThumbnailLoader::cancelAll()
{
    generation->fetch_add(1);
}
