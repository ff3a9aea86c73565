// Byte-size and count texts in the interface language's number format.
#pragma once

#include <QString>

namespace SizeFormat {

QString binary(qint64 bytes);  // base 1024, IEC units, two decimals
QString decimal(qint64 bytes); // base 1000, SI units, two decimals
QString count(qint64 n);       // grouped integer
QString both(qint64 bytes);    // "%1 (%2)" from 1000 bytes up
QString legend();

} // namespace SizeFormat
