// Places every item an extraction creates. The writer is the one guard
// between archive names and the file system: names are normalised, parents
// are checked by their real (canonical) location before anything is made,
// links found at a target are removed rather than followed, and files are
// written beside their target and renamed into place only when complete.
#include "archive/archive_p.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace Archive {
namespace Detail {

namespace {

bool lexists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QFileDevice::Permissions permissionsFor(uint mode, bool folder)
{
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                 | QFileDevice::ReadUser | QFileDevice::WriteUser;
    if (folder || (mode & 0100))
        p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & 040) p |= QFileDevice::ReadGroup;
    if (mode & 020) p |= QFileDevice::WriteGroup;
    if (mode & 010) p |= QFileDevice::ExeGroup;
    if (mode & 04) p |= QFileDevice::ReadOther;
    if (mode & 02) p |= QFileDevice::WriteOther;
    if (mode & 01) p |= QFileDevice::ExeOther;
    return p;
}

Writer::Writer(FileOps::OpContext* ctx, Result* result, const Resolver& resolver,
               const QString& destination)
    : m_ctx(ctx), m_result(result), m_resolver(resolver), m_destination(destination)
{
}

QString Writer::target(const QString& name)
{
    return resolve(name, true);
}

QString Writer::lookup(const QString& name)
{
    return resolve(name, false);
}

QString Writer::resolve(const QString& name, bool record)
{
    QString rel = safeRelativePath(name);
    if (rel.isEmpty()) {
        QString n = name;
        n.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        bool onlyDots = true;
        for (const QString& part : parts)
            onlyDots = onlyDots && part == QLatin1String(".");
        if (!onlyDots) {
            ++m_result->skipped;
            m_result->errors << msgOutside(name);
        }
        return QString();
    }
    const int slash = rel.indexOf(QLatin1Char('/'));
    QString first = slash < 0 ? rel : rel.left(slash);
    if (m_resolver) {
        const QString answer = m_resolver(first);
        // A resolver answer is a single name; anything that is not would
        // move the entry elsewhere, so it is ignored.
        if (!answer.isEmpty() && answer != first && safeRelativePath(answer) == answer
            && !answer.contains(QLatin1Char('/'))) {
            rel = answer + (slash < 0 ? QString() : rel.mid(slash));
            first = answer;
        }
    }
    const QString full = m_destination + QLatin1Char('/') + rel;
    if (record) {
        const QString top = m_destination + QLatin1Char('/') + first;
        if (!m_seenTopLevel.contains(top)) {
            m_seenTopLevel.insert(top);
            m_result->created << top;
        }
        Progress::setCurrent(m_ctx, rel);
    }
    return full;
}

bool Writer::inside(const QString& canonical) const
{
    return !canonical.isEmpty()
           && (canonical == m_destination || canonical.startsWith(m_destination + QLatin1Char('/')));
}

QString Writer::relative(const QString& path) const
{
    return path.mid(m_destination.size() + 1);
}

bool Writer::prepareParent(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    // Check the deepest level that already exists before making anything:
    // a linked folder under the destination must not let even an empty
    // folder be made outside it.
    QString existing = parent;
    while (!lexists(existing)) {
        const QString up = QFileInfo(existing).absolutePath();
        if (up == existing)
            break;
        existing = up;
    }
    if (!inside(QFileInfo(existing).canonicalFilePath())) {
        ++m_result->skipped;
        m_result->errors << msgOutside(relative(path));
        return false;
    }
    if (!QDir().mkpath(parent)) {
        m_result->errors << msgCannotMakeFolder(parent);
        return false;
    }
    if (!inside(QFileInfo(parent).canonicalFilePath())) {
        ++m_result->skipped;
        m_result->errors << msgOutside(relative(path));
        return false;
    }
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    return true;
}

void Writer::makeDir(const QString& path, uint mode)
{
    if (!prepareParent(path))
        return;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink()) {
        if (!QDir().mkdir(path)) {
            m_result->errors << msgCannotMakeFolder(path);
            return;
        }
    }
    m_pendingDirs.append(qMakePair(path, mode));
}

bool Writer::writeFile(const QString& path, uint mode, const QDateTime& time,
                       const std::function<bool(QFileDevice&)>& fill)
{
    if (!prepareParent(path))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        m_result->errors << msgCannotWrite(path, out.errorString());
        return false;
    }
    if (!fill(out)) {
        out.cancelWriting();
        return false;
    }
    // Buffered bytes must reach the file before its time is set, or the
    // write at commit would stamp it again.
    out.flush();
    if (time.isValid())
        out.setFileTime(time, QFileDevice::FileModificationTime);
    if (!out.commit()) {
        m_result->errors << msgCannotWrite(path, out.errorString());
        return false;
    }
    QFile::setPermissions(path, permissionsFor(mode, false));
    m_written.insert(path);
    return true;
}

void Writer::applyFolderPermissions()
{
    for (int i = m_pendingDirs.size() - 1; i >= 0; --i) {
        const QString& path = m_pendingDirs.at(i).first;
        // A folder replaced by a link since it was made is left alone:
        // permissions would go to whatever the link names.
        if (QFileInfo(path).isSymLink())
            continue;
        QFile::setPermissions(path, permissionsFor(m_pendingDirs.at(i).second, true));
    }
    m_pendingDirs.clear();
}

} // namespace Detail
} // namespace Archive
