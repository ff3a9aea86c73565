// Helpers of the metadata tests: run the real tools that make the fixtures
// (Python's standard library and mutagen, exiftool, ImageMagick, ffmpeg,
// flac, vorbis-tools, LibreOffice), split the extractor's text into lines,
// and compare its fields with what `exiftool -j -n -a -G1` (values without print conversion) reads from the same
// file.
#pragma once

#include "search/metadata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtEndian>

namespace MetaTools {

struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

inline Run run(const QString& program, const QStringList& args, const QString& workDir = QString())
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted(20000))
        return r;
    p.closeWriteChannel();
    p.waitForFinished(300000);
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Numbers as the bytes of a hand-built file.
template <typename T>
QByteArray bigEndian(T v)
{
    QByteArray b(qsizetype(sizeof(T)), '\0');
    qToBigEndian(v, b.data());
    return b;
}

template <typename T>
QByteArray littleEndian(T v)
{
    QByteArray b(qsizetype(sizeof(T)), '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray be16(quint16 v) { return bigEndian(v); }
inline QByteArray be32(quint32 v) { return bigEndian(v); }
inline QByteArray be64(quint64 v) { return bigEndian(v); }
inline QByteArray le16(quint16 v) { return littleEndian(v); }
inline QByteArray le32(quint32 v) { return littleEndian(v); }

// A byte string literal with its NULs ("Author\0Ana" whole).
template <qsizetype N>
QByteArray lit(const char (&s)[N])
{
    return QByteArray(s, N - 1);
}

inline bool have(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Runs a tool; a failure is printed with its error output.
inline bool tool(const QString& program, const QStringList& args, const QString& workDir = QString())
{
    const Run r = run(program, args, workDir);
    if (r.code != 0)
        qWarning().noquote() << program << args.join(QLatin1Char(' ')) << "failed:" << r.code << r.err;
    return r.code == 0;
}

// Runs a Python script with Debian's interpreter (so that Debian's mutagen
// and python-docx are found); `args` become sys.argv[1:].
inline bool python(const QString& script, const QStringList& args = QStringList(), const QString& workDir = QString())
{
    return tool(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args, workDir);
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The extractor's lines, without the final line feed's empty part.
inline QStringList lines(const QString& path)
{
    QStringList out = Search::metadataText(path).split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// Everything exiftool reads from `path`, keyed "Group1:Tag" (with -a,
// duplicates get distinct group names or come as arrays).
inline QJsonObject exiftool(const QString& path)
{
    const Run r = run(QStringLiteral("exiftool"),
                      {QStringLiteral("-j"), QStringLiteral("-n"), QStringLiteral("-a"), QStringLiteral("-G1"), QStringLiteral("-charset"),
                       QStringLiteral("utf8"), path});
    const QJsonArray a = QJsonDocument::fromJson(r.out).array();
    return a.isEmpty() ? QJsonObject() : a.first().toObject();
}

inline QStringList jsonTexts(const QJsonValue& v)
{
    QStringList out;
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            out << jsonTexts(e);
    } else if (v.isDouble()) {
        out << QString::number(v.toDouble(), 'g', 15);
    } else {
        out << v.toVariant().toString();
    }
    return out;
}

// One field that the extractor and exiftool are known to read differently.
struct Known {
    QString key;    // the extractor's key
    QString value;  // the extractor's value; empty for any
    QString reason; // why the two differ
};

// Compares every line "key: value" of the extractor with exiftool's tags of
// the same name (after `rename`, which maps the extractor's keys to
// exiftool's tag names; `groups` limits the groups looked at, empty for
// all). A field exiftool has no tag for is not compared; a field both read
// must agree with one of exiftool's values of that name (list items count
// one by one and joined by ", "). Returns the disagreements, and counts the
// compared fields in `compared`.
inline QStringList disagreements(const QString& path, const QHash<QString, QString>& rename,
                                 const QStringList& groups, const QList<Known>& known, int* compared)
{
    const QJsonObject tags = exiftool(path);
    QStringList bad;
    for (const QString& line : lines(path)) {
        const int colon = line.indexOf(QLatin1String(": "));
        if (colon < 0)
            continue;
        const QString key = line.left(colon);
        const QString value = line.mid(colon + 2);
        bool skip = false;
        for (const Known& k : known)
            skip = skip || (k.key == key && (k.value.isEmpty() || k.value == value));
        if (skip)
            continue;
        const QString tag = rename.value(key, key);
        QStringList candidates;
        for (auto it = tags.begin(); it != tags.end(); ++it) {
            const QString group = it.key().section(QLatin1Char(':'), 0, 0);
            const QString name = it.key().section(QLatin1Char(':'), 1);
            // "Comment-spa", "Title-x-default": language variants count too.
            // Tag names compared without letter case ("initial-creator",
            // "Initial-creator").
            if ((name.compare(tag, Qt::CaseInsensitive) != 0
                 && !name.startsWith(tag + QLatin1Char('-'), Qt::CaseInsensitive))
                || (!groups.isEmpty() && !groups.contains(group)))
                continue;
            const QStringList texts = jsonTexts(it.value());
            candidates << texts;
            if (texts.size() > 1)
                candidates << texts.join(QLatin1String(", "));
        }
        if (candidates.isEmpty())
            continue;
        ++*compared;
        // exiftool writes XML dates as "2024:01:02 03:04:05".
        static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d\\d)-(\\d\\d)T(.*)$"));
        const QString asExiftoolDate = QString(value).replace(isoDate, QStringLiteral("\\1:\\2:\\3 \\4"));
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        bool match = false;
        for (QString c : candidates) {
            bool candidateIsNumber = false;
            const double candidate = c.toDouble(&candidateIsNumber);
            match = match || c == asExiftoolDate || (isNumber && candidateIsNumber && candidate == number);
            // The extractor turns line breaks and tabs into spaces.
            c.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
            c.replace(QLatin1Char('\t'), QLatin1Char(' '));
            match = match || c.trimmed() == value;
        }
        if (!match)
            bad << QStringLiteral("%1: ours \"%2\", exiftool %3").arg(key, value, candidates.join(QLatin1String(" | ")));
    }
    return bad;
}

} // namespace MetaTools
