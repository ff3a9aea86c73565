#include "tools/batchrename.h"

#include "fs/fileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace BatchRename {

namespace {

Testing::MoveHook& moveHook()
{
    static Testing::MoveHook hook;
    return hook;
}

bool move(const QString& source, const QString& target, QStringList& errors)
{
    if (moveHook())
        moveHook()(source, target);
    return FileOps::moveItem(source, target, errors, nullptr);
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Where each item of the batch stands while the batch runs.
struct Run {
    QStringList oldPaths;
    QStringList tempPaths;
    QStringList newPaths;
    QStringList at; // the item's present path
};

// Puts every item back under its old name: first the items that already
// have their new names go back to their temporary names (last first), so
// that names swapped within the batch are free again, then every temporary
// name goes back to its old path (last first). A move back that fails
// leaves the item where it is; it is reported afterwards.
void rollBack(Run& run, QStringList& errors)
{
    for (int k = run.at.size() - 1; k >= 0; --k) {
        if (run.at.at(k) == run.newPaths.at(k) && run.newPaths.at(k) != run.oldPaths.at(k)
            && move(run.newPaths.at(k), run.tempPaths.at(k), errors))
            run.at[k] = run.tempPaths.at(k);
    }
    for (int k = run.at.size() - 1; k >= 0; --k) {
        if (run.at.at(k) == run.tempPaths.at(k) && move(run.tempPaths.at(k), run.oldPaths.at(k), errors))
            run.at[k] = run.oldPaths.at(k);
    }

    // No item may stay under a hidden temporary name when its old name is
    // taken: it gets a free numbered form of its old name beside it.
    for (int k = 0; k < run.at.size(); ++k) {
        if (run.at.at(k) != run.tempPaths.at(k))
            continue;
        const QFileInfo old(run.oldPaths.at(k));
        const bool isDir = QFileInfo(run.tempPaths.at(k)).isDir() && !QFileInfo(run.tempPaths.at(k)).isSymLink();
        const QString visible = old.dir().filePath(FileOps::uniqueName(old.absolutePath(), old.fileName(), isDir));
        if (move(run.tempPaths.at(k), visible, errors))
            run.at[k] = visible;
    }

    // Tell exactly where every item stands that is not back at its old path.
    for (int k = 0; k < run.at.size(); ++k) {
        const QString& old = run.oldPaths.at(k);
        const QString& now = run.at.at(k);
        if (now == old)
            continue;
        if (now == run.tempPaths.at(k))
            errors << QCoreApplication::translate("BatchRename",
                                                  "%1 no pudo volver a su nombre y quedó con el nombre temporal oculto %2")
                          .arg(old, now);
        else
            errors << QCoreApplication::translate("BatchRename", "%1 no pudo volver a su nombre y quedó como %2")
                          .arg(old, now);
    }
}

} // namespace

bool executeRenames(const QList<std::pair<QString, QString>>& pairs, QStringList& errors)
{
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    if (pairs.isEmpty())
        return true;

    Run run;
    for (int i = 0; i < pairs.size(); ++i) {
        const QString& oldPath = pairs.at(i).first;
        run.oldPaths << oldPath;
        run.newPaths << pairs.at(i).second;
        run.tempPaths << QFileInfo(oldPath).dir().filePath(
            QStringLiteral(".tzn-rename-%1-%2").arg(tag).arg(i));
        run.at << oldPath;
    }

    for (int i = 0; i < pairs.size(); ++i) {
        if (!move(run.oldPaths.at(i), run.tempPaths.at(i), errors)) {
            errors << QCoreApplication::translate("BatchRename", "No se pudo renombrar %1").arg(fileName(run.oldPaths.at(i)));
            rollBack(run, errors);
            return false;
        }
        run.at[i] = run.tempPaths.at(i);
    }

    for (int j = 0; j < pairs.size(); ++j) {
        if (!move(run.tempPaths.at(j), run.newPaths.at(j), errors)) {
            errors << QCoreApplication::translate("BatchRename", "No se pudo renombrar %1 a %2")
                          .arg(fileName(run.oldPaths.at(j)), fileName(run.newPaths.at(j)));
            rollBack(run, errors);
            return false;
        }
        run.at[j] = run.newPaths.at(j);
    }
    return true;
}

namespace Testing {

void setMoveHook(MoveHook hook)
{
    moveHook() = std::move(hook);
}

} // namespace Testing

} // namespace BatchRename
