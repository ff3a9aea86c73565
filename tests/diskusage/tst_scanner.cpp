// DiskUsage::Scanner: runs on its own thread, only the current run
// delivers, and neither a new start nor destruction waits for a run that
// hangs (a test hook holds a run as a hung file system call would).

#include "diskusage/duscanner.h"

#include "temptree.h"
#include "testenv.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>

namespace {

constexpr int kHoldLimitMs = 30000; // a held run gives up after this

// Holds the runs over one path until released.
class Holder {
public:
    explicit Holder(const QString& path)
        : m_path(path)
    {
        DiskUsage::Testing::setBeforeScanHook([this](const QString& p) {
            if (p != m_path)
                return;
            held.store(true);
            m_gate.tryAcquire(1, kHoldLimitMs);
            held.store(false);
        });
    }
    ~Holder()
    {
        release();
        TestWait::until([] { return DiskUsage::Testing::runningThreads() == 0; }, kHoldLimitMs);
        DiskUsage::Testing::setBeforeScanHook({});
    }
    void release() { m_gate.release(1); }
    bool waitHeld() const
    {
        return TestWait::until([this] { return held.load(); }, kHoldLimitMs);
    }

    std::atomic<bool> held{false};

private:
    QString m_path;
    QSemaphore m_gate;
};

bool waitForThreadsToEnd()
{
    return TestWait::until([] { return DiskUsage::Testing::runningThreads() == 0; }, kHoldLimitMs);
}

} // namespace

class TestScanner : public QObject {
    Q_OBJECT

private slots:
    void idle()
    {
        DiskUsage::Scanner s;
        s.cancel();
        QVERIFY(!s.isScanning());
        DiskUsage::Result r = s.takeResult();
        QVERIFY(!r.root);
        QVERIFY(r.unreadable.empty());
    }

    // Restarting abandons the held run at once; only the second delivers,
    // even after the first ends.
    void restartDeliversOnlyTheNewRun()
    {
        TempTree t;
        t.file(QStringLiteral("a/one"), QByteArray(5000, '1'));
        t.file(QStringLiteral("b/two"), QByteArray(3000, '2'));
        t.file(QStringLiteral("b/three"), "3");
        Holder holder(t.path(QStringLiteral("a")));
        DiskUsage::Scanner s;
        QSignalSpy progress(&s, &DiskUsage::Scanner::progress);
        QSignalSpy finished(&s, &DiskUsage::Scanner::finished);

        s.start(t.path(QStringLiteral("a")));
        QVERIFY(s.isScanning());
        QVERIFY(holder.waitHeld());
        s.start(t.path(QStringLiteral("b")));
        QVERIFY(holder.held.load()); // start returned while the old run still hangs
        QVERIFY(finished.wait(kHoldLimitMs));
        QVERIFY(!s.isScanning());

        holder.release();
        QVERIFY(waitForThreadsToEnd());
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), 2); // b's two files
        DiskUsage::Result r = s.takeResult();
        QCOMPARE(r.root->name, t.path(QStringLiteral("b")));
        QCOMPARE(r.root->items, 2);
        for (const QList<QVariant>& report : std::as_const(progress))
            QCOMPARE(report.at(0).toLongLong(), 2);
    }

    void cancelEndsWithOneFinished()
    {
        TempTree t;
        for (int i = 0; i < 20; ++i)
            t.file(QStringLiteral("f%1").arg(i), "x");
        Holder holder(t.root());
        DiskUsage::Scanner s;
        bool scanningInHandler = true;
        int finishedCount = 0;
        connect(&s, &DiskUsage::Scanner::finished, this, [&] {
            scanningInHandler = s.isScanning();
            ++finishedCount;
        });
        s.start(t.root());
        QVERIFY(holder.waitHeld());
        s.cancel();
        holder.release();
        QVERIFY(TestWait::until([&] { return finishedCount > 0; }, kHoldLimitMs));
        QVERIFY(waitForThreadsToEnd());
        QCoreApplication::processEvents();
        QCOMPARE(finishedCount, 1);
        QVERIFY(!scanningInHandler);
        DiskUsage::Result r = s.takeResult();
        QVERIFY(r.cancelled);
        QVERIFY(r.root);
        QCOMPARE(r.root->items, 0); // cancelled before the first entry
    }

    void takeResultTwice()
    {
        TempTree t;
        t.file(QStringLiteral("x/y"), "data");
        DiskUsage::Scanner s;
        QSignalSpy finished(&s, &DiskUsage::Scanner::finished);
        s.start(t.path(QStringLiteral("missing")));
        QVERIFY(finished.wait(kHoldLimitMs));
        DiskUsage::Result first = s.takeResult();
        QVERIFY(first.root);
        QCOMPARE(first.unreadableCount, 1);
        QCOMPARE(first.unreadable.front().reason, ENOENT);
        DiskUsage::Result second = s.takeResult();
        QVERIFY(!second.root);
        QVERIFY(second.unreadable.empty());
        QCOMPARE(second.unreadableCount, 1); // the count stays, as the flag does
    }

    // Destroying the scanner while its run hangs returns at once; the run
    // ends later without touching it.
    void destructionDoesNotWait()
    {
        TempTree t;
        t.file(QStringLiteral("f"), "x");
        Holder holder(t.root());
        auto* s = new DiskUsage::Scanner;
        int delivered = 0;
        QObject receiver;
        connect(s, &DiskUsage::Scanner::finished, &receiver, [&] { ++delivered; });
        connect(s, &DiskUsage::Scanner::progress, &receiver, [&] { ++delivered; });
        s->start(t.root());
        QVERIFY(holder.waitHeld());
        delete s;
        QVERIFY(holder.held.load()); // still hanging, and we are back
        holder.release();
        QVERIFY(waitForThreadsToEnd());
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
    }
};

TZN_TEST_CORE_MAIN(TestScanner)
#include "tst_scanner.moc"
