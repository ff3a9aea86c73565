/*
 * Formats byte counts in the current locale with two decimals, in binary (IEC) or decimal (SI)
 * units, plus plain counts.
 */
#include "app/sizeformat.h"

#include <QCoreApplication>
#include <QLocale>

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
    // Below 1000 bytes neither unit moves past bytes, so one figure is shown instead of two equal
    // ones.
    if (qAbs(bytes) < 1000)
        return binary(bytes);
    return QCoreApplication::translate("SizeFormat", "%1 (%2)").arg(binary(bytes), decimal(bytes));
}

QString legend()
{
    return QCoreApplication::translate("SizeFormat", "GiB = %1 bytes (base 1024) · GB = %2 bytes (base 1000)")
        .arg(QLocale().toString(qint64(1073741824)), QLocale().toString(qint64(1000000000)));
}

} // namespace SizeFormat
