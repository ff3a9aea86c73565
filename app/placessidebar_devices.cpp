// PlacesSidebar: the "Dispositivos" section. Mounted volumes come from a scan
// on a detached thread (a dead network mount may block it); lsblk, started
// after each volume scan, adds plugged-in devices without a mount point.
#include "app/placessidebar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QTreeWidget>

#include <thread>

namespace {

// Age limit, in milliseconds, under which a running scan still counts as live: a request arriving
// inside it is only marked pending, while one arriving later starts a fresh scan even though the
// old thread (for instance one blocked on a dead network mount) has not reported, and that
// thread's late result is then dropped by the generation check.
constexpr qint64 kYoungScanMs = 9999;

// Falls back from the requested theme icon to the removable-media icon and then to the hard-disk
// icon; the last one is returned without checking the theme.
QIcon deviceIcon(const QString& name)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    if (QIcon::hasThemeIcon(QStringLiteral("drive-removable-media")))
        return QIcon::fromTheme(QStringLiteral("drive-removable-media"));
    return QIcon::fromTheme(QStringLiteral("drive-harddisk"));
}

// Order matters: system volumes are tested first, so a read-only root still gets the hard-disk
// icon, and network file systems come before the read-only test. Example: fsType "fuse.sshfs"
// gives "network-server"; a read-only "iso9660" volume that is not root gives "media-optical";
// anything else gives the USB icon.
QString deviceIconName(const PlacesSidebar::Volume& v)
{
    if (v.rootPath == QLatin1String("/") || v.isRoot || v.rootSubvolume)
        return QStringLiteral("drive-harddisk");
    if (v.fsType.startsWith("fuse") || v.fsType == "nfs" || v.fsType == "cifs")
        return QStringLiteral("network-server");
    if (v.readOnly)
        return QStringLiteral("media-optical");
    return QStringLiteral("drive-removable-media-usb");
}

} // namespace

bool PlacesSidebar::isOpticalDevice(const QString& device)
{
    return DeviceScan::isOpticalDevice(device);
}

void PlacesSidebar::requestDeviceRescan()
{
    // QTimer::start() on a running timer restarts its countdown, so requests arriving close
    // together push the timeout back rather than pile up.
    rescanTimer->start();
}

void PlacesSidebar::startDeviceScan()
{
    // Example: busy and started 3000 ms ago, the request is only recorded and picked up when the
    // current scan finishes; busy but started 12000 ms ago, a new scan starts anyway; not busy, a
    // scan always starts.
    if (deviceScanBusy && deviceScanClock.isValid() && deviceScanClock.elapsed() <= kYoungScanMs) {
        deviceScanPending = true;
        return;
    }
    deviceScanBusy = true;
    // The scan starting now covers any request recorded so far.
    deviceScanPending = false;
    deviceScanClock.start();
    // Each scan gets a new number; results and lsblk callbacks carrying an older number are
    // ignored everywhere below, so only the latest scan can change the list.
    const quint64 generation = ++deviceScanGeneration;

    // The thread touches no member: it works on its own copies and posts
    // its result to the application object, which runs it on the GUI thread.
    QPointer<PlacesSidebar> guard(this);
    // Detached so a scan blocked inside the file system never holds up the GUI or the sidebar's
    // destruction; it captures only copies, the guard and the shared alive flag.
    std::thread([guard, flag = alive, generation] {
        QList<Volume> found = DeviceScan::scanVolumes();
        // The flag is false once the sidebar is going away, so nothing is posted.
        if (!flag->load())
            return;
        // Posted with a queued connection to the application object, so the lambda runs in the GUI
        // thread even if the sidebar is destroyed in the meantime.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, generation, found = std::move(found)] {
                // The QPointer is null when the sidebar was deleted between posting and delivery,
                // so the result is dropped.
                if (guard)
                    guard->onVolumesScanned(generation, found);
            },
            Qt::QueuedConnection);
    }).detach();
}

void PlacesSidebar::onVolumesScanned(quint64 generation, const QList<Volume>& list)
{
    // A result from a scan that a newer one has overtaken is discarded.
    if (generation != deviceScanGeneration)
        return;
    volumes = list;
    // Drawn at once with the new volumes; the unmounted entries from the previous lsblk run stay
    // shown until this run's lsblk finishes.
    renderDevices();
    startPlacesCheck();

    // An lsblk still running from an earlier scan is disconnected before kill(), so the finished
    // signal that the kill causes reaches none of this object's handlers.
    if (lsblkProcess) {
        lsblkProcess->disconnect(this);
        lsblkProcess->kill();
        lsblkProcess->deleteLater();
    }
    auto* process = new QProcess(this);
    lsblkProcess = process;
    // Clears the busy flag only for the current scan, so the scan stays busy until its lsblk ends;
    // a request recorded in the meantime is served through the rescan timer.
    auto finishScan = [this, generation] {
        if (generation != deviceScanGeneration)
            return;
        deviceScanBusy = false;
        if (deviceScanPending)
            rescanTimer->start();
    };
    // Disconnects both handlers so only one of finished and errorOccurred does the cleanup;
    // deleteLater because this runs inside the process's own signal; the member is cleared only if
    // a newer scan has not already replaced it.
    auto release = [this, process] {
        process->disconnect(this);
        process->deleteLater();
        if (lsblkProcess == process)
            lsblkProcess = nullptr;
    };
    connect(process, &QProcess::finished, this,
            [this, process, generation, finishScan, release](int exitCode, QProcess::ExitStatus status) {
                const bool ok = exitCode == 0 && status == QProcess::NormalExit;
                // Output is read only on a clean exit; a failed run leaves the previous unmounted
                // list in place.
                const QByteArray output = ok ? process->readAllStandardOutput() : QByteArray();
                release();
                // Checked after release() so that even a stale process is freed.
                if (generation != deviceScanGeneration)
                    return;
                if (ok) {
                    parseLsblk(output);
                    renderDevices();
                }
                finishScan();
            });
    // Only FailedToStart is handled here, because for that error QProcess emits no finished
    // signal; after other errors finished follows and does the cleanup.
    connect(process, &QProcess::errorOccurred, this, [finishScan, release](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        release();
        finishScan();
    });
    // lsblk prints JSON (-J) with sizes in bytes (-b), limited to the columns named after -o.
    process->start(QStringLiteral("lsblk"),
                   {QStringLiteral("-o"), QStringLiteral("NAME,LABEL,FSTYPE,MOUNTPOINT,RM,HOTPLUG,TYPE,SIZE"),
                    QStringLiteral("-J"), QStringLiteral("-b")});
}

void PlacesSidebar::parseLsblk(const QByteArray& json)
{
    // Device names of the mounted volumes, so that DeviceScan::parseLsblk can leave them out; it
    // relies on volumes already holding this scan's list.
    QSet<QString> mounted;
    for (const Volume& v : std::as_const(volumes))
        mounted.insert(v.device);
    unmountedDevices = DeviceScan::parseLsblk(json, mounted);
}

void PlacesSidebar::renderDevices()
{
    // Deleting the header also deletes its child items, so the section is rebuilt from scratch; on
    // the first call the pointer is null and delete does nothing.
    delete devicesHeader;
    devicesHeader = new QTreeWidgetItem(placesTree, {tr("Dispositivos")});
    // Enabled but not selectable, so clicking the header selects nothing.
    devicesHeader->setFlags(Qt::ItemIsEnabled);
    QFont bold;
    bold.setWeight(QFont::Bold);
    devicesHeader->setFont(0, bold);
    // The kind role lets the context menu tell headers, places and devices apart.
    devicesHeader->setData(0, kKindRole, int(Header));

    for (const Volume& v : std::as_const(volumes)) {
        auto* item = new QTreeWidgetItem(devicesHeader, {v.label});
        // A non-empty path marks a mounted volume; the context menu relies on this to offer open
        // and unmount rather than mount.
        item->setData(0, kPathRole, v.rootPath);
        item->setData(0, kKindRole, int(Device));
        item->setData(0, kDeviceRole, v.device);
        // System volumes (root or root subvolume) get their unmount action hidden in the context
        // menu.
        item->setData(0, kSystemVolumeRole, v.isRoot || v.rootSubvolume);
        item->setIcon(0, deviceIcon(deviceIconName(v)));
        item->setToolTip(0, v.rootSubvolume ? tr("%1 — subvolumen btrfs").arg(v.rootPath) : v.rootPath);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // The palette's disabled text colour dims entries that have no mount point.
    const QColor dimmed = QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    for (const UnmountedDevice& d : std::as_const(unmountedDevices)) {
        auto* item = new QTreeWidgetItem(devicesHeader, {tr("%1 (no montado)").arg(d.label)});
        item->setIcon(0, deviceIcon(QStringLiteral("drive-removable-media-usb")));
        // An empty path marks the device as unmounted, so its menu offers only "Montar".
        item->setData(0, kPathRole, QString());
        item->setData(0, kKindRole, int(Device));
        item->setData(0, kDeviceRole, d.device);
        // The size part is left out of the tooltip when the device reported no size text.
        item->setToolTip(0, d.sizeText.isEmpty() ? tr("No montado — %1 (%2)").arg(d.device, d.fsType)
                                                 : tr("No montado — %1, %2, %3").arg(d.device, d.fsType, d.sizeText));
        item->setForeground(0, QBrush(dimmed));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    devicesHeader->setExpanded(true);
    adjustPlacesHeight();
}
