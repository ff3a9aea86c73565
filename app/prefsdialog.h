// The preferences dialog: dark mode, hidden files, interface language, the
// panels' initial view mode and icon size, single or double click, and the
// default-program roles with where other programs' folders open.
//
// It reads and writes "prefs/…", "predeterminado/…" and "language", and
// reports each stored change by a signal; the main window applies the
// change to the running program. Windows that read those preferences when
// they build themselves use base/preferences.h. GUI thread only.
#pragma once

#include "desktop/defaulthandlers.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QMessageBox;
class QRadioButton;
class QSlider;
class QTabWidget;

class PrefsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrefsDialog(QWidget* parent = nullptr);
    ~PrefsDialog() override;

    // Shows the message boxes of the default-program changes in place of
    // exec() when set (tests): gets the built box.
    using MessageHook = std::function<void(QMessageBox* box)>;
    static MessageHook& messageHook();

Q_SIGNALS:
    void darkModeChanged(bool dark);
    void showHiddenChanged(bool show);
    void singleClickOpenChanged(bool single);
    void defaultViewChanged(int mode);
    void defaultIconSizeChanged(int size);
    void languageChanged(const QString& lang);
    void defaultsChanged();

public Q_SLOTS:
    void onApply();
    void onAccept();

private:
    void buildUi();
    void buildDefaultsTab();
    void loadSettings();
    void loadDefaults();
    void saveSettings();
    void saveDefaults();

    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QCheckBox* m_darkMode = nullptr;
    QCheckBox* m_showHidden = nullptr;
    QComboBox* m_language = nullptr;
    QRadioButton* m_viewDetails = nullptr;
    QRadioButton* m_viewList = nullptr;
    QRadioButton* m_viewIcons = nullptr;
    QRadioButton* m_viewIconsDate = nullptr;
    QSlider* m_iconSize = nullptr;
    QLabel* m_iconSizeLabel = nullptr;
    QRadioButton* m_doubleClick = nullptr;
    QRadioButton* m_singleClick = nullptr;
    QList<QPair<DefaultHandlers::Role, QCheckBox*>> m_roleBoxes;
    QList<QLabel*> m_roleLabels;
    QRadioButton* m_openInTab = nullptr;
    QRadioButton* m_openInWindow = nullptr;
    QCheckBox* m_askDefault = nullptr;
};
