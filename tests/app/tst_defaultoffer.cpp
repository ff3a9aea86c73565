// The default-program offer of the main window, offscreen over the registry
// store: the installer's request takes every role without a question; the
// question with "No volver a preguntar", "Sí" and "No"; the failure box; the
// box naming the address types whose user choice stays, then the settings
// address.
#include "app/mainwindow.h"

#include "desktop/defaulthandlers_p.h"
#include "desktop/registryapi.h"
#include "testenv.h"

#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace DefaultHandlers;

namespace {

// Answers every message box that opens with the button named by the next
// answer, after recording "title|text|informative|buttons|check box".
struct BoxAnswers {
    // Button texts still to press, taken from the front, one per box; once the list is empty the
    // box is recorded but no button is clicked, since an empty answer matches no button that has a
    // text.
    QStringList answers;
    // When set, the box's check box is ticked after its state has been recorded, so the record
    // shows "☐" while the click that follows carries the tick.
    bool tick = false;
    // One record per box, in the order the boxes opened; tests compare the whole list, so an
    // unexpected box fails them.
    QStringList seen;
    QTimer timer;
    // The boxes are modal and block the call that opens them, so they are found by polling from a
    // timer, whose ticks still run inside the box's own event loop.
    BoxAnswers(QStringList a, bool tickBox = false)
        : answers(std::move(a))
        , tick(tickBox)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The click is queued, so the same box can still be open on the next tick; the
            // "answered" property keeps it from being recorded and answered twice.
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            const QString check = box->checkBox()
                ? box->checkBox()->text() + (box->checkBox()->isChecked() ? " ☑" : " ☐") : QString();
            // Five fields joined by '|': title, text, informative text, the button texts joined by
            // ',', and the check box text with its mark, or nothing when there is no check box.
            seen << QStringList{box->windowTitle(), box->text(), box->informativeText(), buttons.join(QLatin1Char(',')), check}
                        .join(QLatin1Char('|'));
            if (tick && box->checkBox())
                box->checkBox()->setChecked(true);
            const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == answer)
                    QTimer::singleShot(0, b, &QAbstractButton::click);
        });
        timer.start();
    }
};

// The record expected for the question box: both answers offered and the "do not ask" check box
// still unticked.
const QString kQuestion = QStringLiteral(
    "Gestor de archivos predeterminado|¿Quiere que Tessarine sea su gestor de archivos predeterminado?|Las carpetas y "
    "las direcciones FTP, SFTP y SSH se abrirán con Tessarine. Puede cambiarlo cuando quiera en Preferencias, en la "
    "pestaña «Predeterminados».|Sí,No|No volver a preguntar ☐");

// True only when isOurs() holds for each role that roles() lists.
bool allOurs()
{
    for (Role r : roles())
        if (!isOurs(r))
            return false;
    return true;
}

// Run before each test: every role is given back, the registry store folder is deleted and the "do
// not ask" setting is forgotten, so no test sees what an earlier one left.
void reset()
{
    for (Role r : roles())
        restore(r);
    QDir(RegistryApi::storeFolder()).removeRecursively();
    QSettings().remove(QStringLiteral("predeterminado/noPreguntar"));
}

} // namespace

class TestDefaultOffer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // These names decide where QSettings stores the values that the tests read and remove.
        QCoreApplication::setOrganizationName(QStringLiteral("tzn"));
        QCoreApplication::setApplicationName(QStringLiteral("Tessa-Rine"));
        TestEnv::isolateApplications();
        qunsetenv("XDG_CURRENT_DESKTOP");
        // Not a first run: that opens the preferences, a modal dialog.
        QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
    }
    void init() { reset(); }

    void installerRequest()
    {
        // Writes a four-byte DWORD under kJournal as the installer's request; the test then
        // expects every role taken with no box at all.
        const RegistryApi::Key k = RegistryApi::create(RegistryApi::currentUser(), kJournal);
        QVERIFY(RegistryApi::writeValue(k, kRequest, RegistryApi::Dword, QByteArray("\x01\0\0\0", 4)));
        MainWindow w;
        // No answers: any box that opened would show up in seen and fail the comparisons below.
        BoxAnswers boxes({});
        w.startDefaultHandling();
        QCOMPARE(boxes.seen, QStringList());
        QVERIFY(allOurs());
        QVERIFY(!installerAsked());
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Tessarine es ahora su gestor de archivos predeterminado."));
        // The next start finds the roles held: no question.
        w.startDefaultHandling();
        QCOMPARE(boxes.seen, QStringList());
    }

    void answerNoAndDoNotAskAgain()
    {
        MainWindow w;
        {
            // The check box is ticked before "No" is pressed, which is what stores
            // predeterminado/noPreguntar.
            BoxAnswers boxes({QStringLiteral("No")}, true);
            w.startDefaultHandling();
            QCOMPARE(boxes.seen, QStringList{kQuestion});
        }
        QVERIFY(!isOurs(FileManager));
        QCOMPARE(QSettings().value(QStringLiteral("predeterminado/noPreguntar")).toBool(), true);
        // The stored setting alone keeps the question from being asked again on this start.
        BoxAnswers again({});
        w.startDefaultHandling();
        QCOMPARE(again.seen, QStringList());
    }

    void answerYes()
    {
        MainWindow w;
        {
            BoxAnswers boxes({QStringLiteral("Sí")});
            w.startDefaultHandling();
            QCOMPARE(boxes.seen, QStringList{kQuestion});
        }
        QVERIFY(allOurs());
        // "Sí" takes the roles without storing the "do not ask" setting.
        QVERIFY(!QSettings().contains(QStringLiteral("predeterminado/noPreguntar")));
        // Lost later (given back): asked again.
        QVERIFY(restore(FileManager));
        BoxAnswers again({QStringLiteral("No")});
        w.startDefaultHandling();
        QCOMPARE(again.seen, QStringList{kQuestion});
    }

    void failureBox()
    {
        // A plain file is put where the store folder belongs, so the store cannot be opened; the
        // "Sí" answer then ends in the failure box, closed with "Aceptar".
        QDir().mkpath(QFileInfo(RegistryApi::storeFolder()).absolutePath());
        QFile blocker(RegistryApi::storeFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MainWindow w;
        BoxAnswers boxes({QStringLiteral("Sí"), QStringLiteral("Aceptar")});
        w.startDefaultHandling();
        // The blocking file is removed right after the call, so the path is free again.
        QFile::remove(RegistryApi::storeFolder());
        QCOMPARE(boxes.seen, (QStringList{kQuestion, "Gestor de archivos predeterminado|No se pudo completar el cambio.|"
                                                      "No se pudo abrir el registro del usuario.|Aceptar|"}));
        // After a failure the status line must not report success.
        QVERIFY(w.statusBar()->currentMessage().isEmpty() || !w.statusBar()->currentMessage().contains("Tessarine es ahora"));
    }

    void ownChoiceBoxThenAddress()
    {
        // For each of the three schemes a UserChoice key names a ProgId "Otro": a choice that,
        // according to the box expected below, only the user can change.
        for (const char* p : {"ftp", "sftp", "ssh"}) {
            const RegistryApi::Key k = RegistryApi::create(
                RegistryApi::currentUser(), urlAssociation(QLatin1String(p)) + QStringLiteral("\\UserChoice"));
            QVERIFY(RegistryApi::writeValue(k, QStringLiteral("ProgId"), RegistryApi::Sz, utf16z(QStringLiteral("Otro"))));
        }
        QStringList events;
        // Opened addresses are recorded here rather than opened; the hook is cleared once the call
        // returns.
        setUrlHook([&](const QUrl& url) { events << QStringLiteral("url ") + url.scheme(); });
        MainWindow w;
        // As one second after start-up: the window's first events are done.
        QCoreApplication::sendPostedEvents();
        BoxAnswers boxes({QStringLiteral("Aceptar")});
        // The success is on the status line while the box shows.
        QObject::connect(&boxes.timer, &QTimer::timeout, [&] {
            if (boxes.seen.size() > events.size())
                events << QStringLiteral("box: ") + w.statusBar()->currentMessage();
        });
        w.takeAllDefaults();
        setUrlHook(nullptr);
        QCOMPARE(boxes.seen,
                 QStringList{"Gestor de archivos predeterminado|Windows no deja que un programa cambie por su cuenta "
                             "quién abre las direcciones FTP, SFTP, SSH: eso sólo lo puede elegir usted, en la "
                             "Configuración de Windows.|Al cerrar este aviso se abre esa página: elija Tessarine en "
                             "cada una.|Aceptar|"});
        // The order proves the box is shown, with the success already on the status line, before
        // the settings page is opened.
        QCOMPARE(events, QStringList({"box: Tessarine es ahora su gestor de archivos predeterminado.", "url ms-settings"}));
    }
};

TZN_TEST_MAIN(TestDefaultOffer)
#include "tst_defaultoffer.moc"
