// Asks for the new name of one file or folder. The caller runs it modally,
// reads newName() when it is accepted and renames through the undo history
// itself: the dialog touches no file and does not look for a clash. Its only
// advice is a warning when the typed name adds, removes or changes the
// extension.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class RenameDialog : public QDialog {
    Q_OBJECT
public:
    explicit RenameDialog(const QString& currentName, QWidget* parent = nullptr);

    // The typed name, white space trimmed at both ends.
    QString newName() const;

private Q_SLOTS:
    void onTextChanged();

private:
    QString m_currentName;
    QString m_currentSuffix;
    QLineEdit* m_edit = nullptr;
    QLabel* m_warning = nullptr;
    QPushButton* m_ok = nullptr;
    int m_minWidth = 0;
};
