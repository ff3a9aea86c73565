// DeviceScan: what the places sidebar lists under "Dispositivos". Mounted
// volumes come from the toolkit's volume list (which can block on a dead
// network mount, so the sidebar calls scanVolumes() on a thread of its own);
// plugged-in devices without a mount point come from lsblk's JSON output.
// The selection rules are plain functions over plain records so that they
// can be run on recorded inputs.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

namespace DeviceScan {

// One mounted volume worth listing.
struct Volume {
    QString rootPath;   // as the toolkit gives it; the row's target
    QString device;     // storage device, decoded from UTF-8
    QString label;      // the row text
    QByteArray fsType;
    bool isRoot = false;        // the volume that holds the system root
    bool readOnly = false;
    bool rootSubvolume = false; // another subvolume of the root's device
};

// One plugged-in device without a mount point.
struct UnmountedDevice {
    QString label;    // its label, or the kernel name without one
    QString device;   // "/dev/" + kernel name
    QString fsType;
    QString sizeText; // SizeFormat::both, empty for a size of 0
};

// What the scan reads of one toolkit volume.
struct Mount {
    QString rootPath;
    QByteArray device;
    QByteArray subvolume;
    QByteArray fsType;
    QString displayName;
    qint64 bytesTotal = 0;
    bool valid = true;
    bool ready = true;
    bool readOnly = false;
    bool isRootVolume = false; // equals the toolkit's root volume
};

// The toolkit's mounted volumes. May block; never call on the GUI thread.
QList<Mount> mountedVolumes();

// The volumes to list, in display order: the root volume, then the
// root device's other subvolumes, then the rest by root path. Pseudo file
// systems, kernel and runtime folders (except /run/media and /run/mount)
// and empty volumes (except "/") are left out; of two mounts of one device
// and subvolume the one with the shorter root path stays.
QList<Volume> selectVolumes(const QList<Mount>& mounts);

// selectVolumes(mountedVolumes()). May block; any thread.
QList<Volume> scanVolumes();

// Removable or hot-pluggable, formatted block devices of lsblk's JSON
// ("-o NAME,LABEL,FSTYPE,MOUNTPOINT,RM,HOTPLUG,TYPE,SIZE -J -b") that have no
// mount point and are not among `mountedDevices`. A disk with partitions is
// represented by its partitions. Output that is not a JSON object gives
// nothing. GUI thread (size texts follow the interface language).
QList<UnmountedDevice> parseLsblk(const QByteArray& json, const QSet<QString>& mountedDevices);

// True for an optical drive node (/dev/sr0, /dev/cdrom, …), also through
// one level of symbolic link.
bool isOpticalDevice(const QString& device);

} // namespace DeviceScan
