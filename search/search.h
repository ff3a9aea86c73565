// The file search engine: the criteria record, the result record, the check
// of a set of criteria, the name and extension patterns, and the search run
// itself (a walk of the folder tree with reader threads for content and
// metadata criteria).
//
// Threads: Search::run blocks the thread that calls it for the whole search
// (the search window runs it on the global pool) and starts 1 to 8 reader
// threads of its own when content or metadata is asked; it hands results
// to its caller in batches, always on the calling thread. Cancel is a
// predicate asked by the walker every 64 entries and by the readers before
// each file and each block they read; a cancelled run still hands over what
// it had found. Nothing here touches widgets or throws on its own; failures
// come back as values (a validation message, a count of unreadable folders).
#pragma once

#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <limits>

namespace Search {

// What to look for. An empty text sets no criterion.
struct Options {
    QString folder;        // where the search starts; must be a folder
    QString namePattern;   // wildcards ("*.cpp;*.h", braces), or one regex
    QString extensions;    // extension list, never a regex
    QString content;       // text (or regex) inside files
    QString metadata;      // text (or regex) in what a file says about itself
    bool useRegex = false; // namePattern, content and metadata are regexes
    bool subfolders = true;
    bool includeHidden = false;
    bool includeFolders = false; // only without extension, content, metadata and size criteria
    qint64 minSize = 0;
    qint64 maxSize = std::numeric_limits<qint64>::max(); // the largest value: no maximum
    QDateTime modifiedFrom; // invalid: open
    QDateTime modifiedTo;   // invalid: open
};

// One result.
struct Hit {
    QString path;      // full path below the search folder
    qint64 size = 0;   // 0 for a folder
    qint64 modified = 0; // milliseconds since the epoch
    bool isDir = false;
};

// How a run ended besides its hits.
struct Summary {
    int unreadableFolders = 0; // folders that could not be listed (left out)
};

// Empty when the criteria can be searched, else the first problem found,
// translated (context "Search").
QString validate(const Options& options);

// The expression a file name is matched against. Without `useRegex` the
// pattern is a ';'-separated list of wildcards (a part without '*', '?' or
// '[' matches as a substring; braces expand); case is ignored. A default
// expression (matching every name) when nothing usable is left.
QRegularExpression nameRegex(const QString& pattern, bool useRegex);
// The expression of an extension list ("pdf, .docx *.odt", "{jpg,png}",
// wildcards that never cross a dot): a name must end with a dot and one of
// the extensions; case is ignored.
QRegularExpression extensionRegex(const QString& list);

using CancelCheck = std::function<bool()>;
using BatchSink = std::function<void(const QList<Hit>&)>;

// Runs one search on the calling thread. Invalid criteria: returns at once
// without calling anything. Every non-empty batch goes to `onBatch` on this
// thread: without content or metadata criteria in listing order, at the
// latest every 256 hits or 100 ms; with them in the order the readers finish.
// `isCancelled` must be callable from several threads at once. The caller
// keeps the arguments alive until the call returns.
Summary run(const Options& options, const CancelCheck& isCancelled, const BatchSink& onBatch);

} // namespace Search
