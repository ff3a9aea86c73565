// The help window's index (terms under the letters of the manual's
// language) and its search (every term, or one quoted phrase, ranked).
#include "help/helpdialog.h"

#include <QCollator>
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

namespace {

// Added once for each search term that the page's normalized title contains. For example, a term
// found 3 times in a page whose title holds it scores 53, which beats a page that only mentions it
// 40 times.
constexpr int kTitleBonus = 50;
// An index entry whose letter equals this gets rank 10000 in fillIndex. That puts it after the
// alphabet's letters (ranks from 0) and after any other letter (1000 plus its first code unit).
const QString kNoLetter = QStringLiteral("#");

// The words of a query, or the single phrase between double quotes.
QStringList queryTerms(const QString& query)
{
    const QString q = query.trimmed();
    // The size check keeps a lone `"` from counting as both the opening and closing quote. For
    // `"red fox"` the result is the single term `red fox`. A quoted run of blanks gives one empty
    // term, which runSearch treats as finding nothing.
    if (q.size() >= 2 && q.startsWith(u'"') && q.endsWith(u'"'))
        return {q.mid(1, q.size() - 2).trimmed()};
    // Static, so the expression is built once and reused by every call.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return q.split(blanks, Qt::SkipEmptyParts);
}

// Occurrences of `needle` in `text`, overlapping ones included.
int occurrences(const QString& text, const QString& needle)
{
    int count = 0;
    // Each search restarts one character after the last hit rather than after its end, so "aa" in
    // "aaa" counts 2. An empty needle would match at every position, so callers leave empty
    // needles out.
    for (qsizetype i = text.indexOf(needle); i >= 0; i = text.indexOf(needle, i + 1))
        ++count;
    return count;
}

} // namespace

void HelpDialog::fillIndex(const QString& filter)
{
    struct Entry {
        QString letter;
        QString key;
        QString text;
        QString topicId;
        QString topicTitle;
        int rank = 0;
    };

    // The filter and each term's text both pass through HelpContent::normalized, so they are
    // compared in the same form. An empty filter keeps every term.
    const QString prefix = HelpContent::normalized(filter.trimmed());
    const QStringList letters = HelpContent::alphabet(m_manualLanguage);
    QList<Entry> entries;
    for (const HelpContent::Section& section : std::as_const(m_sections)) {
        for (const HelpContent::Topic& topic : section.topics) {
            for (const QString& term : topic.index_terms) {
                const QString text = HelpContent::termText(term);
                if (!prefix.isEmpty() && !HelpContent::normalized(text).startsWith(prefix))
                    continue;
                Entry e;
                // The term's own letter, not the letter of its sort key, decides which heading the
                // entry falls under.
                e.letter = HelpContent::indexLetter(term, m_manualLanguage);
                // The sort key is whatever follows the first '|' of the raw term, so a term like
                // `A|B` is shown as its text but sorted as `B`.
                const qsizetype bar = term.indexOf(u'|');
                e.key = bar >= 0 ? term.mid(bar + 1) : text;
                e.text = text;
                e.topicId = topic.id;
                e.topicTitle = topic.title;
                // Example: an entry under the alphabet's fourth letter gets rank 3. A letter
                // outside the alphabet, such as Ω (code unit 937), gets 1937, so such letters
                // follow the alphabet in code order.
                const qsizetype position = letters.indexOf(e.letter);
                e.rank = position >= 0 ? int(position)
                    : e.letter == kNoLetter ? 10000
                                            : 1000 + e.letter.at(0).unicode();
                entries.append(e);
            }
        }
    }

    // Entries under the same letter are collated case-insensitively in the manual language's
    // locale. stable_sort keeps the manual's own order for entries equal on rank, key and title.
    QCollator collator{QLocale(m_manualLanguage)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&collator](const Entry& a, const Entry& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (const int byKey = collator.compare(a.key, b.key))
            return byKey < 0;
        return collator.compare(a.topicTitle, b.topicTitle) < 0;
    });

    // A text shown more than once (case aside) names its page beside it.
    QHash<QString, int> textCount;
    // Only entries that passed the filter are counted, so a duplicate gets its page title only
    // while another copy of it is also shown.
    for (const Entry& e : std::as_const(entries))
        ++textCount[e.text.toLower()];

    m_indexList->clear();
    QFont bold = m_indexList->font();
    bold.setWeight(QFont::Bold);
    QHash<QString, QListWidgetItem*> headings;
    QStringList barLetters = letters;
    for (const Entry& e : std::as_const(entries)) {
        // Entries arrive sorted by rank, so each heading is inserted just before the first entry
        // of its letter.
        if (!headings.contains(e.letter)) {
            auto* heading = new QListWidgetItem(e.letter, m_indexList);
            heading->setFont(bold);
            // Enabled but not selectable, and with no UserRole data, so opening it finds an empty
            // id and does nothing.
            heading->setFlags(Qt::ItemIsEnabled);
            headings.insert(e.letter, heading);
            // Letters found in entries but missing from the alphabet go on the bar after the
            // alphabet, in the order they were sorted.
            if (!barLetters.contains(e.letter))
                barLetters.append(e.letter);
        }
        // Example: two pages both indexed as "Export" are shown as "Export — " followed by each
        // page's title.
        const QString label = textCount.value(e.text.toLower()) > 1
            ? QStringLiteral("%1 — %2").arg(e.text, e.topicTitle)
            : e.text;
        auto* item = new QListWidgetItem(QStringLiteral("    ") + label, m_indexList);
        item->setData(Qt::UserRole, e.topicId);
        // The entry's text becomes the highlight term when the entry is opened.
        item->setData(Qt::UserRole + 1, e.text);
        item->setToolTip(e.topicTitle);
    }

    QLayout* bar = m_letterBar->layout();
    // takeAt only detaches the layout item, so the old button is deleted explicitly. Deleting it
    // also drops its connection to a heading that clear() has already destroyed.
    while (QLayoutItem* old = bar->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    for (const QString& letter : std::as_const(barLetters)) {
        auto* button = new QToolButton(m_letterBar);
        button->setText(letter);
        button->setAutoRaise(true);
        QListWidgetItem* heading = headings.value(letter);
        // Alphabet letters with no entry under the current filter stay on the bar but are
        // disabled, so the bar keeps its shape while the user types.
        button->setEnabled(heading != nullptr);
        if (heading)
            connect(button, &QToolButton::clicked, m_indexList,
                    [this, heading] { m_indexList->scrollToItem(heading, QAbstractItemView::PositionAtTop); });
        bar->addWidget(button);
    }
}

void HelpDialog::runSearch()
{
    // The list is cleared first, so an empty query leaves both the list and the status empty.
    m_resultsList->clear();
    const QStringList terms = queryTerms(m_searchField->text());
    if (terms.isEmpty()) {
        m_searchStatus->clear();
        return;
    }
    QStringList needles;
    for (const QString& term : terms)
        needles.append(HelpContent::normalized(term));

    struct Hit {
        QString id;
        int score = 0;
    };
    QList<Hit> hits;
    // A term with nothing left to compare (a phrase of blanks) finds nothing.
    const bool searchable = std::none_of(needles.cbegin(), needles.cend(), [](const QString& n) { return n.isEmpty(); });
    // When some needle is empty, the loop never runs and the search reports that nothing was
    // found.
    for (auto it = m_searchTexts.cbegin(); searchable && it != m_searchTexts.cend(); ++it) {
        const auto topic = m_topicsById.constFind(it.key());
        if (topic == m_topicsById.constEnd())
            continue;
        const QString title = HelpContent::normalized(topic->title);
        Hit hit{it.key(), 0};
        bool all = true;
        for (const QString& needle : std::as_const(needles)) {
            // The search text already includes the title, so a title occurrence counts here as
            // well as earning the bonus. A page is kept only if every term occurs in it.
            const int count = occurrences(it.value(), needle);
            if (count == 0) {
                all = false;
                break;
            }
            // Example: with two terms, a page with the first 3 times (also in its title) and the
            // second once scores 3 + 50 + 1 = 54.
            hit.score += count + (title.contains(needle) ? kTitleBonus : 0);
        }
        if (all)
            hits.append(hit);
    }
    // Best first; equal scores by title, case aside, then by id so that the
    // order never depends on the hash.
    std::sort(hits.begin(), hits.end(), [this](const Hit& a, const Hit& b) {
        if (a.score != b.score)
            return a.score > b.score;
        const int byTitle = QString::compare(m_topicsById.value(a.id).title, m_topicsById.value(b.id).title,
                                             Qt::CaseInsensitive);
        return byTitle != 0 ? byTitle < 0 : a.id < b.id;
    });

    for (const Hit& hit : std::as_const(hits)) {
        // Every hit id was found in m_topicsById above, so this lookup never inserts a new entry.
        const HelpContent::Topic& topic = m_topicsById[hit.id];
        auto* item = new QListWidgetItem(topic.title, m_resultsList);
        item->setData(Qt::UserRole, hit.id);
        // The tooltip names the section the page belongs to.
        item->setToolTip(m_sectionTitles.value(topic.section));
    }
    // %Ln picks the translation's plural form for the number of hits.
    m_searchStatus->setText(hits.isEmpty() ? tr("No se encontró nada.")
                                           : tr("%Ln tema(s) encontrado(s).", nullptr, int(hits.size())));
}

// A result opens with the query's terms highlighted.
void HelpDialog::openResult(QListWidgetItem* item)
{
    const QString id = item->data(Qt::UserRole).toString();
    if (!id.isEmpty())
        goTo(id, queryTerms(m_searchField->text()), true);
}

QStringList HelpDialog::searchResults(const QString& query)
{
    // setText also emits textChanged, which restarts the search timer. runSearch therefore runs
    // once more, with the same query, after the delay.
    m_searchField->setText(query);
    runSearch();
    QStringList ids;
    // The ids come back in the list's order, which is the ranked order.
    for (int row = 0; row < m_resultsList->count(); ++row)
        ids.append(m_resultsList->item(row)->data(Qt::UserRole).toString());
    return ids;
}
