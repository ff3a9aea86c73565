// Counting what a folder tree occupies on disk.
//
// DiskUsage::scan walks one local folder tree synchronously on the calling
// thread and returns it as a tree of folder nodes: size on disk (allocated
// blocks), logical size, number of entries below and newest modification.
// It only reads: entries are examined with fstatat relative to their folder
// and never opened, so a FIFO or a device cannot block the walk. Symbolic
// links add nothing, and neither do folders on another file system than
// their parent or folders that are one of their own ancestors (a bind mount
// of a folder inside itself). A file with several hard links is measured at
// the first name met; its other names count as entries only.
//
// Folders that cannot be listed come back as values in the Result (with the
// errno of the failure); nothing is thrown or logged. A cancelled scan
// returns what it measured, with consistent sums, and `cancelled` set.
//
// DiskUsage::Scanner runs one scan at a time on a low-priority thread of its
// own and delivers progress and the result on its owner's thread. Starting
// again, cancelling and destroying it never wait for the old run: a run
// that hangs in a file system call is abandoned, ends on its own later and
// delivers nothing. At program exit such runs are waited for only briefly.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace DiskUsage {

// One folder. Files have no nodes; they add to the folder holding them.
struct Node {
    QString name;           // the root: cleaned absolute path; else the entry name
    Node* parent = nullptr; // not owning; null for the root
    std::vector<std::unique_ptr<Node>> children; // largest size on disk first
    qint64 sizeOnDisk = 0;  // allocated bytes of every counted file below
    qint64 logicalSize = 0; // their sizes as they state them
    qint64 items = 0;       // entries at every depth below; not the folder itself
    QDateTime newest;       // latest modification of the folder or anything below
    bool incomplete = false; // this folder's own listing failed

    // The root's name, then "/" and the names down to this node.
    QString path() const;
};

// A folder whose listing failed.
struct Unreadable {
    QString path; // as Node::path() gives it
    int reason = 0; // errno of the failure
};

// The outcome of one scan; moved, never copied.
struct Result {
    std::unique_ptr<Node> root; // always set by scan()
    qint64 unreadableCount = 0; // == unreadable.size()
    std::vector<Unreadable> unreadable; // in the order the walk met them
    bool cancelled = false;
};

// Walks `path`. `cancel` may be null (then the scan cannot be stopped);
// `progress` may be empty. The callback runs on the calling thread, at most
// once per 1024 entries and 150 ms, and once more at the end with the final
// totals (entries met, bytes on disk counted).
Result scan(const QString& path, const std::atomic<bool>* cancel,
            const std::function<void(qint64 items, qint64 bytes)>& progress);

// Runs scans on a worker thread; lives on the thread that made it (which
// needs an event loop) and emits only there.
class Scanner : public QObject {
    Q_OBJECT
public:
    struct State;

    explicit Scanner(QObject* parent = nullptr);
    // Cancels a running scan and returns at once; the run's thread ends on
    // its own and never touches this object again.
    ~Scanner() override;

    // Starts a run over `path`, abandoning the previous one (its reports are
    // never delivered). Returns at once.
    void start(const QString& path);
    // Asks the current run to stop; it still ends with finished() and a
    // result marked cancelled. Nothing without a run.
    void cancel();
    // Moves the delivered result out; afterwards the scanner holds a null
    // root and an empty list (the count and the flag keep their values).
    Result takeResult();
    // From start() until the run's finished() has been emitted.
    bool isScanning() const { return m_scanning; }

signals:
    void progress(qint64 items, qint64 bytes);
    // The current run ended and its result can be taken; isScanning() is
    // already false.
    void finished();

private:
    std::shared_ptr<State> m_state;
    bool m_scanning = false;
    Result m_result;
};

namespace Testing {
// Tests only: runs on a scanner's worker thread before each scan, with the
// scanned path, so that a test can hold a run as a hung file system call
// would. Set it while no scanner runs; reset it with an empty function.
void setBeforeScanHook(std::function<void(const QString& path)> hook);
// Tests only: runs on the scanning thread after every entry the walk
// counts, with the number of entries met so far, so that a test can cancel
// a scan at an exact point. Set it while no scan runs.
void setEntryHook(std::function<void(qint64 items)> hook);
// Scanner runs whose threads have not ended yet (abandoned ones included).
int runningThreads();
} // namespace Testing

} // namespace DiskUsage
