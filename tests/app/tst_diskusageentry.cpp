// "Analizar espacio en &disco…" in the tools menu opens the disk-usage
// window on the active local panel's folder.
#include "app/mainwindow.h"
#include "diskusage/diskusagewindow.h"
#include "panel/filepanel.h"

#include "temptree.h"
#include "testenv.h"

#include <QMenuBar>
#include <QSettings>
#include <QTest>

namespace {

QAction* findAction(QMenuBar* bar, const QString& text)
{
    for (QAction* top : bar->actions()) {
        if (!top->menu())
            continue;
        for (QAction* a : top->menu()->actions())
            if (a->text() == text)
                return a;
    }
    return nullptr;
}

QList<DiskUsage::DiskUsageWindow*> usageWindows()
{
    QList<DiskUsage::DiskUsageWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<DiskUsage::DiskUsageWindow*>(w); u && u->isVisible())
            out << u;
    return out;
}

} // namespace

class TestDiskUsageEntry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensForTheActiveLocalPanel()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        QSettings().setValue("language", "es");
        TempTree t;
        t.file(QStringLiteral("datos/a"), QByteArray(4000, 'a'));
        MainWindow win;
        win.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win));
        FilePanel* panel = win.activePanel();
        QVERIFY(panel);
        QVERIFY(!panel->isRemote());
        panel->navigateTo(t.path(QStringLiteral("datos")));
        QAction* entry = findAction(win.menuBar(), QStringLiteral("Analizar espacio en &disco…"));
        QVERIFY(entry);
        entry->trigger();
        const QList<DiskUsage::DiskUsageWindow*> windows = usageWindows();
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.first()->windowTitle(), QStringLiteral("Espacio en disco — %1").arg(t.path(QStringLiteral("datos"))));
        QCOMPARE(windows.first()->parentWidget(), &win);
        delete windows.first();
    }
};

TZN_TEST_MAIN(TestDiskUsageEntry)
#include "tst_diskusageentry.moc"
