#include "tools/clipboardmanager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

ClipboardManager::ClipboardManager(QObject* parent)
    : QObject(parent)
    , clipboard(QGuiApplication::clipboard())
{
    connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard)
            return;
        info = detectInfo(clipboard);
        Q_EMIT clipboardChanged(info.type);
    });
    info = detectInfo(clipboard);
    Q_EMIT clipboardChanged(info.type);
}

ClipboardManager::~ClipboardManager() = default;

// The least classification: a file list, plain text, or data of some other
// format (not offered for saving yet).
ClipboardInfo ClipboardManager::detectInfo(const QClipboard* clipboard)
{
    ClipboardInfo out;
    const QMimeData* mime = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!mime || mime->formats().isEmpty())
        return out;
    if (mime->hasUrls()) {
        out.type = ClipboardContentType::FileList;
    } else if (mime->hasText()) {
        out.type = ClipboardContentType::Text;
        out.extensions = QStringList{QStringLiteral("txt")};
        out.preferredExtension = out.extensions.constFirst();
    } else {
        out.type = ClipboardContentType::Binary;
    }
    return out;
}
