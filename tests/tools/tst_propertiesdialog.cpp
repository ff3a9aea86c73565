// The properties window of files, folders (a real count in the background,
// unreadable folders, counting again) and a volume root (/dev/shm), and
// its requests to analyse the space.

#include "tools/propertiesdialog.h"

#include "base/darkmode.h"
#include "base/sizeformat.h"
#include "diskusage/pie3d.h"
#include "diskusage/usagebar.h"
#include "fs/fileops.h"
#include "privileges.h"
#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Upper bound in milliseconds for every wait in this file, both for the dialog's background counts
// and for the scan hook's semaphore.
constexpr int kWaitMs = 30000;

// The form row whose label reads `label`: (layout, row), or (null, -1).
std::pair<QFormLayout*, int> rowOf(QWidget& d, const QString& label)
{
    // Searches every form layout under the dialog, so rows inside the disk group box are found
    // too. The label text must match exactly, colon included, and the first match in findChildren
    // order wins.
    for (QFormLayout* form : d.findChildren<QFormLayout*>()) {
        for (int r = 0; r < form->rowCount(); ++r) {
            QLayoutItem* item = form->itemAt(r, QFormLayout::LabelRole);
            auto* l = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            if (l && l->text() == label)
                return {form, r};
        }
    }
    return {nullptr, -1};
}

// The value label of a row (in the disk section: the one beside the swatch).
QLabel* valueLabel(QWidget& d, const QString& label)
{
    const auto [form, row] = rowOf(d, label);
    if (!form)
        return nullptr;
    // A field that is itself a QLabel is returned as is. A composite field yields the last QLabel
    // found among its children.
    QWidget* field = form->itemAt(row, QFormLayout::FieldRole)->widget();
    if (auto* l = qobject_cast<QLabel*>(field))
        return l;
    return field->findChildren<QLabel*>().last();
}

QString valueOf(QWidget& d, const QString& label)
{
    QLabel* l = valueLabel(d, label);
    // A missing row becomes a marker text instead of a null dereference, so a QCOMPARE on it fails
    // with a readable value.
    return l ? l->text() : QStringLiteral("<no row>");
}

bool rowVisible(QWidget& d, const QString& label)
{
    const auto [form, row] = rowOf(d, label);
    // False both when no row carries that label and when the row exists but QFormLayout hides it,
    // as with the Reservado row on a volume that reserves nothing.
    return form && form->isRowVisible(row);
}

QLabel* warningLabel(QWidget& d)
{
    // The warning is recognised only by its exact stylesheet string, so changing that style in the
    // dialog breaks every caller of this helper.
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->styleSheet() == QStringLiteral("color: #b56a00;"))
            return l;
    return nullptr;
}

QPushButton* button(QWidget& d, const QString& text)
{
    // Buttons are matched by their exact visible text, ellipsis character included. Null when none
    // matches, which the file tests use to check that a button is absent.
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void keep(QWidget& w, const QString& name)
{
    // Pictures are written only when TZN_SHOT_DIR is set; for example the name props-file-dark is
    // saved in that folder as props-file-dark.png.
    const QString dir = qEnvironmentVariable("TZN_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Holds every background scan at its start. The hook counts waiting scans in held and blocks each
// on gate until a permit is released or kWaitMs runs out, so a test can observe a count in
// progress.
struct Hold {
    QSemaphore gate;
    std::atomic<int> held{0};
    Hold()
    {
        // The hook captures this, so it must be cleared before the Hold is destroyed.
        DiskUsage::Testing::setBeforeScanHook([this](const QString&) {
            ++held;
            gate.tryAcquire(1, kWaitMs);
            --held;
        });
    }
    ~Hold()
    {
        // Releases more permits than the tests here ever hold scans, so every blocked hook
        // returns. Waiting for zero running threads before clearing the hook keeps a finishing
        // thread from calling a lambda whose Hold is gone.
        gate.release(100);
        TestWait::until([] { return DiskUsage::Testing::runningThreads() == 0; }, kWaitMs);
        DiskUsage::Testing::setBeforeScanHook({});
    }
};

} // namespace

class TestPropertiesDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sizes and dates are compared against text built with the default locale. Fixing it to US
        // English makes digit grouping predictable, e.g. 5000 as 5,000.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void files_data()
    {
        // The type label is built from the last suffix only, uppercased, and a name without a
        // suffix gets the bare word.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::newRow("suffix") << QStringLiteral("foto.jpg") << QStringLiteral("Archivo JPG");
        QTest::newRow("two suffixes: the last") << QStringLiteral("copia.tar.gz") << QStringLiteral("Archivo GZ");
        QTest::newRow("no suffix") << QStringLiteral("LEEME") << QStringLiteral("Archivo");
    }

    void files()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        TempTree t;
        const QString path = t.file(name, QByteArray(5000, 'x'));
        std::unique_ptr<PropertiesDialog> d(new PropertiesDialog(path, nullptr));
        QCOMPARE(d->windowTitle(), QStringLiteral("Propiedades — %1").arg(name));
        QCOMPARE(d->minimumWidth(), 460);
        QCOMPARE(valueOf(*d, QStringLiteral("Ruta:")), path);
        QCOMPARE(valueOf(*d, QStringLiteral("Tipo:")), type);
        QCOMPARE(valueOf(*d, QStringLiteral("Tamaño:")), SizeFormat::both(5000));
        QCOMPARE(valueLabel(*d, QStringLiteral("Tamaño:"))->toolTip(), QStringLiteral("5,000 bytes"));
        const QFileInfo info(path);
        QCOMPARE(valueOf(*d, QStringLiteral("Modificado:")), QLocale().toString(info.lastModified(), QLocale::LongFormat));
        // Not every file system records a birth time. When QFileInfo gives an invalid one, a dash
        // is expected instead of a date.
        const QDateTime born = info.birthTime();
        QCOMPARE(valueOf(*d, QStringLiteral("Creado:")),
                 born.isValid() ? QLocale().toString(born, QLocale::LongFormat) : QStringLiteral("—"));
        // A single file has nothing to count, so no count runs and the refresh button, the analyse
        // button and the disk group box are all absent.
        QVERIFY(!d->isCounting());
        QVERIFY(!button(*d, QStringLiteral("Actualizar")));
        QVERIFY(!button(*d, QStringLiteral("Analizar espacio…")));
        QVERIFY(!d->findChild<QGroupBox*>());
    }

    // "En disco:" is the space the blocks take, not the file's size.
    void fileOnDisk()
    {
        TempTree t;
        const QString path = t.path(QStringLiteral("disperso"));
        // Builds a sparse file: ftruncate sets the size to 8 << 20 = 8,388,608 bytes while only
        // the first byte is written, so few blocks are allocated.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(::ftruncate(fd, 8 << 20) == 0);
        QVERIFY(::pwrite(fd, "x", 1, 0) == 1);
        ::close(fd);
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        PropertiesDialog d(path, nullptr);
        QCOMPARE(valueOf(d, QStringLiteral("Tamaño:")), SizeFormat::both(8 << 20));
        // st_blocks counts 512-byte units; e.g. 8 blocks mean 4096 bytes on disk, against the
        // 8,388,608-byte size.
        QCOMPARE(valueOf(d, QStringLiteral("En disco:")), SizeFormat::both(qint64(st.st_blocks) * 512));
        // Guards the premise: if both values agreed, this test could not tell the on-disk row from
        // the size row.
        QVERIFY(qint64(st.st_blocks) * 512 < (8 << 20));
    }

    void folderCounts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("content");
        // The inspected folder is not counted itself. In the second row only sub and sub/deeper
        // count, and the singular carpeta is used for one.
        QTest::newRow("one file, no folder") << QStringList{"solo"} << QStringLiteral("1 archivo, 0 carpetas");
        QTest::newRow("three files, two folders")
            << QStringList{"a", "sub/b", "sub/deeper/c"} << QStringLiteral("3 archivos, 2 carpetas");
        QTest::newRow("one folder") << QStringList{"x/y", "z"} << QStringLiteral("2 archivos, 1 carpeta");
    }

    void folderCounts()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, content);
        TempTree t;
        qint64 logical = 0;
        // Each file gets 1000 times its position in bytes, so three files total 1000 + 2000 + 3000
        // = 6000, the expected logical size.
        for (int i = 0; i < files.size(); ++i) {
            t.file(QStringLiteral("f/") + files[i], QByteArray(1000 * (i + 1), 'x'));
            logical += 1000 * (i + 1);
        }
        // open() returns a heap dialog whose count starts at once. The test never frees it:
        // closing must lead to its deletion.
        auto* d = PropertiesDialog::open(t.path(QStringLiteral("f")), nullptr);
        QSignalSpy done(d, &PropertiesDialog::countFinished);
        QCOMPARE(valueOf(*d, QStringLiteral("Tipo:")), QStringLiteral("Carpeta"));
        // A signal the spy has already caught is accepted without waiting, since a wait would
        // otherwise run until the timeout.
        QVERIFY(done.count() == 1 || done.wait(kWaitMs));
        QVERIFY(!d->isCounting());
        QVERIFY(button(*d, QStringLiteral("Actualizar"))->isEnabled());
        QCOMPARE(valueOf(*d, QStringLiteral("Contenido:")), content);
        QCOMPARE(valueOf(*d, QStringLiteral("Tamaño:")), SizeFormat::both(logical));
        QCOMPARE(valueLabel(*d, QStringLiteral("Tamaño:"))->toolTip(), QStringLiteral("%1 bytes").arg(QLocale().toString(logical)));
        QVERIFY(!warningLabel(*d)->isVisible());
        QPointer<PropertiesDialog> gone(d);
        d->close();
        // QPointer becomes null when the dialog is destroyed. QTRY_VERIFY keeps the event loop
        // running, so a deferred deletion after close() can happen.
        QTRY_VERIFY(gone.isNull());
    }

    void unreadableFolders()
    {
        TempTree t;
        t.file(QStringLiteral("f/ok"), "1");
        // section(…, 0, -2) drops the last path part, giving the folder that holds the created
        // file; e.g. …/f/uno/x becomes …/f/uno.
        const QString one = t.file(QStringLiteral("f/uno/x"), "2").section(QLatin1Char('/'), 0, -2);
        const QString two = t.file(QStringLiteral("f/dos/y"), "3").section(QLatin1Char('/'), 0, -2);
        const QString self = t.file(QStringLiteral("cerrada/z"), "4").section(QLatin1Char('/'), 0, -2);
        // Clearing every permission makes uno and dos unreadable inside f, and makes cerrada
        // itself unreadable for the second dialog.
        for (const QString& p : {one, two, self})
            QFile::setPermissions(p, QFileDevice::Permissions());
        std::unique_ptr<PropertiesDialog> d, closed;
        {
            // As root, permission bits would not stop reading. DacDrop gives up that override for
            // its scope, and the test is skipped when it cannot.
            DacDrop drop;
            if (!drop.holds())
                QSKIP("cannot drop root's rights over permissions here");
            d.reset(new PropertiesDialog(t.path(QStringLiteral("f")), nullptr));
            closed.reset(new PropertiesDialog(self, nullptr));
        }
        // Owner rights are only given back after both counts have ended, so neither count could
        // read the closed folders.
        QVERIFY(TestWait::until([&] { return !d->isCounting() && !closed->isCounting(); }, kWaitMs));
        for (const QString& p : {one, two, self})
            QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        d->show();
        QLabel* warning = warningLabel(*d);
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(),
                 QStringLiteral("<a href=\"#\">2 carpetas no se pudieron leer: lo que hay en ellas no está sumado.</a>"));
        // Emitting linkActivated stands in for a click on the link. It must open a list of the
        // unreadable folders, one row each.
        emit warning->linkActivated(QStringLiteral("#"));
        auto* list = d->findChild<QTreeWidget*>();
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 2);
        // The unreadable folders still count as folders, while their files do not: one file, ok,
        // and two folders.
        QCOMPARE(valueOf(*d, QStringLiteral("Contenido:")), QStringLiteral("1 archivo, 2 carpetas"));

        // When the inspected folder itself cannot be read, the size row gives the reason and the
        // other two rows fall back to a dash.
        QCOMPARE(valueOf(*closed, QStringLiteral("Tamaño:")), QStringLiteral("No se pudo leer: falta permiso"));
        QCOMPARE(valueOf(*closed, QStringLiteral("En disco:")), QStringLiteral("—"));
        QCOMPARE(valueOf(*closed, QStringLiteral("Contenido:")), QStringLiteral("—"));
    }

    // Counting again while a count hangs abandons it at once; only the new
    // count is shown; closing during a count returns at once.
    void refreshMidCount()
    {
        TempTree t;
        t.file(QStringLiteral("f/a"), QByteArray(3000, 'a'));
        // Created before the dialog, so that the dialog's very first scan is already held.
        Hold hold;
        auto* d = PropertiesDialog::open(t.path(QStringLiteral("f")), nullptr);
        QSignalSpy done(d, &PropertiesDialog::countFinished);
        QVERIFY(TestWait::until([&] { return hold.held.load() == 1; }, kWaitMs));
        QVERIFY(d->isCounting());
        QVERIFY(!button(*d, QStringLiteral("Actualizar"))->isEnabled());
        QCOMPARE(valueOf(*d, QStringLiteral("Tamaño:")), QStringLiteral("Contando…"));

        // A file added now can only show up in a count started after this point, which tells the
        // new count's result apart from the abandoned one.
        t.file(QStringLiteral("f/b"), QByteArray(1000, 'b'));
        d->refresh(); // the held count is abandoned
        // The abandoned scan is still blocked, so two scans are held at once, and both permits are
        // released together.
        QVERIFY(TestWait::until([&] { return hold.held.load() == 2; }, kWaitMs));
        hold.gate.release(2);
        QVERIFY(done.wait(kWaitMs));
        QVERIFY(TestWait::until([] { return DiskUsage::Testing::runningThreads() == 0; }, kWaitMs));
        // Delivers any queued result of the abandoned scan. The signal count staying at one shows
        // that scan reports nothing.
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 1);
        QCOMPARE(valueOf(*d, QStringLiteral("Contenido:")), QStringLiteral("2 archivos, 0 carpetas"));

        d->refresh();
        // The earlier scans have returned, so held is back to one for this fresh count.
        QVERIFY(TestWait::until([&] { return hold.held.load() == 1; }, kWaitMs));
        QPointer<PropertiesDialog> gone(d);
        d->close();
        QTRY_VERIFY(gone.isNull()); // while the count still hangs
        // The scan is still blocked after the dialog is gone, so close() did not wait for it. The
        // Hold destructor releases it afterwards.
        QCOMPARE(hold.held.load(), 1);
    }

    void showsReserved_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("reserved");
        QTest::addColumn<bool>("shown");
        // Reserved space is shown from one thousandth of the total upward: 1000 of 1,000,000 is
        // shown, 999 is not, and a zero total never shows it.
        QTest::newRow("exactly a thousandth") << qint64(1000000) << qint64(1000) << true;
        QTest::newRow("just below") << qint64(1000000) << qint64(999) << false;
        QTest::newRow("none") << qint64(1000000) << qint64(0) << false;
        QTest::newRow("five percent") << qint64(1000000) << qint64(50000) << true;
        QTest::newRow("no capacity") << qint64(0) << qint64(0) << false;
    }

    void showsReserved()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, reserved);
        QFETCH(bool, shown);
        QCOMPARE(PropertiesDialog::showsReserved(total, reserved), shown);
    }

    // /dev/shm: a volume root with its disk section; tmpfs reserves nothing.
    void volumeRoot()
    {
        const QString shm = QStringLiteral("/dev/shm");
        if (!FileOps::isMountPoint(shm))
            QSKIP("/dev/shm is not a mounted volume here");
        std::unique_ptr<PropertiesDialog> d(new PropertiesDialog(shm, nullptr));
        QSignalSpy done(d.get(), &PropertiesDialog::countFinished);
        QCOMPARE(d->windowTitle(), QStringLiteral("Propiedades — shm"));
        // The disk section widens the dialog to 760, against 460 for a file.
        QCOMPARE(d->minimumWidth(), 760);
        QCOMPARE(valueOf(*d, QStringLiteral("Tipo:")), QStringLiteral("Disco o volumen montado"));
        QVERIFY(d->findChild<QGroupBox*>());
        QCOMPARE(d->findChild<QGroupBox*>()->title(), QStringLiteral("Disco"));
        const QStorageInfo volume(shm);
        QVERIFY(valueOf(*d, QStringLiteral("Sistema de archivos:")).startsWith(QStringLiteral("tmpfs")));
        QCOMPARE(valueOf(*d, QStringLiteral("Capacidad:")), SizeFormat::both(volume.bytesTotal()));
        // The used row carries an amount and a share joined by a spaced dash, ending in a percent
        // sign.
        QVERIFY(valueOf(*d, QStringLiteral("Ocupado:")).contains(QStringLiteral(" — ")));
        QVERIFY(valueOf(*d, QStringLiteral("Ocupado:")).endsWith(QLatin1Char('%')));
        // Free equal to available means nothing is reserved. So the reserved row must be hidden,
        // though it keeps its tooltip, while the free row stays visible.
        QCOMPARE(volume.bytesFree(), volume.bytesAvailable());
        QVERIFY(!rowVisible(*d, QStringLiteral("Reservado:")));
        QVERIFY(rowVisible(*d, QStringLiteral("Libre:")));
        QCOMPARE(valueLabel(*d, QStringLiteral("Reservado:"))->toolTip(),
                 QStringLiteral("Lugar que el sistema de archivos se guarda para sí: no está ocupado por archivos ni "
                                "disponible para el usuario."));
        QVERIFY(done.count() == 1 || done.wait(kWaitMs));
        QVERIFY(valueOf(*d, QStringLiteral("Contado archivo por archivo:")) != QStringLiteral("Contando…"));

        // The pie, the bar and the button all ask for the analysis of the
        // path as it was given.
        QSignalSpy analyze(d.get(), &PropertiesDialog::analyzeRequested);
        d->show();
        // The clicks on the pie and the bar need the window exposed, so that the widgets have real
        // geometry.
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        auto* pie = d->findChild<DiskUsage::Pie3D*>();
        auto* bar = d->findChild<DiskUsage::UsageBar*>();
        QTest::mouseClick(pie, Qt::LeftButton, {}, pie->rect().center());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->rect().center());
        button(*d, QStringLiteral("Analizar espacio…"))->click();
        // One request per click, each carrying /dev/shm exactly as it was given to the dialog.
        QCOMPARE(analyze.count(), 3);
        for (const auto& args : std::as_const(analyze))
            QCOMPARE(args.first().toString(), shm);
        QCOMPARE(pie->used() + pie->freeBytes() + pie->reserved(), volume.bytesTotal());
    }

    // Offscreen pictures of the three kinds, light and dark.
    void grabs()
    {
        if (qEnvironmentVariable("TZN_SHOT_DIR").isEmpty())
            QSKIP("set TZN_SHOT_DIR to keep the pictures");
        TempTree t;
        const QString file = t.file(QStringLiteral("informe.pdf"), QByteArray(12345, 'p'));
        t.file(QStringLiteral("carpeta/a/b"), QByteArray(40000, 'x'));
        for (bool dark : {false, true}) {
            qApp->setPalette(dark ? DarkMode::palette() : QApplication::style()->standardPalette());
            const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            for (const auto& [path, name] : {std::pair{file, QStringLiteral("props-file")},
                                             std::pair{t.path(QStringLiteral("carpeta")), QStringLiteral("props-folder")},
                                             std::pair{QStringLiteral("/dev/shm"), QStringLiteral("props-volume")}}) {
                PropertiesDialog d(path, nullptr);
                d.show();
                // Pictures are taken only after the count ends, so the sizes shown are final.
                QVERIFY(TestWait::until([&] { return !d.isCounting(); }, kWaitMs));
                QCoreApplication::processEvents(); // the fitting step after the count
                keep(d, name + suffix);
            }
        }
        // Puts the standard palette back so the dark one does not carry over.
        qApp->setPalette(QApplication::style()->standardPalette());
    }
};

TZN_TEST_MAIN(TestPropertiesDialog)
#include "tst_propertiesdialog.moc"
