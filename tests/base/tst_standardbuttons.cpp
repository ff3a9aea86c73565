/*
 * Checks that standard dialog-button texts follow the interface language. Translators built from
 * small tables are installed and removed at run time, and boxes must then show translated texts,
 * untranslated source texts, or custom texts of their own. switchTo keeps at most one test
 * translator installed, and cleanup removes it after each test so every test starts from the
 * source texts. StandardButtons::install runs once before any box is made. One test keeps a box
 * open while the language changes and waits for the new texts to appear.
 */
#include "base/standardbuttons.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

namespace {

// Translates the "QPlatformTheme" context from a table, as the extra library
// translations of an interface language do.
class TableTranslator : public QTranslator {
public:
    explicit TableTranslator(QHash<QString, QString> table)
        : m_table(std::move(table))
    {
    }
    // The translator loads no file, so isEmpty is overridden to report that it holds translations.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Only this context is answered. A null string means there is no translation, and the
        // source text is shown, as the untranslated rows expect.
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return QString();
        return m_table.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_table;
};

// Every text differs from its source, even "&No (es)", so a test can tell a translated button from
// an untranslated one; only this table holds "Yes to &All".
const QHash<QString, QString> kSpanish{
    {"OK", "Aceptar"},      {"&Yes", "&Sí"},        {"&No", "&No (es)"},         {"Cancel", "Cancelar"},
    {"Save", "Guardar"},    {"Close", "Cerrar"},    {"Yes to &All", "Sí a &todo"}, {"Apply", "Aplicar"},
};
// "OK (de)" likewise differs from the source "OK".
const QHash<QString, QString> kGerman{
    {"OK", "OK (de)"}, {"&Yes", "&Ja"}, {"&No", "&Nein"}, {"Cancel", "Abbrechen"}, {"Save", "Speichern"},
    {"Close", "Schließen"}, {"Apply", "Anwenden"},
};

} // namespace

class TestStandardButtons : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TableTranslator> m_translator;

    void switchTo(const QHash<QString, QString>& table)
    {
        // The translator is removed from the application before reset frees it, so the application
        // never holds a pointer to a deleted translator.
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        // An empty table installs nothing, which leaves the source texts.
        if (!table.isEmpty()) {
            m_translator = std::make_unique<TableTranslator>(table);
            QCoreApplication::installTranslator(m_translator.get());
        }
    }

private Q_SLOTS:
    void initTestCase() { StandardButtons::install(qApp); }
    void cleanup() { switchTo({}); }

    void shownBoxInLanguage_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");

        QTest::newRow("yes with its mnemonic") << int(QDialogButtonBox::Yes) << "&Sí";
        QTest::newRow("no with its mnemonic") << int(QDialogButtonBox::No) << "&No (es)";
        QTest::newRow("yes to all") << int(QDialogButtonBox::YesToAll) << "Sí a &todo";
        QTest::newRow("ok") << int(QDialogButtonBox::Ok) << "Aceptar";
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << "Cancelar";
        // Neither table holds these sources, so the button keeps its English text.
        QTest::newRow("untranslated keeps the source text") << int(QDialogButtonBox::RestoreDefaults) << "Restore Defaults";
        QTest::newRow("untranslated save all") << int(QDialogButtonBox::SaveAll) << "Save All";
    }

    void shownBoxInLanguage()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        switchTo(kSpanish);
        // The button travels through the data table as an int and is cast back to the flag types
        // here.
        QDialogButtonBox box{QDialogButtonBox::StandardButtons(button)};
        box.show();
        QCOMPARE(box.button(QDialogButtonBox::StandardButton(button))->text(), text);
    }

    void ownTextKept()
    {
        switchTo(kSpanish);
        QDialog dialog;
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        box->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Convertir"));
        // A text the program set before retitle or show must survive both; only standard texts are
        // replaced, as the Cancel button shows.
        StandardButtons::retitle(box);
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Convertir"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Convertir"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    }

    void languageSwitchWhileOpen()
    {
        switchTo(kSpanish);
        QDialog dialog;
        auto* box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close | QDialogButtonBox::Apply, &dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(box->button(QDialogButtonBox::Save)->text(), QStringLiteral("Guardar"));

        switchTo(kGerman);
        // The new texts reach an already open box only after the switch, so they are awaited
        // rather than checked at once.
        QVERIFY(TestWait::until([&] { return box->button(QDialogButtonBox::Save)->text() == QLatin1String("Speichern"); }));
        QCOMPARE(box->button(QDialogButtonBox::Close)->text(), QStringLiteral("Schließen"));
        QCOMPARE(box->button(QDialogButtonBox::Apply)->text(), QStringLiteral("Anwenden"));

        // Back to the source texts when the language has no translation.
        switchTo({});
        QVERIFY(TestWait::until([&] { return box->button(QDialogButtonBox::Save)->text() == QLatin1String("Save"); }));
    }

    void retitleLeavesForeignTextsAndMissingButtons()
    {
        // A box without some of the buttons, and a null box, are fine.
        StandardButtons::retitle(nullptr);
        QDialogButtonBox box(QDialogButtonBox::Help);
        box.button(QDialogButtonBox::Help)->setText(QStringLiteral("Ayuda del diálogo"));
        switchTo(kSpanish);
        // Help is in neither table and carries its own text, which retitle must leave alone.
        StandardButtons::retitle(&box);
        QCOMPARE(box.button(QDialogButtonBox::Help)->text(), QStringLiteral("Ayuda del diálogo"));
    }
};

TZN_TEST_MAIN(TestStandardButtons)
#include "tst_standardbuttons.moc"
