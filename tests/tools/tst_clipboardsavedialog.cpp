// The save dialog of the clipboard, and the one flow both paste-as-file
// commands run through it: questions answered the way a user would.
#include "tools/clipboardsavedialog.h"

#include "fs/undomanager.h"
#include "tools/clipboardmanager.h"

#include "temptree.h"
#include "testenv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace {

// Acts on the modal windows that open, one step per window, in order; each
// step notes what it saw.
class ModalSteps : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    // Polls the active modal widget every 10 ms for as long as this object lives, so it must be
    // built before the call that opens the first modal window. Each modal window that has not been
    // seen yet takes the next step, and a window that is still open on a later tick is skipped.
    explicit ModalSteps(QList<Step> steps)
        : steps(std::move(steps))
    {
        // Nothing happens when no modal window is active or when every step has been used. Windows
        // that open after the last step are not answered.
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || this->steps.isEmpty())
                return;
            // A step only queues its click, so the same window is usually still active 10 ms
            // later. Without this check it would use up a second step meant for the next window.
            // The QPointer entries turn null once their windows are destroyed, so they never match
            // a new window.
            for (const QPointer<QWidget>& h : handled)
                if (h == w)
                    return;
            handled << w;
            // Message boxes are recorded as "title|text" so the tests can check the question as
            // well as the window. Any other window is recorded by its title alone.
            if (auto* box = qobject_cast<QMessageBox*>(w))
                seen << box->windowTitle() + QLatin1Char('|') + box->text();
            else
                seen << w->windowTitle();
            // Steps are used up from the front, in the order the windows are expected. The step
            // runs inside this timer slot, within the modal window's own event loop.
            this->steps.takeFirst()(w);
        });
        timer.start(10);
    }
    // One entry for each window that got a step, in the order the windows appeared.
    QStringList seen;

private:
    // The steps not yet used.
    QList<Step> steps;
    // Windows that have already had their step.
    QList<QPointer<QWidget>> handled;
    // Owned here, so polling stops when the ModalSteps is destroyed.
    QTimer timer;
};

// Types `name` into the save dialog, optionally picks an extension or no
// extension, and presses "Guardar"; `before` runs first (while the dialog
// is open).
ModalSteps::Step save(const QString& name, const QString& extension = QString(), bool noExtension = false,
                      std::function<void()> before = {})
{
    // The lambda captures by value, so the name, the extension and the callback outlive this call
    // to save.
    return [=](QWidget* w) {
        auto* d = qobject_cast<ClipboardSaveDialog*>(w);
        QVERIFY(d);
        // `before` runs while the dialog is open but before the fields are filled, so it can
        // change the clipboard the way a user switching windows would.
        if (before)
            before();
        d->findChild<QLineEdit*>()->setText(name);
        auto* combo = d->findChild<QComboBox*>();
        // An empty extension leaves the dialog's preselected entry as it is. findData matches the
        // item data, which holds the lowercase extension.
        if (!extension.isEmpty())
            combo->setCurrentIndex(combo->findData(extension));
        // The check box is always set, so passing false clears it explicitly.
        d->findChild<QCheckBox*>()->setChecked(noExtension);
        // The click is queued so it runs after the timer slot returns, in the dialog's event loop,
        // rather than nested inside the slot.
        QMetaObject::invokeMethod(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save), "click",
                                  Qt::QueuedConnection);
    };
}

// Presses the button whose visible text matches `text` exactly, in whatever modal window is
// current. The test fails when no button carries that text.
ModalSteps::Step click(const QString& text)
{
    return [=](QWidget* w) {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text() == text) {
                QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                return;
            }
        QFAIL(qPrintable("no button " + text));
    };
}

// Closes the window as a cancel would, queued for the same reason as the clicks.
ModalSteps::Step reject()
{
    return [](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); };
}

void setText(const QString& text)
{
    // The plain-text clipboard content that the flow inspects.
    QGuiApplication::clipboard()->setText(text);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be read gives "<missing>" rather than an empty array, so a missing file
    // never compares equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entries(const QString& folder)
{
    // Hidden entries are included and "." and ".." left out, so any stray file, hidden or not,
    // changes the comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The contents of the files in the trash whose names start with `name`.
QList<QByteArray> trashed(const QString& name)
{
    // The files folder of the current user's trash.
    const QDir files(QDir::homePath() + QStringLiteral("/.local/share/Trash/files"));
    QList<QByteArray> out;
    // This is a prefix match, so every trashed file whose name starts with `name` is collected.
    for (const QString& n : files.entryList({name + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        out << readFile(files.filePath(n));
    // Sorting makes the comparison independent of directory order. For example, after undo the
    // result is {"anterior", "nuevo"}.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class TestClipboardSaveDialog : public QObject {
    Q_OBJECT
private:
    // Shared by every test function; each one works in its own subfolder.
    TempTree m_tree;

    // Runs the flow on the current clipboard into `folder` with the modal
    // windows answered by `steps`; the written path.
    QString run(const QString& folder, QList<ModalSteps::Step> steps, QStringList* seen = nullptr)
    {
        // Built before the flow so its timer is already running when saveClipboard opens its modal
        // windows.
        ModalSteps answers(std::move(steps));
        ClipboardManager manager;
        // The clipboard is inspected once, here, before the dialog opens. The flow returns the
        // path it wrote, or an empty string when it stops.
        const QString written = ClipboardSaveDialog::saveClipboard(nullptr, manager, manager.inspect(), folder);
        // The windows seen are handed back only when a list is passed.
        if (seen)
            *seen = answers.seen;
        return written;
    }

private Q_SLOTS:
    void layout()
    {
        ClipboardSaveDialog d(QStringLiteral("Texto HTML"), {"html", "htm", "pdf"}, QStringLiteral("html"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Guardar portapapeles como archivo"));
        // The dialog keeps a minimum width of 420 pixels.
        QCOMPARE(d.minimumWidth(), 420);
        auto* label = d.findChild<QLabel*>();
        QCOMPARE(label->text(), QStringLiteral("Texto HTML"));
        QVERIFY(label->font().italic());
        QVERIFY(label->wordWrap());
        auto* name = d.findChild<QLineEdit*>();
        // The name starts as "portapapeles" and is fully selected, so typing replaces it.
        QCOMPARE(name->text(), QStringLiteral("portapapeles"));
        QCOMPARE(name->selectedText(), QStringLiteral("portapapeles"));
        auto* box = d.findChild<QDialogButtonBox*>();
        QCOMPARE(box->button(QDialogButtonBox::Save)->text(), QStringLiteral("Guardar"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QCOMPARE(d.findChild<QCheckBox*>()->text(), QStringLiteral("Sin extensión (respetar formato internamente)"));
        QVERIFY(!d.findChild<QCheckBox*>()->isChecked());

        // A screenshot of a larger image-format dialog is saved only when TZN_GRAB_DIR is set;
        // otherwise this part is skipped.
        const QString shots = qEnvironmentVariable("TZN_GRAB_DIR");
        if (!shots.isEmpty()) {
            ClipboardSaveDialog image(QStringLiteral("Imagen raster (1920×1080 px)"),
                                      {"png", "jpg", "webp", "bmp", "tiff", "avif", "ico", "pdf"}, "png");
            image.show();
            QVERIFY(QTest::qWaitForWindowExposed(&image));
            QVERIFY(image.grab().save(shots + QStringLiteral("/clipboardsavedialog.png")));
        }
    }

    void preselection_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("extension");
        const QStringList three{"csv", "tsv", "ods"};
        // With "tsv" preferred among csv, tsv and ods, index 1 is selected.
        QTest::newRow("preferred") << three << "tsv" << 1 << "tsv";
        QTest::newRow("preferred missing: first") << three << "xlsx" << 0 << "csv";
        // The match is case-sensitive: "TSV" does not match "tsv", so the first entry is used.
        QTest::newRow("case matters: first") << three << "TSV" << 0 << "csv";
        QTest::newRow("no preferred: first") << three << "" << 0 << "csv";
        // With no extensions the combo has no current item (index -1) and extension() is empty.
        QTest::newRow("no entries") << QStringList() << "" << -1 << "";
    }

    void preselection()
    {
        QFETCH(QStringList, extensions);
        QFETCH(QString, preferred);
        QFETCH(int, current);
        QFETCH(QString, extension);
        ClipboardSaveDialog d(QString(), extensions, preferred);
        auto* combo = d.findChild<QComboBox*>();
        QCOMPARE(combo->currentIndex(), current);
        QCOMPARE(d.extension(), extension);
        // Each item shows the extension in upper case, keeps the lowercase form as its data, and
        // has no icon.
        for (int i = 0; i < combo->count(); ++i) {
            QCOMPARE(combo->itemText(i), extensions.at(i).toUpper());
            QCOMPARE(combo->itemData(i).toString(), extensions.at(i));
            QVERIFY(combo->itemIcon(i).isNull());
        }
    }

    void noExtensionAndNames()
    {
        ClipboardSaveDialog d(QString(), {"png", "jpg"}, "png");
        auto* combo = d.findChild<QComboBox*>();
        auto* none = d.findChild<QCheckBox*>();
        // The combo starts on "png"; index 1 selects "jpg".
        combo->setCurrentIndex(1);
        QCOMPARE(d.extension(), QStringLiteral("jpg"));
        // Checking the box disables the combo and makes extension() empty.
        none->setChecked(true);
        QVERIFY(!combo->isEnabled());
        QCOMPARE(d.extension(), QString());
        // Unchecking restores the earlier pick, "jpg", not the preferred "png".
        none->setChecked(false);
        QVERIFY(combo->isEnabled());
        QCOMPARE(d.extension(), QStringLiteral("jpg"));

        auto* name = d.findChild<QLineEdit*>();
        // baseName() trims spaces, so a name made only of spaces becomes empty.
        name->setText(QStringLiteral("   "));
        QCOMPARE(d.baseName(), QString());
        name->setText(QStringLiteral("  captura 1 "));
        QCOMPARE(d.baseName(), QStringLiteral("captura 1"));

        // The dialog is shown so that it can receive the Escape key, which rejects it.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // The flow's ways to stop: nothing is written, nothing recorded.
    void stops_data()
    {
        // `way` picks the stop: 0 cancels, 1 gives a blank name, 2 changes the clipboard to an
        // image, 3 declines to replace.
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("cancelled") << 0 << QStringList{"Guardar portapapeles como archivo"};
        QTest::newRow("blank name") << 1 << QStringList{"Guardar portapapeles como archivo"};
        QTest::newRow("clipboard changed kind meanwhile")
            << 2
            << QStringList{"Guardar portapapeles como archivo",
                           "Portapapeles|El portapapeles cambió mientras se elegía el nombre. Vuelva a intentarlo."};
        QTest::newRow("existing file kept")
            << 3 << QStringList{"Guardar portapapeles como archivo",
                                "Reemplazar|«nota.txt» ya existe.\n¿Reemplazarlo? El archivo actual se enviará a la "
                                "papelera."};
    }

    void stops()
    {
        QFETCH(int, way);
        QFETCH(QStringList, seen);
        // Each row gets its own folder, named after its data tag, so no row sees another row's
        // files.
        const QString folder = m_tree.dir(QStringLiteral("stops/") + QString::fromLatin1(QTest::currentDataTag()));
        // Only the "existing file kept" row needs nota.txt present beforehand, holding "anterior".
        if (way == 3)
            m_tree.file(QStringLiteral("stops/%1/nota.txt").arg(QTest::currentDataTag()), "anterior");
        const QStringList before = entries(folder);
        setText(QStringLiteral("hola"));
        // A stop must push no undo command, so the count is taken before the run.
        const int undo = UndoManager::instance().stack()->count();
        QList<ModalSteps::Step> steps;
        // For way 2 the callback swaps the text for a 4×4 image, a different kind of content, and
        // the notice that follows is acknowledged with "Aceptar". For way 3 the replace question
        // is answered with "Cancelar".
        if (way == 0)
            steps << reject();
        else if (way == 1)
            steps << save(QStringLiteral("  "));
        else if (way == 2)
            steps << save(QStringLiteral("nota"), QString(), false,
                          [] { QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32)); })
                  << click(QStringLiteral("Aceptar"));
        else
            steps << save(QStringLiteral("nota"), QStringLiteral("txt")) << click(QStringLiteral("Cancelar"));
        QStringList saw;
        // Every stop returns an empty path, shows exactly the expected windows in order, and
        // leaves the folder and the undo count unchanged.
        QCOMPARE(run(folder, steps, &saw), QString());
        QCOMPARE(saw, seen);
        QCOMPARE(entries(folder), before);
        QCOMPARE(UndoManager::instance().stack()->count(), undo);
    }

    // New content of the same kind passes and is what gets written.
    void sameKindChangePasses()
    {
        const QString folder = m_tree.dir(QStringLiteral("samekind"));
        setText(QStringLiteral("primero"));
        // The clipboard changes from "primero" to "segundo" while the dialog is open, and the file
        // holds "segundo". The content is therefore read again after the dialog closes.
        const QString written = run(folder, {save(QStringLiteral("nota"), QStringLiteral("txt"), false,
                                                  [] { setText(QStringLiteral("segundo")); })});
        QCOMPARE(written, folder + QStringLiteral("/nota.txt"));
        QCOMPARE(readFile(written), QByteArray("segundo"));
    }

    // Replacing: the old file goes to the trash once the new one is in
    // place; undo sends the new one there too, redo brings it back.
    void replaceUndoRedo()
    {
        const QString folder = m_tree.dir(QStringLiteral("replace"));
        // The existing file has no extension, so the save step checks "no extension" to keep the
        // name "datos".
        const QString target = m_tree.file(QStringLiteral("replace/datos"), "anterior");
        setText(QStringLiteral("nuevo"));
        QUndoStack* stack = UndoManager::instance().stack();
        const int count = stack->count();
        QStringList seen;
        const QString written = run(folder, {save(QStringLiteral("datos"), QString(), true), click("Reemplazar")}, &seen);
        QCOMPARE(written, target);
        // The second window is the replace question, which names the file without an extension.
        QVERIFY(seen.at(1).startsWith(QStringLiteral("Reemplazar|«datos» ya existe.")));
        QCOMPARE(readFile(target), QByteArray("nuevo"));
        QCOMPARE(trashed(QStringLiteral("datos")), QList<QByteArray>{"anterior"});
        // The run pushes exactly one command, labelled "Crear archivo".
        QCOMPARE(stack->count(), count + 1);
        QCOMPARE(stack->undoText(), QStringLiteral("Crear archivo"));

        // Undo sends the new file to the trash as well. Redo puts it back, leaving "datos" as the
        // only entry in the folder.
        stack->undo();
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(trashed(QStringLiteral("datos")), (QList<QByteArray>{"anterior", "nuevo"}));
        stack->redo();
        QCOMPARE(readFile(target), QByteArray("nuevo"));
        QCOMPARE(entries(folder), QStringList{"datos"});
    }

    // A failed write says so, records nothing and keeps the earlier file.
    void failedWriteIsReported()
    {
        const QString folder = m_tree.dir(QStringLiteral("failed"));
        m_tree.file(QStringLiteral("failed/dibujo.pdf"), "anterior");
        // The clipboard then holds only the SVG fragment "<svg". Saving it as pdf fails after the
        // replace has been confirmed.
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("image/svg+xml"), "<svg");
        QGuiApplication::clipboard()->setMimeData(mime);
        const int count = UndoManager::instance().stack()->count();
        QStringList seen;
        // Three windows in order: the dialog, the replace question and the error notice.
        const QString written = run(folder,
                                    {save(QStringLiteral("dibujo"), QStringLiteral("pdf")), click("Reemplazar"),
                                     click(QStringLiteral("Aceptar"))},
                                    &seen);
        QCOMPARE(written, QString());
        QCOMPARE(seen.constLast(), QStringLiteral("Error|No se pudo guardar el archivo."));
        // Even though the replace was confirmed, the earlier file stays in place with its content,
        // so it is moved away only after a successful write.
        QCOMPARE(entries(folder), QStringList{"dibujo.pdf"});
        QCOMPARE(readFile(folder + QStringLiteral("/dibujo.pdf")), QByteArray("anterior"));
        QCOMPARE(UndoManager::instance().stack()->count(), count);
    }
};

TZN_TEST_MAIN(TestClipboardSaveDialog)
#include "tst_clipboardsavedialog.moc"
