// The search window offscreen: its form and texts, the criteria it builds,
// input errors, a real search from start to end, stopping, a restart that
// never gets rows of the earlier search, failures, and sorting.
#include "searchdialogaccess.h"
#include "testenv.h"

#include "base/sizeformat.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QtTest>

#include <stdexcept>

namespace {

// The exact stylesheet the dialog puts on the status label for errors; tests compare it as text,
// and an empty stylesheet means no error is shown.
const QString kRed = QStringLiteral("color: #d03030;");

// Fills only the path, the size and a fixed modification value; the other fields keep their
// defaults.
Search::Hit hit(const QString& path, qint64 size = 1)
{
    Search::Hit h;
    h.path = path;
    h.size = size;
    h.modified = 1700000000000;
    return h;
}

// Walks up from the field through its parents to the first QFormLayout that has a label for it,
// and returns that label's text, or an empty string if none is found.
QString labelOf(QWidget* field)
{
    for (QWidget* w = field; w; w = w->parentWidget())
        if (auto* form = qobject_cast<QFormLayout*>(w->layout()))
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
                return label->text();
    return QString();
}

} // namespace

class TestSearchDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void formAndTexts()
    {
        SearchDialog d(m_tree.root(), nullptr);
        // Gives the test access to the dialog's child widgets and its running state.
        SearchDialogTestAccess a(d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Buscar archivos"));
        QCOMPARE(d.minimumSize(), QSize(700, 500));
        QCOMPARE(a.status()->text(), QStringLiteral("Listo"));
        QVERIFY(a.searchButton()->isEnabled());
        QVERIFY(a.searchButton()->isDefault());
        QVERIFY(!a.stopButton()->isEnabled());
        QCOMPARE(a.folder()->text(), m_tree.root());
        QCOMPARE(labelOf(a.name()), QStringLiteral("Nombre (comodines):"));
        QCOMPARE(labelOf(a.extensions()), QStringLiteral("Extensiones:"));
        QCOMPARE(a.name()->placeholderText(), QStringLiteral("*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"));
        QCOMPARE(a.maxSize()->placeholderText(), QStringLiteral("sin límite"));
        QVERIFY(a.subfolders()->isChecked());
        QCOMPARE(a.results()->headerItem()->text(3), QStringLiteral("Modificado"));
        // The range starts 30 days back, and both date editors stay disabled until the date check
        // box is ticked.
        QCOMPARE(a.fromDate()->date(), QDate::currentDate().addDays(-30));
        QVERIFY(!a.fromDate()->isEnabled() && !a.toDate()->isEnabled());
        a.dateCheck()->setChecked(true);
        QVERIFY(a.fromDate()->isEnabled() && a.toDate()->isEnabled());

        // An empty folder leaves the current one in place.
        d.setFolder(QString());
        QCOMPARE(a.folder()->text(), m_tree.root());
        d.setFolder(QStringLiteral("/otra"));
        QCOMPARE(a.folder()->text(), QStringLiteral("/otra"));

        // A change of language while idle shows "Listo" again.
        a.status()->setText(QStringLiteral("x"));
        // sendEvent delivers the event synchronously, so the label can be checked right after.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&d, &change);
        QCOMPARE(a.status()->text(), QStringLiteral("Listo"));
    }

    void criteriaFromTheForm()
    {
        // Folder, name and size are all given with surrounding blanks; currentOptions trims each
        // of them.
        SearchDialog d(QStringLiteral("  /tmp  "), nullptr);
        SearchDialogTestAccess a(d);
        a.name()->setText(QStringLiteral("  *.txt "));
        a.minSize()->setText(QStringLiteral(" 12 "));
        Search::Options o = d.currentOptions();
        QCOMPARE(o.folder, QStringLiteral("/tmp"));
        QCOMPARE(o.namePattern, QStringLiteral("*.txt"));
        QCOMPARE(o.minSize, 12);
        // An empty maximum means no limit and maps to the largest qint64, while '0' below is taken
        // as a real limit of zero bytes.
        QCOMPARE(o.maxSize, std::numeric_limits<qint64>::max());
        QVERIFY(!o.modifiedFrom.isValid() && !o.modifiedTo.isValid());
        a.maxSize()->setText(QStringLiteral("0"));
        a.dateCheck()->setChecked(true);
        a.fromDate()->setDate(QDate(2024, 2, 28));
        a.toDate()->setDate(QDate(2024, 3, 1));
        o = d.currentOptions();
        QCOMPARE(o.maxSize, 0);
        // From starts at midnight and To ends at the last millisecond of its day, so both whole
        // days are included.
        QCOMPARE(o.modifiedFrom, QDateTime(QDate(2024, 2, 28), QTime(0, 0)));
        QCOMPARE(o.modifiedTo, QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59, 999)));
        // Unchecked, the dates shown are ignored.
        a.dateCheck()->setChecked(false);
        QVERIFY(!d.currentOptions().modifiedFrom.isValid());
    }

    void inputErrors_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("minSize");
        QTest::addColumn<QString>("maxSize");
        QTest::addColumn<QString>("message");
        const QString root = m_tree.root();
        // Every row must fail on start, before the engine is called.
        QTest::newRow("empty folder") << "" << "" << "" << "" << "La carpeta de búsqueda no existe: ";
        // Sizes accept only whole byte counts; units and decimals get the same message, which
        // quotes the raw text.
        QTest::newRow("maximum with a unit") << root << "" << "" << "10 MB"
                                             << "El tamaño debe ser un número entero de bytes: 10 MB";
        QTest::newRow("minimum with decimals") << root << "" << "1.5" << ""
                                               << "El tamaño debe ser un número entero de bytes: 1.5";
        QTest::newRow("malformed wildcard set") << root << "[z-a]" << "" << ""
                                                << "Expresión regular inválida en el nombre: range out of order in character class";
        QTest::newRow("sizes crossed") << root << "" << "5" << "4" << "El tamaño mínimo es mayor que el máximo.";
    }
    void inputErrors()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, minSize);
        QFETCH(QString, maxSize);
        QFETCH(QString, message);
        int runs = 0;
        // The swap puts this lambda in place of the engine: it receives the options, a cancel
        // check and a sink that takes hits in batches, and returns a summary.
        SearchDialogTestAccess::EngineSwap swap([&](const Search::Options&, const Search::CancelCheck&,
                                                    const Search::BatchSink& sink) {
            ++runs;
            sink({hit(m_tree.path(QStringLiteral("uno")))});
            return Search::Summary();
        });
        SearchDialog d(folder, nullptr);
        SearchDialogTestAccess a(d);
        a.name()->setText(name);
        a.minSize()->setText(minSize);
        a.maxSize()->setText(maxSize);
        // Calling the slot directly runs validation the same way the Buscar button does.
        d.onStartSearch();
        QCOMPARE(a.status()->text(), message);
        QCOMPARE(a.status()->styleSheet(), kRed);
        QVERIFY(!a.running());
        // A failed validation never reaches the engine.
        QCOMPARE(runs, 0);
        // The message stays red until a start succeeds.
        a.folder()->setText(m_tree.root());
        a.name()->clear();
        a.minSize()->clear();
        a.maxSize()->clear();
        // Waits for a search that runs to its end; the stub's single hit gives the count of one.
        QVERIFY(a.searchAndWait());
        QCOMPARE(runs, 1);
        QCOMPARE(a.status()->styleSheet(), QString());
        QCOMPARE(a.status()->text(), QStringLiteral("1 resultado(s) encontrado(s)."));
    }

    // The real engine on a real tree: rows, their columns, the final count
    // and sorting by size and time as numbers.
    void realSearch()
    {
        TempTree tree;
        // Days 9 and 10 sort the other way round as text in most formats.
        const QDateTime t0(QDate(2022, 1, 2), QTime(3, 4));
        // Each file gets a controlled size and modification time, so the sort orders below are
        // known in advance.
        tree.file(QStringLiteral("nueve.txt"), QByteArray(9, 'a'), QDateTime(QDate(2022, 1, 9), QTime(3, 4)));
        tree.file(QStringLiteral("diez.txt"), QByteArray(10, 'a'), QDateTime(QDate(2022, 1, 10), QTime(3, 4)));
        tree.file(QStringLiteral("sub/cien.txt"), QByteArray(2000, 'a'), t0);
        // A folder named like a match is listed once folders are checked; with subfolders on by
        // default, the four matches are nueve, diez, cien and carpeta.txt, while otro.dat is left
        // out.
        tree.dir(QStringLiteral("sub/carpeta.txt"));
        tree.file(QStringLiteral("otro.dat"));
        SearchDialog d(tree.root(), nullptr);
        SearchDialogTestAccess a(d);
        a.name()->setText(QStringLiteral("*.txt"));
        a.folders()->setChecked(true);
        QVERIFY(a.searchAndWait());
        QCOMPARE(a.status()->text(), QStringLiteral("4 resultado(s) encontrado(s)."));
        QCOMPARE(a.hitCount(), 4);
        QVERIFY(a.searchButton()->isEnabled() && !a.stopButton()->isEnabled());
        QTreeWidgetItem* cien = a.row(QStringLiteral("cien.txt"));
        QVERIFY(cien);
        // Column 1 holds the parent folder, column 2 the size formatted by SizeFormat::binary,
        // column 3 the short locale time, and column 0 keeps the full path under Qt::UserRole.
        QCOMPARE(cien->text(1), tree.path(QStringLiteral("sub")));
        QCOMPARE(cien->text(2), SizeFormat::binary(2000));
        QCOMPARE(cien->text(3), QLocale().toString(t0, QLocale::ShortFormat));
        QCOMPARE(cien->data(0, Qt::UserRole).toString(), tree.path(QStringLiteral("sub/cien.txt")));
        QTreeWidgetItem* folder = a.row(QStringLiteral("carpeta.txt"));
        // A folder row leaves the size cell empty.
        QVERIFY(folder && folder->text(2).isEmpty());

        // Sizes 9, 10 and 2000 sort as numbers, not as text, and the folder without a size comes
        // first.
        a.results()->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(a.rowNames(), (QStringList{"carpeta.txt", "nueve.txt", "diez.txt", "cien.txt"}));
        // Descending by time puts January 10 before January 9 and January 2, an order text
        // comparison of those days would not give.
        a.results()->sortByColumn(3, Qt::DescendingOrder);
        QCOMPARE(a.rowNames(), (QStringList{"carpeta.txt", "diez.txt", "nueve.txt", "cien.txt"}));
    }

    // Stop while rows still come: the list keeps the rows shown so far;
    // the next search shows only its own rows.
    void stopThenRestart()
    {
        // Atomics because the lambda runs on another thread while this one polls.
        std::atomic<bool> release{false};
        std::atomic<int> runs{0};
        SearchDialogTestAccess::EngineSwap swap([&](const Search::Options& o, const Search::CancelCheck&,
                                                    const Search::BatchSink& sink) {
            // The first run sends one batch, blocks until release, then sends another batch
            // despite the stop; the second run sends a single batch.
            if (++runs == 1) {
                sink({hit(o.folder + QStringLiteral("/viejo1"))});
                while (!release)
                    QThread::msleep(2);
                // Ignores the stop for one more batch.
                sink({hit(o.folder + QStringLiteral("/viejo2"))});
                return Search::Summary();
            }
            sink({hit(o.folder + QStringLiteral("/nuevo"))});
            return Search::Summary();
        });
        SearchDialog d(m_tree.root(), nullptr);
        SearchDialogTestAccess a(d);
        // The window must be active so that the key clicks below reach the name field.
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.onStartSearch();
        QVERIFY(a.running());
        QCOMPARE(a.status()->text(), QStringLiteral("Buscando..."));
        // Waits until the first batch appears as a row.
        QVERIFY(TestWait::until([&] { return a.results()->topLevelItemCount() == 1; }));
        QCOMPARE(a.status()->text(), QStringLiteral("Buscando... 1 encontrado(s)"));
        // Sorting stays off while rows arrive, and it is turned back on when the search ends.
        QVERIFY(!a.results()->isSortingEnabled());
        // Buscar (or Return in a field) while running does nothing.
        QTest::keyClick(a.name(), Qt::Key_Return);
        d.onStartSearch();
        QCOMPARE(runs.load(), 1);

        // After Detener, both buttons stay disabled until the engine returns.
        QTest::mouseClick(a.stopButton(), Qt::LeftButton);
        QVERIFY(!a.stopButton()->isEnabled());
        QVERIFY(!a.searchButton()->isEnabled());
        release = true;
        QVERIFY(TestWait::until([&] { return !a.running(); }));
        // The batch sent after the stop is not shown, so the count stays at one.
        QCOMPARE(a.status()->text(), QStringLiteral("Detenido: 1 resultado(s)."));
        QCOMPARE(a.rowNames(), QStringList{"viejo1"});
        QVERIFY(a.results()->isSortingEnabled());

        a.name()->setFocus();
        // Return in a field starts a search once the dialog is idle.
        QTest::keyClick(a.name(), Qt::Key_Return);
        QVERIFY(TestWait::until([&] { return runs == 2 && !a.running(); }));
        // Only the new run's row is shown; nothing from the stopped run remains.
        QCOMPARE(a.rowNames(), QStringList{"nuevo"});
        QCOMPARE(a.status()->text(), QStringLiteral("1 resultado(s) encontrado(s)."));
    }

    void endings_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("style");
        QTest::newRow("normal") << false << 0 << "2 resultado(s) encontrado(s)." << "";
        QTest::newRow("unreadable folders") << false << 3
                                            << "2 resultado(s) encontrado(s). No se pudieron leer 3 carpeta(s)." << "";
        // An engine exception becomes a red failure message that still counts the hits delivered
        // before it, and their rows stay.
        QTest::newRow("exception") << true << 0 << "La búsqueda falló tras 2 resultado(s)." << kRed;
    }
    void endings()
    {
        QFETCH(bool, throws);
        QFETCH(int, unreadable);
        QFETCH(QString, status);
        QFETCH(QString, style);
        SearchDialogTestAccess::EngineSwap swap([&](const Search::Options& o, const Search::CancelCheck&,
                                                    const Search::BatchSink& sink) {
            sink({hit(o.folder + QStringLiteral("/a")), hit(o.folder + QStringLiteral("/b"))});
            if (throws)
                throw std::runtime_error("disco");
            Search::Summary s;
            s.unreadableFolders = unreadable;
            return s;
        });
        SearchDialog d(m_tree.root(), nullptr);
        SearchDialogTestAccess a(d);
        QVERIFY(a.searchAndWait());
        QCOMPARE(a.status()->text(), status);
        QCOMPARE(a.status()->styleSheet(), style);
        QCOMPARE(a.results()->topLevelItemCount(), 2);
    }

    // Closing hides the window; the search goes on and its rows are there
    // when it is shown again. Destroying it cancels the task.
    void closingKeepsTheSearch()
    {
        std::atomic<bool> release{false};
        std::atomic<bool> sawCancel{false};
        SearchDialogTestAccess::EngineSwap swap([&](const Search::Options& o, const Search::CancelCheck& cancelled,
                                                    const Search::BatchSink& sink) {
            // Holds the run until release or a cancel request.
            while (!release && !cancelled())
                QThread::msleep(2);
            sawCancel = cancelled();
            if (!sawCancel)
                sink({hit(o.folder + QStringLiteral("/tarde"))});
            return Search::Summary();
        });
        {
            SearchDialog d(m_tree.root(), nullptr);
            SearchDialogTestAccess a(d);
            d.show();
            d.onStartSearch();
            // Closing only hides the window; the engine keeps running.
            d.close();
            QVERIFY(!d.isVisible());
            release = true;
            QVERIFY(TestWait::until([&] { return !a.running(); }));
            QCOMPARE(a.rowNames(), QStringList{"tarde"});
            QVERIFY(!sawCancel);
            // This second run stays blocked until the cancel check turns true.
            release = false;
            d.onStartSearch();
        }
        // Leaving the block destroyed the dialog while its search was running; this waits until
        // that cancel reaches the lambda.
        QVERIFY(TestWait::until([&] { return sawCancel.load(); }));
        // Lets the engine task finish before release, sawCancel and the swap go out of scope,
        // since the lambda still refers to them.
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    TempTree m_tree;
};

TZN_TEST_MAIN(TestSearchDialog)
#include "tst_searchdialog.moc"
