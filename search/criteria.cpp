// The check of a set of criteria and the converters of the name pattern and
// the extension list into case-insensitive expressions.
#include "search/search.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace Search {

namespace {

// Brace expansion multiplies: "{a,b}{c,d}{e,f}" already gives 8 strings, so a long pattern could
// give thousands. Expansion stops at this many, and the alternatives past it are dropped without
// notice.
constexpr int kMaxExpansions = 256;

// Looks the messages up under the "Search" context, so that free functions can be translated
// without a QObject.
QString tr(const char* text)
{
    return QCoreApplication::translate("Search", text);
}

// Appends the expansions of `text` to `out`, stopping once `out` holds
// kMaxExpansions strings. Only the first brace group is expanded here; the
// suffix after it is expanded by the recursion, so "{a}{b,c}" (a first group
// of one alternative) stays literal as a whole.
void expandInto(const QString& text, QStringList& out)
{
    if (out.size() >= kMaxExpansions)
        return;
    const qsizetype open = text.indexOf(QLatin1Char('{'));
    if (open < 0) {
        out << text;
        return;
    }
    qsizetype close = -1;
    int depth = 0;
    // The scan starts on the first '{', so depth is 1 there, and close is the brace that brings it
    // back down. For "x{a{b}c}y", close is the '}' just before 'y'.
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}')) {
            if (depth == 1) {
                close = i;
                break;
            }
            --depth;
        }
    }
    // An unbalanced group such as "a{b,c" is kept literally.
    if (close < 0) {
        out << text;
        return;
    }
    // Commas inside inner braces stay in their alternative.
    QStringList alternatives;
    QString current;
    depth = 0;
    // An empty alternative counts: "a{,x}" gives "a" and "ax".
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && depth > 0)
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            alternatives << current;
            current.clear();
        } else {
            current += c;
        }
    }
    alternatives << current;
    if (alternatives.size() < 2) {
        out << text;
        return;
    }
    const QString prefix = text.left(open);
    const QString suffix = text.mid(close + 1);
    // Each alternative is joined to the unexpanded suffix and recursed on. For "f{a,b}.{c,d}",
    // "a.{c,d}" gives "a.c" and "a.d", so the output is "fa.c", "fa.d", "fb.c", "fb.d". Each
    // recursive list is capped on its own, and then out is capped again.
    for (const QString& alternative : alternatives) {
        QStringList tails;
        expandInto(alternative + suffix, tails);
        for (const QString& tail : tails) {
            out << prefix + tail;
            if (out.size() >= kMaxExpansions)
                return;
        }
    }
}

QStringList expandBraces(const QString& text)
{
    QStringList out;
    expandInto(text, out);
    return out;
}

// The tokens of an extension list: separators (',', ';', white space) count
// only outside braces.
QStringList extensionTokens(const QString& list)
{
    QStringList tokens;
    QString token;
    int depth = 0;
    for (const QChar c : list) {
        // For "jpg, {tar.gz,tgz};png" the tokens are "jpg", "{tar.gz,tgz}" and "png". Runs of
        // separators give no empty tokens.
        if (depth == 0 && (c == QLatin1Char(',') || c == QLatin1Char(';') || c.isSpace())) {
            if (!token.isEmpty())
                tokens << token;
            token.clear();
            continue;
        }
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && depth > 0)
            --depth;
        token += c;
    }
    if (!token.isEmpty())
        tokens << token;
    return tokens;
}

// One extension as an expression: wildcards and sets never match a dot.
QString extensionPattern(const QString& ext)
{
    QString out;
    for (qsizetype i = 0; i < ext.size(); ++i) {
        const QChar c = ext.at(i);
        // The regex is anchored as "\.(?:…)$". So "t*" matches "a.tar" but not "a.tar.gz", because
        // "[^.]*" cannot cross the last dot.
        if (c == QLatin1Char('*')) {
            out += QLatin1String("[^.]*");
        } else if (c == QLatin1Char('?')) {
            out += QLatin1String("[^.]");
        } else if (c == QLatin1Char('[')) {
            // A ']' right after '[' belongs to the set.
            const qsizetype end = ext.indexOf(QLatin1Char(']'), i + 2);
            if (end < 0) {
                out += QLatin1String("\\[");
                continue;
            }
            QString set = ext.mid(i + 1, end - i - 1);
            // The shell-style '!' negation becomes '^'. Every negated set also gets a dot, so
            // "[!x]" becomes "[^x.]" and still cannot match across a dot.
            if (set.startsWith(QLatin1Char('!')))
                set[0] = QLatin1Char('^');
            if (set.startsWith(QLatin1Char('^')))
                set += QLatin1Char('.');
            // Backslashes are doubled so that they stay literal inside the class. Other
            // characters, such as '-', keep their set meaning, so a reversed range like "[z-a]"
            // makes the whole expression invalid.
            set.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            out += QLatin1Char('[') + set + QLatin1Char(']');
            i = end;
        } else if (c.isHighSurrogate() && i + 1 < ext.size() && ext.at(i + 1).isLowSurrogate()) {
            // A character outside the basic plane is escaped whole.
            out += QRegularExpression::escape(ext.mid(i, 2));
            ++i;
        } else {
            out += QRegularExpression::escape(QString(c));
        }
    }
    return out;
}

} // namespace

QRegularExpression nameRegex(const QString& pattern, bool useRegex)
{
    if (useRegex)
        return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    QStringList alternatives;
    const QStringList parts = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        // A part without wildcards is a substring search: "report" becomes "*report*". A part with
        // wildcards must match the whole name, because wildcardToRegularExpression anchors its
        // result. "{a,b}" has no wildcard, so it becomes "*{a,b}*" and then expands to "*a*" and
        // "*b*".
        if (!part.contains(QLatin1Char('*')) && !part.contains(QLatin1Char('?')) && !part.contains(QLatin1Char('[')))
            part = QLatin1Char('*') + part + QLatin1Char('*');
        for (const QString& expansion : expandBraces(part))
            alternatives << QStringLiteral("(?:%1)").arg(QRegularExpression::wildcardToRegularExpression(expansion));
    }
    // A pattern made only of ';' and spaces gives an empty QRegularExpression, which is valid and
    // matches every name.
    if (alternatives.isEmpty())
        return QRegularExpression();
    QRegularExpression re(alternatives.join(QLatin1Char('|')), QRegularExpression::CaseInsensitiveOption);
    re.optimize();
    return re;
}

QRegularExpression extensionRegex(const QString& list)
{
    QStringList alternatives;
    // "*.jpg", ".jpg" and "jpg" all reduce to "jpg". A token of just "*." or "." becomes empty and
    // is skipped. A bare "*" stays, and its "[^.]*" matches any last extension.
    for (QString token : extensionTokens(list)) {
        if (token.startsWith(QLatin1String("*.")))
            token.remove(0, 2);
        else if (token.startsWith(QLatin1Char('.')))
            token.remove(0, 1);
        if (token.isEmpty())
            continue;
        for (const QString& expansion : expandBraces(token))
            alternatives << extensionPattern(expansion);
    }
    if (alternatives.isEmpty())
        return QRegularExpression();
    QRegularExpression re(QStringLiteral("\\.(?:%1)$").arg(alternatives.join(QLatin1Char('|'))),
                          QRegularExpression::CaseInsensitiveOption);
    re.optimize();
    return re;
}

QString validate(const Options& options)
{
    // The checks run in this order, and only the first failure is reported.
    if (options.folder.isEmpty() || !QFileInfo(options.folder).isDir())
        return tr("La carpeta de búsqueda no existe: %1").arg(options.folder);
    if (!options.namePattern.isEmpty()) {
        // A malformed wildcard set such as "[z-a]" is reported like a bad
        // expression instead of quietly finding nothing.
        const QRegularExpression re = options.useRegex ? QRegularExpression(options.namePattern)
                                                       : nameRegex(options.namePattern, false);
        if (!re.isValid())
            return tr("Expresión regular inválida en el nombre: %1").arg(re.errorString());
    }
    if (options.useRegex && !options.content.isEmpty()) {
        const QRegularExpression re(options.content);
        if (!re.isValid())
            return tr("Expresión regular inválida en el contenido: %1").arg(re.errorString());
    }
    if (options.useRegex && !options.metadata.isEmpty()) {
        const QRegularExpression re(options.metadata);
        if (!re.isValid())
            return tr("Expresión regular inválida en los metadatos: %1").arg(re.errorString());
    }
    // Only a bad set can make the extension expression invalid, for example "[z-a]".
    if (!options.extensions.trimmed().isEmpty() && !extensionRegex(options.extensions).isValid())
        return tr("Lista de extensiones inválida: %1").arg(options.extensions);
    if (options.maxSize < options.minSize)
        return tr("El tamaño mínimo es mayor que el máximo.");
    // An open end, meaning an invalid date on either side, is not compared.
    if (options.modifiedFrom.isValid() && options.modifiedTo.isValid() && options.modifiedFrom > options.modifiedTo)
        return tr("La fecha inicial es posterior a la final.");
    return QString();
}

} // namespace Search
