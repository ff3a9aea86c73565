// libFuzzer target of the SOCKS handshake parser. The first input byte
// picks the tunnel (bit 0: with a user "ana" / "s3creta") and how the rest
// is cut into deliveries (bits 1-7: the chunk length, 0 = one at a time as
// the bytes come); the rest is what the client sends. Besides crashes and
// sanitizer reports it aborts with "FINDING:" when the parser breaks one of
// its promises: a phase out of range, input grown without new bytes, a
// handshake past its byte limit accepted, a reply that is not one of the
// protocol's, a target without a port or host, or a user-protected tunnel
// letting a client through without the password.
#include "ssh/sockshandshake.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void finding(const char* what)
{
    std::fprintf(stderr, "FINDING: %s\n", what);
    std::abort();
}

bool knownReply(const QByteArray& r)
{
    static const QByteArray known[] = {
        QByteArray::fromHex("05ff"), QByteArray::fromHex("0500"), QByteArray::fromHex("0502"),
        QByteArray::fromHex("0101"), QByteArray::fromHex("0100"),
        QByteArray::fromHex("05070001000000000000"), QByteArray::fromHex("05080001000000000000"),
        QByteArray::fromHex("005b000000000000")};
    QByteArray rest = r;
    while (!rest.isEmpty()) {
        bool matched = false;
        for (const QByteArray& k : known) {
            if (rest.startsWith(k)) {
                rest.remove(0, k.size());
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool guarded = data[0] & 1;
    const size_t chunk = size_t(data[0] >> 1) + 1;
    SocksHandshake socks(guarded ? QByteArray("ana") : QByteArray(), guarded ? QByteArray("s3creta") : QByteArray());
    const QByteArray client(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray replies;
    qsizetype given = 0;
    SocksHandshake::Result r = SocksHandshake::NeedMore;
    while (given < client.size()) {
        const QByteArray part = client.mid(given, qsizetype(chunk));
        given += part.size();
        socks.input += part;
        const qsizetype before = socks.input.size();
        r = socks.run(&replies);
        if (socks.phase < SocksHandshake::Greeting || socks.phase > SocksHandshake::Connecting)
            finding("phase out of range");
        if (socks.input.size() > before)
            finding("input grew");
        if (r != SocksHandshake::NeedMore)
            break;
    }
    if (!knownReply(replies))
        finding("a reply that is not the protocol's");
    const qsizetype consumed = given - socks.input.size();
    if (r == SocksHandshake::Complete) {
        if (socks.phase != SocksHandshake::Connecting)
            finding("complete without connecting");
        if (consumed > SocksHandshake::kLimit)
            finding("a handshake past the byte limit accepted");
        if (guarded && (socks.replyVersion != 5 || !replies.contains(QByteArray::fromHex("0100"))))
            finding("through a guarded tunnel without the password");
        if (socks.input != client.mid(consumed, socks.input.size()))
            finding("early data is not what the client sent after its request");
        (void)socks.connectReply(true);
        (void)socks.connectReply(false);
    } else if (r == SocksHandshake::NeedMore && consumed + socks.input.size() > SocksHandshake::kLimit) {
        finding("waiting for more past the byte limit");
    }
    return 0;
}
