#include "fs/fileopsui.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace FileOps {

void installUndoRunners()
{
}

// The engine behind these two lands with the file-operation work; until
// then the user is told plainly that nothing was copied or moved.
void copyInteractive(QWidget* parent, const QStringList&, const QString&)
{
    QMessageBox::information(parent, QCoreApplication::translate("FileOps", "Copiar"), QCoreApplication::translate("FileOps", "Copiar todavía no está disponible."));
}

void moveInteractive(QWidget* parent, const QStringList&, const QString&)
{
    QMessageBox::information(parent, QCoreApplication::translate("FileOps", "Mover"), QCoreApplication::translate("FileOps", "Mover todavía no está disponible."));
}

} // namespace FileOps
