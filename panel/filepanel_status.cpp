// FilePanel: the status line, the embedded folder tree, hidden entries, the
// focus report and re-translation on a language change.
#include "panel/filepanel.h"

#include "base/filetreeview.h"
#include "base/sizeformat.h"
#include "panel/panelfilemodel.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

namespace {

// How long a notice stays in the status line.
constexpr int kNoticeMs = 8000;

} // namespace

void FilePanel::updateStatusBar()
{
    if (currentPath().isEmpty() || isRemote())
        return;
    if (!statusNotice.isEmpty()) {
        statusLabel->setText(statusNotice);
        statusLabel->setToolTip(QString());
        return;
    }
    const QModelIndex root = fileModel->index(currentPath());
    const int rows = root.isValid() ? fileModel->rowCount(root) : 0;
    qint64 bytes = 0;
    const int selected = selectionSize(&bytes);
    statusLabel->setText(tr("%Ln elemento(s) — %1 sel., %2", nullptr, rows)
                             .arg(SizeFormat::count(selected), SizeFormat::binary(bytes)));
    statusLabel->setToolTip(SizeFormat::decimal(bytes));
}

// Shows `text` in place of the counts for a while; showing a tab again
// ends it sooner.
void FilePanel::showStatusNotice(const QString& text)
{
    if (!noticeTimer) {
        noticeTimer = new QTimer(this);
        noticeTimer->setSingleShot(true);
        noticeTimer->setInterval(kNoticeMs);
        connect(noticeTimer, &QTimer::timeout, this, [this] {
            statusNotice.clear();
            updateStatusBar();
        });
    }
    statusNotice = text;
    noticeTimer->start();
    updateStatusBar();
}

void FilePanel::setShowHidden(bool show)
{
    if (showHidden == show)
        return;
    showHidden = show;
    QDir::Filters f = fileModel->filter();
    f.setFlag(QDir::Hidden, show);
    fileModel->setFilter(f);
}

void FilePanel::setEmbeddedTreeVisible(bool visible)
{
    // The tree shows the local disk: with a server in the panel it stays
    // hidden, and comes back as asked when the panel is local again.
    treeWanted = visible;
    const bool shown = visible && !remoteBackend;
    embeddedTree->setVisible(shown);
    const QSignalBlocker block(treeToggle);
    treeToggle->setChecked(visible);
    treeToggle->setEnabled(!remoteBackend);
    if (shown)
        embeddedTree->syncToPath(currentPath());
}

bool FilePanel::embeddedTreeVisible() const
{
    return embeddedTree->isVisible();
}

void FilePanel::onToggleTree()
{
    setEmbeddedTreeVisible(treeToggle->isChecked());
}

void FilePanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Q_EMIT focusGained(this);
}

void FilePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void FilePanel::retranslate()
{
    const struct {
        QAction* action;
        QString text;
    } texts[] = {
        {backAction, tr("Atrás")},        {forwardAction, tr("Adelante")},
        {upAction, tr("Subir")},          {refreshAction, tr("Actualizar")},
        {detailsAction, tr("Detalles")},  {listAction, tr("Lista")},
        {iconsAction, tr("Íconos")},      {iconsByDateAction, tr("Íconos por fecha")},
        {undoAction, tr("Deshacer")},     {redoAction, tr("Rehacer")},
        {cutAction, tr("Cortar")},        {copyAction, tr("Copiar")},
        {pasteAction, tr("Pegar")},
    };
    for (const auto& t : texts) {
        t.action->setText(t.text);
        t.action->setToolTip(t.text);
    }
    treeToggle->setToolTip(tr("Mostrar/ocultar árbol de directorios"));
    pathEdit->setPlaceholderText(tr("Ruta…"));
    goAction->setToolTip(tr("Ir"));
    newTabButton->setToolTip(tr("Nueva pestaña (Ctrl+T)"));
    fileModel->localeChanged();
    updateStatusBar();
}
