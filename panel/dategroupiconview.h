// The icons-by-date view of a panel: the folder's files as tiles grouped by
// modification date.
#pragma once

#include <QScrollArea>
#include <QStringList>

class DateGroupIconView : public QScrollArea {
    Q_OBJECT
public:
    explicit DateGroupIconView(QWidget* parent = nullptr);

    void setPath(const QString& path);
    QString path() const { return m_path; }
    void refresh();
    QStringList selectedPaths() const;
    void clearSelection();
    void setSingleClickOpen(bool on) { m_singleClickOpen = on; }
    bool singleClickOpen() const { return m_singleClickOpen; }

Q_SIGNALS:
    void fileActivated(const QString& path);
    void selectionChanged(int count);
    void contextMenuRequested(const QPoint& globalPos, const QStringList& paths);
    void filesDropped(const QStringList& paths, const QString& targetDir, Qt::DropAction action);

private:
    QString m_path;
    bool m_singleClickOpen = false;
};
