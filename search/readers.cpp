// The reader pool and the per-file matcher of content and metadata criteria.
#include "search/readers_p.h"

#include "search/metadata.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Search {
namespace Detail {

namespace {

// Bytes per read() in the plain search.
constexpr qsizetype kPlainBlock = 1024 * 1024;
// Bytes per read() in the expression search.
constexpr qsizetype kRegexBlock = 4 * 1024 * 1024;
// Characters of earlier text kept in front of each new block for the expression.
constexpr qsizetype kRegexCarry = 65536;

// A regular file opened for reading. O_NONBLOCK keeps a file that was
// replaced by a pipe since the walk from blocking the reader forever; it
// has no effect on regular files.
class InputFile {
public:
    explicit InputFile(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
        // Directories, pipes, devices and other non-regular files are closed again, so isOpen() is
        // false for them; fstat on the open descriptor checks the file that was actually opened.
        if (m_fd >= 0 && (::fstat(m_fd, &m_info) != 0 || !S_ISREG(m_info.st_mode))) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~InputFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    const struct stat& info() const { return m_info; }
    // Bytes read, 0 at the end, -1 on an error.
    qsizetype read(char* into, qsizetype max)
    {
        for (;;) {
            const ssize_t n = ::read(m_fd, into, size_t(max));
            // Only an interrupted read is retried; with O_NONBLOCK any other error, EAGAIN
            // included, returns -1 at once.
            if (n >= 0 || errno != EINTR)
                return qsizetype(n);
        }
    }

private:
    int m_fd;
    // Zeroed so that info() is defined even when the open failed.
    struct stat m_info{};
};

void fillSizeAndTime(Hit& hit, const struct stat& st)
{
    // A size and time already known for the hit are kept; otherwise modified is set in
    // milliseconds: 12 s and 345678901 ns give 12345.
    if (hit.size != kSizeUnknown)
        return;
    hit.size = qint64(st.st_size);
    hit.modified = qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
}

} // namespace

// The needle is UTF-8 bytes, so the plain search compares raw file bytes; an empty criterion turns
// its check off.
Matcher::Matcher(const Options& options, const CancelCheck& isCancelled)
    : m_options(options)
    , m_isCancelled(isCancelled)
    , m_needle(options.content.toUtf8())
    , m_hasContent(!options.content.isEmpty())
    , m_hasMetadata(!options.metadata.isEmpty())
{
}

bool Matcher::operator()(Hit& hit, Scratch& scratch) const
{
    // Each thread's Scratch compiles the expressions once; the content expression is
    // case-sensitive, and the metadata one is case-insensitive and multiline.
    if (!scratch.prepared) {
        if (m_options.useRegex) {
            scratch.contentRegex = QRegularExpression(m_options.content);
            scratch.metadataRegex = QRegularExpression(
                m_options.metadata, QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        }
        scratch.prepared = true;
    }
    // Metadata is checked before content, so a file that fails it is never read for content.
    if (m_hasMetadata) {
        const QString text = metadataText(hit.path);
        // A file that cannot be opened says nothing, not an empty text that
        // an expression such as ".*" would accept.
        if (text.isNull())
            return false;
        const bool ok = m_options.useRegex ? scratch.metadataRegex.match(text).hasMatch()
                                           : text.contains(m_options.metadata, Qt::CaseInsensitive);
        if (!ok)
            return false;
    }
    if (m_hasContent)
        return m_options.useRegex ? regexContent(hit, scratch) : plainContent(hit, scratch);
    // Without a content check the file is never opened, so stat supplies the size and time and
    // rejects anything that is not a regular file.
    if (hit.size == kSizeUnknown) {
        struct stat st;
        if (::stat(QFile::encodeName(hit.path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        fillSizeAndTime(hit, st);
    }
    return true;
}

// UTF-8 text through one decoder for the whole file, so a character split
// between two reads decodes whole; the expression sees the last 65536
// characters of the previous window before the new text.
bool Matcher::regexContent(Hit& hit, Scratch& scratch) const
{
    InputFile file(hit.path);
    if (!file.isOpen())
        return false;
    fillSizeAndTime(hit, file.info());
    QStringDecoder decoder(QStringDecoder::Utf8);
    QByteArray block(kRegexBlock, Qt::Uninitialized);
    QString window;
    for (;;) {
        if (m_isCancelled())
            return false;
        const qsizetype n = file.read(block.data(), block.size());
        // End of file or a read error means no match was found.
        if (n <= 0)
            return false;
        const QString text = decoder.decode(QByteArrayView(block.constData(), n));
        // The window is cut to its last 65536 characters before the new text is added, so it never
        // holds more than that plus one block; a match that starts further back is not seen.
        if (window.size() > kRegexCarry)
            window = window.right(kRegexCarry);
        window += text;
        if (scratch.contentRegex.match(window).hasMatch())
            return true;
    }
}

// Exact bytes: 1 MiB blocks into the thread's one buffer, the last L - 1
// bytes carried to the front so a needle across two blocks is found.
bool Matcher::plainContent(Hit& hit, Scratch& scratch) const
{
    InputFile file(hit.path);
    if (!file.isOpen())
        return false;
    fillSizeAndTime(hit, file.info());
    const qsizetype needleSize = m_needle.size();
    // The buffer holds up to L - 1 carried bytes plus a full block; it only ever grows and is
    // reused for later files on the same thread.
    if (scratch.buffer.size() < needleSize + kPlainBlock - 1)
        scratch.buffer.resize(needleSize + kPlainBlock - 1);
    char* buffer = scratch.buffer.data();
    qsizetype carry = 0;
    for (;;) {
        if (m_isCancelled())
            return false;
        const qsizetype n = file.read(buffer + carry, kPlainBlock);
        if (n <= 0)
            return false;
        const qsizetype total = carry + n;
        // A total shorter than the needle cannot match; it only grows the carry.
        if (total >= needleSize && ::memmem(buffer, size_t(total), m_needle.constData(), size_t(needleSize)))
            return true;
        // With the needle "abc", a block ending in "ab" carries those two bytes, so a "c" at the
        // start of the next block completes the match.
        carry = qMin(total, needleSize - 1);
        std::memmove(buffer, buffer + total - carry, size_t(carry));
    }
}

Readers::Readers(int threadCount, Matcher matcher, const CancelCheck& isCancelled)
    : m_matcher(std::move(matcher))
    , m_isCancelled(isCancelled)
{
    // Each worker runs work() on this object, so the pool must not move; the destructor joins them
    // all.
    m_threads.reserve(size_t(threadCount));
    for (int i = 0; i < threadCount; ++i)
        m_threads.emplace_back([this] { work(); });
}

Readers::~Readers()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Left behind only when the walker gave up on an exception.
        m_queue.clear();
    }
    join();
}

void Readers::enqueue(std::vector<Hit>& hits)
{
    if (hits.empty())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // While the queue is full the caller waits in steps of 50 ms, checking cancellation without
    // the lock held; once cancelled, the hits are queued past the limit.
    while (m_queue.size() >= kQueueLimit) {
        lock.unlock();
        const bool stop = m_isCancelled();
        lock.lock();
        if (stop)
            break;
        if (m_queue.size() >= kQueueLimit)
            m_spaceFree.wait_for(lock, std::chrono::milliseconds(50));
    }
    // The hits are moved out, which leaves moved-from elements in the caller's vector.
    for (Hit& hit : hits)
        m_queue.push_back(std::move(hit));
    // Several hits may feed several idle workers; a single hit needs only one.
    if (hits.size() > 1)
        m_workReady.notify_all();
    else
        m_workReady.notify_one();
}

QList<Hit> Readers::take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<Hit> out;
    // Each matched hit is handed out once, and the list starts empty again.
    out.swap(m_matched);
    return out;
}

void Readers::finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Workers still drain the queue before returning, since work() checks m_stop only when the
    // queue is empty.
    m_stop = true;
    m_workReady.notify_all();
}

bool Readers::waitIdle(int ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_busy == 0 && m_queue.empty())
        return true;
    // One wait of at most ms for a finished hit; a timeout, or a wakeup while work remains, gives
    // false.
    m_resultsReady.wait_for(lock, std::chrono::milliseconds(ms));
    return m_busy == 0 && m_queue.empty();
}

void Readers::join()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_workReady.notify_all();
    // joinable() makes a second call, after the first join or from the destructor, join nothing.
    for (std::thread& t : m_threads)
        if (t.joinable())
            t.join();
}

std::exception_ptr Readers::failure()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first exception any matcher threw; later ones are dropped.
    return m_failure;
}

void Readers::work()
{
    // Per-thread buffer and compiled expressions, reused for every hit this thread takes.
    Scratch scratch;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        while (!m_queue.empty()) {
            Hit hit = std::move(m_queue.front());
            m_queue.pop_front();
            // The hit counts as busy before the lock is released, so waitIdle never sees an empty
            // queue and no busy worker while a hit is being matched.
            ++m_busy;
            // One slot is now free for a blocked enqueue.
            m_spaceFree.notify_one();
            lock.unlock();
            bool accepted = false;
            std::exception_ptr failure;
            // The matcher runs without the lock; any exception is caught, so the worker keeps
            // taking hits.
            try {
                accepted = !m_isCancelled() && m_matcher(hit, scratch);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            --m_busy;
            if (accepted)
                m_matched.append(std::move(hit));
            if (failure && !m_failure)
                m_failure = failure;
            // Wakes waitIdle after each hit, whether it matched or not.
            m_resultsReady.notify_all();
        }
        if (m_stop)
            return;
        // There is no predicate here: a spurious wakeup just checks the queue and m_stop again.
        m_workReady.wait(lock);
    }
}

} // namespace Detail
} // namespace Search
