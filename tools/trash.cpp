#include "tools/trash.h"

#include "fs/fileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <QtEndian>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trash {

namespace {

// A "$I" record is read with at most this many bytes: the longest version 2
// record (28 + 2 × 32768) fits.
constexpr qint64 kMaxRecord = 70000;
// ".trashinfo" records are a few lines; anything bigger is not one.
constexpr qint64 kMaxTrashInfo = 1 << 20;
// A version 1 record holds a fixed 260-unit UTF-16 path starting at byte 24, so it needs 24 + 520
// bytes.
constexpr int kV1PathUnits = 260;
// Upper bound on a version 2 path length, so a stated length cannot demand an unbounded read.
constexpr quint32 kV2MaxUnits = 32768;
// FILETIME of 1970-01-01 00:00 UTC, and the epoch offset in milliseconds.
constexpr quint64 kUnixEpochFileTime = 116444736000000000ULL;
// This equals kUnixEpochFileTime divided by 10000, the FILETIME ticks per millisecond.
constexpr qint64 kEpochOffsetMs = 11644473600000LL;

QString tr(const char* text)
{
    return QCoreApplication::translate("Trash", text);
}

// The platform stand-ins for the process token and the volume list.
struct Source {
    // Guards both sid and volumes; every setter and reader locks it.
    QMutex mutex;
    QString sid;
    std::function<QStringList()> volumes;
};

Source& source()
{
    // Function-local static, built on first use.
    static Source s;
    return s;
}

QString userSid()
{
    QMutexLocker lock(&source().mutex);
    return source().sid;
}

QStringList volumeRoots()
{
    // The provider is copied under the lock and called after it is released, so it runs without
    // holding the mutex.
    std::function<QStringList()> provider;
    {
        QMutexLocker lock(&source().mutex);
        provider = source().volumes;
    }
    if (provider)
        return provider();
    // Without a provider, every valid and ready mounted volume is a root.
    QStringList roots;
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& v : volumes)
        if (v.isValid() && v.isReady())
            roots << v.rootPath();
    return roots;
}

QString joined(const QString& folder, const QString& name)
{
    // Avoids a double slash for roots such as "/".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool lstatPath(const QString& path, struct stat* st)
{
    // lstat does not follow links, so a link is seen as itself.
    return ::lstat(FileOps::encodePath(path).constData(), st) == 0;
}

void removeFile(const QString& path)
{
    ::unlink(FileOps::encodePath(path).constData());
}

bool isFolder(const QString& path)
{
    struct stat st;
    // stat follows links, so a link to a folder counts as a folder.
    return ::stat(FileOps::encodePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// `folder` and the missing folders above it, as mkdir -p makes them.
bool makeFolders(const QString& folder)
{
    if (isFolder(folder))
        return true;
    const QString up = QFileInfo(folder).absolutePath();
    // The recursion ends at the root, where absolutePath returns the path itself.
    if (up == folder || !makeFolders(up))
        return false;
    // EEXIST with a folder now present covers another process creating it in between.
    return ::mkdir(FileOps::encodePath(folder).constData(), 0777) == 0 || (errno == EEXIST && isFolder(folder));
}

// At most `limit` bytes of a file; empty when it cannot be read.
QByteArray readHead(const QString& path, qint64 limit)
{
    QByteArray data;
    const int fd = ::open(FileOps::encodePath(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return data;
    // The buffer is sized to the limit and then cut to the bytes read; a read error keeps what
    // came before it.
    data.resize(limit);
    qint64 got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, data.data() + got, size_t(limit - got));
        // A read interrupted by a signal is retried rather than taken as the end.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    data.truncate(got);
    return data;
}

// A real folder (not a link) owned by the current user.
bool ownFolder(const QString& path)
{
    struct stat st;
    // lstat makes a link to a folder fail, and the owner must be the real user ID.
    return lstatPath(path, &st) && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// ".Trash" of a volume may serve every user only when it is a real folder
// with the sticky bit, so that nobody can swap another user's folder.
bool sharedTrashFolder(const QString& path)
{
    struct stat st;
    // No owner test here; callers check the per-user subfolder with ownFolder.
    return lstatPath(path, &st) && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
}

// A recorded origin may serve as a restore target only when it is an
// absolute path of this system that names an entry (not a root) and never
// climbs with "..": records of shared volume trash folders are written by
// whoever can write there.
bool usableOrigin(const QString& path)
{
    // Examples: "/home/u/a.txt" passes; "/home/u/../x" fails; "/" fails because its file name is
    // empty; a relative path fails.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    if (path.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return false;
    return !QFileInfo(QDir::cleanPath(path)).fileName().isEmpty();
}

// Every entry of a folder, hidden ones included, by name so that listings
// are stable. Names keep their bytes (FileOps::decodePath).
QStringList entryNames(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(FileOps::encodePath(folder).constData());
    if (!dir)
        return names;
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names << FileOps::decodePath(QByteArray(e->d_name));
    }
    ::closedir(dir);
    // readdir order is not defined, hence the sort.
    names.sort();
    return names;
}

// The value of a "Path=" key. The format percent-encodes the path's bytes;
// a value that holds what an encoded one cannot (a space, a control
// character, a byte above 0x7E, a "%" without two hex digits) was written
// unencoded, as Qt 6.4's own trash call wrote them (this program's earlier
// versions included), and is taken as it stands.
QString recordedPath(const QByteArray& value)
{
    // Example: "a%20b" decodes to "a b". "a b" (holding a space) and "100%" (a % without two hex
    // digits) are taken as they stand.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const uchar c = uchar(value.at(i));
        const bool badPercent = c == '%'
            && (i + 2 >= value.size() || !std::isxdigit(uchar(value.at(i + 1))) || !std::isxdigit(uchar(value.at(i + 2))));
        if (c <= 0x20 || c >= 0x7F || badPercent)
            return FileOps::decodePath(value);
    }
    return FileOps::decodePath(QByteArray::fromPercentEncoding(value));
}

Item payloadItem(const QString& path)
{
    Item item;
    item.trashedPath = path;
    struct stat st;
    if (lstatPath(path, &st) && S_ISDIR(st.st_mode)) {
        item.isDir = true;
        // Folders get size -1, which sets them apart from any real file size.
        item.size = -1;
    } else {
        item.isDir = false;
        // A path that cannot be stat-ed gives size 0 and isDir false.
        item.size = lstatPath(path, &st) ? qint64(st.st_size) : 0;
    }
    return item;
}

Item windowsItem(const Dir& dir, const QString& name)
{
    Item item = payloadItem(joined(dir.path, name));
    // The record's name replaces the first two characters: "$RAB12.txt" pairs with "$IAB12.txt".
    const QString record = joined(dir.path, QStringLiteral("$I") + name.mid(2));
    // Without a record, the item has no origin, and restore refuses it.
    if (!FileOps::exists(record))
        return item;
    item.infoPath = record;
    QString origin;
    // A record that fails to parse leaves origin empty and deletedAt untouched.
    parseWindowsInfo(readHead(record, kMaxRecord), &origin, &item.deletedAt);
    if (usableOrigin(origin))
        item.originalPath = origin;
    return item;
}

QList<Item> listWindows(const Dir& dir)
{
    QList<Item> items;
    const QStringList names = entryNames(dir.path);
    // Only "$R" payloads are items, in either letter case; the "$I" records are skipped here.
    for (const QString& name : names)
        if (name.startsWith(QLatin1String("$R"), Qt::CaseInsensitive))
            items << windowsItem(dir, name);
    return items;
}

void readTrashInfo(const Dir& dir, Item& item)
{
    // Keys count only inside a "[Trash Info]" section; a later Path or DeletionDate overrides an
    // earlier one.
    const QList<QByteArray> lines = readHead(item.infoPath, kMaxTrashInfo).split('\n');
    bool inSection = false;
    for (const QByteArray& raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inSection = line == "[Trash Info]";
            continue;
        }
        if (!inSection)
            continue;
        if (line.startsWith("Path=")) {
            const QString value = recordedPath(line.mid(5));
            QString origin;
            // An absolute value is used as it is; a relative one is joined to the volume root. A
            // relative value with no root, or an empty value, is skipped.
            if (value.startsWith(QLatin1Char('/')))
                origin = value;
            else if (!dir.root.isEmpty() && !value.isEmpty())
                origin = joined(dir.root, value);
            else
                continue;
            // An origin that fails usableOrigin clears any origin read before.
            item.originalPath = usableOrigin(origin) ? QDir::cleanPath(origin) : QString();
        } else if (line.startsWith("DeletionDate=")) {
            // "DeletionDate=" is 13 bytes long, just as "Path=" is 5; a date that fails to parse
            // gives an invalid QDateTime.
            item.deletedAt = QDateTime::fromString(QString::fromLatin1(line.mid(13)), Qt::ISODate);
        }
    }
}

Item freedesktopItem(const Dir& dir, const QString& name)
{
    Item item = payloadItem(dir.path + QStringLiteral("/files/") + name);
    const QString record = dir.path + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo");
    if (FileOps::exists(record)) {
        item.infoPath = record;
        readTrashInfo(dir, item);
    }
    return item;
}

QList<Item> listFreedesktop(const Dir& dir)
{
    QList<Item> items;
    // Every entry of files/ is an item, whether or not it has a record.
    const QStringList names = entryNames(dir.path + QStringLiteral("/files"));
    for (const QString& name : names)
        items << freedesktopItem(dir, name);
    return items;
}

QString canonical(const QString& path)
{
    // Empty for a path that does not exist.
    return QFileInfo(path).canonicalFilePath();
}

// The freedesktop location whose canonical folder (the one above "files")
// is `trashFolder`, when it is one of the current user's: the home trash,
// or a ".Trash-$uid" or ".Trash/$uid" passing the same checks as in dirs().
// Only that folder is examined, so that a drop never waits on the other
// mounted volumes.
bool userFreedesktopDir(const QString& trashFolder, Dir* out)
{
    const QFileInfo fi(trashFolder);
    const QString uid = QString::number(::getuid());
    // The home trash is compared in canonical form, so trashFolder must be canonical too.
    const QString home = canonical(homeTrash());
    if (!home.isEmpty() && trashFolder == home) {
        *out = Dir{trashFolder, QStorageInfo(trashFolder).rootPath(), false};
        return true;
    }
    // For ".Trash-<uid>", the volume root is the folder's parent.
    if (fi.fileName() == QStringLiteral(".Trash-") + uid && ownFolder(trashFolder)) {
        *out = Dir{trashFolder, fi.absolutePath(), false};
        return true;
    }
    const QFileInfo above(fi.absolutePath());
    // For ".Trash/<uid>", the shared folder must pass the sticky-bit test, and the root is two
    // levels up.
    if (fi.fileName() == uid && above.fileName() == QLatin1String(".Trash")
        && sharedTrashFolder(above.absoluteFilePath()) && ownFolder(trashFolder)) {
        *out = Dir{trashFolder, above.absolutePath(), false};
        return true;
    }
    return false;
}

} // namespace

QString Item::displayName() const
{
    // Falls back to the trashed name when no origin is known.
    return QFileInfo(originalPath.isEmpty() ? trashedPath : originalPath).fileName();
}

void setUserSid(const QString& sid)
{
    QMutexLocker lock(&source().mutex);
    source().sid = sid;
}

void setVolumeProvider(std::function<QStringList()> provider)
{
    QMutexLocker lock(&source().mutex);
    source().volumes = std::move(provider);
}

// Windows bins come first (only when a SID is set), then the home trash, then each root's
// ".Trash/<uid>" and ".Trash-<uid>". Duplicates are dropped by canonical path, and a folder whose
// canonical path is empty is skipped.
QList<Dir> dirs()
{
    QList<Dir> out;
    QStringList seen;
    const auto add = [&](const Dir& dir) {
        const QString key = canonical(dir.path);
        if (key.isEmpty() || seen.contains(key))
            return;
        seen << key;
        out << dir;
    };

    const QStringList roots = volumeRoots();
    const QString sid = userSid();
    if (!sid.isEmpty()) {
        for (const QString& root : roots) {
            const QString path = joined(root, QStringLiteral("$Recycle.Bin/") + sid);
            if (QFileInfo(path).isDir())
                add(Dir{path, root, true});
        }
    }

    const QString home = homeTrash();
    if (!home.isEmpty() && QFileInfo(home).isDir())
        add(Dir{home, QStorageInfo(home).rootPath(), false});

    const QString uid = QString::number(::getuid());
    for (const QString& root : roots) {
        const QString shared = joined(root, QStringLiteral(".Trash"));
        const QString mine = shared + QLatin1Char('/') + uid;
        // The shared ".Trash" needs its sticky bit, and the per-user folder in it must be the
        // user's own real folder.
        if (sharedTrashFolder(shared) && ownFolder(mine))
            add(Dir{mine, root, false});
        const QString own = joined(root, QStringLiteral(".Trash-") + uid);
        if (ownFolder(own))
            add(Dir{own, root, false});
    }
    return out;
}

QList<Item> list(const Dir& dir)
{
    return dir.windows ? listWindows(dir) : listFreedesktop(dir);
}

QList<Item> list(const QList<Dir>& dirs)
{
    // Items follow the order of dirs.
    QList<Item> items;
    for (const Dir& dir : dirs)
        items << list(dir);
    return items;
}

// Maps a path inside one of the user's trash folders back to its Item, and gives false for any
// other path.
bool itemFromPath(const QString& path, Item* out)
{
    if (!FileOps::exists(path))
        return false;
    const QFileInfo fi(path);
    const QString name = fi.fileName();
    if (name.isEmpty())
        return false;
    // The parent is made canonical first, so links and ".." resolve before folder names are
    // matched.
    const QString folder = canonical(fi.absolutePath());
    if (folder.isEmpty())
        return false;
    const QFileInfo folderInfo(folder);
    const QFileInfo above(folderInfo.absolutePath());

    // Windows layout: the grandparent is "$Recycle.Bin", the parent matches the SID ignoring case,
    // and the name starts with "$R".
    if (above.fileName().compare(QLatin1String("$Recycle.Bin"), Qt::CaseInsensitive) == 0) {
        const QString sid = userSid();
        if (!name.startsWith(QLatin1String("$R")) || sid.isEmpty()
            || folderInfo.fileName().compare(sid, Qt::CaseInsensitive) != 0)
            return false;
        const Dir dir{folder, above.absolutePath(), true};
        // The whole folder is listed, so the item gets its record exactly as in list().
        const QList<Item> items = listWindows(dir);
        for (const Item& item : items) {
            if (QFileInfo(item.trashedPath).fileName() == name) {
                if (out)
                    *out = item;
                return true;
            }
        }
        return false;
    }

    Dir dir;
    // Freedesktop layout: the parent is "files", and the folder above it must be one of the user's
    // trash folders.
    if (folderInfo.fileName() != QLatin1String("files") || !userFreedesktopDir(folderInfo.absolutePath(), &dir))
        return false;
    if (out)
        *out = freedesktopItem(dir, name);
    return true;
}

bool restore(const Item& item, QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // Refuses when there is no origin or the origin is occupied, creates missing parent folders,
    // then moves the item.
    if (item.originalPath.isEmpty())
        return fail(tr("No se sabe de dónde vino «%1»: no tiene su registro en la papelera.").arg(item.displayName()));
    if (FileOps::exists(item.originalPath))
        return fail(tr("No se restauró «%1»: en su lugar original ya hay algo con ese nombre (%2).")
                        .arg(item.displayName(), item.originalPath));
    const QString folder = QFileInfo(item.originalPath).absolutePath();
    if (!makeFolders(folder))
        return fail(tr("No se pudo crear la carpeta %1 para restaurar «%2».").arg(folder, item.displayName()));
    return restoreTo(item, item.originalPath, error);
}

bool restoreTo(const Item& item, const QString& target, QString* error)
{
    // restoreTo creates no folders; the target's parent must already exist.
    if (FileOps::exists(target)) {
        if (error)
            *error = tr("No se restauró «%1»: ya hay algo con ese nombre (%2).").arg(item.displayName(), target);
        return false;
    }
    QStringList messages;
    // The record is removed only after a successful move, so an item whose move failed stays
    // listed with its origin.
    if (FileOps::moveItem(item.trashedPath, target, messages, nullptr)) {
        if (!item.infoPath.isEmpty())
            removeFile(item.infoPath);
        return true;
    }
    if (error)
        *error = messages.isEmpty() ? tr("No se pudo restaurar «%1».").arg(item.displayName())
                                    : messages.join(QLatin1Char('\n'));
    return false;
}

bool erase(const Item& item, QStringList& errors)
{
    // Success is judged by the payload being gone, not by whether errors were added; only then is
    // the record removed.
    FileOps::removeRecursively(item.trashedPath, errors);
    if (FileOps::exists(item.trashedPath))
        return false;
    if (!item.infoPath.isEmpty())
        removeFile(item.infoPath);
    return true;
}

void empty(const QList<Dir>& dirs, QStringList& errors)
{
    for (const Dir& dir : dirs) {
        const QList<Item> items = list(dir);
        for (const Item& item : items)
            erase(item, errors);

        // After erasing, records whose payload is gone are removed; records of payloads that
        // failed to erase stay with them.
        if (dir.windows) {
            const QStringList records = entryNames(dir.path);
            for (const QString& name : records) {
                if (!name.startsWith(QLatin1String("$I"), Qt::CaseInsensitive))
                    continue;
                if (!FileOps::exists(joined(dir.path, QStringLiteral("$R") + name.mid(2))))
                    removeFile(joined(dir.path, name));
            }
        } else {
            const QString info = dir.path + QStringLiteral("/info");
            const QStringList records = entryNames(info);
            for (const QString& name : records) {
                if (!name.endsWith(QLatin1String(".trashinfo")))
                    continue;
                // chopped(10) strips ".trashinfo".
                if (!FileOps::exists(dir.path + QStringLiteral("/files/") + name.chopped(10)))
                    removeFile(info + QLatin1Char('/') + name);
            }
        }
    }
}

QString existingFolderFor(const Item& item)
{
    // Example: for "/a/b/c.txt" where only "/a" exists, gives "/a". A relative or empty origin
    // gives an empty text.
    if (item.originalPath.isEmpty() || !QDir::isAbsolutePath(item.originalPath))
        return QString();
    QString folder = QFileInfo(item.originalPath).absolutePath();
    while (!isFolder(folder)) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return QString();
        folder = up;
    }
    return folder;
}

QString watchPath(const Dir& dir)
{
    // The folder whose changes reveal added or removed payloads.
    return dir.windows ? dir.path : dir.path + QStringLiteral("/files");
}

QString homeTrash()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty data location gives no home trash.
    return data.isEmpty() ? QString() : data + QStringLiteral("/Trash");
}

// Layout read: 8-byte version at 0, deletion FILETIME at 16, and the path either at 24 (version 1,
// 260 units) or at 28 after a 4-byte length at 24 (version 2). Each size test keeps every read
// inside data.
bool parseWindowsInfo(const QByteArray& data, QString* path, QDateTime* time)
{
    const qint64 size = data.size();
    if (size < 24)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 version = qFromLittleEndian<qint64>(bytes);
    qint64 start = 0;
    qint64 limit = 0;
    if (version == 1) {
        if (size < 24 + 2 * kV1PathUnits)
            return false;
        start = 24;
        limit = kV1PathUnits;
    } else if (version == 2) {
        if (size < 28)
            return false;
        const quint32 length = qFromLittleEndian<quint32>(bytes + 24);
        if (length < 1 || length > kV2MaxUnits || size < 28 + 2 * qint64(length))
            return false;
        start = 28;
        limit = length;
    } else {
        return false;
    }

    QString text;
    text.reserve(int(limit));
    // The path ends at the first NUL unit or at the limit; an empty path rejects the record.
    for (qint64 i = 0; i < limit; ++i) {
        const quint16 unit = qFromLittleEndian<quint16>(bytes + start + 2 * i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    if (text.isEmpty())
        return false;
    // "C:\Users\x" becomes "C:/Users/x".
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path)
        *path = text;

    const quint64 fileTime = qFromLittleEndian<quint64>(bytes + 16);
    // Times at or before 1970 leave time untouched. Example: kUnixEpochFileTime + 10000 gives
    // 11644473600001 - 11644473600000 = 1 ms after the epoch.
    if (time && fileTime > kUnixEpochFileTime)
        *time = QDateTime::fromMSecsSinceEpoch(qint64(fileTime / 10000) - kEpochOffsetMs);
    return true;
}

QMimeData* dragData(const QList<Item>& items)
{
    QStringList paths;
    QList<QUrl> urls;
    for (const Item& item : items) {
        paths << item.trashedPath;
        urls << QUrl::fromLocalFile(item.trashedPath);
    }
    // Two formats are set: this program's type with newline-joined trashed paths in UTF-8, and
    // file URLs. The object is allocated with new and handed to the caller.
    auto* data = new QMimeData;
    data->setData(QLatin1String(kMimeType), paths.join(QLatin1Char('\n')).toUtf8());
    data->setUrls(urls);
    return data;
}

QStringList dragPaths(const QByteArray& data)
{
    // The inverse of the custom format; empty lines are dropped, so empty data gives an empty
    // list.
    return QString::fromUtf8(data).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace Trash
