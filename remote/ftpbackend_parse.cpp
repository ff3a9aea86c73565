// The FTP backend's pure parts: cutting the control stream into replies and
// reading listings. They need no connection (tests and the fuzz target use
// them alone).
#include "remote/ftpbackend.h"

#include "fs/fileops.h"

#include <QRegularExpression>

#include <utility>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

const QStringList& monthTable()
{
    static const QStringList months = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    return months;
}

QString childPath(const QString& dir, const QString& name)
{
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

// The line with every lone surrogate (a byte kept from a name that is not
// UTF-8) replaced by U+FFFD, for the regular expressions, which refuse
// invalid UTF-16. Same length, so positions carry over to the line.
QString forMatching(const QString& line)
{
    QString out = line;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

} // namespace

// ---- Reply cutter ------------------------------------------------------------

FtpBackend::ReplyCutter::Result FtpBackend::ReplyCutter::next(int* code, QString* text)
{
    for (;;) {
        const int nl = m_buffer.indexOf('\n');
        if (nl < 0)
            return m_buffer.size() > kMaxLine ? Result::Overflow : Result::NeedMore;
        if (nl > kMaxLine)
            return Result::Overflow;
        QByteArray raw = m_buffer.left(nl);
        m_buffer.remove(0, nl + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromUtf8(raw);
        if (m_multiCode == 0) {
            if (line.size() < 3 || !isAsciiDigit(line.at(0)) || !isAsciiDigit(line.at(1)) || !isAsciiDigit(line.at(2)))
                continue;
            const int c = line.left(3).toInt();
            if (line.size() == 3) {
                *code = c;
                text->clear();
                return Result::Reply;
            }
            if (line.at(3) == QLatin1Char('-')) {
                m_multiCode = c;
                m_multiText = line.mid(4);
                continue;
            }
            *code = c;
            *text = line.mid(4);
            return Result::Reply;
        }
        if (line.size() >= 4 && line.at(3) == QLatin1Char(' ') && line.left(3).toInt() == m_multiCode
            && isAsciiDigit(line.at(0)) && isAsciiDigit(line.at(1)) && isAsciiDigit(line.at(2))) {
            *code = m_multiCode;
            *text = m_multiText + QLatin1Char('\n') + line.mid(4);
            m_multiCode = 0;
            m_multiText.clear();
            return Result::Reply;
        }
        m_multiText += QLatin1Char('\n') + line;
        if (m_multiText.size() > kMaxReply)
            return Result::Overflow;
    }
}

void FtpBackend::ReplyCutter::clear()
{
    m_buffer.clear();
    m_multiCode = 0;
    m_multiText.clear();
}

// ---- Listing parser ----------------------------------------------------------

VfsEntry FtpBackend::parseListLine(const QString& line, const QString& dir, const QDateTime& now)
{
    VfsEntry e;
    if (line.isEmpty())
        return e;
    const QString text = forMatching(line);

    static const QRegularExpression kDos(QStringLiteral(
        "^(\\d{2})-(\\d{2})-(\\d{2,4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.+)$"));
    const QRegularExpressionMatch dos = kDos.match(text);
    if (dos.hasMatch()) {
        const int month = dos.captured(1).toInt();
        const int day = dos.captured(2).toInt();
        int year = dos.captured(3).toInt();
        if (dos.captured(3).size() <= 2)
            year += year < 70 ? 2000 : 1900;
        int hour = dos.captured(4).toInt();
        const int minute = dos.captured(5).toInt();
        const QString half = dos.captured(6).toUpper();
        if (half == QLatin1String("PM") && hour < 12)
            hour += 12;
        else if (half == QLatin1String("AM") && hour == 12)
            hour = 0;
        const QDate date(year, month, day);
        const QTime time(hour, minute, 0);
        if (date.isValid() && time.isValid())
            e.modified = QDateTime(date, time);
        if (dos.captured(7) == QLatin1String("<DIR>")) {
            e.isDir = true;
        } else {
            bool ok = false;
            const qint64 size = dos.captured(7).toLongLong(&ok);
            e.size = ok ? size : 0;
        }
        e.name = line.mid(dos.capturedStart(8), dos.capturedLength(8)).trimmed();
    } else {
        static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
        const QStringList fields = text.split(kBlanks, Qt::SkipEmptyParts);
        if (fields.size() < 9 || fields.at(0).size() < 10)
            return VfsEntry();
        const QString& perms = fields.at(0);
        e.isSymLink = perms.startsWith(QLatin1Char('l'));
        // LIST hides what a link leads to: it is offered as a folder, and
        // opening it falls back to the file when it cannot be listed.
        e.isDir = perms.startsWith(QLatin1Char('d')) || e.isSymLink;
        e.permissions = perms;
        bool sizeOk = false;
        const qint64 size = fields.at(4).toLongLong(&sizeOk);
        e.size = sizeOk && size > 0 ? size : 0;

        const int month = monthTable().indexOf(fields.at(5).left(3).toLower()) + 1;
        bool dayOk = false;
        const int day = fields.at(6).toInt(&dayOk);
        if (dayOk && month > 0 && day >= 1) {
            const QString& third = fields.at(7);
            if (third.contains(QLatin1Char(':'))) {
                const QTime time = QTime::fromString(third, QStringLiteral("H:mm"));
                const int year = now.date().year();
                // The most recent year, up to a day ahead of now, in which
                // the date exists (29 February included).
                QDateTime when(QDate(year, month, day), time);
                if (!when.isValid() || when > now.addDays(1))
                    when = QDateTime(QDate(year - 1, month, day), time);
                if (time.isValid() && when.isValid())
                    e.modified = when;
            } else {
                bool yearOk = false;
                const int year = third.toInt(&yearOk);
                const QDate date(yearOk ? year : 0, month, day);
                if (date.isValid())
                    e.modified = QDateTime(date, QTime(0, 0));
            }
        }

        // The name: what follows the first eight fields, inner blanks kept.
        int i = 0;
        const int n = line.size();
        for (int field = 0; field < 8; ++field) {
            while (i < n && line.at(i).isSpace())
                ++i;
            while (i < n && !line.at(i).isSpace())
                ++i;
        }
        QString name = line.mid(i).trimmed();
        if (e.isSymLink) {
            const int arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow >= 0)
                name.truncate(arrow);
        }
        e.name = name;
    }
    if (e.name.isEmpty())
        return VfsEntry();
    e.path = childPath(dir, e.name);
    return e;
}

QList<VfsEntry> FtpBackend::parseListing(const QByteArray& bytes, const QString& dir, const QDateTime& now,
                                         QStringList* refused)
{
    QList<VfsEntry> entries;
    // Line by line as bytes: a name keeps the server's bytes even where
    // they are not UTF-8 (FileOps::decodePath).
    const QList<QByteArray> parts = bytes.split('\n');
    for (const QByteArray& part : parts) {
        const QString line = FileOps::decodePath(part).trimmed();
        if (line.isEmpty())
            continue;
        VfsEntry e = parseListLine(line, dir, now);
        if (e.name.isEmpty() || e.name == QLatin1String(".") || e.name == QLatin1String(".."))
            continue; // no entry, or the folder itself and its parent
        // A name that is no single entry of this folder is left out: it
        // could lead elsewhere when used as a path.
        if (e.name.contains(QLatin1Char('/')) || e.name.contains(QChar(0))) {
            if (refused)
                refused->append(e.name);
            continue;
        }
        entries.append(std::move(e));
    }
    return entries;
}
