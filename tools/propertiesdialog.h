// The properties window of one file, folder or volume root: path, type,
// sizes and dates; a folder's content counted for real on a background
// scanner (with "Actualizar" to count again); for a volume root a "Disco"
// section with its numbers, a pie and a usage bar. Non-modal, deleted when
// closed; several may be open at once.
//
// It changes nothing. analyzeRequested(path) asks the caller to open the
// disk-usage window. Closing it or counting again never waits for a count
// that hangs (the scanner abandons it). GUI thread only.
#pragma once

#include "diskusage/duscanner.h"

#include <QDialog>

#include <vector>

class QFormLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace DiskUsage {
class Pie3D;
class UsageBar;
} // namespace DiskUsage

class PropertiesDialog : public QDialog {
    Q_OBJECT
public:
    // Makes, shows and returns a dialog that deletes itself when closed;
    // connect its signals after the call.
    static PropertiesDialog* open(const QString& path, QWidget* parent);

    PropertiesDialog(const QString& path, QWidget* parent);
    ~PropertiesDialog() override;

    bool isCounting() const;
    // The "Reservado:" row shows from a thousandth of the capacity on.
    static bool showsReserved(qint64 total, qint64 reserved);

public slots:
    // Counts a folder again and rereads a volume's numbers.
    void refresh();

signals:
    void analyzeRequested(const QString& path);
    void countFinished();

private:
    void addGeneralRows(QFormLayout* form);
    void addDiskSection(QVBoxLayout* layout);
    void onProgress(qint64 items, qint64 bytes);
    void onCountFinished();
    void updateDiskNumbers();
    void fitToContents();

    QString m_path;
    bool m_isDir = false;
    bool m_isVolume = false;
    DiskUsage::Scanner* m_scanner = nullptr;
    QLabel* m_sizeValue = nullptr;
    QLabel* m_onDiskValue = nullptr;
    QLabel* m_contentValue = nullptr;
    QLabel* m_warning = nullptr;
    QLabel* m_fsValue = nullptr;
    QLabel* m_capacityValue = nullptr;
    QLabel* m_usedValue = nullptr;
    QLabel* m_freeValue = nullptr;
    QLabel* m_reservedValue = nullptr;
    QWidget* m_reservedRow = nullptr;
    QLabel* m_sharingNote = nullptr;
    QFormLayout* m_diskForm = nullptr;
    QFormLayout* m_generalForm = nullptr;
    QLabel* m_countedValue = nullptr;
    DiskUsage::Pie3D* m_pie = nullptr;
    DiskUsage::UsageBar* m_bar = nullptr;
    std::vector<DiskUsage::Unreadable> m_unreadable;
    QPushButton* m_refreshButton = nullptr;
};
