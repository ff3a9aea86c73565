/*
 * Steps one SFTP job at a time on the worker thread. Each call to step does a bounded amount of
 * non-blocking libssh2 work and returns kWouldBlock, kProgressed, kBroken or kFinished. A job
 * moves from Start through Open (and Stat, SetMode, Transfer or ResolveLinks as its kind needs) to
 * Close, and an upload then goes through the commit phases of finishUpload. m_requestPending marks
 * a request libssh2 has begun, which must be repeated until answered, so a cancel waits for it.
 * Results and progress reach the backend only through the shared SftpLink, as queued calls posted
 * under its mutex. SftpReadyTask reports the lane ready once the connection knows its home folder.
 */
#include "ssh/sftpjobtask.h"

#include "fs/fileops.h"
#include "fs/partfile.h"
#include "ssh/sftpbackend.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <libssh2.h>
#include <libssh2_sftp.h>

namespace {

// libssh2 keeps four buffer lengths of read requests in flight; with less than
// 1 MiB a download cannot keep the server busy.
constexpr qint64 kBufferSize = 1048576;
// A transfer step returns kProgressed once it has moved at least this many bytes (4 MiB), so one
// long transfer gives the worker thread back between steps.
constexpr qint64 kBytesPerStep = 4194304;
// At most this many readdir calls per list step; a folder of 1300 entries plus "." and ".." is
// read over three steps (512, 512, then the rest and the end).
constexpr int kReadsPerStep = 512;
// Room for one entry name from libssh2_sftp_readdir_ex, whose return value is the name's length in
// bytes.
constexpr int kNameBuffer = 4096;
// Progress reports that are not forced are at least this many milliseconds apart.
constexpr qint64 kProgressMs = 100;
// rw-r--r--, used for an upload target when no existing file lends its bits.
constexpr long kNewFileMode = 0644;
// rwxr-xr-x for folders made by MakeDir jobs.
constexpr long kNewFolderMode = 0755;
// Keeps only the read, write and execute bits of owner, group and others when a replaced file's
// mode is copied, so type, setuid, setgid and sticky bits are dropped.
constexpr unsigned long kModeBits = 0777;
// Replacing an upload's target may overwrite; a rename or moving the old
// file aside never does.
constexpr long kCommitFlags =
    LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC | LIBSSH2_SFTP_RENAME_NATIVE;
// Used by rename jobs and by the moves to and from the aside name in finishUpload.
constexpr long kNoReplaceFlags = LIBSSH2_SFTP_RENAME_ATOMIC | LIBSSH2_SFTP_RENAME_NATIVE;

// Resolves a leading "~" against the session's home: "" or "~" gives the home itself and "~/x"
// gives home + "/x". With home "/" the result is "/x", not "//x". "~user" and every other path
// stay as given.
QString expandHome(const QString& home, const QString& path)
{
    if (path.isEmpty() || path == QLatin1String("~"))
        return home;
    if (path.startsWith(QLatin1String("~/"))) {
        if (home == QLatin1String("/"))
            return path.mid(1);
        return home + path.mid(1);
    }
    return path;
}

// A name a folder listing may hold besides "." and ".."; anything else
// could lead out of the folder it is joined to.
bool isSafeName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Builds ls-style text: a type letter, or '-' for a regular file or an unknown type, then rwx for
// owner, group and others. Mode 040755 gives "drwxr-xr-x"; setuid and sticky bits are not shown.
QString permissionText(unsigned long mode)
{
    QString text(10, QLatin1Char('-'));
    switch (mode & LIBSSH2_SFTP_S_IFMT) {
    case LIBSSH2_SFTP_S_IFIFO: text[0] = QLatin1Char('p'); break;
    case LIBSSH2_SFTP_S_IFCHR: text[0] = QLatin1Char('c'); break;
    case LIBSSH2_SFTP_S_IFDIR: text[0] = QLatin1Char('d'); break;
    case LIBSSH2_SFTP_S_IFBLK: text[0] = QLatin1Char('b'); break;
    case LIBSSH2_SFTP_S_IFLNK: text[0] = QLatin1Char('l'); break;
    case LIBSSH2_SFTP_S_IFSOCK: text[0] = QLatin1Char('s'); break;
    default: break;
    }
    static const char kLetters[] = "rwxrwxrwx";
    for (int i = 0; i < 9; ++i) {
        // Bit i is 0400 shifted right i places: i = 0 tests 0400 (owner read) and i = 8 tests 0001
        // (others execute).
        if (mode & (0400UL >> i))
            text[i + 1] = QLatin1Char(kLetters[i]);
    }
    return text;
}

// The flag bits decide which fields are set. An entry whose permissions flag is missing keeps
// VfsEntry's defaults for isDir, isSymLink and permissions.
VfsEntry entryFrom(const QString& name, const QString& path, const LIBSSH2_SFTP_ATTRIBUTES& a)
{
    VfsEntry entry;
    entry.name = name;
    entry.path = path;
    if (a.flags & LIBSSH2_SFTP_ATTR_SIZE)
        entry.size = qint64(a.filesize);
    if (a.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS) {
        // A link has the link type, so isDir is false here; for listings resolveLinks sets it
        // later.
        entry.isDir = LIBSSH2_SFTP_S_ISDIR(a.permissions);
        entry.isSymLink = LIBSSH2_SFTP_S_ISLNK(a.permissions);
        entry.permissions = permissionText(a.permissions);
    }
    if (a.flags & LIBSSH2_SFTP_ATTR_ACMODTIME)
        entry.modified = QDateTime::fromSecsSinceEpoch(qint64(a.mtime));
    return entry;
}

// Maps an SFTP status code to a short reason; every code not listed falls to the generic refusal.
QString statusReason(unsigned long status)
{
    switch (status) {
    case LIBSSH2_FX_NO_SUCH_FILE:
    case LIBSSH2_FX_NO_SUCH_PATH:
        return SftpBackend::tr("no existe");
    case LIBSSH2_FX_PERMISSION_DENIED:
        return SftpBackend::tr("permiso denegado");
    case LIBSSH2_FX_FILE_ALREADY_EXISTS:
        return SftpBackend::tr("ya existe");
    case LIBSSH2_FX_NO_SPACE_ON_FILESYSTEM:
    case LIBSSH2_FX_QUOTA_EXCEEDED:
        return SftpBackend::tr("no hay espacio en el servidor");
    case LIBSSH2_FX_DIR_NOT_EMPTY:
        return SftpBackend::tr("la carpeta no está vacía");
    case LIBSSH2_FX_NOT_A_DIRECTORY:
        return SftpBackend::tr("no es una carpeta");
    default:
        return SftpBackend::tr("el servidor rechazó la operación");
    }
}

QString failureText(const QString& action, const QString& path, const QString& reason)
{
    return QStringLiteral("%1 %2: %3").arg(action, FileOps::readablePath(path), reason);
}

// "%1 %2: %3" with the reason of the server's last answer.
QString sftpError(SshConnection& c, const QString& action, const QString& path)
{
    QString reason;
    // The server's status code is read only when the last libssh2 error was an SFTP protocol
    // error. For any other error, such as a timeout or a channel failure, the connection's own
    // last error text is used.
    if (c.ssh && libssh2_session_last_errno(c.ssh) == LIBSSH2_ERROR_SFTP_PROTOCOL && c.sftp())
        reason = statusReason(libssh2_sftp_last_error(c.sftp()));
    else
        reason = c.lastError();
    return failureText(action, path, reason);
}

// Local paths are shown with the platform's own separators.
QString localText(const QString& path)
{
    return FileOps::readablePath(QDir::toNativeSeparators(path));
}

} // namespace

// When set, the next upload that has moved its old file aside fails its second commit without
// asking the server. exchange clears the flag, so only one upload takes the RestoreTarget path.
std::atomic<bool> SftpJobTask::failNextSecondRename{false};

SftpJobTask::SftpJobTask(std::shared_ptr<SftpLink> link, quint64 id, int kind, const QString& remotePath,
                         const QString& otherPath, int lane)
    : m_link(std::move(link))
    , m_id(id)
    , m_kind(kind)
    , m_remotePath(remotePath)
    , m_otherPath(otherPath)
    , m_lane(lane)
{
}

SftpJobTask::~SftpJobTask()
{
    delete m_saveFile; // an uncommitted download is discarded with it
    delete m_sourceFile;
}

// The first call resolves "~" and encodes the path once; later calls reuse m_resolvedPath and
// m_resolvedUtf8. After finish() has run, every call returns kFinished.
int SftpJobTask::step(SshConnection& c)
{
    if (m_finished)
        return kFinished;
    if (m_phase == Start) {
        m_resolvedPath = expandHome(c.home, m_remotePath);
        // Names go back with the bytes the server listed them with.
        m_resolvedUtf8 = FileOps::encodePath(m_resolvedPath);
        m_phase = Open;
        m_progressTimer.start();
    }
    // An upload that is putting its file in place is not cancelled any more.
    if (m_phase >= Commit && m_phase <= RemoveAside)
        return finishUpload(c);
    // A cancel is honoured only between requests, never while one is in flight. An open handle is
    // closed first, so the job ends in closeHandle with the cancel text. An upload with a partial
    // file then goes through RemovePartial.
    if (cancelled && m_phase != Close && !m_requestPending) {
        m_message = SftpBackend::cancelledText();
        dropLocal();
        if (m_handle) {
            m_phase = Close;
            return closeHandle(c);
        }
        finish(false, m_message, false);
        return kFinished;
    }
    // Close is entered again after closeHandle returned kWouldBlock.
    if (m_phase == Close)
        return closeHandle(c);
    // The remaining kinds (DeleteFile, RemoveDir, MakeDir, Rename) are one request each.
    switch (m_kind) {
    case SftpBackend::Job::List: return list(c);
    case SftpBackend::Job::Download: return retr(c);
    case SftpBackend::Job::Upload: return stor(c);
    case SftpBackend::Job::Inspect: return inspect(c);
    default: return simple(c);
    }
}

// Opens the folder, reads names in batches, then resolves links and closes the handle. Entry paths
// are the resolved folder plus the name, so listing "~" with home /home/u gives entries such as
// /home/u/x.
int SftpJobTask::list(SshConnection& c)
{
    if (m_phase == Open) {
        m_handle = libssh2_sftp_open_ex(c.sftp(), m_resolvedUtf8.constData(), unsigned(m_resolvedUtf8.size()), 0, 0,
                                        LIBSSH2_SFTP_OPENDIR);
        if (!m_handle) {
            const int code = libssh2_session_last_errno(c.ssh);
            if (code == LIBSSH2_ERROR_EAGAIN) {
                m_requestPending = true;
                return kWouldBlock;
            }
            m_requestPending = false;
            return failed(c, code, SftpBackend::tr("No se pudo listar"));
        }
        m_requestPending = false;
        m_phase = Transfer;
    }
    if (m_phase == Transfer) {
        // A folder that already ends in '/' gets no second one: "/" + "etc" gives "/etc".
        const QString prefix = m_resolvedPath.endsWith(QLatin1Char('/')) ? m_resolvedPath
                                                                          : m_resolvedPath + QLatin1Char('/');
        char name[kNameBuffer];
        int named = 0;
        for (int reads = 0; reads < kReadsPerStep; ++reads) {
            LIBSSH2_SFTP_ATTRIBUTES attributes;
            const int rc = libssh2_sftp_readdir_ex(m_handle, name, sizeof name, nullptr, 0, &attributes);
            // Entries read so far stay in m_entries; the next step carries on with the same
            // handle.
            if (rc == LIBSSH2_ERROR_EAGAIN)
                return named == 0 ? kWouldBlock : kProgressed;
            // A read error discards everything gathered, so no partial listing is reported.
            // failed() then closes the handle.
            if (rc < 0) {
                m_entries.clear();
                m_refused.clear();
                return failed(c, rc, SftpBackend::tr("No se pudo listar"));
            }
            // 0 marks the end of the folder.
            if (rc == 0) {
                m_phase = ResolveLinks;
                break;
            }
            ++named;
            // rc is the name's length in bytes.
            const QString entryName = FileOps::decodePath(QByteArray(name, rc));
            if (entryName == QLatin1String(".") || entryName == QLatin1String(".."))
                continue;
            // Refused names are reported apart through m_refused and are never joined to the
            // prefix.
            if (!isSafeName(entryName)) {
                m_refused.append(entryName);
                continue;
            }
            m_entries.append(entryFrom(entryName, prefix + entryName, attributes));
        }
        // The batch limit was reached before the end; more names remain.
        if (m_phase == Transfer)
            return kProgressed;
    }
    return resolveLinks(c);
}

// For each link, a stat that follows it decides isDir, so a link to a folder can be opened like a
// folder while isSymLink stays true. m_linkIndex keeps the place across kWouldBlock returns. A
// link whose target cannot be stat'ed keeps isDir false and the listing still succeeds; only a
// connection error stops it.
int SftpJobTask::resolveLinks(SshConnection& c)
{
    while (m_linkIndex < m_entries.size()) {
        VfsEntry& entry = m_entries[m_linkIndex];
        if (!entry.isSymLink) {
            ++m_linkIndex;
            continue;
        }
        const QByteArray path = FileOps::encodePath(entry.path);
        LIBSSH2_SFTP_ATTRIBUTES attributes;
        const int rc = libssh2_sftp_stat_ex(c.sftp(), path.constData(), unsigned(path.size()), LIBSSH2_SFTP_STAT,
                                            &attributes);
        if (rc == LIBSSH2_ERROR_EAGAIN) {
            m_requestPending = true;
            return kWouldBlock;
        }
        m_requestPending = false;
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
        if (rc == 0 && (attributes.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS))
            entry.isDir = LIBSSH2_SFTP_S_ISDIR(attributes.permissions);
        ++m_linkIndex;
    }
    m_phase = Close;
    return closeHandle(c);
}

// Writes into a PartFile for the local target, opens the remote file, asks its size for progress,
// then copies until read returns 0. The part file is made only once, so a kWouldBlock on the
// remote open does not make it again. A relative local path is taken against the process's current
// folder.
int SftpJobTask::retr(SshConnection& c)
{
    if (m_phase == Open) {
        if (!m_saveFile) {
            m_saveFile = new PartFile(QDir::isAbsolutePath(m_otherPath) ? m_otherPath
                                                                         : QDir::current().absoluteFilePath(m_otherPath));
            if (!m_saveFile->open()) {
                delete m_saveFile;
                m_saveFile = nullptr;
                finish(false, SftpBackend::tr("No se puede escribir: %1").arg(localText(m_otherPath)), false);
                return kFinished;
            }
        }
        m_handle = libssh2_sftp_open_ex(c.sftp(), m_resolvedUtf8.constData(), unsigned(m_resolvedUtf8.size()),
                                        LIBSSH2_FXF_READ, 0, LIBSSH2_SFTP_OPENFILE);
        if (!m_handle) {
            const int code = libssh2_session_last_errno(c.ssh);
            if (code == LIBSSH2_ERROR_EAGAIN) {
                m_requestPending = true;
                return kWouldBlock;
            }
            m_requestPending = false;
            return failed(c, code, SftpBackend::tr("No se pudo abrir"));
        }
        m_requestPending = false;
        m_phase = Stat;
    }
    if (m_phase == Stat) {
        LIBSSH2_SFTP_ATTRIBUTES attributes;
        const int rc = libssh2_sftp_fstat_ex(m_handle, &attributes, 0);
        if (rc == LIBSSH2_ERROR_EAGAIN) {
            m_requestPending = true;
            return kWouldBlock;
        }
        m_requestPending = false;
        // An fstat that fails for another reason is not fatal: m_total stays unset and the copy
        // goes on.
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
        if (rc == 0 && (attributes.flags & LIBSSH2_SFTP_ATTR_SIZE))
            m_total = qint64(attributes.filesize);
        m_buffer.resize(kBufferSize);
        m_phase = Transfer;
    }
    qint64 moved = 0;
    for (;;) {
        const ssize_t n = libssh2_sftp_read(m_handle, m_buffer.data(), size_t(m_buffer.size()));
        // After some data, EAGAIN ends the step as progress; reading resumes on the next step.
        if (n == LIBSSH2_ERROR_EAGAIN)
            return moved == 0 ? kWouldBlock : kProgressed;
        if (n < 0)
            return failed(c, int(n), SftpBackend::tr("Error al descargar"));
        // End of file. The part file is committed in closeHandle, after the remote handle is
        // closed.
        if (n == 0) {
            m_phase = Close;
            return closeHandle(c);
        }
        // A local write failure still closes the remote handle before the job fails. closeHandle
        // reports the message set here, and dropLocal has already removed the part file.
        if (!m_saveFile->write(m_buffer.constData(), n)) {
            m_message = SftpBackend::tr("No se puede escribir: %1").arg(localText(m_otherPath));
            dropLocal();
            m_phase = Close;
            return closeHandle(c);
        }
        m_transferred += n;
        moved += n;
        progress(m_transferred, m_total, false);
        if (moved >= kBytesPerStep)
            return kProgressed;
    }
}

// Opens the local source, stats the remote target once, writes everything to
// "<target>.tzn-parcial", then closeHandle hands the job to finishUpload. m_sourceFile, m_checked
// and m_partialUtf8 let a repeated Open phase after kWouldBlock skip the work already done.
int SftpJobTask::stor(SshConnection& c)
{
    if (m_phase == Open) {
        if (!m_sourceFile) {
            m_sourceFile = new QFile;
            if (!PartFile::openForReading(m_sourceFile, m_otherPath)) {
                delete m_sourceFile;
                m_sourceFile = nullptr;
                finish(false, SftpBackend::tr("No se puede leer: %1").arg(localText(m_otherPath)), false);
                return kFinished;
            }
            m_total = m_sourceFile->size();
        }
        if (!m_checked) {
            // The file being replaced gives its permission bits to the new
            // one; a folder is never replaced by a file.
            LIBSSH2_SFTP_ATTRIBUTES attributes;
            const int rc = libssh2_sftp_stat_ex(c.sftp(), m_resolvedUtf8.constData(), unsigned(m_resolvedUtf8.size()),
                                                LIBSSH2_SFTP_STAT, &attributes);
            if (rc == LIBSSH2_ERROR_EAGAIN) {
                m_requestPending = true;
                return kWouldBlock;
            }
            m_requestPending = false;
            // Other stat errors, such as a target that does not exist, mean the file is new and
            // gets kNewFileMode.
            if (rc < 0 && SshConnection::isConnectionError(rc))
                return kBroken;
            m_checked = true;
            if (rc == 0 && (attributes.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS)) {
                if (LIBSSH2_SFTP_S_ISDIR(attributes.permissions)) {
                    dropLocal();
                    finish(false,
                           failureText(SftpBackend::tr("No se pudo reemplazar"), m_resolvedPath,
                                       SftpBackend::tr("es una carpeta")),
                           false);
                    return kFinished;
                }
                // An old mode of 0100640 gives 0640.
                m_targetMode = int(attributes.permissions & kModeBits);
            }
        }
        // Built once, so an open retried after kWouldBlock uses the same name.
        if (m_partialUtf8.isEmpty())
            m_partialUtf8 = m_resolvedUtf8 + ".tzn-parcial";
        // TRUNC: a partial file left by an earlier try is written again from the start.
        m_handle = libssh2_sftp_open_ex(c.sftp(), m_partialUtf8.constData(), unsigned(m_partialUtf8.size()),
                                        LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | LIBSSH2_FXF_TRUNC,
                                        m_targetMode >= 0 ? long(m_targetMode) : kNewFileMode,
                                        LIBSSH2_SFTP_OPENFILE);
        if (!m_handle) {
            const int code = libssh2_session_last_errno(c.ssh);
            if (code == LIBSSH2_ERROR_EAGAIN) {
                m_requestPending = true;
                return kWouldBlock;
            }
            m_requestPending = false;
            // Nothing was created, so no partial file is later removed or named in a message.
            m_partialUtf8.clear();
            return failed(c, code, SftpBackend::tr("No se pudo crear"));
        }
        m_requestPending = false;
        m_buffer.resize(kBufferSize);
        // SetMode runs only when an old file lends its bits.
        m_phase = m_targetMode >= 0 ? SetMode : Transfer;
    }
    if (m_phase == SetMode) {
        // Exactly the old bits: creating the file let the server's umask
        // take some away.
        LIBSSH2_SFTP_ATTRIBUTES attributes {};
        attributes.flags = LIBSSH2_SFTP_ATTR_PERMISSIONS;
        attributes.permissions = static_cast<unsigned long>(m_targetMode);
        const int rc = libssh2_sftp_fsetstat(m_handle, &attributes);
        if (rc == LIBSSH2_ERROR_EAGAIN) {
            m_requestPending = true;
            return kWouldBlock;
        }
        m_requestPending = false;
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
        m_phase = Transfer;
    }
    qint64 moved = 0;
    for (;;) {
        // The buffer is refilled only after every byte in it has been sent; a short write leaves
        // the rest at m_bufferPos for the next call.
        if (m_bufferPos == m_bufferFill) {
            m_bufferPos = 0;
            m_bufferFill = m_sourceFile->read(m_buffer.data(), m_buffer.size());
            // A local read error closes the remote handle; closeHandle then sees m_message and
            // removes the partial file through RemovePartial.
            if (m_bufferFill < 0) {
                m_bufferFill = 0;
                m_message = SftpBackend::tr("No se puede leer: %1").arg(localText(m_otherPath));
                m_phase = Close;
                return closeHandle(c);
            }
            // End of the local file: close the handle, then commit.
            if (m_bufferFill == 0) {
                m_phase = Close;
                return closeHandle(c);
            }
        }
        const ssize_t n = libssh2_sftp_write(m_handle, m_buffer.constData() + m_bufferPos,
                                             size_t(m_bufferFill - m_bufferPos));
        // A write of 0 bytes is treated like EAGAIN, so the loop does not spin within one step.
        if (n == LIBSSH2_ERROR_EAGAIN || n == 0)
            return moved == 0 ? kWouldBlock : kProgressed;
        if (n < 0)
            return failed(c, int(n), SftpBackend::tr("Error al subir"));
        m_bufferPos += n;
        m_transferred += n;
        moved += n;
        progress(m_transferred, m_total, false);
        if (moved >= kBytesPerStep)
            return kProgressed;
    }
}

// Sends one request, repeated while libssh2 answers EAGAIN. A rename first checks that its target
// does not exist.
int SftpJobTask::simple(SshConnection& c)
{
    LIBSSH2_SFTP* sftp = c.sftp();
    const char* path = m_resolvedUtf8.constData();
    const unsigned length = unsigned(m_resolvedUtf8.size());
    if (m_kind == SftpBackend::Job::Rename && !m_checked) {
        // Never rename over an entry: some servers would replace it.
        const QString target = expandHome(c.home, m_otherPath);
        m_otherUtf8 = FileOps::encodePath(target);
        LIBSSH2_SFTP_ATTRIBUTES attributes;
        // LSTAT, so a dangling link at the target also counts as an existing entry.
        const int rc = libssh2_sftp_stat_ex(sftp, m_otherUtf8.constData(), unsigned(m_otherUtf8.size()),
                                            LIBSSH2_SFTP_LSTAT, &attributes);
        if (rc == LIBSSH2_ERROR_EAGAIN) {
            m_requestPending = true;
            return kWouldBlock;
        }
        m_requestPending = false;
        // Any answer about the target means it exists, and the job fails without renaming.
        if (rc == 0) {
            finish(false, failureText(SftpBackend::tr("No se pudo renombrar"), target, SftpBackend::tr("ya existe")),
                   false);
            return kFinished;
        }
        // Other errors, such as no such file, let the rename go ahead. m_checked stops the check
        // from running again while the rename itself is repeated.
        if (SshConnection::isConnectionError(rc))
            return kBroken;
        m_checked = true;
    }

    int rc = 0;
    QString action;
    switch (m_kind) {
    case SftpBackend::Job::DeleteFile:
        rc = libssh2_sftp_unlink_ex(sftp, path, length);
        action = SftpBackend::tr("No se pudo eliminar");
        break;
    case SftpBackend::Job::RemoveDir:
        rc = libssh2_sftp_rmdir_ex(sftp, path, length);
        action = SftpBackend::tr("No se pudo eliminar");
        break;
    case SftpBackend::Job::MakeDir:
        rc = libssh2_sftp_mkdir_ex(sftp, path, length, kNewFolderMode);
        action = SftpBackend::tr("No se pudo crear");
        break;
    default:
        // kNoReplaceFlags has no OVERWRITE, a second guard behind the check above.
        rc = libssh2_sftp_rename_ex(sftp, path, length, m_otherUtf8.constData(), unsigned(m_otherUtf8.size()),
                                    kNoReplaceFlags);
        action = SftpBackend::tr("No se pudo renombrar");
        break;
    }
    if (rc == LIBSSH2_ERROR_EAGAIN) {
        m_requestPending = true;
        return kWouldBlock;
    }
    m_requestPending = false;
    if (rc < 0)
        return failed(c, rc, action);
    finish(true, QString(), false);
    return kFinished;
}

// LSTAT describes the path itself. The name is the part after the last '/': "/srv/a" gives "a",
// and "/" gives an empty name.
int SftpJobTask::inspect(SshConnection& c)
{
    LIBSSH2_SFTP_ATTRIBUTES attributes;
    const int rc = libssh2_sftp_stat_ex(c.sftp(), m_resolvedUtf8.constData(), unsigned(m_resolvedUtf8.size()),
                                        LIBSSH2_SFTP_LSTAT, &attributes);
    if (rc == LIBSSH2_ERROR_EAGAIN) {
        m_requestPending = true;
        return kWouldBlock;
    }
    m_requestPending = false;
    if (rc < 0)
        return failed(c, rc, SftpBackend::tr("No se pudo abrir"));
    const int slash = m_resolvedPath.lastIndexOf(QLatin1Char('/'));
    m_entries = {entryFrom(m_resolvedPath.mid(slash + 1), m_resolvedPath, attributes)};
    finish(true, QString(), false);
    return kFinished;
}

// Every job that opened a handle ends here. An upload with a partial file goes on to Commit, or to
// RemovePartial when a message is set. Otherwise a set m_message fails the job, and a download's
// part file is committed before success is reported.
int SftpJobTask::closeHandle(SshConnection& c)
{
    Q_UNUSED(c);
    if (m_handle) {
        const int rc = libssh2_sftp_close_handle(m_handle);
        if (rc == LIBSSH2_ERROR_EAGAIN)
            return kWouldBlock;
        m_handle = nullptr;
        // A close error other than a lost connection is ignored, and the job goes on to its
        // outcome.
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
    }
    if (m_kind == SftpBackend::Job::Upload && !m_partialUtf8.isEmpty()) {
        m_phase = m_message.isEmpty() ? Commit : RemovePartial;
        return finishUpload(c);
    }
    if (!m_message.isEmpty()) {
        dropLocal();
        finish(false, m_message, false);
        return kFinished;
    }
    if (m_saveFile) {
        // One rename puts the whole file in place; no sync, as for any copy.
        const bool committed = m_saveFile->commit();
        delete m_saveFile;
        m_saveFile = nullptr;
        if (!committed) {
            finish(false, SftpBackend::tr("No se puede escribir: %1").arg(localText(m_otherPath)), false);
            return kFinished;
        }
    }
    delete m_sourceFile;
    m_sourceFile = nullptr;
    // A final forced report with done equal to total, even when the remote size was unknown.
    if (m_kind == SftpBackend::Job::Download || m_kind == SftpBackend::Job::Upload)
        progress(m_transferred, m_transferred, true);
    finish(true, QString(), false);
    return kFinished;
}

// Putting an upload in place. Servers that will not rename over a file
// (OpenSSH among them) take the long road: the old file is moved aside, the
// new one into place, and only then the old one removed; when the new one
// cannot be put in place the old one goes back.
int SftpJobTask::finishUpload(SshConnection& c)
{
    LIBSSH2_SFTP* sftp = c.sftp();
    // Decoded once per call, for the failure messages below.
    const QString partialPath = FileOps::readablePath(FileOps::decodePath(m_partialUtf8));
    int rc = 0;
    switch (m_phase) {
    case Commit:
    case CommitAgain: {
        // Commit tries one overwriting rename. Suppose a.txt.tzn-parcial onto a.txt is refused:
        // a.txt moves to a.txt.tzn-anterior-00a1b2c3, CommitAgain renames the partial to a.txt,
        // and RemoveAside unlinks the old copy.
        const bool failOnPurpose = m_phase == CommitAgain && !m_asideUtf8.isEmpty()
            && failNextSecondRename.exchange(false);
        if (!failOnPurpose) {
            rc = libssh2_sftp_rename_ex(sftp, m_partialUtf8.constData(), unsigned(m_partialUtf8.size()),
                                        m_resolvedUtf8.constData(), unsigned(m_resolvedUtf8.size()), kCommitFlags);
            if (rc == LIBSSH2_ERROR_EAGAIN)
                return kWouldBlock;
            if (rc < 0 && SshConnection::isConnectionError(rc))
                return kBroken;
        }
        // Success; anything moved aside is still to be removed.
        if (!failOnPurpose && rc == 0) {
            m_partialUtf8.clear();
            if (!m_asideUtf8.isEmpty()) {
                m_phase = RemoveAside;
                return kProgressed;
            }
            break;
        }
        // First refusal. The aside suffix is eight hex digits, zero-padded: generate() giving 0x1f
        // yields "0000001f".
        if (m_phase == Commit) {
            m_asideUtf8 = m_resolvedUtf8 + ".tzn-anterior-"
                + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
            m_phase = MoveAside;
            return kProgressed;
        }
        // Second refusal. The message keeps the reason and tells where the uploaded data is.
        const QString reason = failOnPurpose
            ? failureText(SftpBackend::tr("No se pudo reemplazar"), m_resolvedPath,
                          SftpBackend::tr("el servidor rechazó la operación"))
            : sftpError(c, SftpBackend::tr("No se pudo reemplazar"), m_resolvedPath);
        // The uploaded data stays on the server under the temporary name.
        m_message = reason + QLatin1Char(' ') + SftpBackend::tr("Lo subido quedó en %1.").arg(partialPath);
        m_partialUtf8.clear();
        if (!m_asideUtf8.isEmpty()) {
            m_phase = RestoreTarget;
            return kProgressed;
        }
        return endFailedUpload();
    }
    // A move that fails for a reason other than a lost connection leaves nothing aside.
    // CommitAgain still tries, and if it fails the upload ends without a restore.
    case MoveAside:
        rc = libssh2_sftp_rename_ex(sftp, m_resolvedUtf8.constData(), unsigned(m_resolvedUtf8.size()),
                                    m_asideUtf8.constData(), unsigned(m_asideUtf8.size()), kNoReplaceFlags);
        if (rc == LIBSSH2_ERROR_EAGAIN)
            return kWouldBlock;
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
        if (rc < 0)
            m_asideUtf8.clear(); // nothing was moved
        m_phase = CommitAgain;
        return kProgressed;
    // Puts the old file back under its name; when that fails too, the message also tells where the
    // old file is.
    case RestoreTarget:
        rc = libssh2_sftp_rename_ex(sftp, m_asideUtf8.constData(), unsigned(m_asideUtf8.size()),
                                    m_resolvedUtf8.constData(), unsigned(m_resolvedUtf8.size()), kNoReplaceFlags);
        if (rc == LIBSSH2_ERROR_EAGAIN)
            return kWouldBlock;
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
        if (rc < 0) {
            m_message += QLatin1Char(' ')
                + SftpBackend::tr("El archivo anterior quedó en %1.")
                      .arg(FileOps::readablePath(FileOps::decodePath(m_asideUtf8)));
        }
        m_asideUtf8.clear();
        return endFailedUpload();
    // A failure to unlink the aside copy is not reported, because the new file is already in
    // place.
    case RemoveAside:
        rc = libssh2_sftp_unlink_ex(sftp, m_asideUtf8.constData(), unsigned(m_asideUtf8.size()));
        if (rc == LIBSSH2_ERROR_EAGAIN)
            return kWouldBlock;
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
        m_asideUtf8.clear();
        break;
    // After a cancel or a failed transfer, the partial file is unlinked. Any answer short of a
    // lost connection lets the job fail with m_message.
    case RemovePartial:
        rc = libssh2_sftp_unlink_ex(sftp, m_partialUtf8.constData(), unsigned(m_partialUtf8.size()));
        if (rc == LIBSSH2_ERROR_EAGAIN)
            return kWouldBlock;
        if (rc < 0 && SshConnection::isConnectionError(rc))
            return kBroken;
        return endFailedUpload();
    default:
        break;
    }
    // The new file is in place.
    delete m_sourceFile;
    m_sourceFile = nullptr;
    progress(m_transferred, m_transferred, true);
    finish(true, QString(), false);
    return kFinished;
}

// Fails the upload with m_message after releasing the local files.
int SftpJobTask::endFailedUpload()
{
    m_partialUtf8.clear();
    dropLocal();
    finish(false, m_message, false);
    return kFinished;
}

// A connection error returns kBroken without finishing the job. Any other error builds its text
// from the server's status and closes an open handle before finishing.
int SftpJobTask::failed(SshConnection& c, int code, const QString& action)
{
    if (SshConnection::isConnectionError(code))
        return kBroken;
    m_message = sftpError(c, action, m_resolvedPath);
    dropLocal();
    if (m_handle) {
        m_phase = Close;
        return closeHandle(c);
    }
    finish(false, m_message, false);
    return kFinished;
}

// Reports only once; later calls do nothing. The path is the resolved one once Start has run, else
// the path as given. The queued call checks link->backend again on the GUI thread, so a backend
// destroyed in between gets nothing. m_entries and m_refused are copied into the call.
void SftpJobTask::finish(bool ok, const QString& message, bool lost)
{
    if (m_finished)
        return;
    m_finished = true;
    const QString path = m_resolvedPath.isEmpty() ? m_remotePath : m_resolvedPath;
    std::lock_guard<std::mutex> lock(m_link->mutex);
    if (SftpBackend* backend = m_link->backend) {
        QMetaObject::invokeMethod(
            backend,
            [link = m_link, id = m_id, ok, message, lost, entries = m_entries, path, refused = m_refused] {
                if (SftpBackend* b = link->backend)
                    b->onJobFinished(id, ok, message, lost, entries, path, refused);
            },
            Qt::QueuedConnection);
    }
}

// A report that is not forced is dropped when it comes less than kProgressMs after the last one. A
// forced report always goes out, and every report sent restarts the timer.
void SftpJobTask::progress(qint64 done, qint64 total, bool force)
{
    if (!force && m_progressTimer.elapsed() < kProgressMs)
        return;
    m_progressTimer.restart();
    std::lock_guard<std::mutex> lock(m_link->mutex);
    if (SftpBackend* backend = m_link->backend) {
        QMetaObject::invokeMethod(
            backend,
            [link = m_link, id = m_id, done, total] {
                if (SftpBackend* b = link->backend)
                    b->onProgress(id, done, total);
            },
            Qt::QueuedConnection);
    }
}

// The source QFile is closed by its destructor, and the local file is left as it was.
void SftpJobTask::dropLocal()
{
    if (m_saveFile) {
        delete m_saveFile; // removes the part
        m_saveFile = nullptr;
    }
    delete m_sourceFile;
    m_sourceFile = nullptr;
}

// If finish() has already run, nothing is reported again.
void SftpJobTask::abort(const QString& reason, bool lost)
{
    // Nothing more goes to the server: an upload's temporary file stays.
    dropLocal();
    finish(false, reason, lost);
}

// Sends one close request for any open handle and forgets it, whatever the answer.
void SftpJobTask::release(SshConnection& c)
{
    Q_UNUSED(c);
    if (m_handle) {
        libssh2_sftp_close_handle(m_handle);
        m_handle = nullptr;
    }
}

SftpReadyTask::SftpReadyTask(std::shared_ptr<SftpLink> link, quint64 readiness, int lane)
    : m_link(std::move(link))
    , m_readiness(readiness)
    , m_lane(lane)
{
}

// The home is sent back with the readiness number, so the backend can ignore answers to an earlier
// connectToHost.
int SftpReadyTask::step(SshConnection& connection)
{
    // Lane 1 may open before lane 0 has found the home folder.
    if (connection.home.isEmpty())
        return kWouldBlock;
    report(true, QString(), connection.home);
    return kFinished;
}

// An aborted readiness check reports failure with the reason; whether the connection was lost is
// not passed on.
void SftpReadyTask::abort(const QString& reason, bool lost)
{
    Q_UNUSED(lost);
    report(false, reason, QString());
}

// Posts once under the link's mutex, the same way as SftpJobTask::finish, and the backend pointer
// is checked again when the call runs.
void SftpReadyTask::report(bool ok, const QString& message, const QString& home)
{
    if (m_reported)
        return;
    m_reported = true;
    std::lock_guard<std::mutex> lock(m_link->mutex);
    if (SftpBackend* backend = m_link->backend) {
        QMetaObject::invokeMethod(
            backend,
            [link = m_link, readiness = m_readiness, ok, message, home] {
                if (SftpBackend* b = link->backend)
                    b->onSftpReady(readiness, ok, message, home);
            },
            Qt::QueuedConnection);
    }
}
