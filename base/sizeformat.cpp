#include "base/sizeformat.h"

#include <QCoreApplication>
#include <QLocale>

// Every call reads the default locale, which the language switch sets, so
// nothing here may be cached.

namespace SizeFormat {

QString binary(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
}

QString decimal(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeSIFormat);
}

QString count(qint64 n)
{
    return QLocale().toString(n);
}

QString both(qint64 bytes)
{
    if (qAbs(bytes) < 1000)
        return binary(bytes);
    return QCoreApplication::translate("SizeFormat", "%1 (%2)").arg(binary(bytes), decimal(bytes));
}

QString legend()
{
    return QCoreApplication::translate("SizeFormat", "GiB = %1 bytes (base 1024) · GB = %2 bytes (base 1000)")
        .arg(count(Q_INT64_C(1073741824)), count(Q_INT64_C(1000000000)));
}

} // namespace SizeFormat
