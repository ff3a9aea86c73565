// The connection-events viewer: one page per FTP, SFTP or SSH connection
// attempt, shown as tabs of one top-level window "Eventos de la conexión".
// GUI thread only.
//
// ConnectionLogWindow::open() is the one place where a ConnectionLog is
// made: the page owns the log, so the log dies with the page. A page is a
// tab of the viewer, a hidden child of the viewer (its tab was closed while
// its connection is in use; present() or a lost connection brings it back),
// or deleted (released by its owner and no longer shown). Closing a tab,
// the viewer or the program asks whether unsaved lines are to be saved.
//
// The save question, the file chooser and the failure warning go through an
// Asker that tests replace; the default one shows the real boxes.
#pragma once

#include "remote/connectionlog.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class ConnectionLogWindow : public QWidget {
    Q_OBJECT
public:
    enum class SaveAnswer { Save, DontSave, Cancel };
    struct Asker {
        // "¿Desea guardar la información…?" with "Guardar", "No guardar" and
        // "Cancelar"; `parent` is the viewer.
        std::function<SaveAnswer(QWidget* parent)> saveQuestion;
        // The save dialog; an empty answer means cancelled.
        std::function<QString(QWidget* parent, const QString& caption, const QString& proposedPath,
                              const QString& filters)>
            chooseFile;
        // A warning box with one button "Aceptar".
        std::function<void(QWidget* parent, const QString& caption, const QString& text)> warn;
    };
    // Replaces the asker; members left empty use the real boxes.
    static void setAsker(const Asker& asker);

    // The page of `log` (may be null); the page becomes the log's parent.
    explicit ConnectionLogWindow(ConnectionLog* log);
    ~ConnectionLogWindow() override;

    // Makes a log and its page and shows the page in the viewer, which comes
    // forward. `protocol` is the log's title, `target` "user@host:port".
    static ConnectionLogWindow* open(const QString& protocol, const QString& target);
    // Shows the page as the current tab of the viewer and raises it.
    void present();
    // The owner lets go of the page (after ConnectionLog::markClosedByUser):
    // a page the visible viewer shows stays until its tab is closed; any
    // other page is deleted later without a question, unsaved lines too.
    // Null does nothing.
    static void release(ConnectionLogWindow* page);
    // The exit step: shows every page with unsaved lines and closes the
    // viewer. False means the user cancelled and the program must not quit;
    // true when there is nothing to ask or every page agreed.
    static bool closeAll();

    // The log, or null once it is gone.
    ConnectionLog* log() const { return m_log; }
    // The viewer exists, is visible and holds this page as a tab.
    bool shown() const;
    bool isReleased() const { return m_released; }
    // HTML colour name of the state; empty when the log is gone.
    QString stateColor() const;
    // "<title> <host:port>"; empty when the log is gone.
    QString tabTitle() const;

    void appendLine(const ConnectionLog::Line& line);
    void rebuild();
    void updateHeader();
    // Asks for a file and writes the log's text into it; true when written.
    bool save();

Q_SIGNALS:
    // The header was drawn again (state text or colour may have changed).
    void stateLookChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onStateChanged(ConnectionLog::State state);

    QPointer<ConnectionLog> m_log;
    QLabel* m_header = nullptr;
    QPlainTextEdit* m_view = nullptr;
    bool m_released = false;
};

// The single top-level window whose tabs are the pages. Never deleted on
// close and never ends the application; hidden when its last tab goes.
class ConnectionLogViewer : public QWidget {
    Q_OBJECT
public:
    // The viewer, made on first use (and again if it was deleted).
    static ConnectionLogViewer* instance();
    // The viewer or null, never making it.
    static ConnectionLogViewer* existing();

    // Adds the page as a tab when it is not one, makes it current and
    // brings the viewer forward. Null does nothing.
    void showPage(ConnectionLogWindow* page);
    // Tab text, tool tip and state icon of a page that is a tab.
    void refreshTab(ConnectionLogWindow* page);
    // Removes the page's tab and keeps the page as a hidden child; hides the
    // viewer when no tab is left. Nothing for a page that is not a tab.
    void takePage(ConnectionLogWindow* page);
    bool hasPage(const ConnectionLogWindow* page) const;
    int pageCount() const;
    void retranslate();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ConnectionLogViewer();
    void onPageLookChanged();
    void onTabCloseRequested(int index);

    QTabWidget* m_tabs = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
