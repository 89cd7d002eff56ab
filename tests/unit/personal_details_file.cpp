/*
 * Checks how a file of "$KEY = value" lines is read into a record of personal details. Each row
 * pairs the file's bytes with the record expected, which Details() builds from just the fields
 * that matter. The test turns both records into text with Show() and compares the texts. Keys must
 * match exactly, and lines that match none are passed over.
 */
#include <QtTest>

#include <initializer_list>
#include <utility>

#include "rules/personal_details_file.h"

using R = PersonalDetailsRecord;
using Field = std::string R::*;
// Lets Qt carry the record in a test table, as addColumn<R>() and QFETCH(R, ...) need. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(R)

namespace {
// Fields left out of the list keep the record's defaults, so a row also checks that reading did
// not touch them.
R Details(std::initializer_list<std::pair<Field, const char*>> values) {
    R r;
    for (const auto& [field, value] : values)
        r.*field = value;
    return r;
}

// All eight fields in one line, so a failure shows which field differs.
QByteArray Show(const R& r) {
    QByteArray out;
    // A field missing from this list is not compared, so one added to the record must be added
    // here too. The brackets make blanks at the end of a value visible.
    for (Field f : {&R::ProgramVersion, &R::FirstName, &R::SecondName, &R::MyCall, &R::Qth, &R::Qra,
                    &R::Wab, &R::Bbs})
        out += "[" + QByteArray::fromStdString(r.*f) + "]";
    return out;
}
} // namespace

class PersonalDetailsFileTest : public QObject {
    Q_OBJECT
private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<R>("details");

        QTest::newRow("every key")
            << QByteArray("$PROGRAM_VERSION = 1.20\r\n$1STNAME = Ann\r\n$2NDNAME = Lee\r\n"
                          "$MYCALL = Q0XYZ\r\n$QTH = Hilltop\r\n$QRA = JO01\r\n$WAB = TQ12\r\n"
                          "$BBS = Q0BBS\r\n")
            << Details({{&R::ProgramVersion, "1.20"},
                        {&R::FirstName, "Ann"},
                        {&R::SecondName, "Lee"},
                        {&R::MyCall, "Q0XYZ"},
                        {&R::Qth, "Hilltop"},
                        {&R::Qra, "JO01"},
                        {&R::Wab, "TQ12"},
                        {&R::Bbs, "Q0BBS"}});
        QTest::newRow("empty file") << QByteArray("") << R{};
        // The key runs up to the equals sign and the one character after it is skipped unread,
        // normally a blank. Here that character is the Q, which leaves 0XYZ.
        QTest::newRow("no blank loses first char")
            << QByteArray("$MYCALL =Q0XYZ\r\n") << Details({{&R::MyCall, "0XYZ"}});
        QTest::newRow("key and one blank")
            << QByteArray("$QTH = \r\n$QRA = B\r\n") << Details({{&R::Qra, "B"}});
        // Just that one character is dropped; blanks at the end belong to the value.
        QTest::newRow("trailing blanks kept")
            << QByteArray("$QTH = Far away  \r\n") << Details({{&R::Qth, "Far away  "}});
        QTest::newRow("lower case key") << QByteArray("$mycall = Q0XYZ\r\n") << R{};
        QTest::newRow("two blanks before =") << QByteArray("$MYCALL  = Q0XYZ\r\n") << R{};
        QTest::newRow("no blank before =") << QByteArray("$MYCALL= Q0XYZ\r\n") << R{};
        // $BBS must be followed directly by " =", so a longer key that begins the same way does
        // not fill Bbs.
        QTest::newRow("longer key matches none") << QByteArray("$BBS_PROMPT = >\r\n") << R{};
        QTest::newRow("other lines ignored")
            << QByteArray("# my details\r\n\r\n$WAB = TQ12\r\nrandom\r\n")
            << Details({{&R::Wab, "TQ12"}});
        // Lines are applied in order and a later one overwrites the field, even with an empty
        // value, as the next row shows when the bare $QTH = wipes out Old.
        QTest::newRow("last line of a key wins")
            << QByteArray("$QRA = A\r\n$QRA = B\r\n") << Details({{&R::Qra, "B"}});
        // A key with nothing after it empties its field; the lines after it still count.
        QTest::newRow("bare key does not end reading")
            << QByteArray("$QTH = Old\r\n$QTH =\r\n$BBS = Q0BBS\r\n")
            << Details({{&R::Bbs, "Q0BBS"}});
        QTest::newRow("lf only") << QByteArray("$QTH = A\n$QRA = B\n")
                                 << Details({{&R::Qth, "A"}, {&R::Qra, "B"}});
        QTest::newRow("cr only, no final end")
            << QByteArray("$QTH = A\r$QRA = B") << Details({{&R::Qth, "A"}, {&R::Qra, "B"}});
        QTest::newRow("high bytes") << QByteArray("$1STNAME = J\xF6rg\xA0\r\n")
                                    << Details({{&R::FirstName, "J\xF6rg\xA0"}});
    }
    void read() {
        QFETCH(QByteArray, bytes);
        QFETCH(R, details);
        QCOMPARE(Show(PersonalDetailsFromFile(bytes.toStdString())), Show(details));
    }
};

QTEST_APPLESS_MAIN(PersonalDetailsFileTest)
#include "personal_details_file.moc"
