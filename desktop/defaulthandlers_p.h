// Internals of DefaultHandlers shared by its sources and its tests: the
// pair of roots one operation works on, the registry primitives, the undo
// journal with the journaled write and its undo, and the per-role steps.
//
// Journals are stored as REG_SZ values below kJournal in the user root,
// each the compact JSON {"claves": [...], "valores": [...]}. Entries of
// "valores" name their root by a letter: "U" the user root, any other the
// classes root; this desktop adds "X" (an entry of a MIME applications
// list: "k" the list's path, "n" the MIME type, "antes"/"puse" its values)
// and "F" (the program's desktop entry file: "k" its path, "antes" its
// previous bytes, "puse" the text written).
#pragma once

#include "desktop/defaulthandlers.h"
#include "desktop/registryapi.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

namespace DefaultHandlers {

extern const QLatin1String kVerb;
extern const QLatin1String kSearchVerb;
extern const QLatin1String kProgId;
extern const QLatin1String kAppName;
extern const QLatin1String kJournal;
extern const QLatin1String kCaps;
extern const QLatin1String kShared;
extern const QLatin1String kKeys;
extern const QLatin1String kDesktop; // journal of the program's desktop entry file
extern const QLatin1String kRequest;

// The two roots of one user's registry. `currentUser`: these are the hives
// of the user running the program, whose desktop lists the roles also
// change; other profiles' hives are changed in the store alone.
struct Hives {
    RegistryApi::Key user;
    RegistryApi::Key classes;
    bool currentUser = false;
};

struct Journal {
    QJsonArray values;
    QJsonArray keys;
    bool isEmpty() const { return values.isEmpty() && keys.isEmpty(); }
};

// Entries a journal of another profile may name: the keys and values of
// the role tables (and the parents of those keys). Anything else in such a
// journal is passed over.
struct Allowed {
    QSet<QString> values; // "h|key|name", lower case
    QSet<QString> keys;   // "h|key", lower case
    bool value(const QJsonObject& entry) const;
    bool key(const QJsonObject& entry) const;
};

// The current user's roots; `classes` is null when "Software\Classes"
// cannot be created or opened.
Hives currentHives();
QList<Role> protocols();
bool isProtocol(Role role);

// Registry primitives over RegistryApi.
bool writeRaw(const RegistryApi::Key& root, const QString& key, const QString& name, quint32 type,
              const QByteArray& bytes);
bool readValue(const RegistryApi::Key& root, const QString& key, const QString& name, quint32* type,
               QByteArray* bytes);
QString readString(const RegistryApi::Key& root, const QString& key, const QString& name);
bool keyIsEmpty(const RegistryApi::Key& root, const QString& key);
QString urlAssociation(const QString& protocol);
QString userChoice(const Hives& hives, const QString& protocol);
QChar hiveOf(const QJsonObject& entry);
QByteArray utf16z(const QString& text);

Journal loadJournal(const RegistryApi::Key& root, const QString& name);
void saveJournal(const RegistryApi::Key& root, const QString& name, const Journal& journal);
// The journaled write of a REG_SZ value: created keys are recorded in
// "claves" before anything goes into them, and the entry in `journal`
// (stored under `journalName`) before the value is written.
bool setString(const Hives& hives, QChar hive, const QString& key, const QString& name, const QString& text,
               Journal& journal, const QString& journalName);
// Gives back what a journal records, newest first, leaving every value that
// no longer holds what the program put. `allowed`, when given, limits the
// entries replayed.
bool undo(const Hives& hives, const Journal& journal, const Allowed* allowed = nullptr);

// The running program, as the entries name it.
QString programPath();
QString command(const QString& argument);

bool takeShared(const Hives& hives);
bool restoreIn(const Hives& hives, Role role, const Allowed* allowed = nullptr);
bool isOursIn(const Hives& hives, Role role);
// What a journal of another profile may name.
const Allowed& allowedEntries();

// The desktop side (current user only): the MIME type a role makes the
// program the default of (empty for the search verb), making it so with
// entries in `journal`, and giving the program's desktop entry file back.
QString desktopType(Role role);
bool takeDesktop(const Hives& hives, Role role, Journal& journal);
bool desktopIsOurs(Role role);
// Gives back one "X" or "F" journal entry; false when writing back failed.
bool undoDesktop(const QJsonObject& entry);
// The desktop entry file text the program writes.
QByteArray desktopEntryText();

} // namespace DefaultHandlers
