// A real panel's icons view with the real thumbnail service, at a device
// pixel ratio of 1.5: thumbnails of a mixed folder arrive, the sizes asked
// follow the icon size, and a folder never shows the thumbnails of the one
// before it.
#include "convert/tznzipwriter.h"

#include "panelaccess.h"
#include "testenv.h"
#include "thumbnailgate.h"

#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QTest>

namespace {

// Writes a 300×200 picture of one colour with a white rectangle, creating any missing parent
// folders, and returns its path.
QString picture(TempTree& t, const QString& name, QColor color, const char* format)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.fillRect(40, 40, 120, 80, Qt::white);
    p.end();
    const QString path = t.path(name);
    // The name may hold a subfolder, such as "mezcla/foto.png", which has to exist before the
    // image can be saved.
    QDir().mkpath(QFileInfo(path).path());
    image.save(path, format);
    return path;
}

} // namespace

class TestPanelThumbs : public QObject {
    Q_OBJECT
private:
    // The one tree is shared by every test function, and each test works in a subfolder of its own
    // ("mezcla", "tamanos", "antes" and "despues").
    TempTree m_tree;

    // Pixmaps the panel holds for `paths`.
    static int shown(PanelTestAccess& x, const QStringList& paths)
    {
        // Counts how many of the paths already have a non-null pixmap in the panel.
        int n = 0;
        for (const QString& p : paths)
            n += x.thumbnailFor(p).isNull() ? 0 : 1;
        return n;
    }

private Q_SLOTS:
    void mixedFolder()
    {
        // Lists every file expected to get a thumbnail; datos.bin is left out of it, so the
        // cache-size check further down fails if a pixmap is kept for it.
        QStringList thumbs;
        thumbs << picture(m_tree, QStringLiteral("mezcla/foto.png"), QColor(30, 120, 200), "PNG")
               << picture(m_tree, QStringLiteral("mezcla/foto.jpg"), QColor(200, 80, 30), "JPEG");
        thumbs << m_tree.file(QStringLiteral("mezcla/dibujo.svg"),
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\"><circle cx=\"60\" "
                              "cy=\"40\" r=\"35\" fill=\"#2a2\"/></svg>");
        thumbs << m_tree.file(QStringLiteral("mezcla/nota.txt"), QByteArray("Lista de la compra\n- pan\n- leche\n").repeated(8));
        thumbs << m_tree.file(QStringLiteral("mezcla/pagina.html"), "<h1>Titular</h1><p>Un párrafo de <b>HTML</b>.</p>");
        const QString pdf = m_tree.path(QStringLiteral("mezcla/informe.pdf"));
        // The PDF is produced by an external python3 run with reportlab, which receives the target
        // path as sys.argv[1]; an exit code other than 0 fails the test.
        QCOMPARE(QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral("-c"),
                                    QStringLiteral("import sys\nfrom reportlab.pdfgen import canvas\n"
                                                   "c = canvas.Canvas(sys.argv[1]); c.setFont('Helvetica', 40)\n"
                                                   "c.drawString(72, 700, 'Informe'); c.rect(72, 300, 400, 300, fill=1)\n"
                                                   "c.showPage(); c.save()"),
                                    pdf}),
                 0);
        thumbs << pdf;
        const QString odp = m_tree.path(QStringLiteral("mezcla/charla.odp"));
        // The presentation is a zip holding only content.xml, with one page that has a solid fill
        // and one text frame.
        QVERIFY(TznZipWriter::write(
            odp, {{QStringLiteral("content.xml"),
                   "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                   "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
                   "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                   "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\"><office:automatic-styles>"
                   "<style:style style:name=\"dp\" style:family=\"drawing-page\"><style:drawing-page-properties "
                   "draw:fill=\"solid\" draw:fill-color=\"#223366\"/></style:style><style:style style:name=\"P\" "
                   "style:family=\"paragraph\"><style:text-properties fo:font-size=\"60pt\"/></style:style>"
                   "</office:automatic-styles><office:body><office:presentation><draw:page draw:style-name=\"dp\">"
                   "<draw:frame svg:x=\"2cm\" svg:y=\"6cm\" svg:width=\"24cm\" svg:height=\"8cm\"><draw:text-box>"
                   "<text:p text:style-name=\"P\">Charla</text:p></draw:text-box></draw:frame></draw:page>"
                   "</office:presentation></office:body></office:document-content>"}}));
        thumbs << odp;
        m_tree.file(QStringLiteral("mezcla/datos.bin"), QByteArray("\x00\x01\x02", 3));

        FilePanel p;
        PanelTestAccess x(p);
        p.resize(760, 520);
        p.show();
        // Mode 2 is the icons view, the one in which thumbnails are requested.
        p.setViewMode(2);
        p.navigateTo(m_tree.path(QStringLiteral("mezcla")));
        QVERIFY(x.waitListed());
        // The 1.5 ratio comes from QT_SCALE_FACTOR, set in main before the application is built.
        QCOMPARE(x.list()->devicePixelRatioF(), 1.5);
        // Each poll repaints the viewport so that thumbnails are asked for and drawn; the wait
        // allows up to 120 seconds for every format.
        QVERIFY(TestWait::until([&] {
            x.list()->viewport()->update();
            return shown(x, thumbs) == thumbs.size();
        }, 120000));
        QCOMPARE(x.thumbCacheSize(), int(thumbs.size()));
        QCoreApplication::processEvents();
        // When TZN_GRAB_DIR is set, a screenshot of the panel is saved there for manual
        // inspection.
        const QString out = qEnvironmentVariable("TZN_GRAB_DIR");
        if (!out.isEmpty())
            QVERIFY(p.grab().save(out + QStringLiteral("/panel-thumbnails.png")));
    }

    // The size asked is the icon size times the pixel ratio: 96, then 108.
    void sizesFollowTheIcons()
    {
        const QString f = picture(m_tree, QStringLiteral("tamanos/grande.png"), Qt::darkGreen, "PNG");
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.setViewMode(2);
        p.navigateTo(m_tree.path(QStringLiteral("tamanos")));
        QVERIFY(x.waitListed());
        x.list()->setIconSize(QSize(64, 64));
        // The call starts the request; the pixmap it returns is ignored, and only the size
        // recorded for the request is checked.
        x.thumbnailFor(f);
        QCOMPARE(x.thumbRequested().value(f), 96);
        QVERIFY(TestWait::until([&] { return !x.thumbnailFor(f).isNull(); }, 60000));
        // Drawn at 128 for the cache, scaled to the 96 asked.
        QCOMPARE(x.thumbnailFor(f).width(), 96);
        x.list()->setIconSize(QSize(72, 72));
        x.thumbnailFor(f);
        QCOMPARE(x.thumbRequested().value(f), 108);
        // Only a pixmap made for the larger request reaches 108, so the wait fails if the 96 one
        // is kept.
        QVERIFY(TestWait::until([&] { return x.thumbnailFor(f).width() == 108; }, 60000));
    }

    // A thumbnail still being drawn when the panel moves on never shows in
    // the new folder.
    void newFolderNeverGetsTheOldOnes()
    {
        const QString old = picture(m_tree, QStringLiteral("antes/vieja.png"), Qt::red, "PNG");
        const QString fresh = picture(m_tree, QStringLiteral("despues/nueva.png"), Qt::blue, "PNG");
        // The test waits for entered() before leaving the first folder and calls release() only
        // after the second folder is listed, so the work on the old picture ends after the move.
        ThumbnailGate gate(old);
        QVERIFY(gate.ok());
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.setViewMode(2);
        p.navigateTo(m_tree.path(QStringLiteral("antes")));
        QVERIFY(x.waitListed());
        x.thumbnailFor(old);
        QVERIFY(TestWait::until([&] { return gate.entered(); }, 60000));
        p.navigateTo(m_tree.path(QStringLiteral("despues")));
        QVERIFY(x.waitListed());
        gate.release();
        QVERIFY(TestWait::until([&] { return gate.replaced(); }, 60000));
        x.thumbnailFor(fresh);
        QVERIFY(TestWait::until([&] { return !x.thumbnailFor(fresh).isNull(); }, 60000));
        QCoreApplication::processEvents();
        // Only the new folder's picture may stay cached; a count of 2 would mean the old pixmap
        // survived the move.
        QCOMPARE(x.thumbCacheSize(), 1);
    }
};

int main(int argc, char** argv)
{
    TestEnv::isolate();
    // The scale factor has to be in the environment before QApplication is constructed, because Qt
    // reads it at startup.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestPanelThumbs tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_panelthumbs.moc"
