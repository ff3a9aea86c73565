// FilePanel: remote mode. The panel browses an FTP or SFTP server through
// one backend it owns; every tab of the panel shows the server through it.
// The connection's steps go to its page in the connection-events viewer.
#include "panel/filepanel.h"

#include "base/sizeformat.h"
#include "fs/fileops.h"
#include "fs/localbackend.h"
#include "fs/remotechain.h"
#include "panel/panelfilemodel.h"
#include "remote/connectionlogwindow.h"
#include "remote/connectionmanager.h"
#include "remote/ftpbackend.h"
#include "ssh/sftpbackend.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTreeView>

namespace {

// Roles on each row's name item: server path, folder flag, size in bytes and symlink flag;
// mimeData reads the first three.
constexpr int kPathRole = Qt::UserRole;
constexpr int kIsDirRole = Qt::UserRole + 1;
constexpr int kSizeRole = Qt::UserRole + 2;
constexpr int kIsLinkRole = Qt::UserRole + 3;

// The listing of a server folder: one row per entry, four columns; drags
// carry the remote-items format and offer only a copy.
class RemoteListModel : public QStandardItemModel {
public:
    // panelId is encoded with every drag's items; connectRemote registers the backend under the
    // same id with RemoteChain.
    RemoteListModel(const QString& panelId, QObject* parent)
        : QStandardItemModel(parent)
        , panelId(panelId)
    {
    }
    ~RemoteListModel() override = default;

    QStringList mimeTypes() const override { return {QLatin1String(RemoteChain::kMimeType)}; }

    QMimeData* mimeData(const QModelIndexList& indexes) const override
    {
        QList<RemoteChain::Item> items;
        for (const QModelIndex& index : indexes) {
            // A selection holds one index per column; only column 0 carries the roles, so each row
            // is taken once.
            if (index.column() != 0)
                continue;
            items.append(RemoteChain::Item{index.data(kPathRole).toString(), index.data(kIsDirRole).toBool(),
                                           index.data(kSizeRole).toLongLong()});
        }
        // With no name-column index no drag data is made.
        if (items.isEmpty())
            return nullptr;
        auto* mime = new QMimeData;
        mime->setData(QLatin1String(RemoteChain::kMimeType), RemoteChain::encode(panelId, items));
        return mime;
    }

    // A drag out of the listing never offers a move.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    QString panelId;
};

bool isSftp(const RemoteBackend* backend)
{
    // A null backend counts as not SFTP.
    return backend && backend->scheme() == QLatin1String("sftp");
}

} // namespace

// Order: the old backend is dropped and its log marked closed by the user, the new one is made and
// its signals hooked, the log window is replaced, the connection starts, and finally the tabs are
// pointed at the new backend.
void FilePanel::connectRemote(const ConnectionProfile& profile)
{
    if (currentTab < 0 || currentTab >= tabs.size())
        return;
    // old is kept only as a pointer value for matching tabs below; dropRemoteBackend deletes it
    // later.
    RemoteBackend* old = remoteBackend;
    if (old)
        dropRemoteBackend(true);

    const bool sftp = profile.useSftp;
    RemoteBackend* backend = nullptr;
    if (sftp) {
        auto* s = new SftpBackend(this);
        // The guard turns null once the backend is deleted, so no prompt opens for a backend that
        // is gone.
        QPointer<SftpBackend> guard(s);
        connect(s, &SftpBackend::hostKeyConfirmationNeeded, this,
                [this, guard](const QString& host, const QString& keyType, const QString& fingerprint) {
                    if (guard)
                        askHostKey(guard, host, keyType, fingerprint);
                });
        connect(s, &SftpBackend::passphraseNeeded, this, [this, guard](const QString& keyFile, bool wrongBefore) {
            if (guard)
                askPassphrase(guard, keyFile, wrongBefore);
        });
        backend = s;
    } else {
        backend = new FtpBackend(this);
    }
    remoteBackend = backend;

    connect(backend, &RemoteBackend::connected, this, [this, profile, sftp, backend] {
        // Every handler compares its backend with remoteBackend, so late signals from a replaced
        // or dropped backend are ignored.
        if (!remoteBackend || remoteBackend != backend)
            return;
        // The start folder is the profile's path, else "~" for SFTP, else "/" for FTP.
        const QString start = !profile.remotePath.isEmpty() ? profile.remotePath
            : sftp                                          ? QStringLiteral("~")
                                                            : QStringLiteral("/");
        statusLabel->setText(tr("Listando %1…").arg(FileOps::readablePath(start)));
        if (currentTab >= 0 && currentTab < tabs.size()) {
            TabInfo& tab = tabs[currentTab];
            tab.label = profile.username + QLatin1Char('@') + profile.host;
            tabBar->setTabText(currentTab, tab.label);
        }
        remoteBackend->listDir(start);
    });
    // The note is held until the next listing, which shows it only for the same path.
    connect(backend, &RemoteBackend::entriesLeftOut, this,
            [this, backend](const QString& path, int, const QString& message) {
                if (backend == remoteBackend)
                    remoteLeftOut = {path, message};
            });
    connect(backend, &VfsBackend::entriesReady, this, [this, backend](const QString& path, const QList<VfsEntry>& entries) {
        if (backend == remoteBackend)
            onRemoteEntriesReady(path, entries);
    });
    connect(backend, &RemoteBackend::uploadProgress, this, [this, backend](qint64 sent, qint64 total) {
        // total > 0 keeps the division defined; for example 512 of 2048 bytes shows 25 %.
        if (backend == remoteBackend && total > 0)
            statusLabel->setText(tr("Subiendo… %1 %").arg(sent * 100 / total));
    });
    connect(backend, &VfsBackend::errorOccurred, this, [this, backend, sftp](const QString& message) {
        if (backend != remoteBackend)
            return;
        statusLabel->setText(sftp ? tr("Error SFTP: %1").arg(message) : tr("Error FTP: %1").arg(message));
    });

    statusLabel->setText(tr("Conectando con %1…").arg(profile.host));
    // A port of 0 or less falls back to 22 for SFTP and 21 for FTP.
    const int port = profile.port > 0 ? profile.port : (sftp ? 22 : 21);
    // The previous connection's log window is released before the new one is opened.
    if (logWindow)
        ConnectionLogWindow::release(logWindow);
    logWindow = ConnectionLogWindow::open(sftp ? QStringLiteral("SFTP") : QStringLiteral("FTP"),
                                          QStringLiteral("%1@%2:%3").arg(profile.username, profile.host).arg(port));
    // Without a log window the backend gets a null log.
    backend->setLog(logWindow ? logWindow->log() : nullptr);
    backend->connectToHost(profile.host, quint16(port), profile.username, profile.password);

    // Every tab that showed the server through the old backend, and the
    // current one, go through the new backend now.
    for (TabInfo& tab : tabs)
        if (old && tab.backend == old)
            tab.backend = backend;
    // The current tab always ends on the new backend; a local backend it held, owned by this
    // panel, is deleted later, and any other is left as it is.
    TabInfo& tab = tabs[currentTab];
    if (tab.backend != backend) {
        if (tab.backend && tab.backend->parent() == this && tab.backend->scheme() == QLatin1String("local"))
            tab.backend->deleteLater();
        tab.backend = backend;
    }
    RemoteChain::registerSource(panelId, backend);
    setEmbeddedTreeVisible(treeWanted);
}

void FilePanel::askHostKey(RemoteBackend* asking, const QString& host, const QString& keyType,
                           const QString& fingerprint)
{
    // The box is modal, and the backend may be dropped or replaced while it is open; the guard
    // tracks that.
    QPointer<RemoteBackend> guard(asking);
    QMessageBox box(QMessageBox::Warning, tr("Servidor SSH desconocido"),
                    tr("Es la primera vez que se conecta a %1, así que no se puede confirmar que sea el servidor "
                       "correcto.")
                        .arg(host),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(tr("Huella de la clave %1:\n%2\n\nCompárela con la del servidor (allí: ssh-keygen -lf "
                              "/etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?")
                               .arg(keyType, fingerprint, keyType.toLower()));
    // Just pressing Enter does not trust the key.
    box.setDefaultButton(QMessageBox::No);
    const int answer = box.exec();
    // A panel that moved on to another connection meanwhile drops the answer.
    if (!guard || guard != remoteBackend || !isSftp(guard))
        return;
    // The cast rests on the scheme check done by isSftp just above.
    auto* sftp = static_cast<SftpBackend*>(guard.data());
    if (answer == QMessageBox::Yes)
        sftp->acceptHostKey();
    else
        sftp->rejectHostKey();
}

void FilePanel::askPassphrase(RemoteBackend* asking, const QString& keyFile, bool wrongBefore)
{
    QPointer<RemoteBackend> guard(asking);
    QString label = tr("Frase de paso de la clave %1:").arg(QDir::toNativeSeparators(keyFile));
    // After a wrong try, a line saying so is put above the prompt.
    if (wrongBefore)
        label = tr("La frase de paso no era correcta.") + QLatin1Char('\n') + label;
    bool ok = false;
    const QString passphrase =
        QInputDialog::getText(this, tr("Clave SSH protegida"), label, QLineEdit::Password, QString(), &ok);
    if (!guard || guard != remoteBackend || !isSftp(guard))
        return;
    auto* sftp = static_cast<SftpBackend*>(guard.data());
    if (ok)
        sftp->providePassphrase(passphrase);
    else
        sftp->cancelPassphrase();
}

// The model is made once on first use, then cleared and rebuilt on each listing.
void FilePanel::onRemoteEntriesReady(const QString& path, const QList<VfsEntry>& entries)
{
    if (!remoteBackend)
        return;
    if (!remoteModel)
        remoteModel = new RemoteListModel(panelId, this);
    remoteModel->clear();
    // clear() also removes the header labels, so they are set again every time.
    remoteModel->setHorizontalHeaderLabels({tr("Nombre"), tr("Tamaño"), tr("Tipo"), tr("Modificado")});
    const QIcon folderIcon = QIcon::fromTheme(QStringLiteral("folder"));
    const QIcon fileIcon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    const QLocale locale;
    for (const VfsEntry& entry : entries) {
        // The name as bytes the server sent may not be UTF-8: the row shows
        // it readably and keeps the path exactly.
        const QString shown = FileOps::readablePath(entry.name);
        auto* name = new QStandardItem(entry.isDir ? folderIcon : fileIcon, shown);
        name->setData(entry.path, kPathRole);
        name->setData(entry.isDir, kIsDirRole);
        name->setData(entry.size, kSizeRole);
        name->setData(entry.isSymLink, kIsLinkRole);
        auto* size = new QStandardItem(entry.isDir ? QString() : SizeFormat::binary(entry.size));
        if (!entry.isDir)
            size->setToolTip(SizeFormat::decimal(entry.size));
        // The type comes from the shown name's suffix: "notes.txt" gives "TXT", and a name without
        // one gives an empty cell.
        auto* type = new QStandardItem(entry.isDir ? tr("Directorio") : QFileInfo(shown).suffix().toUpper());
        auto* modified = new QStandardItem(entry.modified.isValid() ? locale.toString(entry.modified, QLocale::ShortFormat)
                                                                    : QString());
        QList<QStandardItem*> row{name, size, type, modified};
        for (QStandardItem* item : row)
            item->setEditable(false);
        remoteModel->appendRow(row);
    }
    // Views are switched to the remote model only when they still hold another model, such as
    // after local browsing.
    if (detailsView->model() != remoteModel)
        setRemoteModelOnViews(remoteModel);
    detailsView->setRootIndex(QModelIndex());
    listView->setRootIndex(QModelIndex());
    // remoteMode turns true only here, on the first listing that arrives; before that
    // exitRemoteMode treats the panel as still connecting.
    remoteMode = true;
    remoteFolder = path;
    // The tab's path follows the listed folder without touching back or forward.
    if (currentTab >= 0 && currentTab < tabs.size())
        tabs[currentTab].path = path;
    updatePathBar();
    QString status = tr("%Ln ítem(s) — %1", nullptr, int(entries.size())).arg(FileOps::readablePath(path));
    // Entries the backend left out are said, so the listing never looks
    // complete when it is not.
    if (remoteLeftOut.first == path && !remoteLeftOut.second.isEmpty())
        status += QStringLiteral(" — ") + remoteLeftOut.second;
    // Cleared after every listing, so a note about left-out entries is shown at most once.
    remoteLeftOut = {};
    statusLabel->setText(status);
}

// setModel gives each view a new selection model, so the slot is disconnected from the old one and
// connected to the new one.
void FilePanel::setRemoteModelOnViews(QAbstractItemModel* model)
{
    disconnect(detailsView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
               &FilePanel::onSelectionChanged);
    disconnect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
               &FilePanel::onSelectionChanged);
    detailsView->setModel(model);
    listView->setModel(model);
    connect(detailsView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FilePanel::onSelectionChanged);
    connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FilePanel::onSelectionChanged);
}

void FilePanel::dropRemoteBackend(bool markClosed)
{
    if (!remoteBackend)
        return;
    if (markClosed && logWindow && logWindow->log())
        logWindow->log()->markClosedByUser();
    RemoteBackend* backend = remoteBackend;
    // remoteBackend is nulled before disconnecting, so signals the backend sends while closing
    // fail the handlers' remoteBackend checks.
    remoteBackend = nullptr;
    backend->disconnectFromHost();
    backend->deleteLater();
}

void FilePanel::exitRemoteMode()
{
    // Not yet listing: only the backend is dropped, and tabs on it get a new local backend; paths,
    // history and views are left as they are.
    if (!remoteMode) {
        if (!remoteBackend)
            return;
        // Connecting, or nothing listed yet: a log still connecting is
        // closed by the user; a failed or lost one keeps its state.
        RemoteBackend* backend = remoteBackend;
        const bool connecting = logWindow && logWindow->log()
            && logWindow->log()->state() == ConnectionLog::Connecting;
        dropRemoteBackend(connecting);
        for (TabInfo& tab : tabs)
            if (tab.backend == backend)
                tab.backend = new LocalBackend(this);
        setEmbeddedTreeVisible(treeWanted);
        updateStatusBar();
        return;
    }
    remoteMode = false;
    RemoteBackend* backend = remoteBackend;
    dropRemoteBackend(true);
    // Every tab that showed the server goes back to the disk: a remote path
    // stays only when it names a local folder.
    for (int i = 0; i < tabs.size(); ++i) {
        TabInfo& tab = tabs[i];
        // When there was a backend, only the tabs on it and the current tab are reset; with none,
        // every tab is.
        if (backend && tab.backend != backend && i != currentTab)
            continue;
        if (tab.backend == backend || !tab.backend)
            tab.backend = new LocalBackend(this);
        const QFileInfo info(tab.path);
        // A server path such as "~", or one naming no local folder, becomes the home folder.
        if (!tab.path.startsWith(QLatin1Char('/')) || !info.isDir())
            tab.path = QDir::homePath();
        tab.label = tabLabelFor(tab.path);
        tabBar->setTabText(i, tab.label);
        tab.back.clear();
        tab.forward.clear();
    }
    // The views go back to the local file model before the current tab is loaded.
    setRemoteModelOnViews(fileModel);
    setEmbeddedTreeVisible(treeWanted);
    loadTab(currentTab);
    updateNavActions();
}

void FilePanel::showConnectionLog()
{
    if (logWindow)
        logWindow->present();
}

bool FilePanel::remoteInUse() const
{
    if (!remoteBackend)
        return false;
    // With no log to ask, the connection counts as in use only while in remote mode.
    if (!logWindow || !logWindow->log())
        return remoteMode;
    const ConnectionLog::State state = logWindow->log()->state();
    // A failed or lost connection is not in use even though its backend still exists.
    return state == ConnectionLog::Connecting || state == ConnectionLog::Connected;
}

void FilePanel::listRemote(const QString& path)
{
    // Without a backend nothing is listed and the status line is left unchanged.
    if (!remoteBackend)
        return;
    statusLabel->setText(tr("Listando %1…").arg(FileOps::readablePath(path)));
    remoteBackend->listDir(path);
}
