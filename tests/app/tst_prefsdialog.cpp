// The preferences dialog: what it shows for stored values, what it stores,
// which change signals it emits and in which order, the default-program
// rows, and the main window's reaction to each signal.
#include "app/mainwindow.h"
#include "app/prefsdialog.h"
#include "base/preferences.h"
#include "panel/filepanel.h"

#include "../panel/panelaccess.h"
#include "desktop/defaulthandlers_p.h"
#include "desktop/registryapi.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace {

const QStringList kPrefKeys = {"prefs/darkMode",    "prefs/showHidden", "language",
                               "prefs/defaultView", "prefs/iconSize",   "prefs/singleClick"};
const QStringList kDefaultKeys = {"predeterminado/abrirEn", "predeterminado/noPreguntar"};

// Looks up a child widget by object name; on a miss it logs the name and returns null, so the log
// names the object the test could not find.
template <typename T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QLatin1String(name));
    if (!c)
        qWarning("no child %s", name);
    return c;
}

// Records every change signal of a dialog as "name(value)", in order.
struct Recorder {
    // Entries are kept in emission order; bools print as 0 or 1 through arg, so a ticked box
    // records "dark(1)" and an unticked one "dark(0)".
    QStringList seen;
    // Only signals emitted after this call are recorded, so each test calls it once the dialog is
    // built and before onApply or onAccept.
    void watch(PrefsDialog& d)
    {
        QObject::connect(&d, &PrefsDialog::darkModeChanged, [this](bool v) { seen << QString("dark(%1)").arg(v); });
        QObject::connect(&d, &PrefsDialog::showHiddenChanged, [this](bool v) { seen << QString("hidden(%1)").arg(v); });
        QObject::connect(&d, &PrefsDialog::singleClickOpenChanged,
                         [this](bool v) { seen << QString("single(%1)").arg(v); });
        QObject::connect(&d, &PrefsDialog::defaultViewChanged, [this](int v) { seen << QString("view(%1)").arg(v); });
        QObject::connect(&d, &PrefsDialog::defaultIconSizeChanged,
                         [this](int v) { seen << QString("size(%1)").arg(v); });
        QObject::connect(&d, &PrefsDialog::languageChanged,
                         [this](const QString& v) { seen << QString("language(%1)").arg(v); });
        // defaultsChanged carries no value, so it is recorded as a bare "defaults";
        // takingRolesThatFail expects exactly one of these for two roles ticked in one Apply.
        QObject::connect(&d, &PrefsDialog::defaultsChanged, [this] { seen << QString("defaults"); });
    }
};

// Empties the application's default QSettings store and syncs it to disk, so dialogs and
// Preferences readers built afterwards see only what the test itself writes.
void clearStore()
{
    QSettings s;
    s.clear();
    s.sync();
}

} // namespace

// Each private slot is one Qt Test case; init runs before every case, so each starts with an empty
// store, no recorded message boxes and a Spanish default locale, which is why every expected label
// is Spanish.
class TestPrefsDialog : public QObject {
    Q_OBJECT
private:
    QList<QMessageBox*> boxes;
    // One entry per message box the dialog hands to the hook, flattened to
    // "title|text|informative|buttons"; tests compare the whole list, so both the number of boxes
    // and their exact wording count.
    QStringList boxTexts;

private Q_SLOTS:
    void initTestCase()
    {
        // Installed once for the whole run; the captured this stays valid because Qt Test runs
        // every case on this one object.
        PrefsDialog::messageHook() = [this](QMessageBox* box) {
            QStringList buttons;
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            // Empty parts keep their separators, so a box with no informative text still yields
            // "title|text||Aceptar".
            boxTexts << box->windowTitle() + "|" + box->text() + "|" + box->informativeText() + "|"
                            + buttons.join(",");
        };
    }
    void init()
    {
        clearStore();
        boxTexts.clear();
        // Pins Spanish so the dialog's texts and its fallback language are the same in every case;
        // unusableStoredLanguage sets its own locale after this.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }

    void layout()
    {
        PrefsDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Preferencias"));
        QCOMPARE(d.minimumWidth(), 440);
        auto* tabs = d.findChild<QTabWidget*>();
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        // The fourth tab, index 3, is the one rolesTakenAndGivenBack selects for its screenshot.
        QCOMPARE(titles, (QStringList{"General", "Vista", "Ratón", "Predeterminados"}));

        auto* combo = child<QComboBox>(d, "language");
        QStringList names, codes;
        for (int i = 0; i < combo->count(); ++i) {
            names << combo->itemText(i);
            codes << combo->itemData(i).toString();
            // Language entries carry text only; every icon must be null.
            QVERIFY(combo->itemIcon(i).isNull());
        }
        // Sixteen codes in this fixed order; signalOrder relies on index 1 being "en", and the
        // names at 6 and 11 are checked in their own scripts.
        QCOMPARE(codes, (QStringList{"es", "en", "pt", "fr", "de", "it", "ru", "zh", "ja", "ar", "ko", "hi", "nl",
                                     "he", "tr", "eo"}));
        QCOMPARE(names.at(0), QStringLiteral("Español"));
        QCOMPARE(names.at(6), QStringLiteral("Русский"));
        QCOMPARE(names.at(11), QStringLiteral("हिन्दी"));

        auto* slider = child<QSlider>(d, "iconSize");
        // The slider counts steps of 16 px, so its range 2..16 spans 32..256 px, the same limits
        // iconSizeRange checks.
        QCOMPARE(slider->minimum(), 2);
        QCOMPARE(slider->maximum(), 16);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
        QVERIFY(child<QLabel>(d, "iconSizeLabel")->minimumWidth() >= 54);

        auto* box = d.findChild<QDialogButtonBox*>();
        QVERIFY(box->button(QDialogButtonBox::Ok));
        QVERIFY(box->button(QDialogButtonBox::Cancel));
        QVERIFY(box->button(QDialogButtonBox::Apply));

        QStringList roles;
        // The five default-program rows are found by object name and their labels checked in this
        // order.
        for (const char* key : {"role_gestor", "role_buscador", "role_ftp", "role_sftp", "role_ssh"})
            roles << child<QCheckBox>(d, key)->text();
        QCOMPARE(roles, (QStringList{"Abrir carpetas y unidades (gestor de archivos)",
                                     "Buscar archivos en carpetas y unidades", "Direcciones FTP (ftp://)",
                                     "Direcciones SFTP (sftp://)", "Conexiones SSH (ssh://)"}));
    }

    // OK on an untouched dialog writes every value and reports no change,
    // from an empty store and from one with values of its own.
    void okWithoutChanges_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("nothing stored") << false;
        QTest::newRow("every value stored") << true;
    }
    void okWithoutChanges()
    {
        QFETCH(bool, filled);
        // The filled row writes a non-default value for every key, among them 128 px (slider step
        // 8) and view 3, so an untouched OK must write them back unchanged.
        if (filled) {
            QSettings s;
            s.setValue("prefs/darkMode", true);
            s.setValue("prefs/showHidden", true);
            s.setValue("language", "ja");
            s.setValue("prefs/defaultView", 3);
            s.setValue("prefs/iconSize", 128);
            s.setValue("prefs/singleClick", true);
            s.setValue("predeterminado/abrirEn", "ventana");
            s.setValue("predeterminado/noPreguntar", true);
        }
        PrefsDialog d;
        Recorder rec;
        rec.watch(d);
        // Nothing was touched, so OK must emit no signal and show no box, yet every key of both
        // lists ends up in the store.
        d.onAccept();
        QCOMPARE(rec.seen, QStringList());
        QCOMPARE(boxTexts, QStringList());
        QSettings s;
        for (const QString& k : kPrefKeys + kDefaultKeys)
            QVERIFY2(s.contains(k), qPrintable(k));
        // With an empty store the written values are the defaults: "es" from the locale set in
        // init, 64 px, view 0, "pestana", and false for noPreguntar.
        QCOMPARE(s.value("language").toString(), filled ? QStringLiteral("ja") : QStringLiteral("es"));
        QCOMPARE(s.value("prefs/iconSize").toInt(), filled ? 128 : 64);
        QCOMPARE(s.value("prefs/defaultView").toInt(), filled ? 3 : 0);
        QCOMPARE(s.value("predeterminado/abrirEn").toString(), filled ? QStringLiteral("ventana") : QStringLiteral("pestana"));
        QCOMPARE(s.value("predeterminado/noPreguntar").toBool(), filled);
    }

    // Each control: its key, the stored value and the one signal it emits.
    void eachPreference_data()
    {
        // control is an object name to click, or "iconSize=N" to set the slider to step N, or
        // "language=code" to pick a combo entry.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("signal");
        QTest::newRow("dark mode") << "darkMode" << "prefs/darkMode" << QVariant(true) << "dark(1)";
        QTest::newRow("hidden files") << "showHidden" << "prefs/showHidden" << QVariant(true) << "hidden(1)";
        QTest::newRow("single click") << "singleClick" << "prefs/singleClick" << QVariant(true) << "single(1)";
        QTest::newRow("list view") << "viewList" << "prefs/defaultView" << QVariant(1) << "view(1)";
        QTest::newRow("icons view") << "viewIcons" << "prefs/defaultView" << QVariant(2) << "view(2)";
        QTest::newRow("icons by date view") << "viewIconsDate" << "prefs/defaultView" << QVariant(3) << "view(3)";
        // Step 10 times 16 gives 160 px; step 16 gives the largest, 256 px.
        QTest::newRow("icon size 10 steps") << "iconSize=10" << "prefs/iconSize" << QVariant(160) << "size(160)";
        QTest::newRow("icon size largest") << "iconSize=16" << "prefs/iconSize" << QVariant(256) << "size(256)";
        QTest::newRow("language French") << "language=fr" << "language" << QVariant("fr") << "language(fr)";
    }
    void eachPreference()
    {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, signal);
        PrefsDialog d;
        Recorder rec;
        rec.watch(d);
        if (control.startsWith("iconSize=")) {
            auto* slider = child<QSlider>(d, "iconSize");
            slider->setValue(control.section('=', 1).toInt());
            // The label follows the slider at once, before Apply: step 10 shows "160 px".
            QCOMPARE(child<QLabel>(d, "iconSizeLabel")->text(), QString("%1 px").arg(stored.toInt()));
        } else if (control.startsWith("language=")) {
            auto* combo = child<QComboBox>(d, "language");
            // findData selects by code rather than by index, so the row holds whatever the list
            // order.
            combo->setCurrentIndex(combo->findData(control.section('=', 1)));
        } else {
            // Looking up QAbstractButton covers both the check boxes and the radio buttons by
            // object name.
            auto* button = d.findChild<QAbstractButton*>(control);
            QVERIFY(button);
            button->click();
        }
        d.onApply();
        // Apply must emit only the one signal of the control that changed and store the new value
        // under its key.
        QCOMPARE(rec.seen, QStringList{signal});
        QCOMPARE(QSettings().value(key), stored);
        // Applied once: a second Apply finds nothing changed.
        d.onApply();
        QCOMPARE(rec.seen, QStringList{signal});
    }

    void signalOrder()
    {
        PrefsDialog d;
        Recorder rec;
        rec.watch(d);
        child<QComboBox>(d, "language")->setCurrentIndex(1);
        // Step 3 is 3 × 16 = 48 px, recorded as "size(48)".
        child<QSlider>(d, "iconSize")->setValue(3);
        child<QRadioButton>(d, "viewList")->setChecked(true);
        child<QRadioButton>(d, "singleClick")->setChecked(true);
        child<QCheckBox>(d, "showHidden")->setChecked(true);
        child<QCheckBox>(d, "darkMode")->setChecked(true);
        d.onAccept();
        // The controls were changed in the reverse of this order, so the recorded order is the
        // dialog's own: dark, hidden, single, view, size, language.
        QCOMPARE(rec.seen, (QStringList{"dark(1)", "hidden(1)", "single(1)", "view(1)", "size(48)", "language(en)"}));
        // onAccept also closes the dialog with the Accepted result.
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // Stored sizes map to the slider in steps of 16 pixels, held to 32..256.
    void iconSizeRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        // With no stored value the slider sits at step 4, 64 px, the same default
        // Preferences::defaultIconSize returns.
        QTest::newRow("nothing stored") << QVariant() << 4 << "64 px";
        QTest::newRow("20 below the smallest") << QVariant(20) << 2 << "32 px";
        QTest::newRow("negative") << QVariant(-48) << 2 << "32 px";
        // 100 lies between step 6 (96 px) and step 7 (112 px) and is shown as step 6.
        QTest::newRow("100 between steps") << QVariant(100) << 6 << "96 px";
        QTest::newRow("272 above the largest") << QVariant(272) << 16 << "256 px";
        QTest::newRow("300") << QVariant(300) << 16 << "256 px";
        // A value that is not a number ends at the smallest step, 32 px.
        QTest::newRow("not a number") << QVariant("big") << 2 << "32 px";
    }
    void iconSizeRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, slider);
        QFETCH(QString, label);
        // An invalid QVariant leaves the key absent, so that row exercises the nothing-stored
        // path.
        if (stored.isValid())
            QSettings().setValue("prefs/iconSize", stored);
        PrefsDialog d;
        QCOMPARE(child<QSlider>(d, "iconSize")->value(), slider);
        QCOMPARE(child<QLabel>(d, "iconSizeLabel")->text(), label);
    }
    // A stored 100 is shown as 96 and saved as 96, reported as a change.
    void iconSizeOffStepIsSavedOnStep()
    {
        // The slider cannot show 100, so even an untouched OK counts a change: 96 is emitted,
        // stored, and then read back through Preferences.
        QSettings().setValue("prefs/iconSize", 100);
        PrefsDialog d;
        QSignalSpy spy(&d, &PrefsDialog::defaultIconSizeChanged);
        d.onAccept();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 96);
        QCOMPARE(QSettings().value("prefs/iconSize").toInt(), 96);
        QCOMPARE(Preferences::defaultIconSize(), 96);
    }

    void viewModeShown_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("nothing stored") << QVariant() << "viewDetails";
        QTest::newRow("list") << QVariant(1) << "viewList";
        QTest::newRow("icons") << QVariant(2) << "viewIcons";
        QTest::newRow("icons by date") << QVariant(3) << "viewIconsDate";
        QTest::newRow("out of range") << QVariant(7) << "viewDetails";
    }
    void viewModeShown()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, checked);
        if (stored.isValid())
            QSettings().setValue("prefs/defaultView", stored);
        PrefsDialog d;
        QVERIFY(child<QRadioButton>(d, qPrintable(checked))->isChecked());
    }

    void staticReaders()
    {
        // With an empty store the readers return 0, 64 and false without any dialog being built.
        QCOMPARE(Preferences::defaultViewMode(), 0);
        QCOMPARE(Preferences::defaultIconSize(), 64);
        QCOMPARE(Preferences::darkMode(), false);
        QSettings s;
        s.setValue("prefs/defaultView", 3);
        s.setValue("prefs/iconSize", 100); // used as is
        s.setValue("prefs/singleClick", true);
        s.setValue("prefs/showHidden", true);
        // The readers take each value straight from the store, so these reads see the writes just
        // made.
        QCOMPARE(Preferences::defaultViewMode(), 3);
        QCOMPARE(Preferences::defaultIconSize(), 100);
        QCOMPARE(Preferences::singleClickOpen(), true);
        QCOMPARE(Preferences::showHidden(), true);
    }

    // A stored language that is missing or not one of ours shows the
    // language the interface speaks now; confirming the dialog then stores
    // that language and switches nothing.
    void unusableStoredLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("inUse");
        // inUse is a locale name passed to QLocale::setDefault; shown is the code the combo must
        // select.
        QTest::addColumn<QString>("shown");
        QTest::newRow("never stored, interface in French") << QVariant() << "fr_FR" << "fr";
        QTest::newRow("unknown code, interface in German") << QVariant("xx") << "de_DE" << "de";
        // "EN" does not count as "en", so the Korean interface language is shown.
        QTest::newRow("capitals, interface in Korean") << QVariant("EN") << "ko_KR" << "ko";
        // Swahili is not among the sixteen codes, so the combo falls back to "es".
        QTest::newRow("unknown code, interface language not ours") << QVariant("xx") << "sw_KE" << "es";
        QTest::newRow("usable code wins over the interface") << QVariant("it") << "fr_FR" << "it";
    }
    void unusableStoredLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, inUse);
        QFETCH(QString, shown);
        if (stored.isValid())
            QSettings().setValue("language", stored);
        QLocale::setDefault(QLocale(inUse));
        PrefsDialog d;
        QCOMPARE(child<QComboBox>(d, "language")->currentData().toString(), shown);
        QSignalSpy spy(&d, &PrefsDialog::languageChanged);
        d.onAccept();
        // The shown language is the one already in use, so OK emits no languageChanged, yet it
        // stores that code under "language".
        QCOMPARE(spy.count(), 0);
        QCOMPARE(QSettings().value("language").toString(), shown);
    }

    void defaultsTab_data()
    {
        // openIn and noAsk are what is stored before the dialog is built, with invalid meaning
        // absent; inWindow and ask are the button states expected from them.
        QTest::addColumn<QVariant>("openIn");
        QTest::addColumn<QVariant>("noAsk");
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<bool>("ask");
        QTest::newRow("nothing stored") << QVariant() << QVariant() << false << true;
        QTest::newRow("new window, never ask") << QVariant("ventana") << QVariant(true) << true << false;
        // Only the exact lowercase "ventana" selects the window button; "Ventana" shows the tab
        // button, and a stored false for noPreguntar leaves the ask box ticked.
        QTest::newRow("any other text means a tab") << QVariant("Ventana") << QVariant(false) << false << true;
    }
    void defaultsTab()
    {
        QFETCH(QVariant, openIn);
        QFETCH(QVariant, noAsk);
        QFETCH(bool, inWindow);
        QFETCH(bool, ask);
        QSettings s;
        if (openIn.isValid())
            s.setValue("predeterminado/abrirEn", openIn);
        if (noAsk.isValid())
            s.setValue("predeterminado/noPreguntar", noAsk);
        PrefsDialog d;
        QCOMPARE(child<QRadioButton>(d, "openInWindow")->isChecked(), inWindow);
        QCOMPARE(child<QRadioButton>(d, "openInTab")->isChecked(), !inWindow);
        QCOMPARE(child<QCheckBox>(d, "askDefault")->isChecked(), ask);

        // Flip both and save.
        (inWindow ? child<QRadioButton>(d, "openInTab") : child<QRadioButton>(d, "openInWindow"))->setChecked(true);
        child<QCheckBox>(d, "askDefault")->setChecked(!ask);
        d.onApply();
        // A tab is stored as "pestana" and a window as "ventana"; noPreguntar stores the inverse
        // of the ask box, so it equals the ask value read at the start.
        QCOMPARE(s.value("predeterminado/abrirEn").toString(),
                 inWindow ? QStringLiteral("pestana") : QStringLiteral("ventana"));
        QCOMPARE(s.value("predeterminado/noPreguntar").toBool(), ask);
    }

    // Taking a role that cannot be taken reports the role's message once,
    // even for several roles; the rows show the store's state after Apply.
    void takingRolesThatFail()
    {
        // A file where the store's folder goes: the store cannot be opened.
        QDir(RegistryApi::storeFolder()).removeRecursively();
        // Creates the parent folder, then a plain file at the store's folder path, so any attempt
        // to open the store during Apply fails.
        QDir().mkpath(QFileInfo(RegistryApi::storeFolder()).absolutePath());
        QFile blocker(RegistryApi::storeFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        PrefsDialog d;
        Recorder rec;
        rec.watch(d);
        auto* ftp = child<QCheckBox>(d, "role_ftp");
        auto* ssh = child<QCheckBox>(d, "role_ssh");
        QVERIFY(!ftp->isChecked());
        // Two roles are ticked in one Apply, and one box and one "defaults" entry are expected for
        // both together.
        ftp->setChecked(true);
        ssh->setChecked(true);
        d.onApply();
        // The blocking file is removed right after Apply, before the checks, so a failed
        // comparison cannot leave it behind for later cases.
        QFile::remove(RegistryApi::storeFolder());
        QCOMPARE(rec.seen, QStringList{"defaults"});
        QCOMPARE(boxTexts, QStringList{"Predeterminados|No se pudo completar el cambio.|"
                                       "No se pudo abrir el registro del usuario.|Aceptar"});
        // No role was taken, so both rows go back to unticked, following the store's state after
        // Apply.
        QVERIFY(!ftp->isChecked());
        QVERIFY(!ssh->isChecked());

        // Nothing ticked, nothing held: no call and no change.
        boxTexts.clear();
        rec.seen.clear();
        // With nothing ticked and nothing held, OK makes no call, emits nothing and shows no box.
        d.onAccept();
        QCOMPARE(rec.seen, QStringList());
        QCOMPARE(boxTexts, QStringList());
    }

    // Ticked roles are taken and show "Ahora: …" after Apply; a protocol
    // whose user choice names another program is named in the second box,
    // then the settings page opens; unticked, the role is given back.
    void rolesTakenAndGivenBack()
    {
        TestEnv::isolateApplications();
        QUrl opened;
        // The hook receives the URL the dialog would open; it captures opened by reference, so it
        // is cleared before this function returns.
        DefaultHandlers::setUrlHook([&](const QUrl& url) { opened = url; });
        // A UserChoice ProgId under the current user names another program for ftp, so the ftp
        // role cannot be taken and the dialog must point to the settings page instead.
        const RegistryApi::Key choice = RegistryApi::create(
            RegistryApi::currentUser(),
            QStringLiteral("Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\ftp\\UserChoice"));
        QVERIFY(RegistryApi::writeValue(choice, QStringLiteral("ProgId"), RegistryApi::Sz,
                                        DefaultHandlers::utf16z(QStringLiteral("Otro.ftp"))));
        PrefsDialog d;
        // Collects the disabled labels in findChildren order; the first is the file-manager row's
        // status text, and "?" stands for a row that does not exist.
        const auto label = [&](int row) {
            QList<QLabel*> labels;
            for (QLabel* l : d.findChildren<QLabel*>())
                if (!l->isEnabled())
                    labels << l;
            return labels.value(row) ? labels.value(row)->text() : QStringLiteral("?");
        };
        QCOMPARE(label(0), QString());
        child<QCheckBox>(d, "role_gestor")->setChecked(true);
        child<QCheckBox>(d, "role_ftp")->setChecked(true);
        d.onApply();
        QCOMPARE(boxTexts, QStringList{"Predeterminados|Windows no deja que un programa cambie por su cuenta quién abre "
                                       "las direcciones FTP: eso sólo lo puede elegir usted, en la Configuración de "
                                       "Windows.|Al cerrar este aviso se abre esa página: elija Tessarine en cada "
                                       "una.|Aceptar"});
        // After the box, the settings page for default apps is opened through the hook rather than
        // the desktop.
        QVERIFY(opened.toString().startsWith(QStringLiteral("ms-settings:defaultapps")));
        QVERIFY(child<QCheckBox>(d, "role_gestor")->isChecked());
        QCOMPARE(label(0), QStringLiteral("Ahora: Ombrelune Tessarine"));
        // Only when TZN_SHOTS names a folder is the dialog shown on the fourth tab and a
        // screenshot saved there.
        if (const QString shots = qEnvironmentVariable("TZN_SHOTS"); !shots.isEmpty()) {
            d.findChild<QTabWidget*>()->setCurrentIndex(3);
            d.show();
            d.grab().save(shots + QStringLiteral("/prefs-defaults.png"));
        }
        // The ftp row stays unticked because the stored UserChoice still names the other program.
        QVERIFY(!child<QCheckBox>(d, "role_ftp")->isChecked());
        // No button for a settings page this desktop does not have.
        for (const QPushButton* b : d.findChildren<QPushButton*>())
            QVERIFY(!b->text().contains(QStringLiteral("Windows")));

        // Unticking a held role and applying gives it back without any box, and the status label
        // empties again.
        child<QCheckBox>(d, "role_gestor")->setChecked(false);
        boxTexts.clear();
        d.onApply();
        QCOMPARE(boxTexts, QStringList());
        QVERIFY(!DefaultHandlers::isOurs(DefaultHandlers::FileManager));
        QCOMPARE(label(0), QString());
        // Puts ftp back and clears the hook so later cases neither inherit the role nor call into
        // this function's local variable.
        DefaultHandlers::restore(DefaultHandlers::Ftp);
        DefaultHandlers::setUrlHook(nullptr);
    }

    void cancelStoresNothing()
    {
        PrefsDialog d;
        Recorder rec;
        rec.watch(d);
        child<QCheckBox>(d, "darkMode")->setChecked(true);
        // Clicking Cancel on the button box rejects the dialog; unlike OK, it writes no key at
        // all, not even unchanged ones.
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(rec.seen, QStringList());
        QSettings s;
        for (const QString& k : kPrefKeys + kDefaultKeys)
            QVERIFY2(!s.contains(k), qPrintable(k));
    }

    // The main window applies each change at once.
    void mainWindowFollows()
    {
        QSettings().setValue("prefs/firstRunDone", true);
        TempTree tree;
        MainWindow win;
        win.resize(1000, 700);
        win.show();
        // All four panels are pointed at the temporary tree, and panel 3 starts in view 3 so the
        // view switch can be seen on it.
        for (int i = 0; i < 4; ++i)
            win.panel(i)->setPath(tree.root());
        win.panel(3)->setViewMode(3);
        QAction* hiddenEntry = nullptr;
        // The hidden-files menu entry is found by its Spanish text, mnemonic ampersand included.
        for (QAction* a : win.menuBar()->findChildren<QAction*>())
            if (a->text() == "Mostrar archivos &ocultos")
                hiddenEntry = a;
        QVERIFY(hiddenEntry);

        // The zero-delay timer fires inside the modal dialog's event loop, finds the dialog as the
        // active modal widget, makes the change and accepts it; onPreferences returns only after
        // the dialog closes, so checks after runPrefs see the window's reaction.
        auto runPrefs = [&](const std::function<void(PrefsDialog*)>& change) {
            QTimer::singleShot(0, &win, [change] {
                auto* d = qobject_cast<PrefsDialog*>(QApplication::activeModalWidget());
                // A failing QVERIFY here leaves only the lambda, not the test function; the
                // failure is still recorded.
                QVERIFY(d);
                change(d);
                d->onAccept();
            });
            win.onPreferences();
        };

        // The initial view: all four panels switch at once.
        runPrefs([](PrefsDialog* d) { child<QRadioButton>(*d, "viewIcons")->setChecked(true); });
        // Every panel takes view 2, panel 3 included, although it was in view 3.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(win.panel(i)->currentViewMode(), 2);

        // The icon size: panels in the icons view take it, others keep their look.
        win.panel(3)->setViewMode(3);
        runPrefs([](PrefsDialog* d) { child<QSlider>(*d, "iconSize")->setValue(6); });
        // Step 6 is 6 × 16 = 96 px, taken by panel 0's list, which is in the icons view.
        QCOMPARE(PanelTestAccess(*win.panel(0)).list()->iconSize(), QSize(96, 96));
        QCOMPARE(win.panel(3)->currentViewMode(), 3);

        // Hidden files: the menu entry and the panels.
        runPrefs([](PrefsDialog* d) { child<QCheckBox>(*d, "showHidden")->setChecked(true); });
        // The menu entry's checked state follows the preference, as well as every panel.
        QVERIFY(hiddenEntry->isChecked());
        for (int i = 0; i < 4; ++i)
            QVERIFY(PanelTestAccess(*win.panel(i)).showHidden());

        // The language.
        runPrefs([](PrefsDialog* d) {
            auto* combo = child<QComboBox>(*d, "language");
            combo->setCurrentIndex(combo->findData("en"));
        });
        QCOMPARE(win.currentLanguage(), QStringLiteral("en"));
        // QTRY_COMPARE polls, so the menu may take its new text some time after onPreferences
        // returns.
        QTRY_COMPARE(win.menuBar()->actions().at(0)->text(), QStringLiteral("&File"));

        // The dialog goes when it closes.
        QTRY_VERIFY(win.findChildren<PrefsDialog*>().isEmpty());
    }
};

TZN_TEST_MAIN(TestPrefsDialog)
#include "tst_prefsdialog.moc"
