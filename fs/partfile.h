// Local files that remote transfers write and read, by names in the
// lossless form of FileOps::encodePath, so that a name a server sent as
// bytes that are not UTF-8 keeps those bytes on this disk too.
//
// Folders are made the same way (makeFolders).
//
// A `PartFile` is the file a download writes: it is created exclusively
// under a hidden name beside its target and renamed over the target only
// when complete, so the target is never seen half-written and a failed or
// cancelled download leaves it as it was. No sync, as for any copy.
//
// Any thread; one object per file, used by one thread at a time.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

class PartFile {
public:
    explicit PartFile(const QString& target);
    // Removes a part that was not committed.
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    // Creates the part. A link as target is followed: the file it points
    // to is the one replaced, as a save through the link would. A file
    // already at the target gives the part its permission bits. False when
    // the part cannot be made.
    bool open();
    bool isOpen() const { return m_fd >= 0; }
    // False on a short write, then and for every later call.
    bool write(const char* data, qint64 size);
    // Puts the complete part in place. False when something failed; the
    // part is then removed and the target stays as it was.
    bool commit();
    // Removes the part; the target stays as it was.
    void discard();

    // Opens an existing local file for reading.
    static bool openForReading(QFile* file, const QString& path);
    // Makes the folder and the missing ones above it; true when it is there.
    static bool makeFolders(const QString& path);

private:
    QString m_target;
    QByteArray m_resolved; // the file that will be replaced
    QByteArray m_part;
    int m_fd = -1;
    bool m_failed = false;
};
