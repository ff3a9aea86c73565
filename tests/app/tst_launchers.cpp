// Launchers (".desktop" files of applications) activated in a panel of the
// main window: an installed one starts at once; one anywhere else shows its
// command first and starts only on "Ejecutar"; "Cancelar" (the default)
// starts and opens nothing.
#include "app/mainwindow.h"
#include "panel/filepanel.h"

#include "standins.h"
#include "temptree.h"
#include "testenv.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

QString bin()
{
    return TestEnv::root() + QStringLiteral("/bin");
}

// Answers the next question box with the button named `answer` (or the
// default button when empty), after recording what it said.
struct QuestionAnswer {
    QString text;
    QString informative;
    QString defaultButton;
    bool seen = false;
    QTimer timer;
    explicit QuestionAnswer(const QString& answer)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer.stop();
            seen = true;
            text = box->text();
            informative = box->informativeText();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (const QString shots = qEnvironmentVariable("TZN_SHOTS"); !shots.isEmpty())
                box->grab().save(shots + QStringLiteral("/launcher-question.png"));
            if (answer.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer)
                    b->click();
        });
        timer.start();
    }
};

} // namespace

class TestLaunchers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        TestEnv::isolateApplications();
        // Not a first run: that opens the preferences, a modal dialog.
        QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
        StandIns::write(bin(), QStringLiteral("rec-launch"));
        qputenv("PATH", QFile::encodeName(bin()) + ":/usr/bin:/bin");
        // What goes to the desktop's default program is recorded: the real
        // xdg-open would start one.
        StandIns::write(bin(), QStringLiteral("xdg-open"));
        const QByteArray body = "[Desktop Entry]\nType=Application\nName=Lanzador\n"
                                "Exec=rec-launch \"--nombre=it's $(touch x)\" %U\n";
        const QString apps = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
        QDir().mkpath(apps);
        installed = apps + QStringLiteral("/lanzador.desktop");
        QFile file(installed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
        file.close();
        downloaded = tree.file(QStringLiteral("Descargas/lanzador.desktop"), body);
        noExec = tree.file(QStringLiteral("Descargas/vacio.desktop"), "[Desktop Entry]\nType=Application\nName=V\n");
    }

    void launchers()
    {
        MainWindow window;
        FilePanel* panel = window.findChild<FilePanel*>();
        QVERIFY(panel);
        const QStringList expectedArgs{QStringLiteral("--nombre=it's $(touch x)")};

        // Installed: starts without a question.
        panel->openItem(installed);
        QList<StandIns::Run> runs = StandIns::waitRuns(bin(), QStringLiteral("rec-launch"), 1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.constFirst().args, expectedArgs);

        // Downloaded: asks; Cancel (the default) starts and opens nothing.
        {
            QuestionAnswer cancel{QString()};
            panel->openItem(downloaded);
            QVERIFY(cancel.seen);
            QCOMPARE(cancel.text, QStringLiteral("¿Ejecutar «lanzador.desktop»?"));
            QCOMPARE(cancel.defaultButton, QStringLiteral("Cancelar"));
            QVERIFY(cancel.informative.contains(QStringLiteral("rec-launch")));
            QVERIFY(cancel.informative.contains(QStringLiteral("--nombre=it&#x27;s $(touch x)"))
                    || cancel.informative.contains(QStringLiteral("--nombre=it's $(touch x)")));
        }
        QVERIFY(StandIns::runs(bin(), QStringLiteral("xdg-open")).isEmpty());

        // "Ejecutar" runs it, and only it.
        {
            QuestionAnswer run(QStringLiteral("Ejecutar"));
            panel->openItem(downloaded);
            QVERIFY(run.seen);
        }
        runs = StandIns::waitRuns(bin(), QStringLiteral("rec-launch"), 2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).args, expectedArgs);
        QVERIFY(StandIns::runs(bin(), QStringLiteral("xdg-open")).isEmpty());

        // Without a command the file goes to the default application.
        panel->openItem(noExec);
        const QList<StandIns::Run> opened = StandIns::waitRuns(bin(), QStringLiteral("xdg-open"), 1);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().args, QStringList{noExec});
        QCOMPARE(StandIns::runs(bin(), QStringLiteral("rec-launch")).size(), 2);
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + QStringLiteral("/x")));
    }

    // A file no program takes: the real xdg-open gives up, and the status
    // line says so, naming the file; the same without xdg-open at all.
    void failureToOpenIsShown_data()
    {
        QTest::addColumn<bool>("withOpener");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no program for the type") << true << "no hay ningún programa para este tipo de archivo";
        QTest::newRow("no xdg-open") << false << "no se encontró xdg-open (paquete xdg-utils)";
    }

    void failureToOpenIsShown()
    {
        QFETCH(bool, withOpener);
        QFETCH(QString, reason);
        const QStringList system{QStringLiteral("/usr/bin"), QStringLiteral("/bin")};
        if (withOpener && QStandardPaths::findExecutable(QStringLiteral("xdg-open"), system).isEmpty())
            QSKIP("xdg-open is not installed (scripts/deps.sh installs xdg-utils)");
        const QByteArray path = qgetenv("PATH");
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            if (!display.isEmpty())
                qputenv("DISPLAY", display);
            if (!wayland.isEmpty())
                qputenv("WAYLAND_DISPLAY", wayland);
            qunsetenv("BROWSER");
        });
        // Without a display xdg-open tries no graphical program, and the
        // browser it falls back to last does not exist.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("BROWSER", "tzn-no-such-browser");
        qputenv("PATH", withOpener ? QByteArray("/usr/bin:/bin") : QFile::encodeName(tree.dir(QStringLiteral("vacía"))));
        const QString file = tree.file(QStringLiteral("datos.tznq"), QByteArray("\x01\x02\x03\xff", 4));

        MainWindow window;
        FilePanel* panel = window.findChild<FilePanel*>();
        QVERIFY(panel);
        panel->openItem(file);
        QTRY_COMPARE_WITH_TIMEOUT(window.statusBar()->currentMessage(),
                                  QStringLiteral("No se pudo abrir «datos.tznq»: %1.").arg(reason), 30000);
    }

private:
    TempTree tree;
    QString installed;
    QString downloaded;
    QString noExec;
};

TZN_TEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
