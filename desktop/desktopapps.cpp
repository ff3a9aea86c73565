/*
 * Scans desktop entry files in the folders of applicationDirs into a name-sorted list that is
 * cached under a lock. entries() rebuilds the list only when the locale or a folder's modification
 * time changes. readApp parses each file through mainGroup, unescape, splitList and canonicalMime,
 * and the public listings filter or merge that cached list. commandsFor splits Exec with splitExec
 * and fills field codes with expandArgs; launch adds a terminal prefix and starts each command
 * detached. The xdg-mime calls block, so runAsync moves them to the global thread pool and reports
 * back through a QFutureWatcher parented to the caller's context.
 */
#include "desktop/desktopapps.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHash>
#include <QLocale>
#include <QMimeDatabase>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace {

const QLatin1String kMainGroup("[Desktop Entry]");

// program is looked up on PATH; option goes between the terminal and the command it should run.
struct TerminalRow {
    const char* program;
    const char* option; // null: the terminal runs the rest of the line as it is
};

// The order is the order of preference: terminalPrefix takes the first row whose program is found.
const TerminalRow kTerminals[] = {
    {"konsole", "-e"},        {"gnome-terminal", "--"}, {"xfce4-terminal", "-x"}, {"mate-terminal", "-x"},
    {"terminator", "-x"},     {"tilix", "-e"},          {"alacritty", "-e"},      {"kitty", nullptr},
    {"foot", nullptr},        {"x-terminal-emulator", "-e"}, {"xterm", "-e"},
};

QMimeDatabase& canonicalDb()
{
    static QMimeDatabase db;
    return db;
}

QMimeDatabase& ancestorDb()
{
    static QMimeDatabase db;
    return db;
}

// Resolves an alias to the main name the MIME database uses. A name the database doesn't know is
// returned as given, so it still matches itself.
QString canonicalMime(const QString& name)
{
    const QMimeType type = canonicalDb().mimeTypeForName(name);
    return type.isValid() ? type.name() : name;
}

// String escapes of the desktop entry format. In a list value "\;" stands
// for a semicolon inside an item; elsewhere an unknown escape stays as it is.
QString unescape(const QString& value, bool inList = false)
{
    if (!value.contains(QLatin1Char('\\')))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(i + 1);
        switch (n.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        case ';':
            if (inList) {
                out += QLatin1Char(';');
                break;
            }
            Q_FALLTHROUGH();
        default:
            out += c;
            out += n;
            break;
        }
        // Skips the character after the backslash, because the switch has already consumed it.
        ++i;
    }
    return out;
}

// A list value split at the semicolons that are not escaped, each item
// decoded; empty items dropped.
QStringList splitList(const QString& value)
{
    QStringList items;
    QString raw;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // The backslash and the character after it are kept together in raw, so an escaped ';'
        // does not split an item and unescape can decode the pair.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            raw += c;
            raw += value.at(++i);
        } else if (c == QLatin1Char(';')) {
            if (!raw.isEmpty())
                items << unescape(raw, true);
            raw.clear();
        } else {
            raw += c;
        }
    }
    if (!raw.isEmpty())
        items << unescape(raw, true);
    return items;
}

// The words of an Exec value (string escapes already decoded): blanks
// separate words; double quotes group, and inside them a backslash makes
// the next of " ` $ \ literal. Outside quotes a backslash makes the next
// character literal. Unbalanced quotes: no words.
QStringList splitExec(const QString& exec)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()
                       && QStringView(u"\"`$\\").contains(exec.at(i + 1))) {
                word += exec.at(++i);
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            // Setting inWord at the opening quote makes "" produce one empty word instead of
            // nothing.
            inWord = true;
        } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            word += exec.at(++i);
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return {};
    if (inWord)
        words << word;
    return words;
}

// The key/value lines of the "[Desktop Entry]" group, in file order (a key
// may repeat); values trimmed and not yet decoded.
QList<QPair<QString, QString>> mainGroup(const QString& path, bool* opened)
{
    QList<QPair<QString, QString>> out;
    QFile file(path);
    *opened = file.open(QIODevice::ReadOnly);
    if (!*opened)
        return out;
    const QByteArray data = file.readAll();
    bool inMain = false;
    qsizetype from = 0;
    // Using <= reads a last line that has no trailing newline. When the data does end in '\n', the
    // extra empty line this produces is skipped below.
    while (from <= data.size()) {
        qsizetype end = data.indexOf('\n', from);
        if (end < 0)
            end = data.size();
        const QString line = QString::fromUtf8(data.constData() + from, end - from).trimmed();
        from = end + 1;
        // Any group header switches the state, so only keys between "[Desktop Entry]" and the next
        // header are collected.
        if (line.startsWith(QLatin1Char('['))) {
            inMain = line == kMainGroup;
            continue;
        }
        if (!inMain || line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // The split is at the first '=', so values may contain '=' themselves.
        out.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return out;
}

// The display name of an entry's main group in the current language:
// Name[ll_CC], then Name[ll], then Name (the last line of a key counts).
QString nameFrom(const QList<QPair<QString, QString>>& lines)
{
    const QString locale = QLocale().name();
    const QString localeKey = QStringLiteral("Name[%1]").arg(locale);
    const QString languageKey = QStringLiteral("Name[%1]").arg(locale.section(QLatin1Char('_'), 0, 0));
    QString name, localeName, languageName;
    for (const auto& kv : lines) {
        if (kv.first == QLatin1String("Name"))
            name = unescape(kv.second);
        else if (kv.first == localeKey)
            localeName = unescape(kv.second);
        else if (kv.first == languageKey)
            languageName = unescape(kv.second);
    }
    return !localeName.isEmpty() ? localeName : !languageName.isEmpty() ? languageName : name;
}

// An absolute value must exist as a file; a bare name must be found on PATH.
bool tryExecFound(const QString& value)
{
    if (QDir::isAbsolutePath(value))
        return QFileInfo::exists(value);
    return !QStandardPaths::findExecutable(value).isEmpty();
}

// Reads one desktop entry file; false when it is unreadable or does not
// describe a usable application.
bool readApp(const QString& folder, const QString& fileName, DesktopApp* app, QHash<QString, QString>& mimeCache)
{
    const QString path = folder + QLatin1Char('/') + fileName;
    bool opened = false;
    const auto lines = mainGroup(path, &opened);
    if (!opened)
        return false;
    QString type, tryExec, mimeValue, categoryValue;
    bool hasType = false, hasTryExec = false, hidden = false;
    for (const auto& kv : lines) {
        const QString& key = kv.first;
        const QString& value = kv.second;
        if (key == QLatin1String("Type")) {
            type = unescape(value);
            hasType = true;
        } else if (key == QLatin1String("Exec"))
            app->exec = unescape(value);
        else if (key == QLatin1String("TryExec")) {
            tryExec = unescape(value);
            hasTryExec = true;
        } else if (key == QLatin1String("Icon"))
            app->icon = unescape(value);
        else if (key == QLatin1String("MimeType"))
            mimeValue = value;
        else if (key == QLatin1String("Categories"))
            categoryValue = value;
        else if (key == QLatin1String("Terminal"))
            app->terminal = value == QLatin1String("true");
        else if (key == QLatin1String("Path"))
            app->workingDir = unescape(value);
        else if (key == QLatin1String("Hidden")) {
            if (value == QLatin1String("true"))
                hidden = true;
        } else if (key == QLatin1String("NoDisplay")) {
            if (value == QLatin1String("true"))
                app->noDisplay = true;
        }
    }
    // An entry is rejected when it is Hidden or has no Exec, has a Type other than Application,
    // has a TryExec that is not found, or ends up with no name. An entry with no Type key at all
    // is accepted.
    if (hidden || app->exec.isEmpty())
        return false;
    if (hasType && type != QLatin1String("Application"))
        return false;
    if (hasTryExec && !tryExecFound(tryExec))
        return false;
    app->name = nameFrom(lines);
    if (app->name.isEmpty())
        return false;
    app->id = fileName;
    app->filePath = path;
    const QStringList mimes = splitList(mimeValue);
    for (const QString& item : mimes) {
        const QString trimmed = item.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The cache is shared across the whole scan, so each distinct MIME string is resolved only
        // once.
        auto cached = mimeCache.constFind(trimmed);
        if (cached == mimeCache.constEnd())
            cached = mimeCache.insert(trimmed, canonicalMime(trimmed));
        // Checking after canonicalization means an alias and its main name written in one file are
        // stored only once.
        if (!app->mimeTypes.contains(*cached))
            app->mimeTypes << *cached;
    }
    app->categories = splitList(categoryValue);
    return true;
}

// The key is the locale followed by each folder with its modification time, or "-" when the folder
// is missing. A change of language or of any folder's time gives a different key and forces a
// rescan.
QStringList scanKey(const QStringList& dirs)
{
    QStringList key;
    key.reserve(dirs.size() + 1);
    key << QLocale().name();
    for (const QString& dir : dirs) {
        const QFileInfo info(dir);
        key << dir + QLatin1Char('@')
                + (info.exists() ? QString::number(info.lastModified().toMSecsSinceEpoch()) : QStringLiteral("-"));
    }
    return key;
}

QMutex& scanLock()
{
    static QMutex lock;
    return lock;
}

// The cached scan, sorted by name, NoDisplay entries included.
QList<DesktopApp> entries()
{
    static QStringList cachedKey;
    static QList<DesktopApp> cached;
    const QMutexLocker locker(&scanLock());
    const QStringList dirs = DesktopApps::applicationDirs();
    QStringList key = scanKey(dirs);
    if (key == cachedKey)
        return cached;

    QHash<QString, bool> seen; // file name → read (valid or not)
    QHash<QString, QString> mimeCache;
    QList<DesktopApp> found;
    for (const QString& dir : dirs) {
        const QStringList names = QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Unsorted);
        for (const QString& fileName : names) {
            // A file name is claimed by the first folder in precedence order that has it, even
            // when that file is rejected; the same name in a later folder is never read.
            if (seen.contains(fileName))
                continue;
            seen.insert(fileName, true);
            DesktopApp app;
            if (readApp(dir, fileName, &app, mimeCache))
                found << app;
        }
    }
    std::sort(found.begin(), found.end(), [](const DesktopApp& a, const DesktopApp& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    cachedKey = std::move(key);
    cached = found;
    return found;
}

// Resolves links so two spellings of the same folder compare equal. A folder that does not exist
// falls back to its cleaned path.
QString resolvedFolder(const QString& dir)
{
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(dir) : canonical;
}

// The words of one command with the field codes replaced.
QStringList expandArgs(const QStringList& args, const DesktopApp& app, const QStringList& paths)
{
    QStringList out;
    for (const QString& word : args) {
        if (word == QLatin1String("%f") || word == QLatin1String("%u") || word == QLatin1String("%F")
            || word == QLatin1String("%U")) {
            out << paths;
            continue;
        }
        if (word == QLatin1String("%i")) {
            if (!app.icon.isEmpty())
                out << QStringLiteral("--icon") << app.icon;
            continue;
        }
        QString rewritten;
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar c = word.at(i);
            if (c != QLatin1Char('%') || i + 1 == word.size()) {
                rewritten += c;
                continue;
            }
            switch (word.at(++i).unicode()) {
            case '%': rewritten += QLatin1Char('%'); break;
            case 'F':
            case 'U': rewritten += paths.join(QLatin1Char(' ')); break;
            case 'f':
            case 'u':
                if (!paths.isEmpty())
                    rewritten += paths.constFirst();
                break;
            case 'c': rewritten += app.name; break;
            case 'k': rewritten += app.filePath; break;
            default: break;
            }
        }
        if (!rewritten.isEmpty())
            out << rewritten;
    }
    return out;
}

// The watcher is a child of `context`, so deleting the context deletes the watcher and `done`
// never runs; the worker still finishes and its result is discarded. The promise is shared with
// the pool task so it outlives this call. It is started before the task is queued so the watcher
// sees a running future.
template<typename T>
void runAsync(QObject* context, std::function<T()> work, std::function<void(const T&)> done)
{
    auto promise = std::make_shared<QPromise<T>>();
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        if (done && watcher->future().resultCount() > 0)
            done(watcher->result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
}

} // namespace

namespace DesktopApps {

// Standard locations come first, then the user's flatpak exports, then the system ones. A folder
// that repeats keeps its first position.
QStringList applicationDirs()
{
    QStringList dirs;
    const auto add = [&dirs](const QString& dir) {
        if (!dirs.contains(dir))
            dirs << dir;
    };
    const QStringList standard = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& dir : standard)
        add(dir);
    add(QDir::homePath() + QStringLiteral("/.local/share/flatpak/exports/share/applications"));
    add(QStringLiteral("/var/lib/flatpak/exports/share/applications"));
    return dirs;
}

// Hidden entries stay in the cache because forMime uses them when merging.
QList<DesktopApp> all()
{
    QList<DesktopApp> out;
    const QList<DesktopApp> scan = entries();
    for (const DesktopApp& app : scan)
        if (!app.noDisplay)
            out << app;
    return out;
}

// The types wanted are the canonical name of `mimeType`, plus the canonical names of its ancestors
// when `withAncestors` is set.
QList<DesktopApp> forMime(const QString& mimeType, bool withAncestors)
{
    QStringList wanted{canonicalMime(mimeType)};
    if (withAncestors) {
        const QMimeType type = ancestorDb().mimeTypeForName(mimeType);
        if (type.isValid()) {
            const QStringList ancestors = type.allAncestors();
            for (const QString& a : ancestors)
                wanted << canonicalMime(a);
        }
    }

    // One place per program: same name and same command.
    QList<DesktopApp> merged;
    QHash<QString, qsizetype> placeOf;
    const QList<DesktopApp> scan = entries();
    for (const DesktopApp& app : scan) {
        // The NUL separator keeps a name "ab" with Exec "c" apart from a name "a" with Exec "bc".
        const QString key = app.name + QChar(0) + app.exec;
        const auto at = placeOf.constFind(key);
        if (at == placeOf.constEnd()) {
            placeOf.insert(key, merged.size());
            merged << app;
            continue;
        }
        DesktopApp& held = merged[*at];
        // When the held record is hidden and the new one is shown, the shown one becomes the base,
        // so the merged entry stays visible. Categories and MIME types are unioned in either case.
        DesktopApp base = held.noDisplay && !app.noDisplay ? app : held;
        const DesktopApp& other = held.noDisplay && !app.noDisplay ? held : app;
        for (const QString& c : other.categories)
            if (!base.categories.contains(c))
                base.categories << c;
        for (const QString& m : other.mimeTypes)
            if (!base.mimeTypes.contains(m))
                base.mimeTypes << m;
        held = base;
    }

    QList<DesktopApp> out;
    for (const DesktopApp& app : std::as_const(merged)) {
        for (const QString& w : std::as_const(wanted)) {
            // The break adds each application once, even when several wanted types match. The
            // order stays the name order of the scan.
            if (app.mimeTypes.contains(w)) {
                out << app;
                break;
            }
        }
    }
    return out;
}

bool anyFor(const QString& mimeType)
{
    return !forMime(mimeType, false).isEmpty();
}

// Waits 3 s, then kills and waits 1 s more, so the call can block for up to 4 s. Stdout is
// returned whatever the exit code; a program that never starts gives an empty string.
QString defaultFor(const QString& mimeType)
{
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Success requires both a normal exit and exit code 0; a timeout or crash counts as failure.
bool setDefault(const DesktopApp& app, const QString& mimeType)
{
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("default"), app.id, mimeType});
    const bool finished = process.waitForFinished(5000);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void defaultForAsync(const QString& mimeType, QObject* context, std::function<void(const QString&)> done)
{
    runAsync<QString>(context, [mimeType] { return defaultFor(mimeType); }, std::move(done));
}

void setDefaultAsync(const DesktopApp& app, const QString& mimeType, QObject* context, std::function<void(bool)> done)
{
    runAsync<bool>(context, [app, mimeType] { return setDefault(app, mimeType); },
                   [done = std::move(done)](const bool& ok) {
                       if (done)
                           done(ok);
                   });
}

// Example: Exec "viewer %f" with paths a and b gives two commands, [viewer a] and [viewer b]. With
// %F or %U, or with no paths, there is a single command. With no file code at all, the paths are
// appended as extra arguments.
QList<QStringList> commandsFor(const DesktopApp& app, const QStringList& paths)
{
    const QStringList words = splitExec(app.exec);
    if (words.isEmpty())
        return {};
    bool many = false;
    bool one = false;
    for (const QString& w : words) {
        many = many || w.contains(QLatin1String("%F")) || w.contains(QLatin1String("%U"));
        one = one || w.contains(QLatin1String("%f")) || w.contains(QLatin1String("%u"));
    }
    QList<QStringList> commands;
    if (many || paths.isEmpty()) {
        commands << expandArgs(words, app, paths);
    } else if (!one) {
        commands << expandArgs(words, app, QStringList()) + paths;
    } else {
        for (const QString& path : paths)
            commands << expandArgs(words, app, QStringList{path});
    }
    commands.removeIf([](const QStringList& c) { return c.isEmpty(); });
    return commands;
}

// A terminal application is not started at all when no terminal emulator is found. Every command
// is tried even after one fails, and any failure makes the result false.
bool launch(const DesktopApp& app, const QStringList& paths, const QString& folder)
{
    const QList<QStringList> commands = commandsFor(app, paths);
    if (commands.isEmpty())
        return false;
    const QString workDir = app.workingDir.isEmpty() ? folder : app.workingDir;
    QStringList prefix;
    if (app.terminal) {
        prefix = terminalPrefix();
        if (prefix.isEmpty())
            return false;
    }
    bool all = true;
    for (const QStringList& command : commands) {
        const QStringList full = prefix + command;
        if (!QProcess::startDetached(full.constFirst(), full.mid(1), workDir))
            all = false;
    }
    return all;
}

// Only the file's own parent folder is compared. Application folders that are not directories are
// skipped.
bool inApplicationDir(const QString& path)
{
    const QString folder = resolvedFolder(QFileInfo(path).absolutePath());
    const QStringList dirs = applicationDirs();
    for (const QString& dir : dirs)
        if (QFileInfo(dir).isDir() && resolvedFolder(dir) == folder)
            return true;
    return false;
}

// When the file cannot be read, or no Exec line exists, the result is empty; the last Exec line
// wins. Codes other than the listed ones are kept as written, so "app --x=%f" gives app and --x=.
QStringList launcherCommand(const QString& path)
{
    bool opened = false;
    const auto lines = mainGroup(path, &opened);
    QString exec;
    for (const auto& kv : lines)
        if (kv.first == QLatin1String("Exec"))
            exec = kv.second;
    QStringList command;
    const QStringList words = splitExec(unescape(exec));
    for (const QString& word : words) {
        QString rewritten;
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar c = word.at(i);
            if (c == QLatin1Char('%') && i + 1 < word.size()) {
                const QChar code = word.at(i + 1);
                if (code == QLatin1Char('%')) {
                    rewritten += c;
                    ++i;
                    continue;
                }
                if (QStringView(u"fFuUiIcCkK").contains(code)) {
                    ++i;
                    continue;
                }
            }
            rewritten += c;
        }
        if (!rewritten.isEmpty())
            command << rewritten;
    }
    return command;
}

QString displayName(const QString& path)
{
    bool opened = false;
    return nameFrom(mainGroup(path, &opened));
}

// Returns the absolute path found on PATH, followed by the row's option when the row has one.
QStringList terminalPrefix()
{
    for (const TerminalRow& row : kTerminals) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(row.program));
        if (found.isEmpty())
            continue;
        QStringList prefix{found};
        if (row.option)
            prefix << QLatin1String(row.option);
        return prefix;
    }
    return {};
}

// x-terminal-emulator is tried first here, ahead of its place in the table order.
QStringList preferredTerminal()
{
    const QString debian = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
    if (!debian.isEmpty())
        return {debian, QStringLiteral("-e")};
    return terminalPrefix();
}

} // namespace DesktopApps
