// The main window and its preview window: titles across a language change.
#include "app/mainwindow.h"
#include "preview/previewwindow.h"

#include "temptree.h"
#include "testenv.h"

#include <QImage>
#include <QSettings>
#include <QTest>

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
};

TZN_TEST_MAIN(TestPreviewFollower)
#include "tst_previewfollower.moc"
