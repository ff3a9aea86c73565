// A loopback relay between a client and a server for tests of silent and
// broken connections: it forwards bytes both ways on its own thread until
// told to stall (stop moving bytes, keeping every connection open) or to
// drop (reset every open connection); it can also stall by itself after a
// number of bytes.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

class TcpRelay {
public:
    explicit TcpRelay(quint16 targetPort);
    ~TcpRelay();
    bool isValid() const { return m_listen >= 0; }
    quint16 port() const { return m_port; }
    void stall();
    // Stalls once `bytes` more have been forwarded (both ways together).
    void stallAfter(qint64 bytes);
    // Moves bytes again (also for connections made from now on).
    void resume();
    bool isStalled() const;
    void drop();

private:
    void run();

    quint16 m_targetPort = 0;
    quint16 m_port = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stalled{false};
    std::atomic<qint64> m_budget{-1};
    std::atomic<bool> m_dropRequested{false};
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};
