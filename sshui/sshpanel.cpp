// SshPanel: construction, the connection and its questions, the
// connection-events page, the chain of intermediate servers and teardown.
#include "sshui/sshpanel.h"
#include "sshui/sshserverdialog.h"


#include "fs/remotechain.h"
#include "fs/sshpaths.h"
#include "remote/connectionlog.h"
#include "remote/connectionlogwindow.h"
#include "ssh/sftpbackend.h"
#include "ssh/sshsession.h"
#include "ssh/sshtunnel.h"
#include "sshui/sshpanel_p.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QUuid>

const QString SshPanel::kMimeType = QLatin1String(SshPaths::kMimeType);

namespace {

// Intermediate servers allowed before the panel's own server.
constexpr int kMaxJumpHops = 8;

// A function-local static holds the id-to-panel map, so it is built on first use. Its QPointer
// values turn null when a panel is destroyed, which lets a lookup for a closed panel yield null
// even if its entry were still present.
QHash<QString, QPointer<SshPanel>>& registry()
{
    static QHash<QString, QPointer<SshPanel>> panels;
    return panels;
}

// Reads back the id that the constructor stored as a dynamic property; an object without that
// property gives an empty string.
QString panelIdOf(const QObject* panel)
{
    return panel->property("sshPanelId").toString();
}

// The key file a connection is given: only an explicit key-file login
// names one; otherwise the user's default keys are tried.
QString identityKeyFile(const SshServerProfile& p)
{
    // For example, a profile with password login gets an empty key file here even when its keyFile
    // field holds a path.
    return p.auth == SshServerProfile::Key ? p.keyFile : QString();
}

} // namespace

SshPanel::SshPanel(const SshServerProfile& profileIn, QWidget* parent)
    : QWidget(parent)
    , profile(profileIn)
{
    // A fresh UUID per panel, so two panels opened on the same saved server still get different
    // ids in the registry, in RemoteChain and in the file model's drag data.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    setProperty("sshPanelId", id);
    registry().insert(id, this);

    sshSession = new SshSession(this);
    // The identity is set before any open, so the very first attempt already offers the chosen key
    // and its passphrase.
    sshSession->setIdentity(identityKeyFile(profile), profile.passphrase);

    // Two backends share the one session: browseBackend serves listings, tree expansion and new
    // folders in this panel, while transferBackend is the one registered under the panel id and
    // put on lane 1.
    browseBackend = new SftpBackend(sshSession, this);
    transferBackend = new SftpBackend(sshSession, this);
    RemoteChain::registerSource(id, transferBackend);
    transferBackend->lane = 1;

    // The model is created before buildUi, which hands it to the sort proxy; it keeps the panel id
    // so the drag data it builds names this panel.
    fileModel = new RemoteFileModel(id, this);
    buildUi();

    connect(sshSession, &SshSession::opened, this, &SshPanel::onOpened);
    connect(sshSession, &SshSession::openFailed, this, &SshPanel::onOpenFailed);
    connect(sshSession, &SshSession::lost, this, &SshPanel::onLost);
    // The server's own connection goes through the same host-key and passphrase boxes as the
    // intermediate ones, labelled with the profile's display name.
    watchPrompts(sshSession, profile.displayName());

    for (const SshTunnelProfile& t : std::as_const(profile.tunnels)) {
        SshTunnel::Settings settings;
        // Any kind other than Remote or Dynamic is set up as a Local forwarding.
        settings.kind = (t.kind == SshTunnelProfile::Remote || t.kind == SshTunnelProfile::Dynamic) ? t.kind
                                                                                                : SshTunnelProfile::Local;
        settings.listenHost = t.listenHost;
        settings.listenPort = t.listenPort;
        settings.targetHost = t.targetHost;
        settings.targetPort = t.targetPort;
        settings.maxConnections = t.maxConnections;
        settings.allowedClients = t.allowedClients;
        settings.socksUser = t.socksUser;
        settings.socksPassword = t.socksPassword;
        auto* tunnel = new SshTunnel(sshSession, settings, this);
        tunnel->setProperty("description", t.description);
        tunnel->setProperty("autoStart", t.autoStart);
        // The lambda captures the tunnel so the one handler can tell which tunnel stopped;
        // listening and connection-count changes rebuild the menu so its texts stay current.
        connect(tunnel, &SshTunnel::stopped, this,
                [this, tunnel](const QString& reason) { onTunnelStopped(tunnel, reason); });
        connect(tunnel, &SshTunnel::listening, this, &SshPanel::buildTunnelMenu);
        connect(tunnel, &SshTunnel::connectionsChanged, this, &SshPanel::buildTunnelMenu);
        tunnels.append(tunnel);
    }
    // Built once every tunnel exists, so the menu lists all saved tunnels even before the first
    // connection.
    buildTunnelMenu();

    // Sets the initial enabling from the state of the newly created session.
    updateActions();
}

// What runs on a connection goes before the connection, and the server's
// connection before those of the servers it is reached through.
SshPanel::~SshPanel()
{
    // Removed first, so fromMime can no longer hand out this panel while it is being torn down.
    registry().remove(panelIdOf(this));
    // A pending wait for the home folder is cut so firstOpen cannot run on a panel being
    // destroyed.
    if (homeWait)
        disconnect(homeWait);
    // Nothing that goes below may call back into a panel half torn down.
    sshSession->disconnect(this);
    for (SshSession* hop : std::as_const(jumpSessions))
        hop->disconnect(this);
    for (SshTunnel* tunnel : std::as_const(tunnels))
        tunnel->disconnect(this);
    // An open connection is recorded in its log as closed by the user before the log window is
    // released.
    if (logPage) {
        if (sshSession->state() == SshSession::Open && logPage->log())
            logPage->log()->markClosedByUser();
        ConnectionLogWindow::release(logPage);
    }
    deleteShell();
    qDeleteAll(tunnels);
    tunnels.clear();
    delete transferBackend;
    transferBackend = nullptr;
    delete browseBackend;
    browseBackend = nullptr;
    delete sshSession;
    sshSession = nullptr;
    qDeleteAll(jumpSessions);
    jumpSessions.clear();
}

QString SshPanel::title() const
{
    // For example, an unnamed profile for user root on host srv gives "root@srv".
    return profile.name.isEmpty() ? profile.user + QLatin1Char('@') + profile.host : profile.name;
}

bool SshPanel::isConnected() const
{
    // Only Open counts: a session still connecting, or waiting on a host-key or passphrase answer,
    // reports false.
    return sshSession->state() == SshSession::Open;
}

void SshPanel::setStatus(const QString& text)
{
    // The tooltip repeats the text so a status cut off by the tool bar can still be read in full.
    statusLabel->setText(text);
    statusLabel->setToolTip(text);
    Q_EMIT statusChanged(text);
}

void SshPanel::connectToServer()
{
    // An attempt under way (or waiting for an answer) runs on the jump
    // connections a rebuild would delete.
    if (sshSession->state() != SshSession::Idle)
        return;
    // The log is opened or raised before anything can fail, and with markAttempt true a repeated
    // attempt is marked in the existing log.
    showConnectionLog(true);
    // The chain is built only before the first successful open; afterwards reopen() is used with
    // what the session already holds. A failed build has already shown its error, so nothing is
    // opened.
    if (!openedOnce && !buildJumpChain())
        return;
    // routeText is empty with no intermediate servers, otherwise of the form " vía A → B".
    setStatus(tr("Conectando a %1@%2%3…").arg(profile.user, profile.host, routeText));
    if (openedOnce)
        sshSession->reopen();
    else
        sshSession->open(profile.host, profile.port, profile.user, profile.password);
    updateActions();
}

void SshPanel::disconnectFromServer()
{
    // Only a connection that is open is marked as closed by the user; cancelling one still
    // connecting is not recorded that way.
    if (logPage && logPage->log() && sshSession->state() == SshSession::Open)
        logPage->log()->markClosedByUser();
    // Tunnels and the shell are stopped before the server's session closes, and the intermediate
    // sessions after it.
    for (SshTunnel* tunnel : std::as_const(tunnels))
        tunnel->stop();
    closeShell();
    sshSession->close();
    for (SshSession* hop : std::as_const(jumpSessions))
        hop->close();
    // The file table is emptied and every root folded back to a placeholder, so the next open
    // lists everything afresh.
    resetTree();
    setStatus(tr("Desconectado"));
    updateActions();
}

void SshPanel::onOpened()
{
    // first is true only on the first open in the panel's life; every later reopen takes the else
    // branch below.
    const bool first = !openedOnce;
    openedOnce = true;
    setStatus(tr("Conectado a %1@%2%3").arg(profile.user, profile.host, routeText));
    updateActions();
    if (first) {
        // The home folder may not be known when the session opens; then a one-shot connection
        // waits for the backend's connected signal and cuts itself before calling firstOpen, so
        // the roots are added once.
        if (!browseBackend->home().isEmpty()) {
            firstOpen();
        } else {
            homeWait = connect(browseBackend, &SftpBackend::connected, this, [this] {
                disconnect(homeWait);
                firstOpen();
            });
        }
        // An open SOCKS proxy never starts by itself (startIfAuto).
        for (SshTunnel* tunnel : std::as_const(tunnels))
            tunnel->startIfAuto();
        if (profile.openTerminal)
            terminalAction->setChecked(true);
    } else if (!currentPath.isEmpty()) {
        navigateTo(currentPath);
    }
    // Runs after both the first open and any reopen.
    startWantedShell();
}

void SshPanel::onOpenFailed(const QString& message)
{
    setStatus(message);
    updateActions();
    // Unlike a lost connection, which only sets the status, a failed open also shows a modal
    // warning.
    QMessageBox::warning(this, profile.displayName(), message);
}

void SshPanel::onLost(const QString& message)
{
    setStatus(tr("%1 — puede reconectar").arg(message));
    updateActions();
}

void SshPanel::askHostKey(SshSession* ssh, const QString& label, const QString& host, const QString& keyType,
                          const QString& fingerprint)
{
    // exec() below runs a nested event loop in which the asking session, the box or the panel
    // itself can be deleted; these guards are checked before each is used afterwards.
    QPointer<SshSession> asking(ssh);
    QPointer<SshPanel> self(this);
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, tr("Servidor SSH desconocido: %1").arg(label),
                                                tr("Es la primera vez que se conecta a %1, así que no se puede "
                                                   "confirmar que sea el servidor correcto.")
                                                    .arg(host),
                                                QMessageBox::Yes | QMessageBox::No, this);
    box->setInformativeText(tr("Huella de la clave %1:\n%2\n\nCompárela con la del servidor (allí: ssh-keygen -lf "
                               "/etc/ssh/ssh_host_%3_key.pub). ¿Confiar en este servidor y recordar su clave?")
                                .arg(keyType, fingerprint, keyType.toLower()));
    box->setDefaultButton(QMessageBox::No);
    box->setObjectName(QStringLiteral("sshHostKeyQuestion"));
    box->exec();
    // The box is checked first because it may be gone after exec; then yes is false and the key is
    // rejected.
    const bool yes = box && box->clickedButton() == box->button(QMessageBox::Yes);
    delete box;
    // With the asking session gone the answer has nowhere to go.
    if (!asking)
        return;
    if (yes)
        asking->acceptHostKey();
    else
        asking->rejectHostKey();
    // updateActions touches the panel's widgets, so it runs only if the panel still exists.
    if (self)
        updateActions();
}

void SshPanel::askPassphrase(SshSession* ssh, const QString& label, const QString& keyFile, bool wrongBefore)
{
    QPointer<SshSession> asking(ssh);
    QPointer<SshPanel> self(this);
    const QString file = QDir::toNativeSeparators(keyFile);
    QPointer<QInputDialog> dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("sshPassphraseQuestion"));
    dialog->setWindowTitle(tr("Frase de paso — %1").arg(label));
    dialog->setLabelText(wrongBefore ? tr("La frase de paso no abre la clave %1. Escríbala de nuevo:").arg(file)
                                     : tr("La clave %1 está protegida. Escriba su frase de paso:").arg(file));
    dialog->setTextEchoMode(QLineEdit::Password);
    dialog->setOkButtonText(tr("Conectar"));
    dialog->setCancelButtonText(tr("Cancelar"));
    // A dialog deleted during its loop counts as cancelled, and its text is then empty.
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    const QString text = dialog ? dialog->textValue() : QString();
    delete dialog;
    if (!asking)
        return;
    if (accepted)
        asking->providePassphrase(text);
    else
        asking->cancelPassphrase();
    if (self)
        updateActions();
}

void SshPanel::watchPrompts(SshSession* ssh, const QString& label)
{
    // The lambdas capture the session pointer, so each answer goes back to the connection that
    // asked, which may be an intermediate one rather than sshSession.
    connect(ssh, &SshSession::hostKeyConfirmationNeeded, this,
            [this, ssh, label](const QString& host, const QString& keyType, const QString& fingerprint) {
                askHostKey(ssh, label, host, keyType, fingerprint);
            });
    connect(ssh, &SshSession::passphraseNeeded, this, [this, ssh, label](const QString& keyFile, bool wrongBefore) {
        askPassphrase(ssh, label, keyFile, wrongBefore);
    });
}

// markAttempt is false when the user only opens the events page, so no attempt is marked then.
void SshPanel::showConnectionLog(bool markAttempt)
{
    if (logPage) {
        if (markAttempt && logPage->log())
            logPage->log()->markAttempt();
        logPage->present();
    } else {
        // For example user root, host srv and port 22 give the label "root@srv:22".
        const QString target =
            QStringLiteral("%1@%2:%3").arg(profile.user, profile.host).arg(profile.port);
        logPage = ConnectionLogWindow::open(QStringLiteral("SSH/SFTP"), target);
    }
    // The session logs into whichever page was found or opened, or into none when there is no
    // page.
    sshSession->log = logPage ? logPage->log() : nullptr;
}

void SshPanel::dropJumpSessions()
{
    // The server's session drops its link first so it never points at a deleted intermediate
    // session.
    sshSession->jump = nullptr;
    qDeleteAll(jumpSessions);
    jumpSessions.clear();
}

bool SshPanel::buildJumpChain()
{
    dropJumpSessions();
    routeText.clear();
    // seen starts with the panel's own id, so a chain that leads back to this server is reported
    // as a circle.
    QStringList seen{profile.id};
    QStringList names;
    SshSession* previous = sshSession;
    QString next = profile.jumpId;
    while (!next.isEmpty()) {
        SshServerProfile hop = SshServerStore::instance()->find(next);
        QString error;
        // Checks run in order: circle, then a missing profile (found with an empty id), then
        // length. seen counts the own server plus hops built: the ninth hop meets a size of 9,
        // above kMaxJumpHops, so at most 8 hops are built.
        if (seen.contains(next))
            error = tr("Los servidores intermedios forman un círculo.");
        else if (hop.id.isEmpty())
            error = tr("El servidor intermedio que se eligió para %1 ya no existe. Elija otro en Servidores SSH.")
                        .arg(profile.displayName());
        else if (seen.size() > kMaxJumpHops)
            error = tr("Demasiados servidores intermedios en cadena.");
        if (!error.isEmpty()) {
            setStatus(error);
            QMessageBox::warning(this, profile.displayName(), error);
            // Hops already built are deleted so no partial chain is left linked.
            dropJumpSessions();
            return false;
        }
        // The secrets are unlocked in the local copy of the hop profile that find returned.
        if (!unlockSecrets(hop))
            return false;
        auto* hopSession = new SshSession(this);
        // Each hop shares the main session's sshDir and only stores its settings; linking it as
        // the previous session's jump chains outward. Example: server P via A via B gives
        // sshSession→A→B and routeText " vía A → B".
        hopSession->sshDir = sshSession->sshDir;
        hopSession->setIdentity(identityKeyFile(hop), hop.passphrase);
        hopSession->configure(hop.host, hop.port, hop.user, hop.password);
        watchPrompts(hopSession, hop.displayName());
        previous->jump = hopSession;
        jumpSessions.append(hopSession);
        names.append(hop.displayName());
        seen.append(next);
        previous = hopSession;
        next = hop.jumpId;
    }
    if (!names.isEmpty())
        routeText = tr(" vía %1").arg(names.join(QStringLiteral(" → ")));
    return true;
}

bool SshPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A focus-in on any watched object emits focusGained without consuming the event.
    if (event->type() == QEvent::FocusIn)
        Q_EMIT focusGained();
    // Only events on the file table's viewport can be taken by handleDragDrop; everything else
    // goes on to the base class.
    if (fileView && watched == fileView->viewport() && handleDragDrop(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

SshPanel* SshPanel::fromMime(const QByteArray& data, QStringList* paths)
{
    QString id;
    QStringList found;
    // Data that does not decode gives null and leaves paths untouched.
    if (!SshPaths::decode(data, &id, &found))
        return nullptr;
    if (paths)
        *paths = found;
    // value() on an unknown id gives a null QPointer, so an unknown or closed panel both give
    // null.
    return registry().value(id).data();
}

void SshPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // retranslate dereferences the actions, so it is skipped until buildUi has created them.
    if (event->type() == QEvent::LanguageChange && reconnectAction)
        retranslate();
}

void SshPanel::retranslate()
{
    reconnectAction->setText(tr("Reconectar"));
    disconnectAction->setText(tr("Desconectar"));
    eventsAction->setText(tr("Eventos de la conexión"));
    upAction->setText(tr("Carpeta de arriba"));
    refreshAction->setText(tr("Actualizar"));
    newFolderAction->setText(tr("Nueva carpeta"));
    uploadAction->setText(tr("Subir archivos…"));
    downloadAction->setText(tr("Descargar en…"));
    terminalAction->setText(tr("Terminal"));
    tunnelButton->setText(tr("Túneles"));
    pathEdit->setPlaceholderText(tr("Ruta en el servidor"));
}

// Stored secrets are decrypted under the master password by the servers
// dialog; until it is part of the program only a server without stored
// ciphertexts can be used as an intermediate server, so that a ciphertext
// is never sent as a password.
bool SshPanel::unlockSecrets(SshServerProfile& hop)
{
    return SshServerDialog::unlockSecrets(hop, this);
}
