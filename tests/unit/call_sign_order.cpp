/*
 * Checks the order of call signs: by character number rather than byte value, with letters
 * compared in their small form and equal ones left as they were given. A table of small lists
 * covers SortCallSigns. A sweep over byte pairs then holds CallSignLess against QString's
 * case-blind comparison, with Text turning the same bytes into the characters that QString
 * compares.
 */
#include <QtTest>

#include "rules/call_sign_order.h"
#include "rules/eight_bit.h"

using CallSigns = std::vector<std::string>;
Q_DECLARE_METATYPE(CallSigns)

namespace {
// Each byte becomes one character through CharacterOfByte. The length 1 must be passed, because c
// has no terminator after it.
QString Text(std::string_view bytes) {
    QString out;
    for (const char b : bytes) {
        const char32_t c = CharacterOfByte(b);
        out += QString::fromUcs4(&c, 1);
    }
    return out;
}
} // namespace

class CallSignOrderTest : public QObject {
    Q_OBJECT
private slots:
    void sorted_data() {
        QTest::addColumn<CallSigns>("given");
        QTest::addColumn<CallSigns>("sorted");
        QTest::newRow("case ignored, equal ones keep their order")
            << CallSigns{"q0b", "Q0A", "q0a", "Q0B"} << CallSigns{"Q0A", "q0a", "q0b", "Q0B"};
        // '[' (0x5B) and '_' (0x5F) lie between the capitals and the small letters, so they come
        // before A only if letters are folded to small; folding to capitals would put them after
        // it.
        QTest::newRow("capitals count as small letters")
            << CallSigns{"A", "_", "[", "a b", "@", "~"}
            << CallSigns{"@", "[", "_", "A", "a b", "~"};
        QTest::newRow("prefix first")
            << CallSigns{"Q0AB", "Q0A", "q0a1"} << CallSigns{"Q0A", "q0a1", "Q0AB"};
        QTest::newRow("digits before letters")
            << CallSigns{"QA", "Q9", "Q0"} << CallSigns{"Q0", "Q9", "QA"};
        // 0xC4 and 0xE4 fold to the same letter, so the a or b behind them decides. The literals
        // are split because a hex escape would otherwise take that a or b as a further digit.
        QTest::newRow("8-bit letters by their small forms") << CallSigns{"\xE4"
                                                                         "b",
                                                                         "\xC4"
                                                                         "a",
                                                                         "\xDF",
                                                                         "z",
                                                                         "\xFF",
                                                                         "\x9F"}
                                                            << CallSigns{"z",
                                                                         "\xDF",
                                                                         "\xC4"
                                                                         "a",
                                                                         "\xE4"
                                                                         "b",
                                                                         "\xFF",
                                                                         "\x9F"};
        // The expected order fits Windows-1252, where 0xA0 is U+00A0, 0x8A and 0x9A are the two
        // cases of one letter near U+0160, and 0x80 is U+20AC, so the lowest byte comes last.
        QTest::newRow("by character number, not byte")
            << CallSigns{"\x80", "\x8A", "\x9A", "\xB5", "\xA0"}
            << CallSigns{"\xA0", "\x8A", "\x9A", "\xB5", "\x80"};
        QTest::newRow("empty") << CallSigns{} << CallSigns{};
    }
    void sorted() {
        QFETCH(CallSigns, given);
        QFETCH(CallSigns, sorted);
        SortCallSigns(given);
        QCOMPARE(given, sorted);
    }

    // The same order as the toolkit's case-blind comparison of the same text,
    // for every pair of bytes, alone and in front of a common tail.
    void sameAsToolkitOrder() {
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y)
                for (const std::string tail : {"", "a1"}) {
                    // Both strings are built by length, so the zero byte stays a character. If x
                    // and y fold alike, a comes first with either tail: alone it is a prefix of b,
                    // and with a1 its second letter precedes q.
                    const std::string a = char(x) + tail;
                    const std::string b = std::string(1, char(y)) + "Q";
                    const int toolkit = Text(a).compare(Text(b), Qt::CaseInsensitive);
                    QVERIFY2(CallSignLess(a, b) == (toolkit < 0),
                             qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
                    // With the arguments swapped, a tie must give false both ways, as a sort
                    // needs.
                    QVERIFY2(CallSignLess(b, a) == (toolkit > 0),
                             qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
                }
    }
};

QTEST_APPLESS_MAIN(CallSignOrderTest)
#include "call_sign_order.moc"
