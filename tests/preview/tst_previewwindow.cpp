// The preview window itself: zoom of the picture page (steps, limits, keys,
// wheel, fitting), search in the text page, what copying puts on the
// clipboard, closing, re-translation, and a text page that loads nothing an
// HTML file names.
#include "preview/pageimagelabel.h"
#include "preview/previewwindow.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <sys/stat.h>

namespace {

// Style of the search box while its text is found.
const QString kFound = QStringLiteral(
    "QLineEdit {  background-color: rgba(50,180,50,0.18);  border: 1px solid #00aa00;  border-radius: 3px;}");
// Style while it is not found; a cleared box has no style at all.
const QString kNotFound = QStringLiteral("QLineEdit {  background-color: rgba(220,50,50,0.25);  color: #cc0000;  "
                                         "border: 1px solid #cc0000;  border-radius: 3px;}");

// Sends a vertical wheel event at the middle of target; 120 is one notch up, -120 one notch down.
// sendEvent delivers it before returning.
void wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Slots that need a real zoom or fit layout show their window first, and each slot builds its own
// PreviewWindow.
class PreviewWindowTest : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;
    // The name has a space and brackets, and the title and name label must show it unchanged.
    QString m_picture;

    // Page 0 is the picture page; the picture counts as shown only when it is loaded and zoom is
    // on.
    static bool pictureShown(PreviewWindow& w)
    {
        return w.stack->currentIndex() == 0 && w.zoomEnabled && !w.sourcePixmap.isNull();
    }

    // The picture loads asynchronously, so both waits are needed before zoom values mean anything.
    void showPicture(PreviewWindow& w)
    {
        w.previewFile(m_picture);
        QTRY_VERIFY_WITH_TIMEOUT(pictureShown(w), 30000);
        // The fit is applied once control is back in the event loop.
        QTRY_VERIFY(w.imageLabel->pixmap().width() > 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Squares of 20 pixels, dark cyan at the top-left corner.
        QImage image(400, 200, QImage::Format_RGB32);
        // Dark cyan squares stay where no orange square is drawn.
        image.fill(Qt::darkCyan);
        QPainter painter(&image);
        // Even rows start the orange squares at x = 20 and odd rows at 0, each 40 apart, so the
        // square at the top-left corner stays dark cyan.
        for (int y = 0; y < 200; y += 20)
            for (int x = (y / 20 % 2 == 0) ? 20 : 0; x < 400; x += 40)
                painter.fillRect(x, y, 20, 20, QColor(230, 120, 40));
        painter.end();
        m_picture = m_tree.path(QStringLiteral("foto [1].png"));
        QVERIFY(image.save(m_picture));
    }

    void idleState()
    {
        PreviewWindow w;
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Vista previa — Ombrelune Tessarine"));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("(ningún archivo)"));
        // Page 2 is the message page shown when idle.
        QCOMPARE(w.stack->currentIndex(), 2);
        QCOMPARE(w.messageLabel->text(), QString::fromUtf8("Seleccione un archivo para verlo aquí"));
        QVERIFY(!w.zoomInButton->isEnabled());
        QVERIFY(!w.testAttribute(Qt::WA_DeleteOnClose));
    }

    void zoomSteps_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<bool>("in");
        QTest::addColumn<QList<double>>("expected");
        // Each step in multiplies by 1.25: 12 → 15, then 18.75 is capped to 16 and stays there.
        QTest::newRow("12 → 15 → 16, capped") << 12.0 << true << QList<double>{15.0, 16.0, 16.0};
        // A step out multiplies by 0.8: 0.06 → 0.048, raised to the floor 0.05.
        QTest::newRow("0.06 → 0.05, floored") << 0.06 << false << QList<double>{0.05, 0.05};
        QTest::newRow("1 → 1.25 → 1.5625") << 1.0 << true << QList<double>{1.25, 1.5625};
    }

    void zoomSteps()
    {
        QFETCH(double, from);
        QFETCH(bool, in);
        QFETCH(QList<double>, expected);
        PreviewWindow w;
        w.show();
        showPicture(w);
        // Setting zoom directly gives a known starting point before the first step.
        w.zoom = from;
        for (double z : expected) {
            w.zoomStep(in);
            QCOMPARE(w.zoom, z);
            QVERIFY(!w.fitMode);
            // The label is the picture scaled and rounded: at 1.5625 it is 625 × 313 (312.5 rounds
            // up).
            QCOMPARE(w.imageLabel->size(), QSize(qRound(400 * z), qRound(200 * z)));
            QCOMPARE(w.imageLabel->zoom, z);
        }
    }

    // The buttons, the keys and the wheel take the same step; the wheel only
    // with Ctrl and only on a picture.
    void zoomInputs()
    {
        PreviewWindow w;
        w.show();
        // The keyboard shortcuts only reach an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        showPicture(w);
        // Resets the zoom, runs one input and returns the zoom it leaves.
        auto stepsFrom = [&](double start, auto action) {
            w.zoom = start;
            action();
            return w.zoom;
        };
        QCOMPARE(stepsFrom(1.0, [&] { w.zoomInButton->click(); }), 1.25);
        QCOMPARE(stepsFrom(1.0, [&] { w.zoomOutButton->click(); }), 0.8);
        QCOMPARE(stepsFrom(1.0, [&] { QTest::keyClick(&w, Qt::Key_Equal, Qt::ControlModifier); }), 1.25);
        QCOMPARE(stepsFrom(1.0, [&] { QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier); }), 1.25);
        QCOMPARE(stepsFrom(1.0, [&] { QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier); }), 0.8);
        QCOMPARE(stepsFrom(1.0, [&] { wheel(w.imageLabel, 120, Qt::ControlModifier); }), 1.25);
        QCOMPARE(stepsFrom(1.0, [&] { wheel(w.scrollArea->viewport(), -120, Qt::ControlModifier); }), 0.8);
        // A zero delta counts as a step out, not as no step.
        QCOMPARE(stepsFrom(1.0, [&] { wheel(w.imageLabel, 0, Qt::ControlModifier); }), 0.8);
        QCOMPARE(stepsFrom(1.0, [&] { wheel(w.imageLabel, 120, Qt::NoModifier); }), 1.0);
        // Ctrl+0 returns to fitting.
        QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(w.fitMode);

        // On the text page nothing zooms.
        w.showPlain(QStringLiteral("texto"), false);
        // On the text page neither the wheel nor zoomStep changes the zoom, and the zoom button is
        // disabled.
        QCOMPARE(stepsFrom(1.0, [&] { wheel(w.textView->viewport(), 120, Qt::ControlModifier); }), 1.0);
        QCOMPARE(stepsFrom(1.0, [&] { w.zoomStep(true); }), 1.0);
        QVERIFY(!w.zoomInButton->isEnabled());
    }

    // Images fit whole into the window, pages to its width; a step leaves
    // fitting until Ctrl+0, so resizing keeps the zoom.
    void fitting()
    {
        PreviewWindow w;
        w.resize(700, 500);
        w.show();
        showPicture(w);
        const QSize viewport = w.scrollArea->viewport()->size();
        // Keeping the aspect ratio, a 600 × 400 viewport would give 600 × 300 and a zoom of 1.5.
        const QSize whole = QSize(400, 200).scaled(viewport, Qt::KeepAspectRatio);
        QCOMPARE(w.imageLabel->size(), whole);
        QCOMPARE(w.zoom, double(whole.width()) / 400);

        // Fit to width fills the viewport's width, and the height follows the 2:1 ratio.
        w.fitWidth = true;
        w.applyZoom();
        QCOMPARE(w.imageLabel->width(), viewport.width());
        QCOMPARE(w.imageLabel->height(), qRound(200.0 * viewport.width() / 400));

        // A step leaves fit mode, so the resize below must keep the label size.
        w.zoomStep(true);
        const QSize stepped = w.imageLabel->size();
        w.resize(900, 700);
        QTRY_VERIFY(w.scrollArea->viewport()->width() > viewport.width());
        QCOMPARE(w.imageLabel->size(), stepped);
        // zoomToFit re-enables fitting, which then follows every resize.
        w.zoomToFit();
        QTRY_COMPARE(w.imageLabel->width(), w.scrollArea->viewport()->width());
        w.resize(600, 400);
        QTRY_COMPARE(w.imageLabel->width(), w.scrollArea->viewport()->width());
    }

    // A picture zoomed beyond what is kept scaled whole is drawn from the
    // full picture where the label shows.
    void largeZoom()
    {
        PreviewWindow w;
        w.resize(500, 400);
        w.show();
        showPicture(w);
        // 12.8 × 1.25 gives exactly 16, a label of 6400 × 3200.
        w.zoom = 16.0 / 1.25;
        w.zoomStep(true);
        QCOMPARE(w.imageLabel->size(), QSize(6400, 3200));
        // At this size no scaled pixmap is kept; the label draws from lazySource, the unscaled 400
        // × 200 picture.
        QVERIFY(w.imageLabel->pixmap().isNull());
        QCOMPARE(w.imageLabel->lazySource.size(), QSize(400, 200));
        // Grabbing forces a paint, which proves the lazy drawing produces real pixels where the
        // label is visible.
        const QImage shot = w.scrollArea->viewport()->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::darkCyan));
        // Back at fit, the scaled pixmap returns and lazySource is dropped.
        w.zoomToFit();
        QVERIFY(w.imageLabel->lazySource.isNull());
        QVERIFY(!w.imageLabel->pixmap().isNull());
    }

    void search()
    {
        PreviewWindow w;
        w.show();
        // "uno" occurs at 0, 8 ("Uno") and 17, since the search ignores case.
        w.showPlain(QStringLiteral("uno dos Uno tres uno"), false);
        w.searchEdit->setText(QStringLiteral("uno"));
        QCOMPARE(w.searchEdit->styleSheet(), kFound);
        // Forward through the three matches (case-insensitive), then around.
        QList<int> starts;
        for (int i = 0; i < 4; ++i) {
            w.doSearch(true);
            starts << w.textView->textCursor().selectionStart();
        }
        // The fourth forward search wraps back to 0.
        QCOMPARE(starts, (QList<int>{0, 8, 17, 0}));
        // Searching backward from 0 wraps to the last match, 17.
        w.doSearch(false);
        QCOMPARE(w.textView->textCursor().selectionStart(), 17);
        QCOMPARE(w.searchEdit->styleSheet(), kFound);

        w.searchEdit->setText(QStringLiteral("cuatro"));
        // The style changes while typing, before any search runs.
        QCOMPARE(w.searchEdit->styleSheet(), kNotFound);
        w.doSearch(true);
        QCOMPARE(w.searchEdit->styleSheet(), kNotFound);
        // With no match the cursor goes to the start when searching forward and to the end when
        // searching backward.
        QCOMPARE(w.textView->textCursor().position(), 0);
        w.doSearch(false);
        QCOMPARE(w.textView->textCursor().position(), w.textView->toPlainText().size());
        w.searchEdit->clear();
        QCOMPARE(w.searchEdit->styleSheet(), QString());

        // Pictures and messages are not searched: the box stays plain.
        w.showFallback(QStringLiteral("uno"));
        w.searchEdit->setText(QStringLiteral("uno"));
        w.doSearch(true);
        QCOMPARE(w.searchEdit->styleSheet(), QString());
        // A new file empties the box.
        showPicture(w);
        // Loading a new file empties the search box.
        QCOMPARE(w.searchEdit->text(), QString());
    }

    // What is shown goes to the clipboard: the whole picture, the selected
    // or the whole text, nothing for a message.
    void copying()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        PreviewWindow w;
        w.resize(500, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        showPicture(w);
        // After zooming out, the copy is still the full 400 × 200 source, not the scaled view.
        w.zoomStep(false);
        w.copyAll();
        QCOMPARE(clipboard->image().size(), QSize(400, 200));

        w.showPlain(QStringLiteral("primera\nsegunda"), true);
        w.copyAll();
        QCOMPARE(clipboard->text(), QStringLiteral("primera\nsegunda"));
        QTextCursor cursor = w.textView->textCursor();
        // "primera\n" is 8 characters, so 8 to 15 selects "segunda".
        cursor.setPosition(8);
        cursor.setPosition(15, QTextCursor::KeepAnchor);
        w.textView->setTextCursor(cursor);
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("segunda"));

        // A known value on the clipboard shows that copying a message writes nothing.
        clipboard->setText(QStringLiteral("antes"));
        w.showFallback(QStringLiteral("Un mensaje"));
        w.copyAll();
        QCOMPARE(clipboard->text(), QStringLiteral("antes"));
    }

    void closingHidesAndKeeps()
    {
        PreviewWindow w;
        QSignalSpy closed(&w, &PreviewWindow::closed);
        w.show();
        showPicture(w);
        // close() returns false: the window hides instead of closing, emits closed once and keeps
        // its file.
        QVERIFY(!w.close());
        QVERIFY(!w.isVisible());
        QCOMPARE(closed.count(), 1);
        w.show();
        QCOMPARE(w.nameLabel->text(), QStringLiteral("foto [1].png"));
        QVERIFY(pictureShown(w));
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Vista previa — foto [1].png"));
    }

    // A language change keeps the file name in the title; idle, the idle
    // title comes back.
    void languageChange()
    {
        PreviewWindow w;
        showPicture(w);
        // Sent directly, so re-translation runs synchronously.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&w, &change);
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Vista previa — foto [1].png"));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("foto [1].png"));
        // After clear() the next language change brings back the idle title.
        w.clear();
        QApplication::sendEvent(&w, &change);
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Vista previa — Ombrelune Tessarine"));
        QCOMPARE(w.currentFile(), QString());
    }

    // Pictures and styles named by a page are never read: /dev/zero would
    // exhaust memory and a FIFO would hang the window.
    void htmlLoadsNothing()
    {
        const QString fifo = m_tree.path(QStringLiteral("tubo.png"));
        // A FIFO named like a picture would block any reader with no writer.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        PreviewWindow w;
        w.show();
        w.showHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1\"></head><body><p>Hola</p>"
                                  "<img src=\"/dev/zero\" width=\"20\"><img src=\"%1\"><img src=\"file://%1\"></body></html>")
                       .arg(fifo));
        // Grabbing forces layout and painting; returning at all shows none of the named resources
        // was opened.
        QVERIFY(!w.textView->grab().isNull());
        QCOMPARE(w.textView->toPlainText().left(4), QStringLiteral("Hola"));
        // Page 1 is the text page.
        QCOMPARE(w.stack->currentIndex(), 1);
    }

    void unknownFile()
    {
        const QString path = m_tree.path(QStringLiteral("datos.bin"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 500 bytes that match no known type, so the MIME type falls back to
        // application/octet-stream.
        f.write(QByteArray("\x00\x01\x02\x03\xff", 5).repeated(100));
        f.close();
        PreviewWindow w;
        w.previewFile(path);
        // No program is involved, so the message is in place as soon as previewFile returns.
        QCOMPARE(w.messageLabel->text(), QStringLiteral("Tipo: application/octet-stream\n\nSin vista previa para este formato."));
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Vista previa — datos.bin"));
        // An empty path returns the window to its idle name label.
        w.previewFile(QString());
        QCOMPARE(w.nameLabel->text(), QStringLiteral("(ningún archivo)"));
    }

    // The window as a person sees it: a zoomed picture.
    void grabZoomed()
    {
        PreviewWindow w;
        w.resize(600, 400);
        w.show();
        showPicture(w);
        w.zoomStep(true);
        w.zoomStep(true);
        // The screenshot is saved only when TZN_GRAB_DIR is set, so normal runs write nothing.
        const QString out = qEnvironmentVariable("TZN_GRAB_DIR");
        if (!out.isEmpty())
            QVERIFY(w.grab().save(out + QStringLiteral("/preview-zoomed.png")));
        QVERIFY(w.scrollArea->horizontalScrollBar()->maximum() >= 0);
    }
};

TZN_TEST_MAIN(PreviewWindowTest)
#include "tst_previewwindow.moc"
