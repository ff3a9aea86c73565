// DocConverter: converts documents, sheets and tables into other document
// formats.
//
// Declared with its least behaviour: no conversion is available yet, every
// call fails and writes nothing, so callers report the failure; the
// conversion work fills this in.
#pragma once

#include <QString>

class DocConverter {
public:
    // Synchronous, on the caller's thread: reads `source` by its suffix,
    // writes `target` by its suffix; false when nothing was written.
    static bool convert(const QString& source, const QString& target);
};
