// Default-program roles over the registry store: the journaled write and
// its undo, taking and giving back each role, a take cut short at every
// store write, whether a role is the program's, the installer's request,
// every profile of a fixture machine given back, and the desktop side
// checked with the real xdg-mime and desktop-file-validate.
#include "desktop/defaulthandlers_p.h"

#include "desktop/mimeapps.h"
#include "privileges.h"
#include "standins.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace DefaultHandlers;

namespace {

// Value bytes of a text as utf16z makes them; every REG_SZ value in these tests is written and
// compared in this form. readString stops at the first terminator (see journalsAndStrings), so
// bytes after it do not change the text.
QByteArray sz(const QString& text)
{
    return utf16z(text);
}

// The current user's classes hive as currentHives() gives it; the roles' verbs and commands are
// written here.
RegistryApi::Key classes()
{
    return currentHives().classes;
}

RegistryApi::Key user()
{
    return RegistryApi::currentUser();
}

// Creates the key path, intermediate keys included, and writes one value. A QVERIFY failure inside
// a void helper only leaves the helper: the failure is recorded but the calling test runs on.
void put(const RegistryApi::Key& root, const QString& key, const QString& name, quint32 type, const QByteArray& data)
{
    const RegistryApi::Key k = RegistryApi::create(root, key);
    QVERIFY(!k.isNull());
    QVERIFY(RegistryApi::writeValue(k, name, type, data));
}

// The hive files read with nothing but a JSON parser: one sorted line per
// key ("U|path/") and per value ("U|path|name|type|Base64"), names in lower
// case. `withoutOwn` leaves out the program's own key.
QStringList dumpFile(const QString& letter, const QString& file, bool withoutOwn)
{
    QStringList out;
    QFile f(file);
    QJsonObject root;
    // A missing user file reads as a hive holding just an empty "Software" key, so a never-written
    // store dumps the same as one emptied down to that key. A missing classes file reads as empty.
    if (f.open(QIODevice::ReadOnly))
        root = QJsonDocument::fromJson(f.readAll()).object();
    else if (letter == QLatin1String("U"))
        root = QJsonObject{{"k", QJsonArray{QJsonObject{{"n", "Software"}}}}};
    // Each JSON node holds its values under "v" (fields "n", "t", "d") and its subkeys under "k"
    // (field "n"). Paths join lower-cased key names with backslashes, so Directory then shell
    // gives "directory\shell".
    std::function<void(const QJsonObject&, const QString&)> walk = [&](const QJsonObject& node, const QString& path) {
        // A prefix match on the lower-cased path, so with withoutOwn set the program's key and
        // everything below it drop out.
        if (withoutOwn && path.startsWith(QLatin1String("software\\ombrelune-tzn")))
            return;
        // The root gives no key line, only its values under an empty path.
        if (!path.isEmpty())
            out << letter + QLatin1Char('|') + path + QLatin1Char('/');
        for (const QJsonValue& v : node.value("v").toArray()) {
            const QJsonObject o = v.toObject();
            // Type and data go in as stored, so two dumps match only when types and bytes match;
            // only key and value names are folded to lower case.
            out << QStringList{letter, path, o.value("n").toString().toLower(), QString::number(o.value("t").toInt()),
                               o.value("d").toString()}
                       .join(QLatin1Char('|'));
        }
        for (const QJsonValue& c : node.value("k").toArray()) {
            const QString name = c.toObject().value("n").toString().toLower();
            walk(c.toObject(), path.isEmpty() ? name : path + QLatin1Char('\\') + name);
        }
    };
    walk(root, QString());
    // Sorting makes the comparison independent of the order that keys and values have in the file.
    out.sort();
    return out;
}

QStringList dump(bool withoutOwn = false)
{
    const QString folder = RegistryApi::storeFolder();
    // User lines come first, marked U, then the classes lines, marked C. Tests compare whole dumps
    // taken before and after a change.
    return dumpFile(QStringLiteral("U"), folder + QStringLiteral("/usuario.json"), withoutOwn)
        + dumpFile(QStringLiteral("C"), folder + QStringLiteral("/clases.json"), withoutOwn);
}

QString journalText(const QString& name)
{
    // The text a role's journal is kept as, under kJournal in the user hive; tests expect it to be
    // empty when nothing is recorded.
    return readString(user(), kJournal, name);
}

QString mimeList()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list");
}

QString entryFile()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/") + desktopId();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Runs before each test and once at the end. It clears the write hook and the machine hive and
// deletes the store folder, the MIME list and the program's desktop entry, so each test starts
// from nothing.
void resetAll()
{
    RegistryApi::setWriteHook(nullptr);
    RegistryApi::setMachineHive(QString());
    QDir(RegistryApi::storeFolder()).removeRecursively();
    QFile::remove(mimeList());
    QFile::remove(entryFile());
}

QString xdgMime(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), args);
    p.waitForFinished(60000);
    // Runs the installed xdg-mime in the test's environment, waits at most a minute, and returns
    // its trimmed standard output.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The desktop default of the folder role made ours (as a take leaves it).
void desktopDefaultOurs(const QString& type)
{
    // Writes the program's desktop entry, then names it as the type's default, with the trailing
    // semicolon of a MIME list value.
    StandIns::writeDesktopEntry(QFileInfo(entryFile()).absolutePath(), desktopId(), desktopEntryText());
    QVERIFY(MimeApps::setValueIn(mimeList(), type, desktopId() + QLatin1Char(';')));
}

} // namespace

class TestDefaultHandlers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The organization and application names are set before the environment is isolated and the
    // fixture entries are written.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("tzn"));
        QCoreApplication::setApplicationName(QStringLiteral("Tessa-Rine"));
        TestEnv::isolateApplications();
        StandIns::genericDesktop();
        // A desktop entry of another file manager, the folders' default
        // before the program takes the role.
        StandIns::writeDesktopEntry(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications"),
                                    QStringLiteral("otro-gestor.desktop"),
                                    "[Desktop Entry]\nType=Application\nName=Otro gestor\nExec=true %U\n"
                                    "MimeType=inode/directory;x-scheme-handler/sftp;\n");
    }
    void init() { resetAll(); }
    void cleanupTestCase() { resetAll(); }

    // The journaled write: what it records, and that it records nothing
    // when the value already holds the text.
    void setString_data()
    {
        QTest::addColumn<quint32>("oldType"); // 0: no value
        QTest::addColumn<QByteArray>("oldBytes");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("journal");
        QTest::addColumn<QString>("created");
        const QByteArray abc = sz(QStringLiteral("abc"));
        // A REG_SZ that already holds "abc" is left alone, and neither the role's journal nor the
        // created-keys list gets any text.
        QTest::newRow("same text journals nothing") << quint32(RegistryApi::Sz) << abc << "A\\B" << "" << "";
        // The same text stored as REG_EXPAND_SZ is still journaled, because the type changes.
        // "tipo" keeps the old type (2 here, 1 for REG_SZ below, 0 when there was none) and
        // "antes" the old bytes in Base64. "habia" records whether a value was there and "puse"
        // the text written; "h" and "k" are the hive letter and the key.
        QTest::newRow("over REG_EXPAND_SZ") << quint32(RegistryApi::ExpandSz) << abc << "A\\B"
            << R"({"claves":[],"valores":[{"antes":"YQBiAGMAAAA=","h":"C","habia":true,"k":"A\\B","n":"v","puse":"abc","tipo":2}]})"
            << "";
        QTest::newRow("over another text") << quint32(RegistryApi::Sz) << sz(QStringLiteral("x"))
            << "A\\B"
            << R"({"claves":[],"valores":[{"antes":"eAAAAA==","h":"C","habia":true,"k":"A\\B","n":"v","puse":"abc","tipo":1}]})"
            << "";
        QTest::newRow("new keys, doubled backslashes") << quint32(0) << QByteArray() << "N\\\\M\\"
            << R"({"claves":[],"valores":[{"antes":"","h":"C","habia":false,"k":"N\\\\M\\","n":"v","puse":"abc","tipo":0}]})"
            << R"({"claves":[{"h":"C","k":"N"},{"h":"C","k":"N\\M"}],"valores":[]})";
    }
    void setString()
    {
        QFETCH(quint32, oldType);
        QFETCH(QByteArray, oldBytes);
        QFETCH(QString, key);
        QFETCH(QString, journal);
        QFETCH(QString, created);
        const Hives hives = currentHives();
        // oldType 0 leaves the value absent before the write.
        if (oldType != 0)
            put(hives.classes, key, QStringLiteral("v"), oldType, oldBytes);
        Journal j;
        // 'C' picks the classes hive from hives; "prueba" names the journal the change is recorded
        // under.
        QVERIFY(DefaultHandlers::setString(hives, QChar('C'), key, QStringLiteral("v"), QStringLiteral("abc"), j,
                                           QStringLiteral("prueba")));
        QCOMPARE(journalText(QStringLiteral("prueba")), journal);
        QCOMPARE(journalText(kKeys), created);
        quint32 type = 0;
        QByteArray bytes;
        // Whatever was there before, the value ends as REG_SZ holding the new text.
        QVERIFY(readValue(hives.classes, key, QStringLiteral("v"), &type, &bytes));
        QCOMPARE(type, quint32(RegistryApi::Sz));
        QCOMPARE(bytes, sz(QStringLiteral("abc")));
    }

    void undo_data()
    {
        QTest::addColumn<QString>("after");   // what happens to the value after the write
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected"); // the value then: "type:text" or "-"
        // Each row changes or removes the value after the write, and undo returns true in all of
        // them. It restores "antes" only where the value still holds what the write put; any later
        // change of text, type or existence is left as it is.
        QTest::newRow("untouched, was there") << "" << true << "1:antes";
        QTest::newRow("changed by someone") << "sz:suyo" << true << "1:suyo";
        QTest::newRow("changed to a DWORD") << "dword" << true << "4:";
        QTest::newRow("gone") << "delete" << true << "-";
    }
    void undo()
    {
        QFETCH(QString, after);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        const Hives hives = currentHives();
        // The earlier value is REG_SZ "antes"; setString replaces it with "puse" and journals the
        // old one.
        put(hives.classes, QStringLiteral("K"), QStringLiteral("v"), RegistryApi::Sz, sz(QStringLiteral("antes")));
        Journal j;
        QVERIFY(DefaultHandlers::setString(hives, QChar('C'), QStringLiteral("K"), QStringLiteral("v"),
                                           QStringLiteral("puse"), j, QStringLiteral("prueba")));
        const RegistryApi::Key k = RegistryApi::open(hives.classes, QStringLiteral("K"));
        if (after.startsWith(QLatin1String("sz:")))
            RegistryApi::writeValue(k, QStringLiteral("v"), RegistryApi::Sz, sz(after.mid(3)));
        else if (after == QLatin1String("dword"))
            RegistryApi::writeValue(k, QStringLiteral("v"), RegistryApi::Dword, QByteArray(4, '\0'));
        else if (after == QLatin1String("delete"))
            RegistryApi::deleteValue(k, QStringLiteral("v"));
        QCOMPARE(DefaultHandlers::undo(hives, j), ok);
        quint32 type = 0;
        QByteArray bytes;
        // Encodes the outcome as "type:text" for REG_SZ, "type:" for any other type and "-" when
        // the value is gone, matching the expected column.
        const QString got = readValue(hives.classes, QStringLiteral("K"), QStringLiteral("v"), &type, &bytes)
            ? QString::number(type) + QLatin1Char(':') + (type == RegistryApi::Sz ? readString(hives.classes, QStringLiteral("K"), QStringLiteral("v")) : QString())
            : QStringLiteral("-");
        QCOMPARE(got, expected);
    }

    // An empty "URL Protocol" text the program put is not the same as
    // another program's later DWORD of that name.
    void emptyTextIsNotADword()
    {
        // setString with a null text writes an empty REG_SZ. Another writer then replaces it with
        // a DWORD of the same name, and undo must leave that DWORD in place as a later change.
        const Hives hives = currentHives();
        Journal j;
        QVERIFY(DefaultHandlers::setString(hives, QChar('C'), QStringLiteral("p"), QStringLiteral("URL Protocol"),
                                           QString(), j, QStringLiteral("prueba")));
        const RegistryApi::Key k = RegistryApi::open(hives.classes, QStringLiteral("p"));
        QVERIFY(RegistryApi::writeValue(k, QStringLiteral("URL Protocol"), RegistryApi::Dword, QByteArray("\x01\0\0\0", 4)));
        QVERIFY(DefaultHandlers::undo(hives, j));
        quint32 type = 0;
        QVERIFY(readValue(hives.classes, QStringLiteral("p"), QStringLiteral("URL Protocol"), &type, nullptr));
        QCOMPARE(type, quint32(RegistryApi::Dword));
    }

    void undoNewValueAndDeleted()
    {
        const Hives hives = currentHives();
        Journal j;
        // 'U' targets the user hive; key and value are both new, so the journal records that
        // nothing was there.
        QVERIFY(DefaultHandlers::setString(hives, QChar('U'), QStringLiteral("Software\\X"), QStringLiteral("v"),
                                           QStringLiteral("nuevo"), j, QStringLiteral("prueba")));
        // Undoing a value that did not exist before deletes it.
        QVERIFY(DefaultHandlers::undo(hives, j));
        QVERIFY(!readValue(hives.user, QStringLiteral("Software\\X"), QStringLiteral("v"), nullptr, nullptr));
        QVERIFY(DefaultHandlers::undo(hives, j)); // again: nothing left to do

        // A deleted value comes back with its type and bytes, unless it was
        // set again; a gone key makes the write fail.
        const QByteArray binary("\x00\x01\x02", 3);
        Journal deleted;
        // A hand-made entry for a value the program deleted ("borre"). Undo writes it back with
        // type 3 and the bytes decoded from "antes".
        deleted.values.append(QJsonObject{{"h", "U"}, {"k", "Software\\X"}, {"n", "b"}, {"borre", true},
                                          {"tipo", 3}, {"antes", QString::fromLatin1(binary.toBase64())}});
        QVERIFY(DefaultHandlers::undo(hives, deleted));
        quint32 type = 0;
        QByteArray bytes;
        QVERIFY(readValue(hives.user, QStringLiteral("Software\\X"), QStringLiteral("b"), &type, &bytes));
        QCOMPARE(type, 3u);
        QCOMPARE(bytes, binary);
        // Once something else writes the value again, undo leaves that value untouched.
        put(hives.user, QStringLiteral("Software\\X"), QStringLiteral("b"), RegistryApi::Sz, sz(QStringLiteral("otra")));
        QVERIFY(DefaultHandlers::undo(hives, deleted));
        QCOMPARE(readString(hives.user, QStringLiteral("Software\\X"), QStringLiteral("b")), QStringLiteral("otra"));
        QVERIFY(RegistryApi::deleteTree(hives.user, QStringLiteral("Software\\X")));
        QVERIFY(!DefaultHandlers::undo(hives, deleted));

        // A created key that gained something stays; an empty one goes.
        Journal keys;
        keys.keys.append(QJsonObject{{"h", "C"}, {"k", "Lleno"}});
        keys.keys.append(QJsonObject{{"h", "C"}, {"k", "Vacio"}});
        put(hives.classes, QStringLiteral("Lleno\\Hijo"), QStringLiteral("x"), RegistryApi::Sz, sz(QStringLiteral("1")));
        // "Lleno" gains a subkey with a value; "Vacio" is created and stays empty.
        QVERIFY(!RegistryApi::create(hives.classes, QStringLiteral("Vacio")).isNull());
        QVERIFY(DefaultHandlers::undo(hives, keys));
        QVERIFY(!RegistryApi::open(hives.classes, QStringLiteral("Lleno")).isNull());
        QVERIFY(RegistryApi::open(hives.classes, QStringLiteral("Vacio")).isNull());
    }

    void journalsAndStrings()
    {
        const Hives hives = currentHives();
        // A missing, an empty and an unparsable journal text all load as an empty journal.
        QVERIFY(loadJournal(user(), QStringLiteral("falta")).isEmpty());
        put(user(), kJournal, QStringLiteral("vacio"), RegistryApi::Sz, sz(QString()));
        put(user(), kJournal, QStringLiteral("roto"), RegistryApi::Sz, sz(QStringLiteral("{no")));
        QVERIFY(loadJournal(user(), QStringLiteral("vacio")).isEmpty());
        QVERIFY(loadJournal(user(), QStringLiteral("roto")).isEmpty());
        // Saving an empty journal deletes its value instead of storing an empty text.
        saveJournal(user(), QStringLiteral("roto"), Journal());
        QVERIFY(!readValue(user(), kJournal, QStringLiteral("roto"), nullptr, nullptr));

        put(hives.classes, QStringLiteral("S"), QStringLiteral("d"), RegistryApi::Dword, QByteArray("\x01\0\0\0", 4));
        // Four zero bytes follow the terminated "x", and readString still reads just "x".
        put(hives.classes, QStringLiteral("S"), QStringLiteral("s"), RegistryApi::Sz, sz(QStringLiteral("x")) + QByteArray(4, '\0'));
        // A DWORD is not read as text: readString gives a null string, not merely an empty one.
        QCOMPARE(readString(hives.classes, QStringLiteral("S"), QStringLiteral("d")), QString());
        QCOMPARE(readString(hives.classes, QStringLiteral("S"), QStringLiteral("s")), QStringLiteral("x"));
        QVERIFY(readString(hives.classes, QStringLiteral("S"), QStringLiteral("d")).isNull());
    }

    // A second take writes nothing; giving back restores what was there
    // before the first.
    void takeTwiceWritesNothing()
    {
        // Directory\shell starts with "open" as its default verb, the value the give-back must
        // restore.
        put(classes(), QStringLiteral("Directory\\shell"), QString(), RegistryApi::Sz, sz(QStringLiteral("open")));
        // take returns 0 on success. Both roles are taken once here and again below.
        QCOMPARE(take(FileManager), 0);
        QCOMPARE(take(Ftp), 0);
        int writes = 0;
        // The hook sees each store write as it is attempted, and returning true lets it go
        // through. Counting the calls shows that a repeated take writes nothing to the store.
        RegistryApi::setWriteHook([&](const QString&, const QString&) {
            ++writes;
            return true;
        });
        const QByteArray list = readAll(mimeList());
        QCOMPARE(take(FileManager), 0);
        QCOMPARE(take(Ftp), 0);
        QCOMPARE(writes, 0);
        QCOMPARE(readAll(mimeList()), list);
        RegistryApi::setWriteHook(nullptr);
        QVERIFY(restore(FileManager));
        QVERIFY(restore(Ftp));
        // Giving back puts the default verb back to "open".
        QCOMPARE(readString(classes(), QStringLiteral("Directory\\shell"), QString()), QStringLiteral("open"));
    }

    void defaultVerb()
    {
        put(classes(), QStringLiteral("Directory\\shell"), QString(), RegistryApi::Sz, sz(QStringLiteral("open")));
        const QStringList before = dump();
        QCOMPARE(take(FileManager), 0);
        // The take makes kVerb the default verb for both folders and drives, and gives the drive
        // verb a command with the quoted "%1" placeholder.
        QCOMPARE(readString(classes(), QStringLiteral("Directory\\shell"), QString()), kVerb);
        QCOMPARE(readString(classes(), QStringLiteral("Drive\\shell"), QString()), kVerb);
        QCOMPARE(readString(classes(), QStringLiteral("Drive\\shell\\ombrelune-tzn\\command"), QString()),
                 command(QStringLiteral("\"%1\"")));
        QVERIFY(DefaultHandlers::isOurs(FileManager));
        QVERIFY(restore(FileManager));
        // After the give-back, the store matches its earlier dump in every key outside the
        // program's own.
        QCOMPARE(dump(true), before);
        QVERIFY(!DefaultHandlers::isOurs(FileManager));
    }

    void userChoice_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("progId");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("kept"); // the user choice is still there after the give-back
        // Another program's user choice, in either place, makes take return 2 and survives the
        // give-back. A user choice naming the program's own ProgId lets the take return 0, and the
        // give-back removes that key.
        QTest::newRow("none") << "" << "" << 0 << false;
        QTest::newRow("another program") << "\\UserChoice" << "Otro.ftp" << 2 << true;
        QTest::newRow("another program, latest") << "\\UserChoiceLatest\\ProgId" << "Otro.ftp" << 2 << true;
        QTest::newRow("the program's") << "\\UserChoice" << "ombrelune-tzn.url" << 0 << false;
        QTest::newRow("the program's, latest") << "\\UserChoiceLatest\\ProgId" << "ombrelune-tzn.url" << 0 << false;
    }
    void userChoice()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, progId);
        QFETCH(int, result);
        QFETCH(bool, kept);
        // The user-choice key of the ftp association with the row's suffix; the ProgId value goes
        // there when the row has one.
        const QString key = urlAssociation(QStringLiteral("ftp")) + suffix;
        if (!progId.isEmpty())
            put(user(), key, QStringLiteral("ProgId"), RegistryApi::Sz, sz(progId));
        QCOMPARE(take(Ftp), result);
        // The role's journal is written even when take returns 2.
        QVERIFY(!journalText(QStringLiteral("ftp")).isEmpty());
        // The role counts as the program's only after a take that returned 0.
        QCOMPARE(DefaultHandlers::isOurs(Ftp), result == 0);
        QVERIFY(restore(Ftp));
        if (!progId.isEmpty())
            QCOMPARE(!RegistryApi::open(user(), key).isNull(), kept);
    }

    void sharedPartUntilLastProtocol()
    {
        // The protocol roles share a part: the ProgId key and the entry under
        // RegisteredApplications, journaled under kShared.
        QCOMPARE(take(Ftp), 0);
        QCOMPARE(take(Sftp), 0);
        QVERIFY(!journalText(kShared).isEmpty());
        // Giving back one protocol keeps the shared part and its journal while another protocol
        // still has the role.
        QVERIFY(restore(Ftp));
        QVERIFY(!RegistryApi::open(classes(), kProgId).isNull());
        QVERIFY(!journalText(kShared).isEmpty());
        QCOMPARE(readString(user(), QStringLiteral("Software\\RegisteredApplications"), kAppName), kCaps);
        // With the last protocol given back, the ProgId key, the shared journal and the
        // RegisteredApplications key all go.
        QVERIFY(restore(Sftp));
        QVERIFY(RegistryApi::open(classes(), kProgId).isNull());
        QVERIFY(journalText(kShared).isEmpty());
        QVERIFY(RegistryApi::open(user(), QStringLiteral("Software\\RegisteredApplications")).isNull());
    }

    void delegateExecute()
    {
        const QString commandKey = QStringLiteral("ssh\\shell\\open\\command");
        // Another program's DelegateExecute sits on the ssh open command. The take removes it and
        // the give-back writes it back.
        put(classes(), commandKey, QStringLiteral("DelegateExecute"), RegistryApi::Sz, sz(QStringLiteral("{GUID}")));
        QCOMPARE(take(Ssh), 0);
        QVERIFY(!readValue(classes(), commandKey, QStringLiteral("DelegateExecute"), nullptr, nullptr));
        QVERIFY(restore(Ssh));
        QCOMPARE(readString(classes(), commandKey, QStringLiteral("DelegateExecute")), QStringLiteral("{GUID}"));

        // Set again meanwhile: left as it is.
        QCOMPARE(take(Ssh), 0);
        // If the value is set again while the role is taken, the give-back leaves the new value.
        put(classes(), commandKey, QStringLiteral("DelegateExecute"), RegistryApi::Sz, sz(QStringLiteral("{NUEVO}")));
        QVERIFY(restore(Ssh));
        QCOMPARE(readString(classes(), commandKey, QStringLiteral("DelegateExecute")), QStringLiteral("{NUEVO}"));
    }

    // A write refused on "Drive" in the middle of the search role: what
    // "Directory" received goes back too, and the role's journal with it.
    void failureGivesBack()
    {
        const QStringList before = dump();
        bool refused = false;
        // Refuses only the first write whose key path starts with "Drive", in any letter case.
        // Later writes pass, so the rollback that follows can succeed.
        RegistryApi::setWriteHook([&](const QString&, const QString& keyPath) {
            if (!refused && keyPath.startsWith(QLatin1String("Drive"), Qt::CaseInsensitive)) {
                refused = true;
                return false;
            }
            return true;
        });
        QString message;
        // take returns 1 on failure and reports its message through the pointer.
        QCOMPARE(take(SearchVerb, &message), 1);
        QVERIFY(refused);
        QCOMPARE(message, QStringLiteral("No se pudo escribir en el registro del usuario."));
        // The failed role leaves no journal, and what was written to "Directory" has been undone.
        QVERIFY(journalText(QStringLiteral("buscador")).isEmpty());
        QCOMPARE(dump(true), before);
    }

    void userCommandKept()
    {
        QCOMPARE(take(FileManager), 0);
        const QString key = QStringLiteral("Directory\\shell\\ombrelune-tzn\\command");
        // The user edits the program's own command key after the take, and the give-back leaves
        // the edited text in place.
        put(classes(), key, QString(), RegistryApi::Sz, sz(QStringLiteral("mío \"%1\"")));
        QVERIFY(restore(FileManager));
        QCOMPARE(readString(classes(), key, QString()), QStringLiteral("mío \"%1\""));
        QVERIFY(restore(SearchVerb)); // never taken
    }

    void storeCannotBeOpened()
    {
        // The parent folder exists, but a plain file takes the store folder's name, so the store
        // cannot be opened.
        QDir().mkpath(QFileInfo(RegistryApi::storeFolder()).absolutePath());
        QFile blocker(RegistryApi::storeFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder goes
        blocker.close();
        // No change notification is sent when nothing was written.
        const int notes = RegistryApi::notificationCount();
        QString message;
        QCOMPARE(take(FileManager, &message), 1);
        QCOMPARE(message, QStringLiteral("No se pudo abrir el registro del usuario."));
        QCOMPARE(RegistryApi::notificationCount(), notes);
        // The give-back fails as well, with its own message.
        QVERIFY(!restore(FileManager, &message));
        QCOMPARE(message, QStringLiteral("No se pudo devolver todo lo anterior."));
        QFile::remove(RegistryApi::storeFolder());
    }

    // A take killed after each of its store writes in turn: a later restore
    // leaves the store (but for the program's own key), the MIME list and
    // the desktop entry as they were.
    void killedTakeGivesBack()
    {
        // Another program's sftp open command and DelegateExecute, plus its MIME default, are what
        // every restore below must bring back.
        put(classes(), QStringLiteral("sftp\\shell\\open\\command"), QString(), RegistryApi::Sz, sz(QStringLiteral("otro %1")));
        put(classes(), QStringLiteral("sftp\\shell\\open\\command"), QStringLiteral("DelegateExecute"), RegistryApi::Sz,
            sz(QStringLiteral("{GUID}")));
        QVERIFY(MimeApps::setValueIn(mimeList(), QStringLiteral("x-scheme-handler/sftp"), QStringLiteral("otro-gestor.desktop;")));
        const QStringList before = dump(true);
        const QByteArray listBefore = readAll(mimeList());
        int n = 1;
        // Round n lets exactly n of the take's store writes through and ends the child at the next
        // one with status 3. _exit skips destructors and exit handlers, as a crash would. Rounds
        // go on until a child finishes the take within n writes.
        for (;; ++n) {
            const pid_t child = ::fork();
            if (child == 0) {
                int writes = 0;
                RegistryApi::setWriteHook([&](const QString&, const QString&) {
                    if (++writes > n)
                        ::_exit(3);
                    return true;
                });
                take(Sftp);
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            // The child must have ended through one of its _exit calls, not by a signal.
            QVERIFY(WIFEXITED(status));
            // Each restore runs in the parent on whatever the cut-short take left behind.
            QVERIFY(restore(Sftp));
            QCOMPARE(dump(true), before);
            QCOMPARE(readAll(mimeList()), listBefore);
            QVERIFY(!QFileInfo::exists(entryFile()));
            // Removes the program's own key from the user hive, which the dump comparison ignores,
            // so the next round begins without it.
            RegistryApi::deleteTree(user(), QStringLiteral("Software\\ombrelune-tzn"));
            // Status 0 means the whole take fit in n writes, so n equals the take's number of
            // store writes and every shorter cut has been tried.
            if (WEXITSTATUS(status) == 0)
                break;
            QCOMPARE(WEXITSTATUS(status), 3);
        }
        // The take must make more than 40 store writes, so that many cut points were exercised.
        QVERIFY2(n > 40, qPrintable(QString::number(n)));
    }

    void installerRequest_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("asked");
        // Only a 4-byte DWORD equal to 1 counts as the installer's request. A 0, a 2, the text
        // "1", a 1-byte value and a missing value do not.
        QTest::newRow("DWORD 1") << quint32(RegistryApi::Dword) << QByteArray("\x01\0\0\0", 4) << true;
        QTest::newRow("DWORD 0") << quint32(RegistryApi::Dword) << QByteArray(4, '\0') << false;
        QTest::newRow("DWORD 2") << quint32(RegistryApi::Dword) << QByteArray("\x02\0\0\0", 4) << false;
        QTest::newRow("text 1") << quint32(RegistryApi::Sz) << sz(QStringLiteral("1")) << false;
        QTest::newRow("short") << quint32(RegistryApi::Dword) << QByteArray("\x01", 1) << false;
        QTest::newRow("missing") << quint32(0) << QByteArray() << false;
    }
    void installerRequest()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, data);
        QFETCH(bool, asked);
        if (type != 0)
            put(user(), kJournal, kRequest, type, data);
        QCOMPARE(installerAsked(), asked);
        // Forgetting deletes the request value, after which no request is seen.
        forgetInstallerRequest();
        QVERIFY(!installerAsked());
        QVERIFY(!readValue(user(), kJournal, kRequest, nullptr, nullptr));
    }

    void isOurs_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("values"); // "C|key|name|text" or "U|…"
        QTest::addColumn<QString>("desktop");    // MIME type made ours on the desktop, or empty
        QTest::addColumn<bool>("ours");
        const QString path = programPath();
        const QString cmd = QStringLiteral("Directory\\shell\\ombrelune-tzn\\command");
        // A verb name that differs only in letter case is not the program's. Any non-empty command
        // under the program's verb counts, but an empty one does not.
        QTest::newRow("verb in another case") << int(FileManager)
            << QStringList{"C|Directory\\shell||Ombrelune-TZN", "C|" + cmd + "||x"} << "inode/directory" << false;
        QTest::newRow("any command") << int(FileManager) << QStringList{"C|Directory\\shell||ombrelune-tzn", "C|" + cmd + "||x"}
                                     << "inode/directory" << true;
        QTest::newRow("empty command") << int(FileManager) << QStringList{"C|Directory\\shell||ombrelune-tzn", "C|" + cmd + "||"}
                                       << "inode/directory" << false;
        // The registry alone is not enough: with no desktop default of the program for
        // inode/directory, the role is not ours.
        QTest::newRow("desktop default elsewhere") << int(FileManager)
            << QStringList{"C|Directory\\shell||ombrelune-tzn", "C|" + cmd + "||x"} << "" << false;
        // The search command matches with the program's path in upper case, so the path comparison
        // ignores case; this role needs no desktop type.
        QTest::newRow("search, path in another case") << int(SearchVerb)
            << QStringList{"C|Directory\\shell\\ombrelune-tzn.buscar\\command||\"" + path.toUpper() + "\" --buscar"} << ""
            << true;
        // For ftp the user choice decides first. Another program's ProgId makes the role not ours
        // even with the program's command, and the program's ProgId makes it ours with no command.
        // With no choice, the command decides.
        QTest::newRow("ftp: another user choice") << int(Ftp)
            << QStringList{"C|ftp\\shell\\open\\command||\"" + path + "\" \"%1\"",
                           "U|" + urlAssociation("ftp") + "\\UserChoice|ProgId|Otro.ftp"}
            << "x-scheme-handler/ftp" << false;
        QTest::newRow("ftp: the program's user choice") << int(Ftp)
            << QStringList{"U|" + urlAssociation("ftp") + "\\UserChoice|ProgId|ombrelune-tzn.url"}
            << "x-scheme-handler/ftp" << true;
        QTest::newRow("ftp: no user choice, command") << int(Ftp)
            << QStringList{"C|ftp\\shell\\open\\command||\"" + path + "\" \"%1\""} << "x-scheme-handler/ftp" << true;
        QTest::newRow("ftp: no user choice, other command") << int(Ftp)
            << QStringList{"C|ftp\\shell\\open\\command||otro \"%1\""} << "x-scheme-handler/ftp" << false;
    }
    void isOurs()
    {
        QFETCH(int, role);
        QFETCH(QStringList, values);
        QFETCH(QString, desktop);
        QFETCH(bool, ours);
        for (const QString& v : std::as_const(values)) {
            // Each spec is split on '|' into hive letter, key, value name and text, then written
            // as REG_SZ; an empty name writes the key's default value.
            const QStringList f = v.split(QLatin1Char('|'));
            put(f.at(0) == QLatin1String("U") ? user() : classes(), f.at(1), f.at(2), RegistryApi::Sz, sz(f.at(3)));
        }
        if (!desktop.isEmpty())
            desktopDefaultOurs(desktop);
        QCOMPARE(DefaultHandlers::isOurs(Role(role)), ours);
        // Whenever the role is ours, its current name is the program's name.
        if (ours)
            QCOMPARE(currentName(Role(role)), QString(kAppName));
    }

    void currentNames()
    {
        // A role with nothing set has no name.
        QCOMPARE(currentName(SearchVerb), QString());
        QCOMPARE(currentName(Ssh), QString());
        QCOMPARE(currentName(FileManager), QString());
        // The folder role's name comes from the Name key of the desktop entry set as the
        // inode/directory default.
        QVERIFY(MimeApps::setValueIn(mimeList(), QStringLiteral("inode/directory"), QStringLiteral("otro-gestor.desktop")));
        QCOMPARE(currentName(FileManager), QStringLiteral("Otro gestor"));
        QCOMPARE(take(FileManager), 0);
        QCOMPARE(currentName(FileManager), QString(kAppName));
        QVERIFY(restore(FileManager));
        QCOMPARE(currentName(FileManager), QStringLiteral("Otro gestor"));
    }

    void settingsAddress()
    {
        QUrl seen;
        // The hook receives the URL in place of opening it.
        setUrlHook([&](const QUrl& url) { seen = url; });
        openSystemSettings();
        setUrlHook(nullptr);
        QCOMPARE(seen.scheme(), QStringLiteral("ms-settings"));
        // The settings address uses the ms-settings scheme and ends its query with the program's
        // registered name.
        QVERIFY(seen.query(QUrl::FullyDecoded).endsWith(QStringLiteral("registeredAppUser=Ombrelune Tessarine")));
    }

    // Every profile of a fixture machine: the current user's hives, a
    // logged-on user's loaded hives, one mounted from its files, and the
    // profiles that are skipped.
    void everyProfile()
    {
        const QString machine = TestEnv::root() + QStringLiteral("/maquina.json");
        const QString profiles = TestEnv::root() + QStringLiteral("/perfiles");
        QDir(profiles).removeRecursively();
        // The store's clean state, taken before any role, is what every profile must return to.
        put(classes(), QStringLiteral("Directory\\shell"), QString(), RegistryApi::Sz, sz(QStringLiteral("open")));
        const QStringList clean = dump();
        const QString storeUser = RegistryApi::storeFolder() + QStringLiteral("/usuario.json");
        const QString storeClasses = RegistryApi::storeFolder() + QStringLiteral("/clases.json");
        // Every role is taken, so the store files copied next hold each role's changes and
        // journals.
        for (Role r : roles())
            QCOMPARE(take(r), 0);
        // Copies the current store into a profile folder as its two hive files. It then mounts the
        // user file under a temporary name and adds to its "gestor" journal an entry for a key
        // outside the role tables. It writes the value that entry claims to have put, then
        // unmounts. An empty path is returned when the mount fails.
        const auto copyProfile = [&](const QString& name) {
            const QString folder = profiles + QLatin1Char('/') + name;
            QDir().mkpath(folder + QStringLiteral("/AppData/Local/Microsoft/Windows"));
            QFile::copy(storeUser, folder + QStringLiteral("/NTUSER.DAT"));
            QFile::copy(storeClasses, folder + QStringLiteral("/AppData/Local/Microsoft/Windows/UsrClass.dat"));
            // Another user's journal may hold an entry outside the role
            // tables: it must not be replayed.
            if (!RegistryApi::loadHive(QStringLiteral("PRUEBA"), folder + QStringLiteral("/NTUSER.DAT")))
                return QString();
            const RegistryApi::Key hive = RegistryApi::open(RegistryApi::users(), QStringLiteral("PRUEBA"));
            Journal evil = loadJournal(hive, QStringLiteral("gestor"));
            evil.values.append(QJsonObject{{"h", "U"}, {"k", "Software\\Ajeno"}, {"n", "v"}, {"habia", true},
                                           {"tipo", 1}, {"antes", QString::fromLatin1(sz("robado").toBase64())},
                                           {"puse", "mío"}});
            saveJournal(hive, QStringLiteral("gestor"), evil);
            put(hive, QStringLiteral("Software\\Ajeno"), QStringLiteral("v"), RegistryApi::Sz, sz(QStringLiteral("mío")));
            RegistryApi::unloadHive(QStringLiteral("PRUEBA"));
            return folder;
        };
        const QString ana = copyProfile(QStringLiteral("ana"));
        const QString bob = copyProfile(QStringLiteral("bob"));
        const QString eva = copyProfile(QStringLiteral("eva"));
        QVERIFY(!ana.isEmpty() && !bob.isEmpty() && !eva.isEmpty());
        // Without its user hive file, the third profile is not given back and is not counted.
        QFile::remove(eva + QStringLiteral("/NTUSER.DAT"));
        // When run as root, the first profile's hive gets another owner and mode 0640, which are
        // checked after the give-back.
        if (TestEnv::isRoot()) {
            ::chown(QFile::encodeName(ana + QStringLiteral("/NTUSER.DAT")).constData(), 65534, 65534);
            ::chmod(QFile::encodeName(ana + QStringLiteral("/NTUSER.DAT")).constData(), 0640);
        }

        // An empty file serves as the machine hive, holding only the profile list created next.
        QFile empty(machine);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        RegistryApi::setMachineHive(machine);
        const RegistryApi::Key list = RegistryApi::create(
            RegistryApi::localMachine(), QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList"));
        QVERIFY(!list.isNull());
        // The expandable profile paths use these variables; one of them expands to a 300-character
        // path.
        qputenv("TZN_PERFILES", QFile::encodeName(profiles));
        qputenv("TZN_LARGO", QByteArray(300, 'x'));
        const auto profile = [&](const QString& sid, const QString& path, quint32 type = RegistryApi::ExpandSz) {
            put(list, sid, QStringLiteral("ProfileImagePath"), type, sz(path));
        };
        // The current user's profile has a REG_SZ path; every other one is REG_EXPAND_SZ.
        profile(RegistryApi::currentUserSid(), QDir::homePath(), RegistryApi::Sz);
        profile(QStringLiteral("S-1-5-21-1-1-1-1001"), QStringLiteral("%TZN_PERFILES%/ana"));
        profile(QStringLiteral("S-1-5-21-1-1-1-1002"), QStringLiteral("%TZN_PERFILES%/bob"));
        profile(QStringLiteral("S-1-5-21-1-1-1-1003"), QStringLiteral("%TZN_PERFILES%/eva"));
        profile(QStringLiteral("S-1-5-21-1-1-1-1004"), QStringLiteral("%TZN_LARGO%"));
        // A profile pointing at the first profile's folder under a different identifier.
        profile(QStringLiteral("S-1-5-18"), QStringLiteral("%TZN_PERFILES%/ana"));
        // bob is logged on: his hives are loaded already.
        QVERIFY(RegistryApi::loadHive(QStringLiteral("S-1-5-21-1-1-1-1002"), bob + QStringLiteral("/NTUSER.DAT")));
        // Loads the second profile's classes hive, after its user hive above.
        QVERIFY(RegistryApi::loadHive(QStringLiteral("S-1-5-21-1-1-1-1002_Classes"),
                                      bob + QStringLiteral("/AppData/Local/Microsoft/Windows/UsrClass.dat")));

        // The whole run sends a single change notification.
        const int notes = RegistryApi::notificationCount();
        QStringList failures;
        // Three profiles are given back: the current user, the first one mounted from its files
        // and the second one already loaded. The others are not counted, and no failure is
        // reported.
        QCOMPARE(restoreAllProfiles(&failures), 3);
        QCOMPARE(failures, QStringList());
        QCOMPARE(RegistryApi::notificationCount(), notes + 1);
        QCOMPARE(dump(), clean);
        QVERIFY(!QFileInfo::exists(entryFile()));
        // Both other profiles end as the clean store plus the foreign key with its value
        // unchanged.
        for (const QString& folder : {ana, bob}) {
            QStringList got = dumpFile(QStringLiteral("U"), folder + QStringLiteral("/NTUSER.DAT"), false)
                + dumpFile(QStringLiteral("C"), folder + QStringLiteral("/AppData/Local/Microsoft/Windows/UsrClass.dat"), false);
            QStringList expected = clean;
            // The foreign entry was not replayed: the value stays as it was.
            expected << QStringLiteral("U|software\\ajeno/")
                     << QStringLiteral("U|software\\ajeno|v|1|") + QString::fromLatin1(sz("mío").toBase64());
            expected.sort();
            got.sort();
            QCOMPARE(got, expected);
        }
        // The temporary mount is gone, while the hive that was loaded beforehand stays loaded.
        QVERIFY(RegistryApi::open(RegistryApi::users(), QStringLiteral("TZN-U")).isNull());
        QVERIFY(!RegistryApi::open(RegistryApi::users(), QStringLiteral("S-1-5-21-1-1-1-1002")).isNull());
        // The give-back kept the hive file's owner and mode.
        if (TestEnv::isRoot()) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(ana + QStringLiteral("/NTUSER.DAT")).constData(), &st), 0);
            QCOMPARE(st.st_uid, uid_t(65534));
            QCOMPARE(int(st.st_mode & 07777), 0640);
        }
        RegistryApi::unloadHive(QStringLiteral("S-1-5-21-1-1-1-1002"));
        RegistryApi::unloadHive(QStringLiteral("S-1-5-21-1-1-1-1002_Classes"));

        // A machine list that cannot be read: nothing, not even a notification.
        QFile::setPermissions(machine, QFileDevice::Permissions());
        {
            // While drop.holds() is true, a machine list with no permissions gives 0 profiles;
            // otherwise the rest is skipped.
            DacDrop drop;
            if (!drop.holds())
                QSKIP("root's rights could not be dropped");
            const int before = RegistryApi::notificationCount();
            QCOMPARE(restoreAllProfiles(), 0);
            QCOMPARE(RegistryApi::notificationCount(), before);
        }
    }

    // The desktop side against the real xdg-mime: the program's entry
    // becomes the default; given back, the earlier default returns, and a
    // default the user set in between stays.
    void desktopInterop()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
            QSKIP("xdg-mime is not installed (scripts/deps.sh installs xdg-utils)");
        // Through the real xdg-mime, the other file manager becomes the folder default.
        xdgMime({QStringLiteral("default"), QStringLiteral("otro-gestor.desktop"), QStringLiteral("inode/directory")});
        QCOMPARE(xdgMime({"query", "default", "inode/directory"}), QStringLiteral("otro-gestor.desktop"));
        // Nothing names a default for sftp: xdg-mime falls back to an
        // application that declares the type.
        QCOMPARE(xdgMime({"query", "default", "x-scheme-handler/sftp"}), QStringLiteral("otro-gestor.desktop"));
        QCOMPARE(take(FileManager), 0);
        QCOMPARE(take(Sftp), 0);
        // After the takes, xdg-mime reports the program's desktop entry for both types.
        QCOMPARE(xdgMime({"query", "default", "inode/directory"}), desktopId());
        QCOMPARE(xdgMime({"query", "default", "x-scheme-handler/sftp"}), desktopId());
        // The written desktop entry must pass desktop-file-validate; its merged output is shown on
        // failure.
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("desktop-file-validate"), {entryFile()});
        QVERIFY(validate.waitForFinished(60000));
        QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
        QVERIFY(restore(FileManager));
        // Giving back the folder role returns the earlier default.
        QCOMPARE(xdgMime({"query", "default", "inode/directory"}), QStringLiteral("otro-gestor.desktop"));
        QVERIFY(QFileInfo::exists(entryFile())); // still used by the sftp role

        StandIns::writeDesktopEntry(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications"),
                                    QStringLiteral("tercero.desktop"),
                                    "[Desktop Entry]\nType=Application\nName=Tercero\nExec=true %U\n");
        // A third application becomes the sftp default while the role is taken. The role is then
        // no longer ours, and the give-back leaves that default in place.
        xdgMime({QStringLiteral("default"), QStringLiteral("tercero.desktop"), QStringLiteral("x-scheme-handler/sftp")});
        QVERIFY(!DefaultHandlers::isOurs(Sftp));
        QVERIFY(restore(Sftp));
        QCOMPARE(xdgMime({"query", "default", "x-scheme-handler/sftp"}), QStringLiteral("tercero.desktop"));
        // Once no role uses it, the program's desktop entry is removed.
        QVERIFY(!QFileInfo::exists(entryFile()));
    }
};

TZN_TEST_CORE_MAIN(TestDefaultHandlers)
#include "tst_defaulthandlers.moc"
