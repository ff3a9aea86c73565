// The status line, hidden entries, the embedded tree and re-translation.
#include "panelaccess.h"

#include "base/filetreeview.h"
#include "temptree.h"
#include "testenv.h"

#include <QFileSystemModel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

// Turns every Spanish source text into "<text>#" so that a re-translation
// shows.
class MarkingTranslator : public QTranslator {
public:
    // Only FilePanel texts are marked; the null string returned for other contexts lets Qt fall
    // back to the other installed translators.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "FilePanel") != 0)
            return QString();
        return QString::fromUtf8(source) + QLatin1Char('#');
    }
    // QTranslator reports itself empty when it has no loaded file, so this translator says
    // otherwise, since it has no file behind it.
    bool isEmpty() const override { return false; }
};

} // namespace

// m_spanish is installed once for the whole case and never removed, so every test starts from the
// Spanish interface.
class TestPanelStatus : public QObject {
    Q_OBJECT
    QTranslator m_spanish;
private Q_SLOTS:
    // The program always runs with an interface translation; Spanish is
    // the default one.
    void initTestCase()
    {
        // Number and date formats default to US English; the Spanish tests switch the locale
        // themselves.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_spanish.load(QStringLiteral(":/i18n/tzn_es")));
        QCoreApplication::installTranslator(&m_spanish);
    }

    // The count is a plural text, in the number format of the language.
    void countsInPlural_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("text");
        // Plural forms set 1 apart from 0 and 2; the Spanish 1000 is expected without a group
        // separator, while the English one reads 1,000.
        QTest::newRow("es 0") << "es" << 0 << "0 elementos — 0 sel., 0 bytes";
        QTest::newRow("es 1") << "es" << 1 << "1 elemento — 0 sel., 0 bytes";
        QTest::newRow("es 2") << "es" << 2 << "2 elementos — 0 sel., 0 bytes";
        QTest::newRow("es 1000") << "es" << 1000 << "1000 elementos — 0 sel., 0 bytes";
        QTest::newRow("en 0") << "en" << 0 << "0 items — 0 sel., 0 bytes";
        QTest::newRow("en 1") << "en" << 1 << "1 item — 0 sel., 0 bytes";
        QTest::newRow("en 2") << "en" << 2 << "2 items — 0 sel., 0 bytes";
        QTest::newRow("en 1000") << "en" << 1000 << "1,000 items — 0 sel., 0 bytes";
    }

    void countsInPlural()
    {
        QFETCH(QString, language);
        QFETCH(int, entries);
        QFETCH(QString, text);
        TempTree t;
        const QString folder = t.dir(QStringLiteral("d"));
        for (int i = 0; i < entries; ++i)
            t.file(QStringLiteral("d/f%1").arg(i));
        QTranslator english;
        // The current default locale is kept so the guard can put it back.
        const QLocale before;
        // English means installing the English translator over Spanish, under the US locale
        // already set; Spanish needs only the locale, because its translator is already installed.
        if (language == QLatin1String("en")) {
            QVERIFY(english.load(QStringLiteral(":/i18n/tzn_en")));
            QCoreApplication::installTranslator(&english);
        } else {
            QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        }
        // The guard runs even when a failed QCOMPARE returns early, so later tests are not left in
        // another language or locale.
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&english);
            QLocale::setDefault(before);
        });
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(folder);
        QVERIFY(x.waitListed());
        // QTRY is used because the status text is updated only after the listing has finished.
        QTRY_COMPARE(x.status()->text(), text);
    }

    // Sizes, dates and type names in the details view follow the interface
    // language, also when it changes while the folder is shown.
    void detailsFollowTheLanguage()
    {
        TempTree t;
        // 1536 bytes is 1.5 KiB, shown with two decimals, as 1,50 in Spanish and 1.50 in English.
        const QString file = t.file(QStringLiteral("d/informe.txt"), QByteArray(1536, 'x'));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // A fixed modification time gives the date column a known text in both languages.
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 12), QTime(9, 5)), QFileDevice::FileModificationTime));
        f.close();
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        QTranslator english;
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&english);
            QLocale::setDefault(before);
        });
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        const QModelIndex row = x.model()->index(file);
        auto cell = [&](int column) { return row.siblingAtColumn(column).data().toString(); };
        QCOMPARE(cell(1), QStringLiteral("1,50 KiB"));
        QCOMPARE(cell(3), QStringLiteral("12 de dic de 2026 9:05"));

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(english.load(QStringLiteral(":/i18n/tzn_en")));
        // The wait below relies on the model sending dataChanged for the shown cells when the
        // language changes.
        QSignalSpy changed(x.model(), &QAbstractItemModel::dataChanged);
        QCoreApplication::installTranslator(&english); // sends the language change
        QTRY_VERIFY(!changed.isEmpty());
        QCOMPARE(cell(1), QStringLiteral("1.50 KiB"));
        QCOMPARE(cell(3), QStringLiteral("Dec 12, 2026 9:05 AM"));
    }

    void countsAndSelectionSize()
    {
        TempTree t;
        t.file(QStringLiteral("d/a"), QByteArray(1000, 'a'));
        t.file(QStringLiteral("d/b"), QByteArray(2000, 'b'));
        // The three sizes add up to 3048 bytes, but only a and b are selected below.
        t.file(QStringLiteral("d/c"), QByteArray(48, 'c'));
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        QTRY_COMPARE(x.status()->text(), QStringLiteral("3 elementos — 0 sel., 0 bytes"));
        QCOMPARE(x.status()->toolTip(), QStringLiteral("0 bytes"));

        QSignalSpy sel(&p, &FilePanel::selectionChanged);
        x.select({QStringLiteral("a"), QStringLiteral("b")});
        // a plus b is 3000 bytes: 3000/1024 ≈ 2.93 KiB in the status text, and 3.00 kB in decimal
        // units in the tooltip.
        QTRY_COMPARE(x.status()->text(), QStringLiteral("3 elementos — 2 sel., 2.93 KiB"));
        QCOMPARE(x.status()->toolTip(), QStringLiteral("3.00 kB"));
        QVERIFY(!sel.isEmpty());
        // The signal carries the number of selected entries and their byte total.
        QCOMPARE(sel.last().at(0).toInt(), 2);
        QCOMPARE(sel.last().at(1).toLongLong(), 3000);

        // Escape clears the selection and the status follows at once.
        p.show();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        x.details()->setFocus();
        QTest::keyClick(x.details(), Qt::Key_Escape);
        QVERIFY(p.selectedFiles().isEmpty());
        // No QTRY is used here: the status must already match when the key click returns.
        QCOMPARE(x.status()->text(), QStringLiteral("3 elementos — 0 sel., 0 bytes"));

        // New entries show through the folder watch; the count follows.
        t.file(QStringLiteral("d/e"), "e");
        QTRY_COMPARE(x.status()->text(), QStringLiteral("4 elementos — 0 sel., 0 bytes"));
    }

    void hiddenEntriesOnDemand()
    {
        TempTree t;
        t.file(QStringLiteral("d/visible"), "v");
        t.file(QStringLiteral("d/.oculto"), "h");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        // The dot-file is filtered out until hidden entries are asked for.
        QCOMPARE(x.model()->rowCount(x.details()->rootIndex()), 1);
        p.setShowHidden(true);
        QTRY_COMPARE(x.model()->rowCount(x.details()->rootIndex()), 2);
        QVERIFY(x.model()->filter().testFlag(QDir::Hidden));

        // Asking again for what is already set does not list again.
        QSignalSpy loaded(x.model(), &PanelFileModel::directoryLoaded);
        p.setShowHidden(true);
        QTest::qWait(50);
        QCOMPARE(loaded.size(), 0);

        p.setShowHidden(false);
        QTRY_COMPARE(x.model()->rowCount(x.details()->rootIndex()), 1);
    }

    void embeddedTreeFollowsTheTab()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        const QString b = t.dir(QStringLiteral("B"));
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.navigateTo(a);
        QVERIFY(!p.embeddedTreeVisible());
        // Returns the path of the tree's current index, or an empty string if the tree's model is
        // not a QFileSystemModel.
        auto current = [&] {
            auto* m = qobject_cast<QFileSystemModel*>(x.embeddedTree()->model());
            return m ? m->filePath(x.embeddedTree()->currentIndex()) : QString();
        };
        // Showing the tree brings its current index to the folder the panel is showing.
        p.setEmbeddedTreeVisible(true);
        QVERIFY(p.embeddedTreeVisible());
        QTRY_COMPARE(current(), a);
        p.navigateTo(b);
        QTRY_COMPARE(current(), b);
        p.setEmbeddedTreeVisible(false);
        p.navigateTo(a);
        // After the tree is hidden, it keeps the last folder it was following.
        QCOMPARE(current(), b); // hidden: navigation leaves it alone
    }

    void languageChangeRetranslates()
    {
        FilePanel p;
        PanelTestAccess x(p);
        MarkingTranslator tr;
        // Installed last, this translator is asked first, so every FilePanel text becomes its
        // source text plus '#'.
        QCoreApplication::installTranslator(&tr); // sends the language change
        QCoreApplication::processEvents();
        QCOMPARE(x.back()->text(), QStringLiteral("Atrás#"));
        QCOMPARE(x.back()->toolTip(), QStringLiteral("Atrás#"));
        QCOMPARE(x.viewActions().at(3)->text(), QStringLiteral("Íconos por fecha#"));
        QCOMPARE(x.pathEdit()->placeholderText(), QStringLiteral("Ruta…#"));
        bool newTab = false;
        bool tree = false;
        // The new-tab and tree buttons are found by their tooltips among all of the panel's tool
        // buttons.
        for (QToolButton* b : p.findChildren<QToolButton*>()) {
            newTab |= b->toolTip() == QStringLiteral("Nueva pestaña (Ctrl+T)#");
            tree |= b->toolTip() == QStringLiteral("Mostrar/ocultar árbol de directorios#");
        }
        QVERIFY(newTab);
        QVERIFY(tree);
        // Removing the translator sends another language change, and the texts go back to plain
        // Spanish.
        QCoreApplication::removeTranslator(&tr);
        QCoreApplication::processEvents();
        QCOMPARE(x.back()->text(), QStringLiteral("Atrás"));
    }
};

TZN_TEST_MAIN(TestPanelStatus)
#include "tst_panelstatus.moc"
