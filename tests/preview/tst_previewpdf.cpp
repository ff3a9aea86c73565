// PDF files in the preview window: the first five pages drawn on the pool,
// text selected by dragging across pages (also upwards, from the gap between
// pages, and zoomed), Select All and copying, the status texts, the text
// fallback, and a rendering that arrives after the user moved on.
#include "preview/pageimagelabel.h"
#include "preview/previewwindow.h"

#include "doctools.h"
#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QThreadPool>
#include <QToolButton>

#include <sys/stat.h>

using namespace DocTools;

namespace {

// Pages of 600 × 800 points (900 × 1200 pixels on the canvas), each with
// three lines "Alfa n", "Beta n" and "Gama n" whose baselines lie 100, 400
// and 700 points below the top.
const char* kFixtures = R"PY(
import sys
from reportlab.pdfgen import canvas
w = sys.argv[1]
def lines(name, pages):
    c = canvas.Canvas(w + '/' + name, pagesize=(600, 800))
    for i in range(1, pages + 1):
        c.setFont('Helvetica', 20)
        for word, y in (('Alfa', 700), ('Beta', 400), ('Gama', 100)):
            c.drawString(72, y, '%s %d' % (word, i))
        c.showPage()
    c.save()
lines('doce.pdf', 12)
lines('dos.pdf', 2)
c = canvas.Canvas(w + '/dibujo.pdf', pagesize=(600, 800))
c.rect(100, 100, 400, 600, fill=1); c.showPage(); c.save()
open(w + '/falso.pdf', 'wb').write(b'\x00\x01\x02\x03 no es un PDF\n')
open(w + '/roto.pdf', 'wb').write(b'%PDF-1.4\n1 0 obj\n<< /Length 33 >>\nstream\nBT /F1 12 Tf (Hola mundo) Tj ET\nendstream\nendobj\n')
)PY";

constexpr double kScale = 1.5; // canvas pixels per point

QStringList words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QStringList pageWords(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("Alfa") << QString::number(i) << QStringLiteral("Beta") << QString::number(i)
            << QStringLiteral("Gama") << QString::number(i);
    return out;
}

} // namespace

class PreviewWindowTest : public QObject {
    Q_OBJECT
private:
    TempTree m_tree;

    QString file(const QString& name) const { return m_tree.path(name); }

    // Label pixels of a point on page `page` (0-based) given in points from
    // the page's top-left corner.
    static QPoint at(PreviewWindow& w, int page, double x, double y)
    {
        const QRect r = w.pageRects.at(page);
        return QPointF((r.x() + x * kScale) * w.zoom, (r.y() + y * kScale) * w.zoom).toPoint();
    }

    static void drag(PreviewWindow& w, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(w.imageLabel, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(w.imageLabel, (from + to) / 2);
        QTest::mouseMove(w.imageLabel, to);
        QTest::mouseRelease(w.imageLabel, Qt::LeftButton, Qt::NoModifier, to);
    }

    static QString copied(PreviewWindow& w)
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(w.scrollArea, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    void showPdf(PreviewWindow& w, const QString& name)
    {
        w.previewFile(file(name));
        QTRY_VERIFY_WITH_TIMEOUT(w.zoomEnabled && w.pdfDoc, 60000);
        QTRY_VERIFY(w.imageLabel->width() > 1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(python(QString::fromUtf8(kFixtures), {m_tree.root()}));
        QCOMPARE(run(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), QStringLiteral("usuario"),
                                              QStringLiteral("dueno"), QStringLiteral("256"), QStringLiteral("--"),
                                              file(QStringLiteral("dos.pdf")), file(QStringLiteral("cifrado.pdf"))})
                     .code,
                 0);
        QCOMPARE(run(QStringLiteral("qpdf"), {QStringLiteral("--empty"), file(QStringLiteral("vacio.pdf"))}).code, 0);
        QCOMPARE(::mkfifo(QFile::encodeName(file(QStringLiteral("tubo.pdf"))).constData(), 0600), 0);
    }

    void firstFivePages()
    {
        PreviewWindow w;
        w.resize(600, 500);
        w.show();
        w.previewFile(file(QStringLiteral("doce.pdf")));
        QCOMPARE(w.messageLabel->text(), QString::fromUtf8("Cargando PDF…"));
        QCOMPARE(w.stack->currentIndex(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(w.zoomEnabled && w.pdfDoc, 60000);
        QCOMPARE(w.nameLabel->text(), QString::fromUtf8("doce.pdf — primeras 5 de 12 páginas"));
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Vista previa — doce.pdf"));
        QCOMPARE(w.pageRects.size(), 5);
        QCOMPARE(w.pageRects.first(), QRect(12, 12, 900, 1200));
        QCOMPARE(w.pageRects.at(1).top(), 12 + 1200 + 12);
        QCOMPARE(w.sourcePixmap.size(), QSize(924, 12 + 5 * (1200 + 12)));
        // The gaps are grey, the pages white; pages fit the width.
        const QImage canvas = w.sourcePixmap.toImage();
        QCOMPARE(canvas.pixelColor(5, 5), QColor(85, 85, 85));
        QCOMPARE(canvas.pixelColor(450, 1218), QColor(85, 85, 85));
        QCOMPARE(canvas.pixelColor(450, 30), QColor(Qt::white));
        QVERIFY(w.fitMode && w.fitWidth);
        QTRY_COMPARE(w.imageLabel->width(), w.scrollArea->viewport()->width());
        QCOMPARE(w.imageLabel->cursor().shape(), Qt::IBeamCursor);
    }

    void dragSelections_data()
    {
        QTest::addColumn<int>("fromPage");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<int>("toPage");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QStringList>("expected");
        const QStringList oneToThree = QStringList{"Beta", "1", "Gama", "1"} + pageWords(2, 2) + QStringList{"Alfa", "3", "Beta", "3"};
        QTest::newRow("page 1 to page 3") << 0 << QPointF(60, 393) << 2 << QPointF(400, 393) << oneToThree;
        QTest::newRow("page 3 back up to page 1") << 2 << QPointF(400, 393) << 0 << QPointF(60, 393) << oneToThree;
        QTest::newRow("within one line") << 1 << QPointF(60, 693) << 1 << QPointF(400, 693) << QStringList{"Gama", "2"};
        // A press in the gap anchors on the nearer page (the earlier one in
        // the very middle); y beyond the page is clamped onto its edge.
        QTest::newRow("gap, nearer page 2") << 1 << QPointF(60, -3 / kScale) << 1 << QPointF(400, 93) << QStringList{"Alfa", "2"};
        QTest::newRow("gap, nearer page 1") << 0 << QPointF(60, 800 + 3 / kScale) << 1 << QPointF(400, 93)
                                            << QStringList{"Gama", "1", "Alfa", "2"};
        QTest::newRow("gap, middle") << 0 << QPointF(60, 800 + 6 / kScale) << 1 << QPointF(400, 93)
                                     << QStringList{"Gama", "1", "Alfa", "2"};
    }

    void dragSelections()
    {
        QFETCH(int, fromPage);
        QFETCH(QPointF, from);
        QFETCH(int, toPage);
        QFETCH(QPointF, to);
        QFETCH(QStringList, expected);
        PreviewWindow w;
        w.resize(600, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        showPdf(w, QStringLiteral("doce.pdf"));
        // At zoom 1 label pixels are canvas pixels, so the gap rows hit
        // their exact distances.
        w.fitMode = false;
        w.zoom = 1.0;
        w.applyZoom();
        drag(w, at(w, fromPage, from.x(), from.y()), at(w, toPage, to.x(), to.y()));
        QCOMPARE(words(w.selectedText), expected);
        QCOMPARE(words(copied(w)), expected);
        QVERIFY(!w.imageLabel->selectionPolygons.isEmpty());
        // The painted selection lies on the pages it covers.
        QRectF painted;
        for (const QPolygonF& p : std::as_const(w.imageLabel->selectionPolygons))
            painted |= p.boundingRect();
        const int first = std::min(fromPage, toPage);
        const int last = std::max(fromPage, toPage);
        QVERIFY(painted.top() >= w.pageRects.at(first).top());
        QVERIFY(painted.bottom() <= w.pageRects.at(last).bottom() + 1);
        // A click without a drag drops the selection.
        const QPoint p = at(w, 0, 300, 300);
        QTest::mouseClick(w.imageLabel, Qt::LeftButton, Qt::NoModifier, p);
        QVERIFY(w.selectedText.isEmpty());
        QVERIFY(w.imageLabel->selectionPolygons.isEmpty());
    }

    // Positions are divided by the zoom: at 2× the drag still selects what
    // lies under the pointer.
    void zoomedDrag()
    {
        PreviewWindow w;
        w.resize(600, 500);
        w.show();
        showPdf(w, QStringLiteral("doce.pdf"));
        w.zoom = 2.0 / 1.25;
        w.zoomStep(true);
        QCOMPARE(w.zoom, 2.0);
        QCOMPARE(w.imageLabel->size(), QSize(2 * 924, 2 * w.sourcePixmap.height()));
        drag(w, at(w, 1, 60, 393), at(w, 1, 400, 393));
        QCOMPARE(words(w.selectedText), (QStringList{"Beta", "2"}));
        QVERIFY(w.imageLabel->selectionPolygons.first().boundingRect().top() > w.pageRects.at(1).top());
    }

    // Select All covers the drawn pages; the copy button without a
    // selection copies every page of the document.
    void selectAllAndCopy()
    {
        PreviewWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        showPdf(w, QStringLiteral("doce.pdf"));
        QTest::mouseClick(w.imageLabel, Qt::LeftButton, Qt::NoModifier, at(w, 0, 10, 10));
        QCOMPARE(QApplication::focusWidget(), w.scrollArea);
        QTest::keyClick(w.scrollArea, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(words(copied(w)), pageWords(1, 5));
        w.copyButton->click();
        QCOMPARE(words(QGuiApplication::clipboard()->text()), pageWords(1, 5));
        QTest::mouseClick(w.imageLabel, Qt::LeftButton, Qt::NoModifier, at(w, 0, 10, 10));
        w.copyButton->click();
        QCOMPARE(words(QGuiApplication::clipboard()->text()), pageWords(1, 12));
    }

    // Pages without text: nothing to select, the copy button gives the
    // picture.
    void pagesWithoutText()
    {
        PreviewWindow w;
        w.show();
        showPdf(w, QStringLiteral("dibujo.pdf"));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("dibujo.pdf"));
        drag(w, at(w, 0, 50, 50), at(w, 0, 550, 750));
        QVERIFY(w.selectedText.isEmpty());
        w.copyAll();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(924, 12 + 1200 + 12));
    }

    void statuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("password") << "cifrado.pdf" << QString::fromUtf8("El PDF está protegido con contraseña.");
        QTest::newRow("no pages") << "vacio.pdf" << QString::fromUtf8("El PDF no tiene páginas.");
        QTest::newRow("not a PDF") << "falso.pdf" << QString::fromUtf8("El archivo no es un PDF válido.");
        QTest::newRow("FIFO") << "tubo.pdf" << QString::fromUtf8("No se pudo abrir el archivo PDF.");
        QTest::newRow("missing") << "falta.pdf" << QString::fromUtf8("No se pudo abrir el archivo PDF.");
    }

    void statuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        PreviewWindow w;
        w.previewFile(file(name));
        QTRY_COMPARE_WITH_TIMEOUT(w.messageLabel->text(), expected, 60000);
        QCOMPARE(w.stack->currentIndex(), 2);
        QVERIFY(!w.pdfDoc);
    }

    // Pages that cannot be drawn fall back to the text the content streams
    // hold, searchable on the text page.
    void textFallback()
    {
        PreviewWindow w;
        w.previewFile(file(QStringLiteral("roto.pdf")));
        QTRY_COMPARE_WITH_TIMEOUT(w.stack->currentIndex(), 1, 60000);
        QCOMPARE(w.textView->toPlainText().trimmed(), QStringLiteral("Hola mundo"));
        QVERIFY(!w.zoomEnabled);
    }

    // A rendering that finishes after another file was chosen never shows.
    void staleRendering()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QVERIFY(image.save(file(QStringLiteral("luego.png"))));
        PreviewWindow w;
        w.previewFile(file(QStringLiteral("doce.pdf")));
        w.previewFile(file(QStringLiteral("luego.png")));
        QTRY_VERIFY_WITH_TIMEOUT(w.zoomEnabled, 30000);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(w.sourcePixmap.size(), QSize(40, 30));
        QCOMPARE(w.nameLabel->text(), QStringLiteral("luego.png"));
        QVERIFY(!w.pdfDoc);
        QVERIFY(w.pageRects.isEmpty());
        QVERIFY(!w.fitWidth);
    }

    // The window as a person sees it: a selection across two pages.
    void grabSelection()
    {
        PreviewWindow w;
        w.resize(700, 900);
        w.show();
        showPdf(w, QStringLiteral("doce.pdf"));
        drag(w, at(w, 0, 60, 693), at(w, 1, 400, 93));
        QCOMPARE(words(w.selectedText), (QStringList{"Gama", "1", "Alfa", "2"}));
        w.scrollArea->ensureVisible(0, at(w, 0, 0, 760).y(), 0, 200);
        const QString out = qEnvironmentVariable("TZN_GRAB_DIR");
        if (!out.isEmpty())
            QVERIFY(w.grab().save(out + QStringLiteral("/preview-pdf-selection.png")));
    }
};

TZN_TEST_MAIN(PreviewWindowTest)
#include "tst_previewpdf.moc"
