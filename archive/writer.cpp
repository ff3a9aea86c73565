// Places every item an extraction creates. The writer is the one guard
// between archive names and the file system: names are normalised, and
// every item is made relative to a handle of its folder, reached from the
// destination one level at a time without following links; a link met on
// the way (one that was there, or a folder someone swapped for a link while
// the run goes on) refuses the item instead of carrying it elsewhere.
// Links found at a target are replaced rather than followed. A file is
// created exclusively under its own name when nothing is there; when
// something is, it is written beside the target under a hidden name and
// renamed over it only when complete, so nothing that was there is ever
// truncated or left half overwritten. As with unzip and tar, nothing is
// synced to disk except a file that replaces something the run did not write.
#include "archive/archive_p.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Archive {
namespace Detail {

namespace {

// Open folder handles kept between items. Archives list their members
// folder by folder, so a few dozen cover the folders a run is filling.
constexpr int kOpenFolders = 64;

// Handles used only as the folder of *at() calls: no read access is
// needed, and a link at the name is refused, not followed.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Mode bits of an extracted item: owner read/write always (and execute for
// folders), the rest from the stored mode; never setuid and friends.
mode_t modeBits(uint mode, bool folder)
{
    mode_t bits = (mode & 0777) | 0600;
    if (folder)
        bits |= 0100;
    return bits;
}

bool isLinkAt(int dir, const char* name)
{
    struct stat st;
    return ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// Creates a hidden file beside `name` in `dir` (same folder, so that a
// rename can put it in place), exclusively. Returns the descriptor and sets
// `temp`, or -1 with errno set.
int openBeside(int dir, const QByteArray& name, QByteArray& temp)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray stem = '.' + name + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = stem;
        for (int i = 0; i < 6; ++i)
            temp += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        const int fd = ::openat(dir, temp.constData(), kNewFileFlags, 0600);
        if (fd >= 0)
            return fd;
        if (errno == ENAMETOOLONG && stem != ".tzn-parcial.") {
            stem = ".tzn-parcial.";
            continue;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

Writer::Writer(FileOps::OpContext* ctx, Result* result, const Resolver& resolver,
               const QString& destination)
    : m_ctx(ctx), m_result(result), m_resolver(resolver), m_destination(destination)
{
    if (!destination.isEmpty())
        m_root = ::open(QFile::encodeName(destination).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

Writer::~Writer()
{
    for (const OpenFolder& f : std::as_const(m_folders))
        ::close(f.fd);
    if (m_root >= 0)
        ::close(m_root);
}

QString Writer::target(const QString& name)
{
    return resolve(name, true);
}

QString Writer::lookup(const QString& name)
{
    return resolve(name, false);
}

QString Writer::resolve(const QString& name, bool record)
{
    QString rel = safeRelativePath(name);
    if (rel.isEmpty()) {
        QString n = name;
        n.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        bool onlyDots = true;
        for (const QString& part : parts)
            onlyDots = onlyDots && part == QLatin1String(".");
        if (!onlyDots) {
            ++m_result->skipped;
            m_result->errors << msgOutside(name);
        }
        return QString();
    }
    const int slash = rel.indexOf(QLatin1Char('/'));
    QString first = slash < 0 ? rel : rel.left(slash);
    if (m_resolver) {
        const QString answer = m_resolver(first);
        // A resolver answer is a single name; anything that is not would
        // move the entry elsewhere, so it is ignored.
        if (!answer.isEmpty() && answer != first && safeRelativePath(answer) == answer
            && !answer.contains(QLatin1Char('/'))) {
            rel = answer + (slash < 0 ? QString() : rel.mid(slash));
            first = answer;
        }
    }
    const QString full = m_destination + QLatin1Char('/') + rel;
    if (record) {
        const QString top = m_destination + QLatin1Char('/') + first;
        if (!m_seenTopLevel.contains(top)) {
            m_seenTopLevel.insert(top);
            m_result->created << top;
        }
        Progress::setCurrent(m_ctx, rel);
    }
    return full;
}

QString Writer::relative(const QString& path) const
{
    return path.mid(m_destination.size() + 1);
}

void Writer::remember(const QString& rel, int fd)
{
    if (m_folders.size() >= kOpenFolders) {
        // The least recently used goes; the folder just walked through is
        // the most recent one, so it is never the one closed here.
        auto oldest = m_folders.begin();
        for (auto it = m_folders.begin(); it != m_folders.end(); ++it)
            if (it->used < oldest->used)
                oldest = it;
        ::close(oldest->fd);
        m_folders.erase(oldest);
    }
    m_folders.insert(rel, OpenFolder{fd, ++m_clock});
}

int Writer::folder(const QString& rel, bool create, FolderFailure* failure)
{
    if (rel.isEmpty())
        return m_root;
    const auto hit = m_folders.find(rel);
    if (hit != m_folders.end()) {
        hit->used = ++m_clock;
        return hit->fd;
    }
    // Start from the deepest level already open.
    int dir = m_root;
    qsizetype start = 0;
    for (qsizetype cut = rel.lastIndexOf(QLatin1Char('/')); cut > 0; cut = rel.lastIndexOf(QLatin1Char('/'), cut - 1)) {
        const auto open = m_folders.find(rel.left(cut));
        if (open != m_folders.end()) {
            open->used = ++m_clock;
            dir = open->fd;
            start = cut + 1;
            break;
        }
    }
    if (dir < 0) {
        failure->folder.clear();
        return -1;
    }
    for (;;) {
        const qsizetype slash = rel.indexOf(QLatin1Char('/'), start);
        const QByteArray name = QFile::encodeName(rel.mid(start, slash < 0 ? -1 : slash - start));
        int child = ::openat(dir, name.constData(), kFolderFlags);
        if (child < 0 && errno == ENOENT && create) {
            if (::mkdirat(dir, name.constData(), 0777) == 0 || errno == EEXIST)
                child = ::openat(dir, name.constData(), kFolderFlags);
        }
        if (child < 0) {
            failure->folder = slash < 0 ? rel : rel.left(slash);
            failure->link = isLinkAt(dir, name.constData());
            return -1;
        }
        remember(slash < 0 ? rel : rel.left(slash), child);
        if (slash < 0)
            return child;
        dir = child;
        start = slash + 1;
    }
}

int Writer::parentOf(const QString& path, QByteArray& name)
{
    const QString rel = relative(path);
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    name = QFile::encodeName(rel.mid(slash + 1));
    FolderFailure failure;
    const int dir = folder(slash < 0 ? QString() : rel.left(slash), true, &failure);
    if (dir >= 0)
        return dir;
    if (failure.link) {
        ++m_result->skipped;
        m_result->errors << msgOutside(rel);
    } else {
        m_result->errors << msgCannotMakeFolder(path.left(path.lastIndexOf(QLatin1Char('/'))));
    }
    return -1;
}

void Writer::makeDir(const QString& path, uint mode)
{
    QByteArray name;
    const int dir = parentOf(path, name);
    if (dir < 0)
        return;
    struct stat st;
    bool isDir = ::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
    if (!isDir) {
        // A link at the target is replaced, never followed.
        if (isLinkAt(dir, name.constData()))
            ::unlinkat(dir, name.constData(), 0);
        isDir = ::mkdirat(dir, name.constData(), 0777) == 0;
    }
    if (!isDir) {
        m_result->errors << msgCannotMakeFolder(path);
        return;
    }
    m_pendingDirs.append(qMakePair(relative(path), mode));
}

bool Writer::writeFile(const QString& path, uint mode, const QDateTime& time,
                       const std::function<bool(QFileDevice&)>& fill)
{
    QByteArray name;
    const int dir = parentOf(path, name);
    if (dir < 0)
        return false;
    QByteArray temp; // empty while writing under the final name
    // O_EXCL also refuses a link at the target, so no link is followed.
    int fd = ::openat(dir, name.constData(), kNewFileFlags, 0600);
    if (fd < 0 && errno == EEXIST)
        fd = openBeside(dir, name, temp);
    if (fd < 0) {
        m_result->errors << msgCannotWrite(path, errnoText(errno));
        return false;
    }
    const QByteArray& written = temp.isEmpty() ? name : temp;
    QFile out;
    bool ok = out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    QString why;
    if (ok) {
        ok = fill(out);
        if (ok && time.isValid())
            out.setFileTime(time, QFileDevice::FileModificationTime);
        out.close();
    } else {
        why = out.errorString();
    }
    if (ok && ::fchmod(fd, modeBits(mode, false)) != 0) {
        ok = false;
        why = errnoText(errno);
    }
    // Something the run did not make is replaced: its new content must be
    // on disk before the rename, or a crash could leave neither version.
    if (ok && !temp.isEmpty() && !m_written.contains(path) && ::fdatasync(fd) != 0) {
        ok = false;
        why = errnoText(errno);
    }
    struct stat st;
    if (ok && ::fstat(fd, &st) != 0) {
        ok = false;
        why = errnoText(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errnoText(errno);
    }
    if (ok && !temp.isEmpty() && ::renameat(dir, temp.constData(), dir, name.constData()) != 0) {
        ok = false;
        why = errnoText(errno);
    }
    if (!ok) {
        // Only what this call created goes: a new file, or the hidden one.
        ::unlinkat(dir, written.constData(), 0);
        if (!why.isEmpty())
            m_result->errors << msgCannotWrite(path, why);
        return false;
    }
    m_written.insert(path, FileId{quint64(st.st_dev), quint64(st.st_ino)});
    return true;
}

int Writer::openWritten(const QString& path)
{
    const auto it = m_written.constFind(path);
    if (it == m_written.constEnd())
        return -1;
    const QString rel = relative(path);
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    FolderFailure failure;
    const int dir = folder(slash < 0 ? QString() : rel.left(slash), false, &failure);
    if (dir < 0)
        return -1;
    const int fd = ::openat(dir, QFile::encodeName(rel.mid(slash + 1)).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0
        && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || quint64(st.st_dev) != it->device
            || quint64(st.st_ino) != it->inode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Writer::applyFolderPermissions()
{
    for (int i = m_pendingDirs.size() - 1; i >= 0; --i) {
        const QString& rel = m_pendingDirs.at(i).first;
        const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
        FolderFailure failure;
        const int dir = folder(slash < 0 ? QString() : rel.left(slash), false, &failure);
        if (dir < 0)
            continue;
        // A folder replaced by a link since it was made is left alone:
        // permissions would go to whatever the link names.
        ::fchmodat(dir, QFile::encodeName(rel.mid(slash + 1)).constData(),
                   modeBits(m_pendingDirs.at(i).second, true), AT_SYMLINK_NOFOLLOW);
    }
    m_pendingDirs.clear();
}

} // namespace Detail
} // namespace Archive
