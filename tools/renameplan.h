// The batch rename plan: a list of paths and a set of options become one
// planned rename per path (new name, new path, hand-written or not, and the
// problem that forbids applying the batch, if any). A computation over
// names that asks the file system only whether a target exists and whether
// two paths are one item. Runs on the calling thread; the batch rename
// dialog runs it after every change of its controls. Carrying a batch out
// is executeRenames (tools/batchrename.h).
#pragma once

#include "tools/batchrename.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QFileInfo;

namespace BatchRename {

// A plain value; a default-constructed one leaves every name unchanged.
struct Options {
    QString pattern = QStringLiteral("{name}.{ext}"); // {name} {ext} {#} {date} and runs of #
    QString find;            // replaced in the new name; empty: no replacing
    QString replace;         // replacement; with useRegex it may use \1, \2 …
    bool useRegex = false;   // find is a Perl-compatible expression
    QString start = QStringLiteral("1"); // first counter value (tools/serial.h)
    int step = 1;            // counter increase from one item to the next
    int padWidth = 2;        // width of {#} and of numbers added to repeated names
    bool continueSeries = false; // repeated names take the next names of their series
};

enum Problem {
    None = 0,
    Unchanged = 1,
    Empty = 2,
    Invalid = 3,
    Duplicate = 4,
    Exists = 5,
};

struct Item {
    QString path;     // current path, exactly as handed in
    QString newName;  // hand-written name, pattern result or series name
    QString newPath;  // newName in the folder of path
    Problem problem = None;
    bool manual = false; // newName was written by hand
};

// One item per path, in list order (the numbering order). `manualNames`
// maps a path, spelled as in `paths`, to a hand-written name; a blank one
// counts as none. An invalid regular expression is the only error: the
// result is then empty and `error` (may be null) gets the message.
QList<Item> plan(const QStringList& paths, const Options& options, QString* error = nullptr,
                 const QHash<QString, QString>& manualNames = QHash<QString, QString>());

// The new name that the pattern gives the item at `index` (0-based).
QString applyPattern(const QFileInfo& fileInfo, int index, const Options& options);

QString problemText(Problem problem);
bool isBlocking(Problem problem);

} // namespace BatchRename
