// Test access to a DateGroupIconView's listing, tiles and state (the view
// names this class its friend). Header-only, shared by the panel tests.
#pragma once

#include "panel/dategroupiconview.h"

#include <QFileInfo>
#include <QRubberBand>
#include <QScrollBar>
#include <QWidget>

#include "temptree.h"

class DateViewTestAccess {
public:
    explicit DateViewTestAccess(DateGroupIconView* view) : v(*view) {}

    // Waits until the shown folder is listed and the tiles near the
    // viewport are made.
    bool waitSettled(int ms = 20000) const
    {
        return TestWait::until([this] { return !v.isBusy() && v.widget() && v.shownPath == v.path(); }, ms);
    }

    QStringList names() const
    {
        QStringList out;
        for (const DateGroupIconView::Entry& e : v.entries)
            out << e.name;
        return out;
    }
    QStringList paths() const
    {
        QStringList out;
        for (const DateGroupIconView::Entry& e : v.entries)
            out << e.path;
        return out;
    }
    const QVector<DateGroupIconView::Entry>& entries() const { return v.entries; }
    QStringList headings() const
    {
        QStringList out;
        for (const DateGroupIconView::Group& g : v.groups)
            out << g.label;
        return out;
    }
    // Names per heading, in display order.
    QList<QStringList> groupNames() const
    {
        QList<QStringList> out;
        for (const DateGroupIconView::Group& g : v.groups) {
            QStringList names;
            for (int i = g.first; i < g.first + g.count; ++i)
                names << v.entries.at(i).name;
            out << names;
        }
        return out;
    }
    // The tile made for an entry, null while it has none.
    IconItem* tile(const QString& name) const
    {
        for (IconItem* t : v.liveTiles)
            if (t->name == name)
                return t;
        return nullptr;
    }
    int liveTileCount() const { return int(v.liveTiles.size()); }
    QWidget* content() const { return v.content; }
    QString anchorName() const { return v.anchor >= 0 ? v.entries.at(v.anchor).name : QString(); }
    quint64 listings() const { return v.latestListing->load(); }
    bool dragInProgress() const { return v.dragInProgress; }
    QRubberBand* band() const { return v.band; }
    // Where an entry's tile stands in the viewport, made or not.
    QRect viewportRect(const QString& name) const
    {
        for (int i = 0; i < v.entries.size(); ++i)
            if (v.entries.at(i).name == name)
                return v.tileRect(i).translated(v.content->pos());
        return QRect();
    }
    QStringList selectedNames() const
    {
        QStringList out;
        for (const QString& p : v.selectedFiles())
            out << QFileInfo(p).fileName();
        return out;
    }

private:
    DateGroupIconView& v;
};
