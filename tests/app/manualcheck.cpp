/*
 * Checks a help manual, held as a map from a path relative to the manual's root to the text of
 * that file, against the fixed table of sections and pages and against the running application.
 * `read` builds that map; `structure`, `links`, `indexTerms` and `scripts` each walk it and return
 * fault messages, an empty list meaning nothing was found. `interfaceTexts` turns a translation
 * file into the set of interface strings that `boldLabels` checks bold labels against, and
 * `shortcutsOf` gathers a window's keys for `shortcutsPage` to compare with the shortcuts page.
 * Only `structure` reports pages that fail to parse; the other checks skip them through `pagesOf`.
 */
#include "manualcheck.h"

#include "help/helpcontent.h"
#include "help/helpdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <QXmlStreamReader>

namespace ManualCheck {

namespace {

// The one file a language folder may hold besides its pages; it may also be named in a language's
// list of what is not written.
const QString kSectionsFile = QStringLiteral("sections.yaml");
// A not-written list made of this single entry marks the whole language as absent, so its folder
// must hold nothing.
const QString kEverything = QStringLiteral("*");

// The scripts that the pages of a language are written in.
const QHash<QString, QList<QChar::Script>>& scriptsOf()
{
    // Only the languages listed here get the script count in `scripts`; a letter counts as the
    // language's own when its script is any of those listed.
    static const QHash<QString, QList<QChar::Script>> map = {
        {QStringLiteral("ru"), {QChar::Script_Cyrillic}},
        {QStringLiteral("zh"), {QChar::Script_Han}},
        {QStringLiteral("ja"), {QChar::Script_Hiragana, QChar::Script_Katakana, QChar::Script_Han}},
        {QStringLiteral("ar"), {QChar::Script_Arabic}},
        {QStringLiteral("ko"), {QChar::Script_Hangul, QChar::Script_Han}},
        {QStringLiteral("hi"), {QChar::Script_Devanagari}},
        {QStringLiteral("he"), {QChar::Script_Hebrew}},
    };
    return map;
}

// These get the copy check in `scripts` instead of a script count, since their letters share the
// script of the Spanish and English pages.
const QStringList kLatinLanguages = {"pt", "fr", "de", "it", "nl", "tr", "eo"};

// For example "en" and "sections.yaml" give "en/sections.yaml", the form of the keys that `read`
// stores.
QString fileOf(const QString& lang, const QString& name)
{
    return lang + QLatin1Char('/') + name;
}

QString pageFile(const QString& lang, const QString& id)
{
    return fileOf(lang, id + QStringLiteral(".md"));
}

// The first section whose table lists the id wins; an id that no section lists gives an empty
// string.
QString sectionOf(const QString& id)
{
    for (const Section& s : contents())
        if (s.pages.contains(id))
            return s.id;
    return QString();
}

// The pages of `lang` that parse, by id.
QMap<QString, HelpContent::Topic> pagesOf(const Files& files, const QString& lang)
{
    // The page id is the key less its "lang/" prefix and ".md" suffix, so "de/open.md" becomes
    // "open"; the slash in the prefix test keeps one language code from matching another that
    // begins with it.
    QMap<QString, HelpContent::Topic> pages;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!it.key().startsWith(lang + QLatin1Char('/')) || !it.key().endsWith(QLatin1String(".md")))
            continue;
        HelpContent::Topic topic;
        // A page that does not parse is left out without a message.
        if (HelpContent::parseTopic(it.value(), &topic, nullptr))
            pages.insert(it.key().mid(lang.size() + 1).chopped(3), topic);
    }
    return pages;
}

// Markdown without its code: fenced blocks and inline code spans.
QString withoutCode(const QString& markdown)
{
    // Non-greedy with dot-all, each fenced block ends at the next fence, even lines later; fences
    // go first so that their backticks are not taken for inline spans, which never cross a line
    // break.
    static const QRegularExpression fenced(QStringLiteral("```.*?```"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression inlineCode(QStringLiteral("`[^`\n]*`"));
    QString text = markdown;
    text.remove(fenced);
    text.remove(inlineCode);
    return text;
}

// The code of a Markdown text: the contents of its code spans and blocks.
QStringList codeOf(const QString& markdown)
{
    // Group 1 holds a block's contents and group 2 a span's; an empty fenced block leaves both
    // empty and so adds an empty string.
    static const QRegularExpression code(QStringLiteral("```(.*?)```|`([^`\n]+)`"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    for (auto it = code.globalMatch(markdown); it.hasNext();) {
        const auto m = it.next();
        // The group that did not take part in the match is empty, so whichever is not empty is the
        // matched code.
        out << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    return out;
}

// The bold texts of a Markdown text, code left out.
QStringList boldOf(const QString& markdown)
{
    // Without dot-all, bold never spans a line break; code is removed first so that asterisks
    // inside code are not read as bold.
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    QStringList out;
    for (auto it = bold.globalMatch(withoutCode(markdown)); it.hasNext();)
        out << it.next().captured(1).trimmed();
    return out;
}

// Drops each '&' that has a character after it and keeps that character: "Save &As" gives "Save
// As", "&&" gives "&", and a trailing '&' stays.
QString withoutMnemonics(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
            out += text.at(i);
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// Reads the sections file line by line rather than as YAML: each "- id:" line starts an entry with
// an empty title and a later "title:" line fills the title of the last entry, with quotes removed.
// A title line before any id is ignored, so `titles` and the result stay aligned index by index
// when `titles` starts empty.
QStringList sectionIdsOf(const QString& text, QStringList* titles)
{
    QStringList ids;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("- id:"))) {
            ids << line.mid(5).trimmed().remove(u'"');
            titles->append(QString());
        } else if (line.startsWith(QLatin1String("title:")) && !titles->isEmpty()) {
            titles->last() = line.mid(6).trimmed().remove(u'"');
        }
    }
    return ids;
}

// The rows of the Markdown tables of `text`, header rows and rule rows left
// out, each as its cells.
QList<QStringList> tableRows(const QString& text)
{
    // A rule row holds only pipes, dashes, colons and spaces, such as "|---|:--:|"; the row just
    // above one is a header.
    static const QRegularExpression rule(QStringLiteral("^\\|[\\s:|-]+\\|$"));
    QList<QStringList> rows;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (!line.startsWith(u'|') || rule.match(line).hasMatch())
            continue;
        if (i + 1 < lines.size() && rule.match(lines.at(i + 1).trimmed()).hasMatch())
            continue; // a header row
        // For "| Ctrl+C | **Copy** |" the split gives an empty first part, the two cells and an
        // empty last part; both ends are dropped and the cells trimmed to "Ctrl+C" and "**Copy**".
        QStringList cells = line.split(u'|');
        cells.removeFirst();
        if (!cells.isEmpty() && cells.last().trimmed().isEmpty())
            cells.removeLast();
        for (QString& cell : cells)
            cell = cell.trimmed();
        rows << cells;
    }
    return rows;
}

} // namespace

const QList<Section>& contents()
{
    // Both the order of the sections and the order of pages within each are what `structure` holds
    // every sections file and every page order to.
    static const QList<Section> table = {
        {QStringLiteral("inicio"), {"intro", "help-usage", "window", "first-run", "install", "uninstall"}},
        {QStringLiteral("paneles"),
         {"panels", "tabs", "navigation", "views", "thumbnails", "sidebar", "tree", "devices", "selection",
          "hidden-files"}},
        {QStringLiteral("archivos"),
         {"open", "create", "copy-move", "delete", "rename", "batch-rename", "undo", "properties", "permissions",
          "compress", "extract", "convert", "paste-as-file", "send"}},
        {QStringLiteral("herramientas"), {"search", "preview", "disk-usage"}},
        {QStringLiteral("remoto"),
         {"ftp", "master-password", "ssh-servers", "ssh-panel", "ssh-terminal", "ssh-tunnels", "connection-log"}},
        {QStringLiteral("sistema"), {"preferences", "language", "root-mode", "terminal", "default-apps"}},
        {QStringLiteral("tareas"), {"task-photos", "task-usb-backup", "task-server", "task-free-space", "task-convert-pdf"}},
        {QStringLiteral("referencia"), {"shortcuts", "command-line", "files-locations", "troubleshooting", "faq", "about"}},
    };
    return table;
}

// Ids come in section order, then table order within each section.
QStringList pageIds()
{
    QStringList ids;
    for (const Section& s : contents())
        ids += s.pages;
    return ids;
}

// Keys drop the root and the one separator after it; files that fail to open are left out, and
// contents are decoded as UTF-8.
Files read(const QString& root)
{
    Files files;
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            files.insert(path.mid(root.size() + 1), QString::fromUtf8(f.readAll()));
    }
    return files;
}

QStringList structure(const Files& files, const NotWritten& notWritten)
{
    QStringList faults;
    const QStringList ids = pageIds();
    QStringList sectionIds;
    for (const Section& s : contents())
        sectionIds << s.id;

    for (const QString& lang : HelpContent::languages()) {
        // A language absent from `notWritten` gets an empty list, so every page and its sections
        // file are then required.
        const QStringList missingHere = notWritten.value(lang);
        QStringList present;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            if (it.key().startsWith(lang + QLatin1Char('/')))
                present << it.key().mid(lang.size() + 1);

        // Only a list that is exactly the single "*" entry counts as the whole language being
        // absent; "*" among other names is instead reported as no page of the manual.
        if (missingHere == QStringList{kEverything}) {
            if (!present.isEmpty())
                faults << QStringLiteral("%1: marked as not written yet, but holds %2").arg(lang, present.join(u' '));
            continue;
        }
        // Every other name on the list must be a page id or the sections file.
        for (const QString& name : missingHere)
            if (name != kSectionsFile && !ids.contains(name))
                faults << QStringLiteral("%1: the list of what is not written names “%2”, no page of the manual")
                              .arg(lang, name);

        // The sections file.
        const QString sections = fileOf(lang, kSectionsFile);
        if (missingHere.contains(kSectionsFile)) {
            if (files.contains(sections))
                faults << QStringLiteral("%1 is written; take it off the list of what is not").arg(sections);
        } else if (!files.contains(sections)) {
            faults << QStringLiteral("%1 is missing").arg(sections);
        } else {
            QStringList titles;
            const QStringList listed = sectionIdsOf(files.value(sections), &titles);
            // The ids must match the table's section ids in the same order, not merely as a set.
            if (listed != sectionIds)
                faults << QStringLiteral("%1 lists %2, not %3").arg(sections, listed.join(u' '), sectionIds.join(u' '));
            // Each id line in the sections file gets an entry in `titles`, so the index also
            // points into `listed`.
            for (qsizetype i = 0; i < titles.size(); ++i)
                if (titles.at(i).isEmpty())
                    faults << QStringLiteral("%1: section %2 has no title").arg(sections, listed.at(i));
        }

        // The pages.
        QHash<QString, QMap<int, QString>> orders; // section → order → id
        for (const QString& id : ids) {
            const QString file = pageFile(lang, id);
            if (missingHere.contains(id)) {
                if (files.contains(file))
                    faults << QStringLiteral("%1 is written; take it off the list of what is not").arg(file);
                continue;
            }
            if (!files.contains(file)) {
                faults << QStringLiteral("%1 is missing").arg(file);
                continue;
            }
            HelpContent::Topic topic;
            QString error;
            if (!HelpContent::parseTopic(files.value(file), &topic, &error)) {
                faults << QStringLiteral("%1 does not parse: %2").arg(file, error);
                continue;
            }
            if (topic.id != id)
                faults << QStringLiteral("%1 names itself “%2”").arg(file, topic.id);
            if (topic.section != sectionOf(id))
                faults << QStringLiteral("%1 is in section “%2”, not “%3”").arg(file, topic.section, sectionOf(id));
            if (topic.body.isEmpty())
                faults << QStringLiteral("%1 has no text").arg(file);
            QMap<int, QString>& inSection = orders[topic.section];
            // Of two pages with the same order in a section, the one met first in table order
            // keeps the slot and the later one is reported.
            if (inSection.contains(topic.order))
                faults << QStringLiteral("%1 has order %2, as %3 has").arg(file).arg(topic.order).arg(inSection.value(topic.order));
            else
                inSection.insert(topic.order, id);
        }
        // `expected` is the table order of the section's pages that reached `orders`; `shown` is
        // their order by value. With "open" then "create" in the table but create at order 1 and
        // open at 2, shown is "create open" against expected "open create", a fault. A page
        // claiming a section whose table does not list it appears only in `shown`, which is
        // reported as well.
        for (const Section& s : contents()) {
            QStringList expected;
            for (const QString& id : s.pages)
                if (orders.value(s.id).values().contains(id))
                    expected << id;
            const QStringList shown = orders.value(s.id).values();
            if (shown != expected)
                faults << QStringLiteral("%1: section %2 shows %3, not %4")
                              .arg(lang, s.id, shown.join(u' '), expected.join(u' '));
        }

        // Any other file, or an .md file named for no page id, is reported.
        for (const QString& name : present)
            if (name != kSectionsFile && !(name.endsWith(QLatin1String(".md")) && ids.contains(name.chopped(3))))
                faults << QStringLiteral("%1 is no page of the manual").arg(fileOf(lang, name));
    }

    // The pages that F1 and the "Ayuda" buttons open.
    const QHash<QString, QString>& table = HelpDialog::contextTopics();
    // Each context key must lead to a page id in the table.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        if (!ids.contains(it.value()))
            faults << QStringLiteral("%1 opens page “%2”, which the manual does not have").arg(it.key(), it.value());
    return faults;
}

QStringList links(const Files& files)
{
    QStringList faults;
    // One document is reused for every page; links are read through Qt's GitHub Markdown parser,
    // so only what it makes an anchor counts as a link.
    QTextDocument document;
    const QMap<QString, HelpContent::Topic> spanish = pagesOf(files, QStringLiteral("es"));
    for (const QString& lang : HelpContent::languages()) {
        const QMap<QString, HelpContent::Topic> pages = pagesOf(files, lang);
        for (auto page = pages.constBegin(); page != pages.constEnd(); ++page) {
            document.setMarkdown(page->body, QTextDocument::MarkdownDialectGitHub);
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    if (!format.isAnchor())
                        continue;
                    const QUrl url(format.anchorHref());
                    if (HelpContent::opensOutside(url))
                        continue;
                    const QString target = HelpContent::linkedPage(url);
                    // A link is fine when the page exists in the same language or in Spanish.
                    if (!pages.contains(target) && !spanish.contains(target))
                        faults << QStringLiteral("%1: the link “%2” leads to no page")
                                      .arg(pageFile(lang, page.key()), format.anchorHref());
                }
            }
        }
    }
    return faults;
}

QStringList indexTerms(const Files& files)
{
    QStringList faults;
    for (const QString& lang : HelpContent::languages()) {
        const QMap<QString, HelpContent::Topic> pages = pagesOf(files, lang);
        for (auto page = pages.constBegin(); page != pages.constEnd(); ++page) {
            for (const QString& term : page->index_terms) {
                const QString text = HelpContent::termText(term);
                if (text.isEmpty()) {
                    faults << QStringLiteral("%1: an empty index term").arg(pageFile(lang, page.key()));
                    continue;
                }
                const QChar first = text.at(0);
                // A term may file under "#" only when its text begins with a digit, punctuation or
                // a symbol; a term beginning with a letter that still lands there is a fault.
                if (HelpContent::indexLetter(term, lang) == QLatin1String("#") && !first.isDigit()
                    && !first.isPunct() && !first.isSymbol())
                    faults << QStringLiteral("%1: the index term “%2” files under #")
                                  .arg(pageFile(lang, page.key()), term);
            }
        }
    }
    return faults;
}

QStringList scripts(const Files& files)
{
    QStringList faults;
    QTextDocument document;
    for (auto lang = scriptsOf().constBegin(); lang != scriptsOf().constEnd(); ++lang) {
        const QMap<QString, HelpContent::Topic> pages = pagesOf(files, lang.key());
        for (auto page = pages.constBegin(); page != pages.constEnd(); ++page) {
            // Code is stripped before rendering, so commands and key names written in Latin
            // letters do not count against the page.
            document.setMarkdown(withoutCode(page->body), QTextDocument::MarkdownDialectGitHub);
            // The title comes first in `text`, so an index below the title's length is a letter of
            // the title.
            const QString text = page->title + QLatin1Char('\n') + document.toPlainText();
            int letters = 0;
            int own = 0;
            bool titled = false;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (!text.at(i).isLetter())
                    continue;
                ++letters;
                if (lang.value().contains(text.at(i).script())) {
                    ++own;
                    titled = titled || i < page->title.size();
                }
            }
            // A page fails when its title has no letter of its own script, or when own letters are
            // under half: 30 own of 70 letters gives 60 < 70, a fault.
            if (!titled || own * 2 < letters)
                faults << QStringLiteral("%1 is not written in the script of its language (%2 of %3 letters)")
                              .arg(pageFile(lang.key(), page.key()))
                              .arg(own)
                              .arg(letters);
        }
    }

    // Latin-script languages: a page whose sentences are those of the
    // Spanish or English page is a copy, not a translation.
    const QMap<QString, HelpContent::Topic> es = pagesOf(files, QStringLiteral("es"));
    const QMap<QString, HelpContent::Topic> en = pagesOf(files, QStringLiteral("en"));
    // Lines shorter than 20 characters once trimmed, such as short headings or key names, are not
    // counted as sentences.
    auto sentences = [](const QString& body) {
        QSet<QString> out;
        for (const QString& line : withoutCode(body).split(u'\n'))
            if (line.trimmed().size() >= 20)
                out.insert(line.trimmed());
        return out;
    };
    for (const QString& lang : kLatinLanguages) {
        const QMap<QString, HelpContent::Topic> pages = pagesOf(files, lang);
        for (auto page = pages.constBegin(); page != pages.constEnd(); ++page) {
            const QSet<QString> own = sentences(page->body);
            // A page with no Spanish or English counterpart gives an empty body and so no source
            // sentences.
            const QSet<QString> source = sentences(es.value(page.key()).body) + sentences(en.value(page.key()).body);
            const qsizetype copied = QSet<QString>(own).intersect(source).size();
            // A body equal to either source, or more than half of its sentences found in them, is
            // a copy: 6 shared of 10 gives 12 > 10, a fault, while 5 of 10 gives 10, no fault.
            if (page->body == es.value(page.key()).body || page->body == en.value(page.key()).body
                || (own.size() > 0 && copied * 2 > own.size()))
                faults << QStringLiteral("%1 copies the Spanish or English page (%2 of %3 lines)")
                              .arg(pageFile(lang, page.key()))
                              .arg(copied)
                              .arg(own.size());
        }
    }
    return faults;
}

// Reads a Qt .ts file as XML and returns an empty set if it cannot be opened; `qtTranslation` is
// used only if it is not empty and loads.
QSet<QString> interfaceTexts(const QString& tsFile, const QString& qtTranslation)
{
    QSet<QString> texts;
    QFile f(tsFile);
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    QTranslator qt;
    const bool withQt = !qtTranslation.isEmpty() && qt.load(qtTranslation);
    QXmlStreamReader xml(&f);
    QString context;
    QString source;
    QString comment;
    while (!xml.atEnd()) {
        // The context name, source and comment seen last apply to the next translation element; a
        // message element clears source and comment.
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            source.clear();
            comment.clear();
        } else if (xml.name() == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            QStringList forms;
            // Vanished and obsolete entries add nothing; the reader then walks on through their
            // contents, which hold no element this loop handles.
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("vanished")
                || xml.attributes().value(QLatin1String("type")) == QLatin1String("obsolete"))
                continue;
            // A plural text holds its forms as elements of their own.
            QString own;
            // Reads up to the closing translation tag: each numerusform element gives one plural
            // form, and otherwise the character data is the single form.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    own += xml.text();
            }
            if (forms.isEmpty())
                forms << own;
            // An empty form falls back to Qt's own translation of the source when it has one,
            // otherwise to the untranslated source text.
            QString fallback = source;
            if (withQt) {
                const QString fromQt = qt.translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                                    comment.isEmpty() ? nullptr : comment.toUtf8().constData());
                if (!fromQt.isEmpty())
                    fallback = fromQt;
            }
            for (const QString& form : std::as_const(forms))
                texts.insert(withoutMnemonics(form.isEmpty() ? fallback : form));
        }
    }
    return texts;
}

QStringList boldLabels(const Files& files, const QString& lang, const QSet<QString>& texts)
{
    const auto shown = [&texts](const QString& label) {
        // A label also matches when the interface shows it followed by a colon, a space and a
        // colon, or a full-width colon.
        for (const QString& suffix : {QString(), QStringLiteral(":"), QStringLiteral(" :"), QStringLiteral("：")})
            if (texts.contains(label + suffix))
                return true;
        return false;
    };
    QStringList faults;
    const QMap<QString, HelpContent::Topic> pages = pagesOf(files, lang);
    for (auto page = pages.constBegin(); page != pages.constEnd(); ++page) {
        for (const QString& label : boldOf(page->body)) {
            bool ok = shown(label);
            // A label with '▸' is read as a path of interface texts, and each trimmed part must be
            // shown.
            if (!ok && label.contains(u'▸')) {
                ok = true;
                for (const QString& part : label.split(u'▸'))
                    ok = ok && shown(part.trimmed());
            }
            if (!ok)
                faults << QStringLiteral("%1: “%2” is in bold, but the interface has no such text")
                              .arg(pageFile(lang, page.key()), label);
        }
    }
    return faults;
}

QList<Shortcut> shortcutsOf(const QWidget* window)
{
    QList<Shortcut> out;
    // Child actions and the window's own actions, each taken once, so an action in both is not
    // listed twice.
    QList<QAction*> actions = window->findChildren<QAction*>();
    for (QAction* a : window->actions())
        if (!actions.contains(a))
            actions << a;
    for (const QAction* a : std::as_const(actions))
        for (const QKeySequence& key : a->shortcuts())
            if (!key.isEmpty())
                out << Shortcut{key.toString(QKeySequence::NativeText), withoutMnemonics(a->text())};
    for (const QShortcut* s : window->findChildren<QShortcut*>())
        for (const QKeySequence& key : s->keys())
            if (!key.isEmpty())
                out << Shortcut{key.toString(QKeySequence::NativeText), QString()};
    // Buttons with a key of their own; the Alt+letter of a label's
    // mnemonic is no such key.
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QKeySequence key = b->shortcut();
        if (!key.isEmpty() && key != QKeySequence::mnemonic(b->text()))
            out << Shortcut{key.toString(QKeySequence::NativeText), withoutMnemonics(b->text())};
    }
    return out;
}

QStringList shortcutsPage(const Files& files, const QString& lang, const QList<QList<Shortcut>>& windows)
{
    QStringList faults;
    const QString file = pageFile(lang, QStringLiteral("shortcuts"));
    HelpContent::Topic page;
    if (!HelpContent::parseTopic(files.value(file), &page, nullptr))
        return {QStringLiteral("%1 is missing or does not parse").arg(file)};

    // The level-two sections that hold tables, with their rows.
    QList<QPair<QString, QList<QStringList>>> sections;
    // Splits the body at "## " lines; text before the first heading goes with an empty heading,
    // and only parts holding table rows become sections.
    QString heading;
    QString text;
    const auto close = [&] {
        const QList<QStringList> rows = tableRows(text);
        if (!rows.isEmpty())
            sections.append({heading, rows});
    };
    for (const QString& line : page.body.split(u'\n')) {
        if (line.startsWith(QLatin1String("## "))) {
            close();
            heading = line.mid(3).trimmed();
            text.clear();
        } else {
            text += line + QLatin1Char('\n');
        }
    }
    close();
    QList<QList<Shortcut>> keyed = windows;
    // Windows without keys have no section, so the rest pair with the sections one by one in
    // order.
    keyed.removeIf([](const QList<Shortcut>& keys) { return keys.isEmpty(); });
    if (sections.size() != keyed.size())
        faults << QStringLiteral("%1 has %2 sections of keys, for %3 windows").arg(file).arg(sections.size()).arg(keyed.size());

    static const QRegularExpression separator(QStringLiteral(",\\s+"));
    for (qsizetype w = 0; w < qMin(sections.size(), keyed.size()); ++w) {
        const QString where = QStringLiteral("%1, “%2”").arg(file, sections.at(w).first);
        QHash<QString, QStringList> listed; // key → bold texts of its rows
        // The last cell holds the keys, separated by a comma and whitespace, and the bold texts of
        // the other cells name them: "**Copy**" with "Ctrl+C, Ctrl+Insert" lists "Copy" under both
        // keys.
        for (const QStringList& row : sections.at(w).second) {
            if (row.isEmpty())
                continue;
            QStringList bold;
            for (const QString& label : boldOf(row.mid(0, row.size() - 1).join(u'|')))
                for (const QString& part : label.split(u'▸'))
                    bold << part.trimmed();
            for (const QString& key : row.last().split(separator, Qt::SkipEmptyParts))
                listed[key.trimmed()] += bold;
        }
        QHash<QString, QStringList> real; // key → entry texts
        for (const Shortcut& s : keyed.at(w))
            real[s.keys] << s.label;
        for (auto it = real.constBegin(); it != real.constEnd(); ++it) {
            if (!listed.contains(it.key())) {
                faults << QStringLiteral("%1 lacks %2 (%3)").arg(where, it.key(), it.value().join(QStringLiteral(", ")));
                continue;
            }
            // An entry with no text needs only its key listed; otherwise at least one of its
            // labels must be among the bold texts of that key's rows.
            QStringList labels = it.value();
            labels.removeAll(QString());
            bool named = labels.isEmpty();
            for (const QString& label : std::as_const(labels))
                named = named || listed.value(it.key()).contains(label);
            if (!named)
                faults << QStringLiteral("%1 does not name %2 as %3").arg(where, it.key(), labels.join(QStringLiteral(" or ")));
        }
        // Keys listed on the page that the window does not have are faults too.
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it)
            if (!real.contains(it.key()))
                faults << QStringLiteral("%1 lists %2, which the window does not have").arg(where, it.key());
    }
    return faults;
}

QStringList commandLinePage(const Files& files, const QString& lang, const QStringList& options)
{
    const QString file = pageFile(lang, QStringLiteral("command-line"));
    HelpContent::Topic page;
    if (!HelpContent::parseTopic(files.value(file), &page, nullptr))
        return {QStringLiteral("%1 is missing or does not parse").arg(file)};
    // All code spans and blocks are joined, and each option is a substring search over that text.
    const QString code = codeOf(page.body).join(u'\n');
    QStringList faults;
    for (const QString& option : options)
        if (!code.contains(option))
            faults << QStringLiteral("%1 does not name %2").arg(file, option);
    return faults;
}

} // namespace ManualCheck
