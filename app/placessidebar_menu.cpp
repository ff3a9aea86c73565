// PlacesSidebar: the context menu of the places tree, and mounting,
// unmounting and ejecting through the desktop's own programs. Programs are
// started with argument lists, never through a shell; their results come
// back on the GUI thread and always end in a device rescan.
#include "app/placessidebar.h"

#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>

void PlacesSidebar::onPlaceContextMenu(const QPoint& pos)
{
    // pos is in viewport coordinates. A click on empty space gives no item and is handled like a
    // header, so only the "add current folder" entry can appear.
    QTreeWidgetItem* item = placesTree->itemAt(pos);
    const int kind = item ? item->data(0, kKindRole).toInt() : int(Header);
    const QString path = item ? item->data(0, kPathRole).toString() : QString();
    const QPoint globalPos = placesTree->viewport()->mapToGlobal(pos);

    QMenu menu(this);
    // Adds the entry only when there is an active folder that is not already a place, and reports
    // whether it did. Example: activePath "/home/u/Docs" yields the label «Docs».
    auto addCurrentEntry = [&] {
        if (activePath.isEmpty() || placePaths.contains(activePath))
            return false;
        QAction* add = menu.addAction(QIcon::fromTheme(QStringLiteral("list-add")),
                                      tr("Agregar «%1» a Accesos").arg(QFileInfo(activePath).fileName()));
        connect(add, &QAction::triggered, this, &PlacesSidebar::onAddCurrentPlace);
        return true;
    };

    if (item && kind != Header) {
        if (kind == Place) {
            QAction* open = menu.addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Abrir"));
            connect(open, &QAction::triggered, this, [this, path] { Q_EMIT directorySelected(path); });
            menu.addSeparator();
            QAction* remove = menu.addAction(QIcon::fromTheme(QStringLiteral("list-remove")), tr("Quitar de Accesos"));
            // The index is looked up when the action fires, not when the menu is built. placePaths
            // and placeLabels are parallel lists, so both lose the same index before saving and
            // rebuilding.
            connect(remove, &QAction::triggered, this, [this, path] {
                const int index = placePaths.indexOf(path);
                if (index < 0)
                    return;
                placePaths.removeAt(index);
                placeLabels.removeAt(index);
                saveCustomPlaces();
                buildPlaces();
            });
            // Same test as inside addCurrentEntry, so the separator appears only when the entry
            // does.
            if (!activePath.isEmpty() && !placePaths.contains(activePath)) {
                menu.addSeparator();
                addCurrentEntry();
            }
        } else if (kind == Device) {
            const QString device = item->data(0, kDeviceRole).toString();
            const bool systemVolume = item->data(0, kSystemVolumeRole).toBool();
            // A non-empty path is a mounted volume; an unmounted device only gets "Montar".
            if (!path.isEmpty()) {
                QAction* open = menu.addAction(QIcon::fromTheme(QStringLiteral("folder-open")), tr("Abrir"));
                connect(open, &QAction::triggered, this, [this, path] { Q_EMIT directorySelected(path); });
                menu.addSeparator();
                QAction* unmount = menu.addAction(QIcon::fromTheme(QStringLiteral("media-eject")), tr("Desmontar"));
                // Hidden rather than left out, so it stays in menu.actions() and is also among the
                // actions handed to folderMenuHandler, still invisible.
                unmount->setVisible(!systemVolume);
                connect(unmount, &QAction::triggered, this, [this, path, device] { unmountVolume(path, device); });
                // Ejecting is offered only for optical devices and only when an eject program is
                // found on PATH; its full path is captured and run directly.
                const QString eject = QStandardPaths::findExecutable(QStringLiteral("eject"));
                if (isOpticalDevice(device) && !eject.isEmpty()) {
                    QAction* ejectAction =
                        menu.addAction(QIcon::fromTheme(QStringLiteral("media-eject")), tr("Expulsar disco"));
                    connect(ejectAction, &QAction::triggered, this,
                            [this, device, eject] { ejectDevice(device, eject); });
                }
                if (!placePaths.contains(path)) {
                    menu.addSeparator();
                    // The item's displayed label becomes the new place's name.
                    const QString label = item->text(0);
                    QAction* add =
                        menu.addAction(QIcon::fromTheme(QStringLiteral("bookmark-new")), tr("Agregar a Accesos"));
                    connect(add, &QAction::triggered, this, [this, path, label] {
                        // The list may have changed since the menu was built.
                        if (placePaths.contains(path))
                            return;
                        // Label and path are appended together so the two parallel lists stay
                        // aligned.
                        placeLabels.append(label);
                        placePaths.append(path);
                        saveCustomPlaces();
                        buildPlaces();
                    });
                }
            } else {
                QAction* mount = menu.addAction(QIcon::fromTheme(QStringLiteral("media-mount")), tr("Montar"));
                connect(mount, &QAction::triggered, this, [this, device] { mountDevice(device); });
            }
        }

        // For an existing directory, the folder menu handler shows the menu instead; it gets every
        // action except "Abrir" (matched by its translated text) with separators trimmed from both
        // ends. Example: [Abrir, sep, Quitar, sep, Agregar] becomes [Quitar, sep, Agregar].
        if (folderMenuHandler && !path.isEmpty() && QFileInfo(path).isDir()) {
            QList<QAction*> extra = menu.actions();
            const QString openText = tr("Abrir");
            extra.removeIf([&openText](QAction* a) { return a->text() == openText; });
            while (!extra.isEmpty() && extra.first()->isSeparator())
                extra.removeFirst();
            while (!extra.isEmpty() && extra.last()->isSeparator())
                extra.removeLast();
            folderMenuHandler(globalPos, path, extra);
        } else if (!menu.actions().isEmpty()) {
            menu.exec(globalPos);
        }
        return;
    }

    addCurrentEntry();
    // The devices header also offers a refresh, which calls startDeviceScan directly and so skips
    // the rescan timer but not the busy check.
    if (item && item == devicesHeader) {
        menu.addSeparator();
        QAction* refresh = menu.addAction(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("Actualizar dispositivos"));
        connect(refresh, &QAction::triggered, this, &PlacesSidebar::startDeviceScan);
    }
    if (!menu.actions().isEmpty())
        menu.exec(globalPos);
}

void PlacesSidebar::unmountVolume(const QString& path, const QString& device)
{
    // udisksctl unmounts by block device; without it, umount is given the mount path. Either way
    // the error message quotes the path.
    const QString udisks = QStandardPaths::findExecutable(QStringLiteral("udisksctl"));
    const QString text = tr("No se pudo desmontar «%1»:\n%2");
    if (!udisks.isEmpty())
        runDeviceProgram(udisks, {QStringLiteral("unmount"), QStringLiteral("-b"), device}, tr("Desmontar"), text,
                         path, false);
    else
        runDeviceProgram(QStringLiteral("umount"), {path}, tr("Desmontar"), text, path, false);
}

void PlacesSidebar::ejectDevice(const QString& device, const QString& program)
{
    // program is the full path found when the menu was built; the error quotes the device.
    runDeviceProgram(program, {device}, tr("Expulsar"), tr("No se pudo expulsar «%1»:\n%2"), device, false);
}

void PlacesSidebar::mountDevice(const QString& device)
{
    // udisksctl mounts by block device; without it, mount gets the device alone. isMount makes the
    // success handler look for the new mount point.
    const QString udisks = QStandardPaths::findExecutable(QStringLiteral("udisksctl"));
    const QString text = tr("No se pudo montar «%1»:\n%2");
    if (!udisks.isEmpty())
        runDeviceProgram(udisks, {QStringLiteral("mount"), QStringLiteral("-b"), device}, tr("Montar"), text, device,
                         true);
    else
        runDeviceProgram(QStringLiteral("mount"), {device}, tr("Montar"), text, device, true);
}

// `errorText` takes the quoted path or device as %1 and the program's
// standard error as %2, filled in one pass.
void PlacesSidebar::runDeviceProgram(const QString& program, const QStringList& arguments, const QString& title,
                                     const QString& errorText, const QString& subject, bool isMount)
{
    // Not stored anywhere; it is parented to the sidebar and freed from its own signal handlers.
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this,
            [this, process, title, errorText, subject, isMount](int exitCode) {
                // deleteLater only takes effect back in the event loop, so the reads below still
                // work.
                process->deleteLater();
                if (exitCode != 0) {
                    const QString err = QString::fromUtf8(process->readAllStandardError());
                    // On a non-zero exit the program's standard error is shown in a warning box,
                    // which blocks until closed.
                    QMessageBox box(QMessageBox::Warning, title, errorText.arg(subject, err), QMessageBox::NoButton,
                                    this);
                    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
                    box.exec();
                } else if (isMount) {
                    // udisksctl 2.9 ends the line without the full stop older
                    // versions printed; accept both, up to the end of the line.
                    static const QRegularExpression kMounted(QStringLiteral("^Mounted .+ at (.+?)\\.?$"),
                                                             QRegularExpression::MultilineOption);
                    const QRegularExpressionMatch m =
                        kMounted.match(QString::fromUtf8(process->readAllStandardOutput()));
                    // A recognised mount point is opened at once.
                    if (m.hasMatch())
                        Q_EMIT directorySelected(m.captured(1));
                }
                // Every finished run, failed or not, ends in a rescan through the timer.
                rescanTimer->start();
            });
    // A program that cannot be started reports nothing and triggers no
    // rescan; the process is released at once.
    connect(process, &QProcess::errorOccurred, this, [process](QProcess::ProcessError error) {
        // Other errors are followed by finished, whose handler frees the process.
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    // The arguments go straight to the program, with no shell in between.
    process->start(program, arguments, QIODevice::ReadWrite);
}
