/*
 * Checks how a byte count is shown: plain bytes below 1024, then whole kilobytes, then megabytes
 * and gigabytes with at most one decimal.
 */
#include <QtTest>

#include "rules/size_text.h"

class SizeTextTest : public QObject {
    Q_OBJECT
private slots:
    void sizes_data() {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0ull << "0 Bytes";
        QTest::newRow("one") << 1ull << "1 Byte";
        QTest::newRow("under a kilobyte") << 1023ull << "1023 Bytes";
        QTest::newRow("a kilobyte") << 1024ull << "1 KB";
        // 511 bytes over is just under half a kilobyte and rounds down. In the next row 1536 is
        // exactly 1.5 KB and rounds up to 2.
        QTest::newRow("kilobytes to the nearest") << 1023ull * 1024 + 511 << "1023 KB";
        QTest::newRow("up to the next kilobyte") << 1536ull << "2 KB";
        // This is 1023.96 KB, which would round to 1024 KB; it moves on to 1 MB instead.
        QTest::newRow("just under a megabyte") << 1048540ull << "1 MB";
        QTest::newRow("a megabyte") << 1048576ull << "1 MB";
        QTest::newRow("a tenth") << 1572864ull << "1.5 MB";
        // One byte over still rounds to 90.0, and the .0 is dropped.
        QTest::newRow("a whole number keeps no decimal") << 90ull * 1048576 + 1 << "90 MB";
        // 102400002 / 1048576 is 97.66, shown as 97.7.
        QTest::newRow("100,000 kilobytes") << 102400002ull << "97.7 MB";
        QTest::newRow("gigabytes") << 10485760002ull << "9.8 GB";
    }
    void sizes() {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(SizeText(static_cast<std::size_t>(bytes))), text);
    }
};

QTEST_MAIN(SizeTextTest)
#include "size_text.moc"
