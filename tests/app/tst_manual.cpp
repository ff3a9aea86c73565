// The manual shipped with the program, checked in all sixteen languages:
// its structure, links and index terms, and what it says about the program
// (the labels in bold, the shortcuts of the main window and the other
// windows, the options of the command line). The checks are shown to catch
// faults planted in a copy of the manual.
#include "app/mainwindow.h"
#include "app/qttranslations.h"
#include "base/startuppaths.h"
#include "help/helpcontent.h"
#include "help/helpdialog.h"
#include "preview/previewwindow.h"
#include "search/searchdialog.h"
#include "tools/trashdialog.h"

#include "manualcheck.h"
#include "standins.h"
#include "testenv.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTextStream>

#include <functional>

using namespace ManualCheck;

namespace {

// What nobody has written yet. Each language's work takes its pages off
// this list as they are written; the check fails on a page that is written
// but still listed, so the list never hides one.
const NotWritten& notWrittenYet()
{
    static const QStringList all = {QStringLiteral("*")};
    static const NotWritten list = {
        {"pt", all}, {"fr", all}, {"de", all}, {"it", all}, {"ru", all}, {"zh", all}, {"ja", all},
        {"ar", all}, {"ko", all}, {"hi", all}, {"nl", all}, {"he", all}, {"tr", all}, {"eo", all},
    };
    return list;
}

bool written(const QString& lang, const QString& page)
{
    const QStringList missing = notWrittenYet().value(lang);
    return !missing.contains(page) && missing != QStringList{QStringLiteral("*")};
}

QString translationSource(const QString& lang)
{
    return qEnvironmentVariable("TZN_SOURCE_DIR") + QStringLiteral("/resources/translations/tzn_%1.ts").arg(lang);
}

const char kShortcutsOf[] = "TZN_SHORTCUTS_OF";

// Builds the windows the shortcuts page describes, in its order, with the
// interface in `lang`, and prints their keys: one line per key with the
// window's number, the keys and the entry's text, separated by tabs. Runs
// in a child process on an X server of its own, where keys follow the
// conventions of a Linux desktop (the offscreen platform of the tests
// follows others: no key to quit, another to redo).
int printShortcuts(const QString& lang)
{
    QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
    QSettings().setValue(QStringLiteral("language"), lang);
    MainWindow main; // installs the translations of `lang` while it lives
    // The windows retitle themselves on the language change the
    // translations post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    PreviewWindow preview;
    SearchDialog search(QDir::homePath(), nullptr);
    TrashDialog trash;
    HelpDialog::showTopic(nullptr, QStringLiteral("intro"));
    QWidget* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<HelpDialog*>(w))
            help = w;
    const QList<const QWidget*> windows = {&main, &preview, &search, &trash, help};
    QTextStream out(stdout);
    for (qsizetype w = 0; w < windows.size(); ++w)
        if (windows.at(w))
            for (const Shortcut& s : shortcutsOf(windows.at(w)))
                out << w << '\t' << s.keys << '\t' << s.label << '\n';
    out.flush();
    delete help;
    return 0;
}

// The keys of the windows the shortcuts page describes, as a Linux desktop
// shows them with the interface in `lang`.
QList<QList<Shortcut>> windowShortcuts(const QString& lang)
{
    static QHash<QString, QList<QList<Shortcut>>> known;
    if (known.contains(lang))
        return known.value(lang);
    XvfbServer x;
    if (x.display().isEmpty())
        return {};
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QLatin1String(kShortcutsOf), lang);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return {};
    QList<QList<Shortcut>> windows(5);
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        const int w = fields.value(0).toInt();
        if (fields.size() == 3 && w >= 0 && w < windows.size())
            windows[w] << Shortcut{fields.at(1), fields.at(2)};
    }
    known.insert(lang, windows);
    return windows;
}

// A shortcuts page that lists `windows` as the check expects.
QString shortcutsPageFor(const QList<QList<Shortcut>>& windows)
{
    QString page = QStringLiteral("---\nid: shortcuts\ntitle: Atajos\nsection: referencia\norder: 1\n---\n");
    for (qsizetype w = 0; w < windows.size(); ++w) {
        page += QStringLiteral("## Ventana %1\n\n| Orden | Teclas |\n|---|---|\n").arg(w);
        for (const Shortcut& s : windows.at(w))
            page += QStringLiteral("| %1 | %2 |\n").arg(s.label.isEmpty() ? QStringLiteral("algo") : QStringLiteral("**%1**").arg(s.label), s.keys);
        page += u'\n';
    }
    return page;
}

QString joined(const QStringList& faults)
{
    return faults.join(QLatin1Char('\n'));
}

} // namespace

using Plant = std::function<void(Files&)>;
using Check = std::function<QStringList(const Files&)>;
Q_DECLARE_METATYPE(Plant)
Q_DECLARE_METATYPE(Check)

class TestManual : public QObject {
    Q_OBJECT
private:
    Files shipped;

private Q_SLOTS:
    void initTestCase()
    {
        QSettings().setValue(QStringLiteral("prefs/firstRunDone"), true);
        shipped = read(QStringLiteral(":/help"));
        QVERIFY(shipped.contains(QStringLiteral("es/intro.md")));
        QVERIFY2(QFile::exists(translationSource(QStringLiteral("es"))), qPrintable(translationSource("es")));
    }

    void structure()
    {
        const QStringList faults = ManualCheck::structure(shipped, notWrittenYet());
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void links()
    {
        const QStringList faults = ManualCheck::links(shipped);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void indexTerms()
    {
        const QStringList faults = ManualCheck::indexTerms(shipped);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void scripts()
    {
        const QStringList faults = ManualCheck::scripts(shipped);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void boldLabels_data()
    {
        QTest::addColumn<QString>("lang");
        for (const QString& lang : HelpContent::languages())
            QTest::newRow(qPrintable(lang)) << lang;
    }

    void boldLabels()
    {
        QFETCH(QString, lang);
        const QSet<QString> texts = interfaceTexts(translationSource(lang), QtTranslations::file(lang));
        QVERIFY(texts.size() > 500);
        const QStringList faults = ManualCheck::boldLabels(shipped, lang, texts);
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    void shortcutsAndOptions_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("es") << "es";
        QTest::newRow("en") << "en";
    }

    void shortcutsAndOptions()
    {
        QFETCH(QString, lang);
        const QList<QList<Shortcut>> windows = windowShortcuts(lang);
        QCOMPARE(windows.size(), 5);
        for (const QList<Shortcut>& keys : windows)
            QVERIFY(!keys.isEmpty());
        QStringList faults;
        if (written(lang, QStringLiteral("shortcuts")))
            faults += shortcutsPage(shipped, lang, windows);
        if (written(lang, QStringLiteral("command-line")))
            faults += commandLinePage(shipped, lang, StartupPaths::options());
        QVERIFY2(faults.isEmpty(), qPrintable(joined(faults)));
    }

    // Each check, given the shipped Spanish and English manual with one
    // fault planted, reports it (and nothing before it was planted).
    void plantedFaults_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("fault");

        const Check structure = [](const Files& f) { return ManualCheck::structure(f, notWrittenYet()); };
        QTest::newRow("a page is missing")
            << Plant([](Files& f) { f.remove(QStringLiteral("es/help-usage.md")); }) << structure
            << "es/help-usage.md is missing";
        QTest::newRow("a page does not parse")
            << Plant([](Files& f) { f[QStringLiteral("es/intro.md")].replace(QStringLiteral("id: intro"), QString()); })
            << structure << "es/intro.md does not parse";
        QTest::newRow("a page names another id")
            << Plant([](Files& f) { f[QStringLiteral("es/intro.md")].replace(QStringLiteral("id: intro"), QStringLiteral("id: inicio")); })
            << structure << "es/intro.md names itself “inicio”";
        QTest::newRow("two pages share an order")
            << Plant([](Files& f) { f[QStringLiteral("es/help-usage.md")].replace(QStringLiteral("order: 2"), QStringLiteral("order: 1")); })
            << structure << "es/help-usage.md has order 1, as intro has";
        QTest::newRow("a section without its title")
            << Plant([](Files& f) { f[QStringLiteral("es/sections.yaml")].replace(QStringLiteral("title: Primeros pasos"), QStringLiteral("title:")); })
            << structure << "es/sections.yaml: section inicio has no title";
        QTest::newRow("a page not in the manual's table")
            << Plant([](Files& f) { f[QStringLiteral("es/extra.md")] = f.value(QStringLiteral("es/intro.md")); })
            << structure << "es/extra.md is no page of the manual";

        const Check links = [](const Files& f) { return ManualCheck::links(f); };
        QTest::newRow("a broken link")
            << Plant([](Files& f) { f[QStringLiteral("es/intro.md")] += QStringLiteral("\n\nVea [otra página](no-existe.md).\n"); })
            << links << "es/intro.md: the link “no-existe.md” leads to no page";

        const Check terms = [](const Files& f) { return ManualCheck::indexTerms(f); };
        QTest::newRow("an index term under #")
            << Plant([](Files& f) { f[QStringLiteral("es/intro.md")].replace(QStringLiteral("index_terms: ["), QStringLiteral("index_terms: [Ωmega, ")); })
            << terms << "es/intro.md: the index term “Ωmega” files under #";

        const Check bold = [](const Files& f) {
            return ManualCheck::boldLabels(f, QStringLiteral("es"), interfaceTexts(translationSource(QStringLiteral("es")), QtTranslations::file(QStringLiteral("es"))));
        };
        QTest::newRow("a bold label the interface does not have")
            << Plant([](Files& f) { f[QStringLiteral("es/intro.md")] += QStringLiteral("\n\nPulse **Aplicar cambios ya**.\n"); })
            << bold << "es/intro.md: “Aplicar cambios ya” is in bold";
        QTest::newRow("a menu path with a wrong entry")
            << Plant([](Files& f) { f[QStringLiteral("es/intro.md")] += QStringLiteral("\n\nElija **Herramientas ▸ Limpiar**.\n"); })
            << bold << "“Herramientas ▸ Limpiar” is in bold";

        // The shortcuts page is made here from the windows, so that the
        // check is seen to pass on a true page and fail on a stale one.
        const Check keys = [](const Files& f) {
            return shortcutsPage(f, QStringLiteral("es"), windowShortcuts(QStringLiteral("es")));
        };
        const auto withPage = [](const std::function<void(QString&)>& change) {
            return Plant([change](Files& f) {
                QString page = shortcutsPageFor(windowShortcuts(QStringLiteral("es")));
                change(page);
                f[QStringLiteral("es/shortcuts.md")] = page;
            });
        };
        const Check keysOnTruePage = [keys](const Files& f) {
            Files withTruePage = f;
            if (!withTruePage.contains(QStringLiteral("es/shortcuts.md")))
                withTruePage[QStringLiteral("es/shortcuts.md")] = shortcutsPageFor(windowShortcuts(QStringLiteral("es")));
            return keys(withTruePage);
        };
        QTest::newRow("a stale shortcut")
            << withPage([](QString& page) { page.replace(QStringLiteral("| Control+Q |"), QStringLiteral("| Control+K |")); })
            << keysOnTruePage << "lists Control+K, which the window does not have";
        QTest::newRow("a shortcut left out")
            << withPage([](QString& page) { page.remove(QRegularExpression(QStringLiteral("\\| \\*\\*Salir\\*\\* \\| Control\\+Q \\|\n"))); })
            << keysOnTruePage << "lacks Control+Q (Salir)";
        QTest::newRow("a shortcut under another entry")
            << withPage([](QString& page) { page.replace(QStringLiteral("**Salir**"), QStringLiteral("**Cerrar**")); })
            << keysOnTruePage << "does not name Control+Q as Salir";

        const Check options = [](const Files& f) {
            return commandLinePage(f, QStringLiteral("es"), StartupPaths::options());
        };
        QTest::newRow("an option left out")
            << Plant([](Files& f) {
                   f[QStringLiteral("es/command-line.md")] =
                       QStringLiteral("---\nid: command-line\ntitle: Órdenes\nsection: referencia\norder: 2\n---\n"
                                      "Use `--buscar`, `trash:` o `--askpass`.\n");
               })
            << options << "does not name --restaurar-predeterminados";
    }

    void plantedFaults()
    {
        QFETCH(Plant, plant);
        QFETCH(Check, check);
        QFETCH(QString, fault);

        Files files;
        for (auto it = shipped.constBegin(); it != shipped.constEnd(); ++it)
            if (it.key().startsWith(QLatin1String("es/")) || it.key().startsWith(QLatin1String("en/")))
                files.insert(it.key(), it.value());
        QStringList faults = check(files);
        QVERIFY2(faults.isEmpty() || !joined(faults).contains(fault), qPrintable(joined(faults)));

        plant(files);
        faults = check(files);
        QVERIFY2(joined(faults).contains(fault), qPrintable(QStringLiteral("expected “%1” in:\n%2").arg(fault, joined(faults))));
    }
};

int main(int argc, char** argv)
{
    TestEnv::isolate();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet(kShortcutsOf))
        return printShortcuts(qEnvironmentVariable(kShortcutsOf));
    TestManual tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_manual.moc"
