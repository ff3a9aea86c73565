// SshPanel: the terminal pane under the file views.
//
// The terminal itself is not part of the program yet: showing the pane
// says so and leaves the Terminal action unchecked.
#include "sshui/sshpanel.h"

#include <QAction>

void SshPanel::setTerminalVisible(bool visible)
{
    terminalWanted = false;
    if (visible) {
        terminalAction->setChecked(false);
        setStatus(tr("La terminal aún no está disponible."));
    }
}

bool SshPanel::isTerminalVisible() const
{
    return false;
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

bool SshPanel::openTerminalHere(const QString& folder)
{
    if (!isTerminalSafe(folder))
        return false;
    terminalAction->setChecked(true);
    return true;
}

void SshPanel::startShell()
{
}

void SshPanel::startWantedShell()
{
}

void SshPanel::closeShell()
{
}

void SshPanel::deleteShell()
{
}

void SshPanel::onTerminalInput(const QByteArray&)
{
}

void SshPanel::onShellFinished(const QString&)
{
}
