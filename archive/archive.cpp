/*
 * Public archive calls and the helpers behind them: message texts, TAR number and checksum
 * parsing, suffix trimming and path sanitising. detect() sniffs the first 512 bytes. extract()
 * then hands one Writer to the ZIP reader, to the TAR walker over a plain or decompressing Input,
 * or to a single-file copy, and finally trims Result::created to what exists. topLevelNames()
 * walks the same readers without writing and gathers first path components once each.
 */
#include "archive/archive_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace Archive {
namespace Detail {

QString msgIncomplete()
{
    return QCoreApplication::translate("Archive", "El archivo está incompleto.");
}

QString msgDamagedStream()
{
    return QCoreApplication::translate("Archive", "Los datos comprimidos están dañados.");
}

QString msgNotRecognised()
{
    return QCoreApplication::translate("Archive", "No es un archivo comprimido que este programa sepa abrir.");
}

QString msgBadTar()
{
    return QCoreApplication::translate("Archive", "No es un archivo TAR válido o está dañado.");
}

QString msgBadZip()
{
    return QCoreApplication::translate("Archive", "No es un archivo ZIP válido o está dañado.");
}

QString msgOutside(const QString& name)
{
    return QCoreApplication::translate("Archive", "%1: la ruta sale de la carpeta de destino; no se extrajo.").arg(name);
}

QString msgCannotWrite(const QString& file, const QString& why)
{
    return QCoreApplication::translate("Archive", "No se pudo escribir %1: %2").arg(file, why);
}

QString msgCannotWriteCopy(const QString& file)
{
    return QCoreApplication::translate("Archive", "No se pudo escribir %1.").arg(file);
}

QString msgCannotMakeFolder(const QString& folder)
{
    return QCoreApplication::translate("Archive", "No se pudo crear la carpeta %1.").arg(folder);
}

// If the first byte's top bit is set, the field is base-256: the checksum uses all bytes with that
// bit masked, an 8-byte mode the last four bytes unsigned, other widths the last eight. Otherwise
// it is octal: leading NULs and spaces are skipped and digits are read up to the first non-octal
// byte, so "0000644\0" gives 420.
qint64 tarNumber(const char* field, int width, bool checksum)
{
    const auto* f = reinterpret_cast<const uchar*>(field);
    if (f[0] & 0x80) {
        quint64 v = 0;
        if (checksum) {
            for (int i = 0; i < width; ++i)
                v = (v << 8) | (i == 0 ? (f[i] & 0x7f) : f[i]);
            return qint64(v);
        }
        if (width == 8) { // mode: the last four bytes, 32 bits
            for (int i = 4; i < 8; ++i)
                v = (v << 8) | f[i];
            return qint64(quint32(v));
        }
        for (int i = width - 8; i < width; ++i)
            v = (v << 8) | f[i];
        return qint64(v);
    }
    int i = 0;
    while (i < width && (f[i] == 0 || f[i] == ' '))
        ++i;
    qint64 v = 0;
    for (; i < width && f[i] >= '0' && f[i] <= '7'; ++i)
        v = v * 8 + (f[i] - '0'); // at most 12 digits: no overflow
    return v;
}

bool tarChecksumOk(const char* block)
{
    const auto* b = reinterpret_cast<const uchar*>(block);
    qint64 sum = 0;
    // The sum covers the whole header, with its own eight checksum bytes counted as spaces.
    for (int i = 0; i < 512; ++i)
        sum += (i >= 148 && i < 156) ? 0x20 : b[i];
    // An all-zero block sums to 8 × 0x20 = 256, so such a block is refused rather than taken for a
    // header.
    return sum != 256 && sum == tarNumber(block + 148, 8, true);
}

namespace {

// Takes the first suffix in list order that matches case-insensitively and is shorter than the
// name, so longer suffixes must come first. Returns empty when none fits, including a name that is
// only a suffix such as ".gz".
QString cutSuffix(const QString& name, std::initializer_list<const char*> suffixes)
{
    for (const char* s : suffixes) {
        const QString suffix = QLatin1String(s);
        if (suffix.size() < name.size() && name.endsWith(suffix, Qt::CaseInsensitive))
            return name.left(name.size() - suffix.size());
    }
    return QString();
}

} // namespace

QString singleFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const QString cut = cutSuffix(name, {".gz", ".bz2", ".xz", ".z"});
    // "data.gz" gives "data"; "data.bin" gives "data.bin.out".
    return cut.isEmpty() ? name + QLatin1String(".out") : cut;
}

} // namespace Detail

using namespace Detail;

Format detect(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Format::None;
    char buf[512];
    const qint64 n = f.read(buf, sizeof buf);
    if (n <= 0)
        return Format::None;
    const QByteArray head = QByteArray::fromRawData(buf, int(n));
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06"))
        return Format::Zip;
    if (n >= 2 && uchar(buf[0]) == 0x1f && uchar(buf[1]) == 0x8b)
        return Format::Gzip;
    if (head.startsWith("BZh"))
        return Format::Bzip2;
    if (head.startsWith(QByteArray("\xFD" "7zXZ\x00", 6)))
        return Format::Xz;
    // The TAR test comes last and needs a full 512-byte header whose checksum holds, so a shorter
    // file is never TAR.
    if (n == 512 && tarChecksumOk(buf))
        return Format::Tar;
    return Format::None;
}

bool canExtract(const QString& path)
{
    return detect(path) != Format::None;
}

QString folderNameFor(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    QString cut = cutSuffix(name, {".tar.gz", ".tar.bz2", ".tar.xz", ".tgz", ".tbz2", ".tbz", ".txz",
                                   ".tar", ".zip", ".gz", ".bz2", ".xz"});
    // Without a known suffix the name up to its last dot is used ("x.rar" gives "x"). A name that
    // leaves nothing, such as ".gz", becomes ".gz_".
    if (cut.isEmpty())
        cut = info.completeBaseName();
    if (cut.isEmpty())
        cut = name + QLatin1Char('_');
    return cut;
}

QString safeRelativePath(const QString& entryName)
{
    QString n = entryName;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Empty parts from doubled or edge slashes vanish in the split, so "/a//./b/" gives "a/b".
    const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..") || part.contains(QChar(0)))
            return QString();
        // Only a first part like "C:" or "C:x" is refused; a colon in a later part is kept.
        if (kept.isEmpty() && part.size() >= 2 && part.at(1) == QLatin1Char(':'))
            return QString();
        kept << part;
    }
    return kept.join(QLatin1Char('/'));
}

namespace {

bool holdsTar(const QString& archive, Format format)
{
    // compressedHoldsTar decides whether a gzip, bzip2 or xz stream is a TAR or one compressed
    // file.
    return format == Format::Tar
        || ((format == Format::Gzip || format == Format::Bzip2 || format == Format::Xz)
            && compressedHoldsTar(archive, format));
}

void extractSingle(const QString& archive, Format format, qint64 size, Writer& writer, Result& result,
                   FileOps::OpContext* ctx)
{
    std::unique_ptr<Input> input(openInput(archive, format));
    // target() applies the resolver and records the top-level name. An empty answer means the
    // entry is not written. The total is already set, so progress shows the archive size even
    // then.
    const QString target = writer.target(singleFileName(archive));
    Progress::setTotal(ctx, size);
    if (target.isEmpty() || !input)
        return;
    QByteArray buffer(int(kChunk), Qt::Uninitialized);
    const QDateTime time = QFileInfo(archive).lastModified();
    // The file gets mode 0644 and the archive's modification time. The lambda returns true only at
    // the end of the data. It returns false on cancel, read failure or short write, and writeFile
    // then leaves nothing behind.
    writer.writeFile(target, 0644, time, [&](QFileDevice& out) {
        for (;;) {
            if (Progress::cancelled(ctx)) {
                result.cancelled = true;
                return false;
            }
            const qint64 n = input->read(buffer.data(), kChunk);
            if (n == 0)
                return true;
            if (n < 0) {
                result.errors << input->error;
                return false;
            }
            if (out.write(buffer.constData(), n) != n) {
                result.errors << msgCannotWrite(QFileInfo(target).fileName(), out.errorString());
                return false;
            }
            // Progress is the position in the archive file, matching a total taken from the
            // archive's size.
            Progress::setDone(ctx, input->position());
        }
    });
}

// Adds the entry's first component once; `seen` keeps the test linear in
// archives of many thousands of top-level names.
void appendFirstComponent(QStringList& names, QSet<QString>& seen, const QString& entryName)
{
    const QString rel = safeRelativePath(entryName);
    // Names safeRelativePath refuses are left out, so the listing matches what extraction would
    // write.
    if (rel.isEmpty())
        return;
    const QString first = rel.section(QLatin1Char('/'), 0, 0);
    if (!seen.contains(first)) {
        seen.insert(first);
        names << first;
    }
}

} // namespace

Result extract(const QString& archive, const QString& destination, FileOps::OpContext* ctx,
               const Resolver& resolver)
{
    Result result;
    const QString canonical = QFileInfo(destination).canonicalFilePath();
    Writer writer(ctx, &result, resolver, canonical);
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir()) {
        result.errors << QCoreApplication::translate("Archive", "La carpeta de destino no existe: %1").arg(destination);
        return result;
    }
    const Format format = detect(archive);
    if (format == Format::None) {
        result.errors << msgNotRecognised();
        return result;
    }
    const qint64 size = QFileInfo(archive).size();
    if (format == Format::Zip) {
        extractZip(archive, writer, result, ctx);
    } else if (holdsTar(archive, format)) {
        Progress::setTotal(ctx, size);
        std::unique_ptr<Input> input(openInput(archive, format));
        if (input)
            extractTar(input.get(), size, writer, result, ctx);
    } else {
        extractSingle(archive, format, size, writer, result, ctx);
    }

    // Runs once, after whichever reader ran, even after a failure or cancel.
    writer.applyFolderPermissions();
    QStringList kept;
    for (const QString& path : std::as_const(result.created)) {
        const QFileInfo info(path);
        // exists() follows a link and is false for one whose target is missing, so links are kept
        // through isSymLink.
        if (info.exists() || info.isSymLink())
            kept << path;
    }
    result.created = kept;
    return result;
}

QStringList topLevelNames(const QString& archive, QString* error, FileOps::OpContext* ctx)
{
    QStringList names;
    QSet<QString> seen;
    // The error text is set only when the caller passed a place for it. The names gathered so far
    // are still returned.
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
    };
    const Format format = detect(archive);
    if (format == Format::None) {
        fail(msgNotRecognised());
        return names;
    }
    if (format == Format::Zip) {
        QFile file(archive);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(file.errorString());
            return names;
        }
        QList<ZipEntry> entries;
        QString why;
        // For ZIP only the central directory is read; no member data is decompressed.
        if (!readZipDirectory(file, entries, &why)) {
            fail(why);
            return names;
        }
        for (const ZipEntry& e : std::as_const(entries))
            appendFirstComponent(names, seen, e.name);
        return names;
    }
    if (holdsTar(archive, format)) {
        std::unique_ptr<Input> input(openInput(archive, format));
        if (!input)
            return names;
        Progress::setTotal(ctx, QFileInfo(archive).size());
        // TAR has no index, so every header in the stream is walked.
        TarWalker walker(input.get(), ctx);
        TarEntry entry;
        for (;;) {
            const int r = walker.next(entry);
            if (r == 0)
                break;
            if (r < 0) {
                if (!walker.cancelled)
                    fail(walker.error);
                break;
            }
            Progress::setDone(ctx, input->position());
            appendFirstComponent(names, seen, entry.name);
        }
        return names;
    }
    // A single compressed file yields one item, named as extractSingle names it, without the
    // resolver.
    names << singleFileName(archive);
    return names;
}

} // namespace Archive
