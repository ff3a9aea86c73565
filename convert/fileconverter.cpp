/*
 * Converts one file into the format named by the target's suffix. It first sorts the source into a
 * kind using its first bytes and its suffix, then sends it to Qt's image writers, to a PDF writer,
 * to inkscape, to ffmpeg, to DocConverter or to a plain copy. convert writes into a StagedFile for
 * the target, commits it only when the conversion succeeded, and emits conversionFinished in every
 * case. convertBatch calls convert once per file and reports progress. outputFormatsFor and
 * supportedOutputFormats list the targets a source can take, limited by the image writers present
 * and by whether ffmpeg is on the path.
 */
#include "convert/fileconverter.h"

#include "convert/docconverter.h"
#include "convert/filewriting.h"
#include "convert/stagedfile.h"
#include "fs/fileops.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>

#include <atomic>

namespace {

// The signature checks in detectKind and its search for <svg see only these bytes.
constexpr int kHeadSize = 32;
constexpr int kInkscapeLimitMs = 15000;
constexpr int kFfmpegLimitMs = 6 * 60 * 60 * 1000;

// 0 means no override. The value is shared by every FileConverter and is atomic, so a store and a
// load on different threads don't race.
std::atomic<int> testLimitMs{0};

int limitOf(int realLimit)
{
    const int test = testLimitMs.load();
    // Any positive override replaces both limits, the inkscape one and the ffmpeg one.
    return test > 0 ? test : realLimit;
}

QString suffixOf(const QString& path)
{
    // Lower-casing makes every suffix comparison case-blind; only the part after the last dot
    // counts.
    return QFileInfo(path).suffix().toLower();
}

// The first bytes of a regular file; empty for anything else, so that a
// FIFO named like a file never blocks the caller.
QByteArray headOf(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(kHeadSize);
}

bool startsWith(const QByteArray& head, const char* bytes, int size)
{
    // The explicit size lets signatures that contain zero bytes be compared in full; as C strings
    // they would end at their first NUL.
    return head.size() >= size && head.startsWith(QByteArray::fromRawData(bytes, size));
}

// "BM" followed by one of the BMP header sizes at offset 14: a text that
// starts "BMW," is no bitmap.
bool isBmp(const QByteArray& head)
{
    if (head.size() < 18 || !head.startsWith("BM"))
        return false;
    // Bytes 14 to 17 are read as a little-endian 32-bit value: the bytes 40, 0, 0, 0 give 40.
    const quint32 size = quint32(uchar(head.at(14))) | quint32(uchar(head.at(15))) << 8
        | quint32(uchar(head.at(16))) << 16 | quint32(uchar(head.at(17))) << 24;
    return size == 12 || size == 16 || size == 40 || size == 52 || size == 56 || size == 64 || size == 108
        || size == 124;
}

const QStringList& imageExts()
{
    static const QStringList list = {"png", "jpg", "jpeg", "bmp", "gif", "tiff", "tif",
                                     "webp", "ico", "pbm", "pgm", "ppm", "xpm"};
    return list;
}

const QStringList& audioExts()
{
    static const QStringList list = {"mp3", "ogg", "flac", "wav", "aac", "m4a", "opus", "aiff", "wma"};
    return list;
}

const QStringList& videoExts()
{
    static const QStringList list = {"mp4", "mkv", "avi", "webm", "mov", "flv", "wmv", "m4v", "ts", "mpeg", "mpg"};
    return list;
}

const QStringList& docExts()
{
    static const QStringList list = {"pdf", "doc", "docx", "odt", "rtf", "xls",
                                     "xlsx", "ods", "csv", "ppt", "pptx", "odp"};
    return list;
}

const QStringList& textExts()
{
    // tsv is listed here and not among the documents, so a tsv file is of kind Text.
    static const QStringList list = {"txt", "md", "log", "json", "xml", "html", "htm",
                                     "tsv", "css", "js", "py", "cpp", "h", "rs"};
    return list;
}

bool hasFfmpeg()
{
    // The search runs once per process; an ffmpeg installed later is not seen.
    static const bool found = !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
    return found;
}

// "pdf" always; any other format only with an image writer for it here.
QStringList writable(const QStringList& formats)
{
    // Writer names are byte arrays such as "jpg", matched against each format's Latin-1 form.
    const QList<QByteArray> writers = QImageWriter::supportedImageFormats();
    QStringList out;
    for (const QString& f : formats)
        if (f == QLatin1String("pdf") || writers.contains(f.toLatin1()))
            out << f;
    return out;
}

// Runs a program with its output discarded; true when it ends normally
// with exit code 0 within `limitMs`. One still running then is killed.
bool runProgram(const QString& program, const QStringList& args, int limitMs)
{
    QProcess process;
    // Input comes from the null device, so a program that reads stdin gets end of file at once
    // instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForStarted(limitMs))
        return false;
    // The limit applies to starting and to finishing separately, so the whole wait can reach twice
    // limitMs.
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        // After kill, the unbounded wait lets the process end before QProcess is destroyed.
        process.waitForFinished(-1);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An absolute path that no program can read as an option.
QString absolute(const QString& path)
{
    // The absolute form begins at the root and not with the file's own name, so a name such as
    // -x.svg is not taken as an option.
    return QFileInfo(path).absoluteFilePath();
}

bool imageToPdf(const QString& source, const QString& target)
{
    return FileWriting::imageToPdf(QImage(source), target);
}

bool textToPdf(const QString& source, const QString& target)
{
    QFile file(source);
    // Text mode converts line endings as the file is read; the bytes are then decoded as UTF-8.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextDocument doc;
    doc.setPlainText(QString::fromUtf8(file.readAll()));
    return FileWriting::documentToPdf(doc, target, 0);
}

} // namespace

FileConverter::FileConverter(QObject* parent)
    : QObject(parent)
{
}

void FileConverter::setProgramTimeLimit(int ms)
{
    // The limit is stored for the whole process, not for this instance.
    testLimitMs.store(ms);
}

int FileConverter::detectKind(const QString& path)
{
    const QByteArray head = headOf(path);
    const QString suffix = suffixOf(path);
    // The order of the tests decides the kind: SVG comes first, and a signature or suffix listed
    // earlier wins. An .m4a file is Audio even though it carries ftyp, and a .txt file that starts
    // with ID3 is Audio.
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz") || head.contains("<svg"))
        return Svg;
    if (startsWith(head, "\x89PNG", 4) || startsWith(head, "\xFF\xD8\xFF", 3) || head.startsWith("GIF8")
        || isBmp(head) || startsWith(head, "II*\0", 4) || startsWith(head, "MM\0*", 4)
        || (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        || startsWith(head, "\0\0\1\0", 4) || imageExts().contains(suffix))
        return Image;
    if (audioExts().contains(suffix) || head.startsWith("ID3") || head.startsWith("fLaC") || head.startsWith("OggS"))
        return Audio;
    if (videoExts().contains(suffix) || (head.size() >= 8 && head.mid(4, 4) == "ftyp")
        || startsWith(head, "\x1A\x45\xDF\xA3", 4))
        return Video;
    if (docExts().contains(suffix) || head.startsWith("%PDF"))
        return Document;
    if (textExts().contains(suffix))
        return Text;
    return Other;
}

QStringList FileConverter::outputFormatsFor(const QString& path)
{
    const QString suffix = suffixOf(path);
    switch (detectKind(path)) {
    case Image: {
        QStringList out = writable({"png", "jpg", "bmp", "tiff", "webp", "ico", "pbm", "ppm", "xpm", "pdf"});
        // The source's own format is removed, and a jpeg source also loses jpg, since the two name
        // the same format.
        out.removeAll(suffix);
        if (suffix == QLatin1String("jpeg"))
            out.removeAll(QStringLiteral("jpg"));
        return out;
    }
    case Svg:
        return writable({"pdf", "png", "jpg", "bmp", "tiff", "webp"});
    case Audio:
        return hasFfmpeg() ? QStringList{"mp3", "ogg", "flac", "wav", "aac", "m4a", "opus"} : QStringList();
    case Video:
        return hasFfmpeg() ? QStringList{"mp4", "mkv", "webm", "avi", "mov", "mp3", "ogg"} : QStringList();
    case Document:
        return DocConverter::supportedOutputFormats(path);
    case Text:
        return {"txt", "pdf", "html", "md"};
    default:
        return {};
    }
}

QStringList FileConverter::supportedOutputFormats(const QString& path)
{
    QStringList out = outputFormatsFor(path);
    // The source suffix is removed for every kind as well, so an mp3 source is not offered mp3 and
    // a txt source is not offered txt.
    out.removeAll(suffixOf(path));
    return out;
}

bool FileConverter::convert(const QString& source, const QString& target)
{
    bool ok = false;
    // When source and target are the same file, nothing is written and the result is false.
    if (!FileOps::isSameFile(source, target)) {
        const int kind = detectKind(source);
        const QString format = suffixOf(target);
        StagedFile staged(target);
        if (staged.isValid()) {
            const QString out = staged.path();
            switch (kind) {
            case Image:
                ok = format == QLatin1String("pdf") ? imageToPdf(source, out) : convertImage(source, out, format);
                break;
            case Svg:
                ok = convertSvg(source, out, format);
                break;
            case Audio:
            case Video:
                ok = convertWithFfmpeg(source, out);
                break;
            case Document:
                ok = DocConverter::convert(source, out);
                break;
            case Text:
                ok = format == QLatin1String("pdf") ? textToPdf(source, out) : convertText(source, out);
                break;
            default:
                break;
            }
            // commit is reached only when the conversion succeeded.
            ok = ok && staged.commit(true);
        }
    }
    // The signal is emitted in every case, including the same-file case and a staged file that is
    // not valid.
    Q_EMIT conversionFinished(target, ok);
    return ok;
}

void FileConverter::convertBatch(const QStringList& files, const QString& outputDir, const QString& format)
{
    int successes = 0;
    int failures = 0;
    for (int i = 0; i < files.size(); ++i) {
        // The target keeps everything before the last dot of the source name: photo.tar.gz with
        // png gives photo.tar.png in outputDir.
        const QString target = outputDir + QLatin1Char('/') + QFileInfo(files.at(i)).completeBaseName()
            + QLatin1Char('.') + format;
        if (convert(files.at(i), target))
            ++successes;
        else
            ++failures;
        // Progress is emitted after each file with the count done so far and the total, whether
        // that file succeeded or not.
        Q_EMIT progress(i + 1, int(files.size()));
    }
    Q_EMIT batchFinished(successes, failures);
}

bool FileConverter::convertImage(const QString& source, const QString& target, const QString& format)
{
    QImage image(source);
    if (image.isNull())
        return false;
    // JPEG has no alpha channel, so transparency is dropped by converting to RGB32 before the
    // image is written.
    if ((format == QLatin1String("jpg") || format == QLatin1String("jpeg")) && image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);
    return FileWriting::saveImage(image, target, format);
}

bool FileConverter::convertText(const QString& source, const QString& target)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error reported after readAll fails the conversion instead of writing a partial copy.
    if (file.error() != QFileDevice::NoError)
        return false;
    return FileWriting::writeWhole(target, bytes, true);
}

// inkscape writes PDF and PNG itself; other raster formats are made from
// its PNG by Qt's writers (the inkscape of this platform has no writer of
// its own for them, and for some it reports success without a file).
bool FileConverter::convertSvg(const QString& source, const QString& target, const QString& format)
{
    if (!QStandardPaths::findExecutable(QStringLiteral("inkscape")).isEmpty()) {
        // An empty format is exported as PNG.
        const bool direct = format == QLatin1String("pdf") || format == QLatin1String("png") || format.isEmpty();
        const auto exportTo = [&](const QString& path, const QString& type) {
            return runProgram(QStringLiteral("inkscape"),
                              {absolute(source), QStringLiteral("--export-filename=") + absolute(path),
                               QStringLiteral("--export-type=") + type},
                              limitOf(kInkscapeLimitMs))
                && QFileInfo(path).size() > 0;
        };
        if (direct)
            return exportTo(target, format.isEmpty() ? QStringLiteral("png") : format);
        const StagedFile png(target + QStringLiteral(".png"));
        // The intermediate PNG sits in its own staged file named after the target; Qt then writes
        // the final format from it.
        return png.isValid() && exportTo(png.path(), QStringLiteral("png")) && convertImage(png.path(), target, format);
    }
    // Without inkscape, the only conversion that can succeed is a byte copy to svg.
    if (format != QLatin1String("svg"))
        return false;
    QFile file(source);
    return file.open(QIODevice::ReadOnly) && FileWriting::writeWhole(target, file.readAll());
}

// ffmpeg picks the formats from the suffixes; the "file:" form and the
// protocol list keep it to plain files whatever the names hold.
bool FileConverter::convertWithFfmpeg(const QString& source, const QString& target)
{
    // -nostdin and the null input keep ffmpeg from waiting on the terminal, -loglevel error keeps
    // its output small, and -y lets it overwrite an existing output path.
    return runProgram(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-nostdin"), QStringLiteral("-nostats"), QStringLiteral("-loglevel"),
                       QStringLiteral("error"), QStringLiteral("-protocol_whitelist"), QStringLiteral("file"),
                       QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("file:") + absolute(source),
                       QStringLiteral("file:") + absolute(target)},
                      limitOf(kFfmpegLimitMs));
}
