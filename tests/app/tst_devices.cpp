// The "Dispositivos" section: volume selection, lsblk output recorded from
// two util-linux generations, the rows it gives, and mounting, unmounting
// and ejecting through stand-in programs put first on PATH. Each stand-in
// is a script that records its arguments and answers like the real program.
#include "app/devicescan.h"
#include "app/placessidebar.h"

#include "temptree.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using DeviceScan::Mount;
using DeviceScan::Volume;

namespace {

// Scans and stand-in programs are separate processes and threads: on a
// loaded machine a chain of them (program, 300 ms rescan delay, volume
// scan, lsblk) can take far longer than it does alone.
constexpr int kScanWaitMs = 30000;

// Reads a file from the test data folder; on failure it returns an empty array, which the callers'
// isEmpty checks catch.
QByteArray fixture(const QString& name)
{
    QFile f(TestEnv::dataDir() + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The default size of 1 << 30 (1073741824 bytes) keeps a volume from being dropped as empty; the
// rows that test that case pass 0.
Mount mount(const QString& root, const QByteArray& device, const QByteArray& fs, qint64 size = 1 << 30,
            const QByteArray& subvolume = QByteArray())
{
    Mount m;
    m.rootPath = root;
    m.device = device;
    m.fsType = fs;
    m.bytesTotal = size;
    m.subvolume = subvolume;
    return m;
}

// The root paths in the order the list holds them, so the comparisons also check the order.
QStringList roots(const QList<Volume>& list)
{
    QStringList out;
    for (const Volume& v : list)
        out << v.rootPath;
    return out;
}

// MatchRecursive finds the rows under the section headers too; when several rows match, the first
// one is returned.
QTreeWidgetItem* rowWithText(QTreeWidget* tree, const QString& text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Separators come out as "-", so a whole menu layout can be compared as one list.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QAction* actionNamed(const QList<QAction*>& actions, const QString& text)
{
    for (QAction* a : actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

class TestDevices : public QObject {
    Q_OBJECT
private:
    // Put first on PATH by init(); mount, unmount and eject are expected to go through udisksctl.
    QString m_bin;       // stand-ins with udisksctl
    // Put first on PATH by tests that need the plain mount, umount and eject commands.
    QString m_plainBin;  // stand-ins without udisksctl
    QString m_records;   // where the stand-ins write their arguments
    // The PATH found at start-up; each test puts one of the two folders in front of it.
    QString m_originalPath;

    // Each script first writes its arguments to <name>.args, one per line and overwriting, so only
    // the last run is kept, then adds a line to <name>.calls, so runs can be counted, and finally
    // runs its body.
    void writeScript(const QString& folder, const QString& name, const QString& body)
    {
        const QString path = folder + QLatin1Char('/') + name;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n");
        f.write(QStringLiteral("printf '%s\\n' \"$@\" > '%1/%2.args'\n").arg(m_records, name).toUtf8());
        f.write(QStringLiteral("echo x >> '%1/%2.calls'\n").arg(m_records, name).toUtf8());
        f.write(body.toUtf8());
        f.close();
        // Owner-only read, write and execute, so the sidebar can run the script.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList recordedArgs(const QString& name) const
    {
        QFile f(m_records + QLatin1Char('/') + name + QStringLiteral(".args"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the piece after the final newline, so a run with arguments "-b" and
        // "/dev/sdb1" gives exactly those two entries.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    int calls(const QString& name) const
    {
        QFile f(m_records + QLatin1Char('/') + name + QStringLiteral(".calls"));
        // One line per run, so the newline count is the number of runs; 0 when the program never
        // ran.
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }

    void clearRecords()
    {
        // The folder is emptied and made again before each test, so argument files and run counts
        // start from nothing.
        QDir(m_records).removeRecursively();
        QDir().mkpath(m_records);
    }

    // The stand-in answers: set per test through files the scripts read.
    void setAnswer(const QString& name, int exitCode, const QByteArray& out, const QByteArray& err)
    {
        // records/../answers is the answers folder that initTestCase makes and that the scripts
        // read; init() does not empty it, so an answer stays in force for later tests until it is
        // set again.
        QFile o(m_records + QStringLiteral("/../answers/") + name + QStringLiteral(".out"));
        QVERIFY(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
        o.write(out);
        QFile e(m_records + QStringLiteral("/../answers/") + name + QStringLiteral(".err"));
        QVERIFY(e.open(QIODevice::WriteOnly | QIODevice::Truncate));
        e.write(err);
        QFile c(m_records + QStringLiteral("/../answers/") + name + QStringLiteral(".code"));
        QVERIFY(c.open(QIODevice::WriteOnly | QIODevice::Truncate));
        c.write(QByteArray::number(exitCode));
    }

    // A sidebar whose first scan (real volumes, stand-in lsblk) has ended.
    std::unique_ptr<PlacesSidebar> makeSidebar()
    {
        auto s = std::make_unique<PlacesSidebar>();
        // Waits for a finished scan, generation above 0 and not busy; on timeout the failure is
        // recorded and the sidebar is still returned.
        if (!TestWait::until([&] { return s->deviceScanGeneration > 0 && !s->deviceScanBusy; }, kScanWaitMs))
            QTest::qFail("the first device scan did not end", __FILE__, __LINE__);
        return s;
    }

    // Shows the row's context menu; the sidebar's entries go to the
    // handler, which runs `inHandler` with them.
    void withFolderMenu(PlacesSidebar& s, QTreeWidgetItem* row,
                        const std::function<void(const QList<QAction*>&)>& inHandler)
    {
        bool called = false;
        // The handler is called during onPlaceContextMenu; it captures locals by reference, so it
        // is cleared again before this method returns.
        s.folderMenuHandler = [&](const QPoint&, const QString&, const QList<QAction*>& extra) {
            called = true;
            inHandler(extra);
        };
        // The row's centre in the tree's viewport coordinates, as a click on it would give.
        s.onPlaceContextMenu(s.placesTree->visualItemRect(row).center());
        s.folderMenuHandler = nullptr;
        QVERIFY(called);
    }

    // Shows the row's own popup menu and triggers the entry `text` in it.
    QStringList triggerInPopup(PlacesSidebar& s, QTreeWidgetItem* row, const QString& text)
    {
        QStringList seen;
        QTimer poll;
        poll.setInterval(10);
        // The popup runs its own event loop, so a 10 ms timer finds it, records its entries,
        // triggers the wanted one if present and closes it, which lets onPlaceContextMenu return.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            seen = texts(menu->actions());
            if (QAction* a = actionNamed(menu->actions(), text))
                a->trigger();
            menu->close();
        });
        poll.start();
        s.onPlaceContextMenu(s.placesTree->visualItemRect(row).center());
        return seen;
    }

    // Answers the next warning box; returns its title and text.
    QStringList answerWarning(const std::function<void()>& action, int ms = kScanWaitMs)
    {
        // Waits up to ms for a box after action() returns, since the failing program may still be
        // running; it returns an empty list when no box appeared.
        QStringList seen;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = {box->windowTitle(), box->text()};
            // Accepting the box ends its event loop, so the code that opened it goes on.
            box->accept();
        });
        poll.start();
        action();
        TestWait::until([&] { return !seen.isEmpty(); }, ms);
        return seen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString base = TestEnv::root();
        // Both folders receive the same lsblk, umount, mount and eject scripts; only m_bin also
        // gets udisksctl.
        m_bin = base + QStringLiteral("/bin-udisks");
        m_plainBin = base + QStringLiteral("/bin-plain");
        m_records = base + QStringLiteral("/records");
        const QString answers = base + QStringLiteral("/answers");
        QDir().mkpath(m_bin);
        QDir().mkpath(m_plainBin);
        QDir().mkpath(m_records);
        QDir().mkpath(answers);
        // Whatever its arguments, every lsblk run prints the same recorded JSON file, so each scan
        // sees the same devices.
        const QString lsblkBody = QStringLiteral("cat '%1/lsblk-bookworm.json'\n").arg(TestEnv::dataDir());
        // The script's own name picks its answer files; when they are missing it prints nothing
        // and exits 0.
        const QString answerBody = QStringLiteral(
            "n=$(basename \"$0\")\n"
            "cat '%1/'\"$n\".out 2>/dev/null\n"
            "cat '%1/'\"$n\".err >&2 2>/dev/null\n"
            "exit $(cat '%1/'\"$n\".code 2>/dev/null || echo 0)\n").arg(answers);
        for (const QString& folder : {m_bin, m_plainBin}) {
            writeScript(folder, QStringLiteral("lsblk"), lsblkBody);
            for (const char* name : {"umount", "mount", "eject"})
                writeScript(folder, QLatin1String(name), answerBody);
        }
        writeScript(m_bin, QStringLiteral("udisksctl"), answerBody);
        m_originalPath = qEnvironmentVariable("PATH");
        // Put first, so the scripts are found ahead of the machine's own programs.
        qputenv("PATH", (m_bin + QLatin1Char(':') + m_originalPath).toUtf8());
    }

    void init()
    {
        clearRecords();
        // Reset for each test, since some tests put m_plainBin or a folder that does not exist on
        // PATH.
        qputenv("PATH", (m_bin + QLatin1Char(':') + m_originalPath).toUtf8());
    }

    void selectVolumes_data()
    {
        QTest::addColumn<QList<Mount>>("mounts");
        QTest::addColumn<QStringList>("expected");

        Mount root = mount(QStringLiteral("/"), "/dev/sda2", "btrfs", 100, "/@");
        root.isRootVolume = true;
        const Mount home = mount(QStringLiteral("/home"), "/dev/sda2", "btrfs", 100, "/@home");
        // The root comes first although it is listed last, then the subvolume on the same device,
        // then the rest sorted by path, so /media/a before /media/b.
        QTest::newRow("root first, then its subvolumes, then the rest by path")
            << QList<Mount>{mount(QStringLiteral("/media/b"), "/dev/sdc1", "vfat"),
                            mount(QStringLiteral("/media/a"), "/dev/sdb1", "ext4"), home, root}
            << QStringList{"/", "/home", "/media/a", "/media/b"};

        // Two paths of the same device: "/mnt/d" (6 characters) stays and "/srv/datos" (10) goes.
        QTest::newRow("bind mount: the shorter root path stays")
            << QList<Mount>{mount(QStringLiteral("/srv/datos"), "/dev/sdb1", "ext4"),
                            mount(QStringLiteral("/mnt/d"), "/dev/sdb1", "ext4")}
            << QStringList{"/mnt/d"};

        QTest::newRow("runtime mounts left out except /run/media and /run/mount")
            << QList<Mount>{mount(QStringLiteral("/run/user/1000/doc"), "portal", "fuse"),
                            mount(QStringLiteral("/run/lock"), "lock", "ext4"),
                            mount(QStringLiteral("/run/media/ana/USB"), "/dev/sdb1", "vfat"),
                            mount(QStringLiteral("/run/mount/x"), "/dev/sdc1", "ext4")}
            << QStringList{"/run/media/ana/USB", "/run/mount/x"};

        Mount notReady = mount(QStringLiteral("/media/cd"), "/dev/sr0", "iso9660");
        notReady.ready = false;
        Mount invalid = mount(QStringLiteral("/media/old"), "/dev/sdd1", "ext4");
        invalid.valid = false;
        // Each listed kind is dropped, yet "/" on /dev/root stays with size 0 while /media/empty
        // with size 0 does not.
        QTest::newRow("pseudo, kernel, empty, invalid and not-ready volumes left out")
            << QList<Mount>{mount(QStringLiteral("/tmp"), "tmpfs", "tmpfs"),
                            mount(QStringLiteral("/media/ov"), "overlay", "overlay"),
                            mount(QStringLiteral("/sys/fs/x"), "x", "ext4"),
                            mount(QStringLiteral("/proc/x"), "x", "ext4"),
                            mount(QStringLiteral("/dev/hugepages"), "x", "ext4"),
                            mount(QStringLiteral("/media/empty"), "/dev/sde1", "ext4", 0), notReady, invalid,
                            mount(QStringLiteral("/"), "/dev/root", "ext4", 0)}
            << QStringList{"/"};
    }

    void selectVolumes()
    {
        QFETCH(QList<Mount>, mounts);
        QFETCH(QStringList, expected);
        QCOMPARE(roots(DeviceScan::selectVolumes(mounts)), expected);
    }

    void subvolumeRowsOfTheRootDevice()
    {
        Mount root = mount(QStringLiteral("/"), "/dev/sda2", "btrfs", 100, "/@");
        root.isRootVolume = true;
        root.displayName = QStringLiteral("sistema");
        Mount home = mount(QStringLiteral("/home"), "/dev/sda2", "btrfs", 100, "/@home");
        home.displayName = QStringLiteral("sistema");
        Mount other = mount(QStringLiteral("/media/x"), "/dev/sdb1", "btrfs", 100, "/@data");
        other.displayName = QStringLiteral("Datos");
        // Passed out of order; the result is root, /home, then /media/x.
        const QList<Volume> v = DeviceScan::selectVolumes({other, home, root});
        QCOMPARE(v.size(), 3);
        QVERIFY(v[0].isRoot && !v[0].rootSubvolume);
        QCOMPARE(v[0].label, QStringLiteral("sistema"));
        QVERIFY(v[1].rootSubvolume);
        // The root's own row keeps the name "sistema", while its subvolume shows its path so the
        // two rows can be told apart.
        QCOMPARE(v[1].label, QStringLiteral("/home")); // labelled by its mount path
        QVERIFY(!v[2].rootSubvolume); // a subvolume of another device
        QCOMPARE(v[2].label, QStringLiteral("Datos"));
        QCOMPARE(v[1].device, QStringLiteral("/dev/sda2"));
    }

    // Runs on this machine's real mounts, so only properties that hold anywhere are checked.
    void realVolumeScan()
    {
        // Whatever this machine mounts, "/" is always listed and first.
        const QList<Volume> v = DeviceScan::scanVolumes();
        QVERIFY(!v.isEmpty());
        QCOMPARE(v.first().rootPath, QStringLiteral("/"));
        for (const Volume& x : v) {
            QVERIFY2(!x.rootPath.startsWith(QLatin1String("/proc")) && !x.rootPath.startsWith(QLatin1String("/sys")),
                     qPrintable(x.rootPath));
            QVERIFY(x.fsType != "tmpfs" && x.fsType != "proc");
        }
    }

    void parseLsblk_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("mounted");
        // For example "sdb3|/dev/sdb3|exfat|0" is a device listed under its name, with no size
        // text.
        QTest::addColumn<QStringList>("expected"); // label|device|fstype|has size text

        QTest::newRow("bookworm: flags as booleans, partitions instead of their disk")
            << "lsblk-bookworm.json" << QStringList()
            << QStringList{"LLAVERO|/dev/sdb1|vfat|1", "sdb3|/dev/sdb3|exfat|0", "SINPARTICION|/dev/sdc|exfat|1",
                           "DEBIAN_12|/dev/sr0|iso9660|1"};
        // /dev/sdb1 and /dev/sr0 are already volumes, so their rows go and the rest keep their
        // order.
        QTest::newRow("bookworm: a partition already among the volumes is not listed")
            << "lsblk-bookworm.json" << QStringList{"/dev/sdb1", "/dev/sr0"}
            << QStringList{"sdb3|/dev/sdb3|exfat|0", "SINPARTICION|/dev/sdc|exfat|1"};
        QTest::newRow("buster: flags and sizes as texts, a disk with an empty partition list")
            << "lsblk-buster.json" << QStringList() << QStringList{"KINGSTON|/dev/sdb1|vfat|1", "sdc|/dev/sdc|ntfs|1"};
    }

    void parseLsblk()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, mounted);
        QFETCH(QStringList, expected);
        const QByteArray json = fixture(file);
        QVERIFY(!json.isEmpty());
        // The already-mounted devices are passed as a set of device paths.
        const auto devices = DeviceScan::parseLsblk(json, QSet<QString>(mounted.begin(), mounted.end()));
        QStringList got;
        for (const auto& d : devices)
            got << QStringLiteral("%1|%2|%3|%4").arg(d.label, d.device, d.fsType).arg(d.sizeText.isEmpty() ? 0 : 1);
        QCOMPARE(got, expected);
    }

    void parseLsblkRejectsOtherOutput_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty") << QByteArray();
        // Every row must give an empty list: no input, a top-level array, the first 400 bytes of a
        // valid file, and an object without "blockdevices".
        QTest::newRow("array") << QByteArray("[{\"name\":\"sdb1\"}]");
        QTest::newRow("truncated") << fixture(QStringLiteral("lsblk-bookworm.json")).left(400);
        QTest::newRow("no blockdevices") << QByteArray("{\"devices\": []}");
    }

    void parseLsblkRejectsOtherOutput()
    {
        QFETCH(QByteArray, json);
        QVERIFY(DeviceScan::parseLsblk(json, {}).isEmpty());
    }

    void opticalDevices_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("optical");
        // Optical names are sr, scd, cdrom or dvdrw with optional digits directly under /dev; a
        // suffix such as "p1" or another folder rules a path out.
        QTest::newRow("sr0") << "/dev/sr0" << true;
        QTest::newRow("scd1") << "/dev/scd1" << true;
        QTest::newRow("cdrom") << "/dev/cdrom" << true;
        QTest::newRow("dvdrw2") << "/dev/dvdrw2" << true;
        QTest::newRow("disk") << "/dev/sda" << false;
        QTest::newRow("sr0 with suffix") << "/dev/sr0p1" << false;
        QTest::newRow("not under /dev") << "/media/sr0" << false;
        QTest::newRow("empty") << "" << false;
    }

    void opticalDevices()
    {
        QFETCH(QString, device);
        QFETCH(bool, optical);
        QCOMPARE(PlacesSidebar::isOpticalDevice(device), optical);
    }

    void opticalThroughLink()
    {
        TempTree t;
        // A link counts by where it points: to /dev/sr7 it is optical, to /dev/sda it is not.
        const QString toOptical = t.link(QStringLiteral("lector"), QStringLiteral("/dev/sr7"));
        const QString toDisk = t.link(QStringLiteral("disco"), QStringLiteral("/dev/sda"));
        QVERIFY(PlacesSidebar::isOpticalDevice(toOptical));
        QVERIFY(!PlacesSidebar::isOpticalDevice(toDisk));
    }

    void scanRunsLsblkAndListsUnmountedDevices()
    {
        auto s = makeSidebar();
        QCOMPARE(recordedArgs(QStringLiteral("lsblk")),
                 (QStringList{"-o", "NAME,LABEL,FSTYPE,MOUNTPOINT,RM,HOTPLUG,TYPE,SIZE", "-J", "-b"}));
        QTreeWidgetItem* row = rowWithText(s->placesTree, QStringLiteral("LLAVERO (no montado)"));
        QVERIFY(row);
        QCOMPARE(row->parent(), s->devicesHeader);
        // An unmounted device has no path: its row carries the device in kDeviceRole and is drawn
        // in the palette's disabled text colour.
        QCOMPARE(row->data(0, PlacesSidebar::kPathRole).toString(), QString());
        QCOMPARE(row->data(0, PlacesSidebar::kKindRole).toInt(), int(PlacesSidebar::Device));
        QCOMPARE(row->data(0, PlacesSidebar::kDeviceRole).toString(), QStringLiteral("/dev/sdb1"));
        QVERIFY(row->toolTip(0).startsWith(QStringLiteral("No montado — /dev/sdb1, vfat, ")));
        QCOMPARE(row->foreground(0).color(), QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
        QTreeWidgetItem* noSize = rowWithText(s->placesTree, QStringLiteral("sdb3 (no montado)"));
        QVERIFY(noSize);
        // Without a size text the tooltip puts the file system in parentheses, with no trailing
        // comma.
        QCOMPARE(noSize->toolTip(0), QStringLiteral("No montado — /dev/sdb3 (exfat)"));

        // Unmounted devices come after the volumes; the section stays last.
        QCOMPARE(s->placesTree->topLevelItem(s->placesTree->topLevelItemCount() - 1), s->devicesHeader);
        const int volumeRows = int(s->volumes.size());
        QVERIFY(volumeRows >= 1);
        // The child at index volumeRows is the first row after the volume rows.
        QCOMPARE(s->devicesHeader->child(volumeRows)->text(0), QStringLiteral("LLAVERO (no montado)"));

        // A click on an unmounted device does nothing.
        QSignalSpy selected(s.get(), &PlacesSidebar::directorySelected);
        s->onPlaceClicked(row, 0);
        QCOMPARE(selected.size(), 0);
    }

    void volumeRowsCarryTheirMeaning()
    {
        TempTree t;
        auto s = makeSidebar();
        // The volumes are set by hand; the devices from the first scan stay in unmountedDevices
        // and are drawn after them.
        Volume root{QStringLiteral("/"), QStringLiteral("/dev/sda2"), QStringLiteral("sistema"), "ext4", true};
        Volume sub{QStringLiteral("/home"), QStringLiteral("/dev/sda2"), QStringLiteral("/home"), "btrfs"};
        sub.rootSubvolume = true;
        Volume usb{t.root(), QStringLiteral("/dev/sdb1"), QStringLiteral("USB"), "vfat"};
        s->volumes = {root, sub, usb};
        s->renderDevices();
        QTreeWidgetItem* header = s->devicesHeader;
        // Three volume rows plus the unmounted devices kept from the scan.
        QCOMPARE(header->childCount(), 3 + int(s->unmountedDevices.size()));
        QCOMPARE(header->font(0).weight(), QFont::Bold);
        QCOMPARE(header->child(0)->data(0, PlacesSidebar::kSystemVolumeRole).toBool(), true);
        // Both the root and its subvolume are marked as system volumes; the USB volume is not.
        QCOMPARE(header->child(1)->data(0, PlacesSidebar::kSystemVolumeRole).toBool(), true);
        QCOMPARE(header->child(1)->toolTip(0), QStringLiteral("/home — subvolumen btrfs"));
        QCOMPARE(header->child(2)->data(0, PlacesSidebar::kSystemVolumeRole).toBool(), false);
        QCOMPARE(header->child(2)->data(0, PlacesSidebar::kPathRole).toString(), t.root());
        QCOMPARE(header->child(2)->toolTip(0), t.root());
        // Only selectable and enabled, so a volume row cannot be edited in place.
        QCOMPARE(header->child(2)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

        QSignalSpy selected(s.get(), &PlacesSidebar::directorySelected);
        // A click on a mounted volume emits its root path once.
        s->onPlaceClicked(header->child(2), 0);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().first().toString(), t.root());
    }

    void volumeIcons_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QByteArray>("fsType");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("icon");
        // "/" gets the hard disk icon whatever its file system; network file systems, fuse.*
        // included, get the server icon; a read-only iso9660 volume gets the optical icon; the
        // others get the USB icon.
        QTest::newRow("root path") << "/" << QByteArray("ext4") << false << "drive-harddisk";
        QTest::newRow("nfs") << "/mnt/nfs" << QByteArray("nfs") << false << "network-server";
        QTest::newRow("cifs") << "/mnt/smb" << QByteArray("cifs") << false << "network-server";
        QTest::newRow("fuse") << "/mnt/sshfs" << QByteArray("fuse.sshfs") << false << "network-server";
        QTest::newRow("read-only disc") << "/media/cd" << QByteArray("iso9660") << true << "media-optical";
        QTest::newRow("other") << "/media/usb" << QByteArray("vfat") << false << "drive-removable-media-usb";
    }

    void volumeIcons()
    {
        QFETCH(QString, root);
        QFETCH(QByteArray, fsType);
        QFETCH(bool, readOnly);
        QFETCH(QString, icon);
        // A small icon theme of our own, so that the chosen names show.
        static TempTree theme;
        static bool made = false;
        if (!made) {
            made = true;
            // One fixed 16-pixel folder with a PNG for each name; as the names exist in the theme,
            // icon(0).name() reports the name the sidebar chose.
            theme.file(QStringLiteral("tzn/index.theme"),
                       "[Icon Theme]\nName=tzn\nDirectories=16\n\n[16]\nSize=16\nType=Fixed\n");
            QImage img(16, 16, QImage::Format_ARGB32);
            img.fill(Qt::red);
            theme.dir(QStringLiteral("tzn/16"));
            for (const char* n : {"drive-harddisk", "network-server", "media-optical", "drive-removable-media-usb",
                                  "drive-removable-media"})
                img.save(theme.path(QStringLiteral("tzn/16/%1.png").arg(QLatin1String(n))));
            QIcon::setThemeSearchPaths({theme.root()});
            QIcon::setThemeName(QStringLiteral("tzn"));
        }
        auto s = makeSidebar();
        Volume v{root, QStringLiteral("/dev/x"), QStringLiteral("x"), fsType};
        v.readOnly = readOnly;
        s->volumes = {v};
        // Cleared, so the volume row is the header's only child, at index 0.
        s->unmountedDevices.clear();
        s->renderDevices();
        QCOMPARE(s->devicesHeader->child(0)->icon(0).name(), icon);
    }

    void mountOpensTheNewMountPoint_data()
    {
        QTest::addColumn<bool>("withUdisks");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QStringList>("expectedArgs");
        QTest::addColumn<QString>("opened");
        QTest::newRow("udisksctl 2.9 (no full stop)")
            << true << QByteArray("Mounted /dev/sdb1 at /media/ana/LLAVERO.v2\n")
            << QStringList{"mount", "-b", "/dev/sdb1"} << "/media/ana/LLAVERO.v2";
        QTest::newRow("older udisksctl (full stop)")
            << true << QByteArray("Mounted /dev/sdb1 at /media/ana/LLAVERO.\n")
            << QStringList{"mount", "-b", "/dev/sdb1"} << "/media/ana/LLAVERO";
        QTest::newRow("other output only refreshes")
            << true << QByteArray("listo\n") << QStringList{"mount", "-b", "/dev/sdb1"} << QString();
        // Plain mount gets the device alone and prints nothing, so no folder is opened.
        QTest::newRow("mount without udisksctl") << false << QByteArray() << QStringList{"/dev/sdb1"} << QString();
    }

    void mountOpensTheNewMountPoint()
    {
        QFETCH(bool, withUdisks);
        QFETCH(QByteArray, output);
        QFETCH(QStringList, expectedArgs);
        QFETCH(QString, opened);
        // Only m_plainBin comes before the machine's PATH, so these scripts provide no udisksctl.
        if (!withUdisks)
            qputenv("PATH", (m_plainBin + QLatin1Char(':') + m_originalPath).toUtf8());
        const QString program = withUdisks ? QStringLiteral("udisksctl") : QStringLiteral("mount");
        setAnswer(program, 0, output, QByteArray());
        auto s = makeSidebar();
        // The scan count before the mount, so the rescan that follows it can be seen.
        const int scans = calls(QStringLiteral("lsblk"));
        QTreeWidgetItem* row = rowWithText(s->placesTree, QStringLiteral("LLAVERO (no montado)"));
        QVERIFY(row);
        QSignalSpy selected(s.get(), &PlacesSidebar::directorySelected);
        const QStringList entries = triggerInPopup(*s, row, QStringLiteral("Montar"));
        // The popup of an unmounted device holds this single entry.
        QCOMPARE(entries, QStringList{"Montar"});
        // Every finished mount ends in a device rescan, 300 ms later.
        QVERIFY(TestWait::until([&] { return calls(QStringLiteral("lsblk")) > scans; }, kScanWaitMs));
        QCOMPARE(recordedArgs(program), expectedArgs);
        if (opened.isEmpty()) {
            QCOMPARE(selected.size(), 0);
        } else {
            QCOMPARE(selected.size(), 1);
            QCOMPARE(selected.first().first().toString(), opened);
        }
    }

    void failuresQuoteTheProgramsMessage_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("withUdisks");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("expectedArgs");
        QTest::addColumn<QString>("title");
        QTest::newRow("unmount through udisksctl quotes the mount point")
            << "Desmontar" << true << "udisksctl" << QStringList{"unmount", "-b", "/dev/sdb1"} << "Desmontar";
        // "@root" is replaced further down by the temporary folder, which exists only once the
        // test runs.
        QTest::newRow("umount gets the mount point alone")
            << "Desmontar" << false << "umount" << QStringList{"@root"} << "Desmontar";
        QTest::newRow("mount quotes the device")
            << "Montar" << true << "udisksctl" << QStringList{"mount", "-b", "/dev/sdb1"} << "Montar";
    }

    void failuresQuoteTheProgramsMessage()
    {
        QFETCH(QString, operation);
        QFETCH(bool, withUdisks);
        QFETCH(QString, program);
        QFETCH(QStringList, expectedArgs);
        QFETCH(QString, title);
        if (!withUdisks)
            qputenv("PATH", (m_plainBin + QLatin1Char(':') + m_originalPath).toUtf8());
        // Exit code 1 and a message that contains a literal "%1", to check that it reaches the box
        // unchanged.
        setAnswer(program, 1, QByteArray(), QByteArray("Error: el destino está ocupado %1\n"));
        TempTree t;
        auto s = makeSidebar();
        Volume usb{t.root(), QStringLiteral("/dev/sdb1"), QStringLiteral("USB"), "vfat"};
        s->volumes = {usb};
        s->renderDevices();
        const bool mount = operation == QLatin1String("Montar");
        // Mounting uses the unmounted row from the scan and its popup; unmounting uses the mounted
        // volume at child 0 and the entries it gives to the folder menu.
        QTreeWidgetItem* row = mount ? rowWithText(s->placesTree, QStringLiteral("LLAVERO (no montado)"))
                                     : s->devicesHeader->child(0);
        QVERIFY(row);
        // The failing program opens a warning box; answerWarning accepts it and returns its title
        // and text.
        const QStringList box = answerWarning([&] {
            if (mount) {
                triggerInPopup(*s, row, operation);
            } else {
                withFolderMenu(*s, row, [&](const QList<QAction*>& extra) {
                    QAction* a = actionNamed(extra, operation);
                    QVERIFY(a && a->isVisible());
                    a->trigger();
                });
            }
        });
        // With the root at /tmp/x, umount's expected arguments become {"/tmp/x"}.
        for (QString& a : expectedArgs)
            a.replace(QStringLiteral("@root"), t.root());
        QCOMPARE(recordedArgs(program), expectedArgs);
        QCOMPARE(box.value(0), title);
        // For a mount the expected text is "No se pudo montar «/dev/sdb1»:" followed by a newline
        // and the program's message exactly as it printed it.
        const QString subject = mount ? QStringLiteral("/dev/sdb1") : t.root();
        const QString verb = mount ? QStringLiteral("montar") : QStringLiteral("desmontar");
        // The program's own "%1" stays as it is: the text is filled in one pass.
        QCOMPARE(box.value(1), QStringLiteral("No se pudo ") + verb + QStringLiteral(" «") + subject
                                   + QStringLiteral("»:\nError: el destino está ocupado %1\n"));
    }

    void deviceMenuEntries()
    {
        TempTree t;
        const QString place = t.dir(QStringLiteral("ya"));
        auto s = makeSidebar();
        Volume root{QStringLiteral("/"), QStringLiteral("/dev/sda2"), QStringLiteral("sistema"), "ext4", true};
        Volume usb{t.root(), QStringLiteral("/dev/sdb1"), QStringLiteral("USB"), "vfat"};
        Volume known{place, QStringLiteral("/dev/sdc1"), QStringLiteral("Conocido"), "vfat"};
        // "ya" is already a place, so the volume mounted at that folder must not offer to add it
        // again.
        s->placeLabels = {QStringLiteral("ya")};
        s->placePaths = {place};
        s->volumes = {root, usb, known};
        s->renderDevices();

        withFolderMenu(*s, s->devicesHeader->child(0), [](const QList<QAction*>& extra) {
            // The system volume: "Desmontar" hidden, not merely disabled.
            QAction* unmount = actionNamed(extra, QStringLiteral("Desmontar"));
            QVERIFY(!unmount || !unmount->isVisible());
            QVERIFY(!actionNamed(extra, QStringLiteral("Abrir")));
            QVERIFY(actionNamed(extra, QStringLiteral("Agregar a Accesos")));
        });
        withFolderMenu(*s, s->devicesHeader->child(2), [](const QList<QAction*>& extra) {
            // Already a place: no add entry, and no separator at either end.
            QCOMPARE(texts(extra), QStringList{"Desmontar"});
        });
        // child(1) is the USB volume: unmount, then a separator, then the add entry.
        withFolderMenu(*s, s->devicesHeader->child(1), [](const QList<QAction*>& extra) {
            QCOMPARE(texts(extra), (QStringList{"Desmontar", "-", "Agregar a Accesos"}));
            // The device's text becomes the place's name without a question.
            actionNamed(extra, QStringLiteral("Agregar a Accesos"))->trigger();
        });
        // The new place goes after the existing one, under the volume's label.
        QCOMPARE(s->placeLabels, (QStringList{"ya", "USB"}));
        QCOMPARE(s->placePaths, (QStringList{place, t.root()}));
        QSettings settings;
        // The new place is stored as entry 2 under places/custom.
        QCOMPARE(settings.value(QStringLiteral("places/custom/2/label")).toString(), QStringLiteral("USB"));
    }

    void ejectOpticalDisc()
    {
        setAnswer(QStringLiteral("eject"), 0, QByteArray(), QByteArray());
        TempTree t;
        auto s = makeSidebar();
        Volume cd{t.root(), QStringLiteral("/dev/sr0"), QStringLiteral("DEBIAN_12"), "iso9660"};
        cd.readOnly = true;
        Volume usb{t.dir(QStringLiteral("u")), QStringLiteral("/dev/sdb1"), QStringLiteral("USB"), "vfat"};
        s->volumes = {cd, usb};
        s->renderDevices();
        // A vfat volume on /dev/sdb1 offers no eject.
        withFolderMenu(*s, s->devicesHeader->child(1), [](const QList<QAction*>& extra) {
            QVERIFY(!actionNamed(extra, QStringLiteral("Expulsar disco")));
        });
        const int scans = calls(QStringLiteral("lsblk"));
        // A read-only volume on /dev/sr0 offers eject after unmount, then a separator and the add
        // entry.
        withFolderMenu(*s, s->devicesHeader->child(0), [](const QList<QAction*>& extra) {
            QCOMPARE(texts(extra), (QStringList{"Desmontar", "Expulsar disco", "-", "Agregar a Accesos"}));
            actionNamed(extra, QStringLiteral("Expulsar disco"))->trigger();
        });
        QVERIFY(TestWait::until([&] { return calls(QStringLiteral("lsblk")) > scans; }, kScanWaitMs));
        // eject gets the device path alone, and a rescan follows it.
        QCOMPARE(recordedArgs(QStringLiteral("eject")), QStringList{"/dev/sr0"});
    }

    void noEjectWithoutTheProgram()
    {
        // Neither lsblk nor eject can be found, so the menu offers no eject and the scan that
        // construction starts must still end.
        qputenv("PATH", QByteArray("/nonexistent"));
        TempTree t;
        // Built directly, not through makeSidebar(), so the first scan is awaited only after the
        // menu has been checked.
        PlacesSidebar s;
        Volume cd{t.root(), QStringLiteral("/dev/sr0"), QStringLiteral("CD"), "iso9660"};
        cd.readOnly = true;
        s.volumes = {cd};
        s.renderDevices();
        withFolderMenu(s, s.devicesHeader->child(0), [](const QList<QAction*>& extra) {
            QVERIFY(!actionNamed(extra, QStringLiteral("Expulsar disco")));
        });
        // Neither lsblk nor the device programs exist: no message, no crash,
        // and the scan still ends.
        QVERIFY(TestWait::until([&] { return s.deviceScanGeneration > 0 && !s.deviceScanBusy; }, kScanWaitMs));
        QVERIFY(s.unmountedDevices.isEmpty());
    }

    void requestsDuringAScanGiveOneMoreScan()
    {
        auto s = makeSidebar();
        const int before = calls(QStringLiteral("lsblk"));
        const quint64 generation = s->deviceScanGeneration;
        // The first request starts a scan and moves the generation up by one; the five requests
        // made while it runs only set deviceScanPending.
        s->startDeviceScan();
        QVERIFY(s->deviceScanBusy);
        for (int i = 0; i < 5; ++i)
            s->startDeviceScan();
        QCOMPARE(s->deviceScanGeneration, generation + 1);
        QVERIFY(s->deviceScanPending);
        // Once the running scan ends, the pending flag gives exactly one more scan: generation +
        // 2, with two more lsblk runs.
        QVERIFY(TestWait::until([&] { return s->deviceScanGeneration == generation + 2 && !s->deviceScanBusy; },
                                kScanWaitMs));
        QTest::qWait(500); // nothing further may follow
        QCOMPARE(s->deviceScanGeneration, generation + 2);
        QCOMPARE(calls(QStringLiteral("lsblk")), before + 2);
    }

    void staleVolumeResultsAreDropped()
    {
        auto s = makeSidebar();
        const QList<Volume> before = s->volumes;
        Volume ghost{QStringLiteral("/media/fantasma"), QStringLiteral("/dev/sdz1"), QStringLiteral("F"), "ext4"};
        // A result from the generation before the current one is dropped, so the volumes do not
        // change.
        s->onVolumesScanned(s->deviceScanGeneration - 1, {ghost});
        QCOMPARE(roots(s->volumes), roots(before));
    }
};

TZN_TEST_MAIN(TestDevices)
#include "tst_devices.moc"
