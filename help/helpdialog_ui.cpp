// The help window's widgets, the loading of the manual and the drawing of
// one page.
#include "help/helpdialog.h"

#include "base/flowlayout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Each change to the search field restarts the single-shot timer, so the search runs once, this
// many milliseconds after the last keystroke.
constexpr int kSearchDelayMs = 300;
// render pairs this background with black text, so highlights stay readable whatever the palette's
// text colour.
const QColor kHighlight(255, 225, 90);

// The manual language: the interface language when the manual has it, else
// Spanish.
QString currentLanguage()
{
    // QLocale().name() returns a code such as "pt_BR", which is cut to its first two characters,
    // "pt", before being looked up among the manual's languages.
    QString code = QLocale().name();
    if (code.size() > 2)
        code.truncate(2);
    return HelpContent::languages().contains(code) ? code : QStringLiteral("es");
}

bool rightToLeft(const QString& lang)
{
    // Only these two codes are laid out right to left, both for the window and for a page's text.
    return lang == QLatin1String("ar") || lang == QLatin1String("he");
}

} // namespace

// Qt::Window makes the dialog its own top-level window even though it has a parent.
HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent, Qt::Window)
{
    setModal(false);
    // buildUi must come first: loadManual fills the tree, the index and the search, and
    // retranslate sets texts on widgets that must already exist.
    buildUi();
    loadManual();
    retranslate();
    resize(1000, 700);
}

HelpDialog::~HelpDialog() = default;

void HelpDialog::buildUi()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    top->addWidget(splitter, 1);

    m_tabs = new QTabWidget(splitter);
    m_tabs->setObjectName(QStringLiteral("tabs"));

    m_contents = new QTreeWidget(m_tabs);
    m_contents->setObjectName(QStringLiteral("contents"));
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);
    m_contents->setUniformRowHeights(true);
    // Tabs 0, 1 and 2 are Contents, Index and Search; retranslate names them by these positions.
    m_tabs->addTab(m_contents, QString());

    auto* indexPage = new QWidget(m_tabs);
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    m_indexFilter = new QLineEdit(indexPage);
    m_indexFilter->setObjectName(QStringLiteral("indexFilter"));
    m_indexFilter->setClearButtonEnabled(true);
    m_letterBar = new QWidget(indexPage);
    m_letterBar->setObjectName(QStringLiteral("letterBar"));
    // The layout belongs to m_letterBar, and fillIndex reaches it only through layout() to replace
    // the buttons.
    new FlowLayout(m_letterBar, 0, 2, 2);
    m_indexList = new QListWidget(indexPage);
    m_indexList->setObjectName(QStringLiteral("indexList"));
    m_indexList->setWordWrap(true);
    m_indexList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_letterBar);
    indexLayout->addWidget(m_indexList, 1);
    m_tabs->addTab(indexPage, QString());

    auto* searchPage = new QWidget(m_tabs);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    auto* searchRow = new QHBoxLayout;
    m_searchField = new QLineEdit(searchPage);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setClearButtonEnabled(true);
    m_searchButton = new QToolButton(searchPage);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    searchRow->addWidget(m_searchField, 1);
    searchRow->addWidget(m_searchButton);
    m_searchStatus = new QLabel(searchPage);
    m_searchStatus->setObjectName(QStringLiteral("searchStatus"));
    m_searchStatus->setWordWrap(true);
    m_resultsList = new QListWidget(searchPage);
    m_resultsList->setObjectName(QStringLiteral("resultsList"));
    m_resultsList->setWordWrap(true);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(m_searchStatus);
    searchLayout->addWidget(m_resultsList, 1);
    m_tabs->addTab(searchPage, QString());

    auto* pagePane = new QWidget(splitter);
    auto* pageLayout = new QVBoxLayout(pagePane);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* nav = new QHBoxLayout;
    m_backButton = new QToolButton(pagePane);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setIcon(QIcon::fromTheme(QStringLiteral("go-previous")));
    m_backButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_forwardButton = new QToolButton(pagePane);
    m_forwardButton->setObjectName(QStringLiteral("forwardButton"));
    m_forwardButton->setIcon(QIcon::fromTheme(QStringLiteral("go-next")));
    m_forwardButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_titleLabel = new QLabel(pagePane);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setWeight(QFont::Bold);
    m_titleLabel->setFont(titleFont);
    nav->addWidget(m_backButton);
    nav->addWidget(m_forwardButton);
    nav->addSpacing(8);
    nav->addWidget(m_titleLabel, 1);
    m_pageView = new QTextBrowser(pagePane);
    m_pageView->setObjectName(QStringLiteral("pageView"));
    // With automatic link opening off, a clicked link only emits anchorClicked, and openLink
    // decides what happens. The browser never replaces the page by itself.
    m_pageView->setOpenLinks(false);
    m_pageView->setOpenExternalLinks(false);
    pageLayout->addLayout(nav);
    pageLayout->addWidget(m_pageView, 1);

    splitter->addWidget(m_tabs);
    splitter->addWidget(pagePane);
    // The side pane keeps its width when the window is resized; the page pane takes all the extra
    // space.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({340, 760});

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bottom->addWidget(m_closeButton);
    top->addLayout(bottom);

    m_searchTimer = new QTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);

    // Section items carry no page id, so an empty result marks a section row.
    auto pageOf = [](QTreeWidgetItem* item) { return item->data(0, Qt::UserRole).toString(); };
    // A click on a topic opens it; a click on a section row folds or unfolds it.
    connect(m_contents, &QTreeWidget::itemClicked, this, [this, pageOf](QTreeWidgetItem* item) {
        const QString id = pageOf(item);
        if (!id.isEmpty())
            goTo(id, {}, true);
        else
            item->setExpanded(!item->isExpanded());
    });
    connect(m_contents, &QTreeWidget::itemActivated, this, [this, pageOf](QTreeWidgetItem* item) {
        const QString id = pageOf(item);
        if (!id.isEmpty())
            goTo(id, {}, true);
    });
    // The index is rebuilt at once on every keystroke, with no delay like the search.
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpDialog::fillIndex);
    // An index entry opens its page with the entry's own text highlighted.
    auto openEntry = [this](QListWidgetItem* item) {
        const QString id = item->data(Qt::UserRole).toString();
        if (!id.isEmpty())
            goTo(id, {item->data(Qt::UserRole + 1).toString()}, true);
    };
    connect(m_indexList, &QListWidget::itemClicked, this, openEntry);
    connect(m_indexList, &QListWidget::itemActivated, this, openEntry);
    connect(m_searchTimer, &QTimer::timeout, this, &HelpDialog::runSearch);
    // qOverload picks the no-argument overload of QTimer::start, so each keystroke restarts the
    // delay.
    connect(m_searchField, &QLineEdit::textChanged, m_searchTimer, qOverload<>(&QTimer::start));
    // Enter and the button search at once, without waiting for the timer.
    connect(m_searchField, &QLineEdit::returnPressed, this, &HelpDialog::runSearch);
    connect(m_searchButton, &QToolButton::clicked, this, &HelpDialog::runSearch);
    connect(m_resultsList, &QListWidget::itemClicked, this, &HelpDialog::openResult);
    connect(m_resultsList, &QListWidget::itemActivated, this, &HelpDialog::openResult);
    connect(m_backButton, &QToolButton::clicked, this, &HelpDialog::back);
    connect(m_forwardButton, &QToolButton::clicked, this, &HelpDialog::forward);
    connect(m_pageView, &QTextBrowser::anchorClicked, this, &HelpDialog::openLink);
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
    // Sets the back and forward buttons once the widgets exist, before any page is shown.
    updateNav();
}

void HelpDialog::retranslate()
{
    // The source texts are Spanish; tr supplies the interface language's translation.
    setWindowTitle(tr("Ayuda — Ombrelune Tessarine"));
    m_tabs->setTabText(0, tr("Contenido"));
    m_tabs->setTabText(1, tr("Índice"));
    m_tabs->setTabText(2, tr("Buscar"));
    m_indexFilter->setPlaceholderText(tr("Escriba para ir al término…"));
    m_searchField->setPlaceholderText(tr("Palabras o «frase entre comillas»"));
    m_searchButton->setToolTip(tr("Buscar en todo el manual"));
    m_searchButton->setText(tr("Buscar")); // shown only where the icon theme lacks the icon
    // A button's new text replaces its key with the text's mnemonic, so the
    // keys are set again after every text.
    m_backButton->setText(tr("Atrás"));
    // QKeySequence::Back and Forward are the platform's standard keys for going back and forward.
    m_backButton->setShortcut(QKeySequence::Back);
    m_forwardButton->setText(tr("Adelante"));
    m_forwardButton->setShortcut(QKeySequence::Forward);
    m_closeButton->setText(tr("Cerrar"));
}

void HelpDialog::loadManual()
{
    // The language is chosen again on every load, so a language change can switch the manual.
    m_manualLanguage = currentLanguage();
    m_sections = HelpContent::manual(m_manualLanguage);
    m_topicsById.clear();
    m_searchTexts.clear();
    m_sectionTitles.clear();

    // What search looks through: title, keywords and index terms, and the
    // page's text without its markup (link texts and table cells stay, link
    // targets and image paths go).
    QTextDocument plain;
    for (const HelpContent::Section& section : std::as_const(m_sections)) {
        m_sectionTitles.insert(section.id, section.title);
        for (const HelpContent::Topic& topic : section.topics) {
            m_topicsById.insert(topic.id, topic);
            // Uses the same Markdown dialect as render, so search matches the text the page
            // actually shows.
            plain.setMarkdown(topic.body, QTextDocument::MarkdownDialectGitHub);
            // The search text is the title, then the keywords and index terms joined by spaces,
            // then the page's plain text, on three lines. The whole of it is normalized once here,
            // so each search compares normalized forms only.
            const QString text = topic.title + u'\n' + (topic.keywords + topic.index_terms).join(u' ') + u'\n'
                + plain.toPlainText();
            m_searchTexts.insert(topic.id, HelpContent::normalized(text));
        }
    }

    setLayoutDirection(rightToLeft(m_manualLanguage) ? Qt::RightToLeft : Qt::LeftToRight);
    fillContents();
    // The index is always rebuilt unfiltered, whatever is left in the filter field.
    fillIndex(QString());
    // A query already typed is searched again, so the results point to pages of the manual just
    // loaded.
    if (!m_searchField->text().isEmpty())
        runSearch();
}

void HelpDialog::fillContents()
{
    m_contents->clear();
    QFont bold = m_contents->font();
    bold.setWeight(QFont::Bold);
    for (const HelpContent::Section& section : std::as_const(m_sections)) {
        // A section with no topics gets no row in the tree.
        if (section.topics.isEmpty())
            continue;
        auto* sectionItem = new QTreeWidgetItem(m_contents, {section.title});
        sectionItem->setFont(0, bold);
        sectionItem->setIcon(0, QIcon::fromTheme(QStringLiteral("help-contents")));
        for (const HelpContent::Topic& topic : section.topics) {
            auto* item = new QTreeWidgetItem(sectionItem, {topic.title});
            item->setData(0, Qt::UserRole, topic.id);
            item->setIcon(0, QIcon::fromTheme(QStringLiteral("text-x-generic")));
        }
        sectionItem->setExpanded(true);
    }
}

void HelpDialog::render(const HelpContent::Topic& topic, const QStringList& terms)
{
    m_titleLabel->setText(topic.title);
    QTextDocument* doc = m_pageView->document();
    // The page uses the dialog's font rather than the document's own default.
    doc->setDefaultFont(font());
    QTextOption option = doc->defaultTextOption();
    // Text direction follows the topic's own language, which may differ from the manual language.
    option.setTextDirection(rightToLeft(topic.language) ? Qt::RightToLeft : Qt::LeftToRight);
    doc->setDefaultTextOption(option);
    doc->setMarkdown(topic.body, QTextDocument::MarkdownDialectGitHub);

    // Tables full width with thin solid borders, each styled once. (Qt's
    // Markdown reader already gives its tables a border of 1, so the width
    // cannot tell a styled table.)
    QSet<QTextTable*> styled;
    // Every block inside a table reports that table, so the set makes sure each table is styled
    // once, not once per cell.
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QTextTable* table = QTextCursor(block).currentTable();
        if (!table || styled.contains(table))
            continue;
        styled.insert(table);
        QTextTableFormat format = table->format();
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(palette().brush(QPalette::Mid));
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }

    // Every occurrence of every term, compared in normal form and mapped
    // back to the characters the page shows.
    QTextCharFormat highlight;
    highlight.setBackground(kHighlight);
    highlight.setForeground(Qt::black);
    QList<QTextEdit::ExtraSelection> selections;
    // Ends up as the smallest end position of any highlighted match, which is where the view
    // scrolls to.
    int firstEnd = -1;
    for (const QString& term : terms) {
        const QString needle = HelpContent::normalized(term);
        if (needle.isEmpty())
            continue;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QList<int> positions;
            // positions maps each index of the normalized text to the index in `text` of the
            // character it came from. This lets a match found in normal form be highlighted on the
            // characters the page shows.
            const QString normal = HelpContent::normalized(text, &positions);
            // Searching again from i + 1 highlights overlapping matches too.
            for (qsizetype i = normal.indexOf(needle); i >= 0; i = normal.indexOf(needle, i + 1)) {
                const int from = positions.at(i);
                const int last = positions.at(i + needle.size() - 1);
                // `to` is one past the match's last character. If that character is the first half
                // of a surrogate pair, the second half is included: a pair at 5 and 6 gives `to` =
                // 7.
                const int to = last + (text.at(last).isHighSurrogate() && last + 1 < text.size() ? 2 : 1);
                QTextCursor cursor(doc);
                cursor.setPosition(block.position() + from);
                cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
                selections.append({cursor, highlight});
                const int end = block.position() + to;
                if (firstEnd < 0 || end < firstEnd)
                    firstEnd = end;
            }
        }
    }
    // Extra selections leave the document unchanged. Setting them on every render removes the
    // previous page's highlights.
    m_pageView->setExtraSelections(selections);
    QTextCursor cursor(doc);
    // With any match, the cursor goes to the end of the earliest one and the view scrolls to show
    // it. Otherwise the view returns to the top.
    if (firstEnd >= 0) {
        cursor.setPosition(firstEnd);
        m_pageView->setTextCursor(cursor);
        m_pageView->ensureCursorVisible();
    } else {
        m_pageView->setTextCursor(cursor);
        m_pageView->verticalScrollBar()->setValue(0);
    }
}

void HelpDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // m_tabs is null until buildUi has run, so language changes that arrive before the widgets
    // exist are ignored.
    if (event->type() != QEvent::LanguageChange || !m_tabs)
        return;
    retranslate();
    // The texts are always translated again, but the manual is reloaded only when its language
    // changes. For example, switching between two languages that both lack a manual keeps Spanish
    // and reloads nothing.
    if (currentLanguage() == m_manualLanguage)
        return;
    // The page is reopened in the new manual without adding a history entry. If the new manual
    // lacks the page, goTo does nothing and the old page stays on show.
    const QString id = m_currentId;
    loadManual();
    if (!id.isEmpty())
        goTo(id, {}, false);
}
