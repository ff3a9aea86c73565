/*
 * Asks for a new name, with the base name preselected. onTextChanged runs on every edit, and once
 * from the constructor, to decide whether OK is enabled. It also shows, words and sizes the
 * extension warning. The dialog width comes from the current name's text width, kept between
 * kMinWidth and kMaxWidth.
 */
#include "tools/renamedialog.h"

#include "help/helpdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Added to the name's text width before the width is clamped.
constexpr int kExtraWidth = 80;
constexpr int kMinWidth = 560;
constexpr int kMaxWidth = 1000;
// Taken from m_minWidth when measuring the warning's height.
constexpr int kWarningMargin = 24;

// The text after the last dot, as QFileInfo gives it (.bashrc: bashrc).
QString suffixOf(const QString& name)
{
    // For example, "a.tar.gz" gives "gz" and "notes" gives an empty suffix.
    return QFileInfo(name).suffix();
}

} // namespace

RenameDialog::RenameDialog(const QString& currentName, QWidget* parent)
    : QDialog(parent)
    , m_currentName(currentName)
    , m_currentSuffix(suffixOf(currentName))
{
    setWindowTitle(tr("Renombrar"));

    auto* layout = new QVBoxLayout(this);
    // The dialog cannot be made smaller than its contents need, including a visible warning.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(new QLabel(tr("Nuevo nombre:"), this));

    m_edit = new QLineEdit(currentName, this);
    layout->addWidget(m_edit);

    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("aviso"));
    m_warning->setWordWrap(true);
    m_warning->hide();
    layout->addWidget(m_warning);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = box->button(QDialogButtonBox::Ok);
    m_ok->setText(tr("Aceptar"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    HelpDialog::addHelpButton(box, this);
    layout->addWidget(box);

    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::textChanged, this, &RenameDialog::onTextChanged);

    // Typing replaces the base name and keeps the extension; a name without
    // a dot, or whose only dot comes first, is selected whole.
    const int dot = currentName.lastIndexOf(QLatin1Char('.'));
    // For example, "report.pdf" has its dot at 6, so "report" is selected.
    if (dot <= 0)
        m_edit->selectAll();
    else
        m_edit->setSelection(0, dot);

    // The layout sets the dialog's minimum size from its contents, so the
    // width goes to the line edit, less the layout's side margins.
    const int width = qBound(kMinWidth, QFontMetrics(font()).horizontalAdvance(currentName) + kExtraWidth, kMaxWidth);
    const QMargins margins = layout->contentsMargins();
    m_edit->setMinimumWidth(width - margins.left() - margins.right());
    m_minWidth = width;

    // The first call disables OK, because the text still equals the current name.
    onTextChanged();
}

QString RenameDialog::newName() const
{
    return m_edit->text().trimmed();
}

void RenameDialog::onTextChanged()
{
    const QString name = newName();
    // Rejects an empty name, any '/', and the names "." and "..".
    const bool acceptable = !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
    // Also disabled for the unchanged name. The comparison is case-sensitive, so a change of
    // letter case alone counts as a new name.
    m_ok->setEnabled(acceptable && name != m_currentName);

    const QString newSuffix = suffixOf(name);
    // Case is ignored here, so "photo.JPG" to "photo.jpg" gives no warning.
    const bool warn = acceptable && newSuffix.compare(m_currentSuffix, Qt::CaseInsensitive) != 0;
    const bool wasVisible = !m_warning->isHidden();
    if (warn) {
        if (newSuffix.isEmpty())
            m_warning->setText(tr("Le está quitando la extensión «%1». El sistema puede dejar de saber con qué "
                                  "programa abrirlo.")
                                   .arg(m_currentSuffix));
        else if (m_currentSuffix.isEmpty())
            m_warning->setText(tr("Le está agregando la extensión «%1», y el archivo no cambia de contenido por eso.")
                                   .arg(newSuffix));
        else
            m_warning->setText(tr("Está cambiando la extensión de «%1» a «%2». El contenido del archivo no cambia, "
                                  "y puede dejar de abrirse con el programa que le corresponde.")
                                   .arg(m_currentSuffix, newSuffix));
        m_warning->show();
        // Uses at least m_minWidth less the margin, so a label that is not yet laid out still gets
        // a height for a realistic width.
        const int width = qMax(m_warning->width(), m_minWidth - kWarningMargin);
        m_warning->setMinimumHeight(m_warning->heightForWidth(width));
        // The dialog is resized only when the warning appears or disappears, not on every
        // keystroke.
        if (!wasVisible)
            adjustSize();
    } else {
        m_warning->hide();
        // Clearing the minimum height lets the dialog shrink back.
        m_warning->setMinimumHeight(0);
        if (wasVisible)
            adjustSize();
    }
}
