/*
 * Builds a tabbed preferences dialog, fills its controls from QSettings and, on Apply or OK,
 * writes them back and emits a signal for each value that differs from what was stored before.
 * General, view and mouse settings go through saveSettings; the default-program roles go through
 * DefaultHandlers in saveDefaults, whose warnings and notices are shown through showBox so that a
 * messageHook can stand in for exec(). Apply then reloads the role checkboxes from the system,
 * while OK closes the dialog. The icon size is stored in pixels but edited in slider steps of 16.
 */
#include "app/prefsdialog.h"

#include "base/preferences.h"
#include "help/helpdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The interface languages in the order of the language menu: code and the
// language's own name.
struct Lang {
    // Code stored under the "language" key and kept as the combo item's data.
    const char* code;
    const char* ownName;
};

// Order of the language combo; index 0 is also the fallback when the stored code is missing from
// the list.
const Lang kLangs[16] = {
    {"es", u8"Español"}, {"en", u8"English"},  {"pt", u8"Português"}, {"fr", u8"Français"},
    {"de", u8"Deutsch"}, {"it", u8"Italiano"}, {"ru", u8"Русский"},   {"zh", u8"中文"},
    {"ja", u8"日本語"},  {"ar", u8"العربية"},  {"ko", u8"한국어"},     {"hi", u8"हिन्दी"},
    {"nl", u8"Nederlands"}, {"he", u8"עברית"}, {"tr", u8"Türkçe"},    {"eo", u8"Esperanto"},
};

using Preferences::kDarkMode;
using Preferences::kDefaultView;
using Preferences::kIconSize;
using Preferences::kShowHidden;
using Preferences::kSingleClick;
const char kLanguage[] = "language";
// Holds "ventana" for a new window; any other value, including none, means a new tab.
const char kOpenIn[] = "predeterminado/abrirEn";
// Stored as the inverse of the "ask" checkbox.
const char kNoAsk[] = "predeterminado/noPreguntar";

// Exact, case-sensitive match against the codes in kLangs; an empty code never matches.
bool isLanguage(const QString& code)
{
    for (const Lang& l : kLangs)
        if (code == QLatin1String(l.code))
            return true;
    return false;
}

// The language the dialog shows and compares against: the stored one when
// it is one of ours; otherwise the language the interface speaks now (the
// language switch makes it the default locale's), so that confirming the
// dialog never switches a running interface unasked; Spanish as the last
// resort.
QString storedLanguage()
{
    const QString stored = QSettings().value(QLatin1String(kLanguage)).toString();
    if (isLanguage(stored))
        return stored;
    // Example: nothing stored and the interface running in German, languageToCode gives "de",
    // which is in the list and is returned.
    const QString inUse = QLocale::languageToCode(QLocale().language());
    if (isLanguage(inUse))
        return inUse;
    return QStringLiteral("es");
}

// A page of the tab widget: a vertical layout with spacing 12.
QVBoxLayout* addPage(QTabWidget* tabs, const QString& title)
{
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(12);
    tabs->addTab(page, title);
    return layout;
}

QString roleText(DefaultHandlers::Role role)
{
    switch (role) {
    case DefaultHandlers::FileManager:
        // Each role's checkbox text; an unlisted role falls through to an empty string.
        return PrefsDialog::tr("Abrir carpetas y unidades (gestor de archivos)");
    case DefaultHandlers::SearchVerb:
        return PrefsDialog::tr("Buscar archivos en carpetas y unidades");
    case DefaultHandlers::Ftp:
        return PrefsDialog::tr("Direcciones FTP (ftp://)");
    case DefaultHandlers::Sftp:
        return PrefsDialog::tr("Direcciones SFTP (sftp://)");
    case DefaultHandlers::Ssh:
        return PrefsDialog::tr("Conexiones SSH (ssh://)");
    }
    return QString();
}

void showBox(QMessageBox& box)
{
    // With a hook set the box is passed to it instead of being executed; the box stays owned by
    // the caller either way.
    if (PrefsDialog::messageHook())
        PrefsDialog::messageHook()(&box);
    else
        box.exec();
}

} // namespace

PrefsDialog::PrefsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preferencias"));
    setMinimumWidth(440);
    // The widgets must exist before loadSettings writes into them; buildUi already fills the
    // defaults tab through buildDefaultsTab.
    buildUi();
    loadSettings();
}

PrefsDialog::~PrefsDialog() = default;

PrefsDialog::MessageHook& PrefsDialog::messageHook()
{
    // A single hook shared by every dialog instance, empty until something sets it.
    static MessageHook hook;
    return hook;
}

void PrefsDialog::buildUi()
{
    auto* top = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    top->addWidget(m_tabs);

    // General
    QVBoxLayout* general = addPage(m_tabs, tr("General"));
    auto* look = new QGroupBox(tr("Apariencia"));
    auto* lookLayout = new QVBoxLayout(look);
    m_darkMode = new QCheckBox(tr("Modo nocturno"));
    m_darkMode->setObjectName(QStringLiteral("darkMode"));
    lookLayout->addWidget(m_darkMode);
    general->addWidget(look);

    auto* files = new QGroupBox(tr("Archivos"));
    auto* filesLayout = new QVBoxLayout(files);
    m_showHidden = new QCheckBox(tr("Mostrar archivos ocultos (Ctrl+H)"));
    m_showHidden->setObjectName(QStringLiteral("showHidden"));
    filesLayout->addWidget(m_showHidden);
    general->addWidget(files);

    auto* langBox = new QGroupBox(tr("Idioma de la interfaz"));
    auto* langLayout = new QHBoxLayout(langBox);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    for (const Lang& l : kLangs)
        m_language->addItem(QString::fromUtf8(l.ownName), QString::fromLatin1(l.code));
    langLayout->addWidget(m_language);
    general->addWidget(langBox);
    general->addStretch();

    // Vista
    QVBoxLayout* view = addPage(m_tabs, tr("Vista"));
    auto* modeBox = new QGroupBox(tr("Modo de vista inicial"));
    auto* modeLayout = new QVBoxLayout(modeBox);
    m_viewDetails = new QRadioButton(tr("Detalles (lista con columnas)"));
    m_viewList = new QRadioButton(tr("Lista compacta"));
    m_viewIcons = new QRadioButton(tr("Íconos"));
    m_viewIconsDate = new QRadioButton(tr("Íconos agrupados por fecha"));
    m_viewDetails->setObjectName(QStringLiteral("viewDetails"));
    m_viewList->setObjectName(QStringLiteral("viewList"));
    m_viewIcons->setObjectName(QStringLiteral("viewIcons"));
    m_viewIconsDate->setObjectName(QStringLiteral("viewIconsDate"));
    // The four buttons share one parent group box, which makes them mutually exclusive.
    for (QRadioButton* b : {m_viewDetails, m_viewList, m_viewIcons, m_viewIconsDate})
        modeLayout->addWidget(b);
    view->addWidget(modeBox);

    auto* sizeBox = new QGroupBox(tr("Tamaño de íconos"));
    auto* sizeLayout = new QVBoxLayout(sizeBox);
    auto* sizeRow = new QHBoxLayout;
    m_iconSize = new QSlider(Qt::Horizontal);
    m_iconSize->setObjectName(QStringLiteral("iconSize"));
    // Slider steps of 16 px: 2 to 16 means 32 to 256 px.
    m_iconSize->setRange(2, 16);
    m_iconSize->setSingleStep(1);
    m_iconSize->setTickInterval(1);
    m_iconSize->setTickPosition(QSlider::TicksBelow);
    m_iconSizeLabel = new QLabel;
    m_iconSizeLabel->setObjectName(QStringLiteral("iconSizeLabel"));
    m_iconSizeLabel->setMinimumWidth(54);
    // Keeps the label in pixels as the slider moves, for example 5 shows "80 px".
    connect(m_iconSize, &QSlider::valueChanged, this,
            [this](int value) { m_iconSizeLabel->setText(QStringLiteral("%1 px").arg(value * 16)); });
    sizeRow->addWidget(m_iconSize);
    sizeRow->addWidget(m_iconSizeLabel);
    sizeLayout->addLayout(sizeRow);
    view->addWidget(sizeBox);
    view->addStretch();

    // Ratón
    QVBoxLayout* mouse = addPage(m_tabs, tr("Ratón"));
    auto* clickBox = new QGroupBox(tr("Abrir archivos y carpetas"));
    auto* clickLayout = new QVBoxLayout(clickBox);
    m_doubleClick = new QRadioButton(tr("Con doble clic  (recomendado)"));
    m_singleClick = new QRadioButton(tr("Con un solo clic"));
    m_doubleClick->setObjectName(QStringLiteral("doubleClick"));
    m_singleClick->setObjectName(QStringLiteral("singleClick"));
    clickLayout->addWidget(m_doubleClick);
    clickLayout->addWidget(m_singleClick);
    mouse->addWidget(clickBox);
    auto* hint = new QLabel(tr("<i>El clic simple abre el archivo o carpeta de inmediato.\n"
                               "El doble clic permite seleccionar sin abrir.</i>"));
    hint->setTextFormat(Qt::RichText);
    hint->setWordWrap(true);
    mouse->addWidget(hint);
    mouse->addStretch();

    buildDefaultsTab();

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PrefsDialog::onAccept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Apply has no signal of its own in QDialogButtonBox, so its button's clicked signal is
    // connected directly.
    connect(m_buttons->button(QDialogButtonBox::Apply), &QAbstractButton::clicked, this, &PrefsDialog::onApply);
    HelpDialog::addHelpButton(m_buttons, this);
    top->addWidget(m_buttons);
}

void PrefsDialog::buildDefaultsTab()
{
    QVBoxLayout* page = addPage(m_tabs, tr("Predeterminados"));

    auto* rolesBox = new QGroupBox(tr("Usar Tessarine como programa predeterminado para"));
    auto* grid = new QGridLayout(rolesBox);
    int row = 0;
    // One row per role: a checkbox and a greyed label that loadDefaults fills with the program
    // currently assigned.
    for (DefaultHandlers::Role role : DefaultHandlers::roles()) {
        auto* box = new QCheckBox(roleText(role));
        box->setObjectName(QStringLiteral("role_") + DefaultHandlers::key(role));
        auto* label = new QLabel;
        label->setEnabled(false);
        grid->addWidget(box, row, 0);
        grid->addWidget(label, row, 1);
        // m_roleBoxes and m_roleLabels are filled together and read by the same index.
        m_roleBoxes.append(qMakePair(role, box));
        m_roleLabels.append(label);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    page->addWidget(rolesBox);

    auto* openBox = new QGroupBox(tr("Carpetas que piden otros programas"));
    auto* openLayout = new QVBoxLayout(openBox);
    m_openInTab = new QRadioButton(tr("En una pestaña nueva de la ventana abierta (recomendado)"));
    m_openInWindow = new QRadioButton(tr("En una ventana nueva"));
    m_openInTab->setObjectName(QStringLiteral("openInTab"));
    m_openInWindow->setObjectName(QStringLiteral("openInWindow"));
    openLayout->addWidget(m_openInTab);
    openLayout->addWidget(m_openInWindow);
    page->addWidget(openBox);

    m_askDefault = new QCheckBox(tr("Al abrir, preguntar si Tessarine no es el gestor de archivos predeterminado"));
    m_askDefault->setObjectName(QStringLiteral("askDefault"));
    page->addWidget(m_askDefault);
    page->addStretch();

    // Fills the tab right away, so the role states come from the system when the dialog is built.
    loadDefaults();
}

void PrefsDialog::loadSettings()
{
    QSettings s;
    m_darkMode->setChecked(s.value(QLatin1String(kDarkMode), false).toBool());
    m_showHidden->setChecked(s.value(QLatin1String(kShowHidden), false).toBool());

    // An unknown code gives -1, which falls back to the first entry.
    const int langIndex = m_language->findData(storedLanguage());
    m_language->setCurrentIndex(langIndex >= 0 ? langIndex : 0);

    // Stored view codes: 1 compact list, 2 icons, 3 icons by date; 0 or any other value means
    // details.
    switch (s.value(QLatin1String(kDefaultView), 0).toInt()) {
    case 1:
        m_viewList->setChecked(true);
        break;
    case 2:
        m_viewIcons->setChecked(true);
        break;
    case 3:
        m_viewIconsDate->setChecked(true);
        break;
    default:
        m_viewDetails->setChecked(true);
        break;
    }

    // Stored in pixels, default 64. Example: 64 gives step 4 ("64 px"); 100 gives 6 ("96 px"); 8
    // gives 0, clamped to 2 ("32 px").
    const int size = s.value(QLatin1String(kIconSize), 64).toInt();
    m_iconSize->setValue(qBound(2, size / 16, 16));
    // Set explicitly because setValue emits valueChanged only when the value changes, and the
    // slider already starts at 2, its minimum.
    m_iconSizeLabel->setText(QStringLiteral("%1 px").arg(m_iconSize->value() * 16));

    if (s.value(QLatin1String(kSingleClick), false).toBool())
        m_singleClick->setChecked(true);
    else
        m_doubleClick->setChecked(true);
}

void PrefsDialog::loadDefaults()
{
    for (int i = 0; i < m_roleBoxes.size(); ++i) {
        const DefaultHandlers::Role role = m_roleBoxes.at(i).first;
        // The checkbox shows whether this program holds the role now, not a stored wish.
        m_roleBoxes.at(i).second->setChecked(DefaultHandlers::isOurs(role));
        const QString name = DefaultHandlers::currentName(role);
        // A role with no known current program gets a blank label.
        m_roleLabels.at(i)->setText(name.isEmpty() ? QString() : tr("Ahora: %1").arg(name));
    }
    QSettings s;
    if (s.value(QLatin1String(kOpenIn)).toString() == QLatin1String("ventana"))
        m_openInWindow->setChecked(true);
    else
        m_openInTab->setChecked(true);
    m_askDefault->setChecked(!s.value(QLatin1String(kNoAsk), false).toBool());
}

void PrefsDialog::saveSettings()
{
    const bool dark = m_darkMode->isChecked();
    const bool hidden = m_showHidden->isChecked();
    const QString language = m_language->currentData().toString();
    int view = 0;
    if (m_viewList->isChecked())
        view = 1;
    else if (m_viewIcons->isChecked())
        view = 2;
    else if (m_viewIconsDate->isChecked())
        view = 3;
    const int size = m_iconSize->value() * 16;
    const bool single = m_singleClick->isChecked();

    QSettings s;
    // Old values are read with the same defaults as loadSettings, so a missing key equal to the
    // default emits nothing.
    const bool oldDark = s.value(QLatin1String(kDarkMode), false).toBool();
    const bool oldHidden = s.value(QLatin1String(kShowHidden), false).toBool();
    const bool oldSingle = s.value(QLatin1String(kSingleClick), false).toBool();
    const int oldView = s.value(QLatin1String(kDefaultView), 0).toInt();
    const int oldSize = s.value(QLatin1String(kIconSize), 64).toInt();
    // Compared through storedLanguage, so when nothing was stored, confirming the language already
    // in use emits no languageChanged.
    const QString oldLanguage = storedLanguage();

    s.setValue(QLatin1String(kDarkMode), dark);
    s.setValue(QLatin1String(kShowHidden), hidden);
    s.setValue(QLatin1String(kLanguage), language);
    s.setValue(QLatin1String(kDefaultView), view);
    s.setValue(QLatin1String(kIconSize), size);
    s.setValue(QLatin1String(kSingleClick), single);
    // Everything is written to storage before any signal goes out.
    s.sync();

    if (dark != oldDark)
        Q_EMIT darkModeChanged(dark);
    if (hidden != oldHidden)
        Q_EMIT showHiddenChanged(hidden);
    if (single != oldSingle)
        Q_EMIT singleClickOpenChanged(single);
    if (view != oldView)
        Q_EMIT defaultViewChanged(view);
    if (size != oldSize)
        Q_EMIT defaultIconSizeChanged(size);
    if (language != oldLanguage)
        Q_EMIT languageChanged(language);
}

void PrefsDialog::saveDefaults()
{
    {
        QSettings s;
        s.setValue(QLatin1String(kOpenIn),
                   m_openInWindow->isChecked() ? QStringLiteral("ventana") : QStringLiteral("pestana"));
        s.setValue(QLatin1String(kNoAsk), !m_askDefault->isChecked());
    }

    bool changed = false;
    QStringList messages;
    QStringList keepsOwnChoice;
    // Only roles whose checkbox disagrees with the system's current state are acted on.
    for (const auto& [role, box] : m_roleBoxes) {
        const bool ours = DefaultHandlers::isOurs(role);
        QString message;
        if (box->isChecked() && !ours) {
            changed = true;
            // Result 1 with a message adds it to the warnings; result 2 adds the role's
            // upper-cased key to the list for the information box; any other result adds nothing.
            const int result = DefaultHandlers::take(role, &message);
            if (result == 1 && !message.isEmpty())
                messages << message;
            else if (result == 2)
                keepsOwnChoice << DefaultHandlers::key(role).toUpper();
        } else if (!box->isChecked() && ours) {
            changed = true;
            // A failed restore is reported only when it returned a message.
            if (!DefaultHandlers::restore(role, &message) && !message.isEmpty())
                messages << message;
        }
    }
    // Emitted once for any role that was touched, even if taking or restoring it failed.
    if (changed)
        Q_EMIT defaultsChanged();

    // Several roles can fail with the same text, which is shown only once.
    messages.removeDuplicates();
    if (!messages.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Predeterminados"), tr("No se pudo completar el cambio."),
                        QMessageBox::NoButton, this);
        box.setInformativeText(messages.join(QLatin1Char('\n')));
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        showBox(box);
    }
    if (!keepsOwnChoice.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("Predeterminados"),
                        tr("Windows no deja que un programa cambie por su cuenta quién abre las direcciones %1: "
                           "eso sólo lo puede elegir usted, en la Configuración de Windows.")
                            .arg(keepsOwnChoice.join(QStringLiteral(", "))),
                        QMessageBox::NoButton, this);
        box.setInformativeText(tr("Al cerrar este aviso se abre esa página: elija Tessarine en cada una."));
        box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
        showBox(box);
        // The system settings page opens only after the notice has been closed or handed to the
        // hook.
        DefaultHandlers::openSystemSettings();
    }
}

void PrefsDialog::onApply()
{
    saveSettings();
    saveDefaults();
    // Reloaded after saving so the checkboxes and "Ahora:" labels show what the system really
    // holds, including roles that could not be changed.
    loadDefaults();
}

void PrefsDialog::onAccept()
{
    saveSettings();
    saveDefaults();
    // No reload here, since the dialog closes.
    QDialog::accept();
}
