// What a preview window shows, read through its named children, for the
// tests that drive it with files: whether a loader or a program is still
// at work, and the text of the page shown. Header-only.
#pragma once

#include "preview/previewwindow.h"

#include <QLabel>
#include <QProcess>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

namespace PreviewProbe {

enum Page { PicturePage = 0, TextPage = 1, MessagePage = 2 };

inline int page(const PreviewWindow& w)
{
    return w.findChild<QStackedWidget*>(QStringLiteral("stack"))->currentIndex();
}

inline QString message(const PreviewWindow& w)
{
    return w.findChild<QLabel*>(QStringLiteral("messageLabel"))->text();
}

// A progress text shows, or a program has not been reaped yet.
inline bool loading(const PreviewWindow& w)
{
    const QString text = message(w);
    return (page(w) == MessagePage && (text == u"Cargando vista previa…" || text == u"Cargando PDF…"))
        || !w.findChildren<QProcess*>().isEmpty();
}

// Shows `path` and waits (generously) for its loader to end.
inline bool show(PreviewWindow& w, const QString& path)
{
    w.previewFile(path);
    return QTest::qWaitFor([&] { return !loading(w); }, 60000);
}

// The text of the text page or of the message page; empty for pictures.
inline QString shown(const PreviewWindow& w)
{
    switch (page(w)) {
    case TextPage:
        return w.findChild<QTextBrowser*>(QStringLiteral("textView"))->toPlainText();
    case MessagePage:
        return message(w);
    default:
        return QString();
    }
}

} // namespace PreviewProbe
