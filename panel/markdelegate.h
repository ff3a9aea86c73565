// Item delegates of a panel's local views, and the icon trimming they use.
//
// MarkDelegate draws the name column of the details view and every item of
// the list and icons views: a mark box that shows the selection, folders in
// bold, names beginning with a dot faded, and in the icons view a thumbnail
// or the trimmed icon with a highlight that hugs icon and text. Items of any
// other model (remote listings) get the standard drawing.
//
// SizeDelegate shows the size column of files in binary units.
//
// Both are created by the panel with the panel as parent. GUI thread only.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

class PanelFileModel;
class QAbstractItemView;

class MarkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `viewMode` points at the panel's view mode and is read at every paint.
    MarkDelegate(PanelFileModel* model, const int* viewMode, QObject* parent);
    ~MarkDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The thumbnail of a path, or a null pixmap when there is none (yet).
    // Must answer from a cache: it is called while painting.
    std::function<QPixmap(const QString&)> thumbnail;

    // The mark box of an item whose rectangle is `r` in `view`, for a panel
    // view mode (2 is the icons view).
    static QRect checkboxHitRect(const QRect& r, int mode, const QAbstractItemView* view);
    static void drawCheckboxAt(QPainter* painter, const QRect& rect, bool marked, const QColor& border);
    // The rectangle that icon and text of an item cover, grown by 2 px.
    QRect contentRectFor(const QStyleOptionViewItem& option) const;
    // The panel prepares an item's option as the view does to find where a
    // single click lands.
    using QStyledItemDelegate::initStyleOption;

private:
    PanelFileModel* model;
    const int* viewMode;
};

class SizeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SizeDelegate(PanelFileModel* model, QObject* parent);
    ~SizeDelegate() override;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    PanelFileModel* model;
};

namespace IconTrim {
// `icon` cropped to the box of its visible pixels at `size`, when that box
// is at most half as wide and half as tall as the pixmap; else `icon`.
// Results are cached for the life of the process (at most 2001 entries).
QIcon trimmedIcon(const QIcon& icon, const QSize& size);
} // namespace IconTrim
