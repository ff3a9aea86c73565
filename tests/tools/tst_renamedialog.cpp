/*
 * Tests the dialog that renames one item. It is built from the current name and preselects the
 * part before the last dot. On each change of the line edit it judges the trimmed text, enabling
 * OK only for a valid name that differs from the current one. A wrapped label named aviso appears
 * when the extension is removed, added or changed, growing the dialog, and gives back its height
 * when hidden. newName() returns the trimmed text, and the minimum width stays between 560 and
 * 1000.
 */
#include "tools/renamedialog.h"

#include "testenv.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog is expected to hold a single line edit; the first one found is used.
QLineEdit* editOf(RenameDialog& d)
{
    return d.findChild<QLineEdit*>();
}

QLabel* warningOf(RenameDialog& d)
{
    // Looked up by object name, so renaming that object breaks every check on the warning.
    return d.findChild<QLabel*>(QStringLiteral("aviso"));
}

QPushButton* okOf(RenameDialog& d)
{
    return d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

} // namespace

class TestRenameDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutAndStart()
    {
        RenameDialog d(QStringLiteral("informe.pdf"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Renombrar"));
        auto* box = d.findChild<QDialogButtonBox*>();
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Aceptar"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QCOMPARE(editOf(d)->text(), QStringLiteral("informe.pdf"));
        // OK starts disabled because the text still equals the current name.
        QVERIFY(!okOf(d)->isEnabled()); // the name has not changed yet
        QVERIFY(warningOf(d)->isHidden());
        QVERIFY(warningOf(d)->wordWrap());
    }

    void preselection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("selected");
        QTest::newRow("base name before the extension") << "informe.pdf" << "informe";
        QTest::newRow("up to the last dot") << "copia.tar.gz" << "copia.tar";
        // A name starting with a dot has no base name apart from its suffix, so all of it is
        // selected.
        QTest::newRow("dot file whole") << ".bashrc" << ".bashrc";
        QTest::newRow("no dot whole") << "LEEME" << "LEEME";
    }

    void preselection()
    {
        QFETCH(QString, name);
        QFETCH(QString, selected);
        RenameDialog d(name);
        QCOMPARE(editOf(d)->selectedText(), selected);
        QCOMPARE(editOf(d)->selectionStart(), 0);
    }

    void typingReplacesTheBaseName()
    {
        RenameDialog d(QStringLiteral("informe.pdf"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        editOf(d)->setFocus();
        // 7 is the length of informe, so typing replaces the base name and keeps .pdf.
        editOf(d)->setSelection(0, 7); // focusing may select all; put the preselection back
        QTest::keyClicks(editOf(d), QStringLiteral("balance"));
        QCOMPARE(d.newName(), QStringLiteral("balance.pdf"));
        QVERIFY(okOf(d)->isEnabled());
        QVERIFY(warningOf(d)->isHidden());
    }

    // Each row types a name over `current` and expects the OK button's
    // state and the warning (empty: hidden).
    void judging_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("warning");
        const QString removal = QStringLiteral(
            "Le está quitando la extensión «pdf». El sistema puede dejar de saber con qué programa abrirlo.");
        QTest::newRow("same extension") << "informe.pdf" << "balance.pdf" << true << "";
        QTest::newRow("the current name again") << "informe.pdf" << "informe.pdf" << false << "";
        // The text is trimmed before comparing, so surrounding spaces alone still count as the
        // current name.
        QTest::newRow("only spaces around it") << "informe.pdf" << "  informe.pdf  " << false << "";
        QTest::newRow("empty") << "informe.pdf" << "" << false << "";
        QTest::newRow("only spaces") << "informe.pdf" << "   " << false << "";
        QTest::newRow("slash, even with another extension") << "informe.pdf" << "a/b.txt" << false << "";
        QTest::newRow("dot") << "informe.pdf" << "." << false << "";
        QTest::newRow("dot dot") << "informe.pdf" << ".." << false << "";
        QTest::newRow("extension removed") << "informe.pdf" << "informe" << true << removal;
        QTest::newRow("extension added")
            << "LEEME" << "LEEME.txt" << true
            << "Le está agregando la extensión «txt», y el archivo no cambia de contenido por eso.";
        QTest::newRow("extension changed")
            << "informe.docx" << "informe.pdf" << true
            << "Está cambiando la extensión de «docx» a «pdf». El contenido del archivo no cambia, y puede dejar de "
               "abrirse con el programa que le corresponde.";
        // The extension is compared without letter case, so changing only its case gives no
        // warning; any case change still enables OK.
        QTest::newRow("letter case of the extension only") << "foto.JPG" << "foto.jpg" << true << "";
        QTest::newRow("letter case of the name only") << "foto.jpg" << "Foto.jpg" << true << "";
        // The dialog sees only a name, so a folder's dot is judged as an extension like a file's.
        QTest::newRow("a folder's dot counts too")
            << "Fotos.2025" << "Fotos.2026" << true
            << "Está cambiando la extensión de «2025» a «2026». El contenido del archivo no cambia, y puede dejar de "
               "abrirse con el programa que le corresponde.";
        QTest::newRow("dot file suffix is the whole name")
            << ".bashrc" << ".profile" << true
            << "Está cambiando la extensión de «bashrc» a «profile». El contenido del archivo no cambia, y puede "
               "dejar de abrirse con el programa que le corresponde.";
    }

    void judging()
    {
        QFETCH(QString, current);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, warning);
        RenameDialog d(current);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        editOf(d)->setText(typed);
        QCOMPARE(okOf(d)->isEnabled(), ok);
        QCOMPARE(warningOf(d)->isVisible(), !warning.isEmpty());
        if (!warning.isEmpty()) {
            QCOMPARE(warningOf(d)->text(), warning);
            // A shown warning reserves height so its wrapped lines fit; a hidden one gives that
            // height back.
            QVERIFY(warningOf(d)->minimumHeight() > 0);
        } else {
            QCOMPARE(warningOf(d)->minimumHeight(), 0);
        }
        // newName() trims the text even when OK stays disabled.
        QCOMPARE(d.newName(), typed.trimmed());
    }

    void warningComesAndGoes()
    {
        RenameDialog d(QStringLiteral("informe.pdf"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const int plain = d.height();
        editOf(d)->setText(QStringLiteral("informe"));
        QVERIFY(warningOf(d)->isVisible());
        // The dialog itself grows to make room for the warning.
        QVERIFY(d.height() > plain);
        editOf(d)->setText(QStringLiteral("otro.pdf"));
        QVERIFY(warningOf(d)->isHidden());
        QCOMPARE(warningOf(d)->minimumHeight(), 0);
    }

    void minimumWidth_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("short name: at least 560") << "a.txt" << 560 << 560;
        // Low equals high, so each row pins the exact width: a short name gets the floor of 560,
        // and a 400-character name is capped at 1000.
        QTest::newRow("very long name: at most 1000") << QString(400, QLatin1Char('x')) << 1000 << 1000;
    }

    void minimumWidth()
    {
        QFETCH(QString, name);
        QFETCH(int, low);
        QFETCH(int, high);
        RenameDialog d(name);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY2(d.minimumWidth() >= low, qPrintable(QString::number(d.minimumWidth())));
        QVERIFY2(d.minimumWidth() <= high, qPrintable(QString::number(d.minimumWidth())));
        QVERIFY(d.width() >= low);
    }

    void acceptAndReject()
    {
        RenameDialog d(QStringLiteral("a.txt"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        editOf(d)->setText(QStringLiteral(" b.txt "));
        QTest::mouseClick(okOf(d), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.newName(), QStringLiteral("b.txt"));

        RenameDialog e(QStringLiteral("a.txt"));
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        // Escape rejects through QDialog's own key handling.
        QTest::keyClick(&e, Qt::Key_Escape);
        QCOMPARE(e.result(), int(QDialog::Rejected));
    }
};

TZN_TEST_MAIN(TestRenameDialog)
#include "tst_renamedialog.moc"
