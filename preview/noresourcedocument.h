// NoResourceDocument: a text document that never loads what its HTML names
// (pictures, style sheets, relative or absolute, local or not). Text taken
// from browsed files is laid out with it, so that an <img> pointing at
// /dev/zero or a FIFO cannot exhaust memory or hang the thread that lays the
// page out. A named picture is a blank pixel, any other resource empty.
//
// Threads: like any QTextDocument, used by one thread at a time; the preview
// window's text page and the thumbnail pages each have their own.
#pragma once

#include <QTextDocument>

class NoResourceDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;
    ~NoResourceDocument() override;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
