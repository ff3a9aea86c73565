// PdfText: readable text out of the bytes of a PDF file, without a PDF
// library. Streams are found by their keywords, Flate streams are inflated,
// and the strings shown between BT and ET in content streams are collected.
// No cross-reference table, objects, fonts or encodings are read: strings are
// taken byte for byte as Latin-1, except hex strings that start with a UTF-16
// byte-order mark. It is the preview's text fallback for PDFs whose pages
// cannot be drawn.
//
// A stream's kind is told from its dictionary, taken as the up to 1024 bytes
// before its keyword, starting at its own "obj" keyword when that is among
// them: images, PostScript, fonts, font programs and filters other than
// Flate are skipped.
//
// Threads: a pure function over its input; any thread.
//
// Failures: none are reported; a file with nothing readable gives an empty
// text. Streams that fail to inflate are skipped; a missing "endstream" ends
// the scan with the text gathered so far.
//
// Budgets: inflation stops after kMaxInflatedBytes in all (one stream that
// would pass the rest of that budget is dropped, later streams are not
// inflated), and the text is cut at kMaxTextChars characters, more than the
// preview shows. Offsets are 64-bit.
#pragma once

#include <QByteArray>
#include <QString>

namespace PdfText {

constexpr qint64 kMaxInflatedBytes = qint64(256) << 20;
constexpr int kMaxTextChars = 1 << 20;

QString extract(const QByteArray& pdf);

} // namespace PdfText
