// The servers dialog's window: list, form, tunnels, validation, saving and
// the typed secrets (fillSecrets).
#include "sshui/sshserverdialog.h"

#include "help/helpdialog.h"
#include "remote/masterpassword.h"
#include "remote/secretstore.h"
#include "sshui/sshtunneldialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMinWidth = 820;
constexpr int kMinHeight = 520;
// A jump chain longer than this is not followed when looking for loops.
constexpr int kMaxJumpWalk = 16;

// Column indexes of the tunnel table; ColCount is the column count passed to QTableWidget, so it
// must stay last.
enum TunnelColumn { ColKind, ColDescription, ColListen, ColTarget, ColAuto, ColCount };

} // namespace

// serverId picks the server to show first. If the store holds no servers, onNew starts a blank
// profile; its confirmDiscard passes because dirty is still false.
SshServerDialog::SshServerDialog(QWidget* parent, const QString& serverId) : QDialog(parent)
{
    setWindowTitle(tr("Servidores SSH"));
    setMinimumSize(kMinWidth, kMinHeight);
    buildUi();
    populateList(serverId);
    if (list->count() == 0)
        onNew();
}

SshServerDialog::~SshServerDialog() = default;

// Lays out the server list on the left (stretch 1) and the tabs on the right (stretch 3), then
// wires every widget to the dirty flag and the slots.
void SshServerDialog::buildUi()
{
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    list = new QListWidget(this);
    left->addWidget(list);
    auto* listButtons = new QHBoxLayout;
    auto* newButton = new QPushButton(tr("Nuevo"), this);
    duplicateButton = new QPushButton(tr("Duplicar"), this);
    removeButton = new QPushButton(tr("Eliminar"), this);
    listButtons->addWidget(newButton);
    listButtons->addWidget(duplicateButton);
    listButtons->addWidget(removeButton);
    left->addLayout(listButtons);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    tabs = new QTabWidget(this);
    right->addWidget(tabs);
    top->addLayout(right, 3);

    // Connection.
    auto* connectionPage = new QWidget(tabs);
    auto* connectionForm = new QFormLayout(connectionPage);
    nameEdit = new QLineEdit(connectionPage);
    nameEdit->setPlaceholderText(tr("Ej.: Mi VPS"));
    connectionForm->addRow(tr("Nombre:"), nameEdit);
    hostEdit = new QLineEdit(connectionPage);
    hostEdit->setPlaceholderText(tr("Ej.: servidor.example.com o 192.0.2.10"));
    connectionForm->addRow(tr("Servidor:"), hostEdit);
    portBox = new QSpinBox(connectionPage);
    portBox->setRange(1, 65535);
    portBox->setValue(22);
    connectionForm->addRow(tr("Puerto:"), portBox);
    userEdit = new QLineEdit(connectionPage);
    userEdit->setPlaceholderText(tr("Ej.: root"));
    connectionForm->addRow(tr("Usuario:"), userEdit);
    startPathEdit = new QLineEdit(connectionPage);
    startPathEdit->setPlaceholderText(QStringLiteral("~"));
    startPathEdit->setToolTip(tr("La carpeta que se muestra al entrar; ~ es la carpeta personal en el servidor."));
    connectionForm->addRow(tr("Carpeta inicial:"), startPathEdit);
    jumpBox = new QComboBox(connectionPage);
    jumpBox->setToolTip(tr("Entrar primero a otro servidor guardado y llegar a éste a través de él (como ssh -J), por "
                           "ejemplo cuando éste no se ve desde internet. La clave de éste se verifica igual que en una "
                           "conexión directa."));
    connectionForm->addRow(tr("Pasar por:"), jumpBox);
    terminalBox = new QCheckBox(tr("Abrir la terminal al conectar"), connectionPage);
    connectionForm->addRow(QString(), terminalBox);
    tabs->addTab(connectionPage, tr("Conexión"));

    // Authentication.
    auto* authPage = new QWidget(tabs);
    authForm = new QFormLayout(authPage);
    authBox = new QComboBox(authPage);
    // The item data 0, 1 and 2 become SshServerProfile::auth. updateAuthRows treats 1 as the
    // chosen-key mode, while formProfile and validate compare against SshServerProfile::Key, so
    // the two must agree.
    authBox->addItem(tr("Automática: agente SSH y claves de ~/.ssh"), 0);
    authBox->addItem(tr("Clave elegida"), 1);
    authBox->addItem(tr("Contraseña"), 2);
    authForm->addRow(tr("Forma de entrar:"), authBox);
    keyRow = new QWidget(authPage);
    auto* keyLayout = new QHBoxLayout(keyRow);
    keyLayout->setContentsMargins(0, 0, 0, 0);
    keyFileEdit = new QLineEdit(keyRow);
    keyFileEdit->setPlaceholderText(tr("Ej.: ~/.ssh/mi_clave"));
    auto* browseButton = new QToolButton(keyRow);
    browseButton->setText(QStringLiteral("…"));
    browseButton->setToolTip(tr("Elegir el archivo de la clave privada"));
    keyLayout->addWidget(keyFileEdit);
    keyLayout->addWidget(browseButton);
    authForm->addRow(tr("Archivo de clave:"), keyRow);
    passphraseEdit = new QLineEdit(authPage);
    passphraseEdit->setEchoMode(QLineEdit::Password);
    authForm->addRow(tr("Frase de paso:"), passphraseEdit);
    passwordEdit = new QLineEdit(authPage);
    passwordEdit->setEchoMode(QLineEdit::Password);
    authForm->addRow(tr("Contraseña:"), passwordEdit);
    saveSecretsBox = new QCheckBox(tr("Guardar la contraseña y la frase de paso, cifradas con la contraseña maestra"),
                                   authPage);
    authForm->addRow(QString(), saveSecretsBox);
    authHint = new QLabel(authPage);
    authHint->setWordWrap(true);
    authHint->setForegroundRole(QPalette::PlaceholderText);
    authForm->addRow(QString(), authHint);
    tabs->addTab(authPage, tr("Autenticación"));

    // Tunnels.
    auto* tunnelPage = new QWidget(tabs);
    auto* tunnelLayout = new QVBoxLayout(tunnelPage);
    auto* tunnelIntro = new QLabel(
        tr("Túneles que viajan cifrados por la conexión SSH: locales (un puerto de esta computadora llega a un servicio "
           "del servidor), remotos (al revés) y dinámicos (un proxy SOCKS que sale a internet desde el servidor)."),
        tunnelPage);
    tunnelIntro->setWordWrap(true);
    tunnelLayout->addWidget(tunnelIntro);
    tunnelTable = new QTableWidget(0, ColCount, tunnelPage);
    tunnelTable->setHorizontalHeaderLabels(
        {tr("Tipo"), tr("Descripción"), tr("Escucha en"), tr("Destino"), tr("Al conectar")});
    tunnelTable->horizontalHeader()->setSectionResizeMode(ColDescription, QHeaderView::Stretch);
    tunnelTable->verticalHeader()->hide();
    tunnelTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    tunnelTable->setSelectionMode(QAbstractItemView::SingleSelection);
    tunnelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tunnelLayout->addWidget(tunnelTable);
    auto* tunnelButtons = new QHBoxLayout;
    auto* addTunnelButton = new QPushButton(tr("Agregar túnel…"), tunnelPage);
    auto* editTunnelButton = new QPushButton(tr("Editar…"), tunnelPage);
    auto* removeTunnelButton = new QPushButton(tr("Quitar túnel"), tunnelPage);
    tunnelButtons->addWidget(addTunnelButton);
    tunnelButtons->addWidget(editTunnelButton);
    tunnelButtons->addWidget(removeTunnelButton);
    tunnelButtons->addStretch();
    tunnelLayout->addLayout(tunnelButtons);
    tabs->addTab(tunnelPage, tr("Túneles"));

    auto* buttons = new QDialogButtonBox(this);
    // The help button comes first, so it sits with the standard buttons of the box.
    HelpDialog::addHelpButton(buttons, this);
    auto* saveButton = buttons->addButton(tr("Guardar"), QDialogButtonBox::ApplyRole);
    auto* connectButton = buttons->addButton(tr("Conectar"), QDialogButtonBox::AcceptRole);
    connectButton->setDefault(true);
    buttons->addButton(tr("Cerrar"), QDialogButtonBox::RejectRole);
    right->addWidget(buttons);

    connect(list, &QListWidget::currentRowChanged, this, &SshServerDialog::onSelected);
    connect(newButton, &QPushButton::clicked, this, &SshServerDialog::onNew);
    connect(duplicateButton, &QPushButton::clicked, this, &SshServerDialog::onDuplicate);
    connect(removeButton, &QPushButton::clicked, this, &SshServerDialog::onRemove);
    connect(saveButton, &QPushButton::clicked, this, &SshServerDialog::onSave);
    connect(connectButton, &QPushButton::clicked, this, &SshServerDialog::onConnect);
    // Cerrar and Escape both arrive here; the dialog only closes when confirmDiscard allows it.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        if (confirmDiscard())
            reject();
    });
    connect(browseButton, &QToolButton::clicked, this, &SshServerDialog::onBrowseKey);
    // Changing the method must both show or hide the matching rows and, outside showProfile, mark
    // the form changed.
    connect(authBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        updateAuthRows();
        if (!loading)
            dirty = true;
    });
    // textEdited fires only for typing by the user, not for setText in showProfile, so these edits
    // need no loading check.
    for (QLineEdit* edit : {nameEdit, hostEdit, userEdit, startPathEdit, keyFileEdit, passphraseEdit, passwordEdit})
        connect(edit, &QLineEdit::textEdited, this, &SshServerDialog::markDirty);
    // valueChanged, currentIndexChanged and toggled also fire on programmatic changes, so these
    // handlers skip them while a profile is being loaded.
    const auto dirtyUnlessLoading = [this] {
        if (!loading)
            dirty = true;
    };
    connect(portBox, qOverload<int>(&QSpinBox::valueChanged), this, dirtyUnlessLoading);
    connect(jumpBox, qOverload<int>(&QComboBox::currentIndexChanged), this, dirtyUnlessLoading);
    connect(terminalBox, &QCheckBox::toggled, this, dirtyUnlessLoading);
    connect(saveSecretsBox, &QCheckBox::toggled, this, dirtyUnlessLoading);
    connect(addTunnelButton, &QPushButton::clicked, this, [this] { editTunnel(-1); });
    connect(editTunnelButton, &QPushButton::clicked, this, [this] { editTunnel(tunnelTable->currentRow()); });
    connect(tunnelTable, &QTableWidget::cellDoubleClicked, this, [this](int row) { editTunnel(row); });
    // currentRow is -1 with nothing selected; the bounds check then makes the button do nothing.
    connect(removeTunnelButton, &QPushButton::clicked, this, [this] {
        const int row = tunnelTable->currentRow();
        if (row < 0 || row >= editedTunnels.size())
            return;
        editedTunnels.removeAt(row);
        refreshTunnelTable();
        dirty = true;
    });
}

void SshServerDialog::markDirty()
{
    dirty = true;
}

void SshServerDialog::populateList(const QString& selectId)
{
    // Blocked so that clearing and refilling the list does not reach onSelected and its
    // confirmDiscard; the chosen row is shown directly below instead.
    const QSignalBlocker block(list);
    list->clear();
    int selectRow = -1;
    const QList<SshServerProfile> servers = SshServerStore::instance()->servers();
    for (const SshServerProfile& s : servers) {
        auto* item = new QListWidgetItem(s.displayName(), list);
        item->setData(Qt::UserRole, s.id);
        item->setToolTip(QStringLiteral("%1@%2:%3").arg(s.user, s.host).arg(s.port));
        if (s.id == selectId)
            selectRow = list->count() - 1;
    }
    // Without a requested id, the first server is shown. A requested id that is not in the list
    // leaves no row selected and the form unchanged.
    if (selectRow < 0 && selectId.isEmpty() && list->count() > 0)
        selectRow = 0;
    if (selectRow >= 0) {
        list->setCurrentRow(selectRow);
        showProfile(SshServerStore::instance()->find(list->item(selectRow)->data(Qt::UserRole).toString()));
    }
    duplicateButton->setEnabled(list->count() > 0);
    removeButton->setEnabled(list->count() > 0);
}

// Runs when the user picks a row. A new server is shown only after confirmDiscard; otherwise the
// selection goes back to the server still in the form.
void SshServerDialog::onSelected(int row)
{
    if (row < 0)
        return;
    const QString id = list->item(row)->data(Qt::UserRole).toString();
    // Reselecting the server already in the form, as populateList does after saving, neither
    // reloads nor asks.
    if (id == currentId)
        return;
    if (confirmDiscard()) {
        showProfile(SshServerStore::instance()->find(id));
        return;
    }
    // The rollback must not signal again. For an unsaved server no row matches, so back stays -1
    // and the selection is cleared.
    const QSignalBlocker block(list);
    int back = -1;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == currentId)
            back = i;
    }
    list->setCurrentRow(back);
}

void SshServerDialog::showProfile(const SshServerProfile& p)
{
    // loading suppresses the dirty marking of the signal handlers while the widgets are filled;
    // dirty is reset explicitly at the end.
    loading = true;
    currentId = p.id;
    // Kept so that formProfile starts from this record and carries over what the form does not
    // show, such as the stored ciphertexts.
    loaded = p;
    nameEdit->setText(p.name);
    hostEdit->setText(p.host);
    portBox->setValue(p.port);
    userEdit->setText(p.user);
    startPathEdit->setText(p.startPath);
    terminalBox->setChecked(p.openTerminal);
    // An auth value with no matching item falls back to index 0, the automatic mode.
    authBox->setCurrentIndex(qMax(0, authBox->findData(p.auth)));
    keyFileEdit->setText(p.keyFile);
    const QString stored = tr("Guardada (cifrada)");
    const QString ask = tr("Si hace falta, se pide al conectar");
    // The secret fields always start empty, and the placeholder says whether a ciphertext exists.
    // Leaving a field empty keeps the stored secret; typing replaces it (see fillSecrets).
    passphraseEdit->clear();
    passphraseEdit->setPlaceholderText(p.passphraseEnc.isEmpty() ? ask : stored);
    passwordEdit->clear();
    passwordEdit->setPlaceholderText(p.passwordEnc.isEmpty() ? ask : stored);
    saveSecretsBox->setChecked(p.saveSecrets);
    editedTunnels = p.tunnels;
    refreshTunnelTable();
    // Must come after currentId is set, because fillJumpBox leaves out the edited server and any
    // server whose chain leads back to it.
    fillJumpBox(p.jumpId);
    updateAuthRows();
    dirty = false;
    loading = false;
}

// Builds the profile as the form currently shows it, on top of the loaded record; the typed
// secrets are not taken here but in fillSecrets.
SshServerProfile SshServerDialog::formProfile() const
{
    SshServerProfile p = loaded;
    p.id = currentId;
    p.name = nameEdit->text().trimmed();
    p.host = hostEdit->text().trimmed();
    p.user = userEdit->text().trimmed();
    p.port = quint16(portBox->value());
    p.startPath = startPathEdit->text().trimmed();
    // An empty start folder is stored as "~".
    if (p.startPath.isEmpty())
        p.startPath = QStringLiteral("~");
    p.openTerminal = terminalBox->isChecked();
    p.auth = authBox->currentData().toInt();
    // The key file is kept only in key mode, so switching to another mode drops it.
    p.keyFile.clear();
    if (p.auth == SshServerProfile::Key) {
        p.keyFile = keyFileEdit->text().trimmed();
        // Only a leading "~/" is expanded, and mid(1) keeps its slash: with home /home/u,
        // "~/.ssh/k" becomes "/home/u/.ssh/k". Other forms, such as "~user/k", stay as typed.
        if (p.keyFile.startsWith(QLatin1String("~/")))
            p.keyFile = QDir::homePath() + p.keyFile.mid(1);
    }
    p.saveSecrets = saveSecretsBox->isChecked();
    p.tunnels = editedTunnels;
    p.jumpId = jumpBox->currentData().toString();
    return p;
}

void SshServerDialog::updateAuthRows()
{
    const int auth = authBox->currentData().toInt();
    // Key mode shows the key file and passphrase rows and hides the password row; the other modes
    // do the opposite.
    authForm->setRowVisible(keyRow, auth == 1);
    authForm->setRowVisible(passphraseEdit, auth == 1);
    authForm->setRowVisible(passwordEdit, auth != 1);
    if (auth == 0)
        authHint->setText(tr("Se prueban el agente SSH y las claves id_ed25519, id_ecdsa e id_rsa de ~/.ssh; si alguna "
                             "está protegida, se pide su frase de paso. La contraseña es opcional, por si el servidor "
                             "la acepta."));
    else if (auth == 1)
        authHint->setText(tr("La clave privada con la que entrar, de cualquier nombre. Si está protegida y la frase de "
                             "paso no está guardada, se pide al conectar."));
    else if (auth == 2)
        authHint->setText(tr("Muchos servidores no aceptan contraseña (por ejemplo, root sólo con clave)."));
}

void SshServerDialog::onBrowseKey()
{
    // The picker opens at the typed path, or at ~/.ssh when the field is empty.
    QString start = keyFileEdit->text().trimmed();
    if (start.isEmpty())
        start = QDir::homePath() + QStringLiteral("/.ssh");
    // DontResolveSymlinks keeps the path of a chosen link instead of its target.
    const QString file = QFileDialog::getOpenFileName(this, tr("Elegir la clave privada"), start, QString(), nullptr,
                                                      QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    keyFileEdit->setText(file);
    dirty = true;
}

void SshServerDialog::fillJumpBox(const QString& selectId)
{
    // Saves and restores loading, so this works both inside showProfile and alone, and refilling
    // the combo never marks the form changed.
    const bool wasLoading = loading;
    loading = true;
    jumpBox->clear();
    jumpBox->addItem(tr("(nada: conexión directa)"), QString());
    const SshServerStore* store = SshServerStore::instance();
    const QList<SshServerProfile> servers = store->servers();
    for (const SshServerProfile& x : servers) {
        if (x.id == currentId)
            continue;
        // Left out when the edited server lies on x's own chain: choosing x
        // would close a loop.
        bool loops = false;
        QString cur = x.id;
        // Follows x's jumps: when editing A with B jumping to A, cur goes B, then A, which equals
        // currentId, so B is left out. An unsaved server (empty currentId) never matches. The walk
        // ends at an empty jumpId or after kMaxJumpWalk steps, so a loop among other servers
        // cannot hang it.
        for (int i = 0; i < kMaxJumpWalk && !cur.isEmpty(); ++i) {
            if (!currentId.isEmpty() && cur == currentId) {
                loops = true;
                break;
            }
            cur = store->find(cur).jumpId;
        }
        if (!loops)
            jumpBox->addItem(x.displayName(), x.id);
    }
    int index = jumpBox->findData(selectId);
    // A jump id whose server is gone stays as a marked item, so saving the form keeps it instead
    // of silently switching to a direct connection.
    if (index < 0 && !selectId.isEmpty()) {
        jumpBox->addItem(tr("(un servidor que ya no existe)"), selectId);
        index = jumpBox->count() - 1;
    }
    // An empty selectId matches the first item, the direct connection, and qMax turns any other
    // miss into that item too.
    jumpBox->setCurrentIndex(qMax(0, index));
    loading = wasLoading;
}

// Rebuilds every row from editedTunnels, so row i always shows editedTunnels[i]; removal and
// editTunnel use the row as the list index.
void SshServerDialog::refreshTunnelTable()
{
    tunnelTable->setRowCount(0);
    for (const SshTunnelProfile& t : std::as_const(editedTunnels)) {
        const int row = tunnelTable->rowCount();
        tunnelTable->insertRow(row);
        // Kind 1 is remote, 2 is SOCKS, and any other value is shown as local.
        const QString kind = t.kind == 1 ? tr("Remoto") : t.kind == 2 ? tr("Proxy SOCKS") : tr("Local");
        tunnelTable->setItem(row, ColKind, new QTableWidgetItem(kind));
        tunnelTable->setItem(row, ColDescription, new QTableWidgetItem(t.description));
        auto* listen = new QTableWidgetItem(t.listenPort == 0 ? tr("libre")
                                                              : QStringLiteral("%1:%2").arg(t.listenHost).arg(t.listenPort));
        // A non-empty text from SshTunnelDialog::exposure marks the listen cell with a warning
        // icon and puts the text in its tooltip.
        const QString warning = SshTunnelDialog::exposure(t);
        if (!warning.isEmpty()) {
            listen->setIcon(QIcon::fromTheme(QStringLiteral("dialog-warning")));
            listen->setToolTip(warning);
        }
        tunnelTable->setItem(row, ColListen, listen);
        const QString target = t.kind == 2 ? tr("(lo que pida cada programa)")
                                           : QStringLiteral("%1:%2").arg(t.targetHost).arg(t.targetPort);
        tunnelTable->setItem(row, ColTarget, new QTableWidgetItem(target));
        tunnelTable->setItem(row, ColAuto, new QTableWidgetItem(t.autoStart ? tr("Sí") : tr("No")));
    }
    tunnelTable->resizeColumnToContents(ColKind);
    tunnelTable->resizeColumnToContents(ColListen);
}

void SshServerDialog::editTunnel(int index)
{
    // An index out of range adds a new tunnel; this includes -1 from Editar with no row selected.
    const bool isNew = index < 0 || index >= editedTunnels.size();
    const SshTunnelProfile tunnel = isNew ? SshTunnelProfile() : editedTunnels.at(index);
    SshTunnelDialog dialog(tunnel, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (isNew) {
        editedTunnels.append(dialog.tunnel());
        refreshTunnelTable();
        // The added tunnel is the last row, because it was appended.
        tunnelTable->selectRow(tunnelTable->rowCount() - 1);
    } else {
        editedTunnels[index] = dialog.tunnel();
        refreshTunnelTable();
        tunnelTable->selectRow(index);
    }
    dirty = true;
}

// Returns true when it is fine to leave the form: nothing changed, the save succeeded, or the user
// discarded. It returns false on Cancelar or when saving fails validation or secrets.
bool SshServerDialog::confirmDiscard()
{
    if (!dirty)
        return true;
    QMessageBox box(QMessageBox::Question, tr("Servidores SSH"),
                    tr("Hay cambios sin guardar en «%1».").arg(formProfile().displayName()), QMessageBox::NoButton, this);
    QPushButton* save = box.addButton(tr("Guardar"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Descartar"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == save)
        return saveCurrent();
    if (box.clickedButton() == discard) {
        dirty = false;
        return true;
    }
    return false;
}

// Checks the form in order (host, user, key file, then each tunnel). The first failure switches to
// the tab holding the problem, focuses the widget, shows the warning and returns false.
bool SshServerDialog::validate()
{
    const SshServerProfile p = formProfile();
    const auto fail = [this](int tab, QWidget* focus, const QString& text) {
        tabs->setCurrentIndex(tab);
        focus->setFocus();
        QMessageBox::warning(this, tr("Servidores SSH"), text);
        return false;
    };
    if (p.host.isEmpty())
        return fail(0, hostEdit, tr("Falta el servidor."));
    if (p.user.isEmpty())
        return fail(0, userEdit, tr("Falta el usuario."));
    // Compared after formProfile has expanded "~/", so the key must be an existing regular file at
    // that path.
    if (p.auth == SshServerProfile::Key && !QFileInfo(p.keyFile).isFile())
        return fail(1, keyFileEdit, tr("No se encuentra el archivo de la clave: %1").arg(p.keyFile));
    for (int i = 0; i < p.tunnels.size(); ++i) {
        const SshTunnelProfile& t = p.tunnels.at(i);
        const QString problem = SshTunnelDialog::problem(t);
        if (!problem.isEmpty())
            return fail(2, tunnelTable, tr("Túnel %1: %2").arg(i + 1).arg(problem));
        // Port 0 is "libre", so it cannot collide and skips the duplicate check.
        if (t.listenPort == 0)
            continue;
        // Only tunnels listening on the same side collide: remote tunnels listen on the server,
        // local and SOCKS ones here. Local 8080 with remote 8080 passes; local 8080 with SOCKS
        // 8080 fails. The listen host is not compared.
        const bool onServer = t.kind == SshTunnelProfile::Remote;
        for (int j = 0; j < i; ++j) {
            const SshTunnelProfile& earlier = p.tunnels.at(j);
            if (earlier.listenPort == t.listenPort && (earlier.kind == SshTunnelProfile::Remote) == onServer)
                return fail(2, tunnelTable, tr("Dos túneles escuchan en el mismo puerto, %1.").arg(t.listenPort));
        }
    }
    return true;
}

// Saving never decrypts; it only encrypts what was typed. The store's save returns the record's
// id, new for an unsaved server. populateList then reloads the form from the stored record, which
// also empties the typed secret fields.
bool SshServerDialog::saveCurrent()
{
    if (!validate())
        return false;
    SshServerProfile p = formProfile();
    if (!fillSecrets(p, false))
        return false;
    currentId = SshServerStore::instance()->save(p);
    populateList(currentId);
    dirty = false;
    return true;
}

void SshServerDialog::onSave()
{
    // formProfile here reads the form already reloaded from the saved record.
    if (saveCurrent())
        QMessageBox::information(this, tr("Servidores SSH"),
                                 tr("Servidor «%1» guardado.").arg(formProfile().displayName()));
}

// Decrypts the stored secrets too, so the chosen profile carries them in plain text for the
// connection.
void SshServerDialog::onConnect()
{
    if (!validate())
        return;
    SshServerProfile p = formProfile();
    if (!fillSecrets(p, true))
        return;
    // Only a server already in the store is saved on connect. An unsaved one is connected without
    // being saved, so its chosen id stays empty.
    if (!p.id.isEmpty() && dirty) {
        SshServerStore::instance()->save(p);
        dirty = false;
    }
    chosen = p;
    accept();
}

void SshServerDialog::onNew()
{
    if (!confirmDiscard())
        return;
    {
        // Blocked so that deselecting does not reach onSelected; the discard question was already
        // asked.
        const QSignalBlocker block(list);
        list->clearSelection();
        list->setCurrentRow(-1);
    }
    showProfile(SshServerProfile());
    tabs->setCurrentIndex(0);
    hostEdit->setFocus();
}

// Copies the form as edited, not the stored record, under a new name built from displayName, for
// example "Mi VPS (copia)".
void SshServerDialog::onDuplicate()
{
    if (!confirmDiscard())
        return;
    SshServerProfile p = formProfile();
    p.id.clear();
    p.name = tr("%1 (copia)").arg(p.displayName());
    // The server ciphertexts are dropped with the id, while the tunnels keep their SOCKS
    // ciphertexts. dirty stays true, so leaving the copy asks to save it.
    p.passwordEnc.clear();
    p.passphraseEnc.clear();
    {
        const QSignalBlocker block(list);
        list->setCurrentRow(-1);
    }
    showProfile(p);
    dirty = true;
}

// Deleting skips confirmDiscard, so unsaved edits of the removed server are dropped without
// asking.
void SshServerDialog::onRemove()
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    QMessageBox box(QMessageBox::Question, tr("Servidores SSH"), tr("¿Eliminar el servidor «%1»?").arg(item->text()),
                    QMessageBox::NoButton, this);
    QPushButton* remove = box.addButton(tr("Eliminar"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() != remove)
        return;
    SshServerStore::instance()->remove(item->data(Qt::UserRole).toString());
    // Clearing dirty and currentId first lets populateList show the first remaining server without
    // any question; when none is left, onNew starts a blank one.
    dirty = false;
    currentId.clear();
    populateList(QString());
    if (list->count() == 0)
        onNew();
}

bool SshServerDialog::fillSecrets(SshServerProfile& profile, bool decryptStored)
{
    const QString pw = passwordEdit->text();
    const QString pp = passphraseEdit->text();
    bool needed = false;
    // The master password is needed only with saving on, and then either because something was
    // typed or because stored ciphertexts must be decrypted to connect. Typed secrets with saving
    // off never prompt.
    if (!pw.isEmpty() || !pp.isEmpty())
        needed = profile.saveSecrets;
    else
        needed = profile.saveSecrets && decryptStored
            && (!profile.passwordEnc.isEmpty() || !profile.passphraseEnc.isEmpty());
    if (needed && !MasterPassword::ensureUnlocked(this))
        return false;
    const SecretStore& store = SecretStore::instance();
    // A typed secret always replaces what was stored; an empty field keeps
    // it (and, to connect, decrypts it).
    const auto take = [&](const QString& typed, QString& plain, QString& stored, const QString& failure) {
        if (!typed.isEmpty()) {
            plain = typed;
            // With saving off, the typed secret is used as plain text only, and its old ciphertext
            // is cleared from the record.
            if (!profile.saveSecrets) {
                stored.clear();
                return true;
            }
            stored = store.encrypt(typed);
            // An empty ciphertext counts as failure, with no warning box.
            return !stored.isEmpty();
        }
        // With saving off and the field empty, the stored ciphertext is left in the record without
        // being decrypted.
        if (decryptStored && profile.saveSecrets && !stored.isEmpty()) {
            const std::optional<QString> clear = store.decrypt(stored);
            if (!clear) {
                QMessageBox::warning(this, tr("Servidores SSH"), failure);
                return false;
            }
            plain = *clear;
        }
        return true;
    };
    if (!take(pw, profile.password, profile.passwordEnc,
              tr("No se pudo descifrar la contraseña guardada. Escríbala de nuevo.")))
        return false;
    if (!take(pp, profile.passphrase, profile.passphraseEnc,
              tr("No se pudo descifrar la frase de paso guardada. Escríbala de nuevo.")))
        return false;
    // Tunnels come last and make their own check for the master password, which ensureUnlocked may
    // find already unlocked.
    return tunnelSecrets(profile, decryptStored, this);
}
