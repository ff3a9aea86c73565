// The subfolders of a folder, as the path bar's crumb menus list them:
// names in natural order (letter case ignored, digit runs as numbers), the
// first `limit` of them and how many there are in all. Links to folders
// count as folders; hidden ones (names beginning with ".") are left out.
//
// Any thread; the panel calls it on the pool, so a folder of 100,000
// subfolders or a slow server never holds up the GUI thread. An unreadable
// folder gives no names.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Subfolders {

struct Listing {
    QStringList names; // at most `limit`, sorted
    int total = 0;
};

Listing read(const QString& folder, int limit);

// Called on the listing thread before each listing (nothing when empty);
// lets tests hold a listing.
void setListingHook(std::function<void(const QString& folder)> hook);

} // namespace Subfolders
