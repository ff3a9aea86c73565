#include "panel/dategroupiconview.h"

#include "base/portalexport.h"
#include "fs/folderwatch.h"
#include "fs/localbackend.h"
#include "panel/markdelegate.h"
#include "preview/thumbnailer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kRefreshDelayMs = 300;
constexpr int kIconSize = 96;
constexpr int kTileBaseHeight = 106; // icon area and the gaps around it
constexpr int kPictureBottom = 100;
constexpr int kTextTop = 102;
constexpr int kNameMargin = 8;       // the name lays out over the tile width minus this
constexpr int kTileGap = 24;         // between tiles, across and down
constexpr int kSideMargin = 8;
constexpr int kTopMargin = 8;
constexpr int kBottomMargin = 16;
constexpr int kLayoutSpacing = 2;    // between heading, line and group
constexpr int kGroupSpacing = 4;     // below each group
constexpr int kBoxSize = 14;
constexpr int kBaseMinimum = 102;
constexpr int kDragPicture = 48;
// Tiles are kept for half a viewport above and a whole one below it.
constexpr double kKeepAbove = 0.5;
constexpr double kKeepBelow = 1.0;
// Time the GUI thread may spend making tiles before it lets other events in.
constexpr int kRealizeBudgetMs = 6;
// Most changed names an update measures on the GUI thread; more make a
// listing on the pool.
constexpr int kMostNamesMeasuredHere = 1000;
constexpr int kUpdateRoom = 256;
constexpr int kSpareTileLimit = 256;
const QColor kBoxColour(0, 120, 215);

bool isNamePlain(const QString& name)
{
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

// The name broken into at most three lines `width` pixels wide: whole
// words where they fit, anywhere inside a word that does not; a longer name
// ends its third line in an ellipsis. Safe on any thread (the font is a
// copy). Without `out` a name that plainly fits on one line is not laid out.
int nameLines(const QString& name, const QFont& font, int width, QStringList* out, bool* elided)
{
    if (!out && isNamePlain(name) && QFontMetricsF(font).horizontalAdvance(name) < width - 0.5)
        return 1;
    QTextLayout layout(name, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (count == 2 && line.textStart() + line.textLength() < name.size()) {
            if (out)
                out->append(QFontMetrics(font).elidedText(name.mid(line.textStart()), Qt::ElideRight, width));
            if (elided)
                *elided = true;
            ++count;
            break;
        }
        if (out)
            out->append(name.mid(line.textStart(), line.textLength()).trimmed());
        if (++count == 3)
            break;
    }
    layout.endLayout();
    return qMax(1, count);
}

QFont boldOf(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

// A copy of `font` with a private part of its own, for another thread:
// copies share the record where font engines are cached, and two threads
// measuring through one record would keep replacing each other's engines.
// Changing a property is what gives a copy its own record.
QFont unshared(const QFont& font)
{
    QFont copy = font;
    const bool kerning = copy.kerning();
    copy.setKerning(!kerning);
    copy.setKerning(kerning);
    return copy;
}

// Big containers are freed on the pool: dropping 100,000 names costs the
// GUI thread several milliseconds.
template <typename T>
void releaseOnPool(T&& data)
{
    QThreadPool::globalInstance()->start([d = std::forward<T>(data)]() mutable { T gone = std::move(d); });
}

using Listing = DateGroupIconView::Listing;
using Entry = DateGroupIconView::Entry;

Entry entryFrom(const VfsEntry& v)
{
    Entry e;
    e.path = v.path;
    e.name = v.name;
    e.size = v.size;
    e.modifiedMs = v.modified.isValid() ? v.modified.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    e.isDir = v.isDir;
    return e;
}

// Newest first, names breaking ties (names are unique in a folder).
void sortEntries(QVector<Entry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.modifiedMs != b.modifiedMs)
            return a.modifiedMs > b.modifiedMs;
        return a.name < b.name;
    });
}

// The listing of sorted entries, grouped by heading in the order each
// heading first comes.
std::shared_ptr<Listing> grouped(const QString& path, QVector<Entry>&& listed, const QDate& today, int nameWidth)
{
    // Headings by day; entries come sorted, so one day's range is reused
    // until an entry leaves it.
    auto out = std::make_shared<Listing>();
    out->path = path;
    out->nameWidth = nameWidth;
    out->today = today;
    QHash<QString, int> groupOf;
    QVector<int> groupOfEntry(listed.size());
    qint64 dayStart = 1;
    qint64 dayEnd = 0;
    int current = -1;
    for (int i = 0; i < listed.size(); ++i) {
        const qint64 ms = listed.at(i).modifiedMs;
        if (ms < dayStart || ms >= dayEnd) {
            QDate day;
            if (ms != std::numeric_limits<qint64>::min()) {
                day = QDateTime::fromMSecsSinceEpoch(ms).date();
                dayStart = day.startOfDay().toMSecsSinceEpoch();
                dayEnd = day.addDays(1).startOfDay().toMSecsSinceEpoch();
            } else {
                dayStart = dayEnd = ms;
            }
            const QString label = DateGroupIconView::groupLabelFor(day, today);
            auto it = groupOf.find(label);
            if (it == groupOf.end()) {
                it = groupOf.insert(label, int(out->groups.size()));
                out->groups.append(DateGroupIconView::Group{label, 0, 0});
            }
            current = it.value();
        }
        groupOfEntry[i] = current;
        ++out->groups[current].count;
    }
    int first = 0;
    for (DateGroupIconView::Group& g : out->groups) {
        g.first = first;
        first += g.count;
    }
    // Room for entries an update merges in without moving the array.
    out->entries.reserve(listed.size() + kUpdateRoom);
    out->entries.resize(listed.size());
    QVector<int> next(out->groups.size());
    for (int g = 0; g < out->groups.size(); ++g)
        next[g] = out->groups.at(g).first;
    for (int i = 0; i < listed.size(); ++i)
        out->entries[next[groupOfEntry.at(i)]++] = std::move(listed[i]);
    listed = QVector<Entry>();
    return out;
}

// Lists `path` as the view shows it: no dot entries, no special files, no
// dangling links (the local backend's rules), newest first with names
// breaking ties, grouped by heading in the order each heading first comes,
// and every name measured for `nameWidth`. Null when a newer request came.
std::shared_ptr<Listing> listFolder(const QString& path, const QDate& today, const QFont& font, int nameWidth,
                                    const std::atomic<quint64>& latest, quint64 generation)
{
    QList<VfsEntry> raw;
    {
        LocalBackend backend;
        QObject::connect(&backend, &VfsBackend::entriesReady,
                         [&raw](const QString&, const QList<VfsEntry>& listed) { raw = listed; });
        backend.listDir(path);
    }
    if (latest.load() != generation)
        return nullptr;

    QVector<Entry> listed;
    listed.reserve(raw.size());
    for (const VfsEntry& v : std::as_const(raw)) {
        if (!v.name.startsWith(QLatin1Char('.')))
            listed.append(entryFrom(v));
    }
    raw = QList<VfsEntry>();
    sortEntries(listed);
    if (latest.load() != generation)
        return nullptr;

    std::shared_ptr<Listing> out = grouped(path, std::move(listed), today, nameWidth);
    const QFont bold = boldOf(font);
    for (int i = 0; i < out->entries.size(); ++i) {
        Entry& e = out->entries[i];
        e.lineCount = nameLines(e.name, e.isDir ? bold : font, nameWidth, nullptr, nullptr);
        if ((i & 4095) == 0 && latest.load() != generation)
            return nullptr;
    }
    return out;
}

// The entries of `names` in `path` as a listing shows them (nothing for
// names that are gone or that a listing leaves out), newest first; their
// names are not measured yet (lineCount 0).
QVector<Entry> freshEntries(const QString& path, const QSet<QString>& names)
{
    QVector<Entry> fresh;
    const QList<VfsEntry> found = LocalBackend::entries(path, QStringList(names.cbegin(), names.cend()));
    for (const VfsEntry& v : found) {
        if (v.name.startsWith(QLatin1Char('.')))
            continue;
        fresh.append(entryFrom(v));
        fresh.last().lineCount = 0;
    }
    sortEntries(fresh);
    return fresh;
}

} // namespace

// ---------------------------------------------------------------- IconItem

IconItem::IconItem(DateGroupIconView* owner, QWidget* parent)
    : QFrame(parent)
    , view(owner)
{
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_Hover);
}

IconItem::~IconItem() = default;

int IconItem::layoutName(int width, QStringList* out)
{
    return nameLines(name, font(), width, out, &elided);
}

QRect IconItem::activeArea() const
{
    const int w = width();
    const QRect icon((w - kIconSize) / 2, 4, kIconSize, kIconSize);
    const int ls = fontMetrics().lineSpacing();
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, fontMetrics().horizontalAdvance(line));
    const int textWidth = qMin(widest + kNameMargin, w - 4);
    const QRect text((w - textWidth) / 2, kTextTop, textWidth, int(qMax<qsizetype>(1, lines.size())) * ls);
    return icon.united(text).adjusted(-3, -2, 3, 2).intersected(rect());
}

bool IconItem::event(QEvent* e)
{
    // The view keeps this tile alive while one of its handlers runs, also
    // through the nested event loops of drags and menus.
    ++busy;
    ++view->tileHandlers;
    bool handled = true;
    switch (e->type()) {
    case QEvent::HoverEnter:
        hovered = true;
        update();
        break;
    case QEvent::HoverLeave:
        hovered = false;
        update();
        break;
    default:
        handled = QFrame::event(e);
        break;
    }
    --busy;
    --view->tileHandlers;
    if (view->tileHandlers == 0 && !view->retired.isEmpty())
        view->queueRetiredDeletion();
    return handled;
}

void IconItem::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton) {
        boxPressed = false;
        clickPending = false;
        view->handleItemClick(this, e->button(), e->modifiers());
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (boxHitArea().contains(pos)) {
        boxPressed = true;
        view->handleItemClick(this, Qt::LeftButton, Qt::ControlModifier);
        return;
    }
    boxPressed = false;
    dragStarted = false;
    pressPos = pos;
    if (selected && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        clickPending = true; // applied at the release, unless a drag takes the whole selection
        return;
    }
    clickPending = false;
    view->handleItemClick(this, Qt::LeftButton, e->modifiers());
}

void IconItem::mouseMoveEvent(QMouseEvent* e)
{
    if (boxPressed) {
        e->accept();
        return;
    }
    if (!(e->buttons() & Qt::LeftButton)) {
        e->ignore();
        return;
    }
    e->accept();
    if ((e->position().toPoint() - pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    dragStarted = true;
    startDrag();
}

void IconItem::startDrag()
{
    QStringList paths = view->selectedFiles();
    if (!paths.contains(path))
        paths = QStringList{path};
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    urls.reserve(paths.size());
    for (const QString& p : std::as_const(paths))
        urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    PortalExport::addTo(mime);
    auto* drag = new QDrag(view);
    drag->setMimeData(mime);
    if (!pixmap.isNull())
        drag->setPixmap(pixmap.scaled(kDragPicture, kDragPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    DateGroupIconView* owner = view;
    owner->dragInProgress = true;
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::MoveAction);
    owner->dragInProgress = false;
    owner->refreshTimer->start();
}

void IconItem::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton) {
        clickPending = false;
        return;
    }
    if (clickPending) {
        clickPending = false;
        if (dragStarted)
            return;
        view->handleItemClick(this, Qt::LeftButton, Qt::NoModifier);
    }
    if (!boxPressed && !dragStarted && view->singleClickOpen()
        && activeArea().contains(e->position().toPoint())
        && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        view->scheduleActivation(path);
}

void IconItem::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (boxHitArea().contains(e->position().toPoint())) {
        view->handleItemClick(this, Qt::LeftButton, Qt::ControlModifier);
        return;
    }
    if (e->button() == Qt::LeftButton && !view->singleClickOpen()
        && !(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        view->scheduleActivation(path);
}

void IconItem::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    if (!selected)
        view->handleItemClick(this, Qt::LeftButton, Qt::NoModifier);
    // The menu may run a nested event loop: nothing of this tile is used
    // after the signal.
    Q_EMIT view->contextMenuRequested(e->globalPos(), view->selectedFiles());
}

void IconItem::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPalette& pal = palette();

    if (selected || hovered) {
        QColor colour = pal.color(QPalette::Highlight);
        if (!selected)
            colour.setAlpha(60);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(activeArea()), 3, 3);
        p.fillPath(shape, colour);
    }

    if (!pixmap.isNull()) {
        QSizeF size = pixmap.deviceIndependentSize();
        if (size.width() > kIconSize || size.height() > kIconSize)
            size.scale(kIconSize, kIconSize, Qt::KeepAspectRatio);
        const qreal left = (width() - kIconSize) / 2 + (kIconSize - size.width()) * 0.5;
        const QRectF target(left, kPictureBottom - size.height(), size.width(), size.height());
        p.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
        if (isThumbnail) {
            p.setPen(QPen(QColor(0, 0, 0, 40), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
        }
    }

    p.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
    p.setFont(font());
    const int ls = fontMetrics().lineSpacing();
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(4, kTextTop + i * ls, width() - kNameMargin, ls), Qt::AlignHCenter | Qt::AlignTop,
                   lines.at(i));

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect box(2, 2, kBoxSize, kBoxSize);
    p.fillRect(box, selected ? kBoxColour : QColor(Qt::transparent));
    p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (selected) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPoint check[] = {QPoint(4, 9), QPoint(7, 13), QPoint(14, 5)};
        p.drawPolyline(check, 3);
    }
    p.restore();
}

// ------------------------------------------------------- DateGroupIconView

DateGroupIconView::DateGroupIconView(QWidget* parent)
    : QScrollArea(parent)
    , latestListing(std::make_shared<std::atomic<quint64>>(0))
    , latestMeasure(std::make_shared<std::atomic<quint64>>(0))
{
    iconProvider = new QFileIconProvider;
    watcher = new FolderWatch(this);
    refreshTimer = new QTimer(this);

    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);

    thumbs = new ThumbnailLoader(this);
    connect(thumbs, &ThumbnailLoader::ready, this, &DateGroupIconView::onThumbnailReady);

    refreshTimer->setSingleShot(true);
    refreshTimer->setInterval(kRefreshDelayMs);
    connect(refreshTimer, &QTimer::timeout, this, &DateGroupIconView::updateChanged);
    connect(watcher, &FolderWatch::changed, refreshTimer, qOverload<>(&QTimer::start));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DateGroupIconView::realizeVisible);
}

DateGroupIconView::~DateGroupIconView()
{
    latestListing->fetch_add(1);
    latestMeasure->fetch_add(1);
    delete iconProvider;
    for (const QPointer<QWidget>& w : std::as_const(retired))
        delete w.data();
}

void DateGroupIconView::setPath(const QString& folder)
{
    if (folder == m_path && widget())
        return;

    // Watched afresh before the listing starts: what changes while it runs
    // is brought up to date afterwards.
    watcher->setPath(folder);
    m_path = folder;
    rebuild();
}

void DateGroupIconView::updateChanged()
{
    if (dragInProgress || m_path.isEmpty())
        return;
    // Work under way first; the changes wait for it.
    if (listingRunning || measureRunning) {
        refreshTimer->start();
        return;
    }
    bool everything = false;
    QSet<QString> changed = watcher->takeChanges(&everything);
    // A folder shown empty has a message in place of tiles: it is listed.
    if (everything || shownPath != m_path || entries.isEmpty()) {
        refresh();
        return;
    }
    for (auto it = changed.begin(); it != changed.end();) {
        if (it->startsWith(QLatin1Char('.')))
            it = changed.erase(it);
        else
            ++it;
    }
    if (changed.isEmpty())
        return;
    // Many changes at once (a whole folder pasted or removed): a listing
    // serves as well, and measures the names on the pool.
    if (changed.size() > kMostNamesMeasuredHere) {
        refresh();
        return;
    }

    // Only the changed names are looked at, on the pool (the disk may be
    // slow); the entries shown are brought up to date here.
    const quint64 generation = latestListing->fetch_add(1) + 1;
    listingRunning = true;
    const QString folder = m_path;
    const std::shared_ptr<std::atomic<quint64>> latest = latestListing;
    QPointer<DateGroupIconView> self(this);
    QThreadPool::globalInstance()->start([=] {
        const QVector<Entry> fresh = freshEntries(folder, changed);
        if (latest->load() != generation)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, folder, fresh, changed] {
                if (self)
                    self->onUpdated(generation, folder, fresh, changed);
            },
            Qt::QueuedConnection);
    });
}

void DateGroupIconView::refresh()
{
    if (dragInProgress)
        return;
    const QString folder = m_path;
    m_path.clear();
    setPath(folder);
}

QDate DateGroupIconView::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

QString DateGroupIconView::groupLabel(const QDateTime& time) const
{
    return groupLabelFor(time.isValid() ? time.date() : QDate(), today());
}

QString DateGroupIconView::groupLabelFor(const QDate& day, const QDate& today)
{
    if (day.isValid() && day == today)
        return tr("Hoy");
    if (day.isValid() && day == today.addDays(-1))
        return tr("Ayer");
    if (!day.isValid() || day < today.addDays(-6))
        return day.isValid() ? QLocale().toString(day, QStringLiteral("MMMM yyyy")) : QString();
    return QLocale().dayName(day.dayOfWeek(), QLocale::LongFormat);
}

int DateGroupIconView::columnWidth() const
{
    const int available = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int base = int(fontMetrics().averageCharWidth() / 9.0 * 64 * 1.5865128974999683) + 48;
    base = qMax(base, kBaseMinimum);
    const int count = qMax(1, (available + 7) / (base + kTileGap));
    return qMax(base, (available - 17 - kTileGap * (count - 1)) / count);
}

bool DateGroupIconView::isBusy() const
{
    return listingRunning || measureRunning || realizeQueued || realizeIncomplete;
}

// Starts listing `m_path` on the pool. A listing of the folder already
// shown keeps its tiles until the new one arrives; another folder's tiles
// go at once, with their selection.
void DateGroupIconView::rebuild()
{
    scrollToRestore = verticalScrollBar()->value();
    thumbs->cancelAll();
    currentColumnWidth = columnWidth();
    const quint64 generation = latestListing->fetch_add(1) + 1;
    listingRunning = false;
    if (m_path != shownPath || m_path.isEmpty()) {
        replaceEntries(nullptr);
        installMessage(QString());
    }
    if (m_path.isEmpty())
        return;

    listingRunning = true;
    const QString folder = m_path;
    const QDate day = today();
    const QFont f = unshared(font());
    const int nameWidth = currentColumnWidth - kNameMargin;
    const std::shared_ptr<std::atomic<quint64>> latest = latestListing;
    QPointer<DateGroupIconView> self(this);
    QThreadPool::globalInstance()->start([=] {
        std::shared_ptr<Listing> listing = listFolder(folder, day, f, nameWidth, *latest, generation);
        if (!listing)
            return;
        // Queued through the application object, which outlives the view;
        // the view is checked on the GUI thread, never here.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, listing]() mutable {
                if (self)
                    self->onListed(generation, listing);
                if (listing.use_count() == 1)
                    releaseOnPool(std::move(listing));
            },
            Qt::QueuedConnection);
    });
}

void DateGroupIconView::onListed(quint64 generation, std::shared_ptr<Listing>& listing)
{
    if (generation != latestListing->load() || listing->path != m_path)
        return;
    listingRunning = false;
    const int restore = scrollToRestore;
    const int nameWidth = listing->nameWidth;
    replaceEntries(listing.get());
    listing.reset();
    shownPath = m_path;
    if (entries.isEmpty()) {
        installMessage(tr("Carpeta vacía"));
        return;
    }
    measuredWidth = nameWidth;
    retireContent();
    content = new QWidget;
    setWidget(content);
    layoutContent();
    verticalScrollBar()->setValue(restore);
    realizeVisible();
    if (measuredWidth != currentColumnWidth - kNameMargin)
        startMeasuring();
}

// Brings the entries shown up to date with `fresh`, the state of the
// entries named in `changed` (gone ones have none): the old entries of
// those names leave and the fresh ones are merged in where a listing would
// put them, in place, with one pass over the entries that only moves them
// (a new array of 100,000 entries costs more in page faults than all the
// rest). Tiles and thumbnails of the other entries follow them; the
// selection and the anchor go, with a signal when there was one. Where the
// merge would not give what a listing gives (the day has changed, or a
// heading shared by distant days would have to move) the folder is listed
// instead, as it is when the update would empty it.
void DateGroupIconView::onUpdated(quint64 generation, const QString& folder, const QVector<Entry>& fresh,
                                  const QSet<QString>& changed)
{
    if (generation != latestListing->load() || folder != m_path)
        return;
    listingRunning = false;
    if (shownPath != m_path || groupedFor != today()) {
        refresh();
        return;
    }
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.modifiedMs != b.modifiedMs)
            return a.modifiedMs > b.modifiedMs;
        return a.name < b.name;
    };

    // The entries that leave. Names are compared only where the length,
    // which each entry holds itself, is one of the changed names' lengths.
    std::vector<qsizetype> lengths;
    for (const QString& name : changed)
        lengths.push_back(name.size());
    std::sort(lengths.begin(), lengths.end());
    const int oldCount = int(entries.size());
    std::vector<int> leaving; // old indexes, ascending
    for (int i = 0; i < oldCount; ++i) {
        const QString& name = entries.at(i).name;
        if (std::binary_search(lengths.cbegin(), lengths.cend(), name.size()) && changed.contains(name))
            leaving.push_back(i);
    }
    if (int(leaving.size()) == oldCount && fresh.isEmpty()) {
        refresh(); // for the folder's message
        return;
    }
    // Place of an old entry among those that stay (or where it would be).
    const auto keptPlace = [&leaving](int old) {
        return old - int(std::lower_bound(leaving.cbegin(), leaving.cend(), old) - leaving.cbegin());
    };
    const auto keptIn = [&](const Group& g) { return keptPlace(g.first + g.count) - keptPlace(g.first); };
    // The old index of the entry at a place among those that stay.
    const auto keptAt = [&leaving](int place) {
        int old = place;
        for (const int l : leaving) {
            if (l <= old)
                ++old;
        }
        return old;
    };

    // Where each fresh entry goes among the entries that stay, and in which
    // group: its heading's group, by date and name; or a new heading's,
    // where the first group of later entries starts. Groups are numbered as
    // `groups`, new headings after them.
    struct Insert {
        int at = 0; // before this place among the entries that stay
        int entry = 0;
        int group = 0;
    };
    std::vector<Insert> inserts;
    QStringList newLabels;
    const int keptCount = oldCount - int(leaving.size());
    for (int f = 0; f < fresh.size(); ++f) {
        const Entry& e = fresh.at(f);
        const QString label = groupLabelFor(e.modifiedMs == std::numeric_limits<qint64>::min()
                                                ? QDate()
                                                : QDateTime::fromMSecsSinceEpoch(e.modifiedMs).date(),
                                            groupedFor);
        Insert insert{keptCount, f, -1};
        for (int g = 0; g < groups.size(); ++g) {
            const Group& group = groups.at(g);
            if (group.label == label && keptIn(group) > 0) {
                // The old entries stay sorted, those leaving included.
                const auto from = entries.cbegin() + group.first;
                const int old = int(std::lower_bound(from, from + group.count, e, before) - entries.cbegin());
                insert.group = g;
                insert.at = keptPlace(old);
                break;
            }
        }
        if (insert.group < 0) {
            qsizetype known = newLabels.indexOf(label);
            if (known < 0) {
                known = newLabels.size();
                newLabels << label;
            }
            insert.group = int(groups.size() + known);
            for (const Group& group : std::as_const(groups)) {
                if (keptIn(group) > 0 && before(e, entries.at(keptAt(keptPlace(group.first))))) {
                    insert.at = keptPlace(group.first);
                    break;
                }
            }
        }
        inserts.push_back(insert);
    }
    std::stable_sort(inserts.begin(), inserts.end(), [&](const Insert& a, const Insert& b) {
        return a.at != b.at ? a.at < b.at : before(fresh.at(a.entry), fresh.at(b.entry));
    });
    // New index of an old entry that stays.
    const auto newIndex = [&](int old) {
        const int place = keptPlace(old);
        return place + int(std::upper_bound(inserts.cbegin(), inserts.cend(), place,
                                            [](int p, const Insert& in) { return p < in.at; })
                           - inserts.cbegin());
    };

    // The groups after the merge, from its runs: the staying part of each
    // old group and the fresh entries, in order. A group met in two runs,
    // or groups out of the order of their newest entries (a heading shared
    // by distant days), is what a merge cannot give: a listing does.
    struct Run {
        int group = 0;
        int count = 0;
        const Entry* first = nullptr;
    };
    std::vector<Run> runs;
    const auto add = [&runs](int group, int count, const Entry* first) {
        if (count == 0)
            return;
        if (!runs.empty() && runs.back().group == group)
            runs.back().count += count;
        else
            runs.push_back(Run{group, count, first});
    };
    size_t next = 0;
    for (int g = 0; g < groups.size(); ++g) {
        const Group& group = groups.at(g);
        int place = keptPlace(group.first);
        const int to = keptPlace(group.first + group.count);
        // Fresh entries come before the staying entry at their place.
        for (; next < inserts.size() && inserts[next].at < to; ++next) {
            const Insert& in = inserts[next];
            if (in.at > place) {
                add(g, in.at - place, &entries.at(keptAt(place)));
                place = in.at;
            }
            add(in.group, 1, &fresh.at(in.entry));
        }
        if (to > place)
            add(g, to - place, &entries.at(keptAt(place)));
    }
    for (; next < inserts.size(); ++next)
        add(inserts[next].group, 1, &fresh.at(inserts[next].entry));
    QVector<Group> regrouped;
    QSet<int> seen;
    int first = 0;
    for (const Run& run : runs) {
        if (seen.contains(run.group) || (!regrouped.isEmpty() && !before(*runs[regrouped.size() - 1].first, *run.first))) {
            refresh();
            return;
        }
        seen.insert(run.group);
        const QString label = run.group < groups.size() ? groups.at(run.group).label
                                                        : newLabels.at(run.group - groups.size());
        regrouped.append(Group{label, first, run.count});
        first += run.count;
    }

    // The fresh names measured, as a listing measures them.
    QVector<Entry> incoming = fresh;
    const QFont bold = boldOf(font());
    for (Entry& e : incoming)
        e.lineCount = nameLines(e.name, e.isDir ? bold : font(), measuredWidth, nullptr, nullptr);

    // Tiles and thumbnails first, while the old indexes still hold.
    const QHash<int, IconItem*> oldTiles = std::exchange(liveTiles, {});
    for (auto it = oldTiles.cbegin(); it != oldTiles.cend(); ++it) {
        IconItem* tile = it.value();
        if (!std::binary_search(leaving.cbegin(), leaving.cend(), it.key())) {
            tile->index = newIndex(it.key());
            liveTiles.insert(tile->index, tile);
            continue;
        }
        tile->index = -1;
        tile->hide();
        // A tile inside one of its handlers goes with the content.
        if (tile->busy == 0) {
            if (spareTiles.size() < kSpareTileLimit)
                spareTiles.append(tile);
            else
                delete tile;
        }
    }
    const QString shown = QDir::cleanPath(QFileInfo(m_path).absoluteFilePath());
    const QString prefix = shown.endsWith(QLatin1Char('/')) ? shown : shown + QLatin1Char('/');
    for (const QString& name : changed)
        thumbnails.remove(prefix + name);

    // In place: the leaving entries out, then the fresh ones in from the
    // back, so that every entry moves once at most each way.
    int write = 0;
    for (int read = 0, l = 0; read < oldCount; ++read) {
        if (l < int(leaving.size()) && leaving[size_t(l)] == read) {
            ++l;
            continue;
        }
        if (write != read)
            entries[write] = std::move(entries[read]);
        ++write;
    }
    entries.resize(keptCount + qsizetype(inserts.size()));
    int to = int(entries.size());
    int from = keptCount;
    for (auto in = inserts.crbegin(); in != inserts.crend(); ++in) {
        while (from > in->at)
            entries[--to] = std::move(entries[--from]);
        entries[--to] = std::move(incoming[in->entry]);
    }
    groups = std::move(regrouped);
    const bool hadSelection = m_selectedCount > 0;
    if (hadSelection) {
        for (Entry& e : entries)
            e.selected = false;
    }
    m_selectedCount = 0;
    anchor = -1;

    // Headings are made again by the realizing below.
    qDeleteAll(liveHeadings);
    qDeleteAll(liveLines);
    liveHeadings.clear();
    liveLines.clear();
    layoutContent();
    realizeVisible();
    syncTileSelection();
    if (hadSelection)
        Q_EMIT selectionChanged(0);
}

// Puts the entries of `listing` (none for null) in place of the current
// ones; the selection and the anchor go, with a signal when there was one.
void DateGroupIconView::replaceEntries(Listing* listing)
{
    const bool hadSelection = m_selectedCount > 0;
    clearTiles();
    QVector<Entry> oldEntries = std::exchange(entries, listing ? std::move(listing->entries) : QVector<Entry>());
    groups = listing ? std::move(listing->groups) : QVector<Group>();
    groupedFor = listing ? listing->today : QDate();
    if (oldEntries.size() > 1000)
        releaseOnPool(std::move(oldEntries));
    thumbnails.clear();
    rows.clear();
    groupGeometry.clear();
    latestMeasure->fetch_add(1);
    measureRunning = false;
    m_selectedCount = 0;
    anchor = -1;
    if (!listing)
        shownPath.clear();
    if (hadSelection)
        Q_EMIT selectionChanged(0);
}

// The content widget in use is taken out and hidden; it is deleted at once
// unless one of its tiles is inside an event handler, then as soon as none
// is.
void DateGroupIconView::retireContent()
{
    clearTiles();
    QWidget* old = takeWidget();
    content = nullptr;
    if (!old)
        return;
    old->hide();
    if (tileHandlers == 0) {
        delete old;
        return;
    }
    retired.append(old);
}

void DateGroupIconView::queueRetiredDeletion()
{
    QTimer::singleShot(0, this, [this] {
        if (tileHandlers != 0)
            return;
        const QList<QPointer<QWidget>> gone = std::exchange(retired, {});
        for (const QPointer<QWidget>& w : gone)
            delete w.data();
    });
}

// A content without tiles: blank, or a message in the middle.
void DateGroupIconView::installMessage(const QString& text)
{
    retireContent();
    rows.clear();
    groupGeometry.clear();
    auto* blank = new QWidget;
    auto* layout = new QVBoxLayout(blank);
    layout->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kBottomMargin);
    layout->setSpacing(kLayoutSpacing);
    layout->addStretch();
    if (!text.isEmpty()) {
        auto* label = new QLabel(text, blank);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
        layout->addStretch();
    }
    content = blank;
    setWidget(blank);
}

int DateGroupIconView::tileHeight(const Entry& e) const
{
    return kTileBaseHeight + e.lineCount * (e.isDir ? boldLineSpacing : lineSpacing);
}

// Places headings, lines and rows of tiles as a column of groups: heading,
// line and the group's rows of tiles (each row as tall as its tallest tile),
// the gaps of the group layout between them, and gives the content its
// height. Pure arithmetic over every entry; tiles are made elsewhere.
void DateGroupIconView::layoutContent()
{
    rows.clear();
    groupGeometry.clear();
    if (!content || entries.isEmpty())
        return;
    {
        QLabel heading(QStringLiteral("Hoy"));
        heading.setFont(boldOf(font()));
        heading.setContentsMargins(4, 12, 4, 2);
        headingHeight = heading.sizeHint().height();
        QFrame line;
        line.setFrameShape(QFrame::HLine);
        line.setFrameShadow(QFrame::Plain);
        lineHeight = line.sizeHint().height();
    }
    lineSpacing = QFontMetrics(font()).lineSpacing();
    boldLineSpacing = QFontMetrics(boldOf(font())).lineSpacing();
    layoutWidth = viewport()->width();
    const int inner = layoutWidth - 2 * kSideMargin;
    const int w = currentColumnWidth;
    // As the flow layout fills a row: a tile fits while it ends inside it.
    columns = inner - 1 - w >= 0 ? (inner - 1 - w) / (w + kTileGap) + 1 : 1;

    rows.reserve(entries.size() / columns + groups.size());
    groupGeometry.resize(groups.size());
    int y = kTopMargin;
    for (int g = 0; g < groups.size(); ++g) {
        GroupGeometry& geo = groupGeometry[g];
        geo.headingTop = y;
        y += headingHeight + kLayoutSpacing;
        geo.lineTop = y;
        y += lineHeight + kLayoutSpacing;
        geo.firstRow = int(rows.size());
        const Group& group = groups.at(g);
        const int end = group.first + group.count;
        for (int i = group.first; i < end; i += columns) {
            Row row;
            row.top = y;
            row.first = i;
            row.count = qMin(columns, end - i);
            for (int j = i; j < i + row.count; ++j)
                row.height = qMax(row.height, tileHeight(entries.at(j)));
            rows.append(row);
            y += row.height + kTileGap;
        }
        y -= kTileGap;
        geo.rowCount = int(rows.size()) - geo.firstRow;
        y += kGroupSpacing + (g + 1 < groups.size() ? kLayoutSpacing : 0);
    }
    content->setMinimumHeight(y + kBottomMargin);
    // The scroll area takes the new height now, so that a scroll position
    // set right after this holds.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);

    for (auto it = liveTiles.cbegin(); it != liveTiles.cend(); ++it)
        placeTile(it.value());
    for (auto it = liveHeadings.cbegin(); it != liveHeadings.cend(); ++it)
        it.value()->setGeometry(kSideMargin, groupGeometry.at(it.key()).headingTop, inner, headingHeight);
    for (auto it = liveLines.cbegin(); it != liveLines.cend(); ++it)
        it.value()->setGeometry(kSideMargin, groupGeometry.at(it.key()).lineTop, inner, lineHeight);
}

int DateGroupIconView::rowOf(int index) const
{
    const auto it = std::upper_bound(rows.cbegin(), rows.cend(), index,
                                     [](int i, const Row& r) { return i < r.first; });
    return int(it - rows.cbegin()) - 1;
}

QRect DateGroupIconView::tileRect(int index) const
{
    const int r = rowOf(index);
    if (r < 0)
        return QRect();
    const Row& row = rows.at(r);
    const int column = index - row.first;
    return QRect(kSideMargin + column * (currentColumnWidth + kTileGap), row.top, currentColumnWidth,
                 tileHeight(entries.at(index)));
}

void DateGroupIconView::placeTile(IconItem* tile)
{
    const Entry& e = entries.at(tile->index);
    const QRect r = tileRect(tile->index);
    if (tile->width() != r.width() || tile->lineCount != e.lineCount) {
        tile->lineCount = e.lineCount;
        tile->setFixedSize(r.size());
        tile->elided = false;
        tile->lines.clear();
        tile->layoutName(r.width() - kNameMargin, &tile->lines);
        tile->setToolTip(tile->elided ? tile->name : QString());
        tile->update();
    }
    tile->move(r.topLeft());
}

void DateGroupIconView::assignTile(IconItem* tile, int index)
{
    const Entry& e = entries.at(index);
    tile->index = index;
    tile->path = e.path;
    tile->name = e.name;
    tile->isDir = e.isDir;
    tile->setFont(e.isDir ? boldOf(font()) : font());
    const QPixmap thumb = thumbnails.value(e.path);
    tile->isThumbnail = !thumb.isNull();
    tile->pixmap = tile->isThumbnail ? thumb : iconFor(e);
    tile->selected = e.selected;
    tile->hovered = false;
    tile->clickPending = false;
    tile->boxPressed = false;
    tile->dragStarted = false;
    tile->lineCount = -1; // placeTile lays the name out
    liveTiles.insert(index, tile);
    placeTile(tile);
    tile->update();
    if (!e.isDir && !e.thumbAsked) {
        entries[index].thumbAsked = true;
        thumbs->request(e.path, qRound(devicePixelRatioF() * kIconSize));
    }
}

void DateGroupIconView::releaseTile(IconItem* tile)
{
    liveTiles.remove(tile->index);
    tile->index = -1;
    tile->hide();
    if (spareTiles.size() < kSpareTileLimit)
        spareTiles.append(tile);
    else
        delete tile;
}

// Forgets every tile and heading of the current content; the widgets go
// with the content.
void DateGroupIconView::clearTiles()
{
    for (IconItem* tile : std::as_const(liveTiles))
        tile->index = -1;
    liveTiles.clear();
    spareTiles.clear();
    liveHeadings.clear();
    liveLines.clear();
    realizeIncomplete = false;
}

void DateGroupIconView::queueRealize()
{
    if (realizeQueued)
        return;
    realizeQueued = true;
    QTimer::singleShot(0, this, [this] {
        realizeQueued = false;
        realizeVisible();
    });
}

// Makes the tiles and headings near the viewport and lets go of those far
// from it. Stops after a few milliseconds and goes on in the next turn of
// the event loop, so that scrolling and painting keep their pace.
void DateGroupIconView::realizeVisible()
{
    realizeIncomplete = false;
    if (!content || rows.isEmpty())
        return;
    const int shownTop = -content->y();
    const int h = viewport()->height();
    const int top = shownTop - int(h * kKeepAbove);
    const int bottom = shownTop + h + int(h * kKeepBelow);
    const auto near = [top, bottom](int y, int height) { return y + height > top && y < bottom; };

    QVector<IconItem*> far;
    for (IconItem* tile : std::as_const(liveTiles))
        if (tile->busy == 0 && !near(tile->y(), tile->height()))
            far.append(tile);
    for (IconItem* tile : std::as_const(far))
        releaseTile(tile);

    const int inner = viewport()->width() - 2 * kSideMargin;
    for (int g = 0; g < groupGeometry.size(); ++g) {
        const GroupGeometry& geo = groupGeometry.at(g);
        const bool show = near(geo.headingTop, geo.lineTop + lineHeight - geo.headingTop);
        if (show && !liveHeadings.contains(g)) {
            auto* heading = new QLabel(groups.at(g).label, content);
            heading->setFont(boldOf(font()));
            heading->setContentsMargins(4, 12, 4, 2);
            heading->setGeometry(kSideMargin, geo.headingTop, inner, headingHeight);
            heading->show();
            liveHeadings.insert(g, heading);
            auto* line = new QFrame(content);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Plain);
            line->setGeometry(kSideMargin, geo.lineTop, inner, lineHeight);
            line->show();
            liveLines.insert(g, line);
        } else if (!show && liveHeadings.contains(g)) {
            delete liveHeadings.take(g);
            delete liveLines.take(g);
        }
    }

    QElapsedTimer clock;
    clock.start();
    auto r = std::lower_bound(rows.cbegin(), rows.cend(), top,
                              [](const Row& row, int y) { return row.top + row.height <= y; });
    for (; r != rows.cend() && r->top < bottom; ++r) {
        for (int i = r->first; i < r->first + r->count; ++i) {
            if (liveTiles.contains(i))
                continue;
            if (clock.elapsed() >= kRealizeBudgetMs) {
                realizeIncomplete = true;
                queueRealize();
                return;
            }
            IconItem* tile = spareTiles.isEmpty() ? new IconItem(this, content) : spareTiles.takeLast();
            assignTile(tile, i);
            tile->show();
        }
    }
}

QPixmap DateGroupIconView::iconFor(const Entry& e)
{
    // Kinds come from the name alone: reading contents to guess a type would
    // touch the disk on the GUI thread.
    static const QMimeDatabase db;
    QString key = QStringLiteral("/");
    QList<QMimeType> types;
    if (!e.isDir) {
        types = db.mimeTypesForFileName(e.name);
        key = types.isEmpty() ? QString() : types.first().name();
    }
    auto it = iconCache.constFind(key);
    if (it != iconCache.cend())
        return it.value();
    QIcon icon;
    if (e.isDir) {
        icon = iconProvider->icon(QFileIconProvider::Folder);
    } else if (!types.isEmpty()) {
        icon = QIcon::fromTheme(types.first().iconName());
        if (icon.isNull())
            icon = QIcon::fromTheme(types.first().genericIconName());
    }
    if (icon.isNull() && !e.isDir)
        icon = iconProvider->icon(QFileIconProvider::File);
    const QSize size(kIconSize, kIconSize);
    const QPixmap pm = IconTrim::trimmedIcon(icon, size).pixmap(size, devicePixelRatioF());
    iconCache.insert(key, pm);
    return pm;
}

void DateGroupIconView::onThumbnailReady(const QString& path, const QImage& image)
{
    // Requests of an earlier listing were cancelled: every image that
    // comes belongs to an entry asked for since.
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(devicePixelRatioF());
    thumbnails.insert(path, pm);
    for (IconItem* tile : std::as_const(liveTiles)) {
        if (tile->path == path) {
            tile->pixmap = pm;
            tile->isThumbnail = true;
            tile->update();
        }
    }
}

// Resizing lays the tiles out again for the new width; names are measured
// again on the pool when the tile width changed, the folder is not listed.
void DateGroupIconView::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    applyColumnWidth();
    layoutContent();
    realizeVisible();
}

// The viewport also changes alone, when the scroll bar comes or goes.
bool DateGroupIconView::viewportEvent(QEvent* e)
{
    const bool handled = QScrollArea::viewportEvent(e);
    if (e->type() == QEvent::Resize && content) {
        if (viewport()->width() != layoutWidth)
            layoutContent();
        realizeVisible();
    }
    return handled;
}

// Group headings ("Hoy", month and day names) follow the interface language.
void DateGroupIconView::changeEvent(QEvent* e)
{
    QScrollArea::changeEvent(e);
    if (e->type() == QEvent::LanguageChange && !m_path.isEmpty())
        refresh();
}

void DateGroupIconView::applyColumnWidth()
{
    const int w = columnWidth();
    if (w == currentColumnWidth)
        return;
    currentColumnWidth = w;
    startMeasuring();
}

void DateGroupIconView::startMeasuring()
{
    if (entries.isEmpty() || measuredWidth == currentColumnWidth - kNameMargin) {
        measureRunning = false;
        latestMeasure->fetch_add(1);
        return;
    }
    measureRunning = true;
    const quint64 generation = latestMeasure->fetch_add(1) + 1;
    const QVector<Entry> shown = entries; // shared, read on the pool
    const int nameWidth = currentColumnWidth - kNameMargin;
    const QFont f = unshared(font());
    const std::shared_ptr<std::atomic<quint64>> latest = latestMeasure;
    QPointer<DateGroupIconView> self(this);
    QThreadPool::globalInstance()->start([=] {
        auto counts = std::make_shared<QVector<int>>(shown.size());
        const QFont bold = boldOf(f);
        for (int i = 0; i < shown.size(); ++i) {
            const Entry& e = shown.at(i);
            (*counts)[i] = nameLines(e.name, e.isDir ? bold : f, nameWidth, nullptr, nullptr);
            if ((i & 4095) == 0 && latest->load() != generation)
                return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, nameWidth, counts] {
                if (self)
                    self->onMeasured(generation, nameWidth, *counts);
            },
            Qt::QueuedConnection);
    });
}

void DateGroupIconView::onMeasured(quint64 generation, int nameWidth, const QVector<int>& counts)
{
    if (generation != latestMeasure->load())
        return;
    measureRunning = false;
    if (counts.size() != entries.size() || nameWidth != currentColumnWidth - kNameMargin) {
        startMeasuring();
        return;
    }
    for (int i = 0; i < counts.size(); ++i)
        entries[i].lineCount = counts.at(i);
    measuredWidth = nameWidth;
    layoutContent();
    realizeVisible();
}

// ---------------------------------------------------------------- selection

QStringList DateGroupIconView::selectedFiles() const
{
    QStringList out;
    if (m_selectedCount == 0)
        return out;
    out.reserve(m_selectedCount);
    for (const Entry& e : entries)
        if (e.selected)
            out << e.path;
    return out;
}

qint64 DateGroupIconView::selectedBytes() const
{
    qint64 total = 0;
    if (m_selectedCount > 0)
        for (const Entry& e : entries)
            if (e.selected)
                total += e.size;
    return total;
}

void DateGroupIconView::setSelected(int index, bool on)
{
    Entry& e = entries[index];
    if (e.selected == on)
        return;
    e.selected = on;
    m_selectedCount += on ? 1 : -1;
}

void DateGroupIconView::setAllSelected(bool on)
{
    if (!on && m_selectedCount == 0)
        return;
    for (Entry& e : entries)
        e.selected = on;
    m_selectedCount = on ? int(entries.size()) : 0;
}

// Repaints the tiles whose flag differs from their entry's.
void DateGroupIconView::syncTileSelection()
{
    for (IconItem* tile : std::as_const(liveTiles)) {
        const bool on = entries.at(tile->index).selected;
        if (tile->selected != on) {
            tile->selected = on;
            tile->update();
        }
    }
}

void DateGroupIconView::emitSelection()
{
    syncTileSelection();
    Q_EMIT selectionChanged(m_selectedCount);
}

void DateGroupIconView::selectAll()
{
    setAllSelected(true);
    emitSelection();
}

void DateGroupIconView::invertSelection()
{
    int count = 0;
    for (Entry& e : entries) {
        e.selected = !e.selected;
        count += e.selected ? 1 : 0;
    }
    m_selectedCount = count;
    emitSelection();
}

void DateGroupIconView::clearSelection()
{
    setAllSelected(false);
    emitSelection();
}

void DateGroupIconView::handleItemClick(IconItem* item, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // A tile of a content that has been replaced meanwhile stands for nothing.
    if (!item || item->index < 0 || liveTiles.value(item->index) != item)
        return;
    const int i = item->index;
    if (button == Qt::RightButton) {
        if (!entries.at(i).selected) {
            setAllSelected(false);
            setSelected(i, true);
            anchor = i;
        }
    } else if (button == Qt::LeftButton) {
        if (modifiers & Qt::ControlModifier) {
            setSelected(i, !entries.at(i).selected);
            anchor = i;
        } else if ((modifiers & Qt::ShiftModifier) && anchor >= 0) {
            for (int j = qMin(anchor, i); j <= qMax(anchor, i); ++j)
                setSelected(j, true);
        } else {
            setAllSelected(false);
            setSelected(i, true);
            anchor = i;
        }
    } else {
        return;
    }
    emitSelection();
}

void DateGroupIconView::updateRubberBandSelection()
{
    if (!band || !content)
        return;
    const QRect area = band->geometry().translated(-content->pos());
    setAllSelected(false);
    auto r = std::lower_bound(rows.cbegin(), rows.cend(), area.top(),
                              [](const Row& row, int y) { return row.top + row.height <= y; });
    for (; r != rows.cend() && r->top <= area.bottom(); ++r)
        for (int i = r->first; i < r->first + r->count; ++i)
            if (tileRect(i).intersects(area))
                setSelected(i, true);
    emitSelection();
}

void DateGroupIconView::scheduleActivation(const QString& path)
{
    if (path == pendingActivation)
        return;
    pendingActivation = path;
    QTimer::singleShot(0, this, [this] {
        const QString taken = std::exchange(pendingActivation, QString());
        if (!taken.isEmpty())
            Q_EMIT fileActivated(taken);
    });
}

// ------------------------------------------------------- band and events

// Mouse events of the viewport reach these through the scroll area; those
// on tiles stay with the tiles.
void DateGroupIconView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QScrollArea::mousePressEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    for (QWidget* w = viewport()->childAt(pos); w && w != viewport(); w = w->parentWidget())
        if (qobject_cast<IconItem*>(w))
            return;
    bandOrigin = pos;
    banding = false;
    setAllSelected(false);
    anchor = -1;
    emitSelection();
    if (!band)
        band = new QRubberBand(QRubberBand::Rectangle, viewport());
    band->setGeometry(QRect(bandOrigin, QSize()));
}

void DateGroupIconView::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || !band) {
        QScrollArea::mouseMoveEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (!banding) {
        if ((pos - bandOrigin).manhattanLength() < QApplication::startDragDistance())
            return;
        banding = true;
        band->show();
    }
    band->setGeometry(QRect(bandOrigin, pos).normalized());
    updateRubberBandSelection();
}

void DateGroupIconView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && band) {
        band->hide();
        banding = false;
    }
    QScrollArea::mouseReleaseEvent(e);
}

void DateGroupIconView::contextMenuEvent(QContextMenuEvent* e)
{
    const QPoint pos = viewport()->mapFrom(this, e->pos());
    if (viewport()->childAt(pos)) {
        e->ignore();
        return;
    }
    Q_EMIT contextMenuRequested(e->globalPos(), selectedFiles());
}

void DateGroupIconView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData() && e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        e->ignore();
}

void DateGroupIconView::dragMoveEvent(QDragMoveEvent* e)
{
    if (!e->mimeData() || !e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    e->setDropAction(mods & Qt::ControlModifier ? Qt::CopyAction
                     : mods & Qt::AltModifier   ? Qt::LinkAction
                                                : Qt::MoveAction);
    e->accept();
}

void DateGroupIconView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData() || !e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    QStringList paths;
    const QList<QUrl> urls = e->mimeData()->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (!paths.isEmpty())
        Q_EMIT filesDropped(paths, m_path, e->dropAction());
    e->acceptProposedAction();
}
