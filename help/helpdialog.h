// The help window over the built-in manual, and context help (F1) for every
// window and dialog.
//
// One help window exists at a time, reached only through the static calls:
// it is made on the first request and deleted when the user closes it, so
// the next request starts with an empty history. Each request moves it
// under the active modal dialog, or else under the caller's window, so that
// it stays usable beside a modal dialog; a dialog that held it hands it back
// to its own parent window when it finishes.
//
// The window reads and prepares the whole manual of the interface language
// (Spanish for what that language lacks) when it is made and again when the
// language changes; contents, index and search then work on what it holds.
// Pages it does not hold open "intro"; nothing here reports an error.
//
// The page of a widget is the first "helpTopic" property found from the
// widget outward through its parents, or else the page that contextTopics()
// maps its class (or a base class) to.
//
// GUI thread only.
#pragma once

#include "help/helpcontent.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTimer;
class QToolButton;
class QTreeWidget;
class QUrl;

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    ~HelpDialog() override;

    // Installs the application-wide F1 filter once; later calls do nothing.
    static void installContextHelp();
    // Opens the help window on page `id` and brings it to the front. An
    // empty id keeps the page on show ("intro" in a new window). `caller`
    // may be null.
    static void showTopic(QWidget* caller, const QString& id);
    // Adds an "Ayuda" button that opens the dialog's page; a null box or
    // dialog adds nothing.
    static void addHelpButton(QDialogButtonBox* box, QWidget* dialog);
    // The page id of a widget, or an empty string.
    static QString topicFor(const QWidget* widget);
    // Class name, as the meta-object reports it, to page id.
    static const QHash<QString, QString>& contextTopics();

    // Shows page `id` (or "intro" when the manual lacks it) and records it.
    void openTopic(const QString& id, const QStringList& terms);
    // Shows page `id` with `terms` highlighted; `record` adds it to the
    // history. An id the manual lacks does nothing.
    void goTo(const QString& id, const QStringList& terms, bool record);
    // Rebuilds the index list and its letter bar for a typed prefix.
    void fillIndex(const QString& filter);
    // Rebuilds the search results from the search field.
    void runSearch();
    // Puts `query` into the search field, searches at once and returns the
    // page ids found, best first.
    QStringList searchResults(const QString& query);

    QString currentId() const { return m_currentId; }
    QStringList history() const { return m_history; }
    int historyIndex() const { return m_historyIndex; }
    QString manualLanguage() const { return m_manualLanguage; }

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit HelpDialog(QWidget* parent);

    void buildUi();
    void loadManual();
    void fillContents();
    void retranslate();
    void render(const HelpContent::Topic& topic, const QStringList& terms);
    void updateNav();
    void back();
    void forward();
    void openLink(const QUrl& url);
    void openResult(QListWidgetItem* item);

    static QPointer<HelpDialog> s_instance;

    QString m_manualLanguage;
    QList<HelpContent::Section> m_sections;
    QHash<QString, HelpContent::Topic> m_topicsById;
    QHash<QString, QString> m_searchTexts;
    QHash<QString, QString> m_sectionTitles;
    QString m_currentId;
    QStringList m_history;
    int m_historyIndex = -1;

    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QWidget* m_letterBar = nullptr;
    QListWidget* m_indexList = nullptr;
    QLineEdit* m_searchField = nullptr;
    QListWidget* m_resultsList = nullptr;
    QLabel* m_searchStatus = nullptr;
    QToolButton* m_backButton = nullptr;
    QToolButton* m_forwardButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QTextBrowser* m_pageView = nullptr;
    QToolButton* m_searchButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QTimer* m_searchTimer = nullptr;
};
