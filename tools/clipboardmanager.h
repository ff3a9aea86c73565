// ClipboardManager: classifies what the system clipboard holds and saves it
// as a file: a screenshot, an SVG drawing, rich text, HTML, a table, source
// code, plain text or data of any other clipboard format, converted by the
// chosen extension.
//
// Each command makes its own short-lived manager. The description follows
// every change of the regular clipboard while the manager lives, so
// stillHolds() and pasteAsFile() always see the current content.
//
// Threads: the manager lives on the GUI thread. pasteAsFile() reads the
// clipboard there and encodes the content off the GUI thread, behind the
// long-job window (FileOps::runLongJob), while the caller waits. The static
// writers keep no state and run on any thread.
//
// Files: pasteAsFile() writes under a hidden temporary name beside the
// target and moves the complete file into place; an item already at the
// target (the callers have asked) goes to the trash only then. A failure
// leaves no file behind and the earlier item where it was.
//
// Failures: pasteAsFile() returns an empty path and shows nothing; the
// writers return false. stillHolds() is the only call that talks to the
// user. The type values are fixed: callers test them by number.
#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QObject>
#include <QString>
#include <QStringList>

class QImage;
class QWidget;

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

class ClipboardManager : public QObject {
    Q_OBJECT
public:
    explicit ClipboardManager(QObject* parent = nullptr);
    ~ClipboardManager() override;

    ClipboardInfo inspect() const { return info; }
    ClipboardContentType contentType() const { return info.type; }
    QStringList suggestedExtensions() const { return info.extensions; }

    static ClipboardInfo detectInfo(const QClipboard* clipboard);

    // True when the clipboard still holds content of `type`; otherwise says
    // so in a warning box over `parent`.
    bool stillHolds(ClipboardContentType type, QWidget* parent) const;

    // `baseName` plus "." and `extension` (unchanged) when that is not
    // empty, in `folder`.
    static QString targetPath(const QString& folder, const QString& baseName, const QString& extension);

    // Writes the current content as targetPath(folder, baseName, extension),
    // converted by the extension; the written path, or empty on failure.
    QString pasteAsFile(const QString& folder, const QString& baseName, const QString& extension);

    static bool saveText(const QString& text, const QString& path);
    static bool saveImage(const QImage& image, const QString& path, const QString& format);
    static bool saveTextAsPdf(const QString& text, const QString& path, bool isHtml);
    static bool saveImageAsPdf(const QImage& image, const QString& path);
    static bool saveSvgAsPdf(const QByteArray& bytes, const QString& path);
    static bool saveSvgAsRaster(const QByteArray& bytes, const QString& path, const QString& format);
    static bool convertViaTempFile(const QByteArray& bytes, const QString& suffix, const QString& target);

Q_SIGNALS:
    void clipboardChanged(ClipboardContentType type);

public Q_SLOTS:
    void onClipboardChanged(QClipboard::Mode mode);

private:
    QClipboard* clipboard = nullptr;
    ClipboardInfo info;
};
