// NewDocuments: the kinds of empty documents offered for creation, the
// user's templates, and creating one empty document.
//
// A kind is offered when an installed desktop application declares its MIME
// type (the "mimeinfo.cache" of the XDG data folders' "applications", and the
// added associations of the "mimeapps.list" files); the three legacy office
// kinds also need the office suite, which converts an empty OpenDocument
// file to them. Nothing is cached: each call reads the desktop data, the
// search path, "user-dirs.dirs" and the template folder again.
//
// create() writes the document under a hidden temporary name beside the
// target and moves it into place when complete (an item already there goes
// to the trash only then), so a failure never leaves a partial file or
// removes an earlier one.
//
// Threads: GUI thread. Office conversions run as separate processes, stopped
// after two minutes, and report from the event loop.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace NewDocuments {

// One kind of new document, a plain value. `label` is untranslated
// (context "NewDocuments"); `category` is the main category of the programs
// that edit the kind, empty for office kinds; `viaOffice` kinds are made by
// the office suite.
struct Kind {
    QString extension; // without dot
    QString mimeType;
    const char* label = "";
    QString iconName;
    QString category;
    bool viaOffice = false;
};

// All twelve kinds, in menu order.
QList<Kind> kinds();
// The kinds offered on this machine, in menu order.
QList<Kind> availableKinds();
// "Documento nuevo" (translated) + "." + the kind's extension.
QString suggestedName(const Kind& kind);
// The office suite program (soffice, else libreoffice, on the search path,
// never one under /snap/), or empty.
QString officeProgram();
// The user's template folder ("user-dirs.dirs", else ~/Templates) as a
// cleaned absolute path; empty when missing or the home folder itself.
QString templatesDir();
// The regular, non-hidden files of the template folder, sorted by name
// ignoring case.
QStringList templates();

// Makes an empty document of `kind` at `path` and reports once through
// `callback(ok, message)`: before returning for the kinds written directly
// and for failures before the office program starts; otherwise later, and
// only while `context` (may be null) exists. The document is made either
// way.
void create(const Kind& kind, const QString& path, QObject* context,
            std::function<void(bool ok, const QString& message)> callback);

// Tests only: the office program's time limit in milliseconds; 0 brings
// back the real two minutes.
void setOfficeTimeLimit(int ms);

} // namespace NewDocuments

Q_DECLARE_METATYPE(NewDocuments::Kind)
