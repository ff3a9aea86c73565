// The window of a chained remote copy: a progress window with "Cancelar"
// while it runs, and a box listing the failures at the end.
#include "fs/remotechain.h"

#include "base/sizeformat.h"

#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

namespace {
// At most this many failure lines are shown in the end box; `errors.mid(0, kShownErrors)` leaves
// the rest out.
constexpr int kShownErrors = 15;
// Milliseconds passed to `setMinimumDuration` for the progress window.
constexpr int kShowAfterMs = 400;
} // namespace

void RemoteChain::run(QWidget* parent, RemoteBackend* source, const QList<Item>& items, RemoteBackend* target,
                      const QString& targetDir, std::function<void()> onDone)
{
    // The chain is parented to `parent` but is normally freed by its own `finished` handler,
    // through `deleteLater`.
    auto* chain = new RemoteChain(source, items, target, targetDir, parent);
    // Guarded because the window can be destroyed along with `parent` before the chain ends, so
    // each handler below checks it first.
    QPointer<QProgressDialog> window = new QProgressDialog(parent);
    window->setLabelText(tr("Preparando la copia…"));
    window->setCancelButtonText(tr("Cancelar"));
    // A range of 0..0 shows a busy bar until `planned` gives the real maximum.
    window->setRange(0, 0);
    window->setWindowTitle(tr("Copiar"));
    window->setMinimumDuration(kShowAfterMs);
    // With auto close and auto reset off, reaching the maximum neither hides nor resets the
    // window; the `finished` handler deletes it.
    window->setAutoClose(false);
    window->setAutoReset(false);

    connect(window.data(), &QProgressDialog::canceled, chain, &RemoteChain::cancel);
    connect(chain, &RemoteChain::planned, chain, [window](int files, qint64) {
        if (window)
            window->setMaximum(qMax(files, 1));
    });
    connect(chain, &RemoteChain::progress, chain, [window](int done, int files, const QString& current) {
        if (!window)
            return;
        window->setValue(done);
        // The count shows the file in hand, capped at the total: done 2 of 5 reads "3 de 5", and
        // done 5 of 5 reads "5 de 5".
        window->setLabelText(tr("Copiando %1 (%2 de %3)…")
                                 .arg(current, SizeFormat::count(qMin(files, done + 1)), SizeFormat::count(files)));
    });
    // If the parent is gone by the end, the box opens without an owner.
    QPointer<QWidget> owner(parent);
    connect(chain, &RemoteChain::finished, chain,
            [chain, window, owner, onDone](bool, const QStringList& errors, bool cancelled) {
                if (window)
                    window->deleteLater();
                // A cancelled copy shows no box, even with failure lines.
                if (!cancelled && !errors.isEmpty()) {
                    QMessageBox box(QMessageBox::Warning, tr("Copiar"),
                                    tr("No se pudieron copiar:\n%1").arg(errors.mid(0, kShownErrors).join(QLatin1Char('\n'))),
                                    QMessageBox::NoButton, owner);
                    box.addButton(tr("Aceptar"), QMessageBox::AcceptRole);
                    // `exec` blocks until the box closes, so `onDone` runs only after the user has
                    // seen the failures.
                    box.exec();
                }
                if (onDone)
                    onDone();
                // `deleteLater`, because this handler runs inside a signal the chain itself emits.
                chain->deleteLater();
            });
    chain->start();
}
