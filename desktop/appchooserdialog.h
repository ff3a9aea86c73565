// AppChooserDialog: the user picks an installed application, to open files
// with it (optionally making it the desktop's default for their type) or to
// start a new document in a folder; a grid of icons with a search field,
// widened on demand to every installed application, and "Escoger otra…" for
// any executable file.
//
// GUI thread. The dialog ends accepted only after a program was started;
// a failed start is warned about and the dialog stays open. Setting the
// default (xdg-mime, up to seconds) runs on a worker after the launch; the
// dialog waits disabled and closes when it answers.
#pragma once

#include "desktop/desktopapps.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class AppChooserDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { OpenFiles = 0, NewDocument = 1 };

    // Open-files mode with no files behaves as new-document mode.
    AppChooserDialog(Mode mode, const QStringList& files, const QString& folder, QWidget* parent = nullptr);

    // Starts the selected application (also on activating an item).
    void accept() override;
    // Asks for a program file and starts it on the files.
    void chooseOther();
    // Rebuilds the list from the search text and the show-all switch.
    void fill();
    QStringList shownNames() const;

private:
    void warn(const QString& text);

    Mode mode;
    QStringList files;
    QString folder;
    QString mimeType;
    QList<DesktopApp> candidates;
    QList<DesktopApp> allApps;
    QList<DesktopApp> shown;
    bool showAll = false;
    bool settingDefault = false;
    QLineEdit* search = nullptr;
    QListWidget* list = nullptr;
    QCheckBox* defaultBox = nullptr;
    QPushButton* showAllButton = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
