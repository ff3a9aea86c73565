/*
 * Relays loopback TCP connections to a target port on one background thread, which the owning
 * thread steers through atomic flags. The constructor binds a free loopback port and starts run().
 * Each accepted client gets its own connection to the target, and forward() copies bytes both ways
 * between the two sockets. stall(), stallAfter(), resume() and drop() only change shared atomics
 * and write one byte to a self-pipe; that byte wakes the blocking poll, so run() rebuilds its
 * watch list from the new state. The destructor sets the quit flag before waking the thread, then
 * joins it.
 */
#include "tcprelay.h"

#include <QList>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One relayed connection: the accepted client socket and its socket to the target, which are
// always closed together.
struct Pair {
    int client = -1;
    int server = -1;
};

void resetAndClose(int fd)
{
    if (fd < 0)
        return;
    // A linger of zero seconds makes close() send a reset instead of an orderly shutdown, so the
    // peer sees a broken connection rather than end of stream.
    linger hard {1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    ::close(fd);
}

int connectLoopback(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On failure the socket is closed here, so callers get only -1 and own nothing.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Moves what is readable on `from` to `to`, at most `budget` bytes when it
// is not negative; false when either side ended.
bool forward(int from, int to, std::atomic<qint64>& budget)
{
    char buffer[65536];
    const qint64 allowed = budget.load();
    // Example: a budget of 100 reads at most 100 bytes, while a budget of -1 (unlimited) or 100000
    // reads up to the 65536-byte buffer.
    const size_t want = allowed >= 0 && allowed < qint64(sizeof buffer) ? size_t(allowed) : sizeof buffer;
    // A spent budget reads nothing and reports the pair alive, so the data stays queued in the
    // kernel.
    if (want == 0)
        return true;
    const ssize_t n = ::read(from, buffer, want);
    // The budget is charged when bytes are read, before the write loop runs.
    if (allowed >= 0 && n > 0)
        budget -= n;
    if (n <= 0)
        return false;
    ssize_t done = 0;
    // write() can accept fewer bytes than asked, so this loops until the whole chunk is delivered;
    // a failed write ends the pair.
    while (done < n) {
        const ssize_t w = ::write(to, buffer + done, size_t(n - done));
        if (w <= 0)
            return false;
        done += w;
    }
    return true;
}

} // namespace

TcpRelay::TcpRelay(quint16 targetPort)
    : m_targetPort(targetPort)
{
    // Port zero, left by the zeroed address, lets the kernel pick a free port, which getsockname()
    // then reads back into m_port.
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listen, 16) != 0
        || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        // Any failed step leaves m_listen at -1 and starts no thread, so isValid() is false and
        // the destructor returns at once.
        if (m_listen >= 0)
            ::close(m_listen);
        m_listen = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

TcpRelay::~TcpRelay()
{
    if (m_listen < 0)
        return;
    // The flag is set before the wake byte so that run(), once woken from poll, sees it at the
    // loop test and leaves.
    m_quit = true;
    const char byte = 'q';
    (void)!::write(m_wake[1], &byte, 1);
    m_thread.join();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void TcpRelay::stall()
{
    // The byte only wakes poll(); run() then rebuilds its descriptor list and leaves out every
    // pair while the flag holds.
    m_stalled = true;
    const char byte = 's';
    (void)!::write(m_wake[1], &byte, 1);
}

void TcpRelay::stallAfter(qint64 bytes)
{
    // A budget of zero stalls at once; forward() counts the budget down across all pairs together.
    m_budget = bytes;
    const char byte = 'b';
    (void)!::write(m_wake[1], &byte, 1);
}

void TcpRelay::resume()
{
    m_budget = -1;
    m_stalled = false;
    const char byte = 'r';
    (void)!::write(m_wake[1], &byte, 1);
}

bool TcpRelay::isStalled() const
{
    // A budget that forward() has counted down to zero stalls just as stall() does.
    return m_stalled || m_budget == 0;
}

void TcpRelay::drop()
{
    m_dropRequested = true;
    const char byte = 'd';
    (void)!::write(m_wake[1], &byte, 1);
}

void TcpRelay::run()
{
    QList<Pair> pairs;
    while (!m_quit) {
        // exchange() clears the request as it reads it, so one drop() resets the pairs open at
        // that moment and not connections accepted later.
        if (m_dropRequested.exchange(false)) {
            for (const Pair& pair : std::as_const(pairs)) {
                resetAndClose(pair.client);
                resetAndClose(pair.server);
            }
            pairs.clear();
        }
        QList<pollfd> fds;
        fds.append({m_wake[0], POLLIN, 0});
        fds.append({m_listen, POLLIN, 0});
        // While stalled, pair sockets are not polled at all, so data waits in kernel buffers and
        // no pair sees end of stream.
        const bool moving = !m_stalled && m_budget != 0;
        // watched fixes how many pairs have entries in fds, because the accept below may append a
        // pair that has none this round.
        const int watched = moving ? int(pairs.size()) : 0;
        if (moving) {
            for (const Pair& pair : std::as_const(pairs)) {
                fds.append({pair.client, POLLIN, 0});
                fds.append({pair.server, POLLIN, 0});
            }
        }
        if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0)
            continue;
        // After a wake the loop restarts before handling other events, so those events are picked
        // up by the next poll with the updated state.
        if (fds[0].revents) {
            char drain[64];
            (void)!::read(m_wake[0], drain, sizeof drain);
            continue;
        }
        if (fds[1].revents & POLLIN) {
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                const int server = connectLoopback(m_targetPort);
                if (server < 0)
                    resetAndClose(client);
                else
                    pairs.append({client, server});
            }
        }
        // Walking backwards lets removeAt(i) drop a pair without shifting the indices still to be
        // visited; pair i sits at fds 2+2i and 3+2i.
        for (int i = watched - 1; i >= 0; --i) {
            const pollfd& c = fds[2 + 2 * i];
            const pollfd& s = fds[3 + 2 * i];
            bool alive = true;
            // Any event, including hang-up or error, triggers a read, and a read that returns zero
            // or less then ends the pair.
            if (c.revents)
                alive = forward(pairs[i].client, pairs[i].server, m_budget);
            if (alive && s.revents)
                alive = forward(pairs[i].server, pairs[i].client, m_budget);
            if (!alive) {
                ::close(pairs[i].client);
                ::close(pairs[i].server);
                pairs.removeAt(i);
            }
        }
    }
    // On quit the remaining pairs are closed normally, not reset.
    for (const Pair& pair : std::as_const(pairs)) {
        ::close(pair.client);
        ::close(pair.server);
    }
}
