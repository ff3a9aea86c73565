// Places every item an extraction creates. The writer is the one guard
// between archive names and the file system: names are normalised, parents
// are checked by their real (canonical) location before anything is made,
// and links found at a target are replaced rather than followed. A file is
// created exclusively under its own name when nothing is there; when
// something is, it is written beside the target under a hidden name and
// renamed over it only when complete, so nothing that was there is ever
// truncated or left half overwritten. As with unzip and tar, nothing is
// synced to disk except a file that replaces something the run did not write.
#include "archive/archive_p.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Archive {
namespace Detail {

namespace {

bool lexists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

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

// Opens a hidden file beside `target` (same folder, so that a rename can
// put it in place), created exclusively. Returns the descriptor and sets
// `temp`, or -1 with errno set.
int openBeside(const QByteArray& target, QByteArray& temp)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray name = target.mid(slash + 1);
    temp = folder + '.' + name + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0 && errno == ENAMETOOLONG) {
        temp = folder + ".tzn-parcial.XXXXXX";
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
    }
    return fd;
}

} // namespace

Writer::Writer(FileOps::OpContext* ctx, Result* result, const Resolver& resolver,
               const QString& destination)
    : m_ctx(ctx), m_result(result), m_resolver(resolver), m_destination(destination)
{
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

bool Writer::inside(const QString& canonical) const
{
    return !canonical.isEmpty()
           && (canonical == m_destination || canonical.startsWith(m_destination + QLatin1Char('/')));
}

QString Writer::relative(const QString& path) const
{
    return path.mid(m_destination.size() + 1);
}

bool Writer::prepareParent(const QString& path)
{
    // Targets are built as destination + '/' + relative path, so the
    // parent is the text before the last slash.
    const QString parent = path.left(path.lastIndexOf(QLatin1Char('/')));
    // A folder already found inside the destination stays so for the run:
    // the writer makes no links and never puts anything else in a folder's
    // place, so each folder is checked once, not once per file.
    if (m_checkedFolders.contains(parent))
        return true;
    // Check the deepest level that already exists before making anything:
    // a linked folder under the destination must not let even an empty
    // folder be made outside it.
    QString existing = parent;
    while (!lexists(existing)) {
        const QString up = QFileInfo(existing).absolutePath();
        if (up == existing)
            break;
        existing = up;
    }
    if (!inside(QFileInfo(existing).canonicalFilePath())) {
        ++m_result->skipped;
        m_result->errors << msgOutside(relative(path));
        return false;
    }
    if (!QDir().mkpath(parent)) {
        m_result->errors << msgCannotMakeFolder(parent);
        return false;
    }
    if (!inside(QFileInfo(parent).canonicalFilePath())) {
        ++m_result->skipped;
        m_result->errors << msgOutside(relative(path));
        return false;
    }
    m_checkedFolders.insert(parent);
    return true;
}

void Writer::makeDir(const QString& path, uint mode)
{
    if (!prepareParent(path))
        return;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink()) {
        // A link at the target is replaced, never followed.
        if (info.isSymLink())
            QFile::remove(path);
        if (!QDir().mkdir(path)) {
            m_result->errors << msgCannotMakeFolder(path);
            return;
        }
    }
    m_pendingDirs.append(qMakePair(path, mode));
}

bool Writer::writeFile(const QString& path, uint mode, const QDateTime& time,
                       const std::function<bool(QFileDevice&)>& fill)
{
    if (!prepareParent(path))
        return false;
    const QByteArray native = QFile::encodeName(path);
    QByteArray temp; // empty while writing under the final name
    // O_EXCL also refuses a link at the target, so no link is followed.
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST)
        fd = openBeside(native, temp);
    if (fd < 0) {
        m_result->errors << msgCannotWrite(path, errnoText(errno));
        return false;
    }
    const QByteArray& written = temp.isEmpty() ? native : temp;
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
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errnoText(errno);
    }
    if (ok && !temp.isEmpty() && ::rename(temp.constData(), native.constData()) != 0) {
        ok = false;
        why = errnoText(errno);
    }
    if (!ok) {
        // Only what this call created goes: a new file, or the hidden one.
        ::unlink(written.constData());
        if (!why.isEmpty())
            m_result->errors << msgCannotWrite(path, why);
        return false;
    }
    m_written.insert(path);
    return true;
}

void Writer::applyFolderPermissions()
{
    for (int i = m_pendingDirs.size() - 1; i >= 0; --i) {
        const QString& path = m_pendingDirs.at(i).first;
        // A folder replaced by a link since it was made is left alone:
        // permissions would go to whatever the link names.
        if (QFileInfo(path).isSymLink())
            continue;
        ::chmod(QFile::encodeName(path).constData(), modeBits(m_pendingDirs.at(i).second, true));
    }
    m_pendingDirs.clear();
}

} // namespace Detail
} // namespace Archive
