// The tunnel dialog, offscreen: the form per kind, its exposure warnings
// and checks, generated passwords, and a look at the window.
#include "../fs/boxanswerer.h"
#include "ssh/sshserverstore.h"
#include "sshui/sshtunneldialog.h"
#include "testenv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

// Registers the profile type with the meta-type system; without it the type could not be a QTest
// data column or be read with QFETCH.
Q_DECLARE_METATYPE(SshTunnelProfile)

namespace {

// Kind 2 is the proxy kind in these tests: it gets no target, while the other kinds aim at
// db:3306. Giving a SOCKS user also sets the typed password pw, so a proxy with a user starts out
// complete.
SshTunnelProfile tunnelOf(int kind, const QString& listen, quint16 port, const QString& allowed = QString(),
                          const QString& socksUser = QString())
{
    SshTunnelProfile t;
    t.kind = kind;
    t.listenHost = listen;
    t.listenPort = port;
    t.targetHost = kind == 2 ? QString() : QStringLiteral("db");
    t.targetPort = kind == 2 ? 0 : 3306;
    t.allowedClients = allowed;
    t.socksUser = socksUser;
    if (!socksUser.isEmpty())
        t.socksPassword = QStringLiteral("pw");
    return t;
}

} // namespace

class TestSshTunnelDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ----- tunnel dialog -----

    void newTunnelForm()
    {
        SshTunnelDialog dialog{SshTunnelProfile()};
        dialog.show();
        QCOMPARE(dialog.kindBox->currentData().toInt(), 0);
        QCOMPARE(dialog.listenHostBox->currentText(), QStringLiteral("127.0.0.1"));
        QCOMPARE(dialog.listenPortBox->text(), QStringLiteral("el que esté libre"));
        QCOMPARE(dialog.targetPortBox->value(), 1);
        QCOMPARE(dialog.targetHostEdit->text(), QStringLiteral("127.0.0.1"));
        // Answers each message box by pressing OK and records its title and text.
        BoxAnswerer answerer({QStringLiteral("OK")});
        // Accepting a local tunnel on a free listen port is refused: the box appears, the dialog
        // stays open and its result stays 0 (Rejected).
        dialog.accept();
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Túnel SSH"));
        QVERIFY(answerer.seen.at(0).text.startsWith(QStringLiteral("Un túnel local necesita un puerto fijo")));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.QDialog::result(), 0);
    }

    // The kind decides the target's default, which rows show and what the
    // accepted tunnel keeps.
    void kindChanges()
    {
        // The proxy tunnel has a user and a stored ciphertext but no typed password. The
        // placeholder says it is stored, and the problems rows show this still counts as having a
        // password.
        SshTunnelProfile socks = tunnelOf(2, QStringLiteral("0.0.0.0"), 1080, QStringLiteral("10.0.0.0/8"),
                                          QStringLiteral("u"));
        socks.socksPassword.clear();
        socks.socksPasswordEnc = QStringLiteral("v1:stored");
        SshTunnelDialog dialog(socks);
        dialog.show();
        QComboBox* kind = dialog.kindBox;
        QLineEdit* target = dialog.targetHostEdit;
        QLineEdit* password = dialog.socksPasswordEdit;
        QCOMPARE(password->placeholderText(), QStringLiteral("Guardada (cifrada)"));
        QVERIFY(password->isVisible());
        QVERIFY(!target->isVisible());

        // A dynamic tunnel with its stored password is accepted as it was.
        dialog.accept();
        QCOMPARE(dialog.QDialog::result(), int(QDialog::Accepted));
        QCOMPARE(dialog.tunnel().socksPasswordEnc, QStringLiteral("v1:stored"));
        QCOMPARE(dialog.tunnel().socksUser, QStringLiteral("u"));

        target->clear();
        kind->setCurrentIndex(1);
        QCOMPARE(target->text(), QStringLiteral("localhost"));
        QVERIFY(!password->isVisible());
        target->clear();
        kind->setCurrentIndex(0);
        QCOMPARE(target->text(), QStringLiteral("127.0.0.1"));
        target->setText(QStringLiteral("db"));
        kind->setCurrentIndex(1);
        QCOMPARE(target->text(), QStringLiteral("db"));
        // Accepted as kind 1, the tunnel keeps no allow-list and none of the SOCKS fields, even
        // though the dialog was loaded with them.
        dialog.accept();
        QCOMPARE(dialog.tunnel().kind, 1);
        QCOMPARE(dialog.tunnel().allowedClients, QString());
        QCOMPARE(dialog.tunnel().socksUser, QString());
        QCOMPARE(dialog.tunnel().socksPasswordEnc, QString());
    }

    void generatesPasswords()
    {
        // Four groups of six joined by dashes, 4×6+3 = 27 characters, drawn from letters and
        // digits without l, I, O, 0 and 1.
        const QRegularExpression shape(
            QStringLiteral("^[a-km-zA-HJ-NP-Z2-9]{6}-[a-km-zA-HJ-NP-Z2-9]{6}-[a-km-zA-HJ-NP-Z2-9]{6}-[a-km-zA-HJ-NP-Z2-9]{6}$"));
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString p = SshTunnelDialog::generatePassword();
            QCOMPARE(p.size(), 27);
            QVERIFY2(shape.match(p).hasMatch(), qPrintable(p));
            seen.insert(p);
        }
        // 50 distinct values out of 50 draws.
        QCOMPARE(seen.size(), 50);

        // For each user, Generar fills a 27-character password in clear echo. An empty user
        // becomes tzn and a typed user stays as it is.
        for (const QString& user : {QString(), QStringLiteral("ana")}) {
            SshTunnelDialog dialog(tunnelOf(2, QStringLiteral("127.0.0.1"), 1080));
            dialog.show();
            QLineEdit* userEdit = dialog.socksUserEdit;
            QLineEdit* password = dialog.socksPasswordEdit;
            userEdit->setText(user);
            // The button is found by its text among the dialog's tool buttons.
            for (QToolButton* b : dialog.findChildren<QToolButton*>()) {
                if (b->text() == QLatin1String("Generar"))
                    b->click();
            }
            QCOMPARE(password->text().size(), 27);
            QCOMPARE(password->echoMode(), QLineEdit::Normal);
            QCOMPARE(userEdit->text(), user.isEmpty() ? QStringLiteral("tzn") : user);
        }
    }

    void exposure_data()
    {
        QTest::addColumn<SshTunnelProfile>("tunnel");
        QTest::addColumn<QString>("warning"); // its start, empty for none
        QTest::newRow("loopback") << tunnelOf(0, QStringLiteral("127.0.0.1"), 1) << QString();
        QTest::newRow("empty address") << tunnelOf(0, QString(), 1) << QString();
        QTest::newRow("remote on ::1") << tunnelOf(1, QStringLiteral("::1"), 8080) << QString();
        QTest::newRow("remote on the network") << tunnelOf(1, QStringLiteral("0.0.0.0"), 8080)
                                               << QStringLiteral("Atención: si el servidor lo permite (GatewayPorts)");
        QTest::newRow("local on the network") << tunnelOf(0, QStringLiteral("0.0.0.0"), 3306)
                                              << QStringLiteral("Atención: escucha en la red y cualquiera que llegue a "
                                                                "esta computadora puede usar el túnel para entrar a db:3306");
        QTest::newRow("local with an allow-list") << tunnelOf(0, QStringLiteral("0.0.0.0"), 3306, QStringLiteral("10.0.0.7"))
                                                  << QString();
        QTest::newRow("proxy with a user") << tunnelOf(2, QStringLiteral("0.0.0.0"), 1080, QString(), QStringLiteral("u"))
                                           << QStringLiteral("El proxy escucha en la red: la contraseña");
        QTest::newRow("proxy with an allow-list") << tunnelOf(2, QStringLiteral("0.0.0.0"), 1080, QStringLiteral("10.0.0.7"))
                                                  << QStringLiteral("Atención: el proxy escucha en la red sin contraseña");
        QTest::newRow("open proxy") << tunnelOf(2, QStringLiteral("192.168.1.5"), 1080)
                                    << QStringLiteral("Peligro: un proxy abierto a la red");
    }

    void exposure()
    {
        QFETCH(SshTunnelProfile, tunnel);
        QFETCH(QString, warning);
        const QString got = SshTunnelDialog::exposure(tunnel);
        // Only the start of the warning is compared, so a row gives just its first words.
        QVERIFY2(warning.isEmpty() ? got.isEmpty() : got.startsWith(warning), qPrintable(got));

        // The dialog shows the same warning while the form says so.
        SshTunnelDialog dialog(tunnel);
        dialog.show();
        QLabel* label = dialog.warningLabel;
        // The label must match the static exposure text exactly and be visible only when that text
        // is not empty, so the dialog and the static check cannot drift apart.
        QCOMPARE(label->isVisible(), !warning.isEmpty());
        QCOMPARE(label->text(), got);
    }

    // The rows reuse one profile t, each change building on the last. A target of only spaces
    // counts as missing. A free listen port (0) is fine for kind 1 but not for kind 0. An
    // allow-list with one unreadable entry is quoted whole. A zero connection limit is refused.
    void problems_data()
    {
        QTest::addColumn<SshTunnelProfile>("tunnel");
        QTest::addColumn<QString>("problem");
        SshTunnelProfile t = tunnelOf(0, QStringLiteral("127.0.0.1"), 3306);
        QTest::newRow("complete") << t << QString();
        t.targetHost = QStringLiteral("  ");
        QTest::newRow("no target") << t << QStringLiteral("Falta el destino.");
        t = tunnelOf(1, QStringLiteral("127.0.0.1"), 0);
        t.targetPort = 0;
        QTest::newRow("no target port") << t << QStringLiteral("Falta el puerto de destino.");
        QTest::newRow("remote on a free port") << tunnelOf(1, QStringLiteral("127.0.0.1"), 0) << QString();
        QTest::newRow("local on a free port")
            << tunnelOf(0, QStringLiteral("127.0.0.1"), 0)
            << QStringLiteral("Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan "
                              "dónde está.");
        QTest::newRow("allow-list not understood")
            << tunnelOf(0, QStringLiteral("0.0.0.0"), 3306, QStringLiteral("10.0.0.0/8, nonsense"))
            << QStringLiteral("No se entiende la lista de direcciones permitidas: 10.0.0.0/8, nonsense");
        t = tunnelOf(2, QStringLiteral("127.0.0.1"), 1080, QString(), QStringLiteral("u"));
        t.socksPassword.clear();
        QTest::newRow("proxy user without password") << t << QStringLiteral("El proxy tiene usuario pero no contraseña.");
        // t keeps the user u and its cleared typed password from the row before; only a ciphertext
        // is added, and that is enough.
        t.socksPasswordEnc = QStringLiteral("v1:x");
        QTest::newRow("proxy user with a stored password") << t << QString();
        t = tunnelOf(0, QStringLiteral("127.0.0.1"), 3306);
        t.maxConnections = 0;
        QTest::newRow("no connection allowed") << t << QStringLiteral("Tiene que admitir al menos una conexión.");
    }

    void problems()
    {
        QFETCH(SshTunnelProfile, tunnel);
        QFETCH(QString, problem);
        QCOMPARE(SshTunnelDialog::problem(tunnel), problem);
    }

    void grab()
    {
        // Renders the open-proxy dialog offscreen. When TZN_SHOTS is set the image is saved there
        // as tunnel.png; otherwise only a non-null image is checked.
        SshTunnelDialog tunnel(tunnelOf(2, QStringLiteral("0.0.0.0"), 1080));
        tunnel.show();
        const QImage shot = tunnel.grab().toImage();
        QVERIFY(!shot.isNull());
        const QString out = qEnvironmentVariable("TZN_SHOTS");
        if (!out.isEmpty())
            shot.save(out + QStringLiteral("/tunnel.png"));
    }
};

TZN_TEST_MAIN(TestSshTunnelDialog)
#include "tst_sshtunneldialog.moc"
