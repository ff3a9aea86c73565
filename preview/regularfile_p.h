// Shared by the readers that open a file by its path: only regular files are
// opened, since a FIFO would block the calling thread and a device could be
// endless.
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace PreviewDetail {

inline bool isRegularFile(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace PreviewDetail
