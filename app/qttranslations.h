// Where the Qt base translation of an interface language is found: Qt's own
// translations of its dialogs, buttons and messages. Used by the main
// window's language switch and by the password-prompt mode, which loads its
// translations without a main window.
#pragma once

#include <QString>
#include <QStringList>

namespace QtTranslations {

// The path of the Qt base translation for an interface language code (an
// empty code counts as "es"), or an empty text when there is none. Looks
// for "qtbase_<name>.qm" ("pt" is published as pt_BR, "zh" as zh_CN) in
// searchFolders(), in order; else the compiled-in
// ":/i18n/qtbase_extra_<code>.qm" when it exists. Never fails.
QString file(const QString& code);

// The folders file() looks in, in order: Qt's translations folder, the
// folder "translations" beside the program, "/usr/share/qt6/translations".
QStringList searchFolders();

// file() over given folders; lets tests check the order of the search.
QString fileIn(const QStringList& folders, const QString& code);

} // namespace QtTranslations
