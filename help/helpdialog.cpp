#include "help/helpdialog.h"

#include <QPushButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace {

// F1 without modifiers anywhere in the application opens the page of the
// widget with the focus; F1 is taken before any shortcut bound to it.
class ContextHelpFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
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
            static_cast<QAbstractButton*>(watched)->setText(QCoreApplication::translate("HelpDialog", "Ayuda"));
        return false;
    }
};

} // namespace

namespace HelpDialog {

void installContextHelp()
{
    static bool done = false;
    if (done || !QCoreApplication::instance())
        return;
    auto* filter = new ContextHelpFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
    done = true;
}

// The manual and its window come with the help work; until then there is
// no page to show.
void showTopic(QWidget*, const QString&)
{
}

void addHelpButton(QDialogButtonBox* box, QWidget* dialog)
{
    if (!box || !dialog)
        return;
    QAbstractButton* button = box->addButton(QDialogButtonBox::Help);
    button->setText(QCoreApplication::translate("HelpDialog", "Ayuda"));
    new HelpButtonTitle(button);
    QObject::connect(box, &QDialogButtonBox::helpRequested, dialog,
                     [dialog] { showTopic(dialog, topicFor(dialog)); });
}

QString topicFor(const QWidget* widget)
{
    const QHash<QString, QString>& map = contextTopics();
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

const QHash<QString, QString>& contextTopics()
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

} // namespace HelpDialog
