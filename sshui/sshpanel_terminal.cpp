// SshPanel: the terminal pane under the file views. The pane and its shell
// are made the first time the pane is shown and live as long as the panel;
// hiding the pane leaves the shell running.
#include "sshui/sshpanel.h"

#include "ssh/sshsession.h"
#include "ssh/sshshell.h"
#include "sshui/terminalwidget.h"

#include <QAction>
#include <QSplitter>

namespace {
constexpr char kTerminalType[] = "xterm-256color";
}

void SshPanel::setTerminalVisible(bool visible)
{
    // The pane follows the action: a call from code checks the action,
    // whose toggled signal comes back here.
    if (visible != terminalAction->isChecked()) {
        terminalAction->setChecked(visible);
        return;
    }
    terminalWanted = terminalAction->isChecked();
    if (!visible) {
        if (terminal)
            terminal->hide();
        return;
    }
    if (!terminal) {
        terminal = new TerminalWidget(splitter);
        terminal->installEventFilter(this);
        splitter->addWidget(terminal);
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 2);
        shell = new SshShell(sshSession, this);
        connect(shell, &SshShell::output, &terminal->emulator(), &TerminalEmulator::feed);
        connect(&terminal->emulator(), &TerminalEmulator::output, this, &SshPanel::onTerminalInput);
        connect(terminal, &TerminalWidget::sizeChanged, shell, &SshShell::resize);
        connect(shell, &SshShell::finished, this, &SshPanel::onShellFinished);
    }
    terminal->show();
    terminal->setFocus(Qt::OtherFocusReason);
    if (isConnected() && !shell->isStarted())
        startShell();
}

bool SshPanel::isTerminalVisible() const
{
    return terminal && terminal->isVisible();
}

void SshPanel::startShell()
{
    if (!shell || !terminal)
        return;
    shell->start(terminal->emulator().cols(), terminal->emulator().rows(), kTerminalType);
}

void SshPanel::startWantedShell()
{
    if (terminal && terminal->isVisible() && terminalWanted && (!shell || !shell->isStarted()))
        startShell();
}

void SshPanel::closeShell()
{
    if (shell)
        shell->close();
}

void SshPanel::deleteShell()
{
    delete shell;
    shell = nullptr;
}

void SshPanel::onTerminalInput(const QByteArray& bytes)
{
    if (shell && shell->isStarted())
        shell->write(bytes);
    else if (bytes.contains('\r') && isConnected())
        startShell();
}

void SshPanel::onShellFinished(const QString& reason)
{
    if (!terminal)
        return;
    terminal->showNotice(reason.isEmpty() ? tr("La consola terminó. Pulse Intro para abrir otra.")
                                          : tr("%1. Pulse Intro para abrir otra consola.").arg(reason));
}

bool SshPanel::isTerminalSafe(const QString& folder)
{
    for (const QChar c : folder) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            return false;
    }
    return true;
}

QString SshPanel::shellQuote(const QString& s)
{
    QString quoted = s;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The folder name goes to the shell as typed input: a control character
// in it would act as a key (a line feed runs what precedes it), so such a
// folder is refused, and every other one is quoted.
bool SshPanel::openTerminalHere(const QString& folder)
{
    if (!isTerminalSafe(folder))
        return false;
    terminalAction->setChecked(true);
    if (!shell)
        return true;
    const QByteArray command = (QStringLiteral("cd -- ") + shellQuote(folder) + QLatin1Char('\r')).toUtf8();
    if (shell->isStarted()) {
        shell->write(command);
        return true;
    }
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(shell, &SshShell::started, this, [this, once, command] {
        disconnect(*once);
        if (shell)
            shell->write(command);
    });
    return true;
}
