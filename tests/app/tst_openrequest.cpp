// Forwarded requests served by the main window: new tabs in the file panel
// that commands act on, the items to select, and the activation token
// present only while the request is served.
#include "app/instancechannel.h"
#include "app/mainwindow.h"
#include "panel/filepanel.h"

#include "temptree.h"
#include "testenv.h"

#include <QSettings>
#include <QTest>

class TestOpenRequest : public QObject {
    Q_OBJECT
private:
    // Stores the first-run flag before constructing the window; each test owns its window through
    // the returned pointer.
    std::unique_ptr<MainWindow> makeWindow()
    {
        QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
        auto w = std::make_unique<MainWindow>();
        w->show();
        return w;
    }

private Q_SLOTS:
    void foldersOpenAsNewTabsInTheActivePanel()
    {
        TempTree tree;
        const QString one = tree.dir(QStringLiteral("uno"));
        const QString two = tree.dir(QStringLiteral("dos"));
        auto w = makeWindow();
        // Falls back to panel 0 when no panel reports being active.
        FilePanel* target = w->activePanel() ? w->activePanel() : w->panel(0);
        QVERIFY(target);
        const int before = target->tabCount();
        QList<int> otherTabs;
        // Records the tab counts of the other panels, with -1 in the target's slot; the loop
        // assumes four panels.
        for (int i = 0; i < 4; ++i)
            otherTabs << (w->panel(i) == target ? -1 : w->panel(i)->tabCount());

        OpenRequest request;
        request.carpetas = {one, two};
        // An empty token means no activation token is set while the request is served.
        w->openRequest(request, QByteArray());

        QCOMPARE(target->tabCount(), before + 2);
        QCOMPARE(target->tabAt(before).path, one);
        QCOMPARE(target->tabAt(before + 1).path, two);
        // The last folder opened becomes current. With one tab before, for example, the new tabs
        // are at 1 and 2, and index 2 is current.
        QCOMPARE(target->currentTabIndex(), before + 1);
        for (int i = 0; i < 4; ++i)
            if (w->panel(i) != target)
                QCOMPARE(w->panel(i)->tabCount(), otherTabs.at(i));
    }

    void onlyItemsOfTheFolderAreSelected()
    {
        TempTree tree;
        const QString one = tree.dir(QStringLiteral("uno"));
        const QString a = tree.file(QStringLiteral("uno/a.txt"), "a");
        tree.file(QStringLiteral("uno/b.txt"), "b");
        const QString elsewhere = tree.file(QStringLiteral("otra/d.txt"), "d");
        const QString nested = tree.file(QStringLiteral("uno/sub/e.txt"), "e");

        auto w = makeWindow();
        FilePanel* target = w->activePanel() ? w->activePanel() : w->panel(0);
        OpenRequest request;
        request.carpetas = {one + QStringLiteral("/")}; // compared after cleaning
        // Only a.txt sits directly inside the opened folder. The file in another folder and the
        // one in a subfolder must not be selected.
        request.seleccionar = {elsewhere, nested, a};
        w->openRequest(request, QByteArray());
        // Selection happens once the folder listing has loaded, so it is polled; on failure the
        // message lists what was selected.
        QVERIFY2(TestWait::until([&] { return target->selectedFiles() == QStringList{a}; }),
                 qPrintable(target->selectedFiles().join(QLatin1Char(','))));
    }

    void tokenPresentOnlyWhileServed()
    {
        TempTree tree;
        const QString folder = tree.dir(QStringLiteral("f"));
        auto w = makeWindow();
        FilePanel* target = w->activePanel() ? w->activePanel() : w->panel(0);
        QByteArray seen = "(none)";
        // pathChanged fires while the request is served, so the slot captures the environment at
        // that moment.
        connect(target, &FilePanel::pathChanged, this, [&] { seen = qgetenv("XDG_ACTIVATION_TOKEN"); });

        qunsetenv("XDG_ACTIVATION_TOKEN");
        OpenRequest request;
        request.carpetas = {folder};
        w->openRequest(request, QByteArray("tok:1"));
        QCOMPARE(seen, QByteArray("tok:1"));
        // The variable was unset before the request and is unset again afterwards.
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

        // Without a token the environment is left as it is.
        seen = "(none)";
        w->openRequest(request, QByteArray());
        // With no token the variable is never set, so the slot reads an empty value.
        QCOMPARE(seen, QByteArray());
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

        // showTrashActivated also takes a token, and afterwards it too leaves the variable unset.
        w->showTrashActivated(QByteArray("tok:2"));
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
    }

    void minimisedWindowComesBack()
    {
        auto w = makeWindow();
        w->showMinimized();
        // Window state changes arrive from the window system asynchronously, hence QTRY_VERIFY
        // here and below.
        QTRY_VERIFY(w->isMinimized());
        OpenRequest request;
        // A search request without folders still brings the window back.
        request.buscar = true;
        w->openRequest(request, QByteArray());
        QTRY_VERIFY(!w->isMinimized());
        QVERIFY(w->isVisible());
    }
};

TZN_TEST_MAIN(TestOpenRequest)
#include "tst_openrequest.moc"
