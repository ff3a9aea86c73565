#include "tools/batchrename.h"

#include "temptree.h"
#include "testenv.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Pairs = QList<std::pair<QString, QString>>;

Pairs reversed(const Pairs& pairs)
{
    Pairs out;
    for (auto it = pairs.crbegin(); it != pairs.crend(); ++it)
        out.append({it->second, it->first});
    return out;
}

// Names and contents of a folder ("name=contents"), the random tag of
// temporary names replaced by TAG.
QStringList contentsOf(const TempTree& t)
{
    static const QRegularExpression tag(QStringLiteral("^\\.tzn-rename-[0-9a-f]{12}-"));
    QStringList out;
    for (QString name : t.listing()) {
        const QByteArray data = t.read(name);
        name.replace(tag, QStringLiteral(".tzn-rename-TAG-"));
        out << name + QLatin1Char('=') + QString::fromUtf8(data);
    }
    out.sort();
    return out;
}

// Records every move of executeRenames; the moves whose number is listed
// meet an item that appears at their target just before they run.
struct Recorder {
    QList<std::pair<QString, QString>> moves;
    QList<int> blocked;
    Recorder()
    {
        BatchRename::Testing::setMoveHook([this](const QString& source, const QString& target) {
            if (blocked.contains(moves.size())) {
                QFile f(target);
                if (f.open(QIODevice::WriteOnly))
                    f.write("intruso");
            }
            moves.append({source, target});
        });
    }
    ~Recorder() { BatchRename::Testing::setMoveHook({}); }
};

// Drops root's rights for the lifetime of the object, so that folder
// permissions apply. The tree is handed to the unprivileged user first.
class Unprivileged {
public:
    explicit Unprivileged(const QString& tree)
    {
        if (::geteuid() != 0)
            return;
        const uid_t nobody = 65534;
        // The test's own private folders must be passable for that user.
        for (QString p = tree; p.size() > 1; p = QFileInfo(p).absolutePath()) {
            struct stat st;
            if (::stat(QFile::encodeName(p).constData(), &st) == 0)
                ::chmod(QFile::encodeName(p).constData(), st.st_mode | S_IXOTH);
        }
        QDirIterator it(tree, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        (void)::lchown(QFile::encodeName(tree).constData(), nobody, nobody);
        while (it.hasNext())
            (void)::lchown(QFile::encodeName(it.next()).constData(), nobody, nobody);
        m_ok = ::setegid(nobody) == 0 && ::seteuid(nobody) == 0;
        m_dropped = true;
    }
    ~Unprivileged()
    {
        if (m_dropped) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    bool ok() const { return !m_dropped || m_ok; }

private:
    bool m_dropped = false;
    bool m_ok = false;
};

} // namespace

class TestBatchRename : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyListTouchesNothing()
    {
        Recorder rec;
        QStringList errors;
        QVERIFY(BatchRename::executeRenames({}, errors));
        QVERIFY(errors.isEmpty());
        QVERIFY(rec.moves.isEmpty());
    }

    // Renames that only work through temporary names, and one undo (the
    // pairs reversed) that gives every item its old name back.
    void applyAndUndo_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("pairs"); // "old>new"
        QTest::addColumn<QStringList>("after");
        QTest::newRow("swap two names") << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt>b.txt", "b.txt>a.txt"}
                                        << QStringList{"a.txt=b.txt", "b.txt=a.txt"};
        QTest::newRow("chain a b c to b c d")
            << QStringList{"a", "b", "c"} << QStringList{"a>b", "b>c", "c>d"} << QStringList{"b=a", "c=b", "d=c"};
        QTest::newRow("letter case only") << QStringList{"a.txt"} << QStringList{"a.txt>A.txt"}
                                          << QStringList{"A.txt=a.txt"};
        QTest::newRow("folder with content")
            << QStringList{"d/f"} << QStringList{"d>e"} << QStringList{"e/=", "e/f=d/f"};
    }

    void applyAndUndo()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, pairs);
        QFETCH(QStringList, after);
        TempTree t;
        for (const QString& f : files)
            t.file(f, f.toUtf8());
        const QStringList before = contentsOf(t);
        Pairs list;
        for (const QString& p : pairs)
            list.append({t.path(p.section(QLatin1Char('>'), 0, 0)), t.path(p.section(QLatin1Char('>'), 1))});

        QStringList errors;
        QVERIFY(BatchRename::executeRenames(list, errors));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(contentsOf(t), after);

        QVERIFY(BatchRename::executeRenames(reversed(list), errors));
        QVERIFY(errors.isEmpty());
        QCOMPARE(contentsOf(t), before);
    }

    void temporaryNamesShareOneTagPerCall()
    {
        TempTree t;
        t.file(QStringLiteral("sub/a"));
        t.file(QStringLiteral("b"));
        t.file(QStringLiteral("c"));
        const Pairs list{{t.path(QStringLiteral("sub/a")), t.path(QStringLiteral("sub/x"))},
                         {t.path(QStringLiteral("b")), t.path(QStringLiteral("y"))},
                         {t.path(QStringLiteral("c")), t.path(QStringLiteral("z"))}};
        QStringList tags;
        for (int call = 0; call < 2; ++call) {
            Recorder rec;
            QStringList errors;
            QVERIFY(BatchRename::executeRenames(call == 0 ? list : reversed(list), errors));
            QCOMPARE(rec.moves.size(), 6);
            static const QRegularExpression re(QStringLiteral("^\\.tzn-rename-([0-9a-f]{12})-(\\d+)$"));
            QString tag;
            for (int i = 0; i < 3; ++i) {
                const auto& [source, temp] = rec.moves.at(i);
                // Phase 1 moves into a temporary name in the item's own folder...
                QCOMPARE(QFileInfo(temp).absolutePath(), QFileInfo(source).absolutePath());
                const auto m = re.match(QFileInfo(temp).fileName());
                QVERIFY2(m.hasMatch(), qPrintable(temp));
                QCOMPARE(m.captured(2).toInt(), i);
                QVERIFY(tag.isEmpty() || tag == m.captured(1));
                tag = m.captured(1);
                // ... and phase 2 out of it, in the same order.
                QCOMPARE(rec.moves.at(3 + i).first, temp);
            }
            tags << tag;
        }
        QVERIFY(tags.at(0) != tags.at(1));
    }

    // Moves of three renames a>x, b>y, c>z, numbered: 0-2 into temporary
    // names, 3-5 to the new names; what follows a failure are moves back.
    // A listed move finds its target taken by an intruder created just
    // before it. {R} is the folder, {T0}..{T2} the temporary paths.
    void failureRollsBack_data()
    {
        QTest::addColumn<QList<int>>("blocked");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("errors");
        const QStringList untouched{"a.txt=a", "b.txt=b", "c.txt=c"};

        QTest::newRow("phase 1, first item")
            << QList<int>{0} << (QStringList{".tzn-rename-TAG-0=intruso"} + untouched)
            << QStringList{"Ya existe {T0}", "No se pudo renombrar a.txt"};
        QTest::newRow("phase 1, third item")
            << QList<int>{2} << (QStringList{".tzn-rename-TAG-2=intruso"} + untouched)
            << QStringList{"Ya existe {T2}", "No se pudo renombrar c.txt"};
        QTest::newRow("phase 2, first item")
            << QList<int>{3} << (untouched + QStringList{"x.txt=intruso"})
            << QStringList{"Ya existe {R}/x.txt", "No se pudo renombrar a.txt a x.txt"};
        QTest::newRow("phase 2, third item")
            << QList<int>{5} << (untouched + QStringList{"z.txt=intruso"})
            << QStringList{"Ya existe {R}/z.txt", "No se pudo renombrar c.txt a z.txt"};
        // Moves after a failure at 5: 6 y>T1, 7 x>T0, 8 T2>c, 9 T1>b, 10 T0>a.
        QTest::newRow("rollback finds the old name taken: a visible free name")
            << QList<int>{5, 10}
            << QStringList{"a (2).txt=a", "a.txt=intruso", "b.txt=b", "c.txt=c", "z.txt=intruso"}
            << QStringList{"Ya existe {R}/z.txt", "No se pudo renombrar c.txt a z.txt", "Ya existe {R}/a.txt",
                           "{R}/a.txt no pudo volver a su nombre y quedó como {R}/a (2).txt"};
        QTest::newRow("rollback finds no visible name: the hidden name is reported")
            << QList<int>{5, 10, 11}
            << QStringList{".tzn-rename-TAG-0=a", "a (2).txt=intruso", "a.txt=intruso", "b.txt=b", "c.txt=c",
                           "z.txt=intruso"}
            << QStringList{"Ya existe {R}/z.txt", "No se pudo renombrar c.txt a z.txt", "Ya existe {R}/a.txt",
                           "Ya existe {R}/a (2).txt",
                           "{R}/a.txt no pudo volver a su nombre y quedó con el nombre temporal oculto {T0}"};
        QTest::newRow("rollback cannot take a new name back")
            << QList<int>{5, 6}
            << QStringList{".tzn-rename-TAG-1=intruso", "a.txt=a", "c.txt=c", "y.txt=b", "z.txt=intruso"}
            << QStringList{"Ya existe {R}/z.txt", "No se pudo renombrar c.txt a z.txt", "Ya existe {T1}",
                           "{R}/b.txt no pudo volver a su nombre y quedó como {R}/y.txt"};
    }

    void failureRollsBack()
    {
        QFETCH(QList<int>, blocked);
        QFETCH(QStringList, after);
        QFETCH(QStringList, errors);
        TempTree t;
        for (const char* n : {"a", "b", "c"})
            t.file(QString::fromLatin1(n) + QStringLiteral(".txt"), n);
        const Pairs list{{t.path(QStringLiteral("a.txt")), t.path(QStringLiteral("x.txt"))},
                         {t.path(QStringLiteral("b.txt")), t.path(QStringLiteral("y.txt"))},
                         {t.path(QStringLiteral("c.txt")), t.path(QStringLiteral("z.txt"))}};

        Recorder rec;
        rec.blocked = blocked;
        QStringList got;
        QVERIFY(!BatchRename::executeRenames(list, got));
        QCOMPARE(contentsOf(t), after);

        // Temporary paths as the moves named them (known even when phase 1
        // stopped early, since every name derives from the same tag).
        const QString t0 = rec.moves.at(0).second;
        QStringList expected;
        for (QString e : errors) {
            e.replace(QStringLiteral("{T0}"), t0);
            e.replace(QStringLiteral("{T1}"), QString(t0).replace(QRegularExpression(QStringLiteral("-0$")), QStringLiteral("-1")));
            e.replace(QStringLiteral("{T2}"), QString(t0).replace(QRegularExpression(QStringLiteral("-0$")), QStringLiteral("-2")));
            e.replace(QStringLiteral("{R}"), t.root());
            expected << e;
        }
        QCOMPARE(got, expected);
    }

    // A real refusal of the file system: the second item lies in a folder
    // the user may not write. The first item, already moved, comes back.
    void readOnlyFolderFailsPhaseOne()
    {
        TempTree t;
        t.file(QStringLiteral("rw/a.txt"), "a");
        t.file(QStringLiteral("ro/b.txt"), "b");
        QVERIFY(::chmod(QFile::encodeName(t.path(QStringLiteral("ro"))).constData(), 0555) == 0);
        const QStringList before = contentsOf(t);
        const Pairs list{{t.path(QStringLiteral("rw/a.txt")), t.path(QStringLiteral("rw/x.txt"))},
                         {t.path(QStringLiteral("ro/b.txt")), t.path(QStringLiteral("ro/y.txt"))}};
        QStringList errors;
        bool ok = true;
        {
            Unprivileged user(t.root());
            QVERIFY2(user.ok(), "could not drop root's rights");
            ok = BatchRename::executeRenames(list, errors);
        }
        ::chmod(QFile::encodeName(t.path(QStringLiteral("ro"))).constData(), 0755);
        QVERIFY(!ok);
        QCOMPARE(contentsOf(t), before);
        QVERIFY(errors.size() >= 2);
        QCOMPARE(errors.last(), QStringLiteral("No se pudo renombrar b.txt"));
    }
};

TZN_TEST_CORE_MAIN(TestBatchRename)
#include "tst_batchrename.moc"
