// The built-in manual: reading its pages and sections from the resources,
// and the text forms that its index and search compare.
//
// The manual lives at ":/help/<lang>/sections.yaml" and
// ":/help/<lang>/<id>.md" for each of languages(). Sections, their order and
// the list of pages come from Spanish (the fallback); a language supplies
// its own titles and pages and takes the rest from Spanish. A page is a
// header between "---" lines followed by a Markdown body.
//
// Stateless functions, nothing cached: every call reads the resources again.
// Missing or broken pages are never errors here: they fall back to Spanish
// or are left out. Any thread (the window calls them on the GUI thread).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QUrl;

namespace HelpContent {

// One page.
struct Topic {
    QString id;          // from the header; also the file name without ".md"
    QString title;
    QString section;     // id of the section the page belongs to
    int order = 0;       // position within the section, ascending
    QStringList keywords;     // extra search words
    QStringList index_terms;  // "text" or "text|reading"
    QString body;        // Markdown after the header, trimmed
    QString language;    // folder the page was read from; empty from parseTopic
};

struct Section {
    QString id;
    QString title;
    QList<Topic> topics;  // in page order
};

// The sixteen language codes, in menu order, Spanish first.
QStringList languages();

// The whole manual of `lang`: every section of the Spanish sections file in
// its order (also those left without pages), each with its pages sorted by
// `order`.
QList<Section> manual(const QString& lang);

// Page `id` in `lang`, else in Spanish; an all-empty record when neither
// has a usable page.
Topic topic(const QString& lang, const QString& id);

// Parses one page. On failure returns false, leaves *topic alone and puts a
// short reason into *error when given.
bool parseTopic(const QString& text, Topic* topic, QString* error);

// The shown part of an index term: before the first "|", trimmed.
QString termText(const QString& term);

// Whether a link inside a page is a web or mail address (http, https,
// mailto), which the desktop opens.
bool opensOutside(const QUrl& url);
// The page any other link leads to: the file name of its decoded path
// without a final ".md", wherever the link puts it; fragments and queries
// play no part. Empty for links that open outside. The id may name no page
// of the manual.
QString linkedPage(const QUrl& url);

// The comparison form of a text: compatibility decomposition character by
// character, accents dropped in Latin, Greek, Cyrillic, Hebrew and Arabic
// script, case folded. With `positions`, it receives for every unit of the
// result the index in `text` of the character it came from.
QString normalized(const QString& text, QList<int>* positions = nullptr);

// The letters of the index's letter bar for `lang` (A to Z for languages
// without a table of their own). Never holds "#".
QStringList alphabet(const QString& lang);

// The letter an index term is filed under in `lang`, or "#". Japanese and
// Chinese terms are filed by their reading.
QString indexLetter(const QString& term, const QString& lang);

} // namespace HelpContent
