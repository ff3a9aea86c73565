// MainWindow: converting files to other formats in the background. The menu
// command and the panels' single-file requests feed one runner, whose runs
// go one after another on the window's pool of one thread; closing waits
// for them (mainwindow_settings.cpp).
#include "app/mainwindow.h"

#include "convert/fileconverter.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "panel/filepanel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

// How long the success message stays on the status line, in milliseconds.
constexpr int kDoneMessageMs = 5000;

// Carries a run's outcome from the pool thread to the GUI thread through the future. `failed` and
// `failedTargets` stay parallel: entry i of each comes from the same pair.
struct ConversionResult {
    int ok = 0;
    QStringList failed;        // sources, in run order
    QStringList failedTargets; // their targets
};

using Pairs = QList<std::pair<QString, QString>>;

// Runs on the pool thread. One converter serves every pair in order. A pair whose conversion
// returns false is recorded with its target, and the loop goes on, so one failure never stops the
// rest. An empty list gives ok 0 and empty lists.
ConversionResult convertAll(const Pairs& pairs)
{
    ConversionResult result;
    FileConverter converter;
    for (const auto& pair : pairs) {
        if (converter.convert(pair.first, pair.second)) {
            ++result.ok;
        } else {
            result.failed << pair.first;
            result.failedTargets << pair.second;
        }
    }
    return result;
}

// The source's name up to its last dot, with the new format, in `folder`.
QString targetIn(const QString& folder, const QString& source, const QString& format)
{
    // completeBaseName drops only the last suffix. For example, folder /out, source
    // /in/photo.tar.png and format webp give /out/photo.tar.webp.
    return QDir(folder).filePath(QFileInfo(source).completeBaseName() + QLatin1Char('.') + format);
}

// A modal box with a single accept button; it returns only once the user has dismissed it.
void inform(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, MainWindow::tr("Convertir"), text, QMessageBox::NoButton, parent);
    box.addButton(MainWindow::tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

void MainWindow::onConvertFiles()
{
    // A remote panel's selection names remote files, which the local
    // converter cannot read: like the other file commands, local panels only.
    FilePanel* panel = m_active;
    if (!panel || panel->isRemote())
        return;
    const QStringList selection = panel->selectedFiles();
    if (selection.isEmpty()) {
        inform(this, tr("Seleccione archivos a convertir."));
        return;
    }
    // The formats are asked of the first selected file only, and the chosen format then applies to
    // every source.
    const QStringList formats = FileConverter::supportedOutputFormats(selection.constFirst());
    if (formats.isEmpty()) {
        inform(this, tr("Formato no soportado."));
        return;
    }
    const QString title = tr("Convertir archivos");
    bool ok = false;
    // The list is not editable and starts on its first entry; ok stays false when the dialog is
    // cancelled.
    const QString format = QInputDialog::getItem(this, title, tr("Formato de salida:"), formats, 0, false, &ok);
    if (!ok)
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Directorio de salida"), panel->currentPath());
    if (folder.isEmpty())
        return;

    // Two sources with one target (a.png and a.jpg to webp): the later one
    // gets the next free numbered name.
    Pairs work;
    // sameFormat holds sources whose target is the source itself, existing holds targets already
    // on disk, and planned holds targets already given to earlier sources of this run.
    QStringList sameFormat;
    QStringList existing;
    QSet<QString> planned;
    for (const QString& source : selection) {
        QString target = targetIn(folder, source, format);
        // Converting photo.png to png in its own folder would write onto the source, so that
        // source is skipped and reported below.
        if (FileOps::isSameFile(source, target)) {
            sameFormat << source;
            continue;
        }
        if (planned.contains(target)) {
            const QString name = QFileInfo(target).fileName();
            // n starts at 2 and grows until a name is neither planned nor on disk. So with a.png
            // and a.jpg to webp, a.png gets /out/a.webp and a.jpg gets the numbered name for n 2.
            for (int n = 2; planned.contains(target) || FileOps::exists(target); ++n)
                target = QDir(folder).filePath(FileOps::numberedName(name, false, n));
        }
        planned.insert(target);
        work.append({source, target});
        // A numbered name is always free on disk, so only a first-come, unnumbered target can land
        // in `existing`.
        if (FileOps::exists(target))
            existing << target;
    }

    // Maps each replaced target to its place in the trash, as given by moveToTrash.
    QHash<QString, QString> trashed;
    if (!existing.isEmpty()) {
        QMessageBox box(QMessageBox::Question, title,
                        tr("%Ln archivo(s) de destino ya existen en la carpeta de salida.\n"
                           "«Reemplazar» los envía a la papelera.",
                           nullptr, int(existing.size())),
                        QMessageBox::NoButton, this);
        QPushButton* replace = box.addButton(tr("Reemplazar"), QMessageBox::DestructiveRole);
        QPushButton* skip = box.addButton(tr("Omitir"), QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
        // Escape counts as Cancel, which reaches the final else and returns.
        box.setEscapeButton(cancel);
        box.exec();
        // Every existing target goes to the trash. Any single failure shows the error list and
        // ends the command before anything is converted.
        if (box.clickedButton() == replace) {
            QStringList errors;
            for (const QString& target : existing) {
                QString place;
                if (FileOps::moveToTrash(target, &place))
                    trashed.insert(target, place);
                else
                    errors << tr("No se pudo enviar a la papelera: %1").arg(target);
            }
            if (!errors.isEmpty()) {
                FileOps::showErrors(this, title, errors);
                return;
            }
        } else if (box.clickedButton() == skip) {
            // Drops each pair whose target exists on disk at this moment.
            Pairs kept;
            for (const auto& pair : work)
                if (!FileOps::exists(pair.second))
                    kept << pair;
            work = kept;
        } else {
            return;
        }
    }
    // The skipped same-format sources are reported, but the other conversions still go ahead.
    if (!sameFormat.isEmpty())
        FileOps::showErrors(this, title,
                            {tr("Se omitieron %Ln archivo(s) porque ya están en formato %1 en esa carpeta.", nullptr,
                                int(sameFormat.size()))
                                 .arg(format.toUpper())});
    // work may be empty here, for example when every pair was skipped; the runner then returns at
    // once.
    runConversions(work, trashed);
}

void MainWindow::runConversions(const QList<std::pair<QString, QString>>& pairs)
{
    // For callers that replaced nothing, so a failed conversion has nothing to restore.
    runConversions(pairs, {});
}

void MainWindow::runConversions(const QList<std::pair<QString, QString>>& pairs,
                                const QHash<QString, QString>& trashed)
{
    // An empty list starts no pool, touches no counter and shows no message.
    if (pairs.isEmpty())
        return;
    // The pool is created on first use and is owned by the window. With one thread, runs queue and
    // go one after another in the order they were started.
    if (!m_conversionPool) {
        m_conversionPool = new QThreadPool(this);
        m_conversionPool->setMaxThreadCount(1);
    }
    // Raised here and lowered in the finished handler, so runningConversions() counts the runs
    // started but not yet reported.
    ++m_runningConversions;
    statusBar()->showMessage(tr("Convirtiendo %Ln archivo(s)…", nullptr, int(pairs.size())));
    auto* watcher = new QFutureWatcher<ConversionResult>(this);
    // trashed is captured by value, so the map outlives the caller's. The handler runs on the GUI
    // thread because the window is its context.
    connect(watcher, &QFutureWatcher<ConversionResult>::finished, this, [this, watcher, trashed] {
        const ConversionResult result = watcher->result();
        watcher->deleteLater();
        --m_runningConversions;
        // A target sent to the trash for this conversion comes back when the
        // conversion failed: nothing took its place.
        for (const QString& target : result.failedTargets)
            if (trashed.contains(target))
                FileOps::restoreFromTrash(trashed.value(target), target);
        // Each failure is named by its source's file name; successes in the same run go
        // unreported.
        if (!result.failed.isEmpty()) {
            QStringList lines;
            for (const QString& source : result.failed)
                lines << tr("No se pudo convertir: %1").arg(QFileInfo(source).fileName());
            // The run is over: its "Convirtiendo…" must not stay behind.
            if (m_runningConversions == 0)
                statusBar()->clearMessage();
            FileOps::showErrors(this, tr("Convertir archivos"), lines);
        } else {
            statusBar()->showMessage(tr("Convertidos: %1").arg(result.ok), kDoneMessageMs);
        }
    });
    // pairs is captured by value, so the pool thread works on its own copy of the list.
    watcher->setFuture(QtConcurrent::run(m_conversionPool, [pairs] { return convertAll(pairs); }));
}
