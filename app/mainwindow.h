// MainWindow: the program's one top-level window. It owns the four file
// panels, arranges them in one of twenty layouts, follows the active panel
// (the one menu and tool-bar commands act on), and carries the menus, tool
// bar, status bar, docks and the preview window.
//
// Split by concern: mainwindow.cpp (construction, panel wiring, active
// panel, preview, view commands), further mainwindow_*.cpp files for
// layouts, menus, settings and closing, and the file commands.
#pragma once

#include "app/instancechannel.h"
#include "app/layoutmanager.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class FilePanel;
class FileTreeView;
class PreviewWindow;
class QSplitter;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    FilePanel* activePanel() const { return m_active; }
    FilePanel* panel(int index) const { return m_panels.at(size_t(index)); }
    bool commandLineMark(int index) const { return m_cmdLine.at(size_t(index)); }
    LayoutConfig layoutConfig() const { return m_layout; }

    // Places command-line folders, one per visible panel, in order.
    void openFolders(const QStringList& folders);
    void onPanelFocused(FilePanel* panel);
    void onPreviewRequested(const QString& path);
    void onToggleShowHidden(bool show);

    // Served for the program entry and the single-instance channel.
    void openTrash();
    void showTrashActivated(const QByteArray& activationToken);
    void openRequest(const OpenRequest& request, const QByteArray& activationToken);
    void startDefaultHandling();

    PreviewWindow* previewWindow() const { return m_preview; }

public Q_SLOTS:
    void onQuit();
    // File commands on the active panel (mainwindow_filecommands.cpp).
    void onCopy();
    void onMove();
    void onDelete();
    void onDeletePermanently();
    void onRename();
    void onNewFolder();
    void onPanelPasteRequested(const QString& targetDir);
    void onSelectAll();
    void onInvertSelection();
    void onLayoutChanged(PanelLayoutMode mode);
    void onTogglePreview();
    void onViewDetails();
    void onViewList();
    void onViewIcons();
    void onViewIconsDate();
    void updateFileManager1();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildPanels();
    void buildMenuBar();
    void buildToolBar();
    void buildTreeDock();
    void buildFtpDock();
    void buildSshDock();
    void restoreSettings();
    void rebuildLayout();
    void onFocusChanged(QWidget* old, QWidget* now);
    void followSelection();
    void onFileActivated(const QString& filePath);
    void showStatusPath(const QString& path);
    PreviewWindow* ensurePreview();

    std::array<FilePanel*, 4> m_panels{};
    std::array<bool, 4> m_cmdLine{};
    FilePanel* m_active = nullptr;
    LayoutConfig m_layout;
    FileTreeView* m_tree = nullptr;
    PreviewWindow* m_preview = nullptr;
    QWidget* m_layoutContainer = nullptr;
};
