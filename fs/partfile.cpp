/*
 * Writes a download under a hidden, exclusively created part name beside the file that a write to
 * the target would reach, and on commit renames it over that file in one step. open() resolves a
 * link at the target first, so m_resolved is what commit() replaces and m_part shares its folder.
 * write() latches m_failed, so a short write turns the later commit into removal of the part.
 * discard() and the destructor unlink any part that was not committed.
 */
#include "fs/partfile.h"

#include "fs/fileops.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNameBytes = 200; // of the target's name in the part's, within the usual 255
constexpr int kAttempts = 16;

// The file a write to `path` reaches: `path` itself, or what a link there
// points to (also when that does not exist yet).
QByteArray resolved(const QByteArray& path)
{
    struct stat st;
    // A path that lstat cannot read or that is not a link is its own destination, so a missing
    // target comes back unchanged.
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    // realpath succeeds only when the whole chain exists; a dangling link falls through to
    // readlink, which still names the file a write would create.
    if (char* real = ::realpath(path.constData(), nullptr)) {
        const QByteArray out(real);
        std::free(real);
        return out;
    }
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.constData(), target, sizeof target);
    if (n <= 0 || n >= ssize_t(sizeof target))
        return path;
    const QByteArray link(target, n);
    if (link.startsWith('/'))
        return link;
    // A relative link target counts from the link's folder: "/a/b/l" pointing to "x/f" gives
    // "/a/b/x/f".
    return path.left(path.lastIndexOf('/') + 1) + link;
}

} // namespace

PartFile::PartFile(const QString& target) : m_target(target) {}

PartFile::~PartFile()
{
    discard();
}

bool PartFile::open()
{
    discard();
    m_failed = false;
    m_resolved = resolved(FileOps::encodePath(m_target));
    const int slash = m_resolved.lastIndexOf('/');
    const QByteArray folder = m_resolved.left(slash + 1);
    const QByteArray name = m_resolved.mid(slash + 1).left(kNameBytes);
    for (int attempt = 0; attempt < kAttempts && m_fd < 0; ++attempt) {
        const QByteArray token = QByteArray::number(QRandomGenerator::global()->generate(), 16);
        m_part = folder + '.' + name + '.' + token + ".tzn-parcial";
        // O_EXCL never opens an item already at that name; EEXIST only means another random token
        // is tried, and any other error ends the loop.
        m_fd = ::open(m_part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_part.clear();
        return false;
    }
    struct stat st;
    // Only a regular file lends its bits; 07777 keeps the permission, setuid, setgid and sticky
    // bits and drops the file type.
    if (::stat(m_resolved.constData(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(m_fd, st.st_mode & 07777);
    return true;
}

bool PartFile::write(const char* data, qint64 size)
{
    if (m_fd < 0 || m_failed)
        return false;
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes written for a positive size would loop forever, so it counts as a failure,
        // like an error.
        if (n <= 0) {
            m_failed = true;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool PartFile::commit()
{
    if (m_fd < 0)
        return false;
    // A delayed write error may surface only at close, so its result decides the commit as much as
    // m_failed does.
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (m_failed || !closed || ::rename(m_part.constData(), m_resolved.constData()) != 0) {
        ::unlink(m_part.constData());
        m_part.clear();
        return false;
    }
    m_part.clear();
    return true;
}

void PartFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_part.isEmpty()) {
        ::unlink(m_part.constData());
        m_part.clear();
    }
}

bool PartFile::makeFolders(const QString& path)
{
    // Each prefix is made in turn: "/a/b" splits into "", "a" and "b", so mkdir runs on "/a" and
    // then "/a/b".
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'));
    QString level;
    for (const QString& part : parts) {
        level += part;
        if (!level.isEmpty())
            ::mkdir(FileOps::encodePath(level).constData(), 0777);
        level += QLatin1Char('/');
    }
    struct stat st;
    return ::stat(FileOps::encodePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PartFile::openForReading(QFile* file, const QString& path)
{
    const int fd = ::open(FileOps::encodePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)
        || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
