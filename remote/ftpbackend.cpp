#include "remote/ftpbackend.h"

#include "fs/fileops.h"
#include "fs/partfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

#include <cstdio>

namespace {

// Uploads keep the socket's write buffer under 1 MiB, topping it up 256 KiB at a time.
constexpr qint64 kUploadBuffered = 1024 * 1024; // refill below this many bytes waiting
constexpr qint64 kUploadChunk = 256 * 1024;
// The control socket is read 64 KiB at a time into the reply cutter; downloads go through a 1 MiB
// buffer.
constexpr qint64 kCtrlReadChunk = 64 * 1024;
constexpr int kDownloadChunk = 1024 * 1024;

// A path that would end or split a command line on the control connection.
bool unsafeForCommand(const QString& s)
{
    // A CR, LF or NUL inside an argument would end the command early and let the rest be read as
    // another command.
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

// The path as a message may show it: readable, line breaks and NUL as "?".
QString shownPath(const QString& path)
{
    QString s = FileOps::readablePath(path);
    for (QChar& c : s)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            c = QLatin1Char('?');
    return s;
}

// A number of the reply read as unsigned 32-bit; 0 when larger.
quint64 replyNumber(const QString& digits)
{
    // toUInt fails on non-digits or on values past 32 bits, giving 0; "50123" gives 50123, and
    // callers mask the result to 16 bits.
    bool ok = false;
    const uint v = digits.toUInt(&ok);
    return ok ? v : 0;
}

// Hidden names beside `remote` for its upload: "<dir>/.<name>.<token><suffix>".
QString besideName(const QString& remote, const QString& token, const QString& suffix)
{
    // With no '/' in `remote`, lastIndexOf gives -1 and dir is empty; "/pub/a.txt" with token "1f"
    // and suffix ".x" gives "/pub/.a.txt.1f.x".
    const int slash = remote.lastIndexOf(QLatin1Char('/'));
    const QString dir = remote.left(slash + 1);
    // Keep the whole within the usual 255-character limit of names.
    const QString name = remote.mid(slash + 1).left(200);
    return dir + QLatin1Char('.') + name + QLatin1Char('.') + token + suffix;
}

} // namespace

// ---- Construction ------------------------------------------------------------

FtpBackend::FtpBackend(QObject* parent) : RemoteBackend(parent)
{
    // One single-shot timer covers the connect, command and data timeouts; each armTimer() call
    // restarts it with the new length.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FtpBackend::onTimeout);
}

FtpBackend::~FtpBackend()
{
    // notify is false here, so the destructor calls no job callback and queues no clean-up.
    closeConnections(false);
}

QString FtpBackend::scheme() const
{
    return QStringLiteral("ftp");
}

bool FtpBackend::isReady() const
{
    // Ready with no job running; a busy backend is connected but not ready.
    return m_phase == Ready && !m_busy;
}

void FtpBackend::setTimeouts(int connectMs, int commandMs, int dataMs)
{
    m_connectTimeout = connectMs;
    m_commandTimeout = commandMs;
    m_dataTimeout = dataMs;
}

void FtpBackend::logLine(ConnectionLog::Kind kind, const QString& text)
{
    if (ConnectionLog* l = log())
        l->add(kind, text);
}

// ---- Control connection ------------------------------------------------------

void FtpBackend::connectToHost(const QString& host, quint16 port, const QString& user, const QString& password)
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host, QUrl::DecodedMode);
    // Port 0 stands for the FTP default, 21.
    url.setPort(port == 0 ? 21 : port);
    connectToHost(url, user, password);
}

void FtpBackend::connectToHost(const QUrl& url, const QString& user, const QString& password)
{
    // Any earlier connection is closed first, and its running and queued jobs are cancelled
    // through their callbacks.
    disconnectFromHost();
    m_host = url.host(QUrl::FullyDecoded);
    // QUrl::port() gives -1 when no port is set, which falls back to 21.
    m_port = url.port() >= 1 ? quint16(url.port()) : quint16(21);
    m_user = user;
    m_password = password;
    m_connectedOnce = false;
    m_usePasv = false;
    m_loggedIn = false;
    m_cutter.clear();
    // Queued checks made for the old socket compare this serial and drop out.
    ++m_ctrlSerial;

    m_ctrl = new QTcpSocket(this);
    connect(m_ctrl, &QTcpSocket::connected, this, &FtpBackend::onCtrlConnected);
    connect(m_ctrl, &QTcpSocket::readyRead, this, &FtpBackend::onCtrlReadyRead);
    connect(m_ctrl, &QTcpSocket::errorOccurred, this, &FtpBackend::onCtrlError);
    connect(m_ctrl, &QTcpSocket::disconnected, this, &FtpBackend::onCtrlDisconnected);
    // Host lookup and TCP connecting are only logged; connected and errors go to the slots above.
    connect(m_ctrl, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::HostLookupState)
            logLine(ConnectionLog::Info, tr("Buscando la dirección de %1…").arg(m_host));
        else if (state == QAbstractSocket::ConnectingState)
            logLine(ConnectionLog::Info, tr("Abriendo la conexión TCP…"));
    });

    logLine(ConnectionLog::Step, tr("Conectando con %1:%2…").arg(m_host, QString::number(m_port)));
    m_phase = TcpConnecting;
    // The connect timeout covers host lookup and the TCP connect together.
    armTimer(m_connectTimeout);
    m_ctrl->connectToHost(m_host, m_port);
}

void FtpBackend::disconnectFromHost()
{
    closeConnections(true);
}

void FtpBackend::closeConnections(bool notify)
{
    // Reports a half-done upload's leftovers in the log only; no clean-up job is queued, since the
    // queue is cleared below.
    if (notify)
        strandUpload(false);
    m_timer.stop();
    closeData();
    discardFiles();
    if (m_ctrl) {
        // Signals are cut first, so closing the socket cannot re-enter connectionLost.
        m_ctrl->disconnect(this);
        if (m_ctrl->state() == QAbstractSocket::ConnectedState) {
            // QUIT is sent only on a connected socket and flushed before the graceful disconnect.
            m_ctrl->write("QUIT\r\n");
            m_ctrl->flush();
        }
        m_ctrl->disconnectFromHost();
        m_ctrl->deleteLater();
        m_ctrl = nullptr;
    }
    // The running job and every queued job are collected and all state is reset before any
    // callback runs, so the callbacks see an Offline backend.
    QList<Job> givenUp;
    if (m_busy)
        givenUp.append(m_current);
    givenUp.append(std::exchange(m_queue, {}));
    m_busy = false;
    m_current = Job();
    m_phase = Offline;
    m_loggedIn = false;
    m_cutter.clear();
    m_place = Place::None;
    if (!notify)
        return;
    const QString cancelled = cancelledText();
    // While m_notifying is set, a job queued from a callback only waits in m_queue; enqueue
    // neither starts it nor reconnects.
    m_notifying = true;
    for (const Job& job : givenUp) {
        if (job.done)
            job.done(false, cancelled);
        if (job.listed)
            job.listed(false, cancelled, {});
    }
    m_notifying = false;
}

void FtpBackend::armTimer(int ms)
{
    m_timer.start(ms);
}

void FtpBackend::sendCmd(const QString& command)
{
    // With no connected socket the loss is reported on a queued call; the serial check keeps a
    // connection made in the meantime from being blamed.
    if (!m_ctrl || m_ctrl->state() != QAbstractSocket::ConnectedState) {
        // Reported on the next turn, never from inside the caller's request.
        const quint64 serial = m_ctrlSerial;
        QMetaObject::invokeMethod(
            this,
            [this, serial] {
                if (serial == m_ctrlSerial && m_phase != Offline)
                    connectionLost(tr("Conexión cerrada por el servidor"));
            },
            Qt::QueuedConnection);
        return;
    }
    // The password never reaches the log; every other command is logged in readable form.
    if (command.startsWith(QLatin1String("PASS "), Qt::CaseInsensitive))
        logLine(ConnectionLog::Sent, QStringLiteral("> PASS ****"));
    else
        logLine(ConnectionLog::Sent, QStringLiteral("> ") + FileOps::readablePath(command));
    // Paths go out with the bytes the server listed them with.
    m_ctrl->write(FileOps::encodePath(command) + "\r\n");
    // Each command restarts the timer with the command timeout.
    armTimer(m_commandTimeout);
}

void FtpBackend::onCtrlConnected()
{
    logLine(ConnectionLog::Ok, tr("Conexión establecida con %1:%2; se espera la bienvenida del servidor")
                                   .arg(m_ctrl->peerAddress().toString())
                                   .arg(m_ctrl->peerPort()));
    m_phase = AwaitWelcome;
    armTimer(m_commandTimeout);
}

void FtpBackend::onCtrlReadyRead()
{
    // handleReply can drop or replace m_ctrl, so the captured socket is compared after each reply
    // and the loop stops once it differs.
    QTcpSocket* const socket = m_ctrl;
    if (!socket)
        return;
    while (socket == m_ctrl && m_ctrl->bytesAvailable() > 0) {
        m_cutter.append(m_ctrl->read(kCtrlReadChunk));
        for (;;) {
            int code = 0;
            QString text;
            const ReplyCutter::Result r = m_cutter.next(&code, &text);
            if (r == ReplyCutter::Result::NeedMore)
                break;
            if (r == ReplyCutter::Result::Overflow) {
                connectionLost(tr("El servidor envió una respuesta demasiado larga"));
                return;
            }
            handleReply(code, text);
            if (socket != m_ctrl)
                return; // the handling dropped this connection
        }
    }
}

void FtpBackend::onCtrlError(QAbstractSocket::SocketError err)
{
    // A remote close is also reported as disconnected, so handling it here as well would report it
    // twice.
    if (err == QAbstractSocket::RemoteHostClosedError)
        return; // the close itself arrives as disconnected
    connectionLost(m_ctrl ? m_ctrl->errorString() : tr("Error de conexión TCP"));
}

void FtpBackend::onCtrlDisconnected()
{
    connectionLost(tr("Conexión cerrada por el servidor"));
}

void FtpBackend::onTimeout()
{
    connectionLost(tr("Tiempo de espera agotado"));
}

void FtpBackend::handleReply(int code, const QString& text)
{
    const QString full = QString::number(code) + QLatin1Char(' ') + text;
    // Codes from 400 up are logged as errors, all others as replies.
    logLine(code <= 399 ? ConnectionLog::Reply : ConnectionLog::Error, QStringLiteral("< ") + full);

    switch (m_phase) {
    case AwaitWelcome:
        if (code == 220) {
            // The user name and password are checked before either goes into a command.
            if (unsafeForCommand(m_user) || unsafeForCommand(m_password)) {
                failConnection(tr("El usuario o la contraseña contienen saltos de línea o caracteres nulos"));
                return;
            }
            m_phase = SentUser;
            sendCmd(QStringLiteral("USER ") + m_user);
        } else if (code != 120) {
            failConnection(tr("Bienvenida inesperada: %1").arg(full));
        }
        return;
    case SentUser:
        // 331 or 332 asks for a password; 230 means logged in already, so PASS is skipped.
        if (code == 331 || code == 332) {
            m_phase = SentPass;
            sendCmd(QStringLiteral("PASS ") + m_password);
        } else if (code == 230) {
            m_phase = SentType;
            sendCmd(QStringLiteral("TYPE I"));
        } else {
            failConnection(tr("Error de usuario (%1): %2").arg(code).arg(full));
        }
        return;
    case SentPass:
        // 202 is taken as success, like 230.
        if (code == 230 || code == 202) {
            m_phase = SentType;
            sendCmd(QStringLiteral("TYPE I"));
        } else {
            failConnection(tr("Acceso denegado (%1): %2").arg(code).arg(full));
        }
        return;
    case SentType:
        // Any 2xx accepts binary mode.
        if (code >= 200 && code <= 299) {
            m_phase = SentOpts;
            sendCmd(QStringLiteral("OPTS UTF8 ON"));
        } else {
            failConnection(tr("El servidor no acepta el modo binario (TYPE I): %1").arg(full));
        }
        return;
    case SentOpts:
        // The reply to OPTS UTF8 is not checked: login completes whatever the server answered.
        loginComplete();
        return;
    case Ready:
        // In Ready only 421, the server closing the session, needs action.
        if (code == 421)
            connectionLost(tr("Conexión cerrada por el servidor"));
        return;
    case Offline:
    case TcpConnecting:
        return;
    case SentEpsv:
        if (code == 229) {
            // An EPSV reply carries only a port, as in "(|||50123|)", which gives 50123; a larger
            // number is masked, so 70000 becomes 4464.
            static const QRegularExpression kPort(QStringLiteral("\\(\\|\\|\\|(\\d+)\\|\\)"));
            const QRegularExpressionMatch m = kPort.match(text);
            if (m.hasMatch()) {
                openDataConnection(quint16(replyNumber(m.captured(1)) & 0xFFFF));
            } else {
                m_usePasv = true;
                logLine(ConnectionLog::Warning, tr("No se entendió la respuesta a EPSV: se usa PASV"));
                requestDataConnection();
            }
        } else if (code >= 500) {
            m_usePasv = true;
            logLine(ConnectionLog::Warning, tr("El servidor no admite EPSV: se usa PASV"));
            requestDataConnection();
        } else {
            finishJob(false, passiveError(code, full));
        }
        return;
    case SentPasv:
        if (code == 227) {
            static const QRegularExpression kNumbers(QStringLiteral("(\\d+),(\\d+),(\\d+),(\\d+),(\\d+),(\\d+)"));
            const QRegularExpressionMatch m = kNumbers.match(text);
            if (m.hasMatch()) {
                // The address in the reply is ignored: data goes only to
                // the control connection's peer.
                const quint64 port = replyNumber(m.captured(5)) * 256 + replyNumber(m.captured(6));
                openDataConnection(quint16(port & 0xFFFF));
            } else {
                finishJob(false, tr("Respuesta PASV inválida: %1").arg(full));
            }
        } else {
            finishJob(false, passiveError(code, full));
        }
        return;
    case DataConnecting:
    case SentTransfer:
    case Transferring:
        handleTransferReply(code, full);
        return;
    case SentSimple:
        // 257 answers MKD and 250 answers DELE and RMD; a failure is worded by the job's kind.
        if (code == 257 || code == 250)
            finishJob(true, QString());
        else if (m_current.kind == MakeDir)
            finishJob(false, tr("Error MKD (%1): %2").arg(code).arg(full));
        else
            finishJob(false, tr("Error al eliminar (%1): %2").arg(code).arg(full));
        return;
    case SentRnfr:
        // 350 means the server waits for the new name.
        if (code == 350) {
            m_phase = SentRnto;
            sendCmd(QStringLiteral("RNTO ") + m_current.otherPath);
        } else {
            finishJob(false, tr("Error RNFR (%1): %2").arg(code).arg(full));
        }
        return;
    case SentRnto:
        if (code == 250)
            finishJob(true, QString());
        else
            finishJob(false, tr("Error RNTO (%1): %2").arg(code).arg(full));
        return;
    case Placing:
        handlePlacing(code, full);
        return;
    }
}

void FtpBackend::loginComplete()
{
    // No timer runs while idle; the next command arms it again.
    m_timer.stop();
    m_phase = Ready;
    logLine(ConnectionLog::Ok, tr("Sesión iniciada como %1").arg(m_user));
    if (ConnectionLog* l = log())
        l->setState(ConnectionLog::Connected);
    m_loggedIn = true;
    // connected() is emitted only once per connectToHost() call; reconnect() sets m_connectedOnce
    // again, so a reconnection does not emit it.
    if (!m_connectedOnce) {
        m_connectedOnce = true;
        emit connected();
    }
    startNextJob();
}

void FtpBackend::connectionLost(const QString& message)
{
    // Three cases: logged in and idle drops quietly and reconnects only if jobs wait; logged in
    // and busy marks the log lost, fails the running job and reconnects for the rest; not yet
    // logged in fails every job.
    const bool loggedIn = m_loggedIn;
    if (loggedIn && !m_busy) {
        logLine(ConnectionLog::Warning,
                tr("El servidor cerró la conexión por inactividad (%1): se vuelve a conectar al usarla").arg(message));
        dropConnection();
        if (!m_queue.isEmpty() && !m_ctrl)
            reconnect();
    } else if (loggedIn) {
        if (ConnectionLog* l = log())
            l->markLost(message);
        dropConnection();
        // Runs after the drop, so the partial upload's clean-up job is put at the head of the
        // queue before reconnect() moves it over.
        strandUpload(true);
        finishJob(false, message);
        if (!m_queue.isEmpty() && !m_ctrl)
            reconnect();
    } else {
        if (ConnectionLog* l = log()) {
            if (m_connectedOnce)
                l->markLost(message);
            else
                l->markFailed(message);
        }
        dropConnection();
        emit errorOccurred(message);
        failAllJobs(message);
    }
}

void FtpBackend::dropConnection()
{
    m_timer.stop();
    closeData();
    if (m_ctrl) {
        m_ctrl->disconnect(this);
        // abort() drops unsent data at once, unlike the graceful close in closeConnections().
        m_ctrl->abort();
        m_ctrl->deleteLater();
        m_ctrl = nullptr;
    }
    m_loggedIn = false;
    m_phase = Offline;
    m_cutter.clear();
    emit disconnected();
}

void FtpBackend::reconnect()
{
    // connectToHost() closes with notify and would cancel every queued job, so the queue is taken
    // out first and put back afterwards.
    QList<Job> waiting = std::exchange(m_queue, {});
    logLine(ConnectionLog::Info, tr("El servidor había cerrado la conexión: se vuelve a conectar"));
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(m_host, QUrl::DecodedMode);
    url.setPort(m_port);
    connectToHost(url, m_user, m_password);
    // Set again after connectToHost() cleared it, so failures on this connection report Lost and
    // later jobs reconnect again.
    m_connectedOnce = true;
    // Saved jobs go first, keeping their order ahead of any queued during the close.
    m_queue = waiting + m_queue;
}

void FtpBackend::failConnection(const QString& message)
{
    if (ConnectionLog* l = log()) {
        if (m_connectedOnce)
            l->markLost(message);
        else
            l->markFailed(message);
    }
    dropConnection();
    emit errorOccurred(message);
    failAllJobs(message);
}

// ---- Jobs --------------------------------------------------------------------

void FtpBackend::listDir(const QString& path)
{
    // A plain listDir drops older queued listDir requests without a callback, so only the newest
    // is run; a running listing and callback listings are kept.
    m_queue.removeIf([](const Job& j) { return j.kind == List && !j.listed; });
    Job job;
    job.kind = List;
    job.remotePath = path;
    enqueue(job);
}

void FtpBackend::list(const QString& path, Listed listed)
{
    Job job;
    job.kind = List;
    job.remotePath = path;
    job.listed = std::move(listed);
    enqueue(job);
}

void FtpBackend::mkdir(const QString& path, Done done)
{
    // Job fields in order: kind, remote path, other path, done and listed; an upload puts the
    // remote path first and the local file second.
    enqueue(Job{MakeDir, path, QString(), std::move(done), Listed()});
}

void FtpBackend::remove(const QString& path, bool isDir, Done done)
{
    enqueue(Job{isDir ? RemoveDir : DeleteFile, path, QString(), std::move(done), Listed()});
}

void FtpBackend::rename(const QString& from, const QString& to, Done done)
{
    enqueue(Job{Rename, from, to, std::move(done), Listed()});
}

void FtpBackend::download(const QString& remote, const QString& local, Done done)
{
    enqueue(Job{Download, remote, local, std::move(done), Listed()});
}

void FtpBackend::upload(const QString& local, const QString& remote, Done done)
{
    enqueue(Job{Upload, remote, local, std::move(done), Listed()});
}

void FtpBackend::cancelPending()
{
    // Only queued jobs are cancelled; a running job goes on.
    const QList<Job> waiting = std::exchange(m_queue, {});
    const QString cancelled = cancelledText();
    for (const Job& job : waiting) {
        if (job.done)
            job.done(false, cancelled);
        if (job.listed)
            job.listed(false, cancelled, {});
    }
}

void FtpBackend::enqueue(const Job& job)
{
    m_queue.append(job);
    // Called from a callback inside closeConnections(): the job just waits.
    if (m_notifying)
        return;
    if (m_phase == Ready) {
        startNextJob();
    } else if (m_phase == Offline && !m_ctrl) {
        // A backend that connected before reconnects for the new job.
        if (m_connectedOnce) {
            reconnect();
        } else {
            // Never connected and no login under way: nothing would ever
            // run it. It fails on the next turn, after this call returns.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_phase == Offline && !m_ctrl && !m_connectedOnce)
                        failAllJobs(tr("No hay conexión con el servidor"));
                },
                Qt::QueuedConnection);
        }
    }
}

void FtpBackend::failCurrentLater(const QString& message)
{
    // The serial ties the queued failure to this job, so it cannot fail a later one.
    const quint64 serial = m_jobSerial;
    QMetaObject::invokeMethod(
        this,
        [this, serial, message] {
            if (m_busy && serial == m_jobSerial)
                finishJob(false, message);
        },
        Qt::QueuedConnection);
}

void FtpBackend::startNextJob()
{
    // At most one job runs at a time, and none before login completes.
    if (m_busy || m_phase != Ready || m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    m_busy = true;
    // A new serial per job makes earlier failCurrentLater calls stale.
    ++m_jobSerial;

    // startNextJob can run inside the request that queued the job, so a job
    // that cannot start fails on the next turn.
    if (unsafeForCommand(m_current.remotePath)
        || (m_current.kind == Rename && unsafeForCommand(m_current.otherPath))) {
        const QString& bad = unsafeForCommand(m_current.remotePath) ? m_current.remotePath : m_current.otherPath;
        failCurrentLater(tr("La ruta contiene saltos de línea o caracteres nulos: %1").arg(shownPath(bad)));
        return;
    }

    switch (m_current.kind) {
    case List:
    case Download:
    case Upload:
        // Transfer state is reset for each listing, download or upload.
        m_listingBuffer.clear();
        m_pendingEntries.clear();
        m_received = 0;
        m_sent = 0;
        m_uploadTotal = 0;
        m_replyOk = false;
        m_replyDone = false;
        m_dataClosed = false;
        m_transferError.clear();
        if (m_current.kind == Download) {
            if (!openDownloadFile()) {
                discardFiles();
                failCurrentLater(tr("No se puede escribir: %1").arg(FileOps::readablePath(m_current.otherPath)));
                return;
            }
        } else if (m_current.kind == Upload) {
            m_uploadFile = new QFile;
            if (!PartFile::openForReading(m_uploadFile, m_current.otherPath)) {
                discardFiles();
                failCurrentLater(tr("No se puede leer: %1").arg(FileOps::readablePath(m_current.otherPath)));
                return;
            }
            m_uploadTotal = m_uploadFile->size();
            // One random 32-bit token in hex names both the temporary upload and the aside copy,
            // so the two belong together.
            const QString token = QString::number(QRandomGenerator::global()->generate(), 16);
            m_tempOnServer = false;
            m_asideOnServer = false;
            m_tempPath = besideName(m_current.remotePath, token, QStringLiteral(".tzn-parcial"));
            m_asidePath = besideName(m_current.remotePath, token, QStringLiteral(".tzn-anterior"));
        }
        requestDataConnection();
        return;
    case DeleteFile:
        m_phase = SentSimple;
        sendCmd(QStringLiteral("DELE ") + m_current.remotePath);
        return;
    case RemoveDir:
        m_phase = SentSimple;
        sendCmd(QStringLiteral("RMD ") + m_current.remotePath);
        return;
    case MakeDir:
        m_phase = SentSimple;
        sendCmd(QStringLiteral("MKD ") + m_current.remotePath);
        return;
    case Rename:
        m_phase = SentRnfr;
        sendCmd(QStringLiteral("RNFR ") + m_current.remotePath);
        return;
    }
}

QString FtpBackend::passiveError(int code, const QString& full) const
{
    // The wording follows the job kind; every kind other than List and Upload is worded as a
    // download.
    if (m_current.kind == List)
        return tr("Error PASV (%1): %2").arg(code).arg(full);
    if (m_current.kind == Upload)
        return tr("Error PASV para subida (%1): %2").arg(code).arg(full);
    return tr("Error PASV para descarga (%1): %2").arg(code).arg(full);
}

void FtpBackend::requestDataConnection()
{
    if (m_usePasv) {
        m_phase = SentPasv;
        sendCmd(QStringLiteral("PASV"));
    } else {
        m_phase = SentEpsv;
        sendCmd(QStringLiteral("EPSV"));
    }
}

void FtpBackend::openDataConnection(quint16 port)
{
    closeData();
    // Data always goes to the control connection's peer, whatever address the server named.
    const QHostAddress peer = m_ctrl->peerAddress();
    m_data = new QTcpSocket(this);
    connect(m_data, &QTcpSocket::connected, this, &FtpBackend::onDataConnected);
    connect(m_data, &QTcpSocket::readyRead, this, &FtpBackend::onDataReadyRead);
    connect(m_data, &QTcpSocket::bytesWritten, this, &FtpBackend::onDataBytesWritten);
    connect(m_data, &QTcpSocket::disconnected, this, &FtpBackend::onDataDisconnected);
    // A socket error matters only while connecting; later trouble arrives as a disconnect or a
    // control reply.
    connect(m_data, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_phase == DataConnecting)
            finishJob(false, m_data ? m_data->errorString() : tr("Error de conexión TCP"));
    });
    logLine(ConnectionLog::Info, tr("Conexión de datos con %1:%2").arg(peer.toString()).arg(port));
    m_phase = DataConnecting;
    // The data connection gets the connect timeout.
    armTimer(m_connectTimeout);
    m_data->connectToHost(peer, port);
}

void FtpBackend::closeData()
{
    if (!m_data)
        return;
    m_data->disconnect(this);
    m_data->abort();
    m_data->deleteLater();
    m_data = nullptr;
}

void FtpBackend::onDataConnected()
{
    m_phase = SentTransfer;
    switch (m_current.kind) {
    case List:
        sendCmd(QStringLiteral("LIST ") + m_current.remotePath);
        break;
    case Upload:
        // Flagged as soon as STOR goes out, so an interruption from here on reports and removes
        // the partial file.
        m_tempOnServer = true;
        sendCmd(QStringLiteral("STOR ") + m_tempPath);
        break;
    default:
        sendCmd(QStringLiteral("RETR ") + m_current.remotePath);
        break;
    }
}

void FtpBackend::handleTransferReply(int code, const QString& full)
{
    // 125 and 150 open the transfer; an upload sends its first bytes only after this reply.
    if (code == 125 || code == 150) {
        m_phase = Transferring;
        armTimer(m_dataTimeout);
        if (m_current.kind == Upload)
            sendUploadChunk();
    } else if (code == 226 || code == 250) {
        m_replyOk = true;
        m_replyDone = true;
        if (m_data && !m_dataClosed) {
            m_phase = Transferring;
            armTimer(m_dataTimeout);
        } else {
            maybeFinishTransfer();
        }
    } else if (code >= 400) {
        m_replyOk = false;
        m_replyDone = true;
        if (m_transferError.isEmpty()) {
            if (m_phase == Transferring)
                m_transferError = tr("Error de transferencia (%1): %2").arg(code).arg(full);
            else if (m_current.kind == List)
                m_transferError = tr("No se pudo listar (%1): %2").arg(code).arg(full);
            else if (m_current.kind == Upload)
                m_transferError = tr("Error STOR (%1): %2").arg(code).arg(full);
            else
                m_transferError = tr("Error RETR (%1): %2").arg(code).arg(full);
        }
        closeData();
        m_dataClosed = true;
        maybeFinishTransfer();
    }
}

void FtpBackend::abortTransfer(const QString& message)
{
    m_transferError = message;
    closeData();
    m_dataClosed = true;
    armTimer(m_commandTimeout); // the final reply is still awaited
    maybeFinishTransfer();
}

void FtpBackend::onDataReadyRead()
{
    if (!m_data)
        return;
    if (m_current.kind == Download && m_downloadFile) {
        // Through one buffer kept for the backend's life: a fresh array per
        // read costs a large allocation and its page faults every time.
        if (m_chunk.isEmpty())
            m_chunk.resize(kDownloadChunk);
        qint64 n = 0;
        // Drains all buffered bytes through the one buffer, counting them for progress.
        while ((n = m_data->read(m_chunk.data(), m_chunk.size())) > 0) {
            if (!m_downloadFile->write(m_chunk.constData(), n)) {
                abortTransfer(tr("No se puede escribir: %1").arg(FileOps::readablePath(m_current.otherPath)));
                return;
            }
            m_received += n;
        }
        // The total is unknown on a download, so -1 is sent.
        emit downloadProgress(m_received, -1);
    } else if (m_current.kind == List) {
        const QByteArray bytes = m_data->readAll();
        // A listing past kMaxListing bytes aborts the transfer rather than growing the buffer.
        if (m_listingBuffer.size() + bytes.size() > kMaxListing) {
            abortTransfer(tr("El listado de %1 es demasiado grande").arg(FileOps::readablePath(m_current.remotePath)));
            return;
        }
        m_listingBuffer.append(bytes);
    } else {
        m_data->readAll(); // nothing is expected here: dropped
    }
    // Any data received restarts the data timeout.
    if (m_phase == SentTransfer || m_phase == Transferring)
        armTimer(m_dataTimeout);
}

void FtpBackend::onDataDisconnected()
{
    if (m_data) {
        // Bytes still buffered at the close are read before the socket is deleted; a failed write
        // here only records the error.
        const QByteArray rest = m_data->readAll();
        if (m_current.kind == Download && m_downloadFile) {
            if (m_downloadFile->write(rest.constData(), rest.size()))
                m_received += rest.size();
            else if (m_transferError.isEmpty())
                m_transferError = tr("No se puede escribir: %1").arg(FileOps::readablePath(m_current.otherPath));
        } else if (m_current.kind == List) {
            if (m_listingBuffer.size() + rest.size() > kMaxListing) {
                abortTransfer(tr("El listado de %1 es demasiado grande").arg(FileOps::readablePath(m_current.remotePath)));
                return;
            }
            m_listingBuffer.append(rest);
        }
    }
    closeData();
    m_dataClosed = true;
    maybeFinishTransfer();
}

void FtpBackend::sendUploadChunk()
{
    // Refills while less than 1 MiB is waiting: with 900 KiB waiting one 256 KiB chunk goes in,
    // making 1156 KiB, and the loop stops.
    while (m_data && m_uploadFile && m_data->bytesToWrite() < kUploadBuffered) {
        if (m_data->state() != QAbstractSocket::ConnectedState)
            return; // already closing: the last bytes are on their way
        const QByteArray chunk = m_uploadFile->read(kUploadChunk);
        if (chunk.isEmpty()) {
            // At the end of the file the socket closes after its buffered bytes go out, which
            // tells the server the upload is complete.
            if (m_uploadFile->error() == QFileDevice::NoError)
                m_data->disconnectFromHost(); // after the buffered bytes: the end of the file
            else
                abortTransfer(tr("No se puede leer: %1").arg(FileOps::readablePath(m_current.otherPath)));
            return;
        }
        m_data->write(chunk);
    }
}

void FtpBackend::onDataBytesWritten(qint64 written)
{
    // bytesWritten counts only for a running upload.
    if (!m_busy || m_current.kind != Upload)
        return;
    m_sent += written;
    emit uploadProgress(m_sent, m_uploadTotal);
    armTimer(m_dataTimeout);
    sendUploadChunk();
}

void FtpBackend::maybeFinishTransfer()
{
    // Both the final reply and the data close are needed, in either order.
    if (!m_busy || !m_replyDone || !m_dataClosed)
        return;
    const bool ok = m_replyOk && m_transferError.isEmpty();
    // Success carries an empty message; a failure with no recorded text is reported as a TCP
    // connection error.
    const QString message = ok || !m_transferError.isEmpty() ? m_transferError : tr("Error de conexión TCP");
    // The local file is closed first; a good STOR moves on to placing, a failed one deletes the
    // temporary file.
    if (m_current.kind == Upload) {
        discardFiles();
        if (ok)
            startPlacing();
        else
            cleanUpTemp(message);
        return;
    }
    // A listing is parsed only when the transfer succeeded.
    if (ok && m_current.kind == List)
        emitListing();
    finishJob(ok, message);
}

void FtpBackend::emitListing()
{
    QStringList refused;
    QList<VfsEntry> entries =
        parseListing(m_listingBuffer, m_current.remotePath, QDateTime::currentDateTime(), &refused);
    m_listingBuffer.clear();
    const QString notice = reportLeftOut(m_current.remotePath, refused);
    // A listing with a callback holds its entries and notice until finishJob passes them on;
    // otherwise signals carry them.
    if (m_current.listed) {
        m_pendingEntries = std::move(entries);
        m_pendingNotice = notice;
        return;
    }
    if (!refused.isEmpty())
        emit entriesLeftOut(m_current.remotePath, int(refused.size()), notice);
    emit entriesReady(m_current.remotePath, entries);
}

// ---- Putting an upload in place ---------------------------------------------

void FtpBackend::startPlacing()
{
    m_placeError.clear();
    // Placing starts with RNFR temp then RNTO target; if the target cannot be replaced, the
    // original is moved aside, the upload renamed again and the aside deleted, and any failure
    // undoes the steps.
    placeStep(Place::RnfrTemp, QStringLiteral("RNFR ") + m_tempPath);
}

void FtpBackend::placeStep(Place step, const QString& command)
{
    m_place = step;
    m_phase = Placing;
    sendCmd(command);
}

void FtpBackend::cleanUpTemp(const QString& message)
{
    m_placeError = message;
    // The temporary file is deleted, and the job then fails with m_placeError.
    placeStep(Place::DeleTemp, QStringLiteral("DELE ") + m_tempPath);
}

void FtpBackend::strandUpload(bool cleanLater)
{
    // Only a running upload can leave files on the server.
    if (!m_busy || m_current.kind != Upload)
        return;
    const QString temp = m_tempPath;
    // An original moved aside is only reported; it is never moved back on its own.
    if (m_asideOnServer) {
        logLine(ConnectionLog::Warning, tr("La subida de %1 se interrumpió: el original quedó como %2")
                                            .arg(FileOps::readablePath(m_current.remotePath),
                                                 FileOps::readablePath(m_asidePath)));
    }
    m_asideOnServer = false;
    // Clears the flag; nothing more to say when no partial file was sent.
    if (!std::exchange(m_tempOnServer, false))
        return;
    logLine(ConnectionLog::Warning, tr("La subida de %1 se interrumpió: su archivo parcial %2 quedó en el servidor")
                                        .arg(FileOps::readablePath(m_current.remotePath), FileOps::readablePath(temp)));
    if (!cleanLater)
        return;
    // Removed first thing on the next connection; its outcome goes to the log.
    Job cleanup;
    cleanup.kind = DeleteFile;
    cleanup.remotePath = temp;
    cleanup.quiet = true;
    cleanup.done = [this, temp](bool ok, const QString& message) {
        if (ok)
            logLine(ConnectionLog::Info, tr("Se borró el archivo parcial %1").arg(FileOps::readablePath(temp)));
        else
            logLine(ConnectionLog::Warning, tr("No se pudo borrar el archivo parcial %1: %2")
                                                .arg(FileOps::readablePath(temp), message));
    };
    // Put first in the queue, so it runs before anything else on the next connection.
    m_queue.prepend(cleanup);
}

void FtpBackend::handlePlacing(int code, const QString& full)
{
    const QString target = m_current.remotePath;
    // All three texts are built up front, since the switch may need any of them.
    const QString placeFailure = tr("No se pudo poner el archivo subido en su sitio (%1): %2").arg(code).arg(full);
    const QString originalAside = tr("El original quedó como %1.").arg(FileOps::readablePath(m_asidePath));
    switch (m_place) {
    case Place::None:
        return;
    case Place::RnfrTemp:
        if (code == 350)
            placeStep(Place::RntoTarget, QStringLiteral("RNTO ") + target);
        else
            cleanUpTemp(placeFailure);
        return;
    case Place::RntoTarget:
        if (code == 250) {
            m_tempOnServer = false;
            finishJob(true, QString());
        } else {
            // Perhaps the server will not rename over an existing file:
            // move the original aside, if there is one.
            m_placeError = placeFailure;
            placeStep(Place::RnfrTarget, QStringLiteral("RNFR ") + target);
        }
        return;
    case Place::RnfrTarget:
        if (code == 350)
            placeStep(Place::RntoAside, QStringLiteral("RNTO ") + m_asidePath);
        else
            cleanUpTemp(m_placeError);
        return;
    case Place::RntoAside:
        if (code == 250) {
            m_asideOnServer = true;
            placeStep(Place::RnfrTempAgain, QStringLiteral("RNFR ") + m_tempPath);
        } else {
            cleanUpTemp(m_placeError);
        }
        return;
    case Place::RnfrTempAgain:
    case Place::RntoTargetAgain: {
        // Both retry steps share one path: a failure at either one returns the original to its
        // name.
        const bool stepOk = m_place == Place::RnfrTempAgain ? code == 350 : code == 250;
        if (!stepOk) {
            // The original goes back to its name.
            m_placeError = placeFailure;
            placeStep(Place::RnfrAside, QStringLiteral("RNFR ") + m_asidePath);
        } else if (m_place == Place::RnfrTempAgain) {
            placeStep(Place::RntoTargetAgain, QStringLiteral("RNTO ") + target);
        } else {
            m_tempOnServer = false;
            // The temporary name is now the target, so only the aside copy remains to be deleted.
            placeStep(Place::DeleAside, QStringLiteral("DELE ") + m_asidePath);
        }
        return;
    }
    case Place::DeleAside:
        if (code == 250 || code == 257) {
            m_asideOnServer = false;
            finishJob(true, QString());
        } else {
            // The original cannot go (a folder, or no right to delete):
            // take the upload back out and return the original.
            placeStep(Place::RnfrPlaced, QStringLiteral("RNFR ") + target);
        }
        return;
    case Place::RnfrPlaced:
        if (code == 350) {
            m_tempOnServer = true; // from the next step on, perhaps
            placeStep(Place::RntoPlacedBack, QStringLiteral("RNTO ") + m_tempPath);
        } else {
            // The upload stays as the target; the original is kept aside.
            finishJob(false, m_placeError + QLatin1Char(' ') + originalAside);
        }
        return;
    case Place::RntoPlacedBack:
        if (code == 250)
            placeStep(Place::RnfrAside, QStringLiteral("RNFR ") + m_asidePath);
        else
            finishJob(false, m_placeError + QLatin1Char(' ') + originalAside);
        return;
    case Place::RnfrAside:
        if (code == 350) {
            placeStep(Place::RntoAsideBack, QStringLiteral("RNTO ") + target);
        } else {
            cleanUpTemp(m_placeError + QLatin1Char(' ') + originalAside);
        }
        return;
    case Place::RntoAsideBack:
        // The original is back if this rename worked; either way the temporary file is deleted,
        // and the message notes the aside name if it did not.
        if (code == 250)
            m_asideOnServer = false;
        cleanUpTemp(code == 250 ? m_placeError : m_placeError + QLatin1Char(' ') + originalAside);
        return;
    case Place::DeleTemp:
        // Success of DELE only clears the flag; the job fails with m_placeError either way.
        if (code == 250)
            m_tempOnServer = false;
        finishJob(false, m_placeError);
        return;
    }
}

// ---- Ending jobs -------------------------------------------------------------

bool FtpBackend::openDownloadFile()
{
    // A relative local path is resolved against the current directory when the job starts.
    m_downloadFile = new PartFile(QDir::isAbsolutePath(m_current.otherPath)
                                      ? m_current.otherPath
                                      : QDir::current().absoluteFilePath(m_current.otherPath));
    return m_downloadFile->open();
}

void FtpBackend::discardFiles()
{
    delete m_downloadFile; // an uncommitted part goes with it
    m_downloadFile = nullptr;
    delete m_uploadFile;
    m_uploadFile = nullptr;
}

void FtpBackend::finishJob(bool ok, QString message)
{
    m_timer.stop();
    closeData();
    if (m_downloadFile && ok) {
        // One rename replaces the target; no sync, as for any copy.
        if (!m_downloadFile->commit()) {
            ok = false;
            message = tr("No se puede escribir: %1").arg(FileOps::readablePath(m_current.otherPath));
        }
    }
    discardFiles();
    m_place = Place::None;

    // The job and its pending results are taken out, and state reset, before any callback, so a
    // callback may queue work that startNextJob picks up at the end.
    const Job job = std::exchange(m_current, Job());
    QList<VfsEntry> entries = std::exchange(m_pendingEntries, {});
    const QString notice = std::exchange(m_pendingNotice, {});
    m_busy = false;
    // Back to Ready only if the control connection still stands.
    if (m_ctrl && m_phase != Offline)
        m_phase = Ready;

    if (job.quiet) {
        // The backend's own clean-up: its callback reports.
        if (job.done)
            job.done(ok, message);
    } else if (!ok) {
        if (!message.isEmpty())
            logLine(ConnectionLog::Error, message);
        // A failed listing without a callback is reported through errorOccurred; other failed
        // kinds go through operationDone.
        if (job.kind == List) {
            if (!job.listed)
                emit errorOccurred(message);
        } else {
            emit operationDone(false, message);
        }
        if (job.done)
            job.done(false, message);
        if (job.listed)
            job.listed(false, message, {});
    } else {
        // Each kind signals success in its own way; a listing is only logged here.
        if (job.kind == Download)
            emit downloadFinished(job.otherPath);
        else if (job.kind == Upload)
            emit uploadFinished(job.remotePath);
        else if (job.kind == List)
            logLine(ConnectionLog::Ok, tr("Listado de %1 recibido").arg(FileOps::readablePath(job.remotePath)));
        else
            emit operationDone(true, QString());
        if (job.done)
            job.done(true, QString());
        if (job.listed)
            job.listed(true, notice, entries);
    }
    // Runs the next queued job, if the backend is Ready.
    startNextJob();
}

void FtpBackend::failAllJobs(const QString& message)
{
    // The running job fails first, then each queued job is made current and ended through
    // finishJob, so all get the same signals and callbacks.
    if (m_busy)
        finishJob(false, message);
    const QList<Job> waiting = std::exchange(m_queue, {});
    for (const Job& job : waiting) {
        m_current = job;
        m_busy = true;
        finishJob(false, message);
    }
}
