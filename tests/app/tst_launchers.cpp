// Launchers (".desktop" files of applications) activated in a panel of the
// main window: an installed one starts at once; one anywhere else shows its
// command first and starts only on "Ejecutar"; "Cancelar" (the default)
// starts and opens nothing.
#include "app/mainwindow.h"
#include "panel/filepanel.h"

#include "standins.h"
#include "temptree.h"
#include "testenv.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

QString bin()
{
    return TestEnv::root() + QStringLiteral("/bin");
}

// Records what the window hands to the desktop's default application.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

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
        StandIns::write(bin(), QStringLiteral("rec-launch"));
        qputenv("PATH", QFile::encodeName(bin()) + ":/usr/bin:/bin");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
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

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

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
        QVERIFY(opened.urls.isEmpty());

        // "Ejecutar" runs it, and only it.
        {
            QuestionAnswer run(QStringLiteral("Ejecutar"));
            panel->openItem(downloaded);
            QVERIFY(run.seen);
        }
        runs = StandIns::waitRuns(bin(), QStringLiteral("rec-launch"), 2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).args, expectedArgs);
        QVERIFY(opened.urls.isEmpty());

        // Without a command the file goes to the default application.
        panel->openItem(noExec);
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(noExec)});
        QCOMPARE(StandIns::runs(bin(), QStringLiteral("rec-launch")).size(), 2);
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + QStringLiteral("/x")));
    }

private:
    TempTree tree;
    OpenRecorder opened;
    QString installed;
    QString downloaded;
    QString noExec;
};

TZN_TEST_MAIN(TestLaunchers)
#include "tst_launchers.moc"
