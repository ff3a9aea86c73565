// MainWindow: the trash window and forwarded requests.
#include "app/mainwindow.h"

#include "panel/filepanel.h"
#include "search/searchdialog.h"
#include "tools/trashdialog.h"

#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>

namespace {

// While a forwarded request is served its activation token is visible to
// the platform plug-in as XDG_ACTIVATION_TOKEN, and only then.
class ActivationToken {
public:
    explicit ActivationToken(const QByteArray& token)
        : m_set(!token.isEmpty())
    {
        if (m_set)
            qputenv("XDG_ACTIVATION_TOKEN", token);
    }
    ~ActivationToken()
    {
        if (m_set)
            qunsetenv("XDG_ACTIVATION_TOKEN");
    }
    ActivationToken(const ActivationToken&) = delete;
    ActivationToken& operator=(const ActivationToken&) = delete;

private:
    bool m_set;
};

} // namespace

// The trash window is made on the first request, without parent, and kept
// until the window closes; every later request lists the trash again.
void MainWindow::openTrash()
{
    auto* trash = qobject_cast<TrashDialog*>(m_trashWindow.data());
    if (trash) {
        trash->reload();
    } else {
        trash = new TrashDialog(nullptr);
        m_trashWindow = trash;
        connect(trash, &TrashDialog::showFolderRequested, this, [this](const QString& folder, bool exact) {
            FilePanel* panel = localTarget();
            if (!panel)
                return;
            panel->navigateTo(folder);
            if (!exact)
                statusBar()->showMessage(
                    tr("La carpeta original ya no existe; se muestra %1").arg(QDir::toNativeSeparators(folder)), 8000);
            InstanceChannel::bringToFront(this);
        });
    }
    trash->show();
    InstanceChannel::bringToFront(trash);
}

void MainWindow::showTrashActivated(const QByteArray& activationToken)
{
    const ActivationToken token(activationToken);
    openTrash();
}

void MainWindow::openRequest(const OpenRequest& request, const QByteArray& activationToken)
{
    const ActivationToken token(activationToken);

    // The FTP panel or no panel may be active: folders then go to the first
    // file panel.
    FilePanel* target = m_active;
    if (!target || std::find(m_panels.begin(), m_panels.end(), target) == m_panels.end())
        target = m_panels.at(0);

    for (const QString& folder : existingFolders(request.carpetas)) {
        const QString cleaned = QDir::cleanPath(folder);
        QStringList items;
        for (const QString& item : request.seleccionar)
            if (QFileInfo(item).absolutePath() == cleaned)
                items << item;
        if (!target)
            continue;
        target->openInNewTab(folder, items);
        qCDebug(lcInstance, "forwarded folder %s: %d tabs, current %s, %lld items to select", qPrintable(folder),
                target->tabCount(), qPrintable(target->currentPath()), static_cast<long long>(items.size()));
    }

    if (request.buscar) {
        onSearch();
        m_searchWindow->setFolder(request.buscarEn);
        qCDebug(lcInstance, "forwarded search: window shown %d, folder %s", m_searchWindow->isVisible(),
                qPrintable(m_searchWindow->currentOptions().folder));
    }
    for (const QString& url : request.urls)
        openRemoteUrl(url);

    // The window opened last for a remote address comes forward once.
    QWidget* front = m_raiseTarget ? m_raiseTarget.data() : static_cast<QWidget*>(this);
    m_raiseTarget.clear();
    if (front != this) {
        if (front->isMinimized())
            front->showNormal();
        front->raise();
        front->activateWindow();
    }
    InstanceChannel::bringToFront(front);
}

// FTP addresses open the connection dialog; SSH and SFTP addresses open an
// SSH tab. Other schemes and addresses without a host are dropped without
// a word.
void MainWindow::openRemoteUrl(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (url.host(QUrl::FullyDecoded).isEmpty())
        return;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("ftp"))
        openFtpUrl(url);
    else if (scheme == QLatin1String("ssh") || scheme == QLatin1String("sftp"))
        openSshUrl(url);
}
