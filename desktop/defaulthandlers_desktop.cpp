// DefaultHandlers: the desktop side of the roles. The folder role and the
// protocol roles make the program's own desktop entry the default of their
// MIME type in the user's MIME applications lists; the entry file and every
// list entry changed are journaled ("F" and "X" entries) before they are
// written, and given back only while they still hold what the program put.
#include "desktop/defaulthandlers_p.h"

#include "desktop/mimeapps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace DefaultHandlers {

namespace {

// The entry sits in the applications folder under the user data home, where the desktop looks it
// up by desktopId().
QString entryPath()
{
    return MimeApps::Dirs::fromEnvironment().dataHome + QStringLiteral("/applications/") + desktopId();
}

// The program's path as one argument of an Exec value: quoted only where
// the desktop entry format asks for it, "%" doubled, then the string
// escapes of the format.
QString execArgument(const QString& path)
{
    // Any one of these characters anywhere in the path makes the whole argument quoted; a path
    // with none of them, such as /usr/bin/tr, is written bare.
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    for (const QChar c : path)
        quote = quote || kReserved.contains(c);
    // Inside quotes only the double quote, backtick, dollar and backslash take a backslash; "%" is
    // doubled either way, so /a%b becomes /a%%b.
    QString word;
    for (const QChar c : path) {
        if (c == QLatin1Char('%'))
            word += QStringLiteral("%%");
        else if (quote && QStringView(u"\"`$\\").contains(c))
            word += QLatin1Char('\\') + c;
        else
            word += c;
    }
    if (quote)
        word = QLatin1Char('"') + word + QLatin1Char('"');
    // The string escapes run after quoting, so the backslashes added above are doubled too: /a$b
    // is quoted as "/a\$b" and stored as "/a\\$b". Backslashes are replaced first so the \n, \t
    // and \r added next keep a single one.
    word.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    word.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    word.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    word.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return word;
}

// False when the file cannot be opened, which callers take as the file not existing; `data` is
// then left as it was.
bool readFile(const QString& path, QByteArray* data)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *data = f.readAll();
    return true;
}

// Missing parent folders are made first; QSaveFile replaces the old file only on commit, so a
// short write or failed flush discards the new text and leaves the old file in place.
bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// The program's desktop entry as it should be; journaled in kDesktop
// before it is written.
bool ensureEntry(const Hives& hives)
{
    const QString path = entryPath();
    const QByteArray text = desktopEntryText();
    QByteArray current;
    const bool existed = readFile(path, &current);
    // An entry already identical gets no record, so repeated takes add nothing to the journal.
    if (existed && current == text)
        return true;
    // Recorded as an "F" entry with whether the file existed and its previous bytes in base64, and
    // saved before the write, so an interrupted write can still be given back.
    Journal journal = loadJournal(hives.user, kDesktop);
    journal.values.append(QJsonObject{{QStringLiteral("h"), QStringLiteral("F")},
                                      {QStringLiteral("k"), path},
                                      {QStringLiteral("n"), QString()},
                                      {QStringLiteral("habia"), existed},
                                      {QStringLiteral("tipo"), 0},
                                      {QStringLiteral("antes"), QString::fromLatin1(current.toBase64())},
                                      {QStringLiteral("puse"), QString::fromUtf8(text)}});
    saveJournal(hives.user, kDesktop, journal);
    if (writeFile(path, text))
        return true;
    // The write failed, so the record just added names nothing changed and is dropped again.
    journal.values.removeLast();
    saveJournal(hives.user, kDesktop, journal);
    return false;
}

// A list value without the program's id.
QString withoutProgram(const QString& value)
{
    // Empty items and blanks around ids are dropped and every kept id ends in ';': with P the
    // program's id, " a.desktop;;P; b.desktop" gives "a.desktop;b.desktop;".
    QString out;
    const QStringList items = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QString t = item.trimmed();
        if (!t.isEmpty() && t != desktopId())
            out += t + QLatin1Char(';');
    }
    return out;
}

} // namespace

QString desktopId()
{
    return QStringLiteral("org.tessarine.TessaRine.desktop");
}

// Protocol roles give x-scheme-handler/ plus their key, e.g. Sftp gives x-scheme-handler/sftp; the
// search verb gives an empty type.
QString desktopType(Role role)
{
    switch (role) {
    case FileManager:
        return QStringLiteral("inode/directory");
    case Ftp:
    case Sftp:
    case Ssh:
        return QStringLiteral("x-scheme-handler/") + key(role);
    case SearchVerb:
        break;
    }
    return QString();
}

// Built from the running program's path each call, so once that path changes ensureEntry finds the
// file different and journals and rewrites it.
QByteArray desktopEntryText()
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=%1\n"
                                  "Comment=Gestor de archivos de hasta cuatro paneles, con FTP y SFTP\n"
                                  "Exec=%2 %U\n"
                                  "Terminal=false\n"
                                  "Categories=System;FileTools;FileManager;\n"
                                  "MimeType=inode/directory;x-scheme-handler/ftp;x-scheme-handler/sftp;"
                                  "x-scheme-handler/ssh;\n")
                       .arg(kAppName, execArgument(programPath()));
    return text.toUtf8();
}

bool takeDesktop(const Hives& hives, Role role, Journal& journal)
{
    const QString type = desktopType(role);
    // Other profiles and the search verb have nothing to change on the desktop and count as
    // success.
    if (!hives.currentUser || type.isEmpty())
        return true;
    // The entry file is written before any list, so no list is made to name an entry that is not
    // there.
    if (!ensureEntry(hives))
        return false;
    const MimeApps::Dirs dirs = MimeApps::Dirs::fromEnvironment();
    const QStringList lists = MimeApps::userFilesToWrite(dirs, type);
    for (const QString& list : lists) {
        const QString old = MimeApps::valueIn(list, type);
        // A list already naming the program first gets no record, so it is neither changed now nor
        // given back later.
        if (MimeApps::firstOf(old) == desktopId())
            continue;
        const QString value = MimeApps::withFirst(desktopId(), old);
        // "habia" says whether the list had any value for the type; "antes" keeps that value as
        // base64 UTF-8. The record is saved in the role's journal before the list changes.
        journal.values.append(QJsonObject{{QStringLiteral("h"), QStringLiteral("X")},
                                          {QStringLiteral("k"), list},
                                          {QStringLiteral("n"), type},
                                          {QStringLiteral("habia"), !old.isEmpty()},
                                          {QStringLiteral("tipo"), 0},
                                          {QStringLiteral("antes"), QString::fromLatin1(old.toUtf8().toBase64())},
                                          {QStringLiteral("puse"), value}});
        saveJournal(hives.user, key(role), journal);
        // Only the failed list's record is dropped; lists changed earlier in this loop keep theirs
        // and stay on record.
        if (!MimeApps::setValueIn(list, type, value)) {
            journal.values.removeLast();
            saveJournal(hives.user, key(role), journal);
            return false;
        }
    }
    return true;
}

bool undoDesktop(const QJsonObject& entry)
{
    const QString path = entry.value(QStringLiteral("k")).toString();
    const QString puse = entry.value(QStringLiteral("puse")).toString();
    // "antes" holds the raw file bytes for "F" entries and the UTF-8 of the old list value for "X"
    // entries.
    const QByteArray antes = QByteArray::fromBase64(entry.value(QStringLiteral("antes")).toString().toLatin1());
    const bool habia = entry.value(QStringLiteral("habia")).toBool();
    // A missing or edited entry file counts as given back; otherwise it gets its old bytes back if
    // it existed before, else it is removed.
    if (hiveOf(entry) == QLatin1Char('F')) {
        QByteArray current;
        if (!readFile(path, &current) || current != puse.toUtf8())
            return true; // gone, or changed by someone else
        return habia ? writeFile(path, antes) : QFile::remove(path);
    }
    const QString type = entry.value(QStringLiteral("n")).toString();
    const QString current = MimeApps::valueIn(path, type);
    // A default someone else chose since stays.
    if (MimeApps::firstOf(current) != desktopId())
        return true;
    // An unchanged value gets its old value back; if it changed but the program is still first,
    // only the program's id is taken out, so "P;b;" with P the program's id becomes "b;".
    if (current == puse)
        return MimeApps::setValueIn(path, type, QString::fromUtf8(antes));
    return MimeApps::setValueIn(path, type, withoutProgram(current));
}

// True for the search verb, which has no desktop default to compare.
bool desktopIsOurs(Role role)
{
    const QString type = desktopType(role);
    return type.isEmpty() || MimeApps::defaultFor(MimeApps::Dirs::fromEnvironment(), type) == desktopId();
}

} // namespace DefaultHandlers
