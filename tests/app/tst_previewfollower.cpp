// The main window and its preview window: titles across a language change,
// and the preview following the active panel's selection.
#include "app/mainwindow.h"
#include "preview/previewwindow.h"

#include "../panel/panelaccess.h"

#include "temptree.h"
#include "testenv.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

class TestPreviewFollower : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;

    std::unique_ptr<MainWindow> makeWindow()
    {
        QSettings s;
        s.clear();
        s.setValue("prefs/firstRunDone", true);
        s.setValue("language", "es");
        return std::make_unique<MainWindow>();
    }

private Q_SLOTS:
    // The main window retitles the preview only while it is idle: a shown
    // file keeps its name in the title in the new language.
    void titleAcrossLanguageChange()
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString picture = m_tree.path(QStringLiteral("foto.png"));
        QVERIFY(image.save(picture));
        auto win = makeWindow();
        win->onPreviewRequested(picture);
        PreviewWindow* preview = win->previewWindow();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QString::fromUtf8("Vista previa — foto.png"));
        win->onLanguageSelected("en");
        QTRY_COMPARE(preview->windowTitle(), QString::fromUtf8("Preview — foto.png"));
        // The main window hearing of the change again leaves the title.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(win.get(), &change);
        QCOMPARE(preview->windowTitle(), QString::fromUtf8("Preview — foto.png"));
        preview->clear();
        QCOMPARE(preview->windowTitle(), QString::fromUtf8("Preview — Ombrelune Tessarine"));
        win->onLanguageSelected("es");
        QTRY_COMPARE(preview->windowTitle(), QString::fromUtf8("Vista previa — Ombrelune Tessarine"));
        preview->hide();
    }

    // Hidden, the preview loads nothing; shown, it follows one selected
    // item, clears for two, and after quick changes ends on the last file.
    void followsTheSelection()
    {
        const QStringList names{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
        for (const QString& n : names)
            m_tree.file(QStringLiteral("sel/") + n, "contenido " + n.toUtf8());
        const QString folder = m_tree.path(QStringLiteral("sel"));
        auto win = makeWindow();
        win->show();
        QVERIFY(QTest::qWaitForWindowExposed(win.get()));
        FilePanel* panel = win->activePanel();
        QVERIFY(panel);
        PanelTestAccess x(*panel);
        panel->navigateTo(folder);
        QVERIFY(x.waitListed());
        QItemSelectionModel* selection = panel->currentView()->selectionModel();

        win->onTogglePreview();
        PreviewWindow* preview = win->previewWindow();
        QVERIFY(preview && preview->isVisible());
        QVERIFY(preview->currentFile().isEmpty());
        win->onTogglePreview();
        QVERIFY(!preview->isVisible());
        x.select({QStringLiteral("a.txt")});
        QCOMPARE(panel->selectedFiles().size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(preview->currentFile().isEmpty());

        win->onTogglePreview();
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->currentFile(), folder + QStringLiteral("/a.txt"));
        auto* text = preview->findChild<QTextBrowser*>(QStringLiteral("textView"));
        QTRY_COMPARE_WITH_TIMEOUT(text->toPlainText(), QStringLiteral("contenido a.txt"), 30000);

        x.select({QStringLiteral("b.txt")});
        QTRY_VERIFY(preview->currentFile().isEmpty());
        QCOMPARE(preview->findChild<QLabel*>(QStringLiteral("nameLabel"))->text(), QStringLiteral("(ningún archivo)"));

        for (const QString& n : names) {
            selection->clearSelection();
            x.select({n});
        }
        QTRY_COMPARE(preview->currentFile(), folder + QStringLiteral("/e.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(text->toPlainText(), QStringLiteral("contenido e.txt"), 30000);
        preview->hide();
    }
};

TZN_TEST_MAIN(TestPreviewFollower)
#include "tst_previewfollower.moc"
