#include "fs/pendingfile.h"

#include "fs/fileops_p.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace FileOps {

namespace {

std::atomic<bool> unnamedAllowed{true};

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A file system that refused an unnamed file: the folder it was asked in,
// so that the files that follow there go straight to a hidden name.
thread_local QByteArray refusedFolder;

// What open(O_TMPFILE) answers where the file system has no unnamed files
// (EISDIR: a kernel older than the flag, which opens the folder instead).
bool unnamedUnsupported(int err)
{
    return err == EOPNOTSUPP || err == EISDIR || err == EINVAL || err == ENOSYS;
}

// Whether linking a descriptor itself works here: it needs a right that
// only privileged processes have (ENOENT otherwise). Unknown at first.
std::atomic<int> emptyPathLinks{-1};

// Gives the unnamed file behind `fd` the name `to`; never replaces (EEXIST).
// The descriptor itself where the process may link it (which spares the
// kernel a walk through /proc), else its /proc entry.
int linkUnnamed(int fd, const QByteArray& to)
{
    if (emptyPathLinks.load() != 0) {
        if (::linkat(fd, "", AT_FDCWD, to.constData(), AT_EMPTY_PATH) == 0) {
            emptyPathLinks.store(1);
            return 0;
        }
        const int err = errno;
        if (err != ENOENT && err != EPERM)
            return err;
    }
    char proc[40];
    std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, proc, AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    // The /proc road worked where the direct one did not: the process may
    // not link descriptors.
    if (emptyPathLinks.load() == -1)
        emptyPathLinks.store(0);
    return 0;
}

// Puts a complete part at `target` without replacing an item there. On a
// file system with neither a no-replace rename nor hard links the name is
// first taken by an empty file made exclusively, which the part then
// replaces.
int placeNamed(const QByteArray& part, const QByteArray& target)
{
    const int err = detail::renameNoReplace(part, target);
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

} // namespace

PendingFile::PendingFile(const QByteArray& target)
    : m_target(target)
{
}

PendingFile::~PendingFile()
{
    discard();
}

void PendingFile::setUnnamedAllowed(bool allowed)
{
    unnamedAllowed.store(allowed);
}

int PendingFile::create(unsigned mode)
{
    if (m_fd >= 0 || m_placed)
        return EBUSY;
    const QByteArray folder = folderOf(m_target);
    if (unnamedAllowed.load() && folder != refusedFolder) {
        m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_t(mode));
        if (m_fd >= 0)
            return 0;
        const int err = errno;
        if (!unnamedUnsupported(err))
            return err;
        refusedFolder = folder;
    }
    m_part = detail::claimPart(m_target);
    m_fd = ::open(m_part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
    if (m_fd < 0) {
        const int err = errno;
        detail::releasePart(m_part);
        m_part.clear();
        return err;
    }
    return 0;
}

int PendingFile::place(bool replace)
{
    if (m_fd < 0)
        return m_placed ? EBUSY : EBADF;
    int err = 0;
    if (m_part.isEmpty()) {
        err = linkUnnamed(m_fd, m_target);
        if (err == EEXIST && replace) {
            // Replacing takes a name of its own first, then one rename.
            m_part = detail::claimPart(m_target);
            err = linkUnnamed(m_fd, m_part);
            if (err != 0) {
                detail::releasePart(m_part);
                m_part.clear();
            }
        }
        if (err != 0) {
            discard();
            return err;
        }
        if (m_part.isEmpty()) {
            // In place. A failed close (which local file systems never
            // report) would mean the data may not all be there.
            const int fd = std::exchange(m_fd, -1);
            if (::close(fd) != 0) {
                err = errno;
                ::unlink(m_target.constData());
                return err;
            }
            m_placed = true;
            return 0;
        }
    }
    // A named part: closed first, as a failed close (a full disk on a
    // network file system) means the data may not all be there.
    if (::close(std::exchange(m_fd, -1)) != 0) {
        err = errno;
        discard();
        return err;
    }
    err = replace ? (::rename(m_part.constData(), m_target.constData()) == 0 ? 0 : errno)
                  : placeNamed(m_part, m_target);
    if (err != 0) {
        discard();
        return err;
    }
    detail::releasePart(std::exchange(m_part, QByteArray()));
    m_placed = true;
    return 0;
}

void PendingFile::discard()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_part.isEmpty()) {
        ::unlink(m_part.constData());
        detail::releasePart(std::exchange(m_part, QByteArray()));
    }
}

} // namespace FileOps
