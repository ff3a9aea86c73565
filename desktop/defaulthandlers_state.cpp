// DefaultHandlers: whether a role is the program's, the installer's
// request, the settings page and giving every role back in every profile.
#include "desktop/defaulthandlers_p.h"

#include "desktop/desktopapps.h"
#include "desktop/mimeapps.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace DefaultHandlers {

namespace {

const QLatin1String kProfileList("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList");
const QLatin1String kSettingsAddress("ms-settings:defaultapps?registeredAppUser=");

// Translates under the "DefaultHandlers" context, so messages made here share one catalogue
// section.
QString tr(const char* text)
{
    return QCoreApplication::translate("DefaultHandlers", text);
}

// A function-local static, so the hook exists on first use from any function here. It stays empty
// until setUrlHook fills it.
std::function<void(const QUrl&)>& urlHook()
{
    static std::function<void(const QUrl&)> hook;
    return hook;
}

// A hive already shown below the users root, or the hive file loaded under
// `mount`; null when neither opens. `loaded`: the file was mounted here.
RegistryApi::Key openHive(const QString& keyName, const QString& file, const QString& mount, bool* loaded)
{
    *loaded = false;
    const RegistryApi::Key shown = RegistryApi::open(RegistryApi::users(), keyName);
    if (!shown.isNull())
        return shown;
    if (!QFileInfo::exists(file) || !RegistryApi::loadHive(mount, file))
        return RegistryApi::Key();
    *loaded = true;
    const RegistryApi::Key mounted = RegistryApi::open(RegistryApi::users(), mount);
    if (mounted.isNull()) {
        RegistryApi::unloadHive(mount);
        *loaded = false;
    }
    return mounted;
}

} // namespace

// FileManager needs two things at once: the default verb of Directory\shell must be kVerb, and
// that verb's command must be non-empty.
bool isOursIn(const Hives& hives, Role role)
{
    const QString path = programPath();
    switch (role) {
    case FileManager:
        return readString(hives.classes, QStringLiteral("Directory\\shell"), QString()) == kVerb
            && !readString(hives.classes, QStringLiteral("Directory\\shell\\") + kVerb + QStringLiteral("\\command"),
                           QString())
                    .isEmpty();
    case SearchVerb:
        return readString(hives.classes, QStringLiteral("Directory\\shell\\") + kSearchVerb + QStringLiteral("\\command"),
                          QString())
            .contains(path, Qt::CaseInsensitive);
    case Ftp:
    case Sftp:
    case Ssh: {
        const QString p = key(role);
        const QString choice = userChoice(hives, p);
        if (!choice.isEmpty())
            return choice == kProgId;
        return readString(hives.classes, p + QStringLiteral("\\shell\\open\\command"), QString())
            .contains(path, Qt::CaseInsensitive);
    }
    }
    return false;
}

// The registry check on the current user's hives and desktopIsOurs must both hold.
bool isOurs(Role role)
{
    return isOursIn(currentHives(), role) && desktopIsOurs(role);
}

// Returns kAppName when the role is ours. Otherwise it asks the MIME defaults for the role's
// desktop type and returns that entry's display name. It is empty when the role has no type or no
// desktop file matches.
QString currentName(Role role)
{
    if (isOurs(role))
        return kAppName;
    const QString type = desktopType(role);
    if (type.isEmpty())
        return QString();
    const MimeApps::Dirs dirs = MimeApps::Dirs::fromEnvironment();
    const QString file = MimeApps::desktopFile(dirs, MimeApps::defaultFor(dirs, type));
    return file.isEmpty() ? QString() : DesktopApps::displayName(file);
}

// The value counts only when it is stored as a DWORD of at least four bytes. Those bytes are read
// little-endian: 01 00 00 00 gives 1, which means asked; any other number means not asked.
bool installerAsked()
{
    quint32 type = 0;
    QByteArray bytes;
    if (!readValue(RegistryApi::currentUser(), kJournal, kRequest, &type, &bytes) || type != RegistryApi::Dword
        || bytes.size() < 4)
        return false;
    const quint32 value = quint32(quint8(bytes.at(0))) | quint32(quint8(bytes.at(1))) << 8
        | quint32(quint8(bytes.at(2))) << 16 | quint32(quint8(bytes.at(3))) << 24;
    return value == 1;
}

void forgetInstallerRequest()
{
    const RegistryApi::Key k = RegistryApi::open(RegistryApi::currentUser(), kJournal);
    if (!k.isNull())
        RegistryApi::deleteValue(k, kRequest);
}

// Nothing opens unless a hook was set; the URL is only handed to it.
void openSystemSettings()
{
    const QUrl address(kSettingsAddress + kAppName, QUrl::TolerantMode);
    if (urlHook())
        urlHook()(address);
}

void setUrlHook(std::function<void(const QUrl&)> hook)
{
    urlHook() = std::move(hook);
}

// Walks each profile subkey that has the given prefix and opens its user and classes hives,
// mounting the files when needed. It restores every role in them. A profile counts as restored,
// and its program key is deleted, only when all roles succeed. Each failed role adds one message.
int restoreAllProfiles(QStringList* failures)
{
    const RegistryApi::Key list = RegistryApi::open(RegistryApi::localMachine(), kProfileList);
    if (list.isNull())
        return 0;
    int restored = 0;
    const QStringList profiles = RegistryApi::subKeys(list);
    for (const QString& sid : profiles) {
        if (!sid.startsWith(QLatin1String("S-1-5-21-")))
            continue;
        QString folder;
        if (!RegistryApi::expandEnvironment(readString(list, sid, QStringLiteral("ProfileImagePath")), &folder))
            continue;
        bool userLoaded = false;
        bool classesLoaded = false;
        Hives hives;
        hives.user = openHive(sid, folder + QStringLiteral("/NTUSER.DAT"), QStringLiteral("TZN-U"), &userLoaded);
        hives.classes = openHive(sid + QStringLiteral("_Classes"),
                                 folder + QStringLiteral("/AppData/Local/Microsoft/Windows/UsrClass.dat"),
                                 QStringLiteral("TZN-C"), &classesLoaded);
        hives.currentUser = sid == RegistryApi::currentUserSid();
        if (!hives.user.isNull() && !hives.classes.isNull()) {
            // Another profile's journals are its user's to write: only the
            // entries of the role tables are replayed from them.
            const Allowed* allowed = hives.currentUser ? nullptr : &allowedEntries();
            bool all = true;
            for (Role role : roles()) {
                if (restoreIn(hives, role, allowed))
                    continue;
                all = false;
                if (failures)
                    *failures << tr("Perfil %1: no se pudo devolver «%2».").arg(sid, key(role));
            }
            if (all) {
                RegistryApi::deleteTree(hives.user, QStringLiteral("Software\\ombrelune-tzn"));
                ++restored;
            }
        }
        // The mount names are reused for every profile, so each hive this loop mounted is unloaded
        // before the next one. Hives the system already showed are left loaded.
        if (classesLoaded)
            RegistryApi::unloadHive(QStringLiteral("TZN-C"));
        if (userLoaded)
            RegistryApi::unloadHive(QStringLiteral("TZN-U"));
    }
    // Called once after the loop, even when no profile was restored.
    RegistryApi::notifyAssociationsChanged();
    return restored;
}

} // namespace DefaultHandlers
