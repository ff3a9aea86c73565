// DocConverter: converts word-processing documents, sheets, tables, slides
// and drawings into other document formats through a small intermediate,
// DocContent: one reader per source suffix fills it, one writer per target
// suffix writes it. Text, CSV and package targets get text and table
// structure only; PDF and HTML targets get the HTML form.
//
// Sheets and tables (XLSX, ODS, CSV/TSV) also hand their cells over as
// `rows`, which the CSV, XLSX and ODS writers take instead of splitting
// `text`, so that a table converts to the same table: a cell keeps its
// commas, tabs and line breaks, and no empty first row or extra column
// appears. A sheet's text and rows end at its last non-empty cell of each
// row and its last non-empty row.
//
// XML members written hold only characters that XML 1.0 allows (control
// characters from RTF or CSV are dropped); text is escaped as HTML text.
//
// Threads: static functions without shared state (the RTF skip list is built
// once, thread-safely); any thread.
//
// Failures: false or an empty content, no message; callers word their own.
// convert() writes `target` in place: callers that must keep an earlier file
// write to a StagedFile. An unreadable source, an empty content or an
// unknown target suffix creates no file.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class DocConverter {
public:
    struct DocContent {
        QString html; // a whole HTML page
        QString text; // a line per paragraph or row, cells separated by tabs
        QList<QStringList> rows; // the cells of a sheet or table source
    };

    // Target suffixes offered for the source's suffix; the source's own
    // format stays in the list.
    static QStringList supportedOutputFormats(const QString& path);
    static bool convert(const QString& source, const QString& target);

    static bool writeTxt(const DocContent& content, const QString& path);
    static bool writeHtml(const DocContent& content, const QString& path);
    static bool writeCsv(const DocContent& content, const QString& path);
    static bool writePdf(const DocContent& content, const QString& path);
    static bool writeDocx(const DocContent& content, const QString& path);
    static bool writeOdt(const DocContent& content, const QString& path);
    static bool writeXlsx(const DocContent& content, const QString& path);
    static bool writeOds(const DocContent& content, const QString& path);
    static bool zipWriteFiles(const QString& path, const QList<std::pair<QString, QByteArray>>& files);

    // docconverter_readers.cpp
    static QByteArray zipReadFile(const QString& zipPath, const QString& member);
    static QStringList zipListFiles(const QString& zipPath);
    static DocContent readDocx(const QString& path);
    static DocContent readOdt(const QString& path);
    static DocContent readOdp(const QString& path);
    static DocContent readRtf(const QString& path);
    static DocContent readXlsx(const QString& path);
    static DocContent readOds(const QString& path);
    static DocContent readCsv(const QString& path);
    static DocContent readPptx(const QString& path);
    static DocContent readVsdx(const QString& path);
    // All character data of `xml`; with `paragraphs`, the text of each
    // "p", "para" or "row" element on a line of its own. `tags` is not read.
    static QString xmlExtractText(const QByteArray& xml, const QStringList& tags, bool paragraphs);

    // The same readers over bytes in memory (the RTF and CSV readers, for
    // the fuzz target).
    static DocContent readRtfData(const QByteArray& data);
    static DocContent readCsvData(const QByteArray& data);
    static DocContent readXlsxXml(const QByteArray& sheet, const QByteArray& sharedStrings);
    static DocContent readOdsXml(const QByteArray& content);
};
