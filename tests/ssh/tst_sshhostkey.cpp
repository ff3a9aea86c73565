// The server-key check against a real sshd: the first-contact question with
// ssh-keygen's own fingerprint, the line that accepting writes (found by
// ssh-keygen -F), quiet later connections, and the refusal of a changed key.
#include "sshtestsupport.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using namespace SshTest;

namespace {

// Runs `ssh-keygen -lf <key> -E sha256`, whose output line reads "bits fingerprint comment
// (type)", so field 1 is the "SHA256:…" fingerprint. A failed run gives an empty string, and so
// does output with fewer than two fields.
QString sha256Of(const QString& publicKey)
{
    QString output;
    if (!SshTools::run(QStringLiteral("ssh-keygen"),
                       {QStringLiteral("-lf"), publicKey, QStringLiteral("-E"),
                        QStringLiteral("sha256")},
                       &output))
        return QString();
    return output.split(QLatin1Char(' ')).value(1);
}

// Passes only when ssh-keygen succeeds and its output also names the host. `-F` searches the file
// by name and also matches hashed entries, which is why the hashed row below can still be checked
// through it.
bool keygenFinds(const QString& knownHosts, const QString& name)
{
    QString output;
    return SshTools::run(QStringLiteral("ssh-keygen"),
                         {QStringLiteral("-F"), name, QStringLiteral("-f"), knownHosts}, &output)
        && output.contains(name);
}

// Masks with 07777 to keep only the permission bits, so the result compares directly with 0600 or
// 0700. A path that cannot be stat'ed gives -1, which matches neither.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The trim drops the trailing newline of the .pub file, so callers control line ends themselves.
// An unreadable file yields an empty array.
QByteArray publicKeyLine(const QString& publicKeyFile)
{
    QFile file(publicKeyFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

} // namespace

// One sshd is shared by every test except newHostKeyAfterRestartIsRefused, which restarts its own
// server so the shared key never changes.
class TestSshHostKey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.sshd.error()));
        // The bracketed "[host]:port" form is how OpenSSH names a host on a non-default port, so
        // it is the name expected both in the question and in known_hosts.
        m_name = QStringLiteral("[127.0.0.1]:%1").arg(m_server.sshd.port());
    }

    void firstContactAsksThenRecords()
    {
        // A fresh SSH folder that does not exist yet; the key comes by name.
        TempTree home;
        // "nueva" does not exist yet, so the session must create the whole path itself; the 0700
        // check below covers the directory it creates.
        const QString sshDir = home.path(QStringLiteral("nueva/.ssh"));
        const QString knownHosts = sshDir + QStringLiteral("/known_hosts");
        SshSession session;
        session.sshDir = sshDir;
        session.setIdentity(m_server.clientDir + QStringLiteral("/id_ed25519"), QString());
        QSignalSpy asked(&session, &SshSession::hostKeyConfirmationNeeded);
        QSignalSpy opened(&session, &SshSession::opened);
        session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(), QString());
        QVERIFY(asked.wait(20000));
        QCOMPARE(session.state(), SshSession::AwaitingUser);
        QCOMPARE(asked.first().at(0).toString(), m_name);
        QCOMPARE(asked.first().at(1).toString(), QStringLiteral("ED25519"));
        const QString fingerprint = asked.first().at(2).toString();
        QCOMPARE(fingerprint, sha256Of(m_server.sshd.hostKey() + QStringLiteral(".pub")));
        // 7 characters for "SHA256:" plus 43 for a 32-byte hash in unpadded base64 (ceil(32*4/3) =
        // 43), which is why no '=' padding may appear.
        QCOMPARE(fingerprint.size(), 7 + 43);
        QVERIFY(!fingerprint.contains(QLatin1Char('=')));
        QVERIFY(!QFileInfo::exists(knownHosts)); // asking writes nothing

        // Only this answer may write known_hosts; the session must then finish opening without
        // asking a second time.
        session.acceptHostKey();
        QVERIFY(opened.wait(20000));
        QCOMPARE(asked.size(), 1);
        QVERIFY(keygenFinds(knownHosts, m_name));
        QCOMPARE(modeOf(knownHosts), 0600);
        QCOMPARE(modeOf(sshDir), 0700);

        // Then quiet: a new session opens without a question.
        SshSession again;
        again.sshDir = sshDir;
        again.setIdentity(m_server.clientDir + QStringLiteral("/id_ed25519"), QString());
        QSignalSpy askedAgain(&again, &SshSession::hostKeyConfirmationNeeded);
        // The second session reads the line written above, so it must open without any question.
        QVERIFY(openAsMe(again, m_server.sshd.port()));
        QCOMPARE(askedAgain.size(), 0);
    }

    void acceptedLineFollowsAnUnendedLine()
    {
        // A known_hosts whose last line has no line end keeps that line.
        TempTree home;
        // Built without a trailing newline: the file's only line ends without a line end, which
        // the appended entry must not run into.
        const QByteArray other = "otra.example " + publicKeyLine(m_server.sshd.hostKey()
                                                                 + QStringLiteral(".pub"));
        const QString knownHosts = home.file(QStringLiteral(".ssh/known_hosts"), other);
        SshSession session;
        session.sshDir = home.path(QStringLiteral(".ssh"));
        session.setIdentity(m_server.clientDir + QStringLiteral("/id_ed25519"), QString());
        // Accepts automatically; the session itself is the context object, so the connection goes
        // away with it.
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        QVERIFY(openAsMe(session, m_server.sshd.port()));
        QVERIFY(keygenFinds(knownHosts, QStringLiteral("otra.example")));
        QVERIFY(keygenFinds(knownHosts, m_name));
        // Exactly two newlines: one terminating the old line and one ending the new entry. Gluing
        // the new entry onto "otra.example" would leave one, and ssh-keygen would then not find
        // both names.
        QCOMPARE(home.read(QStringLiteral(".ssh/known_hosts")).count('\n'), 2);
    }

    void rejectedKeyFailsAndWritesNothing()
    {
        TempTree home;
        SshSession session;
        // No identity is set, because the session never gets past the key question.
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        QSignalSpy failed(&session, &SshSession::openFailed);
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.rejectHostKey(); });
        session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(), QString());
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.first().first().toString(),
                 QStringLiteral("Conexión cancelada: no se aceptó la clave del servidor"));
        // Rejecting returns the session to Idle, not AwaitingUser, and leaves known_hosts
        // uncreated.
        QCOMPARE(session.state(), SshSession::Idle);
        QVERIFY(!QFileInfo::exists(home.path(QStringLiteral(".ssh/known_hosts"))));
    }

    void knownHostsDecides_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("hashed");
        QTest::addColumn<bool>("refused");
        // "same" writes the server's own key under its name; "rsa" and "other" write a freshly
        // made key instead, so those rows expect refusal.
        QTest::newRow("the server's key") << "same" << false << false;
        QTest::newRow("the server's key, hashed name") << "same" << true << false;
        QTest::newRow("a key of another type, plain name") << "rsa" << false << true;
        QTest::newRow("another key of the same type") << "other" << false << true;
    }

    void knownHostsDecides()
    {
        QFETCH(QString, entry);
        QFETCH(bool, hashed);
        QFETCH(bool, refused);
        TempTree home;
        const QString sshDir = home.dir(QStringLiteral(".ssh"));
        QString keyFile = m_server.sshd.hostKey();
        // A key file made inside the temporary tree replaces the server's key for every row except
        // "same".
        if (entry != QLatin1String("same")) {
            keyFile = home.path(QStringLiteral("hostkey-") + entry);
            QVERIFY(SshTools::makeKey(keyFile, entry == QLatin1String("rsa")
                                                   ? QStringList {QStringLiteral("-t"),
                                                                  QStringLiteral("rsa")}
                                                   : QStringList {QStringLiteral("-t"),
                                                                  QStringLiteral("ed25519")}));
        }
        const QString knownHosts = home.file(
            QStringLiteral(".ssh/known_hosts"),
            m_name.toUtf8() + ' ' + publicKeyLine(keyFile + QStringLiteral(".pub")) + '\n');
        if (hashed) {
            // `-H` hashes the host names in place; the check after it confirms the plain address
            // is gone, so a match can only come from the hashed form.
            QVERIFY(SshTools::run(QStringLiteral("ssh-keygen"),
                                  {QStringLiteral("-H"), QStringLiteral("-f"), knownHosts}));
            QVERIFY(!home.read(QStringLiteral(".ssh/known_hosts")).contains("127.0.0.1"));
        }

        SshSession session;
        session.sshDir = sshDir;
        session.setIdentity(m_server.clientDir + QStringLiteral("/id_ed25519"), QString());
        QSignalSpy asked(&session, &SshSession::hostKeyConfirmationNeeded);
        QSignalSpy failed(&session, &SshSession::openFailed);
        QSignalSpy opened(&session, &SshSession::opened);
        session.open(QStringLiteral("127.0.0.1"), m_server.sshd.port(), currentUser(), QString());
        // Waits for either outcome; the refused rows never emit opened.
        QVERIFY(TestWait::until([&] { return !opened.isEmpty() || !failed.isEmpty(); }, 20000));
        // No row asks: a known name with a different key, even one of another type, is refused
        // outright rather than offered as a new key.
        QCOMPARE(asked.size(), 0);
        if (refused) {
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.first().first().toString(),
                     QStringLiteral("¡La clave del servidor 127.0.0.1 cambió! Puede ser un intento "
                                    "de suplantación (ataque de intermediario). No se conectó. Si "
                                    "el cambio es legítimo, borre la línea de ese servidor en %1.")
                         .arg(knownHosts));
        } else {
            QCOMPARE(opened.size(), 1);
        }
    }

    void newHostKeyAfterRestartIsRefused()
    {
        // A server of its own, because the restart below is expected to bring a different host
        // key.
        Server server;
        QVERIFY2(server.start(), qPrintable(server.sshd.error()));
        SshSession session;
        prepare(session, server);
        // The first open records the server's key in the client folder prepared for this server.
        QVERIFY(openAsMe(session, server.sshd.port()));
        session.close();

        QVERIFY2(server.sshd.restart(true), qPrintable(server.sshd.error()));
        QSignalSpy asked(&session, &SshSession::hostKeyConfirmationNeeded);
        QSignalSpy failed(&session, &SshSession::openFailed);
        // The reopen reuses the earlier target, so the recorded key is checked against the new
        // one.
        session.reopen();
        QVERIFY(failed.wait(20000));
        QVERIFY2(failed.first().first().toString().startsWith(
                     QStringLiteral("¡La clave del servidor 127.0.0.1 cambió!")),
                 qPrintable(failed.first().first().toString()));
        QCOMPARE(asked.size(), 0);
        QCOMPARE(session.state(), SshSession::Idle);
    }

private:
    Server m_server;
    QString m_name;
};

TZN_TEST_CORE_MAIN(TestSshHostKey)
#include "tst_sshhostkey.moc"
