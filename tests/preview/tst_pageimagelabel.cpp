// The page label: the picture as a plain label shows it, and the selection
// filled over it in the palette's highlight colour, scaled by the zoom.
#include "preview/pageimagelabel.h"

#include "testenv.h"

#include <QApplication>
#include <QTest>

namespace {

// Grabs the label as it paints and converts to RGB32, so two grabs compare pixel for pixel
// whatever format grab returns, with alpha dropped.
QImage shot(QLabel& label)
{
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// `colour` at alpha 90 over white.
QRgb overWhite(const QColor& colour)
{
    // Integer blend with +127 for rounding; a channel of 48 gives (48 * 90 + 255 * 165 + 127) /
    // 255 = 182.
    auto mix = [](int c) { return (c * 90 + 255 * (255 - 90) + 127) / 255; };
    return qRgb(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

bool near(QRgb a, QRgb b)
{
    // Each channel may differ by 2, which leaves room for rounding between the painter's blending
    // and the formula above.
    return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
}

void setUp(QLabel& label)
{
    QPixmap page(240, 120);
    page.fill(Qt::white);
    label.setPixmap(page);
    // Top-left alignment and zero margins put image pixel (0, 0) at widget pixel (0, 0), so probes
    // need only the zoom factor.
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setContentsMargins(0, 0, 0, 0);
    label.resize(240, 120);
}

} // namespace

class TestPageImageLabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptySelectionPaintsLikeAPlainLabel()
    {
        QLabel plain;
        PageImageLabel label;
        setUp(plain);
        setUp(label);
        // Zoom alone, with no selection, must leave the paint unchanged.
        label.zoom = 3.0;
        QCOMPARE(shot(label), shot(plain));
    }

    void selectionAtZoom_data()
    {
        QTest::addColumn<QColor>("highlight");
        QTest::newRow("light palette") << QColor(48, 140, 198);
        QTest::newRow("dark palette") << QColor(42, 130, 218).darker(150);
    }

    void selectionAtZoom()
    {
        QFETCH(QColor, highlight);
        PageImageLabel label;
        setUp(label);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Highlight, highlight);
        label.setPalette(palette);
        // The image pixels (10, 10) to (50, 20), shown at zoom 2.
        label.selectionPolygons = {QPolygonF(QRectF(10, 10, 40, 10))};
        label.zoom = 2.0;
        const QImage image = shot(label);
        const QRgb tinted = overWhite(highlight);
        // The rectangle times 2 covers x 20 to 100 and y 20 to 40; these probes sit near its
        // top-left corner, its middle and its bottom-right corner.
        for (const QPoint p : {QPoint(21, 21), QPoint(60, 30), QPoint(98, 38)})
            QVERIFY2(near(image.pixel(p), tinted), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // Each probe lies just outside one edge (x 18 and 102, y 18 and 42), and one lies far off,
        // and every one must stay pure white.
        for (const QPoint p : {QPoint(18, 30), QPoint(102, 30), QPoint(60, 18), QPoint(60, 42), QPoint(150, 80)})
            QCOMPARE(image.pixel(p), qRgb(255, 255, 255));
    }

    void overlapsDeepenTheColour()
    {
        PageImageLabel label;
        setUp(label);
        label.selectionPolygons = {QPolygonF(QRectF(10, 10, 40, 20)), QPolygonF(QRectF(30, 10, 40, 20))};
        const QImage image = shot(label);
        // x 30 to 50 is filled twice, so it is darker than x 20, which only the first polygon
        // covers; x 60 is covered only by the second and must match x 20 exactly.
        QVERIFY(qGray(image.pixel(40, 20)) < qGray(image.pixel(20, 20)));
        QCOMPARE(image.pixel(20, 20), image.pixel(60, 20));
    }
};

TZN_TEST_MAIN(TestPageImageLabel)
#include "tst_pageimagelabel.moc"
