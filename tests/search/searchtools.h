// Helpers of the engine tests: run one search and keep what it handed over.
#pragma once

#include "search/search.h"

#include <QDir>
#include <QStringList>
#include <QMetaType>

#include <atomic>

namespace SearchTools {

struct Outcome {
    QList<QList<Search::Hit>> batches;
    Search::Summary summary;

    QList<Search::Hit> hits() const
    {
        QList<Search::Hit> all;
        for (const QList<Search::Hit>& b : batches)
            all += b;
        return all;
    }
    // Paths relative to `root`, sorted; folders end with "/".
    QStringList relative(const QString& root) const
    {
        QStringList out;
        for (const Search::Hit& h : hits())
            out << QDir(root).relativeFilePath(h.path) + (h.isDir ? QStringLiteral("/") : QString());
        out.sort();
        return out;
    }
};

inline Outcome run(const Search::Options& options, const Search::CancelCheck& isCancelled = [] { return false; })
{
    Outcome o;
    o.summary = Search::run(options, isCancelled, [&o](const QList<Search::Hit>& batch) { o.batches << batch; });
    return o;
}

inline Search::Options in(const QString& folder)
{
    Search::Options o;
    o.folder = folder;
    return o;
}

} // namespace SearchTools

Q_DECLARE_METATYPE(Search::Options)
