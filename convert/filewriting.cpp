/*
 * Writes whole files in place through QFile, checking each step so that a short write, a failed
 * flush or an error left after closing all give false. Bytes, copies and encoded images open their
 * target truncated. PDF output comes from QPdfWriter, either as one page filled by an image or as
 * a text document printed onto A4 pages.
 */
#include "convert/filewriting.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace FileWriting {

namespace {
// At most 1 MiB is read per step, so a large source never sits whole in memory.
constexpr qint64 kCopyChunk = 1 << 20;
}

bool writeWhole(const QString& path, const QByteArray& bytes, bool text)
{
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Truncate;
    if (text)
        mode |= QIODevice::Text;
    if (!file.open(mode))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // close() flushes again and can fail after a good write, so the error is checked once the file
    // is closed.
    return written && file.error() == QFileDevice::NoError;
}

bool copyContents(const QString& source, const QString& path)
{
    if (!QFileInfo(source).isFile())
        return false;
    QFile in(source);
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk;
    // An empty read ends the loop both at end of file and on a read error; the in.error() check
    // below tells the two apart.
    while (!(chunk = in.read(kCopyChunk)).isEmpty())
        if (out.write(chunk) != chunk.size())
            return false;
    const bool written = in.error() == QFileDevice::NoError && out.flush();
    out.close();
    return written && out.error() == QFileDevice::NoError;
}

bool saveImage(const QImage& image, const QString& path, const QString& format)
{
    if (image.isNull())
        return false;
    const QByteArray name = format.isEmpty() ? QByteArray("PNG") : format.toUpper().toLatin1();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QImageWriter writer(&file, name);
    const bool written = writer.write(image) && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool imageToPdf(const QImage& image, const QString& path)
{
    if (image.isNull())
        return false;
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(image.width(), image.height()), QPageSize::Point, QString(),
                                 QPageSize::FuzzyMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.drawImage(QRect(0, 0, writer.width(), writer.height()), image, image.rect());
    return painter.end();
}

bool documentToPdf(QTextDocument& document, const QString& path, int resolution)
{
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        if (resolution > 0)
            writer.setResolution(resolution);
        document.print(&writer);
    }
    return QFileInfo(path).size() > 0;
}

} // namespace FileWriting
