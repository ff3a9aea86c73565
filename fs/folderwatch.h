// FolderWatch: watches one local folder and tells which of its entries
// changed: appeared, went, were renamed, had their attributes changed or
// were written and closed. Built on inotify, which names the entries, so
// that a view of a big folder can bring only those up to date instead of
// listing the whole folder again.
//
// When the names are not known (the kernel's event queue overflowed, the
// folder itself was moved or removed, or it cannot be watched), the next
// takeChanges() says so and the whole folder has to be looked at again.
//
// Threads: lives and is used on one thread, which runs an event loop.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QSocketNotifier;

class FolderWatch : public QObject {
    Q_OBJECT
public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches `folder` instead of the folder watched so far; an empty text
    // watches nothing. Changes seen before are dropped. False when the
    // folder cannot be watched (then takeChanges() reports everything).
    bool setPath(const QString& folder);
    QString path() const { return m_path; }

    // The names that changed since the last call, once the events the
    // kernel holds are read; `*everything` is set when they are not known.
    // Names that were not valid UTF-8 come as QFile::decodeName makes them.
    QSet<QString> takeChanges(bool* everything);

Q_SIGNALS:
    // Something changed; comes once per batch of events.
    void changed();

private:
    void readEvents();
    void close();

    QString m_path;
    int m_fd = -1;
    int m_watch = -1;
    QSocketNotifier* m_notifier = nullptr;
    QSet<QString> m_names;
    bool m_everything = false;
};
