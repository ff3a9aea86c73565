// The embedded-metadata extractor: what a file says about itself (camera,
// dates, titles, authors, keywords, comments), as plain "key: value" lines
// that the search matches its metadata criterion against.
//
// The format is recognised from the first 16 bytes, never from the name.
// Only headers and the few ranges that hold metadata are read; pixel, audio
// and video data never are. Every loop over a file structure has a count
// limit and every read a size limit (16 MiB), so a damaged or hostile file
// costs a bounded amount of time and memory.
//
// Threads: reentrant. Several reader threads call it at the same time, one
// file per call; a call shares nothing mutable with another. Nothing throws
// and no error is reported: a damaged file gives the lines read before the
// damage.
#pragma once

#include <QString>

namespace Search {

// A null string when the file cannot be opened; an empty (not null) string
// when its kind is not recognised or it holds no usable metadata; otherwise
// lines "key: value" (or "value" alone for an empty key), each ended by a
// line feed, in the order met in the file. A value is at most 4096 UTF-16
// units and holds no control characters; the text stops growing once it
// is longer than 262143 units (the last line added stays whole).
QString metadataText(const QString& path);

} // namespace Search
