/*
 * Shows connection logs in a single tabbed top-level window: each page renders one ConnectionLog
 * as coloured HTML lines under a header, and the viewer holds the pages as tabs. Three
 * function-local statics are shared: the list of every page ever made, the one viewer, and the
 * Asker whose members, when set, replace the real dialogs. The log's lineAdded and stateChanged
 * signals drive appendLine and updateHeader, and updateHeader emits stateLookChanged so the viewer
 * can redraw that page's tab. Closing a tab runs the page's closeEvent, which asks about unsaved
 * lines and then takes the page out of the viewer; a page its owner has released is then deleted.
 */
#include "remote/connectionlogwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Each constructed page is appended here and never removed; the QPointer turns a deleted page into
// null, and closeAll skips those entries.
QList<QPointer<ConnectionLogWindow>>& pages()
{
    static QList<QPointer<ConnectionLogWindow>> list;
    return list;
}

// Held through a QPointer, so once the viewer is deleted this reads null and instance() builds a
// new one.
QPointer<ConnectionLogViewer>& viewerRef()
{
    static QPointer<ConnectionLogViewer> viewer;
    return viewer;
}

// A default Asker has all three members empty, so each helper below falls back to a real
// QMessageBox or QFileDialog until setAsker fills one in.
ConnectionLogWindow::Asker& asker()
{
    static ConnectionLogWindow::Asker a;
    return a;
}

// Lightness runs from 0 to 255 and 128 splits it in half: a white base (255) picks the light set
// of colours, a base of 40 picks the dark set.
bool lightBackground()
{
    return QApplication::palette().color(QPalette::Base).lightness() >= 128;
}

// HTML colour name of a kind on the current background; empty for replies
// (the view's own text colour) and unknown kinds.
QString colorFor(ConnectionLog::Kind kind)
{
    // The palette is read on every call, so after a palette change rebuild() and updateHeader()
    // pick up the other set of colours.
    const bool light = lightBackground();
    switch (kind) {
    case ConnectionLog::Info: return light ? QStringLiteral("#6b7075") : QStringLiteral("#9aa0a6");
    case ConnectionLog::Step: return light ? QStringLiteral("#1f5fbf") : QStringLiteral("#7cb7ff");
    case ConnectionLog::Sent: return light ? QStringLiteral("#007a87") : QStringLiteral("#5fd3e0");
    case ConnectionLog::Ok: return light ? QStringLiteral("#1e7d32") : QStringLiteral("#6fd27a");
    case ConnectionLog::Warning: return light ? QStringLiteral("#9a6200") : QStringLiteral("#f0b84a");
    case ConnectionLog::Error: return light ? QStringLiteral("#c62828") : QStringLiteral("#ff7b72");
    case ConnectionLog::Reply: break;
    }
    return QString();
}

// Any way of leaving the box other than the two named buttons, such as Escape or closing it,
// counts as Cancel.
ConnectionLogWindow::SaveAnswer askSave(QWidget* parent)
{
    if (asker().saveQuestion)
        return asker().saveQuestion(parent);
    // NoButton, so the box holds only the three buttons added below, with their own texts and
    // roles.
    QMessageBox box(QMessageBox::Question, ConnectionLogWindow::tr("Eventos de la conexión"),
                    ConnectionLogWindow::tr("¿Desea guardar la información del intento de conexión?"), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(ConnectionLogWindow::tr("Guardar"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(ConnectionLogWindow::tr("No guardar"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(ConnectionLogWindow::tr("Cancelar"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return ConnectionLogWindow::SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return ConnectionLogWindow::SaveAnswer::DontSave;
    return ConnectionLogWindow::SaveAnswer::Cancel;
}

// An empty path means the user cancelled; save() stops there without writing.
QString chooseFile(QWidget* parent, const QString& caption, const QString& proposed, const QString& filters)
{
    if (asker().chooseFile)
        return asker().chooseFile(parent, caption, proposed, filters);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filters);
}

void warn(QWidget* parent, const QString& caption, const QString& text)
{
    if (asker().warn) {
        asker().warn(parent, caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent);
    box.addButton(ConnectionLogWindow::tr("Aceptar"), QMessageBox::AcceptRole);
    box.exec();
}

// Writes `text` as UTF-8 through a temporary file beside `path`; the target
// is replaced only when every byte reached the disk.
bool writeText(const QString& path, const QString& text)
{
    // Encoded once up front, so the check below compares the bytes written against the exact UTF-8
    // length.
    const QByteArray bytes = text.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write or a failed flush abandons the temporary file, and the existing target stays
    // as it was.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

// ---- ConnectionLogWindow ---------------------------------------------------

void ConnectionLogWindow::setAsker(const Asker& a)
{
    // The whole Asker is replaced, so a member left empty in `a` falls back to the real box even
    // if an earlier asker set it.
    asker() = a;
}

ConnectionLogWindow::ConnectionLogWindow(ConnectionLog* log) : QWidget(nullptr), m_log(log)
{
    // Closing never deletes a page by itself; deletion is decided by release() and closeEvent
    // through m_released.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Making the page the log's parent ties the log's life to the page; m_log is a QPointer and
    // reads null once the log is gone.
    if (log)
        log->setParent(this);
    // Registered so that closeAll() can find every page with unsaved lines, including pages that
    // are not tabs at the moment.
    pages().append(QPointer<ConnectionLogWindow>(this));

    auto* layout = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setTextFormat(Qt::RichText);
    m_header->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_header);
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view keeps at most kMaxLines blocks and drops the oldest ones past that, so a long
    // session does not grow it without bound.
    m_view->setMaximumBlockCount(ConnectionLog::kMaxLines);
    layout->addWidget(m_view, 1);

    // Connected before rebuild(), then rebuild() renders the lines the log already holds, so the
    // view starts complete.
    if (log) {
        connect(log, &ConnectionLog::lineAdded, this, &ConnectionLogWindow::appendLine);
        connect(log, &ConnectionLog::stateChanged, this, &ConnectionLogWindow::onStateChanged);
    }
    updateHeader();
    rebuild();
}

ConnectionLogWindow::~ConnectionLogWindow() = default;

ConnectionLogWindow* ConnectionLogWindow::open(const QString& protocol, const QString& target)
{
    // The log is handed straight to the page, which becomes its parent.
    auto* page = new ConnectionLogWindow(new ConnectionLog(protocol, target));
    ConnectionLogViewer::instance()->showPage(page);
    return page;
}

void ConnectionLogWindow::present()
{
    ConnectionLogViewer::instance()->showPage(this);
}

void ConnectionLogWindow::release(ConnectionLogWindow* page)
{
    if (!page)
        return;
    // Set first, so that if the page is still a visible tab its closeEvent deletes it when that
    // tab is closed.
    page->m_released = true;
    if (page->shown())
        return; // the tab's close deletes it
    // A page in a hidden viewer or kept as a hidden child is detached and deleted without the save
    // question, even with unsaved lines.
    if (ConnectionLogViewer* viewer = ConnectionLogViewer::existing())
        viewer->takePage(page);
    page->deleteLater();
}

bool ConnectionLogWindow::closeAll()
{
    // First pass: each live page with unsaved, non-empty lines is made a tab, so the viewer's
    // close below asks about each one in turn.
    for (const QPointer<ConnectionLogWindow>& page : pages()) {
        if (!page || !page->m_log || !page->m_log->hasUnsaved() || page->m_log->lines().isEmpty())
            continue;
        ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
        if (!viewer || !viewer->hasPage(page))
            ConnectionLogViewer::instance()->showPage(page);
    }
    ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
    // With no tab left there is nothing to ask, and the program may quit.
    if (!viewer || viewer->pageCount() == 0)
        return true;
    // Shown first so the save questions have a visible window; close() runs the viewer's
    // closeEvent, which returns false as soon as one page refuses.
    if (viewer->isHidden())
        viewer->show();
    return viewer->close();
}

bool ConnectionLogWindow::shown() const
{
    const ConnectionLogViewer* viewer = ConnectionLogViewer::existing();
    // A viewer that exists and holds the tab but is hidden counts as not shown, and release() then
    // deletes the page at once.
    return viewer && viewer->isVisible() && viewer->hasPage(this);
}

QString ConnectionLogWindow::stateColor() const
{
    if (!m_log)
        return QString();
    // Lost and Failed share the error colour; each state maps to the colour of a line kind, so the
    // header and icon match the log lines.
    switch (m_log->state()) {
    case ConnectionLog::Connecting: return colorFor(ConnectionLog::Step);
    case ConnectionLog::Connected: return colorFor(ConnectionLog::Ok);
    case ConnectionLog::Closed: return colorFor(ConnectionLog::Info);
    case ConnectionLog::Lost:
    case ConnectionLog::Failed: return colorFor(ConnectionLog::Error);
    }
    return QString();
}

QString ConnectionLogWindow::tabTitle() const
{
    if (!m_log)
        return QString();
    const QString endpoint = m_log->endpoint();
    // lastIndexOf returns -1 when there is no '@', so mid(0) keeps the whole endpoint;
    // "user@host:21" with title "FTP" gives "FTP host:21".
    return QStringLiteral("%1 %2").arg(m_log->title(), endpoint.mid(endpoint.lastIndexOf(QLatin1Char('@')) + 1));
}

void ConnectionLogWindow::appendLine(const ConnectionLog::Line& line)
{
    QScrollBar* bar = m_view->verticalScrollBar();
    // Taken before the append: the view follows new lines only when it was within 2 steps of the
    // bottom, so a user who scrolled up keeps their place.
    const bool atEnd = bar->value() >= bar->maximum() - 2;

    QString message = line.text.toHtmlEscaped();
    // Escaped before any markup is added, so log text cannot insert tags; continuation lines are
    // indented by four non-breaking spaces under the time stamp.
    message.replace(QLatin1Char('\n'), QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;"));
    const QString prefix = QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;&nbsp;")
                               .arg(colorFor(ConnectionLog::Info), line.time.toString(QStringLiteral("HH:mm:ss.zzz")));
    const QString color = colorFor(line.kind);
    if (!color.isEmpty())
        message = QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color, message);
    // Ok and Error lines are also bold, on top of their colour.
    if (line.kind == ConnectionLog::Ok || line.kind == ConnectionLog::Error)
        message = QStringLiteral("<b>%1</b>").arg(message);
    m_view->appendHtml(prefix + message);

    if (atEnd)
        bar->setValue(bar->maximum());
}

void ConnectionLogWindow::rebuild()
{
    if (!m_log)
        return;
    // Clears and re-renders every stored line; used after a palette change so old lines take the
    // new colours.
    m_view->clear();
    for (const ConnectionLog::Line& line : m_log->lines())
        appendLine(line);
}

void ConnectionLogWindow::updateHeader()
{
    if (!m_log)
        return;
    // Title, endpoint and state text are all escaped; the state part is bold and takes
    // stateColor().
    m_header->setText(QStringLiteral("<b>%1</b> \u2014 %2 \u2014 <b><span style=\"color:%3\">%4</span></b>")
                          .arg(m_log->title().toHtmlEscaped(), m_log->endpoint().toHtmlEscaped(), stateColor(),
                               ConnectionLog::stateText(m_log->state()).toHtmlEscaped()));
    // Emitted on every redraw; the viewer's onPageLookChanged uses it to reset this page's tab
    // text, tool tip and icon.
    emit stateLookChanged();
}

bool ConnectionLogWindow::save()
{
    if (!m_log)
        return false;
    const QString endpoint = m_log->endpoint();
    // Keeps what follows the last '@' and cuts at the first ':', so "user@host:2121" gives "host".
    QString host = endpoint.mid(endpoint.lastIndexOf(QLatin1Char('@')) + 1);
    const int colon = host.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        host.truncate(colon);
    static const QRegularExpression kHostOutside(QStringLiteral("[^A-Za-z0-9._-]"));
    static const QRegularExpression kProtocolRuns(QStringLiteral("[^a-z0-9]+"));
    // Each character outside letters, digits, '.', '_' and '-' becomes '_'; in the title, each run
    // of characters other than lowercase letters and digits becomes one '-', so "FTP (TLS)" gives
    // "ftp-tls-".
    host.replace(kHostOutside, QStringLiteral("_"));
    const QString protocol = m_log->title().toLower().replace(kProtocolRuns, QStringLiteral("-"));
    const QString name = QStringLiteral("TZN-%1-%2-%3.log")
                             .arg(protocol, host,
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    // The file is proposed in the Documents folder, or in the home folder when the platform
    // reports none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();

    const QString path = chooseFile(this, tr("Guardar los eventos de la conexión"), folder + QLatin1Char('/') + name,
                                    tr("Registro (*.log);;Texto (*.txt)"));
    if (path.isEmpty())
        return false;
    if (!writeText(path, m_log->toLogText())) {
        warn(this, tr("Eventos de la conexión"), tr("No se pudo guardar: %1").arg(path));
        return false;
    }
    // Marked saved only after the write succeeded, so a failed or cancelled save leaves the close
    // question in place.
    m_log->markSaved();
    return true;
}

void ConnectionLogWindow::closeEvent(QCloseEvent* event)
{
    // A log with no lines never asks, even while it is flagged as unsaved.
    if (m_log && m_log->hasUnsaved() && !m_log->lines().isEmpty()) {
        // The question takes window() as parent, which is the viewer while the page is one of its
        // tabs.
        switch (askSave(window())) {
        case SaveAnswer::Cancel:
            event->ignore();
            return;
        case SaveAnswer::Save:
            // A cancelled file chooser or a failed write also keeps the tab open.
            if (!save()) {
                event->ignore();
                return;
            }
            break;
        case SaveAnswer::DontSave:
            // "Don't save" marks the log saved, so a later closeAll() does not ask about the same
            // lines again.
            m_log->markSaved();
            break;
        }
    }
    // Accepted pages leave the viewer as hidden children, and the viewer hides once its last tab
    // is gone.
    event->accept();
    if (ConnectionLogViewer* viewer = ConnectionLogViewer::existing())
        viewer->takePage(this);
    // A page its owner has not released stays a hidden child, ready for present() or a lost
    // connection to show it again.
    if (m_released)
        deleteLater();
}

void ConnectionLogWindow::changeEvent(QEvent* event)
{
    // A language change only needs the header's state text redone; a palette change recolours the
    // header and every line as well.
    if (event->type() == QEvent::LanguageChange) {
        updateHeader();
    } else if (event->type() == QEvent::PaletteChange) {
        rebuild();
        updateHeader();
    }
    QWidget::changeEvent(event);
}

void ConnectionLogWindow::onStateChanged(ConnectionLog::State state)
{
    updateHeader();
    // A lost connection brings the page back as the current tab, even if the user had closed it.
    if (state == ConnectionLog::Lost)
        ConnectionLogViewer::instance()->showPage(this);
}

// ---- ConnectionLogViewer ---------------------------------------------------

ConnectionLogViewer* ConnectionLogViewer::instance()
{
    // Built lazily with no parent; built again if the earlier viewer was deleted.
    if (!viewerRef())
        viewerRef() = new ConnectionLogViewer;
    return viewerRef();
}

ConnectionLogViewer* ConnectionLogViewer::existing()
{
    return viewerRef();
}

ConnectionLogViewer::ConnectionLogViewer() : QWidget(nullptr)
{
    // Closing only hides the viewer, and it never counts as the application's last window.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 420);

    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    m_tabs->setDocumentMode(true);
    layout->addWidget(m_tabs, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_saveButton = new QPushButton(this);
    m_closeButton = new QPushButton(this);
    row->addWidget(m_saveButton);
    row->addWidget(m_closeButton);
    layout->addLayout(row);

    // The Save button saves the current tab; a non-page widget is skipped by the cast.
    connect(m_saveButton, &QPushButton::clicked, this, [this] {
        if (auto* page = qobject_cast<ConnectionLogWindow*>(m_tabs->currentWidget()))
            page->save();
    });
    // The Close button closes the whole viewer, which asks about each tab in turn.
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_tabs, &QTabWidget::tabCloseRequested, this, &ConnectionLogViewer::onTabCloseRequested);
    retranslate();
}

void ConnectionLogViewer::showPage(ConnectionLogWindow* page)
{
    if (!page)
        return;
    // Only a page that is not already a tab is added; UniqueConnection keeps a page that comes
    // back after takePage() from being connected twice.
    if (!hasPage(page)) {
        m_tabs->addTab(page, page->tabTitle());
        connect(page, &ConnectionLogWindow::stateLookChanged, this, &ConnectionLogViewer::onPageLookChanged,
                Qt::UniqueConnection);
        refreshTab(page);
    }
    m_tabs->setCurrentWidget(page);
    // A minimized viewer is restored before it is raised and activated.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void ConnectionLogViewer::refreshTab(ConnectionLogWindow* page)
{
    // A null page or a page that is not a tab gives index -1, and nothing is changed.
    const int index = page ? m_tabs->indexOf(page) : -1;
    if (index < 0)
        return;
    m_tabs->setTabText(index, page->tabTitle());
    const ConnectionLog* log = page->log();
    if (!log)
        return;
    // The endpoint may come from an address handed in from outside, and a
    // tool tip would render markup in it: shown escaped, as plain text.
    m_tabs->setTabToolTip(index, QStringLiteral("<p style=\"white-space:pre\">%1</p>")
                                     .arg((log->title() + QLatin1Char(' ') + log->endpoint()).toHtmlEscaped()));
    // A 12×12 transparent pixmap with a 10-pixel circle inset by one pixel, filled with the page's
    // state colour, serves as the tab icon.
    QPixmap dot(12, 12);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(page->stateColor()));
    painter.drawEllipse(QRect(1, 1, 10, 10));
    painter.end();
    m_tabs->setTabIcon(index, QIcon(dot));
}

void ConnectionLogViewer::takePage(ConnectionLogWindow* page)
{
    if (!hasPage(page))
        return;
    // removeTab() does not delete the page; reparenting it to the viewer keeps it alive as a
    // hidden child.
    m_tabs->removeTab(m_tabs->indexOf(page));
    page->hide();
    page->setParent(this);
    page->hide();
    if (m_tabs->count() == 0)
        hide();
}

bool ConnectionLogViewer::hasPage(const ConnectionLogWindow* page) const
{
    // The const_cast is only needed because QTabWidget::indexOf takes a non-const pointer.
    return page && m_tabs->indexOf(const_cast<ConnectionLogWindow*>(page)) >= 0;
}

int ConnectionLogViewer::pageCount() const
{
    return m_tabs->count();
}

void ConnectionLogViewer::retranslate()
{
    setWindowTitle(ConnectionLogWindow::tr("Eventos de la conexión"));
    m_saveButton->setText(ConnectionLogWindow::tr("Guardar…"));
    m_closeButton->setText(ConnectionLogWindow::tr("Cerrar"));
}

void ConnectionLogViewer::closeEvent(QCloseEvent* event)
{
    // Tabs are closed from the first one on, and each page asks its own question; one refusal
    // ignores the viewer's close and keeps the rest of the tabs.
    while (m_tabs->count() > 0) {
        QWidget* first = m_tabs->widget(0);
        auto* page = qobject_cast<ConnectionLogWindow*>(first);
        if (!page) {
            m_tabs->removeTab(0);
            continue;
        }
        m_tabs->setCurrentWidget(page);
        // An accepted page close already takes the tab out through takePage(); the removal below
        // still covers a tab that remains.
        if (!page->close()) {
            event->ignore();
            return;
        }
        const int index = m_tabs->indexOf(page);
        if (index >= 0)
            m_tabs->removeTab(index);
    }
    event->accept();
}

void ConnectionLogViewer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ConnectionLogViewer::onPageLookChanged()
{
    // sender() is the page that emitted stateLookChanged; a sender that is not a page gives null,
    // which refreshTab ignores.
    refreshTab(qobject_cast<ConnectionLogWindow*>(sender()));
}

void ConnectionLogViewer::onTabCloseRequested(int index)
{
    // A tab's close button goes through the page's closeEvent and its save question; any other
    // widget is just removed.
    QWidget* w = m_tabs->widget(index);
    if (auto* page = qobject_cast<ConnectionLogWindow*>(w))
        page->close();
    else
        m_tabs->removeTab(index);
}
