#include "convert/newdocuments.h"

namespace NewDocuments {

QList<Kind> availableKinds()
{
    return {};
}

QStringList templates()
{
    return {};
}

} // namespace NewDocuments
