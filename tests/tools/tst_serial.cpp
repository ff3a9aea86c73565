/*
 * Data-driven Qt tests fix the expected behaviour of Serial's token stepping, zero padding, token
 * check and trailing-token extraction. Each `*_data` slot builds a table of named rows, and QTest
 * runs the slot of the same name once per row; that slot fetches the columns and compares Serial's
 * result with the expected value. The stepping rows cover digits, lower and upper case letters,
 * mixed classes, carries, growth, characters outside the alphabet and non-positive counts. A
 * second test checks that advancing by n gives the same text as n single steps.
 */
#include "tools/serial.h"

#include "testenv.h"

#include <QTest>

class TestSerial : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1 gives 2") << "1" << 1 << "2";
        // Width is kept while some position can still absorb the carry: 09 steps to 10 and 0099 to
        // 0100; the text only grows when every position carries, as 99 gives 100.
        QTest::newRow("09 keeps its width") << "09" << 1 << "10";
        QTest::newRow("99 grows") << "99" << 1 << "100";
        QTest::newRow("0099 keeps its width") << "0099" << 1 << "0100";
        QTest::newRow("a gives b") << "a" << 1 << "b";
        QTest::newRow("z grows to aa") << "z" << 1 << "aa";
        QTest::newRow("zz grows to aaa") << "zz" << 1 << "aaa";
        QTest::newRow("Z grows to AA") << "Z" << 1 << "AA";
        // Each case carries within its own class: the z wraps to a and carries into Z, which wraps
        // to A and grows the front with another A, giving AAa.
        QTest::newRow("Zz: cases carry independently") << "Zz" << 1 << "AAa";
        QTest::newRow("Az gives Ba") << "Az" << 1 << "Ba";
        QTest::newRow("2a mixed") << "2a" << 1 << "2b";
        QTest::newRow("2z carries into the digit") << "2z" << 1 << "3a";
        // When the leftmost position carries out, the new leading character comes from that
        // position's class: 9 overflows to 10, so 9z gives 10a, while z overflows to aa, so z9
        // gives aa0.
        QTest::newRow("9z grows by the first class") << "9z" << 1 << "10a";
        QTest::newRow("z9 grows by the first class") << "z9" << 1 << "aa0";
        QTest::newRow("a9 gives b0") << "a9" << 1 << "b0";
        // Any character outside the digits and ASCII letters leaves the whole text unchanged
        // rather than acting as a separator.
        QTest::newRow("dash is outside the alphabet") << "2-a" << 1 << "2-a";
        QTest::newRow("accented letter is outside") << QStringLiteral("ñ") << 1 << QStringLiteral("ñ");
        QTest::newRow("empty stays empty") << "" << 1 << "";
        QTest::newRow("advance 1 by 4") << "1" << 4 << "5";
        QTest::newRow("advance a by 2") << "a" << 2 << "c";
        // Zero and negative counts both return the text unchanged.
        QTest::newRow("advance 7 by 0") << "7" << 0 << "7";
        QTest::newRow("advance by a negative count") << "7" << -3 << "7";
        // Worked: 9 plus 1 overflows to 10, and ten more steps reach 20, so an overflow partway
        // through the count still lands on the arithmetic result.
        QTest::newRow("advance 9 by 11 past the overflow") << "9" << 11 << "20";
        // Worked: z plus 1 overflows to aa, and the remaining 26 steps run the last letter from a
        // through z and back to a, carrying once, which gives ba.
        QTest::newRow("advance z by 27 past the overflow") << "z" << 27 << "ba";
    }

    void stepping()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(Serial::advance(text, count), expected);
        // next takes no count, so it is only compared on rows that step by exactly one.
        if (count == 1)
            QCOMPARE(Serial::next(text), expected);
    }

    // Arithmetic stepping must agree with stepping one at a time, across
    // every kind of overflow.
    void advanceEqualsRepeatedNext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "7";
        QTest::newRow("lower") << "x";
        QTest::newRow("upper mixed") << "Zz";
        QTest::newRow("digit then letter") << "9y";
        QTest::newRow("letter then digit") << "z8";
    }

    void advanceEqualsRepeatedNext()
    {
        QFETCH(QString, text);
        QString stepped = text;
        // stepped holds the result of n successive calls of next; advance is compared at every n
        // below 40, where the first carries happen, and then only at multiples of 37 up to 2000.
        for (int n = 1; n <= 2000; ++n) {
            stepped = Serial::next(stepped);
            if (n % 37 == 0 || n < 40)
                QCOMPARE(Serial::advance(text, n), stepped);
        }
    }

    void isToken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("digits") << "0123" << true;
        QTest::newRow("mixed") << "2aZ" << true;
        // Empty text, a space or a non-ASCII letter each make the text not a token.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space") << "1 2" << false;
        QTest::newRow("accented") << QStringLiteral("añ") << false;
    }

    void isToken()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(Serial::isToken(text), expected);
    }

    void padded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7 to 3") << "7" << 3 << "007";
        // Padding only adds leading zeros up to the width; it never cuts, and any text containing
        // a letter stays as it is, while empty text is treated as digits and becomes all zeros.
        QTest::newRow("never shortens") << "100" << 2 << "100";
        QTest::newRow("letters never widen") << "2a" << 4 << "2a";
        QTest::newRow("a single letter stays") << "a" << 2 << "a";
        QTest::newRow("empty is digits") << "" << 2 << "00";
    }

    void padded()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(Serial::padded(text, width), expected);
    }

    void trailingToken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("position");
        // position is the index of the token's first character in name, e.g. 8 for the "07" in
        // "informe-07".
        QTest::newRow("informe-07") << "informe-07" << "07" << 8;
        QTest::newRow("prueba 2a") << "prueba 2a" << "2a" << 7;
        QTest::newRow("cap a") << "cap a" << "a" << 4;
        QTest::newRow("IMG_0001") << "IMG_0001" << "0001" << 4;
        // With no separator before the digits, the whole name counts as the token, starting at 0.
        QTest::newRow("foto2024 counts whole") << "foto2024" << "foto2024" << 0;
        QTest::newRow("7 alone") << "7" << "7" << 0;
        // A name made only of letters has no token, whereas a letter after a separator does, as
        // "cap a" shows.
        QTest::newRow("a word of letters") << "vacaciones" << "" << -1;
        QTest::newRow("a single letter alone") << "a" << "" << -1;
        QTest::newRow("ends in a dash") << "copia-" << "" << -1;
        QTest::newRow("ends in a space") << "copia 1 " << "" << -1;
        QTest::newRow("ends in a dot") << "copia1." << "" << -1;
        // ñ is outside the token alphabet, so the run stops after it: "o1" starting at index 2.
        QTest::newRow("non-ASCII letter ends the run") << QStringLiteral("año1") << "o1" << 2;
    }

    void trailingToken()
    {
        QFETCH(QString, name);
        QFETCH(QString, token);
        QFETCH(int, position);
        // at starts at -1 so that rows without a token prove the out parameter is left untouched.
        int at = -1;
        QCOMPARE(Serial::trailingToken(name, &at), token);
        QCOMPARE(at, position); // untouched (-1) when there is none
        // The overload without a position must return the same token.
        QCOMPARE(Serial::trailingToken(name), token);
    }
};

TZN_TEST_CORE_MAIN(TestSerial)
#include "tst_serial.moc"
