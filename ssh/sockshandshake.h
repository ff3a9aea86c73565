// The server side of a SOCKS 4, 4a and 5 handshake, as a pure parser.
//
// Bytes from the client go into `input`; run() consumes what it can and
// appends the bytes to send back to `reply`. It never touches a socket, so
// the forward task (sshtunneltasks.h) and the fuzz target drive the same
// code. Only CONNECT is accepted. With a user set, only SOCKS 5 with
// username and password (RFC 1929) gets through; without one, SOCKS 5
// without authentication and SOCKS 4/4a.
//
// The handshake may take at most kLimit bytes of the client's input;
// bytes that follow a complete request are the client's early data and stay
// in `input` for the target.
#pragma once

#include <QByteArray>

class SocksHandshake {
public:
    enum Phase { Greeting = 0, Auth = 1, Request5 = 2, Request4 = 3, Connecting = 4 };
    enum Result { Complete = 0, NeedMore = 1, Rejected = 2 };
    static constexpr int kLimit = 1024;

    SocksHandshake(const QByteArray& user, const QByteArray& password);

    // Complete: a CONNECT request was read (phase Connecting, target set).
    // NeedMore: the input ends inside a message. Rejected: the client was
    // refused (a refusal reply, if the protocol has one, is in `reply`).
    Result run(QByteArray* reply);

    // What to answer once the target's channel opened or was refused.
    QByteArray connectReply(bool opened) const;

    QByteArray input;
    int phase = Greeting;
    QByteArray targetHost;
    quint16 targetPort = 0;
    int replyVersion = 5;

private:
    Result step(QByteArray* reply);
    void consume(int count);

    QByteArray m_user;
    QByteArray m_password;
    int m_consumed = 0; // handshake bytes taken from the input so far
};
