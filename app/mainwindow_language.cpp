// MainWindow: the interface language. Applying the language at start,
// switching it at run time, and the default locale that goes with it.
//
// Installing or removing a translator makes Qt send a language-change event
// to every widget; each window re-translates itself on that event (the main
// window through changeEvent), so a switch needs no restart.
#include "app/mainwindow.h"

#include "app/qttranslations.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

// Makes the default locale (dates, numbers, sizes) follow the interface
// language, keeping the system's regional variant when the system speaks
// that language (an Argentine system in Spanish keeps Argentine dates).
void setQtLocale(const QString& code)
{
    const QLocale system = QLocale::system();
    const QString name = system.name(); // "_" separates language and region
    if (name == code || name.startsWith(code + QLatin1Char('_')))
        QLocale::setDefault(system);
    else
        QLocale::setDefault(QLocale(code));
}

// A translator loaded from `path`, parented to `owner` and installed in the
// application; null (and nothing installed) when it does not load.
QTranslator* installTranslator(QObject* owner, const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    auto* translator = new QTranslator(owner);
    if (!translator->load(path)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

QString appTranslation(const QString& code)
{
    return QStringLiteral(":/i18n/tzn_%1").arg(code);
}

} // namespace

void MainWindow::applyLanguage(const QString& code)
{
    m_language = code.isEmpty() ? QStringLiteral("es") : code;
    setQtLocale(m_language);
    // Qt's translation first: the last one installed is asked first, so the
    // program's own file wins for the Qt texts it carries.
    m_qtTranslator = installTranslator(this, QtTranslations::file(m_language));
    m_appTranslator = installTranslator(this, appTranslation(m_language));
    if (!m_appTranslator)
        m_language = QStringLiteral("es");
}

void MainWindow::onLanguageSelected(const QString& code)
{
    if (code == m_language)
        return;
    m_language = code;
    setQtLocale(code);
    QSettings().setValue(QStringLiteral("language"), code);

    if (m_appTranslator) {
        QCoreApplication::removeTranslator(m_appTranslator);
        delete m_appTranslator;
        m_appTranslator = nullptr;
    }
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    m_qtTranslator = installTranslator(this, QtTranslations::file(code));
    m_appTranslator = installTranslator(this, appTranslation(code));

    if (m_languageGroup) {
        for (QAction* a : m_languageGroup->actions())
            a->setChecked(a->data().toString() == code);
    }
}
