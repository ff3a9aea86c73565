// Copies of remote items dragged between panels: the drag format, the
// registry of drag sources, and the chain that copies the items from their
// server into a folder of another server (through a private local staging
// folder, "transferencias" under the cache folder) or into a local folder.
//
// GUI thread only: the chain, its window and every backend callback. A chain
// ends exactly once through `finished`; callbacks reach it through guarded
// pointers, so late ones find it gone and only delete what they wrote (never
// a target file). A backend that goes away while the chain runs ends the work
// it held with a failure line each; the chain never waits for it.
//
// Local targets are never replaced: a finished download is moved from a
// hidden temporary name beside its target onto the target name when that is
// free, else onto a free numbered name ("foto (2).jpg"). Names from a server
// that are empty, "." or "..", or hold "/", "\" or NUL are refused with a
// failure line, and a local target whose folder lies outside the target
// folder (a link met on the way) is refused too. Local names keep the
// server's bytes (FileOps::encodePath); entries a source listing left out
// (RemoteBackend::entriesLeftOut) make the copy end with a failure line.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;
class RemoteBackend;

class RemoteChain : public QObject {
    Q_OBJECT
public:
    // The drag format of remote entries.
    static constexpr char kMimeType[] = "application/x-tzn-remote-items";

    struct Item {
        QString path;
        bool isDir = false;
        qint64 size = 0;
    };

    struct File {
        QString remotePath;
        QString relativePath; // "/"-separated, below the target folder
        qint64 size = 0;
        QString localPath;    // staging file, or the local download's temporary file
    };

    // Records `backend` (by guarded pointer) as the source of drags carrying
    // `id`; a later call with the same id replaces it.
    static void registerSource(const QString& id, RemoteBackend* backend);
    // Compact JSON {"id": id, "items": [{"d": isDir, "p": path, "s": size}, …]}.
    static QByteArray encode(const QString& id, const QList<Item>& items);
    // The live backend registered under the payload's id, or null. A null
    // `mime` or one without the format leaves `items` untouched; otherwise
    // `items` is cleared and filled (entries without a path are skipped),
    // also when the backend is gone.
    static RemoteBackend* decode(const QMimeData* mime, QList<Item>* items);

    // Builds a chain and its progress window ("Copiar") under `parent`,
    // starts it and returns at once. `target` null copies into the local
    // folder `targetDir`. At the end a box lists failures (unless cancelled)
    // and `onDone` runs. Defined in the file engine's interactive layer.
    static void run(QWidget* parent, RemoteBackend* source, const QList<Item>& items, RemoteBackend* target,
                    const QString& targetDir, std::function<void()> onDone);

    // The staging root: cache location + "/transferencias".
    static QString tempRoot();
    // Removes staging folders older than a day; nothing without a cache
    // location.
    static void cleanStale();
    // A name from a server that can stand as one path element here.
    static bool isSafeName(const QString& name);

    RemoteChain(RemoteBackend* source, QList<Item> items, RemoteBackend* target, QString targetDir,
                QObject* parent = nullptr);
    ~RemoteChain() override;

    void start();
    void cancel();
    QString target(const QString& relativePath) const;

    // Read access for the window and tests.
    QString stagingFolder() const { return stagingDir; }
    bool hasEnded() const { return ended; }
    int maxInFlight() const { return peakInFlight; }

Q_SIGNALS:
    void planned(int files, qint64 bytes);
    void progress(int filesDone, int files, const QString& current);
    void finished(bool ok, const QStringList& errors, bool cancelled);

private:
    enum class Stage { Downloading, Uploading };

    void listTree(const QString& remotePath, const QString& relativePath, int depth);
    void planReady();
    void pump();
    void onDownloaded(int index, bool ok, const QString& message);
    void onUploaded(int index, bool ok, const QString& message);
    void fileFinished(int index, const QString& error);
    void finishIfDone();
    void backendGone(bool source);
    QString placeLocal(const File& file, QString* error) const;
    bool localTargetInside(const QString& path) const;
    bool localMode() const { return !hadTarget; }

    QPointer<RemoteBackend> sourceBackend;
    QPointer<RemoteBackend> targetBackend;
    QList<Item> items;
    QString targetDir;
    QString stagingDir;
    QStringList folders;
    QList<File> files;
    QStringList errors;
    int pendingListings = 0;
    int nextFile = 0;
    int inFlight = 0;
    int filesDone = 0;
    bool isPlanned = false;
    bool cancelled = false;
    bool ended = false;
    bool hadTarget = false;
    int peakInFlight = 0;
    // Files in flight by index, with what they wait for.
    QHash<int, Stage> running;
    // Listings asked and not answered, by request number.
    QHash<int, QString> listings;
    int listingSeq = 0;
};
