// New folders and files from the panel, each with one undo entry, and the
// conversion entry's name, warnings and request; the questions answered the
// way a user would.
#include "panelaccess.h"

#include "convert/newdocuments.h"
#include "fs/fileopsui.h"
#include "fs/undomanager.h"

#include "../convert/standins.h"
#include "../fs/boxanswerer.h"
#include "temptree.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <unistd.h>

namespace {

// The undo stack is application-wide and keeps entries from earlier tests. The tests therefore
// compare counts before and after an action instead of expecting it empty.
QUndoStack* stack()
{
    return UndoManager::instance().stack();
}

// Flattens each seen box to "title|text" and joins the boxes with " / ", dropping the shared error
// heading. For example, a taken folder name gives "Nueva carpeta|Nombre:| / Crear directorio|Ya
// existe <path>". The input box's text is the prompt and the suggestion joined by "|".
QString seenText(const BoxAnswerer& a)
{
    QStringList out;
    // The error window's heading is the same for every failure.
    const QString heading = QStringLiteral("La operación terminó con errores:\n\n");
    for (const SeenBox& s : a.seen)
        out << s.title + QLatin1Char('|') + (s.text.startsWith(heading) ? s.text.mid(heading.size()) : s.text);
    return out.join(QStringLiteral(" / "));
}

// The content of the file in the trash whose name starts with `name`.
QByteArray readTrash(const QDir& trash, const QString& name)
{
    // A prefix glob. Anything but exactly one match returns a marker such as "<2 in the trash>",
    // which fails the caller's comparison and shows the count.
    const QStringList names = trash.entryList({name + QLatin1Char('*')}, QDir::Files);
    if (names.size() != 1)
        return QByteArray("<%1 in the trash>").replace("%1", QByteArray::number(names.size()));
    QFile f(trash.filePath(names.constFirst()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A single panel is created and shown once for the whole class. Each test function and each data
// row gets a new numbered folder from init and drives the panel through PanelTestAccess.
class TestPanelCreate : public QObject {
    Q_OBJECT
private:
    // Owns every numbered folder, so they remain on disk until the class is destroyed.
    TempTree m_tree;
    std::unique_ptr<FilePanel> m_panel;
    // Absolute path of the folder for the current row, set by init.
    QString m_folder;

    // Joins without cleaning, so names like "a/b" or "../x" stay exactly as typed.
    QString path(const QString& name) const { return m_folder + QLatin1Char('/') + name; }
    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        // An absent file reads as "<missing>" rather than as an empty array, so comparisons can
        // tell the two apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Runs the "Crear nuevo" command named folder, text or empty.
    void create(const QString& command)
    {
        PanelTestAccess x(*m_panel);
        if (command == QLatin1String("folder"))
            x.createFolderIn(m_folder);
        else if (command == QLatin1String("text"))
            x.createTextFileIn(m_folder);
        else
            x.createEmptyFileIn(m_folder);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed once, before any test pushes, undoes or redoes an entry on the shared stack.
        FileOps::installUndoRunners();
        m_panel = std::make_unique<FilePanel>();
        m_panel->resize(800, 600);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
    }

    // A fresh folder per test, shown in the panel, with one file and one
    // subfolder.
    void init()
    {
        // init runs before every data row as well, so the counter gives f1, f2, … and no row ever
        // reuses a folder. Each folder starts with c.txt and sub/.
        static int n = 0;
        m_folder = m_tree.dir(QStringLiteral("f%1").arg(++n));
        m_tree.file(QStringLiteral("f%1/c.txt").arg(n), "c");
        m_tree.dir(QStringLiteral("f%1/sub").arg(n));
        m_panel->navigateTo(m_folder);
        QVERIFY(PanelTestAccess(*m_panel).waitListed());
    }

    // listing is m_tree.listing's output, in which folders end in "/". An empty undoText means no
    // undo entry is expected, and "<folder>" in seen is replaced by m_folder. The rows cover a
    // nested folder ("a/b" makes both a and a/b), a taken name, a climbing name, and the text and
    // empty-file commands. Only the text command suggests a name (nuevo.txt), and an empty answer
    // cancels after the question alone.
    void creation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listing");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("seen");

        const QStringList start{"c.txt", "sub/"};
        QTest::newRow("folder a/b makes both") << "folder" << "a/b" << QStringList{"a/", "a/b/", "c.txt", "sub/"}
                                               << "Crear directorio" << false << "Nueva carpeta|Nombre:|";
        QTest::newRow("folder: a taken name stays")
            << "folder" << "sub" << start << "" << false
            << QString("Nueva carpeta|Nombre:| / Crear directorio|Ya existe %1").arg("<folder>/sub");
        QTest::newRow("folder: climbing refused")
            << "folder" << "../fuera" << start << "" << false
            << QString("Nueva carpeta|Nombre:| / Crear directorio|Nombre de carpeta no válido: <folder>/../fuera");
        QTest::newRow("text file with the suggested name")
            << "text" << "nuevo.txt" << QStringList{"c.txt", "nuevo.txt", "sub/"} << "Crear archivo" << true
            << "Nuevo archivo de texto|Nombre:|nuevo.txt";
        QTest::newRow("text file: an existing file is not emptied")
            << "text" << "c.txt" << start << "" << false
            << "Nuevo archivo de texto|Nombre:|nuevo.txt / Nuevo archivo de texto|«c.txt» ya existe.";
        QTest::newRow("text file: a folder of that name") << "text" << "sub" << start << "" << false
                                                          << "Nuevo archivo de texto|Nombre:|nuevo.txt / "
                                                             "Nuevo archivo de texto|«sub» ya existe.";
        QTest::newRow("empty file without extension")
            << "empty" << "datos" << QStringList{"c.txt", "datos", "sub/"} << "Crear archivo" << false
            << "Nuevo archivo vacío|Nombre:|";
        QTest::newRow("empty file in a subfolder") << "empty" << "sub/x" << QStringList{"c.txt", "sub/", "sub/x"}
                                                   << "Crear archivo" << false << "Nuevo archivo vacío|Nombre:|";
        QTest::newRow("empty file: climbing refused")
            << "empty" << "../x" << start << "" << false
            << "Nuevo archivo vacío|Nombre:| / Nuevo archivo vacío|«../x» no es un nombre válido.";
        QTest::newRow("empty file: missing subfolder") << "empty" << "no/x" << start << "" << false
                                                       << "Nuevo archivo vacío|Nombre:| / Nuevo archivo vacío|"
                                                          "No se pudo crear «<folder>/no/x»: No such file or directory";
        QTest::newRow("cancelled: empty text") << "empty" << "" << start << "" << false << "Nuevo archivo vacío|Nombre:|";
    }

    // Runs the command and compares the boxes, the listing, c.txt's bytes, the growth of the
    // stack, and how often fileActivated fired. Only the text row opens the new file. On success
    // it also checks the undo text, then undoes and redoes the creation.
    void creation()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QStringList, listing);
        QFETCH(QString, undoText);
        QFETCH(bool, opened);
        QFETCH(QString, seen);
        const QString sub = QFileInfo(m_folder).fileName();
        const int count = stack()->count();
        QSignalSpy activated(m_panel.get(), &FilePanel::fileActivated);
        BoxAnswerer answers;
        answers.inputText = typed;
        PanelTestAccess x(*m_panel);
        create(command);

        QCOMPARE(seenText(answers), QString(seen).replace(QStringLiteral("<folder>"), m_folder));
        QCOMPARE(m_tree.listing(sub), listing);
        QCOMPARE(read(QStringLiteral("c.txt")), QByteArray("c"));
        QCOMPARE(stack()->count(), count + (undoText.isEmpty() ? 0 : 1));
        QCOMPARE(activated.size(), opened ? 1 : 0);
        if (undoText.isEmpty())
            return;
        QCOMPARE(stack()->undoText(), undoText);
        const QString made = path(typed);
        if (opened)
            QCOMPARE(activated.at(0).at(0).toString(), made);
        QCOMPARE(QFileInfo(made).size(), command == QLatin1String("folder") ? QFileInfo(made).size() : 0);
        // Waits until the panel is on m_folder and its model has loaded before undoing.
        QVERIFY(TestWait::until([&] { return m_panel->currentPath() == m_folder && x.model()->isLoaded(); }));

        // Undo removes (or trashes) only the new item; redo makes it again.
        stack()->undo();
        QVERIFY(!QFileInfo::exists(made));
        // For "a/b", undo removes only b, and the folder a made along with it stays.
        if (typed == QLatin1String("a/b"))
            QVERIFY(QFileInfo(path(QStringLiteral("a"))).isDir());
        stack()->redo();
        // Redo brings back exactly the listing seen after creation.
        QCOMPARE(m_tree.listing(sub), listing);
    }

    // A panel left on a folder that was renamed elsewhere creates nothing
    // and names the missing folder.
    void missingFolder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("folder") << "folder" << "Nueva carpeta";
        QTest::newRow("text file") << "text" << "Nuevo archivo de texto";
        QTest::newRow("empty file") << "empty" << "Nuevo archivo vacío";
    }

    // The folder is renamed away after it was listed. The name question still comes first, then an
    // error naming the old path. Nothing is made at the old path and no undo entry is added.
    void missingFolder()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        const QString moved = m_folder + QStringLiteral("-movida");
        QVERIFY(QDir().rename(m_folder, moved));
        const int count = stack()->count();
        BoxAnswerer answers;
        answers.inputText = QStringLiteral("nuevo");
        create(command);
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen.at(1).title, title);
        QCOMPARE(answers.seen.at(1).text,
                 QStringLiteral("La operación terminó con errores:\n\nLa carpeta «%1» no existe.").arg(m_folder));
        QVERIFY(!QFileInfo::exists(m_folder));
        QCOMPARE(stack()->count(), count);
    }

    // The suggested target is the source's stem plus the format (foto.jpg, foto.webp). enlace.png
    // is a hard link to the source, so it is refused like the source itself despite its other
    // name. otra.jpg exists, so it brings the replace question, and Cancelar sends no request. A
    // typed absolute path is used as is, and an empty name sends nothing.
    void conversionEntry_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("requested");

        const QString ask = "Convertir a JPG|Nombre del archivo destino:|foto.jpg";
        const QString same = " / Conversión|El archivo destino es el mismo que el original.\n"
                             "Elija otro nombre para no perder el original.";
        const QString replace = " / Reemplazar|«otra.jpg» ya existe.\n¿Reemplazarlo? El archivo actual se enviará a "
                                "la papelera.";
        QTest::newRow("suggested name") << "jpg" << "foto.jpg" << QStringList{} << ask << "<folder>/foto.jpg";
        QTest::newRow("webp suggestion") << "webp" << "foto.webp" << QStringList{}
                                         << "Convertir a WEBP|Nombre del archivo destino:|foto.webp"
                                         << "<folder>/foto.webp";
        QTest::newRow("the source itself") << "jpg" << "foto.png" << QStringList{"Aceptar"} << ask + same << "";
        QTest::newRow("a hard link to the source") << "jpg" << "enlace.png" << QStringList{"Aceptar"} << ask + same
                                                   << "";
        QTest::newRow("an existing target kept") << "jpg" << "otra.jpg" << QStringList{"Cancelar"} << ask + replace
                                                 << "";
        QTest::newRow("an existing target to replace")
            << "jpg" << "otra.jpg" << QStringList{"Reemplazar"} << ask + replace << "<folder>/otra.jpg";
        QTest::newRow("absolute path as typed") << "jpg" << "<folder>/sub/x.jpg" << QStringList{} << ask
                                                << "<folder>/sub/x.jpg";
        QTest::newRow("empty name") << "jpg" << "" << QStringList{} << ask << "";
    }

    // Writes foto.png, hard-links enlace.png to it and adds otra.jpg, then answers with Aceptar
    // unless the row gives buttons. convertRequested must carry (source, target) once or not at
    // all.
    void conversionEntry()
    {
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(QStringList, answers);
        QFETCH(QString, seen);
        QFETCH(QString, requested);
        const QString source = path(QStringLiteral("foto.png"));
        QFile png(source);
        QVERIFY(png.open(QIODevice::WriteOnly));
        png.write("png");
        png.close();
        // POSIX link returns 0 on success. Both names then refer to the same file.
        QCOMPARE(::link(QFile::encodeName(source).constData(), QFile::encodeName(path("enlace.png")).constData()), 0);
        m_tree.file(QFileInfo(m_folder).fileName() + QStringLiteral("/otra.jpg"), "otra");

        QSignalSpy spy(m_panel.get(), &FilePanel::convertRequested);
        BoxAnswerer box(answers.isEmpty() ? QStringList{QStringLiteral("Aceptar")} : answers);
        box.inputText = QString(typed).replace(QStringLiteral("<folder>"), m_folder);
        PanelTestAccess(*m_panel).convertItem(source, format);

        QCOMPARE(seenText(box), seen);
        if (requested.isEmpty()) {
            QCOMPARE(spy.size(), 0);
        } else {
            QCOMPARE(spy.size(), 1);
            QCOMPARE(spy.at(0).at(0).toString(), source);
            QCOMPARE(spy.at(0).at(1).toString(), QString(requested).replace(QStringLiteral("<folder>"), m_folder));
        }
        // The existing target stays until a conversion replaces it.
        QCOMPARE(read(QStringLiteral("otra.jpg")), QByteArray("otra"));
        QCOMPARE(read(QStringLiteral("foto.png")), QByteArray("png"));
    }

    // The name question of new documents and templates.
    void newDocumentNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("path");
        QTest::newRow("two spaces: nothing, no message") << "  " << "" << "";
        QTest::newRow("a slash is refused") << "notas/a.txt" << "«notas/a.txt» no es un nombre de archivo válido." << "";
        QTest::newRow("a dot is refused") << "." << "«.» no es un nombre de archivo válido." << "";
        QTest::newRow("two dots are refused") << ".." << "«..» no es un nombre de archivo válido." << "";
        QTest::newRow("..txt is a name") << "..txt" << "" << "..txt";
        QTest::newRow("trimmed") << "  informe.odt " << "" << "informe.odt";
    }

    // Asks with "Documento nuevo.odt" as the suggestion. Input that trims to nothing returns an
    // empty path with no message, and "/", "." and ".." bring a warning box and an empty path.
    // "..txt" is accepted, surrounding spaces are trimmed, and accepted names resolve inside the
    // panel's folder.
    void newDocumentNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        QFETCH(QString, path);
        BoxAnswerer answers;
        answers.inputText = typed;
        const QString result = m_panel->askNewDocumentPath(QStringLiteral("Documento nuevo.odt"), QString());
        // this-> is needed because the local QString named path hides the member function.
        QCOMPARE(result, path.isEmpty() ? QString() : this->path(path));
        QCOMPARE(answers.seen.at(0).title + '|' + answers.seen.at(0).text,
                 QStringLiteral("Crear nuevo|Nombre:|Documento nuevo.odt"));
        QCOMPARE(answers.seen.size() > 1 ? answers.seen.at(1).title + '|' + answers.seen.at(1).text : QString(),
                 warning.isEmpty() ? QString() : "Crear nuevo|" + warning);
    }

    // A direct kind: made, one undo entry, opened; replacing goes through
    // the trash and still leaves one entry.
    void newDocument()
    {
        // The extension check confirms that index 3 is the rtf kind before anything is created.
        const NewDocuments::Kind rtf = NewDocuments::kinds().at(3);
        QCOMPARE(rtf.extension, QStringLiteral("rtf"));
        // A file already has the chosen name, so the Reemplazar answer is exercised.
        m_tree.file(QFileInfo(m_folder).fileName() + QStringLiteral("/Documento nuevo.rtf"), "anterior");
        const int count = stack()->count();
        QSignalSpy opened(m_panel.get(), &FilePanel::fileActivated);
        BoxAnswerer answers({QStringLiteral("Reemplazar")});
        answers.inputText = QStringLiteral("Documento nuevo.rtf");
        m_panel->createNewDocument(rtf);
        const QString made = path(QStringLiteral("Documento nuevo.rtf"));
        // A size of 72 rather than the 8 bytes of "anterior" shows the file was replaced, and the
        // old bytes turn up in the trash below.
        QCOMPARE(read(QStringLiteral("Documento nuevo.rtf")).size(), 72);
        QCOMPARE(stack()->count(), count + 1);
        QCOMPARE(stack()->undoText(), QStringLiteral("Crear archivo"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), made);
        // A direct kind finishes inside createNewDocument, so no "Creando" status and no busy
        // cursor remain.
        QVERIFY(!PanelTestAccess(*m_panel).status()->text().startsWith(QStringLiteral("Creando")));
        QCOMPARE(m_panel->cursor().shape(), Qt::ArrowCursor);
        // The freedesktop trash layout under the generic data location. The replaced file's bytes
        // must be found there.
        const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
        QCOMPARE(readTrash(trash, QStringLiteral("Documento nuevo")), QByteArray("anterior"));
    }

    // An office kind: busy cursor and "Creando «…»…" until it reports.
    void officeDocument()
    {
        // Puts a soffice program in "gate" mode into bin. Until office.release() the creation is
        // still running, which lets the test see the status line and the busy cursor.
        StandInPrograms office(m_tree.path(QStringLiteral("bin")), QStringLiteral("soffice.sh"),
                               {QStringLiteral("soffice")}, "gate");
        const NewDocuments::Kind doc = NewDocuments::kinds().at(2);
        QCOMPARE(doc.extension, QStringLiteral("doc"));
        QSignalSpy opened(m_panel.get(), &FilePanel::fileActivated);
        BoxAnswerer answers;
        answers.inputText = QStringLiteral("carta.doc");
        m_panel->createNewDocument(doc);
        QCOMPARE(PanelTestAccess(*m_panel).status()->text(), QStringLiteral("Creando «carta.doc»…"));
        QCOMPARE(m_panel->cursor().shape(), Qt::BusyCursor);
        office.release();
        // Up to 60 s for the office program to finish and the panel to open the new file.
        QVERIFY(TestWait::until([&] { return opened.size() == 1; }, 60000));
        QCOMPARE(read(QStringLiteral("carta.doc")), QByteArray("office"));
        QCOMPARE(m_panel->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(stack()->undoText(), QStringLiteral("Crear archivo"));
    }

    // A creation that fails leaves the file it was to replace where it was,
    // and out of the trash.
    void failedCreationKeepsOld()
    {
        StandInPrograms office(m_tree.path(QStringLiteral("bin")), QStringLiteral("soffice.sh"),
                               {QStringLiteral("soffice")}, "fail");
        m_tree.file(QFileInfo(m_folder).fileName() + QStringLiteral("/hoja.xls"), "anterior");
        const int count = stack()->count();
        BoxAnswerer answers({QStringLiteral("Reemplazar"), QStringLiteral("Aceptar")});
        answers.inputText = QStringLiteral("hoja.xls");
        m_panel->createNewDocument(NewDocuments::kinds().at(6));
        QVERIFY(TestWait::until([&] { return answers.seen.size() == 3; }, 60000));
        QCOMPARE(answers.seen.at(2).title + '|' + answers.seen.at(2).text,
                 "Crear nuevo|LibreOffice no pudo crear " + path(QStringLiteral("hoja.xls")) + ".");
        QCOMPARE(read(QStringLiteral("hoja.xls")), QByteArray("anterior"));
        const QDir trash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files");
        // The old file was not left in the trash, and the stack gains no entry.
        QVERIFY(trash.entryList({QStringLiteral("hoja*")}, QDir::Files).isEmpty());
        QCOMPARE(stack()->count(), count);
        QCOMPARE(m_panel->cursor().shape(), Qt::ArrowCursor);
    }

    // Rows cover copying a read-only template, typing the template's own name, and a source that
    // no longer exists while replacing c.txt.
    void fromTemplate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<bool>("made");
        QTest::newRow("a read-only template gives a writable copy") << "copia.odt" << QStringList{} << "" << true;
        QTest::newRow("the template itself is refused")
            << "plantilla.odt" << QStringList{} << "Crear nuevo|«plantilla.odt» es la plantilla misma: elija otro nombre."
            << false;
        QTest::newRow("a template gone meanwhile: the file to replace stays")
            << "c.txt" << QStringList{"Reemplazar", "Aceptar"} << "Crear nuevo|No se pudo crear <path>." << false;
    }

    void fromTemplate()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, answers);
        QFETCH(QString, seen);
        QFETCH(bool, made);
        // The panel shows the template's own folder.
        const QString templ = path(QStringLiteral("plantilla.odt"));
        QFile f(templ);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("plantilla");
        f.close();
        // Owner and group may only read, so the copy's write permission must come from the panel.
        QVERIFY(QFile::setPermissions(templ, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // The third row passes a path that was never created, so the creation fails after the
        // replace question.
        const QString source = typed == QLatin1String("c.txt") ? path(QStringLiteral("ya-no-esta.odt")) : templ;
        const int count = stack()->count();
        QSignalSpy opened(m_panel.get(), &FilePanel::fileActivated);
        BoxAnswerer box(answers.isEmpty() ? QStringList{QStringLiteral("Aceptar")} : answers);
        box.inputText = typed;
        m_panel->createFromTemplate(source);
        // The name question suggests the source's own file name.
        QCOMPARE(box.seen.at(0).text, "Nombre:|" + QFileInfo(source).fileName());
        // On success the last box is the name question itself; otherwise it is the row's refusal
        // or error, with "<path>" filled in.
        QCOMPARE(box.seen.constLast().title + '|' + box.seen.constLast().text,
                 seen.isEmpty() ? QStringLiteral("Crear nuevo|Nombre:|") + QFileInfo(source).fileName()
                                : QString(seen).replace("<path>", path(typed)));
        QCOMPARE(stack()->count(), count + (made ? 1 : 0));
        QCOMPARE(opened.size(), made ? 1 : 0);
        QCOMPARE(read(QStringLiteral("plantilla.odt")), QByteArray("plantilla"));
        if (made) {
            QCOMPARE(read(typed), QByteArray("plantilla"));
            // The copy gains WriteOwner while keeping the template's ReadGroup.
            QVERIFY(QFileInfo(path(typed)).permissions() & QFileDevice::WriteOwner);
            QVERIFY(QFileInfo(path(typed)).permissions() & QFileDevice::ReadGroup);
        }
        QCOMPARE(read(QStringLiteral("c.txt")), QByteArray("c"));
        // No file whose name contains ".tzn-" is left in the folder, hidden ones included.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).filter(".tzn-"), QStringList());
    }
};

TZN_TEST_MAIN(TestPanelCreate)
#include "tst_panelcreate.moc"
