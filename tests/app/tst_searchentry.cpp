// The main window's search window: made once on the active panel's folder,
// shown again as it was, lending the panel's navigation; a forwarded
// request sets its folder, also from a second start of the real program.
#include "app/instancechannel.h"
#include "app/mainwindow.h"
#include "panel/filepanel.h"
#include "search/searchdialog.h"

#include "programrun.h"
#include "temptree.h"
#include "testenv.h"

#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

class TestSearchEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es");
    }

    void oneWindowOnTheActiveFolder()
    {
        TempTree t;
        const QString first = t.dir(QStringLiteral("primera"));
        const QString second = t.dir(QStringLiteral("segunda"));
        MainWindow win;
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        FilePanel* panel = win.activePanel();
        QVERIFY(panel);
        panel->navigateTo(first);
        win.onSearch();
        const QList<SearchDialog*> made = win.findChildren<SearchDialog*>();
        QCOMPARE(made.size(), 1);
        SearchDialog* search = made.first();
        QVERIFY(search->isVisible());
        QCOMPARE(search->currentOptions().folder, first);
        QVERIFY(search->openWithMenuFiller);

        // Shown again as it was, even when the panel moved on.
        search->close();
        panel->navigateTo(second);
        win.onSearch();
        QCOMPARE(win.findChildren<SearchDialog*>().size(), 1);
        QVERIFY(search->isVisible());
        QCOMPARE(search->currentOptions().folder, first);

        // Its folder requests move the active panel.
        emit search->openFolderRequested(first);
        QCOMPARE(panel->currentPath(), first);

        // A forwarded search sets the folder; an empty one keeps it.
        OpenRequest request;
        request.buscar = true;
        request.buscarEn = second;
        win.openRequest(request, QByteArray());
        QCOMPARE(search->currentOptions().folder, second);
        request.buscarEn.clear();
        win.openRequest(request, QByteArray());
        QCOMPARE(search->currentOptions().folder, second);
        QCOMPARE(win.findChildren<SearchDialog*>().size(), 1);
    }

    // "--buscar <folder>" on a second start: the first program shows its
    // search window on that folder.
    void secondStartOpensTheSearch()
    {
        QVERIFY(!ProgramRun::program().isEmpty());
        TempTree tree;
        const QString folder = tree.dir(QStringLiteral("buscar aquí"));
        const QString name = InstanceChannel::defaultName();
        QVERIFY(!InstanceChannel::alive(name));
        ProgramRun first;
        QVERIFY2(TestWait::until([&] { return InstanceChannel::alive(name); }, 20000), first.err().constData());

        QProcess second;
        second.setProcessEnvironment(ProgramRun::environment());
        second.setWorkingDirectory(tree.root());
        second.start(ProgramRun::program(), {QStringLiteral("--buscar"), QStringLiteral("buscar aquí")});
        QVERIFY(second.waitForFinished(120000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        const QByteArray served = first.after("forwarded search: ");
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^window shown 1, folder (.*)\n")).match(QString::fromLocal8Bit(served));
        QVERIFY2(m.hasMatch(), first.err().constData());
        QCOMPARE(m.captured(1), folder);
    }
};

TZN_TEST_MAIN(TestSearchEntry)
#include "tst_searchentry.moc"
