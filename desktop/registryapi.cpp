/*
 * Keeps a registry-style tree of keys and typed values in JSON files and serves open, create,
 * read, write and delete requests on it. A Key names a hive file or one of two virtual roots, and
 * resolve turns it into a Place. readPlace and readHive load the tree. Each change goes through
 * mutate, which takes a per-file lock, rereads the file, applies a callback and saves atomically
 * with writeHive. Mounted hives, the machine file, a notification counter and an optional write
 * hook live in one process-wide State that every function here reads directly. Key and value names
 * compare without regard to case.
 */
#include "desktop/registryapi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hive tags that name virtual roots rather than files.
const QLatin1String kUsersTag("@usuarios");
const QLatin1String kMachineTag("@maquina");
// Path below the user root that resolve redirects into the classes hive.
const QLatin1String kClassesLink("Software\\Classes");
const QLatin1String kProfileList("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList");
// Longest text expandEnvironment accepts after expansion.
const int kMaxExpanded = 260;

// One named value: type is kept as a plain number and data as raw bytes, never interpreted here.
struct Value {
    QString name;
    quint32 type = 0;
    QByteArray data;
};

// A key with its values and subkeys in insertion order; names keep the spelling they were created
// with.
struct Node {
    QString name;
    QList<Value> values;
    QList<Node> children;
};

struct State {
    QString machineFile;
    QHash<QString, QString> mounts; // lower-cased mount name → file
    QHash<QString, QString> mountNames; // lower-cased mount name → name as loaded
    // Raised by notifyAssociationsChanged and read back through notificationCount.
    int notifications = 0;
    // When set, it is called before each save with the file and key path; false cancels the save.
    std::function<bool(const QString&, const QString&)> writeHook;
};

State& state()
{
    // Function-local static: one State for the process, made on first use.
    static State s;
    return s;
}

QStringList splitPath(const QString& path)
{
    // Empty parts are skipped, so a doubled or trailing backslash changes nothing: "\A\\B\" gives
    // {A, B}.
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

QString joinPath(const QString& a, const QString& b)
{
    QStringList parts = splitPath(a);
    parts << splitPath(b);
    // Through splitPath, an empty subKey leaves the base path unchanged.
    return parts.join(QLatin1Char('\\'));
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qsizetype childIndex(const Node& node, const QString& name)
{
    for (qsizetype i = 0; i < node.children.size(); ++i)
        if (sameName(node.children.at(i).name, name))
            return i;
    return -1;
}

qsizetype valueIndex(const Node& node, const QString& name)
{
    for (qsizetype i = 0; i < node.values.size(); ++i)
        if (sameName(node.values.at(i).name, name))
            return i;
    return -1;
}

// The pointer points into root and stays valid only until a child list on its path changes; an
// empty parts list returns the root itself.
Node* find(Node& root, const QStringList& parts)
{
    Node* n = &root;
    for (const QString& p : parts) {
        const qsizetype i = childIndex(*n, p);
        if (i < 0)
            return nullptr;
        n = &n->children[i];
    }
    return n;
}

// Short keys: n name, t type, d base64 data, v values, k children; base64 lets binary data pass
// through JSON.
QJsonObject toJson(const Node& node)
{
    QJsonArray values;
    for (const Value& v : node.values)
        values.append(QJsonObject{{QStringLiteral("n"), v.name},
                                  {QStringLiteral("t"), qint64(v.type)},
                                  {QStringLiteral("d"), QString::fromLatin1(v.data.toBase64())}});
    QJsonArray children;
    for (const Node& c : node.children)
        children.append(toJson(c));
    return QJsonObject{{QStringLiteral("n"), node.name}, {QStringLiteral("v"), values}, {QStringLiteral("k"), children}};
}

Node fromJson(const QJsonObject& o)
{
    Node n;
    n.name = o.value(QStringLiteral("n")).toString();
    const QJsonArray values = o.value(QStringLiteral("v")).toArray();
    for (const QJsonValue& v : values) {
        const QJsonObject vo = v.toObject();
        // A missing type reads as 0 through toInteger's default.
        n.values.append(Value{vo.value(QStringLiteral("n")).toString(), quint32(vo.value(QStringLiteral("t")).toInteger()),
                              QByteArray::fromBase64(vo.value(QStringLiteral("d")).toString().toLatin1())});
    }
    const QJsonArray children = o.value(QStringLiteral("k")).toArray();
    for (const QJsonValue& c : children)
        n.children.append(fromJson(c.toObject()));
    return n;
}

QString userFile()
{
    return RegistryApi::storeFolder() + QStringLiteral("/usuario.json");
}

QString classesFile()
{
    return RegistryApi::storeFolder() + QStringLiteral("/clases.json");
}

bool isStoreFile(const QString& file)
{
    return file == userFile() || file == classesFile();
}

// Reads a hive file without following a link. A missing file of the store
// is an empty hive; any other missing or unreadable file fails.
bool readHive(const QString& file, Node* root, struct stat* st = nullptr)
{
    *root = Node();
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && isStoreFile(file)) {
            // As on the system this store stands in for, a user root always
            // holds "Software".
            if (file == userFile())
                root->children.append(Node{QStringLiteral("Software"), {}, {}});
            if (st)
                st->st_mode = 0;
            return true;
        }
        return false;
    }
    struct stat info {};
    // Anything but a regular file, such as a folder or FIFO, is refused.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    if (st)
        *st = info;
    QFile f;
    // QFile takes the descriptor and closes it when f goes out of scope.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QByteArray data = f.readAll();
    // An empty or blank file is an empty hive, not a parse error.
    if (data.trimmed().isEmpty())
        return true;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    *root = fromJson(doc.object());
    return true;
}

// Writes `root` over `file` atomically, keeping the owner and mode of the
// file it replaces (0600 for a new one).
bool writeHive(const QString& file, const Node& root, const struct stat& old)
{
    const QFileInfo info(file);
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    QByteArray temp = dir + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    // mkostemp makes a unique file in the same folder, so the rename below never crosses file
    // systems.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    // The old permission bits are copied; the owner and group are copied only when running as root
    // and they differ, since only root may give a file to another user.
    if (old.st_mode != 0) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        if (ok && ::geteuid() == 0 && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
            ok = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    }
    const QByteArray data = QJsonDocument(toJson(root)).toJson(QJsonDocument::Compact);
    qsizetype written = 0;
    while (ok && written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            written += n;
    }
    if (::close(fd) != 0)
        ok = false;
    // rename replaces the hive in one step, so a reader sees either the whole old file or the
    // whole new one.
    if (ok)
        ok = ::rename(temp.constData(), QFile::encodeName(file).constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

// An exclusive lock on "<file>.lock" for one read-change-write.
class HiveLock {
public:
    // The lock sits on a separate file because the hive itself is replaced by rename, and a lock
    // on the replaced file would protect nothing.
    explicit HiveLock(const QString& file, const struct stat* owner)
    {
        const QByteArray path = QFile::encodeName(file + QStringLiteral(".lock"));
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        // When root changes another user's hive, the lock file goes to that user, so the user can
        // still open it later; a failed chown is ignored.
        if (owner && owner->st_mode != 0 && ::geteuid() == 0 && owner->st_uid != 0)
            (void)::fchown(m_fd, owner->st_uid, owner->st_gid);
        // flock waits until other holders let go; the lock ends when the destructor closes the
        // descriptor.
        if (::flock(m_fd, LOCK_EX) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~HiveLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HiveLock(const HiveLock&) = delete;
    HiveLock& operator=(const HiveLock&) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Where a handle leads: a hive file (or a virtual root) and the path in it.
struct Place {
    QString file;     // empty for a virtual root
    QString virtualRoot; // kUsersTag or kMachineTag when `file` is empty
    // The key path inside the file, after any mount name or classes redirect has been removed.
    QStringList parts;
    bool valid = false;
};

// Example for uid 1000: users with "S-1-5-21-0-0-0-1000\Software\Classes\.txt" first maps to the
// user file with {Software, Classes, .txt}, then to the classes file with {.txt}.
Place resolve(const RegistryApi::Key& key)
{
    Place p;
    if (key.isNull())
        return p;
    QStringList parts = splitPath(key.path);
    QString file = key.hive;
    if (file == kUsersTag) {
        if (parts.isEmpty()) {
            p.virtualRoot = kUsersTag;
            p.valid = true;
            return p;
        }
        const QString mount = parts.takeFirst();
        const QString sid = RegistryApi::currentUserSid();
        if (sameName(mount, sid))
            file = userFile();
        else if (sameName(mount, sid + QStringLiteral("_Classes")))
            file = classesFile();
        else
            file = state().mounts.value(mount.toLower());
        // An unknown mount name gives an invalid place.
        if (file.isEmpty())
            return p;
    } else if (file == kMachineTag) {
        file = state().machineFile;
        // With no machine file set, the parts are kept for a lookup in defaultMachine's tree.
        if (file.isEmpty()) {
            p.virtualRoot = kMachineTag;
            p.parts = parts;
            p.valid = true;
            return p;
        }
    }
    // The user root shows the classes hive below "Software\Classes".
    const QStringList link = splitPath(kClassesLink);
    if (file == userFile() && parts.size() >= link.size() && sameName(parts.at(0), link.at(0))
        && sameName(parts.at(1), link.at(1))) {
        file = classesFile();
        parts = parts.mid(link.size());
    }
    p.file = file;
    p.parts = parts;
    p.valid = true;
    return p;
}

// The machine root when no hive file is set: the current user's profile.
Node defaultMachine()
{
    // Builds the ProfileList path one level at a time, then adds the current user's profile key
    // with ProfileImagePath set to the home folder.
    Node root;
    Node* n = &root;
    for (const QString& part : splitPath(kProfileList)) {
        n->children.append(Node{part, {}, {}});
        n = &n->children.last();
    }
    Node profile{RegistryApi::currentUserSid(), {}, {}};
    const QString home = QDir::homePath();
    // Sz data is UTF-16 in the machine's byte order plus two zero bytes: "/home/u" (7 characters)
    // gives 16 bytes.
    QByteArray utf16(reinterpret_cast<const char*>(home.utf16()), home.size() * 2);
    utf16.append(2, '\0');
    profile.values.append(Value{QStringLiteral("ProfileImagePath"), RegistryApi::Sz, utf16});
    n->children.append(profile);
    return root;
}

// The tree a place reads from; false when it cannot be read.
bool readPlace(const Place& p, Node* root)
{
    if (!p.valid)
        return false;
    if (p.virtualRoot == kMachineTag) {
        *root = defaultMachine();
        return true;
    }
    // The users root lists the user's SID, its "_Classes" twin, then each mount name as loaded,
    // all empty; the real content lives in the files resolve maps them to.
    if (!p.virtualRoot.isEmpty()) {
        *root = Node();
        const QString sid = RegistryApi::currentUserSid();
        root->children.append(Node{sid, {}, {}});
        root->children.append(Node{sid + QStringLiteral("_Classes"), {}, {}});
        for (auto it = state().mountNames.cbegin(); it != state().mountNames.cend(); ++it)
            root->children.append(Node{it.value(), {}, {}});
        return true;
    }
    return readHive(p.file, root);
}

// The store folder, made 0700 when it is new.
bool makeStoreFolder()
{
    const QString folder = RegistryApi::storeFolder();
    // The parent comes from mkpath; mkdir with 0700 makes the store itself private from the start,
    // and an existing folder is accepted as it is.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(folder).isDir();
}

// Runs `change` on the hive of a place under its lock and saves the result
// when `change` says it changed something. False when the place cannot be
// written or `change` fails.
bool mutate(const Place& p, const std::function<bool(Node& root, bool* changed)>& change)
{
    // Virtual roots have no file and cannot be changed.
    if (!p.valid || p.file.isEmpty())
        return false;
    if (isStoreFile(p.file) && !makeStoreFolder())
        return false;
    struct stat before {};
    {
        // This first read outside the lock takes the owner and mode HiveLock may need, and stops
        // an unreadable file before a lock file is made.
        Node probe;
        if (!readHive(p.file, &probe, &before))
            return false;
    }
    const HiveLock lock(p.file, &before);
    if (!lock.held())
        return false;
    Node root;
    struct stat current {};
    // Reread under the lock: another process may have saved since the probe, and writeHive must
    // copy the current owner and mode.
    if (!readHive(p.file, &root, &current))
        return false;
    bool changed = false;
    if (!change(root, &changed))
        return false;
    if (!changed)
        return true;
    // The hook gets the path inside the file, after redirects, not the caller's path.
    if (state().writeHook && !state().writeHook(p.file, p.parts.join(QLatin1Char('\\'))))
        return false;
    return writeHive(p.file, root, current);
}

// Deletes the key `subKey` below `base`; with `onlyWithoutSubKeys` only
// when it has none.
bool removeKey(const RegistryApi::Key& base, const QString& subKey, bool onlyWithoutSubKeys)
{
    if (base.isNull())
        return false;
    const Place p = resolve(RegistryApi::Key{base.hive, joinPath(base.path, subKey)});
    // No parts means the hive root, which cannot be deleted.
    if (p.parts.isEmpty())
        return false;
    return mutate(p, [&](Node& root, bool* changed) {
        // The parent is looked up so the last part can be removed from its child list.
        Node* parent = find(root, p.parts.mid(0, p.parts.size() - 1));
        if (!parent)
            return false;
        const qsizetype i = childIndex(*parent, p.parts.constLast());
        // With onlyWithoutSubKeys, a key holding subkeys is refused; its values do not matter.
        if (i < 0 || (onlyWithoutSubKeys && !parent->children.at(i).children.isEmpty()))
            return false;
        parent->children.removeAt(i);
        *changed = true;
        return true;
    });
}

} // namespace

namespace RegistryApi {

Key currentUser()
{
    // The user file itself, reached without going through a users mount name.
    return Key{userFile(), QString()};
}

Key users()
{
    return Key{kUsersTag, QString()};
}

Key localMachine()
{
    return Key{kMachineTag, QString()};
}

QString currentUserSid()
{
    // Built from the real uid: uid 1000 gives "S-1-5-21-0-0-0-1000", the mount name resolve maps
    // to the user file.
    return QStringLiteral("S-1-5-21-0-0-0-%1").arg(::getuid());
}

QString storeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/registro");
}

void setMachineHive(const QString& file)
{
    // An empty name switches back to the tree of defaultMachine.
    state().machineFile = file;
}

// Only checks that the key exists, virtual roots included, and returns the joined key or a null
// Key.
Key open(const Key& base, const QString& subKey)
{
    if (base.isNull())
        return Key();
    const Key key{base.hive, joinPath(base.path, subKey)};
    const Place p = resolve(key);
    Node root;
    if (!readPlace(p, &root) || !find(root, p.parts))
        return Key();
    return key;
}

Key create(const Key& base, const QString& subKey, bool* created)
{
    if (created)
        *created = false;
    if (base.isNull())
        return Key();
    const Key key{base.hive, joinPath(base.path, subKey)};
    const Place p = resolve(key);
    bool isNew = false;
    // Each missing level is appended; isNew follows the last level, so with A present and B
    // missing, creating "A\B" reports created true, and a complete path saves nothing.
    const bool ok = mutate(p, [&](Node& root, bool* changed) {
        Node* n = &root;
        for (const QString& part : p.parts) {
            qsizetype i = childIndex(*n, part);
            if (i < 0) {
                n->children.append(Node{part, {}, {}});
                i = n->children.size() - 1;
                *changed = true;
                isNew = true;
            } else {
                isNew = false;
            }
            n = &n->children[i];
        }
        return true;
    });
    if (!ok)
        return Key();
    if (created)
        *created = isNew;
    return key;
}

bool readValue(const Key& key, const QString& name, quint32* type, QByteArray* data)
{
    const Place p = resolve(key);
    Node root;
    if (!readPlace(p, &root))
        return false;
    const Node* n = find(root, p.parts);
    if (!n)
        return false;
    const qsizetype i = valueIndex(*n, name);
    if (i < 0)
        return false;
    if (type)
        *type = n->values.at(i).type;
    if (data)
        *data = n->values.at(i).data;
    return true;
}

bool writeValue(const Key& key, const QString& name, quint32 type, const QByteArray& data)
{
    const Place p = resolve(key);
    return mutate(p, [&](Node& root, bool* changed) {
        Node* n = find(root, p.parts);
        if (!n)
            return false;
        const qsizetype i = valueIndex(*n, name);
        // A new value takes the caller's spelling of the name; a replaced one keeps its stored
        // spelling.
        if (i < 0) {
            n->values.append(Value{name, type, data});
        } else {
            if (n->values.at(i).type == type && n->values.at(i).data == data)
                return true; // already so: nothing to save
            n->values[i] = Value{n->values.at(i).name, type, data};
        }
        *changed = true;
        return true;
    });
}

bool deleteValue(const Key& key, const QString& name)
{
    const Place p = resolve(key);
    return mutate(p, [&](Node& root, bool* changed) {
        Node* n = find(root, p.parts);
        if (!n)
            return false;
        const qsizetype i = valueIndex(*n, name);
        // A missing value is a failure, not a no-op.
        if (i < 0)
            return false;
        n->values.removeAt(i);
        *changed = true;
        return true;
    });
}

bool info(const Key& key, int* subKeyCount, int* valueCount)
{
    const Place p = resolve(key);
    Node root;
    if (!readPlace(p, &root))
        return false;
    const Node* n = find(root, p.parts);
    if (!n)
        return false;
    // Only direct subkeys and values are counted.
    if (subKeyCount)
        *subKeyCount = int(n->children.size());
    if (valueCount)
        *valueCount = int(n->values.size());
    return true;
}

QStringList subKeys(const Key& key)
{
    QStringList out;
    const Place p = resolve(key);
    Node root;
    if (!readPlace(p, &root))
        return out;
    if (const Node* n = find(root, p.parts))
        for (const Node& c : n->children)
            out << c.name;
    return out;
}

bool deleteKey(const Key& base, const QString& subKey)
{
    // Refuses a key that still has subkeys.
    return removeKey(base, subKey, true);
}

bool deleteTree(const Key& base, const QString& subKey)
{
    return removeKey(base, subKey, false);
}

bool loadHive(const QString& mountName, const QString& file)
{
    const QString lower = mountName.toLower();
    // Mount names compare lower-cased, so "Foo" and "foo" collide; the file must be absolute,
    // readable and already present.
    if (mountName.isEmpty() || state().mounts.contains(lower))
        return false;
    Node probe;
    struct stat st {};
    if (!QFileInfo(file).isAbsolute() || !readHive(file, &probe, &st) || st.st_mode == 0)
        return false;
    state().mounts.insert(lower, file);
    state().mountNames.insert(lower, mountName);
    return true;
}

bool unloadHive(const QString& mountName)
{
    const QString lower = mountName.toLower();
    state().mountNames.remove(lower);
    // Reports whether a mount of that name existed.
    return state().mounts.remove(lower) > 0;
}

bool expandEnvironment(const QString& text, QString* expanded)
{
    // Example with HOME=/home/u: "%HOME%\x" gives "/home/u\x"; an unset "%NOPE%" stays as written,
    // and "%%" never matches.
    static const QRegularExpression kVariable(QStringLiteral("%([^%]+)%"));
    QString out;
    qsizetype from = 0;
    auto it = kVariable.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const QByteArray name = m.captured(1).toLocal8Bit();
        if (qEnvironmentVariableIsSet(name.constData()))
            out += qEnvironmentVariable(name.constData());
        else
            out += m.captured(0);
        from = m.capturedEnd();
    }
    out += text.mid(from);
    // The limit applies to the expanded text; on failure expanded is left untouched.
    if (out.size() > kMaxExpanded)
        return false;
    *expanded = out;
    return true;
}

void notifyAssociationsChanged()
{
    // Only counts the calls; nothing else is told.
    ++state().notifications;
}

int notificationCount()
{
    return state().notifications;
}

void setWriteHook(std::function<bool(const QString& file, const QString& keyPath)> hook)
{
    // An empty function removes the hook.
    state().writeHook = std::move(hook);
}

} // namespace RegistryApi
