// DocReader: the main XML part of a word-processing or presentation document
// as an HTML page (for display, thumbnails and PDF output) and as plain text
// (for text outputs and for telling whether the document holds any text),
// both made in one streaming pass.
//
// fromDocxXml reads WordprocessingML ("word/document.xml" of a DOCX);
// fromOdfXml reads an ODF "content.xml" (text documents, spreadsheets and
// presentations alike). Neither opens a file: the caller takes the member out
// of the package (TznZipReader) and hands its bytes in.
//
// Threads: pure functions with no shared mutable state; they run at once on
// the GUI thread, the thumbnail pool and the conversion thread.
//
// Failures: none are reported. Malformed XML ends the reading at the first
// error and what was read until then is returned, the page still closed.
// Empty input gives an empty page and an empty text. Text from the document
// is HTML-escaped before it enters the page; XML entity expansion stays
// within the streaming reader's own limit.
//
// Budget: a document whose page would grow beyond kMaxHtmlChars characters
// (a few bytes of XML can ask for thousands of spaces) is cut there: the
// reading stops as at the end of the input and the page is closed.
#pragma once

#include <QByteArray>
#include <QString>

namespace DocReader {

// Characters of HTML one document may produce.
constexpr int kMaxHtmlChars = 16 * 1024 * 1024;

struct Result {
    // A whole HTML page, from "<html><body …>" to "</body></html>".
    QString html;
    // One line per paragraph, one line per top-level table row with its
    // cells separated by tabs; each line ends with a line feed. Empty when
    // the document holds no text.
    QString text;
};

Result fromDocxXml(const QByteArray& xml);
Result fromOdfXml(const QByteArray& xml);

} // namespace DocReader
