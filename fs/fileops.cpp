#include "fs/fileops.h"
#include "fs/fileops_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <algorithm>
#include <memory>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

using detail::renameNoReplace;
using detail::writeAll;

namespace {

constexpr qint64 kChunk = 8 * 1024 * 1024;
// The kernel's in-place copy takes bigger steps: no buffer of ours is
// involved, and a cancel still lands within a few milliseconds.
constexpr qint64 kRangeChunk = 32 * 1024 * 1024;

QString tr(const char* text)
{
    return QCoreApplication::translate("FileOps", text);
}

QByteArray enc(const QString& path)
{
    return encodePath(path);
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

LongJobRunner& longJobRunner()
{
    static LongJobRunner runner;
    return runner;
}

ErrorReporter& errorReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

void setCurrent(OpContext* context, const QString& path)
{
    if (!context)
        return;
    QMutexLocker lock(&context->mutex);
    context->current = path;
}

bool cancelled(const OpContext* context)
{
    return context && context->cancel.load();
}

// Every entry of a folder, hidden ones included, without "." and "..".
// They come in inode order, not sorted by name: on disk file systems that
// order reads the inode table front to back, as cp does.
QStringList entryNames(const QString& folder, bool* readable = nullptr)
{
    QStringList names;
    DIR* dir = ::opendir(enc(folder).constData());
    if (readable)
        *readable = dir != nullptr;
    if (!dir)
        return names;
    std::vector<std::pair<ino_t, QString>> entries;
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        entries.emplace_back(e->d_ino, decodePath(QByteArray(e->d_name)));
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    names.reserve(qsizetype(entries.size()));
    for (auto& e : entries)
        names << std::move(e.second);
    return names;
}

// A place inside a freedesktop trash: <trash>/files/<name> where <trash> is
// the home trash, "$topdir/.Trash-$uid" or "$topdir/.Trash/$uid".
// Compared as text, component by component: a regular expression refuses
// the lone surrogates that stand for bytes of names that are not UTF-8.
bool isTrashPlace(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'));
    const qsizetype n = parts.size();
    if (n < 4 || parts.at(n - 1).isEmpty() || parts.at(n - 2) != QLatin1String("files"))
        return false;
    const QString trash = parts.at(n - 3);
    const auto digits = [](QStringView text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    return trash == QLatin1String("Trash")
        || (trash.startsWith(QLatin1String(".Trash-")) && digits(QStringView(trash).mid(7)))
        || (digits(trash) && parts.at(n - 4) == QLatin1String(".Trash"));
}

// The ".trashinfo" record that belongs to a place inside a trash folder.
// Text only: Qt's path calls would not keep names that are not UTF-8.
QString infoRecordOf(const QString& pathInTrash)
{
    const QString clean = cleanAbsolute(pathInTrash);
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString filesDir = clean.left(slash);
    if (!filesDir.endsWith(QLatin1String("/files")))
        return QString();
    return filesDir.chopped(5) + QStringLiteral("info/") + clean.mid(slash + 1) + QStringLiteral(".trashinfo");
}

// Thread-local copy buffer for file systems without copy_file_range.
char* copyBuffer()
{
    thread_local std::unique_ptr<char[]> buffer;
    if (!buffer)
        buffer.reset(new char[kChunk]);
    return buffer.get();
}

ChunkHook& chunkHook()
{
    static ChunkHook hook;
    return hook;
}

// Puts a complete part at `target`, never over an item that is there. On
// a file system with neither a no-replace rename nor hard links, the name
// is first taken by an empty file made exclusively, which the part then
// replaces. Returns 0 or an errno value (EEXIST: the name is taken).
int placePart(const QByteArray& part, const QByteArray& target)
{
    const int err = renameNoReplace(decodePath(part), decodePath(target));
    if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EINVAL)
        return err;
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    if (::rename(part.constData(), target.constData()) != 0) {
        const int rerr = errno;
        ::unlink(target.constData());
        return rerr;
    }
    return 0;
}

bool copyFile(const QString& source, const QString& target, const struct stat& st, QStringList& errors,
              OpContext* context, bool* created, QHash<QString, FileStamp>* stamps)
{
    const QString absSource = QDir::isAbsolutePath(source) ? source : QFileInfo(source).absoluteFilePath();
    const int in = ::open(enc(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        errors << tr("No se pudo leer %1: %2").arg(absSource, errnoText(errno));
        return false;
    }
    // Written under a hidden name of its own, created exclusively, and
    // renamed into place only once complete: a crash never leaves a
    // half-written file under the final name.
    const QByteArray finalName = enc(target);
    if (exists(target)) {
        errors << tr("No se pudo crear %1: %2").arg(target, errnoText(EEXIST));
        ::close(in);
        return false;
    }
    const QByteArray part = detail::claimPart(finalName);
    const int out = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        errors << tr("No se pudo crear %1: %2").arg(target, errnoText(errno));
        detail::releasePart(part);
        ::close(in);
        return false;
    }
    const auto discard = [&](int fd) {
        if (fd >= 0)
            ::close(fd);
        ::close(in);
        ::unlink(part.constData());
        detail::releasePart(part);
    };

    if (st.st_size > kChunk)
        ::posix_fadvise(in, 0, 0, POSIX_FADV_SEQUENTIAL);
    bool useRange = true;
    qint64 copied = 0;
    for (;;) {
        if (cancelled(context)) {
            discard(out);
            return false;
        }
        ssize_t written = -1;
        if (useRange) {
            written = ::copy_file_range(in, nullptr, out, nullptr, size_t(kRangeChunk), 0);
            if (written < 0) {
                const int err = errno;
                if (err == EINTR)
                    continue;
                if (err == EXDEV || err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == EBADF
                    || err == EPERM) {
                    useRange = false; // plain read and write from here on
                    continue;
                }
                errors << tr("No se pudo copiar %1: %2").arg(absSource, errnoText(err));
                discard(out);
                return false;
            }
        } else {
            char* buf = copyBuffer();
            ssize_t n;
            do {
                n = ::read(in, buf, size_t(kChunk));
            } while (n < 0 && errno == EINTR);
            if (n < 0) {
                errors << tr("No se pudo copiar %1: %2").arg(absSource, errnoText(errno));
                discard(out);
                return false;
            }
            if (n > 0 && !writeAll(out, buf, n)) {
                errors << tr("No se pudo copiar %1: %2").arg(absSource, errnoText(errno));
                discard(out);
                return false;
            }
            written = n;
        }
        if (written == 0)
            break;
        copied += written;
        if (context)
            context->done.fetch_add(written);
        if (chunkHook())
            chunkHook()(copied, qint64(st.st_size));
    }

    ::fchmod(out, st.st_mode & 07777);
    const struct timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    ::futimens(out, times);
    // A failed close (a full disk on a network file system) means the data
    // may not all be there: the copy is not complete.
    if (::close(out) != 0) {
        errors << tr("No se pudo copiar %1: %2").arg(absSource, errnoText(errno));
        discard(-1);
        return false;
    }
    const int err = placePart(part, finalName);
    if (err != 0) {
        errors << (err == EEXIST ? tr("Ya existe %1").arg(target)
                                 : tr("No se pudo copiar %1: %2").arg(absSource, errnoText(err)));
        discard(-1);
        return false;
    }
    ::close(in);
    detail::releasePart(part);
    *created = true;
    struct stat copy;
    if (stamps && ::lstat(finalName.constData(), &copy) == 0)
        stamps->insert(target, {qint64(copy.st_size), qint64(copy.st_mtim.tv_sec), qint64(copy.st_mtim.tv_nsec)});
    return true;
}

// copyRecursively with the knowledge whether this call created the item at
// `target`; a failure to create leaves `created` false, so a caller never
// removes an item that someone else put there meanwhile. Each regular file
// written goes into `stamps` when given.
bool copyItem(const QString& source, const QString& target, QStringList& errors, OpContext* context,
              bool* created, QHash<QString, FileStamp>* stamps = nullptr)
{
    *created = false;
    if (cancelled(context))
        return false;
    setCurrent(context, source);

    struct stat st;
    const QByteArray src = enc(source);
    if (::lstat(src.constData(), &st) != 0) {
        errors << tr("No se pudo leer %1: %2").arg(QFileInfo(source).absoluteFilePath(), errnoText(errno));
        return false;
    }

    if (S_ISLNK(st.st_mode)) {
        QByteArray buf(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(src.constData(), buf.data(), size_t(buf.size()));
        if (n < 0 || n >= buf.size() || ::symlink(QByteArray(buf.constData(), n).constData(), enc(target).constData()) != 0) {
            errors << tr("No se pudo copiar el enlace %1").arg(source);
            return false;
        }
        *created = true;
        return true;
    }

    if (S_ISDIR(st.st_mode)) {
        bool readable = false;
        const QStringList names = entryNames(source, &readable);
        if (!readable) {
            errors << tr("Sin permiso de lectura: %1").arg(source);
            return false;
        }
        if (::mkdir(enc(target).constData(), 0700) != 0) {
            errors << tr("No se pudo crear la carpeta %1").arg(target);
            return false;
        }
        *created = true;
        bool ok = true;
        const QString srcPrefix = source.endsWith(QLatin1Char('/')) ? source : source + QLatin1Char('/');
        const QString dstPrefix = target + QLatin1Char('/');
        for (const QString& name : names) {
            if (cancelled(context)) {
                ok = false;
                break;
            }
            bool entryCreated = false;
            if (!copyItem(srcPrefix + name, dstPrefix + name, errors, context, &entryCreated, stamps))
                ok = false;
        }
        ::chmod(enc(target).constData(), st.st_mode & 07777);
        return ok;
    }

    if (S_ISREG(st.st_mode))
        return copyFile(source, target, st, errors, context, created, stamps);

    errors << tr("Se omitió %1: no es un archivo común").arg(source);
    return false;
}

// Removes `path` (lstat'ed as `st`) and, for a real folder, everything
// below it; links are removed, never followed. Entries that vanish
// meanwhile count as removed. False when anything stayed.
bool removeTree(const QByteArray& path, const struct stat& st)
{
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.constData()) == 0 || errno == ENOENT;
    bool ok = true;
    if (DIR* dir = ::opendir(path.constData())) {
        QList<QByteArray> names;
        while (dirent* e = ::readdir(dir)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names << QByteArray(e->d_name);
        }
        ::closedir(dir);
        for (const QByteArray& name : std::as_const(names)) {
            const QByteArray child = path + '/' + name;
            struct stat cst;
            if (::lstat(child.constData(), &cst) == 0)
                ok = removeTree(child, cst) && ok;
            else if (errno != ENOENT)
                ok = false;
        }
    }
    return ::rmdir(path.constData()) == 0 && ok;
}

// The one place where a copy is taken back. A file is removed only when it
// still looks as it did right after the copy wrote it (size and its own
// modification time): a copy edited since, or a file the copy did not write
// (added to a copied folder since), is kept and reported. The source plays
// no part: it may have changed or gone meanwhile. Folders are removed when
// nothing kept remains in them.
bool removeCopy(const QString& target, const QHash<QString, FileStamp>& stamps, QStringList& errors)
{
    struct stat tst;
    const QByteArray t = enc(target);
    if (::lstat(t.constData(), &tst) != 0)
        return true; // gone already: nothing to take back

    if (S_ISDIR(tst.st_mode)) {
        bool ok = true;
        for (const QString& name : entryNames(target)) {
            if (!removeCopy(target + QLatin1Char('/') + name, stamps, errors))
                ok = false;
        }
        if (!ok)
            return false;
        if (::rmdir(t.constData()) != 0) {
            errors << tr("No se pudo eliminar %1").arg(target);
            return false;
        }
        return true;
    }
    if (S_ISREG(tst.st_mode)) {
        const auto stamp = stamps.constFind(target);
        const FileStamp now{qint64(tst.st_size), qint64(tst.st_mtim.tv_sec), qint64(tst.st_mtim.tv_nsec)};
        if (stamp == stamps.constEnd() || !(*stamp == now)) {
            errors << tr("Se conservó %1: cambió después de copiarse").arg(target);
            return false;
        }
    }
    if (::unlink(t.constData()) != 0) {
        errors << tr("No se pudo eliminar %1").arg(target);
        return false;
    }
    return true;
}

void restoreTrashed(const PathPairs& trashed, QStringList& errors)
{
    for (const auto& [former, inTrash] : trashed) {
        if (!restoreFromTrash(inTrash, former))
            errors << tr("No se pudo restaurar %1 desde la papelera").arg(former);
    }
}

// A folder copied or moved to a place inside itself would copy its own
// copy without end.
bool intoItself(const QString& source, const QString& target, QStringList& errors)
{
    struct stat st;
    if (::lstat(enc(source).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const QString src = cleanAbsolute(source);
    const QString dst = cleanAbsolute(target);
    const QString srcCanon = QFileInfo(src).canonicalFilePath();
    const QString parentCanon = QFileInfo(QFileInfo(dst).path()).canonicalFilePath();
    const bool inside = isInside(dst, src)
        || (!srcCanon.isEmpty() && !parentCanon.isEmpty() && isInside(parentCanon, srcCanon));
    if (inside)
        errors << tr("No se puede copiar ni mover la carpeta «%1» dentro de sí misma").arg(QFileInfo(src).fileName());
    return inside;
}

// Number of the split point of uniqueName, or -1.
int splitPoint(const QString& name)
{
    static const QRegularExpression tarRe(QStringLiteral("\\.tar\\.[^.]+$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = tarRe.match(name);
    const int at = m.hasMatch() ? int(m.capturedStart()) : int(name.lastIndexOf(QLatin1Char('.')));
    return at > 0 ? at : -1;
}

} // namespace

namespace detail {

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

int renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray f = enc(from), t = enc(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS && err != EOPNOTSUPP)
        return err;
    // The file system has no no-replace rename: a hard link fails on a taken
    // name as well. Folders cannot be linked; they take the copy road.
    struct stat st;
    if (::lstat(f.constData(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return err;
    if (::link(f.constData(), t.constData()) != 0)
        return errno;
    if (::unlink(f.constData()) != 0) {
        const int uerr = errno;
        ::unlink(t.constData());
        return uerr;
    }
    return 0;
}

} // namespace detail

// --- Records and hooks -----------------------------------------------------

namespace {

constexpr char16_t kEscapeFirst = 0xDC80; // stands for the byte 0x80
constexpr char16_t kEscapeLast = 0xDCFF;  // stands for the byte 0xFF

bool isEscape(char16_t c)
{
    return c >= kEscapeFirst && c <= kEscapeLast;
}

// Length of the UTF-8 sequence a lead byte opens; 0 for a byte that opens
// none.
int sequenceLength(uchar lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

QByteArray encodePath(const QString& path)
{
    const char16_t* text = reinterpret_cast<const char16_t*>(path.constData());
    const qsizetype n = path.size();
    if (std::none_of(text, text + n, isEscape))
        return path.toUtf8();
    QByteArray out;
    out.reserve(n * 3);
    qsizetype run = 0; // start of the text not yet written
    for (qsizetype i = 0; i < n; ++i) {
        const bool pairedLow = i > 0 && QChar::isHighSurrogate(text[i - 1]);
        if (!isEscape(text[i]) || pairedLow)
            continue;
        out += QStringView(text + run, i - run).toUtf8();
        out += char(text[i] - 0xDC00);
        run = i + 1;
    }
    out += QStringView(text + run, n - run).toUtf8();
    return out;
}

QString decodePath(const QByteArray& native)
{
    if (native.isValidUtf8())
        return QString::fromUtf8(native);
    QString out;
    out.reserve(native.size());
    const char* bytes = native.constData();
    const qsizetype n = native.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80) {
            out += QChar(lead);
            ++i;
            continue;
        }
        const int length = sequenceLength(lead);
        if (length > 0 && i + length <= n && QByteArrayView(bytes + i, length).isValidUtf8()) {
            out += QString::fromUtf8(bytes + i, length);
            i += length;
            continue;
        }
        out += QChar(char16_t(0xDC00 + lead));
        ++i;
    }
    return out;
}

QString readablePath(const QString& text)
{
    // Windows-1252 for 0x80..0x9F (0 where it has no character); Latin-1,
    // which it follows, above.
    static const char16_t kHigh[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        if (!isEscape(c) || (i > 0 && QChar::isHighSurrogate(out.at(i - 1).unicode())))
            continue;
        const uchar byte = uchar(c - 0xDC00);
        const char16_t shown = byte >= 0xA0 ? char16_t(byte) : kHigh[byte - 0x80];
        out[i] = QChar(shown ? shown : char16_t(QChar::ReplacementCharacter));
    }
    return out;
}

bool exists(const QString& path)
{
    if (path.isEmpty())
        return false;
    struct stat st;
    return ::lstat(enc(path).constData(), &st) == 0;
}

void setChunkHook(ChunkHook hook)
{
    chunkHook() = std::move(hook);
}

void setLongJobRunner(LongJobRunner runner)
{
    longJobRunner() = std::move(runner);
}

void setErrorReporter(ErrorReporter reporter)
{
    errorReporter() = std::move(reporter);
}

void runLongJob(const QString& title, const LongJob& job)
{
    if (!job)
        return;
    if (longJobRunner())
        longJobRunner()(title, job);
    else
        job(nullptr);
}

void reportErrors(const QString& title, const QStringList& errors)
{
    if (errors.isEmpty())
        return;
    if (errorReporter()) {
        errorReporter()(title, errors);
        return;
    }
    for (const QString& e : errors)
        qWarning().noquote() << title + QLatin1Char(':') << e;
}

// --- Path tests and unique names --------------------------------------------

QString cleanAbsolute(const QString& path)
{
    // Text only, so that names keep their bytes (see decodePath).
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + path);
}

bool isMountPoint(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.isDir() || fi.isSymLink())
        return false;
    const QString clean = cleanAbsolute(path);
    const QStorageInfo volume(clean);
    if (!volume.isValid())
        return false;
    return QDir::cleanPath(volume.rootPath()) == clean;
}

QString numberedName(const QString& name, bool isDir, int n)
{
    QString base = name, ext;
    if (!isDir) {
        const int at = splitPoint(name);
        if (at > 0) {
            base = name.left(at);
            ext = name.mid(at);
        }
    }
    // Joined literally: a base holding "%1" must not be substituted.
    return base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + ext;
}

QString uniqueName(const QString& folder, const QString& name, bool isDir)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (int n = 2;; ++n) {
        const QString candidate = numberedName(name, isDir, n);
        if (!exists(prefix + candidate))
            return candidate;
    }
}

bool isInside(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/"))
        return true;
    if (folder.endsWith(QLatin1Char('/')))
        return path.startsWith(folder);
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isSameFile(const QString& first, const QString& second)
{
    if (cleanAbsolute(first) == cleanAbsolute(second))
        return true;
    // Names are case-sensitive here: identity is device and inode, with
    // links resolved as a canonical path would resolve them.
    struct stat a, b;
    if (::stat(enc(first).constData(), &a) != 0 || ::stat(enc(second).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

qint64 totalSize(const QString& path)
{
    struct stat st;
    if (::lstat(enc(path).constData(), &st) != 0)
        return 0;
    if (S_ISREG(st.st_mode))
        return st.st_size;
    if (!S_ISDIR(st.st_mode))
        return 0;
    qint64 sum = 0;
    for (const QString& name : entryNames(path))
        sum += totalSize(path + QLatin1Char('/') + name);
    return sum;
}

// --- Copy and move engine ----------------------------------------------------

bool copyRecursively(const QString& source, const QString& target, QStringList& errors, OpContext* context)
{
    if (intoItself(source, target, errors))
        return false;
    bool created = false;
    return copyItem(source, target, errors, context, &created);
}

bool removeRecursively(const QString& path, QStringList& errors)
{
    const QByteArray native = enc(path);
    struct stat st;
    const bool ok = ::lstat(native.constData(), &st) == 0 && removeTree(native, st);
    if (!ok)
        errors << tr("No se pudo eliminar %1").arg(path);
    return ok;
}

bool moveItem(const QString& source, const QString& target, QStringList& errors, OpContext* context)
{
    if (exists(target)) {
        errors << tr("Ya existe %1").arg(target);
        return false;
    }
    if (intoItself(source, target, errors))
        return false;
    setCurrent(context, source);
    const int err = renameNoReplace(source, target);
    if (err == 0)
        return true;
    if (err == EEXIST || err == ENOTEMPTY) {
        // Taken between the check above and the rename.
        errors << tr("Ya existe %1").arg(target);
        return false;
    }

    // Another volume, or a rename refused: copy, then remove the source
    // once the copy is complete and closed.
    if (context)
        context->total.fetch_add(totalSize(source));
    QStringList copyErrors;
    bool created = false;
    if (!copyItem(source, target, copyErrors, context, &created)) {
        errors << copyErrors;
        if (created) {
            QStringList ignored;
            removeRecursively(target, ignored);
        }
        return false;
    }
    if (!removeRecursively(source, errors)) {
        errors << tr("%1 se copió a %2, pero el original no pudo eliminarse").arg(source, target);
        return false;
    }
    return true;
}

bool renameItem(const QString& from, const QString& to, QString* error)
{
    const int err = exists(to) ? EEXIST : renameNoReplace(from, to);
    if (error)
        *error = err == EEXIST ? tr("ya existe un elemento con ese nombre") : err ? errnoText(err) : QString();
    return err == 0;
}

bool restoreFromTrash(const QString& pathInTrash, const QString& formerPath)
{
    if (pathInTrash.isEmpty() || exists(formerPath))
        return false;
    QStringList ignored;
    if (!moveItem(pathInTrash, formerPath, ignored))
        return false;
    // The item is out of the trash: its record would list a ghost.
    const QString info = infoRecordOf(pathInTrash);
    if (!info.isEmpty() && isTrashPlace(pathInTrash))
        ::unlink(enc(info).constData());
    return true;
}

namespace {

// Clears the targets' folders of parts that earlier, killed copies left.
void removeLeftoversBeside(const QList<Transfer>& transfers)
{
    QSet<QString> folders;
    for (const Transfer& t : transfers) {
        const QString target = cleanAbsolute(t.target);
        folders.insert(target.left(qMax<qsizetype>(1, target.lastIndexOf(QLatin1Char('/')))));
    }
    for (const QString& folder : std::as_const(folders))
        detail::removeLeftoverParts(enc(folder));
}

} // namespace

TransferResult runCopy(const QList<Transfer>& transfers, OpContext* context)
{
    TransferResult result;
    removeLeftoversBeside(transfers);
    if (context) {
        qint64 sum = 0;
        for (const Transfer& t : transfers)
            sum += totalSize(t.source);
        context->total.store(sum);
    }
    for (const Transfer& t : transfers) {
        if (cancelled(context))
            break;
        if (intoItself(t.source, t.target, result.errors))
            continue;
        QString inTrash;
        if (t.replace && exists(t.target)) {
            if (!moveToTrash(t.target, &inTrash)) {
                result.errors << tr("No se pudo reemplazar %1: no se pudo enviar a la papelera").arg(t.target);
                continue;
            }
        }
        bool created = false;
        if (copyItem(t.source, t.target, result.errors, context, &created, &result.copied)) {
            result.done.append({t.source, t.target});
            if (!inTrash.isEmpty())
                result.trashed.append({t.target, inTrash});
            continue;
        }
        // A cancel leaves nothing half done, and a failed replacement gives
        // the replaced item its place back. A plain copy that failed in some
        // entries keeps what it copied and is recorded so an undo can take
        // it back.
        const bool keepPartial = created && inTrash.isEmpty() && !cancelled(context);
        if (keepPartial) {
            result.done.append({t.source, t.target});
            continue;
        }
        if (created) {
            QStringList ignored;
            removeRecursively(t.target, ignored);
        }
        if (!inTrash.isEmpty() && !restoreFromTrash(inTrash, t.target))
            result.errors << tr("No se pudo restaurar %1 desde la papelera").arg(t.target);
    }
    result.cancelled = cancelled(context);
    return result;
}

TransferResult runMove(const QList<Transfer>& transfers, OpContext* context)
{
    TransferResult result;
    removeLeftoversBeside(transfers);
    for (const Transfer& t : transfers) {
        if (cancelled(context))
            break;
        QString inTrash;
        if (t.replace && exists(t.target)) {
            if (!moveToTrash(t.target, &inTrash)) {
                result.errors << tr("No se pudo reemplazar %1: no se pudo enviar a la papelera").arg(t.target);
                continue;
            }
        }
        if (moveItem(t.source, t.target, result.errors, context)) {
            result.done.append({t.source, t.target});
            if (!inTrash.isEmpty())
                result.trashed.append({t.target, inTrash});
            continue;
        }
        if (!inTrash.isEmpty() && !restoreFromTrash(inTrash, t.target))
            result.errors << tr("No se pudo restaurar %1 desde la papelera").arg(t.target);
    }
    result.cancelled = cancelled(context);
    return result;
}

void undoCopy(const TransferResult& result, QStringList& errors)
{
    for (auto it = result.done.crbegin(); it != result.done.crend(); ++it)
        removeCopy(it->second, result.copied, errors);
    restoreTrashed(result.trashed, errors);
}

void undoMove(const TransferResult& result, QStringList& errors)
{
    for (auto it = result.done.crbegin(); it != result.done.crend(); ++it)
        moveItem(it->second, it->first, errors);
    restoreTrashed(result.trashed, errors);
}

// --- Permissions -------------------------------------------------------------

namespace {

bool applyMode(const QString& path, int mode, bool adjust, QStringList& errors)
{
    struct stat st;
    const QByteArray p = enc(path);
    if (::lstat(p.constData(), &st) != 0) {
        errors << tr("No se pudieron cambiar los permisos de %1").arg(path);
        return false;
    }
    if (S_ISLNK(st.st_mode))
        return true;
    int bits = mode & 0777;
    if (adjust) {
        if (S_ISDIR(st.st_mode))
            bits |= (bits & 0444) >> 2; // read lets one enter
        else if (!(st.st_mode & 0111))
            bits &= 0666;
    }
    // The special bits (setuid, setgid, sticky) are not part of the nine
    // bits asked for: they keep what the item has.
    if (::chmod(p.constData(), mode_t((st.st_mode & 07000) | bits)) != 0) {
        errors << tr("No se pudieron cambiar los permisos de %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

bool setPermissions(const QString& path, int mode, bool recursive, QStringList& errors)
{
    bool ok = true;
    const QFileInfo fi(path);
    if (recursive && fi.isDir() && !fi.isSymLink()) {
        QStringList below;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            below << it.next();
        for (auto e = below.crbegin(); e != below.crend(); ++e) {
            if (!applyMode(*e, mode, true, errors))
                ok = false;
        }
    }
    if (!applyMode(path, mode, false, errors))
        ok = false;
    return ok;
}

} // namespace FileOps
