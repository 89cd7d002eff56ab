/*
 * Checks how $ words in a line or a signature file are replaced by operator details and clock
 * values. Each test builds a table with MakePlaceholderTable from a record, a clock reading, a
 * month name and a zone, then expands text with it and compares the bytes. Qt Test runs a slot
 * once for each row that the slot of the same name ending in _data adds. Many expected texts come
 * from the shared Moment and Operator() values, so a change to either one breaks rows far away
 * from it.
 */
#include <QtTest>

#include "rules/placeholders.h"

using R = PersonalDetailsRecord;
// addColumn<R> and QFETCH carry R inside a QVariant, which needs this registration. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(R)

namespace {
// 9 March 2001 at 14:05:07.
constexpr ClockReading Moment{
    .year = 2001, .month = 3, .day = 9, .hour = 14, .minute = 5, .second = 7};

// The fields set here all differ, so a placeholder wired to the wrong field shows up as a wrong
// text.
R Operator() {
    return {.ProgramVersion = "V1.20",
            .FirstName = "Ann",
            .SecondName = "Lee",
            .MyCall = "Q0XYZ",
            .Qth = "Delft",
            .Qra = "JO22DA",
            .Wab = "TQ12",
            .Bbs = "Q0BBS"};
}

// Copies Operator() and replaces one member through a pointer to member, so a row changes a single
// value and the others keep their usual text.
R With(std::string R::*field, const char* value) {
    R r = Operator();
    r.*field = value;
    return r;
}

// Builds a fresh table for each call. Mar and UTC are the texts that $MMM and $TZ give in the rows
// of scan_data().
std::string Expand(const R& details, std::string_view line) {
    return ExpandPlaceholders(line, MakePlaceholderTable(details, Moment, "Mar", "UTC"));
}
} // namespace

class PlaceholdersTest : public QObject {
    Q_OBJECT
private slots:
    // The column names and types must match the QFETCH lines in scan(). Lines are held as
    // QByteArray so that 8-bit values are compared without any text decoding.
    void scan_data() {
        QTest::addColumn<R>("details");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("expected");

        // The upper and lower case spelling give the same value. The one-digit numbers in Moment
        // show the padding: day 9 gives 09 and minute 5 gives 05. Minutes are $NN, since $MM gives
        // the month.
        const struct {
            const char* upper;
            const char* lower;
            const char* value;
        } every[] = {
            {"$MYCALL", "$mycall", "Q0XYZ"},
            {"$VERSION", "$version", "V1.20"},
            {"$1STNAME", "$1stname", "Ann"},
            {"$2NDNAME", "$2ndname", "Lee"},
            {"$HH", "$hh", "14"},
            {"$NN", "$nn", "05"},
            {"$SS", "$ss", "07"},
            {"$DD", "$dd", "09"},
            {"$MMM", "$mmm", "Mar"},
            {"$MM", "$mm", "03"},
            {"$YYYY", "$yyyy", "2001"},
            {"$YY", "$yy", "01"},
            {"$QTH", "$qth", "Delft"},
            {"$QRA", "$qra", "JO22DA"},
            {"$WAB", "$wab", "TQ12"},
            {"$BBS", "$bbs", "Q0BBS"},
            {"$TZ", "$tz", "UTC"},
        };
        // Adds two rows for each entry, 34 in all. addRow takes a printf format, so the
        // placeholder goes in as an argument and not as the format itself.
        for (const auto& p : every) {
            // Text on both sides stays as it is.
            QTest::addRow("%s", p.upper)
                << Operator() << QByteArray("<") + p.upper + ">" << QByteArray("<") + p.value + ">";
            QTest::addRow("%s", p.lower)
                << Operator() << QByteArray("<") + p.lower + ">" << QByteArray("<") + p.value + ">";
        }

        QTest::newRow("mixed case is text")
            << Operator() << QByteArray("$MyCall $Qth $Hh") << QByteArray("$MyCall $Qth $Hh");
        // The longer name wins where two would fit. $MMMM is $MMM and an M, so MarM; taking $MM
        // first would give 03MM. In the same way $YYYYY gives 2001Y and not 01YYY.
        QTest::newRow("$MMMM") << Operator() << QByteArray("$MMMM") << QByteArray("MarM");
        QTest::newRow("$YYYYY") << Operator() << QByteArray("$YYYYY") << QByteArray("2001Y");
        // A name needs no word end after it: $BBS is replaced and _PROMPT stays as text.
        QTest::newRow("$BBS_PROMPT")
            << Operator() << QByteArray("$BBS_PROMPT") << QByteArray("Q0BBS_PROMPT");
        QTest::newRow("lone $") << Operator() << QByteArray("cost $ 5") << QByteArray("cost $ 5");
        QTest::newRow("trailing $") << Operator() << QByteArray("$QTH$") << QByteArray("Delft$");
        // The first $ of $$QRA starts no placeholder and is copied alone. The scan then goes on at
        // the second $, where $QRA does match.
        QTest::newRow("unknown word")
            << Operator() << QByteArray("$FOO $$QRA") << QByteArray("$FOO $JO22DA");
        // The line ends one letter before $MYCALL is complete, so what is there stays as text.
        QTest::newRow("short end never matches")
            << Operator() << QByteArray("end $MYCAL") << QByteArray("end $MYCAL");
        QTest::newRow("empty line") << Operator() << QByteArray("") << QByteArray("");
        QTest::newRow("numeric date and time")
            << Operator() << QByteArray("$DD/$MM/$YY $HH:$NN:$SS")
            << QByteArray("09/03/01 14:05:07");
        QTest::newRow("long date")
            << Operator() << QByteArray("$dd $mmm $yyyy") << QByteArray("09 Mar 2001");
        QTest::newRow("any length call")
            << With(&R::MyCall, "Q0VERYLONGCALL") << QByteArray("$MYCALL/P de")
            << QByteArray("Q0VERYLONGCALL/P de");
        QTest::newRow("5 and 6 characters")
            << With(&R::Qth, "Delft") << QByteArray("$QTH $QRA") << QByteArray("Delft JO22DA");
        // Long values never push a later placeholder out of reach.
        QTest::newRow("10-character qth") << With(&R::Qth, "Rotterdam!") << QByteArray("$QTH $QRA")
                                          << QByteArray("Rotterdam! JO22DA");
        // An empty value takes nothing after it along.
        QTest::newRow("empty qth")
            << With(&R::Qth, "") << QByteArray("$QTH$QRA") << QByteArray("JO22DA");
        QTest::newRow("empty values")
            << R{} << QByteArray("[$MYCALL][$qth][$BBS]") << QByteArray("[][][]");
        // A value is put in as it is, never read as placeholders itself.
        QTest::newRow("value holding a placeholder")
            << With(&R::Qth, "$HH near $mycall") << QByteArray("QTH $QTH at $HH")
            << QByteArray("QTH $HH near $mycall at 14");
        // The value $ lands right before the QRA left in the line, and together they look like
        // $QRA. A second pass over the result would wrongly turn them into JO22DA.
        QTest::newRow("value holding $ before the next")
            << With(&R::Qth, "$") << QByteArray("$QTHQRA") << QByteArray("$QRA");
        // A hex escape takes in all hex digits that follow it, so the next character matters in
        // these literals: r ends \xF6, and $ or J ends \xA0.
        QTest::newRow("high bytes")
            << With(&R::FirstName, "J\xF6rg") << QByteArray("\xA0$1stname\xFF")
            << QByteArray("\xA0J\xF6rg\xFF");
    }
    // The std::string result is turned into a QByteArray because QCOMPARE wants the same type on
    // both sides.
    void scan() {
        QFETCH(R, details);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(Expand(details, line.toStdString())), expected);
    }

    // The cut counts bytes: the four bytes of the 8-bit row keep their first three, E4 among them.
    // A shorter name such as M3 is neither padded nor refused.
    void monthNameCutToThree_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("three") << QByteArray("Mar") << QByteArray("Mar");
        QTest::newRow("longer") << QByteArray("Sept.") << QByteArray("Sep");
        QTest::newRow("shorter") << QByteArray("M3") << QByteArray("M3");
        QTest::newRow("8-bit") << QByteArray("M\xE4rz") << QByteArray("M\xE4r");
    }
    // Both spellings are expanded in one line, so the cut name is expected twice: Sept. gives
    // Sep.Sep.
    void monthNameCutToThree() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, expected);
        // An empty record will do here, as the line holds month placeholders and nothing from the
        // operator.
        const PlaceholderTable table = MakePlaceholderTable({}, Moment, name.toStdString(), "");
        QCOMPARE(QByteArray::fromStdString(ExpandPlaceholders("$MMM.$mmm", table)),
                 expected + "." + expected);
    }

    // A year below 1000 is padded to four digits, so 987 gives 0987, and $YY is its last two
    // digits, 87.
    void fourDigitYear() {
        const ClockReading early{.year = 987, .month = 12, .day = 31};
        const PlaceholderTable table = MakePlaceholderTable({}, early, "Dec", "");
        QCOMPARE(ExpandPlaceholders("$YYYY $YY $MM $DD", table), std::string("0987 87 12 31"));
    }

    // Each line of a signature comes out with CR LF, whichever line end the file used. An empty
    // file has no lines and so gives no text at all.
    void signature_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty file") << QByteArray("") << QByteArray("");
        QTest::newRow("every line ends with CR LF")
            << QByteArray("73 $MYCALL\r\nde $1STNAME\r\n") << QByteArray("73 Q0XYZ\r\nde Ann\r\n");
        QTest::newRow("blank lines kept")
            << QByteArray("a\r\n\r\n\r\nb\r\n") << QByteArray("a\r\n\r\n\r\nb\r\n");
        // The last line gains a CR LF although the file has none there.
        QTest::newRow("unterminated last line")
            << QByteArray("a\r\n$QRA") << QByteArray("a\r\nJO22DA\r\n");
        // A lone LF and a lone CR each end a line, and the unfinished c is closed as well.
        QTest::newRow("lf and cr files") << QByteArray("a\nb\rc") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("one blank line") << QByteArray("\r\n") << QByteArray("\r\n");
    }
    void signature() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, expected);
        const PlaceholderTable table = MakePlaceholderTable(Operator(), Moment, "Mar", "UTC");
        QCOMPARE(QByteArray::fromStdString(SignatureText(file.toStdString(), table)), expected);
    }
};

QTEST_APPLESS_MAIN(PlaceholdersTest)
#include "placeholders.moc"
