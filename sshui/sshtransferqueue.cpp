/*
 * Runs downloads and uploads one after another, and remote deletes immediately, all through one
 * strip made of a label, a progress bar and a cancel button. downloadTo and uploadFrom build an
 * SshTransfer, tag it with a "label" property (uploads also get "refresh"), and hand it to
 * runTransfer together with a start callback. runTransfer wires the transfer's signals and appends
 * it to m_queue, and startNextTransfer moves the first live entry into m_current. Each transfer
 * then goes through onPlanned, onProgress and onFinished, which clears m_current and starts the
 * next one. removeRemote bypasses the queue and only shares the strip's widgets.
 */
#include "sshui/sshtransferqueue.h"

#include "ssh/sftpbackend.h"
#include "ssh/sshtransfer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int kMaxExistingShown = 12;
constexpr int kMaxErrorsShown = 10;
// The determinate bar runs from 0 to 1000, so byte counts of any size map into int range: 250 of
// 1000 bytes shows as 250.
constexpr qint64 kPermille = 1000;

QString lastComponent(const QString& path)
{
    // lastIndexOf gives -1 when there is no slash, so mid(0) returns the whole path: "/a/b.txt"
    // gives "b.txt" and "b.txt" stays "b.txt", while a trailing slash gives an empty string.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The first `max` lines, and a last line "…" when there were more.
QString firstLines(const QStringList& lines, int max, bool markMore)
{
    // mid clamps, so a list shorter than max comes back whole and no marker is added.
    QString text = lines.mid(0, max).join(QLatin1Char('\n'));
    if (markMore && lines.size() > max)
        text += QStringLiteral("\n…");
    return text;
}

} // namespace

SshTransferQueue::SshTransferQueue(SftpBackend* browse, SftpBackend* transfer, QWidget* parent)
    : QWidget(parent), m_browse(browse), m_transfer(transfer)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_progress = new QProgressBar(this);
    // A 0..0 range makes the bar a busy indicator until a plan gives sizes.
    m_progress->setRange(0, 0);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    layout->addWidget(m_label, 2);
    layout->addWidget(m_progress, 1);
    layout->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &SshTransferQueue::cancelCurrent);
    // The strip is hidden while idle; startNextTransfer and removeRemote show it.
    hide();
}

SshTransferQueue::~SshTransferQueue() = default;

void SshTransferQueue::downloadTo(const QStringList& remotePaths, const QString& localDir)
{
    if (remotePaths.isEmpty() || localDir.isEmpty())
        return;
    // The transfer is a Qt child of the queue, so one that never gets to run is destroyed with the
    // widget.
    auto* transfer = new SshTransfer(m_browse, m_transfer, this);
    transfer->setProperty("label", tr("Bajando a %1").arg(localDir));
    // Before the queue's own handling, so that the folder is looked at again
    // before the next transfer starts.
    connect(transfer, &SshTransfer::finished, this, [this, localDir] { Q_EMIT downloaded(localDir); });
    // The start callback may run much later, when the queue reaches it; if the transfer was
    // destroyed in the meantime, the guard is null and nothing starts.
    QPointer<SshTransfer> guard(transfer);
    runTransfer(transfer, [guard, remotePaths, localDir] {
        if (guard)
            guard->download(remotePaths, localDir);
    });
}

void SshTransferQueue::uploadFrom(const QStringList& localPaths, const QString& remoteDir)
{
    if (localPaths.isEmpty() || remoteDir.isEmpty())
        return;
    auto* transfer = new SshTransfer(m_browse, m_transfer, this);
    transfer->setProperty("label", tr("Subiendo a %1").arg(remoteDir));
    // onFinished passes this property to transferEnded; downloads never set it, so toString yields
    // an empty folder for them.
    transfer->setProperty("refresh", remoteDir);
    QPointer<SshTransfer> guard(transfer);
    runTransfer(transfer, [guard, localPaths, remoteDir] {
        if (guard)
            guard->upload(localPaths, remoteDir);
    });
}

void SshTransferQueue::runTransfer(SshTransfer* transfer, std::function<void()> start)
{
    if (!transfer)
        return;
    // Reparenting ensures the queue owns transfers prepared elsewhere, as onFinished relies on
    // deleting them.
    if (transfer->parent() != this)
        transfer->setParent(this);
    // The lambdas capture the raw pointer; Qt drops these connections when the transfer is
    // destroyed, so they cannot fire after its deleteLater.
    connect(transfer, &SshTransfer::planned, this,
            [this, transfer](int, qint64, const QStringList& existing) { onPlanned(transfer, existing); });
    connect(transfer, &SshTransfer::progress, this,
            [this, transfer](qint64 done, qint64 total, const QString& current) {
                onProgress(transfer, done, total, current);
            });
    connect(transfer, &SshTransfer::finished, this,
            [this, transfer](bool ok, const QStringList& errors, bool cancelled) {
                onFinished(transfer, ok, errors, cancelled);
            });
    // Storing a QPointer lets startNextTransfer skip entries whose transfer died while waiting.
    m_queue.append({QPointer<SshTransfer>(transfer), std::move(start)});
    // With a transfer already running, this one waits until onFinished calls startNextTransfer.
    if (!m_current)
        startNextTransfer();
}

void SshTransferQueue::startNextTransfer()
{
    // Dead entries are discarded and the loop starts at most one live transfer; an empty queue
    // leaves m_current null and the strip as onFinished left it, hidden.
    while (!m_queue.isEmpty()) {
        auto next = m_queue.takeFirst();
        if (!next.first)
            continue;
        m_current = next.first;
        show();
        m_label->setText(m_current->property("label").toString());
        // The previous transfer left the bar on the 0..1000 range, so it goes back to busy until
        // this one is planned.
        m_progress->setRange(0, 0);
        // The callback calls download or upload, whose plan arrives through the planned signal in
        // onPlanned, which is what actually starts copying.
        next.second();
        return;
    }
}

void SshTransferQueue::cancelCurrent()
{
    if (m_current)
        m_current->cancel();
}

void SshTransferQueue::onPlanned(SshTransfer* transfer, const QStringList& existing)
{
    // Existing names are overwritten when there are none to ask about or when "Reemplazar" is
    // chosen.
    bool overwrite = true;
    if (!existing.isEmpty()) {
        QMessageBox box(QMessageBox::Question, m_title,
                        tr("Ya existen en el destino:\n%1").arg(firstLines(existing, kMaxExistingShown, true)),
                        QMessageBox::NoButton, this);
        QPushButton* replace = box.addButton(tr("Reemplazar"), QMessageBox::AcceptRole);
        QPushButton* skip = box.addButton(tr("Saltear esos"), QMessageBox::ActionRole);
        box.addButton(tr("Cancelar"), QMessageBox::RejectRole);
        box.exec();
        QPointer<SshTransfer> alive(transfer);
        if (!alive)
            return;
        if (box.clickedButton() == skip) {
            overwrite = false;
        } else if (box.clickedButton() != replace) {
            transfer->cancel();
            return;
        }
    }
    // The plan is known now, so the bar switches from busy to the 0..kPermille scale used by
    // onProgress.
    m_progress->setRange(0, int(kPermille));
    m_progress->setValue(0);
    transfer->start(overwrite);
}

void SshTransferQueue::onProgress(SshTransfer* transfer, qint64 done, qint64 total, const QString& current)
{
    m_label->setText(QStringLiteral("%1 — %2").arg(transfer->property("label").toString(), lastComponent(current)));
    // done 3 of total 8 gives 3 * 1000 / 8 = 375; a total of 0 shows 0 rather than dividing by
    // zero.
    m_progress->setValue(total > 0 ? int(done * kPermille / total) : 0);
}

void SshTransferQueue::onFinished(SshTransfer* transfer, bool ok, const QStringList& errors, bool cancelled)
{
    // Hidden first; a following transfer shows the strip again in startNextTransfer.
    hide();
    const QString label = transfer->property("label").toString();
    if (cancelled) {
        Q_EMIT statusChanged(tr("Transferencia cancelada"));
    } else if (ok) {
        Q_EMIT statusChanged(tr("Listo: %1").arg(label));
    } else {
        // value(0) yields an empty string when the error list is empty.
        Q_EMIT statusChanged(errors.value(0));
        QMessageBox::warning(this, m_title, tr("Hubo errores:\n%1").arg(firstLines(errors, kMaxErrorsShown, true)));
    }
    Q_EMIT transferEnded(transfer->property("refresh").toString());
    // m_current is only cleared when it is this transfer, so a finish signal from a transfer that
    // is not the running one does not lose track of the running one.
    if (m_current == transfer)
        m_current = nullptr;
    // deleteLater, because this runs inside the transfer's own finished signal.
    transfer->deleteLater();
    startNextTransfer();
}

void SshTransferQueue::removeRemote(const QStringList& paths, const QList<bool>& isDirFlags)
{
    // A delete is not queued: it starts now, on the transfer backend, even while a transfer runs.
    auto* remove = new SshRemoteDelete(m_transfer, this);
    show();
    m_label->setText(tr("Borrando…"));
    m_progress->setRange(0, 0);
    // Each progress report replaces the busy range with a count scale, e.g. 2 of 5 items.
    connect(remove, &SshRemoteDelete::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(remove, &SshRemoteDelete::finished, this, [this, remove](bool ok, const QStringList& errors) {
        // The strip stays visible while a transfer is running, since that transfer still needs it.
        if (!m_current)
            hide();
        if (!ok && !errors.isEmpty())
            QMessageBox::warning(this, m_title, firstLines(errors, kMaxErrorsShown, false));
        Q_EMIT removeEnded();
        remove->deleteLater();
    });
    remove->remove(paths, isDirFlags);
}
