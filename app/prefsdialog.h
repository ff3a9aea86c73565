// The preferences dialog and the readers of the preferences that other
// windows use when they build themselves.
#pragma once

#include <QDialog>

class PrefsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrefsDialog(QWidget* parent = nullptr);

    // "prefs/defaultView": a panel view mode, 0 (details) when missing.
    static int defaultViewMode();
    // "prefs/iconSize": pixels, 64 when missing.
    static int defaultIconSize();

Q_SIGNALS:
    void defaultsChanged();
};
