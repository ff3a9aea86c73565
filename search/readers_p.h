// The reader pool of one search run: a few threads that take candidate
// files from a bounded queue, open them and decide whether their metadata
// and content match, and a list of accepted files that the walker collects.
//
// Owned by Search::run for one run. One mutex guards the queue, the
// accepted list, the busy count and the stop flag; three condition
// variables carry "work queued", "room in the queue" and "a file is done".
// The matcher runs without the mutex, each thread with its own Scratch.
// An exception thrown by a reader is kept and handed to the walker, which
// rethrows it once the pool is gone.
#pragma once

#include "search/search.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Search {
namespace Detail {

// A candidate's size when the walker left size and time to the reader
// (no size or date criterion: the reader learns both from the file it
// opens anyway).
constexpr qint64 kSizeUnknown = -1;

// Per-thread state of the matcher, made once per thread.
struct Scratch {
    QByteArray buffer;                 // plain content: needle length + 1 MiB - 1
    QRegularExpression contentRegex;   // case-sensitive unless the expression says otherwise
    QRegularExpression metadataRegex;  // case-insensitive, multi-line
    bool prepared = false;
};

// The per-file decision: metadata first, then content. Fills the hit's
// size and time when they are kSizeUnknown and the file is accepted.
class Matcher {
public:
    Matcher(const Options& options, const CancelCheck& isCancelled);
    bool operator()(Hit& hit, Scratch& scratch) const;

private:
    bool plainContent(Hit& hit, Scratch& scratch) const;
    bool regexContent(Hit& hit, Scratch& scratch) const;

    const Options& m_options;
    const CancelCheck& m_isCancelled;
    QByteArray m_needle;
    bool m_hasContent;
    bool m_hasMetadata;
};

class Readers {
public:
    // The walker waits while the queue holds this many files or more; one
    // hand-over of files (at most 32) may go beyond it.
    static constexpr size_t kQueueLimit = 1024;

    Readers(int threadCount, Matcher matcher, const CancelCheck& isCancelled);
    ~Readers();
    Readers(const Readers&) = delete;
    Readers& operator=(const Readers&) = delete;

    // Walker side. Queues the files in order, waiting while the queue is
    // full (a stop ends the waiting; the files are queued anyway).
    void enqueue(std::vector<Hit>& hits);
    QList<Hit> take();
    // No more files will come; the threads leave once the queue is empty.
    void finish();
    // Waits up to `ms` for a reader to finish a file; true when no file is
    // queued or being read.
    bool waitIdle(int ms);
    // Stops and joins every thread (idempotent).
    void join();
    // The first exception a reader thread met, if any.
    std::exception_ptr failure();

private:
    void work();

    Matcher m_matcher;
    const CancelCheck& m_isCancelled;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_workReady;
    std::condition_variable m_spaceFree;
    std::condition_variable m_resultsReady;
    std::deque<Hit> m_queue;
    QList<Hit> m_matched;
    int m_busy = 0;
    bool m_stop = false;
    std::exception_ptr m_failure;
};

} // namespace Detail
} // namespace Search
