#include "convert/fileconverter.h"

namespace FileConverter {

QStringList supportedOutputFormats(const QString& path)
{
    Q_UNUSED(path);
    return QStringList();
}

} // namespace FileConverter
