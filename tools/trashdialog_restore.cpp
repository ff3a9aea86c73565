// TrashDialog::restoreDropped: trash items dropped on a folder of a file
// panel go back into that folder. Every question is asked before anything
// moves; the moves run as one long job; nothing enters the undo history.
#include "tools/trashdialog.h"

#include "fs/fileops.h"
#include "fs/fileopsui.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// One planned restore.
struct Job {
    Trash::Item item;
    QString target;       // full path to restore to
    bool replace = false; // whatever is at target goes to the trash first
};

enum Answer { kReplace = 0, kKeepBoth = 1, kRenamed = 2, kSkip = 3, kCancel = 4 };

QString joined(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool validName(const QString& name)
{
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name)
        if (kForbidden.contains(c))
            return false;
    return true;
}

// Taken on disk (an item or a link) or by an earlier item of this drop.
bool taken(const QString& path, const QList<Job>& jobs)
{
    if (FileOps::exists(path))
        return true;
    for (const Job& job : jobs)
        if (job.target == path)
            return true;
    return false;
}

// A free name in `folder`, also free of the targets planned so far; a name
// that an earlier item of the drop will take is numbered once more.
QString freeName(const QString& folder, const QString& name, bool isDir, const QList<Job>& jobs)
{
    QString candidate = FileOps::uniqueName(folder, name, isDir);
    while (taken(joined(folder, candidate), jobs))
        candidate = FileOps::uniqueName(folder, candidate, isDir);
    return candidate;
}

void warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, TrashDialog::tr("Renombrar"), text, QMessageBox::Ok, parent);
    TrashDialog::runDialog(&box);
}

// Asks what to do when `*target` is taken: one question per conflict.
int askConflict(QWidget* parent, const Trash::Item& item, const QString& folder, QString* target,
                const QList<Job>& jobs)
{
    const QString name = item.displayName();
    QMessageBox box(QMessageBox::Question, TrashDialog::tr("Restaurar"),
                    TrashDialog::tr("Ya existe «%1» en esta carpeta.").arg(name) + QStringLiteral("\n\n")
                        + TrashDialog::tr("«Reemplazar» envía lo que hay ahí a la papelera."),
                    QMessageBox::NoButton, parent);
    QAbstractButton* replace = box.addButton(TrashDialog::tr("Reemplazar"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(TrashDialog::tr("Mantener ambos"), QMessageBox::AcceptRole);
    QAbstractButton* rename = box.addButton(TrashDialog::tr("Renombrar…"), QMessageBox::ActionRole);
    QAbstractButton* skip = box.addButton(TrashDialog::tr("Omitir"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(TrashDialog::tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(cancel);

    for (;;) {
        TrashDialog::runDialog(&box);
        QAbstractButton* clicked = box.clickedButton();
        if (clicked == replace)
            return kReplace;
        if (clicked == keep) {
            *target = joined(folder, freeName(folder, name, item.isDir, jobs));
            return kKeepBoth;
        }
        if (clicked == skip)
            return kSkip;
        if (clicked != rename)
            return kCancel;

        QString proposal = freeName(folder, name, item.isDir, jobs);
        for (;;) {
            QInputDialog input(parent);
            input.setWindowTitle(TrashDialog::tr("Renombrar"));
            input.setLabelText(TrashDialog::tr("Nombre nuevo para «%1»:").arg(name));
            input.setInputMode(QInputDialog::TextInput);
            input.setTextEchoMode(QLineEdit::Normal);
            input.setTextValue(proposal);
            if (TrashDialog::runDialog(&input) != QDialog::Accepted)
                break; // back to the question
            const QString entered = input.textValue().trimmed();
            proposal = entered;
            if (!validName(entered)) {
                warn(parent, TrashDialog::tr("El nombre «%1» no es válido.").arg(entered));
                continue;
            }
            if (taken(joined(folder, entered), jobs)) {
                warn(parent, TrashDialog::tr("Ya existe «%1» en esta carpeta.").arg(entered));
                continue;
            }
            *target = joined(folder, entered);
            return kRenamed;
        }
    }
}

} // namespace

void TrashDialog::restoreDropped(QWidget* parent, const QByteArray& data, const QString& folder)
{
    const QString title = tr("Restaurar");
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QStringList entries = Trash::dragPaths(data);
    QList<Job> jobs;
    QStringList errors;

    for (const QString& entry : entries) {
        Trash::Item item;
        if (!Trash::itemFromPath(entry, &item)) {
            errors << tr("«%1» no está en la papelera.").arg(QFileInfo(entry).fileName());
            continue;
        }
        // Dropped on the trash folder itself, or into the dropped folder:
        // there is nothing to restore there.
        const QString payload = QFileInfo(item.trashedPath).canonicalFilePath();
        if (QFileInfo(QFileInfo(item.trashedPath).absolutePath()).canonicalFilePath() == canonical
            || (item.isDir && FileOps::isInside(canonical, payload)))
            continue;

        QString target = joined(folder, item.displayName());
        bool replace = false;
        if (taken(target, jobs)) {
            const int answer = askConflict(parent, item, folder, &target, jobs);
            if (answer == kCancel) {
                jobs.clear();
                errors.clear();
                break;
            }
            if (answer == kSkip)
                continue;
            if (answer == kReplace) {
                replace = true;
                // The name belongs to an earlier item of this drop: that item
                // stays in the trash instead of being restored and then
                // trashed again, and this one takes over its plan.
                for (int i = 0; i < jobs.size(); ++i) {
                    if (jobs.at(i).target == target) {
                        replace = jobs.at(i).replace;
                        jobs.removeAt(i);
                        break;
                    }
                }
            }
        }
        jobs << Job{item, target, replace};
    }

    if (!jobs.isEmpty()) {
        FileOps::runLongJob(title, [&](FileOps::OpContext*) {
            for (const Job& job : jobs) {
                if (job.replace && !FileOps::moveToTrash(job.target)) {
                    errors << tr("No se pudo enviar «%1» a la papelera; no se reemplazó.")
                                  .arg(QFileInfo(job.target).fileName());
                    continue;
                }
                QString message;
                if (!Trash::restoreTo(job.item, job.target, &message))
                    errors << message;
            }
        });
    }
    FileOps::showErrors(parent, title, errors);
}
