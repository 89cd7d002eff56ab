#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "fonts/strike_metrics.h"
#include "platform/text_file.h"
#include "platform/text_font.h"
#include "platform/window_setup.h"

namespace {

QString FirstKnown(std::initializer_list<const char*> candidates, QFont::StyleHint hint) {
    for (const char* name : candidates)
        if (FaceKnown(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    QFont font;
    font.setStyleHint(hint);
    return font.defaultFamily();
}

QString FaceOf(const FntStrike& strike) {
    return QString::fromLatin1(strike.face.data(), static_cast<qsizetype>(strike.face.size()));
}

bool IsBold(const FntStrike& strike) {
    return strike.weight >= BoldWeight;
}

// Strikes that draw alike at every size asked for: a second one would only
// cost a registration (a crafted file may name one strike many times).
bool SameSize(const FntStrike& a, const FntStrike& b) {
    return StrikeEm(a) == StrikeEm(b) && IsBold(a) == IsBold(b) && a.italic == b.italic &&
           a.face == b.face;
}

// The file of the free bitmap face that stands in for a design face, where
// the Windows compatibility fonts are installed; empty for any other face.
QString StandInFile(const QString& designFace) {
    if (designFace.compare(QLatin1String("ms sans serif"), Qt::CaseInsensitive) != 0)
        return {};
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("wine/fonts/sserife.fon"));
}

} // namespace

bool FaceKnown(const QString& family) {
    const QStringList families = QFontDatabase::families();
    for (const QString& known : families)
        if (known.compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

FontRegistry::~FontRegistry() {
    for (const int id : ids_)
        QFontDatabase::removeApplicationFont(id);
}

FontRegistry::FileRead FontRegistry::ReadFile(const QString& path, const QList<int>& convert) {
    FileRead read;
    read.bytes = ReadFileBytes(path, FontFileLimit);
    if (!read.bytes || read.bytes->empty() || !LooksLikeWindowsFont(*read.bytes))
        return read;
    read.strikes = ReadFonFile(*read.bytes);
    if (read.strikes)
        for (const FntStrike& strike : *read.strikes)
            read.pcfs.push_back(convert.contains(StrikeEm(strike)) ? StrikeAsRegistered(strike)
                                                                   : std::string());
    return read;
}

void FontRegistry::ReadAhead(const QStringList& files, const QStringList& designFaces,
                             const QList<int>& pixelSizes) {
    if (reading_.valid())
        return;
    QStringList paths = files;
    for (const QString& face : designFaces)
        paths << StandInFile(face);
    paths.removeAll(QString());
    if (paths.isEmpty())
        return;
    aheadPaths_ = paths;
    // One thread for all: the files are small, the conversions quick.
    reading_ = std::async(std::launch::async, [paths, pixelSizes] {
        std::vector<FileRead> reads;
        for (const QString& path : paths)
            reads.push_back(ReadFile(path, pixelSizes));
        return reads;
    });
}

int FontRegistry::AddFile(const QString& path, bool simulateBold) {
    FileRead read;
    if (const qsizetype ahead = path.isEmpty() ? -1 : aheadPaths_.indexOf(path); ahead >= 0) {
        if (reading_.valid())
            readAhead_ = reading_.get();
        read = std::move(readAhead_.at(static_cast<std::size_t>(ahead)));
        aheadPaths_[ahead].clear();
    } else {
        read = ReadFile(path, {});
    }
    const auto& bytes = read.bytes;
    if (!bytes || bytes->empty())
        return 0;
    if (!LooksLikeWindowsFont(*bytes)) {
        const int id =
            AddFontFromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
        if (id < 0)
            return 0;
        ids_ << id;
        return static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
    }
    auto& strikes = read.strikes;
    if (!strikes)
        return 0;
    int faces = 0;
    for (std::size_t i = 0; i < strikes->size(); ++i) {
        FntStrike& strike = (*strikes)[i];
        faces += simulateBold && !IsBold(strike) ? 2 : 1;
        const bool known = std::any_of(strikes_.begin(), strikes_.end(), [&](const Strike& s) {
            return SameSize(s.regular, strike);
        });
        if (known)
            continue;
        const QString face = FaceOf(strike);
        if (!bitmapFaces_.contains(face, Qt::CaseInsensitive))
            bitmapFaces_ << face;
        strikes_.push_back({std::move(strike), face, simulateBold, false, false,
                            i < read.pcfs.size() ? std::move(read.pcfs[i]) : std::string()});
    }
    return faces;
}

bool FontRegistry::Knows(const QString& family) const {
    return bitmapFaces_.contains(family, Qt::CaseInsensitive) || FaceKnown(family);
}

void FontRegistry::Register(const FntStrike& strike, const std::string& pcf) {
    const int id =
        pcf.empty() ? RegisterStrike(strike)
                    : AddFontFromData(QByteArray(pcf.data(), static_cast<qsizetype>(pcf.size())));
    if (id >= 0)
        ids_ << id;
}

void FontRegistry::PrepareSize(const QString& family, int pixelSize, bool bold) {
    // The toolkit draws a bitmap face in the strike nearest the size asked
    // for; every strike at that nearest distance is registered, so that the
    // choice is the same as with all of them there. A bold drawn from a
    // regular strike stands for that strike's bold.
    auto fits = [&](const Strike& s) {
        return s.face.compare(family, Qt::CaseInsensitive) == 0 &&
               (IsBold(s.regular) == bold || (bold && s.simulateBold));
    };
    int best = std::numeric_limits<int>::max();
    for (const Strike& s : strikes_)
        if (fits(s))
            best = std::min(best, std::abs(StrikeEm(s.regular) - pixelSize));
    for (Strike& s : strikes_) {
        if (!fits(s) || std::abs(StrikeEm(s.regular) - pixelSize) != best)
            continue;
        if (bold && !IsBold(s.regular)) {
            if (!s.boldRegistered)
                Register(EmboldenedStrike(s.regular));
            s.boldRegistered = true;
        } else {
            if (!s.registered)
                Register(s.regular, std::exchange(s.pcf, std::string()));
            s.registered = true;
        }
    }
}

QString FontRegistry::DesignFace(const QString& face) {
    const QString key = face.toLower();
    auto it = designFaces_.constFind(key);
    if (it != designFaces_.constEnd())
        return *it;
    QString result = face;
    if (key == QLatin1String("ms sans serif")) {
        // The free bitmap MS Sans Serif of the Windows compatibility fonts,
        // where they are installed: the face the windows were laid out for.
        // It has no bold, so its bold is drawn as such fonts' bold always was.
        const QString stand = StandInFile(face);
        if (!FaceKnown(face) && !stand.isEmpty() && AddFile(stand, true) > 0)
            result = QStringLiteral("MS Sans Serif");
        else
            result = FirstKnown({"MS Sans Serif", "Liberation Sans", "DejaVu Sans", "Nimbus Sans"},
                                QFont::SansSerif);
    } else if (key == QLatin1String("terminal")) {
        result = FirstKnown({"Terminal", "DejaVu Sans Mono", "Liberation Mono", "Noto Mono"},
                            QFont::TypeWriter);
    }
    designFaces_.insert(key, result);
    return result;
}

bool FontRegistry::HasSize(const QString& family, int pixelSize) const {
    int smallest = std::numeric_limits<int>::max(), largest = 0;
    for (const Strike& s : strikes_) {
        if (s.face.compare(family, Qt::CaseInsensitive) != 0)
            continue;
        smallest = std::min(smallest, StrikeEm(s.regular));
        largest = std::max(largest, StrikeEm(s.regular));
    }
    return pixelSize >= smallest && pixelSize <= largest;
}

QString FontRegistry::DesignFamily(const QString& face, double points) {
    const QString family = DesignFace(face);
    if (!bitmapFaces_.contains(family, Qt::CaseInsensitive) ||
        HasSize(family, PixelsOfPoints(points)))
        return family;
    // Beyond the bitmap face's strikes the toolkit would draw its nearest
    // strike, far smaller or larger than the size asked for.
    if (scalableSans_.isEmpty())
        scalableSans_ = FirstKnown({"Liberation Sans", "DejaVu Sans", "Nimbus Sans", "FreeSans"},
                                   QFont::SansSerif);
    return scalableSans_;
}

void FontRegistry::PrepareDesignFont(const QString& face, double points, bool bold) {
    const QString family = DesignFamily(face, points);
    if (bitmapFaces_.contains(family, Qt::CaseInsensitive))
        PrepareSize(family, PixelsOfPoints(points), bold);
}

QFont FontRegistry::DesignFont(const QString& face, double points, bool bold) {
    PrepareDesignFont(face, points, bold);
    return DesignFontAsIs(face, points, bold);
}

QFont FontRegistry::DesignFontAsIs(const QString& face, double points, bool bold) {
    QFont font(DesignFamily(face, points));
    font.setPointSizeF(ScreenPoints(points));
    font.setBold(bold);
    return font;
}
