// A FIFO at a file's place in the thumbnail cache, as a gate: the thumbnail
// pool thread that looks the file up blocks opening it until the test lets
// it go, so a test knows a request is in flight while it cancels, deletes or
// navigates. Header-only; used by the thumbnail and panel tests.
#pragma once

#include "preview/thumbnailer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class ThumbnailGate {
public:
    explicit ThumbnailGate(const QString& file, int size = 128)
        : m_path(Thumbnailer::cacheDir(size) + u'/' + Thumbnailer::cacheFileName(file))
    {
        QDir().mkpath(QFileInfo(m_path).path());
        QFile::remove(m_path);
        m_ok = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
    }
    ~ThumbnailGate() { release(); }
    ThumbnailGate(const ThumbnailGate&) = delete;
    ThumbnailGate& operator=(const ThumbnailGate&) = delete;

    bool ok() const { return m_ok; }
    // True once a reader holds the FIFO open (the writing end then opens).
    bool entered()
    {
        if (m_fd < 0)
            m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
        return m_fd >= 0;
    }
    // Lets the reader go on: it reads something that is no picture, draws
    // the file and stores the drawing where the FIFO was. The FIFO goes
    // first, so that no later reader can block on it without a writer.
    void release()
    {
        struct stat st;
        if (::lstat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISFIFO(st.st_mode))
            ::unlink(QFile::encodeName(m_path).constData());
        if (m_fd >= 0) {
            const ssize_t n = ::write(m_fd, "no", 2);
            Q_UNUSED(n);
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // The FIFO was replaced by a stored thumbnail.
    bool replaced() const
    {
        struct stat st;
        return ::stat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISREG(st.st_mode);
    }

private:
    QString m_path;
    int m_fd = -1;
    bool m_ok = false;
};
