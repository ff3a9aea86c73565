// The preview window: a separate top-level window that shows one file.
// Closing only hides it; its owner keeps it for the next use.
#pragma once

#include <QWidget>

class QLabel;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);

    // Shows one file; a new request replaces the previous one.
    void previewFile(const QString& path);
    // Empties the window and returns it to its idle title.
    void clear();

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_label = nullptr;
};
