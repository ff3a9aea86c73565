/*
 * Drives the batch rename dialog through its own widgets, found by object name, and checks what
 * the preview table, the summary label, the apply button and the shared undo history show after
 * each change. The helpers read whole table columns, write into the editable new-name column,
 * answer a modal error box from a polling timer, and make chosen file moves fail through a test
 * hook. Each test builds its own temporary tree holding c.txt, a.txt and b.txt in that order, so
 * rows 0, 1 and 2 are always c, a and b. Tests that apply record the undo stack's depth or index
 * first, because that stack is a singleton shared by every test.
 */
#include "tools/batchrenamedialog.h"
#include "tools/batchrename.h"

#include "fs/undomanager.h"
#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QValidator>

namespace {

// The red the dialog uses for conflicting rows; it is the same colour as the "color: #d03030;"
// style sheet the summary gets on errors.
const QColor kConflict(0xd0, 0x30, 0x30);

template <typename T>
T* child(QDialog& d, const char* name)
{
    // Q_ASSERT only stops debug builds when no child has that object name; a release build returns
    // null here and the caller dereferences it.
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}

QTableWidget* table(QDialog& d)
{
    return child<QTableWidget>(d, "vistaPrevia");
}

QLabel* summary(QDialog& d)
{
    return child<QLabel>(d, "resumen");
}

QPushButton* applyButton(QDialog& d)
{
    // The apply button is found by its visible text "Aplicar" in the first button box, not by a
    // standard role, so renaming that label breaks every test that clicks it.
    for (QAbstractButton* b : d.findChild<QDialogButtonBox*>()->buttons()) {
        if (b->text() == QStringLiteral("Aplicar"))
            return qobject_cast<QPushButton*>(b);
    }
    return nullptr;
}

QStringList column(QDialog& d, int col)
{
    QStringList out;
    // Columns as the tests use them: 0 is the current name, 1 the new name and 2 the status text.
    // A row without an item in that column would be dereferenced as null.
    for (int r = 0; r < table(d)->rowCount(); ++r)
        out << table(d)->item(r, col)->text();
    return out;
}

// Writes a name into the "Nuevo nombre" cell of a row as an edit would,
// and lets the preview rebuild.
void typeName(QDialog& d, int row, const QString& text)
{
    table(d)->item(row, 1)->setText(text);
    // Processing events gives any queued preview rebuild a chance to run before the test reads the
    // table again.
    QCoreApplication::processEvents();
}

// Answers the next message box (the modal error window) and keeps its text.
struct BoxCatcher {
    QString title;
    QString text;
    QTimer timer;
    // The error box runs its own modal loop and blocks the click that opened it, so the answer has
    // to come from a timer started before that click. Every 10 ms it looks for the active modal
    // widget, keeps the title and text of the first message box it finds, closes it and stops, so
    // only one box is ever answered.
    BoxCatcher()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->done(0);
                timer.stop();
            }
        });
        timer.start();
    }
};

// Counts every move the rename makes, from zero, through the move hook. For each move number
// listed in `blocked`, it first writes a file with "intruso" at that move's target, so the move
// finds its target taken.
struct FailingMoves {
    int count = 0;
    explicit FailingMoves(QList<int> blocked)
    {
        // `blocked` is captured by value and `count` through `this`, so the object must outlive
        // every move made while the hook is set.
        BatchRename::Testing::setMoveHook([this, blocked](const QString&, const QString& target) {
            if (blocked.contains(count)) {
                QFile f(target);
                if (f.open(QIODevice::WriteOnly))
                    f.write("intruso");
            }
            ++count;
        });
    }
    // Clearing the hook on destruction lets later renames move normally; failedApply scopes the
    // object to the single click.
    ~FailingMoves() { BatchRename::Testing::setMoveHook({}); }
};

} // namespace

class TestBatchRenameDialog : public QObject {
    Q_OBJECT
private:
    // The files are created and returned as c, a, b, and the dialog keeps that order as its row
    // order.
    QStringList threeFiles(TempTree& t)
    {
        return {t.file(QStringLiteral("c.txt"), "c"), t.file(QStringLiteral("a.txt"), "a"),
                t.file(QStringLiteral("b.txt"), "b")};
    }

private Q_SLOTS:
    // With an empty pattern every row stays unchanged and greyed. Only the new-name column can be
    // edited, and each new-name item carries the file's full path under Qt::UserRole.
    void defaultsChangeNothing()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        QCOMPARE(d.windowTitle(), QStringLiteral("Renombrado por lotes (3 archivos)"));
        QVERIFY(d.minimumWidth() >= 700 && d.minimumHeight() >= 500);
        QCOMPARE(column(d, 0), (QStringList{"c.txt", "a.txt", "b.txt"})); // the order handed in
        QCOMPARE(column(d, 2), (QStringList{"Sin cambios", "Sin cambios", "Sin cambios"}));
        const QColor disabled = d.palette().color(QPalette::Disabled, QPalette::Text);
        QCOMPARE(table(d)->item(0, 1)->foreground().color(), disabled);
        QCOMPARE(table(d)->item(0, 2)->foreground().color(), disabled);
        QCOMPARE(summary(d)->text(), QStringLiteral("No hay cambios que aplicar."));
        QVERIFY(summary(d)->styleSheet().isEmpty());
        QVERIFY(!applyButton(d)->isEnabled());
        QVERIFY(child<QCheckBox>(d, "continuarSerie")->isChecked());
        QVERIFY(!child<QCheckBox>(d, "usarRegex")->isChecked());
        QCOMPARE(child<QSpinBox>(d, "paso")->value(), 1);
        QCOMPARE(child<QSpinBox>(d, "relleno")->value(), 2);
        QVERIFY(!(table(d)->item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(table(d)->item(0, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(table(d)->item(0, 2)->flags() & Qt::ItemIsEditable));
        // Row 1 holds a.txt because of the c, a, b order from threeFiles.
        QCOMPARE(table(d)->item(1, 1)->data(Qt::UserRole).toString(), t.path(QStringLiteral("a.txt")));
    }

    // The counter {#} starts at 1 with a padding of 2, so the three rows read 01, 02 and 03. A
    // plain rename leaves the status column blank.
    void numberedPatternAndEmptyStart()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        child<QLineEdit>(d, "patron")->setText(QStringLiteral("{#} {name}.{ext}"));
        const QStringList numbered{"01 c.txt", "02 a.txt", "03 b.txt"};
        QCOMPARE(column(d, 1), numbered);
        QCOMPARE(column(d, 2), (QStringList{"", "", ""}));
        QCOMPARE(summary(d)->text(), QStringLiteral("Se renombrarán 3 archivo(s)."));
        QVERIFY(applyButton(d)->isEnabled());
        child<QLineEdit>(d, "inicio")->clear();
        // A cleared start field is not taken as an empty start: the options report "1", so the
        // numbering stays 01, 02, 03.
        QCOMPARE(d.options().start, QStringLiteral("1"));
        QCOMPARE(column(d, 1), numbered);
        child<QSpinBox>(d, "relleno")->setValue(3);
        // With padding 3 the first counter becomes "001".
        QCOMPARE(column(d, 1).first(), QStringLiteral("001 c.txt"));
    }

    void startFieldAcceptsOnlyCounters()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        QLineEdit* start = child<QLineEdit>(d, "inicio");
        start->clear();
        // keyClicks sends one key at a time, so the validator drops each refused character on its
        // own: '-' and '.' go, and every key after the eighth kept character is refused.
        QTest::keyClicks(start, QStringLiteral("2a-b.c9xyz12345"));
        QCOMPARE(start->text(), QStringLiteral("2abc9xyz")); // eight characters, letters and digits only
        // Letters outside ASCII are refused too (typed through the validator,
        // since the test keyboard knows only Latin-1 keys).
        QString accented = QStringLiteral("añ");
        int pos = 0;
        QCOMPARE(start->validator()->validate(accented, pos), QValidator::Invalid);
    }

    // A name typed by hand is trimmed, shown in bold and kept when the pattern changes. A blank or
    // null entry hands the row back to the pattern.
    void handWrittenNames()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        child<QLineEdit>(d, "patron")->setText(QStringLiteral("n-{name}.{ext}"));
        typeName(d, 1, QStringLiteral("  mio.txt  "));
        QCOMPARE(table(d)->item(1, 1)->text(), QStringLiteral("mio.txt")); // stored trimmed
        QVERIFY(table(d)->item(1, 1)->font().bold());
        QVERIFY(!table(d)->item(0, 1)->font().bold());
        // Fixed against the pattern.
        child<QLineEdit>(d, "patron")->setText(QStringLiteral("m-{name}.{ext}"));
        // Rows 0 and 2 follow the new "m-" pattern, while row 1 keeps the typed "mio.txt".
        QCOMPARE(column(d, 1), (QStringList{"m-c.txt", "mio.txt", "m-b.txt"}));
        // Blank returns the row to the pattern.
        typeName(d, 1, QStringLiteral("   "));
        QCOMPARE(table(d)->item(1, 1)->text(), QStringLiteral("m-a.txt"));
        QVERIFY(!table(d)->item(1, 1)->font().bold());
        typeName(d, 1, QStringLiteral("x.txt"));
        // A null string clears the override just as a blank one does.
        typeName(d, 1, QString());
        QCOMPARE(table(d)->item(1, 1)->text(), QStringLiteral("m-a.txt"));
    }

    // Two rows typed to the same name are both marked "Nombre repetido", and the summary counts
    // marked rows: 2 here. Row 1 has no name of its own and no pattern, so it stays "Sin cambios".
    void conflictsBlockApplying()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        typeName(d, 0, QStringLiteral("igual.txt"));
        typeName(d, 2, QStringLiteral("igual.txt"));
        QCOMPARE(column(d, 2), (QStringList{"Nombre repetido", "Sin cambios", "Nombre repetido"}));
        QCOMPARE(table(d)->item(0, 1)->foreground().color(), kConflict);
        QCOMPARE(table(d)->item(0, 2)->foreground().color(), kConflict);
        QCOMPARE(summary(d)->text(), QStringLiteral("2 conflicto(s): corrija el patrón para poder aplicar."));
        QCOMPARE(summary(d)->styleSheet(), QStringLiteral("color: #d03030;"));
        QVERIFY(!applyButton(d)->isEnabled());
    }

    // A pattern ending in a number continues the series while "continuarSerie" is checked: 07, 08,
    // 09. Unchecked, all three rows get informe-07.txt, so all three conflict.
    void seriesOptionToggles()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        child<QLineEdit>(d, "patron")->setText(QStringLiteral("informe-07.{ext}"));
        QCOMPARE(column(d, 1), (QStringList{"informe-07.txt", "informe-08.txt", "informe-09.txt"}));
        child<QCheckBox>(d, "continuarSerie")->setChecked(false);
        QCOMPARE(column(d, 2), (QStringList{"Nombre repetido", "Nombre repetido", "Nombre repetido"}));
        QCOMPARE(summary(d)->text(), QStringLiteral("3 conflicto(s): corrija el patrón para poder aplicar."));
        QVERIFY(!applyButton(d)->isEnabled());
    }

    // The search text means nothing special until regex mode is on. An invalid expression empties
    // the preview and blocks applying. A valid one with a capture group supports a \1
    // back-reference in the replacement.
    void invalidRegex()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        child<QLineEdit>(d, "buscar")->setText(QStringLiteral("(sin"));
        QCOMPARE(table(d)->rowCount(), 3); // no regex yet: a plain text that matches nothing
        child<QCheckBox>(d, "usarRegex")->setChecked(true);
        // An invalid expression leaves no rows at all, rather than three unchanged ones.
        QCOMPARE(table(d)->rowCount(), 0);
        QVERIFY(summary(d)->text().startsWith(QStringLiteral("Expresión regular inválida: ")));
        QCOMPARE(summary(d)->styleSheet(), QStringLiteral("color: #d03030;"));
        QVERIFY(!applyButton(d)->isEnabled());
        child<QLineEdit>(d, "buscar")->setText(QStringLiteral("^(\\w)"));
        child<QLineEdit>(d, "reemplazar")->setText(QStringLiteral("X\\1"));
        // ^(\w) captures the first letter and "X\1" puts an X before it: c.txt becomes Xc.txt.
        QCOMPARE(column(d, 1), (QStringList{"Xc.txt", "Xa.txt", "Xb.txt"}));
    }

    // Apply, then one undo step of the shared history restores every name.
    void applyAndUndo()
    {
        TempTree t;
        const QStringList paths = threeFiles(t);
        const QStringList before = t.listing();
        QUndoStack* stack = UndoManager::instance().stack();
        // Only the growth of the stack is checked, since earlier tests may already have pushed
        // steps.
        const int depth = stack->count();

        BatchRenameDialog d(paths);
        // Shift the names one place: c>a, a>b, b>d, which only works through
        // temporary names.
        typeName(d, 0, QStringLiteral("a.txt"));
        typeName(d, 1, QStringLiteral("b.txt"));
        typeName(d, 2, QStringLiteral("d.txt"));
        QCOMPARE(summary(d)->text(), QStringLiteral("Se renombrarán 3 archivo(s)."));
        // The click applies the renames and accepts the dialog; the contents then show which file
        // went where.
        QTest::mouseClick(applyButton(d), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("c"));
        QCOMPARE(t.read(QStringLiteral("b.txt")), QByteArray("a"));
        QCOMPARE(t.read(QStringLiteral("d.txt")), QByteArray("b"));
        // The whole batch is a single undo step.
        QCOMPARE(stack->count(), depth + 1);

        stack->undo();
        // Comparing the full listing also checks that no temporary name is left after the undo.
        QCOMPARE(t.listing(), before);
        QCOMPARE(t.read(QStringLiteral("c.txt")), QByteArray("c"));
        QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("a"));
        QCOMPARE(t.read(QStringLiteral("b.txt")), QByteArray("b"));

        // A later redo renames the same way again.
        stack->redo();
        QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("c"));
        QCOMPARE(t.read(QStringLiteral("d.txt")), QByteArray("b"));
        stack->undo();
        QCOMPARE(t.listing(), before);
    }

    // Moves for three renames: 0-2 into temporary names, 3-5 to the new
    // names, then the moves back (after a failure at 5: 6 and 7 new names
    // back to temporary ones, 8-10 temporary names back to the old ones).
    void failedApply_data()
    {
        // `blocked` holds zero-based move numbers for FailingMoves. `firstLine` must appear
        // somewhere in the error text before `lastLine`, which is the text's final line; {R} in it
        // stands for the temporary root.
        QTest::addColumn<QList<int>>("blocked");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("phase 1 fails, everything back")
            << QList<int>{1} << "No se renombró ningún archivo." << "No se pudo renombrar a.txt";
        QTest::newRow("phase 2 fails, everything back")
            << QList<int>{5} << "No se renombró ningún archivo." << "No se pudo renombrar b.txt a n-b.txt";
        QTest::newRow("a move back fails too")
            << QList<int>{5, 10}
            << "No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno."
            << "{R}/c.txt no pudo volver a su nombre y quedó como {R}/c (2).txt";
    }

    void failedApply()
    {
        QFETCH(QList<int>, blocked);
        QFETCH(QString, firstLine);
        QFETCH(QString, lastLine);
        TempTree t;
        const QStringList paths = threeFiles(t);
        QUndoStack* stack = UndoManager::instance().stack();
        // The index, not the count, is compared, so a step pushed and then dropped would still
        // show.
        const int index = stack->index();

        BatchRenameDialog d(paths);
        // The dialog is shown and exposed so that the error box opens as the active modal widget
        // the catcher polls for.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        child<QLineEdit>(d, "patron")->setText(QStringLiteral("n-{name}.{ext}"));
        BoxCatcher box;
        {
            // The hook lives only for this click; the checks below run with normal moves.
            FailingMoves failing(blocked);
            QTest::mouseClick(applyButton(d), Qt::LeftButton);
        }
        QCOMPARE(box.title, QStringLiteral("Renombrado por lotes"));
        const QStringList lines = box.text.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(firstLine), qPrintable(box.text));
        QString last = lastLine;
        // The expected last line carries the temporary root in place of {R}.
        last.replace(QStringLiteral("{R}"), t.root());
        QCOMPARE(lines.last(), last);
        // The summary line comes before the per-file lines.
        QVERIFY(lines.indexOf(firstLine) < lines.size() - 1);
        // The dialog stays open with a fresh preview, and the failed batch
        // left no step in the history.
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(stack->index(), index);
        // One blocked move means everything went back. Two means c ended up at "c (2).txt", and no
        // temporary ".tzn-rename-" name may remain in the listing.
        if (blocked.size() == 1) {
            QCOMPARE(t.read(QStringLiteral("c.txt")), QByteArray("c"));
            QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("a"));
            QCOMPARE(t.read(QStringLiteral("b.txt")), QByteArray("b"));
        } else {
            QCOMPARE(t.read(QStringLiteral("c (2).txt")), QByteArray("c"));
            QVERIFY(!t.listing().join(QLatin1Char(' ')).contains(QStringLiteral(".tzn-rename-")));
        }
        QCOMPARE(table(d)->rowCount(), 3);
    }

    // A conflict that arises after the last preview stops the apply
    // silently; the refreshed table shows it.
    void conflictAfterPreviewStopsSilently()
    {
        TempTree t;
        BatchRenameDialog d(threeFiles(t));
        child<QLineEdit>(d, "patron")->setText(QStringLiteral("n-{name}.{ext}"));
        QVERIFY(applyButton(d)->isEnabled());
        // The taken name is created after the preview was built, so only the check made inside
        // onApply can see it.
        t.file(QStringLiteral("n-a.txt"), "otro");
        // No catcher is running here, so a message box would block the test; the apply has to stop
        // without one.
        d.onApply();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The rebuilt preview marks row 1 (a.txt, which would become n-a.txt) as "Ya existe".
        QCOMPARE(column(d, 2).at(1), QStringLiteral("Ya existe"));
        QVERIFY(!applyButton(d)->isEnabled());
        QCOMPARE(t.read(QStringLiteral("a.txt")), QByteArray("a"));
    }
};

TZN_TEST_MAIN(TestBatchRenameDialog)
#include "tst_batchrenamedialog.moc"
