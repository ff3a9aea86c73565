// MainWindow: construction, panel wiring, the active panel, the preview
// window and the view commands.
#include "app/mainwindow.h"

#include "base/defaultopener.h"
#include "base/desktopentry.h"
#include "base/filetreeview.h"
#include "base/startuppaths.h"
#include "desktop/desktopapps.h"
#include "fs/fileopsui.h"
#include "help/helpdialog.h"
#include "panel/filepanel.h"
#include "preview/previewwindow.h"
#include "tools/trashdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// How long a notice stays in the status line.
constexpr int kNoticeMs = 8000;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    FileOps::installUndoRunners();
    HelpDialog::installContextHelp();
    setWindowTitle(tr("Ombrelune Tessarine"));
    setMinimumSize(900, 600);
    // Centres a window of at most 1280 × 800 that keeps 32 px of width and 80 px of height of the
    // screen's available area free. Example: area 1920 × 1040 at the origin gives w 1280, h 800,
    // cx 959, cy 519 and top-left (320, 120). With no screen the window is only resized.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const int w = qMin(area.width() - 32, 1280);
        const int h = qMin(area.height() - 80, 800);
        const int cx = (area.left() + area.right()) / 2;
        const int cy = (area.top() + area.bottom()) / 2;
        setGeometry(QRect(cx - (w - 1) / 2, cy - (h - 1) / 2, w, h));
    } else {
        resize(1280, 800);
    }
    buildPanels();
    buildMenuBar();
    buildToolBar();
    statusBar()->showMessage(tr("Listo"));
    buildTreeDock();
    buildFtpDock();
    buildSshDock();
    // Mode 1 with treeMode 1 is in effect unless restoreSettings replaces it.
    m_layout = LayoutConfig{1, 1};
    restoreSettings();
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);
    // Panel 0 starts as the active panel, and its selection drives the preview until
    // onPanelFocused moves that connection.
    if (m_panels[0]) {
        m_active = m_panels[0];
        connect(m_active, &FilePanel::selectionChanged, this, &MainWindow::followSelection);
    }
}

MainWindow::~MainWindow()
{
    // The focus follower must not run against half-destroyed panels.
    disconnect(qApp, &QApplication::focusChanged, this, &MainWindow::onFocusChanged);
    // delete on the null that a cleared guarded pointer yields does nothing, so an already closed
    // trash window is fine.
    delete m_trashWindow.data();
    saveSettings();
    if (m_conversionPool)
        m_conversionPool->waitForDone();
    // Background conversions and file jobs are waited for before the panels go. Panels parented to
    // the layout are deleted with it; the loop below reaches only the detached ones.
    FileOps::waitForAllJobs();
    // Panels that the current layout hides have no parent; the window
    // still owns them.
    for (FilePanel* p : m_panels)
        if (!p->parent())
            delete p;
}

void MainWindow::buildPanels()
{
    for (size_t i = 0; i < m_panels.size(); ++i) {
        // Each panel starts as a child of the window; build later moves it into its splitter tree.
        auto* p = new FilePanel(this);
        m_panels[i] = p;
        connect(p, &FilePanel::focusGained, this, &MainWindow::onPanelFocused);
        connect(p, &FilePanel::pathChanged, this, [this, p](const QString& path) {
            // Path changes from panels other than the active one are ignored, so the status line
            // and tree follow only the active panel.
            if (p != m_active)
                return;
            showStatusPath(path);
            if (m_tree)
                m_tree->syncToPath(path);
        });
        connect(p, &FilePanel::fileActivated, this, &MainWindow::onFileActivated);
        connect(p, &FilePanel::trashRequested, this, &MainWindow::openTrash);
        connect(p, &FilePanel::trashItemsDropped, this, [this](const QByteArray& data, const QString& targetDir) {
            TrashDialog::restoreDropped(this, data, targetDir);
        });
        connect(p, &FilePanel::previewRequested, this, &MainWindow::onPreviewRequested);
        connect(p, &FilePanel::pasteRequested, this, &MainWindow::onPanelPasteRequested);
        connect(p, &FilePanel::sshFilesDropped, this, &MainWindow::downloadFromSsh);
        connect(p, &FilePanel::convertRequested, this, [this](const QString& input, const QString& output) {
            // A single conversion is passed on as a one-element list of (input, output).
            runConversions({{input, output}});
        });
        connect(p, &FilePanel::filesDropped, this,
                [this](const QStringList& sources, const QString& targetDir, Qt::DropAction action) {
                    // Any drop action other than a move copies.
                    if (action == Qt::MoveAction)
                        FileOps::moveInteractive(this, sources, targetDir);
                    else
                        FileOps::copyInteractive(this, sources, targetDir);
                });
    }
}

QStringList MainWindow::existingFolders(const QStringList& paths)
{
    QStringList folders;
    QStringList missing;
    for (const QString& path : paths)
        (QFileInfo(path).isDir() ? folders : missing) << path;
    if (!missing.isEmpty()) {
        for (QString& path : missing)
            path = QDir::toNativeSeparators(path);
        const QString text = tr("No existe: %1").arg(missing.join(QStringLiteral(", ")));
        // On the next turn: at start-up the language change that follows the
        // window's construction writes "Listo" there first.
        QTimer::singleShot(0, this, [this, text] {
            statusBar()->showMessage(text, kNoticeMs);
            qCDebug(lcInstance, "status line: %s", qPrintable(text));
        });
    }
    return folders;
}

void MainWindow::openFolders(const QStringList& paths)
{
    const QStringList folders = existingFolders(paths);
    // At most as many folders as the layout shows panels. Example: three folders in mode 1 open in
    // panels 0 and 1, and the third is dropped.
    const int count = qMin(int(folders.size()), LayoutManager::panelCount(m_layout.mode));
    if (count < 1)
        return;
    for (int i = 0; i < count; ++i) {
        m_cmdLine[size_t(i)] = true;
        m_panels[size_t(i)]->navigateTo(folders.at(i));
    }
    // Focusing panel 0 makes it active through onFocusChanged.
    m_panels[0]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showStatusPath(const QString& path)
{
    statusBar()->showMessage(QDir::toNativeSeparators(path));
}

void MainWindow::onPanelFocused(FilePanel* panel)
{
    m_active = panel;
    // A null panel clears m_active and returns, leaving the old selection connection in place.
    if (!panel)
        return;
    // Only the four main panels become m_lastFilePanel; an FTP or remote panel can be active
    // without it.
    if (std::find(m_panels.cbegin(), m_panels.cend(), panel) != m_panels.cend())
        m_lastFilePanel = panel;
    showStatusPath(panel->currentPath());
    if (m_tree)
        m_tree->syncToPath(panel->currentPath());
    // Every panel is disconnected before the new one is connected, so followSelection hangs on
    // exactly one panel and is never connected twice to the same one.
    for (FilePanel* p : m_panels)
        disconnect(p, &FilePanel::selectionChanged, this, &MainWindow::followSelection);
    if (m_ftpPanel)
        disconnect(m_ftpPanel, &FilePanel::selectionChanged, this, &MainWindow::followSelection);
    for (const QPointer<FilePanel>& p : m_remotePanels)
        if (p)
            disconnect(p, &FilePanel::selectionChanged, this, &MainWindow::followSelection);
    connect(panel, &FilePanel::selectionChanged, this, &MainWindow::followSelection);
}

FilePanel* MainWindow::localTarget() const
{
    // Falls back from the active local panel to the last focused main panel, then to panel 0.
    if (m_active && !m_active->isRemote())
        return m_active;
    return m_lastFilePanel ? m_lastFilePanel : m_panels.at(0);
}

void MainWindow::onFocusChanged(QWidget*, QWidget* now)
{
    if (!now)
        return;
    for (FilePanel* p : m_panels) {
        // Focus on any descendant of a main panel counts as that panel. Focus elsewhere (docks,
        // dialogs) leaves m_active unchanged, and a panel already active is not reconnected.
        if (p == now || p->isAncestorOf(now)) {
            if (p != m_active)
                onPanelFocused(p);
            return;
        }
    }
}

void MainWindow::followSelection()
{
    if (!m_preview || !m_preview->isVisible() || !m_active)
        return;
    const QStringList selected = m_active->selectedFiles();
    // One selected file is previewed; none or several clear the preview.
    if (selected.size() == 1)
        m_preview->previewFile(selected.first());
    else
        m_preview->clear();
}

namespace {

// NotStarted lets the caller fall back to the default opener; Cancelled ends the activation.
enum class Launch { Started, Cancelled, NotStarted };

// Starts the program of a launcher file (".desktop"), detached, with no
// working folder of its own. Launchers outside the application folders
// (downloads, archives, removable disks) show their command first and run
// only when the user says so.
Launch launchDesktopFile(QWidget* parent, const QString& path)
{
    const QStringList command = DesktopApps::launcherCommand(path);
    if (command.isEmpty())
        return Launch::NotStarted;
    if (!DesktopApps::inApplicationDir(path)) {
        QMessageBox box(QMessageBox::Question, MainWindow::tr("Ejecutar"),
                        MainWindow::tr("¿Ejecutar «%1»?").arg(QFileInfo(path).fileName()), QMessageBox::NoButton, parent);
        // The file name goes in as plain text; the command words are HTML-escaped one by one,
        // because the informative text is rich text.
        box.setTextFormat(Qt::PlainText);
        QStringList lines;
        for (const QString& word : command)
            lines << word.toHtmlEscaped();
        // One word per line, never wrapped inside a word.
        box.setInformativeText(QStringLiteral("<p style=\"white-space:pre\"><tt>") + lines.join(QStringLiteral("<br>"))
                               + QStringLiteral("</tt></p>"));
        QPushButton* run = box.addButton(MainWindow::tr("Ejecutar"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(MainWindow::tr("Cancelar"), QMessageBox::RejectRole);
        // Cancel is both default and escape, so Enter or Esc never runs the command.
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        // Closing the box any other way also counts as cancelled.
        if (box.clickedButton() != run)
            return Launch::Cancelled;
    }
    // The first word is the program and the rest are its arguments.
    return QProcess::startDetached(command.constFirst(), command.mid(1)) ? Launch::Started : Launch::NotStarted;
}

} // namespace

void MainWindow::onFileActivated(const QString& filePath)
{
    if (filePath.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) {
        // A launcher that points at the trash opens the trash view; one with another target opens
        // that target.
        const QString target = DesktopEntry::linkTarget(filePath);
        if (StartupPaths::isTrash(target)) {
            openTrash();
            return;
        }
        if (!target.isEmpty()) {
            openWithDefault(target);
            return;
        }
        // A launcher from a remote panel is never started.
        const auto* panel = qobject_cast<const FilePanel*>(sender());
        if (!panel || !panel->isRemote()) {
            const Launch launched = launchDesktopFile(this, filePath);
            if (launched != Launch::NotStarted)
                return;
        }
    }
    // Launchers that did not start (no command, failed start) and those from remote panels are
    // opened as ordinary files.
    openWithDefault(filePath);
}

void MainWindow::openWithDefault(const QString& target)
{
    // Absolute paths are shortened to their file name in the notice; anything else, such as a URL,
    // is shown whole.
    const QString shown = target.startsWith(QLatin1Char('/')) ? QFileInfo(target).fileName() : target;
    DefaultOpener::open(target, this, [this, shown](const QString& reason) {
        statusBar()->showMessage(tr("No se pudo abrir «%1»: %2.").arg(shown, reason), kNoticeMs);
    });
}

PreviewWindow* MainWindow::ensurePreview()
{
    // Created on first use as a child of the window and reused afterwards.
    if (!m_preview)
        m_preview = new PreviewWindow(this);
    return m_preview;
}

void MainWindow::onTogglePreview()
{
    PreviewWindow* preview = ensurePreview();
    if (preview->isVisible()) {
        preview->hide();
        return;
    }
    preview->show();
    preview->raise();
    preview->activateWindow();
    if (m_active) {
        const QStringList selected = m_active->selectedFiles();
        // Previews a single selected file when the window opens; other selections leave whatever
        // it showed before.
        if (selected.size() == 1)
            preview->previewFile(selected.first());
    }
}

void MainWindow::onPreviewRequested(const QString& path)
{
    PreviewWindow* preview = ensurePreview();
    preview->previewFile(path);
    preview->show();
    preview->raise();
    preview->activateWindow();
}

void MainWindow::onSelectAll()
{
    if (m_active)
        m_active->selectAll();
}

void MainWindow::onInvertSelection()
{
    if (m_active)
        m_active->invertSelection();
}

void MainWindow::onViewDetails()
{
    if (m_active)
        m_active->setViewMode(0);
}

void MainWindow::onViewList()
{
    if (m_active)
        m_active->setViewMode(1);
}

void MainWindow::onViewIcons()
{
    if (m_active)
        m_active->setViewMode(2);
}

void MainWindow::onViewIconsDate()
{
    if (m_active)
        m_active->setViewMode(3);
}

void MainWindow::onToggleShowHidden(bool show)
{
    QSettings().setValue(QStringLiteral("prefs/showHidden"), show);
    // The setting is saved, then applied to all four main panels, the FTP panel and every remote
    // panel still alive; closed ones are null and skipped.
    for (FilePanel* p : m_panels)
        p->setShowHidden(show);
    if (m_ftpPanel)
        m_ftpPanel->setShowHidden(show);
    for (const QPointer<FilePanel>& p : m_remotePanels)
        if (p)
            p->setShowHidden(show);
}

// The default-program roles are read from the desktop's own lists when
// asked, so there is nothing to refresh after the preferences change them.
void MainWindow::updateFileManager1()
{
}

void MainWindow::onQuit()
{
    // Goes through the window's close handling rather than quitting the application directly.
    close();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The saved dock state is applied once, at the first show; the remote
    // docks never come back open from it.
    if (!m_pendingDockState.isEmpty()) {
        // Clearing the pending state makes later shows skip this. The tree dock's visibility from
        // treeMode overrides what the saved state says.
        restoreState(m_pendingDockState, 0);
        m_pendingDockState.clear();
        if (m_treeDock)
            m_treeDock->setVisible(m_layout.treeMode == 1);
        if (m_ftpDock)
            m_ftpDock->hide();
        if (m_sshDock)
            m_sshDock->hide();
    }
    // Runs on every show while the tree dock is visible, 200 ms later.
    if (m_treeDock && m_treeDock->isVisible())
        QTimer::singleShot(200, this, [this] { fitTreeDock(); });
}

