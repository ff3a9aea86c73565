/*
 * Adds the window classes returned by tznClasses to the exclusion lists of the KWin scripts the
 * user has enabled, by editing kwinrc. installedScripts and schema find each script's settings,
 * isExclusionList picks the list-like ones, and pending uses groupValue, splitList, decode and
 * escape to build the new raw values it returns as Exclusion records. apply then writes those
 * records into kwinrc. exemptInBackground runs the whole chain on a pool thread; it keeps a record
 * in QSettings of each "script/key" pair it changed, so a pair is handled at most once, and then
 * asks KWin to reload its configuration.
 */
#include "desktop/windowscripts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>
#include <QXmlStreamReader>

namespace WindowScripts {

namespace {

// A QSettings list of "scriptId/entryName" strings already written; pending skips these, so an
// entry the user edits back is not changed again.
const QLatin1String kHandledKey("windowScripts/handled");
const QLatin1String kPluginsGroup("Plugins");
// Prefix of a script's kwinrc group: the script with id "x" keeps its settings under "[Script-x]".
const QLatin1String kScriptGroup("Script-");
// Used separately for each wait on the reload process: start, finish, and the wait after a kill.
constexpr int kReloadTimeoutMs = 10000;

// An installed script: `id` comes from its metadata, or is its folder name when the metadata names
// none; `path` is the script's folder.
struct Script {
    QString id;
    bool enabledByDefault = false;
    QString path;
};

// One setting from a script's config schema: its name, its type attribute as written (e.g.
// "String", "StringList") and the text of its default element.
struct Entry {
    QString name;
    QString type;
    QString defaultValue;
};

// Escapes backslash, newline, tab and carriage return, plus a leading space as "\s", so the text
// can stand as a raw kwinrc value. Example: " a<tab>b" becomes the characters \sa\tb.
QString escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QLatin1String("\\s"));
    return out;
}

// Undoes escape: "\n", "\t", "\r" and "\s" give their characters, and any other escaped character
// stands for itself ("\," gives ","). A lone backslash at the end is kept as it is.
QString decode(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 's': out += QLatin1Char(' '); break;
        default: out += next;
        }
    }
    return out;
}

// A raw list value cut at the commas that no backslash escapes, each item
// decoded afterwards (so "\," stays a comma inside its item).
QStringList splitList(const QString& raw)
{
    QStringList items;
    QString current;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            current += c;
            current += raw.at(++i);
        } else if (c == QLatin1Char(',')) {
            items << decode(current);
            current.clear();
        } else {
            current += c;
        }
    }
    items << decode(current);
    return items;
}

// Treats an entry as an exclusion list only when it is a String or StringList whose name starts
// with black/block/deny/exclu/ignor/skip and mentions no caption, title, role or name. The name
// must also mention class/app/program/window, or the default must name a KDE shell component.
// Examples: "blacklistClasses" passes; "ignoreTitles" fails; "skipList" passes only when its
// default holds, say, "krunner".
bool isExclusionList(const Entry& entry)
{
    if (entry.type != QLatin1String("String") && entry.type != QLatin1String("StringList"))
        return false;
    static const QRegularExpression start(QStringLiteral("^(black|block|deny|exclu|ignor|skip)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression names(QStringLiteral("caption|title|role|name"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression programs(QStringLiteral("class|app|program|window"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression components(
        QStringLiteral("org\\.kde\\.|plasmashell|krunner|spectacle|ksmserver|yakuake|\\bkwin\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (!start.match(entry.name).hasMatch() || names.match(entry.name).hasMatch())
        return false;
    return programs.match(entry.name).hasMatch() || components.match(entry.defaultValue).hasMatch();
}

// Reads every script folder in each search folder. metadata.json wins over metadata.desktop, and a
// folder with neither is skipped. When the same id turns up again, the first folder searched keeps
// it, so the earlier (user) location overrides later system ones.
QList<Script> installedScripts(const QStringList& folders)
{
    QList<Script> out;
    QStringList seen;
    for (const QString& folder : folders) {
        const QStringList subs = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& sub : subs) {
            Script s;
            s.path = folder + QLatin1Char('/') + sub;
            s.id = sub;
            QFile json(s.path + QStringLiteral("/metadata.json"));
            QFile desktop(s.path + QStringLiteral("/metadata.desktop"));
            if (json.open(QIODevice::ReadOnly)) {
                // A missing or unparsable metadata.json still counts: the id stays the folder name
                // and enabledByDefault stays false.
                const QJsonObject plugin = QJsonDocument::fromJson(json.readAll()).object().value(QLatin1String("KPlugin")).toObject();
                const QString id = plugin.value(QLatin1String("Id")).toString();
                if (!id.isEmpty())
                    s.id = id;
                s.enabledByDefault = plugin.value(QLatin1String("EnabledByDefault")).toBool(false);
            } else if (desktop.open(QIODevice::ReadOnly)) {
                const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
                const QLatin1String idKey("X-KDE-PluginInfo-Name=");
                const QLatin1String enabledKey("X-KDE-PluginInfo-EnabledByDefault=");
                for (const QString& line : lines) {
                    if (line.startsWith(idKey))
                        s.id = line.mid(idKey.size()).trimmed();
                    else if (line.startsWith(enabledKey))
                        s.enabledByDefault = line.mid(enabledKey.size()).trimmed() == QLatin1String("true");
                }
            } else {
                continue;
            }
            if (seen.contains(s.id))
                continue;
            seen << s.id;
            out << s;
        }
    }
    return out;
}

// Collects the entries of the script's contents/config/main.xml in document order; an entry
// without a default element keeps an empty default. An unreadable file gives an empty list.
QList<Entry> schema(const QString& scriptFolder)
{
    QList<Entry> out;
    QFile file(scriptFolder + QStringLiteral("/contents/config/main.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    Entry current;
    bool inEntry = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("entry")) {
                current = Entry{xml.attributes().value(QLatin1String("name")).toString(),
                                xml.attributes().value(QLatin1String("type")).toString(), QString()};
                inEntry = true;
            } else if (inEntry && xml.name() == QLatin1String("default")) {
                current.defaultValue = xml.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement && inEntry && xml.name() == QLatin1String("entry")) {
            out << current;
            inEntry = false;
        }
    }
    return out;
}

// The value of `key` in `group`; `found` tells whether the group held it.
QString groupValue(const QStringList& lines, const QString& group, const QString& key, bool* found)
{
    *found = false;
    QString current;
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            current = t.mid(1, t.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (current != group || eq < 1 || line.left(eq).trimmed() != key)
            continue;
        *found = true;
        return line.mid(eq + 1).trimmed();
    }
    return QString();
}

// Picks the separator an existing list uses, preferring newline, then comma, then semicolon; empty
// when the text has none of them.
QString separatorIn(const QString& text)
{
    if (text.contains(QLatin1Char('\n')))
        return QStringLiteral("\n");
    if (text.contains(QLatin1Char(',')))
        return QStringLiteral(",");
    if (text.contains(QLatin1Char(';')))
        return QStringLiteral(";");
    return QString();
}

// An item covers a class when, trimmed, it equals the class, or when it holds "*" and its
// case-sensitive wildcard matches the whole class (e.g. "foo*" covers "foobar").
bool covers(const QStringList& items, const QString& cls)
{
    for (const QString& item : items) {
        const QString t = item.trimmed();
        if (t == cls)
            return true;
        if (t.contains(QLatin1Char('*'))
            && QRegularExpression::fromWildcard(t, Qt::CaseSensitive).match(cls).hasMatch())
            return true;
    }
    return false;
}

// One "kwin/scripts" folder for each generic data location, in QStandardPaths' search order, with
// the writable user location first.
QStringList scriptFolders()
{
    QStringList out;
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& d : data)
        out << d + QStringLiteral("/kwin/scripts");
    return out;
}

// XDG_CURRENT_DESKTOP is a colon-separated list, so "X:KDE" counts as KDE; the match ignores case
// and surrounding spaces.
bool onKde()
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    for (const QString& d : desktops)
        if (d.trimmed().compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The whole start-up work; runs on a pool thread.
void exemptNow()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Without a config or data location there is no kwinrc to edit and no place for the backup.
    if (config.isEmpty() || data.isEmpty())
        return;
    const QString configPath = config + QStringLiteral("/kwinrc");
    QSettings settings;
    QStringList handled = settings.value(kHandledKey).toStringList();
    const QList<Exclusion> changes = pending(configPath, scriptFolders(), handled);
    if (changes.isEmpty())
        return;
    // Nothing is recorded as handled unless the write succeeds, so a failed write is tried again
    // on the next start.
    if (!apply(configPath, changes, data + QStringLiteral("/respaldos/kwinrc"), nullptr))
        return;
    for (const Exclusion& e : changes)
        handled << e.script + QLatin1Char('/') + e.key;
    settings.setValue(kHandledKey, handled);
    settings.sync();
    QProcess reload;
    reload.setStandardInputFile(QProcess::nullDevice());
    reload.setProcessChannelMode(QProcess::ForwardedChannels);
    reload.start(QStringLiteral("dbus-send"),
                 {QStringLiteral("--session"), QStringLiteral("--type=method_call"), QStringLiteral("--dest=org.kde.KWin"),
                  QStringLiteral("/KWin"), QStringLiteral("org.kde.KWin.reconfigure")});
    // If dbus-send starts but does not finish in time, it is killed and reaped so the pool thread
    // is not held. When it never starts, there is nothing to wait for.
    if (reload.waitForStarted(kReloadTimeoutMs) && !reload.waitForFinished(kReloadTimeoutMs)) {
        reload.kill();
        reload.waitForFinished(kReloadTimeoutMs);
    }
}

} // namespace

QStringList tznClasses()
{
    return {QStringLiteral("org.tessarine.TessaRine"), QStringLiteral("Tessa-Rine")};
}

// Returns nothing when kwinrc does not exist. An unreadable kwinrc is read as empty, so every
// setting falls back to the script's defaults.
QList<Exclusion> pending(const QString& configPath, const QStringList& scriptFolders, const QStringList& handled)
{
    QList<Exclusion> out;
    if (!QFileInfo::exists(configPath))
        return out;
    QStringList lines;
    QFile file(configPath);
    if (file.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList classes = tznClasses();
    const QList<Script> scripts = installedScripts(scriptFolders);
    for (const Script& script : scripts) {
        bool found = false;
        const QString enabled = groupValue(lines, kPluginsGroup, script.id + QStringLiteral("Enabled"), &found);
        // An explicit "<id>Enabled" in [Plugins] decides, and only the exact value "true" enables;
        // without it the script's own default decides.
        if (!(found ? enabled == QLatin1String("true") : script.enabledByDefault))
            continue;
        const QString group = kScriptGroup + script.id;
        const QList<Entry> entries = schema(script.path);
        for (const Entry& entry : entries) {
            if (!isExclusionList(entry) || handled.contains(script.id + QLatin1Char('/') + entry.name))
                continue;
            QString raw = groupValue(lines, group, entry.name, &found);
            // A setting absent from kwinrc starts from the escaped, trimmed schema default, so
            // appending to it also keeps the items the default already lists.
            if (!found)
                raw = escape(entry.defaultValue.trimmed());
            QStringList items;
            QString separator;
            if (entry.type == QLatin1String("StringList")) {
                items = splitList(raw);
                separator = QStringLiteral(",");
            } else {
                const QString value = decode(raw);
                separator = separatorIn(value);
                // A plain String without a separator of its own borrows one from its default, then
                // falls back to newline. Example: raw "krunner" with default "krunner,yakuake"
                // uses ",", giving "krunner,A,B" for classes A and B.
                if (separator.isEmpty())
                    separator = separatorIn(entry.defaultValue);
                if (separator.isEmpty())
                    separator = QStringLiteral("\n");
                items = value.split(separator);
            }
            // The new value is the raw text with the missing classes appended, so the existing
            // text keeps its escaping exactly as stored.
            QString value = raw;
            for (const QString& cls : classes) {
                if (covers(items, cls))
                    continue;
                if (!value.isEmpty())
                    value += escape(separator);
                value += escape(cls);
            }
            // Only settings that actually gain a class become records, so a list that already
            // covers both classes is left alone.
            if (value != raw)
                out << Exclusion{script.id, entry.name, value};
        }
    }
    return out;
}

// Returns true without touching the file for an empty list. On failure, `error` (when not null)
// gets a message and kwinrc keeps its old content.
bool apply(const QString& configPath, const QList<Exclusion>& exclusions, const QString& backupPath, QString* error)
{
    if (exclusions.isEmpty())
        return true;
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray content = file.readAll();
    file.close();
    // The backup is made only when none exists yet, not even a dangling link, so it keeps kwinrc
    // as it was before the first change. A failed copy stops the call before any edit.
    if (!backupPath.isEmpty() && !QFileInfo::exists(backupPath) && !QFileInfo(backupPath).isSymLink()) {
        QDir().mkpath(QFileInfo(backupPath).absolutePath());
        if (!QFile::copy(configPath, backupPath)) {
            if (error)
                *error = QStringLiteral("no se pudo copiar %1").arg(backupPath);
            return false;
        }
    }
    QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (const Exclusion& e : exclusions) {
        const QString newLine = e.key + QLatin1Char('=') + e.value;
        const QString header = QLatin1Char('[') + kScriptGroup + e.script + QLatin1Char(']');
        qsizetype headerAt = -1;
        for (qsizetype i = 0; i < lines.size() && headerAt < 0; ++i)
            if (lines.at(i).trimmed() == header)
                headerAt = i;
        if (headerAt < 0) {
            // A missing group is appended at the end after one blank line, with the trailing empty
            // lines dropped first so blank lines do not pile up.
            while (!lines.isEmpty() && lines.constLast().isEmpty())
                lines.removeLast();
            lines << QString() << header << newLine;
            continue;
        }
        bool replaced = false;
        // Searches only up to the next group header; the first line with the key is replaced, and
        // when none is found the key goes right below the header.
        for (qsizetype i = headerAt + 1; i < lines.size() && !replaced; ++i) {
            const QString t = lines.at(i).trimmed();
            if (t.startsWith(QLatin1Char('[')))
                break;
            const qsizetype eq = lines.at(i).indexOf(QLatin1Char('='));
            if (eq >= 1 && lines.at(i).left(eq).trimmed() == e.key) {
                lines[i] = newLine;
                replaced = true;
            }
        }
        if (!replaced)
            lines.insert(headerAt + 1, newLine);
    }
    // QSaveFile writes a new file and renames it over kwinrc on commit, so a failed write leaves
    // the old file intact.
    QSaveFile out(configPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(QLatin1Char('\n')).toUtf8()) < 0 || !out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

// Returns at once: nothing happens outside KDE, and on KDE the work runs on the global thread
// pool.
void exemptInBackground()
{
    if (!onKde())
        return;
    QThreadPool::globalInstance()->start([] { exemptNow(); });
}

} // namespace WindowScripts
