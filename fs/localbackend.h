// The VfsBackend of the local disk: scheme "local", always ready. Every
// operation runs to its end on the calling thread before it returns and
// emits its signals from inside the call. It asks nothing and shows nothing;
// interactive file commands go through the FileOps engine, not through here.
#pragma once

#include "fs/vfsbackend.h"

#include <QStringList>

class LocalBackend : public VfsBackend {
    Q_OBJECT
public:
    explicit LocalBackend(QObject* parent = nullptr);

    QString scheme() const override;
    bool isReady() const override;
    // Emits entriesReady (folders first, then case-sensitive name order,
    // hidden entries included) or errorOccurred for a missing folder.
    void listDir(const QString& path) override;
    // The entries of `names` in `folder` as listDir would list them, in
    // the order given; a name that is gone or that a listing leaves out (a
    // special file, a dangling link) gives none. Any thread.
    static QList<VfsEntry> entries(const QString& folder, const QStringList& names);
    bool mkdir(const QString& path) override;
    // A folder that is not a link goes with its whole tree; a link, also to
    // a folder, is removed by itself.
    bool remove(const QString& path) override;
    // Never replaces an existing `to`.
    bool rename(const QString& from, const QString& to) override;
    // Recursive; links are copied as they stand, never entered; existing
    // files are not overwritten (those entries fail, the rest goes on).
    bool copyTo(const QString& from, const QString& to) override;
    // Rename, else a complete copy and then removal of the source.
    bool moveTo(const QString& from, const QString& to) override;
    void download(const QString& remote, const QString& local) override;
    void upload(const QString& local, const QString& remote) override;
};
