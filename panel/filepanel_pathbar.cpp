// FilePanel: the path bar. Page 0 of `pathStack` is the row of crumbs, page
// 1 the path editor; a press on the free area of the crumbs or a typed key
// opens the editor, Escape or leaving the editor returns to the crumbs.
#include "panel/filepanel.h"

#include "fs/fileops.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QThreadPool>
#include <QToolButton>

#include <memory>

namespace {

// Entries a crumb's subfolder menu shows at most; a line counts the rest.
constexpr int kSubfolderMenuLimit = 500;

const QString kSeparatorStyle = QStringLiteral(
    "QToolButton { border: none; background: transparent; color: #888; padding: 0 1px; font-size: 10pt; } "
    "QToolButton:hover { color: palette(text); }");

} // namespace

void FilePanel::updatePathBar()
{
    const QString path = currentPath();
    pathEdit->setText(QDir::toNativeSeparators(path));
    updateBreadcrumb(path);
}

void FilePanel::updateBreadcrumb(const QString& path)
{
    while (QLayoutItem* item = breadcrumbLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater(); // a crumb may be the sender of the click that got here
        }
        delete item;
    }
    // Every path starts at "/": on this platform no folder is a drive, not
    // even a top-level one whose name ends in ":" (such as "/srv:").
    const QString p = QDir::fromNativeSeparators(path);
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString rootText = QStringLiteral("/");
    QString accumulated = QStringLiteral("/");
    auto addButton = [this](const QString& text, const QString& target, bool bold) {
        // A server's name may hold bytes that are not UTF-8: shown readably.
        auto* b = new QPushButton(FileOps::readablePath(text), breadcrumbBar);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        if (bold) {
            QFont f = b->font();
            f.setWeight(QFont::Bold);
            b->setFont(f);
        }
        connect(b, &QPushButton::clicked, this, [this, target] { navigateTo(target); });
        breadcrumbLayout->addWidget(b);
    };
    auto addSeparator = [this](const QString& dir) {
        auto* sep = new QToolButton(breadcrumbBar);
        sep->setObjectName(QStringLiteral("sep"));
        sep->setText(QStringLiteral("›"));
        sep->setCursor(Qt::PointingHandCursor);
        sep->setAutoRaise(true);
        sep->setStyleSheet(kSeparatorStyle);
        sep->setProperty("tznFolder", dir);
        connect(sep, &QToolButton::clicked, this, [this, dir, sep] { showSubfolderMenu(dir, sep); });
        breadcrumbLayout->addWidget(sep);
    };

    addButton(rootText, accumulated, false);
    for (int i = 0; i < parts.size(); ++i) {
        addSeparator(accumulated);
        accumulated += parts.at(i) + QLatin1Char('/');
        addButton(parts.at(i), accumulated, i == parts.size() - 1);
    }
    addSeparator(accumulated);
    breadcrumbLayout->addStretch(1);
    pathStack->setCurrentIndex(0);
}

void FilePanel::showSubfolderMenu(const QString& dir, QWidget* anchor)
{
    if (isRemote())
        return;
    // The menu opens at once with a placeholder; the folder is read on the
    // pool (a slow server or 100,000 subfolders never hold the GUI thread)
    // and the entries replace the placeholder when they arrive, unless the
    // menu was closed meanwhile.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("…"))->setEnabled(false);
    const QPoint at = anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QCursor::pos();
    menu->popup(at);

    QPointer<QMenu> guard(menu);
    QPointer<FilePanel> self(this);
    QThreadPool::globalInstance()->start([dir, guard, self] {
        auto listing = std::make_shared<Subfolders::Listing>(Subfolders::read(dir, kSubfolderMenuLimit));
        QMetaObject::invokeMethod(qApp, [dir, guard, self, listing] {
            if (guard && self)
                self->fillSubfolderMenu(guard, dir, *listing);
        });
    });
}

void FilePanel::fillSubfolderMenu(QMenu* menu, const QString& dir, const Subfolders::Listing& listing)
{
    // Filled while hidden and shown again in its place: an open menu measures
    // every entry anew for each one added (500 entries took most of a second).
    const bool open = menu->isVisible();
    const QPoint at = menu->pos();
    menu->hide();
    menu->clear();
    const QIcon folderIcon = QIcon::fromTheme(QStringLiteral("folder"));
    const QString base = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
    for (const QString& name : listing.names) {
        const QString target = base + name;
        QString text = name;
        QAction* a = menu->addAction(folderIcon, text.replace(QLatin1Char('&'), QLatin1String("&&")));
        connect(a, &QAction::triggered, this, [this, target] { navigateTo(target); });
    }
    if (listing.total > listing.names.size())
        menu->addAction(tr("… y %Ln carpeta(s) más", nullptr, listing.total - int(listing.names.size())))
            ->setEnabled(false);
    if (listing.names.isEmpty())
        menu->addAction(tr("(vacío)"))->setEnabled(false);
    if (open)
        menu->popup(at);
}

void FilePanel::switchToEditMode()
{
    pathEdit->setText(QDir::toNativeSeparators(currentPath()));
    pathStack->setCurrentIndex(1);
    pathEdit->setFocus(Qt::OtherFocusReason);
    pathEdit->selectAll();
}

void FilePanel::switchToBreadcrumbMode()
{
    updateBreadcrumb(currentPath());
}

// Events of the path bar, from the panel's event filter; true when the
// event was taken.
bool FilePanel::pathBarEvent(QObject* watched, QEvent* event)
{
    if (watched == breadcrumbBar) {
        if (event->type() == QEvent::MouseButtonPress) {
            switchToEditMode();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return false;
            switchToEditMode();
            QCoreApplication::postEvent(pathEdit,
                                        new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text()));
            return true;
        }
        return false;
    }
    if (watched == pathEdit && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            switchToBreadcrumbMode();
            return true;
        }
    }
    return false;
}
