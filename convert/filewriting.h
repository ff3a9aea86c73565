// FileWriting: the writes that conversions and the clipboard tools share:
// whole files that fail on any failed write or close, images through Qt's
// writers, and PDF pages from an image or a text document.
//
// Threads: no shared state; any thread (Qt's PDF writer, painter and text
// document are usable off the GUI thread).
//
// Failures: false, no message; each call writes `path` in place (callers
// that must keep an earlier file write to a StagedFile).
#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QTextDocument;

namespace FileWriting {

// Writes all of `bytes`; `text` opens in text mode. False when opening,
// writing, flushing or closing fails.
bool writeWhole(const QString& path, const QByteArray& bytes, bool text = false);

// Copies the bytes of `source` into `path` in pieces; false when either
// side fails (a source that is no regular file included).
bool copyContents(const QString& source, const QString& path);

// Saves with the writer of `format` (any case; "PNG" when empty) at its
// default quality; false when there is no such writer or writing fails.
bool saveImage(const QImage& image, const QString& path, const QString& format);

// One page the image's width by height in points (fuzzy-matched to a paper
// size, as Qt's page sizes do), no margins, filled by the image. False on a
// null image or when the painter cannot start or end.
bool imageToPdf(const QImage& image, const QString& path);

// Prints `document` onto A4 pages at `resolution` dots per inch (0 keeps
// the PDF writer's own); true when the file is not empty afterwards.
bool documentToPdf(QTextDocument& document, const QString& path, int resolution);

} // namespace FileWriting
