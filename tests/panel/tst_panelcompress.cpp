// "Comprimir" from the panel: the name question and its suggestion, the
// replace question, the status line and the warning, with the real 7-Zip
// and the real boxes.
#include "panelaccess.h"

#include "archive/compress.h"

#include "../fs/boxanswerer.h"
#include "temptree.h"
#include "testenv.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Milliseconds. Used both as the QProcess::waitForFinished limit and as the TestWait::until limit
// for a compression job.
constexpr int kLong = 120000;

// Runs "7zz t" on the archive with -bso0. It returns true only when the process finishes within
// kLong, exits normally and returns code 0.
bool sevenZipAccepts(const QString& archive)
{
    QProcess p;
    p.start(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-bso0"), archive});
    return p.waitForFinished(kLong) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Status text at the moment the job reported its end, after the panel's
// own handler.
struct JobEnd {
    // Set last in the handler, so once a wait sees it true, status and error are already filled.
    bool ended = false;
    QString status;
    QString error;
};

// Finds the Compress::Job the panel created and returns false if none was started. The lambda
// captures end and panel by reference, so both must outlive the job's finished signal.
bool watchJob(FilePanel& panel, JobEnd& end)
{
    auto* job = panel.findChild<Compress::Job*>();
    if (!job)
        return false;
    // Qt calls slots in connection order. This one is connected after compress returned, so the
    // status it reads is the one the panel's handler left.
    QObject::connect(job, &Compress::Job::finished, [&end, &panel](const QString& error) {
        end.status = PanelTestAccess(panel).status()->text();
        end.error = error;
        end.ended = true;
    });
    return true;
}

} // namespace

class TestPanelCompress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows pair the suggestion with the final name. A dotted file keeps its inner dots
    // (informe.2024.tar.gz), and a bare typed name gains the extension (copia.tar.gz). Several
    // items suggest "archivo", and wildcards are dropped, falling back to "archivo" when nothing
    // else is left. An extension typed in another case is not recognized, so a.TAR.BZ2 becomes
    // a.TAR.BZ2.tar.bz2.
    void names_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("output");
        QTest::newRow("one folder") << QStringList{"Fotos"} << "zip" << "Fotos.zip" << "Fotos.zip" << "Fotos.zip";
        QTest::newRow("a dotted file, a plain typed name")
            << QStringList{"informe.2024.txt"} << "tar.gz" << "informe.2024.tar.gz" << "copia" << "copia.tar.gz";
        QTest::newRow("several items") << QStringList{"informe.2024.txt", "Fotos"} << "tar.xz" << "archivo.tar.xz"
                                       << "todo.tar.xz" << "todo.tar.xz";
        QTest::newRow("a name with wildcards") << QStringList{"informe*.txt"} << "zip" << "informe.zip"
                                               << "informe.zip" << "informe.zip";
        QTest::newRow("nothing but wildcards") << QStringList{"*?.txt"} << "tar.gz" << "archivo.tar.gz"
                                               << "archivo.tar.gz" << "archivo.tar.gz";
        QTest::newRow("extension in other case") << QStringList{"Fotos"} << "tar.bz2" << "Fotos.tar.bz2"
                                                 << "a.TAR.BZ2" << "a.TAR.BZ2.tar.bz2";
    }
    // The name box is answered with typed. The status reads "Comprimiendo" as soon as compress
    // returns and "Listo" when the job ends. Only one box is seen, its text joining the prompt and
    // the suggestion with "|", and 7-Zip must accept the result.
    void names()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, format);
        QFETCH(QString, suggested);
        QFETCH(QString, typed);
        QFETCH(QString, output);
        TempTree t;
        t.file(QStringLiteral("d/Fotos/una.jpg"), "jpg");
        t.file(QStringLiteral("d/informe.2024.txt"), "informe");
        // Files matching the wildcard rows' patterns sit beside them. Treating a name as a pattern
        // instead of an exact name would therefore take in more files.
        for (const char* other : {"informe*.txt", "informe privado.txt", "*?.txt", "a.txt"})
            t.file(QStringLiteral("d/") + QString::fromUtf8(other), other);
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());
        QStringList paths;
        for (const QString& item : items)
            paths << t.path(QStringLiteral("d/") + item);

        BoxAnswerer answerer;
        answerer.inputText = typed;
        x.compress(paths, format, t.path(QStringLiteral("d")));
        QCOMPARE(x.status()->text(), QStringLiteral("Comprimiendo %1…").arg(output));
        JobEnd end;
        QVERIFY(watchJob(p, end));
        QVERIFY(TestWait::until([&] { return end.ended; }, kLong));
        QCOMPARE(end.error, QString());
        QCOMPARE(end.status, QStringLiteral("Listo: %1").arg(output));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Comprimir"));
        QCOMPARE(answerer.seen.first().text, QStringLiteral("Nombre del archivo resultante:|") + suggested);
        QVERIFY(sevenZipAccepts(t.path(QStringLiteral("d/") + output)));
    }

    void replaceQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << "Cancelar";
        QTest::newRow("replace") << "Reemplazar";
    }
    // With a.zip already present, a second box asks whether to replace it, with the buttons in
    // that order. Cancelar starts no job and keeps the old bytes. Reemplazar lets the job write an
    // archive at the same path.
    void replaceQuestion()
    {
        QFETCH(QString, answer);
        TempTree t;
        const QString item = t.file(QStringLiteral("d/a.txt"), "a");
        const QString old = t.file(QStringLiteral("d/a.zip"), "el archivo de antes");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());

        // The button list answers the replace box, and inputText answers the name box.
        BoxAnswerer answerer({answer});
        answerer.inputText = QStringLiteral("a.zip");
        x.compress({item}, QStringLiteral("zip"), t.path(QStringLiteral("d")));
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Comprimir"));
        QCOMPARE(answerer.seen.at(1).text, QStringLiteral("Ya existe «a.zip». ¿Reemplazarlo?"));
        QCOMPARE(answerer.seen.at(1).buttons, (QStringList{"Reemplazar", "Cancelar"}));
        if (answer == QLatin1String("Cancelar")) {
            QVERIFY(!p.findChild<Compress::Job*>()); // nothing started
            QCOMPARE(t.read(QStringLiteral("d/a.zip")), QByteArray("el archivo de antes"));
            return;
        }
        JobEnd end;
        QVERIFY(watchJob(p, end));
        QVERIFY(TestWait::until([&] { return end.ended; }, kLong));
        QCOMPARE(end.error, QString());
        QVERIFY(sevenZipAccepts(old));
    }

    // PATH points at an empty folder only while compress runs. 7zz cannot be found, so the warning
    // box appears before compress returns, and no archive is left at the target.
    void missingSevenZipWarnsAtOnce()
    {
        TempTree t;
        const QString item = t.file(QStringLiteral("d/a.txt"), "a");
        FilePanel p;
        PanelTestAccess x(p);
        p.navigateTo(t.path(QStringLiteral("d")));
        QVERIFY(x.waitListed());

        BoxAnswerer answerer;
        answerer.inputText = QStringLiteral("a.zip");
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(t.dir(QStringLiteral("vacía"))));
        x.compress({item}, QStringLiteral("zip"), t.path(QStringLiteral("d")));
        // Restored at once, so sevenZipAccepts and later tests find 7zz again.
        qputenv("PATH", path);
        // The warning came before compressItems returned.
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Comprimir"));
        QCOMPARE(answerer.seen.at(1).text,
                 QStringLiteral("No se pudo crear el archivo comprimido:\n") + t.path(QStringLiteral("d/a.zip")));
        QCOMPARE(answerer.seen.at(1).informative,
                 QStringLiteral("No se encontró 7-Zip, con el que el programa crea los archivos comprimidos. "
                                "Vuelva a instalar el programa."));
        QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("d/a.zip"))));
    }
};

TZN_TEST_MAIN(TestPanelCompress)
#include "tst_panelcompress.moc"
