#include "tools/serial.h"

namespace Serial {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isUpper(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool isLower(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool inAlphabet(QChar c)
{
    return isDigit(c) || isUpper(c) || isLower(c);
}

// Number of values one position runs through, and its first value.
int radixOf(QChar c)
{
    return isDigit(c) ? 10 : 26;
}

QChar firstOf(QChar c)
{
    return isDigit(c) ? QLatin1Char('0') : isUpper(c) ? QLatin1Char('A') : QLatin1Char('a');
}

} // namespace

bool isToken(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!inAlphabet(c))
            return false;
    }
    return true;
}

QString next(const QString& text)
{
    return advance(text, 1);
}

QString advance(const QString& text, int count)
{
    if (count <= 0 || !isToken(text))
        return text;
    // Add `count` to the mixed-radix number the positions form, carrying
    // leftwards; this equals stepping `count` times without the loop. Each
    // carry out of the first position puts one character in front, of the
    // class the first character had (9z gives 10a, z9 gives aa0); later
    // carries count on in that new position like in any other.
    const QChar lead = text.at(0);
    const QChar grow = isDigit(lead) ? QLatin1Char('1') : isUpper(lead) ? QLatin1Char('A') : QLatin1Char('a');
    QString out = text;
    qint64 carry = count;
    int i = out.size() - 1;
    while (carry > 0) {
        if (i < 0) {
            out.prepend(grow);
            --carry;
            i = 0;
            if (carry == 0)
                break;
        }
        const QChar c = out.at(i);
        const qint64 value = c.unicode() - firstOf(c).unicode() + carry;
        out[i] = QChar(firstOf(c).unicode() + int(value % radixOf(c)));
        carry = value / radixOf(c);
        --i;
    }
    return out;
}

QString padded(const QString& text, int width)
{
    for (QChar c : text) {
        if (!isDigit(c))
            return text;
    }
    return text.rightJustified(width, QLatin1Char('0'));
}

QString trailingToken(const QString& name, int* position)
{
    int i = name.size();
    bool digit = false;
    while (i > 0 && inAlphabet(name.at(i - 1))) {
        --i;
        digit = digit || isDigit(name.at(i));
    }
    const int length = name.size() - i;
    if (length == 0 || !(digit || (length == 1 && i > 0)))
        return QString();
    if (position)
        *position = i;
    return name.mid(i);
}

} // namespace Serial
