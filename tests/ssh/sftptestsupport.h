// What the SFTP tests share: answers of backend callbacks, files of random
// bytes and their hashes, and a session with a backend on each lane.
#pragma once

#include "ssh/sftpbackend.h"
#include "sshtestsupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <memory>

namespace SftpTest {

// One callback's answer.
struct Answer {
    int calls = 0;
    bool ok = false;
    QString message;
    QList<VfsEntry> entries;
};
using AnswerPtr = std::shared_ptr<Answer>;

inline RemoteBackend::Done into(const AnswerPtr& answer)
{
    return [answer](bool ok, const QString& message) {
        ++answer->calls;
        answer->ok = ok;
        answer->message = message;
    };
}

inline RemoteBackend::Listed listedInto(const AnswerPtr& answer)
{
    return [answer](bool ok, const QString& message, const QList<VfsEntry>& entries) {
        ++answer->calls;
        answer->ok = ok;
        answer->message = message;
        answer->entries = entries;
    };
}

inline AnswerPtr answer()
{
    return std::make_shared<Answer>();
}

inline bool answered(const AnswerPtr& a, int ms = 60000)
{
    return TestWait::until([&] { return a->calls > 0; }, ms);
}

// A file of `size` random bytes.
inline bool writeRandom(const QString& path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    qint64 left = size;
    while (left > 0) {
        const qint64 n = qMin<qint64>(left, chunk.size());
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        if (file.write(chunk.constData(), n) != n)
            return false;
        left -= n;
    }
    return true;
}

inline QByteArray hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// A session on the test sshd (opened as the current user) with a browse
// backend on lane 0 and a transfer backend on lane 1.
struct Pair {
    SshSession session;
    SftpBackend browse{&session};
    SftpBackend transfer{&session};

    explicit Pair(const SshTest::Server& server)
    {
        transfer.lane = 1;
        SshTest::prepare(session, server);
    }
    bool open(quint16 port) { return SshTest::openAsMe(session, port); }
};

} // namespace SftpTest
