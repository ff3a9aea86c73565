// Files and folders reached by names given as bytes, which need not be
// UTF-8 (Qt's own file calls would change such names), for the tests of
// names that keep their bytes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RawNames {

inline bool makeFolder(const QByteArray& path)
{
    return ::mkdir(path.constData(), 0755) == 0;
}

inline bool writeFile(const QByteArray& path, const QByteArray& contents)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
    ::close(fd);
    return written;
}

// The contents, or "missing".
inline QByteArray read(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY);
    QFile f;
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return QByteArray("missing");
    return f.readAll();
}

inline bool exists(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// The names in a folder, sorted.
inline QList<QByteArray> names(const QByteArray& folder)
{
    QList<QByteArray> out;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return out;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            out << name;
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end());
    return out;
}

// Removes a file or a folder with all it holds (temporary folders cannot
// remove names Qt cannot spell).
inline void removeTree(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        for (const QByteArray& name : names(path))
            removeTree(path + '/' + name);
        ::rmdir(path.constData());
    } else {
        ::unlink(path.constData());
    }
}

} // namespace RawNames
