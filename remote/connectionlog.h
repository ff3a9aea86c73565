// The event log of one connection attempt and of the connection that
// follows it: steps, commands, replies, warnings and errors of an FTP, SFTP
// or SSH connection, at most 2000 lines, and the connection's state.
//
// A log lives on the GUI thread and is owned by its page in the
// connection-events viewer (ConnectionLogWindow::open creates both); it can
// be deleted while a backend still holds it, so writers keep it in a
// QPointer. add(), setState() and the marking operations are called on the
// GUI thread only; code on another thread uses post(), which is a no-op
// when the log is gone by the time the queued call runs. Nothing here fails:
// at the cap the oldest line is dropped and counted.
#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class ConnectionLog : public QObject {
    Q_OBJECT
public:
    // The label of each kind is what a saved log shows; other values have
    // an empty label.
    enum Kind : int { Info = 0, Step = 1, Sent = 2, Reply = 3, Ok = 4, Warning = 5, Error = 6 };
    enum State : int { Connecting = 0, Connected = 1, Closed = 2, Lost = 3, Failed = 4 };
    Q_ENUM(State)

    struct Line {
        QDateTime time; // local time at which the line was added
        Kind kind = Info;
        QString text;   // may hold line breaks
    };

    // The most lines a log keeps.
    static constexpr int kMaxLines = 2000;

    // `title` is the protocol label ("FTP", "SFTP", "SSH/SFTP"), `endpoint`
    // the target ("user@host:port"); both are fixed for the log's life.
    ConnectionLog(const QString& title, const QString& endpoint, QObject* parent = nullptr);
    ~ConnectionLog() override;

    QString title() const { return m_title; }
    QString endpoint() const { return m_endpoint; }
    const QList<Line>& lines() const { return m_lines; }
    // Lines discarded to keep the cap; plus lines().size() it is the number
    // of lines ever added.
    int droppedCount() const { return m_dropped; }
    bool hasUnsaved() const { return m_unsaved; }
    State state() const { return m_state; }
    // The lines were saved, or the user chose not to keep them.
    void markSaved();

    // Appends a line stamped with the current local time, dropping the
    // oldest at the cap; marks the log unsaved and emits lineAdded.
    void add(Kind kind, const QString& text);
    // From any thread: queues add() onto the log's thread. `log` must exist
    // when this is called; if it is deleted before the queued call runs,
    // nothing happens. A null log does nothing.
    static void post(ConnectionLog* log, Kind kind, const QString& text);

    // Emits stateChanged only when the state differs.
    void setState(State state);
    // A new attempt on the same log: a Step line, then Connecting.
    void markAttempt();
    // Only while Connecting or Connected: an Info line, then Closed;
    // otherwise nothing at all.
    void markClosedByUser();
    // An Error line with the reason, then Lost (the viewer comes forward).
    void markLost(const QString& reason);
    // The message as an Error line when not empty, then Failed.
    void markFailed(const QString& message);

    static QString kindLabel(Kind kind);
    // Translated; empty for values outside the enumeration.
    static QString stateText(State state);
    // The whole log as the text of a saved log file ('\n' line ends).
    QString toLogText() const;

Q_SIGNALS:
    void lineAdded(const ConnectionLog::Line& line);
    void stateChanged(ConnectionLog::State state);

private:
    QString m_title;
    QString m_endpoint;
    QList<Line> m_lines;
    int m_dropped = 0;
    bool m_unsaved = false;
    State m_state = Connecting;
};

Q_DECLARE_METATYPE(ConnectionLog::Line)
