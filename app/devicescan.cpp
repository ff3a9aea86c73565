/*
 * Decides which mounted volumes and which unmounted plugged-in devices the device list shows.
 * mountedVolumes copies each toolkit volume into a plain Mount record. selectVolumes filters,
 * deduplicates and sorts those records into Volume rows, and scanVolumes chains the two.
 * parseLsblk reads lsblk's JSON tree through walk, which descends into children first.
 * isOpticalDevice matches node names after following one symbolic link.
 */
#include "app/devicescan.h"

#include "base/sizeformat.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>

namespace {

// File-system types never listed. A function-local static: built once, and
// safely so when two scan threads reach it together.
const QSet<QByteArray>& skipFS()
{
    static const QSet<QByteArray> kSkipFS = {
        "tmpfs",   "devtmpfs",   "proc",        "sysfs",           "devpts",
        "cgroup",  "cgroup2",    "pstore",      "bpf",             "tracefs",
        "debugfs", "securityfs", "hugetlbfs",   "mqueue",          "overlay",
        "squashfs", "fuse.portal", "fuse.gvfsd-fuse", "autofs",    "efivarfs",
        "fusectl", "configfs",   "ramfs",       "nsfs",            "rpc_pipefs",
    };
    return kSkipFS;
}

bool listablePath(const QString& root)
{
    if (root.startsWith(QLatin1String("/sys")) || root.startsWith(QLatin1String("/proc"))
        || root.startsWith(QLatin1String("/dev")))
        return false;
    if (root.startsWith(QLatin1String("/run")))
        return root.startsWith(QLatin1String("/run/media")) || root.startsWith(QLatin1String("/run/mount"));
    return true;
}

// A JSON flag given as a boolean or as the text "1" (older lsblk).
bool jsonFlag(const QJsonValue& v)
{
    // Any other value, such as a missing key, "0" or a JSON number, counts as false.
    return v.isBool() ? v.toBool() : v.toString() == QLatin1String("1");
}

qint64 jsonSize(const QJsonValue& v)
{
    // A JSON number (bytes, with -b) or text; text that is not a number gives 0, which leaves
    // sizeText empty.
    if (v.isDouble())
        return qint64(v.toDouble());
    return v.toString().toLongLong();
}

void walk(const QJsonArray& items, const QSet<QString>& mounted, QList<DeviceScan::UnmountedDevice>& out)
{
    for (const QJsonValue& value : items) {
        const QJsonObject o = value.toObject();
        const QString type = o.value(QLatin1String("type")).toString();
        // Children are walked before the node itself. A node that has a "children" key is then
        // skipped, unless it is a disk whose array is empty. Any non-disk node carrying that key,
        // even an empty one, is never listed itself.
        if (o.contains(QLatin1String("children"))) {
            const QJsonArray children = o.value(QLatin1String("children")).toArray();
            walk(children, mounted, out);
            if (type != QLatin1String("disk") || !children.isEmpty())
                continue;
        }
        if (type == QLatin1String("loop") || type == QLatin1String("swap") || type == QLatin1String("lvm")
            || type == QLatin1String("dm"))
            continue;
        const bool removable = jsonFlag(o.value(QLatin1String("rm")));
        const bool hotplug = jsonFlag(o.value(QLatin1String("hotplug")));
        if (!removable && !hotplug)
            continue;
        const QString fsType = o.value(QLatin1String("fstype")).toString();
        if (fsType.isEmpty())
            continue;
        const QString mountPoint = o.value(QLatin1String("mountpoint")).toString();
        const QString name = o.value(QLatin1String("name")).toString();
        const QString device = QLatin1String("/dev/") + name;
        // A device counts as mounted either through the caller's set or through lsblk's own
        // mountpoint field.
        if (mounted.contains(device) || !mountPoint.isEmpty())
            continue;
        QString label = o.value(QLatin1String("label")).toString();
        if (label.isEmpty())
            label = name;
        const qint64 size = jsonSize(o.value(QLatin1String("size")));
        out.append({label, device, fsType, size > 0 ? SizeFormat::both(size) : QString()});
    }
}

} // namespace

namespace DeviceScan {

QList<Mount> mountedVolumes()
{
    QList<Mount> out;
    const QStorageInfo root = QStorageInfo::root();
    const QList<QStorageInfo> all = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& v : all) {
        Mount m;
        m.rootPath = v.rootPath();
        m.device = v.device();
        m.subvolume = v.subvolume();
        m.fsType = v.fileSystemType();
        m.displayName = v.displayName();
        m.bytesTotal = v.bytesTotal();
        m.valid = v.isValid();
        m.ready = v.isReady();
        m.readOnly = v.isReadOnly();
        m.isRootVolume = (v == root);
        out.append(m);
    }
    return out;
}

QList<Volume> selectVolumes(const QList<Mount>& mounts)
{
    QMap<QByteArray, Mount> byKey;
    for (const Mount& m : mounts) {
        if (!m.valid || !m.ready || skipFS().contains(m.fsType) || !listablePath(m.rootPath))
            continue;
        // A volume that reports no size is dropped unless it is "/", which stays even at 0.
        if (m.bytesTotal <= 0 && m.rootPath != QLatin1String("/"))
            continue;
        // One entry per device and subvolume pair. A later mount with a shorter root path replaces
        // the kept one: "/data" wins over "/srv/data". With equal lengths the first one seen
        // stays.
        const QByteArray key = m.device + '\n' + m.subvolume;
        auto it = byKey.find(key);
        if (it == byKey.end())
            byKey.insert(key, m);
        else if (m.rootPath.size() < it->rootPath.size())
            *it = m;
    }

    QByteArray rootDevice;
    // rootDevice stays empty when the root volume was filtered out above.
    for (const Mount& m : std::as_const(byKey)) {
        if (m.isRootVolume)
            rootDevice = m.device;
    }

    QList<Volume> out;
    for (const Mount& m : std::as_const(byKey)) {
        Volume v;
        v.rootPath = m.rootPath;
        v.device = QString::fromUtf8(m.device);
        v.fsType = m.fsType;
        v.isRoot = m.isRootVolume;
        v.readOnly = m.readOnly;
        v.rootSubvolume = !v.isRoot && !m.subvolume.isEmpty() && m.device == rootDevice;
        // Subvolumes of the root device, and volumes without a display name, show their root path;
        // the others show the display name.
        const QString text = v.rootSubvolume || m.displayName.isEmpty() ? m.rootPath : m.displayName;
        v.label = QDir::toNativeSeparators(text);
        out.append(v);
    }
    // For example, "/" first, then a root-device subvolume "/home", then "/mnt/a" before
    // "/run/media/usb". The QMap's key order has no effect on the result.
    std::sort(out.begin(), out.end(), [](const Volume& a, const Volume& b) {
        if (a.isRoot != b.isRoot)
            return a.isRoot;
        if (a.rootSubvolume != b.rootSubvolume)
            return a.rootSubvolume;
        return a.rootPath < b.rootPath;
    });
    return out;
}

QList<Volume> scanVolumes()
{
    return selectVolumes(mountedVolumes());
}

QList<UnmountedDevice> parseLsblk(const QByteArray& json, const QSet<QString>& mountedDevices)
{
    QList<UnmountedDevice> out;
    // Malformed JSON yields a null document, so the result is empty; a missing "blockdevices" key
    // also gives an empty list.
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        return out;
    walk(doc.object().value(QLatin1String("blockdevices")).toArray(), mountedDevices, out);
    return out;
}

bool isOpticalDevice(const QString& device)
{
    if (device.isEmpty())
        return false;
    // Anchored at both ends, so "/dev/sr0" and "/dev/cdrom" match, but "/dev/sr" and "/dev/sr0p1"
    // do not.
    static const QRegularExpression kOptical(
        QStringLiteral("^/dev/(sr\\d+|scd\\d+|cdrom\\d*|cdrw\\d*|dvd\\d*|dvdrw\\d*)$"));
    QString path = device;
    const QFileInfo info(device);
    // For example, a link /dev/cdrom pointing to sr0 is matched as its target path; a link whose
    // target is empty is matched by its own name.
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            path = target;
    }
    return kOptical.match(path).hasMatch();
}

} // namespace DeviceScan
