#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include "fonts/fnt_reader.h"
#include "platform/eight_bit.h"
#include "platform/fonts.h"
#include "platform/window_setup.h"
#include "tests/support/font_files.h"
#include "tests/support/program_folder.h"
#include "tests/support/tiny_fon.h"
#include "tools/bdf_font.h"
#include "tools/fon_writer.h"

namespace {

bool FamilyKnown(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The string drawn in the face at the strike's height, black on white, as
// exactly as many pixels as the glyphs cover.
QImage Render(const QString& family, const FntStrike& strike, const QString& text) {
    QFont font(family);
    font.setPixelSize(strike.pixHeight);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    QImage image(strike.pixWidth * int(text.size()), strike.pixHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, strike.ascent), text);
    return image;
}

// Where the image and the strike's glyphs for `bytes` differ, or empty.
QString Difference(const QImage& image, const FntStrike& strike, const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const FntGlyph* g = strike.glyph(static_cast<unsigned char>(bytes[i]));
        for (int y = 0; y < strike.pixHeight; ++y) {
            for (int x = 0; x < g->width; ++x) {
                const bool ink = qGray(image.pixel(int(i) * strike.pixWidth + x, y)) < 128;
                if (ink != g->pixel(x, y))
                    return QStringLiteral("glyph %1 at %2,%3").arg(i).arg(x).arg(y);
            }
        }
    }
    return {};
}

} // namespace

class TextFontTest : public QObject {
    Q_OBJECT
private slots:
    void fonRegistersAFaceThatDrawsItsGlyphs() {
        TestProgramFolder folder;
        const std::vector<int> heights{10, 14, 22};
        const std::string fon = TinyFon(heights, "TarnVek", 0x200);
        folder.write("tarnvek.fon", QByteArray::fromStdString(fon));
        QVERIFY(!FamilyKnown("TarnVek"));
        QCOMPARE(AddFontResource(folder.file("tarnvek.fon")), 3);
        QVERIFY(FamilyKnown("TARNVEK"));

        // The bytes as the program holds them: 0x80 and 0xE4 are the euro sign
        // and a-umlaut in its 8-bit mapping.
        const std::string bytes("AB\x80g\xE4 A");
        const QString text = FromEightBit(bytes);
        for (const FntStrike& strike : TinyStrikes(heights, "TarnVek")) {
            QFont font("TarnVek");
            font.setPixelSize(strike.pixHeight);
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("TarnVek"));
            QCOMPARE(QFontInfo(font).pixelSize(), strike.pixHeight);
            const QImage image = Render("TarnVek", strike, text);
            const QString diff = Difference(image, strike, bytes);
            QVERIFY2(diff.isEmpty(),
                     qPrintable(QString("height %1: %2").arg(strike.pixHeight).arg(diff)));
        }
    }

    // At start-up only the size asked for is registered; the others come when
    // asked for, and then draw as if they had been there all along.
    void onDemandRegistersEachSizeWhenAskedFor() {
        TestProgramFolder folder;
        const std::vector<int> heights{10, 14, 22};
        folder.write("ondemand.fon",
                     QByteArray::fromStdString(TinyFon(heights, "OnDemand", 0x300)));
        {
            FontRegistry fonts;
            QCOMPARE(fonts.AddFile(folder.file("ondemand.fon")), 3);
            QVERIFY(fonts.Knows("OnDemand"));
            QVERIFY(!FamilyKnown("OnDemand"));
            fonts.PrepareSize(QStringLiteral("OnDemand"), 13, false);
            QVERIFY(FamilyKnown("OnDemand"));
            QFont font("OnDemand");
            font.setPixelSize(22);
            QCOMPARE(QFontInfo(font).pixelSize(), 14);
            fonts.PrepareSize(QStringLiteral("ONDEMAND"), 21, false);
            const FntStrike strike = TinyStrikes(heights, "OnDemand").back();
            QCOMPARE(QFontInfo(font).pixelSize(), 22);
            const QString diff = Difference(Render("OnDemand", strike, "ABg"), strike, "ABg");
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
            // Another face's sizes are not touched.
            fonts.PrepareSize(QStringLiteral("TarnVek"), 10, false);
            font.setPixelSize(10);
            QCOMPARE(QFontInfo(font).pixelSize(), 14);
        }
        // What a registry registered goes with it.
        QVERIFY(!FamilyKnown("OnDemand"));
    }

    // A file that names one strike many times registers it once.
    void repeatedStrikeRegisteredOnce() {
        TestProgramFolder folder;
        std::vector<FntStrike> strikes(50, TinyStrike(12, 8, "Repeated"));
        folder.write("repeated.fon", QByteArray::fromStdString(WriteFonFile(strikes, "REPEATED")));
        FontRegistry fonts;
        QCOMPARE(fonts.AddFile(folder.file("repeated.fon")), 50);
        const int before = int(QFontDatabase::families().size());
        fonts.PrepareSize(QStringLiteral("Repeated"), 12, false);
        QCOMPARE(int(QFontDatabase::families().size()), before + 1);
        int registered = 0;
        for (int id = 0; id < 10000; ++id)
            registered += QFontDatabase::applicationFontFamilies(id).contains("Repeated");
        QCOMPARE(registered, 1);
    }

    void bdfIsRegisteredAsItIs() {
        TestProgramFolder folder;
        ByteCharacters latin1{};
        for (int b = 0; b < 256; ++b)
            latin1[std::size_t(b)] = char32_t(b);
        const FntStrike strike = TinyStrike(12, 8, "PlainBdf");
        folder.write("plain.bdf",
                     QByteArray::fromStdString(StrikeToBdf(strike, latin1, "PlainBdf")));
        QCOMPARE(AddFontResource(folder.file("plain.bdf")), 1);
        QVERIFY(FamilyKnown("PlainBdf"));
        const QString diff = Difference(Render("PlainBdf", strike, "ABg"), strike, "ABg");
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Where the free bitmap MS Sans Serif is installed, the windows get it, each
    // design size from the strike whose em it names, as they were laid out.
    void bitmapSansSerifServesTheWindows_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("em");        // pixels at 96 dpi
        QTest::addColumn<int>("cell");      // the strike's whole height
        QTest::addColumn<int>("boldExtra"); // pixels bold adds to "Hello"
        // The strikes of 13 and 16 pixels space their letters by a blank last
        // column, which the bold's overstrike fills; the 11-pixel one by a
        // blank first column, so its letters grow.
        QTest::newRow("8.25") << 8.25 << 11 << 13 << 4;
        QTest::newRow("9.75") << 9.75 << 13 << 16 << 0;
        QTest::newRow("12") << 12.0 << 16 << 20 << 0;
    }
    void bitmapSansSerifServesTheWindows() {
        QFETCH(double, points);
        QFETCH(int, em);
        QFETCH(int, cell);
        QFETCH(int, boldExtra);
        if (!QFile::exists("/usr/share/wine/fonts/sserife.fon"))
            QSKIP("this machine has no fonts-wine");
        if (TwipsPerPixel() != 15.0)
            QSKIP("the screen here is not 96 pixels per inch");
        FontRegistry fonts;
        QCOMPARE(fonts.DesignFace("MS Sans Serif"), QStringLiteral("MS Sans Serif"));
        const QFont font = fonts.DesignFont("MS Sans Serif", points);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontInfo(font).pixelSize(), em);
        QCOMPARE(QFontMetrics(font).height(), cell);
        // Bold, which the face lacks, is drawn overstruck, a glyph one pixel
        // wider only where the overstrike does not fit its spacing.
        const QFont bold = fonts.DesignFont("MS Sans Serif", points, true);
        QVERIFY(QFontInfo(bold).bold());
        QCOMPARE(QFontMetrics(bold).horizontalAdvance("Hello"),
                 QFontMetrics(font).horizontalAdvance("Hello") + boldExtra);
    }

    // The demo folder's font draws every byte the 8-bit mapping gives a
    // character, at every size; only the two blanks are blank.
    void demoFontDrawsEveryByte() {
        QFile file(QStringLiteral(BT_SOURCE_DIR "/examples/terminal/tarnvek.fon"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto strikes = ReadFonFile(file.readAll().toStdString());
        QVERIFY(strikes);
        QCOMPARE(int(strikes->size()), 6);
        QStringList blank;
        for (const FntStrike& s : *strikes) {
            for (int byte = 0x21; byte <= 0xFF; ++byte) {
                const QString character = FromEightBit(std::string(1, char(byte)));
                if (byte == 0xA0 || character.at(0).category() == QChar::Other_Control)
                    continue;
                const FntGlyph* g = s.glyph(byte);
                if (!g || g->bits.find_first_not_of('\0') == std::string::npos)
                    blank << QStringLiteral("%1 px: %2").arg(s.pixHeight).arg(byte, 2, 16);
            }
        }
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(", ")));
    }

    void unusableFilesAddNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        const std::string fon = TinyFon({10, 12}, "Broken", 0x300);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("no font here\r\n");
        QTest::newRow("truncated fon") << QByteArray::fromStdString(fon.substr(0, fon.size() - 40));
        QTest::newRow("fon with its NE signature gone")
            << QByteArray::fromStdString(std::string(fon).replace(0x40, 2, "XX"));
    }
    void unusableFilesAddNothing() {
        QFETCH(QByteArray, bytes);
        TestProgramFolder folder;
        folder.write("bad.fon", bytes);
        QCOMPARE(AddFontResource(folder.file("bad.fon")), 0);
        QVERIFY(!FamilyKnown("Broken"));
    }

    void missingFileAddsNothing() {
        TestProgramFolder folder;
        QCOMPARE(AddFontResource(folder.file("tarnvek.fon")), 0);
    }

    // The font engine's own reader of .fon files, asked by glyph index since it
    // offers no character map, agrees with ours: on real files, and on the
    // files our writer makes.
    void fonAgreesWithTheFontEngine_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("inkedAtLeast");
        for (const char* file : {"sserife.fon", "coure.fon", "smallee.fon", "vgafix.fon"}) {
            QFile f(QStringLiteral("/usr/share/wine/fonts/") + file);
            if (f.open(QIODevice::ReadOnly))
                QTest::newRow(file) << f.readAll() << 150;
        }
        QTest::newRow("written, v2") << QByteArray::fromStdString(TinyFon({12}, "T", 0x200)) << 5;
        QTest::newRow("written, v3")
            << QByteArray::fromStdString(TinyFon({27, 10}, "T", 0x300)) << 5;
    }
    void fonAgreesWithTheFontEngine() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, inkedAtLeast);
        const auto strikes = ReadFonFile(bytes.toStdString());
        QVERIFY(strikes);
        const FntStrike& s = strikes->front();
        QRawFont raw(bytes, s.pixHeight, QFont::PreferNoHinting);
        QVERIFY(raw.isValid());
        int inked = 0;
        for (int byte = s.firstChar; byte <= s.lastChar; ++byte) {
            // The engine numbers glyphs from the first byte, after its default glyph.
            const quint32 index = quint32(byte - s.firstChar + 1);
            const FntGlyph* g = s.glyph(byte);
            const QPointF advance = raw.advancesForGlyphIndexes({index}).value(0);
            QCOMPARE(qRound(advance.x()), g->width);
            const QImage alpha = raw.alphaMapForGlyph(index, QRawFont::PixelAntialiasing);
            int ours = 0;
            for (int y = 0; y < s.pixHeight; ++y)
                for (int x = 0; x < g->width; ++x)
                    ours += g->pixel(x, y);
            int theirs = 0;
            for (int y = 0; y < alpha.height(); ++y)
                for (int x = 0; x < alpha.width(); ++x)
                    theirs += qAlpha(alpha.pixel(x, y)) > 127 || qGray(alpha.pixel(x, y)) > 127;
            inked += ours > 0;
            QVERIFY2(ours == theirs,
                     qPrintable(QString("byte %1: %2 against %3").arg(byte).arg(ours).arg(theirs)));
        }
        QVERIFY(inked >= inkedAtLeast);
    }
};

QTEST_MAIN(TextFontTest)
#include "text_font.moc"
