// The writers of empty documents, shared by the new-documents source files.
#pragma once

#include <QString>

namespace NewDocuments::detail {

// Writes the empty document of `extension` ("odt", "ods", "odp", "rtf",
// "svg", "png", "docx", "xlsx", "pptx"; exact case) at `path`; false for any
// other extension and when writing fails.
bool writeDirect(const QString& extension, const QString& path);

} // namespace NewDocuments::detail
