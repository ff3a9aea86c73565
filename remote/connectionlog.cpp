/*
 * Keeps a capped list of time-stamped lines and the connection state for one connection. add emits
 * lineAdded for each line, and setState emits stateChanged only on a real change. The mark
 * functions each pair one line with a state change. toLogText renders two header lines, a note on
 * dropped lines when there are any, and one text line per entry.
 */
#include "remote/connectionlog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSysInfo>

namespace {

// Registered by name at load time so Line and State can travel through queued signal connections.
// The constructor's Q_UNUSED keeps both constants referenced.
const int kLineType = qRegisterMetaType<ConnectionLog::Line>("ConnectionLog::Line");
const int kStateType = qRegisterMetaType<ConnectionLog::State>("ConnectionLog::State");

// The width of the longest label ("RESPUESTA"); shorter ones are padded.
constexpr int kLabelWidth = 9;

} // namespace

ConnectionLog::ConnectionLog(const QString& title, const QString& endpoint, QObject* parent)
    : QObject(parent), m_title(title), m_endpoint(endpoint)
{
    Q_UNUSED(kLineType);
    Q_UNUSED(kStateType);
}

ConnectionLog::~ConnectionLog() = default;

void ConnectionLog::markSaved()
{
    m_unsaved = false;
}

void ConnectionLog::add(Kind kind, const QString& text)
{
    const Line line{QDateTime::currentDateTime(), kind, text};
    if (m_lines.size() >= kMaxLines) {
        m_lines.removeFirst();
        ++m_dropped;
    }
    m_lines.append(line);
    m_unsaved = true;
    emit lineAdded(line);
}

void ConnectionLog::post(ConnectionLog* log, Kind kind, const QString& text)
{
    if (!log)
        return;
    // The log as context: a deleted log takes the queued call with it; the
    // guard covers the call that is already being delivered.
    QPointer<ConnectionLog> guard(log);
    // With the log as context and a queued connection, the lambda runs later in the log's own
    // thread, whatever thread calls post.
    QMetaObject::invokeMethod(
        log,
        [guard, kind, text] {
            if (guard)
                guard->add(kind, text);
        },
        Qt::QueuedConnection);
}

void ConnectionLog::setState(State state)
{
    // Repeating the current state emits nothing, so viewers react only to real transitions.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void ConnectionLog::markAttempt()
{
    add(Step, tr("Nuevo intento de conexión: %1 %2").arg(m_title, m_endpoint));
    setState(Connecting);
}

void ConnectionLog::markClosedByUser()
{
    // After a failure, a loss or an earlier close, this adds no line and keeps the state.
    if (m_state != Connecting && m_state != Connected)
        return;
    add(Info, tr("Desconectado por el usuario"));
    setState(Closed);
}

void ConnectionLog::markLost(const QString& reason)
{
    add(Error, tr("Se cortó la conexión: %1").arg(reason));
    setState(Lost);
}

void ConnectionLog::markFailed(const QString& message)
{
    if (!message.isEmpty())
        add(Error, message);
    setState(Failed);
}

QString ConnectionLog::kindLabel(Kind kind)
{
    switch (kind) {
    case Info: return QStringLiteral("INFO");
    case Step: return QStringLiteral("PASO");
    case Sent: return QStringLiteral("ENVIO");
    case Reply: return QStringLiteral("RESPUESTA");
    case Ok: return QStringLiteral("OK");
    case Warning: return QStringLiteral("AVISO");
    case Error: return QStringLiteral("ERROR");
    }
    return QString();
}

QString ConnectionLog::stateText(State state)
{
    switch (state) {
    case Connecting: return tr("Conectando…");
    case Connected: return tr("Conectado");
    case Closed: return tr("Conexión cerrada");
    case Lost: return tr("Conexión cortada");
    case Failed: return tr("No se pudo conectar");
    }
    return QString();
}

QString ConnectionLog::toLogText() const
{
    const QString dash = QStringLiteral(" \u2014 ");
    QString out;
    // The first header line names the application version, the operating system and the CPU
    // architecture. The second gives the title, the endpoint and the current state text.
    out += QStringLiteral("# Ombrelune Tessarine %1").arg(QCoreApplication::applicationVersion()) + dash
           + QStringLiteral("%1 (%2)\n").arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
    out += QStringLiteral("# %1 %2").arg(m_title, m_endpoint) + dash + stateText(m_state) + QLatin1Char('\n');
    if (m_dropped > 0)
        out += QStringLiteral("# (%1 líneas anteriores no se conservaron)\n").arg(m_dropped);
    const QString sep = QStringLiteral("  ");
    for (const Line& line : m_lines) {
        QString text = line.text;
        // Line breaks become " | " so each entry stays one line of the saved file.
        text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
        // Each entry line holds the time in ISO form with milliseconds, the title, the kind label
        // padded to 9 characters, and the text, separated by two spaces. "OK" is followed by 7
        // padding spaces so the text columns line up.
        out += line.time.toString(Qt::ISODateWithMs) + sep + m_title + sep
               + kindLabel(line.kind).leftJustified(kLabelWidth, QLatin1Char(' ')) + sep + text + QLatin1Char('\n');
    }
    return out;
}
