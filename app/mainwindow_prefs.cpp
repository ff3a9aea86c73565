// MainWindow: the preferences dialog and the reactions to it, and the dark
// appearance.
#include "app/mainwindow.h"

#include "app/prefsdialog.h"
#include "base/darkmode.h"
#include "panel/filepanel.h"

#include <QAction>
#include <QSettings>

// The dialog runs modally and deletes itself on close. Each change signal is handled as it
// arrives, so the main window follows every setting while the dialog is still open.
void MainWindow::onPreferences()
{
    auto* dialog = new PrefsDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    // Stores and applies the appearance, then checks the menu action to match, when that action
    // exists.
    connect(dialog, &PrefsDialog::darkModeChanged, this, [this](bool dark) {
        applyDarkMode(dark);
        if (m_darkModeAction)
            m_darkModeAction->setChecked(dark);
    });
    connect(dialog, &PrefsDialog::showHiddenChanged, this, [this](bool show) {
        if (m_showHiddenAction)
            m_showHiddenAction->setChecked(show);
        onToggleShowHidden(show);
    });
    // The dialog's integer is cast to PanelViewMode and applied only to the panels in m_panels.
    // The FTP and remote panels keep their view.
    connect(dialog, &PrefsDialog::defaultViewChanged, this, [this](int mode) {
        for (FilePanel* p : m_panels)
            if (p)
                p->setViewMode(PanelViewMode(mode));
    });
    // Entering the icons view again makes a panel re-read the icon size;
    // the icons-by-date view does not use it.
    connect(dialog, &PrefsDialog::defaultIconSizeChanged, this, [this](int) {
        for (FilePanel* p : m_panels)
            if (p && p->currentViewMode() == PanelViewMode(2))
                p->setViewMode(PanelViewMode(2));
    });
    connect(dialog, &PrefsDialog::languageChanged, this, &MainWindow::onLanguageSelected);
    connect(dialog, &PrefsDialog::defaultsChanged, this, &MainWindow::updateFileManager1);
    // Unlike the view mode, this reaches the local panels, the FTP panel and every remote panel
    // still alive.
    connect(dialog, &PrefsDialog::singleClickOpenChanged, this, [this](bool single) {
        for (FilePanel* p : m_panels)
            if (p)
                p->setSingleClickOpen(single);
        if (m_ftpPanel)
            m_ftpPanel->setSingleClickOpen(single);
        for (const QPointer<FilePanel>& p : m_remotePanels)
            if (p)
                p->setSingleClickOpen(single);
    });

    dialog->exec();
}

// Saved before it is applied, so restoreSettings finds the same choice under prefs/darkMode at the
// next start.
void MainWindow::applyDarkMode(bool on)
{
    QSettings().setValue(QStringLiteral("prefs/darkMode"), on);
    DarkMode::apply(on);
}
