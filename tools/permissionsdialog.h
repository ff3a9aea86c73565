// Shows and changes the read, write and execute permissions of one file or
// folder for owner, group and others, through a grid of nine boxes or the
// three-digit octal number, optionally for a folder's whole content. The
// change runs through FileOps::setPermissions as a long job off the GUI
// thread (the special bits setuid, setgid and sticky are kept); its errors
// come back in one list, after which the grid shows what the item really
// has. The caller runs the dialog: accepted after a fully successful apply.
// No undo entry is made. GUI thread only.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PermissionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PermissionsDialog(const QString& path, QWidget* parent = nullptr);

private slots:
    void onCheckboxChanged();
    void onOctalChanged(const QString& text);
    void onApply();

private:
    void buildUi();
    void loadCurrentPermissions();
    void updateOctalFromCheckboxes();
    void updateCheckboxesFromOctal(const QString& text);
    void updateSymbolicLabel();

    QString m_path;
    bool m_isDir = false;
    bool m_updating = false;
    QCheckBox* m_boxes[3][3] = {}; // [owner, group, others][read, write, execute]
    QLineEdit* m_octal = nullptr;
    QLabel* m_symbolic = nullptr;
    QCheckBox* m_recursive = nullptr;
    QPushButton* m_apply = nullptr;
};
