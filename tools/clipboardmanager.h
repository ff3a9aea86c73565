// ClipboardManager: classifies what the system clipboard holds, so that it
// can be saved as a file.
//
// Declared with its least behaviour for the panels' menus: the content is
// told apart only as nothing, a file list, plain text or other data, and
// saving is not there yet. The clipboard tools fill this in; the type values
// are fixed, callers test them by number.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QClipboard;

enum class ClipboardContentType {
    None = 0,
    Text = 1,
    Html = 2,
    Rtf = 3,
    Svg = 4,
    Image = 5,
    Table = 6,
    Code = 7,
    FileList = 8,
    Binary = 9,
};

// A plain value; `preferredExtension` is the first of `extensions`.
struct ClipboardInfo {
    ClipboardContentType type = ClipboardContentType::None;
    QString description;
    QStringList extensions; // lower case, without dot
    QString preferredExtension;
};

// GUI thread only. Short-lived: each command makes its own.
class ClipboardManager : public QObject {
    Q_OBJECT
public:
    explicit ClipboardManager(QObject* parent = nullptr);
    ~ClipboardManager() override;

    ClipboardInfo inspect() const { return info; }
    ClipboardContentType contentType() const { return info.type; }
    QStringList suggestedExtensions() const { return info.extensions; }

    static ClipboardInfo detectInfo(const QClipboard* clipboard);

Q_SIGNALS:
    void clipboardChanged(ClipboardContentType type);

private:
    QClipboard* clipboard = nullptr;
    ClipboardInfo info;
};
