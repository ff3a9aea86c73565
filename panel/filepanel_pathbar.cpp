// FilePanel: the path bar. Page 0 of `pathStack` is the row of crumbs, page
// 1 the path editor; a press on the free area of the crumbs or a typed key
// opens the editor, Escape or leaving the editor returns to the crumbs.
#include "panel/filepanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace {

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
        auto* b = new QPushButton(text, breadcrumbBar);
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
    QDir folder(dir);
    const QStringList names =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QIcon folderIcon = QIcon::fromTheme(QStringLiteral("folder"));
    for (const QString& name : names) {
        const QString target = folder.absoluteFilePath(name);
        QAction* a = menu->addAction(folderIcon, name);
        connect(a, &QAction::triggered, this, [this, target] { navigateTo(target); });
    }
    if (names.isEmpty())
        menu->addAction(tr("(vacío)"))->setEnabled(false);
    const QPoint at = anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QCursor::pos();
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
