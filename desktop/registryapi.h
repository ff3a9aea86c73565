// RegistryApi: the registry the default-program roles are written to, kept
// as files: a tree of keys holding typed values, key and value names
// compared without letter case and stored as first written, value bytes kept
// exactly as given.
//
// Each hive is one JSON file (mode 0600 in a 0700 folder):
//   {"n": name, "v": [{"n": name, "t": type, "d": Base64 of the bytes}],
//    "k": [subkeys of the same form]}
// The current user's two hives live in the store folder ("registro" in the
// application's data folder, looked up on first use, so the organisation
// and application names must be set before): "usuario.json" is the user
// root and "clases.json" the classes root, which the user root also shows
// below "Software\Classes". Below the users root, the current user's hives
// appear under its identifier (and identifier + "_Classes"), and hive files
// loaded with `loadHive` under their mount names. The machine root holds
// the profile list: the current user alone (its home as profile folder),
// unless `setMachineHive` names a hive file to use instead.
//
// Every change reads the hive file, changes it and writes it back under an
// exclusive lock on "<file>.lock", atomically (a new file beside it renamed
// over it) and before the call returns. Hive files are opened without
// following links; a rewritten file keeps the owner and mode of the one it
// replaces. Failures are false or a null key, never messages. A handle
// names its hive and path and is resolved on every call, so a handle whose
// key went away fails. One thread at a time (the GUI thread, or the main
// thread of the window-less restore run).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace RegistryApi {

enum ValueType : quint32 { None = 0, Sz = 1, ExpandSz = 2, Binary = 3, Dword = 4, MultiSz = 7, Qword = 11 };

// A key handle. Null when `hive` is empty.
struct Key {
    QString hive; // the hive file's path, or a virtual root's tag
    QString path; // below the hive's root: names joined by "\", no empty parts
    bool isNull() const { return hive.isEmpty(); }
};

// The three roots.
Key currentUser();
Key users();
Key localMachine();

// The key `subKey` below `base` (an empty `subKey`: `base` itself), or a null
// key when it does not exist or its hive cannot be read.
Key open(const Key& base, const QString& subKey);
// Opens the key, making it and any missing parents first; `created` tells
// whether the key itself is new. Null when the hive cannot be written.
Key create(const Key& base, const QString& subKey, bool* created = nullptr);
bool readValue(const Key& key, const QString& name, quint32* type, QByteArray* data);
bool writeValue(const Key& key, const QString& name, quint32 type, const QByteArray& data);
bool deleteValue(const Key& key, const QString& name);
// The numbers of subkeys and values of the key.
bool info(const Key& key, int* subKeys, int* values);
QStringList subKeys(const Key& key);
// Deletes a key that has no subkeys (its values go with it).
bool deleteKey(const Key& base, const QString& subKey);
// Deletes a key with everything below it.
bool deleteTree(const Key& base, const QString& subKey);

// Shows a hive file below the users root under `mountName` until unloaded.
bool loadHive(const QString& mountName, const QString& file);
bool unloadHive(const QString& mountName);

// The identifier of the current user's profile.
QString currentUserSid();
// The store folder of the current user's hives.
QString storeFolder();
// Uses the hive file `file` as the machine root (empty: back to the
// current user alone). For tests and fixture machines.
void setMachineHive(const QString& file);

// Expands "%NAME%" from the environment; false when the result would be
// longer than 260 characters.
bool expandEnvironment(const QString& text, QString* expanded);

// The association-change notification: counted, nothing else here.
void notifyAssociationsChanged();
int notificationCount();

// Called before each change is saved to a hive file, with the file and the
// path of the key changed; false makes that change fail as a refused write
// would. For tests: they stop a process there to see what a crash leaves
// behind, or refuse one write.
void setWriteHook(std::function<bool(const QString& file, const QString& keyPath)> hook);

} // namespace RegistryApi
