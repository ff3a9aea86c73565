// FilePanel: the panel's state in the settings store (one group per panel,
// named by the owner), the shared recent-folder list and the recent-files
// view built from it. No settings object is kept: each access opens the
// store and drops it.
#include "panel/filepanel.h"

#include "base/preferences.h"
#include "panel/recentlinks.h"
#include "panel/recentpaths.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTreeView>
#include <QUrl>
#include <QXmlStreamReader>

namespace {


QString key(const QString& group, const char* name)
{
    return group + QLatin1Char('/') + QLatin1String(name);
}

// Local files and folders named by the desktop's recently-used bookmarks,
// in the file's order; a malformed file is read up to its first error.
QStringList recentBookmarks()
{
    QStringList out;
    QFile file(QDir::homePath() + QStringLiteral("/.local/share/recently-used.xbel"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("bookmark"))
            continue;
        const QString href = xml.attributes().value(QLatin1String("href")).toString();
        if (href.startsWith(QLatin1String("file://")))
            out << QUrl(href).toLocalFile();
    }
    return out;
}

} // namespace

void FilePanel::saveState(const QString& group) const
{
    QSettings settings;
    settings.setValue(key(group, "path"), currentPath());
    settings.setValue(key(group, "sortColumn"), sortColumn);
    settings.setValue(key(group, "sortOrder"), int(sortOrder));
    settings.setValue(key(group, "viewMode"), viewMode);
    settings.setValue(key(group, "showHidden"), showHidden);
    QVariantList widths;
    const QHeaderView* header = detailsView->header();
    for (int i = 0; i < header->count(); ++i)
        widths << header->sectionSize(i);
    settings.setValue(key(group, "columnWidths"), widths);
}

QString FilePanel::restoreState(const QString& group)
{
    QSettings settings;
    sortColumn = settings.value(key(group, "sortColumn"), 0).toInt();
    sortOrder = settings.value(key(group, "sortOrder"), 0).toInt() == int(Qt::DescendingOrder) ? Qt::DescendingOrder
                                                                                             : Qt::AscendingOrder;
    detailsView->sortByColumn(sortColumn, sortOrder);

    const int fallback = Preferences::defaultViewMode();
    bool ok = false;
    int mode = settings.value(key(group, "viewMode"), fallback).toInt(&ok);
    if (!ok || mode < 0 || mode > 3)
        mode = fallback;
    if (mode != viewMode) {
        viewMode = mode;
        applyViewMode();
    }

    setShowHidden(settings.value(key(group, "showHidden"), false).toBool());

    const QVariantList widths = settings.value(key(group, "columnWidths")).toList();
    QHeaderView* header = detailsView->header();
    for (int i = 0; i < widths.size() && i < header->count(); ++i) {
        const int w = widths.at(i).toInt();
        if (w > 0)
            header->resizeSection(i, w);
    }
    return settings.value(key(group, "path"), QDir::homePath()).toString();
}

void FilePanel::trackRecentPath(const QString& path)
{
    RecentPaths::add(path);
}

void FilePanel::showRecentes()
{
    QStringList list = RecentPaths::list();
    for (const QString& path : recentBookmarks())
        if (!list.contains(path))
            list << path;
    const QString folder = RecentLinks::folder();
    if (folder.isEmpty())
        return; // the private folder could not be made safe: show nothing
    RecentLinks::rebuild(folder, list);
    viewMode = 3;
    applyViewMode();
    navigateTo(folder);
}
