// Shared by the readers that build HTML pages within a character budget.
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

namespace PreviewDetail {

// `text` HTML-escaped, cut so that it adds at most `room` characters
// (escaping makes a character up to six).
inline QString escapedWithin(QStringView text, qsizetype room)
{
    room = std::max<qsizetype>(0, room);
    QString escaped = text.left(room).toString().toHtmlEscaped();
    if (escaped.size() > room)
        escaped = text.left(room / 6).toString().toHtmlEscaped();
    return escaped;
}

} // namespace PreviewDetail
