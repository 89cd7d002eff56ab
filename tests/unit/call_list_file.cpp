/*
 * Checks how the bytes of a call list file become entries for a given number of slots plus an
 * overflow, and how both are written back. Reading takes CR, LF and CR LF as line ends, skips
 * empty lines and hands the lines beyond the last slot over as bytes with CR LF ends. Writing puts
 * each entry on a CR LF line and appends the overflow as it stands. The last test chains the two,
 * so that the overflow read is the overflow saved.
 */
#include <QtTest>

#include "rules/call_list_file.h"

using Entries = std::vector<std::string>;
Q_DECLARE_METATYPE(Entries)

namespace {
// Both bounds are included. The line end is a parameter so that the same lines can be given with
// LF and expected with CR LF.
QByteArray Numbered(int from, int to, const char* end = "\r\n") {
    QByteArray out;
    for (int i = from; i <= to; ++i)
        out += "C" + QByteArray::number(i) + end;
    return out;
}
// The same names as Numbered makes, without line ends, for the part of a file that is expected to
// land in slots.
Entries NumberedEntries(int from, int to) {
    Entries out;
    for (int i = from; i <= to; ++i)
        out.push_back(std::string("C").append(std::to_string(i)));
    return out;
}
} // namespace

class CallListFileTest : public QObject {
    Q_OBJECT
private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("overflow");
        QTest::newRow("empty file") << QByteArray("") << 2000 << Entries{} << QByteArray();
        QTest::newRow("order kept")
            << QByteArray("Q0B\r\nq0a\r\n") << 2000 << Entries{"Q0B", "q0a"} << QByteArray();
        QTest::newRow("no final line end")
            << QByteArray("Q0B\r\nQ0A") << 2000 << Entries{"Q0B", "Q0A"} << QByteArray();
        QTest::newRow("blank line skipped, rest kept")
            << QByteArray("A\r\nB\r\n\r\nC\r\n\r\n\r\nD\r\n") << 2000 << Entries{"A", "B", "C", "D"}
            << QByteArray();
        // Only a line without any bytes is skipped; two blanks make an entry and use up a slot.
        QTest::newRow("line of blanks is an entry")
            << QByteArray("A\r\n  \r\nB\r\n") << 2000 << Entries{"A", "  ", "B"} << QByteArray();
        QTest::newRow("lf only") << QByteArray("A\nB\n") << 2000 << Entries{"A", "B"}
                                 << QByteArray();
        QTest::newRow("cr only") << QByteArray("A\rB\r") << 2000 << Entries{"A", "B"}
                                 << QByteArray();
        // 0xA0 is a no-break space in Latin-1, so trimming by character class would cut this entry
        // short.
        QTest::newRow("high bytes")
            << QByteArray("Q0\xC4\xA0\r\n") << 2000 << Entries{"Q0\xC4\xA0"} << QByteArray();
        QTest::newRow("2500 lines")
            << Numbered(1, 2500) << 2000 << NumberedEntries(1, 2000) << Numbered(2001, 2500);
        QTest::newRow("overflow written with CR LF")
            << Numbered(1, 4, "\n") << 2 << NumberedEntries(1, 2) << Numbered(3, 4);
        // Were empty lines counted, the first one and A would fill both slots and B would
        // overflow; here only C does.
        QTest::newRow("blanks do not take slots") << QByteArray("\r\nA\r\n\r\nB\r\nC\r\n") << 2
                                                  << Entries{"A", "B"} << QByteArray("C\r\n");
        // The overflow is otherwise kept as one block when already in CR LF.
        QTest::newRow("blank lines dropped from a CR LF overflow")
            << QByteArray("A\r\n\r\nB\r\n\r\n\r\nC\r\n\r\n") << 1 << Entries{"A"}
            << QByteArray("B\r\nC\r\n");
        QTest::newRow("overflow of blank lines only")
            << QByteArray("A\r\nB\r\n\r\n\r\n") << 2 << Entries{"A", "B"} << QByteArray();
        // C ends in CR, D in LF followed by an empty line that is dropped, and E has no end at
        // all; each comes out with CR LF.
        QTest::newRow("overflow of mixed line ends")
            << QByteArray("A\r\nB\r\nC\rD\n\nE") << 2 << Entries{"A", "B"}
            << QByteArray("C\r\nD\r\nE\r\n");
        // LF followed by CR is not one line end: the LF closes A and the CR closes an empty line,
        // which must not reach the overflow.
        QTest::newRow("CR LF split after the last slot")
            << QByteArray("A\n\rB\r\n") << 1 << Entries{"A"} << QByteArray("B\r\n");
        QTest::newRow("no slots") << QByteArray("A\r\nB\r\n") << 0 << Entries{}
                                  << QByteArray("A\r\nB\r\n");
        // B fills the last slot without a line end, and nothing may be left over for the overflow.
        QTest::newRow("slots just filled")
            << QByteArray("A\r\nB") << 2 << Entries{"A", "B"} << QByteArray();
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, slotCount);
        QFETCH(Entries, entries);
        QFETCH(QByteArray, overflow);
        const CallListContents got = CallListFromFile(bytes.toStdString(), slotCount);
        QCOMPARE(got.entries, entries);
        QCOMPARE(QByteArray::fromStdString(got.overflow), overflow);
    }

    void write_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QByteArray>("overflow");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no entries") << Entries{} << QByteArray() << QByteArray("");
        QTest::newRow("entries as they are")
            << Entries{"q0b", " Q0A "} << QByteArray() << QByteArray("q0b\r\n Q0A \r\n");
        // The overflow brings its own line ends, so nothing is added between or after its lines.
        QTest::newRow("overflow after the slots")
            << Entries{"A"} << QByteArray("X\r\nY\r\n") << QByteArray("A\r\nX\r\nY\r\n");
        // These bytes are not valid UTF-8 and would be lost if the entry passed through a decoded
        // string.
        QTest::newRow("high bytes")
            << Entries{"\x80\xFF"} << QByteArray() << QByteArray("\x80\xFF\r\n");
    }
    void write() {
        QFETCH(Entries, entries);
        QFETCH(QByteArray, overflow);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(CallListFileBytes(entries, overflow.toStdString())),
                 bytes);
    }

    // A list with a blank line and more lines than slots saves back every entry.
    void roundTripLosesNothing() {
        const QByteArray file = "A\r\n\r\nB\r\n" + Numbered(1, 2100);
        // The file holds 2102 entries: A, B and C1 to C1998 take the 2000 slots, and C1999 to
        // C2100 go to the overflow. Only the empty line is missing after saving.
        const CallListContents c = CallListFromFile(file.toStdString(), 2000);
        QCOMPARE(int(c.entries.size()), 2000);
        QCOMPARE(QByteArray::fromStdString(CallListFileBytes(c.entries, c.overflow)),
                 "A\r\nB\r\n" + Numbered(1, 2100));
    }
};

QTEST_APPLESS_MAIN(CallListFileTest)
#include "call_list_file.moc"
