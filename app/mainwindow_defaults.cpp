// MainWindow: the default-program offer at start-up and taking every role.
#include "app/mainwindow.h"

#include "desktop/defaulthandlers.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

namespace {

// Settings key that holds true once the user has ticked the box not to be asked again.
const char kNoAsk[] = "predeterminado/noPreguntar";

} // namespace

// An installer request comes first. It is forgotten before anything else, so it acts only once,
// and every role is then taken without asking.
void MainWindow::startDefaultHandling()
{
    if (DefaultHandlers::installerAsked()) {
        DefaultHandlers::forgetInstallerRequest();
        takeAllDefaults();
        return;
    }
    // No question is shown when the user opted out or the file-manager role is already held.
    if (QSettings().value(QLatin1String(kNoAsk), false).toBool() || DefaultHandlers::isOurs(DefaultHandlers::FileManager))
        return;
    QMessageBox box(QMessageBox::Question, tr("Gestor de archivos predeterminado"),
                    tr("¿Quiere que Tessarine sea su gestor de archivos predeterminado?"), QMessageBox::NoButton, this);
    // The folder-search verb has no form on this desktop: only folders and
    // addresses change.
    box.setInformativeText(tr("Las carpetas y las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo "
                              "cuando quiera en Preferencias, en la pestaña «Predeterminados»."));
    QPushButton* yes = box.addButton(tr("Sí"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    // The box owns the check box, which is read after exec returns.
    auto* noAsk = new QCheckBox(tr("No volver a preguntar"), &box);
    box.setCheckBox(noAsk);
    box.exec();
    // The tick is saved whichever button was clicked, including Yes.
    if (noAsk->isChecked())
        QSettings().setValue(QLatin1String(kNoAsk), true);
    if (box.clickedButton() == yes)
        takeAllDefaults();
}

// Asks for each role in turn. A result of 1 with a message adds that message once, with repeats
// dropped. A result of 2 adds the role's key in upper case for the notice below. Other results add
// nothing.
void MainWindow::takeAllDefaults()
{
    QStringList failures;
    QStringList ownChoice;
    for (DefaultHandlers::Role role : DefaultHandlers::roles()) {
        QString message;
        const int result = DefaultHandlers::take(role, &message);
        if (result == 1 && !message.isEmpty() && !failures.contains(message))
            failures << message;
        else if (result == 2)
            ownChoice << DefaultHandlers::key(role).toUpper();
    }
    // With no failure message, the success line shows, even when some roles were gathered in
    // ownChoice.
    if (!failures.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Gestor de archivos predeterminado"), tr("No se pudo completar el cambio."),
                        QMessageBox::NoButton, this);
        box.setInformativeText(failures.join(QLatin1Char('\n')));
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
    } else {
        statusBar()->showMessage(tr("Tessarine es ahora su gestor de archivos predeterminado."), 8000);
    }
    if (!ownChoice.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Gestor de archivos predeterminado"),
                        tr("Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: eso sólo "
                           "lo puede elegir usted, en la Configuración de Windows.")
                            .arg(ownChoice.join(QStringLiteral(", "))),
                        QMessageBox::NoButton, this);
        box.setInformativeText(tr("Al cerrar este aviso se abre esa página: elija Tessarine en cada una."));
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
        // Opens only after the notice has been closed, as the notice's text tells the user.
        DefaultHandlers::openSystemSettings();
    }
}
