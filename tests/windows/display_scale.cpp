#include <QtTest>

#include <cmath>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {
const QString kPictures = QStringLiteral(BT_WINDOW_PICTURES);
const QStringList kWindows{"FrmMain",   "newcall", "sigform", "RE_EDIT",
                           "deletemes", "about",   "wiz1",    "WIZ2"};

bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry :
         source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

std::vector<QRect> ReadRects(const QString& path) {
    std::vector<QRect> rects;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return rects;
    while (!file.atEnd()) {
        const QList<QByteArray> n = file.readLine().simplified().split(' ');
        if (n.size() == 4)
            rects.emplace_back(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
    }
    return rects;
}

bool Inside(const std::vector<QRect>& rects, QPoint p, int margin = 0) {
    for (const QRect& r : rects)
        if (r.adjusted(-margin, -margin, margin, margin).contains(p))
            return true;
    return false;
}

// The colours the captions of the buttons are written in.
bool CaptionColour(QRgb c) {
    return c == qRgb(255, 0, 0) || c == qRgb(0, 0, 255) || c == qRgb(0, 0, 0);
}

// The pictures of one display scale: the program's windows as drawn.
struct Pictures {
    QString folder;
    QImage of(const QString& window) const {
        return QImage(folder + QLatin1Char('/') + window + QStringLiteral(".png"))
            .convertToFormat(QImage::Format_RGB32);
    }
    std::vector<QRect> styleAreas(const QString& window) const {
        return ReadRects(folder + QLatin1Char('/') + window + QStringLiteral(".txt"));
    }
    std::vector<QRect> sizedParts(const QString& window) const {
        return ReadRects(folder + QLatin1Char('/') + window + QStringLiteral(".bars"));
    }
    std::vector<QRect> captions(const QString& window) const {
        return ReadRects(folder + QLatin1Char('/') + window + QStringLiteral(".captions"));
    }
};
} // namespace

// Each window of the program at the desktop scales 2 and 1.5, and with scaling
// off at a font dpi of 144, against the same window at 1, every window opened
// from the main window as a user opens it.
class DisplayScaleTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    Pictures at1_, at2_, at15_, dpi144_, dpi72_;

    // The pictures at a scale, or with scaling off at a font dpi.
    Pictures Take(const QString& scale, const QString& fontDpi = {}) {
        const QString base = dir_.filePath(QStringLiteral("at") + scale + fontDpi);
        const QString folder = base + QStringLiteral("/terminal");
        const QString out = base + QStringLiteral("/pictures");
        if (!CopyFolder(QStringLiteral(BT_SOURCE_DIR "/examples/terminal"), folder) ||
            !QDir().mkpath(out))
            return {};
        QProcess helper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        env.remove(QStringLiteral("QT_FONT_DPI"));
        if (!fontDpi.isEmpty()) {
            env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
            env.insert(QStringLiteral("QT_FONT_DPI"), fontDpi);
        }
        helper.setProcessEnvironment(env);
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(kPictures, {folder, out});
        if (!helper.waitForFinished(60000) || helper.exitCode() != 0)
            return {};
        return {out};
    }

    static void AddWindowRows() {
        QTest::addColumn<QString>("window");
        for (const QString& w : kWindows)
            QTest::newRow(qPrintable(w)) << w;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        at1_ = Take(QStringLiteral("1"));
        at2_ = Take(QStringLiteral("2"));
        at15_ = Take(QStringLiteral("1.5"));
        dpi144_ = Take(QStringLiteral("1"), QStringLiteral("144"));
        // Xft.dpi 144 rounded to a ratio of 2 leaves a font dpi of 72.
        dpi72_ = Take(QStringLiteral("1"), QStringLiteral("72"));
        QVERIFY(!at1_.folder.isEmpty() && !at2_.folder.isEmpty() && !at15_.folder.isEmpty() &&
                !dpi144_.folder.isEmpty() && !dpi72_.folder.isEmpty());
    }

    // At 2 each pixel the program draws is a block of two by two of the pixel
    // at 1, bitmap text included, glyph for glyph; the faces and rims the
    // style draws for the screen's ratio are left out, but not the buttons'
    // captions.
    void pixelDoubledAt2_data() { AddWindowRows(); }
    void pixelDoubledAt2() {
        QFETCH(QString, window);
        const QImage one = at1_.of(window), two = at2_.of(window);
        QVERIFY(!one.isNull());
        QCOMPARE(two.size(), one.size() * 2);
        const auto style = at1_.styleAreas(window);
        const auto captions = at1_.captions(window);
        int wrong = 0;
        QPoint first;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                const QRgb c = one.pixel(x, y);
                const bool check =
                    !Inside(style, {x, y}) || (Inside(captions, {x, y}) && CaptionColour(c));
                for (int d = 0; check && d < 4; ++d)
                    if (two.pixel(2 * x + d % 2, 2 * y + d / 2) != c && wrong++ == 0)
                        first = {x, y};
            }
        // No caption pixel at 2 that the caption at 1 does not have.
        for (int y = 0; y < two.height(); ++y)
            for (int x = 0; x < two.width(); ++x)
                if (Inside(captions, {x / 2, y / 2}) && CaptionColour(two.pixel(x, y)) &&
                    one.pixel(x / 2, y / 2) != two.pixel(x, y) && wrong++ == 0)
                    first = {x / 2, y / 2};
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                            .arg(wrong)
                                            .arg(first.x())
                                            .arg(first.y())));
    }

    // The program icon as the window system is given it: at every scale each
    // picture is one of the icon's own sizes as drawn, never one smoothed from
    // another size to the size times the scale, and none given twice.
    void iconPicturesAsDrawn_data() {
        QTest::addColumn<QString>("scale");
        for (const char* scale : {"1", "1.5", "2"})
            QTest::newRow(scale) << QString::fromLatin1(scale);
    }
    void iconPicturesAsDrawn() {
        QFETCH(QString, scale);
        const Pictures& at = scale == QLatin1String("1")     ? at1_
                             : scale == QLatin1String("1.5") ? at15_
                                                             : at2_;
        const QDir sizes(QStringLiteral(BT_SOURCE_DIR "/resources/icons/hicolor"));
        QList<QImage> drawn;
        for (const QString& size : sizes.entryList({QStringLiteral("*x*")}, QDir::Dirs))
            drawn.append(QImage(sizes.filePath(size) + QStringLiteral("/apps/bramtove.png"))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const QStringList given =
            QDir(at.folder).entryList({QStringLiteral("icon-*.png")}, QDir::Files);
        // At 100 % every size is given; at a scale the sizes whose picture
        // would be the same as a smaller one's are left out.
        if (scale == QLatin1String("1"))
            QCOMPARE(given.size(), drawn.size());
        QVERIFY(!given.isEmpty());
        QList<QImage> seen;
        for (const QString& name : given) {
            const QImage picture = QImage(at.folder + QLatin1Char('/') + name)
                                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(drawn.contains(picture) && !seen.contains(picture),
                     qPrintable(name + QStringLiteral(
                                           " is %1 pixels wide: no size as drawn, or given twice")
                                           .arg(picture.width())));
            seen.append(picture);
        }
    }

    // At 1.5 every pixel at 1 is found where the scale puts it, so every
    // advance is the strike's at the layout's place and every caption fits as
    // at 1; and no colour is there that the picture at 1 lacks: no glyph is
    // smoothed into grey.
    void wholePixelsAt15_data() { AddWindowRows(); }
    void wholePixelsAt15() {
        QFETCH(QString, window);
        const QImage one = at1_.of(window), part = at15_.of(window);
        QVERIFY(!one.isNull());
        QCOMPARE(part.size(), QSize(static_cast<int>(std::ceil(one.width() * 1.5)),
                                    static_cast<int>(std::ceil(one.height() * 1.5))));
        // The style areas and a pixel around them, where the style's own
        // drawing for the ratio meets the enlarged picture.
        const auto style = at1_.styleAreas(window);
        QSet<QRgb> colours;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                colours.insert(one.pixel(x, y));
        int misplaced = 0, newColours = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) {
                if (Inside(style, {x, y}, 1))
                    continue;
                const QPoint at(std::min(part.width() - 1, static_cast<int>((x + 0.5) * 1.5)),
                                std::min(part.height() - 1, static_cast<int>((y + 0.5) * 1.5)));
                misplaced += part.pixel(at) != one.pixel(x, y);
            }
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (!Inside(style, {static_cast<int>(x / 1.5), static_cast<int>(y / 1.5)}, 1))
                    newColours += !colours.contains(part.pixel(x, y));
        QCOMPARE(misplaced, 0);
        QCOMPARE(newColours, 0);
    }

    // With the desktop's scaling off and a font dpi of 144 (or of 72, as
    // Xft.dpi 144 with the ratio rounded to 2 leaves it) the windows keep
    // their layout and their text to it: the same size, the same pixels but
    // where the style draws (which keeps its own sizes of 96 dpi there too).
    void heldToLayoutAtFontDpi_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("fontDpi");
        for (const int dpi : {144, 72})
            for (const QString& w : kWindows)
                QTest::addRow("%d %s", dpi, qPrintable(w)) << w << dpi;
    }
    void heldToLayoutAtFontDpi() {
        QFETCH(QString, window);
        QFETCH(int, fontDpi);
        const Pictures& at = fontDpi == 144 ? dpi144_ : dpi72_;
        const QImage one = at1_.of(window), held = at.of(window);
        QVERIFY(!one.isNull());
        QCOMPARE(held.size(), one.size());
        auto style = at1_.styleAreas(window);
        const auto heldStyle = at.styleAreas(window);
        style.insert(style.end(), heldStyle.begin(), heldStyle.end());
        QCOMPARE(heldStyle.size(), at1_.styleAreas(window).size());
        int wrong = 0;
        QPoint first;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                if (!Inside(style, {x, y}, 1) && one.pixel(x, y) != held.pixel(x, y) &&
                    wrong++ == 0)
                    first = {x, y};
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                            .arg(wrong)
                                            .arg(first.x())
                                            .arg(first.y())));
        // The scroll bars and a combo box's arrow button keep their 96-dpi
        // width too, and so leave the text boxes' and the call box's room as it
        // was.
        QCOMPARE(at.sizedParts(window), at1_.sizedParts(window));
    }
};

QTEST_MAIN(DisplayScaleTest)
#include "display_scale.moc"
