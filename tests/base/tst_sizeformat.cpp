/*
 * Checks SizeFormat's texts for byte sizes against fixed strings in several locales: binary units,
 * decimal units, and both together, plus grouped counts and the unit legend. Every function is
 * expected to read QLocale's default at call time. Each case therefore sets the default first, and
 * cleanup resets it to C after every test so that no locale leaks into the next one.
 */
#include "base/sizeformat.h"

#include "testenv.h"

#include <QLocale>
#include <QTest>

class TestSizeFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void sizes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("both");

        // Below 1000 bytes all three forms are the same single figure, sign included.
        QTest::newRow("zero bytes once") << "en_US" << qint64(0) << "0 bytes" << "0 bytes" << "0 bytes";
        QTest::newRow("999 bytes once") << "en_US" << qint64(999) << "999 bytes" << "999 bytes" << "999 bytes";
        QTest::newRow("minus 999 bytes once") << "en_US" << qint64(-999) << "-999 bytes" << "-999 bytes" << "-999 bytes";
        // 1000 is below 1024, so the binary form is a grouped byte count, while the decimal form
        // already reaches kB; the combined form shows binary first and decimal in parentheses.
        QTest::newRow("1000 bytes: bytes first, kB in parentheses")
            << "en_US" << qint64(1000) << "1,000 bytes" << "1.00 kB" << "1,000 bytes (1.00 kB)";
        // Two decimals are kept: 1024 / 1024 = 1.00 KiB, and 1024 / 1000 = 1.024 is shown as 1.02
        // kB.
        QTest::newRow("1024 bytes") << "en_US" << qint64(1024) << "1.00 KiB" << "1.02 kB" << "1.00 KiB (1.02 kB)";
        QTest::newRow("one GiB") << "en_US" << qint64(1073741824) << "1.00 GiB" << "1.07 GB" << "1.00 GiB (1.07 GB)";
        QTest::newRow("one GiB with a decimal comma")
            << "de_DE" << qint64(1073741824) << "1,00 GiB" << "1,07 GB" << "1,00 GiB (1,07 GB)";
        // 1572864 / 1024 / 1024 = 1.5 MiB, and 1572864 / 1000000 = 1.572864 rounds to 1.57 MB,
        // each with the Spanish decimal comma.
        QTest::newRow("1.5 MiB in Spanish")
            << "es_ES" << qint64(1572864) << "1,50 MiB" << "1,57 MB" << "1,50 MiB (1,57 MB)";
    }

    void sizes()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, bytes);
        QFETCH(QString, binary);
        QFETCH(QString, decimal);
        QFETCH(QString, both);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(SizeFormat::binary(bytes), binary);
        QCOMPARE(SizeFormat::decimal(bytes), decimal);
        QCOMPARE(SizeFormat::both(bytes), both);
    }

    void countAndLegend_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("legend");

        QTest::newRow("English grouping") << "en_US" << "1,234,567"
                                          << "GiB = 1,073,741,824 bytes (base 1024) · GB = 1,000,000,000 bytes (base 1000)";
        QTest::newRow("German grouping") << "de_DE" << "1.234.567"
                                         << "GiB = 1.073.741.824 bytes (base 1024) · GB = 1.000.000.000 bytes (base 1000)";
    }

    void countAndLegend()
    {
        QFETCH(QString, locale);
        QFETCH(QString, count);
        QFETCH(QString, legend);
        QLocale::setDefault(QLocale(locale));
        // The count is grouped with the locale's thousands separator.
        QCOMPARE(SizeFormat::count(1234567), count);
        QCOMPARE(SizeFormat::legend(), legend);
    }

    void followsTheLanguageSwitchAtOnce()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(SizeFormat::decimal(1500000), QStringLiteral("1.50 MB"));
        // French changes both the decimal mark and the unit symbol, so neither may be kept from an
        // earlier call.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(SizeFormat::decimal(1500000), QStringLiteral("1,50 Mo"));
    }
};

TZN_TEST_CORE_MAIN(TestSizeFormat)
#include "tst_sizeformat.moc"
