/*
 * Builds the data for dragging or copying remote entries, reads the local files out of dropped or
 * pasted data, asks the modal delete and rename questions, and works out the renames of a drop
 * inside the panel. Each function stands alone and keeps no state: the panel calls it and then
 * does the work itself. Two small helpers join a folder and a name and take a path's last
 * component, and movesInto uses both.
 */
#include "sshui/sshfilecommands.h"

#include "fs/fileops.h"
#include "fs/remotechain.h"
#include "fs/sshpaths.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// Free functions have no QObject::tr, so texts are looked up under the "SshFileCommands" context,
// the same one copiedText and confirmDelete pass directly.
QString tr(const char* text)
{
    return QCoreApplication::translate("SshFileCommands", text);
}

// Avoids a doubled slash: "/" with "a" gives "/a", and "/home" with "a" gives "/home/a".
QString joinPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// With no slash, lastIndexOf gives -1 and mid(0) returns the whole path; "/home/a" gives "a", and
// a path ending in "/" gives "".
QString lastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

namespace SshFileCommands {

QMimeData* dragData(const QString& panelId, const QList<VfsEntry>& entries)
{
    if (entries.isEmpty())
        return nullptr;
    QStringList paths;
    QList<RemoteChain::Item> items;
    for (const VfsEntry& e : entries) {
        paths << e.path;
        // Both formats list the same paths in the same order; the remote-items one also carries
        // each entry's folder flag and size.
        items.append({e.path, e.isDir, e.size});
    }
    // The object has no parent, so the caller owns what is returned.
    auto* data = new QMimeData;
    data->setData(QLatin1String(SshPaths::kMimeType), SshPaths::encode(panelId, paths));
    data->setData(QLatin1String(RemoteChain::kMimeType), RemoteChain::encode(panelId, items));
    data->setText(paths.join(QLatin1Char('\n')));
    return data;
}

QMimeData* copyData(const QString& panelId, const QStringList& paths)
{
    if (paths.isEmpty())
        return nullptr;
    // Unlike dragData, no remote-items format is added, so only readers of the SSH-paths format or
    // of plain text see these paths.
    auto* data = new QMimeData;
    data->setData(QLatin1String(SshPaths::kMimeType), SshPaths::encode(panelId, paths));
    data->setText(paths.join(QLatin1Char('\n')));
    return data;
}

QString copiedText(int count)
{
    // %Ln with `count` picks the translation's plural form, for example 1 against 5.
    return QCoreApplication::translate("SshFileCommands",
                                       "Copiado: %Ln elemento(s). Péguelo en un panel local para bajarlo.", nullptr,
                                       count);
}

QStringList localFiles(const QMimeData* data)
{
    QStringList out;
    // Null data and data carrying the SSH-paths format both give an empty list, even if the latter
    // also holds file URLs.
    if (!data || data->hasFormat(QLatin1String(SshPaths::kMimeType)))
        return out;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            out << url.toLocalFile();
    }
    return out;
}

bool confirmDelete(QWidget* parent, const QString& title, const QList<VfsEntry>& entries)
{
    if (entries.isEmpty())
        return false;
    // A single entry is named in guillemets in its readable form; several are only counted, so 3
    // entries give "3 elementos".
    const QString what = entries.size() == 1
        ? QStringLiteral("«%1»").arg(FileOps::readablePath(entries.constFirst().name))
        : QCoreApplication::translate("SshFileCommands", "%Ln elementos", nullptr, int(entries.size()));
    QMessageBox box(QMessageBox::Warning, title,
                    tr("¿Eliminar %1 del servidor? Las carpetas se borran con todo su contenido. No hay papelera: no "
                       "se puede deshacer.")
                        .arg(what),
                    QMessageBox::NoButton, parent);
    QPushButton* remove = box.addButton(tr("Eliminar"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.exec();
    // Any way of closing the box other than "Eliminar", Escape included, gives false.
    return box.clickedButton() == remove;
}

QList<bool> deleteFlags(const QList<VfsEntry>& entries)
{
    QList<bool> flags;
    // A symlink to a folder gets false, so the folder it points to is not emptied through it;
    // plain files get false too.
    for (const VfsEntry& e : entries)
        flags << (e.isDir && !e.isSymLink);
    return flags;
}

std::optional<QString> askNewName(QWidget* parent, const QString& title, const VfsEntry& entry)
{
    bool ok = false;
    // The dialog starts with the current name, and the answer is trimmed before the checks, so "
    // a.txt " becomes "a.txt" and is then compared with the old name.
    const QString name =
        QInputDialog::getText(parent, tr("Renombrar"), tr("Nuevo nombre:"), QLineEdit::Normal, entry.name, &ok)
            .trimmed();
    if (!ok || name.isEmpty() || name == entry.name)
        return std::nullopt;
    // Only the slash case shows a warning; cancelling, an empty answer or an unchanged name return
    // nothing silently.
    if (name.contains(QLatin1Char('/'))) {
        QMessageBox::warning(parent, title, tr("El nombre no puede tener «/»."));
        return std::nullopt;
    }
    return name;
}

QList<QPair<QString, QString>> movesInto(const QStringList& paths, const QString& targetFolder,
                                         const QString& currentFolder)
{
    QList<QPair<QString, QString>> moves;
    // Dropping onto the folder being shown would rename each path to itself.
    if (targetFolder == currentFolder)
        return moves;
    for (const QString& path : paths) {
        // Keeps a folder from moving into itself or below: with path "/a" and target "/a/b", the
        // target starts with "/a/", so "/a" is skipped, while "/ab" does not match and is moved.
        if (path == targetFolder || targetFolder.startsWith(path + QLatin1Char('/')))
            continue;
        // "/a/x" dropped into "/b" gives the pair ("/a/x", "/b/x").
        moves.append({path, joinPath(targetFolder, lastComponent(path))});
    }
    return moves;
}

} // namespace SshFileCommands
