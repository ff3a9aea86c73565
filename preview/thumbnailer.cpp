/*
 * Makes file thumbnails and keeps them in the shared per-user thumbnail cache: buckets by pixel
 * size, names from the MD5 of the file URI, and PNG text keys. get first looks in the requested
 * bucket and in larger ones for an image whose stored modification time matches. Otherwise it
 * renders at the bucket's size according to the file's type and writes the result through a
 * temporary file and rename. ThumbnailLoader runs get on one low-priority pool shared by the
 * process. A shared generation counter drops results that were cancelled, and results are posted
 * to the application's thread as ready signals. PDF and office rendering take one process-wide
 * mutex.
 */
#include "preview/thumbnailer.h"

#include "preview/docreader.h"
#include "preview/noresourcedocument.h"
#include "preview/odpslides.h"
#include "preview/pdfpages.h"
#include "preview/pptxslides.h"
#include "preview/regularfile_p.h"
#include "preview/svgimage.h"
#include "preview/tznzipreader.h"
#include "preview/xlsxhtml.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

namespace Thumbnailer {

namespace {

struct Bucket {
    const char* folder;
    int size;
};

// Each bucket holds thumbnails up to its size in pixels: 128, 256, 512 and 1024.
constexpr Bucket kBuckets[] = {{"normal", 128}, {"large", 256}, {"x-large", 512}, {"xx-large", 1024}};
constexpr int kBucketCount = int(sizeof(kBuckets) / sizeof(kBuckets[0]));

// Files over 100 MiB are refused by the raster and office paths.
constexpr qint64 kMaxFileBytes = qint64(100) << 20;
// Images declaring more than this many pixels are refused before decoding.
constexpr qint64 kMaxPixels = 300000000;
constexpr qint64 kHtmlBytes = 256 * 1024;
constexpr qint64 kTextBytes = 16 * 1024;
constexpr int kPngQuality = 50;

// Returns the smallest bucket that holds `size`; the last bucket catches anything larger. Size 200
// gives 1 (256), and size 2000 gives 3, so the thumbnail is drawn at 1024 and is not enlarged.
int bucketIndex(int size)
{
    for (int i = 0; i < kBucketCount - 1; ++i)
        if (size <= kBuckets[i].size)
            return i;
    return kBucketCount - 1;
}

QString thumbnailsRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
}

QString bucketPath(int index)
{
    return thumbnailsRoot() + u'/' + QLatin1String(kBuckets[index].folder);
}

// Whole seconds since the epoch, stored and compared as text, so a change within the same second
// keeps an old thumbnail valid.
QString mtimeText(const QFileInfo& info)
{
    return QString::number(info.fileTime(QFileDevice::FileModificationTime).toSecsSinceEpoch());
}

// Only shrinks, keeping the aspect ratio; a smaller image comes back as it is.
QImage fitted(const QImage& image, int size)
{
    if (image.isNull() || (image.width() <= size && image.height() <= size))
        return image;
    return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// PNG bytes of `image` with the given text chunks right after the header, in
// the order given (QImageWriter would sort them by key).
QByteArray pngWithText(const QImage& image, const QList<std::pair<QByteArray, QByteArray>>& texts)
{
    // The pixels without the drawing's own text keys, which could repeat
    // ours (a picture that is itself somebody's thumbnail).
    QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    // `bare` shares `image`'s pixel memory without copying. The colour table is copied so that
    // indexed images keep their palette.
    bare.setColorTable(image.colorTable());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A middle compression level: a third of the time of Qt's default for
    // files a few per cent larger.
    writer.setQuality(kPngQuality);
    if (!writer.write(bare))
        return QByteArray();
    // Signature (8) and the IHDR chunk (4 length, 4 type, 13 data, 4 CRC).
    constexpr int kAfterHeader = 8 + 25;
    // The IHDR type sits at byte 12, after the 8-byte signature and the 4-byte length.
    if (png.size() < kAfterHeader || png.mid(12, 4) != "IHDR")
        return QByteArray();
    QByteArray chunks;
    for (const auto& [key, value] : texts) {
        // Each tEXt chunk is key, NUL, value. The length counts only these data bytes, and the CRC
        // covers the type and the data. "Thumb::Size" with "2048" gives a length of 16.
        const QByteArray data = key + '\0' + value;
        QByteArray chunk;
        const quint32 length = quint32(data.size());
        chunk.append(char(length >> 24)).append(char(length >> 16)).append(char(length >> 8)).append(char(length));
        const QByteArray typed = "tEXt" + data;
        chunk.append(typed);
        const quint32 crc = quint32(::crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
        chunk.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
        chunks.append(chunk);
    }
    // Inserting right after IHDR puts the text chunks before the image data.
    png.insert(kAfterHeader, chunks);
    return png;
}

// --- rendering -------------------------------------------------------------

QMutex& heavyRender()
{
    // One mutex per process, so that PDF and office renderings on different pool threads run one
    // at a time.
    static QMutex mutex;
    return mutex;
}

// Returns an empty string when the file cannot be opened; page then gives a null image.
QString readStart(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(maxBytes));
}

// Text as a miniature printed page in A-series proportions.
QImage page(const QString& text, bool isHtml, int height)
{
    // Whitespace-only text gives no thumbnail rather than a blank page.
    if (text.trimmed().isEmpty())
        return QImage();
    NoResourceDocument doc;
    QFont font = QFontDatabase::systemFont(isHtml ? QFontDatabase::GeneralFont : QFontDatabase::FixedFont);
    font.setPointSizeF(9);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    // The layout uses a 250-unit-wide page with 14-unit margins, which leaves 222. The page is
    // about 353 units tall, so 325 keeps the bottom margin close to 14.
    doc.setTextWidth(222);
    if (isHtml)
        doc.setHtml(text);
    else
        doc.setPlainText(text);
    // 0.7071 is the A-series width-to-height ratio. A height of 256 gives a width of 181 and a
    // drawing scale of 181/250 = 0.724.
    const int width = std::max(1, int(height * 0.7071));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.save();
    painter.scale(width / 250.0, width / 250.0);
    painter.translate(14, 14);
    doc.drawContents(&painter, QRectF(0, 0, 222, 325));
    painter.restore();
    // The border is drawn after restore, in pixels. The half-pixel offset puts a one-pixel line on
    // pixel centres.
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    painter.end();
    return image;
}

// Oversized files, or declared sizes above kMaxPixels, are refused before decoding. When the
// reader knows the size, the decoder is asked to shrink while reading: 4000×3000 at size 256 reads
// as 256×192. An unknown size, -1, reads in full and is fitted afterwards.
QImage raster(const QString& path, qint64 bytes, int size)
{
    if (bytes > kMaxFileBytes)
        return QImage();
    QImageReader reader(path);
    // The format is chosen from the content, so a file with the wrong extension still decodes.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (declared.width() >= 0 && declared.height() >= 0) {
        if (qint64(declared.width()) * declared.height() > kMaxPixels)
            return QImage();
        if (std::max(declared.width(), declared.height()) > size)
            reader.setScaledSize(declared.scaled(size, size, Qt::KeepAspectRatio));
    }
    return fitted(reader.read(), size);
}

// Renders only the first slide, sized from the presentation's slide size in EMU. For 16:9
// (12192000 × 6858000) at size 256, h = 144. A portrait slide gives h above 256, so the sides swap
// to 144 × 256.
QImage pptx(const QString& path, int size)
{
    const TznZipReader zip(path);
    const QByteArray xml = zip.fileData(QStringLiteral("ppt/slides/slide1.xml"));
    if (xml.isEmpty())
        return QImage();
    const auto [cx, cy] = PptxSlides::slideSizeEmu(zip);
    if (cx <= 0 || cy <= 0)
        return QImage();
    int w = size;
    int h = int(double(size) * double(cy) / double(cx));
    if (h > size) {
        h = size;
        w = int(double(size) * double(cx) / double(cy));
    }
    return PptxSlides::renderSlideImage(xml, PptxSlides::slideImages(zip, 1), std::max(1, w), std::max(1, h), cx, cy);
}

// render sends only the suffixes in its office list here, so anything past the xlsx branch is
// pptx. Text documents and spreadsheets become an HTML page picture; spreadsheets use only the
// first sheet.
QImage office(const QString& path, const QString& suffix, int size)
{
    if (suffix == u"odp") {
        const OdpSlides::Result r = OdpSlides::render(path, size, 1);
        return r.images.isEmpty() ? QImage() : fitted(r.images.first(), size);
    }
    const TznZipReader zip(path);
    if (suffix == u"odt" || suffix == u"ods")
        return page(DocReader::fromOdfXml(zip.fileData(QStringLiteral("content.xml"))).html, true, size);
    if (suffix == u"docx")
        return page(DocReader::fromDocxXml(zip.fileData(QStringLiteral("word/document.xml"))).html, true, size);
    if (suffix == u"xlsx" || suffix == u"xlsm")
        return page(XlsxHtml::toHtml(zip.fileData(QStringLiteral("xl/sharedStrings.xml")),
                                     zip.fileData(QStringLiteral("xl/worksheets/sheet1.xml"))),
                    true, size);
    return pptx(path, size);
}

} // namespace

QString cacheDir(int size)
{
    return bucketPath(bucketIndex(size));
}

// GLib's file URLs escape everything but letters, digits and
// "!$&'()*+,-./:=@_~"; Qt's fully encoded form keeps "[", "]" and ";" as
// they are, so its names would differ from every other program's.
QByteArray fileUri(const QString& path)
{
    // toPercentEncoding never escapes letters, digits and "-._~". The exclusions add the rest of
    // the kept set, including '/', so the path separators stay as they are.
    const QByteArray local = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    return "file://" + local.toPercentEncoding("!$&'()*+,/:=@");
}

QString cacheFileName(const QString& path)
{
    // The name depends only on the URI, so a file has the same name in every bucket.
    return QString::fromLatin1(QCryptographicHash::hash(fileUri(path), QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

// Looks in the bucket for `size`, then in each larger one; size 200 looks in 256, 512 and 1024.
// The first readable image whose Thumb::MTime matches is fitted and returned. Stale or unreadable
// files are skipped, not removed.
QImage fromCache(const QString& path, int size)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QImage();
    const QString mtime = mtimeText(info);
    const QString name = cacheFileName(path);
    for (int i = bucketIndex(size); i < kBucketCount; ++i) {
        // Only a regular file is read, and opening never waits: a FIFO or
        // a device put at a cache name would otherwise hold the pool thread.
        const int fd = ::open(QFile::encodeName(bucketPath(i) + u'/' + name).constData(),
                              O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            continue;
        }
        QFile cached;
        if (!cached.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            continue;
        }
        QImageReader reader(&cached);
        const QImage image = reader.read();
        // The PNG reader exposes the tEXt chunks written by toCache as image text.
        if (!image.isNull() && image.text(QStringLiteral("Thumb::MTime")) == mtime)
            return fitted(image, size);
    }
    return QImage();
}

// Returns whether the thumbnail was stored. Files inside the thumbnail root are refused, so no
// thumbnail is ever made of a thumbnail.
bool toCache(const QString& path, const QImage& image, int size)
{
    if (image.isNull())
        return false;
    const QFileInfo info(path);
    const QString root = thumbnailsRoot();
    if (info.absoluteFilePath().startsWith(root + u'/'))
        return false;
    const QString bucket = cacheDir(size);
    if (!QDir().mkpath(bucket))
        return false;
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // The root and the bucket are made owner-only, even when they already existed.
    QFile::setPermissions(root, owner);
    QFile::setPermissions(bucket, owner);

    const QList<std::pair<QByteArray, QByteArray>> texts{
        {"Thumb::URI", fileUri(path)},
        {"Thumb::MTime", mtimeText(info).toLatin1()},
        {"Thumb::Size", QByteArray::number(info.size())},
        {"Thumb::Mimetype", QMimeDatabase().mimeTypeForFile(info).name().toLatin1()},
        {"Software", "Ombrelune Tessarine"}};
    const QByteArray png = pngWithText(image, texts);
    if (png.isEmpty())
        return false;
    // The temporary file is created in the same bucket, so the rename stays within one file
    // system.
    QTemporaryFile temp(bucket + QStringLiteral("/tzn-XXXXXX.png"));
    if (!temp.open())
        return false;
    // On a short write or a failed flush, the temporary file is removed when `temp` goes out of
    // scope.
    if (temp.write(png) != png.size() || !temp.flush())
        return false;
    temp.close();
    // rename() replaces an older thumbnail in one step: readers see the old
    // file or the new one, never a part.
    const QByteArray target = QFile::encodeName(bucket + u'/' + cacheFileName(path));
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), target.constData()) != 0)
        return false;
    // After the rename the temporary name no longer exists, so automatic removal is turned off.
    temp.setAutoRemove(false);
    return true;
}

// Draws at the bucket's size and not the requested one, so one cached file serves every size in
// that bucket. Caching is best effort: a failed write still returns the image.
QImage get(const QString& path, int size)
{
    const QImage cached = fromCache(path, size);
    if (!cached.isNull())
        return cached;
    const int bucketSize = kBuckets[bucketIndex(size)].size;
    const QImage drawn = render(path, bucketSize);
    if (drawn.isNull())
        return drawn;
    toCache(path, drawn, bucketSize);
    return fitted(drawn, size);
}

// Returns null for a size of 0 or less, a path that is not a regular file, or an empty file. SVG
// is tested before the generic "image/" types, because an SVG's type also starts with "image/".
// The suffix is what follows the last dot, so "a.tar.gz" gives "gz".
QImage render(const QString& path, int size)
{
    if (size <= 0 || !PreviewDetail::isRegularFile(path))
        return QImage();
    const QFileInfo info(path);
    const qint64 bytes = info.size();
    if (bytes == 0)
        return QImage();
    const QString name = info.fileName();
    const QString suffix = name.contains(u'.') ? name.section(u'.', -1).toLower() : QString();
    const QString mime = QMimeDatabase().mimeTypeForFile(info).name();

    if (mime == u"image/svg+xml" || suffix == u"svg" || suffix == u"svgz")
        return fitted(SvgImage::render(path, size), size);
    if (mime.startsWith(QLatin1String("image/")))
        return raster(path, bytes, size);
    if (mime == u"application/pdf" || suffix == u"pdf") {
        QMutexLocker lock(&heavyRender());
        const PdfPages::Result r = PdfPages::render(path, size, 1);
        return r.pages.isEmpty() ? QImage() : fitted(r.pages.first(), size);
    }
    static const QStringList kOffice{QStringLiteral("odp"),  QStringLiteral("odt"),  QStringLiteral("ods"),
                                     QStringLiteral("pptx"), QStringLiteral("docx"), QStringLiteral("xlsx"),
                                     QStringLiteral("xlsm")};
    // Office files are recognised by suffix alone and are held to the same byte limit as rasters.
    if (kOffice.contains(suffix)) {
        if (bytes > kMaxFileBytes)
            return QImage();
        QMutexLocker lock(&heavyRender());
        return office(path, suffix, size);
    }
    if (mime == u"text/html" || suffix == u"html" || suffix == u"htm")
        return page(readStart(path, kHtmlBytes), true, size);
    static const QStringList kTextTypes{QStringLiteral("application/json"), QStringLiteral("application/xml"),
                                        QStringLiteral("application/javascript"),
                                        QStringLiteral("application/x-shellscript")};
    static const QStringList kTextSuffixes{QStringLiteral("csv"), QStringLiteral("tsv"), QStringLiteral("md"),
                                           QStringLiteral("log")};
    // Text files are read only up to kTextBytes, and HTML up to kHtmlBytes.
    if (mime.startsWith(QLatin1String("text/")) || kTextTypes.contains(mime) || kTextSuffixes.contains(suffix))
        return page(readStart(path, kTextBytes), false, size);
    return QImage();
}

} // namespace Thumbnailer

// --- loader ----------------------------------------------------------------

namespace {

// A higher nice value means a lower scheduling priority.
constexpr int kLowPriorityNice = 10;

using RequestHook = ThumbnailLoader::RequestHook;
// The hook is read on the pool for each request and called with the path before get. Null means no
// hook.
std::atomic<RequestHook> g_requestHook{nullptr};

// The thumbnail pool: one per process, never destroyed. QThread's priorities
// do nothing under Linux's default scheduler, so its threads lower
// themselves with a nice value of their own.
QThreadPool* sharedPool()
{
    // The static is built once and the pool is never deleted. Machines with fewer than 8 ideal
    // threads get one worker; others get two.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setObjectName(QStringLiteral("thumbnails"));
        p->setMaxThreadCount(QThread::idealThreadCount() < 8 ? 1 : 2);
        return p;
    }();
    return pool;
}

// Runs once per pool thread. On Linux, setpriority on a thread id changes only that thread. The
// value only ever rises to 10, so a thread already nicer than that is left alone.
void lowerThisThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    const id_t tid = id_t(::syscall(SYS_gettid));
    if (::getpriority(PRIO_PROCESS, tid) < kLowPriorityNice)
        ::setpriority(PRIO_PROCESS, tid, kLowPriorityNice);
}

} // namespace

ThumbnailLoader::ThumbnailLoader(QObject* parent)
    : QObject(parent)
    , generation(std::make_shared<std::atomic<int>>(0))
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    // Bumping the generation makes queued and running tasks skip their emit. The counter outlives
    // the loader through the tasks' copies.
    generation->fetch_add(1);
}

void ThumbnailLoader::request(const QString& path, int size)
{
    // The generation is checked before get, after get, and on the application thread together with
    // the QPointer. A cancel during get still lets the cache write happen, but nothing is emitted.
    const int gen = generation->load();
    QPointer<ThumbnailLoader> self(this);
    std::shared_ptr<std::atomic<int>> counter = generation;
    sharedPool()->start(
        [self, counter, path, size, gen] {
            lowerThisThread();
            if (counter->load() != gen)
                return;
            if (const RequestHook hook = g_requestHook.load())
                hook(path);
            const QImage image = Thumbnailer::get(path, size);
            if (image.isNull() || counter->load() != gen)
                return;
            QCoreApplication* app = QCoreApplication::instance();
            if (!app)
                return;
            // Queued on the application object, so the lambda and the ready signal run on that
            // object's thread.
            QMetaObject::invokeMethod(
                app,
                [self, counter, path, image, gen] {
                    if (self && counter->load() == gen)
                        Q_EMIT self->ready(path, image);
                },
                Qt::QueuedConnection);
        },
        0);
}

void ThumbnailLoader::setRequestHook(RequestHook hook)
{
    g_requestHook.store(hook);
}

void ThumbnailLoader::cancelAll()
{
    // Tasks that are already running still finish their get and may write the cache, but none of
    // them emits.
    generation->fetch_add(1);
}
