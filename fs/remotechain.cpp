/*
 * Copies remote files dragged from one backend into another backend or into a local folder. A drag
 * carries JSON naming a registered source backend and its items. RemoteChain lists folders
 * recursively into a file list, checks free space, makes the target folders and then keeps up to
 * kMaxInFlight transfers running. In remote mode each file is downloaded into a staging folder
 * under the cache and then uploaded. In local mode it is downloaded under a hidden name beside its
 * final place and renamed in without replacing anything. pendingListings, inFlight, nextFile,
 * filesDone, the running map and the cancelled, isPlanned and ended flags decide when finished is
 * emitted; ended keeps it to one emission.
 */
#include "fs/remotechain.h"

#include "fs/fileops.h"
#include "fs/fileops_p.h"
#include "fs/partfile.h"
#include "fs/remotebackend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMimeData>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <unistd.h>

namespace {

// Transfers running at once. In remote mode this also bounds how many staged files exist together,
// because a file stays in flight until its upload ends.
constexpr int kMaxInFlight = 3;
// Deepest level that listTree lists; a folder found below it is still created, but its contents
// are not listed.
constexpr int kMaxDepth = 64;
constexpr qint64 kStaleSeconds = 24 * 60 * 60;

// Drag sources by id. GUI thread only, like every caller.
QHash<QString, QPointer<RemoteBackend>>& sources()
{
    // QPointer entries read null once their backend is destroyed, so decode() never returns a
    // dangling pointer.
    static QHash<QString, QPointer<RemoteBackend>> map;
    return map;
}

qint64 toSize(const QJsonValue& value)
{
    // Sizes travel as JSON doubles; NaN, infinities, zero and negative values all become 0.
    const double d = value.toDouble();
    if (!std::isfinite(d) || d <= 0)
        return 0;
    // The largest qint64 is about 9.22e18, so clamping from 9.0e18 up keeps the conversion from
    // overflowing.
    if (d >= 9.0e18)
        return std::numeric_limits<qint64>::max();
    return qint64(d);
}

QString lastSection(QString path)
{
    // Trailing slashes are dropped, but a lone "/" stays: "/a/b/" gives "b", while "/" gives the
    // empty section after its only slash.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.section(QLatin1Char('/'), -1);
}

// As the interface's byte sizes read (base 1024, two decimals).
QString binarySize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

// Removes a file or folder tree; ignores failures.
void removeTree(const QString& path)
{
    if (!path.isEmpty())
        QDir(path).removeRecursively();
}

// Local paths below the target folder are built from server names and keep
// their bytes (FileOps::encodePath): the calls below reach the disk with them.
void removeFile(const QString& path)
{
    if (!path.isEmpty())
        ::unlink(FileOps::encodePath(path).constData());
}

// The path with every link resolved; empty when it does not exist.
QString canonical(const QString& path)
{
    // realpath with a null buffer allocates the result, which is freed once it has been decoded.
    char* real = ::realpath(FileOps::encodePath(path).constData(), nullptr);
    if (!real)
        return QString();
    const QString out = FileOps::decodePath(QByteArray(real));
    std::free(real);
    return out;
}

// A path as the interface shows it.
QString shown(const QString& path)
{
    return FileOps::readablePath(path);
}

} // namespace

void RemoteChain::registerSource(const QString& id, RemoteBackend* backend)
{
    sources().insert(id, QPointer<RemoteBackend>(backend));
}

QByteArray RemoteChain::encode(const QString& id, const QList<Item>& items)
{
    QJsonArray list;
    for (const Item& item : items) {
        // Short keys: "p" for the path, "d" for whether it is a folder, "s" for the size.
        QJsonObject o{{QStringLiteral("p"), item.path}, {QStringLiteral("d"), item.isDir}, {QStringLiteral("s"), item.size}};
        // JSON holds only valid text: a path with bytes that are not UTF-8
        // travels as those bytes too.
        const QByteArray bytes = FileOps::encodePath(item.path);
        // Only paths whose bytes are not valid UTF-8 get a "b"; decode() prefers it over "p" when
        // it is present.
        if (!bytes.isValidUtf8())
            o.insert(QStringLiteral("b"), QString::fromLatin1(bytes.toBase64()));
        list.append(o);
    }
    const QJsonObject root{{QStringLiteral("id"), id}, {QStringLiteral("items"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

RemoteBackend* RemoteChain::decode(const QMimeData* mime, QList<Item>* items)
{
    if (!mime || !mime->hasFormat(QLatin1String(kMimeType)))
        return nullptr;
    const QJsonObject root = QJsonDocument::fromJson(mime->data(QLatin1String(kMimeType))).object();
    const QString id = root.value(QStringLiteral("id")).toString();
    const auto found = sources().constFind(id);
    // An unknown id or a destroyed source gives null, but the items are decoded all the same.
    RemoteBackend* source = found == sources().constEnd() ? nullptr : found.value().data();
    if (items) {
        items->clear();
        const QJsonArray list = root.value(QStringLiteral("items")).toArray();
        for (const QJsonValue& v : list) {
            const QJsonObject o = v.toObject();
            Item item;
            item.path = o.contains(QStringLiteral("b"))
                ? FileOps::decodePath(QByteArray::fromBase64(o.value(QStringLiteral("b")).toString().toLatin1()))
                : o.value(QStringLiteral("p")).toString();
            if (item.path.isEmpty())
                continue;
            item.isDir = o.value(QStringLiteral("d")).toBool();
            item.size = toSize(o.value(QStringLiteral("s")));
            items->append(item);
        }
    }
    return source;
}

QString RemoteChain::tempRoot()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return QString();
    return cache + QStringLiteral("/transferencias");
}

void RemoteChain::cleanStale()
{
    const QString root = tempRoot();
    if (root.isEmpty())
        return;
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-kStaleSeconds);
    // NoSymLinks keeps a link inside the root from being taken for a stale folder and removed
    // through.
    const QFileInfoList entries = QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : entries)
        if (info.lastModified().toUTC() < cutoff)
            removeTree(info.absoluteFilePath());
}

bool RemoteChain::isSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Backslash is refused too, besides "/" and NUL, so a name can never add a path level on
    // either separator.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
    return true;
}

RemoteChain::RemoteChain(RemoteBackend* source, QList<Item> items_, RemoteBackend* target, QString targetDir_,
                         QObject* parent)
    : QObject(parent)
    , sourceBackend(source)
    , targetBackend(target)
    , items(std::move(items_))
    , targetDir(std::move(targetDir_))
    , hadTarget(target != nullptr)
{
    // A backend destroyed with work outstanding calls none of its callbacks:
    // the work it held ends here instead.
    if (source)
        connect(source, &QObject::destroyed, this, [this] { backendGone(true); });
    // When source and target are the same backend only one handler is connected, and it treats the
    // loss as the source's.
    if (target && target != source)
        connect(target, &QObject::destroyed, this, [this] { backendGone(false); });
}

RemoteChain::~RemoteChain()
{
    removeTree(stagingDir);
}

QString RemoteChain::target(const QString& relativePath) const
{
    if (localMode())
        return QDir(targetDir).filePath(relativePath);
    // Remote joins by hand: "/srv" or "/srv/" with "a/b" gives "/srv/a/b", and an empty targetDir
    // gives "/a/b".
    if (targetDir.endsWith(QLatin1Char('/')))
        return targetDir + relativePath;
    if (targetDir.isEmpty())
        return QLatin1Char('/') + relativePath;
    return targetDir + QLatin1Char('/') + relativePath;
}

void RemoteChain::start()
{
    const auto endNow = [this](const QString& error) {
        errors << error;
        ended = true;
        // Ends before any listing or transfer has started: success false and cancelled false.
        Q_EMIT finished(false, errors, false);
    };
    if (!sourceBackend) {
        endNow(tr("La conexión de origen ya está cerrada"));
        return;
    }
    // A target was given, but targetBackend now reads null, so that connection went before the
    // start.
    if (hadTarget && !targetBackend) {
        endNow(tr("La conexión de destino ya está cerrada"));
        return;
    }
    if (hadTarget) {
        const QString root = tempRoot();
        // A fresh UUID gives each chain its own staging folder, so concurrent chains never share
        // staged files.
        const QString dir = root.isEmpty() ? QString() : root + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (dir.isEmpty() || !QDir().mkpath(dir)) {
            endNow(tr("No se pudo crear la carpeta temporal %1").arg(dir));
            return;
        }
        stagingDir = dir;
        // Only the owner may read, write or enter the staging folder.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    for (const Item& item : std::as_const(items)) {
        const QString name = lastSection(item.path);
        if (name.isEmpty() || name == QLatin1String("/"))
            continue;
        if (!isSafeName(name)) {
            errors << tr("%1: nombre no válido").arg(shown(name));
            continue;
        }
        if (item.isDir) {
            folders << name;
            // A folder item is listed recursively; every relative path below it starts with its
            // own name.
            listTree(item.path, name, 0);
        } else {
            files.append(File{item.path, name, item.size, QString()});
        }
    }
    // With no folder to list, planning happens at once; otherwise the callback of the last
    // outstanding listing triggers it.
    if (pendingListings == 0)
        planReady();
}

void RemoteChain::listTree(const QString& remotePath, const QString& relativePath, int depth)
{
    if (depth > kMaxDepth || !sourceBackend)
        return;
    ++pendingListings;
    // The request id is kept in listings, so backendGone can give the listing up and a late answer
    // then fails the remove and is ignored.
    const int request = ++listingSeq;
    listings.insert(request, relativePath);
    QPointer<RemoteChain> self(this);
    sourceBackend->list(remotePath, [self, request, relativePath, depth](bool ok, const QString& message,
                                                                         const QList<VfsEntry>& entries) {
        if (!self || !self->listings.remove(request))
            return; // the chain is gone, or the listing was already given up
        --self->pendingListings;
        // After a cancel a successful listing adds nothing, but the counter still falls, so
        // planning and finishing can proceed.
        if (ok && !self->cancelled) {
            // Entries the backend left out make the copy incomplete.
            if (!message.isEmpty())
                self->errors << QStringLiteral("%1: %2").arg(shown(relativePath), message);
            for (const VfsEntry& entry : entries) {
                if (!isSafeName(entry.name)) {
                    self->errors << tr("%1: nombre no válido").arg(shown(relativePath + QLatin1Char('/') + entry.name));
                    continue;
                }
                const QString rel = relativePath + QLatin1Char('/') + entry.name;
                // Anything that is not a folder, links to files included, is copied as a file;
                // links to folders are skipped.
                if (!entry.isDir) {
                    self->files.append(File{entry.path, rel, entry.size, QString()});
                } else if (!entry.isSymLink) {
                    self->folders << rel;
                    self->listTree(entry.path, rel, depth + 1);
                }
            }
        } else if (!ok) {
            self->errors << QStringLiteral("%1: %2").arg(shown(relativePath), message);
        }
        if (self->pendingListings == 0)
            self->planReady();
    });
}

void RemoteChain::planReady()
{
    // Reachable from start(), a listing callback and backendGone(); isPlanned makes it run only
    // once.
    if (isPlanned)
        return;
    isPlanned = true;
    if (cancelled) {
        finishIfDone();
        return;
    }
    qint64 total = 0;
    QList<qint64> sizes;
    for (const File& f : std::as_const(files)) {
        total += f.size;
        sizes << f.size;
    }
    Q_EMIT planned(int(files.size()), total);

    qint64 needed = total;
    QString volumeOf = targetDir;
    if (!localMode()) {
        // Remote mode stages at most kMaxInFlight files together, so the need is the sum of the
        // largest ones: sizes 9, 5, 4 and 1 need 18 bytes.
        std::sort(sizes.begin(), sizes.end(), std::greater<qint64>());
        needed = 0;
        for (int i = 0; i < qMin(kMaxInFlight, int(sizes.size())); ++i)
            needed += sizes.at(i);
        volumeOf = stagingDir;
    }
    const QStorageInfo volume(volumeOf);
    // A negative bytesAvailable means the free space is unknown, and the check is then skipped.
    if (volume.isValid() && volume.bytesAvailable() >= 0 && volume.bytesAvailable() < needed) {
        errors << tr("No hay espacio suficiente en %1: hacen falta %2 y hay %3")
                      .arg(QDir::toNativeSeparators(volume.rootPath()), binarySize(needed),
                           binarySize(volume.bytesAvailable()));
        // With no files left and an error recorded, finishIfDone() ends the chain as failed.
        files.clear();
        finishIfDone();
        return;
    }
    for (const QString& rel : std::as_const(folders)) {
        if (localMode()) {
            const QString path = target(rel);
            if (localTargetInside(path))
                PartFile::makeFolders(path);
        } else if (targetBackend) {
            // The mkdir requests are queued before any upload, and operations run in the order
            // asked, so each folder is requested before files go into it; their results are not
            // checked.
            targetBackend->mkdir(target(rel), RemoteBackend::Done());
        }
    }
    pump();
    finishIfDone();
}

bool RemoteChain::localTargetInside(const QString& path) const
{
    // The folder that will hold `path` must resolve inside the target
    // folder: a link on the way would lead the copy elsewhere.
    const QString base = canonical(targetDir);
    if (base.isEmpty())
        return false;
    QString folder = QFileInfo(path).absolutePath();
    // Folders not made yet: test the nearest existing one.
    while (!FileOps::exists(folder) && folder.size() > base.size())
        folder = QFileInfo(folder).absolutePath();
    const QString real = canonical(folder);
    // The added "/" keeps "/data/out2" from counting as inside "/data/out".
    return !real.isEmpty() && (real == base || real.startsWith(base + QLatin1Char('/')));
}

void RemoteChain::pump()
{
    while (!cancelled && !ended && nextFile < files.size() && inFlight < kMaxInFlight) {
        if (!sourceBackend || (!localMode() && !targetBackend)) {
            // The connection went away: what was not started fails.
            const QString why = !sourceBackend ? tr("La conexión de origen ya está cerrada")
                                               : tr("La conexión de destino ya está cerrada");
            while (nextFile < files.size()) {
                errors << QStringLiteral("%1: %2").arg(shown(files.at(nextFile).relativePath), why);
                ++nextFile;
                ++filesDone;
            }
            // Every unstarted file is counted as done, so progress reaches the total.
            Q_EMIT progress(filesDone, int(files.size()), QString());
            return;
        }
        const int i = nextFile++;
        File& file = files[i];
        const QString finalPath = target(file.relativePath);
        if (localMode()) {
            // Checked again for each file just before its download, because the folders on the way
            // may have changed since planning.
            if (!localTargetInside(finalPath)) {
                ++filesDone;
                errors << tr("%1: queda fuera de la carpeta de destino").arg(shown(file.relativePath));
                Q_EMIT progress(filesDone, int(files.size()), shown(file.relativePath));
                continue;
            }
            // A hidden name of its own beside the target; placed when complete.
            file.localPath = QFileInfo(finalPath).absolutePath() + QStringLiteral("/.tzn-copia-")
                + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".part");
        } else {
            // The index is unique within the chain, so it serves as the staged file's name.
            file.localPath = stagingDir + QLatin1Char('/') + QString::number(i);
        }
        ++inFlight;
        peakInFlight = qMax(peakInFlight, inFlight);
        // The stage in running lets a late callback be matched to what the file is doing, or be
        // recognised as given up.
        running.insert(i, Stage::Downloading);
        Q_EMIT progress(filesDone, int(files.size()), shown(file.relativePath));
        QPointer<RemoteChain> self(this);
        const QString localPath = file.localPath;
        sourceBackend->download(file.remotePath, localPath, [self, i, localPath](bool ok, const QString& message) {
            // The chain is gone, so nothing else will remove the downloaded file.
            if (!self) {
                removeFile(localPath);
                return;
            }
            self->onDownloaded(i, ok, message);
        });
    }
}

void RemoteChain::onDownloaded(int index, bool ok, const QString& message)
{
    const File& file = files.at(index);
    // An absent index defaults to Uploading, so the callback of a file that backendGone already
    // finished only removes its file.
    if (running.value(index, Stage::Uploading) != Stage::Downloading) {
        removeFile(file.localPath); // given up already
        return;
    }
    const QString error = ok ? QString() : (message.isEmpty() ? tr("Cancelado") : message);
    if (localMode()) {
        // A download that completes after a cancel is kept too.
        QString placeError;
        if (ok)
            placeLocal(file, &placeError);
        // After a successful rename the part name no longer exists; otherwise this removes what is
        // left of the download.
        removeFile(file.localPath);
        fileFinished(index, ok ? placeError : error);
        return;
    }
    // After a cancel no upload is started, and the staged file is removed below.
    if (ok && targetBackend && !cancelled) {
        running.insert(index, Stage::Uploading);
        QPointer<RemoteChain> self(this);
        const QString localPath = file.localPath;
        // The staged file goes as soon as the upload answers, even when the chain itself is gone.
        targetBackend->upload(localPath, target(file.relativePath), [self, index, localPath](bool done, const QString& why) {
            removeFile(localPath);
            if (self)
                self->onUploaded(index, done, why);
        });
        return;
    }
    removeFile(file.localPath);
    if (ok && !targetBackend)
        fileFinished(index, tr("La conexión de destino ya está cerrada"));
    else
        fileFinished(index, error);
}

void RemoteChain::onUploaded(int index, bool ok, const QString& message)
{
    // The mirror of the check in onDownloaded: only a file still marked Uploading is finished
    // here.
    if (running.value(index, Stage::Downloading) != Stage::Uploading)
        return;
    fileFinished(index, ok ? QString() : (message.isEmpty() ? tr("Cancelado") : message));
}

QString RemoteChain::placeLocal(const File& file, QString* error) const
{
    const QString wanted = target(file.relativePath);
    const QFileInfo info(wanted);
    const QString folder = info.absolutePath();
    const QString name = info.fileName();
    // The rename never replaces an existing item; a taken name moves on to
    // the next numbered form.
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? wanted : folder + QLatin1Char('/') + FileOps::numberedName(name, false, n);
        // Names known to be taken are skipped; renameNoReplace still answers EEXIST for one taken
        // meanwhile, and the loop then moves on.
        if (FileOps::exists(candidate))
            continue;
        const int err = FileOps::detail::renameNoReplace(file.localPath, candidate);
        if (err == 0)
            return candidate;
        if (err != EEXIST) {
            *error = QString::fromLocal8Bit(std::strerror(err));
            return QString();
        }
    }
    *error = tr("no hay un nombre libre");
    return QString();
}

void RemoteChain::fileFinished(int index, const QString& error)
{
    running.remove(index);
    --inFlight;
    ++filesDone;
    const QString rel = shown(files.at(index).relativePath);
    // After a cancel, failures are not recorded, since the cancel explains them.
    if (!error.isEmpty() && !cancelled)
        errors << QStringLiteral("%1: %2").arg(rel, error);
    Q_EMIT progress(filesDone, int(files.size()), rel);
    // The next file starts before the end is tested, so finishing happens only once nothing is
    // left to start.
    pump();
    finishIfDone();
}

void RemoteChain::backendGone(bool source)
{
    if (ended)
        return;
    const QString why = source ? tr("La conexión de origen ya está cerrada") : tr("La conexión de destino ya está cerrada");
    if (source) {
        // Listings of the source will never answer.
        const QList<QString> rels = listings.values();
        listings.clear();
        pendingListings = 0;
        for (const QString& rel : rels)
            errors << QStringLiteral("%1: %2").arg(shown(rel), why);
    }
    const Stage lost = source ? Stage::Downloading : Stage::Uploading;
    QList<int> gone;
    for (auto it = running.cbegin(); it != running.cend(); ++it)
        if (it.value() == lost)
            gone << it.key();
    // Sorting the indexes puts the errors in file order.
    std::sort(gone.begin(), gone.end());
    for (int index : gone) {
        removeFile(files.at(index).localPath);
        running.remove(index);
        --inFlight;
        ++filesDone;
        errors << QStringLiteral("%1: %2").arg(shown(files.at(index).relativePath), why);
    }
    // Planning may have been waiting only on the listings just given up.
    if (!isPlanned && pendingListings == 0)
        planReady();
    pump();
    finishIfDone();
}

void RemoteChain::finishIfDone()
{
    if (ended || pendingListings > 0 || !isPlanned || inFlight > 0)
        return;
    // Without a cancel, files not yet started keep the chain open; a cancel ends it even with
    // files left.
    if (!cancelled && nextFile < files.size())
        return;
    ended = true;
    // The staging folder is removed before finished is emitted.
    removeTree(stagingDir);
    stagingDir.clear();
    Q_EMIT finished(errors.isEmpty() && !cancelled, errors, cancelled);
}

void RemoteChain::cancel()
{
    if (cancelled || ended)
        return;
    cancelled = true;
    // cancelPending() ends only waiting operations; running ones go on, and their callbacks arrive
    // later with ok false or true.
    if (sourceBackend)
        sourceBackend->cancelPending();
    if (targetBackend && targetBackend != sourceBackend)
        targetBackend->cancelPending();
    // With transfers still in flight this returns at once; the last fileFinished() then ends the
    // chain.
    finishIfDone();
}
