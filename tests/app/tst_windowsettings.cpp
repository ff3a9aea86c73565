// Window settings across a restart of the main window, and every answer of
// the closing questions.
#include "app/mainwindow.h"
#include "app/splitterstate.h"
#include "fs/fileopsui.h"
#include "panel/filepanel.h"

#include "temptree.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <thread>

namespace {

// One question the window asked, recorded by the hook that answerWith installs.
struct Asked {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Button texts with their roles; the box lays them out by role.
    QMap<QString, QMessageBox::ButtonRole> buttons;
};

// True when a start asked for `wanted` and runs in `got`: the same, or
// Spanish when the program has no translation of `wanted` to load.
bool settledOn(const QString& got, const QString& wanted)
{
    // got is the language the window runs in; wanted is the one stored before it started.
    if (got == wanted)
        return true;
    // Resources are searched for both the .qm name and the bare name; only when neither exists is
    // a Spanish result accepted for wanted.
    return got == QLatin1String("es") && !QFile::exists(":/i18n/tzn_" + wanted + ".qm")
        && !QFile::exists(":/i18n/tzn_" + wanted);
}

QString systemLanguageOr(const QString& fallback)
{
    // Takes the first two letters of the system locale name, so de_DE gives de; a locale outside
    // the list below gives fallback. Rows of the range test use this for stored languages that are
    // rejected.
    const QString sys = QLocale::system().name().left(2);
    const QStringList supported = {"es", "en", "pt", "fr", "de", "it", "ru", "zh",
                                   "ja", "ar", "ko", "hi", "nl", "he", "tr", "eo"};
    return supported.contains(sys) ? sys : fallback;
}

} // namespace

class TestWindowSettings : public QObject {
    Q_OBJECT
private:
    // Filled by the question hook and cleared in cleanup.
    QList<Asked> asked;
    QStringList answers; // button texts to take, in order

    // Stores the first-run flag and, unless a test already chose one, Spanish, then syncs so the
    // constructor reads them; show is false for tests that check state before the first show.
    std::unique_ptr<MainWindow> makeWindow(bool show = true)
    {
        QSettings s;
        s.setValue("prefs/firstRunDone", true);
        if (!s.contains("language"))
            s.setValue("language", "es"); // the source texts
        s.sync();
        auto w = std::make_unique<MainWindow>();
        if (show)
            w->show();
        return w;
    }

    void answerWith(const QStringList& texts)
    {
        answers = texts;
        // The hook stands in for the modal box: it records title, text, icon and buttons, then
        // returns the button whose text matches the next queued answer. An empty answer or an
        // exhausted queue matches nothing and returns nullptr, which the rows treat as the box
        // closed without a button.
        MainWindow::questionHook() = [this](QMessageBox* box) -> QAbstractButton* {
            Asked a;
            a.title = box->windowTitle();
            a.text = box->text();
            a.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                a.buttons.insert(b->text(), box->buttonRole(b));
            asked << a;
            const QString want = answers.isEmpty() ? QString() : answers.takeFirst();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == want)
                    return b;
            return nullptr; // closed some other way
        };
    }

    // A conversion run that holds the pool until `release` is set.
    static void startConversion(MainWindow& win, std::atomic<bool>& release, std::atomic<bool>& finished)
    {
        // The pool is parented to the window and limited to one thread; m_runningConversions is
        // set by hand so that the close sees one conversion running.
        win.m_conversionPool = new QThreadPool(&win);
        win.m_conversionPool->setMaxThreadCount(1);
        win.m_runningConversions = 1;
        // The task polls release every millisecond and gives up after about 20000 steps, then
        // marks finished; it captures both flags by reference, so they must outlive the task.
        win.m_conversionPool->start([&release, &finished] {
            for (int i = 0; i < 20000 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            finished = true;
        });
    }

    // Starts a real copy of a large file; the job stays registered until it
    // is handed back on the event loop.
    static QString startCopy(MainWindow& win, TempTree& t, qint64 size)
    {
        const QString source = t.file("big.bin");
        QFile f(source);
        if (!f.open(QIODevice::ReadWrite))
            return QString();
        // The file grows in 1 MiB chunks until it reaches size, so a size that is not a whole
        // number of MiB is rounded up; 32 << 20 takes 32 writes.
        QByteArray chunk(1 << 20, 'x');
        for (qint64 written = 0; written < size; written += chunk.size())
            f.write(chunk);
        f.close();
        // The copy goes into dest, and the returned path is where the copy of big.bin lands.
        FileOps::copyInteractive(&win, {source}, t.dir("dest"));
        return t.path("dest/big.bin");
    }

    // The geometry key stands for the whole save: its presence tells whether the close got as far
    // as saving.
    bool settingsSaved() { return QSettings().contains("window/geometry"); }

private Q_SLOTS:
    void cleanup()
    {
        // Clearing the hook keeps a later test's boxes from being answered with this test's queue.
        MainWindow::questionHook() = nullptr;
        asked.clear();
        // Waits up to 20 s for copies a test left running, so they do not count as active jobs in
        // the next test.
        TestWait::until([] { return FileOps::activeJobs() == 0; }, 20000);
        // Cleared last, after the jobs end, so the next test starts from an empty store.
        QSettings().clear();
    }

    void roundTripAcrossRestart()
    {
        TempTree t;
        const QStringList folders = {t.dir("a"), t.dir("b"), t.dir("c"), t.dir("d")};
        QRect geometry;
        {
            auto win = makeWindow();
            win->setGeometry(QRect(40, 50, 1000, 700));
            // The window system may adjust the requested rectangle, so the geometry used for
            // comparison is read back after a short wait.
            QTest::qWait(10);
            geometry = win->geometry();
            win->onLayoutChanged(12);
            for (int i = 0; i < 4; ++i)
                win->panel(i)->setPath(folders.at(i));
            win->panel(0)->setViewMode(2);
            // Tree mode and language are set on the members directly, so the values come out
            // through the save rather than through the menus.
            win->m_layout.treeMode = 2;
            win->m_language = QStringLiteral("de");
            win->m_showHiddenAction->trigger();
            QVERIFY(win->m_showHiddenAction->isChecked());
            // The window is closed inside the block and destroyed at its end, so the second window
            // reads only what the close stored.
            QVERIFY(win->close());
        }
        QSettings s;
        QCOMPARE(s.value("layout/mode").toInt(), 12);
        QCOMPARE(s.value("layout/treeMode").toInt(), 2);
        QCOMPARE(s.value("language").toString(), QStringLiteral("de"));
        QCOMPARE(s.value("prefs/showHidden").toBool(), true);
        QCOMPARE(s.value("panel/2/path").toString(), folders.at(2));
        // Splitter states are stored under the layout mode number, here 12.
        QVERIFY(s.contains("splitter/12/sp_main"));
        QVERIFY(s.contains("splitter/12/sp_inner"));

        auto win = makeWindow(false);
        QCOMPARE(win->layoutConfig().mode, 12);
        QCOMPARE(win->layoutConfig().treeMode, 2);
        QVERIFY2(settledOn(win->currentLanguage(), "de"), qPrintable(win->currentLanguage()));
        QVERIFY(win->m_showHiddenAction->isChecked());
        QCOMPARE(win->panel(0)->currentPath(), folders.at(0));
        QCOMPARE(win->panel(1)->currentPath(), folders.at(1));
        QCOMPARE(win->panel(0)->currentViewMode(), 2);
        // Panels 2 and 3 follow 300 ms later.
        QVERIFY(win->panel(2)->currentPath() != folders.at(2));
        QVERIFY(TestWait::until([&] { return win->panel(3)->currentPath() == folders.at(3); }));
        QCOMPARE(win->panel(2)->currentPath(), folders.at(2));
        win->show();
        QTest::qWait(10);
        // The geometry is compared after the first show and a short wait.
        QCOMPARE(win->geometry(), geometry);
        // treeMode 2 keeps the tree dock hidden.
        if (win->m_treeDock)
            QVERIFY(!win->m_treeDock->isVisible());
    }

    void commandLineFoldersWinOverSavedOnes()
    {
        TempTree t;
        const QStringList saved = {t.dir("s0"), t.dir("s1"), t.dir("s2"), t.dir("s3")};
        const QStringList given = {t.dir("g0"), t.dir("g1"), t.dir("g2")};
        QSettings s;
        // Layout 9 starts with four saved folders, while the command line gives three.
        s.setValue("layout/mode", 9);
        for (int i = 0; i < 4; ++i)
            s.setValue(QStringLiteral("panel/%1/path").arg(i), saved.at(i));
        auto win = makeWindow();
        win->openFolders(given);
        // Panels 0 to 2 take the given folders and carry the command-line mark; panel 3 has no
        // mark and restores its saved folder later, hence the wait.
        QVERIFY(win->commandLineMark(2));
        QVERIFY(!win->commandLineMark(3));
        QVERIFY(TestWait::until([&] { return win->panel(3)->currentPath() == saved.at(3); }));
        QCOMPARE(win->panel(2)->currentPath(), given.at(2));
        QCOMPARE(win->panel(0)->currentPath(), given.at(0));
    }

    void missingSavedFolderIsNotOpened()
    {
        QSettings().setValue("panel/0/path", "/nonexistent/folder/of/test");
        auto win = makeWindow(false);
        // A saved path that does not exist is not taken, so the panel starts somewhere else.
        QVERIFY(win->panel(0)->currentPath() != QStringLiteral("/nonexistent/folder/of/test"));
    }

    void storedValuesOutOfRange_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<QVariant>("treeMode");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<int>("wantMode");
        QTest::addColumn<int>("wantTreeMode");
        QTest::addColumn<QString>("wantLanguage");
        // Modes 25 and -1 and a mode given as text fall back to 1, while 0, 3 and 19 are kept;
        // tree mode 3 or text falls back to 1, while 0, 1 and 2 are kept.
        QTest::newRow("mode 25 and tree mode 3") << QVariant(25) << QVariant(3) << QVariant("en") << 1 << 1 << "en";
        QTest::newRow("mode -1") << QVariant(-1) << QVariant(0) << QVariant("eo") << 1 << 0 << "eo";
        QTest::newRow("mode 19 kept") << QVariant(19) << QVariant(2) << QVariant("he") << 19 << 2 << "he";
        QTest::newRow("text instead of numbers")
            << QVariant("abc") << QVariant("x") << QVariant("fr") << 1 << 1 << "fr";
        // EN and xx are both rejected, so the window falls back to the system language when the
        // list supports it, and to Spanish otherwise.
        QTest::newRow("language in capitals is not taken")
            << QVariant(0) << QVariant(1) << QVariant("EN") << 0 << 1 << systemLanguageOr("es");
        QTest::newRow("unknown language") << QVariant(3) << QVariant(1) << QVariant("xx") << 3 << 1
                                          << systemLanguageOr("es");
    }
    void storedValuesOutOfRange()
    {
        QFETCH(QVariant, mode);
        QFETCH(QVariant, treeMode);
        QFETCH(QVariant, language);
        QFETCH(int, wantMode);
        QFETCH(int, wantTreeMode);
        QFETCH(QString, wantLanguage);
        QSettings s;
        s.setValue("layout/mode", mode);
        s.setValue("layout/treeMode", treeMode);
        s.setValue("language", language);
        auto win = makeWindow(false);
        QCOMPARE(win->layoutConfig().mode, wantMode);
        QCOMPARE(win->layoutConfig().treeMode, wantTreeMode);
        QVERIFY2(settledOn(win->currentLanguage(), wantLanguage), qPrintable(win->currentLanguage()));
        // Exactly one entry of the language menu must be checked, and its data must name the
        // language in use.
        int checked = 0;
        for (QAction* a : win->m_languageGroup->actions())
            if (a->isChecked()) {
                ++checked;
                QCOMPARE(a->data().toString(), win->currentLanguage());
            }
        QCOMPARE(checked, 1);
    }

    void treeDockWidth_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("width");
        // The stored width loads unchanged even below the 150 minimum, because clamping happens
        // only when the dock is fitted; a missing or non-numeric value gives 220.
        QTest::newRow("a number is taken unchanged") << QVariant(37) << 37;
        QTest::newRow("none: the default") << QVariant() << 220;
        QTest::newRow("not a number: the default") << QVariant(QStringLiteral("ancho")) << 220;
    }

    void treeDockWidth()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, width);
        if (stored.isValid())
            QSettings().setValue("treeDock/width", stored);
        else
            QSettings().remove("treeDock/width");
        auto win = makeWindow(false);
        QCOMPARE(win->m_treeDockWidth, width);
    }

    void oldSplitterKeysGoAtStart()
    {
        QSettings s;
        for (const QString& name : kSplitterNames)
            s.setValue("splitter/" + name, QByteArray("old"));
        s.setValue("splitter/7/sp_main", QByteArray("kept"));
        auto win = makeWindow(false);
        QSettings after;
        for (const QString& name : kSplitterNames)
            QVERIFY(!after.contains("splitter/" + name));
        QCOMPARE(after.value("splitter/7/sp_main").toByteArray(), QByteArray("kept"));
    }

    void firstRunIsMarkedOnce()
    {
        {
            // cleanup cleared the store, so this window sees a first start and must record it.
            MainWindow win; // a fresh store: first start
            QVERIFY(QSettings().value("prefs/firstRunDone").toBool());
        }
        QSettings().setValue("prefs/firstRunDone", true);
        MainWindow again;
        QVERIFY(QSettings().value("prefs/firstRunDone").toBool());
    }

    void lightStyleSheet()
    {
        auto win = makeWindow(false);
        QCOMPARE(qApp->styleSheet(),
                 QStringLiteral("QMainWindow::separator { width: 5px; height: 5px; background: #c0c0c0;"
                                "                          border: 1px solid #a0a0a0; } "));
        // The stylesheet is compared exactly; the second check pins the run of 26 spaces before
        // border.
        QVERIFY(qApp->styleSheet().contains("#c0c0c0;" + QString(26, QLatin1Char(' ')) + "border"));
    }

    void dockStateIsAppliedAtFirstShow()
    {
        {
            auto win = makeWindow();
            // Saving from a shown window puts a dock state in the store for the next window.
            win->saveSettings();
        }
        auto win = makeWindow(false);
        // While hidden, the next window keeps the loaded dock state pending; showing it applies
        // the state and empties it.
        QVERIFY(!win->m_pendingDockState.isEmpty());
        win->show();
        QVERIFY(win->m_pendingDockState.isEmpty());
    }

    void closeWithNothingRunningSavesAndQuits()
    {
        auto win = makeWindow();
        answerWith({});
        QVERIFY(win->close());
        // With no conversion or copy running, the close asks nothing and still saves.
        QVERIFY(asked.isEmpty());
        QVERIFY(settingsSaved());
    }

    void conversionQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("wait and quit") << "Esperar y salir" << true;
        QTest::newRow("cancel keeps the program") << "Cancelar" << false;
        QTest::newRow("box closed otherwise keeps the program") << "" << false;
    }
    void conversionQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        auto win = makeWindow();
        std::atomic<bool> release{false};
        std::atomic<bool> finished{false};
        startConversion(*win, release, finished);
        answerWith({answer});
        // In the quitting row the task is released first so that the close's wait for the pool can
        // end; finished being true afterwards shows that the close did wait.
        if (closes)
            release = true; // the run ends while the close waits for it
        QCOMPARE(win->close(), closes);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().title, QStringLiteral("Convertir archivos"));
        QCOMPARE(asked.first().text, QStringLiteral("Hay conversiones en curso.\n¿Salir cuando terminen?"));
        QCOMPARE(asked.first().icon, QMessageBox::Question);
        // Buttons are compared as a map keyed by text, so only the pairs of text and role matter,
        // not their order in the box.
        QCOMPARE(asked.first().buttons, (QMap<QString, QMessageBox::ButtonRole>{
                                            {"Esperar y salir", QMessageBox::AcceptRole},
                                            {"Cancelar", QMessageBox::RejectRole}}));
        QCOMPARE(settingsSaved(), closes);
        if (closes) {
            QVERIFY(finished);
            QCOMPARE(win->statusBar()->currentMessage(), QStringLiteral("Esperando que terminen las conversiones…"));
        } else {
            QVERIFY(win->isVisible());
            QVERIFY(!finished);
            // A refused close leaves the conversion running; it is released here so that
            // destroying the window can finish.
            release = true;
        }
        // Destroying the window waits for its pool, so the task has finished afterwards in every
        // row.
        win.reset(); // waits for the pool
        QVERIFY(finished);
    }

    void jobsQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("wait and quit") << "Esperar y salir" << true;
        QTest::newRow("cancel them and quit") << "Cancelarlas y salir" << true;
        QTest::newRow("do not quit") << "No salir" << false;
        QTest::newRow("box closed otherwise") << "" << false;
    }
    void jobsQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        TempTree t;
        auto win = makeWindow();
        // 32 MiB keeps the copy running long enough to still be registered when the close asks.
        const QString target = startCopy(*win, t, 32 << 20);
        QVERIFY(!target.isEmpty());
        QCOMPARE(FileOps::activeJobs(), 1);
        answerWith({answer});
        QCOMPARE(win->close(), closes);
        QCOMPARE(asked.size(), 1);
        const Asked& a = asked.first();
        QCOMPARE(a.title, QStringLiteral("Operaciones en curso"));
        QCOMPARE(a.text, QStringLiteral("Hay copias o movimientos de archivos en curso.\n"
                                        "Si los cancela, lo ya copiado queda en el destino."));
        QCOMPARE(a.icon, QMessageBox::Question);
        QCOMPARE(a.buttons, (QMap<QString, QMessageBox::ButtonRole>{
                                {"Esperar y salir", QMessageBox::AcceptRole},
                                {"Cancelarlas y salir", QMessageBox::DestructiveRole},
                                {"No salir", QMessageBox::RejectRole}}));
        QCOMPARE(settingsSaved(), closes);
        if (closes) {
            QCOMPARE(win->statusBar()->currentMessage(),
                     QStringLiteral("Esperando que terminen las operaciones de archivos…"));
            // The close must not leave an override cursor set while it waits.
            QVERIFY(QApplication::overrideCursor() == nullptr);
        }
        // Only waiting guarantees the whole file; cancelling may leave part of it, so its size is
        // not checked.
        if (answer == QStringLiteral("Esperar y salir"))
            QCOMPARE(QFileInfo(target).size(), qint64(32) << 20); // done before the quit
        if (!closes) {
            // The copy was left alone and completes.
            QVERIFY(win->isVisible());
            // A refused close does not touch the copy, which then finishes in full.
            QVERIFY(TestWait::until([] { return FileOps::activeJobs() == 0; }, 20000));
            QCOMPARE(QFileInfo(target).size(), qint64(32) << 20);
        }
    }

    // Nothing is given up before the close is certain: cancelling the copies
    // and then refusing at the conversion question leaves the copies running.
    void refusalAfterCancelLeavesCopiesRunning()
    {
        TempTree t;
        auto win = makeWindow();
        std::atomic<bool> release{false};
        std::atomic<bool> finished{false};
        startConversion(*win, release, finished);
        const QString target = startCopy(*win, t, 32 << 20);
        // The copy question comes before the conversion question: the first box gets the cancel
        // answer and the second is refused.
        answerWith({"Cancelarlas y salir", "Cancelar"});
        QVERIFY(!win->close());
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(0).title, QStringLiteral("Operaciones en curso"));
        QCOMPARE(asked.at(1).title, QStringLiteral("Convertir archivos"));
        // A refused close saves nothing.
        QVERIFY(!settingsSaved());
        QVERIFY(TestWait::until([] { return FileOps::activeJobs() == 0; }, 20000));
        QCOMPARE(QFileInfo(target).size(), qint64(32) << 20);
        // Releases the conversion so that destroying the window does not wait out the task's full
        // limit.
        release = true;
    }

    void bothQuestionsAnsweredWaitsForBoth()
    {
        TempTree t;
        auto win = makeWindow();
        // release starts true, so the conversion ends at once; the close still has to ask both
        // questions and wait for both.
        std::atomic<bool> release{true};
        std::atomic<bool> finished{false};
        startConversion(*win, release, finished);
        const QString target = startCopy(*win, t, 16 << 20);
        answerWith({"Esperar y salir", "Esperar y salir"});
        QVERIFY(win->close());
        QCOMPARE(asked.size(), 2);
        QVERIFY(finished);
        // The full 16 MiB at the target shows that the close waited for the copy too.
        QCOMPARE(QFileInfo(target).size(), qint64(16) << 20);
    }
};

TZN_TEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
