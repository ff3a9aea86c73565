// FileConverter: which formats a file can be converted to.
//
// Declared with its least behaviour: no conversion is offered yet, so the
// panels' "Convertir formato…" entry stays out of their menus until the
// converter fills this in.
#pragma once

#include <QString>
#include <QStringList>

namespace FileConverter {

// The lower-case target suffixes offered for the file, in the converter's
// order, without the file's own suffix; empty when its kind has no
// conversion.
QStringList supportedOutputFormats(const QString& path);

} // namespace FileConverter
