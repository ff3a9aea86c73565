// SvgImage: an SVG or gzip-compressed SVG drawing as a picture.
//
// Threads: reentrant and stateless (its own renderer per call); the preview
// calls it on the GUI thread, thumbnails on the thumbnail pool.
//
// Failures: a drawing that cannot be read, or an image that cannot be
// allocated, gives a null image.
#pragma once

#include <QImage>
#include <QString>

namespace SvgImage {

constexpr qint64 kMaxPixels = 4000000;

// Draws the whole drawing on a transparent premultiplied ARGB32 image at
// least at its natural size (default size, else view box, else 512 × 512)
// and at least `size` pixels on its longer side, but never above kMaxPixels
// pixels (which can bring it below the natural size). Callers scale down.
QImage render(const QString& path, int size);

} // namespace SvgImage
