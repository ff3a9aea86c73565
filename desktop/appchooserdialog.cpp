/*
 * Shows installed desktop applications as an icon grid and launches the chosen one on the given
 * files or in the given folder. The constructor fixes the candidate list once: for a new document,
 * applications with a document-creating category; when opening files, those DesktopApps::forMime
 * returns for the first file's type. fill() rebuilds the grid from the candidates or from every
 * application, filters it by the search text, and keeps shown row-aligned with the grid so
 * accept() can map the current row back to an application.
 */
#include "desktop/appchooserdialog.h"

#include "help/helpdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Main categories of programs that create documents.
const QStringList& creators()
{
    static const QStringList list{
        QStringLiteral("Office"), QStringLiteral("Graphics"), QStringLiteral("TextEditor"),
        QStringLiteral("Development"), QStringLiteral("AudioVideo"), QStringLiteral("Audio"),
        QStringLiteral("Video"), QStringLiteral("Education"), QStringLiteral("Science"),
    };
    return list;
}

QIcon appIcon(const QString& icon)
{
    const QIcon fallback = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    // An empty name gives the generic executable icon; an absolute path is loaded as a file, and
    // any other name is looked up in the icon theme with the same fallback.
    if (icon.isEmpty())
        return fallback;
    if (QDir::isAbsolutePath(icon))
        return QIcon(icon);
    return QIcon::fromTheme(icon, fallback);
}

} // namespace

AppChooserDialog::AppChooserDialog(Mode mode, const QStringList& files, const QString& folder, QWidget* parent)
    : QDialog(parent)
    , mode(mode)
    , files(files)
    , folder(folder)
{
    setWindowTitle(tr("Escoger aplicación"));
    setProperty("helpTopic", QStringLiteral("open"));
    resize(760, 520);

    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(QIcon::fromTheme(QStringLiteral("system-run")).pixmap(32, 32));
    top->addWidget(iconLabel, 0);
    auto* message = new QLabel(this);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    QFont font = message->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    message->setFont(font);
    top->addWidget(message, 1);
    main->addLayout(top);

    // Open-files mode with an empty list takes this branch, so files.constFirst() in the other
    // branch always has a file.
    if (mode != Mode::OpenFiles || files.isEmpty()) {
        QString last = QFileInfo(folder).fileName();
        // When fileName() yields nothing, as for the root folder, the whole folder path is shown
        // instead.
        if (last.isEmpty())
            last = folder;
        message->setText(tr("Escoger una aplicación para empezar un documento nuevo en «%1»").arg(last));
        const QList<DesktopApp> apps = DesktopApps::all();
        for (const DesktopApp& app : apps) {
            for (const QString& c : app.categories) {
                // An application qualifies when any one of its categories matches a name in
                // creators() exactly; break avoids adding it twice.
                if (creators().contains(c)) {
                    candidates << app;
                    break;
                }
            }
        }
    } else {
        // Only the first file's type chooses the candidates and the checkbox text, even when
        // several files are passed.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(files.constFirst());
        mimeType = type.name();
        if (files.size() == 1)
            message->setText(tr("Escoger una aplicación para abrir «%1»").arg(QFileInfo(files.constFirst()).fileName()));
        else
            message->setText(tr("Escoger una aplicación para abrir %Ln archivo(s)", nullptr, int(files.size())));
        // The checkbox exists only in this branch; accept() tests defaultBox for null to tell the
        // modes apart.
        defaultBox = new QCheckBox(tr("Definir como aplicación predeterminada para abrir archivos %1").arg(type.comment()),
                                   this);
        main->addWidget(defaultBox);
        candidates = DesktopApps::forMime(mimeType, true);
    }

    auto* searchRow = new QHBoxLayout;
    search = new QLineEdit(this);
    search->setPlaceholderText(tr("Buscar una aplicación…"));
    search->setClearButtonEnabled(true);
    searchRow->addWidget(search, 1);
    showAllButton = new QPushButton(QIcon::fromTheme(QStringLiteral("view-list-icons")),
                                    tr("Mostrar todas las aplicaciones instaladas"), this);
    showAllButton->setCheckable(true);
    showAllButton->setObjectName(QStringLiteral("mostrarTodas"));
    searchRow->addWidget(showAllButton);
    auto* other = new QPushButton(QIcon::fromTheme(QStringLiteral("document-open")), tr("Escoger otra…"), this);
    searchRow->addWidget(other);
    main->addLayout(searchRow);

    list = new QListWidget(this);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(48, 48));
    list->setGridSize(QSize(150, 112));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    main->addWidget(list, 1);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    HelpDialog::addHelpButton(buttons, this);
    main->addWidget(buttons);

    connect(showAllButton, &QPushButton::toggled, this, [this](bool on) {
        showAll = on;
        fill();
    });
    connect(other, &QPushButton::clicked, this, &AppChooserDialog::chooseOther);
    connect(buttons, &QDialogButtonBox::accepted, this, &AppChooserDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AppChooserDialog::reject);
    // OK is enabled only while a row is selected. fill() clears the list, which leaves no row, and
    // then selects row 0 when anything matches.
    connect(list, &QListWidget::currentRowChanged, this,
            [this](int row) { buttons->button(QDialogButtonBox::Ok)->setEnabled(row >= 0); });
    connect(list, &QListWidget::itemActivated, this, [this] { accept(); });
    connect(search, &QLineEdit::textChanged, this, &AppChooserDialog::fill);

    // With no candidates the grid would be empty, so the dialog starts with every application
    // shown; the toggled handler does the fill.
    if (!candidates.isEmpty())
        fill();
    else
        showAllButton->setChecked(true);
    // If the grid stays empty, no currentRowChanged is emitted, so the button's state is set here
    // directly.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(list->currentRow() >= 0);
    search->setFocus();
}

void AppChooserDialog::fill()
{
    // The full list is loaded on the first show-all only and kept for later toggles and searches.
    if (showAll && allApps.isEmpty())
        allApps = DesktopApps::all();
    const QList<DesktopApp>& source = showAll ? allApps : candidates;
    const QString filter = search->text().trimmed();
    list->clear();
    shown.clear();
    // Each item gets the grid cell less 8 pixels each way, e.g. 150x112 gives 142x104; a negative
    // size is not applied.
    QSize hint = list->gridSize() - QSize(8, 8);
    for (const DesktopApp& app : source) {
        // Case-insensitive substring match on the name, so "edit" matches "Text Editor".
        if (!filter.isEmpty() && !app.name.contains(filter, Qt::CaseInsensitive))
            continue;
        // Appended in the same order as the rows, so shown.at(row) is the application of that row.
        shown << app;
        auto* item = new QListWidgetItem(appIcon(app.icon), app.name, list);
        item->setToolTip(app.name);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (hint.width() >= 0 && hint.height() >= 0)
            item->setSizeHint(hint);
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
}

QStringList AppChooserDialog::shownNames() const
{
    QStringList names;
    for (const DesktopApp& app : shown)
        names << app.name;
    return names;
}

void AppChooserDialog::accept()
{
    const int row = list->currentRow();
    // settingDefault blocks a second launch while the default is being set. The row is checked
    // against shown because a stale or absent selection must not index it.
    if (settingDefault || row < 0 || row >= shown.size())
        return;
    const DesktopApp app = shown.at(row);
    if (!DesktopApps::launch(app, files, folder)) {
        warn(tr("No se pudo abrir con «%1».").arg(app.name));
        return;
    }
    // With no checkbox (new-document mode), an unchecked box, or no MIME type, the dialog closes
    // right after the launch.
    if (!defaultBox || !defaultBox->isChecked() || mimeType.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The program runs; the dialog waits for xdg-mime without blocking the
    // window, then closes.
    settingDefault = true;
    setEnabled(false);
    // The callback captures the name by value and re-enables the window whether or not setting the
    // default succeeded.
    DesktopApps::setDefaultAsync(app, mimeType, this, [this, name = app.name](bool ok) {
        setEnabled(true);
        if (!ok)
            warn(tr("No se pudo dejar «%1» como aplicación predeterminada.").arg(name));
        // Accepts only if the dialog is still shown when the answer arrives.
        if (isVisible())
            QDialog::accept();
    });
}

void AppChooserDialog::chooseOther()
{
    const QString program = QFileDialog::getOpenFileName(this, tr("Escoger otra…"), QStringLiteral("/usr/bin"));
    if (program.isEmpty())
        return;
    const QFileInfo info(program);
    // Directories and non-executable files are refused before any start is tried.
    if (!info.isFile() || !info.isExecutable()) {
        warn(tr("«%1» no es un programa.").arg(info.fileName()));
        return;
    }
    // The files become the arguments (none in new-document mode) and the folder the working
    // directory; the program keeps running after the dialog closes.
    if (!QProcess::startDetached(program, files, folder)) {
        warn(tr("No se pudo abrir con «%1».").arg(info.fileName()));
        return;
    }
    // The base accept() is called because the overridden accept() would launch the selected grid
    // entry as well.
    QDialog::accept();
}

void AppChooserDialog::warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    // Plain text, so application and file names containing markup characters show literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
