// DateGroupIconView: the fourth view of a file panel. It shows the entries
// of one local folder as tiles (IconItem) under date headings, newest
// first: "Hoy", "Ayer", the weekdays of the last week, then one heading per
// month. Hidden entries, special files and dangling links are left out; a
// link shows its target's kind, size and date.
//
// Threads: the folder is listed, stat'ed, sorted and grouped, and the tile
// names measured, on a pool thread; a newer listing turns older results
// into no-ops. The GUI thread takes a finished listing as a whole and lays
// it out by arithmetic. Tile widgets exist only for the entries near the
// viewport and are made a few at a time, so that no folder size holds the
// event loop for long; the selection, Shift ranges and the band act on
// every entry, shown as a tile or not.
//
// The view watches its folder and, 300 ms after the last change, brings
// the entries that changed up to date (stat'ed, sorted in and grouped on a
// pool thread; the folder is listed again only when the watch cannot name
// them), also while hidden, but not while a drag from one of its tiles
// runs. Like a listing, such an update empties the selection. A tile inside one of its own event handlers (a drag, a context
// menu) is never deleted under its feet: a content replaced meanwhile is
// hidden and deleted once no tile handler runs. Thumbnails come from the view's own ThumbnailLoader, asked for
// as tiles appear. Every signal is emitted on the GUI thread; fileActivated
// comes from a later turn of the event loop, once for repeated requests.
#pragma once

#include <QDate>
#include <QFont>
#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <memory>

class DateGroupIconView;
class FolderWatch;
class QFileIconProvider;
class QRubberBand;
class QTimer;
class ThumbnailLoader;

// One tile: a 96-pixel icon or thumbnail above the name in at most three
// centred lines, with a selection box in its top-left corner. Made, sized,
// filled and recycled by its view; it turns its mouse events into calls on
// the view's selection and activation operations and starts drags.
class IconItem : public QFrame {
    Q_OBJECT
public:
    explicit IconItem(DateGroupIconView* view, QWidget* parent);
    ~IconItem() override;

    // Lays `name` out for lines `width` pixels wide into `*out` (when given)
    // and returns the number of lines (at least 1). Sets `elided` when the
    // third line had to be shortened; never clears it.
    int layoutName(int width, QStringList* out);

    // Rectangles in tile coordinates.
    QRect activeArea() const;
    static QRect boxHitArea() { return QRect(QPoint(-1, -1), QPoint(18, 18)); }

    QString path;
    QString name;
    bool isDir = false;
    QPixmap pixmap;
    bool isThumbnail = false;
    QStringList lines;
    int lineCount = 1;
    bool elided = false;
    QPoint pressPos;
    bool dragStarted = false;
    bool clickPending = false;
    bool boxPressed = false;
    bool selected = false;
    bool hovered = false;
    DateGroupIconView* view;
    int index = -1; // the entry shown, in the view's display order
    int busy = 0;   // event handlers of this tile now running

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void startDrag();
};

class DateGroupIconView : public QScrollArea {
    Q_OBJECT
public:
    explicit DateGroupIconView(QWidget* parent = nullptr);
    ~DateGroupIconView() override;

    // Shows another folder; the folder already shown (same text) is not
    // listed again. An empty path shows nothing.
    void setPath(const QString& path);
    QString path() const { return m_path; }
    // Lists the same folder again, except while a drag from a tile runs.
    void refresh();
    // Brings the entries the folder watch saw change up to date without
    // listing the folder again (which it does only when the watch cannot
    // tell which entries changed); the watch calls it 300 ms after the last
    // change. Nothing while a drag from a tile runs.
    void updateChanged();

    // The heading of a modification time, with "today" as the view sees it.
    QString groupLabel(const QDateTime& time) const;
    static QString groupLabelFor(const QDate& day, const QDate& today);
    // The day headings are computed against; the current date unless a
    // test has fixed it (a null date goes back to the current one).
    void setToday(const QDate& day) { m_today = day; }
    QDate today() const;

    // The tile width for the view's current width.
    int columnWidth() const;
    void applyColumnWidth();

    // Selection. selectedFiles() is in display order; the size is the sum
    // of the listed sizes (a folder counts its own entry), never a stat.
    QStringList selectedFiles() const;
    int selectedCount() const { return m_selectedCount; }
    qint64 selectedBytes() const;
    void selectAll();
    void invertSelection();
    void clearSelection();
    void handleItemClick(IconItem* item, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void updateRubberBandSelection();
    void scheduleActivation(const QString& path);

    bool singleClickOpen() const { return m_singleClickOpen; }
    void setSingleClickOpen(bool on) { m_singleClickOpen = on; }

    // True while a listing is under way or its tiles are still being made;
    // benchmarks and tests wait for it to turn false.
    bool isBusy() const;

Q_SIGNALS:
    void fileActivated(const QString& path);
    void selectionChanged(int count);
    void contextMenuRequested(const QPoint& globalPos, const QStringList& paths);
    void filesDropped(const QStringList& paths, const QString& targetDir, Qt::DropAction action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // One listed entry, in display order (groups from the top, listing
    // order inside a group).
    struct Entry {
        QString path;
        QString name;
        qint64 size = 0;
        qint64 modifiedMs = 0;
        int lineCount = 1; // name lines at the width the listing measured for
        bool isDir = false;
        bool selected = false;
        bool thumbAsked = false;
    };
    struct Group {
        QString label;
        int first = 0; // first entry
        int count = 0;
    };
    // What a pool thread hands over: the entries and their groups.
    struct Listing {
        QString path;
        QVector<Entry> entries;
        QVector<Group> groups;
        QDate today; // the day the headings were made for
        int nameWidth = 0; // width the line counts were measured for
    };

private:
    friend class IconItem;
    friend class DateViewTestAccess;

    // Geometry of the content, in content coordinates.
    struct Row {
        int top = 0;
        int height = 0;
        int first = 0; // first entry
        int count = 0;
    };
    struct GroupGeometry {
        int headingTop = 0;
        int lineTop = 0;
        int firstRow = 0;
        int rowCount = 0;
    };

    void rebuild();
    void onListed(quint64 generation, std::shared_ptr<Listing>& listing);
    void onUpdated(quint64 generation, const QString& folder, const QVector<Entry>& fresh,
                   const QSet<QString>& changed);
    void replaceEntries(Listing* listing);
    void retireContent();
    void queueRetiredDeletion();
    void installMessage(const QString& text);
    void startMeasuring();
    void onMeasured(quint64 generation, int nameWidth, const QVector<int>& counts);
    void layoutContent();
    int rowOf(int index) const;
    QRect tileRect(int index) const;
    int tileHeight(const Entry& e) const;
    void placeTile(IconItem* tile);
    void assignTile(IconItem* tile, int index);
    void releaseTile(IconItem* tile);
    void clearTiles();
    void queueRealize();
    void realizeVisible();
    QPixmap iconFor(const Entry& e);
    void onThumbnailReady(const QString& path, const QImage& image);
    void setSelected(int index, bool on);
    void setAllSelected(bool on);
    void syncTileSelection();
    void emitSelection();

    QString m_path;
    QString shownPath; // the folder whose entries are on screen
    QWidget* content = nullptr;
    QFileIconProvider* iconProvider = nullptr;
    FolderWatch* watcher = nullptr;
    QTimer* refreshTimer = nullptr;
    bool dragInProgress = false;
    bool m_singleClickOpen = false;
    ThumbnailLoader* thumbs = nullptr;
    int currentColumnWidth = 0;
    int anchor = -1; // entry Shift clicks extend from
    QString pendingActivation;
    QRubberBand* band = nullptr;
    QPoint bandOrigin;
    bool banding = false;
    QDate m_today;

    QVector<Entry> entries;
    QVector<Group> groups;
    QHash<QString, QPixmap> thumbnails; // by path
    QDate groupedFor; // the day the headings of the entries were made for
    int m_selectedCount = 0;
    int measuredWidth = 0; // name width the entries' line counts hold for
    int scrollToRestore = 0;

    // Work on the pool: each new request bumps its counter; results of an
    // older request are dropped on arrival.
    std::shared_ptr<std::atomic<quint64>> latestListing;
    std::shared_ptr<std::atomic<quint64>> latestMeasure;
    bool listingRunning = false;
    bool measureRunning = false;

    // Layout of the current content and the widgets made for it.
    QVector<Row> rows;
    QVector<GroupGeometry> groupGeometry;
    int headingHeight = 0;
    int lineHeight = 0;
    int lineSpacing = 0;
    int boldLineSpacing = 0;
    int columns = 1;
    int layoutWidth = -1; // viewport width the layout was made for
    QHash<int, IconItem*> liveTiles; // by entry
    QVector<IconItem*> spareTiles;   // hidden, ready for other entries
    QHash<int, QWidget*> liveHeadings; // by group
    QHash<int, QWidget*> liveLines;    // by group
    bool realizeQueued = false;
    bool realizeIncomplete = false;
    QHash<QString, QPixmap> iconCache; // by kind of entry

    // Replaced contents wait here while a tile of theirs is inside one of
    // its event handlers (tileHandlers counts those of every tile).
    QList<QPointer<QWidget>> retired;
    int tileHandlers = 0;
};
