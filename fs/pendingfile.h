// FileOps::PendingFile: a new regular file that takes its final name only
// once it is complete, so that neither a failure nor a crash ever leaves a
// half-written file under that name.
//
// Where the file system can (ext4, XFS, Btrfs, tmpfs), the file is made
// without any name in the target's folder (O_TMPFILE) and linked in under
// its name when complete: a crash leaves nothing behind at all. Elsewhere
// (FAT, network file systems) it is written under a hidden part name of
// this process beside the target (".tzn-part-…", see fileops_parts.cpp),
// which the next start or the next copy into that folder removes if a
// crash left it.
//
// Any thread; one object per file, used by one thread at a time. The
// destructor discards a file that was not placed.
#pragma once

#include <QByteArray>

namespace FileOps {

class PendingFile {
public:
    // `target`: the final path, native (FileOps::encodePath).
    explicit PendingFile(const QByteArray& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Creates the file with `mode`, less the process's umask as for any
    // new file. 0 or an errno value.
    int create(unsigned mode = 0600);
    // The descriptor to write to (and to set modes and times on) until the
    // file is placed; -1 before create().
    int handle() const { return m_fd; }
    bool isUnnamed() const { return m_fd >= 0 && m_part.isEmpty(); }

    // Puts the complete file at its target and closes it. Without
    // `replace` nothing that exists at the target is ever replaced, also
    // an item that appeared meanwhile (EEXIST); with it an existing file is
    // replaced in one step. 0 or an errno value; a file that could not be
    // placed is discarded.
    int place(bool replace = false);
    // Closes and removes the file, unless it was placed.
    void discard();

    // For tests: false makes every file take a hidden part name, as on a
    // file system without unnamed files. True by default.
    static void setUnnamedAllowed(bool allowed);

private:
    QByteArray m_target;
    QByteArray m_part; // the hidden name; empty for an unnamed file
    int m_fd = -1;
    bool m_placed = false;
};

} // namespace FileOps
