// SshPanel: the tunnels button's menu, tunnel failures in the status text
// and the live status window.
#include "sshui/sshpanel.h"

#include "base/sizeformat.h"
#include "ssh/sshsession.h"
#include "ssh/sshtunnel.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Interval in milliseconds between refreshes of the status window's table.
constexpr int kStatusRefreshMs = 1000;

// What the menu and the status window read of a tunnel; the counters are
// atomics the session's worker thread writes, read here without a lock
// (one row need not be a consistent snapshot).
struct TunnelState {
    bool listening = false;
    quint16 boundPort = 0;
    QString lastError;
    qint64 active = 0;
    qint64 total = 0;
    qint64 refused = 0;
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;
};

// Reads a tunnel's listening state, bound port, last error and counters once each, so that callers
// format all of their text from one set of values.
TunnelState stateOf(const SshTunnel* tunnel)
{
    TunnelState s;
    s.listening = tunnel->isListening();
    s.boundPort = tunnel->boundPort();
    s.lastError = tunnel->lastError();
    const SshTunnel::Stats& stats = *tunnel->stats();
    s.active = stats.active.load();
    s.total = stats.total.load();
    s.refused = stats.refused.load();
    s.bytesSent = stats.bytesSent.load();
    s.bytesReceived = stats.bytesReceived.load();
    return s;
}

} // namespace

QString SshPanel::tunnelText(const SshTunnel* tunnel) const
{
    const TunnelState state = stateOf(tunnel);
    const SshTunnel::Settings& settings = tunnel->settings();
    // While listening, the port actually bound is shown; otherwise the configured listen port is
    // shown.
    const quint16 port = state.listening ? state.boundPort : settings.listenPort;
    QString text;
    // Kinds 0, 1 and 2 get local, remote and SOCKS texts; any other kind leaves the text empty.
    switch (settings.kind) {
    case 0:
        text = tr("Local %1:%2 → %3:%4").arg(settings.listenHost).arg(port).arg(settings.targetHost).arg(settings.targetPort);
        break;
    case 1:
        text = tr("Remoto %1:%2 (servidor) → %3:%4")
                   .arg(settings.listenHost)
                   .arg(port)
                   .arg(settings.targetHost)
                   .arg(settings.targetPort);
        break;
    case 2:
        text = tr("Proxy SOCKS %1:%2").arg(settings.listenHost).arg(port);
        break;
    default:
        break;
    }
    const QString description = tunnel->property("description").toString();
    // A non-empty "description" property on the tunnel object is put in front of the text.
    return description.isEmpty() ? text : description + QStringLiteral(" — ") + text;
}

void SshPanel::buildTunnelMenu()
{
    // The menu is rebuilt from scratch on every call, and clear discards the actions from the
    // previous build together with their connections.
    tunnelMenu->clear();
    const bool open = isConnected();
    for (SshTunnel* tunnel : std::as_const(tunnels)) {
        const TunnelState state = stateOf(tunnel);
        QString label = tunnelText(tunnel);
        if (state.listening)
            label += QStringLiteral("  (") + tr("abierto, %Ln conexión(es)", nullptr, int(state.active))
                + QLatin1Char(')');
        else if (!state.lastError.isEmpty())
            label += QStringLiteral("  (") + tr("no se pudo abrir") + QLatin1Char(')');
        QAction* action = tunnelMenu->addAction(label);
        action->setCheckable(true);
        // The check state is set before the toggled connection exists, so building the menu never
        // starts or stops a tunnel.
        action->setChecked(state.listening);
        // While disconnected the actions stay visible but cannot be toggled.
        action->setEnabled(open);
        if (!state.lastError.isEmpty())
            action->setToolTip(state.lastError);
        // With the tunnel as context, the connection ends if the tunnel is destroyed.
        connect(action, &QAction::toggled, tunnel, [tunnel](bool checked) {
            if (checked)
                tunnel->start();
            else
                tunnel->stop();
        });
    }
    if (!tunnels.isEmpty()) {
        tunnelMenu->addSeparator();
        tunnelMenu->addAction(tr("Estado de los túneles…"), this, &SshPanel::showTunnelStatus);
    }
    tunnelMenu->setToolTipsVisible(true);
    // With no tunnels the button is hidden and the menu has no status entry.
    tunnelButtonAction->setVisible(!tunnels.isEmpty());
}

void SshPanel::onTunnelStopped(SshTunnel* tunnel, const QString& reason)
{
    // A stop reason reaches the status text only while connected; the menu is rebuilt in every
    // case so that its labels and checks follow the tunnel.
    if (!reason.isEmpty() && isConnected()) {
        const QString description = tunnel->property("description").toString();
        setStatus(description.isEmpty() ? reason : tr("Túnel «%1»: %2").arg(description, reason));
    }
    buildTunnelMenu();
}

void SshPanel::showTunnelStatus()
{
    auto* dialog = new QDialog(this);
    // The dialog deletes itself when closed, together with its table and timer; each call opens a
    // new, separate window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Túneles — %1").arg(profile.displayName()));
    dialog->resize(900, 280);
    auto* layout = new QVBoxLayout(dialog);
    // The row count is fixed from the tunnels at opening time; fill stops at the shorter of the
    // list and the table, so tunnels added later do not appear.
    auto* table = new QTableWidget(int(tunnels.size()), 7, dialog);
    table->setObjectName(QStringLiteral("tunnelStatus"));
    table->setHorizontalHeaderLabels({tr("Túnel"), tr("Estado"), tr("Activas"), tr("En total"), tr("Rechazadas"),
                                      tr("Enviado"), tr("Recibido")});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table);
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(tr("Cerrar"), dialog);
    connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    row->addWidget(close);
    layout->addLayout(row);

    const QPointer<SshPanel> self(this);
    // If the panel is destroyed while the dialog is still open, the guard turns fill into a no-op;
    // the table and the timer both belong to the dialog.
    auto fill = [self, table] {
        if (!self)
            return;
        for (int i = 0; i < self->tunnels.size() && i < table->rowCount(); ++i) {
            const SshTunnel* tunnel = self->tunnels.at(i);
            const TunnelState s = stateOf(tunnel);
            const QString state = s.listening ? tr("Abierto") : (!s.lastError.isEmpty() ? s.lastError : tr("Cerrado"));
            const QString cells[] = {self->tunnelText(tunnel), state, SizeFormat::count(s.active),
                                     SizeFormat::count(s.total), SizeFormat::count(s.refused),
                                     SizeFormat::binary(s.bytesSent), SizeFormat::binary(s.bytesReceived)};
            for (int c = 0; c < 7; ++c) {
                QTableWidgetItem* item = table->item(i, c);
                // Items are created on the first fill and reused on each later tick; only their
                // text changes.
                if (!item) {
                    item = new QTableWidgetItem;
                    table->setItem(i, c, item);
                }
                item->setText(cells[c]);
            }
            // The byte columns show binary sizes; their tooltips show the decimal form.
            table->item(i, 5)->setToolTip(SizeFormat::decimal(s.bytesSent));
            table->item(i, 6)->setToolTip(SizeFormat::decimal(s.bytesReceived));
        }
    };
    // The table is filled once before the window is shown, so it is not empty during the first
    // interval.
    fill();
    auto* timer = new QTimer(dialog);
    // With the dialog as context, the timer's connection ends when the dialog is deleted.
    connect(timer, &QTimer::timeout, dialog, fill);
    timer->start(kStatusRefreshMs);
    dialog->show();
}
