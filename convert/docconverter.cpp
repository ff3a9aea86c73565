#include "convert/docconverter.h"

bool DocConverter::convert(const QString& source, const QString& target)
{
    Q_UNUSED(source);
    Q_UNUSED(target);
    return false;
}
