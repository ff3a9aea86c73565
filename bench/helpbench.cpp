// Builds the help window on a generated manual of 56 pages of about 4 KB
// each (eight sections, index terms, keywords, lists, a table and links on
// every page) and measures the time until the window is ready on its first
// page (reading, preparing the search texts, contents, index, first page),
// then 100 searches of one to three words and phrases (aims: ready within
// 300 ms, a search within 20 ms).
//
//   bench/helpbench
//
// The manual is written under the temporary folder, compiled by Qt's rcc
// into a binary resource and registered as ":/help/es/"; nothing of the
// program's own manual is linked. Runs under any Qt platform
// (QT_QPA_PLATFORM=offscreen works).
#include "help/helpdialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kPages = 56;
constexpr int kPageBytes = 4096;
constexpr int kSearches = 100;

const QStringList kWords = {
    "archivo",   "carpeta", "panel",     "pestaña",   "copiar",    "mover",     "papelera", "renombrar",
    "servidor",  "conexión", "búsqueda", "vista",     "previa",    "propiedades", "permisos", "disco",
    "espacio",   "comprimir", "extraer", "convertir", "documento", "imagen",    "ventana",  "menú",
    "atajo",     "teclado", "ratón",     "selección", "historial", "deshacer",  "rehacer",  "lugares",
    "dispositivo", "montar", "red",      "contraseña", "túnel",    "terminal",  "idioma",   "preferencias",
    "el",        "la",      "de",        "que",       "en",        "un",        "una",      "con",
    "para",      "por",     "se",        "los",       "las",       "del",       "al",       "y",
};

// A small deterministic generator, so that every run reads the same manual.
quint32 next(quint32& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

QString sentence(quint32& state, int words)
{
    QStringList list;
    for (int i = 0; i < words; ++i)
        list.append(kWords.at(int(next(state) % kWords.size())));
    QString s = list.join(' ');
    s[0] = s[0].toUpper();
    return s + QStringLiteral(". ");
}

QString page(int n, quint32& state)
{
    const QString id = QStringLiteral("p%1").arg(n);
    QString header = QStringLiteral("---\nid: %1\ntitle: %2\nsection: s%3\norder: %4\n")
                         .arg(id, sentence(state, 3).trimmed().chopped(1))
                         .arg(n % 8)
                         .arg(n / 8);
    header += QStringLiteral("keywords: [%1, %2, %3]\n")
                  .arg(kWords.at(n % 40), kWords.at((n * 7) % 40), kWords.at((n * 13) % 40));
    header += QStringLiteral("index_terms:\n");
    for (int t = 0; t < 8; ++t)
        header += QStringLiteral("- %1 %2\n").arg(kWords.at(int(next(state) % 40)), kWords.at(int(next(state) % 40)));
    header += QStringLiteral("---\n");

    QString body;
    while (body.toUtf8().size() < kPageBytes) {
        body += QStringLiteral("## %1\n\n").arg(sentence(state, 3).trimmed());
        for (int p = 0; p < 3; ++p)
            body += sentence(state, 12) + sentence(state, 9) + QStringLiteral("\n\n");
        body += QStringLiteral("- %1\n- %2 [enlace](p%3.md)\n\n")
                    .arg(sentence(state, 6), sentence(state, 5))
                    .arg((n + 1) % kPages);
        body += QStringLiteral("| Tecla | Acción |\n|---|---|\n| F%1 | %2 |\n| F%3 | %4 |\n\n")
                    .arg(n % 12 + 1)
                    .arg(sentence(state, 4).trimmed())
                    .arg((n + 5) % 12 + 1)
                    .arg(sentence(state, 4).trimmed());
    }
    return header + body;
}

bool writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// Writes the manual and its resource list, and compiles it with rcc.
QString makeManual(const QString& root)
{
    const QString folder = root + QStringLiteral("/es");
    QDir().mkpath(folder);
    QString sections;
    for (int s = 0; s < 8; ++s)
        sections += QStringLiteral("- id: s%1\n  title: Sección %1\n").arg(s);
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/help\">\n<file>es/sections.yaml</file>\n");
    writeFile(folder + QStringLiteral("/sections.yaml"), sections);
    quint32 state = 12345;
    for (int n = 0; n < kPages; ++n) {
        const QString name = n == 0 ? QStringLiteral("intro") : QStringLiteral("p%1").arg(n);
        QString text = page(n, state);
        if (n == 0)
            text.replace(QStringLiteral("id: p0\n"), QStringLiteral("id: intro\n"));
        writeFile(folder + '/' + name + QStringLiteral(".md"), text);
        qrc += QStringLiteral("<file>es/%1.md</file>\n").arg(name);
    }
    qrc += QStringLiteral("</qresource></RCC>\n");
    writeFile(root + QStringLiteral("/manual.qrc"), qrc);
    const QString rcc = root + QStringLiteral("/manual.rcc");
    QProcess p;
    p.setWorkingDirectory(root);
    p.start(QStringLiteral(TZN_RCC), {QStringLiteral("--binary"), QStringLiteral("manual.qrc"), QStringLiteral("-o"), rcc});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        std::fprintf(stderr, "rcc failed: %s\n", p.readAllStandardError().constData());
        return QString();
    }
    return rcc;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    QTemporaryDir dir;
    const QString rcc = makeManual(dir.path());
    if (rcc.isEmpty() || !QResource::registerResource(rcc))
        return 1;

    QElapsedTimer timer;
    timer.start();
    HelpDialog::showTopic(nullptr, QString());
    const double readyMs = timer.nsecsElapsed() / 1e6;
    HelpDialog* help = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((help = qobject_cast<HelpDialog*>(w)))
            break;
    if (!help || help->currentId() != QLatin1String("intro"))
        return 1;

    quint32 state = 777;
    QList<double> times;
    int hits = 0;
    for (int i = 0; i < kSearches; ++i) {
        QString query;
        const int words = 1 + int(next(state) % 3);
        for (int w = 0; w < words; ++w)
            query += (w ? QStringLiteral(" ") : QString()) + kWords.at(int(next(state) % kWords.size()));
        if (i % 5 == 4)
            query = '"' + query + '"';
        timer.restart();
        hits += int(help->searchResults(query).size());
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times)
        total += t;
    std::printf("manual: %d pages of about %d bytes\n", kPages, kPageBytes);
    std::printf("window ready on its first page: %.1f ms (aim <= 300)\n", readyMs);
    std::printf("%d searches (%d hits in all): median %.2f ms, slowest %.2f ms (aim <= 20), total %.1f ms\n",
                kSearches, hits, times.at(times.size() / 2), times.last(), total);
    delete help;
    return 0;
}
