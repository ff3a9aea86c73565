// PlacesSidebar: the missing-places check and the SSH servers section.
//
// The check tests, on a detached thread, which user places point nowhere
// (an unplugged disk, an unreachable share: such a test may block) and hides
// those rows without removing them from the stored list.
#include "app/placessidebar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QTreeWidget>

#include <thread>

namespace {
// While a check is younger than this, a new request only marks itself pending. Once it is older, a
// new check starts alongside it, and the older result is dropped by generation.
constexpr qint64 kYoungCheckMs = 9999;
}

// One probe per process; each check thread gets its own copy when it is started.
std::function<void()>& PlacesSidebar::placesCheckProbe()
{
    static std::function<void()> probe;
    return probe;
}

QSet<QString> PlacesSidebar::missingPaths(const QStringList& paths)
{
    QSet<QString> missing;
    for (const QString& path : paths) {
        // exists() follows links, so a dangling link counts as missing.
        if (!QFileInfo::exists(path))
            missing.insert(path);
    }
    return missing;
}

void PlacesSidebar::startPlacesCheck()
{
    // A check started 3 s ago and still running makes this request pending, and it reruns when
    // that check reports. One started 12 s ago is overtaken by a new generation.
    if (placesCheckBusy && placesCheckClock.isValid() && placesCheckClock.elapsed() <= kYoungCheckMs) {
        placesCheckPending = true;
        return;
    }
    placesCheckBusy = true;
    placesCheckPending = false;
    placesCheckClock.start();
    const quint64 generation = ++placesCheckGeneration;

    QPointer<PlacesSidebar> guard(this);
    // The thread captures only copies (the path list, the generation, the probe) and a shared
    // alive flag, so it never reads sidebar members while testing.
    std::thread([guard, flag = alive, generation, paths = placePaths, probe = placesCheckProbe()] {
        if (probe)
            probe();
        QSet<QString> missing = missingPaths(paths);
        if (!flag->load())
            return;
        // Posted to the application object rather than to the sidebar, which may be gone; the
        // guard then turns the call into a no-op.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, generation, missing = std::move(missing)] {
                if (guard && generation == guard->placesCheckGeneration)
                    guard->onPlacesChecked(generation, missing);
            },
            Qt::QueuedConnection);
    }).detach();
}

void PlacesSidebar::onPlacesChecked(quint64 generation, const QSet<QString>& missing)
{
    // Drops results of overtaken checks, including a result posted before a newer check started.
    if (generation != placesCheckGeneration)
        return;
    placesCheckBusy = false;
    // Rows are shown or hidden, and the height refit, only when the missing set has changed.
    if (missing != missingPlaces) {
        missingPlaces = missing;
        applyPlacesVisibility();
    }
    if (placesCheckPending)
        startPlacesCheck();
}

void PlacesSidebar::setSshServers(const QList<std::pair<QString, QString>>& servers)
{
    sshServers = servers;
    renderSshServers();
    adjustPlacesHeight();
}

void PlacesSidebar::renderSshServers()
{
    // Deleting the header removes the old section and all its server rows from the tree.
    delete sshHeader;
    sshHeader = nullptr;
    // With no servers the section disappears; without accessHeader there is no position to insert
    // it at.
    if (sshServers.isEmpty() || !accessHeader)
        return;
    sshHeader = new QTreeWidgetItem({tr("Servidores SSH")});
    QFont bold;
    bold.setWeight(QFont::Bold);
    sshHeader->setFont(0, bold);
    sshHeader->setFlags(Qt::ItemIsEnabled);
    sshHeader->setData(0, kKindRole, int(Header));
    // Placed directly after Accesos, ahead of the device section.
    placesTree->insertTopLevelItem(placesTree->indexOfTopLevelItem(accessHeader) + 1, sshHeader);
    for (const auto& [id, text] : std::as_const(sshServers)) {
        auto* item = new QTreeWidgetItem(sshHeader, {text});
        item->setData(0, kPathRole, QStringLiteral("ssh://") + id);
        item->setData(0, kKindRole, int(SshServer));
        item->setIcon(0, QIcon::fromTheme(QStringLiteral("network-server")));
        item->setToolTip(0, tr("Conectar a %1").arg(text));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    sshHeader->setExpanded(true);
}
