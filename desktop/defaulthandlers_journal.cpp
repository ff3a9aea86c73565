// DefaultHandlers: registry primitives, the undo journal, the journaled
// write and its undo.
#include "desktop/defaulthandlers_p.h"

#include <QJsonDocument>

namespace DefaultHandlers {

const QLatin1String kVerb("ombrelune-tzn");
const QLatin1String kSearchVerb("ombrelune-tzn.buscar");
const QLatin1String kProgId("ombrelune-tzn.url");
const QLatin1String kAppName("Ombrelune Tessarine");
// Values below this key in the user root hold the journals, one per name, such as kKeys, kDesktop
// and each role's key.
const QLatin1String kJournal("Software\\ombrelune-tzn\\Predeterminado");
const QLatin1String kCaps("Software\\ombrelune-tzn\\Capabilities");
const QLatin1String kShared("registro");
const QLatin1String kKeys("claves");
const QLatin1String kDesktop("escritorio");
const QLatin1String kRequest("AplicarAlAbrir");

namespace {

// Drops empty segments so doubled or trailing separators compare equal: "A\\\\B\\" becomes "A\\B".
QString normalPath(const QString& key)
{
    return key.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

// Only "U" picks the user root; every other letter, "X" and "F" included, gets the classes root,
// which is why undo handles those two before calling this.
const RegistryApi::Key& rootFor(const Hives& hives, QChar hive)
{
    return hive == QLatin1Char('U') ? hives.user : hives.classes;
}

} // namespace

// Builds the lower-case "h|key|name" form from the first letter of "h":
// {"h":"U","k":"A\\\\B\\","n":"X"} is looked up as "u|a\\b|x".
bool Allowed::value(const QJsonObject& entry) const
{
    return values.contains((entry.value(QStringLiteral("h")).toString().left(1) + QLatin1Char('|')
                            + normalPath(entry.value(QStringLiteral("k")).toString()) + QLatin1Char('|')
                            + entry.value(QStringLiteral("n")).toString())
                               .toLower());
}

bool Allowed::key(const QJsonObject& entry) const
{
    // Same as value() without the name part, e.g. "u|a\\b".
    return keys.contains((entry.value(QStringLiteral("h")).toString().left(1) + QLatin1Char('|')
                          + normalPath(entry.value(QStringLiteral("k")).toString()))
                             .toLower());
}

QList<Role> roles()
{
    return {FileManager, SearchVerb, Ftp, Sftp, Ssh};
}

QList<Role> protocols()
{
    return {Ftp, Sftp, Ssh};
}

bool isProtocol(Role role)
{
    return role == Ftp || role == Sftp || role == Ssh;
}

QString key(Role role)
{
    switch (role) {
    case FileManager:
        return QStringLiteral("gestor");
    case SearchVerb:
        return QStringLiteral("buscador");
    case Ftp:
        return QStringLiteral("ftp");
    case Sftp:
        return QStringLiteral("sftp");
    case Ssh:
        return QStringLiteral("ssh");
    }
    // Reached only for a value outside the enum.
    return QString();
}

Hives currentHives()
{
    Hives h;
    h.user = RegistryApi::currentUser();
    // Creates "Software\Classes" under the user root if it is missing; `classes` stays null when
    // that fails.
    h.classes = RegistryApi::create(h.user, QStringLiteral("Software\\Classes"));
    h.currentUser = true;
    return h;
}

QByteArray utf16z(const QString& text)
{
    // UTF-16 code units in host byte order plus two zero bytes as terminator: "ab" gives six
    // bytes.
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append(2, '\0');
    return bytes;
}

bool writeRaw(const RegistryApi::Key& root, const QString& key, const QString& name, quint32 type,
              const QByteArray& bytes)
{
    // The key is opened, not created, so writing under a missing key fails; setString makes the
    // keys first.
    const RegistryApi::Key k = RegistryApi::open(root, key);
    return !k.isNull() && RegistryApi::writeValue(k, name, type, bytes);
}

bool readValue(const RegistryApi::Key& root, const QString& key, const QString& name, quint32* type,
               QByteArray* bytes)
{
    // `type` and `bytes` may be null; they are set only on success.
    if (root.isNull())
        return false;
    const RegistryApi::Key k = RegistryApi::open(root, key);
    if (k.isNull())
        return false;
    quint32 t = 0;
    QByteArray b;
    if (!RegistryApi::readValue(k, name, &t, &b))
        return false;
    if (type)
        *type = t;
    if (bytes)
        *bytes = b;
    return true;
}

QString readString(const RegistryApi::Key& root, const QString& key, const QString& name)
{
    quint32 type = 0;
    QByteArray bytes;
    // A value of any other type reads as empty, the same as a missing one.
    if (!readValue(root, key, name, &type, &bytes) || (type != RegistryApi::Sz && type != RegistryApi::ExpandSz))
        return QString();
    // An odd trailing byte is dropped by the halving, and trailing NULs such as the terminator
    // from utf16z are chopped off.
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    while (text.endsWith(QChar(0)))
        text.chop(1);
    return text;
}

bool keyIsEmpty(const RegistryApi::Key& root, const QString& key)
{
    const RegistryApi::Key k = RegistryApi::open(root, key);
    int subKeys = 0;
    int values = 0;
    // False when the key cannot be opened or queried, so undo deletes only keys that open and hold
    // no subkeys and no values.
    return !k.isNull() && RegistryApi::info(k, &subKeys, &values) && subKeys == 0 && values == 0;
}

QString urlAssociation(const QString& protocol)
{
    return QStringLiteral("Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\") + protocol;
}

QString userChoice(const Hives& hives, const QString& protocol)
{
    // A ProgId under UserChoiceLatest wins over the one under UserChoice; empty when neither is
    // set.
    const QString latest = readString(hives.user, urlAssociation(protocol) + QStringLiteral("\\UserChoiceLatest\\ProgId"),
                                      QStringLiteral("ProgId"));
    if (!latest.isEmpty())
        return latest;
    return readString(hives.user, urlAssociation(protocol) + QStringLiteral("\\UserChoice"), QStringLiteral("ProgId"));
}

QChar hiveOf(const QJsonObject& entry)
{
    const QString h = entry.value(QStringLiteral("h")).toString();
    // QChar(0) for an entry without "h", which rootFor sends to the classes root.
    return h.isEmpty() ? QChar(0) : h.at(0);
}

Journal loadJournal(const RegistryApi::Key& root, const QString& name)
{
    // A missing or unparsable journal reads as an empty object, giving an empty Journal.
    const QJsonObject o = QJsonDocument::fromJson(readString(root, kJournal, name).toUtf8()).object();
    return Journal{o.value(QStringLiteral("valores")).toArray(), o.value(QStringLiteral("claves")).toArray()};
}

void saveJournal(const RegistryApi::Key& root, const QString& name, const Journal& journal)
{
    // An empty journal deletes its value, so no empty record remains under kJournal.
    if (journal.isEmpty()) {
        const RegistryApi::Key k = RegistryApi::open(root, kJournal);
        if (!k.isNull())
            RegistryApi::deleteValue(k, name);
        return;
    }
    // Failures here are not reported; the journal is then simply not stored.
    if (RegistryApi::create(root, kJournal).isNull())
        return;
    const QJsonObject o{{QStringLiteral("valores"), journal.values}, {QStringLiteral("claves"), journal.keys}};
    writeRaw(root, kJournal, name, RegistryApi::Sz,
             utf16z(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))));
}

bool setString(const Hives& hives, QChar hive, const QString& key, const QString& name, const QString& text,
               Journal& journal, const QString& journalName)
{
    const RegistryApi::Key& root = rootFor(hives, hive);
    if (root.isNull())
        return false;
    quint32 oldType = 0;
    QByteArray oldBytes;
    const bool existed = readValue(root, key, name, &oldType, &oldBytes);
    // A value already holding the same text as REG_SZ gets no record; the same text stored as
    // REG_EXPAND_SZ is rewritten as REG_SZ and journaled with its old type.
    if (existed && oldType == RegistryApi::Sz && readString(root, key, name) == text)
        return true;
    if (!existed) {
        // A missing value is recorded with type 0 and no bytes.
        oldType = 0;
        oldBytes.clear();
    }

    // Each key is on record before it is made, so a crash right after
    // leaves nothing unrecorded behind.
    const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
        if (!RegistryApi::open(root, path).isNull())
            continue;
        // Created keys always go to the kKeys journal in the user root, whichever root they are
        // in, with the root's letter in "h".
        Journal created = loadJournal(hives.user, kKeys);
        created.keys.append(QJsonObject{{QStringLiteral("h"), QString(hive)}, {QStringLiteral("k"), path}});
        saveJournal(hives.user, kKeys, created);
        // On failure the key's record stays; undo deletes a recorded key only when it is empty.
        if (RegistryApi::create(root, path).isNull())
            return false;
    }

    // The entry is on record before the value changes.
    journal.values.append(QJsonObject{{QStringLiteral("h"), QString(hive)},
                                      {QStringLiteral("k"), key},
                                      {QStringLiteral("n"), name},
                                      {QStringLiteral("habia"), existed},
                                      {QStringLiteral("tipo"), qint64(oldType)},
                                      {QStringLiteral("antes"), QString::fromLatin1(oldBytes.toBase64())},
                                      {QStringLiteral("puse"), text}});
    // Saved before the write so a value changed just before a crash is on record.
    saveJournal(hives.user, journalName, journal);
    // A failed write drops its record again, since the value was not changed.
    if (!writeRaw(root, key, name, RegistryApi::Sz, utf16z(text))) {
        journal.values.removeLast();
        saveJournal(hives.user, journalName, journal);
        return false;
    }
    return true;
}

bool undo(const Hives& hives, const Journal& journal, const Allowed* allowed)
{
    bool ok = true;
    // Newest first, so a value written twice comes back in steps: with entries A→B then B→C, C is
    // set back to B, and that B then matches the first entry and becomes A.
    for (qsizetype i = journal.values.size() - 1; i >= 0; --i) {
        const QJsonObject e = journal.values.at(i).toObject();
        if (allowed && !allowed->value(e))
            continue;
        const QChar hive = hiveOf(e);
        if (hive == QLatin1Char('X') || hive == QLatin1Char('F')) {
            // Desktop entries are given back only for the running user; for other profiles they
            // are passed over without counting as failures.
            if (hives.currentUser && !undoDesktop(e))
                ok = false;
            continue;
        }
        const RegistryApi::Key& root = rootFor(hives, hive);
        const QString k = e.value(QStringLiteral("k")).toString();
        const QString n = e.value(QStringLiteral("n")).toString();
        const QByteArray antes = QByteArray::fromBase64(e.value(QStringLiteral("antes")).toString().toLatin1());
        const quint32 tipo = quint32(e.value(QStringLiteral("tipo")).toInteger(0));
        quint32 type = 0;
        const bool exists = readValue(root, k, n, &type, nullptr);
        // An entry marked "borre" is written back with its old type and bytes only while the value
        // is still absent.
        if (e.value(QStringLiteral("borre")).toBool()) {
            if (!exists && !writeRaw(root, k, n, tipo, antes))
                ok = false;
            continue;
        }
        // Only a text that still holds exactly what the program put is its own.
        if (!exists || type != RegistryApi::Sz || readString(root, k, n) != e.value(QStringLiteral("puse")).toString())
            continue;
        // The value existed before, so its old type and bytes return; otherwise the value the
        // program created is deleted.
        if (e.value(QStringLiteral("habia")).toBool()) {
            if (!writeRaw(root, k, n, tipo, antes))
                ok = false;
        } else {
            const RegistryApi::Key opened = RegistryApi::open(root, k);
            if (!opened.isNull() && !RegistryApi::deleteValue(opened, n))
                ok = false;
        }
    }
    // Keys go after values, newest first, so keys created later, such as subkeys, are removed
    // before their parents; a key deleteKey cannot remove does not change the result.
    for (qsizetype i = journal.keys.size() - 1; i >= 0; --i) {
        const QJsonObject e = journal.keys.at(i).toObject();
        if (allowed && !allowed->key(e))
            continue;
        const RegistryApi::Key& root = rootFor(hives, hiveOf(e));
        const QString k = e.value(QStringLiteral("k")).toString();
        if (keyIsEmpty(root, k))
            RegistryApi::deleteKey(root, k);
    }
    return ok;
}

} // namespace DefaultHandlers
