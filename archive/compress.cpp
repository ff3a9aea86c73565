#include "archive/compress.h"

namespace Compress {

QStringList formats()
{
    return {QStringLiteral("zip"), QStringLiteral("tar.gz"), QStringLiteral("tar.bz2"), QStringLiteral("tar.xz")};
}

} // namespace Compress
