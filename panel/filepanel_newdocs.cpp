// FilePanel: new documents of the "Crear nuevo" kinds and copies of the
// user's templates, made in the current folder, recorded for undo and
// opened. An existing item the user agreed to replace goes to the trash only
// once the new file is complete, so a failed creation leaves it in place.
#include "panel/filepanel.h"

#include "convert/filewriting.h"
#include "convert/newdocuments.h"
#include "convert/stagedfile.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "fs/undomanager.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace {

void warn(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, FilePanel::tr("Crear nuevo"), text, QMessageBox::NoButton, parent);
    box.addButton(FilePanel::tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

QString FilePanel::askNewDocumentPath(const QString& suggested, const QString& mustNotBe)
{
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, tr("Crear nuevo"), tr("Nombre:"), QLineEdit::Normal, suggested, &ok);
    const QString name = answer.trimmed();
    if (!ok || name.isEmpty())
        return QString();
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) {
        warn(this, tr("«%1» no es un nombre de archivo válido.").arg(name));
        return QString();
    }
    const QString path = currentPath() + QLatin1Char('/') + name;
    if (!mustNotBe.isEmpty() && FileOps::isSameFile(path, mustNotBe)) {
        warn(this, tr("«%1» es la plantilla misma: elija otro nombre.").arg(name));
        return QString();
    }
    if (!FileOps::askOverwrite(this, path))
        return QString();
    return path;
}

void FilePanel::createNewDocument(const NewDocuments::Kind& kind)
{
    const QString path = askNewDocumentPath(NewDocuments::suggestedName(kind), QString());
    if (path.isEmpty())
        return;
    // The office suite takes a while: the panel says what it is doing.
    if (kind.viaOffice) {
        setCursor(Qt::BusyCursor);
        statusLabel->setText(tr("Creando «%1»…").arg(QFileInfo(path).fileName()));
    }
    NewDocuments::create(kind, path, this, [this, kind, path](bool ok, const QString& message) {
        if (kind.viaOffice)
            unsetCursor();
        if (ok) {
            UndoManager::instance().pushCreateFile(path);
            refreshCurrentTab();
            openNewDocument(path, kind.mimeType, kind.category);
            return;
        }
        warn(this, message);
        refreshCurrentTab();
    });
}

// The copy is written beside its place and moved there when complete; it
// keeps the template's permissions, writable by its owner.
void FilePanel::createFromTemplate(const QString& templatePath)
{
    const QString path = askNewDocumentPath(QFileInfo(templatePath).fileName(), templatePath);
    if (path.isEmpty())
        return;
    StagedFile staged(path);
    if (!staged.isValid() || !FileWriting::copyContents(templatePath, staged.path()) || !staged.commit(true)) {
        warn(this, tr("No se pudo crear %1.").arg(path));
        return;
    }
    QFile::setPermissions(path, QFile::permissions(templatePath) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    UndoManager::instance().pushCreateFile(path);
    refreshCurrentTab();
    Q_EMIT fileActivated(path);
}

void FilePanel::openNewDocument(const QString& path, const QString& mime, const QString& editorCategory)
{
    Q_UNUSED(mime);
    Q_UNUSED(editorCategory);
    Q_EMIT fileActivated(path);
}
