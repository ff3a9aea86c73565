/*
 * Shows one item's permission bits three ways (a 3×3 grid of check boxes, a three-digit octal
 * field and a symbolic rwx label) and keeps them in step. The constructor builds the widgets
 * first, then loads the current permissions as octal text into the grid. A toggled box rewrites
 * the octal field. A typed octal field sets the boxes once it has three digits. m_updating marks
 * changes the code makes itself, so the boxes' toggled signals do not echo back into the octal
 * field. Apply hands the octal value to FileOps::setPermissions and closes only when no error
 * comes back.
 */
#include "tools/permissionsdialog.h"

#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "help/helpdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Indexed by the column (what): 0 gives 'r', 1 gives 'w' and 2 gives 'x'.
const char kLetters[] = "rwx";

// The bit of box [who][what]: owner read 0400 down to others execute 01.
int bitOf(int who, int what)
{
    // Owner/read is the highest of the nine bits: who=0, what=0 gives 1<<8 = 0400. Group/execute
    // is who=1, what=2, which gives 1<<3 = 010.
    return 1 << (8 - (who * 3 + what));
}

} // namespace

PermissionsDialog::PermissionsDialog(const QString& path, QWidget* parent)
    : QDialog(parent)
    , m_path(path)
{
    const QFileInfo info(path);
    m_isDir = info.isDir();
    setWindowTitle(tr("Permisos: %1").arg(info.fileName()));
    setProperty("helpTopic", QStringLiteral("permissions"));
    buildUi();
    // Must follow buildUi, because loading writes into m_boxes and m_symbolic.
    loadCurrentPermissions();
}

void PermissionsDialog::buildUi()
{
    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox(tr("Permisos"), this);
    auto* grid = new QGridLayout(group);
    // An empty corner cell, so the column headers line up over the boxes.
    grid->addWidget(new QLabel(group), 0, 0);
    const QString columns[] = {tr("Leer"), tr("Escribir"), tr("Ejecutar")};
    const QString rows[] = {tr("Propietario"), tr("Grupo"), tr("Otros")};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(columns[i], group), 0, i + 1);
        grid->addWidget(new QLabel(rows[i], group), i + 1, 0);
    }
    for (int who = 0; who < 3; ++who) {
        for (int what = 0; what < 3; ++what) {
            auto* box = new QCheckBox(group);
            m_boxes[who][what] = box;
            grid->addWidget(box, who + 1, what + 1);
            // toggled also fires on setChecked from code, which is why the handler checks
            // m_updating.
            connect(box, &QCheckBox::toggled, this, &PermissionsDialog::onCheckboxChanged);
        }
    }
    layout->addWidget(group);

    auto* octalRow = new QHBoxLayout;
    octalRow->addWidget(new QLabel(tr("Octal:"), this));
    m_octal = new QLineEdit(this);
    m_octal->setMaxLength(3);
    // Zero to three octal digits are accepted so the user can delete and retype; the other
    // handlers act only on a full three-digit text.
    m_octal->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-7]{0,3}")), m_octal));
    m_octal->setFixedWidth(60);
    octalRow->addWidget(m_octal);
    octalRow->addStretch();
    layout->addLayout(octalRow);

    m_symbolic = new QLabel(QStringLiteral("---------"), this);
    m_symbolic->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(m_symbolic);

    m_recursive = new QCheckBox(tr("Aplicar también a todo su contenido"), this);
    // Only folders can recurse; onApply checks m_isDir again as well.
    m_recursive->setEnabled(m_isDir);
    m_recursive->setToolTip(tr("Las carpetas internas conservan el permiso de acceso donde tengan lectura.\nLos "
                               "archivos solo quedan ejecutables si ya lo eran. Los enlaces simbólicos no se siguen."));
    layout->addWidget(m_recursive);

    auto* buttons = new QDialogButtonBox(this);
    HelpDialog::addHelpButton(buttons, this);
    m_apply = buttons->addButton(tr("Aplicar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    // Apply's clicked goes to onApply and the box's accepted signal is not connected, so the
    // dialog closes only through accept() in onApply.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_octal, &QLineEdit::textEdited, this, &PermissionsDialog::onOctalChanged);
    connect(m_apply, &QPushButton::clicked, this, &PermissionsDialog::onApply);
}

void PermissionsDialog::loadCurrentPermissions()
{
    const QFile::Permissions p = QFileInfo(m_path).permissions();
    int mode = 0;
    // Same [who][what] layout as m_boxes and bitOf, so each QFile flag lands on its own octal bit.
    const QFile::Permission flags[3][3] = {{QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner},
                                           {QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup},
                                           {QFile::ReadOther, QFile::WriteOther, QFile::ExeOther}};
    for (int who = 0; who < 3; ++who)
        for (int what = 0; what < 3; ++what)
            if (p & flags[who][what])
                mode |= bitOf(who, what);
    // Zero-padded, three digits, base 8: 0644 gives "644" and 0 gives "000".
    updateCheckboxesFromOctal(QStringLiteral("%1").arg(mode, 3, 8, QLatin1Char('0')));
}

void PermissionsDialog::updateCheckboxesFromOctal(const QString& text)
{
    // A partly typed entry such as "64" leaves the boxes as they are.
    if (text.size() < 3)
        return;
    // Keeps the setChecked calls below from rewriting the octal field through onCheckboxChanged.
    m_updating = true;
    bool ok = false;
    const int mode = text.toInt(&ok, 8);
    if (ok) {
        for (int who = 0; who < 3; ++who)
            for (int what = 0; what < 3; ++what)
                m_boxes[who][what]->setChecked(mode & bitOf(who, what));
    }
    m_updating = false;
    updateSymbolicLabel();
}

void PermissionsDialog::updateOctalFromCheckboxes()
{
    m_updating = true;
    int mode = 0;
    for (int who = 0; who < 3; ++who)
        for (int what = 0; what < 3; ++what)
            if (m_boxes[who][what]->isChecked())
                mode |= bitOf(who, what);
    // setText does not emit textEdited, so this does not loop back into onOctalChanged.
    m_octal->setText(QStringLiteral("%1").arg(mode, 3, 8, QLatin1Char('0')));
    // A box change always yields three digits, so Apply can be enabled again after a partial entry
    // disabled it.
    m_apply->setEnabled(true);
    m_updating = false;
}

void PermissionsDialog::updateSymbolicLabel()
{
    bool ok = false;
    const int mode = m_octal->text().toInt(&ok, 8);
    QString text;
    for (int who = 0; who < 3; ++who)
        for (int what = 0; what < 3; ++what)
            text += ok && (mode & bitOf(who, what)) ? QLatin1Char(kLetters[what]) : QLatin1Char('-');
    m_symbolic->setText(text);
}

void PermissionsDialog::onCheckboxChanged()
{
    if (m_updating)
        return;
    updateOctalFromCheckboxes();
    updateSymbolicLabel();
}

void PermissionsDialog::onOctalChanged(const QString& text)
{
    if (text.size() == 3)
        updateCheckboxesFromOctal(text);
    updateSymbolicLabel();
    // Apply works only with a full three-digit mode.
    m_apply->setEnabled(text.size() == 3);
}

void PermissionsDialog::onApply()
{
    bool ok = false;
    const int mode = m_octal->text().toInt(&ok, 8);
    // Repeats the three-digit check, so a partial entry never reaches setPermissions.
    if (!ok || m_octal->text().size() != 3)
        return;
    const bool recursive = m_isDir && m_recursive->isChecked();
    // The path and mode are copied into the lambda. errors is captured by reference and read right
    // after the call returns.
    const QString path = m_path;
    QStringList errors;
    // A large folder takes a while: off the GUI thread, behind the long-job
    // window, which keeps this dialog (and the caller) waiting meanwhile.
    FileOps::runLongJobInBackground(tr("Permisos"), [&errors, path, mode, recursive](FileOps::OpContext*) {
        FileOps::setPermissions(path, mode, recursive, errors);
    });
    if (!errors.isEmpty()) {
        FileOps::showErrors(this, tr("Permisos"), errors);
        // On any error the dialog stays open and the grid is reloaded from the item, so it shows
        // what was really set.
        loadCurrentPermissions();
        return;
    }
    accept();
}
