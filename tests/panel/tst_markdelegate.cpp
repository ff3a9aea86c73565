// Drawing rules of the panel's delegates: marks, bold folders, faded dot
// names, the icons-view highlight, binary sizes and icon trimming.
#include "panelaccess.h"

#include "base/sizeformat.h"
#include "temptree.h"
#include "testenv.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Records what the delegate asks the style to draw.
class RecordingStyle : public QProxyStyle {
public:
    // One entry per CE_ItemViewItem request: the font weight and painter opacity in force at that
    // moment, plus the state, rect and check-indicator flag the delegate handed on.
    struct Item {
        bool bold = false;
        qreal opacity = 1.0;
        QStyle::State state;
        QRect rect;
        bool checkIndicator = false;
    };
    // Mutable because the draw overrides are const; tests clear these lists before each paint so
    // that size() and first() describe that single paint call.
    mutable QList<Item> items;
    mutable QList<QRect> panels;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ItemViewItem) {
            // CE_ItemViewItem comes with a QStyleOptionViewItem, so the cast matches the option
            // actually passed.
            const auto* vopt = static_cast<const QStyleOptionViewItem*>(option);
            items.append({vopt->font.bold(), painter->opacity(), vopt->state, vopt->rect,
                          vopt->features.testFlag(QStyleOptionViewItem::HasCheckIndicator)});
        }
        // Forwarding keeps the real drawing; the recording only observes what was asked for.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Item backgrounds are recorded in order, so the first rect is the one requested first
        // during a paint.
        if (element == PE_PanelItemViewItem)
            panels.append(option->rect);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

class ExposedSizeDelegate : public SizeDelegate {
public:
    using SizeDelegate::SizeDelegate;
    // Returns the text initStyleOption puts in the option, so column formatting can be checked
    // without painting.
    QString textFor(const QModelIndex& index) const
    {
        QStyleOptionViewItem opt;
        initStyleOption(&opt, index);
        return opt.text;
    }
};

} // namespace

class TestMarkDelegate : public QObject {
    Q_OBJECT
private:
    RecordingStyle* style = nullptr;

    // Builds an option as a view would for one index: enabled and active, plus selected and
    // focused on request.
    QStyleOptionViewItem optionFor(QAbstractItemView* view, const QModelIndex& index, bool selected)
    {
        QStyleOptionViewItem opt;
        opt.initFrom(view);
        opt.widget = view;
        opt.rect = view->visualRect(index);
        // An unshown or unlaid-out view gives an empty visualRect, so a 200 x 24 cell is used
        // instead.
        if (opt.rect.isEmpty())
            opt.rect = QRect(0, 0, 200, 24);
        opt.state = QStyle::State_Enabled | QStyle::State_Active;
        if (selected)
            opt.state |= QStyle::State_Selected | QStyle::State_HasFocus;
        // Views without a valid icon size get 16 x 16 decorations.
        opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
        return opt;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed locale keeps number formatting, such as the decimal point in "1.50 KiB",
        // independent of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        style = new RecordingStyle;
        // The style stays alive for the whole run, so every test reads its recordings through this
        // pointer.
        QApplication::setStyle(style); // the application owns it
    }

    void boldFoldersFadedDotNames_data()
    {
        QTest::addColumn<int>("mode");
        // The values are passed straight to setViewMode; only mode 0 checks the mark column.
        QTest::newRow("details") << 0;
        QTest::newRow("icons") << 2;
    }

    void boldFoldersFadedDotNames()
    {
        QFETCH(int, mode);
        TempTree t;
        t.dir(QStringLiteral("d/.config"));
        t.file(QStringLiteral("d/plain.txt"), "x");
        FilePanel p;
        PanelTestAccess x(p);
        p.resize(600, 400);
        p.show();
        // Without hidden entries .config would not be listed, and the row count of 2 would never
        // be reached.
        p.setShowHidden(true);
        p.setViewMode(mode);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        QTRY_COMPARE(x.model()->rowCount(x.details()->rootIndex()), 2);
        QAbstractItemView* view = mode == 0 ? static_cast<QAbstractItemView*>(x.details()) : x.list();

        QImage image(600, 400, QImage::Format_ARGB32);
        QPainter painter(&image);
        for (const QString& name : {QStringLiteral(".config"), QStringLiteral("plain.txt")}) {
            const QModelIndex index = x.model()->index(t.path(QStringLiteral("d/") + name));
            const QStyleOptionViewItem opt = optionFor(view, index, false);
            // Cleared per entry, so items.size() of 1 means one item drawn per paint.
            style->items.clear();
            x.markDelegate()->paint(&painter, opt, index);
            QCOMPARE(painter.opacity(), 1.0); // restored after every item
            QCOMPARE(style->items.size(), 1);
            const RecordingStyle::Item& drawn = style->items.first();
            const bool folder = name == QLatin1String(".config");
            QCOMPARE(drawn.bold, folder);
            // .config is both a folder and a dot name, so it is expected bold and drawn at 0.45
            // opacity; plain.txt is neither, so it is expected at full opacity and not bold.
            QCOMPARE(drawn.opacity, folder ? 0.45 : 1.0);
            if (mode == 0) {
                // In details mode the delegate shifts the item 20 px right and flags a check
                // indicator, and its size hint grows by the same 20 px over a plain
                // QStyledItemDelegate.
                QCOMPARE(drawn.rect.left(), opt.rect.left() + 20); // room for the mark
                QVERIFY(drawn.checkIndicator);
                QStyleOptionViewItem plain = opt;
                QCOMPARE(x.markDelegate()->sizeHint(plain, index).width(),
                         QStyledItemDelegate().sizeHint(plain, index).width() + 20);
            }
        }
    }

    void iconsHighlightHugsTheContent()
    {
        TempTree t;
        const QString f = t.file(QStringLiteral("d/foto.png"), "x");
        FilePanel p;
        PanelTestAccess x(p);
        p.resize(600, 400);
        p.show();
        p.setViewMode(2);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        const QModelIndex index = x.model()->index(f);
        QStyleOptionViewItem opt = optionFor(x.list(), index, true);
        // The cell is made 24 px smaller than the grid each way, so a highlight hugging the icon
        // and text can be told apart from one filling the cell.
        opt.rect = QRect(QPoint(0, 0), x.list()->gridSize() - QSize(24, 24));
        opt.decorationPosition = QStyleOptionViewItem::Top; // as the list view sets in icon mode
        opt.decorationAlignment = Qt::AlignCenter;
        opt.features |= QStyleOptionViewItem::WrapText;
        QImage image(600, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        style->items.clear();
        style->panels.clear();
        x.markDelegate()->paint(&painter, opt, index);
        // Ours first; the style's own item drawing asks for its (now
        // unselected) background after it.
        QVERIFY(!style->panels.isEmpty());
        const QRect highlight = style->panels.first();
        // The highlight may reach at most 2 px past the cell, yet must be narrower and shorter
        // than it.
        QVERIFY(opt.rect.adjusted(-2, -2, 2, 2).contains(highlight)); // content grown by 2 px
        QVERIFY(highlight.width() < opt.rect.width());
        QVERIFY(highlight.height() < opt.rect.height());
        QCOMPARE(style->items.size(), 1);
        const QStyle::State drawnState = style->items.first().state;
        // The state handed on to the style loses selection, focus and hover, so the style adds no
        // full-cell highlight of its own.
        QVERIFY(!(drawnState & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)));
        painter.end();
        // The mark of a selected entry: filled blue at (2, 2)…(15, 15).
        QCOMPARE(QColor(image.pixel(8, 5)), QColor(0, 120, 215));
    }

    void markBoxDrawing()
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // A 14 x 14 box at (2, 2), the same size checkboxHitRect returns below.
        const QRect box(2, 2, 14, 14);
        MarkDelegate::drawCheckboxAt(&painter, box, true, Qt::black);
        painter.end();
        QCOMPARE(QColor(image.pixel(box.left(), box.top())), QColor(Qt::black)); // border
        // The corner pixel is the border, and two pixels inside is the fill.
        QCOMPARE(QColor(image.pixel(box.left() + 2, box.top() + 2)), QColor(0, 120, 215));
        // The tick passes through its middle point (left + 2w/5, top + h − h/4).
        QCOMPARE(QColor(image.pixel(box.left() + 2 * 14 / 5, box.top() + 14 - 14 / 4)), QColor(Qt::white));

        image.fill(Qt::transparent);
        painter.begin(&image);
        MarkDelegate::drawCheckboxAt(&painter, box, false, Qt::black);
        painter.end();
        // With no mark, the interior pixel at (7, 7) stays fully transparent.
        QCOMPARE(qAlpha(image.pixel(box.left() + 5, box.top() + 5)), 0); // empty when not selected

        // With no view the box sits at the cell origin offset by the second argument: (10 + 2, 20
        // + 2), 14 x 14.
        QCOMPARE(MarkDelegate::checkboxHitRect(QRect(10, 20, 100, 100), 2, nullptr), QRect(12, 22, 14, 14));
        QTreeView view;
        const QRect r(0, 0, 300, 24);
        // With a tree view the box must start at least 20 px in and still lie inside the row.
        const QRect details = MarkDelegate::checkboxHitRect(r, 0, &view);
        QVERIFY(details.isValid());
        QVERIFY(details.left() >= 20);
        QVERIFY(r.contains(details));
    }

    void sizeAndTypeColumns()
    {
        TempTree t;
        // 1536 bytes is 1.5 × 1024, which the binary formatter writes as "1.50 KiB".
        const QString f = t.file(QStringLiteral("d/datos.bin"), QByteArray(1536, 'x'));
        const QString sub = t.dir(QStringLiteral("d/sub"));
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        const QModelIndex file = x.model()->index(f, 1);
        const QModelIndex folder = x.model()->index(sub, 1);
        ExposedSizeDelegate sizes(x.model(), nullptr);
        QCOMPARE(sizes.textFor(file), SizeFormat::binary(1536));
        QCOMPARE(sizes.textFor(file), QStringLiteral("1.50 KiB"));
        // Folders keep whatever text the model itself gives in the size column.
        QCOMPARE(sizes.textFor(folder), x.model()->data(folder).toString());
        // Column 2 holds the type, which reads "Carpeta" for a folder.
        QCOMPARE(x.model()->data(x.model()->index(sub, 2)).toString(), QStringLiteral("Carpeta"));
    }

    void otherModelsGetTheStandardDrawing()
    {
        FilePanel p;
        PanelTestAccess x(p);
        // Not the panel's model: a dot-named, selected row must still get full opacity, normal
        // weight and the untouched rect.
        QStandardItemModel remote;
        auto* item = new QStandardItem(QStringLiteral(".remoto"));
        remote.appendRow(item);
        QTreeView view;
        view.setModel(&remote);
        QStyleOptionViewItem opt = optionFor(&view, item->index(), true);
        QImage image(300, 40, QImage::Format_ARGB32);
        QPainter painter(&image);
        style->items.clear();
        x.markDelegate()->paint(&painter, opt, item->index());
        QCOMPARE(style->items.size(), 1);
        QCOMPARE(style->items.first().opacity, 1.0);
        QVERIFY(!style->items.first().bold);
        QCOMPARE(style->items.first().rect, opt.rect); // no room kept for a mark
    }

    void iconTrimming_data()
    {
        QTest::addColumn<QRect>("visible");
        QTest::addColumn<bool>("cropped");
        // A 20 x 20 region of a 64 x 64 icon is cropped, a 40 x 20 one is kept as is, and a blank
        // icon is kept.
        QTest::newRow("20 x 20 of 64: cropped") << QRect(10, 30, 20, 20) << true;
        QTest::newRow("40 x 20 of 64: kept") << QRect(0, 0, 40, 20) << false;
        QTest::newRow("nothing visible: kept") << QRect() << false;
    }

    void iconTrimming()
    {
        QFETCH(QRect, visible);
        QFETCH(bool, cropped);
        QPixmap pm(64, 64);
        pm.fill(Qt::transparent);
        // An invalid rect leaves the pixmap fully transparent.
        if (visible.isValid()) {
            QPainter painter(&pm);
            painter.fillRect(visible, Qt::red);
        }
        const QIcon icon(pm);
        const QIcon result = IconTrim::trimmedIcon(icon, QSize(64, 64));
        if (cropped) {
            // A cropped icon's first size equals the painted region; a kept icon is the very same
            // icon, so its cacheKey matches.
            QCOMPARE(result.availableSizes().value(0), visible.size());
        } else {
            QCOMPARE(result.cacheKey(), icon.cacheKey());
        }
        // A second call answers from the cache with the same icon.
        QCOMPARE(IconTrim::trimmedIcon(icon, QSize(64, 64)).cacheKey(), result.cacheKey());
    }
};

TZN_TEST_MAIN(TestMarkDelegate)
#include "tst_markdelegate.moc"
