// The path bar: crumbs built from a path, their clicks and subfolder
// menus, and the switches between crumbs and the path editor.
#include "panelaccess.h"

#include "panel/subfolders.h"
#include "temptree.h"
#include "testenv.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

class TestPathBar : public QObject {
    Q_OBJECT
private:
    // The crumbs left to right: buttons by text, separators as "›", bold
    // buttons wrapped in asterisks.
    static QStringList crumbs(PanelTestAccess& x)
    {
        QStringList out;
        QLayout* layout = x.breadcrumbBar()->layout();
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* w = layout->itemAt(i)->widget();
            if (auto* b = qobject_cast<QPushButton*>(w))
                out << (b->font().bold() ? QLatin1Char('*') + b->text() + QLatin1Char('*') : b->text());
            else if (auto* s = qobject_cast<QToolButton*>(w))
                out << s->text();
        }
        return out;
    }
    static QAbstractButton* crumb(PanelTestAccess& x, int position)
    {
        return qobject_cast<QAbstractButton*>(x.breadcrumbBar()->layout()->itemAt(position)->widget());
    }

    // The menu's entries once the listing has arrived (the placeholder "…"
    // stands alone until then).
    static QStringList menuEntries(QMenu* menu)
    {
        QStringList names;
        for (QAction* a : menu->actions())
            names << a->text();
        return names;
    }

    QTranslator m_spanish;

private Q_SLOTS:
    // The program always runs with an interface translation; Spanish is
    // the default one (it gives the plural forms).
    void initTestCase()
    {
        QVERIFY(m_spanish.load(QStringLiteral(":/i18n/tzn_es")));
        QCoreApplication::installTranslator(&m_spanish);
    }

    void crumbsOfAPath()
    {
        TempTree t;
        const QString deep = t.dir(QStringLiteral("Users/ana"));
        FilePanel p;
        PanelTestAccess x(p);
        p.setPath(deep);
        QStringList expected{QStringLiteral("/")};
        const QStringList parts = deep.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (int i = 0; i < parts.size(); ++i)
            expected << QStringLiteral("›") << (i == parts.size() - 1 ? QLatin1Char('*') + parts.at(i) + QLatin1Char('*') : parts.at(i));
        expected << QStringLiteral("›");
        QCOMPARE(crumbs(x), expected);
        QCOMPARE(x.pathStack()->currentIndex(), 0);

        // Clicking "Users" shows that folder; deferred deletion keeps the
        // clicked button alive while the crumbs are rebuilt.
        const int usersAt = int(expected.indexOf(QStringLiteral("Users")));
        crumb(x, usersAt)->click();
        QCOMPARE(p.currentPath(), t.path(QStringLiteral("Users")));
        QCOMPARE(crumbs(x).at(usersAt), QStringLiteral("*Users*"));

        p.setPath(QStringLiteral("/"));
        QCOMPARE(crumbs(x), (QStringList{QStringLiteral("/"), QStringLiteral("›")}));
        crumb(x, 0)->click();
        QCOMPARE(p.currentPath(), QStringLiteral("/"));
    }

    // No folder name is a drive here, not even a top-level one ending in
    // ":": its path starts at "/" like any other.
    void topLevelNameWithColonIsNoDrive()
    {
        FilePanel p;
        PanelTestAccess x(p);
        x.updateBreadcrumb(QStringLiteral("/srv:/datos"));
        QCOMPARE(crumbs(x), (QStringList{"/", "›", "srv:", "›", "*datos*", "›"}));
        crumb(x, 0)->click();
        QCOMPARE(p.currentPath(), QStringLiteral("/"));
        x.updateBreadcrumb(QStringLiteral("/srv:"));
        QCOMPARE(crumbs(x), (QStringList{"/", "›", "*srv:*", "›"}));
        x.updateBreadcrumb(QString());
        QCOMPARE(crumbs(x), (QStringList{"/", "›"}));
    }

    void separatorMenusListSubfolders()
    {
        TempTree t;
        t.dir(QStringLiteral("top/beta"));
        t.dir(QStringLiteral("top/Alfa"));
        t.dir(QStringLiteral("top/.oculta"));
        t.dir(QStringLiteral("top/a&b"));
        t.file(QStringLiteral("top/archivo"), "x");
        t.link(QStringLiteral("top/enlace"), t.path(QStringLiteral("top/beta")));
        const QString empty = t.dir(QStringLiteral("top/beta/vacia"));
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.setPath(t.path(QStringLiteral("top")));
        const int last = crumbs(x).size() - 1;
        crumb(x, last)->click();
        QMenu* menu = x.openMenu();
        QVERIFY(menu);
        // No hidden folders, no files, case ignored, links to folders in.
        QTRY_COMPARE(menuEntries(menu), (QStringList{"a&&b", "Alfa", "beta", "enlace"}));
        menu->actions().at(2)->trigger();
        menu->close();
        QCOMPARE(p.currentPath(), t.path(QStringLiteral("top/beta")));

        p.setPath(empty);
        QTRY_VERIFY(!x.openMenu());
        crumb(x, crumbs(x).size() - 1)->click();
        menu = x.openMenu();
        QVERIFY(menu);
        QTRY_COMPARE(menuEntries(menu), QStringList{QStringLiteral("(vacío)")});
        QVERIFY(!menu->actions().first()->isEnabled());
        menu->close();
    }

    // The folder is read off the GUI thread: while its listing is held the
    // menu is open with a placeholder and events keep being delivered; a
    // long listing shows its first 500 names and a count of the rest.
    void subfolderMenuDoesNotWaitForTheListing()
    {
        TempTree t;
        const QString top = t.dir(QStringLiteral("top"));
        for (int i = 0; i < 503; ++i)
            QVERIFY(QDir().mkdir(top + QStringLiteral("/c%1").arg(i)));
        QSemaphore release;
        QAtomicInt held = 0;
        Subfolders::setListingHook([&](const QString&) {
            held = 1;
            release.acquire();
        });
        const auto unhook = qScopeGuard([&] {
            release.release(10);
            Subfolders::setListingHook({});
            QThreadPool::globalInstance()->waitForDone();
        });
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.setPath(top);
        crumb(x, crumbs(x).size() - 1)->click();
        QMenu* menu = x.openMenu();
        QVERIFY(menu);
        QTRY_VERIFY(held.loadRelaxed() == 1);
        bool turned = false;
        QTimer::singleShot(0, [&] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(menuEntries(menu), QStringList{QStringLiteral("…")});

        release.release();
        QTRY_COMPARE(menu->actions().size(), 501);
        const QStringList names = menuEntries(menu);
        QCOMPARE(names.at(0), QStringLiteral("c0"));
        QCOMPARE(names.at(1), QStringLiteral("c1"));
        QCOMPARE(names.at(2), QStringLiteral("c2")); // natural order: c2 before c10
        QCOMPARE(names.last(), QStringLiteral("… y 3 carpetas más"));
        QVERIFY(!menu->actions().last()->isEnabled());
        menu->close();
    }

    void editModeAndBack()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        const QString b = t.dir(QStringLiteral("B"));
        FilePanel p;
        PanelTestAccess x(p);
        p.show();
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        p.setPath(a);

        // A press on the free area opens the editor with the whole path selected.
        QTest::mouseClick(x.breadcrumbBar(), Qt::LeftButton, {}, QPoint(x.breadcrumbBar()->width() - 3, 5));
        QCOMPARE(x.pathStack()->currentIndex(), 1);
        QCOMPARE(x.pathEdit()->text(), a);
        QCOMPARE(x.pathEdit()->selectedText(), a);
        QTRY_VERIFY(x.pathEdit()->hasFocus());

        // Escape returns to the crumbs without moving.
        QTest::keyClick(x.pathEdit(), Qt::Key_Escape);
        QCOMPARE(x.pathStack()->currentIndex(), 0);
        QCOMPARE(p.currentPath(), a);

        // A key typed on the crumbs becomes the first character of the editor.
        x.breadcrumbBar()->setFocus();
        QTRY_VERIFY(x.breadcrumbBar()->hasFocus());
        QTest::keyClick(x.breadcrumbBar(), Qt::Key_Slash, {}, 10);
        QCOMPARE(x.pathStack()->currentIndex(), 1);
        QTRY_COMPARE(x.pathEdit()->text(), QStringLiteral("/"));

        // Return navigates and shows the crumbs of the new folder.
        x.pathEdit()->setText(b);
        QTest::keyClick(x.pathEdit(), Qt::Key_Return);
        QCOMPARE(p.currentPath(), b);
        QCOMPARE(x.pathStack()->currentIndex(), 0);
        QCOMPARE(crumbs(x).at(crumbs(x).size() - 2), QStringLiteral("*B*"));
    }

    void goActionNavigates()
    {
        TempTree t;
        const QString a = t.dir(QStringLiteral("A"));
        FilePanel p;
        PanelTestAccess x(p);
        x.switchToEditMode();
        x.pathEdit()->setText(a);
        QAction* go = nullptr;
        for (QAction* act : x.pathEdit()->actions())
            if (act->toolTip() == QStringLiteral("Ir"))
                go = act;
        QVERIFY(go);
        go->trigger();
        QCOMPARE(p.currentPath(), a);
        QCOMPARE(x.pathStack()->currentIndex(), 0);
    }

    // A real click on the bar beside the crumbs opens the editor; the focus
    // change that follows rebuilds the crumbs without bringing Qt down.
    void clickBesideCrumbs()
    {
        TempTree t;
        FilePanel p;
        PanelTestAccess x(p);
        p.resize(800, 600);
        p.show();
        p.navigateTo(t.dir(QStringLiteral("a/b")));
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QVERIFY(x.waitListed());
        QTest::mouseClick(p.windowHandle(), Qt::LeftButton, Qt::NoModifier, x.breadcrumbBar()->mapTo(&p, QPoint(1, 1)));
        QCoreApplication::processEvents();
        QVERIFY(!x.breadcrumbBar()->findChildren<QPushButton*>().isEmpty());
    }
};

TZN_TEST_MAIN(TestPathBar)
#include "tst_pathbar.moc"
