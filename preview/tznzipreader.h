// TznZipReader: read-only access to the members of ZIP packages (DOCX, XLSX,
// PPTX, ODT, ODS, ODP and other ZIP files the preview lists). It is the one
// ZIP reader of the preview, the thumbnails and the document converter, and
// it reads everything TznZipWriter writes.
//
// Scope: stored and deflated members, names compared exactly (UTF-8 decoded,
// case-sensitive, no path normalisation), no ZIP64, no encryption, no
// checksum test. The end record nearest the end of the file is taken; sizes
// come from the central directory, never from the local headers.
//
// Threads and ownership: a value holding only the path. Every call opens the
// file again and keeps nothing, so calls may run on any thread at once. The
// file is read piecewise (the end of the file, the central directory, the
// wanted member), never whole; only files of the regular kind are opened.
// A reader made by fromData() works on bytes the caller read once instead
// and opens nothing (for callers that take many members of one package).
//
// Failures: nothing is reported and nothing throws. A missing or unreadable
// file, no end record, a broken record chain, data out of range, an
// unsupported method, a deflate stream that does not end within its declared
// size, a member declared above kMaxMemberSize, or a deflated member declared
// larger than kMaxDeflateRatio times its compressed size (beyond what deflate
// can reach) all give an empty list or an empty array: callers treat an
// empty member as a missing one. Names read before a broken record stay in
// the list. Ranges are tested in 64-bit arithmetic, so all-ones 32-bit fields
// fail them instead of wrapping.
//
// Memory: a member is inflated into a buffer that grows with its real output
// and never beyond its declared size, so a call costs at most about
// kMaxMemberSize plus one read window, whatever the file declares.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TznZipReader {
public:
    // Largest member, stored or deflated, that is handed out (512 MiB).
    static constexpr qint64 kMaxMemberSize = qint64(1) << 29;
    // Deflate produces at most this many bytes per compressed byte.
    static constexpr qint64 kMaxDeflateRatio = 1032;

    // Remembers the path; opens nothing.
    explicit TznZipReader(const QString& path);
    // A reader over a whole package already in memory; path() is empty.
    static TznZipReader fromData(const QByteArray& data);

    QString path() const { return m_path; }

    // Every member name in central-directory order, folder entries (names
    // ending in "/") and duplicates included.
    QStringList fileNames() const;
    // The bytes of the first member, in central-directory order, whose name
    // equals `name` exactly; empty when missing or unreadable.
    QByteArray fileData(const QString& name) const;

    // The same walk over a whole file already in memory. `wanted` (or null)
    // names the member to extract into `out` (or null); `names` (or null)
    // collects the names met. With `wanted` and `out` both given the walk
    // stops at the first match, so `names` then ends with that member; `out`
    // is cleared first and stays empty on any failure.
    static void parseCentralDir(const QByteArray& data, const QString* wanted, QList<QString>* names,
                                QByteArray* out);

private:
    QString m_path;
    QByteArray m_data;
    bool m_inMemory = false;
};
