/*
 * Checks the rules for message files: upper-casing of 8-bit text, the file name made from a call
 * sign, which names may be saved, and the file's layout when written and read. The parts build on
 * each other: the waiting test feeds the result of MessageNameOf() into UpperCaseEquals(), and the
 * last test runs MessageFileBytes() and ReadMessageFile() in a circle. Texts are compared as raw
 * bytes, so line ends and high bytes have to match exactly.
 */
#include <QtTest>

#include "rules/case_fold.h"
#include "rules/eight_bit.h"
#include "rules/message_file.h"

using Names = std::vector<std::string>;

class MessageFileTest : public QObject {
    Q_OBJECT
private slots:
    // Upper-casing works byte for byte, so a letter changes only if its capital also fits in one
    // byte. The pairs are not all 0x20 apart: \xE0 becomes \xC0, but \x9A becomes \x8A and \xFF
    // becomes \x9F. The division sign \xF7 sits among the small letters and must be left alone.
    void upperCase_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("upper");
        QTest::newRow("ascii") << QByteArray("q0abc-1") << QByteArray("Q0ABC-1");
        QTest::newRow("already upper") << QByteArray("Q0ABC") << QByteArray("Q0ABC");
        QTest::newRow("accented") << QByteArray("\xE0\xE9\xF6\xFE")
                                  << QByteArray("\xC0\xC9\xD6\xDE");
        QTest::newRow("division sign stays") << QByteArray("\xF7") << QByteArray("\xF7");
        QTest::newRow("sharp s stays one byte") << QByteArray("stra\xDF") << QByteArray("STRA\xDF");
        QTest::newRow("micro stays") << QByteArray("\xB5") << QByteArray("\xB5");
        QTest::newRow("s z oe caron") << QByteArray("\x9A\x9C\x9E") << QByteArray("\x8A\x8C\x8E");
        QTest::newRow("y diaeresis") << QByteArray("\xFF") << QByteArray("\x9F");
        QTest::newRow("nbsp and controls stay")
            << QByteArray("\xA0\x81\x7F") << QByteArray("\xA0\x81\x7F");
    }
    void upperCase() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, upper);
        const std::string got = UpperCase(text.toStdString());
        // The length comes first because a failed QCOMPARE leaves the function, so a capital that
        // grew, such as a sharp s turned into SS, is reported as a wrong size.
        QCOMPARE(got.size(), std::size_t(text.size()));
        QCOMPARE(QByteArray::fromStdString(got), upper);
    }

    // Every byte against the toolkit's own upper case of its character, kept only
    // when that capital has a one-byte form.
    void upperCaseAgreesWithCharacterTable() {
        // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would
        // not end.
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QChar upper = QChar(static_cast<char16_t>(CharacterOfByte(c))).toUpper();
            // ByteOfCharacter() answers '?' for a character with no one-byte form, so a '?' counts
            // as a real result only if the capital is itself a question mark. Otherwise the byte
            // is expected back unchanged: the capital of the micro sign \xB5 is a Greek letter
            // with no byte of its own, so \xB5 stays.
            const char expected = upper.unicode() == '?' || ByteOfCharacter(upper.unicode()) != '?'
                                      ? ByteOfCharacter(upper.unicode())
                                      : c;
            QCOMPARE(int(static_cast<unsigned char>(UpperCaseChar(c))),
                     int(static_cast<unsigned char>(expected)));
        }
    }

    // The name is the upper-cased call sign plus .MES and nothing else. Blanks at either end stay
    // in it and long calls are not cut to eight characters, so two calls that differ only in such
    // details get different files.
    void messageName_data() {
        QTest::addColumn<QByteArray>("callSign");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("lower") << QByteArray("q0abc") << QByteArray("Q0ABC.MES");
        QTest::newRow("not trimmed") << QByteArray(" q0abc ") << QByteArray(" Q0ABC .MES");
        QTest::newRow("not limited")
            << QByteArray("q0abcdefghij") << QByteArray("Q0ABCDEFGHIJ.MES");
        QTest::newRow("8-bit letter") << QByteArray("q0\xE4") << QByteArray("Q0\xC4.MES");
    }
    void messageName() {
        QFETCH(QByteArray, callSign);
        QFETCH(QByteArray, name);
        QCOMPARE(QByteArray::fromStdString(MessageNameOf(callSign.toStdString())), name);
    }

    // Case may differ on either side, in the ending and in 8-bit letters too, but the whole name
    // has to match. Q0ABC1.MES and Q0AB.MES must not count for Q0ABC, or one station would be told
    // of another's message.
    void waiting_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QByteArray>("callSign");
        QTest::addColumn<bool>("waiting");
        QTest::newRow("same case") << QByteArray("Q0ABC.MES") << QByteArray("Q0ABC") << true;
        QTest::newRow("file lower") << QByteArray("q0abc.mes") << QByteArray("Q0ABC") << true;
        QTest::newRow("call lower") << QByteArray("Q0ABC.MES") << QByteArray("q0abc") << true;
        QTest::newRow("mixed") << QByteArray("q0AbC.Mes") << QByteArray("Q0aBc") << true;
        QTest::newRow("8-bit letter") << QByteArray("q0\xE4.mes") << QByteArray("Q0\xC4") << true;
        QTest::newRow("longer name") << QByteArray("Q0ABC1.MES") << QByteArray("Q0ABC") << false;
        QTest::newRow("prefix") << QByteArray("Q0AB.MES") << QByteArray("Q0ABC") << false;
        QTest::newRow("other ending") << QByteArray("Q0ABC.TXT") << QByteArray("Q0ABC") << false;
    }
    void waiting() {
        // QFETCH finds its column by the variable's name and checks the type, so these three must
        // stay in step with the addColumn() calls above.
        QFETCH(QByteArray, fileName);
        QFETCH(QByteArray, callSign);
        QFETCH(bool, waiting);
        // The waiting check looks for a file whose upper case is the message name.
        QCOMPARE(UpperCaseEquals(fileName.toStdString(), MessageNameOf(callSign.toStdString())),
                 waiting);
    }

    // A name is refused if it has a path separator, a character that Windows does not allow in
    // file names or a control character. It also needs something other than dots before the
    // ending: the call ".." gives "...MES" and "." gives "..MES", and both are refused. Blanks,
    // 8-bit letters and a lower case ending are accepted.
    void savable_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("savable");
        QTest::newRow("plain") << QByteArray("Q0ABC.MES") << true;
        QTest::newRow("blank inside") << QByteArray("Q0 ABC.MES") << true;
        QTest::newRow("8-bit") << QByteArray("Q0\xC4.MES") << true;
        QTest::newRow("lower ending") << QByteArray("q0abc.mes") << true;
        QTest::newRow("slash") << QByteArray("../X.MES") << false;
        QTest::newRow("backslash") << QByteArray("A\\B.MES") << false;
        QTest::newRow("dot dot call") << QByteArray("...MES") << false;
        QTest::newRow("dot call") << QByteArray("..MES") << false;
        QTest::newRow("empty call") << QByteArray(".MES") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        // The bad name doubles as the row's label, so a failure shows which character was let
        // through.
        for (const char* bad :
             {"A:B.MES", "A*.MES", "A?.MES", "A\".MES", "A<.MES", "A>.MES", "A|.MES", "A\t.MES"})
            QTest::newRow(bad) << QByteArray(bad) << false;
    }
    void savable() {
        QFETCH(QByteArray, name);
        QFETCH(bool, savable);
        QCOMPARE(IsSavableMessageName(name.toStdString()), savable);
    }

    // The layout is the subject, an empty line, then the text, with CR LF at every line end
    // whether the text came with LF, CR or CR LF. One more CR LF follows the text in every case,
    // even if it already ends in a line break: "a\n" is stored as "a\r\n\r\n". Reading relies on
    // that extra line end.
    void bytes_data() {
        QTest::addColumn<QByteArray>("subject");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two lines") << QByteArray("Test") << QByteArray("Hello\nWorld")
                                   << QByteArray("Test\r\n\r\nHello\r\nWorld\r\n");
        QTest::newRow("empty text")
            << QByteArray("Test") << QByteArray("") << QByteArray("Test\r\n\r\n\r\n");
        QTest::newRow("crlf kept")
            << QByteArray("S") << QByteArray("a\r\nb") << QByteArray("S\r\n\r\na\r\nb\r\n");
        QTest::newRow("cr only") << QByteArray("S") << QByteArray("a\rb")
                                 << QByteArray("S\r\n\r\na\r\nb\r\n");
        QTest::newRow("final line end kept")
            << QByteArray("S") << QByteArray("a\n") << QByteArray("S\r\n\r\na\r\n\r\n");
        // A \x escape takes in all the hex digits that follow it, so the character after one must
        // not be 0-9 or a-f; the y after \xA0 ends it here.
        QTest::newRow("high bytes and nbsp") << QByteArray("\xE4") << QByteArray("x\xA0y\x80")
                                             << QByteArray("\xE4\r\n\r\nx\xA0y\x80\r\n");
    }
    void bytes() {
        QFETCH(QByteArray, subject);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(
            QByteArray::fromStdString(MessageFileBytes(subject.toStdString(), text.toStdString())),
            bytes);
    }

    // Reading takes the first line as the subject, skips the second whatever it holds and joins
    // the rest with CR LF. Just one final line end is removed, the one a save adds, so "a\r\n\r\n"
    // gives back "a\r\n". A file with fewer than three lines is no error: it yields an empty text.
    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("subject");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("as saved") << QByteArray("Test\r\n\r\nHello\r\nWorld\r\n")
                                  << QByteArray("Test") << QByteArray("Hello\r\nWorld");
        QTest::newRow("empty text saved")
            << QByteArray("Test\r\n\r\n\r\n") << QByteArray("Test") << QByteArray("");
        QTest::newRow("text ending in a line break")
            << QByteArray("S\r\n\r\na\r\n\r\n") << QByteArray("S") << QByteArray("a\r\n");
        QTest::newRow("no final line end")
            << QByteArray("S\r\n\r\na\r\nb") << QByteArray("S") << QByteArray("a\r\nb");
        QTest::newRow("second line ignored")
            << QByteArray("S\r\n--\r\na\r\n") << QByteArray("S") << QByteArray("a");
        QTest::newRow("lf and cr line ends")
            << QByteArray("S\n\na\rb\n") << QByteArray("S") << QByteArray("a\r\nb");
        QTest::newRow("one line") << QByteArray("S\r\n") << QByteArray("S") << QByteArray("");
        QTest::newRow("one line without end")
            << QByteArray("S") << QByteArray("S") << QByteArray("");
        QTest::newRow("two lines") << QByteArray("S\r\n\r\n") << QByteArray("S") << QByteArray("");
        QTest::newRow("no lines") << QByteArray("") << QByteArray("") << QByteArray("");
        // The 40 characters must come back whole, since a file may hold a longer subject than the
        // input field takes.
        QTest::newRow("subject longer than typing allows")
            << QByteArray("1234567890123456789012345678901234567890\r\n\r\nx\r\n")
            << QByteArray("1234567890123456789012345678901234567890") << QByteArray("x");
        QTest::newRow("high bytes and controls")
            << QByteArray("\xE4\x81\r\n\r\nx\xA0y\x80\t\r\n") << QByteArray("\xE4\x81")
            << QByteArray("x\xA0y\x80\t");
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, subject);
        QFETCH(QByteArray, text);
        const StoredMessage got = ReadMessageFile(bytes.toStdString());
        QCOMPARE(QByteArray::fromStdString(got.subject), subject);
        QCOMPARE(QByteArray::fromStdString(got.text), text);
    }

    // What a save writes, read back and saved again, is the same file.
    void saveReadSaveKeepsTheBytes_data() {
        // These texts differ mainly in their line breaks at the start and end, where one too many
        // or too few would make a message grow or shrink with each save.
        QTest::addColumn<QByteArray>("subject");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("two lines") << QByteArray("Test") << QByteArray("Hello\nWorld");
        QTest::newRow("final line break") << QByteArray("S") << QByteArray("Hello\n");
        QTest::newRow("two final line breaks") << QByteArray("S") << QByteArray("a\n\n");
        QTest::newRow("empty text") << QByteArray("S") << QByteArray("");
        QTest::newRow("only a line break") << QByteArray("S") << QByteArray("\n");
        QTest::newRow("blank lines inside") << QByteArray("S") << QByteArray("a\n\n\nb");
        QTest::newRow("leading blank line") << QByteArray("S") << QByteArray("\na");
        QTest::newRow("high bytes") << QByteArray("\xE4") << QByteArray("x\xA0y\x80\n\x81");
    }
    void saveReadSaveKeepsTheBytes() {
        QFETCH(QByteArray, subject);
        QFETCH(QByteArray, text);
        const std::string saved = MessageFileBytes(subject.toStdString(), text.toStdString());
        const StoredMessage back = ReadMessageFile(saved);
        QCOMPARE(QByteArray::fromStdString(back.subject), subject);
        // The files are compared and not the texts, because reading turns LF into CR LF. "a\n\n"
        // is saved with three line ends after the a, read back as "a\r\n\r\n" and saved with three
        // again.
        QCOMPARE(QByteArray::fromStdString(MessageFileBytes(back.subject, back.text)),
                 QByteArray::fromStdString(saved));
    }
};

QTEST_APPLESS_MAIN(MessageFileTest)
#include "message_file.moc"
