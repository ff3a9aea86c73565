#include "archive/extractui.h"

namespace ExtractUi {

// Not built yet: nothing is extracted and, since no archive finishes,
// `onDone` is not called.
void extract(QWidget* parent, const QStringList& archives, const QString& destination, Where where,
             const std::function<void()>& onDone)
{
    Q_UNUSED(parent);
    Q_UNUSED(archives);
    Q_UNUSED(destination);
    Q_UNUSED(where);
    Q_UNUSED(onDone);
}

} // namespace ExtractUi
