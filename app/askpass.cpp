/*
 * Asks for a password in a modal, always-on-top dialog and writes it with a line feed to standard
 * output, refusing at once when that output is a terminal. Askpass::showDialog installs Qt's and
 * the program's translations for the saved language, builds an AskpassDialog whose prompt comes
 * from the arguments after the second, and runs it. On acceptance it reads password(), blanks the
 * field with clearPassword(), converts the text to local 8-bit bytes and zeroes each copy once
 * writing is done. The translators are removed only after the dialog's scope has ended, so its
 * texts stay translated while it exists.
 */
#include "app/askpass.h"

#include "app/qttranslations.h"
#include "help/helpdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kIconSize = 40;
constexpr int kMinWidth = 380;
constexpr int kMaxWidth = 560;

// Tries the two theme names in turn, then the style's shield icon; the qApp check keeps the style
// call out when no application object exists. The result can still be null, and the constructor
// then shows a text glyph instead.
QIcon passwordIcon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral("dialog-password"));
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("security-high"));
    if (icon.isNull() && qApp)
        icon = qApp->style()->standardIcon(QStyle::SP_VistaShield);
    return icon;
}

// A translator loaded from `path` and installed; null when it does not load.
std::unique_ptr<QTranslator> install(const QString& path)
{
    // Null both for an empty path and for a failed load. The caller must keep the returned pointer
    // alive for as long as the translator stays installed, since installTranslator does not take
    // ownership.
    auto translator = std::make_unique<QTranslator>();
    if (path.isEmpty() || !translator->load(path))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

void wipe(QByteArray& bytes)
{
    // Writing through a volatile pointer keeps the compiler from dropping stores into a buffer
    // that is cleared right afterwards.
    volatile char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = 0;
    bytes.clear();
}

} // namespace

AskpassDialog::AskpassDialog(const QString& prompt, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Ombrelune Tessarine — autenticación"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app/64.png")));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(true);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(20, 18, 20, 16);
    main->setSpacing(14);

    auto* top = new QHBoxLayout;
    top->setSpacing(14);
    auto* icon = new QLabel(this);
    // A null pixmap means neither the theme nor the style had an icon; a lock character in a font
    // 14 points larger stands in for it.
    const QPixmap pixmap = passwordIcon().pixmap(kIconSize, kIconSize);
    if (pixmap.isNull()) {
        QFont f = icon->font();
        f.setPointSizeF(f.pointSizeF() + 14);
        icon->setFont(f);
        icon->setText(QStringLiteral("🔒"));
    } else {
        icon->setPixmap(pixmap);
    }
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* heading = new QLabel(tr("Se necesitan privilegios de administrador"), this);
    QFont bold = heading->font();
    bold.setWeight(QFont::Bold);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    heading->setFont(bold);
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setObjectName(QStringLiteral("askpassPrompt"));
    promptLabel->setWordWrap(true);
    // Plain text, so a prompt from the command line is shown exactly as given and never read as
    // rich-text markup.
    promptLabel->setTextFormat(Qt::PlainText);
    texts->addWidget(heading);
    texts->addWidget(promptLabel);
    top->addLayout(texts, 1);
    main->addLayout(top);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    m_field = new QLineEdit(this);
    m_field->setEchoMode(QLineEdit::Password);
    m_field->setMinimumWidth(260);
    m_field->setClearButtonEnabled(false);
    row->addWidget(m_field, 1);
    m_toggle = new QToolButton(this);
    m_toggle->setCheckable(true);
    m_toggle->setAutoRaise(true);
    m_toggle->setIcon(QIcon::fromTheme(QStringLiteral("visibility")));
    if (m_toggle->icon().isNull())
        m_toggle->setText(QStringLiteral("👁"));
    m_toggle->setToolTip(tr("Mostrar u ocultar la contraseña"));
    row->addWidget(m_toggle);
    main->addLayout(row);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    HelpDialog::addHelpButton(buttons, this);
    ok->setDefault(true);
    main->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the field accepts directly, the same as the default Aceptar button.
    connect(m_field, &QLineEdit::returnPressed, this, &QDialog::accept);
    connect(m_toggle, &QToolButton::toggled, this, &AskpassDialog::showPassword);

    // The width is clamped to 380..560. For example, a long prompt with a size hint of 720 gives
    // 560, and word wrap moves the rest onto more lines. adjustSize then fits the height to that
    // width.
    setFixedWidth(qBound(kMinWidth, sizeHint().width(), kMaxWidth));
    adjustSize();
    m_field->setFocus();
}

QString AskpassDialog::password() const
{
    return m_field->text();
}

void AskpassDialog::clearPassword()
{
    // For example, a 6-character password first becomes "xxxxxx", then "".
    m_field->setText(QString(m_field->text().size(), QLatin1Char('x')));
    m_field->clear();
}

void AskpassDialog::showPassword(bool shown)
{
    m_field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    // The "hint" icon while shown, "visibility" while hidden; when the theme lacks the icon, the
    // previous one stays.
    const QIcon icon = QIcon::fromTheme(shown ? QStringLiteral("hint") : QStringLiteral("visibility"));
    if (!icon.isNull())
        m_toggle->setIcon(icon);
}

namespace Askpass {

int showDialog(const QStringList& arguments)
{
    // The password never goes to a terminal, where anyone looking would read it.
    if (::isatty(STDOUT_FILENO)) {
        std::fputs("--askpass: standard output is a terminal; no password is written there.\n", stderr);
        return 1;
    }
    const QString language = QSettings().value(QStringLiteral("language")).toString();
    // Qt's translation first: the last one installed is asked first, so the
    // program's own file wins for the Qt texts it carries.
    std::unique_ptr<QTranslator> base = install(QtTranslations::file(language));
    std::unique_ptr<QTranslator> own;
    // No language setting, or "es", installs no program file: the source texts are already
    // Spanish.
    if (!language.isEmpty() && language != QLatin1String("es"))
        own = install(QStringLiteral(":/i18n/tzn_%1").arg(language));

    // mid(2) drops the executable and "--askpass". For example, {"tzn", "--askpass", "Password",
    // "for", "root:"} gives "Password for root:"; no words at all give the translated default.
    QString prompt = arguments.mid(2).join(QLatin1Char(' ')).trimmed();
    if (prompt.isEmpty())
        prompt = QCoreApplication::translate("AskpassDialog", "Contraseña:");

    // Stays 1 unless the full write and flush succeed, so cancelling, closing and a failed write
    // all exit with 1.
    int code = 1;
    {
        // The inner scope destroys the dialog before the translators it draws on are removed
        // below.
        AskpassDialog dialog(prompt);
        // Shown, raised and activated before exec so the prompt comes to the front rather than
        // behind other windows.
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
        if (dialog.exec() == QDialog::Accepted) {
            QString text = dialog.password();
            dialog.clearPassword();
            QByteArray bytes = text.toLocal8Bit();
            // Once converted, the QString copy is zero-filled; the byte copy is wiped after the
            // write, whether or not the write succeeded.
            text.fill(QChar(0));
            text.clear();
            bytes.append('\n');
            // A short write or a failed flush (for example, a closed pipe) counts as failure.
            const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
                && std::fflush(stdout) == 0;
            wipe(bytes);
            code = written ? 0 : 1;
        } else {
            // A rejected dialog has its field cleared as well.
            dialog.clearPassword();
        }
    }
    // Removed in the reverse order of installation; the unique_ptrs delete both on return.
    if (own)
        QCoreApplication::removeTranslator(own.get());
    if (base)
        QCoreApplication::removeTranslator(base.get());
    return code;
}

} // namespace Askpass
