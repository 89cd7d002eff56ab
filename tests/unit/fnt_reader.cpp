/*
 * Checks the reader of Windows bitmap fonts on .fon files and bare FNT resources. Sound input
 * comes from the project's writer, and from Wine's fonts where they are installed; broken input is
 * made by cutting, patching or assembling bytes. The helpers find the fields to patch by walking
 * the headers: the word at 0x3C leads to the NE header, its word at 0x24 to the resource table,
 * and a table entry to the font. Both outcomes matter: what is sound must come back equal, and
 * what is damaged must be refused or give consistent strikes.
 */
#include <QtTest>

#include <QDir>
#include <QFile>

#include <random>

#include "fonts/fnt_reader.h"
#include "tests/support/tiny_fon.h"
#include "tools/fon_writer.h"

namespace {

// One bare FNT resource read as the program reads a font file.
std::optional<FntStrike> ReadFntResource(std::string_view bytes) {
    auto strikes = ReadFonFile(bytes);
    // A file with several strikes counts as a failure too, so a caller gets exactly one strike or
    // nothing.
    if (!strikes || strikes->size() != 1)
        return std::nullopt;
    return std::move(strikes->front());
}

// Writes low byte first, as these formats store numbers: 0x8008 becomes 08 80. It overwrites in
// place, so at + 1 must already lie inside the string.
void Put16(std::string& s, std::size_t at, unsigned v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, std::size_t at, std::uint32_t v) {
    Put16(s, at, v & 0xFFFF);
    Put16(s, at + 2, v >> 16);
}
// Without the casts a byte of 0x80 or more could be negative as a char and would set all the
// higher bits of the result.
unsigned Get16(const std::string& s, std::size_t at) {
    return static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8;
}

// Where the first FONT resource of a .fon made by the writer starts.
std::size_t FirstFontAt(const std::string& fon) {
    const std::size_t ne = Get16(fon, 0x3C);
    // The word at 0x24 counts from the start of the NE header, not of the file, so ne is added.
    const std::size_t table = ne + Get16(fon, ne + 0x24);
    // Places in the table are in units of 1 << shift bytes. The sum below skips the shift word
    // (2), the directory block's header (8) and its one entry (12), then the font block's header
    // (8), and so lands on the first font's place.
    const unsigned shift = Get16(fon, table);
    // The writer puts the directory first (one entry), then the fonts.
    return static_cast<std::size_t>(Get16(fon, table + 2 + 8 + 12 + 8)) << shift;
}

// An NE file whose resource table lists `count` FONT resources, all of them the
// same bytes: named by the same place and length, or (distinct) each with a
// length of its own, running on into the padding after the font.
std::string NeWithRepeatedFont(const std::string& font, unsigned count, bool distinct = false) {
    std::string out(0x40, '\0');
    out[0] = 'M';
    out[1] = 'Z';
    // The MZ header takes the first 0x40 bytes and the NE header the next 0x40. The table follows
    // at 0x80, the base of the entry offsets below.
    Put32(out, 0x3C, 0x40);
    std::string ne(0x40, '\0');
    ne[0] = 'N';
    ne[1] = 'E';
    Put16(ne, 0x24, 0x40);
    // Room for the shift word, one block header, 12 bytes for each entry, and a final zero word
    // that ends the list of types.
    std::string table(2 + 8 + 12 * count + 2, '\0');
    Put16(table, 0, 4);
    // The high bit marks a type given by number, and 8 is the number of FONT resources.
    Put16(table, 2, 0x8008);
    Put16(table, 4, count);
    out += ne + table;
    // The font must start on a 16-byte unit, since entries cannot name other places. With one
    // entry the size is 152 and 8 bytes are added; the outer remainder gives 0 when the size
    // already fits.
    out.append((16 - out.size() % 16) % 16, '\0');
    const std::size_t at = out.size();
    for (unsigned i = 0; i < count; ++i) {
        // Lengths are rounded up to whole units: 100 bytes make 7. If distinct, the entries then
        // claim 7, 8, 9 and so on, so no two are alike.
        const unsigned units = static_cast<unsigned>((font.size() + 15) >> 4) + (distinct ? i : 0);
        // All entries name the same place. Even with 60000 of them the font starts at byte 720144,
        // unit 45009, which still fits the 16-bit field.
        Put16(out, 0x80 + 2 + 8 + 12 * i, static_cast<unsigned>(at >> 4));
        Put16(out, 0x80 + 2 + 8 + 12 * i + 2, units);
    }
    out += font;
    out.append((16 - out.size() % 16) % 16, '\0');
    // The last entry runs count - 1 units past the font, so this padding keeps every claimed
    // length inside the file.
    if (distinct)
        out.append(16 * std::size_t(count), '\0');
    return out;
}

QString WineFonts() {
    return QStringLiteral("/usr/share/wine/fonts");
}

// A file that cannot be opened gives an empty string, which the reader is expected to refuse, so
// the calling test fails rather than passes.
std::string ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

} // namespace

class FntReaderTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<std::vector<int>>("heights");
        QTest::newRow("v2, two heights") << 0x200 << std::vector<int>{10, 14};
        QTest::newRow("v3, three heights") << 0x300 << std::vector<int>{10, 12, 27};
        QTest::newRow("v3, one height") << 0x300 << std::vector<int>{16};
    }
    void roundTrip() {
        QFETCH(int, version);
        QFETCH(std::vector<int>, heights);
        const auto strikes = TinyStrikes(heights, "TarnVek", version);
        const auto read = ReadFonFile(WriteFonFile(strikes, "TARNVEK"));
        QVERIFY(read);
        // A mismatch ends the test here, so the loop can index both lists.
        QCOMPARE(read->size(), strikes.size());
        for (std::size_t i = 0; i < strikes.size(); ++i)
            QVERIFY((*read)[i] == strikes[i]);
    }

    void proportionalAndWideGlyphs() {
        FntStrike s = TinyStrike(12, 8, "Wide", 0x200);
        // A width of 0 in the strike marks a proportional font, whose glyphs have widths of their
        // own.
        s.pixWidth = 0;
        s.pitchAndFamily = 0x31;
        s.glyphs['A' - s.firstChar] = TinyStrike(12, 19, "Wide").glyphs['A' - s.firstChar];
        // A glyph of no width and no bits is allowed and must survive the trip.
        s.glyphs['B' - s.firstChar] = FntGlyph{0, {}};
        // The whole strike is compared below, so the widest glyph has to be entered by hand to
        // match the 19 pixels given to 'A'.
        s.maxWidth = 19;
        const auto read = ReadFonFile(WriteFonFile({s}, "WIDE"));
        QVERIFY(read);
        QVERIFY(read->front() == s);
        QCOMPARE(read->front().glyph('A')->width, 19);
        QCOMPARE(read->front().glyph('B')->width, 0);
    }

    void bareResource() {
        const FntStrike s = TinyStrike(10, 8, "Bare", 0x200);
        const std::string fnt = WriteFntResource(s);
        QCOMPARE(Get16(fnt, 0), 0x200u);
        QVERIFY(LooksLikeWindowsFont(fnt));
        const auto read = ReadFonFile(fnt);
        QVERIFY(read && read->size() == 1 && read->front() == s);
    }

    void versionTwoTooLargeBecomesThree() {
        // 224 glyphs of 64 by 64 pixels need offsets past 16 bits.
        const FntStrike s = TinyStrike(64, 64, "Large", 0x200);
        const std::string fnt = WriteFntResource(s);
        QCOMPARE(Get16(fnt, 0), 0x300u);
        const auto read = ReadFntResource(fnt);
        QVERIFY(read);
        // Only the glyphs are compared, since the version read back differs from the one asked
        // for.
        QCOMPARE(read->glyphs, s.glyphs);
    }

    void largeFilesAlignFurther() {
        // Six strikes of 96 by 96 pixels pass the 1 MB that 16-byte units reach.
        const std::vector<FntStrike> wide(6, TinyStrike(96, 96, "Large"));
        const std::string fon = WriteFonFile(wide, "LARGE");
        QVERIFY(fon.size() > (1u << 20));
        const auto read = ReadFonFile(fon);
        QVERIFY(read && *read == wide);
    }

    void everyTruncationRefused() {
        const std::string fon = TinyFon({10, 12}, "TarnVek", 0x200);
        QVERIFY(ReadFonFile(fon));
        // Every shorter length is tried, starting with the empty file. This needs the file's last
        // byte to matter to the reader; padding at the end that no length covers would make a
        // shortened file readable.
        for (std::size_t n = 0; n < fon.size(); ++n)
            QVERIFY2(!ReadFonFile(fon.substr(0, n)), qPrintable(QString::number(n)));
        const std::string fnt = WriteFntResource(TinyStrike(10, 8, "X"));
        for (std::size_t n = 0; n < fnt.size(); ++n)
            QVERIFY2(!ReadFntResource(fnt.substr(0, n)), qPrintable(QString::number(n)));
    }

    void corruptRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const std::string good = TinyFon({10, 14}, "TarnVek", 0x300);
        const std::size_t ne = Get16(good, 0x3C);
        const std::size_t table = ne + Get16(good, ne + 0x24);
        const std::size_t font = FirstFontAt(good);
        // Each change is made to a fresh copy, so a row has just its own damage.
        const auto patched = [&](auto change) {
            std::string s = good;
            change(s);
            return QByteArray::fromStdString(s);
        };
        QTest::newRow("NE offset past the end")
            << patched([&](std::string& s) { Put32(s, 0x3C, 0x7FFFFFF0); });
        QTest::newRow("no NE signature") << patched([&](std::string& s) { s[ne] = 'P'; });
        QTest::newRow("resource table past the end")
            << patched([&](std::string& s) { Put16(s, ne + 0x24, 0xFFF0); });
        // Shifting a 32-bit value by 40 is undefined in C++, so the reader must refuse the number
        // before using it.
        QTest::newRow("absurd alignment") << patched([&](std::string& s) { Put16(s, table, 40); });
        // The font block starts 22 bytes into the table, behind the directory block; its count is
        // the second word, at 24.
        QTest::newRow("resource count runs off")
            << patched([&](std::string& s) { Put16(s, table + 2 + 8 + 12 + 2, 0xFFFF); });
        QTest::newRow("resource past the end")
            << patched([&](std::string& s) { Put16(s, table + 2 + 8 + 12 + 8, 0xFFFF); });
        QTest::newRow("unknown FNT version")
            << patched([&](std::string& s) { Put16(s, font, 0x100); });
        QTest::newRow("zero height") << patched([&](std::string& s) { Put16(s, font + 88, 0); });
        QTest::newRow("absurd height")
            << patched([&](std::string& s) { Put16(s, font + 88, 0xFFFF); });
        // The byte at 96 is the last character and the one at 95 the first, so 0x10 turns the
        // range around and would give a negative glyph count.
        QTest::newRow("last char before first")
            << patched([&](std::string& s) { s[font + 96] = 0x10; });
        QTest::newRow("face name past the end")
            << patched([&](std::string& s) { Put32(s, font + 105, 0xFFFFFF00u); });
        // The glyph table starts at 148 with 6 bytes for each glyph, a 2-byte width and a 4-byte
        // offset. This is the sixth glyph, with 2 added to step over its width.
        QTest::newRow("glyph offset past the end")
            << patched([&](std::string& s) { Put32(s, font + 148 + 6 * 5 + 2, 0xFFFFFFF0u); });
        QTest::newRow("absurd glyph width")
            << patched([&](std::string& s) { Put16(s, font + 148 + 6 * 5, 0xFFFF); });
        QTest::newRow("empty") << QByteArray();
        // Too short to hold the word at 0x3C, so the length must be checked before following it.
        QTest::newRow("MZ alone") << QByteArray("MZ");
        QTest::newRow("text") << QByteArray("STARTFONT 2.1\n");
    }
    void corruptRefused() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!ReadFonFile(bytes.toStdString()));
    }

    // Random damage anywhere: the reader either refuses the file or gives
    // strikes whose every glyph holds the bytes its size calls for.
    void randomDamageIsSafe() {
        const std::string good[] = {TinyFon({10, 14}, "TarnVek", 0x200),
                                    TinyFon({10, 14}, "TarnVek", 0x300)};
        // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing
        // round can be repeated.
        std::mt19937 random(20241222);
        for (int round = 0; round < 3000; ++round) {
            std::string bad = good[round % 2];
            // One to eight bytes are changed. A change may hit the same byte twice or write the
            // value already there, so an undamaged file is a possible outcome.
            const int changes = 1 + int(random() % 8);
            for (int i = 0; i < changes; ++i)
                bad[random() % bad.size()] = static_cast<char>(random());
            const auto strikes = ReadFonFile(bad);
            if (!strikes)
                continue;
            for (const FntStrike& s : *strikes) {
                QCOMPARE(int(s.glyphs.size()), s.lastChar - s.firstChar + 1);
                // Rows are filled up to whole bytes: a glyph 10 pixels wide and 14 high needs 2 *
                // 14 = 28 bytes, and one of no width needs none.
                for (const FntGlyph& g : s.glyphs)
                    QCOMPARE(g.bits.size(), std::size_t((g.width + 7) / 8 * s.pixHeight));
            }
        }
    }

    void manySharedBitmapsRefused() {
        // Every glyph of a large strike points at one bitmap, and the resource
        // table names that strike many times: few bytes, a huge font once read.
        FntStrike big = TinyStrike(256, 256, "Big");
        // A single glyph is enough to obtain one bitmap of 256 / 8 * 256 = 8192 bytes; the table
        // that shares it is built by hand below.
        big.firstChar = big.lastChar = 'A';
        big.glyphs.resize(1);
        std::string fnt = WriteFntResource(big);
        const std::uint32_t bitmap = static_cast<unsigned char>(fnt[148 + 2]) |
                                     static_cast<unsigned char>(fnt[148 + 3]) << 8;
        fnt = fnt.substr(0, bitmap + 256 / 8 * 256);
        // The header now claims characters 0 to 255, so 256 glyphs are to be read.
        fnt[95] = 0;
        fnt[96] = static_cast<char>(0xFF);
        // The table gets 257 entries, one for each of the 256 characters and one to close it.
        std::string shared(148 + 6 * 257, '\0');
        shared.replace(0, 148, fnt, 0, 148);
        const std::size_t glyphAt = shared.size() + 8;
        shared += std::string(8, '\0') + fnt.substr(bitmap) + "Big";
        shared.push_back('\0');
        // The size field and the face offset must match the rebuilt bytes, or the strike would be
        // refused for them and not for its bulk. The name and its zero are the last 4 bytes.
        Put32(shared, 2, static_cast<std::uint32_t>(shared.size()));
        Put32(shared, 105, static_cast<std::uint32_t>(shared.size() - 4));
        for (int i = 0; i < 257; ++i) {
            Put16(shared, 148 + 6 * i, 256);
            Put32(shared, 148 + 6 * i + 2, static_cast<std::uint32_t>(glyphAt));
        }
        // Under 10 KB of file unfold to 256 * 8192 bytes, 2 MB of glyphs. One such strike is still
        // accepted, which shows that the refusal of two below comes from their total.
        QVERIFY(ReadFntResource(shared));
        QVERIFY(ReadFonFile(NeWithRepeatedFont(shared, 1, true)));
        QVERIFY(!ReadFonFile(NeWithRepeatedFont(shared, 2, true)));
    }

    // Crafted files that cost little to make: many resource entries, face
    // names without an end.
    void craftedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("strikes"); // 0: refused
        const std::string one = WriteFntResource(TinyStrike(10, 8, "One", 0x200));
        const auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
        // Entries with the same place and length count as one strike, so they do not use up the
        // limit on strikes.
        QTest::newRow("60000 entries naming one strike")
            << bytes(NeWithRepeatedFont(one, 60000)) << 1;
        QTest::newRow("as many distinct strikes as may be")
            << bytes(NeWithRepeatedFont(one, unsigned(FntMaxStrikes), true)) << int(FntMaxStrikes);
        QTest::newRow("one distinct strike more")
            << bytes(NeWithRepeatedFont(one, unsigned(FntMaxStrikes) + 1, true)) << 0;
        // The face name moved to the end of the resource, as long as may be.
        const auto withFace = [&](std::size_t length) {
            // The new name goes behind the old resource, and the size field is raised to cover it;
            // otherwise the name would lie outside the resource.
            std::string s = one + std::string(length, 'x') + '\0';
            Put32(s, 2, static_cast<std::uint32_t>(s.size()));
            Put32(s, 105, static_cast<std::uint32_t>(one.size()));
            return s;
        };
        // The limit includes the closing zero: with FntMaxFaceBytes letters the zero comes one
        // byte too late, and with one letter fewer it just fits.
        QTest::newRow("face name that does not end") << bytes(withFace(FntMaxFaceBytes)) << 0;
        QTest::newRow("longest face name") << bytes(withFace(FntMaxFaceBytes - 1)) << 1;
    }
    void craftedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, strikes);
        const auto read = ReadFonFile(bytes.toStdString());
        QCOMPARE(read ? int(read->size()) : 0, strikes);
    }

    void wineFonts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("charSet");
        QTest::addColumn<std::vector<int>>("heights");
        QTest::newRow("sserife") << "sserife.fon"
                                 << "MS Sans Serif" << 0 << std::vector<int>{13, 16, 20};
        QTest::newRow("sserifeg (1253)") << "sserifeg.fon"
                                         << "MS Sans Serif" << 161 << std::vector<int>{13, 16, 20};
        QTest::newRow("ssee1257") << "ssee1257.fon"
                                  << "MS Sans Serif" << 186 << std::vector<int>{13, 16, 20};
        QTest::newRow("couree (1250)") << "couree.fon"
                                       << "Courier" << 238 << std::vector<int>{13};
        QTest::newRow("smalle") << "smalle.fon"
                                << "Small Fonts" << 0 << std::vector<int>{11};
        // Two strikes of the same height are both kept, so height alone does not make a duplicate.
        QTest::newRow("svgasys") << "svgasys.fon"
                                 << "System" << 134 << std::vector<int>{16, 16};
    }
    void wineFonts() {
        QFETCH(QString, file);
        QFETCH(QString, face);
        QFETCH(int, charSet);
        QFETCH(std::vector<int>, heights);
        const QString path = WineFonts() + "/" + file;
        // Without the fonts the row is reported as skipped, not failed.
        if (!QFile::exists(path))
            QSKIP("this machine has no fonts-wine");
        const auto strikes = ReadFonFile(ReadAll(path));
        QVERIFY(strikes);
        // Checked before front() and the index below, which need as many strikes as there are
        // heights.
        QCOMPARE(int(strikes->size()), int(heights.size()));
        QCOMPARE(strikes->front().charSet, charSet);
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const FntStrike& s = (*strikes)[i];
            QCOMPARE(QString::fromStdString(s.face), face);
            QCOMPARE(s.pixHeight, heights[i]);
            QCOMPARE(s.version, 0x300);
            QCOMPARE(s.firstChar, 0x20);
            QCOMPARE(s.lastChar, 0xFF);
            QVERIFY(s.ascent > 0 && s.ascent <= s.pixHeight);
            // The blank is blank; a letter has ink; 'I' is no wider than 'W'.
            QVERIFY(s.glyph(' ')->bits.find_first_not_of('\0') == std::string::npos);
            QVERIFY(s.glyph('H')->bits.find_first_not_of('\0') != std::string::npos);
            QVERIFY(s.glyph('I')->width <= s.glyph('W')->width);
            // A width above 0 promises that all glyphs have it; proportional strikes, with 0, are
            // left out.
            if (s.pixWidth > 0) {
                for (const FntGlyph& g : s.glyphs)
                    QCOMPARE(g.width, s.pixWidth);
            }
        }
    }

    void everyWineFontReads() {
        // A missing directory gives an empty list as well, so that case ends in the skip below.
        const QStringList files = QDir(WineFonts()).entryList({"*.fon"}, QDir::Files);
        if (files.isEmpty())
            QSKIP("this machine has no fonts-wine");
        for (const QString& f : files)
            QVERIFY2(ReadFonFile(ReadAll(WineFonts() + "/" + f)), qPrintable(f));
    }
};

QTEST_APPLESS_MAIN(FntReaderTest)
#include "fnt_reader.moc"
