// The main window's close with an unsaved connection log: the viewer's
// "Cancelar" keeps the program running, "No guardar" lets it close.
#include "app/mainwindow.h"
#include "remote/connectionlogwindow.h"

#include "testenv.h"

#include <QMessageBox>
#include <QSettings>
#include <QTest>

class TestLogViewerExit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unsavedLogAsksBeforeTheWindowCloses()
    {
        // The settings are synced before the window is built, so it starts past the first run with
        // Spanish texts.
        QSettings s;
        s.setValue("prefs/firstRunDone", true);
        s.setValue("language", "es");
        s.sync();
        int otherBoxes = 0;
        // Any other question the main window asks is counted and answered with no button. The test
        // expects none (see otherBoxes at the end).
        MainWindow::questionHook() = [&otherBoxes](QMessageBox*) -> QAbstractButton* {
            ++otherBoxes;
            return nullptr;
        };
        // The save question's answers are taken in order: Cancel on the first close, don't-save on
        // the second.
        QList<ConnectionLogWindow::SaveAnswer> answers = {ConnectionLogWindow::SaveAnswer::Cancel,
                                                          ConnectionLogWindow::SaveAnswer::DontSave};
        int asked = 0;
        ConnectionLogWindow::Asker asker;
        asker.saveQuestion = [&](QWidget*) {
            ++asked;
            return answers.takeFirst();
        };
        ConnectionLogWindow::setAsker(asker);

        MainWindow win;
        win.show();
        ConnectionLogWindow* page = ConnectionLogWindow::open("FTP", "ana@uno.example:21");
        // A reply line gives the log something unsaved, which is what makes closing ask.
        page->log()->add(ConnectionLog::Reply, QStringLiteral("220 Hola"));
        // The viewer is hidden first, so the check after the cancelled close shows that asking
        // brought it back.
        ConnectionLogViewer::existing()->hide();

        QVERIFY(!win.close());
        QCOMPARE(asked, 1);
        QVERIFY(win.isVisible());
        QVERIFY(ConnectionLogViewer::existing()->isVisible());
        QVERIFY(!QSettings().contains("window/geometry")); // nothing saved yet

        QVERIFY(win.close());
        QCOMPARE(asked, 2);
        QVERIFY(!win.isVisible());
        QVERIFY(ConnectionLogViewer::existing()->isHidden());
        // The geometry is written only once a close goes through.
        QVERIFY(QSettings().contains("window/geometry"));
        QCOMPARE(otherBoxes, 0);
        MainWindow::questionHook() = nullptr;
    }
};

TZN_TEST_MAIN(TestLogViewerExit)
#include "tst_logviewerexit.moc"
