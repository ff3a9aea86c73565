/*
 * Checks the line format of the program's Qt message handler by running each message in a forked
 * child whose standard error is redirected to a temporary file. runChild forks, points descriptor
 * 2 at the file, installs qtMessageHandler, runs the body, and then the parent waits for the child
 * and reads back what it wrote along with how it ended. Debug, info and warning messages share one
 * prefix, while critical and fatal each have their own. A fatal message must write its line before
 * the child is killed by SIGABRT.
 */
#include "app/messagehandler.h"

#include "testenv.h"

#include <QTemporaryFile>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child process whose standard error goes to a file, with
// the program's handler installed; returns what it wrote and how it ended.
static QByteArray runChild(const std::function<void()>& body, int* status)
{
    QTemporaryFile out;
    out.open();
    // The fork means a fatal message, which aborts, ends only the child, and the parent survives
    // to inspect its status.
    const pid_t pid = ::fork();
    // In the child, standard error is replaced by the temporary file's descriptor, which the child
    // inherited across fork.
    if (pid == 0) {
        ::dup2(out.handle(), 2);
        std::signal(SIGABRT, SIG_DFL); // the test library's crash report must not mix in
        // Installed in the child only, so the parent's own logging is left unchanged.
        qInstallMessageHandler(qtMessageHandler);
        body();
        ::_exit(0);
    }
    ::waitpid(pid, status, 0);
    // After dup2 and fork, both processes share the file offset that the child's writes advanced,
    // so the file is rewound before reading.
    out.seek(0);
    return out.readAll();
}

class TestMessageHandler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void levelsAndFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("[TZN-Qt-MSG] uno dos\n");
        QTest::newRow("info") << int(QtInfoMsg) << QByteArray("[TZN-Qt-MSG] uno dos\n");
        QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("[TZN-Qt-MSG] uno dos\n");
        QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("[TZN-Qt-CRITICAL] uno dos\n");
    }

    void levelsAndFormat()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, line);
        int status = 0;
        const QByteArray written = runChild(
            [type] {
                // The context carries a file, line, function and category, and the expected lines
                // show that none of them appears in the output.
                QMessageLogContext context("file.cpp", 12, "function", "category");
                qtMessageHandler(QtMsgType(type), context, QStringLiteral("uno dos"));
            },
            &status);
        // Non-fatal levels let the child reach _exit(0), so it must end normally.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(written, line);
    }

    void fatalWritesThenAborts()
    {
        int status = 0;
        const QByteArray written = runChild([] { qFatal("se acabó"); }, &status);
        // The child ends by SIGABRT, and by then the message line must already be in the file.
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGABRT);
        QCOMPARE(written, QByteArray("[TZN-Qt-FATAL] se acabó\n"));
    }
};

TZN_TEST_CORE_MAIN(TestMessageHandler)
#include "tst_messagehandler.moc"
