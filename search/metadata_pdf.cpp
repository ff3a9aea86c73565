// The extractor's own PDF reader: tokens, dictionaries, objects, object
// streams and Flate streams with PNG predictors below; cross-reference
// loading (classic tables, streams, hybrids, /Prev chains), the recovery
// scan, the information dictionary and the XMP stream above.
//
// Every loop is bounded: 4096 dictionary entries, 17 cross-reference levels
// and no section twice, resolve at most 4 levels deep and object-stream
// lookups at most 3, 256 KiB per object, 16 MiB per stream, 4096 predictor
// columns, the recovery scan only on files of 16 MiB or less. Numbers from
// the file stay 64-bit until checked; object numbers outside 0..16777215
// are never recorded.
#include "search/metadata_p.h"

#include <QFile>

#include <limits>

namespace Search {
namespace Detail {

namespace {

// At most 4096 key and value pairs are read from one dictionary by entries(), whatever the text
// holds.
constexpr int kMaxEntries = 4096;
constexpr int kResolveDepth = 4;
constexpr int kObjectStreamDepth = 3;
constexpr int kXrefLevels = 17;
// Bytes read from an object's offset to find its "obj", "stream" and "endobj" keywords; a body
// longer than this window is cut at the window's end.
constexpr qint64 kObjectWindow = 262144;
// How far past the stream keyword "endstream" is searched when /Length is missing or out of range.
constexpr qint64 kEndstreamWindow = 4194304;
// A classic table is first read in a 1 MiB window; if "trailer" is not in it, the read is repeated
// up to kMaxRead.
constexpr qint64 kTableWindow = 1048576;
constexpr qint64 kMaxSubsection = 10000000;
constexpr qint64 kMaxColumns = 4096;
constexpr qint64 kTail = 4096;
// firstInt stops taking digits once its value exceeds this cap, so the next v * 10 + 9 still fits
// in qint64; a longer number comes out as its leading digits.
constexpr qint64 kIntCap = 1125899906842623LL; // 2^50 - 1

bool isWhite(char c)
{
    // PDF white space: NUL, tab, line feed, form feed, carriage return and space.
    return c == 0 || c == 9 || c == 10 || c == 12 || c == 13 || c == 32;
}

bool isDelimiter(char c)
{
    // The PDF delimiters; a plain word or name ends at one of these or at white space.
    switch (c) {
    case '(': case ')': case '<': case '>': case '[': case ']': case '{': case '}': case '/': case '%':
        return true;
    default:
        return false;
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// From the "(" at pos to just after its matching ")", or to the end.
void skipLiteral(const QByteArray& data, qint64& pos)
{
    const qint64 n = data.size();
    int nest = 0;
    while (pos < n) {
        const char c = data.at(pos);
        // A backslash skips itself and the escaped byte, so "\)" or "\(" never changes the
        // nesting; the jump may pass n, and the final assignment clamps it.
        if (c == '\\') {
            pos += 2;
            continue;
        }
        ++pos;
        // Nesting counts balanced parentheses: "(a(b)c)" goes 1, 2, 1 and returns after the last
        // ")" at 0.
        if (c == '(') {
            ++nest;
        } else if (c == ')' && --nest == 0) {
            return;
        }
    }
    pos = n;
}

// From the opening bracket at pos to just after the matching closing one;
// literal strings inside are skipped whole.
void skipNested(const QByteArray& data, qint64& pos, bool dictionary)
{
    const qint64 n = data.size();
    int nest = 0;
    while (pos < n) {
        const char c = data.at(pos);
        // A string is skipped whole, so ">>" or "]" inside "(...)" does not close the dictionary
        // or array.
        if (c == '(') {
            skipLiteral(data, pos);
            continue;
        }
        // Dictionary mode counts only "<<" and ">>" pairs; a single "<" of a hex string and any
        // bracket are stepped over one byte at a time.
        if (dictionary && pos + 1 < n && c == '<' && data.at(pos + 1) == '<') {
            ++nest;
            pos += 2;
        } else if (dictionary && pos + 1 < n && c == '>' && data.at(pos + 1) == '>') {
            pos += 2;
            if (--nest == 0)
                return;
        } else if (!dictionary && c == '[') {
            ++nest;
            ++pos;
        } else if (!dictionary && c == ']') {
            ++pos;
            if (--nest == 0)
                return;
        } else {
            ++pos;
        }
    }
    pos = n;
}

QByteArray unescapeLiteral(const QByteArray& s)
{
    QByteArray out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = s.at(i);
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= n)
            break; // a final backslash ends the string
        const char d = s.at(i + 1);
        i += 2;
        // Known escapes map to control bytes; a backslash before a line end joins the lines, with
        // CR LF counting as one; an unknown escape keeps the byte, as "\(" gives "(".
        switch (d) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case '\n': break;
        case '\r':
            if (i < n && s.at(i) == '\n')
                ++i;
            break;
        default:
            // Up to three octal digits, masked to a byte: "\101" gives 'A' and "\777" gives 0xFF.
            if (d >= '0' && d <= '7') {
                int v = d - '0';
                for (int k = 0; k < 2 && i < n && s.at(i) >= '0' && s.at(i) <= '7'; ++k, ++i)
                    v = v * 8 + (s.at(i) - '0');
                out += char(v & 0xFF);
            } else {
                out += d;
            }
        }
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Not a hexadecimal digit; callers drop such bytes.
    return -1;
}

// The text of an information value (already resolved); empty for anything
// that is not a string.
QString infoText(const QByteArray& v)
{
    QByteArray bytes;
    if (v.startsWith('(')) {
        // The outer parentheses are stripped before unescaping; a lone "(" leaves an empty string.
        bytes = unescapeLiteral(v.size() >= 2 ? v.mid(1, v.size() - 2) : QByteArray());
    } else if (v.startsWith('<') && !v.startsWith("<<")) {
        // Hex string: only hex digits count, so white space and the closing ">" drop out, and an
        // odd count is padded with '0': "<41 4>" becomes "4140", the bytes 0x41 0x40.
        QByteArray digits;
        for (qsizetype i = 1; i < v.size(); ++i) {
            if (hexDigit(v.at(i)) >= 0)
                digits += v.at(i);
        }
        if (digits.size() % 2)
            digits += '0';
        bytes = QByteArray::fromHex(digits);
    } else {
        return QString();
    }
    // A leading FE FF mark hands the bytes to text16; an EF BB BF mark means UTF-8, read without
    // the mark; anything else is read as Latin-1.
    if (bytes.startsWith("\xFE\xFF"))
        return text16(bytes, false);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromLatin1(bytes);
}

// PNG predictors (one byte per pixel) over rows of `columns` bytes.
QByteArray unpredict(const QByteArray& data, qint64 columns)
{
    // Each row is one predictor type byte followed by `columns` data bytes; the integer division
    // drops a partial row at the end.
    const qint64 rowLength = columns + 1;
    const qint64 rows = data.size() / rowLength;
    QByteArray out;
    out.reserve(rows * columns);
    // The row above the first row is all zeros.
    QByteArray prev(columns, '\0');
    for (qint64 r = 0; r < rows; ++r) {
        const int type = uchar(data.at(r * rowLength));
        QByteArray cur = data.mid(r * rowLength + 1, columns);
        for (qint64 x = 0; x < columns; ++x) {
            const int left = x > 0 ? uchar(cur.at(x - 1)) : 0;
            const int up = uchar(prev.at(x));
            const int upLeft = x > 0 ? uchar(prev.at(x - 1)) : 0;
            int add = 0;
            // Types 1 to 4 add the left, upper, average or Paeth neighbour; type 0 and unknown
            // types leave the row as it is. With columns 2, an Up row 01 01 under 05 10 gives 06
            // 11.
            switch (type) {
            case 1: add = left; break;
            case 2: add = up; break;
            case 3: add = (left + up) / 2; break;
            case 4: {
                const int p = left + up - upLeft;
                const int pa = qAbs(p - left), pb = qAbs(p - up), pc = qAbs(p - upLeft);
                // Paeth picks whichever of left, up and up-left is nearest to left + up - upLeft;
                // ties go to left, then to up.
                add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
                break;
            }
            default: break;
            }
            // Sums wrap modulo 256, and the decoded row becomes the upper row for the next one.
            cur[x] = char((uchar(cur.at(x)) + add) & 0xFF);
        }
        out += cur;
        prev = cur;
    }
    return out;
}

// A big-endian field of the cross-reference stream; wider than 8 bytes it
// saturates instead of wrapping.
quint64 field(const QByteArray& data, qint64 pos, qint64 width)
{
    quint64 v = 0;
    for (qint64 i = 0; i < width; ++i) {
        // A field past the end of the data reads as 0, as does a width of 0, since the loop never
        // runs.
        if (pos + i >= data.size())
            return 0;
        // Another shift would drop high bits, so the value saturates; widths up to 8 never reach
        // this. Bytes 01 02 03 at width 3 give 0x010203, which is 66051.
        if (v > (std::numeric_limits<quint64>::max() >> 8))
            return std::numeric_limits<quint64>::max();
        v = (v << 8) | uchar(data.at(pos + i));
    }
    return v;
}

} // namespace

qint64 Pdf::firstInt(const QByteArray& text)
{
    // Leading white space is skipped; a sign, a name or an empty text gives -1, so "-5" also reads
    // as absent.
    qsizetype i = 0;
    while (i < text.size() && isWhite(text.at(i)))
        ++i;
    if (i >= text.size() || !isDigit(text.at(i)))
        return -1;
    qint64 v = 0;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        if (v > kIntCap)
            break;
        v = v * 10 + (text.at(i) - '0');
    }
    return v;
}

QByteArray Pdf::plainWord(const QByteArray& data, qint64& pos)
{
    const qint64 n = data.size();
    while (pos < n && isWhite(data.at(pos)))
        ++pos;
    const qint64 start = pos;
    // Stops at the first delimiter without consuming it, so at "[" or "/" the word is empty and
    // pos does not move.
    while (pos < n && !isWhite(data.at(pos)) && !isDelimiter(data.at(pos)))
        ++pos;
    return data.mid(start, pos - start);
}

QByteArray Pdf::token(const QByteArray& data, qint64& pos)
{
    const qint64 n = data.size();
    // White space and % comments up to the line end are skipped before the token.
    while (pos < n) {
        const char c = data.at(pos);
        if (isWhite(c)) {
            ++pos;
        } else if (c == '%') {
            while (pos < n && data.at(pos) != '\r' && data.at(pos) != '\n')
                ++pos;
        } else {
            break;
        }
    }
    if (pos >= n)
        return QByteArray();
    const qint64 start = pos;
    const char c = data.at(pos);
    // One token covers a whole literal string, dictionary, hex string or array, nested ones
    // included; anything else runs to the next white space or delimiter.
    if (c == '(') {
        skipLiteral(data, pos);
    } else if (c == '<' && pos + 1 < n && data.at(pos + 1) == '<') {
        skipNested(data, pos, true);
    } else if (c == '<') {
        const qsizetype close = data.indexOf('>', pos + 1);
        pos = close >= 0 ? close + 1 : n;
    } else if (c == '[') {
        skipNested(data, pos, false);
    } else {
        ++pos;
        while (pos < n && !isWhite(data.at(pos)) && !isDelimiter(data.at(pos)))
            ++pos;
        if (c != '/') {
            // "12 0 R" is one token.
            qint64 ahead = pos;
            // Only a lookahead: ahead is discarded unless a digit word and then "R" follow, so "12
            // 0 obj" or "5 6" leave pos right after the first number.
            const QByteArray generation = plainWord(data, ahead);
            if (!generation.isEmpty() && isDigit(generation.at(0)) && plainWord(data, ahead) == "R")
                pos = ahead;
        }
    }
    return data.mid(start, pos - start);
}

QList<std::pair<QByteArray, QByteArray>> Pdf::entries(const QByteArray& text)
{
    QList<std::pair<QByteArray, QByteArray>> out;
    // Parsing starts at the first "<<" in the text, so a prefix such as an object header is
    // allowed; the pairs end at the first token that is not a name, at a missing value or at the
    // entry limit.
    const qsizetype open = text.indexOf("<<");
    if (open < 0)
        return out;
    qint64 pos = open + 2;
    for (int i = 0; i < kMaxEntries; ++i) {
        const QByteArray key = token(text, pos);
        if (key.isEmpty() || key.startsWith(">>") || !key.startsWith('/'))
            break;
        const QByteArray value = token(text, pos);
        if (value.isEmpty())
            break;
        // Keys are stored without their slash, and duplicate keys all stay; value() returns the
        // first.
        out.append({key.mid(1), value});
    }
    return out;
}

QByteArray Pdf::value(const QByteArray& dict, const char* key)
{
    // Each call parses the whole dictionary again.
    for (const auto& [k, v] : entries(dict)) {
        if (k == key)
            return v;
    }
    return QByteArray();
}

QByteArray Pdf::resolve(const QByteArray& text)
{
    // depth_ counts nested lookups through object(), which can resolve a stream's /Length in turn;
    // past the limit the reference comes back unchanged, as does any text not ending in R.
    if (!text.endsWith('R') || depth_ > kResolveDepth)
        return text;
    // The generation number is ignored: "7 0 R" gives the body of object 7. Numbers below 1 are
    // not looked up.
    const qint64 n = firstInt(text);
    if (n < 1 || n > kMaxObject)
        return text;
    ++depth_;
    const QByteArray body = object(int(n)).body;
    --depth_;
    return body.trimmed(); // blanks only: NUL stays
}

Pdf::Object Pdf::object(int number)
{
    Object o;
    // Objects listed at a byte offset are parsed in place; other objects may sit inside an object
    // stream through compressed_.
    const auto plain = offsets_.constFind(number);
    if (plain != offsets_.constEnd()) {
        const qint64 offset = *plain;
        // The first "obj" in the window ends the object header; the body runs to "endobj", or to a
        // "stream" keyword that comes before it.
        const QByteArray win = readAt(file_, offset, kObjectWindow);
        const qsizetype obj = win.indexOf("obj");
        if (obj < 0)
            return o;
        const qsizetype bodyStart = obj + 3;
        const qsizetype end = win.indexOf("endobj", obj);
        const qsizetype stream = win.indexOf("stream", bodyStart);
        // "stream" preceded by "end" is an endstream keyword, not the start of stream data.
        if (stream >= 0 && (end < 0 || stream < end) && !(stream >= 3 && win.mid(stream - 3, 3) == "end")) {
            o.body = win.mid(bodyStart, stream - bodyStart);
            // The end of line after "stream" (CR LF, CR or LF) is not part of the data;
            // streamStart is a file offset, not an offset in the window.
            qint64 data = stream + 6;
            if (data < win.size() && win.at(data) == '\r') {
                ++data;
                if (data < win.size() && win.at(data) == '\n')
                    ++data;
            } else if (data < win.size() && win.at(data) == '\n') {
                ++data;
            }
            o.streamStart = offset + data;
        } else {
            o.body = end >= 0 ? win.mid(bodyStart, end - bodyStart) : win.mid(bodyStart);
        }
        return o;
    }
    const auto packed = compressed_.constFind(number);
    // depth_ limits chains in which the object stream is itself looked up inside another object
    // stream.
    if (packed == compressed_.constEnd() || depth_ > kObjectStreamDepth)
        return o;
    const auto [streamNumber, index] = *packed;
    ++depth_;
    const Object holder = object(streamNumber);
    --depth_;
    const QByteArray data = streamData(holder);
    // /N is the number of number-and-offset pairs at the head of the decompressed stream, and
    // /First is the offset where the object data starts.
    const qint64 count = firstInt(value(holder.body, "N"));
    const qint64 first = firstInt(value(holder.body, "First"));
    if (index < 0 || index >= count || first < 0)
        return o;
    qint64 start = -1;
    qint64 end = -1;
    qint64 pos = 0;
    // Only pairs up to index + 1 are read: the pair at index gives the object's start and the next
    // pair its end. With First 12, header "10 0 11 25" and index 1, start is 25, no third pair
    // exists, and the body runs from 37 to the end.
    for (qint64 pair = 0; pair <= count && pair <= qint64(index) + 1; ++pair) {
        const QByteArray num = plainWord(data, pos);
        const QByteArray rel = plainWord(data, pos);
        // A pair reaching past /First lies in the object data, so the header has ended.
        if (num.isEmpty() || rel.isEmpty() || pos > first)
            break;
        if (pair == index)
            start = firstInt(rel);
        else if (pair == qint64(index) + 1)
            end = firstInt(rel);
    }
    if (start < 0)
        return o;
    // end stays -1 for the last object, which then runs to the end of the data.
    o.body = data.mid(first + start, end > start ? end - start : -1);
    return o;
}

QByteArray Pdf::streamData(const Object& object)
{
    if (object.streamStart < 0)
        return QByteArray();
    // The length may itself be a reference and is resolved first. A missing, zero or oversized
    // length falls back to the distance to "endstream", which can include the end of line before
    // it.
    qint64 length = firstInt(resolve(value(object.body, "Length")));
    if (length < 1 || length > kMaxRead) {
        const qsizetype end = readAt(file_, object.streamStart, kEndstreamWindow).indexOf("endstream");
        if (end <= 0)
            return QByteArray();
        length = end;
    }
    const QByteArray raw = readAt(file_, object.streamStart, length);
    // Only no filter or a single FlateDecode is decoded; any other filter, or a chain of several
    // filters, gives empty data.
    const QByteArray filter = value(object.body, "Filter");
    QByteArray data;
    if (filter.isEmpty())
        data = raw;
    else if ((filter.contains("FlateDecode") && !filter.contains('[')) || filter == "[/FlateDecode]")
        data = inflateData(raw, false, kMaxRead);
    else
        return QByteArray();
    const QByteArray parms = value(object.body, "DecodeParms");
    // A missing predictor reads as -1; anything up to 9 returns the inflated bytes unchanged, and
    // only the PNG predictors 10 and above are undone.
    const qint64 predictor = firstInt(value(parms, "Predictor"));
    if (predictor <= 9)
        return data;
    qint64 columns = firstInt(value(parms, "Columns"));
    // Columns above 4096 give no data; a missing or zero value means one column.
    if (columns > kMaxColumns)
        return QByteArray();
    if (columns < 1)
        columns = 1;
    return unpredict(data, columns);
}

bool Pdf::known(qint64 number) const
{
    // The newest section is loaded first, so known() keeps an older section from overriding its
    // entries.
    return offsets_.contains(int(number)) || compressed_.contains(int(number));
}

void Pdf::loadXref(qint64 offset, int depth)
{
    // visited_ stops a /Prev or /XRefStm loop that points back at a section already read, and
    // depth caps the chain at 17 sections.
    if (offset < 0 || depth >= kXrefLevels || visited_.contains(offset))
        return;
    visited_.insert(offset);
    // "xref" after optional white space marks a classic table; anything else is taken as a
    // cross-reference stream object.
    if (readAt(file_, offset, 64).trimmed().startsWith("xref"))
        loadClassic(offset, depth);
    else
        loadStream(offset, depth);
}

void Pdf::loadClassic(qint64 offset, int depth)
{
    QByteArray win = readAt(file_, offset, kTableWindow);
    qsizetype trailerAt = win.indexOf("trailer");
    if (trailerAt < 0) {
        win = readAt(file_, offset, kMaxRead);
        trailerAt = win.indexOf("trailer");
        if (trailerAt < 0)
            return;
    }
    // Subsections follow the xref keyword as "first count" lines, and each line is followed by
    // count entries of 20 bytes.
    qint64 pos = win.indexOf("xref") + 4;
    while (pos < trailerAt) {
        const qint64 first = firstInt(plainWord(win, pos));
        const qint64 count = firstInt(plainWord(win, pos));
        if (first < 0 || count < 0 || count > kMaxSubsection)
            break;
        while (pos < win.size() && isWhite(win.at(pos)))
            ++pos;
        for (qint64 j = 0; j < count; ++j) {
            // An entry is "oooooooooo ggggg n" plus a two-byte end of line: ten offset digits,
            // then byte 17, which is 'n' for in use or 'f' for free. An entry reaching the trailer
            // ends the subsection.
            const qint64 entry = pos + 20 * j;
            if (entry + 18 > trailerAt)
                break;
            const qint64 number = first + j;
            if (number > kMaxObject)
                break;
            if (win.at(entry + 17) == 'n' && !known(number))
                offsets_.insert(int(number), firstInt(win.mid(entry, 10)));
        }
        // pos skips the whole subsection even when its loop stopped early.
        pos += 20 * count;
        while (pos < win.size() && isWhite(win.at(pos)))
            ++pos;
    }
    // The trailer text runs from the keyword to the window's end, and entries() reads only its
    // first dictionary. The first trailer met, from the newest section, is kept.
    const QByteArray trailer = win.mid(trailerAt + 7);
    if (trailer_.isEmpty())
        trailer_ = trailer;
    // A hybrid file's /XRefStm is loaded before /Prev, so its entries come ahead of the older
    // table's.
    const qint64 xrefStm = firstInt(value(trailer, "XRefStm"));
    if (xrefStm > 0)
        loadXref(xrefStm, depth + 1);
    // A missing /Prev gives -1, which loadXref ignores.
    loadXref(firstInt(value(trailer, "Prev")), depth + 1);
}

void Pdf::loadStream(qint64 offset, int depth)
{
    // Object number -1 is mapped to the offset just long enough for object() to parse the stream
    // found there.
    offsets_.insert(-1, offset);
    const Object o = object(-1);
    offsets_.remove(-1);
    if (!value(o.body, "Type").contains("XRef"))
        return;
    if (trailer_.isEmpty())
        trailer_ = o.body;
    const QByteArray data = streamData(o);
    const QByteArray w = value(o.body, "W");
    // pos 1 steps past the "[" of the /W array.
    qint64 pos = 1;
    qint64 widths[3];
    for (qint64& width : widths)
        width = firstInt(plainWord(w, pos));
    const qint64 rowSize = widths[0] + widths[1] + widths[2];
    // Every width must be 0 or more, and each row must be between 1 and 32 bytes.
    if (widths[0] < 0 || widths[1] < 0 || widths[2] < 0 || rowSize <= 0 || rowSize > 32)
        return;
    QList<qint64> list;
    const QByteArray index = value(o.body, "Index");
    if (!index.isEmpty()) {
        pos = 1;
        for (;;) {
            const QByteArray word = plainWord(index, pos);
            if (word.isEmpty() || word == "]")
                break;
            list << firstInt(word);
        }
    } else {
        // Without /Index the section covers objects 0 to Size - 1.
        list << 0 << firstInt(value(o.body, "Size"));
    }
    qint64 row = 0;
    // Rows are numbered across all subsections, so the second subsection starts right after the
    // first one's rows; a trailing odd number in /Index is ignored.
    for (qsizetype p = 0; p + 1 < list.size(); p += 2) {
        const qint64 first = list.at(p);
        const qint64 count = list.at(p + 1);
        for (qint64 j = 0; j < count; ++j, ++row) {
            const qint64 at = row * rowSize;
            if (at + rowSize > data.size())
                break;
            // A zero-width type field means type 1. A type 1 row gives a file offset in f2; a type
            // 2 row gives the object stream number in f2 and the index within it in f3; other
            // types record nothing.
            const quint64 type = widths[0] == 0 ? 1 : field(data, at, widths[0]);
            const quint64 f2 = field(data, at + widths[0], widths[1]);
            const quint64 f3 = field(data, at + widths[0] + widths[1], widths[2]);
            const qint64 number = first + j;
            if (first < 0 || number > kMaxObject || known(number))
                continue;
            if (type == 1 && f2 <= quint64(std::numeric_limits<qint64>::max()))
                offsets_.insert(int(number), qint64(f2));
            else if (type == 2 && f2 <= quint64(kMaxObject) && f3 <= quint64(std::numeric_limits<int>::max()))
                compressed_.insert(int(number), {int(f2), int(f3)});
        }
    }
    loadXref(firstInt(value(o.body, "Prev")), depth + 1);
}

void Pdf::recover()
{
    // Only called for files of at most kMaxRead bytes, so the whole file is read at once.
    const QByteArray data = readAt(file_, 0, file_.size());
    // For each "obj", walking back, the bytes before it must be white space, digits, white space,
    // digits, then white space or the file start. In "\n12 0 obj" number 12 is recorded at the
    // offset of its "1"; the "obj" of "endobj" fails at once, since "d" is not white space.
    for (qsizetype at = data.indexOf("obj"); at >= 0; at = data.indexOf("obj", at + 3)) {
        qsizetype i = at - 1;
        // Steps i back over the bytes that pass test and returns how many it passed.
        const auto run = [&data, &i](bool (*test)(char)) {
            const qsizetype from = i;
            while (i >= 0 && test(data.at(i)))
                --i;
            return from - i;
        };
        if (run(isWhite) == 0 || run(isDigit) == 0 || run(isWhite) == 0 || run(isDigit) == 0)
            continue;
        if (i >= 0 && !isWhite(data.at(i)))
            continue;
        const qint64 number = firstInt(data.mid(i + 1, at - i - 1));
        if (number >= 0 && number <= kMaxObject)
            offsets_.insert(int(number), i + 1); // the last definition wins
    }
    // The last trailer in the file is used when no cross-reference section supplied one.
    const qsizetype trailer = data.lastIndexOf("trailer");
    if (trailer >= 0 && trailer_.isEmpty())
        trailer_ = data.mid(trailer + 7);
}

void Pdf::read(Collector& collector)
{
    const qint64 size = file_.size();
    const qint64 tailLength = qMin(size, kTail);
    const QByteArray tail = readAt(file_, size - tailLength, tailLength);
    // startxref is followed by the offset of the newest cross-reference section; without it
    // nothing is read, not even by the recovery scan.
    const qsizetype startxref = tail.lastIndexOf("startxref");
    if (startxref < 0)
        return;
    loadXref(firstInt(tail.mid(startxref + 9)), 0);
    // The recovery scan runs only when the sections gave no object at all.
    if (offsets_.isEmpty() && compressed_.isEmpty() && size <= kMaxRead)
        recover();
    // Any /Encrypt entry stops the read before information or XMP is collected.
    if (!value(trailer_, "Encrypt").isEmpty())
        return;
    const QByteArray info = resolve(value(trailer_, "Info"));
    // Each information entry is passed on with its key; a value that is not a string after
    // resolving gives empty text.
    for (const auto& [key, raw] : entries(info))
        collector.add(QString::fromLatin1(key), infoText(resolve(raw)));
    const QByteArray catalog = resolve(value(trailer_, "Root"));
    const QByteArray metadata = value(catalog, "Metadata");
    const qint64 number = firstInt(metadata);
    // The catalog's /Metadata must be a reference; its stream is read as XMP with no scope.
    if (metadata.endsWith('R') && number >= 1 && number <= kMaxObject)
        parseXml(streamData(object(int(number))), collector, QStringView());
}

} // namespace Detail
} // namespace Search
