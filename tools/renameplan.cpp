/*
 * Builds a batch rename plan: each path gets a hand-written name or a pattern result
 * (placeholders, runs of #, then find and replace). Repeated new names may then be moved along
 * their series, and each item is classified as empty, invalid, unchanged, repeated or already
 * existing. plan runs these steps in that order, and the order matters: continueSeries reads the
 * newName of every item, and the checks read the names continueSeries leaves. The file system is
 * consulted only through FileOps::exists and lstat identity.
 */
#include "tools/renameplan.h"

#include "fs/fileops.h"
#include "tools/serial.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <sys/stat.h>

namespace BatchRename {

namespace {

// One character test for every name of every plan, compiled once.
const QRegularExpression& forbiddenChars()
{
    // The class lists backslash, colon, star, question mark, double quote, angle brackets and
    // pipe.
    static const QRegularExpression re(QStringLiteral("[\\\\:*?\"<>|]"));
    return re;
}

// Rejects "." and "..", any slash or NUL, the forbidden characters, and a trailing space or dot
// ("a." fails). An empty name passes here; plan tests for blank names before calling this.
bool isValidName(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    if (name.contains(forbiddenChars()))
        return false;
    return !(name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.')));
}

// Whether two paths name one directory entry: the same device and inode,
// links not followed (renaming moves the link, not what it points to).
// Names are case-sensitive here, so a change of letter case is the same
// item only when the file system itself folds case.
bool sameItem(const QString& a, const QString& b)
{
    struct stat sa;
    struct stat sb;
    // A failing lstat on either path gives false, so a target that does not exist is never the
    // same item.
    if (::lstat(QFile::encodeName(a).constData(), &sa) != 0)
        return false;
    if (::lstat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Example: "photo-09.jpg" splits into base "photo-09" and ext ".jpg". The counter "09" at position
// 6 advances to "10", padded to its own width, giving "photo-10.jpg". "photo.jpg" has no counter,
// so it becomes "photo-" plus start padded to padWidth: "photo-01.jpg". With dot > 0, a
// leading-dot name keeps its whole text as base.
QString nextInSeries(const QString& name, const Options& options)
{
    QString base = name;
    QString ext;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        base = name.left(dot);
        ext = name.mid(dot);
    }
    int position = 0;
    const QString counter = Serial::trailingToken(base, &position);
    if (!counter.isEmpty()) {
        // A step below 1 would make advance return the counter unchanged, and the caller would
        // retry the same name.
        const int step = options.step < 1 ? 1 : options.step;
        return base.left(position) + Serial::padded(Serial::advance(counter, step), counter.size()) + ext;
    }
    return base + QLatin1Char('-') + Serial::padded(options.start, options.padWidth) + ext;
}

// Gives the repeated new names of the batch the following names of their
// series. Paths and names compare exactly: names are case-sensitive here.
void continueSeries(QList<Item>& items, const Options& options)
{
    // After this many tries, the last name tried is given even if taken; plan's later Duplicate
    // and Exists checks then mark it.
    constexpr int kMaxTries = 10001;
    // The key is folder plus name, so equal names in different folders never collide.
    auto keyOf = [](const Item& item, const QString& name) {
        return QFileInfo(item.path).absolutePath() + QLatin1Char('/') + name;
    };

    QHash<QString, QList<int>> groups;
    QList<QString> order; // keys by first member, so the outcome is stable
    for (int i = 0; i < items.size(); ++i) {
        const QString key = keyOf(items.at(i), items.at(i).newName);
        auto it = groups.find(key);
        if (it == groups.end()) {
            groups.insert(key, {i});
            order.append(key);
        } else {
            it->append(i);
        }
    }

    // A target that is the current path of a batch item counts as free, because that entry belongs
    // to the batch.
    QSet<QString> originals;
    for (const Item& item : items)
        originals.insert(FileOps::cleanAbsolute(item.path));

    // Names of hand-written items and names used by a single item are never handed out. Manual
    // items keep their names even when repeated.
    QSet<QString> taken;
    for (int i = 0; i < items.size(); ++i) {
        const QString key = keyOf(items.at(i), items.at(i).newName);
        if (items.at(i).manual || groups.value(key).size() == 1)
            taken.insert(key);
    }

    for (const QString& groupKey : order) {
        const QList<int> members = groups.value(groupKey);
        if (members.size() < 2)
            continue;
        // Example: three non-manual items all named "img-01.jpg" get "img-01.jpg", "img-02.jpg"
        // and "img-03.jpg", provided each is free.
        QString name = items.at(members.first()).newName;
        for (int index : members) {
            Item& item = items[index];
            if (item.manual)
                continue;
            const QDir folder = QFileInfo(item.path).dir();
            for (int tries = 1;; ++tries) {
                bool free = false;
                if (!taken.contains(keyOf(item, name))) {
                    const QString candidate = folder.filePath(name);
                    // A name is free when nothing is there, when the entry there is an original of
                    // the batch, or when it is this item itself (a case change on a case-folding
                    // file system).
                    free = !FileOps::exists(candidate)
                        || originals.contains(FileOps::cleanAbsolute(candidate))
                        || sameItem(item.path, candidate);
                }
                if (free || tries >= kMaxTries)
                    break;
                name = nextInSeries(name, options);
            }
            item.newName = name;
            taken.insert(keyOf(item, name));
            // The next member starts past the name just given.
            name = nextInSeries(name, options);
        }
    }
}

QString patternResult(const QFileInfo& fileInfo, int index, const Options& options,
                      const QRegularExpression* findRe)
{
    QString name;
    QString ext;
    // A real folder keeps its whole name with no extension split. Links and files split at the
    // last dot. A name with nothing before its only dot, such as ".bashrc", gives an empty base
    // and is kept whole, without extension.
    if (fileInfo.isDir() && !fileInfo.isSymLink()) {
        name = fileInfo.fileName();
    } else {
        name = fileInfo.completeBaseName();
        ext = fileInfo.suffix();
        if (name.isEmpty()) {
            name = fileInfo.fileName();
            ext.clear();
        }
    }

    const QDateTime modified = fileInfo.lastModified();
    // An invalid modification time makes {date} empty.
    const QString date = modified.isValid() ? modified.toLocalTime().toString(QStringLiteral("yyyyMMdd")) : QString();

    // Example: start "1", step 2, index 3 gives "7". Start "a", step 1, index 2 gives "c".
    const QString counter = Serial::advance(options.start, index * options.step);

    QString text = options.pattern;
    int i = 0;
    // Each run of # becomes the counter padded to the run's length: "IMG_###" with counter "7"
    // gives "IMG_007". A # right after "{" is stepped over, leaving "{#}" for the padWidth
    // replacement below.
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char('#')) {
            ++i;
            continue;
        }
        if (i > 0 && text.at(i - 1) == QLatin1Char('{')) {
            i += 2; // the "#}" of "{#}"
            continue;
        }
        int end = i;
        while (end < text.size() && text.at(end) == QLatin1Char('#'))
            ++end;
        const QString number = Serial::padded(counter, end - i);
        text.replace(i, end - i, number);
        i += number.size();
    }

    const QString numberText = Serial::padded(counter, options.padWidth);
    // With no extension, ".{ext}" goes away entirely, so the default "{name}.{ext}" turns "README"
    // into "README" and not "README.".
    if (ext.isEmpty())
        text.remove(QStringLiteral(".{ext}"));
    text.replace(QStringLiteral("{name}"), name);
    text.replace(QStringLiteral("{ext}"), ext);
    text.replace(QStringLiteral("{#}"), numberText);
    text.replace(QStringLiteral("{date}"), date);

    // Find and replace runs on the finished name, after every placeholder is filled in.
    if (!options.find.isEmpty()) {
        if (options.useRegex) {
            // plan passes its once-compiled expression; applyPattern passes null, so each of its
            // calls compiles options.find again.
            if (findRe)
                text.replace(*findRe, options.replace);
            else
                text.replace(QRegularExpression(options.find), options.replace);
        } else {
            text.replace(options.find, options.replace);
        }
    }
    return text;
}

} // namespace

QString applyPattern(const QFileInfo& fileInfo, int index, const Options& options)
{
    return patternResult(fileInfo, index, options, nullptr);
}

QList<Item> plan(const QStringList& paths, const Options& options, QString* error,
                 const QHash<QString, QString>& manualNames)
{
    if (error)
        error->clear();

    // The expression is checked once, before any item is built; an invalid one ends the plan with
    // no items.
    QRegularExpression findRe;
    const bool regex = options.useRegex && !options.find.isEmpty();
    if (regex) {
        findRe.setPattern(options.find);
        if (!findRe.isValid()) {
            if (error)
                *error = QCoreApplication::translate("BatchRename", "Expresión regular inválida: %1").arg(findRe.errorString());
            return {};
        }
    }

    QList<Item> items;
    items.reserve(paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        Item item;
        item.path = paths.at(i);
        const QString typed = manualNames.value(item.path);
        // A blank hand-written name falls back to the pattern.
        if (!typed.trimmed().isEmpty()) {
            item.newName = typed;
            item.manual = true;
        } else {
            item.newName = patternResult(QFileInfo(item.path), i, options, regex ? &findRe : nullptr);
        }
        items.append(item);
    }

    if (options.continueSeries)
        continueSeries(items, options);

    // The first matching test sets the problem, in the order Empty, Invalid, Unchanged, None.
    for (Item& item : items) {
        const QFileInfo info(item.path);
        item.newPath = info.dir().filePath(item.newName);
        if (item.newName.trimmed().isEmpty())
            item.problem = Empty;
        else if (!isValidName(item.newName))
            item.problem = Invalid;
        else if (item.newName == info.fileName())
            item.problem = Unchanged;
        else
            item.problem = None;
    }

    // Paths compare exactly: names are case-sensitive on this system, so
    // "a.txt" and "A.txt" are two names. Identity of existing items is by
    // device and inode.
    QSet<QString> sources;
    // Only items that will actually move count as sources, so their current paths may be taken by
    // others.
    for (const Item& item : items) {
        if (item.problem == None)
            sources.insert(FileOps::cleanAbsolute(item.path));
    }

    // Unchanged items keep their path, so they count as targets too. If b.txt is renamed to an
    // unchanged a.txt, both items become Duplicate.
    QHash<QString, QList<int>> targets;
    for (int i = 0; i < items.size(); ++i) {
        const Problem p = items.at(i).problem;
        if (p == None || p == Unchanged)
            targets[FileOps::cleanAbsolute(items.at(i).newPath)].append(i);
    }
    for (const QList<int>& group : std::as_const(targets)) {
        if (group.size() < 2)
            continue;
        for (int i : group)
            items[i].problem = Duplicate;
    }

    // Exists is checked only for items still at None, and only when their target is neither a
    // source moving away nor the item itself.
    for (Item& item : items) {
        if (item.problem != None || !FileOps::exists(item.newPath))
            continue;
        if (sources.contains(FileOps::cleanAbsolute(item.newPath)) || sameItem(item.path, item.newPath))
            continue;
        item.problem = Exists;
    }
    return items;
}

QString problemText(Problem problem)
{
    switch (problem) {
    case None:
        return QString();
    case Unchanged:
        return QCoreApplication::translate("BatchRename", "Sin cambios");
    case Empty:
        return QCoreApplication::translate("BatchRename", "Nombre vacío");
    case Invalid:
        return QCoreApplication::translate("BatchRename", "Nombre inválido");
    case Duplicate:
        return QCoreApplication::translate("BatchRename", "Nombre repetido");
    case Exists:
        return QCoreApplication::translate("BatchRename", "Ya existe");
    }
    return QString();
}

bool isBlocking(Problem problem)
{
    // Relies on the enum order: None and Unchanged never block, while Empty through Exists always
    // do.
    return problem > Unchanged;
}

} // namespace BatchRename
