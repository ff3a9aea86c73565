// StagedFile: a new file made under a hidden temporary name beside its
// target and moved into place only once it is complete, so that neither a
// failure nor a crash leaves a half-written file under the final name, and
// an earlier file of that name is given up only for a finished one.
//
// The temporary file (".tzn-<random>-<target name>", or ".tzn-<random>.<suffix>"
// when that would be too long) is created empty and exclusively in the
// target's folder, with the mode a new file gets from the umask; it keeps
// the target's suffix, for writers and programs that pick the format by
// it. The writer opens path() and writes there; commit() moves it to the
// target. Until then, and after a failed commit, the destructor removes it.
//
// Threads: no shared state; any thread (the trash calls of FileOps are
// thread-safe).
//
// Failures: isValid() false when the temporary file could not be made
// (missing folder, no permission); commit() false. No message: the callers
// word their own.
#pragma once

#include <QString>

class StagedFile {
public:
    explicit StagedFile(const QString& target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool isValid() const { return !m_temp.isEmpty(); }
    QString path() const { return m_temp; }
    QString target() const { return m_target; }

    // Moves the temporary file to the target. An item already at the target
    // makes this fail unless `replace` is set; then that item goes to the
    // trash first (`pathInTrash`, may be null, gets its place there) and
    // comes back when the move fails.
    bool commit(bool replace, QString* pathInTrash = nullptr);

private:
    QString m_target;
    QString m_temp;
};
