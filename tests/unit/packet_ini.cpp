/*
 * Checks how the time zone is picked out of the bytes of an ini file. The first line that starts
 * with exactly TIME_ZONE= decides, and at most three characters after the equals sign are taken.
 * Section headings play no part, and without such a line the result is empty.
 */
#include <QtTest>

#include "rules/packet_ini.h"

class PacketIniTest : public QObject {
    Q_OBJECT
private slots:
    void timeZone_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("demo") << QByteArray("[TERMINAL]\r\nCALLSIGN=Q0DEMO\r\nTIME_ZONE=UTC\r\n")
                              << QByteArray("UTC");
        QTest::newRow("empty file") << QByteArray("") << QByteArray("");
        QTest::newRow("without the line")
            << QByteArray("[TERMINAL]\r\nZONE=UTC\r\n") << QByteArray("");
        QTest::newRow("key in lower case") << QByteArray("time_zone=UTC\r\n") << QByteArray("");
        QTest::newRow("blank before the key") << QByteArray(" TIME_ZONE=UTC\r\n") << QByteArray("");
        QTest::newRow("blank before =") << QByteArray("TIME_ZONE =UTC\r\n") << QByteArray("");
        QTest::newRow("short value") << QByteArray("TIME_ZONE=Z\r\n") << QByteArray("Z");
        // An empty value still settles the matter: the search does not go on to the CET line.
        QTest::newRow("empty value")
            << QByteArray("TIME_ZONE=\r\nTIME_ZONE=CET\r\n") << QByteArray("");
        QTest::newRow("cut to three") << QByteArray("TIME_ZONE=GMT+1\r\n") << QByteArray("GMT");
        // Blanks count towards the three characters, so " UT " loses only its last one.
        QTest::newRow("blanks kept") << QByteArray("TIME_ZONE= UT \r\n") << QByteArray(" UT");
        QTest::newRow("first line counts")
            << QByteArray("TIME_ZONE=CET\r\nTIME_ZONE=UTC\r\n") << QByteArray("CET");
        // The value may end with the file itself, without a line end.
        QTest::newRow("lf only, no final end")
            << QByteArray("A=1\nTIME_ZONE=EST") << QByteArray("EST");
        QTest::newRow("cr only") << QByteArray("A=1\rTIME_ZONE=PST\r") << QByteArray("PST");
    }
    void timeZone() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, zone);
        QCOMPARE(QByteArray::fromStdString(TimeZoneFromPacketIni(bytes.toStdString())), zone);
    }
};

QTEST_APPLESS_MAIN(PacketIniTest)
#include "packet_ini.moc"
