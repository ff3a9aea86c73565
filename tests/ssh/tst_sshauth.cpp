// Authentication against a real sshd: the SSH agent, the default key order,
// an explicit key, RSA keys on a server that refuses SHA-1 signatures, the passphrase question, password and keyboard-
// interactive logins of a throwaway user (root only), running out of
// methods, and which key files count as encrypted.
#include "sshtestsupport.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QProcess>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <unistd.h>

using namespace SshTest;

namespace {

const QString kDenied =
    QStringLiteral("Acceso denegado: el servidor no aceptó ninguna clave ni la contraseña");
const QString kRsaDenied = QStringLiteral(
    "Acceso denegado: el servidor no acepta claves RSA firmadas con SHA-1 (ssh-rsa), la única firma RSA de este "
    "programa. Use una clave Ed25519 o ECDSA, o permita ssh-rsa en ese servidor.");
const QString kUserPassword = QStringLiteral("Clave-de-prueba-1");
const QString kPassphrase = QStringLiteral("Frase-correcta");

QString fingerprintOf(const QString& publicKey)
{
    QString output;
    SshTools::run(QStringLiteral("ssh-keygen"),
                  {QStringLiteral("-lf"), publicKey, QStringLiteral("-E"), QStringLiteral("sha256")},
                  &output);
    return output.split(QLatin1Char(' ')).value(1);
}

bool copyKey(const QString& from, const QString& to)
{
    QFile::remove(to);
    QFile::remove(to + QStringLiteral(".pub"));
    return QFile::copy(from, to) && QFile::copy(from + QStringLiteral(".pub"),
                                                to + QStringLiteral(".pub"));
}

// A real ssh-agent on a socket of the test's own, holding the keys given
// to add(); SSH_AUTH_SOCK is set while the object lives.
class Agent {
public:
    explicit Agent(const QString& socket)
        : m_socket(socket)
    {
        m_process.start(QStringLiteral("ssh-agent"), {QStringLiteral("-D"), QStringLiteral("-a"), socket});
        m_environment.insert(QStringLiteral("SSH_AUTH_SOCK"), socket);
    }
    ~Agent()
    {
        qunsetenv("SSH_AUTH_SOCK");
        m_process.terminate();
        m_process.waitForFinished();
    }
    // Waits until the agent answers: its socket's name exists before it
    // listens ("ssh-add -l" exits 2 only when it cannot reach the agent).
    bool ready()
    {
        if (!m_process.waitForStarted())
            return false;
        const bool answers = TestWait::until([&] {
            QProcess list;
            list.setProcessEnvironment(m_environment);
            list.start(QStringLiteral("ssh-add"), {QStringLiteral("-l")});
            return list.waitForFinished(30000) && list.exitStatus() == QProcess::NormalExit && list.exitCode() != 2;
        }, 60000);
        if (answers)
            qputenv("SSH_AUTH_SOCK", QFile::encodeName(m_socket));
        return answers;
    }
    bool add(const QString& key)
    {
        QProcess add;
        add.setProcessEnvironment(m_environment);
        add.start(QStringLiteral("ssh-add"), {key});
        return add.waitForFinished(30000) && add.exitCode() == 0;
    }

private:
    QString m_socket;
    QProcess m_process;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

// Outcome of one open: "opened", the failure message, or the question.
struct Outcome {
    QSignalSpy opened;
    QSignalSpy failed;
    QSignalSpy passphrase;
    explicit Outcome(SshSession* session)
        : opened(session, &SshSession::opened)
        , failed(session, &SshSession::openFailed)
        , passphrase(session, &SshSession::passphraseNeeded)
    {
    }
    bool wait()
    {
        const int before = opened.size() + failed.size() + passphrase.size();
        return TestWait::until(
            [&] { return opened.size() + failed.size() + passphrase.size() > before; }, 30000);
    }
};

// A PAM service of the test's own, removed with the object.
struct PamService {
    QString name;
    QString file;
    PamService(const QString& serviceName, const QByteArray& stack)
        : name(serviceName)
        , file(QStringLiteral("/etc/pam.d/") + serviceName)
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(stack) != stack.size())
            file.clear();
    }
    ~PamService()
    {
        if (!file.isEmpty())
            QFile::remove(file);
    }
};

} // namespace

class TestSshAuth : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qunsetenv("SSH_AUTH_SOCK");
        // libssh2 1.10 signs with RSA keys only by ssh-rsa (SHA-1), which
        // OpenSSH refuses unless told otherwise.
        SshdServer::Options options;
        options.extra << QStringLiteral("PubkeyAcceptedAlgorithms +ssh-rsa");
        QVERIFY2(m_sshd.start(options), qPrintable(m_sshd.error()));
        const QList<QPair<QString, QStringList>> kinds {
            {QStringLiteral("ed"), {QStringLiteral("-t"), QStringLiteral("ed25519")}},
            {QStringLiteral("ed2"), {QStringLiteral("-t"), QStringLiteral("ed25519")}},
            {QStringLiteral("ecdsa"), {QStringLiteral("-t"), QStringLiteral("ecdsa")}},
            {QStringLiteral("rsa"), {QStringLiteral("-t"), QStringLiteral("rsa"),
                                     QStringLiteral("-b"), QStringLiteral("2048")}},
        };
        for (const auto& kind : kinds)
            QVERIFY(SshTools::makeKey(m_keys.path(kind.first), kind.second));
    }

    void keyFiles_data()
    {
        QTest::addColumn<QStringList>("present");     // file=key in the SSH folder
        QTest::addColumn<QStringList>("authorized");  // keys sshd accepts
        QTest::addColumn<QString>("explicitKey");     // key given by name
        QTest::addColumn<QString>("accepted");        // key that gets in; empty = denied
        QTest::addColumn<QStringList>("tried");       // files tried, in order

        const QStringList all {QStringLiteral("id_ed25519=ed"), QStringLiteral("id_ecdsa=ecdsa"),
                               QStringLiteral("id_rsa=rsa")};
        QTest::newRow("id_ed25519 first") << all << QStringList {"ed", "ecdsa", "rsa"} << ""
                                          << "ed" << QStringList {"id_ed25519"};
        QTest::newRow("id_ecdsa after a refused id_ed25519")
            << all << QStringList {"ecdsa", "rsa"} << "" << "ecdsa"
            << QStringList {"id_ed25519", "id_ecdsa"};
        QTest::newRow("id_rsa last, missing files passed over")
            << QStringList {"id_ed25519=ed", "id_rsa=rsa"} << QStringList {"rsa"} << ""
            << "rsa" << QStringList {"id_ed25519", "id_rsa"};
        QTest::newRow("an explicit key instead of the defaults")
            << QStringList {"id_ed25519=ed"} << QStringList {"ed", "ed2"} << "ed2" << "ed2"
            << QStringList {"ed2"};
        QTest::newRow("a refused explicit key, defaults not tried")
            << QStringList {"id_ed25519=ed"} << QStringList {"ed"} << "ed2" << ""
            << QStringList {"ed2"};
        QTest::newRow("no key fits") << all << QStringList {} << "" << ""
                                     << QStringList {"id_ed25519", "id_ecdsa", "id_rsa"};
    }

    void keyFiles()
    {
        QFETCH(QStringList, present);
        QFETCH(QStringList, authorized);
        QFETCH(QString, explicitKey);
        QFETCH(QString, accepted);
        QFETCH(QStringList, tried);

        TempTree home;
        const QString sshDir = home.dir(QStringLiteral(".ssh"));
        for (const QString& item : present)
            QVERIFY(copyKey(m_keys.path(item.section('=', 1)),
                            sshDir + QLatin1Char('/') + item.section('=', 0, 0)));
        m_sshd.clearAuthorized();
        for (const QString& key : authorized)
            QVERIFY(m_sshd.authorize(m_keys.path(key) + QStringLiteral(".pub")));

        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("claves"));
        SshSession session;
        session.log = &log;
        session.sshDir = sshDir;
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        if (!explicitKey.isEmpty())
            session.setIdentity(m_keys.path(explicitKey), QString());
        Outcome outcome(&session);
        const int sshdLines = m_sshd.log().count(QLatin1Char('\n'));
        session.open(QStringLiteral("127.0.0.1"), m_sshd.port(), currentUser(), QString());
        QVERIFY(outcome.wait());

        QStringList triedFiles;
        for (const QString& text : lineTexts(log, ConnectionLog::Step)) {
            if (text.startsWith(QStringLiteral("Probando la clave ")))
                triedFiles << QFileInfo(text.mid(18).chopped(1)).fileName();
        }
        QCOMPARE(triedFiles, tried);
        if (accepted.isEmpty()) {
            QCOMPARE(outcome.failed.size(), 1);
            QCOMPARE(outcome.failed.first().first().toString(), kDenied);
            QCOMPARE(lineTexts(log).last(), kDenied);
            QCOMPARE(log.state(), ConnectionLog::Failed);
            return;
        }
        QCOMPARE(outcome.opened.size(), 1);
        QCOMPARE(log.state(), ConnectionLog::Connected);
        QVERIFY(lineTexts(log, ConnectionLog::Ok)
                    .contains(QStringLiteral("Autenticado con la clave %1")
                                  .arg(explicitKey.isEmpty()
                                           ? sshDir + QLatin1Char('/') + tried.last()
                                           : m_keys.path(explicitKey))));
        // The server agrees on the key.
        const QString expected = fingerprintOf(m_keys.path(accepted) + QStringLiteral(".pub"));
        QVERIFY(TestWait::until([&] {
            return m_sshd.log().section(QLatin1Char('\n'), sshdLines).contains(expected);
        }));
    }

    void agentKey()
    {
        TempTree home;
        m_sshd.clearAuthorized();
        QVERIFY(m_sshd.authorize(m_keys.path(QStringLiteral("ecdsa.pub"))));
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("agente"));
        SshSession session;
        session.log = &log;
        session.sshDir = home.dir(QStringLiteral(".ssh")); // no key files
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        bool opened = false;
        {
            Agent agent(home.path(QStringLiteral("agent.sock")));
            QVERIFY(agent.ready());
            QVERIFY(agent.add(m_keys.path(QStringLiteral("ecdsa"))));
            opened = openAsMe(session, m_sshd.port());
        }
        QVERIFY(opened);
        const QStringList texts = lineTexts(log);
        QVERIFY(texts.contains(QStringLiteral("Probando las claves del agente SSH…")));
        QVERIFY(texts.contains(QStringLiteral("Autenticado con una clave del agente SSH")));
    }

    // libssh2 1.10 signs with RSA keys only by "ssh-rsa" (SHA-1), which
    // OpenSSH 8.8 and later refuse by default. A server that refuses an
    // authorized RSA key only for that is named in the error and the log;
    // a key the server does not know at all gets the plain refusal. What
    // comes after the refused key still works.
    void rsaSha1Refused_data()
    {
        QTest::addColumn<QString>("rsaFrom");     // "file", "file without .pub", "agent"
        QTest::addColumn<bool>("rsaAuthorized");
        QTest::addColumn<bool>("ed25519File");   // an authorized id_ed25519 too
        QTest::addColumn<bool>("named");         // the log names the SHA-1 refusal
        QTest::addColumn<QString>("failure");    // empty: the connection opens
        QTest::newRow("RSA key file, authorized") << "file" << true << false << true << kRsaDenied;
        QTest::newRow("RSA key file without its .pub, authorized")
            << "file without .pub" << true << false << true << kRsaDenied;
        QTest::newRow("RSA key file the server does not know") << "file" << false << false << false << kDenied;
        QTest::newRow("RSA key in the agent, then an Ed25519 key file gets in")
            << "agent" << true << true << true << "";
    }
    void rsaSha1Refused()
    {
        QFETCH(QString, rsaFrom);
        QFETCH(bool, rsaAuthorized);
        QFETCH(bool, ed25519File);
        QFETCH(bool, named);
        QFETCH(QString, failure);
        SshdServer strict;
        SshdServer::Options options;
        options.extra << QStringLiteral("PubkeyAcceptedAlgorithms -ssh-rsa");
        QVERIFY2(strict.start(options), qPrintable(strict.error()));
        if (rsaAuthorized)
            QVERIFY(strict.authorize(m_keys.path(QStringLiteral("rsa.pub"))));
        if (ed25519File)
            QVERIFY(strict.authorize(m_keys.path(QStringLiteral("ed.pub"))));

        TempTree home;
        const QString sshDir = home.dir(QStringLiteral(".ssh"));
        QString rsaFile;
        if (rsaFrom.startsWith(QLatin1String("file"))) {
            rsaFile = sshDir + QStringLiteral("/id_rsa");
            QVERIFY(copyKey(m_keys.path(QStringLiteral("rsa")), rsaFile));
            if (rsaFrom.endsWith(QLatin1String("without .pub")))
                QVERIFY(QFile::remove(rsaFile + QStringLiteral(".pub")));
        }
        if (ed25519File)
            QVERIFY(copyKey(m_keys.path(QStringLiteral("ed")), sshDir + QStringLiteral("/id_ed25519")));

        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("rsa"));
        SshSession session;
        session.log = &log;
        session.sshDir = sshDir;
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        Outcome outcome(&session);
        {
            std::unique_ptr<Agent> agent;
            if (rsaFrom == QLatin1String("agent")) {
                agent = std::make_unique<Agent>(home.path(QStringLiteral("agent.sock")));
                QVERIFY(agent->ready());
                QVERIFY(agent->add(m_keys.path(QStringLiteral("rsa"))));
            }
            session.open(QStringLiteral("127.0.0.1"), strict.port(), currentUser(), QString());
            QVERIFY(outcome.wait());
        }

        const QStringList warnings = lineTexts(log, ConnectionLog::Warning);
        const QStringList sha1 = warnings.filter(QStringLiteral("firmada con SHA-1 (ssh-rsa)"));
        QCOMPARE(sha1.size(), named ? 1 : 0);
        if (named && !rsaFile.isEmpty())
            QCOMPARE(sha1.first(),
                     QStringLiteral("El servidor no acepta la clave RSA %1 firmada con SHA-1 (ssh-rsa), la única "
                                    "firma RSA de este programa: use una clave Ed25519 o ECDSA, o permita "
                                    "ssh-rsa en ese servidor")
                         .arg(rsaFile));
        if (failure.isEmpty()) {
            QCOMPARE(outcome.opened.size(), 1);
            QVERIFY(lineTexts(log, ConnectionLog::Ok)
                        .contains(QStringLiteral("Autenticado con la clave %1/id_ed25519").arg(sshDir)));
            return;
        }
        QCOMPARE(outcome.failed.size(), 1);
        QCOMPARE(outcome.failed.first().first().toString(), failure);
        QCOMPARE(lineTexts(log).last(), failure);
    }

    void passphraseQuestion_data()
    {
        QTest::addColumn<QStringList>("keygen");
        QTest::addColumn<bool>("keepPublic");
        QTest::newRow("ed25519, OpenSSH format")
            << QStringList {"-t", "ed25519"} << true;
        QTest::newRow("RSA, PEM, no public key file")
            << QStringList {"-t", "rsa", "-b", "2048", "-m", "PEM"} << false;
        QTest::newRow("RSA, PKCS#8") << QStringList {"-t", "rsa", "-b", "2048", "-m", "PKCS8"}
                                     << true;
    }

    void passphraseQuestion()
    {
        QFETCH(QStringList, keygen);
        QFETCH(bool, keepPublic);
        TempTree home;
        const QString key = home.path(QStringLiteral("protegida"));
        QVERIFY(SshTools::makeKey(key, keygen, kPassphrase));
        m_sshd.clearAuthorized();
        QVERIFY(m_sshd.authorize(key + QStringLiteral(".pub")));
        if (!keepPublic)
            QVERIFY(QFile::remove(key + QStringLiteral(".pub")));

        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("frase"));
        SshSession session;
        session.log = &log;
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        session.setIdentity(key, QString());
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        Outcome outcome(&session);
        session.open(QStringLiteral("127.0.0.1"), m_sshd.port(), currentUser(), QString());
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.passphrase.size(), 1);
        QCOMPARE(outcome.passphrase.at(0).at(0).toString(), key);
        QCOMPARE(outcome.passphrase.at(0).at(1).toBool(), false);
        QCOMPARE(session.state(), SshSession::AwaitingUser);
        const QStringList texts = lineTexts(log);
        const int tried = texts.indexOf(QStringLiteral("Probando la clave %1…").arg(key));
        QVERIFY(tried >= 0);
        QCOMPARE(texts.mid(tried + 1),
                 (QStringList {
                     QStringLiteral("La clave está protegida y ninguna frase de paso la abrió"),
                     QStringLiteral("No hay contraseña para probar"),
                     QStringLiteral("La clave %1 está protegida: se pide la frase de paso").arg(key)}));

        session.providePassphrase(QStringLiteral("mala"));
        QVERIFY(outcome.wait());

        QCOMPARE(outcome.passphrase.size(), 2);
        QCOMPARE(outcome.passphrase.at(1).at(1).toBool(), true);

        session.providePassphrase(kPassphrase);
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.opened.size(), 1);
        QCOMPARE(outcome.passphrase.size(), 2);
    }

    void rightPassphraseForARefusedKey()
    {
        // The passphrase opens the key but the server does not take the key:
        // no second question, the open fails.
        TempTree home;
        const QString key = home.path(QStringLiteral("ajena"));
        QVERIFY(SshTools::makeKey(key, {QStringLiteral("-t"), QStringLiteral("ed25519")},
                                  kPassphrase));
        m_sshd.clearAuthorized();
        SshSession session;
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        session.setIdentity(key, QString());
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        Outcome outcome(&session);
        session.open(QStringLiteral("127.0.0.1"), m_sshd.port(), currentUser(), QString());
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.passphrase.size(), 1);
        session.providePassphrase(kPassphrase);
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.passphrase.size(), 1);
        QCOMPARE(outcome.failed.size(), 1);
        QCOMPARE(outcome.failed.first().first().toString(), kDenied);
    }

    void passwordLogins_data()
    {
        QTest::addColumn<bool>("pam");
        QTest::addColumn<QString>("methods");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("success"); // the Ok line, or empty when denied
        QTest::addColumn<int>("refusals");    // "El servidor no aceptó la contraseña" lines

        QTest::newRow("password") << false << "password" << kUserPassword
                                  << "Autenticado con la contraseña" << 0;
        QTest::newRow("wrong password") << false << "password" << "otra" << "" << 1;
        QTest::newRow("keyboard-interactive")
            << true << "keyboard-interactive" << kUserPassword
            << "Autenticado por teclado interactivo" << 0;
        QTest::newRow("both methods refuse a wrong password") << true << "" << "otra" << "" << 2;
        QTest::newRow("no password to try") << true << "" << "" << "" << 0;
    }

    void passwordLogins()
    {
        QFETCH(bool, pam);
        QFETCH(QString, methods);
        QFETCH(QString, password);
        QFETCH(QString, success);
        QFETCH(int, refusals);
        if (!ensureUser())
            QSKIP(qPrintable(m_userError));

        SshdServer sshd;
        SshdServer::Options options;
        options.usePam = pam;
        options.authenticationMethods = methods;
        QVERIFY2(sshd.start(options), qPrintable(sshd.error()));
        TempTree home;
        ConnectionLog log(QStringLiteral("SSH/SFTP"), QStringLiteral("contraseña"));
        SshSession session;
        session.log = &log;
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        Outcome outcome(&session);
        session.open(QStringLiteral("127.0.0.1"), sshd.port(), m_user->name(), password);
        QVERIFY(outcome.wait());
        const QStringList texts = lineTexts(log);
        QCOMPARE(texts.count(QStringLiteral("El servidor no aceptó la contraseña")), refusals);
        if (success.isEmpty()) {
            QCOMPARE(outcome.failed.size(), 1);
            QCOMPARE(outcome.failed.first().first().toString(), kDenied);
            if (password.isEmpty())
                QVERIFY(texts.contains(QStringLiteral("No hay contraseña para probar")));
        } else {
            QCOMPARE(outcome.opened.size(), 1);
            QVERIFY(lineTexts(log, ConnectionLog::Ok).contains(success));
        }
    }

    void visibleCodePromptGetsNoPassword()
    {
#ifndef TZN_PAM_CODE_MODULE
        QSKIP("the test PAM module was not built (libpam0g-dev is missing)");
#else
        if (!ensureUser())
            QSKIP(qPrintable(m_userError));
        // sshd uses the PAM service named like the program it runs as.
        TempTree home;
        const QString answers = home.path(QStringLiteral("respuesta"));
        const PamService service(
            QStringLiteral("tzn-sshd-%1").arg(::getpid()),
            QStringLiteral("auth requisite %1 %2\n"
                           "auth required pam_unix.so\n"
                           "account required pam_unix.so\n"
                           "session required pam_permit.so\n")
                .arg(QStringLiteral(TZN_PAM_CODE_MODULE), answers)
                .toUtf8());
        QVERIFY(!service.file.isEmpty());
        SshdServer sshd;
        SshdServer::Options options;
        options.usePam = true;
        options.pamService = service.name;
        options.authenticationMethods = QStringLiteral("keyboard-interactive");
        QVERIFY2(sshd.start(options), qPrintable(sshd.error()));

        SshSession session;
        session.sshDir = home.dir(QStringLiteral(".ssh"));
        QObject::connect(&session, &SshSession::hostKeyConfirmationNeeded, &session,
                         [&session] { session.acceptHostKey(); });
        Outcome outcome(&session);
        session.open(QStringLiteral("127.0.0.1"), sshd.port(), m_user->name(), kUserPassword);
        QVERIFY(outcome.wait());
        QCOMPARE(outcome.opened.size(), 1);
        // The visible question was asked and got an empty answer; the
        // hidden one got the password.
        QVERIFY(QFileInfo::exists(answers));
        QCOMPARE(home.read(QStringLiteral("respuesta")), QByteArray());
#endif
    }

    void keyIsEncrypted_data()
    {
        QTest::addColumn<QStringList>("keygen");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("OpenSSH, no passphrase") << QStringList {"-t", "ed25519"} << "" << false;
        QTest::newRow("OpenSSH, aes256-ctr") << QStringList {"-t", "ed25519"} << "xxxxx" << true;
        QTest::newRow("OpenSSH, chacha20-poly1305")
            << QStringList {"-t", "ed25519", "-Z", "chacha20-poly1305@openssh.com"} << "xxxxx" << true;
        QTest::newRow("OpenSSH, aes128-cbc")
            << QStringList {"-t", "ecdsa", "-Z", "aes128-cbc"} << "xxxxx" << true;
        QTest::newRow("PEM, no passphrase")
            << QStringList {"-t", "rsa", "-b", "2048", "-m", "PEM"} << "" << false;
        QTest::newRow("PEM, passphrase")
            << QStringList {"-t", "rsa", "-b", "2048", "-m", "PEM"} << "xxxxx" << true;
        QTest::newRow("PKCS#8, no passphrase")
            << QStringList {"-t", "ecdsa", "-m", "PKCS8"} << "" << false;
        QTest::newRow("PKCS#8, passphrase") << QStringList {"-t", "ecdsa", "-m", "PKCS8"} << "xxxxx"
                                            << true;
    }

    void keyIsEncrypted()
    {
        QFETCH(QStringList, keygen);
        QFETCH(QString, passphrase);
        QFETCH(bool, encrypted);
        TempTree home;
        const QString key = home.path(QStringLiteral("clave"));
        QVERIFY(SshTools::makeKey(key, keygen, passphrase));
        QCOMPARE(SshSession::keyIsEncrypted(key), encrypted);
        QVERIFY(!SshSession::keyIsEncrypted(key + QStringLiteral(".pub")));
    }

    void keyIsEncryptedReadsAtMost64KiB_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("65536 bytes") << 65536 << true;
        QTest::newRow("65537 bytes") << 65537 << false;
        QTest::newRow("missing file") << -1 << false;
    }

    void keyIsEncryptedReadsAtMost64KiB()
    {
        QFETCH(int, size);
        QFETCH(bool, encrypted);
        TempTree home;
        QString path = home.path(QStringLiteral("ninguna"));
        if (size >= 0) {
            QByteArray text = "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4,ENCRYPTED\n\n";
            text += QByteArray(size - text.size() - 31, 'A');
            text += "\n-----END RSA PRIVATE KEY-----\n";
            QCOMPARE(text.size(), size);
            path = home.file(QStringLiteral("grande"), text);
        }
        QCOMPARE(SshSession::keyIsEncrypted(path), encrypted);
    }

    void cleanupTestCase()
    {
        m_user.reset();
    }

private:
    bool ensureUser()
    {
        if (!m_user && m_userError.isEmpty()) {
            m_user = std::make_unique<SystemUser>(kUserPassword);
            if (!m_user->isValid()) {
                m_userError = m_user->error();
                m_user.reset();
            }
        }
        return bool(m_user);
    }

    SshdServer m_sshd;
    TempTree m_keys;
    std::unique_ptr<SystemUser> m_user;
    QString m_userError;
};

TZN_TEST_CORE_MAIN(TestSshAuth)
#include "tst_sshauth.moc"
