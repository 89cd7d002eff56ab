/*
 * Checks the byte helpers for text: splitting and joining lines, turning line ends into CR LF,
 * mapping bytes to characters, judging file names and matching patterns. Splitting and converting
 * follow the same rule: CR LF is one line end, and a CR or LF on its own is one too. Strings hold
 * raw 8-bit bytes, and the rows with high bytes or NUL fail if a step decodes or cuts them.
 */
#include <QtTest>

#include "rules/case_fold.h"
#include "rules/eight_bit.h"
#include "rules/file_name_rules.h"
#include "rules/text_lines.h"

using Lines = std::vector<std::string>;
Q_DECLARE_METATYPE(Lines)

class TextLinesTest : public QObject {
    Q_OBJECT
private slots:
    void split_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Lines>("lines");
        // No bytes means no lines, while a lone line end further down means one empty line.
        QTest::newRow("empty") << QByteArray("") << Lines{};
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << Lines{"a", "b"};
        // A final line end closes the last line and does not open an empty one, so this gives the
        // same lines as the row above.
        QTest::newRow("no final end") << QByteArray("a\r\nb") << Lines{"a", "b"};
        QTest::newRow("lf only") << QByteArray("a\nb\n") << Lines{"a", "b"};
        QTest::newRow("cr only") << QByteArray("a\rb\r") << Lines{"a", "b"};
        QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\nb\r\n") << Lines{"a", "", "b"};
        QTest::newRow("lone newline") << QByteArray("\r\n") << Lines{""};
        // From the left, LF and CR are two ends, and so are CR and CR LF. That puts an empty line
        // after a and another after b.
        QTest::newRow("mixed") << QByteArray("a\n\rb\r\r\nc") << Lines{"a", "", "b", "", "c"};
        QTest::newRow("high bytes") << QByteArray("\xA0\xFF\x80\r\n") << Lines{"\xA0\xFF\x80"};
    }
    void split() {
        QFETCH(QByteArray, bytes);
        QFETCH(Lines, lines);
        QCOMPARE(SplitLines(bytes.toStdString()), lines);
    }

    void toCrLf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("expected");
        // The d gets no line end: ends that are there are converted, and none is added.
        QTest::newRow("each kind") << QByteArray("a\nb\rc\r\nd") << QByteArray("a\r\nb\r\nc\r\nd");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("no line end") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("ends at the start and end")
            << QByteArray("\nab\r") << QByteArray("\r\nab\r\n");
        QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("CR before CR LF") << QByteArray("\r\r\n") << QByteArray("\r\n\r\n");
        QTest::newRow("only line ends") << QByteArray("\n\n\r\n") << QByteArray("\r\n\r\n\r\n");
        // The lengths 4 and 5 are needed because QByteArray would otherwise stop at the NUL.
        QTest::newRow("high bytes and NUL kept")
            << QByteArray("\xFF\0\x85\n", 4) << QByteArray("\xFF\0\x85\r\n", 5);
    }
    void toCrLf() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(ToCrLf(bytes.toStdString())), expected);
        // AppendCrLf must keep what the string already holds, here x, and add the converted bytes
        // behind it.
        std::string appended = "x";
        AppendCrLf(appended, bytes.toStdString());
        QCOMPARE(QByteArray::fromStdString(appended), "x" + expected);
    }

    // Each line gets its CR LF, the last one included, so the empty line shows up as a second CR
    // LF.
    void joinCrLf() { QCOMPARE(JoinCrLf({"x", ""}), std::string("x\r\n\r\n")); }

    // Each of the 256 byte values needs a character of its own, or text would change when it is
    // turned into characters and back.
    void everyByteRoundTrips() {
        std::string all;
        for (int b = 0; b < 256; ++b)
            all.push_back(static_cast<char>(b));
        for (const char b : all)
            QCOMPARE(ByteOfCharacter(CharacterOfByte(b)), b);
        // Byte 80 is the euro sign, as in Windows-1252. Byte 81 has no character there and keeps
        // its own number, so it can still be turned back.
        QCOMPARE(CharacterOfByte('\x80'), char32_t(0x20AC));
        QCOMPARE(CharacterOfByte('\xA0'), char32_t(0x00A0));
        QCOMPARE(CharacterOfByte('\x81'), char32_t(0x0081));
        // A character with no byte of its own becomes ?, so this direction can lose text.
        QCOMPARE(ByteOfCharacter(0x4E2D), '?');
        QCOMPARE(ByteOfCharacter(0x1F600), '?');
    }

    void plainFileNames_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("call") << QByteArray("Q0ABC.MES") << true;
        QTest::newRow("blank inside") << QByteArray("Q0 ABC") << true;
        // Where char is signed this byte is negative, and a bare comparison with the blank would
        // take it for a control character.
        QTest::newRow("high byte") << QByteArray("Q0\xC4") << true;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("dot") << QByteArray(".") << false;
        QTest::newRow("dotdot") << QByteArray("..") << false;
        // One row for each of nine refused characters; the name under test is also the row name.
        for (const char* bad : {"a/b", "a\\b", "a:b", "a*", "a?", "a\"", "a<", "a>", "a|"})
            QTest::newRow(bad) << QByteArray(bad) << false;
        QTest::newRow("tab") << QByteArray("a\tb") << false;
        // DEL lies above the printable ASCII characters, so a check for bytes below the blank
        // alone would let it through.
        QTest::newRow("del") << QByteArray("a\x7f") << false;
    }
    void plainFileNames() {
        QFETCH(QByteArray, name);
        QFETCH(bool, plain);
        QCOMPARE(IsPlainFileName(name.toStdString()), plain);
    }

    // A * stands for any run of characters, an empty one included, and ? for a single one. Case is
    // ignored, and the pattern has to cover the whole name, which is why A.MESX fails.
    void patterns() {
        QVERIFY(MatchesPattern("q0abc.mes", "*.MES"));
        QVERIFY(MatchesPattern("A.MES", "*.mes"));
        QVERIFY(!MatchesPattern("A.MESX", "*.MES"));
        QVERIFY(!MatchesPattern("AMES", "*.MES"));
        QVERIFY(MatchesPattern("x.sig", "*.s?g"));
        QVERIFY(MatchesPattern(".mes", "*.MES"));
        // The * has to reach across a dot here and take in a.b before the last part matches.
        QVERIFY(MatchesPattern("a.b.Mes", "*.mes"));
        QVERIFY(MatchesPattern("Q0\xFF.MES", "*.mes"));
        QVERIFY(!MatchesPattern("mes", "*.mes"));
        QVERIFY(MatchesPattern("", "*"));
        // The dot in *.* must really be in the name, unlike in DOS, where that pattern matches all
        // files.
        QVERIFY(MatchesPattern("x", "*.*") == false);
        QVERIFY(MatchesPattern("x.y", "*.*"));
        QVERIFY(EqualsIgnoringCase("Q0abc.Mes", "q0ABC.MES"));
        // A common beginning is not enough; the lengths must agree too.
        QVERIFY(!EqualsIgnoringCase("Q0abc", "Q0abcd"));
    }
};

QTEST_APPLESS_MAIN(TextLinesTest)
#include "text_lines.moc"
