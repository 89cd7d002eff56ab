/*
 * Checks two rules about text sizes with tables of data rows. NearestFontSize must turn a wanted
 * size into the closest height the TARNVEK face has at a given number of twips per pixel, and
 * SizeButtonForSetting must turn stored text into the index of a size button. Qt Test runs a slot
 * once per row of the table filled by the _data method of the same name. SizeButtons feeds both
 * tables, so reordering the buttons also shifts the expected values here.
 */
#include <QtTest>

#include "rules/text_size.h"

class TextSizeTest : public QObject {
    Q_OBJECT
private slots:
    void nearest_data() {
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("expected");

        // 96 pixels per inch: each button gets its own height.
        const double at96[] = {7.5, 9, 10.5, 12, 16.5, 20.25};
        // 120 pixels per inch: neighbours share a height, the smaller winning a tie.
        const double at120[] = {8.4, 8.4, 9.6, 13.2, 16.2, 16.2};
        for (std::size_t i = 0; i < SizeButtons.size(); ++i) {
            const auto& b = SizeButtons[i];
            QTest::addRow("96 dpi, %s", b.caption.data())
                << 15.0 << b.points << "TARNVEK" << at96[i];
            // The face is in mixed case here, so these rows also need its name to match whatever
            // the case.
            QTest::addRow("120 dpi, %s", b.caption.data())
                << 12.0 << b.points << "TarnVek" << at120[i];
        }
        QTest::newRow("tie 7.5/9 goes to the smaller") << 15.0 << 8.25 << "TARNVEK" << 7.5;
        QTest::newRow("tie 9/10.5") << 15.0 << 9.75 << "TARNVEK" << 9.0;
        QTest::newRow("tie 12/16.5") << 15.0 << 14.25 << "TARNVEK" << 12.0;
        QTest::newRow("just past a tie") << 15.0 << 14.26 << "TARNVEK" << 16.5;
        QTest::newRow("below every height") << 15.0 << 1.0 << "TARNVEK" << 7.5;
        QTest::newRow("above every height") << 15.0 << 60.0 << "TARNVEK" << 20.25;
        // 11.4 is 1.8 away from both 9.6 and 13.2, so this too is a tie and the smaller height
        // wins.
        QTest::newRow("120 dpi between") << 12.0 << 11.4 << "TARNVEK" << 9.6;
        QTest::newRow("lower case face") << 15.0 << 11.0 << "tarnvek" << 10.5;
        QTest::newRow("other face unchanged") << 15.0 << 11.0 << "terminal" << 11.0;
        QTest::newRow("face with blank unchanged") << 15.0 << 11.0 << "TARNVEK " << 11.0;
        QTest::newRow("empty face unchanged") << 15.0 << 8.0 << "" << 8.0;
        // 130 is 109.75 above the largest height, 20.25, while the 60 tested above is 39.75 away
        // and still gets a height.
        QTest::newRow("100 points from everything gives 0") << 15.0 << 130.0 << "TARNVEK" << 0.0;
    }
    void nearest() {
        QFETCH(double, twipsPerPixel);
        QFETCH(double, size);
        QFETCH(QString, face);
        QFETCH(double, expected);
        const double got = NearestFontSize(size, face.toStdString(), twipsPerPixel);
        QVERIFY2(std::fabs(got - expected) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    void storedSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("button"); // -1: none
        for (std::size_t i = 0; i < SizeButtons.size(); ++i)
            QTest::addRow("%s", SizeButtons[i].stored.data())
                << QString::fromLatin1(SizeButtons[i].stored.data()) << int(i);
        QTest::newRow("10") << "10" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("leading zero") << "08" << 0;
        // Settings match by value, so "12.0" finds a button, but "8.5" below is not cut down to 8.
        QTest::newRow("decimal") << "12.0" << 3;
        QTest::newRow("leading blank") << " 17" << 4;
        QTest::newRow("trailing text") << "20pt" << 5;
        QTest::newRow("fraction") << "8.5" << -1;
        QTest::newRow("letters") << "nine" << -1;
        QTest::newRow("negative") << "-8" << -1;
    }
    void storedSetting() {
        QFETCH(QString, setting);
        QFETCH(int, button);
        const auto got = SizeButtonForSetting(setting.toStdString());
        // The optional index becomes an int, with -1 for none, because QCOMPARE needs both sides
        // of one type.
        QCOMPARE(got ? int(*got) : -1, button);
    }
};

QTEST_APPLESS_MAIN(TextSizeTest)
#include "text_size.moc"
