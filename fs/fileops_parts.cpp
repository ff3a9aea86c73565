// FileOps: the hidden temporary files that copies write before renaming
// them into place, and the removal of those a killed or crashed run left.
//
// A part is named ".tzn-part-<host>-<pid>-<n>" (host: a hash of the host
// name) beside its target, so that its owner can be told from its name. A
// part belongs to a running copy while its process lives (and, in this
// process, while it is registered here); any other part of this host is a
// leftover. Each folder that receives a part is noted once per process in a
// journal in the program's data folder, so that the next start knows where
// to look.
#include "fs/fileops.h"
#include "fs/fileops_p.h"

#include <QDir>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileOps {

namespace {

constexpr char kPartPrefix[] = ".tzn-part-";
constexpr char kJournalName[] = "copies-in-progress";
constexpr qint64 kMaxJournal = 4 * 1024 * 1024;

// This host's tag in part names: FNV-1a of the host name, 8 hex digits.
const QByteArray& hostTag()
{
    static const QByteArray tag = [] {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        quint32 h = 2166136261u;
        for (const char* c = name; *c; ++c)
            h = (h ^ uchar(*c)) * 16777619u;
        return QByteArray::number(h, 16).rightJustified(8, '0');
    }();
    return tag;
}

// "<host>-<pid>": the owner of this process's parts.
QByteArray ownerTag(pid_t pid)
{
    return hostTag() + '-' + QByteArray::number(pid);
}

struct Registry {
    QMutex mutex;
    QSet<QByteArray> parts;   // parts of running copies of this process
    QSet<QByteArray> folders; // folders already in the journal
    std::atomic<quint64> next{0};
};

Registry& registry()
{
    static Registry r;
    return r;
}

QByteArray journalPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return QByteArray();
    return encodePath(data) + '/' + kJournalName;
}

bool processRuns(pid_t pid)
{
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// The owner of a part named `name` on this host, or 0 when `name` is no
// part of this host.
pid_t partOwner(const QByteArray& name)
{
    const qsizetype prefix = qsizetype(std::strlen(kPartPrefix));
    if (!name.startsWith(kPartPrefix) || name.mid(prefix, hostTag().size()) != hostTag())
        return 0;
    const QList<QByteArray> rest = name.mid(prefix + hostTag().size()).split('-');
    bool ok = false;
    const qlonglong pid = rest.size() == 3 && rest.at(0).isEmpty() ? rest.at(1).toLongLong(&ok) : 0;
    return ok && pid > 0 ? pid_t(pid) : 0;
}

bool leftover(const QByteArray& part, pid_t owner)
{
    if (owner != ::getpid())
        return !processRuns(owner);
    QMutexLocker lock(&registry().mutex);
    return !registry().parts.contains(part);
}

// Adds "<owner> <folder>" to the journal once per folder and process.
void noteFolder(const QByteArray& folder)
{
    {
        QMutexLocker lock(&registry().mutex);
        if (registry().folders.contains(folder))
            return;
        registry().folders.insert(folder);
    }
    const QByteArray journal = journalPath();
    if (journal.isEmpty())
        return;
    const int fd = ::open(journal.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    ::flock(fd, LOCK_EX);
    const QByteArray line = ownerTag(::getpid()) + ' ' + folder.toPercentEncoding("/") + '\n';
    detail::writeAll(fd, line.constData(), line.size());
    ::close(fd); // also releases the lock
}

} // namespace

namespace detail {

QByteArray claimPart(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray("/");
    const QByteArray part = (slash >= 0 ? target.left(slash + 1) : QByteArray()) + kPartPrefix
        + ownerTag(::getpid()) + '-' + QByteArray::number(registry().next.fetch_add(1));
    {
        QMutexLocker lock(&registry().mutex);
        registry().parts.insert(part);
    }
    noteFolder(folder);
    return part;
}

void releasePart(const QByteArray& part)
{
    QMutexLocker lock(&registry().mutex);
    registry().parts.remove(part);
}

void removeLeftoverParts(const QByteArray& folder)
{
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<std::pair<QByteArray, pid_t>> found;
    while (dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (const pid_t owner = partOwner(name))
            found.append({folder + '/' + name, owner});
    }
    ::closedir(dir);
    for (const auto& [part, owner] : std::as_const(found)) {
        struct stat st;
        // Only files of this user: a folder or a link of that name is not ours.
        if (::lstat(part.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()
            && leftover(part, owner))
            ::unlink(part.constData());
    }
}

} // namespace detail

void removeLeftoverCopies()
{
    const QByteArray journal = journalPath();
    if (journal.isEmpty())
        return;
    const int fd = ::open(journal.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    ::flock(fd, LOCK_EX);
    QByteArray data;
    char buffer[65536];
    ssize_t n;
    while (data.size() < kMaxJournal && ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0)
            data.append(buffer, n);
    // Lines of copies that may still run stay; the folders of the others are
    // cleared of leftovers and leave the journal.
    QByteArray kept;
    QSet<QByteArray> cleared;
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        const QByteArray tag = line.left(space);
        const QByteArray folder = QByteArray::fromPercentEncoding(line.mid(space + 1));
        const qsizetype dash = tag.indexOf('-');
        const pid_t owner = pid_t(tag.mid(dash + 1).toLongLong());
        const bool ours = tag.left(dash) == hostTag();
        if (!ours || owner == ::getpid() || processRuns(owner)) {
            kept += line + '\n';
            continue;
        }
        if (!cleared.contains(folder)) {
            cleared.insert(folder);
            detail::removeLeftoverParts(folder);
        }
    }
    if (::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0)
        detail::writeAll(fd, kept.constData(), kept.size());
    ::close(fd);
}

} // namespace FileOps
