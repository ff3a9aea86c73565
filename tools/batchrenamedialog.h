// Gives new names to two or more files and folders at once: the options of
// the batch, a live preview of the plan in which any new name can be
// written by hand, and a summary. "Aplicar" hands the whole batch to the
// undo history as one step; the dialog is accepted only when it went
// through without errors. Keeps no settings. GUI thread only.
#pragma once

#include "tools/renameplan.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

class BatchRenameDialog : public QDialog {
    Q_OBJECT
public:
    // `paths` give the numbering order and the row order.
    explicit BatchRenameDialog(const QStringList& paths, QWidget* parent = nullptr);

    // The options as the controls show them.
    BatchRename::Options options() const;

public Q_SLOTS:
    void updatePreview();
    void onApply();
    void onNameEdited(QTableWidgetItem* item);

private:
    void buildUi();

    QStringList m_paths;
    QHash<QString, QString> m_manualNames;
    QList<BatchRename::Item> m_items;
    bool m_updating = false;

    QLineEdit* m_pattern = nullptr;
    QLineEdit* m_find = nullptr;
    QLineEdit* m_replace = nullptr;
    QCheckBox* m_regex = nullptr;
    QLineEdit* m_start = nullptr;
    QSpinBox* m_step = nullptr;
    QSpinBox* m_pad = nullptr;
    QCheckBox* m_series = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_apply = nullptr;
};
