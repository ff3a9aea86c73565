// SearchDialog: the form, starting and stopping a search, and the rows
// that its batches become.
#include "search/searchdialog.h"

#include "base/sizeformat.h"
#include "search/searchdialog_p.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureInterface>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include <atomic>

using namespace SearchRows;

namespace {

// Put on the status line when a start is refused or a run fails; setRunning clears the status
// style with an empty style sheet, so each start and finish begins unstyled.
const QString kErrorStyle = QStringLiteral("color: #d03030;");

// A row sorts Size and Modified by number and time; other columns by text.
class ResultItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Sorting asks the tree for its current sort column; outside a tree the row sorts as by Name.
    // Folders store -1 as their size value, so ascending by Size puts every folder before every
    // file, even a 0-byte one.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : int(kName);
        // Size and Modified show formatted text, so comparing that text would follow characters
        // rather than magnitude; the raw numbers kept under kValueRole are compared instead.
        if (column == kSize || column == kModified)
            return data(column, kValueRole).toLongLong() < other.data(column, kValueRole).toLongLong();
        return QTreeWidgetItem::operator<(other);
    }
};

const QIcon& folderIcon()
{
    // A function-local static is built once, on first use, and shared by every folder row.
    static const QIcon icon = QIcon::fromTheme(QStringLiteral("folder"));
    return icon;
}

// Returns a new row that no tree owns yet; the tree it is added to takes ownership. The Name
// column also keeps the full path under kValueRole, and Size and Modified keep their raw numbers
// there for sorting.
QTreeWidgetItem* makeRow(const Search::Hit& hit)
{
    auto* item = new ResultItem;
    const QFileInfo info(hit.path);
    item->setText(kName, info.fileName());
    item->setData(kName, kValueRole, hit.path);
    item->setText(kFolder, info.absolutePath());
    if (hit.isDir) {
        item->setIcon(kName, folderIcon());
        // Folders get no size text; -1 is below any real file size, so folders sort first.
        item->setData(kSize, kValueRole, qint64(-1));
    } else {
        item->setText(kSize, SizeFormat::binary(hit.size));
        item->setData(kSize, kValueRole, hit.size);
    }
    // The time is shown in the current locale's short format, while the milliseconds stay under
    // kValueRole for sorting.
    item->setText(kModified, QLocale().toString(QDateTime::fromMSecsSinceEpoch(hit.modified), QLocale::ShortFormat));
    item->setData(kModified, kValueRole, hit.modified);
    return item;
}

// A whole number of bytes, or an empty field.
bool isByteCount(const QString& text)
{
    // Empty or blank text counts as valid. Otherwise base-10 toLongLong clears ok for anything
    // that is not an integer or that overflows qint64: "42" passes, "1e3" and "4 KB" fail, and
    // "-5" passes because a sign is accepted.
    bool ok = true;
    if (!text.trimmed().isEmpty())
        text.trimmed().toLongLong(&ok, 10);
    return ok;
}

} // namespace

// Shared between the pool task and the dialog through a shared_ptr. The fields are atomic because
// the task writes them on a pool thread and onSearchFinished reads them on the GUI thread.
struct SearchDialog::RunState {
    std::atomic<int> unreadableFolders{0};
    std::atomic<bool> failed{false};
};

SearchDialog::Runner& SearchDialog::runner()
{
    // Starts as Search::run; a test can swap it through the friend access. onStartSearch copies
    // the current value into each task, so a swap only affects later starts.
    static Runner engine = &Search::run;
    return engine;
}

SearchDialog::SearchDialog(const QString& startFolder, QWidget* parent)
    : QDialog(parent)
    , startFolder(startFolder)
{
    setMinimumSize(700, 500);
    // buildUi must come first: retranslateUi gives texts to widgets it finds through the form and
    // skips any that are still null.
    buildUi();
    retranslateUi();
}

SearchDialog::~SearchDialog()
{
    // The task keeps its own copy of the criteria and ends at its next
    // cancel check; nothing waits for it.
    if (watcher) {
        // Disconnecting first means no resultsReadyAt or finished signal can reach this dialog
        // while it is being destroyed; cancel makes the task's isCanceled check return true.
        watcher->disconnect(this);
        watcher->cancel();
    }
}

void SearchDialog::buildUi()
{
    auto* main = new QVBoxLayout(this);

    criteriaBox = new QGroupBox(this);
    form = new QFormLayout(criteriaBox);

    nameEdit = new QLineEdit(criteriaBox);
    extensionsEdit = new QLineEdit(criteriaBox);
    extensionsEdit->setPlaceholderText(QStringLiteral("pdf, doc*, od?"));
    contentEdit = new QLineEdit(criteriaBox);
    metadataEdit = new QLineEdit(criteriaBox);

    folderRow = new QWidget(criteriaBox);
    auto* folderLayout = new QHBoxLayout(folderRow);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    folderLayout->setSpacing(6);
    folderEdit = new QLineEdit(startFolder, folderRow);
    browseButton = new QPushButton(folderRow);
    browseButton->setFixedWidth(32);
    folderLayout->addWidget(folderEdit);
    folderLayout->addWidget(browseButton);

    sizeRow = new QWidget(criteriaBox);
    auto* sizeLayout = new QHBoxLayout(sizeRow);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    minSizeEdit = new QLineEdit(sizeRow);
    minSizeEdit->setPlaceholderText(QStringLiteral("0"));
    sizeDashLabel = new QLabel(QStringLiteral("—"), sizeRow);
    maxSizeEdit = new QLineEdit(sizeRow);
    bytesLabel = new QLabel(sizeRow);
    sizeLayout->addWidget(minSizeEdit);
    sizeLayout->addWidget(sizeDashLabel);
    sizeLayout->addWidget(maxSizeEdit);
    sizeLayout->addWidget(bytesLabel);

    dateRow = new QWidget(criteriaBox);
    auto* dateLayout = new QHBoxLayout(dateRow);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    dateCheck = new QCheckBox(dateRow);
    // The date range starts as the last 30 days up to today and is disabled until the check box
    // turns it on.
    fromDateEdit = new QDateEdit(QDate::currentDate().addDays(-30), dateRow);
    toDateEdit = new QDateEdit(QDate::currentDate(), dateRow);
    for (QDateEdit* edit : {fromDateEdit, toDateEdit}) {
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
    }
    dateDashLabel = new QLabel(QStringLiteral("—"), dateRow);
    dateLayout->addWidget(dateCheck);
    dateLayout->addWidget(fromDateEdit);
    dateLayout->addWidget(dateDashLabel);
    dateLayout->addWidget(toDateEdit);
    dateLayout->addStretch();
    // toggled passes its bool straight to setEnabled, so both date fields follow the check box.
    connect(dateCheck, &QCheckBox::toggled, fromDateEdit, &QWidget::setEnabled);
    connect(dateCheck, &QCheckBox::toggled, toDateEdit, &QWidget::setEnabled);

    subfoldersCheck = new QCheckBox(criteriaBox);
    subfoldersCheck->setChecked(true);
    hiddenCheck = new QCheckBox(criteriaBox);
    foldersCheck = new QCheckBox(criteriaBox);
    regexCheck = new QCheckBox(criteriaBox);

    // The row labels get their texts in retranslateUi.
    for (QWidget* field : {static_cast<QWidget*>(nameEdit), static_cast<QWidget*>(extensionsEdit),
                           static_cast<QWidget*>(contentEdit), static_cast<QWidget*>(metadataEdit), folderRow, sizeRow,
                           dateRow})
        form->addRow(new QLabel(criteriaBox), field);
    // The check boxes take a whole form row with no label, so retranslateUi sets their own text
    // instead.
    form->addRow(subfoldersCheck);
    form->addRow(hiddenCheck);
    form->addRow(foldersCheck);
    form->addRow(regexCheck);

    searchButton = new QPushButton(this);
    // Being the default button, Search is pressed by Return anywhere in the form; the
    // widget-scoped keys below keep Return in the result list for opening.
    searchButton->setDefault(true);
    stopButton = new QPushButton(this);
    stopButton->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(searchButton);
    buttons->addWidget(stopButton);

    results = new ResultsTree(this);
    results->setColumnCount(4);
    results->setColumnWidth(kName, 200);
    results->setColumnWidth(kFolder, 280);
    results->setColumnWidth(kSize, 80);
    results->setAlternatingRowColors(true);
    // Sorting starts on Name, ascending. onStartSearch switches sorting off for the run and
    // onSearchFinished switches it back on, which re-sorts every row by the header's current
    // indicator.
    results->header()->setSortIndicator(kName, Qt::AscendingOrder);
    results->setSortingEnabled(true);
    results->setRootIsDecorated(false);
    results->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results->setDragEnabled(true);
    // Rows can only be dragged out of the list; nothing can be dropped in, and a drag offers copy
    // by default.
    results->setDragDropMode(QAbstractItemView::DragOnly);
    results->setDefaultDropAction(Qt::CopyAction);
    results->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(results, &QTreeWidget::itemDoubleClicked, this, &SearchDialog::onOpenResult);
    connect(results, &QWidget::customContextMenuRequested, this, &SearchDialog::onResultsMenu);

    // Widget-scoped keys: Return and Enter in the list open the selection
    // instead of pressing the default button.
    const auto addKey = [this](const QKeySequence& key, const std::function<void(const QStringList&)>& command) {
        auto* action = new QAction(results);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        // The command is captured by value, and selectedPaths is read when the key fires, so each
        // command gets the selection at that moment.
        connect(action, &QAction::triggered, this, [this, command] { command(selectedPaths()); });
        results->addAction(action);
    };
    addKey(QKeySequence::Copy, [this](const QStringList& p) { putOnClipboard(p, false); });
    addKey(QKeySequence::Cut, [this](const QStringList& p) { putOnClipboard(p, true); });
    addKey(QKeySequence::Delete, [this](const QStringList& p) { deletePaths(p); });
    addKey(QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this](const QStringList& p) { deletePathsPermanently(p); });
    addKey(QKeySequence(Qt::Key_F2), [this](const QStringList& p) { renamePaths(p); });
    // Return and Enter are separate keys, main keyboard and keypad, so both are bound to open.
    addKey(QKeySequence(Qt::Key_Return), [this](const QStringList& p) { openPaths(p); });
    addKey(QKeySequence(Qt::Key_Enter), [this](const QStringList& p) { openPaths(p); });

    statusLabel = new QLabel(this);

    main->addWidget(criteriaBox);
    main->addLayout(buttons);
    main->addWidget(results);
    main->addWidget(statusLabel);

    connect(searchButton, &QPushButton::clicked, this, &SearchDialog::onStartSearch);
    connect(stopButton, &QPushButton::clicked, this, &SearchDialog::onStopSearch);
    connect(browseButton, &QPushButton::clicked, this, &SearchDialog::onBrowseDir);
}

void SearchDialog::retranslateUi()
{
    setWindowTitle(tr("Buscar archivos"));
    if (criteriaBox)
        criteriaBox->setTitle(tr("Criterios de búsqueda"));
    // The label is found from its field in the form, so this relies on buildUi having added each
    // field with a QLabel; anything else is skipped.
    const auto setLabel = [this](QWidget* field, const QString& text) {
        if (form && field)
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(field)))
                label->setText(text);
    };
    setLabel(nameEdit, tr("Nombre (comodines):"));
    setLabel(extensionsEdit, tr("Extensiones:"));
    setLabel(contentEdit, tr("Contenido:"));
    setLabel(metadataEdit, tr("Metadatos:"));
    setLabel(folderRow, tr("Directorio:"));
    setLabel(sizeRow, tr("Tamaño:"));
    setLabel(dateRow, tr("Modificado:"));
    if (nameEdit)
        nameEdit->setPlaceholderText(tr("*.cpp;*.h  /  foto_?.jpg  /  *.{jpg,png}"));
    if (extensionsEdit)
        extensionsEdit->setToolTip(tr("Una o varias extensiones separadas por comas, con comodines si hace falta. "
                                      "Se suman al filtro del nombre."));
    if (contentEdit)
        contentEdit->setPlaceholderText(tr("Texto dentro del archivo..."));
    if (metadataEdit) {
        metadataEdit->setPlaceholderText(tr("Autor, título, cámara, artista..."));
        metadataEdit->setToolTip(tr("Busca en lo que el archivo dice de sí mismo: autor y título de documentos y PDF, "
                                    "cámara y fecha de las fotos, artista y álbum de la música. No distingue mayúsculas."));
    }
    if (maxSizeEdit)
        maxSizeEdit->setPlaceholderText(tr("sin límite"));
    if (bytesLabel)
        bytesLabel->setText(tr("bytes"));
    if (dateCheck)
        dateCheck->setText(tr("entre"));
    if (subfoldersCheck)
        subfoldersCheck->setText(tr("Buscar en subcarpetas"));
    if (hiddenCheck)
        hiddenCheck->setText(tr("Incluir archivos ocultos"));
    if (foldersCheck) {
        foldersCheck->setText(tr("Incluir carpetas"));
        foldersCheck->setToolTip(tr("También muestra las carpetas cuyo nombre coincida. No se aplica al buscar por "
                                    "contenido, tamaño, extensión o metadatos."));
    }
    if (regexCheck)
        regexCheck->setText(tr("Usar expresión regular (nombre, contenido y metadatos)"));
    if (searchButton)
        searchButton->setText(tr("Buscar"));
    if (stopButton)
        stopButton->setText(tr("Detener"));
    if (browseButton)
        browseButton->setText(tr("…"));
    if (results)
        results->setHeaderLabels({tr("Nombre"), tr("Ruta"), tr("Tamaño"), tr("Modificado")});
    // While a search runs the status line holds the progress count, so a language change leaves it
    // alone.
    if (statusLabel && !running)
        statusLabel->setText(tr("Listo"));
}

void SearchDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A LanguageChange event arrives after the application's translators change, and all visible
    // texts are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void SearchDialog::setFolder(const QString& folder)
{
    if (!folder.isEmpty())
        folderEdit->setText(folder);
}

Search::Options SearchDialog::currentOptions() const
{
    // Every text is trimmed. An empty minimum size fails toLongLong, which returns 0. An empty
    // maximum leaves maxSize at its largest value, meaning no maximum.
    Search::Options o;
    o.folder = folderEdit->text().trimmed();
    o.namePattern = nameEdit->text().trimmed();
    o.extensions = extensionsEdit->text().trimmed();
    o.content = contentEdit->text().trimmed();
    o.metadata = metadataEdit->text().trimmed();
    o.useRegex = regexCheck->isChecked();
    o.subfolders = subfoldersCheck->isChecked();
    o.includeHidden = hiddenCheck->isChecked();
    o.includeFolders = foldersCheck->isChecked();
    o.minSize = minSizeEdit->text().trimmed().toLongLong(nullptr, 10);
    const QString max = maxSizeEdit->text().trimmed();
    if (!max.isEmpty())
        o.maxSize = max.toLongLong(nullptr, 10);
    // The dates are turned into local times from the start of the first day to the last
    // millisecond of the second day, so a file modified late on the end date is still included.
    // With the box unchecked both stay invalid, meaning open.
    if (dateCheck->isChecked()) {
        o.modifiedFrom = QDateTime(fromDateEdit->date(), QTime(0, 0));
        o.modifiedTo = QDateTime(toDateEdit->date(), QTime(23, 59, 59, 999));
    }
    return o;
}

QString SearchDialog::sizeProblem() const
{
    // The minimum is checked before the maximum, and only the first bad field is reported, quoting
    // its trimmed text.
    for (const QLineEdit* edit : {minSizeEdit, maxSizeEdit})
        if (!isByteCount(edit->text()))
            return tr("El tamaño debe ser un número entero de bytes: %1").arg(edit->text().trimmed());
    return QString();
}

void SearchDialog::setRunning(bool on)
{
    // The running flag is what keeps onStartSearch from starting twice and lets onStopSearch act.
    running = on;
    searchButton->setEnabled(!on);
    stopButton->setEnabled(on);
    statusLabel->setStyleSheet(QString());
}

void SearchDialog::onStartSearch()
{
    if (running)
        return;
    const Search::Options options = currentOptions();
    // Sizes are checked before validate because currentOptions reads a bad size as 0, which
    // validate would accept.
    QString message = sizeProblem();
    if (message.isEmpty())
        message = Search::validate(options);
    if (!message.isEmpty()) {
        statusLabel->setText(message);
        statusLabel->setStyleSheet(kErrorStyle);
        return;
    }

    results->clear();
    // Sorting is off during the run so each arriving batch is appended without a re-sort.
    results->setSortingEnabled(false);
    hitCount = 0;
    setRunning(true);
    statusLabel->setText(tr("Buscando..."));

    if (watcher) {
        // The old task may still be running after a stop. Disconnecting its watcher keeps its late
        // batches and finish signal out of this run; deleteLater defers the deletion to the event
        // loop.
        watcher->disconnect(this);
        watcher->cancel();
        watcher->deleteLater();
    }
    watcher = new QFutureWatcher<Search::Hit>(this);
    connect(watcher, &QFutureWatcherBase::resultsReadyAt, this, &SearchDialog::onResultsReady);
    connect(watcher, &QFutureWatcherBase::finished, this, &SearchDialog::onSearchFinished);

    auto state = std::make_shared<RunState>();
    // Each run gets a fresh state; an earlier task keeps its own pointer, so it cannot touch what
    // this run reports.
    runState = state;
    QFutureInterface<Search::Hit> promise;
    // Marking the future as started before the watcher is attached means the watcher sees a
    // running search from the start.
    promise.reportStarted();
    watcher->setFuture(promise.future());
    // One batch is one result notification: the rows of a batch are made
    // and inserted together.
    QThreadPool::globalInstance()->start([promise, options, state, engine = runner()]() mutable {
        try {
            const Search::Summary summary = engine(
                options, [&promise] { return promise.isCanceled(); },
                [&promise](const QList<Search::Hit>& batch) { promise.reportResults(batch); });
            state->unreadableFolders = summary.unreadableFolders;
        } catch (...) {
            state->failed = true;
        }
        promise.reportFinished();
    });
}

void SearchDialog::onResultsReady(int begin, int end)
{
    // Batches still on their way when the search was stopped are dropped.
    if (!watcher || watcher->isCanceled())
        return;
    QList<QTreeWidgetItem*> rows;
    // begin and end index into the future's results: one reported batch becomes one range, and all
    // its rows are inserted at once.
    rows.reserve(qMax(0, end - begin));
    for (int i = begin; i < end; ++i)
        rows << makeRow(watcher->resultAt(i));
    results->addTopLevelItems(rows);
    hitCount += int(rows.size());
    // %Ln picks the plural form that matches hitCount.
    statusLabel->setText(tr("Buscando... %Ln encontrado(s)", nullptr, hitCount));
}

void SearchDialog::onSearchFinished()
{
    const bool stopped = watcher && watcher->isCanceled();
    const bool failed = runState && runState->failed;
    const int unreadable = runState ? runState->unreadableFolders.load() : 0;
    setRunning(false);
    results->setSortingEnabled(true);
    QString text;
    // A failure outranks a stop in the message; the count of unreadable folders is appended in
    // every case.
    if (failed)
        text = tr("La búsqueda falló tras %Ln resultado(s).", nullptr, hitCount);
    else if (stopped)
        text = tr("Detenido: %Ln resultado(s).", nullptr, hitCount);
    else
        text = tr("%Ln resultado(s) encontrado(s).", nullptr, hitCount);
    if (unreadable > 0)
        text += QLatin1Char(' ') + tr("No se pudieron leer %Ln carpeta(s).", nullptr, unreadable);
    statusLabel->setText(text);
    if (failed)
        statusLabel->setStyleSheet(kErrorStyle);
}

void SearchDialog::onStopSearch()
{
    if (!running || !watcher)
        return;
    // Only cancels. The window stays running until the task reports finished and onSearchFinished
    // runs, so Search stays disabled until then; Stop is disabled to mark the request.
    watcher->cancel();
    stopButton->setEnabled(false);
}

void SearchDialog::onBrowseDir()
{
    const QString current = folderEdit->text();
    // An empty field starts the chooser in the home folder; DontResolveSymlinks keeps a linked
    // folder's path as the user picked it.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Seleccionar directorio"), current.isEmpty() ? QDir::homePath() : current,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty())
        folderEdit->setText(chosen);
}
