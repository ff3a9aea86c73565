// The panel's properties and disk-usage commands: the properties window's
// request opens the disk-usage window, and "Abrir carpeta" there shows the
// folder in the panel that opened it and raises the panel's window.

#include "panelaccess.h"

#include "diskusage/diskusagewindow.h"
#include "diskusage/treemodel.h"
#include "testenv.h"
#include "tools/propertiesdialog.h"

#include <QSignalSpy>
#include <QVBoxLayout>
#include <QTest>

namespace {

// Checks that the panel's properties and disk-usage commands put each window in the right place
// and send "Abrir carpeta" back to the panel that opened it. usageWindows and propertyWindows scan
// the visible top-level widgets by type, so the test finds and counts windows the panel opened
// without any pointer from the panel. The test opens properties on the temp root and emits the
// dialog's analyze request. It then waits for the scan to finish and emits the folder request from
// the disk-usage window. A second openDiskUsage must add a window rather than reuse the first.
QList<DiskUsage::DiskUsageWindow*> usageWindows()
{
    QList<DiskUsage::DiskUsageWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* u = qobject_cast<DiskUsage::DiskUsageWindow*>(w);
        if (u && u->isVisible())
            out << u;
    }
    return out;
}

QList<PropertiesDialog*> propertyWindows()
{
    QList<PropertiesDialog*> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<PropertiesDialog*>(w);
        // Only visible dialogs count, so one that was closed but not yet deleted is left out of
        // the size checks.
        if (d && d->isVisible())
            out << d;
    }
    return out;
}

} // namespace

class TestPanelDiskUsage : public QObject {
    Q_OBJECT

private slots:
    void openFolderShowsItInThePanel()
    {
        TempTree t;
        t.file(QStringLiteral("fotos/2024/a.jpg"), QByteArray(5000, 'j'));
        t.file(QStringLiteral("notas/b.txt"), "b");
        QWidget top;
        auto* layout = new QVBoxLayout(&top);
        auto* panel = new FilePanel(&top);
        layout->addWidget(panel);
        // Starting in "notas" lets the later path check prove that the panel moved to
        // "fotos/2024".
        panel->navigateTo(t.path(QStringLiteral("notas")));
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));

        // "Propiedades" on a folder, then its "Analizar espacio…".
        panel->showPropertiesDialog(t.root());
        QCOMPARE(propertyWindows().size(), 1);
        PropertiesDialog* props = propertyWindows().first();
        QCOMPARE(props->parentWidget(), panel);
        emit props->analyzeRequested(t.root());
        QCOMPARE(usageWindows().size(), 1);
        DiskUsage::DiskUsageWindow* usage = usageWindows().first();
        QCOMPARE(usage->parentWidget(), &top);
        props->close();

        QSignalSpy done(usage, &DiskUsage::DiskUsageWindow::scanFinished);
        // The folder request is sent only after scanFinished; the wait gives up after 30 seconds.
        QVERIFY(done.wait(30000));
        usage->activateWindow();
        // Making the disk-usage window active first means the later check that top becomes active
        // proves the panel raised its own window.
        QTRY_VERIFY(QApplication::activeWindow() == usage);
        emit usage->openFolderRequested(t.path(QStringLiteral("fotos/2024")));
        QCOMPARE(panel->currentPath(), t.path(QStringLiteral("fotos/2024")));
        QTRY_VERIFY(QApplication::activeWindow() == &top);

        // A second request opens a second window.
        panel->openDiskUsage(t.path(QStringLiteral("fotos")));
        QCOMPARE(usageWindows().size(), 2);
        // Both windows are still visible, so usageWindows returns both of them for deletion.
        for (auto* w : usageWindows())
            delete w;
    }
};

TZN_TEST_MAIN(TestPanelDiskUsage)
#include "tst_paneldiskusage.moc"
