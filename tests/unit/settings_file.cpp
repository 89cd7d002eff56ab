/*
 * Checks how a font size is read from the bytes of a settings file and how that file is written.
 * The reader needs an ***EOF line, pays no heed to sections and hands back the size as bytes
 * without turning it into a number. read() gives it small made-up files; write() compares the
 * written bytes with those from the test support code and then reads them back.
 */
#include <QtTest>

#include "rules/settings_file.h"
#include "tests/support/settings_file.h"

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("size");
        // Ends after the [FONT] line; the rows that use it add their own FONTSIZE and end marker
        // lines.
        const QByteArray head = "This is the INI file for BRAMTOve.\r\n[FONT]\r\n";
        QTest::newRow("as written")
            << QByteArray(SettingsFileBytes("17").c_str()) << QByteArray("17");
        QTest::newRow("size 12") << head + "FONTSIZE=12\r\n***EOF\r\n" << QByteArray("12");
        // A FONTSIZE line with nothing after it gives 9. A complete file with no such line gives
        // an empty size instead, so the two cases must be kept apart.
        QTest::newRow("nothing after =") << head + "FONTSIZE=\r\n***EOF\r\n" << QByteArray("9");
        QTest::newRow("only FONTSIZE") << head + "FONTSIZE\r\n***EOF\r\n" << QByteArray("9");
        // FONTSIZE has eight characters. The ninth is skipped whatever it is and the size starts
        // at the tenth, so X serves as well as =.
        QTest::newRow("9th not examined")
            << QByteArray("FONTSIZEX12\r\n***EOF\r\n") << QByteArray("12");
        QTest::newRow("lower case ignored")
            << QByteArray("fontsize=12\r\n***EOF\r\n") << QByteArray("");
        QTest::newRow("no FONTSIZE line") << QByteArray("[FONT]\r\n***EOF\r\n") << QByteArray("");
        // Without the end marker the 12 already found is dropped and 9 is returned. The next row
        // shows that the marker must match in case as well.
        QTest::newRow("no end marker") << head + "FONTSIZE=12\r\n" << QByteArray("9");
        QTest::newRow("end marker case")
            << QByteArray("FONTSIZE=12\r\n***eof\r\n") << QByteArray("9");
        QTest::newRow("empty file") << QByteArray("") << QByteArray("9");
        QTest::newRow("last one wins")
            << QByteArray("FONTSIZE=8\r\nFONTSIZE=20\r\n***EOF\r\n") << QByteArray("20");
        // The size stands before [FONT] and still counts, and the marker is accepted as a last
        // line without a line end.
        QTest::newRow("section not needed")
            << QByteArray("FONTSIZE=11\r\n[FONT]\r\n***EOF") << QByteArray("11");
        QTest::newRow("after end marker unread")
            << QByteArray("FONTSIZE=8\r\n***EOF\r\nFONTSIZE=20\r\n") << QByteArray("8");
        QTest::newRow("lf only") << QByteArray("FONTSIZE=17\n***EOF\n") << QByteArray("17");
        QTest::newRow("cr only") << QByteArray("FONTSIZE=17\r***EOF\r") << QByteArray("17");
        QTest::newRow("trailing blank kept")
            << QByteArray("FONTSIZE=12 \r\n***EOF\r\n") << QByteArray("12 ");
        QTest::newRow("high bytes")
            << QByteArray("FONTSIZE=\xA0\xFF\r\n***EOF\r\n") << QByteArray("\xA0\xFF");
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, size);
        QCOMPARE(QByteArray::fromStdString(FontSizeFromSettings(bytes.toStdString())), size);
    }

    void write_data() {
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QByteArray>("readBack");
        QTest::newRow("12") << QByteArray("12") << QByteArray("12");
        // No size read at this start is written as nothing, which reads as 9 next time.
        QTest::newRow("empty") << QByteArray("") << QByteArray("9");
        QTest::newRow("high bytes") << QByteArray("\xA0") << QByteArray("\xA0");
    }
    void write() {
        QFETCH(QByteArray, size);
        QFETCH(QByteArray, readBack);
        const QByteArray expected = SettingsFile(size);
        const std::string bytes = SettingsFileBytes(size.toStdString());
        // The first check catches a change in the written bytes, the second a reader that no
        // longer understands them.
        QCOMPARE(QByteArray::fromStdString(bytes), expected);
        QCOMPARE(QByteArray::fromStdString(FontSizeFromSettings(bytes)), readBack);
    }
};

QTEST_APPLESS_MAIN(SettingsFileTest)
#include "settings_file.moc"
