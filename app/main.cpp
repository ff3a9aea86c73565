// The program entry: decides whether this process gives back the default
// program roles, prompts for a password, hands its request to the running
// instance, or becomes the full instance with the main window.
#include "app/askpass.h"
#include "app/instancechannel.h"
#include "app/mainwindow.h"
#include "app/messagehandler.h"
#include "app/quitsignal.h"
#include "base/standardbuttons.h"
#include "base/startuppaths.h"
#include "desktop/defaulthandlers.h"
#include "desktop/elevatedrunner.h"
#include "desktop/windowscripts.h"
#include "fs/fileops.h"
#include "fs/privatefolder.h"
#include "fs/remotechain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QIcon>
#include <QSettings>
#include <QStyleFactory>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// How long a second start waits on the running program at each step
// (connecting, sending, its answer). The answer comes from the running
// program's event loop, which a busy or loaded machine can hold up for
// seconds; giving up early would open a second window while the running one
// still acts on the request. Nobody listening fails at once.
const int kForwardTimeoutMs = 15000;

bool asksForRestore(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], StartupPaths::kRestoreDefaultsOption) == 0)
            return true;
    return false;
}

// Names the application, so that settings and the data folder (with the
// default-program store) are found; the window-less restore run too.
void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tessa-Rine"));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.3.8"));
    QCoreApplication::setOrganizationName(QStringLiteral("tzn"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tessarine.org"));
}

// Gives every default-program role back; 1 (with one line per role that
// stayed on standard error) when something could not be given back.
int restoreDefaults(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    nameApplication();
    QStringList failures;
    DefaultHandlers::restoreAllProfiles(&failures);
    for (const QString& line : std::as_const(failures))
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return failures.isEmpty() ? 0 : 1;
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        icon.addFile(QStringLiteral(":/icons/app/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(qtMessageHandler);

    if (asksForRestore(argc, argv))
        return restoreDefaults(argc, argv);

    QApplication app(argc, argv);
    StandardButtons::install(&app);
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessarine.TessaRine"));
    DefaultHandlers::setUrlHook([](const QUrl& url) { QDesktopServices::openUrl(url); });

    const QStringList arguments = QCoreApplication::arguments();
    if (ElevatedRunner::isAskpassRequest(arguments))
        return Askpass::showDialog(arguments);

    QApplication::setWindowIcon(applicationIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Settings, data and cache hold secrets, connection records and copies
    // of remote files: their folders are the user's alone. A failure is
    // ignored here; what needs a folder reports it.
    PrivateFolder::ensureAppFolders();

    const bool trash = StartupPaths::asksForTrash(arguments);
    if (trash && InstanceChannel::forwardTrashRequest(InstanceChannel::defaultName(), kForwardTimeoutMs))
        return 0;

    const QString cwd = QDir::currentPath();
    OpenRequest request;
    // Paths where nothing exists go along too: the instance that serves the
    // request names them in its status line, as for a typed path.
    request.carpetas = StartupPaths::foldersFrom(arguments, cwd) + StartupPaths::missingFrom(arguments, cwd);
    request.urls = StartupPaths::remoteUrls(arguments);
    request.buscar = StartupPaths::asksForSearch(arguments, cwd, &request.buscarEn);
    if (!request.isEmpty()) {
        const QString openIn = QSettings().value(QStringLiteral("predeterminado/abrirEn")).toString();
        if (openIn != QLatin1String("ventana")
            && InstanceChannel::forwardOpenRequest(request, InstanceChannel::defaultName(), kForwardTimeoutMs))
            return 0;
    }

    // Destroyed in the order server, window, application.
    auto window = std::make_unique<MainWindow>();
    window->show();
    QuitSignal::install(window.get(), [w = window.get()] { w->close(); });
    window->openFolders(request.carpetas);
    if (trash)
        window->openTrash();
    if (request.buscar || !request.urls.isEmpty()) {
        OpenRequest deferred = request;
        deferred.carpetas.clear();
        QTimer::singleShot(0, window.get(), [w = window.get(), deferred] { w->openRequest(deferred, QByteArray()); });
    }

    auto server = std::make_unique<InstanceServer>();
    QObject::connect(server.get(), &InstanceServer::trashRequested, window.get(), &MainWindow::showTrashActivated);
    QObject::connect(server.get(), &InstanceServer::openRequested, window.get(), &MainWindow::openRequest);
    server->listen(InstanceChannel::defaultName());
    // Temporary files of copies that a crash or a kill cut short.
    QThreadPool::globalInstance()->start([] { FileOps::removeLeftoverCopies(); });

    auto* exempt = new QTimer(window.get());
    exempt->setSingleShot(true);
    exempt->setTimerType(Qt::CoarseTimer);
    QObject::connect(exempt, &QTimer::timeout, [] { WindowScripts::exemptInBackground(); });
    exempt->start(2000);
    auto* staging = new QTimer(window.get());
    staging->setSingleShot(true);
    staging->setTimerType(Qt::CoarseTimer);
    QObject::connect(staging, &QTimer::timeout, [] { RemoteChain::cleanStale(); });
    staging->start(8000);
    QTimer::singleShot(1000, Qt::PreciseTimer, window.get(), [w = window.get()] { w->startDefaultHandling(); });

    const int result = app.exec();
    server.reset();
    window.reset();
    return result;
}
