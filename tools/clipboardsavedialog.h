// ClipboardSaveDialog: asks for the base name and the format of a file that
// the clipboard's content is saved as. It saves nothing itself.
//
// saveClipboard() is the one flow of the commands that paste the clipboard
// as a file (the main window's and the panel menu's): the dialog, the
// checks, the replace question, the write and the undo entry.
//
// GUI thread; a stack object of its caller, run with exec().
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class ClipboardManager;
struct ClipboardInfo;
class QCheckBox;
class QComboBox;
class QLineEdit;

class ClipboardSaveDialog : public QDialog {
    Q_OBJECT
public:
    ClipboardSaveDialog(const QString& description, const QStringList& extensions, const QString& preferredExtension,
                        QWidget* parent = nullptr);

    // The typed name, white space trimmed at both ends (may be empty).
    QString baseName() const;
    // The chosen entry's extension as offered; empty with the no-extension
    // box checked or without entries.
    QString extension() const;

    // Asks with the dialog (the content described by `info`, which
    // `manager` reported), then writes into `folder`: stops silently when
    // cancelled or without a name, after the manager's warning when the
    // clipboard changed kind, and when the user keeps an existing item; a
    // failed write is reported over `parent`. Records the new file for undo
    // and returns its path, or an empty string.
    static QString saveClipboard(QWidget* parent, ClipboardManager& manager, const ClipboardInfo& info,
                                 const QString& folder);

public Q_SLOTS:
    void onNoExtToggled(bool checked);

private:
    QLineEdit* nameEdit = nullptr;
    QComboBox* formatBox = nullptr;
    QCheckBox* noExtBox = nullptr;
};
