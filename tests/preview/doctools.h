// Helpers of the document tests: run Python (zipfile, python-docx, openpyxl,
// odfpy, reportlab), LibreOffice headless and the poppler/qpdf tools to make
// and check real documents, and compare outputs with golden files.
#pragma once

#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUrl>

namespace DocTools {

struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

inline Run run(const QString& program, const QStringList& args, const QString& workDir = QString())
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted(10000))
        return r;
    p.closeWriteChannel();
    // Office conversions on a loaded machine can take a while.
    p.waitForFinished(300000);
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Runs a Python script with `args` as sys.argv[1:]; warns with its errors.
inline bool python(const QString& script, const QStringList& args = QStringList())
{
    const Run r = run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    if (r.code != 0)
        qWarning().noquote() << "python failed:" << r.err;
    return r.code == 0;
}

inline QString pythonOut(const QString& script, const QStringList& args = QStringList())
{
    const Run r = run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    if (r.code != 0)
        qWarning().noquote() << "python failed:" << r.err;
    return QString::fromUtf8(r.out);
}

// Converts `inputs` to `format` ("docx", "pptx", "txt:Text (encoded):UTF8",
// …) into `outDir` with LibreOffice in a profile of the test's own. Returns
// an empty string on success, else what went wrong.
inline QString soffice(const QStringList& inputs, const QString& format, const QString& outDir)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (program.isEmpty())
        return QStringLiteral("soffice is not installed (scripts/deps.sh installs it)");
    const QString profile = TestEnv::root() + QStringLiteral("/lo-profile");
    QStringList args{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                     QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                     QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir};
    args += inputs;
    const Run r = run(program, args);
    if (r.code != 0)
        return QStringLiteral("soffice failed (%1): %2").arg(r.code).arg(QString::fromUtf8(r.err));
    for (const QString& in : inputs) {
        const QString base = QFileInfo(in).completeBaseName();
        const QString ext = format.section(QLatin1Char(':'), 0, 0);
        if (!QFile::exists(outDir + QLatin1Char('/') + base + QLatin1Char('.') + ext))
            return QStringLiteral("soffice made no %1 from %2: %3").arg(ext, in, QString::fromUtf8(r.out + r.err));
    }
    return QString();
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares `actual` with the golden file data/golden/<name>. With
// TZN_UPDATE_GOLDEN=1 in the environment the file is written instead.
inline bool matchesGolden(const QString& name, const QString& actual)
{
    const QString path = TestEnv::dataDir() + QStringLiteral("/golden/") + name;
    if (qEnvironmentVariableIntValue("TZN_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).path());
        return writeFile(path, actual.toUtf8());
    }
    const QString expected = QString::fromUtf8(readFile(path));
    if (expected == actual)
        return true;
    qWarning().noquote() << "differs from" << path << "\n--- expected\n" << expected.left(2000)
                         << "\n--- actual\n" << actual.left(2000);
    return false;
}

} // namespace DocTools
