// The permissions dialog: grid, octal field and symbolic line in step, and
// applying on disk (recursively, keeping the special bits, and with
// failures from a read-only file system that keep the dialog open).

#include "tools/permissionsdialog.h"

#include "temptree.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// lstat reads a link itself rather than its target. Masking with 07777 keeps the setuid, setgid
// and sticky bits. A failed lstat gives -1.
int modeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

bool setMode(const QString& path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// The nine boxes, owner read first, as "rwxr-x---".
QString grid(QDialog& d)
{
    // This relies on findChildren returning the boxes in creation order: the first nine form the
    // grid, owner read first. For example, index 5 gives 5 % 3 = 2, "x", which is group execute.
    const QList<QCheckBox*> boxes = d.findChildren<QCheckBox*>();
    QString out;
    const char letters[] = "rwx";
    for (int i = 0; i < 9; ++i)
        out += boxes[i]->isChecked() ? QLatin1Char(letters[i % 3]) : QLatin1Char('-');
    return out;
}

// Index 2 is owner execute and index 4 is group write. The last box is the recursive option.
QCheckBox* box(QDialog& d, int index)
{
    return d.findChildren<QCheckBox*>().at(index);
}

QLineEdit* octal(QDialog& d)
{
    return d.findChild<QLineEdit*>();
}

// The symbolic line is the only label in the Monospace family. An empty string means no such label
// was found.
QString symbolic(QDialog& d)
{
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->font().family() == QStringLiteral("Monospace"))
            return l->text();
    return QString();
}

QPushButton* button(QDialog& d, const QString& text)
{
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The field is cleared and retyped with key events so its validator and change signals react as
// they would to a user.
void retype(QDialog& d, const QString& text)
{
    octal(d)->selectAll();
    QTest::keyClick(octal(d), Qt::Key_Backspace);
    QTest::keyClicks(octal(d), text);
}

// True only when the program exits normally with code 0 within 30 seconds.
bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestPermissionsDialog : public QObject {
    Q_OBJECT

    QString m_noNamespace;

private slots:
    void initTestCase()
    {
        // The read-only mount test needs root and a private mount namespace, so its mounts stay
        // inside this process. The reason it cannot run is kept for the QSKIP.
        if (!TestEnv::isRoot())
            m_noNamespace = QStringLiteral("a read-only mount needs root");
        else if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            m_noNamespace = QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
    }

    void gridOctalAndLine()
    {
        TempTree t;
        const QString file = t.file(QStringLiteral("nota.txt"), "x");
        QVERIFY(setMode(file, 0644));
        PermissionsDialog d(file);
        QCOMPARE(d.windowTitle(), QStringLiteral("Permisos: nota.txt"));
        QCOMPARE(grid(d), QStringLiteral("rw-r--r--"));
        // The field starts empty and the symbolic line all dashes, while the grid shows the real
        // 0644. The recursive box is disabled for a plain file.
        QVERIFY(octal(d)->text().isEmpty());
        QCOMPARE(symbolic(d), QStringLiteral("---------"));
        QVERIFY(!d.findChildren<QCheckBox*>().last()->isEnabled()); // no content to apply to

        // Owner execute added to 644 gives 744 in both the field and the line, and enables Apply.
        box(d, 2)->click(); // owner execute
        QCOMPARE(octal(d)->text(), QStringLiteral("744"));
        QCOMPARE(symbolic(d), QStringLiteral("rwxr--r--"));
        QVERIFY(button(d, QStringLiteral("Aplicar"))->isEnabled());

        // An incomplete two-digit value disables Apply and leaves the grid alone; the third digit,
        // 0, makes 750.
        retype(d, QStringLiteral("75"));
        QCOMPARE(grid(d), QStringLiteral("rwxr--r--")); // two digits change nothing
        QVERIFY(!button(d, QStringLiteral("Aplicar"))->isEnabled());
        QTest::keyClicks(octal(d), QStringLiteral("0"));
        QCOMPARE(grid(d), QStringLiteral("rwxr-x---"));
        QCOMPARE(symbolic(d), QStringLiteral("rwxr-x---"));
        QVERIFY(button(d, QStringLiteral("Aplicar"))->isEnabled());
        QTest::keyClicks(octal(d), QStringLiteral("8")); // refused by the field
        QCOMPARE(octal(d)->text(), QStringLiteral("750"));

        // Clearing the field resets the line but leaves the grid on its last value.
        retype(d, QString());
        QCOMPARE(symbolic(d), QStringLiteral("---------"));
        QCOMPARE(grid(d), QStringLiteral("rwxr-x---"));
        QCOMPARE(modeOf(file), 0644); // nothing applied yet
    }

    // The folder gets the mode; below it folders keep entry where they can
    // be read and only executables stay executable; links are left alone.
    // The special bits stay.
    void applyRecursive()
    {
        TempTree t;
        const QString top = t.dir(QStringLiteral("proyecto"));
        const QString sub = t.dir(QStringLiteral("proyecto/src"));
        const QString text = t.file(QStringLiteral("proyecto/src/main.c"), "int main;");
        const QString script = t.file(QStringLiteral("proyecto/run.sh"), "#!/bin/sh");
        const QString link = t.link(QStringLiteral("proyecto/enlace"), text);
        // The top folder carries setgid, 02755.
        QVERIFY(setMode(top, 02755) && setMode(sub, 0755) && setMode(text, 0644) && setMode(script, 0755));

        PermissionsDialog d(top);
        d.show();
        retype(d, QStringLiteral("750"));
        d.findChildren<QCheckBox*>().last()->setChecked(true);
        button(d, QStringLiteral("Aplicar"))->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // 750 is applied with setgid kept (02750); the folder below gets 0750; main.c loses
        // execute (0640); run.sh keeps it (0750).
        QCOMPARE(modeOf(top), 02750);
        QCOMPARE(modeOf(sub), 0750);
        QCOMPARE(modeOf(text), 0640);
        QCOMPARE(modeOf(script), 0750);
        QCOMPARE(modeOf(link), 0777); // a link keeps its own

        // A single setuid file: group write turns 755 into 775, and the result on disk is 04775.
        const QString setuid = t.file(QStringLiteral("herramienta"), "bin");
        QVERIFY(setMode(setuid, 04755));
        PermissionsDialog single(setuid);
        single.show();
        box(single, 4)->click(); // group write on
        QCOMPARE(octal(single)->text(), QStringLiteral("775"));
        button(single, QStringLiteral("Aplicar"))->click();
        QCOMPARE(modeOf(setuid), 04775);
    }

    // A failure is listed and the dialog stays, its grid showing what the
    // item really has and the field what was typed.
    void errorsKeepTheDialogOpen()
    {
        if (!m_noNamespace.isEmpty())
            QSKIP(qPrintable(m_noNamespace));
        TempTree t;
        const QString mnt = t.dir(QStringLiteral("mnt"));
        // A 1 MB tmpfs is mounted, the file is created while it is writable, then it is remounted
        // read-only so the chmod fails.
        QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=1m"), QStringLiteral("tzn-test"), mnt}));
        const QString file = t.file(QStringLiteral("mnt/fijo"), "x");
        QVERIFY(setMode(file, 0644));
        QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), mnt}));

        PermissionsDialog d(file);
        d.show();
        QStringList shown;
        QTimer poll;
        poll.setInterval(10);
        // Every message box that opens is recorded as its title and text, then accepted. Two
        // entries mean exactly one box.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown << message->windowTitle() << message->text();
                message->accept();
            }
        });
        poll.start();
        retype(d, QStringLiteral("600"));
        button(d, QStringLiteral("Aplicar"))->click();
        poll.stop();
        // Unmounted before the checks, so a failing check does not leave the mount behind.
        run(QStringLiteral("umount"), {mnt});

        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first(), QStringLiteral("Permisos"));
        QVERIFY(shown.last().contains(file));
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The grid is reloaded from disk (still 644), while the field keeps the typed 600 and the
        // line follows the field.
        QCOMPARE(grid(d), QStringLiteral("rw-r--r--"));
        QCOMPARE(octal(d)->text(), QStringLiteral("600"));
        QCOMPARE(symbolic(d), QStringLiteral("rw-------"));
    }
};

TZN_TEST_MAIN(TestPermissionsDialog)
#include "tst_permissionsdialog.moc"
