#include "desktop/defaulthandlers.h"

#include <QCoreApplication>

namespace DefaultHandlers {

// No role has been taken until the default-program work lands, so there is
// nothing to give back.
int restoreAllProfiles()
{
    return 0;
}

QList<Role> roles()
{
    return {FileManager, Search, Ftp, Sftp, Ssh};
}

QString key(Role role)
{
    switch (role) {
    case FileManager:
        return QStringLiteral("gestor");
    case Search:
        return QStringLiteral("buscador");
    case Ftp:
        return QStringLiteral("ftp");
    case Sftp:
        return QStringLiteral("sftp");
    case Ssh:
        return QStringLiteral("ssh");
    }
    return QString();
}

bool isOurs(Role)
{
    return false;
}

QString currentName(Role role)
{
    if (role == FileManager || role == Search)
        return QCoreApplication::translate("DefaultHandlers", "Explorador de archivos");
    return QString();
}

// Without the registry store nothing can be written: say so rather than
// pretend the role was taken.
int take(Role, QString* message)
{
    if (message)
        *message = QCoreApplication::translate("DefaultHandlers", "No se pudo abrir el registro del usuario.");
    return 1;
}

bool restore(Role, QString* message)
{
    if (message)
        *message = QCoreApplication::translate("DefaultHandlers", "No se pudo devolver todo lo anterior.");
    return false;
}

void openSystemSettings()
{
}

bool installerAsked()
{
    return false;
}

void forgetInstallerRequest()
{
}

} // namespace DefaultHandlers
