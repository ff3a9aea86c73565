/*
 * Starts xdg-open on one target with no parent object and all three standard streams on the null
 * device, and turns a failed start, a crash or a nonzero exit into one translated reason for the
 * caller's callback. The process object deletes itself from whichever handler ends the run. The
 * callback is skipped once the context object has been destroyed.
 */
#include "base/defaultopener.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

namespace {

const QString kOpener = QStringLiteral("xdg-open");

// xdg-open's documented exit codes, in the user's words.
QString exitReason(int code)
{
    // Codes 2 to 4 get their own wording. Any other code, such as 1, reads as the program name
    // followed by the number.
    switch (code) {
    case 2:
        return QCoreApplication::translate("DefaultOpener", "no existe");
    case 3:
        return QCoreApplication::translate("DefaultOpener", "no hay ningún programa para este tipo de archivo");
    case 4:
        return QCoreApplication::translate("DefaultOpener", "el programa no pudo abrirlo");
    default:
        return QCoreApplication::translate("DefaultOpener", "%1 terminó con el código %2").arg(kOpener).arg(code);
    }
}

} // namespace

void DefaultOpener::open(const QString& target, QObject* context, std::function<void(const QString&)> failed)
{
    // Not parented: the window may close while the opened program, started
    // by xdg-open in the foreground, still runs.
    auto* process = new QProcess;
    process->setProgram(kOpener);
    process->setArguments({target});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QPointer<QObject> guard(context);
    // The QPointer turns null when the context is destroyed, so a run that ends after the window
    // closed reports nothing.
    auto report = [guard, failed](const QString& reason) {
        if (guard && failed)
            failed(reason);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [process, report](QProcess::ProcessError error) {
        // Other errors, such as a crash, also end in finished, which reports them there; a failed
        // start never reaches finished.
        if (error != QProcess::FailedToStart)
            return;
        report(QCoreApplication::translate("DefaultOpener", "no se encontró %1 (paquete xdg-utils)").arg(kOpener));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process, [process, report](int code, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit)
            report(QCoreApplication::translate("DefaultOpener", "%1 se interrumpió").arg(kOpener));
        else if (code != 0)
            report(exitReason(code));
        process->deleteLater();
    });
    process->start();
}
