// "Crear nuevo" in a panel: a folder (with the folders between, for a name
// such as "a/b"), a text file that then opens, an empty file; existing items
// are never emptied; and nothing is made when the panel's folder was renamed
// away elsewhere.
#include "panelaccess.h"

#include "../fs/boxanswerer.h"
#include "fs/fileops.h"
#include "fs/fileopsui.h"
#include "fs/undomanager.h"

#include "temptree.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

class TestPanelCreate : public QObject {
    Q_OBJECT
private:
    static void create(PanelTestAccess& x, const QString& kind, const QString& folder)
    {
        if (kind == QLatin1String("folder"))
            x.createFolderIn(folder);
        else if (kind == QLatin1String("text"))
            x.createTextFileIn(folder);
        else
            x.createEmptyFileIn(folder);
    }

private Q_SLOTS:
    void initTestCase() { FileOps::installUndoRunners(); }
    void init() { UndoManager::instance().stack()->clear(); }

    void create_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listing"); // of the folder afterwards
        QTest::addColumn<QString>("dialog");      // title|label|pre-filled text
        QTest::addColumn<QString>("error");       // %1: the folder
        QTest::addColumn<bool>("opened");
        const QStringList before{"datos"};
        QTest::newRow("folder") << "folder" << "Nueva" << QStringList{"Nueva/", "datos"}
                                << "Nueva carpeta|Nombre:|" << "" << false;
        QTest::newRow("folder a/b: both") << "folder" << "a/b" << QStringList{"a/", "a/b/", "datos"}
                                          << "Nueva carpeta|Nombre:|" << "" << false;
        QTest::newRow("folder over a file") << "folder" << "datos" << before << "Nueva carpeta|Nombre:|"
                                            << "Ya existe %1/datos" << false;
        QTest::newRow("text file, opened") << "text" << "nuevo.txt" << QStringList{"datos", "nuevo.txt"}
                                           << "Nuevo archivo de texto|Nombre:|nuevo.txt" << "" << true;
        QTest::newRow("empty file") << "empty" << "vacio" << QStringList{"datos", "vacio"}
                                    << "Nuevo archivo vacío|Nombre:|" << "" << false;
        QTest::newRow("empty file over a file: kept") << "empty" << "datos" << before
                                                      << "Nuevo archivo vacío|Nombre:|" << "Ya existe %1/datos" << false;
        QTest::newRow("text file climbing") << "text" << "../fuera.txt" << before
                                            << "Nuevo archivo de texto|Nombre:|nuevo.txt"
                                            << "Nombre de archivo no válido: %1/../fuera.txt" << false;
    }

    void create()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QStringList, listing);
        QFETCH(QString, dialog);
        QFETCH(QString, error);
        QFETCH(bool, opened);
        TempTree t;
        const QString folder = t.dir(QStringLiteral("Mis Proyectos"));
        t.file(QStringLiteral("Mis Proyectos/datos"), "keep me");
        FilePanel panel;
        panel.navigateTo(folder);
        PanelTestAccess x(panel);
        QVERIFY(x.waitListed());
        QSignalSpy opens(&panel, &FilePanel::fileActivated);
        BoxAnswerer boxes;
        boxes.inputText = typed;
        create(x, kind, folder);
        QVERIFY(!boxes.seen.isEmpty());
        const SeenBox& asked = boxes.seen.at(0);
        QCOMPARE(asked.title + QLatin1Char('|') + asked.text, dialog);
        QCOMPARE(t.listing(QStringLiteral("Mis Proyectos")), listing);
        QCOMPARE(t.read(QStringLiteral("Mis Proyectos/datos")), QByteArray("keep me"));
        QCOMPARE(boxes.seen.size(), error.isEmpty() ? 1 : 2);
        if (!error.isEmpty())
            QVERIFY2(boxes.seen.at(1).text.endsWith(QStringLiteral("\n\n") + error.arg(folder)),
                     qPrintable(boxes.seen.at(1).text));
        QCOMPARE(opens.size(), opened ? 1 : 0);
        QUndoStack* stack = UndoManager::instance().stack();
        QCOMPARE(stack->count(), error.isEmpty() ? 1 : 0);
        if (!error.isEmpty())
            return;
        // Undo takes the new item away (a folder only while empty), redo
        // brings it back.
        stack->undo();
        QStringList without = listing;
        without.removeAll(typed + (kind == QLatin1String("folder") ? QStringLiteral("/") : QString()));
        QCOMPARE(t.listing(QStringLiteral("Mis Proyectos")), without);
        stack->redo();
        QCOMPARE(t.listing(QStringLiteral("Mis Proyectos")), listing);
    }

    // A panel left on a folder that was renamed elsewhere makes nothing:
    // neither the old folder again nor anything in it; the error names it.
    void nothingInAFolderRenamedAway_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("text file") << "text";
        QTest::newRow("empty file") << "empty";
    }

    void nothingInAFolderRenamedAway()
    {
        QFETCH(QString, kind);
        TempTree t;
        const QString folder = t.dir(QStringLiteral("Mis Proyectos"));
        t.file(QStringLiteral("Mis Proyectos/datos"), "d");
        FilePanel panel;
        panel.navigateTo(folder);
        PanelTestAccess x(panel);
        QVERIFY(x.waitListed());
        QVERIFY(QDir().rename(folder, t.path(QStringLiteral("Proyectos 2024"))));
        QSignalSpy opens(&panel, &FilePanel::fileActivated);
        BoxAnswerer boxes;
        boxes.inputText = QStringLiteral("Nueva");
        create(x, kind, panel.currentPath());
        QCOMPARE(t.listing(), (QStringList{"Proyectos 2024/", "Proyectos 2024/datos"}));
        QCOMPARE(boxes.seen.size(), 2);
        QVERIFY2(boxes.seen.at(1).text.endsWith(QStringLiteral("\n\nNo existe: ") + folder), qPrintable(boxes.seen.at(1).text));
        QCOMPARE(UndoManager::instance().stack()->count(), 0);
        QCOMPARE(opens.size(), 0);
    }
};

TZN_TEST_MAIN(TestPanelCreate)
#include "tst_panelcreate.moc"
