// The folder table's model: rows in the scanner's order, folders not
// completely counted flagged up to the root, tooltips, ages, item texts,
// shares; and the name column's drawing.

#include "diskusage/treemodel.h"

#include "base/sizeformat.h"
#include "testenv.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>

using DiskUsage::Node;
using DiskUsage::TreeModel;

namespace {

// Creates a child under parent and returns a raw pointer to it. The parent's children vector owns
// the node through its unique_ptr, so the pointer stays valid as long as the parent does, even
// when later push_backs move the unique_ptrs around. items defaults to 1.
Node* addChild(Node* parent, const QString& name, qint64 size, qint64 items = 1)
{
    auto child = std::make_unique<Node>();
    child->name = name;
    child->parent = parent;
    child->sizeOnDisk = size;
    child->items = items;
    // The raw pointer is taken before the move, because child is empty afterwards.
    Node* raw = child.get();
    parent->children.push_back(std::move(child));
    return raw;
}

// /datos (1000) ─ fotos (600) ─ 2024 (600) ─ privado (0, unreadable)
//               └ música (300)
//               └ vacía (0)
struct Tree {
    // The root is held by value and its descendants keep parent pointers to its address, so a Tree
    // must stay where it was built.
    Node root;
    Node *fotos, *year, *hidden, *music, *empty;
    Tree()
    {
        root.name = QStringLiteral("/datos");
        // The root's 1000 is larger than its children's 600 + 300 + 0. Shares below divide by this
        // figure as it stands, for example fotos 600 / 1000 = 0.6.
        root.sizeOnDisk = 1000;
        root.items = 12;
        fotos = addChild(&root, QStringLiteral("fotos"), 600, 5);
        year = addChild(fotos, QStringLiteral("2024"), 600, 3);
        hidden = addChild(year, QStringLiteral("privado"), 0, 0);
        // Only privado is marked incomplete. flagsUpToTheRoot expects the model to show the flag
        // on each of its ancestors as well.
        hidden->incomplete = true;
        music = addChild(&root, QStringLiteral("música"), 300, 4);
        empty = addChild(&root, QStringLiteral("vacía"), 0, 0);
    }
};

} // namespace

class TestTreeModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A fixed en_US default locale keeps number grouping the same on every machine, so
        // itemsText can expect "1,234,567" with commas.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void rowsAndIndexes()
    {
        Tree t;
        TreeModel model;
        QCOMPARE(model.rowCount(), 0);
        model.setRoot(&t.root);
        // The root itself is the single top-level row; its children sit below it.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.columnCount(), 4);
        const QModelIndex root = model.index(0, 0);
        // nodeOf maps an index back to its Node. The root's children come in the order they were
        // added, so música is row 1.
        QCOMPARE(TreeModel::nodeOf(root), &t.root);
        QVERIFY(!model.index(1, 0).isValid());
        QCOMPARE(model.rowCount(root), 3);
        QCOMPARE(TreeModel::nodeOf(model.index(1, 0, root)), t.music);
        QVERIFY(!model.index(3, 0, root).isValid());
        QVERIFY(!model.index(0, 4, root).isValid());
        QCOMPARE(model.rowCount(model.index(0, 2, root)), 0); // only column 0 has children
        // indexFor goes the other way, from a node to its index. 2024 is the only child of fotos,
        // hence row 0.
        const QModelIndex year = model.indexFor(t.year);
        QCOMPARE(year.row(), 0);
        QCOMPARE(model.parent(year), model.indexFor(t.fotos));
        QCOMPARE(model.parent(model.indexFor(t.empty)), root);
        QVERIFY(!model.parent(root).isValid());
        // A node that is not in the shown tree has no index.
        Node stranger;
        QVERIFY(!model.indexFor(&stranger).isValid());
        // NodeRole carries the node's address as a const void*.
        QCOMPARE(model.data(year, TreeModel::NodeRole).value<const void*>(), static_cast<const void*>(t.year));
        QCOMPARE(model.flags(year), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // Only horizontal headers carry text; the vertical one gives an invalid QVariant.
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ocupado en disco"));
        QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
        // Clearing the root empties the model, and nodes that were shown before lose their
        // indexes.
        model.setRoot(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.indexFor(t.year).isValid());
    }

    // One unreadable folder flags itself and every folder up to the root.
    void flagsUpToTheRoot_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("the unreadable folder") << QStringLiteral("privado") << true;
        QTest::newRow("its parent") << QStringLiteral("2024") << true;
        QTest::newRow("above") << QStringLiteral("fotos") << true;
        QTest::newRow("the root") << QStringLiteral("/datos") << true;
        QTest::newRow("a sibling branch") << QStringLiteral("música") << false;
    }

    void flagsUpToTheRoot()
    {
        QFETCH(QString, folder);
        QFETCH(bool, flagged);
        Tree t;
        TreeModel model;
        model.setRoot(&t.root);
        // Maps the row's folder name to its node. Any other name, which here is only "/datos",
        // falls back to the root.
        const Node* node = folder == QStringLiteral("privado") ? t.hidden
            : folder == QStringLiteral("2024")                 ? t.year
            : folder == QStringLiteral("fotos")                ? t.fotos
            : folder == QStringLiteral("música")               ? t.music
                                                               : &t.root;
        const QModelIndex i = model.indexFor(node);
        const QString warning = QStringLiteral("Hay carpetas adentro que no se pudieron leer: puede ocupar más");
        // Columns 0, 2 and 3 share one tooltip: flagged rows show the warning and other rows show
        // the path with native separators. Column 1 always shows the size text instead.
        for (int column : {0, 2, 3}) {
            const QString tip = model.index(i.row(), column, i.parent()).data(Qt::ToolTipRole).toString();
            QCOMPARE(tip, flagged ? warning : QDir::toNativeSeparators(node->path()));
        }
        QCOMPARE(model.index(i.row(), 1, i.parent()).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("%1 ocupado en disco").arg(SizeFormat::both(node->sizeOnDisk)));
        // The bold weight and the fixed foreground colour appear only on flagged rows and only in
        // column 0, as the check on column 1's font confirms.
        QCOMPARE(i.data(Qt::FontRole).isValid(), flagged);
        QCOMPARE(i.data(Qt::ForegroundRole).isValid(), flagged);
        if (flagged) {
            QCOMPARE(i.data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
            QCOMPARE(i.data(Qt::ForegroundRole).value<QColor>(), QColor(QStringLiteral("#b56a00")));
        }
        QVERIFY(!model.index(i.row(), 1, i.parent()).data(Qt::FontRole).isValid());
        // Column 0 is left-aligned and vertically centred whether or not the row is flagged.
        QCOMPARE(i.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    }

    void texts()
    {
        Tree t;
        // Only 2024 gets a newest date, three days back. Every other node keeps an invalid
        // QDateTime.
        t.year->newest = QDateTime::currentDateTime().addDays(-3);
        TreeModel model;
        model.setRoot(&t.root);
        const QModelIndex year = model.indexFor(t.year);
        // The root named "/datos" shows as "datos" in the top row, without its leading path.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("datos"));
        QCOMPARE(year.data().toString(), QStringLiteral("2024"));
        QCOMPARE(model.index(year.row(), 1, year.parent()).data().toString(), SizeFormat::binary(600));
        QCOMPARE(model.index(year.row(), 2, year.parent()).data().toString(), QStringLiteral("%1 elementos").arg(3));
        QCOMPARE(model.index(year.row(), 3, year.parent()).data().toString(), QStringLiteral("%1 días").arg(3));
        // The root has no newest date, so its age column is empty.
        QVERIFY(model.index(0, 3).data().toString().isEmpty()); // no date
        // A file-system root shows its whole path.
        Node top;
        top.name = QStringLiteral("/");
        model.setRoot(&top);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("/"));
    }

    void shares()
    {
        Tree t;
        TreeModel model;
        model.setRoot(&t.root);
        QVERIFY(!model.index(0, 0).data(TreeModel::ShareRole).isValid()); // the root has none
        // A share is a node's size divided by its parent's size: fotos is 600 / 1000 = 0.6, 2024
        // is 600 / 600 = 1.0 and privado is 0 / 600 = 0.
        QCOMPARE(model.indexFor(t.fotos).data(TreeModel::ShareRole).toDouble(), 0.6);
        QCOMPARE(model.indexFor(t.year).data(TreeModel::ShareRole).toDouble(), 1.0);
        QCOMPARE(model.indexFor(t.hidden).data(TreeModel::ShareRole).toDouble(), 0.0);
        // vacía already has no children, so the clear only makes the setup explicit. The new child
        // then has a parent of size 0, and its share must read 0 rather than come from a division
        // by zero.
        t.empty->children.clear();
        Node* under = addChild(t.empty, QStringLiteral("nada"), 0); // a parent of size 0
        // The tree was changed under the model, so the root is set again before the new node is
        // looked up.
        model.setRoot(&t.root);
        QCOMPARE(model.indexFor(under).data(TreeModel::ShareRole).toDouble(), 0.0);
    }

    void ages_data()
    {
        QTest::addColumn<int>("daysAgo"); // -1 = tomorrow
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");

        QTest::newRow("0") << 0 << true << QStringLiteral("Hoy");
        QTest::newRow("1") << 1 << true << QStringLiteral("Ayer");
        QTest::newRow("2") << 2 << true << QStringLiteral("2 días");
        QTest::newRow("30") << 30 << true << QStringLiteral("30 días");
        QTest::newRow("31") << 31 << true << QStringLiteral("1 mes");
        QTest::newRow("60") << 60 << true << QStringLiteral("2 meses");
        QTest::newRow("359") << 359 << true << QStringLiteral("11 meses");
        QTest::newRow("360") << 360 << true << QStringLiteral("1 año");
        QTest::newRow("729") << 729 << true << QStringLiteral("1 año");
        QTest::newRow("730") << 730 << true << QStringLiteral("2 años");
        // -1 puts the date one day after today. It still reads "Hoy" rather than a negative age.
        QTest::newRow("future") << -1 << true << QStringLiteral("Hoy");
        // An invalid date must give an empty text; daysAgo plays no part in this row.
        QTest::newRow("none") << 0 << false << QString();
    }

    void ages()
    {
        QFETCH(int, daysAgo);
        QFETCH(bool, valid);
        QFETCH(QString, text);
        const QDate today(2024, 6, 15);
        // Each sample falls at 23:59 on the date daysAgo days before a fixed today. That date is
        // passed to ageText as its second argument, so the results do not depend on the real
        // clock.
        const QDateTime when = valid ? QDateTime(today.addDays(-daysAgo), QTime(23, 59)) : QDateTime();
        QCOMPARE(DiskUsage::ageText(when, today), text);
    }

    void itemsText_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << qint64(1) << QStringLiteral("1 elemento");
        QTest::newRow("none") << qint64(0) << QStringLiteral("0 elementos");
        QTest::newRow("grouped") << qint64(1234567) << QStringLiteral("1,234,567 elementos");
    }

    void itemsText()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(DiskUsage::itemsText(n), text);
    }

    // The name column: a 60-pixel share bar, filled in proportion, before
    // the name; the top row has none.
    void nameColumn()
    {
        Tree t;
        TreeModel model;
        model.setRoot(&t.root);
        QTreeView view;
        view.setModel(&model);
        // The delegate is parented to the view, which deletes it.
        view.setItemDelegateForColumn(0, new DiskUsage::NameDelegate(&view));
        view.setUniformRowHeights(true);
        view.resize(500, 300);
        view.setColumnWidth(0, 300);
        // Expanding everything makes the fotos row, which sits below the root, visible to
        // visualRect.
        view.expandAll();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect fotosRow = view.visualRect(model.indexFor(t.fotos));
        const QRect rootRow = view.visualRect(model.index(0, 0));
        QCOMPARE(fotosRow.height(), 34); // at least 34 high
        const QImage image = view.viewport()->grab().toImage();
        const int y = fotosRow.top() + 8; // inside the bar, above its text
        // 60 % of the bar is blue, from its left edge; the rest is not.
        const QColor filled(image.pixel(fotosRow.left() + 2 + 10, y));
        // fotos has a 0.6 share, so about 36 of the bar's 60 pixels are filled. The two samples
        // sit 2 + 10 and 2 + 55 pixels from the row's left edge, one inside the filled part and
        // one past it.
        const QColor rest(image.pixel(fotosRow.left() + 2 + 55, y));
        // "Blue" here means a strong blue channel with little red, which separates the fill from
        // the background.
        QVERIFY2(filled.blue() > 180 && filled.red() < 120, qPrintable(filled.name()));
        QVERIFY2(!(rest.blue() > 180 && rest.red() < 120), qPrintable(rest.name()));
        // The root row has no share, so it has no blue near its left edge.
        const QColor rootLeft(image.pixel(rootRow.left() + 12, rootRow.center().y()));
        QVERIFY2(!(rootLeft.blue() > 180 && rootLeft.red() < 120), qPrintable(rootLeft.name()));
        // A screenshot is saved only when TZN_SHOT_DIR is set.
        if (!qEnvironmentVariable("TZN_SHOT_DIR").isEmpty())
            view.grab().save(qEnvironmentVariable("TZN_SHOT_DIR") + QStringLiteral("/table.png"));
    }
};

TZN_TEST_MAIN(TestTreeModel)
#include "tst_treemodel.moc"
