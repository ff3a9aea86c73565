/*
 * Turns a list of paths into a new clipboard object that paste can read, either as a copy or as a
 * cut.
 */
#include "panel/copiedfiles.h"

#include <QMimeData>
#include <QUrl>

namespace CopiedFiles {

QMimeData* encode(const QStringList& paths, bool cut)
{
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    urls.reserve(paths.size());
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    // With an empty list only the marker and its line break remain, for example "cut\n".
    mime->setData(QLatin1String(kMimeType), QByteArray(cut ? "cut\n" : "copy\n") + paths.join(QLatin1Char('\n')).toUtf8());
    return mime;
}

} // namespace CopiedFiles
