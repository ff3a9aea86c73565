/*
 * Reserves a new, hidden, empty file beside a target path and later renames it onto that target.
 * The constructor tries random names until an exclusive create succeeds and keeps the name in
 * m_temp. commit() sends any existing target to the trash when allowed, then renames, and puts the
 * trashed item back if the rename fails. An empty m_temp marks both a failed creation and a
 * finished commit, so the destructor unlinks only a file that never reached the target.
 */
#include "convert/stagedfile.h"

#include "fs/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kTries = 64;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

QString randomTag()
{
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)]);
    return tag;
}

// The hidden name beside `target`; short form when the long one would pass
// the file system's name limit.
QString tempNameFor(const QString& target)
{
    const QFileInfo info(target);
    const QString tag = QStringLiteral(".tzn-") + randomTag();
    const QString full = tag + QLatin1Char('-') + info.fileName();
    // NAME_MAX limits one path component in bytes, so the length is measured in the locally
    // encoded form, not in QChars.
    if (QFile::encodeName(full).size() <= NAME_MAX)
        return info.dir().filePath(full);
    const QString suffix = info.suffix();
    return info.dir().filePath(suffix.isEmpty() ? tag : tag + QLatin1Char('.') + suffix);
}

} // namespace

StagedFile::StagedFile(const QString& target)
    : m_target(target)
{
    for (int i = 0; i < kTries; ++i) {
        const QString temp = tempNameFor(target);
        // O_EXCL makes the create fail with EEXIST when the name is taken, so a collision is
        // retried and never opens an existing file.
        const int fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_temp = temp;
            return;
        }
        // Any other error, such as a missing folder or no permission, would repeat on every try,
        // so the loop stops and m_temp stays empty.
        if (errno != EEXIST)
            return;
    }
}

StagedFile::~StagedFile()
{
    if (!m_temp.isEmpty())
        ::unlink(QFile::encodeName(m_temp).constData());
}

bool StagedFile::commit(bool replace, QString* pathInTrash)
{
    if (m_temp.isEmpty())
        return false;
    QString trashed;
    if (FileOps::exists(m_target)) {
        if (!replace || !FileOps::moveToTrash(m_target, &trashed))
            return false;
    }
    if (!FileOps::renameItem(m_temp, m_target)) {
        if (!trashed.isEmpty())
            FileOps::restoreFromTrash(trashed, m_target);
        return false;
    }
    m_temp.clear();
    if (pathInTrash)
        *pathInTrash = trashed;
    return true;
}
