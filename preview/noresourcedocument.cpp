#include "preview/noresourcedocument.h"

#include <QImage>

NoResourceDocument::~NoResourceDocument() = default;

// Every answer must be a usable value: on a null one QTextDocument reads a
// local file itself, and the picture handler loads a picture by its name
// when the answer is no picture.
QVariant NoResourceDocument::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(name);
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QVariant(QByteArray(""));
}
