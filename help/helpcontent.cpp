/*
 * Reads the manual from the resource tree and gives the text forms that the index and search
 * compare. manual() reads the Spanish sections file and lays the language's titles over it. It
 * gathers page ids from both folders and loads each page through topic(), which tries the language
 * and then Spanish. Each page is then filed under its section. The header readers handle a small
 * line-based subset of YAML, not the full syntax.
 */
#include "help/helpcontent.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <climits>

namespace HelpContent {
namespace {

const QString kFallback = QStringLiteral("es");

// Strips one pair of matching outer quotes after trimming: 'a b' gives a b, while a lone or
// mismatched quote is returned as it is.
QString unquote(const QString& s)
{
    const QString t = s.trimmed();
    if (t.size() >= 2
        && ((t.startsWith(u'"') && t.endsWith(u'"')) || (t.startsWith(u'\'') && t.endsWith(u'\''))))
        return t.mid(1, t.size() - 2);
    return t;
}

QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QList<Section> readSections(const QString& lang)
{
    QList<Section> sections;
    const QString text = readFile(QStringLiteral(":/help/%1/sections.yaml").arg(lang));
    // Only "- id:" lines open a section, and each "title:" line sets the title of the last one
    // opened. A title before any id is ignored. Example: "- id: files" then "title: Archivos"
    // gives one section.
    for (const QString& raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("- id:"))) {
            Section s;
            s.id = unquote(line.mid(5));
            sections.append(s);
        } else if (line.startsWith(QLatin1String("title:")) && !sections.isEmpty()) {
            sections.last().title = unquote(line.mid(6));
        }
    }
    return sections;
}

QStringList topicIds(const QString& lang)
{
    QStringList ids;
    const QStringList files = QDir(QStringLiteral(":/help/%1").arg(lang))
                                  .entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Unsorted);
    for (const QString& name : files)
        ids.append(name.chopped(3));
    return ids;
}

// "[a, "b, c", 'd']": items split at commas outside quotes, quotes removed,
// each trimmed, empty ones dropped.
QStringList inlineList(QString value)
{
    if (value.startsWith(u'['))
        value.remove(0, 1);
    if (value.endsWith(u']'))
        value.chop(1);
    QStringList items;
    QString current;
    QChar quote;
    auto finish = [&] {
        const QString item = current.trimmed();
        if (!item.isEmpty())
            items.append(item);
        current.clear();
    };
    for (QChar c : std::as_const(value)) {
        // Inside a quote only the same mark ends it, so commas and the other quote kind are kept;
        // an unclosed quote takes the rest of the value into one item.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                current.append(c);
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u',') {
            finish();
        } else {
            current.append(c);
        }
    }
    finish();
    return items;
}

int readOrder(const QString& value)
{
    bool ok = false;
    // A value that is not a base-10 integer, or that lies outside int, gives 0: "7" gives 7, while
    // "x" and "9999999999" give 0.
    const qlonglong n = value.toLongLong(&ok, 10);
    if (!ok || n < INT_MIN || n > INT_MAX)
        return 0;
    return int(n);
}

bool dropsMarks(QChar::Script script)
{
    return script == QChar::Script_Latin || script == QChar::Script_Greek || script == QChar::Script_Cyrillic
        || script == QChar::Script_Hebrew || script == QChar::Script_Arabic;
}

} // namespace

QStringList languages()
{
    return {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("fr"),
            QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("ru"), QStringLiteral("zh"),
            QStringLiteral("ja"), QStringLiteral("ar"), QStringLiteral("ko"), QStringLiteral("hi"),
            QStringLiteral("nl"), QStringLiteral("he"), QStringLiteral("tr"), QStringLiteral("eo")};
}

QList<Section> manual(const QString& lang)
{
    QList<Section> sections = readSections(kFallback);
    const QList<Section> own = readSections(lang);
    // A language's title wins only for ids that the Spanish file has, and only when it is
    // non-empty; sections found only in the language's file are never added.
    for (Section& s : sections) {
        for (const Section& o : own) {
            if (o.id == s.id) {
                if (!o.title.isEmpty())
                    s.title = o.title;
                break;
            }
        }
    }

    // Spanish ids come first, then ids found only in the language's folder, so a language can add
    // pages of its own.
    QStringList ids = topicIds(kFallback);
    for (const QString& id : topicIds(lang))
        if (!ids.contains(id))
            ids.append(id);

    for (const QString& id : std::as_const(ids)) {
        const Topic t = topic(lang, id);
        // Left out: ids for which neither language has a page that parses, and pages whose section
        // id matches no section.
        if (t.id.isEmpty())
            continue;
        for (Section& s : sections) {
            if (s.id == t.section) {
                s.topics.append(t);
                break;
            }
        }
    }
    for (Section& s : sections)
        std::stable_sort(s.topics.begin(), s.topics.end(),
                         [](const Topic& a, const Topic& b) { return a.order < b.order; });
    return sections;
}

Topic topic(const QString& lang, const QString& id)
{
    for (const QString& l : {lang, kFallback}) {
        const QString text = readFile(QStringLiteral(":/help/%1/%2.md").arg(l, id));
        Topic t;
        if (!text.isEmpty() && parseTopic(text, &t, nullptr)) {
            t.language = l;
            return t;
        }
    }
    return Topic();
}

bool parseTopic(const QString& source, Topic* topic, QString* error)
{
    auto fail = [error](const char* message) {
        if (error)
            *error = QString::fromUtf8(message);
        return false;
    };
    QString text = source;
    // CRLF is turned into LF first, so the "---\n" and "\n---" tests also work on files with
    // Windows line endings.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!text.startsWith(QLatin1String("---\n")))
        return fail("falta el encabezado YAML");
    // The search starts at the opening line's newline, so "---\n---" closes at once with an empty
    // header. Example: "---\nid: a\n---\nbody" gives close 9 and header "id: a".
    const qsizetype close = text.indexOf(QLatin1String("\n---"), 3);
    if (close < 0)
        return fail("el encabezado YAML no se cierra");
    const QString header = close > 4 ? text.mid(4, close - 4) : QString();

    Topic t;
    QStringList* block = nullptr;
    for (const QString& raw : header.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // A "- " line belongs to the list key that opened a block. Any later key line ends the
        // block; lines with no colon leave it open.
        if (block && line.startsWith(QLatin1String("- "))) {
            block->append(unquote(line.mid(2)));
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            continue;
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        block = nullptr;
        if (key == QLatin1String("id")) {
            t.id = unquote(value);
        } else if (key == QLatin1String("title")) {
            t.title = unquote(value);
        } else if (key == QLatin1String("section")) {
            t.section = unquote(value);
        } else if (key == QLatin1String("order")) {
            t.order = readOrder(value);
        } else if (key == QLatin1String("keywords") || key == QLatin1String("index_terms")) {
            // An inline value replaces the list while block items append to it, so a repeated key
            // behaves differently in each form.
            QStringList& list = key == QLatin1String("keywords") ? t.keywords : t.index_terms;
            if (value.isEmpty())
                block = &list;
            else
                list = inlineList(value);
        }
    }
    if (t.id.isEmpty())
        return fail("falta id");
    if (t.title.isEmpty())
        return fail("falta title");
    if (t.section.isEmpty())
        return fail("falta section");

    // The body starts after the end of the closing line, or stays empty when no newline follows
    // it; in the example, lineEnd is 13 and the body is "body".
    const qsizetype lineEnd = text.indexOf(u'\n', close + 1);
    if (lineEnd >= 0)
        t.body = text.mid(lineEnd + 1).trimmed();
    *topic = t;
    return true;
}

QString termText(const QString& term)
{
    return term.section(u'|', 0, 0).trimmed();
}

bool opensOutside(const QUrl& url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

QString linkedPage(const QUrl& url)
{
    if (opensOutside(url))
        return QString();
    // Example: "../pages/search.md#top" gives the path "../pages/search.md", then "search"; a path
    // without "/" is kept whole, since lastIndexOf gives -1.
    QString path = url.path(QUrl::FullyDecoded);
    if (path.endsWith(QLatin1String(".md")))
        path.chop(3);
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString normalized(const QString& text, QList<int>* positions)
{
    QString out;
    out.reserve(text.size());
    if (positions) {
        positions->clear();
        positions->reserve(text.size());
    }
    QChar::Script script = QChar::Script_Common;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const int source = int(i);
        const QChar first = text.at(i);
        i += len;
        // ASCII decomposes to itself and folds to lower case: the common
        // case of every page, kept off the Unicode tables.
        if (len == 1 && first.unicode() < 0x80) {
            const char16_t u = first.unicode();
            const bool letter = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
            // An ASCII letter sets the script to Latin and anything else in ASCII sets Common. So
            // "e" followed by a lone U+0301 loses the accent, while a mark after a digit is kept.
            script = letter ? QChar::Script_Latin : QChar::Script_Common;
            out.append(u >= 'A' && u <= 'Z' ? QChar(u + 32) : first);
            if (positions)
                positions->append(source);
            continue;
        }
        const QString decomposed = text.mid(source, len).normalized(QString::NormalizationForm_KD);
        for (QChar unit : decomposed) {
            const QChar::Category category = unit.category();
            // Marks take the script of the base before them instead of their own. Example: "É"
            // decomposes to "E" plus U+0301, the mark is dropped, and "e" maps to position 0.
            if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing) {
                if (dropsMarks(script))
                    continue;
            } else {
                script = unit.script();
            }
            // Folding may yield more than one unit; every unit gets the same source index.
            const QString folded = QString(unit).toCaseFolded();
            out.append(folded);
            if (positions)
                for (qsizetype k = 0; k < folded.size(); ++k)
                    positions->append(source);
        }
    }
    return out;
}

QStringList alphabet(const QString& lang)
{
    static const QHash<QString, QString> letters = {
        {QStringLiteral("es"), QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ")},
        {QStringLiteral("tr"), QStringLiteral("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ")},
        {QStringLiteral("eo"), QStringLiteral("ABCĈDEFGĜHĤIJĴKLMNOPRSŜTUŬVZ")},
        {QStringLiteral("ru"), QStringLiteral("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯ")},
        {QStringLiteral("ar"), QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي")},
        {QStringLiteral("he"), QStringLiteral("אבגדהוזחטיכלמנסעפצקרשת")},
        {QStringLiteral("ko"), QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ")},
        {QStringLiteral("ja"), QStringLiteral("あかさたなはまやらわ")},
        {QStringLiteral("hi"), QStringLiteral("अआइईउऊऋएऐओऔकखगघचछजझञटठडढणतथदधनपफबभमयरलवशषसह")},
    };
    // Each UTF-16 unit of the table is one letter on the bar.
    const QString text = letters.value(lang, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QStringList list;
    list.reserve(text.size());
    for (QChar c : text)
        list.append(QString(c));
    return list;
}

QString indexLetter(const QString& term, const QString& lang)
{
    const qsizetype bar = term.indexOf(u'|');
    // Only Japanese and Chinese file a term by the reading after "|". Only the first UTF-16 unit
    // of the key is looked at.
    const QString key = bar >= 0 && (lang == QLatin1String("ja") || lang == QLatin1String("zh"))
        ? term.mid(bar + 1).trimmed()
        : termText(term);
    if (key.isEmpty())
        return QStringLiteral("#");
    const QChar c = key.at(0);
    const QStringList letters = alphabet(lang);

    // Hangul syllables start at U+AC00 with 588 (21 vowels times 28 finals) per initial, so the
    // quotient indexes 19 initials, doubled ones folded onto plain ones; U+AE4C gives index 1, ㄱ.
    if (lang == QLatin1String("ko") && c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3) {
        static const QString initials = QStringLiteral("ㄱㄱㄴㄷㄷㄹㅁㅂㅂㅅㅅㅇㅈㅈㅊㅋㅌㅍㅎ");
        return QString(initials.at((c.unicode() - 0xAC00) / 588));
    }

    if (lang == QLatin1String("ja")) {
        static const QStringList rows = {
            QStringLiteral("ぁあぃいぅうぇえぉお"), QStringLiteral("かきくけこ"), QStringLiteral("さしすせそ"),
            QStringLiteral("たちっつてと"), QStringLiteral("なにぬねの"), QStringLiteral("はひふへほ"),
            QStringLiteral("まみむめも"), QStringLiteral("ゃやゅゆょよ"), QStringLiteral("らりるれろ"),
            QStringLiteral("ゎわをん"),
        };
        QChar kana = c;
        // Katakana are moved 0x60 down onto hiragana, and NFD splits off voicing marks, so が files
        // under か in row 1, which is letters[1].
        if (kana.unicode() >= 0x30A1 && kana.unicode() <= 0x30F6)
            kana = QChar(char16_t(kana.unicode() - 0x60));
        const QChar head = QString(kana).normalized(QString::NormalizationForm_D).at(0);
        for (qsizetype row = 0; row < rows.size(); ++row)
            if (rows.at(row).contains(head))
                return letters.at(row);
    }

    // left(1) keeps one unit when upper casing yields more than one.
    const QString upper = QLocale(lang).toUpper(QString(c)).left(1);
    if (letters.contains(upper))
        return upper;
    static const QHash<QChar, QChar> same = {
        {u'أ', u'ا'}, {u'إ', u'ا'}, {u'آ', u'ا'}, {u'ٱ', u'ا'}, {u'ى', u'ي'}, {u'ة', u'ه'},
        {u'ך', u'כ'}, {u'ם', u'מ'}, {u'ן', u'נ'}, {u'ף', u'פ'}, {u'ץ', u'צ'},
        {u'Ё', u'Е'},
    };
    const auto folded = same.constFind(upper.at(0));
    if (folded != same.constEnd() && letters.contains(QString(*folded)))
        return QString(*folded);
    // Last the accent is stripped, so Spanish "Ç" files under C. A base from A to Z is returned
    // even when the bar lacks it, so Latin terms in Russian get a Latin letter.
    const QString base = upper.normalized(QString::NormalizationForm_D).left(1).toUpper();
    if (letters.contains(base) || (base.size() == 1 && base.at(0) >= u'A' && base.at(0) <= u'Z'))
        return base;
    return QStringLiteral("#");
}

} // namespace HelpContent
