// NewDocuments: the kinds of new documents and the user's templates.
//
// Declared with its least behaviour: no kinds and no templates are offered
// yet, so the panels' "Crear nuevo" submenu holds only its folder and file
// entries until the new-documents work fills this in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace NewDocuments {

// One kind of new document; callers read these fields and hand the whole
// record back. `label` is untranslated (context "NewDocuments").
struct Kind {
    QString label;
    QString iconName;
    QString extension; // without dot
    bool viaOffice = false;
};

// The kinds offered for new documents, in table order.
QList<Kind> availableKinds();
// Full paths of the regular, non-hidden files of the user's templates
// folder, sorted by name ignoring case.
QStringList templates();

} // namespace NewDocuments
