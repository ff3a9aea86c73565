/*
 * Builds a small form showing the content's description, a name field, a format list and a
 * no-extension box. saveClipboard chains it with the rest: it reads the answers after exec, lets
 * the manager confirm the clipboard's kind, has FileOps ask about replacing, writes with
 * pasteAsFile and records the new file with the undo manager. The steps run in that order, so
 * nothing is written until every question has been answered.
 */
#include "tools/clipboardsavedialog.h"

#include "fs/fileopsui.h"
#include "fs/undomanager.h"
#include "help/helpdialog.h"
#include "tools/clipboardmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMinWidth = 420;
constexpr int kSpacingAfterText = 6;
constexpr int kSpacingBeforeButtons = 8;

} // namespace

ClipboardSaveDialog::ClipboardSaveDialog(const QString& description, const QStringList& extensions,
                                         const QString& preferredExtension, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Guardar portapapeles como archivo"));
    setMinimumWidth(kMinWidth);
    auto* layout = new QVBoxLayout(this);

    auto* label = new QLabel(description, this);
    label->setWordWrap(true);
    QFont italic = label->font();
    italic.setItalic(true);
    label->setFont(italic);
    layout->addWidget(label);
    layout->addSpacing(kSpacingAfterText);

    auto* form = new QFormLayout;
    // The default name is preselected so typing replaces it.
    nameEdit = new QLineEdit(tr("portapapeles"), this);
    nameEdit->selectAll();
    form->addRow(tr("Nombre:"), nameEdit);
    formatBox = new QComboBox(this);
    // Each extension is shown in upper case and kept as item data in its original form, which
    // extension() returns.
    for (const QString& ext : extensions)
        formatBox->addItem(ext.toUpper(), ext);
    // When the preferred extension is not listed, the combo stays on its first entry.
    const int preferred = int(extensions.indexOf(preferredExtension));
    if (preferred >= 0)
        formatBox->setCurrentIndex(preferred);
    form->addRow(tr("Formato / Extensión:"), formatBox);
    layout->addLayout(form);

    noExtBox = new QCheckBox(tr("Sin extensión (respetar formato internamente)"), this);
    connect(noExtBox, &QCheckBox::toggled, this, &ClipboardSaveDialog::onNoExtToggled);
    layout->addWidget(noExtBox);
    layout->addSpacing(kSpacingBeforeButtons);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(tr("Guardar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    HelpDialog::addHelpButton(buttons, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString ClipboardSaveDialog::baseName() const
{
    return nameEdit->text().trimmed();
}

QString ClipboardSaveDialog::extension() const
{
    if (noExtBox->isChecked())
        return QString();
    return formatBox->currentData().toString();
}

// Only greys out the combo; extension() reads the checkbox, not the combo's enabled state.
void ClipboardSaveDialog::onNoExtToggled(bool checked)
{
    formatBox->setEnabled(!checked);
}

QString ClipboardSaveDialog::saveClipboard(QWidget* parent, ClipboardManager& manager, const ClipboardInfo& info,
                                           const QString& folder)
{
    ClipboardSaveDialog dialog(info.description, info.extensions, info.preferredExtension, parent);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString base = dialog.baseName();
    const QString extension = dialog.extension();
    // An empty trimmed name stops without a message.
    if (base.isEmpty())
        return QString();
    // Checked after the dialog closes, since the clipboard can change while the dialog is open.
    if (!manager.stillHolds(info.type, parent))
        return QString();
    // The same path pasteAsFile builds from these arguments, so the replace question concerns the
    // file actually written.
    const QString target = ClipboardManager::targetPath(folder, base, extension);
    if (!FileOps::askOverwrite(parent, target))
        return QString();
    const QString written = manager.pasteAsFile(folder, base, extension);
    if (written.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Error"), tr("No se pudo guardar el archivo."), QMessageBox::NoButton,
                        parent);
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        box.exec();
        return QString();
    }
    // Only a successful write is recorded, as a created file.
    UndoManager::instance().pushCreateFile(written);
    return written;
}
