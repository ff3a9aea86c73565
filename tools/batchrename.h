// Carrying out a batch of renames as one all-or-nothing step. The undo
// history's batch command calls executeRenames in its redo with the planned
// pairs and in its undo with the pairs reversed. Runs synchronously on the
// calling thread, one move after the other.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace BatchRename {

// Renames every (current path, new path) pair; each new path lies in the
// folder of its current path. The items first move to hidden temporary
// names ".tzn-rename-<tag>-<index>" in their own folders and then to their
// new names, so that swaps and shifted series work. When any move fails,
// everything done is moved back and false is returned; `errors` gets the
// move's reason and which rename failed. Should a move back fail too, no
// item is left under a hidden temporary name when a visible one can be had
// (its old name when free, else a free numbered form of it), and `errors`
// ends with one line per item that is not at its old path, telling where
// it stands. True at once for an empty list.
bool executeRenames(const QList<std::pair<QString, QString>>& pairs, QStringList& errors);

namespace Testing {
// Tests only: called before every single move of executeRenames (both
// phases and the moves back), so a test can make the move fail for real,
// for instance by putting something at its target. Not thread-safe; set it
// while no batch runs, and reset it with an empty function.
using MoveHook = std::function<void(const QString& source, const QString& target)>;
void setMoveHook(MoveHook hook);
} // namespace Testing

} // namespace BatchRename
