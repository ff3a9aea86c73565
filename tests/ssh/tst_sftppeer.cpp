// The SFTP backend and the recursive transfer against a scripted server
// (data/sftppeer.py, paramiko) that lists names no server should send,
// renames over existing files and answers with any SFTP status asked for.
#include "sftptestsupport.h"
#include "ssh/sshtransfer.h"
#include "testenv.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace SftpTest;
using namespace SshTest;

namespace {

// What every listing of the peer leaves out: six names with "/" or NUL.
const QString kLeftOut = QStringLiteral("Se omitieron 6 entrada(s) con nombres no válidos (con «/» o un carácter nulo)");

} // namespace

class TestSftpPeer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qunsetenv("SSH_AUTH_SOCK");
        const QString script = TestEnv::dataDir() + QStringLiteral("/sftppeer.py");
        const QString hostKey = m_keys.path(QStringLiteral("hostkey"));
        m_clientDir = m_keys.dir(QStringLiteral("ssh"));
        QVERIFY(SshTools::makeKey(hostKey, {QStringLiteral("-t"), QStringLiteral("ed25519")}));
        QVERIFY(SshTools::makeKey(m_clientDir + QStringLiteral("/id_ed25519"),
                                  {QStringLiteral("-t"), QStringLiteral("ed25519")}));
        m_peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_peer.start(QStringLiteral("/usr/bin/python3"), {script, hostKey, m_home.root()});
        QVERIFY2(m_peer.waitForStarted(10000), qPrintable(m_peer.errorString()));
        QVERIFY(TestWait::until([&] { return m_peer.canReadLine(); }, 30000));
        const QByteArray line = m_peer.readLine().trimmed();
        QVERIFY2(line.startsWith("PORT "), line.constData());
        m_port = quint16(line.mid(5).toUInt());
    }

    void cleanupTestCase()
    {
        m_peer.closeWriteChannel();
        if (!m_peer.waitForFinished(5000))
            m_peer.kill();
    }

    // Names that would lead elsewhere are left out, and said: the listing
    // reports how many and why, the log names them; "." and ".." are no
    // entries and are dropped without a word.
    void listingDropsNamesThatLeadElsewhere()
    {
        TempTree remote;
        remote.file(QStringLiteral("real.txt"), "real");
        remote.dir(QStringLiteral("sub"));
        Session s(this);
        ConnectionLog log(QStringLiteral("SFTP"), QStringLiteral("peer"));
        s.backend.setLog(&log);
        QVERIFY(s.open());
        const AnswerPtr a = answer();
        s.backend.list(remote.root(), listedInto(a));
        QVERIFY(answered(a));
        QVERIFY(a->ok);
        QCOMPARE(a->message, kLeftOut);
        QStringList names;
        for (const VfsEntry& e : std::as_const(a->entries))
            names << e.name;
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("real.txt"), QStringLiteral("sub")}));
        QCOMPARE(s.backend.home(), m_home.root());
        QStringList warnings;
        for (const ConnectionLog::Line& line : log.lines())
            if (line.kind == ConnectionLog::Warning && line.text.startsWith(kLeftOut))
                warnings << line.text;
        QCOMPARE(warnings, QStringList{kLeftOut + QStringLiteral(" en %1: «../escaped», «../escaped-file», «a/b», "
                                                                 "«/abs-evil», «nul\u2400name», …")
                                                      .arg(remote.root())});

        QSignalSpy leftOut(&s.backend, &RemoteBackend::entriesLeftOut);
        QSignalSpy ready(&s.backend, &VfsBackend::entriesReady);
        s.backend.listDir(remote.root());
        QVERIFY(TestWait::until([&] { return !ready.isEmpty(); }, 60000));
        QCOMPARE(leftOut.size(), 1);
        QCOMPARE(leftOut.first().at(1).toInt(), 6);
        QCOMPARE(leftOut.first().at(2).toString(), kLeftOut);
    }

    void downloadStaysInsideItsFolder()
    {
        TempTree remote;
        remote.file(QStringLiteral("box/real.txt"), "real");
        remote.file(QStringLiteral("box/sub/inner.txt"), "inner");
        TempTree local;
        const QString destination = local.dir(QStringLiteral("a/b/dest"));
        Session s(this);
        QVERIFY(s.open());
        SftpBackend transferBackend(&s.session);
        transferBackend.lane = 1;
        SshTransfer transfer(&s.backend, &transferBackend);
        QSignalSpy planned(&transfer, &SshTransfer::planned);
        QSignalSpy finished(&transfer, &SshTransfer::finished);
        transfer.download({remote.path(QStringLiteral("box"))}, destination);
        QVERIFY(TestWait::until([&] { return !planned.isEmpty(); }, 60000));
        QCOMPARE(planned.at(0).at(0).toInt(), 2);
        transfer.start(true);
        QVERIFY(TestWait::until([&] { return !finished.isEmpty(); }, 60000));
        // Both folders left entries out: the copy is not a plain success.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(1).toStringList(), (QStringList{kLeftOut, kLeftOut}));
        QCOMPARE(local.listing(), (QStringList{QStringLiteral("a/"), QStringLiteral("a/b/"), QStringLiteral("a/b/dest/"),
                                               QStringLiteral("a/b/dest/box/"), QStringLiteral("a/b/dest/box/real.txt"),
                                               QStringLiteral("a/b/dest/box/sub/"),
                                               QStringLiteral("a/b/dest/box/sub/inner.txt")}));
    }

    // This server would replace the target of a rename; the backend never
    // lets it.
    void renameNeverReplaces()
    {
        TempTree remote;
        remote.file(QStringLiteral("a.txt"), "a");
        remote.file(QStringLiteral("b.txt"), "b");
        Session s(this);
        QVERIFY(s.open());
        const AnswerPtr refused = answer();
        s.backend.rename(remote.path(QStringLiteral("a.txt")), remote.path(QStringLiteral("b.txt")), into(refused));
        QVERIFY(answered(refused));
        QCOMPARE(refused->message,
                 QStringLiteral("No se pudo renombrar %1: ya existe").arg(remote.path(QStringLiteral("b.txt"))));
        QCOMPARE(remote.read(QStringLiteral("b.txt")), QByteArray("b"));
        const AnswerPtr renamed = answer();
        s.backend.rename(remote.path(QStringLiteral("a.txt")), remote.path(QStringLiteral("c.txt")), into(renamed));
        QVERIFY(answered(renamed));
        QVERIFY2(renamed->ok, qPrintable(renamed->message));
        QCOMPARE(remote.listing(), (QStringList{QStringLiteral("b.txt"), QStringLiteral("c.txt")}));
    }

    // Here the first rename replaces the target: nothing is moved aside.
    void uploadReplacesInOneRename()
    {
        TempTree local;
        const QString source = local.file(QStringLiteral("new.txt"), "new");
        TempTree remote;
        remote.file(QStringLiteral("doc.txt"), "old");
        Session s(this);
        QVERIFY(s.open());
        const AnswerPtr up = answer();
        s.backend.upload(source, remote.path(QStringLiteral("doc.txt")), into(up));
        QVERIFY(answered(up));
        QVERIFY2(up->ok, qPrintable(up->message));
        QCOMPARE(remote.read(QStringLiteral("doc.txt")), QByteArray("new"));
        QCOMPARE(remote.listing(), QStringList{QStringLiteral("doc.txt")});
    }

    void statusReasons_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("2 no such file") << 2 << QStringLiteral("no existe");
        QTest::newRow("10 no such path") << 10 << QStringLiteral("no existe");
        QTest::newRow("3 permission denied") << 3 << QStringLiteral("permiso denegado");
        QTest::newRow("11 already exists") << 11 << QStringLiteral("ya existe");
        QTest::newRow("14 no space") << 14 << QStringLiteral("no hay espacio en el servidor");
        QTest::newRow("15 quota") << 15 << QStringLiteral("no hay espacio en el servidor");
        QTest::newRow("18 not empty") << 18 << QStringLiteral("la carpeta no está vacía");
        QTest::newRow("19 not a folder") << 19 << QStringLiteral("no es una carpeta");
        QTest::newRow("4 failure") << 4 << QStringLiteral("el servidor rechazó la operación");
        QTest::newRow("8 unsupported") << 8 << QStringLiteral("el servidor rechazó la operación");
    }

    void statusReasons()
    {
        QFETCH(int, status);
        QFETCH(QString, reason);
        Session s(this);
        QVERIFY(s.open());
        const QString path = m_home.path(QStringLiteral("status-%1").arg(status));
        const AnswerPtr a = answer();
        s.backend.mkdir(path, into(a));
        QVERIFY(answered(a));
        QCOMPARE(a->message, QStringLiteral("No se pudo crear %1: %2").arg(path, reason));
    }

private:
    // A session on the peer with a lane-0 backend.
    struct Session {
        SshSession session;
        SftpBackend backend{&session};
        TestSftpPeer* test;

        explicit Session(TestSftpPeer* owner) : test(owner)
        {
            session.sshDir = owner->m_clientDir;
            QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                             [this] { session.acceptHostKey(); });
        }
        bool open() { return openAsMe(session, test->m_port); }
    };

    TempTree m_keys;
    TempTree m_home;
    QString m_clientDir;
    QProcess m_peer;
    quint16 m_port = 0;
};

TZN_TEST_CORE_MAIN(TestSftpPeer)
#include "tst_sftppeer.moc"
