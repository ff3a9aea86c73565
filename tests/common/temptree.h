// Builder of temporary file trees for tests: files with given contents and
// modification times, folders and symbolic links below one temporary root
// that is removed with the object.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TempTree {
public:
    // The root is made under TMPDIR, or under `parentFolder` when given
    // (for trees on another file system, such as /dev/shm).
    explicit TempTree(const QString& parentFolder = QString());

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    // Absolute path of a relative one below the root.
    QString path(const QString& relative) const;

    // Each returns the absolute path; missing parent folders are made.
    QString file(const QString& relative, const QByteArray& contents = QByteArray(),
                 const QDateTime& modified = QDateTime());
    QString dir(const QString& relative);
    QString link(const QString& relative, const QString& target);

    // Relative paths of everything below the root (links not followed),
    // sorted, folders with a trailing "/". Handy to compare whole trees.
    QStringList listing(const QString& relative = QString()) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

namespace TestWait {
// Spins the event loop until `done` returns true or `ms` elapse.
bool until(const std::function<bool()>& done, int ms = 5000);
} // namespace TestWait
