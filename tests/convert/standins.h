// Stand-in programs of the conversion tests, first on PATH while alive: a
// script of tests/convert/data installed under the names of the programs it
// stands for. Each call records its arguments in calls/<pid> beside it; the
// file "mode" there tells it what to do (see the scripts); a "gate" waits
// for release(). The destructor releases, restores PATH and the real time
// limits of the converters.
#pragma once

#include "convert/fileconverter.h"
#include "convert/newdocuments.h"

#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>

class StandInPrograms {
public:
    StandInPrograms(const QString& folder, const QString& script, const QStringList& names, const char* mode)
        : dir(folder)
        , oldPath(qgetenv("PATH"))
    {
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString source = QDir::cleanPath(TestEnv::dataDir() + QStringLiteral("/../../convert/data/") + script);
        for (const QString& name : names) {
            QFile::copy(source, dir + QLatin1Char('/') + name);
            ::chmod(QFile::encodeName(dir + QLatin1Char('/') + name).constData(), 0755);
        }
        setMode(mode);
        qputenv("PATH", QFile::encodeName(dir) + ':' + oldPath);
    }
    ~StandInPrograms()
    {
        release();
        qputenv("PATH", oldPath);
        FileConverter::setProgramTimeLimit(0);
        NewDocuments::setOfficeTimeLimit(0);
    }
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    QString folder() const { return dir; }
    void setMode(const char* mode) { write(QStringLiteral("mode"), mode); }
    void release() { write(QStringLiteral("go"), ""); }
    // The argument lists of the calls so far, in no particular order.
    QList<QStringList> calls() const
    {
        QList<QStringList> out;
        const QDir calls(dir + QStringLiteral("/calls"));
        const QStringList names = calls.entryList(QDir::Files);
        for (const QString& name : names) {
            QFile f(calls.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                out << QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        return out;
    }

private:
    void write(const QString& name, const QByteArray& data)
    {
        QFile f(dir + QLatin1Char('/') + name);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(data);
    }

    QString dir;
    QByteArray oldPath;
};
