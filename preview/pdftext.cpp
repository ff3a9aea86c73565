/*
 * Pulls readable text out of raw PDF bytes by scanning for the "stream" and "endstream" keywords,
 * judging each stream's kind from the bytes before it, inflating Flate streams, and handing likely
 * content streams to a Tokenizer that collects the strings shown between BT and ET. extractPdfText
 * drives the scan: dictionaryWindow and isFontProgram decide which streams to skip, and
 * pdfInflateWith decodes under one inflation budget, the `inflated` counter, shared by every
 * stream of the file. Each Tokenizer gets only the characters still left of kMaxTextChars. The
 * joined text is then cut to that budget, has runs of three or more newlines folded to two, and is
 * trimmed.
 */
#include "preview/pdftext.h"

#include <QByteArrayView>
#include <QRegularExpression>

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace PdfText {

namespace {

constexpr qsizetype kWindow = 1024; // bytes before "stream" that may hold its dictionary
// Smallest first output chunk for inflation. With a 10000-byte stream, pdfInflateWith starts at
// max(40000, 65536) = 65536 bytes, capped by its limit.
constexpr qint64 kFirstChunk = 65536;

// Inflated bytes of a Flate stream with the given window bits (-15 raw,
// 15 zlib), or empty unless the stream reached its end within `limit` bytes.
// Every byte produced, kept or not, is added to `spent`.
QByteArray pdfInflateWith(QByteArrayView data, int windowBits, qint64 limit, qint64& spent)
{
    // Zero-initialised so that zalloc, zfree and opaque are null, which makes zlib use its default
    // allocator as inflateInit2 expects.
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK)
        return QByteArray();
    QByteArray out;
    // The chunk doubles after each output buffer that fills up, so output grows by 64 KiB, then
    // 128 KiB, 256 KiB and so on, never past `limit`.
    qint64 chunk = std::min(std::max(qint64(4) * data.size(), kFirstChunk), limit);
    qsizetype fed = 0;
    int result = Z_OK;
    while (qint64(out.size()) < limit) {
        const qint64 produced = out.size();
        // Capping at `limit` keeps `out` from ever holding more than `limit` bytes.
        const qint64 grown = std::min(produced + chunk, limit);
        out.resize(grown);
        z.next_out = reinterpret_cast<Bytef*>(out.data()) + produced;
        z.avail_out = uInt(grown - produced);
        // Input is fed in pieces of at most INT_MAX bytes because avail_in is a 32-bit count. The
        // loop keeps inflating while zlib reports progress, output room remains and input is left.
        do {
            if (z.avail_in == 0 && fed < data.size()) {
                const qsizetype n = std::min<qsizetype>(data.size() - fed, INT_MAX);
                // zlib's next_in is not const in its default build; inflate only reads through it.
                z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data())) + fed;
                z.avail_in = uInt(n);
                fed += n;
            }
            result = inflate(&z, Z_NO_FLUSH);
        } while (result == Z_OK && z.avail_out > 0 && (z.avail_in > 0 || fed < data.size()));
        // Shrinks `out` to the bytes actually produced in this pass.
        out.resize(qsizetype(grown - z.avail_out));
        // Z_STREAM_END and every zlib error end the loop here; only Z_STREAM_END returns data
        // below.
        if (result != Z_OK)
            break;
        // A truncated stream ends here with result still Z_OK, so it comes back empty.
        if (z.avail_out > 0)
            break; // input used up without reaching the end
        // The buffer is full, so the next pass gets a larger one. If `out` has reached `limit`,
        // the loop ends with result Z_OK and the stream is dropped.
        chunk *= 2;
    }
    // total_out counts every byte inflated, including those of a stream that is then dropped, so a
    // failed attempt still uses up the shared budget.
    spent += qint64(z.total_out);
    inflateEnd(&z);
    if (result != Z_STREAM_END)
        return QByteArray();
    return out;
}

// Every control byte counts as whitespace here, NUL included, not just the PDF whitespace set.
bool isSpace(uchar c) { return c <= 0x20; }
bool isDigitOctal(uchar c) { return c >= '0' && c <= '7'; }

// Walks one content stream, collecting shown strings between BT and ET.
class Tokenizer {
public:
    // `budget` is in characters. run checks it only between tokens, so the text may pass it by one
    // token's strings; extractPdfText truncates afterwards.
    Tokenizer(QByteArrayView data, qsizetype budget) : d(data), n(data.size()), m_budget(budget) {}

    QString run()
    {
        while (i < n && text.size() < m_budget) {
            const uchar c = at(i);
            if (isSpace(c)) {
                ++i;
            } else if (c == '%') {
                // A comment runs to the end of its line.
                while (i < n && at(i) != '\n' && at(i) != '\r')
                    ++i;
            } else if (c == '(') {
                ++i;
                const QString s = literal();
                // Outside BT…ET the string is dropped and the token after it is read as usual.
                // Inside, skipOperator consumes the showing operator (Tj, ', "), so it never
                // reaches operatorToken.
                if (textMode) {
                    text += s;
                    skipOperator();
                }
            } else if (c == '<' && i + 1 < n && at(i + 1) == '<') {
                // A "<<" dictionary, such as a marked-content property list, is skipped whole so
                // that its contents are not read as hex strings.
                skipDictionary();
            } else if (c == '<') {
                ++i;
                const QString s = hex();
                if (textMode)
                    text += s;
                skipOperator();
            } else if (c == '[') {
                ++i;
                array();
            } else {
                // Numbers, names and operators all end up here. The byte at `i` is never a stop
                // byte, so each pass consumes at least one byte and the loop always advances.
                const qsizetype start = i;
                while (i < n && !isSpace(at(i)) && at(i) != '(' && at(i) != '<' && at(i) != '[')
                    ++i;
                operatorToken(d.sliced(start, i - start));
            }
        }
        return text;
    }

private:
    uchar at(qsizetype k) const { return uchar(d[k]); }

    // Skips leading whitespace, then one run of non-whitespace: for "(Hi) Tj" after the string it
    // consumes " Tj".
    void skipOperator()
    {
        while (i < n && isSpace(at(i)))
            ++i;
        while (i < n && !isSpace(at(i)))
            ++i;
    }

    // Expects `i` at "<<". Nested pairs are counted: "<< /A << /B 1 >> >>" goes to depth 1, 2, 1,
    // 0 and stops after the last ">>", or at the end of the data.
    void skipDictionary()
    {
        int depth = 0;
        do {
            if (i + 1 < n && at(i) == '<' && at(i + 1) == '<') {
                ++depth;
                i += 2;
            } else if (i + 1 < n && at(i) == '>' && at(i + 1) == '>') {
                --depth;
                i += 2;
            } else {
                ++i;
            }
        } while (depth > 0 && i < n);
    }

    // From the byte after "(" to the matching ")" (consumed) or the end.
    QString literal()
    {
        QString s;
        // Unescaped parentheses nest: "(a(b)c)" gives "a(b)c", with the inner pair kept.
        int depth = 1;
        while (i < n) {
            const uchar c = at(i++);
            if (c == '(') {
                ++depth;
                s += QLatin1Char('(');
            } else if (c == ')') {
                if (--depth == 0)
                    return s;
                s += QLatin1Char(')');
            } else if (c == '\\') {
                // A backslash at the very end of the data is kept as it is.
                if (i >= n) {
                    s += QLatin1Char('\\');
                    return s;
                }
                const uchar e = at(i++);
                switch (e) {
                case 'n': s += QLatin1Char('\n'); break;
                case 'r': s += QLatin1Char('\r'); break;
                case 't': s += QLatin1Char('\t'); break;
                case 'b': s += QLatin1Char('\b'); break;
                case 'f': s += QLatin1Char('\f'); break;
                // A backslash before a line break is a line continuation and adds nothing; CR LF
                // counts as one break.
                case '\n': break;
                case '\r':
                    if (i < n && at(i) == '\n')
                        ++i;
                    break;
                default:
                    // Up to three octal digits: "\101" gives 65 ('A'). The largest, "\777", gives
                    // U+01FF. Any other escaped byte stands for itself, so "\(" gives "(".
                    if (isDigitOctal(e)) {
                        int code = e - '0';
                        for (int k = 0; k < 2 && i < n && isDigitOctal(at(i)); ++k)
                            code = code * 8 + (at(i++) - '0');
                        s += QChar(char16_t(code));
                    } else {
                        s += QChar(char16_t(e));
                    }
                    break;
                }
            } else {
                // Unescaped bytes are taken one for one as Latin-1 characters.
                s += QChar(char16_t(c));
            }
        }
        return s;
    }

    // From the byte after "<" to ">" (consumed) or the end.
    QString hex()
    {
        QByteArray digits;
        // Whitespace and any other non-hex bytes between the angle brackets are dropped.
        while (i < n && at(i) != '>') {
            const uchar c = at(i++);
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
                digits.append(char(c));
        }
        if (i < n)
            ++i;
        const QByteArray bytes = QByteArray::fromHex(digits);
        QString s;
        // A FE FF mark means UTF-16BE: <FEFF0041> gives "A", and an odd last byte is ignored.
        // Without the mark, <4869> gives "Hi" as Latin-1.
        if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF) {
            for (qsizetype k = 2; k + 1 < bytes.size(); k += 2)
                s += QChar(char16_t(uchar(bytes[k]) << 8 | uchar(bytes[k + 1])));
        } else {
            s = QString::fromLatin1(bytes);
        }
        return s;
    }

    // Reads a TJ array: its strings are joined with no separator, and the kerning numbers between
    // them are skipped. The text is kept only in text mode, and the operator after "]" is skipped
    // in either mode.
    void array()
    {
        QString collected;
        while (i < n && at(i) != ']') {
            const uchar c = at(i);
            if (isSpace(c)) {
                ++i;
            } else if (c == '(') {
                ++i;
                collected += literal();
            } else if (c == '<') {
                ++i;
                collected += hex();
            } else {
                while (i < n && !isSpace(at(i)) && at(i) != '(' && at(i) != '<' && at(i) != ']')
                    ++i;
            }
        }
        if (i < n)
            ++i; // the "]"
        if (textMode)
            text += collected;
        skipOperator();
    }

    // Only two-byte tokens matter. ET ends a line with one newline unless the text is empty or
    // already ends with one. Inside text mode, Td, TD and T* add one space as a word break unless
    // the text already ends in a space or a newline.
    void operatorToken(QByteArrayView token)
    {
        if (token.size() != 2)
            return;
        if (token == "BT") {
            textMode = true;
        } else if (token == "ET") {
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
                text += QLatin1Char('\n');
            textMode = false;
        } else if (textMode && (token == "Td" || token == "TD" || token == "T*")) {
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char(' ')))
                text += QLatin1Char(' ');
        }
    }

    QByteArrayView d;
    qsizetype n;
    // Read position, shared by all parsing methods; each advances it past what it consumed.
    qsizetype i = 0;
    qsizetype m_budget;
    // True between BT and ET; only strings read while it is set are kept.
    bool textMode = false;
    QString text;
};

bool contains(QByteArrayView hay, const char* needle) { return hay.indexOf(QByteArrayView(needle)) >= 0; }

// The bytes that stand for a stream's dictionary: the up to 1024 bytes
// before its keyword, from its own "N G obj" when that lies among them, so
// that neighbouring objects (the page objects naming their fonts, a font
// descriptor) do not decide how the stream is read.
QByteArrayView dictionaryWindow(const QByteArray& pdf, qsizetype keyword)
{
    // With the keyword at offset 5000, the window is bytes 3976 to 4999. The backward search keeps
    // only an "obj" preceded by whitespace, so the "obj" at the end of an earlier object's
    // "endobj", which follows a 'd', is passed over. An "obj" at index 0 is not checked; with no
    // match the whole window is used.
    const qsizetype from = std::max<qsizetype>(0, keyword - kWindow);
    QByteArrayView window(pdf.constData() + from, keyword - from);
    for (qsizetype at = window.lastIndexOf(QByteArrayView("obj")); at > 0; at = window.lastIndexOf(QByteArrayView("obj"), at - 1)) {
        if (isSpace(uchar(window[at - 1])))
            return window.sliced(at);
    }
    return window;
}

// Embedded font programs: Type 1 and TrueType ones carry /Length1, compact
// and OpenType ones name their kind.
bool isFontProgram(QByteArrayView dict)
{
    return contains(dict, "/Length1") || contains(dict, "/Type1C") || contains(dict, "/CIDFontType0C")
           || contains(dict, "/OpenType");
}

QString extractPdfText(const QByteArray& pdf)
{
    const qsizetype n = pdf.size();
    QString doc;
    // Empty input gives empty text.
    if (n < 1)
        return doc;
    // Bytes inflated so far across all streams, charged by every pdfInflateWith call.
    qint64 inflated = 0;
    qsizetype pos = 0;
    while (pos < n && doc.size() < kMaxTextChars) {
        const qsizetype i = pdf.indexOf("stream", pos);
        if (i < 0)
            break;
        qsizetype j = i + 6;
        if (j < n && pdf.at(j) == '\r')
            j = i + 7;
        // The keyword counts only when followed by LF or CR LF. Otherwise, for example the word
        // inside a string, the search resumes just past it.
        if (j >= n || pdf.at(j) != '\n') {
            pos = i + 7;
            continue;
        }
        const qsizetype s = j + 1;
        // A stream with no "endstream" after it ends the scan with the text gathered so far.
        const qsizetype endKeyword = pdf.indexOf("endstream", s);
        if (endKeyword < 0)
            break;
        qsizetype e = endKeyword;
        // Line breaks before "endstream" are not content. `e` never drops below `s`, so the
        // content may be empty.
        while (e > s && (pdf.at(e - 1) == '\n' || pdf.at(e - 1) == '\r'))
            --e;
        // Moving past "endstream" keeps the "stream" inside that keyword from being found again.
        pos = endKeyword + 9;

        const QByteArrayView window = dictionaryWindow(pdf, i);
        QByteArrayView content(pdf.constData() + s, e - s);
        QByteArray decoded;
        // Image XObjects and PostScript streams are skipped.
        if (contains(window, "/Subtype") && (contains(window, "/Image") || contains(window, "/PS")))
            continue;
        // Font dictionaries and embedded font programs are skipped.
        if ((contains(window, "/Type") && contains(window, "/Font")) || isFontProgram(window))
            continue;
        // The short name "/Fl" counts only when followed by a space.
        if (contains(window, "/FlateDecode") || contains(window, "/Fl ")) {
            if (content.isEmpty())
                continue;
            // Budget still left; once it is used up, later Flate streams are skipped.
            const qint64 limit = kMaxInflatedBytes - inflated;
            if (limit <= 0)
                continue;
            // Raw deflate (-15) is tried first, then zlib-wrapped data (15) while budget remains.
            // Both attempts are charged to `inflated`.
            decoded = pdfInflateWith(content, -15, limit, inflated);
            if (decoded.isEmpty() && inflated < kMaxInflatedBytes)
                decoded = pdfInflateWith(content, 15, kMaxInflatedBytes - inflated, inflated);
            if (decoded.isEmpty())
                continue;
            // From here `content` points into `decoded`, which lives until the end of this
            // iteration, so the Tokenizer below reads valid bytes.
            content = decoded;
        } else if (contains(window, "/Filter")) {
            // Filters other than Flate are not decoded, so such streams are skipped.
            continue;
        }
        // Cheap test: a stream with no "BT", " Tj" or " TJ" anywhere cannot add text.
        if (!contains(content, "BT") && !contains(content, " Tj") && !contains(content, " TJ"))
            continue;
        doc += Tokenizer(content, kMaxTextChars - doc.size()).run();
    }
    static const QRegularExpression kManyLines(QStringLiteral("\n{3,}"));
    // Truncation comes first, so the newline folding and trimming work on at most kMaxTextChars
    // characters.
    doc.truncate(kMaxTextChars);
    doc.replace(kManyLines, QStringLiteral("\n\n"));
    return doc.trimmed();
}

} // namespace

QString extract(const QByteArray& pdf)
{
    return extractPdfText(pdf);
}

} // namespace PdfText
