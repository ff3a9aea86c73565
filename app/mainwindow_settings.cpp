// MainWindow: restoring and saving the window's settings, and closing.
#include "app/mainwindow.h"

#include "app/splitterstate.h"
#include "fs/fileopsui.h"
#include "panel/filepanel.h"
#include "remote/connectionlogwindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>

namespace {

// The tree dock's width when none, or no number, is stored.
constexpr int kTreeDockWidth = 220;

const QStringList& kSupported()
{
    static const QStringList codes = {
        QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("fr"),
        QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("ru"), QStringLiteral("zh"),
        QStringLiteral("ja"), QStringLiteral("ar"), QStringLiteral("ko"), QStringLiteral("hi"),
        QStringLiteral("nl"), QStringLiteral("he"), QStringLiteral("tr"), QStringLiteral("eo")};
    return codes;
}

const char kLightStyleSheet[] = "QMainWindow::separator { width: 5px; height: 5px; background: #c0c0c0;"
                                "                          border: 1px solid #a0a0a0; } ";

// The stored language when it is supported as written, else the system
// locale's language when supported, else Spanish.
QString startLanguage(const QString& stored)
{
    if (kSupported().contains(stored))
        return stored;
    const QString system = QLocale::system().name().left(2);
    if (kSupported().contains(system))
        return system;
    return QStringLiteral("es");
}

// Shows `box` modally, or lets the test hook answer; returns the button
// taken (null when the box was closed some other way).
QAbstractButton* ask(QMessageBox& box)
{
    if (MainWindow::questionHook())
        return MainWindow::questionHook()(&box);
    box.exec();
    return box.clickedButton();
}

// Blocks with the status text and the wait cursor until `wait` returns.
template<typename Fn>
void waitWithCursor(QStatusBar* status, const QString& text, Fn wait)
{
    status->showMessage(text);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    wait();
    QApplication::restoreOverrideCursor();
}

} // namespace

MainWindow::QuestionHook& MainWindow::questionHook()
{
    static QuestionHook hook;
    return hook;
}

void MainWindow::restoreSettings()
{
    QSettings settings;
    const QByteArray geometry = settings.value(QStringLiteral("window/geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray dockState = settings.value(QStringLiteral("window/state")).toByteArray();

    // Splitter sizes were once kept per name only; those keys mean nothing
    // now that each layout has its own.
    for (const QString& name : kSplitterNames)
        settings.remove(QStringLiteral("splitter/") + name);

    bool ok = false;
    int mode = settings.value(QStringLiteral("layout/mode"), 1).toInt(&ok);
    if (!ok || mode < 0 || mode >= LayoutManager::kModeCount)
        mode = 1;
    int treeMode = settings.value(QStringLiteral("layout/treeMode"), 1).toInt(&ok);
    if (!ok || treeMode < 0 || treeMode > 2)
        treeMode = 1;
    m_layout.mode = mode;
    m_layout.treeMode = treeMode;
    m_treeDockWidth = settings.value(QStringLiteral("treeDock/width"), kTreeDockWidth).toInt(&ok);
    if (!ok)
        m_treeDockWidth = kTreeDockWidth;

    const QString language = startLanguage(settings.value(QStringLiteral("language")).toString());
    applyLanguage(language);
    if (m_languageGroup) {
        for (QAction* a : m_languageGroup->actions())
            a->setChecked(a->data().toString() == m_language);
    }

    for (int j = 0; j < 4; ++j) {
        FilePanel* panel = m_panels[size_t(j)];
        const QString path = panel->restoreState(QStringLiteral("panel/%1").arg(j));
        if (j < 2) {
            if (QDir(path).exists())
                panel->setPath(path);
        } else {
            // Command-line folders placed meanwhile win over saved ones.
            QTimer::singleShot(300, this, [this, j, path] {
                if (!m_cmdLine[size_t(j)] && QDir(path).exists())
                    m_panels[size_t(j)]->setPath(path);
            });
        }
    }

    const bool showHidden = settings.value(QStringLiteral("prefs/showHidden"), false).toBool();
    if (m_showHiddenAction)
        m_showHiddenAction->setChecked(showHidden);
    if (showHidden) {
        for (FilePanel* p : m_panels)
            p->setShowHidden(true);
        if (m_ftpPanel)
            m_ftpPanel->setShowHidden(true);
    }

    if (settings.value(QStringLiteral("prefs/singleClick"), false).toBool()) {
        for (FilePanel* p : m_panels)
            p->setSingleClickOpen(true);
        if (m_ftpPanel)
            m_ftpPanel->setSingleClickOpen(true);
    }

    if (settings.value(QStringLiteral("prefs/darkMode"), false).toBool()) {
        applyDarkMode(true);
        if (m_darkModeAction)
            m_darkModeAction->setChecked(true);
    } else {
        qApp->setStyleSheet(QString::fromLatin1(kLightStyleSheet));
    }

    rebuildLayout();
    // The button was drawn for the initial layout before the saved one was
    // known.
    updateLayoutButton();
    m_pendingDockState = dockState;

    if (!settings.value(QStringLiteral("prefs/firstRunDone"), false).toBool()) {
        settings.setValue(QStringLiteral("prefs/firstRunDone"), true);
        QTimer::singleShot(400, this, &MainWindow::onPreferences);
    }
}

void MainWindow::saveSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/state"), saveState(0));
    settings.setValue(QStringLiteral("layout/mode"), m_layout.mode);
    settings.setValue(QStringLiteral("layout/treeMode"), m_layout.treeMode);
    if (m_treeDock && m_treeDock->isVisible() && m_treeDock->width() > 50)
        m_treeDockWidth = m_treeDock->width();
    settings.setValue(QStringLiteral("treeDock/width"), m_treeDockWidth);
    settings.setValue(QStringLiteral("language"), m_language.isEmpty() ? QStringLiteral("es") : m_language);
    for (int j = 0; j < 4; ++j)
        m_panels[size_t(j)]->saveState(QStringLiteral("panel/%1").arg(j));
    if (m_showHiddenAction)
        settings.setValue(QStringLiteral("prefs/showHidden"), m_showHiddenAction->isChecked());
    if (m_layoutContainer) {
        for (const QString& name : kSplitterNames) {
            if (auto* splitter = m_layoutContainer->findChild<QSplitter*>(name))
                settings.setValue(SplitterState::key(m_layout.mode, name), splitter->saveState());
        }
    }
}

// Every question is asked before anything is given up: a refusal at any of
// them leaves the jobs running, the conversions queued and the connection
// logs open. Only once the close is certain are copies cancelled or waited
// for, the separate windows closed and the settings saved.
void MainWindow::closeEvent(QCloseEvent* event)
{
    enum class Jobs { None, Wait, Cancel };
    Jobs jobs = Jobs::None;
    if (FileOps::activeJobs() > 0) {
        QMessageBox box(QMessageBox::Question, tr("Operaciones en curso"),
                        tr("Hay copias o movimientos de archivos en curso.\n"
                           "Si los cancela, lo ya copiado queda en el destino."),
                        QMessageBox::NoButton, this);
        QPushButton* wait = box.addButton(tr("Esperar y salir"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(tr("Cancelarlas y salir"), QMessageBox::DestructiveRole);
        box.addButton(tr("No salir"), QMessageBox::RejectRole);
        QAbstractButton* answer = ask(box);
        if (answer == wait)
            jobs = Jobs::Wait;
        else if (answer == cancel)
            jobs = Jobs::Cancel;
        else {
            event->ignore();
            return;
        }
    }

    const bool waitConversions = m_runningConversions > 0;
    if (waitConversions) {
        QMessageBox box(QMessageBox::Question, tr("Convertir archivos"),
                        tr("Hay conversiones en curso.\n¿Salir cuando terminen?"), QMessageBox::NoButton,
                        this);
        QPushButton* wait = box.addButton(tr("Esperar y salir"), QMessageBox::AcceptRole);
        box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
        if (ask(box) != wait) {
            event->ignore();
            return;
        }
    }

    // The viewer may still refuse; it is asked last because closing it
    // gives up the pages it shows.
    if (!ConnectionLogWindow::closeAll()) {
        event->ignore();
        return;
    }

    if (jobs == Jobs::Cancel)
        FileOps::cancelAllJobs();
    if (jobs != Jobs::None)
        waitWithCursor(statusBar(), tr("Esperando que terminen las operaciones de archivos…"),
                       [] { FileOps::waitForAllJobs(); });
    if (waitConversions && m_conversionPool)
        waitWithCursor(statusBar(), tr("Esperando que terminen las conversiones…"),
                       [this] { m_conversionPool->waitForDone(); });

    for (const QPointer<FilePanel>& panel : m_remotePanels)
        if (panel)
            panel->window()->close();
    for (const QPointer<QWidget>& w : m_sshWindows)
        if (w)
            w->window()->close();

    event->accept();
    saveSettings();
    QCoreApplication::quit();
}
