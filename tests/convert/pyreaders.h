// The independent readers of the conversion tests: data/docs.py run by
// Debian's Python (python-docx, openpyxl, odfpy, olefile, PIL, csv,
// zipfile), printing JSON.
#pragma once

#include "../preview/doctools.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace PyReaders {

// What `docs.py <command> <path>` prints; warns with its errors.
inline QJsonValue read(const char* command, const QString& path)
{
    const QString script = QDir::cleanPath(TestEnv::dataDir() + QStringLiteral("/../../convert/data/docs.py"));
    const DocTools::Run r =
        DocTools::run(QStringLiteral("/usr/bin/python3"), {script, QString::fromLatin1(command), path});
    if (r.code != 0)
        qWarning().noquote() << command << path << r.err;
    // Wrapped in an array so that a bare number or string parses too.
    return QJsonDocument::fromJson("[" + r.out + "]").array().at(0);
}

} // namespace PyReaders
