/*
 * Checks the three rules behind editing a call list: comparing two call signs, deciding whether
 * one may be added, and removing one. Tests come as pairs of slots: the _data slot fills a table,
 * and Qt Test runs the slot of the same base name once per row, where QFETCH takes the values by
 * column name. The rows share one idea of sameness, in which the case of letters is ignored but
 * blanks count, so that comparing, adding and removing agree on which entry is meant.
 */
#include <QtTest>

#include "rules/call_list_edit.h"

using Entries = std::vector<std::string>;
// Qt Test keeps its table cells in QVariant, so these types must be declared as metatypes before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(Addition)

namespace {
// Copies byte for byte without decoding, so 0xE4 in a row reaches the rule as one 8-bit character.
std::string Bytes(const QByteArray& text) {
    return text.toStdString();
}
// The entries are all different and end in C<count>; the full-list row that looks up c2000 relies
// on that.
Entries Numbered(int count) {
    Entries out;
    for (int i = 1; i <= count; ++i)
        out.push_back("C" + std::to_string(i));
    return out;
}
} // namespace

class CallListEditTest : public QObject {
    Q_OBJECT
private slots:
    void sameCallSign_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QByteArray("Q0ABC") << QByteArray("Q0ABC") << true;
        QTest::newRow("other case") << QByteArray("q0Abc") << QByteArray("Q0aBC") << true;
        QTest::newRow("trailing space") << QByteArray("Q0ABC ") << QByteArray("Q0ABC") << false;
        QTest::newRow("leading space") << QByteArray(" Q0ABC") << QByteArray("Q0ABC") << false;
        QTest::newRow("longer") << QByteArray("Q0ABCD") << QByteArray("Q0ABC") << false;
        QTest::newRow("empty and empty") << QByteArray("") << QByteArray("") << true;
        QTest::newRow("accented other case")
            << QByteArray("Q0\xE4") << QByteArray("Q0\xC4") << true;
        // '0' is 0x30 and 'P' is 0x50, as far apart as a small letter and its capital, so folding
        // by that bit alone would wrongly match them.
        QTest::newRow("digits are not letters") << QByteArray("Q0") << QByteArray("QP") << false;
        // '@' (0x40) and '`' (0x60) sit just below 'A' and 'a', which catches a letter range that
        // starts one too early.
        QTest::newRow("not folded across punctuation")
            << QByteArray("Q0@") << QByteArray("Q0`") << false;
    }
    void sameCallSign() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        QCOMPARE(SameCallSign(Bytes(a), Bytes(b)), same);
        // Swapping the arguments must not change the answer.
        QCOMPARE(SameCallSign(Bytes(b), Bytes(a)), same);
    }

    void checkAddition_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("callSign");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<Addition>("result");
        QTest::newRow("empty list") << Entries{} << QByteArray("Q0A") << 2000 << Addition::Add;
        QTest::newRow("new call") << Entries{"Q0A", "Q0B"} << QByteArray("Q0C") << 2000
                                  << Addition::Add;
        QTest::newRow("listed in another case")
            << Entries{"q0a", "Q0B"} << QByteArray("Q0A") << 2000 << Addition::AlreadyListed;
        QTest::newRow("trailing space is another call")
            << Entries{"Q0A"} << QByteArray("Q0A ") << 2000 << Addition::Add;
        QTest::newRow("one slot left")
            << Numbered(1999) << QByteArray("Q0A") << 2000 << Addition::Add;
        QTest::newRow("full") << Numbered(2000) << QByteArray("Q0A") << 2000 << Addition::ListFull;
        // The match is the very last entry, so the whole list has to be searched before its size
        // may decide the result.
        QTest::newRow("full, but already listed")
            << Numbered(2000) << QByteArray("c2000") << 2000 << Addition::AlreadyListed;
    }
    void checkAddition() {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, callSign);
        QFETCH(int, capacity);
        QFETCH(Addition, result);
        QCOMPARE(CheckAddition(entries, Bytes(callSign), static_cast<std::size_t>(capacity)),
                 result);
    }

    void without_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("callSign");
        QTest::addColumn<Entries>("kept");
        QTest::newRow("order of the rest kept")
            << Entries{"Q0C", "Q0A", "Q0B"} << QByteArray("Q0A") << Entries{"Q0C", "Q0B"};
        QTest::newRow("first") << Entries{"Q0A", "Q0B"} << QByteArray("Q0A") << Entries{"Q0B"};
        QTest::newRow("last") << Entries{"Q0A", "Q0B"} << QByteArray("Q0B") << Entries{"Q0A"};
        QTest::newRow("only") << Entries{"Q0A"} << QByteArray("Q0A") << Entries{};
        QTest::newRow("ignoring case")
            << Entries{"q0a", "Q0B"} << QByteArray("Q0A") << Entries{"Q0B"};
        // One call removes one entry: the second Q0A stays, in its place after Q0B.
        QTest::newRow("only the first of two equal")
            << Entries{"Q0A", "Q0B", "Q0A"} << QByteArray("Q0A") << Entries{"Q0B", "Q0A"};
        QTest::newRow("absent") << Entries{"Q0A", "Q0B"} << QByteArray("Q0Z")
                                << Entries{"Q0A", "Q0B"};
        QTest::newRow("trailing space removes nothing")
            << Entries{"Q0A"} << QByteArray("Q0A ") << Entries{"Q0A"};
        QTest::newRow("empty list") << Entries{} << QByteArray("Q0A") << Entries{};
    }
    void without() {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, callSign);
        QFETCH(Entries, kept);
        QCOMPARE(WithoutCallSign(entries, Bytes(callSign)), kept);
    }
};

QTEST_APPLESS_MAIN(CallListEditTest)
#include "call_list_edit.moc"
