/*
 * Checks the order of file names and the folded key that FileNameOrderKey makes of a name. In
 * these rows ASCII letters and two-byte UTF-8 Latin capitals are folded to small ones, while signs
 * that are no letters and bytes that are no valid UTF-8 stay as they are.
 */
#include <QtTest>

#include "rules/file_name_order.h"

using Names = std::vector<std::string>;
Q_DECLARE_METATYPE(Names)

class FileNameOrderTest : public QObject {
    Q_OBJECT
private slots:
    void sorted_data() {
        QTest::addColumn<Names>("given");
        QTest::addColumn<Names>("sorted");
        QTest::newRow("case ignored") << Names{"b.MES", "Q0ABC.MES", "A.mes", "a0.MES"}
                                      << Names{"A.mes", "a0.MES", "b.MES", "Q0ABC.MES"};
        // The folded names are equal, so the bytes decide: 'Q' before 'q', then 'M' before 'm'.
        // The input is in exactly the reverse order, so keeping the given order would fail.
        QTest::newRow("differing only in case: capitals first")
            << Names{"q0a.mes", "Q0A.mes", "Q0A.MES"} << Names{"Q0A.MES", "Q0A.mes", "q0a.mes"};
        QTest::newRow("capitals count as small letters: _ before A")
            << Names{"QA.MES", "Q_A.MES", "Q[.MES"} << Names{"Q[.MES", "Q_A.MES", "QA.MES"};
        QTest::newRow("a name before a longer one it begins")
            << Names{"Q0AB.MES", "Q0A.MES", "Q0A"} << Names{"Q0A", "Q0A.MES", "Q0AB.MES"};
        // C3 97 and C3 B7 are the times and division signs, 0x20 apart like a capital and its
        // small letter. Folding the first into the second would move it from the front to behind
        // both letters.
        QTest::newRow("UTF-8 Latin letters ignoring case")
            << Names{"\xC3\xA4z.sig",
                     "\xC3\x84"
                     "a.sig",
                     "\xC3\x97.sig", "\xC3\xB7.sig"}
            << Names{"\xC3\x97.sig",
                     "\xC3\x84"
                     "a.sig",
                     "\xC3\xA4z.sig", "\xC3\xB7.sig"};
        // EF BF BD is the replacement character a decoder puts in for bad bytes; comparing decoded
        // text could confuse it with the stray 0xFF.
        QTest::newRow("bytes that are no text keep their place by value")
            << Names{"Q0\xFF.MES", "Q0\xEF\xBF\xBD.MES", "Q0Z.MES", "Q0\xC3"}
            << Names{"Q0Z.MES", "Q0\xC3", "Q0\xEF\xBF\xBD.MES", "Q0\xFF.MES"};
        QTest::newRow("empty") << Names{} << Names{};
    }
    void sorted() {
        QFETCH(Names, given);
        QFETCH(Names, sorted);
        SortFileNames(given);
        QCOMPARE(given, sorted);
    }

    void key_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("ASCII") << QByteArray("Q0abc.MES") << QByteArray("q0abc.mes");
        // These are the first and last capitals of the range; the second byte grows by 0x20, from
        // 80 to A0 and from 9E to BE.
        QTest::newRow("UTF-8 capital")
            << QByteArray("\xC3\x80\xC3\x9E") << QByteArray("\xC3\xA0\xC3\xBE");
        QTest::newRow("times sign kept") << QByteArray("\xC3\x97") << QByteArray("\xC3\x97");
        // The lead byte has nothing after it, so the end must be checked before looking for a
        // second byte.
        QTest::newRow("lone lead byte at the end") << QByteArray("A\xC3") << QByteArray("a\xC3");
        QTest::newRow("continuation byte alone") << QByteArray("\x80Z") << QByteArray("\x80z");
    }
    void key() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, key);
        QCOMPARE(QByteArray::fromStdString(FileNameOrderKey(name.toStdString())), key);
    }
};

QTEST_MAIN(FileNameOrderTest)
#include "file_name_order.moc"
