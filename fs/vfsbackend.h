// The one interface through which panels, the SSH panel and chained copies
// see a file system, local or remote, and the entry record they exchange.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// One directory entry, copied by value. `permissions` is ls-style text for
// remote entries and empty for local ones.
struct VfsEntry {
    QString name;
    QString path;
    qint64 size = 0;
    bool isDir = false;
    bool isSymLink = false;
    QDateTime modified;
    QString permissions;
};

Q_DECLARE_METATYPE(VfsEntry)
Q_DECLARE_METATYPE(QList<VfsEntry>)

// Abstract file backend. Operations that report more than a flag do it
// through the signals; a backend tells its kind by `scheme()` ("local",
// "ftp", "sftp").
class VfsBackend : public QObject {
    Q_OBJECT
public:
    explicit VfsBackend(QObject* parent = nullptr);
    ~VfsBackend() override;

    virtual QString scheme() const = 0;
    virtual bool isReady() const = 0;
    virtual void listDir(const QString& path) = 0;
    virtual bool mkdir(const QString& path) = 0;
    virtual bool remove(const QString& path) = 0;
    virtual bool rename(const QString& from, const QString& to) = 0;
    virtual bool copyTo(const QString& from, const QString& to) = 0;
    virtual bool moveTo(const QString& from, const QString& to) = 0;
    virtual void download(const QString& remote, const QString& local) = 0;
    virtual void upload(const QString& local, const QString& remote) = 0;

Q_SIGNALS:
    void entriesReady(const QString& path, const QList<VfsEntry>& entries);
    void errorOccurred(const QString& message);
    void progressChanged(int percent);
    void transferFinished(const QString& path, bool success);
};
