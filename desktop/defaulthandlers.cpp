// DefaultHandlers: taking and giving back the roles. What each role writes
// is data (the step tables below), so the same tables also say which
// entries another profile's journal may name.
#include "desktop/defaulthandlers_p.h"

#include <QCoreApplication>
#include <QDir>

namespace DefaultHandlers {

namespace {

// One write of a role: a REG_SZ value set through the journal, or (for
// `remove`) a value deleted when present.
struct Step {
    // 'U' selects the user hive in runSteps; any other value selects the classes hive.
    QChar hive;
    QString key;
    // An empty name addresses the key's default value.
    QString name;
    QString data;
    // When set, data is ignored and the existing value, if any, is deleted and recorded in the
    // journal.
    bool remove = false;
};

// Gives these free functions a translation context, since they have no QObject::tr.
QString tr(const char* text)
{
    return QCoreApplication::translate("DefaultHandlers", text);
}

QString iconReference()
{
    // ",0" selects the first icon resource of the executable.
    return programPath() + QStringLiteral(",0");
}

const QLatin1String kC("C");
const QLatin1String kU("U");

QList<Step> roleSteps(Role role)
{
    QList<Step> steps;
    // The placeholder is quoted so a path with spaces reaches the program as one argument.
    const QString open1 = command(QStringLiteral("\"%1\""));
    switch (role) {
    case FileManager:
        for (const QString base : {QStringLiteral("Directory"), QStringLiteral("Drive")}) {
            const QString verb = base + QStringLiteral("\\shell\\") + kVerb;
            // For folders and drives this adds the verb's label and command, then makes it the
            // default action by naming it in the shell key's default value.
            steps << Step{QChar('C'), verb, QString(), tr("Abrir con Tessarine")}
                  << Step{QChar('C'), verb + QStringLiteral("\\command"), QString(), open1}
                  << Step{QChar('C'), base + QStringLiteral("\\shell"), QString(), kVerb};
        }
        break;
    case SearchVerb: {
        // Folder and drive items pass the item with %1; a folder's background passes the open
        // folder with %V.
        const QList<QPair<QString, QString>> bases{{QStringLiteral("Directory"), QStringLiteral("\"%1\"")},
                                                   {QStringLiteral("Drive"), QStringLiteral("\"%1\"")},
                                                   {QStringLiteral("Directory\\Background"), QStringLiteral("\"%V\"")}};
        for (const auto& [base, placeholder] : bases) {
            const QString verb = base + QStringLiteral("\\shell\\") + kSearchVerb;
            steps << Step{QChar('C'), verb, QString(), tr("Buscar con Tessarine")}
                  << Step{QChar('C'), verb, QStringLiteral("Icon"), iconReference()}
                  << Step{QChar('C'), verb + QStringLiteral("\\command"), QString(),
                          command(QStringLiteral("--buscar ") + placeholder)};
        }
        break;
    }
    case Ftp:
    case Sftp:
    case Ssh: {
        const QString p = key(role);
        const QString commandKey = p + QStringLiteral("\\shell\\open\\command");
        // The first step maps the protocol to kProgId under kCaps in the user hive. The last
        // deletes any DelegateExecute value beside the command, keeping its old data in the
        // journal.
        steps << Step{QChar('U'), kCaps + QStringLiteral("\\URLAssociations"), p, kProgId}
              << Step{QChar('C'), p, QString(), QStringLiteral("URL:") + p.toUpper()}
              << Step{QChar('C'), p, QStringLiteral("URL Protocol"), QString()}
              << Step{QChar('C'), p + QStringLiteral("\\DefaultIcon"), QString(), iconReference()}
              << Step{QChar('C'), commandKey, QString(), open1}
              << Step{QChar('C'), commandKey, QStringLiteral("DelegateExecute"), QString(), true};
        break;
    }
    }
    return steps;
}

// Written once for all protocol roles and journaled under kShared; restoreIn undoes them only
// after the last protocol role is given back.
QList<Step> sharedSteps()
{
    const QString icon = iconReference();
    return {
        Step{QChar('C'), kProgId, QString(), QStringLiteral("URL:Tessarine")},
        Step{QChar('C'), kProgId, QStringLiteral("URL Protocol"), QString()},
        Step{QChar('C'), kProgId + QStringLiteral("\\shell\\open\\command"), QString(), command(QStringLiteral("\"%1\""))},
        Step{QChar('C'), kProgId + QStringLiteral("\\DefaultIcon"), QString(), icon},
        Step{QChar('C'), kProgId + QStringLiteral("\\Application"), QStringLiteral("ApplicationName"), kAppName},
        Step{QChar('C'), kProgId + QStringLiteral("\\Application"), QStringLiteral("ApplicationIcon"), icon},
        Step{QChar('C'), QStringLiteral("Applications\\ombrelune-tzn.exe"), QStringLiteral("FriendlyAppName"), kAppName},
        Step{QChar('U'), kCaps, QStringLiteral("ApplicationName"), kAppName},
        Step{QChar('U'), kCaps, QStringLiteral("ApplicationDescription"),
             tr("Gestor de archivos de hasta cuatro paneles, con FTP y SFTP")},
        Step{QChar('U'), QStringLiteral("Software\\RegisteredApplications"), kAppName, kCaps},
    };
}

// Runs steps in order through the journal; stops at the first failure.
bool runSteps(const Hives& hives, const QList<Step>& steps, Journal& journal, const QString& journalName)
{
    // Every write is recorded before the next one, so on a failure the earlier steps stay in the
    // journal and can be undone.
    for (const Step& step : steps) {
        if (!step.remove) {
            if (!setString(hives, step.hive, step.key, step.name, step.data, journal, journalName))
                return false;
            continue;
        }
        const RegistryApi::Key& root = step.hive == QLatin1Char('U') ? hives.user : hives.classes;
        quint32 type = 0;
        QByteArray bytes;
        // A value that is absent needs no deletion and leaves no journal entry.
        if (!readValue(root, step.key, step.name, &type, &bytes))
            continue;
        // The entry keeps the original type and bytes (as Base64) so that undoing it can rewrite
        // the value exactly.
        journal.values.append(QJsonObject{{QStringLiteral("h"), QString(step.hive)},
                                          {QStringLiteral("k"), step.key},
                                          {QStringLiteral("n"), step.name},
                                          {QStringLiteral("borre"), true},
                                          {QStringLiteral("tipo"), qint64(type)},
                                          {QStringLiteral("antes"), QString::fromLatin1(bytes.toBase64())}});
        // Saved before the deletion, so a crash right after it still leaves the old value on
        // record.
        saveJournal(hives.user, journalName, journal);
        const RegistryApi::Key opened = RegistryApi::open(root, step.key);
        if (opened.isNull() || !RegistryApi::deleteValue(opened, step.name)) {
            // The deletion did not happen, so its entry is dropped again and the journal lists
            // only deletions that took place.
            journal.values.removeLast();
            saveJournal(hives.user, journalName, journal);
            return false;
        }
    }
    return true;
}

bool anyJournal(const Hives& hives, const QList<Role>& list)
{
    // A role counts as taken while its journal is not empty.
    for (Role r : list)
        if (!loadJournal(hives.user, key(r)).isEmpty())
            return true;
    return false;
}

QString lowerJoin(QChar hive, const QString& key, const QString& name = QString(), bool withName = false)
{
    // Empty segments are dropped and the result is lowercased, e.g. ('C', "A\\\\B\\", "Icon",
    // true) gives "c|a\b|icon", so comparisons ignore case and doubled or trailing separators.
    QString out = QString(hive) + QLatin1Char('|') + key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
    if (withName)
        out += QLatin1Char('|') + name;
    return out.toLower();
}

} // namespace

QString programPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QString command(const QString& argument)
{
    return QLatin1Char('"') + programPath() + QStringLiteral("\" ") + argument;
}

const Allowed& allowedEntries()
{
    // Built once from the shared steps and every role's steps. Values holds each hive|key|name
    // written; keys holds every prefix of each key, e.g. "A\B\C" under 'C' adds "c|a", "c|a\b" and
    // "c|a\b\c".
    static const Allowed allowed = [] {
        Allowed a;
        QList<Step> all = sharedSteps();
        for (Role r : roles())
            all << roleSteps(r);
        for (const Step& s : std::as_const(all)) {
            a.values.insert(lowerJoin(s.hive, s.key, s.name, true));
            const QStringList parts = s.key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
            for (qsizetype i = 1; i <= parts.size(); ++i)
                a.keys.insert(lowerJoin(s.hive, parts.mid(0, i).join(QLatin1Char('\\'))));
        }
        return a;
    }();
    return allowed;
}

bool takeShared(const Hives& hives)
{
    // Starts from the saved journal so entries from an earlier take are kept; it is saved even on
    // failure, so partial writes can still be undone.
    Journal journal = loadJournal(hives.user, kShared);
    const bool ok = runSteps(hives, sharedSteps(), journal, kShared);
    saveJournal(hives.user, kShared, journal);
    return ok;
}

bool restoreIn(const Hives& hives, Role role, const Allowed* allowed)
{
    const QString name = key(role);
    if (isProtocol(role)) {
        // Each choice key is deleted only when its ProgId is kProgId, leaving another program's
        // choice in place. The Latest form keeps the ProgId in a subkey, the plain form in the key
        // itself.
        for (const QString suffix : {QStringLiteral("\\UserChoiceLatest"), QStringLiteral("\\UserChoice")}) {
            const QString k = urlAssociation(name) + suffix;
            const QString id = suffix.endsWith(QLatin1String("Latest"))
                ? readString(hives.user, k + QStringLiteral("\\ProgId"), QStringLiteral("ProgId"))
                : readString(hives.user, k, QStringLiteral("ProgId"));
            if (id == kProgId)
                RegistryApi::deleteTree(hives.user, k);
        }
    }
    // A null allowed means no filtering; otherwise undo is limited to the entries in the allowed
    // set.
    const bool ok = undo(hives, loadJournal(hives.user, name), allowed);
    if (ok) {
        // The journal is cleared only after a full undo, so a partial one can be retried later.
        saveJournal(hives.user, name, Journal());
        // The role's journal was just cleared, so this is true only when no other protocol role
        // still uses the shared entries.
        if (isProtocol(role) && !anyJournal(hives, protocols())) {
            if (undo(hives, loadJournal(hives.user, kShared), allowed))
                saveJournal(hives.user, kShared, Journal());
        }
        // The program's desktop entry goes with the last role that uses it.
        if (hives.currentUser && !desktopType(role).isEmpty()
            && !anyJournal(hives, {FileManager, Ftp, Sftp, Ssh})) {
            if (undo(hives, loadJournal(hives.user, kDesktop)))
                saveJournal(hives.user, kDesktop, Journal());
        }
    }

    // Every empty key the program made goes, whatever role made it.
    const Journal created = loadJournal(hives.user, kKeys);
    QJsonArray remaining;
    // Walked from last to first, so an entry recorded after another is tried before it; prepend
    // keeps the remaining entries in their original order.
    for (qsizetype i = created.keys.size() - 1; i >= 0; --i) {
        const QJsonObject e = created.keys.at(i).toObject();
        const RegistryApi::Key& root = hiveOf(e) == QLatin1Char('U') ? hives.user : hives.classes;
        const QString k = e.value(QStringLiteral("k")).toString();
        bool keep = true;
        // With a filter, only listed keys are touched. A key already gone or an empty key that is
        // deleted leaves the journal; a key with content stays recorded.
        if (!allowed || allowed->key(e)) {
            if (RegistryApi::open(root, k).isNull())
                keep = false;
            else if (keyIsEmpty(root, k) && RegistryApi::deleteKey(root, k))
                keep = false;
        }
        if (keep)
            remaining.prepend(e);
    }
    // The result keeps only key entries; its values list is empty.
    saveJournal(hives.user, kKeys, Journal{QJsonArray(), remaining});
    return ok;
}

int take(Role role, QString* message)
{
    const Hives hives = currentHives();
    if (hives.classes.isNull()) {
        if (message)
            *message = tr("No se pudo abrir el registro del usuario.");
        // Result codes: 0 done, 1 failed, 2 written but the user's choice for the protocol names
        // another program.
        return 1;
    }
    const QString name = key(role);
    Journal journal = loadJournal(hives.user, name);
    bool ok = true;
    bool desktopFailed = false;
    // Protocol roles need the shared entries first; a failure there skips the role's own steps.
    if (isProtocol(role))
        ok = takeShared(hives);
    if (ok)
        ok = runSteps(hives, roleSteps(role), journal, name);
    if (ok && !desktopType(role).isEmpty()) {
        ok = takeDesktop(hives, role, journal);
        desktopFailed = !ok;
    }
    int result = 0;
    if (ok && isProtocol(role)) {
        // Everything was written, but an existing user choice naming another ProgId still wins,
        // which is reported as 2.
        const QString choice = userChoice(hives, name);
        if (!choice.isEmpty() && choice != kProgId)
            result = 2;
    }
    // Saved before the result is checked, so the rollback below sees every entry written so far.
    saveJournal(hives.user, name, journal);
    if (ok) {
        RegistryApi::notifyAssociationsChanged();
        return result;
    }
    // Undoes the partial take, including the shared entries when no other protocol role holds
    // them.
    restoreIn(hives, role);
    RegistryApi::notifyAssociationsChanged();
    if (message)
        *message = desktopFailed ? tr("No se pudo cambiar la aplicación predeterminada del escritorio.")
                                 : tr("No se pudo escribir en el registro del usuario.");
    return 1;
}

bool restore(Role role, QString* message)
{
    const Hives hives = currentHives();
    // With no classes hive nothing is tried, but associations are still announced as changed.
    const bool ok = !hives.classes.isNull() && restoreIn(hives, role);
    RegistryApi::notifyAssociationsChanged();
    if (!ok && message)
        *message = tr("No se pudo devolver todo lo anterior.");
    return ok;
}

} // namespace DefaultHandlers
