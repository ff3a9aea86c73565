// Reaching the help window (F1, "Ayuda" buttons, the page of a widget) and
// moving between its pages.
#include "help/helpdialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVariant>

// QPointer clears this when the dialog, closed with WA_DeleteOnClose, is deleted, so the next
// showTopic builds a new one.
QPointer<HelpDialog> HelpDialog::s_instance;

namespace {

// Page shown when no other is asked for, or when the one asked for is unknown.
const QString kIntro = QStringLiteral("intro");

// F1 without modifiers anywhere in the application opens the page of the
// widget with the focus; F1 is taken before any shortcut bound to it.
class ContextHelpFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter sees events for every object; only F1 with no
        // modifier is touched, so Shift+F1 and others pass through.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        // Accepting ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing a
        // shortcut bound to F1; returning true on that KeyPress ends its delivery.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        // The target falls back from the focus widget to the watched object and then to the active
        // window; if all are null, showTopic gets no caller and an empty page id.
        QWidget* widget = QApplication::focusWidget();
        if (!widget && watched->isWidgetType())
            widget = static_cast<QWidget*>(watched);
        if (!widget)
            widget = QApplication::activeWindow();
        HelpDialog::showTopic(widget, HelpDialog::topicFor(widget));
        return true;
    }
};

// Keeps the help button's title in the interface language after a switch
// (the standard-button retitling leaves texts set by the dialog alone).
class HelpButtonTitle : public QObject {
public:
    explicit HelpButtonTitle(QAbstractButton* button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            static_cast<QAbstractButton*>(watched)->setText(HelpDialog::tr("Ayuda"));
        return false;
    }
};

// Moves a window under another parent where it stays a window of its own,
// at the same place.
void reparent(QWidget* window, QWidget* parent)
{
    const QRect geometry = window->geometry();
    // Passing the current flags keeps a window a window under the new parent. setParent hides the
    // widget and may move it, so the geometry is restored here and callers show it again.
    window->setParent(parent, window->windowFlags());
    window->setGeometry(geometry);
}

} // namespace

void HelpDialog::installContextHelp()
{
    static bool done = false;
    // Without an application object nothing is installed and done stays false, so a later call can
    // still install the filter.
    if (done || !QCoreApplication::instance())
        return;
    auto* filter = new ContextHelpFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
    done = true;
}

void HelpDialog::showTopic(QWidget* caller, const QString& id)
{
    // An active modal dialog is preferred as parent: other windows are blocked while it runs, but
    // its children are not.
    QWidget* candidate = QApplication::activeModalWidget();
    if (!candidate && caller)
        candidate = caller->window();
    HelpDialog* help = s_instance;
    if (help && candidate == help)
        candidate = help->parentWidget();

    if (help) {
        // With no candidate an existing window keeps its parent, and a new window is made without
        // one.
        if (candidate && candidate != help->parentWidget())
            reparent(help, candidate);
    } else {
        help = new HelpDialog(candidate);
        help->setAttribute(Qt::WA_DeleteOnClose);
        s_instance = help;
    }

    // A dialog that takes the window hands it back to its own parent window
    // when it finishes, or the window would go with the dialog. The dialog
    // is the connection's context, so the hand-back serves every later
    // help window too.
    auto* dialog = qobject_cast<QDialog*>(candidate);
    // The property marks dialogs already connected, so repeated calls add the hand-back only once
    // per dialog.
    if (dialog && !dialog->property("tznHelpReturns").toBool()) {
        dialog->setProperty("tznHelpReturns", true);
        // QPointer, so a home window closed meanwhile reads as null and the help window is left
        // where it is.
        QPointer<QWidget> home = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        connect(dialog, &QDialog::finished, dialog, [dialog, home] {
            HelpDialog* window = s_instance;
            if (!window || !home || window->parentWidget() != dialog)
                return;
            const bool visible = window->isVisible();
            reparent(window, home);
            if (visible)
                window->show();
        });
    }

    QString page = id;
    // An empty id keeps the page already shown; a new window has none either, so the intro opens.
    if (page.isEmpty())
        page = help->m_currentId;
    if (page.isEmpty())
        page = kIntro;
    help->openTopic(page, {});
    help->show();
    help->raise();
    help->activateWindow();
}

void HelpDialog::addHelpButton(QDialogButtonBox* box, QWidget* dialog)
{
    if (!box || !dialog)
        return;
    QPushButton* button = box->addButton(QDialogButtonBox::Help);
    button->setText(tr("Ayuda"));
    new HelpButtonTitle(button);
    connect(box, &QDialogButtonBox::helpRequested, dialog, [dialog] { showTopic(dialog, topicFor(dialog)); });
}

QString HelpDialog::topicFor(const QWidget* widget)
{
    const QHash<QString, QString>& map = contextTopics();
    // The walk goes up from the widget through its parents. At each level a "helpTopic" property
    // wins over class names, tried from the class itself up through its bases. A line edit inside
    // RenameDialog thus leads to "rename".
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString own = w->property("helpTopic").toString();
        if (!own.isEmpty())
            return own;
        for (const QMetaObject* meta = w->metaObject(); meta; meta = meta->superClass()) {
            const QString page = map.value(QLatin1String(meta->className()));
            if (!page.isEmpty())
                return page;
        }
    }
    return QString();
}

const QHash<QString, QString>& HelpDialog::contextTopics()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("MainWindow"), QStringLiteral("window")},
        {QStringLiteral("FilePanel"), QStringLiteral("panels")},
        {QStringLiteral("PlacesSidebar"), QStringLiteral("sidebar")},
        {QStringLiteral("FileTreeView"), QStringLiteral("tree")},
        {QStringLiteral("LayoutPickerWidget"), QStringLiteral("panels")},
        {QStringLiteral("SshPanel"), QStringLiteral("ssh-panel")},
        {QStringLiteral("TerminalWidget"), QStringLiteral("ssh-terminal")},
        {QStringLiteral("PrefsDialog"), QStringLiteral("preferences")},
        {QStringLiteral("SearchDialog"), QStringLiteral("search")},
        {QStringLiteral("TrashDialog"), QStringLiteral("delete")},
        {QStringLiteral("RenameDialog"), QStringLiteral("rename")},
        {QStringLiteral("BatchRenameDialog"), QStringLiteral("batch-rename")},
        {QStringLiteral("PropertiesDialog"), QStringLiteral("properties")},
        {QStringLiteral("PermissionsDialog"), QStringLiteral("permissions")},
        {QStringLiteral("DiskUsage::DiskUsageWindow"), QStringLiteral("disk-usage")},
        {QStringLiteral("PreviewWindow"), QStringLiteral("preview")},
        {QStringLiteral("ConnectionDialog"), QStringLiteral("ftp")},
        {QStringLiteral("SshServerDialog"), QStringLiteral("ssh-servers")},
        {QStringLiteral("SshTunnelDialog"), QStringLiteral("ssh-tunnels")},
        {QStringLiteral("ClipboardSaveDialog"), QStringLiteral("paste-as-file")},
        {QStringLiteral("AppChooserDialog"), QStringLiteral("open")},
        {QStringLiteral("AskpassDialog"), QStringLiteral("root-mode")},
        {QStringLiteral("HelpDialog"), QStringLiteral("help-usage")},
    };
    return map;
}

void HelpDialog::openTopic(const QString& id, const QStringList& terms)
{
    // Unknown ids open the intro here, whereas openLink ignores them.
    goTo(m_topicsById.contains(id) ? id : kIntro, terms, true);
}

void HelpDialog::goTo(const QString& id, const QStringList& terms, bool record)
{
    const auto topic = m_topicsById.constFind(id);
    if (topic == m_topicsById.constEnd())
        return;
    if (record) {
        // Forward entries past the current one are dropped, and a repeat of the last id is
        // skipped. Example: [a, b, c] at index 0 going to d gives [a, d] at index 1; going to a
        // gives [a] at index 0.
        m_history.erase(m_history.begin() + (m_historyIndex + 1), m_history.end());
        if (m_history.isEmpty() || m_history.last() != id)
            m_history.append(id);
        m_historyIndex = int(m_history.size()) - 1;
    }
    m_currentId = id;
    render(*topic, terms);

    // The contents tree follows the first item whose UserRole data holds the id; a page with no
    // item leaves the selection as it was.
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == id) {
            m_contents->setCurrentItem(*it);
            break;
        }
    }
    updateNav();
}

void HelpDialog::updateNav()
{
    m_backButton->setEnabled(m_historyIndex > 0);
    m_forwardButton->setEnabled(m_historyIndex + 1 < m_history.size());
}

void HelpDialog::back()
{
    if (m_historyIndex <= 0)
        return;
    // The index moves first and goTo is told not to record, so back and forward walk the list
    // without changing it.
    --m_historyIndex;
    goTo(m_history.at(m_historyIndex), {}, false);
}

void HelpDialog::forward()
{
    if (m_historyIndex + 1 >= m_history.size())
        return;
    ++m_historyIndex;
    goTo(m_history.at(m_historyIndex), {}, false);
}

// Web and mail addresses go to the desktop; anything else names a page of
// the manual by its file name, wherever the link puts it.
void HelpDialog::openLink(const QUrl& url)
{
    if (HelpContent::opensOutside(url)) {
        QDesktopServices::openUrl(url);
        return;
    }
    const QString id = HelpContent::linkedPage(url);
    // Link ids that name no loaded page are ignored and the current page stays.
    if (m_topicsById.contains(id))
        goTo(id, {}, true);
}
