// Test access to the search window's widgets and engine, and helpers that
// answer its pop-up menus and dialogs the way a user would.
#pragma once

#include "search/searchdialog.h"
#include "search/searchdialog_p.h"
#include "temptree.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

class SearchDialogTestAccess {
public:
    explicit SearchDialogTestAccess(SearchDialog& dialog) : d(dialog) {}

    QLineEdit* name() const { return d.nameEdit; }
    QLineEdit* extensions() const { return d.extensionsEdit; }
    QLineEdit* content() const { return d.contentEdit; }
    QLineEdit* folder() const { return d.folderEdit; }
    QLineEdit* minSize() const { return d.minSizeEdit; }
    QLineEdit* maxSize() const { return d.maxSizeEdit; }
    QCheckBox* subfolders() const { return d.subfoldersCheck; }
    QCheckBox* folders() const { return d.foldersCheck; }
    QCheckBox* regex() const { return d.regexCheck; }
    QCheckBox* dateCheck() const { return d.dateCheck; }
    QDateEdit* fromDate() const { return d.fromDateEdit; }
    QDateEdit* toDate() const { return d.toDateEdit; }
    QTreeWidget* results() const { return d.results; }
    QLabel* status() const { return d.statusLabel; }
    QPushButton* searchButton() const { return d.searchButton; }
    QPushButton* stopButton() const { return d.stopButton; }
    bool running() const { return d.running; }
    int hitCount() const { return d.hitCount; }

    using Runner = SearchDialog::Runner;
    // Replaces the engine of every window until the object goes.
    class EngineSwap {
    public:
        explicit EngineSwap(Runner runner) : m_saved(SearchDialog::runner()) { SearchDialog::runner() = std::move(runner); }
        ~EngineSwap() { SearchDialog::runner() = m_saved; }

    private:
        Runner m_saved;
    };

    // Starts a search and waits until it has ended.
    bool searchAndWait(int ms = 20000)
    {
        d.onStartSearch();
        return TestWait::until([this] { return !d.running; }, ms);
    }

    QStringList rowNames() const
    {
        QStringList out;
        for (int i = 0; i < d.results->topLevelItemCount(); ++i)
            out << d.results->topLevelItem(i)->text(0);
        return out;
    }
    QTreeWidgetItem* row(const QString& name) const
    {
        for (int i = 0; i < d.results->topLevelItemCount(); ++i)
            if (d.results->topLevelItem(i)->text(0) == name)
                return d.results->topLevelItem(i);
        return nullptr;
    }
    void select(const QStringList& names) const
    {
        d.results->clearSelection();
        for (const QString& n : names)
            if (QTreeWidgetItem* item = row(n))
                item->setSelected(true);
    }

private:
    SearchDialog& d;
};

// Watches for a pop-up menu; records its entries ("-" for a separator,
// a submenu's title as an entry), optionally triggers the entry with the
// given text, then closes the menu.
class MenuProbe : public QObject {
public:
    explicit MenuProbe(QString trigger = QString()) : trigger(std::move(trigger))
    {
        connect(&timer, &QTimer::timeout, this, &MenuProbe::poll);
        timer.start(10);
    }

    QStringList entries;
    QStringList shortcuts; // per entry, empty for none
    QStringList icons;     // per entry, the theme icon's name when the theme has it
    bool seen = false;
    QString trigger;

private:
    void poll()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || seen)
            return;
        seen = true;
        for (QAction* a : menu->actions()) {
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
            shortcuts << a->shortcut().toString();
            icons << a->icon().name();
        }
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions())
            if (!trigger.isEmpty() && a->text() == trigger)
                chosen = a;
        menu->close();
        if (chosen)
            chosen->trigger();
    }

    QTimer timer;
};
