/*
 * Parses the server side of a SOCKS handshake one message at a time. run() calls step()
 * repeatedly, and each step reads the message for the current phase from the front of input,
 * removes it through consume() and moves phase on. Greeting hands a version 4 client to Request4
 * and a version 5 client to Auth or Request5, and either request ends in Connecting with
 * targetHost and targetPort set. m_consumed adds up every removed byte so that run() can hold the
 * whole handshake to kLimit. replyVersion records which protocol connectReply() must answer in.
 */
#include "ssh/sockshandshake.h"

#include <QHostAddress>

namespace {

const QByteArray kNoAcceptableMethod = QByteArray::fromHex("05ff");
const QByteArray kAuthFailed = QByteArray::fromHex("0101");
const QByteArray kAuthOk = QByteArray::fromHex("0100");
const QByteArray kCommandNotSupported = QByteArray::fromHex("05070001000000000000");
const QByteArray kAddressNotSupported = QByteArray::fromHex("05080001000000000000");
const QByteArray kSocks5Ok = QByteArray::fromHex("05000001000000000000");
const QByteArray kSocks5Refused = QByteArray::fromHex("05050001000000000000");
const QByteArray kSocks4Granted = QByteArray::fromHex("005a000000000000");
const QByteArray kSocks4Rejected = QByteArray::fromHex("005b000000000000");

// CONNECT command code in both SOCKS 4 and SOCKS 5 requests; any other command is refused.
constexpr char kConnect = 1;

quint8 byteAt(const QByteArray& data, int i)
{
    return quint8(data.at(i));
}

// Reads a big-endian port, as both protocols send it: bytes 0x1F 0x90 give 8080.
quint16 portAt(const QByteArray& data, int i)
{
    return quint16((byteAt(data, i) << 8) | byteAt(data, i + 1));
}

// Dotted decimal text of four bytes, used for SOCKS 5 address type 1 and for the SOCKS 4 address
// field.
QByteArray ipv4At(const QByteArray& data, int i)
{
    return QByteArray::number(byteAt(data, i)) + '.' + QByteArray::number(byteAt(data, i + 1)) + '.'
        + QByteArray::number(byteAt(data, i + 2)) + '.' + QByteArray::number(byteAt(data, i + 3));
}

// Equal only when lengths and every byte agree; takes as long for a near
// miss as for a far one.
bool sameSecret(const QByteArray& a, const QByteArray& b)
{
    const int n = qMax(a.size(), b.size());
    // Starting from the length difference makes strings of different lengths unequal even when the
    // shorter is a prefix of the longer, which the zero padding below would otherwise hide.
    unsigned diff = unsigned(a.size() ^ b.size());
    for (int i = 0; i < n; ++i) {
        const quint8 x = i < a.size() ? quint8(a.at(i)) : 0;
        const quint8 y = i < b.size() ? quint8(b.at(i)) : 0;
        diff |= unsigned(x ^ y);
    }
    return diff == 0;
}

} // namespace

SocksHandshake::SocksHandshake(const QByteArray& user, const QByteArray& password)
    : m_user(user)
    , m_password(password)
{
}

QByteArray SocksHandshake::connectReply(bool opened) const
{
    // replyVersion stays 5 until a SOCKS 4 request is parsed, so an answer given before either
    // request is in SOCKS 5 form.
    if (replyVersion == 4)
        return opened ? kSocks4Granted : kSocks4Rejected;
    return opened ? kSocks5Ok : kSocks5Refused;
}

// m_consumed counts across all steps, while input only shrinks; run() checks kLimit against this
// total.
void SocksHandshake::consume(int count)
{
    input.remove(0, count);
    m_consumed += count;
}

SocksHandshake::Result SocksHandshake::run(QByteArray* reply)
{
    Result r = NeedMore;
    // Each step handles at most one message, so the loop feeds the rest of the input on. For "05
    // 01 00" followed by a full request, Greeting consumes 3 bytes and returns NeedMore;
    // m_consumed grew, so the next pass parses the request. A step that returns NeedMore without
    // consuming means the input ends mid-message, and the loop stops.
    do {
        const int before = m_consumed;
        r = step(reply);
        if (m_consumed > kLimit)
            return Rejected; // a handshake longer than any honest one
        if (r != NeedMore || m_consumed == before)
            break;
    } while (true);
    // Also refuses a client still inside a message whose bytes already pass kLimit, e.g. 1000
    // consumed plus 30 waiting, before it can finish.
    if (r == NeedMore && m_consumed + input.size() > kLimit)
        return Rejected;
    return r;
}

SocksHandshake::Result SocksHandshake::step(QByteArray* reply)
{
    switch (phase) {
    case Greeting: {
        if (input.isEmpty())
            return NeedMore;
        const quint8 version = byteAt(input, 0);
        // The version byte is left in input, because Request4 parses the whole SOCKS 4 request
        // from offset 0.
        if (version == 4) {
            phase = Request4;
            return step(reply);
        }
        if (version != 5)
            return Rejected;
        if (input.size() < 2)
            return NeedMore;
        const int methods = byteAt(input, 1);
        if (input.size() < 2 + methods)
            return NeedMore;
        // SOCKS 5 method codes: 0 is no authentication, 2 is username and password; only the one
        // matching the configuration is accepted.
        const char required = m_user.isEmpty() ? 0 : 2;
        const bool offered = input.mid(2, methods).contains(required);
        // The greeting is consumed even when it is refused, so m_consumed covers it.
        consume(2 + methods);
        if (methods == 0 || !offered) {
            reply->append(kNoAcceptableMethod);
            return Rejected;
        }
        reply->append(char(5));
        reply->append(required);
        phase = m_user.isEmpty() ? Request5 : Auth;
        return NeedMore; // run() goes on with the rest of the input
    }
    case Auth: {
        if (input.size() < 2)
            return NeedMore;
        // The username/password message carries its own version 1, then ulen, the name, plen and
        // the password: with ulen 4, plen sits at index 6 and the password starts at 7.
        if (byteAt(input, 0) != 1)
            return Rejected;
        const int ulen = byteAt(input, 1);
        if (input.size() < ulen + 3)
            return NeedMore;
        const int plen = byteAt(input, ulen + 2);
        if (input.size() < ulen + 3 + plen)
            return NeedMore;
        const QByteArray name = input.mid(2, ulen);
        const QByteArray password = input.mid(ulen + 3, plen);
        consume(ulen + 3 + plen);
        // Both compared in full, whatever the first one gave.
        const bool nameOk = sameSecret(name, m_user);
        const bool passwordOk = sameSecret(password, m_password);
        if (!(nameOk && passwordOk)) {
            reply->append(kAuthFailed);
            return Rejected;
        }
        reply->append(kAuthOk);
        phase = Request5;
        return NeedMore;
    }
    case Request5: {
        // Request layout: version, command, a reserved byte, the address type, the address, then
        // two port bytes. Its length depends on the type: 4+4+2 for IPv4, 4+1+n+2 for a name of n
        // bytes, 4+16+2 for IPv6.
        if (input.size() < 4)
            return NeedMore;
        if (byteAt(input, 0) != 5)
            return Rejected;
        const char command = input.at(1);
        const quint8 type = byteAt(input, 3);
        QByteArray host;
        quint16 port = 0;
        int length = 0;
        if (type == 1) {
            if (input.size() < 10)
                return NeedMore;
            host = ipv4At(input, 4);
            port = portAt(input, 8);
            length = 10;
        } else if (type == 3) {
            if (input.size() < 5)
                return NeedMore;
            const int n = byteAt(input, 4);
            if (input.size() < n + 7)
                return NeedMore;
            host = input.mid(5, n);
            port = portAt(input, 5 + n);
            length = n + 7;
        } else if (type == 4) {
            if (input.size() < 22)
                return NeedMore;
            Q_IPV6ADDR address;
            for (int i = 0; i < 16; ++i)
                address[i] = byteAt(input, 4 + i);
            host = QHostAddress(address).toString().toLatin1();
            port = portAt(input, 20);
            length = 22;
        } else {
            reply->append(kAddressNotSupported);
            return Rejected;
        }
        // The request is consumed before the command check, so in every case only the bytes after
        // it stay in input as early data.
        consume(length);
        if (command != kConnect) {
            reply->append(kCommandNotSupported);
            return Rejected;
        }
        targetHost = host;
        targetPort = port;
        replyVersion = 5;
        phase = Connecting;
        return Complete;
    }
    case Request4: {
        // SOCKS 4 layout: version, command, port at 2, IPv4 at 4, then a user id ending in NUL
        // from index 8. At least one byte past index 8 is needed before the NUL can be searched
        // for.
        if (input.size() <= 8)
            return NeedMore;
        const int userEnd = input.indexOf('\0', 8);
        if (userEnd < 0)
            return NeedMore;
        // SOCKS 4a marks a name request with an address 0.0.0.x, x nonzero; the host name follows
        // the user id and ends with its own NUL.
        const bool is4a = input.at(4) == 0 && input.at(5) == 0 && input.at(6) == 0 && input.at(7) != 0;
        QByteArray host;
        int length = 0;
        if (is4a) {
            const int nameEnd = input.indexOf('\0', userEnd + 1);
            if (nameEnd < 0)
                return NeedMore;
            host = input.mid(userEnd + 1, nameEnd - userEnd - 1);
            length = nameEnd + 1;
        } else {
            host = ipv4At(input, 4);
            length = userEnd + 1;
        }
        const quint16 port = portAt(input, 2);
        const char command = input.at(1);
        consume(length);
        // Set before the checks so that the refusal below and connectReply() both use SOCKS 4
        // form.
        replyVersion = 4;
        // The user id sent is never compared; SOCKS 4 carries no password, so a configured user
        // refuses every SOCKS 4 client.
        if (command != kConnect || !m_user.isEmpty()) {
            reply->append(kSocks4Rejected);
            return Rejected;
        }
        targetHost = host;
        targetPort = port;
        phase = Connecting;
        return Complete;
    }
    // Connecting: nothing more is parsed, so run() stops and the bytes after the request stay in
    // input for the target.
    default:
        return NeedMore;
    }
}
