/*
 * Finds the Qt base translation file for an interface language: it looks for qtbase_<name>.qm in a
 * fixed list of folders and takes the first that exists, else a compiled-in resource. file() is
 * fileIn() over searchFolders().
 */
#include "app/qttranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// The names under which Qt publishes its base translations, where they
// differ from our two-letter codes.
QString qtName(const QString& code)
{
    if (code == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    if (code == QLatin1String("zh"))
        return QStringLiteral("zh_CN");
    return code;
}

} // namespace

namespace QtTranslations {

QStringList searchFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QStringLiteral("/usr/share/qt6/translations")};
}

QString fileIn(const QStringList& folders, const QString& code)
{
    const QString lang = code.isEmpty() ? QStringLiteral("es") : code;
    const QString name = QStringLiteral("qtbase_%1.qm").arg(qtName(lang));
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            return path;
    }
    // The resource fallback keeps the plain code, not qtName's, so "pt" is looked for as
    // qtbase_pt_BR.qm in the folders but as qtbase_extra_pt.qm here.
    const QString extra = QStringLiteral(":/i18n/qtbase_extra_%1.qm").arg(lang);
    return QFileInfo::exists(extra) ? extra : QString();
}

QString file(const QString& code)
{
    return fileIn(searchFolders(), code);
}

} // namespace QtTranslations
