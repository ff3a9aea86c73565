/*
 * Turns a scan's unreadable folders into words. reasonText maps an error code to a message, and
 * showUnreadable builds a window that lists each folder with that message.
 */
#include "diskusage/unreadablelist.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>

namespace DiskUsage {

QString reasonText(int code)
{
    // Both permission errors share one translated text; any other code gets Qt's description of
    // the system error.
    if (code == EACCES || code == EPERM)
        return QCoreApplication::translate("DiskUsage", "Permiso denegado");
    return qt_error_string(code);
}

void showUnreadable(QWidget* parent, const std::vector<Unreadable>& list)
{
    // The dialog has a parent and deletes itself when closed, so the function can return at once.
    // The Close button's rejected signal closes the dialog and so frees it.
    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QCoreApplication::translate("DiskUsage", "Carpetas que no se pudieron leer"));
    auto* layout = new QVBoxLayout(dialog);

    auto* label = new QLabel(QCoreApplication::translate(
                                 "DiskUsage", "Lo que hay en estas carpetas no está sumado. El programa no pide "
                                              "permisos de administrador para leerlas."),
                             dialog);
    label->setWordWrap(true);
    layout->addWidget(label, 0);

    auto* tree = new QTreeWidget(dialog);
    tree->setRootIsDecorated(false);
    tree->setHeaderLabels({QCoreApplication::translate("DiskUsage", "Carpeta"),
                           QCoreApplication::translate("DiskUsage", "Motivo")});
    QList<QTreeWidgetItem*> rows;
    rows.reserve(qsizetype(list.size()));
    for (const Unreadable& u : list)
        rows.append(new QTreeWidgetItem(QStringList{QDir::toNativeSeparators(u.path), reasonText(u.reason)}));
    tree->addTopLevelItems(rows);
    // The rows are added in one batch and then sorted by folder path, ascending.
    tree->setSortingEnabled(true);
    tree->sortByColumn(0, Qt::AscendingOrder);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(tree, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);

    dialog->resize(720, 420);
    dialog->show();
}

} // namespace DiskUsage
