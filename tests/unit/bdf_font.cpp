/*
 * Tests the way between bitmap strikes and BDF text: writing a strike as BDF, reading BDF back,
 * and making a strike from it. Most cases start from SmallBdf, whole or with one piece replaced,
 * and compare glyphs as rows of '#' and '.' so that a misplaced pixel shows in the failure
 * message. The rest build strikes by hand for emboldening and for the width arithmetic.
 */
#include <QtTest>

#include <limits>

#include "rules/eight_bit.h"
#include "tests/support/tiny_fon.h"
#include "tools/bdf_font.h"

namespace {

const ByteCharacters& EightBit() {
    return EightBitCharacters();
}

// A 4-wide, 6-high font (ascent 5, descent 1) with an 'A', a '?' as its default
// and a euro sign.
const char* SmallBdf = R"(STARTFONT 2.1
FONT -x-Small-Medium-R-Normal--6-60-75-75-C-40-ISO10646-1
SIZE 6 75 75
FONTBOUNDINGBOX 4 6 0 -1
STARTPROPERTIES 4
FAMILY_NAME "Small ""Test"""
FONT_ASCENT 5
FONT_DESCENT 1
DEFAULT_CHAR 63
ENDPROPERTIES
CHARS 3
STARTCHAR A
ENCODING 65
SWIDTH 666 0
DWIDTH 4 0
BBX 3 5 0 0
BITMAP
40
A0
E0
A0
A0
ENDCHAR
STARTCHAR question
ENCODING 63
DWIDTH 4 0
BBX 2 2 1 3
BITMAP
C0
40
ENDCHAR
STARTCHAR Euro
ENCODING 8364
DWIDTH 4 0
BBX 4 3 0 -1
BITMAP
F0
80
F0
ENDCHAR
ENDFONT
)";

// Draws the whole cell, blank rows and columns included, so a glyph's place is compared along with
// its shape. The byte must have a glyph in the strike, as the pointer is used unchecked.
QStringList Rows(const FntStrike& s, int byte) {
    QStringList rows;
    const FntGlyph* g = s.glyph(byte);
    for (int y = 0; y < s.pixHeight; ++y) {
        QString row;
        for (int x = 0; x < g->width; ++x)
            row += g->pixel(x, y) ? '#' : '.';
        rows << row;
    }
    return rows;
}

} // namespace

class BdfFontTest : public QObject {
    Q_OBJECT
private slots:
    // Writes a strike as BDF and makes a strike of it again; the glyphs must come back bit for
    // bit.
    void strikeSurvivesBdf() {
        const FntStrike strike = TinyStrike(14, 8, "TarnVek");
        const ByteCharacters map = EightBit();
        const std::string bdf = StrikeToBdf(strike, map, "TarnVek");
        QVERIFY(bdf.find("FAMILY_NAME \"TarnVek\"") != std::string::npos);
        QVERIFY(bdf.find("PIXEL_SIZE 14\n") != std::string::npos);
        // Byte 0x80 is the euro sign in the 8-bit mapping.
        QVERIFY(bdf.find("ENCODING 8364\n") != std::string::npos);
        // Encodings are written as Unicode numbers, so the byte's own value, 128, must not appear.
        QVERIFY(bdf.find("ENCODING 128\n") == std::string::npos);

        const auto font = ReadBdf(bdf);
        QVERIFY(font);
        QCOMPARE(font->family, std::string("TarnVek"));
        QCOMPARE(font->ascent + font->descent, 14);
        StrikeOptions options;
        options.version = strike.version;
        const auto back = StrikeFromBdf(*font, map, options);
        QVERIFY(back);
        QCOMPARE(back->glyphs, strike.glyphs);
        QCOMPARE(back->ascent, strike.ascent);
        QCOMPARE(back->pixWidth, 8);
    }

    void glyphsPlacedInTheirCell() {
        const auto font = ReadBdf(SmallBdf);
        QVERIFY(font);
        QCOMPARE(font->family, std::string("Small \"Test\""));
        QCOMPARE(int(font->glyphs.size()), 3);
        StrikeOptions options;
        options.face = "TarnVek";
        const auto s = StrikeFromBdf(*font, EightBit(), options);
        QVERIFY(s);
        QCOMPARE(s->face, std::string("TarnVek"));
        QCOMPARE(s->pixHeight, 6);
        QCOMPARE(s->ascent, 5);
        // The box is 3 wide and 5 high on the baseline. Row 40 is binary 0100, drawn as ".#.", and
        // the advance of 4 adds the blank fourth column. The sixth row is the descent.
        QCOMPARE(Rows(*s, 'A'), QStringList({".#..", "#.#.", "###.", "#.#.", "#.#.", "...."}));
        // The box starts one row below the baseline, so its three rows fill the cell's last three.
        QCOMPARE(Rows(*s, 0x80), QStringList({"....", "....", "....", "####", "#...", "####"}));
        // A character the font lacks gets its default glyph, the blank a blank.
        QCOMPARE(Rows(*s, 'z'), QStringList({".##.", "..#.", "....", "....", "....", "...."}));
        QCOMPARE(s->glyph(' ')->width, 4);
        QCOMPARE(s->defaultChar, int('?'));
        QCOMPARE(s->breakChar, int(' '));
    }

    void tallerCellAddsBlankRows() {
        const auto font = ReadBdf(SmallBdf);
        StrikeOptions options;
        // Three rows more than the font's six: two go above, taking the ascent from 5 to 7, and
        // one below.
        options.height = 9;
        const auto s = StrikeFromBdf(*font, EightBit(), options);
        QVERIFY(s);
        QCOMPARE(s->pixHeight, 9);
        QCOMPARE(s->ascent, 7);
        QCOMPARE(s->internalLeading, 0);
        QCOMPARE(s->points, 7); // 9 pixels at 96 dpi
        QCOMPARE(Rows(*s, 'A'), QStringList({"....", "....", ".#..", "#.#.", "###.", "#.#.", "#.#.",
                                             "....", "...."}));
        // One row less than ascent and descent need: the strike is refused, not cropped.
        options.height = 5;
        QVERIFY(!StrikeFromBdf(*font, EightBit(), options));
    }

    void emboldenedOverstrikesOnePixel() {
        const auto font = ReadBdf(SmallBdf);
        const auto plain = StrikeFromBdf(*font, EightBit(), StrikeOptions{});
        const FntStrike bold = EmboldenedStrike(*plain);
        QCOMPARE(bold.weight, 700);
        QCOMPARE(bold.pixWidth, 5);
        // Each row is combined with itself moved one pixel right: "#.#." becomes "####.", in a
        // cell that grows from 4 to 5 columns.
        QCOMPARE(Rows(bold, 'A'),
                 QStringList({".##..", "####.", "####.", "####.", "####.", "....."}));
        QCOMPARE(bold.glyph(0x80)->width, 5);
        QVERIFY(StrikeToBdf(bold, EightBit(), "Small").find("WEIGHT_NAME \"Bold\"") !=
                std::string::npos);
    }

    // Each pixel a square: the glyph, its place in the cell and its advance.
    void scaledTwice() {
        const auto font = ScaledBdf(*ReadBdf(SmallBdf), 2);
        QVERIFY(font);
        QCOMPARE(font->ascent, 10);
        QCOMPARE(font->descent, 2);
        const auto strike = StrikeFromBdf(*font, EightBit(), StrikeOptions{});
        QVERIFY(strike);
        QCOMPARE(strike->pixWidth, 8);
        // The 2 by 2 box at 1, 3 becomes 4 by 4 at 2, 6. Its top is 6 + 4 = 10 rows above the
        // baseline, which is the ascent, so it begins in the first row and covers columns 2 to 5.
        QCOMPARE(Rows(*strike, '?'), QStringList({"..####..", "..####..", "....##..", "....##..",
                                                  "........", "........", "........", "........",
                                                  "........", "........", "........", "........"}));
        QVERIFY(!ScaledBdf(*ReadBdf(SmallBdf), 9));
    }

    // In a proportional strike a glyph whose last column is blank takes the
    // overstrike there and keeps its advance; one with ink there grows.
    void emboldenedKeepsProportionalSpacing() {
        FntStrike plain;
        plain.pixHeight = 2;
        plain.firstChar = 'X';
        plain.lastChar = 'Y';
        // X is 4 wide with rows "#.#." and ".#..", its last column blank; Y is 3 wide with "..#"
        // twice, its last column inked. Only Y therefore grows, to 4.
        plain.glyphs = {FntGlyph{4, std::string("\xA0\x40", 2)},
                        FntGlyph{3, std::string("\x20\x20", 2)}};
        const FntStrike bold = EmboldenedStrike(plain);
        QCOMPARE(Rows(bold, 'X'), QStringList({"####", ".##."}));
        QCOMPARE(Rows(bold, 'Y'), QStringList({"..##", "..##"}));
    }

    // The overstrike carries across byte boundaries, and bits a file leaves
    // past a glyph's width are no ink.
    void emboldenedAcrossBytes() {
        FntStrike plain;
        plain.pixHeight = 2;
        plain.firstChar = plain.lastChar = 'X';
        // Nine pixels take two bytes a row. In the second row, 01 inks pixel 7, whose overstrike
        // falls on pixel 8 in the next byte; of 7F only the top bit, a zero, lies within the
        // width, so the other seven must not show.
        plain.glyphs = {FntGlyph{9, std::string("\x81\x80\x01\x7F", 4)}};
        const FntStrike bold = EmboldenedStrike(plain);
        QCOMPARE(Rows(bold, 'X'), QStringList({"##.....###", ".......##."}));
    }

    void brokenBdfRefused_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray good(SmallBdf);
        QTest::newRow("not bdf") << QByteArray("hello");
        QTest::newRow("no end") << good.left(good.indexOf("ENDFONT"));
        // Leaves the 'A' four bitmap rows where its box declares five.
        QTest::newRow("bitmap cut short")
            << QByteArray(good).replace("A0\nA0\nENDCHAR", "A0\nENDCHAR");
        // QByteArray::replace() changes the array it is called on, so each row edits a copy and
        // the shared text stays whole.
        QTest::newRow("absurd box") << QByteArray(good).replace("BBX 3 5 0 0", "BBX 3 99999 0 0");
        QTest::newRow("bad hex") << QByteArray(good).replace("E0\n", "EZ\n");
    }
    void brokenBdfRefused() {
        QFETCH(QByteArray, text);
        QVERIFY(!ReadBdf(text.toStdString()));
    }

    // The scalable width of a glyph, as both written forms give it, for any
    // size a header may claim.
    void scalableWidth_data() {
        // The expected values are width * 72000 / (points * resolution), rounded down: 8 * 72000 /
        // (9 * 96) = 666.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<qint64>("swidth");
        QTest::newRow("9 pt at 96 dpi") << 8 << 9 << 96 << qint64(666);
        // With no points there is nothing to divide by; the result is then 1000 for each pixel of
        // width.
        QTest::newRow("no size given") << 8 << 0 << 96 << qint64(8000);
        QTest::newRow("largest header values") << 256 << 65535 << 65535 << qint64(0);
        // 46341 squared is 2147488281, just above the largest 32-bit int. The dividend, 65535 *
        // 72000, does not fit one either, and the quotient is 2.
        QTest::newRow("product just past an int") << 65535 << 46341 << 46341 << qint64(2);
    }
    void scalableWidth() {
        QFETCH(int, width);
        QFETCH(int, points);
        QFETCH(int, resolution);
        QFETCH(qint64, swidth);
        QCOMPARE(qint64(ScalableWidth(width, points, resolution)), swidth);
        FntStrike s = TinyStrike(12, 8, "Huge");
        s.points = points;
        s.vertRes = s.horizRes = resolution;
        // The glyph list starts at firstChar, so 'A' is entry 65 - 32 = 33. The width is held to
        // 256 here, and the bits are sized anew to match it: 32 bytes a row for 256 pixels, over
        // 12 rows.
        s.glyphs['A' - s.firstChar].width = std::min(width, 256);
        s.glyphs['A' - s.firstChar].bits.assign(
            std::size_t((s.glyphs['A' - s.firstChar].width + 7) / 8 * 12), '\0');
        // A strike of no size in points is given one by its height.
        if (width <= 256 && points > 0)
            QVERIFY(StrikeToBdf(s, EightBit(), "Huge")
                        .find("SWIDTH " + std::to_string(swidth) + " 0\n") != std::string::npos);
    }

    // Numbers far outside any font's grid read without overflow: the font is
    // read or refused as with merely large ones.
    void extremeNumbers_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reads");
        const QByteArray good(SmallBdf);
        const QByteArray most = QByteArray::number(std::numeric_limits<long>::max());
        const QByteArray least = QByteArray::number(std::numeric_limits<long>::min());
        // Without these two properties the ascent and descent have to come from the bounding box,
        // which the first two rows then make extreme. The text is taken by value, so the shared
        // copy is not edited.
        const auto without = [&](QByteArray text) {
            return text.replace("FONT_ASCENT 5\n", "").replace("FONT_DESCENT 1\n", "");
        };
        QTest::newRow("bounding box from the top")
            << without(good).replace("FONTBOUNDINGBOX 4 6 0 -1",
                                     "FONTBOUNDINGBOX 4 " + most + " 0 " + most)
            << false;
        // Negating the smallest long does not fit a long, so the descent cannot be had by a plain
        // change of sign.
        QTest::newRow("bounding box from the bottom")
            << without(good).replace("FONTBOUNDINGBOX 4 6 0 -1", "FONTBOUNDINGBOX 4 6 0 " + least)
            << false;
        QTest::newRow("ascent and descent")
            << QByteArray(good)
                   .replace("FONT_ASCENT 5", "FONT_ASCENT " + most)
                   .replace("FONT_DESCENT 1", "FONT_DESCENT " + most)
            << true;
        QTest::newRow("glyph far right and up")
            << QByteArray(good).replace("BBX 3 5 0 0", "BBX 3 5 " + most + " " + most) << true;
        QTest::newRow("glyph far left and down")
            << QByteArray(good).replace("BBX 3 5 0 0", "BBX 3 5 " + least + " " + least) << true;
        // All three glyphs have the same DWIDTH line; matching the start of the box line after it
        // confines the change to the 'A'.
        QTest::newRow("advance") << QByteArray(good).replace("DWIDTH 4 0\nBBX 3 5",
                                                             "DWIDTH " + most + " 0\nBBX 3 5")
                                 << true;
    }
    void extremeNumbers() {
        QFETCH(QByteArray, text);
        QFETCH(bool, reads);
        const auto font = ReadBdf(text.toStdString());
        QCOMPARE(bool(font), reads);
        if (!font)
            return;
        // A strike is made of it or refused, and whatever is drawn is inside its cell.
        const auto strike = StrikeFromBdf(*font, EightBit(), {});
        // Either outcome is accepted. When there is a strike, each glyph's bits must be exactly
        // its padded row length times the cell height, however far off its box was placed.
        if (strike)
            for (const FntGlyph& g : strike->glyphs)
                QCOMPARE(g.bits.size(), std::size_t((g.width + 7) / 8 * strike->pixHeight));
    }
};

// No application object is made: the tests work on text and glyph bits alone.
QTEST_APPLESS_MAIN(BdfFontTest)
#include "bdf_font.moc"
