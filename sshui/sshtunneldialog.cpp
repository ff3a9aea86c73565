/*
 * Edits one SshTunnelProfile in a form, starting from a copy of the profile it is given. Every
 * read of the form goes through formTunnel, which lays the widgets' values over `initial`, so
 * fields the form does not show survive, and normalizes them per kind. updateForKind relabels the
 * form and shows or hides rows for kinds 0, 1 and 2, while updateWarning runs exposure over
 * formTunnel on every relevant change. accept runs problem and only stores result and closes when
 * it returns empty. exposure, problem and generatePassword are static and depend on their argument
 * alone.
 */
#include "sshui/sshtunneldialog.h"

#include "help/helpdialog.h"
#include "ssh/sshtunnel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Letters and digits that cannot be mistaken for one another (no l, I, O,
// 0 or 1): 57 characters.
constexpr char kAlphabet[] = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// sizeof counts the terminating NUL, hence the minus one: 57 usable characters.
constexpr int kAlphabetSize = sizeof(kAlphabet) - 1;
constexpr int kPasswordGroups = 4;
// Four groups of six make 24 drawn characters, plus three dashes between the groups.
constexpr int kGroupSize = 6;
constexpr int kMinWidth = 560;
// Used as the listen host when the field is left empty and as the default destination of a local
// tunnel.
constexpr char kLoopback[] = "127.0.0.1";

// Each pair is a widget and its stretch factor; returning a single row widget lets the form hide
// the whole row at once through setRowVisible.
QWidget* rowOf(QWidget* parent, std::initializer_list<std::pair<QWidget*, int>> parts)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& part : parts)
        layout->addWidget(part.first, part.second);
    return row;
}

} // namespace

SshTunnelDialog::SshTunnelDialog(const SshTunnelProfile& tunnel, QWidget* parent)
    : QDialog(parent), initial(tunnel)
{
    setWindowTitle(tr("Túnel SSH"));
    setMinimumWidth(kMinWidth);
    auto* top = new QVBoxLayout(this);
    // The wrapped hint and warning grow the window instead of being cut.
    top->setSizeConstraint(QLayout::SetMinimumSize);
    // Kept as a member because updateForKind hides and shows rows through it.
    form = new QFormLayout;
    top->addLayout(form);

    // The item data 0, 1 and 2 is the kind stored in the profile; updateForKind, formTunnel,
    // exposure and problem all branch on these numbers.
    kindBox = new QComboBox(this);
    kindBox->addItem(tr("Local: un puerto de esta computadora llega a un servicio del servidor"), 0);
    kindBox->addItem(tr("Remoto: un puerto del servidor llega a un servicio de esta computadora"), 1);
    kindBox->addItem(tr("Dinámico: un proxy SOCKS que sale a internet desde el servidor"), 2);
    form->addRow(tr("Tipo:"), kindBox);

    hintLabel = new QLabel(this);
    hintLabel->setWordWrap(true);
    hintLabel->setForegroundRole(QPalette::PlaceholderText);
    form->addRow(QString(), hintLabel);

    descriptionEdit = new QLineEdit(this);
    descriptionEdit->setPlaceholderText(tr("Ej.: MariaDB del servidor"));
    form->addRow(tr("Descripción:"), descriptionEdit);

    listenLabel = new QLabel(this);
    listenHostBox = new QComboBox(this);
    listenHostBox->setEditable(true);
    // The box is editable, so any typed host is accepted; formTunnel reads currentText, not the
    // selected item.
    listenHostBox->addItems({QStringLiteral("127.0.0.1"), QStringLiteral("::1"), QStringLiteral("0.0.0.0")});
    listenHostBox->setToolTip(
        tr("127.0.0.1: sólo esta misma computadora (lo más seguro). 0.0.0.0: cualquiera que llegue a ella por la red."));
    listenPortBox = new QSpinBox(this);
    listenPortBox->setRange(0, 65535);
    // Port 0 shows as the special text; problem rejects it only for a local tunnel.
    listenPortBox->setSpecialValueText(tr("el que esté libre"));
    form->addRow(listenLabel, rowOf(this, {{listenHostBox, 2}, {new QLabel(tr("puerto"), this), 0}, {listenPortBox, 1}}));

    targetLabel = new QLabel(this);
    targetHostEdit = new QLineEdit(this);
    targetPortBox = new QSpinBox(this);
    // The destination range starts at 1, unlike the listen port.
    targetPortBox->setRange(1, 65535);
    targetRow = rowOf(this, {{targetHostEdit, 2}, {new QLabel(tr("puerto"), this), 0}, {targetPortBox, 1}});
    form->addRow(targetLabel, targetRow);

    autoStartBox = new QCheckBox(tr("Abrirlo al conectar"), this);
    form->addRow(QString(), autoStartBox);

    maxConnectionsBox = new QSpinBox(this);
    maxConnectionsBox->setRange(1, 4096);
    maxConnectionsBox->setToolTip(tr("Más conexiones a la vez se rechazan."));
    form->addRow(tr("Conexiones a la vez, como mucho:"), maxConnectionsBox);

    allowedEdit = new QLineEdit(this);
    allowedEdit->setPlaceholderText(tr("Ej.: 192.168.1.0/24, 10.0.0.7 — vacío: cualquiera"));
    allowedEdit->setToolTip(tr("Cuando el túnel escucha en la red, sólo estas direcciones o redes pueden usarlo. "
                               "Esta misma computadora siempre puede."));
    form->addRow(tr("Permitir sólo desde:"), allowedEdit);

    socksUserEdit = new QLineEdit(this);
    socksUserEdit->setPlaceholderText(tr("Vacío: sin usuario ni contraseña"));
    form->addRow(tr("Usuario del proxy:"), socksUserEdit);

    socksPasswordEdit = new QLineEdit(this);
    socksPasswordEdit->setEchoMode(QLineEdit::Password);
    auto* generateButton = new QToolButton(this);
    generateButton->setText(tr("Generar"));
    generateButton->setToolTip(tr("Una contraseña al azar, larga"));
    showButton = new QToolButton(this);
    showButton->setText(tr("Mostrar"));
    showButton->setCheckable(true);
    passwordRow = rowOf(this, {{socksPasswordEdit, 1}, {generateButton, 0}, {showButton, 0}});
    form->addRow(tr("Contraseña del proxy:"), passwordRow);

    warningLabel = new QLabel(this);
    warningLabel->setWordWrap(true);
    warningLabel->setStyleSheet(QStringLiteral("QLabel { color: #b5651d; font-weight: bold; }"));
    top->addWidget(warningLabel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    HelpDialog::addHelpButton(buttons, this);
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &SshTunnelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SshTunnelDialog::reject);

    // Filled before the connections: the kind's own defaults come after.
    kindBox->setCurrentIndex(qMax(0, kindBox->findData(tunnel.kind)));
    descriptionEdit->setText(tunnel.description);
    listenHostBox->setCurrentText(tunnel.listenHost);
    listenPortBox->setValue(tunnel.listenPort);
    targetHostEdit->setText(tunnel.targetHost);
    // A dynamic profile stores destination port 0, below the box's minimum, so it is shown as 1.
    targetPortBox->setValue(qMax<int>(1, tunnel.targetPort));
    autoStartBox->setChecked(tunnel.autoStart);
    maxConnectionsBox->setValue(tunnel.maxConnections);
    allowedEdit->setText(tunnel.allowedClients);
    socksUserEdit->setText(tunnel.socksUser);
    socksPasswordEdit->setText(tunnel.socksPassword);
    // The stored password is not put in the field: the field stays empty with this placeholder,
    // and formTunnel keeps the encrypted value while the field is empty.
    if (!tunnel.socksPasswordEnc.isEmpty())
        socksPasswordEdit->setPlaceholderText(tr("Guardada (cifrada)"));

    // A kind change first relabels the form, which may fill in a default destination host, and
    // only then recomputes the warning, so the warning text sees that host.
    connect(kindBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        updateForKind();
        updateWarning();
    });
    // The warning depends on the listen host, the proxy user and the allowed list; kind changes
    // are covered by the connection above.
    connect(listenHostBox, &QComboBox::currentTextChanged, this, &SshTunnelDialog::updateWarning);
    connect(socksUserEdit, &QLineEdit::textChanged, this, &SshTunnelDialog::updateWarning);
    connect(allowedEdit, &QLineEdit::textChanged, this, &SshTunnelDialog::updateWarning);
    connect(showButton, &QToolButton::toggled, this, [this](bool on) {
        socksPasswordEdit->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(generateButton, &QToolButton::clicked, this, [this] {
        socksPasswordEdit->setText(generatePassword());
        // The generated password is revealed so it can be read and copied.
        showButton->setChecked(true);
        // A user name is filled in when empty because formTunnel drops any proxy password that has
        // no user.
        if (socksUserEdit->text().isEmpty())
            socksUserEdit->setText(QStringLiteral("tzn"));
    });

    // Called once by hand, since the fields were filled before these connections existed.
    updateForKind();
    updateWarning();
}

SshTunnelDialog::~SshTunnelDialog() = default;

void SshTunnelDialog::updateForKind()
{
    const int kind = kindBox->currentData().toInt();
    if (kind == 0) {
        hintLabel->setText(tr("Por ejemplo, para la base de datos que el servidor sólo escucha en sí mismo: escuchar en "
                              "127.0.0.1 puerto 3306, destino 127.0.0.1 puerto 3306. Después, los programas de esta "
                              "computadora usan localhost:3306."));
        listenLabel->setText(tr("Escuchar en esta computadora:"));
        targetLabel->setText(tr("Destino, visto desde el servidor:"));
        // The default destination is only written into an empty field, so switching kinds keeps an
        // edited destination.
        if (targetHostEdit->text().isEmpty())
            targetHostEdit->setText(QLatin1String(kLoopback));
    } else if (kind == 1) {
        hintLabel->setText(tr("Por ejemplo, para mostrarle al servidor un programa que corre acá: el servidor escucha en "
                              "127.0.0.1 puerto 8080 y cada conexión llega a localhost:3000 de esta computadora."));
        listenLabel->setText(tr("Escuchar en el servidor:"));
        targetLabel->setText(tr("Destino, visto desde esta computadora:"));
        if (targetHostEdit->text().isEmpty())
            targetHostEdit->setText(QStringLiteral("localhost"));
    } else if (kind == 2) {
        hintLabel->setText(tr("Configure el navegador u otro programa con el proxy SOCKS 5 de esta computadora "
                              "(127.0.0.1 y el puerto de acá): sus conexiones salen a internet desde el servidor, "
                              "cifradas hasta él."));
        listenLabel->setText(tr("Proxy en esta computadora:"));
    }
    // The destination row is hidden for the proxy, the proxy credentials show only for it, and the
    // allowed list is hidden for a remote tunnel, whose value formTunnel also discards.
    form->setRowVisible(targetRow, kind != 2);
    form->setRowVisible(socksUserEdit, kind == 2);
    form->setRowVisible(passwordRow, kind == 2);
    form->setRowVisible(allowedEdit, kind != 1);
}

void SshTunnelDialog::updateWarning()
{
    const QString warning = exposure(formTunnel());
    warningLabel->setText(warning);
    warningLabel->setVisible(!warning.isEmpty());
}

SshTunnelProfile SshTunnelDialog::formTunnel() const
{
    // Starting from the initial profile carries over every field the form does not edit, such as
    // socksPasswordEnc.
    SshTunnelProfile t = initial;
    t.kind = kindBox->currentData().toInt();
    t.description = descriptionEdit->text().trimmed();
    t.listenHost = listenHostBox->currentText().trimmed();
    if (t.listenHost.isEmpty())
        t.listenHost = QLatin1String(kLoopback);
    t.listenPort = quint16(listenPortBox->value());
    // A dynamic tunnel has no destination: the host is cleared and the port set to 0, whatever the
    // hidden row still holds.
    if (t.kind == 2) {
        t.targetHost.clear();
        t.targetPort = 0;
    } else {
        t.targetHost = targetHostEdit->text().trimmed();
        t.targetPort = quint16(targetPortBox->value());
    }
    t.autoStart = autoStartBox->isChecked();
    t.maxConnections = maxConnectionsBox->value();
    // The allowed list is dropped for a remote tunnel and the proxy user for every kind but
    // dynamic.
    t.allowedClients = t.kind == 1 ? QString() : allowedEdit->text().trimmed();
    t.socksUser = t.kind == 2 ? socksUserEdit->text().trimmed() : QString();
    if (t.kind == 2 && !t.socksUser.isEmpty()) {
        // An empty field keeps a stored password; a typed one is encrypted
        // again when the server is saved.
        if (!socksPasswordEdit->text().isEmpty()) {
            t.socksPassword = socksPasswordEdit->text();
            t.socksPasswordEnc.clear();
        }
    } else {
        // Without a proxy user, or for any other kind, both the plain and the encrypted password
        // are cleared: a dynamic tunnel with user "" and a typed password keeps no password.
        t.socksPassword.clear();
        t.socksPasswordEnc.clear();
    }
    return t;
}

void SshTunnelDialog::accept()
{
    const SshTunnelProfile t = formTunnel();
    const QString p = problem(t);
    if (!p.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), p);
        return;
    }
    // result is set only when problem found nothing, so tunnel() returns a default profile unless
    // the dialog was accepted.
    result = t;
    QDialog::accept();
}

QString SshTunnelDialog::exposure(const SshTunnelProfile& t)
{
    // A listen host that SshTunnel::isLoopback accepts raises no warning for any kind.
    if (SshTunnel::isLoopback(t.listenHost))
        return QString();
    switch (t.kind) {
    // A remote tunnel listens on the server, so the warning names the destination on this computer
    // that the open port leads to.
    case 1:
        return tr("Atención: si el servidor lo permite (GatewayPorts), el puerto queda abierto a su red o a internet, "
                  "y cualquiera llega por él a %1:%2 de esta computadora.")
            .arg(t.targetHost)
            .arg(t.targetPort);
    // The checks run in this order, so a proxy with both a user and an allowed list gets the
    // first, mildest message; one with neither gets the strongest.
    case 2:
        if (!t.socksUser.isEmpty())
            return tr("El proxy escucha en la red: la contraseña del proxy viaja sin cifrar dentro de su red local.");
        if (!t.allowedClients.isEmpty())
            return tr("Atención: el proxy escucha en la red sin contraseña; sólo lo limita la lista de direcciones.");
        return tr("Peligro: un proxy abierto a la red y sin contraseña deja que cualquiera navegue como si fuera el "
                  "servidor. Póngale usuario y contraseña, limite quién puede, o escuche en 127.0.0.1.");
    case 0:
        // A local tunnel that listens on the network is only warned about while no allowed list
        // limits it.
        if (t.allowedClients.isEmpty())
            return tr("Atención: escucha en la red y cualquiera que llegue a esta computadora puede usar el túnel para "
                      "entrar a %1:%2 del servidor. Limite quién puede, o escuche en 127.0.0.1.")
                .arg(t.targetHost)
                .arg(t.targetPort);
        return QString();
    // Unknown kinds get no warning.
    default:
        return QString();
    }
}

QString SshTunnelDialog::problem(const SshTunnelProfile& t)
{
    // The host is trimmed here too because the profile need not come from formTunnel.
    if (t.kind != 2 && t.targetHost.trimmed().isEmpty())
        return tr("Falta el destino.");
    if (t.kind != 2 && t.targetPort == 0)
        return tr("Falta el puerto de destino.");
    // Only a local tunnel needs a fixed listen port; remote and dynamic tunnels accept 0, shown in
    // the form as "el que esté libre".
    if (t.kind == 0 && t.listenPort == 0)
        return tr("Un túnel local necesita un puerto fijo en esta computadora, para que los programas sepan dónde "
                  "está.");
    QList<std::pair<QHostAddress, int>> clients;
    // The parsed list is discarded; only whether SshTunnel::parseClients accepts the text counts.
    if (!SshTunnel::parseClients(t.allowedClients, &clients))
        return tr("No se entiende la lista de direcciones permitidas: %1").arg(t.allowedClients);
    // Either a typed password or a stored encrypted one satisfies a proxy that has a user.
    if (t.kind == 2 && !t.socksUser.isEmpty() && t.socksPassword.isEmpty() && t.socksPasswordEnc.isEmpty())
        return tr("El proxy tiene usuario pero no contraseña.");
    // The form's spin box cannot go below 1, so only a profile built elsewhere can fail this
    // check.
    if (t.maxConnections < 1)
        return tr("Tiene que admitir al menos una conexión.");
    return QString();
}

QString SshTunnelDialog::generatePassword()
{
    QString out;
    for (int i = 0; i < kPasswordGroups * kGroupSize; ++i) {
        // A dash goes before characters 6, 12 and 18, giving four groups of six.
        if (i > 0 && i % kGroupSize == 0)
            out += QLatin1Char('-');
        // generate returns 32 bits; holding them in 64 bits lets the product below not overflow.
        const quint64 draw = QRandomGenerator::system()->generate();
        // (draw * 57) >> 32 scales the 32-bit draw into 0..56: a draw of 2^31 picks index 28, and
        // 0xFFFFFFFF picks 56.
        out += QLatin1Char(kAlphabet[(draw * kAlphabetSize) >> 32]);
    }
    return out;
}
