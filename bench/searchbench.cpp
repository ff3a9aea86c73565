// Searches a fixed-seed tree of 100,000 files in 10,000 folders by name and
// by plain content through Search::run, beside `find ROOT -type f -iname
// '*x*'` and `grep -rlF needle ROOT` (and `rg -lF` when installed) on the
// same tree, checks that the hit lists are identical, and prints the times
// and their ratios (aim: at most 1.0 × find and 1.5 × grep).
//
//   bench/searchbench [folder]
//
// Without a folder the tree is generated under the temporary folder and
// removed afterwards; a given folder is generated once and kept, so later
// runs reuse it. Each side runs five times after one warm-up; the best run
// counts, so all read a warm cache.
#include "bench/besttime.h"
#include "search/search.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kTop = 100;
constexpr int kPerTop = 100;      // 100 × 100 = 10,000 folders holding files
constexpr int kFilesPerFolder = 10; // 100,000 files
constexpr char kNeedle[] = "aguja";

// Names and contents from one fixed seed: about one name in twelve holds
// an 'x' or 'X', about one file in a hundred holds the needle.
void generate(const QString& root)
{
    QRandomGenerator rng(20240510);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwyzABCDEFGHIJKLMNOPQRSTUVWYZ0123456789_-";
    static const char* const kWords[] = {"paja", "heno", "campo", "trigo", "sol", "lluvia", "viento", "tierra"};
    const QByteArray base = QFile::encodeName(root) + '/';
    QByteArray text;
    for (int t = 0; t < kTop; ++t) {
        const QByteArray top = base + "d" + QByteArray::number(t);
        ::mkdir(top.constData(), 0755);
        for (int s = 0; s < kPerTop; ++s) {
            const QByteArray folder = top + "/s" + QByteArray::number(s);
            ::mkdir(folder.constData(), 0755);
            for (int f = 0; f < kFilesPerFolder; ++f) {
                QByteArray name;
                for (int k = 0, n = 4 + int(rng.bounded(8)); k < n; ++k)
                    name += kLetters[rng.bounded(int(sizeof(kLetters) - 1))];
                if (rng.bounded(12) == 0)
                    name.insert(int(rng.bounded(int(name.size()))), rng.bounded(2) ? 'x' : 'X');
                name += ".dat";
                text.clear();
                const int words = 20 + int(rng.bounded(400));
                const int needleAt = rng.bounded(100) == 0 ? int(rng.bounded(words)) : -1;
                for (int w = 0; w < words; ++w) {
                    text += w == needleAt ? kNeedle : kWords[rng.bounded(8)];
                    text += (w % 12 == 11) ? '\n' : ' ';
                }
                const QByteArray path = folder + '/' + QByteArray::number(f) + '-' + name;
                const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd >= 0) {
                    if (::write(fd, text.constData(), size_t(text.size())) != text.size())
                        std::fprintf(stderr, "short write: %s\n", path.constData());
                    ::close(fd);
                }
            }
        }
    }
}

QStringList tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    out.sort();
    return out;
}

QStringList search(const Search::Options& options)
{
    QStringList out;
    Search::run(
        options, [] { return false; },
        [&out](const QList<Search::Hit>& batch) {
            for (const Search::Hit& h : batch)
                out << h.path;
        });
    out.sort();
    return out;
}

bool report(const char* what, qint64 ours, const char* toolName, qint64 theirs, double aim, const QStringList& a,
            const QStringList& b)
{
    const bool same = a == b;
    std::printf("%-8s ours %8.1f ms  %-5s %8.1f ms  ratio %.2f (aim <= %.1f)  hits %lld / %lld %s\n", what,
                double(ours) / 1e6, toolName, double(theirs) / 1e6, double(ours) / double(theirs), aim,
                static_cast<long long>(a.size()), static_cast<long long>(b.size()), same ? "identical" : "DIFFER");
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTemporaryDir temp;
    QString root = args.size() > 1 ? QDir(args.at(1)).absolutePath() : temp.path() + QStringLiteral("/arbol");
    if (!QFileInfo::exists(root + QStringLiteral("/d0"))) {
        QDir().mkpath(root);
        std::printf("generating %d files in %d folders in %s\n", kTop * kPerTop * kFilesPerFolder, kTop * kPerTop,
                    qPrintable(root));
        std::fflush(stdout);
        generate(root);
    }

    Search::Options byName;
    byName.folder = root;
    byName.namePattern = QStringLiteral("x");
    QStringList ours, found;
    const qint64 oursName = bestOf([&] { ours = search(byName); });
    const qint64 findTime = bestOf([&] {
        found = tool(QStringLiteral("find"), {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-iname"),
                                              QStringLiteral("*x*")});
    });
    bool ok = report("name", oursName, "find", findTime, 1.0, ours, found);

    Search::Options byContent;
    byContent.folder = root;
    byContent.content = QString::fromLatin1(kNeedle);
    QStringList grepped;
    const qint64 oursContent = bestOf([&] { ours = search(byContent); });
    const qint64 grepTime = bestOf([&] {
        grepped = tool(QStringLiteral("grep"), {QStringLiteral("-rlF"), QString::fromLatin1(kNeedle), root});
    });
    ok = report("content", oursContent, "grep", grepTime, 1.5, ours, grepped) && ok;

    const QString rg = QStandardPaths::findExecutable(QStringLiteral("rg"));
    if (!rg.isEmpty()) {
        QStringList ripped;
        const qint64 rgTime = bestOf([&] {
            ripped = tool(rg, {QStringLiteral("-lF"), QStringLiteral("--no-ignore"), QStringLiteral("--hidden"),
                               QString::fromLatin1(kNeedle), root});
        });
        ok = report("content", oursContent, "rg", rgTime, 0.0, ours, ripped) && ok;
    } else {
        std::printf("rg is not installed: no comparison with it\n");
    }
    return ok ? 0 : 1;
}
