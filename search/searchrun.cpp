// Search::run: the walk of the folder tree, the cheap tests (name,
// extension, size, date), the batches, and the hand-over to the readers
// when content or metadata is asked.
//
// The walk reads folders with readdir and classifies entries by their
// directory type, so a name that fails the name test costs no stat call.
// Rules: dot names are hidden (not listed, not entered) unless asked for; a
// symbolic link counts as what it points to, is never followed into a
// folder, and a dangling one is left out; device files, pipes and sockets
// are never listed. Folders that cannot be read are counted.
#include "search/search.h"

#include "search/readers_p.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Search {

namespace {

constexpr int kPollEvery = 64;
constexpr qsizetype kBatchLimit = 256;
constexpr qint64 kBatchMs = 100;
constexpr int kDrainWaitMs = 100;
// Candidates go to the readers in small groups: one lock and one wake-up
// per group instead of per file.
constexpr size_t kHandOver = 32;

qint64 msecsOf(const struct stat& st)
{
    return qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
}

// An open folder; closed with the object.
class FolderReader {
public:
    FolderReader(const QByteArray& path, bool followLink)
    {
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
        if (fd < 0) {
            m_error = errno;
            return;
        }
        m_dir = ::fdopendir(fd);
        if (!m_dir) {
            m_error = errno;
            ::close(fd);
        }
    }
    ~FolderReader()
    {
        if (m_dir)
            ::closedir(m_dir);
    }
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    bool isOpen() const { return m_dir != nullptr; }
    int error() const { return m_error; }
    int fd() const { return ::dirfd(m_dir); }
    // Null at the end of the folder or on a read error (error() then set).
    const struct dirent* next()
    {
        errno = 0;
        const struct dirent* entry = ::readdir(m_dir);
        if (!entry && errno != 0)
            m_error = errno;
        return entry;
    }

private:
    DIR* m_dir = nullptr;
    int m_error = 0;
};

// A folder that vanished or was replaced since it was listed is no read
// failure.
bool countsAsUnreadable(int error)
{
    return error != 0 && error != ENOENT && error != ENOTDIR && error != ELOOP;
}

struct Folder {
    QByteArray encoded; // ends with '/'
    QString path;       // ends with '/'
};

} // namespace

Summary run(const Options& options, const CancelCheck& isCancelled, const BatchSink& onBatch)
{
    Summary summary;
    if (!validate(options).isEmpty())
        return summary;

    const bool hasName = !options.namePattern.trimmed().isEmpty();
    const QRegularExpression nameExpression = hasName ? nameRegex(options.namePattern, options.useRegex)
                                                      : QRegularExpression();
    const bool hasExtension = !options.extensions.trimmed().isEmpty();
    const QRegularExpression extensionExpression = hasExtension ? extensionRegex(options.extensions)
                                                                : QRegularExpression();
    const bool hasSizeCriterion =
        options.minSize > 0 || options.maxSize != std::numeric_limits<qint64>::max();
    const bool hasDateCriterion = options.modifiedFrom.isValid() || options.modifiedTo.isValid();
    const qint64 lowerTime = options.modifiedFrom.isValid() ? options.modifiedFrom.toMSecsSinceEpoch()
                                                            : std::numeric_limits<qint64>::min();
    const qint64 upperTime = options.modifiedTo.isValid() ? options.modifiedTo.toMSecsSinceEpoch()
                                                          : std::numeric_limits<qint64>::max();
    const bool listFolders = options.includeFolders && !hasExtension && options.content.isEmpty()
        && options.metadata.isEmpty() && !hasSizeCriterion;
    const bool useReaders = !options.content.isEmpty() || !options.metadata.isEmpty();
    // Without size and date criteria the readers learn size and time from
    // the files they open; the walk then needs no stat for regular files.
    const bool readersStat = useReaders && !hasSizeCriterion && !hasDateCriterion;

    std::unique_ptr<Detail::Readers> readers;
    if (useReaders)
        readers = std::make_unique<Detail::Readers>(qBound(1, QThread::idealThreadCount(), 8),
                                                    Detail::Matcher(options, isCancelled), isCancelled);

    QList<Hit> batch;
    QElapsedTimer batchTimer;
    // The interval runs from the last batch handed on: a flush with nothing
    // to hand on leaves it running, so hits the readers accept just after
    // it still go out at the next poll.
    const auto flush = [&] {
        if (batch.isEmpty())
            return;
        onBatch(batch);
        batch.clear();
        batchTimer.restart();
    };
    const auto collect = [&] {
        if (readers)
            batch.append(readers->take());
    };
    std::vector<Hit> handOver;
    const auto handOverCandidates = [&] {
        if (handOver.empty())
            return;
        readers->enqueue(handOver);
        handOver.clear();
        if (batchTimer.elapsed() >= kBatchMs) {
            collect();
            flush();
        }
    };
    batchTimer.start();

    // The folders still to list, deepest last: a depth-first walk whose
    // memory is the list of pending folder names, not of open folders.
    std::vector<Folder> pending;
    {
        QString root = options.folder;
        if (!root.endsWith(QLatin1Char('/')))
            root += QLatin1Char('/');
        pending.push_back({QFile::encodeName(root), root});
    }
    bool isRoot = true;
    qint64 entryCount = 0;
    bool cancelled = false;

    while (!pending.empty() && !cancelled) {
        const Folder folder = std::move(pending.back());
        pending.pop_back();
        FolderReader reader(folder.encoded, isRoot);
        isRoot = false;
        if (!reader.isOpen()) {
            if (countsAsUnreadable(reader.error()))
                ++summary.unreadableFolders;
            continue;
        }
        const int dirFd = reader.fd();
        while (const struct dirent* entry = reader.next()) {
            const char* rawName = entry->d_name;
            if (rawName[0] == '.' && (rawName[1] == 0 || (rawName[1] == '.' && rawName[2] == 0)))
                continue;
            if (rawName[0] == '.' && !options.includeHidden)
                continue;
            unsigned char type = entry->d_type;
            if (type != DT_DIR && type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
                continue;

            if (entryCount++ % kPollEvery == 0) {
                if (readers)
                    handOverCandidates();
                if (isCancelled()) {
                    cancelled = true;
                    break;
                }
                // Hits found early in a long walk are not held until its end.
                if (batchTimer.elapsed() >= kBatchMs) {
                    collect();
                    flush();
                }
            }

            // What the entry is: a real folder, a regular file, or through a
            // link one of the two (never entered).
            struct stat st;
            bool statted = false;
            bool realFolder = false;
            if (type == DT_UNKNOWN) {
                if (::fstatat(dirFd, rawName, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                if (S_ISDIR(st.st_mode))
                    type = DT_DIR;
                else if (S_ISREG(st.st_mode))
                    type = DT_REG;
                else if (S_ISLNK(st.st_mode))
                    type = DT_LNK;
                else
                    continue;
                statted = type != DT_LNK;
            }
            bool isFolder = false;
            if (type == DT_LNK) {
                if (::fstatat(dirFd, rawName, &st, 0) != 0)
                    continue; // dangling
                if (S_ISDIR(st.st_mode))
                    isFolder = true;
                else if (!S_ISREG(st.st_mode))
                    continue;
                statted = true;
            } else if (type == DT_DIR) {
                isFolder = true;
                realFolder = true;
            }

            const QString name = QFile::decodeName(rawName);
            if (realFolder && options.subfolders) {
                const QByteArray encoded = folder.encoded + rawName + '/';
                pending.push_back({encoded, folder.path + name + QLatin1Char('/')});
            }
            if (isFolder && !listFolders)
                continue;

            if (hasName && !nameExpression.match(name).hasMatch())
                continue;
            if (hasExtension && !extensionExpression.match(name).hasMatch())
                continue;
            qint64 size = Detail::kSizeUnknown;
            qint64 modified = 0;
            if (statted || !readersStat) {
                if (!statted) {
                    if (::fstatat(dirFd, rawName, &st, AT_SYMLINK_NOFOLLOW) != 0)
                        continue;
                    if (isFolder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
                        continue;
                }
                size = isFolder ? 0 : qint64(st.st_size);
                if (hasSizeCriterion && (size < options.minSize || size > options.maxSize))
                    continue;
                modified = msecsOf(st);
                if (hasDateCriterion && (modified < lowerTime || modified > upperTime))
                    continue;
            }

            Hit hit;
            hit.path = folder.path + name;
            hit.size = size;
            hit.modified = modified;
            hit.isDir = isFolder;
            if (!readers) {
                batch.append(std::move(hit));
                if (batch.size() >= kBatchLimit || batchTimer.elapsed() >= kBatchMs)
                    flush();
            } else {
                handOver.push_back(std::move(hit));
                if (handOver.size() >= kHandOver)
                    handOverCandidates();
            }
        }
        if (countsAsUnreadable(reader.error()))
            ++summary.unreadableFolders;
    }

    if (readers) {
        handOverCandidates();
        readers->finish();
        for (;;) {
            const bool idle = readers->waitIdle(kDrainWaitMs);
            QList<Hit> accepted = readers->take();
            if (!accepted.isEmpty()) {
                batch.append(std::move(accepted));
                flush();
            }
            if (idle)
                break;
        }
        readers->join();
        collect();
        flush();
    }
    flush();
    std::exception_ptr failure = readers ? readers->failure() : nullptr;
    readers.reset();
    if (failure)
        std::rethrow_exception(failure);
    return summary;
}

} // namespace Search
