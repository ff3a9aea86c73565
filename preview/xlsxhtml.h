// XlsxHtml: one worksheet of an XLSX package as a small HTML page holding a
// single table, for a rich-text view or a thumbnail. Values show as stored
// (no number formats, styles, merged cells or formulas); the first stored row
// is styled as a header; a cell placed to the right of the column expected
// next is preceded by empty filler cells.
//
// Input: the bytes of "xl/sharedStrings.xml" and "xl/worksheets/sheet1.xml",
// taken out of the package by the caller (TznZipReader); either may be empty.
//
// Threads: a pure function; it runs on the GUI thread (preview) and on the
// thumbnail pool.
//
// Failures: none are reported. Broken XML ends the reading of that part at
// the error; what was read stays, and the page end is always written.
//
// Budget: a sheet stops being read once its page holds kMaxRows rows,
// kMaxCells cells (filler cells included) or about kMaxChars characters; the
// open row is closed and the page ends there. This keeps a small file whose
// cells jump back and forth across the 16,384 columns from asking for
// gigabytes of HTML.
#pragma once

#include <QByteArray>
#include <QString>

namespace XlsxHtml {

constexpr int kMaxRows = 100000;
constexpr int kMaxCells = 1000000;
constexpr int kMaxChars = 16 * 1024 * 1024;

QString toHtml(const QByteArray& sharedStringsXml, const QByteArray& sheetXml);

} // namespace XlsxHtml
