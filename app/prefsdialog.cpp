#include "app/prefsdialog.h"

#include <QSettings>

PrefsDialog::PrefsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preferencias"));
}

int PrefsDialog::defaultViewMode()
{
    return QSettings().value(QStringLiteral("prefs/defaultView"), 0).toInt();
}

int PrefsDialog::defaultIconSize()
{
    return QSettings().value(QStringLiteral("prefs/iconSize"), 64).toInt();
}
