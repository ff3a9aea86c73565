// Checks of the manual compiled into the program: its structure in every
// language, and what its pages say against the program itself (the labels
// the interface shows, the shortcuts of the main window, the options of the
// command line).
//
// The manual is taken as a map of file texts ("es/intro.md" → text), read
// from a folder such as ":/help", so that a test can plant a fault in a copy
// and see the check report it. Every check returns one line per fault found;
// an empty list means the check passed.
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace ManualCheck {

// "lang/file" → the file's text.
using Files = QMap<QString, QString>;

// The sections of the manual and their pages, in order.
struct Section {
    QString id;
    QStringList pages;
};
const QList<Section>& contents();
// Every page id of contents(), in order.
QStringList pageIds();

// Reads every file of every language folder under `root`.
Files read(const QString& root);

// Pages of a language that nobody has written yet: the page ids, and
// "sections.yaml" for the sections file; "*" alone stands for the whole
// language. A language absent from the map has everything written.
using NotWritten = QHash<QString, QStringList>;

// Every language has every page and its sections file (except what
// `notWritten` lists, which must then be absent); every page parses, its
// header id is its file name, it sits in its section at the place the
// contents give it, with an order no other page of its section has; the
// sections files list the eight sections with titles; the pages of the
// help buttons and F1 exist; no file is left over.
QStringList structure(const Files& files, const NotWritten& notWritten);
// Every link of every page leads to a page of the manual or out to the web.
QStringList links(const Files& files);
// Every index term files under a letter, unless it starts with a digit or a
// sign.
QStringList indexTerms(const Files& files);
// Pages in languages of other scripts are written in that script; pages in
// Latin-script languages are not copies of the Spanish or English page.
QStringList scripts(const Files& files);

// The texts the interface shows in a language, read from its translation
// source: the translation; where there is none, Qt's own translation from
// `qtTranslation` (a .qm file, may be empty: texts that come from Qt, such
// as standard buttons and column titles); else the source text. Mnemonic
// ampersands are dropped.
QSet<QString> interfaceTexts(const QString& tsFile, const QString& qtTranslation);
// Every bold text of the pages of `lang` is a text of `texts`, whole, or
// without its final colon, or as the parts of a menu path "A ▸ B".
QStringList boldLabels(const Files& files, const QString& lang, const QSet<QString>& texts);

// One shortcut of a window: its keys as the interface writes them, and the
// text of the entry it belongs to (empty for a key with no entry).
struct Shortcut {
    QString keys;
    QString label;
};
// Every shortcut of `window` and the widgets inside it: the keys of its
// actions and of its shortcut objects.
QList<Shortcut> shortcutsOf(const QWidget* window);
// The shortcuts page of `lang` gives one level-two section with tables to
// each window of `windows` that has keys, in order (sections without a
// table are prose and not counted). Each such section lists exactly the keys of its window,
// each key on a table row that names in bold the entry it belongs to; the
// keys are the last cell of a row, several separated by commas.
QStringList shortcutsPage(const Files& files, const QString& lang, const QList<QList<Shortcut>>& windows);

// The command-line page of `lang` names each of `options` in code.
QStringList commandLinePage(const Files& files, const QString& lang, const QStringList& options);

} // namespace ManualCheck
