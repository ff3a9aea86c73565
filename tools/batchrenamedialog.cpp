/*
 * Shows a live preview of a batch rename and carries it out through the undo history. Every change
 * to an option (pattern, find and replace, regex, counter start, step, padding, series) calls
 * updatePreview, which reruns BatchRename::plan over the fixed path list plus the names typed by
 * hand and rebuilds the table and summary from the planned items. Hand-typed names live in
 * m_manualNames, keyed by source path, so they survive each rebuild. m_updating keeps the
 * rebuild's own cell writes from being taken as edits. Apply plans again, sends the items with no
 * problem to the undo manager, and after a failure compares device and inode numbers to tell the
 * user whether every item came back.
 */
#include "tools/batchrenamedialog.h"

#include "base/sizeformat.h"
#include "fs/fileopsui.h"
#include "fs/undomanager.h"
#include "help/helpdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// Marks rows whose problem blocks Apply; it is the same colour as the #d03030 of the summary's
// error style.
const QColor kConflictColor(0xd0, 0x30, 0x30);
constexpr int kColOriginal = 0;
constexpr int kColNewName = 1;
constexpr int kColState = 2;

// An item's identity (device and inode, links not followed), to tell after
// a failed batch whether every item is back under its old name.
struct Identity {
    // dev and ino stay zero and valid stays false when lstat fails, so an unreadable or missing
    // path yields an identity that matches nothing.
    dev_t dev = 0;
    ino_t ino = 0;
    bool valid = false;
    // Two identities are equal only when both are valid, so a missing path never compares equal,
    // not even with itself, and counts as "not back".
    bool operator==(const Identity& o) const { return valid && o.valid && dev == o.dev && ino == o.ino; }
};

// Uses lstat, so a symbolic link is identified by the link itself and not by its target.
Identity identityOf(const QString& path)
{
    struct stat st;
    Identity id;
    // The path is converted to the local file name encoding before it is passed to the C call.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.valid = true;
    }
    return id;
}

} // namespace

BatchRenameDialog::BatchRenameDialog(const QStringList& paths, QWidget* parent)
    : QDialog(parent)
    , m_paths(paths)
{
    setWindowTitle(tr("Renombrado por lotes (%1 archivos)").arg(SizeFormat::count(paths.size())));
    setMinimumSize(700, 500);
    buildUi();
    // Fills the table and summary before the dialog first shows.
    updatePreview();
}

void BatchRenameDialog::buildUi()
{
    // Grey taken from the palette's disabled text colour, shared by the reminder line and the hint
    // below the table.
    const QString muted = QStringLiteral("color: %1;").arg(palette().color(QPalette::Disabled, QPalette::Text).name());

    auto* layout = new QVBoxLayout(this);

    auto* group = new QGroupBox(tr("Opciones"), this);
    auto* form = new QFormLayout(group);

    m_pattern = new QLineEdit(QStringLiteral("{name}.{ext}"), group);
    m_pattern->setObjectName(QStringLiteral("patron"));
    m_pattern->setToolTip(tr("{name} nombre, {ext} extensión, {#} número, {date} fecha YYYYMMDD\n"
                             "Si el archivo no tiene extensión, «.{ext}» se omite."));
    form->addRow(tr("Patrón:"), m_pattern);

    auto* reminder = new QLabel(tr("{name} nombre, {ext} extensión, {date} fecha AAAAMMDD, # la cuenta — tantas "
                                   "posiciones como almohadillas: ## da 02, aa o 2a"),
                                group);
    reminder->setStyleSheet(muted);
    form->addRow(reminder);

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(new QLabel(tr("Buscar:"), group));
    m_find = new QLineEdit(group);
    m_find->setObjectName(QStringLiteral("buscar"));
    findRow->addWidget(m_find);
    findRow->addWidget(new QLabel(tr("Reemplazar:"), group));
    m_replace = new QLineEdit(group);
    m_replace->setObjectName(QStringLiteral("reemplazar"));
    findRow->addWidget(m_replace);
    m_regex = new QCheckBox(tr("Usar regex"), group);
    m_regex->setObjectName(QStringLiteral("usarRegex"));
    findRow->addWidget(m_regex);
    form->addRow(findRow);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Inicio:"), group));
    m_start = new QLineEdit(QStringLiteral("1"), group);
    m_start->setObjectName(QStringLiteral("inicio"));
    m_start->setMaximumWidth(70);
    // The counter start may have 1 to 8 letters or digits. The field can still be empty while the
    // user edits it, and options() treats empty as "1".
    m_start->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]{1,8}")), m_start));
    m_start->setToolTip(tr("Su forma decide la clase de serie: «1» o «02» cuenta con números, «a» con letras, «2a» "
                           "mezclando las dos. La cuenta avanza sola: 09 sigue en 10, z en aa, 2z en 3a."));
    countRow->addWidget(m_start);
    countRow->addWidget(new QLabel(tr("Paso:"), group));
    m_step = new QSpinBox(group);
    m_step->setObjectName(QStringLiteral("paso"));
    m_step->setRange(1, 100);
    m_step->setValue(1);
    countRow->addWidget(m_step);
    countRow->addWidget(new QLabel(tr("Relleno #:"), group));
    m_pad = new QSpinBox(group);
    m_pad->setObjectName(QStringLiteral("relleno"));
    m_pad->setRange(1, 6);
    m_pad->setValue(2);
    countRow->addWidget(m_pad);
    countRow->addStretch();
    form->addRow(countRow);

    m_series = new QCheckBox(tr("Continuar la serie del nombre cuando se repite"), group);
    m_series->setObjectName(QStringLiteral("continuarSerie"));
    m_series->setChecked(true);
    m_series->setToolTip(
        tr("Si el patrón le da el mismo nombre a varios archivos, el primero queda como usted lo escribió y los demás "
           "siguen la cuenta con la que ese nombre termina: «prueba 2a» sigue en 2b, 2c, 2d, e «informe-07» en 08, "
           "09. Si el nombre no termina en una cuenta, se le agrega una. Los nombres escritos a mano no se tocan, y "
           "la serie saltea los nombres que ya estén ocupados."));
    form->addRow(m_series);
    layout->addWidget(group);

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("vistaPrevia"));
    m_table->setHorizontalHeaderLabels({tr("Original"), tr("Nuevo nombre"), tr("Estado")});
    // The names share the width; the state column takes what its texts need.
    m_table->horizontalHeader()->setSectionResizeMode(kColOriginal, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(kColNewName, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(kColState, QHeaderView::ResizeToContents);
    // Only the new-name cells carry ItemIsEditable, so these triggers open an editor only in that
    // column.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::EditKeyPressed);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_table, 1);

    auto* hint = new QLabel(tr("Puede editar cualquier nombre a mano en la columna «Nuevo nombre». Vaciar la celda "
                               "devuelve ese archivo al patrón."),
                            this);
    hint->setWordWrap(true);
    hint->setStyleSheet(muted);
    layout->addWidget(hint);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("resumen"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    auto* box = new QDialogButtonBox(this);
    HelpDialog::addHelpButton(box, this);
    m_apply = box->addButton(tr("Aplicar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    layout->addWidget(box);

    // Every option edit replans all items from scratch; nothing is updated incrementally.
    for (QLineEdit* edit : {m_pattern, m_find, m_replace, m_start})
        connect(edit, &QLineEdit::textChanged, this, &BatchRenameDialog::updatePreview);
    for (QCheckBox* check : {m_regex, m_series})
        connect(check, &QCheckBox::toggled, this, &BatchRenameDialog::updatePreview);
    for (QSpinBox* spin : {m_step, m_pad})
        connect(spin, &QSpinBox::valueChanged, this, &BatchRenameDialog::updatePreview);
    // itemChanged also fires for the setItem calls made during a rebuild; onNameEdited drops those
    // through m_updating.
    connect(m_table, &QTableWidget::itemChanged, this, &BatchRenameDialog::onNameEdited);
    connect(m_apply, &QPushButton::clicked, this, &BatchRenameDialog::onApply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

BatchRename::Options BatchRenameDialog::options() const
{
    BatchRename::Options o;
    o.pattern = m_pattern->text();
    o.find = m_find->text();
    o.replace = m_replace->text();
    o.useRegex = m_regex->isChecked();
    o.continueSeries = m_series->isChecked();
    // An empty start field, which the validator allows while typing, becomes "1" so that plan
    // always receives a counter start.
    o.start = m_start->text().isEmpty() ? QStringLiteral("1") : m_start->text();
    o.step = m_step->value();
    o.padWidth = m_pad->value();
    return o;
}

void BatchRenameDialog::updatePreview()
{
    QString error;
    // The names typed by hand go in with the options, so plan can keep them as written instead of
    // applying the pattern.
    m_items = BatchRename::plan(m_paths, options(), &error, m_manualNames);

    const QColor disabledText = palette().color(QPalette::Disabled, QPalette::Text);
    int conflicts = 0;
    int changes = 0;
    // Set while cells are written, so that onNameEdited ignores the itemChanged signals these
    // writes raise.
    m_updating = true;
    m_table->setRowCount(m_items.size());
    for (int row = 0; row < m_items.size(); ++row) {
        const BatchRename::Item& item = m_items.at(row);
        auto* original = new QTableWidgetItem(QFileInfo(item.path).fileName());
        original->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto* name = new QTableWidgetItem(item.newName);
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        // The source path stored on the cell lets onNameEdited find which item was edited without
        // depending on the row.
        name->setData(Qt::UserRole, item.path);
        if (item.manual) {
            QFont bold = name->font();
            bold.setWeight(QFont::Bold);
            name->setFont(bold);
        }
        auto* state = new QTableWidgetItem(BatchRename::problemText(item.problem));
        state->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Blocking rows count as conflicts, Unchanged rows are greyed out and not counted, and
        // every other row counts as a change. With three items, one unchanged and one blocking,
        // the summary shows one conflict and Apply stays disabled.
        if (BatchRename::isBlocking(item.problem)) {
            name->setForeground(kConflictColor);
            state->setForeground(kConflictColor);
            ++conflicts;
        } else if (item.problem == BatchRename::Unchanged) {
            name->setForeground(disabledText);
            state->setForeground(disabledText);
        } else {
            ++changes;
        }
        m_table->setItem(row, kColOriginal, original);
        m_table->setItem(row, kColNewName, name);
        m_table->setItem(row, kColState, state);
    }
    m_updating = false;

    // When plan reports an error, the rows just built are thrown away and the error text takes the
    // summary's place.
    if (!error.isEmpty()) {
        m_table->setRowCount(0);
        m_summary->setText(error);
    } else if (conflicts > 0) {
        m_summary->setText(tr("%Ln conflicto(s): corrija el patrón para poder aplicar.", nullptr, conflicts));
    } else if (changes > 0) {
        m_summary->setText(tr("Se renombrarán %Ln archivo(s).", nullptr, changes));
    } else {
        m_summary->setText(tr("No hay cambios que aplicar."));
    }
    m_summary->setStyleSheet(!error.isEmpty() || conflicts > 0 ? QStringLiteral("color: #d03030;") : QString());
    // Apply is enabled only with no planning error, no conflict and at least one change, and
    // onApply reads back exactly this state.
    m_apply->setEnabled(error.isEmpty() && conflicts == 0 && changes > 0);
}

void BatchRenameDialog::onNameEdited(QTableWidgetItem* item)
{
    // Ignores the rebuild's own writes and any column other than the new name.
    if (m_updating || !item || item->column() != kColNewName)
        return;
    const QString path = item->data(Qt::UserRole).toString();
    if (path.isEmpty())
        return;
    // A name left blank after trimming removes the manual entry, which returns that item to the
    // pattern.
    const QString typed = item->text().trimmed();
    if (typed.isEmpty())
        m_manualNames.remove(path);
    else
        m_manualNames.insert(path, typed);
    // Rebuilding the table from inside its own itemChanged signal would
    // delete the item the view is still handling: do it on the next turn.
    QMetaObject::invokeMethod(this, &BatchRenameDialog::updatePreview, Qt::QueuedConnection);
}

void BatchRenameDialog::onApply()
{
    // The folders may have changed since the last preview.
    updatePreview();
    if (!m_apply->isEnabled())
        return;

    FileOps::PathPairs pairs;
    QList<Identity> before;
    for (const BatchRename::Item& item : std::as_const(m_items)) {
        // Only items with no problem at all are renamed; Unchanged rows and rows with any other
        // problem are left out.
        if (item.problem != BatchRename::None)
            continue;
        pairs.append({item.path, item.newPath});
        // Identities are taken before the batch runs, so the check after a failure shows whether
        // the same item, and not just some file, is back at each old path.
        before.append(identityOf(item.path));
    }

    auto report = std::make_shared<FileOps::Report>();
    // The undo manager runs the batch and fills the report; an empty error list means every rename
    // succeeded.
    UndoManager::instance().pushBatchRename(pairs, report);
    if (report->errors.isEmpty()) {
        accept();
        return;
    }

    // A failed batch is moved back whole. Should a move back fail as well,
    // saying that nothing was renamed would be false: the list then tells
    // where each item that did not come back stands.
    bool allBack = true;
    // Each old path must again hold the device and inode it held before. A path with nothing at it
    // fails the check, because an invalid identity never matches.
    for (int i = 0; i < pairs.size(); ++i)
        allBack = allBack && identityOf(pairs.at(i).first) == before.at(i);
    QStringList lines;
    if (allBack)
        lines << tr("No se renombró ningún archivo.");
    else
        lines << tr("No todos los archivos pudieron volver a su nombre anterior; abajo se indica dónde quedó cada uno.");
    // The undo manager's error lines follow the headline, including any lines that say where an
    // item was left.
    lines << report->errors;
    FileOps::showErrors(this, tr("Renombrado por lotes"), lines);
    // The dialog stays open after a failure and replans against the current state of the folders.
    updatePreview();
}
