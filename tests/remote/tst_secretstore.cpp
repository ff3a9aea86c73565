// The secret store: AES-256-GCM texts under a PBKDF2 key, checked against
// an independent implementation (Python's hashlib and python3-cryptography)
// in both directions.
#include "remote/secretstore.h"

#include "settingscheck.h"
#include "testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>

namespace {

// The master password of almost every test; it is also sent to the Python checker, so both sides
// derive their key from the same text.
const QString kMaster = QStringLiteral("correcto-caballo-pila");
// The store's fixed additional data and verifier text (part of the format).
const QString kAad = QStringLiteral("tzn-secret-v1");
// The clear text the stored verifier must open to: pythonReadsOurs expects Python to recover
// exactly this from security/verifier, and writePythonMaster has Python encrypt it, so that unlock
// accepts a master that Python made.
const QString kVerifierText = QStringLiteral("tzn-verifier!");

// Sends one JSON request to the checker script on standard input and parses one JSON object from
// its standard output. It returns an empty object if the script does not start within 30 s, runs
// past 120 s or exits non-zero, so every caller's field checks then fail; error output is printed
// only in those last two cases.
QJsonObject runPython(const QJsonObject& request)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {TestEnv::dataDir() + QStringLiteral("/secretcheck.py")});
    if (!p.waitForStarted(30000))
        return {};
    p.write(QJsonDocument(request).toJson());
    // Closing standard input tells the script that the request is complete; a script that reads
    // all of stdin would otherwise wait until the 120 s limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return {};
    }
    // Output that is not a JSON object also gives an empty object here.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A text whose Base64 character at `pos` (counted after "v1:") is another
// character of the alphabet.
QString changedAt(const QString& text, int pos)
{
    QString out = text;
    // The 3 skips the "v1:" prefix. Each Base64 character holds 6 bits, so position 18 lands on
    // bits 108 to 113, in byte 13, just past the 12-byte nonce.
    const int i = 3 + pos;
    // Anything other than 'A' becomes 'A', and 'A' becomes 'B', so the character always changes
    // and stays inside the alphabet.
    out[i] = out[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    return out;
}

} // namespace

class TestSecretStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Locking before the settings are wiped means each test, and each data row, starts with no
        // key in memory and no stored master password.
        SecretStore::instance().lock();
        QSettings().clear();
    }

    // The rows cover multi-byte UTF-8 (up to the four-byte emoji), leading and trailing blanks
    // that must survive unchanged, and a 5000-character text.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("ascii") << QStringLiteral("hunter2");
        QTest::newRow("beyond Latin-1") << QStringLiteral("contraseña €uro 密码 🔑");
        QTest::newRow("blanks kept") << QStringLiteral("  dos espacios  ");
        QTest::newRow("long") << QString(5000, QLatin1Char('x'));
    }
    void roundTrips()
    {
        QFETCH(QString, plain);
        SecretStore& store = SecretStore::instance();
        // init runs before every data row, so each row makes its own master with a fresh salt.
        QVERIFY(store.createMaster(kMaster));
        const QString a = store.encrypt(plain);
        const QString b = store.encrypt(plain);
        QVERIFY(a.startsWith(QLatin1String("v1:")));
        QVERIFY(a != b); // a fresh nonce every time
        QCOMPARE(store.decrypt(a).value_or(QStringLiteral("<none>")), plain);
        QCOMPARE(store.decrypt(b).value_or(QStringLiteral("<none>")), plain);
        // The decoded text is the 12-byte nonce, the UTF-8 bytes and the 16-byte tag: for
        // "hunter2" that is 12 + 7 + 16 = 35. UTF-8 bytes, not QChars, are counted, which matters
        // for the non-Latin-1 row.
        QCOMPARE(QByteArray::fromBase64(a.mid(3).toLatin1()).size(), 12 + plain.toUtf8().size() + 16);
    }

    void emptySecretIsPresent()
    {
        SecretStore& store = SecretStore::instance();
        QVERIFY(store.createMaster(kMaster));
        const QString text = store.encrypt(QString());
        QVERIFY(text.startsWith(QLatin1String("v1:")));
        // Even an empty secret is a full text of 12 + 0 + 16 = 28 bytes. It differs from the empty
        // QString that encrypt gives when locked.
        QCOMPARE(QByteArray::fromBase64(text.mid(3).toLatin1()).size(), 28);
        const std::optional<QString> back = store.decrypt(text);
        QVERIFY(back.has_value());
        // A present but empty optional lets callers tell a stored empty secret apart from a
        // refused text.
        QVERIFY(back->isEmpty());
    }

    void refusedTexts()
    {
        SecretStore& store = SecretStore::instance();
        QVERIFY(store.createMaster(QStringLiteral("otra-clave-maestra")));
        const QString foreign = store.encrypt(QStringLiteral("secreto"));
        // A second createMaster replaces the first master, so `foreign`, made under the other one,
        // must now be refused.
        QVERIFY(store.createMaster(kMaster));
        const QString good = store.encrypt(QStringLiteral("secreto"));
        QVERIFY(store.decrypt(good).has_value());
        const QString b64 = good.mid(3);
        const QByteArray blob = QByteArray::fromBase64(b64.toLatin1());

        // Each case must make decrypt return no value. 28 bytes (nonce and tag) is the shortest
        // accepted length, so 27 is refused. The prefix is matched with its case. A value without
        // the prefix is never passed through as clear text.
        const QList<std::pair<const char*, QString>> cases = {
            {"nonce changed", changedAt(good, 0)},
            {"ciphertext changed", changedAt(good, 18)},
            {"tag changed", changedAt(good, b64.size() - 8)},
            {"another master", foreign},
            {"no prefix", b64},
            {"legacy clear password", QStringLiteral("hunter2")},
            {"prefix in capitals", QStringLiteral("V1:") + b64},
            {"27 bytes", QStringLiteral("v1:") + QString::fromLatin1(blob.left(27).toBase64())},
            {"empty", QString()},
            {"prefix alone", QStringLiteral("v1:")},
            {"tag cut", QStringLiteral("v1:") + QString::fromLatin1(blob.left(blob.size() - 1).toBase64())},
        };
        for (const auto& c : cases)
            QVERIFY2(!store.decrypt(c.second).has_value(), c.first);
        // Characters outside the alphabet are skipped, not refused.
        QString spaced = good;
        // Index 10 falls inside the nonce's Base64 characters, after the prefix.
        spaced.insert(10, QStringLiteral(" \n"));
        QCOMPARE(store.decrypt(spaced).value_or(QString()), QStringLiteral("secreto"));
    }

    void lockedStore()
    {
        SecretStore& store = SecretStore::instance();
        QVERIFY(store.createMaster(kMaster));
        const QString text = store.encrypt(QStringLiteral("secreto"));
        store.lock();
        QVERIFY(!store.isUnlocked());
        QVERIFY(store.hasMasterPassword());
        // When locked, encrypt returns an empty QString, not a "v1:" text.
        QCOMPARE(store.encrypt(QStringLiteral("secreto")), QString());
        QVERIFY(!store.decrypt(text).has_value());
        // Unlocking derives the key again from the stored salt and count, and the text made before
        // locking opens.
        QVERIFY(store.unlock(kMaster));
        QCOMPARE(store.decrypt(text).value_or(QString()), QStringLiteral("secreto"));
    }

    void wrongPasswordKeepsKey()
    {
        SecretStore& store = SecretStore::instance();
        QVERIFY(store.createMaster(kMaster));
        const QString text = store.encrypt(QStringLiteral("secreto"));
        // A wrong password tried while unlocked leaves the key already in memory in place.
        QVERIFY(!store.unlock(QStringLiteral("incorrecta")));
        QVERIFY(store.isUnlocked());
        QCOMPARE(store.decrypt(text).value_or(QString()), QStringLiteral("secreto"));
        store.lock();
        QVERIFY(!store.unlock(QStringLiteral("incorrecta")));
        QVERIFY(!store.isUnlocked());
        // An empty password does not unlock either.
        QVERIFY(!store.unlock(QString()));
    }

    // Low counts, and counts above the ceiling, are refused even where the
    // stored verifier was really made with them (by the independent
    // implementation), so the refusal is seen.
    void iterationCounts_data()
    {
        // The count is a QVariant so that a non-number and a missing value can be stored. The
        // accepted rows show 600000 and 600001 open, 1, 599999 and 10000001 do not, and a missing
        // count falls back to the createMaster count of 600000.
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("madeWithCount");
        QTest::addColumn<bool>("opens");
        QTest::newRow("0") << QVariant(0) << false << false;
        QTest::newRow("-1") << QVariant(-1) << false << false;
        QTest::newRow("not a number") << QVariant(QStringLiteral("mucho")) << false << false;
        QTest::newRow("1, made with it") << QVariant(1) << true << false;
        QTest::newRow("599999, made with it") << QVariant(599999) << true << false;
        QTest::newRow("600000") << QVariant(600000) << false << true;
        QTest::newRow("600001, made with it") << QVariant(600001) << true << true;
        QTest::newRow("10000001, made with it") << QVariant(10000001) << true << false;
        QTest::newRow("most an int holds") << QVariant(2147483647) << false << false;
        QTest::newRow("missing") << QVariant() << false << true;
    }
    void iterationCounts()
    {
        QFETCH(QVariant, count);
        QFETCH(bool, madeWithCount);
        QFETCH(bool, opens);
        SecretStore& store = SecretStore::instance();
        if (madeWithCount) {
            QVERIFY(writePythonMaster(count.toInt(), {}).has_value());
        } else {
            // Rows not made with their count keep a verifier derived with 600000 and only
            // overwrite the stored number. That is why "600000" and "missing" can open.
            QVERIFY(store.createMaster(kMaster));
            QCOMPARE(QSettings().value(QStringLiteral("security/iterations")).toInt(), 600000);
            // Locking before the count is rewritten forces unlock to derive the key again with the
            // altered count.
            store.lock();
            QSettings s;
            if (count.isValid())
                s.setValue(QStringLiteral("security/iterations"), count);
            else
                s.remove(QStringLiteral("security/iterations"));
        }
        QCOMPARE(store.unlock(kMaster), opens);
        // Both the return value and the state are checked, so a refused unlock must not leave the
        // store half open.
        QCOMPARE(store.isUnlocked(), opens);
    }

    void resetForgets()
    {
        SecretStore& store = SecretStore::instance();
        QVERIFY(store.createMaster(kMaster));
        // Serves as a precondition: the store must have written a master before reset has anything
        // to forget.
        QVERIFY(SettingsCheck::problems({kMaster}).isEmpty());
        store.reset();
        QVERIFY(!store.hasMasterPassword());
        QVERIFY(!store.isUnlocked());
        const QStringList keys = QSettings().allKeys();
        // filter matches "security/" anywhere in a key. On failure the message lists every key
        // left.
        QVERIFY2(keys.filter(QStringLiteral("security/")).isEmpty(), qPrintable(keys.join(',')));
        QVERIFY(!store.unlock(kMaster));
    }

    void settingsFileOwnerOnly()
    {
        // A settings file made before with the usual mode is narrowed.
        {
            // The scope ends the QSettings object, whose destructor writes the file, so the file
            // exists before its mode is changed.
            QSettings s;
            s.setValue(QStringLiteral("language"), QStringLiteral("es"));
        }
        // Mode 0644: owner read-write, group and others read-only. createMaster must narrow it.
        QFile::setPermissions(QSettings().fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                           | QFile::ReadOther);
        QVERIFY(SecretStore::instance().createMaster(kMaster));
        QCOMPARE(SettingsCheck::problems({kMaster}), QString());
        // It stays so when other settings are written afterwards.
        {
            QSettings s;
            // Writing an unrelated key rewrites the file, and the owner-only mode must survive
            // that.
            s.setValue(QStringLiteral("language"), QStringLiteral("en"));
        }
        QCOMPARE(SettingsCheck::problems({kMaster}), QString());
    }

    void settingsFileCreatedOwnerOnly()
    {
        // With no settings file at all, createMaster is the first writer and must create it with
        // the narrow mode.
        QFile::remove(QSettings().fileName());
        QVERIFY(SecretStore::instance().createMaster(kMaster));
        QCOMPARE(SettingsCheck::problems({kMaster}), QString());
    }

    // Python reads what we write: the verifier and the secrets.
    void pythonReadsOurs()
    {
        SecretStore& store = SecretStore::instance();
        QVERIFY(store.createMaster(kMaster));
        // The empty string checks that Python also accepts the 28-byte text of an empty secret.
        const QStringList plains = {QStringLiteral("hunter2"), QString(), QStringLiteral("ñandú €")};
        QJsonArray texts;
        for (const QString& p : plains)
            texts.append(store.encrypt(p));
        QSettings s;
        const QJsonObject answer = runPython({
            {"mode", "decrypt"},
            {"password", kMaster},
            {"salt", s.value(QStringLiteral("security/salt")).toString()},
            {"iterations", s.value(QStringLiteral("security/iterations")).toInt()},
            {"verifier", s.value(QStringLiteral("security/verifier")).toString()},
            {"texts", texts},
            {"aad", kAad},
        });
        // Python recovered the verifier text with its own PBKDF2 key and the same additional data,
        // so key derivation and the GCM layout agree.
        QCOMPARE(answer.value("verifier").toString(), kVerifierText);
        const QJsonArray back = answer.value("texts").toArray();
        QCOMPARE(back.size(), plains.size());
        for (int i = 0; i < plains.size(); ++i) {
            QVERIFY(back.at(i).isString());
            // Texts come back in request order, each as a string equal to its plain text.
            QCOMPARE(back.at(i).toString(), plains.at(i));
        }
        // The salt is 16 bytes. The verifier is 12 + 13 + 16, where 13 is the length of
        // kVerifierText.
        QCOMPARE(QByteArray::fromBase64(s.value(QStringLiteral("security/salt")).toByteArray()).size(), 16);
        QCOMPARE(QByteArray::fromBase64(s.value(QStringLiteral("security/verifier")).toByteArray()).size(),
                 12 + 13 + 16);
    }

    // We read what Python writes.
    void weReadPythons()
    {
        const QStringList plains = {QStringLiteral("clave"), QString(), QStringLiteral("ключ 🔑")};
        const std::optional<QJsonArray> made = writePythonMaster(600000, plains);
        QVERIFY(made.has_value());
        const QJsonArray texts = *made;
        SecretStore& store = SecretStore::instance();
        // No createMaster here: the master exists only through the settings keys that
        // writePythonMaster wrote.
        QVERIFY(store.hasMasterPassword());
        // A wrong password is refused against Python's verifier too.
        QVERIFY(!store.unlock(QStringLiteral("incorrecta")));
        QVERIFY(store.unlock(kMaster));
        QCOMPARE(texts.size(), plains.size());
        for (int i = 0; i < plains.size(); ++i) {
            const std::optional<QString> clear = store.decrypt(texts.at(i).toString());
            QVERIFY(clear.has_value());
            QCOMPARE(*clear, plains.at(i));
        }
    }

private:
    // Stores a master password made by Python with this count; returns its
    // encryptions of `plains`.
    std::optional<QJsonArray> writePythonMaster(int iterations, const QStringList& plains)
    {
        QJsonArray list;
        for (const QString& p : plains)
            list.append(p);
        const QJsonObject made = runPython({
            {"mode", "make"},
            {"password", kMaster},
            {"iterations", iterations},
            {"texts", list},
            {"aad", kAad},
            {"verifierText", kVerifierText},
        });
        // An empty answer means runPython failed; nothing is written to the settings then.
        if (made.isEmpty())
            return std::nullopt;
        QSettings s;
        // Salt and verifier are stored as Latin-1 byte arrays of their Base64 text. The count is
        // taken from Python's answer, not from the argument.
        s.setValue(QStringLiteral("security/salt"), made.value("salt").toString().toLatin1());
        s.setValue(QStringLiteral("security/iterations"), made.value("iterations").toInt());
        s.setValue(QStringLiteral("security/verifier"), made.value("verifier").toString().toLatin1());
        return made.value("texts").toArray();
    }
};

TZN_TEST_CORE_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
