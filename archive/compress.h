// Compress: archive creation through the 7-Zip command-line program.
//
// The list of formats, the search for 7-Zip, the command lines, and
// `Compress::Job`, which runs them one after the other into a hidden partial
// file beside the output and moves the finished archive over the output name
// in one rename, so an existing archive of that name is either replaced by a
// complete one or left as it was.
//
// Threads: a Job lives on the thread that made it (the GUI thread) and runs
// its 7-Zip processes through that thread's event loop; nothing blocks
// except the destructor, which waits up to 2 s per process it kills.
// Failures come back as the text of `finished`; there is no cancel (destroy
// the job) and no progress.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QProcess;

namespace Compress {

// "zip", "tar.gz", "tar.bz2", "tar.xz", in this order.
QStringList formats();

// The 7-Zip program found on the search path (7z, then 7zz, then 7za), or
// an empty text.
QString sevenZip();

struct Step {
    QString program;
    QStringList arguments;
};

// The 7-Zip runs that make `partialPath` from `items` (relative to the
// working folder, taken as literal names: "*" and "?" match nothing else);
// empty for a format outside formats() (exact case).
QList<Step> steps(const QString& sevenZipPath, const QString& format, const QString& partialPath,
                  const QStringList& items);

// The intermediate tar of a TAR format: "<partial>.tzn-tar/<name>", where
// name is the output's file name less its last extension.
QString tarTemp(const QString& partialPath);

// The hidden partial file of `output`: ".<name>.tzn-parcial" beside it.
QString partialPathFor(const QString& output);

// A command line (program first) that does the same work with
// administrator rights: "sh", "-c", a fixed script, then its arguments (no
// path is ever part of the script text). Like the job, it builds the
// archive beside the output and moves it over the output only once every
// step succeeded.
QStringList elevatedCommand(const QString& sevenZipPath, const QString& format, const QString& workingFolder,
                            const QString& output, const QStringList& relativeItems);

// One archive creation. Connect `finished` before calling `start`: a job
// that cannot begin signals it from inside `start`. The owner deletes the
// job after `finished` (deleteLater); destroying a running job kills its
// 7-Zip, removes the partial file and emits nothing.
class Job : public QObject {
    Q_OBJECT
public:
    Job(const QStringList& items, const QString& format, const QString& output, QObject* parent = nullptr);
    ~Job() override;

    void start(const QString& sevenZipPath);

Q_SIGNALS:
    // Exactly once after start: empty on success, else the message.
    void finished(const QString& error);

private:
    void stepFinished();
    void fail(const QString& message);

    QStringList items;
    QString format;
    QString output;
    QString partialPath;
    QList<QPointer<QProcess>> processes;
    int nextStep = 0;
    bool done = false;
};

} // namespace Compress
