// A gate in the thumbnail loader: the pool thread that takes a request for
// the gated file stops just before looking it up or drawing it, and waits
// until the test lets it go, so a test knows a request is in flight while
// it cancels, deletes or navigates. Header-only; used by the thumbnail and
// panel tests. Gates of several files may be open at once.
#pragma once

#include "preview/thumbnailer.h"

#include <QFile>
#include <QHash>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

#include <sys/stat.h>

class ThumbnailGate {
public:
    explicit ThumbnailGate(const QString& file, int size = 128)
        : m_file(file)
        , m_cachePath(Thumbnailer::cacheDir(size) + u'/' + Thumbnailer::cacheFileName(file))
        , m_state(std::make_shared<State>())
    {
        QFile::remove(m_cachePath);
        std::lock_guard<std::mutex> lock(registryMutex());
        registry().insert(m_file, m_state);
        ThumbnailLoader::setRequestHook(&ThumbnailGate::hold);
    }
    ~ThumbnailGate()
    {
        release();
        std::lock_guard<std::mutex> lock(registryMutex());
        if (registry().value(m_file) == m_state)
            registry().remove(m_file);
    }
    ThumbnailGate(const ThumbnailGate&) = delete;
    ThumbnailGate& operator=(const ThumbnailGate&) = delete;

    bool ok() const { return true; }
    // True once a pool thread waits at the gate.
    bool entered()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->entered;
    }
    // Lets the waiting thread (and every later request of the file) go on:
    // it draws the file and stores the drawing in the cache.
    void release()
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->released = true;
        m_state->open.notify_all();
    }
    // A thumbnail of the file was stored.
    bool replaced() const
    {
        struct stat st;
        return ::stat(QFile::encodeName(m_cachePath).constData(), &st) == 0 && S_ISREG(st.st_mode);
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable open;
        bool entered = false;
        bool released = false;
    };

    static std::mutex& registryMutex()
    {
        static std::mutex m;
        return m;
    }
    static QHash<QString, std::shared_ptr<State>>& registry()
    {
        static QHash<QString, std::shared_ptr<State>> r;
        return r;
    }
    // On a pool thread.
    static void hold(const QString& path)
    {
        std::shared_ptr<State> state;
        {
            std::lock_guard<std::mutex> lock(registryMutex());
            state = registry().value(path);
        }
        if (!state)
            return;
        std::unique_lock<std::mutex> lock(state->mutex);
        state->entered = true;
        state->open.wait(lock, [&] { return state->released; });
    }

    QString m_file;
    QString m_cachePath;
    std::shared_ptr<State> m_state;
};
