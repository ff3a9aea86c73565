// PlacesSidebar: the widget of the main window's tree dock. Above, a short
// tree of places: "Accesos" (recent files, the trash and the user's folder
// shortcuts), the saved SSH servers and the disks ("Dispositivos"); below,
// the folder tree of the whole file system. Whatever the user picks leaves
// as one signal, directorySelected(path), which the main window routes:
// "recientes://", "trash:/", "ssh://<id>" or a folder. The sidebar never
// navigates, opens a server or touches the trash itself.
//
// Threads: everything runs on the GUI thread except two kinds of detached
// background threads, the volume scan and the places existence check. Each
// gets a generation number, a guarded pointer and the shared `alive` flag,
// and posts its result by value as a queued call; stale or orphaned results
// are dropped. Threads are never joined and may outlive the sidebar.
//
// Split over placessidebar.cpp (rows, user places, height, splitter),
// placessidebar_menu.cpp (context menu, mount, unmount, eject),
// placessidebar_devices.cpp (device section and scans) and
// placessidebar_check.cpp (missing-places check, SSH servers).
#pragma once

#include "app/devicescan.h"

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

class FileTreeView;
class QAction;
class QProcess;
class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class PlacesSidebar : public QWidget {
    Q_OBJECT
public:
    using Volume = DeviceScan::Volume;
    using UnmountedDevice = DeviceScan::UnmountedDevice;

    // Kind of a places row, kept in Qt::UserRole + 1 (1 is not used).
    enum RowKind { Header = 0, Place = 2, Device = 3, Recent = 4, SshServer = 5, Trash = 6 };

    // Item data roles of a places row besides display, icon and tooltip.
    static constexpr int kPathRole = Qt::UserRole;           // target path
    static constexpr int kKindRole = Qt::UserRole + 1;       // RowKind
    static constexpr int kDeviceRole = Qt::UserRole + 2;     // device rows
    static constexpr int kSystemVolumeRole = Qt::UserRole + 3; // cannot unmount

    explicit PlacesSidebar(QWidget* parent = nullptr);
    ~PlacesSidebar() override;

    // Shows the active panel's folder menu for a places row whose path is
    // an existing folder, with the sidebar's own entries for that row
    // added. The entries belong to a menu that lives only while the
    // handler runs: show the menu and return after it closes.
    std::function<void(const QPoint& globalPos, const QString& path, const QList<QAction*>& extraActions)>
        folderMenuHandler;

    FileTreeView* folderTreeView() const { return folderTree; }
    QTreeWidget* placesTreeWidget() const { return placesTree; }
    QStringList customPlaceLabels() const { return placeLabels; }
    QStringList customPlacePaths() const { return placePaths; }
    QList<Volume> mountedVolumes() const { return volumes; }
    QList<UnmountedDevice> unmountedDeviceList() const { return unmountedDevices; }
    QSet<QString> missingPlacePaths() const { return missingPlaces; }

    // The folder most recently shown by a panel (used by the add entries).
    void setActivePath(const QString& path);
    QString currentActivePath() const { return activePath; }
    void syncToPath(const QString& path);

    // Asks for a name and adds `path` as a user place; nothing for an empty
    // path or one that already is a place (exact comparison).
    void addCustomPlace(const QString& path);

    // The saved SSH servers as (id, display text) pairs, in display order.
    void setSshServers(const QList<std::pair<QString, QString>>& servers);

    // Device section: a scan now (or a pending one while a young scan
    // runs), the end of a volume scan, lsblk's output, and the rows.
    void startDeviceScan();
    void onVolumesScanned(quint64 generation, const QList<PlacesSidebar::Volume>& volumes);
    void parseLsblk(const QByteArray& json);
    void renderDevices();
    static bool isOpticalDevice(const QString& device);

    // Places check: which user places are missing, off the GUI thread.
    void startPlacesCheck();
    void onPlacesChecked(quint64 generation, const QSet<QString>& missing);
    // The paths of `paths` where nothing exists (a dangling link counts as
    // missing). May block on network paths: never on the GUI thread.
    static QSet<QString> missingPaths(const QStringList& paths);

Q_SIGNALS:
    void directorySelected(const QString& path);

public Q_SLOTS:
    void onPlaceClicked(QTreeWidgetItem* item, int col);
    void onPlaceContextMenu(const QPoint& pos);
    void onAddCurrentPlace();
    void onPlacesReordered();
    void requestDeviceRescan();

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class TestPlacesSidebar;
    friend class TestDevices;

    void buildPlaces();
    void loadCustomPlaces();
    void saveCustomPlaces();
    void saveSplitterSizes();
    void applyPlacesVisibility();
    void adjustPlacesHeight();
    void renderSshServers();
    static QIcon iconForPlace(const QString& path);

    // Mounting and friends (placessidebar_menu.cpp).
    void unmountVolume(const QString& path, const QString& device);
    void ejectDevice(const QString& device, const QString& program);
    void mountDevice(const QString& device);
    void runDeviceProgram(const QString& program, const QStringList& arguments, const QString& title,
                          const QString& errorText, const QString& subject, bool isMount);

    // Runs on the check thread before the existence tests, when set. Lets
    // tests hold a check and see where it runs.
    static std::function<void()>& placesCheckProbe();

    QSplitter* splitter = nullptr;
    QTreeWidget* placesTree = nullptr;
    QTreeWidgetItem* accessHeader = nullptr;
    QTreeWidgetItem* devicesHeader = nullptr;
    QTreeWidgetItem* sshHeader = nullptr;
    QList<std::pair<QString, QString>> sshServers;
    FileTreeView* folderTree = nullptr;
    QProcess* udevMonitor = nullptr;
    QProcess* lsblkProcess = nullptr;
    QString activePath;
    QStringList placeLabels;
    QStringList placePaths;
    QList<Volume> volumes;
    QList<UnmountedDevice> unmountedDevices;
    QTimer* rescanTimer = nullptr;
    bool deviceScanBusy = false;
    bool deviceScanPending = false;
    quint64 deviceScanGeneration = 0;
    QElapsedTimer deviceScanClock;
    std::shared_ptr<std::atomic<bool>> alive;
    QSet<QString> missingPlaces;
    quint64 placesCheckGeneration = 0;
    bool placesCheckBusy = false;
    bool placesCheckPending = false;
    QElapsedTimer placesCheckClock;
};
