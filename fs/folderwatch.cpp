/*
 * Turns one inotify descriptor into a set of changed entry names or an "everything" flag.
 * setPath() closes the previous watch, opens a nonblocking descriptor and hooks a notifier that
 * drains the kernel's events and emits changed() only when something was gathered. takeChanges()
 * drains too, then hands back and clears both the names and the flag.
 */
#include "fs/folderwatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace {

// What a folder view shows changes with: entries made, removed, renamed in
// or out, their attributes (times, modes) and files written and closed.
constexpr uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_CLOSE_WRITE;
// The folder itself going away.
constexpr uint32_t kSelfEvents = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

} // namespace

FolderWatch::FolderWatch(QObject* parent)
    : QObject(parent)
{
}

FolderWatch::~FolderWatch()
{
    close();
}

void FolderWatch::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd); // also drops the watch
    m_fd = -1;
    m_watch = -1;
}

bool FolderWatch::setPath(const QString& folder)
{
    close();
    m_path = folder;
    m_names.clear();
    m_everything = false;
    if (folder.isEmpty())
        return true;
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
        m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                      kEntryEvents | kSelfEvents | IN_ONLYDIR);
    // Also catches a failed inotify_init1, since close() left m_watch at -1.
    if (m_watch < 0) {
        close();
        m_everything = true;
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        readEvents();
        if (m_everything || !m_names.isEmpty())
            Q_EMIT changed();
    });
    return true;
}

void FolderWatch::readEvents()
{
    if (m_fd < 0)
        return;
    // Room for 64 events with the longest names, so any single event fits in one read.
    alignas(struct inotify_event) char buffer[64 * (sizeof(struct inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // On the nonblocking descriptor an empty queue ends the read with EAGAIN, which stops the
        // draining here.
        if (n <= 0)
            return;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
            // The step is taken before any check, so flagged events are skipped whole.
            at += ssize_t(sizeof(struct inotify_event) + event->len);
            if (event->mask & (IN_Q_OVERFLOW | kSelfEvents | IN_IGNORED)) {
                m_everything = true;
                continue;
            }
            if (event->len > 0)
                m_names.insert(QFile::decodeName(event->name));
        }
    }
}

QSet<QString> FolderWatch::takeChanges(bool* everything)
{
    readEvents();
    *everything = m_everything || (!m_path.isEmpty() && m_watch < 0);
    m_everything = false;
    return std::exchange(m_names, {});
}
