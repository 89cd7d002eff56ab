#include "platform/text_font.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdlib>
#include <limits>
#include <vector>

#include "fonts/fnt_reader.h"
#include "fonts/pcf_font.h"
#include "fonts/strike_metrics.h"
#include "platform/text_file.h"
#include "rules/eight_bit.h"

namespace {

const ByteCharacters& Characters() {
    return EightBitCharacters();
}

int Register(const FntStrike& strike, const ByteCharacters& characters = Characters()) {
    const std::string pcf = StrikeToPcf(strike, characters, strike.face);
    const QByteArray data(pcf.data(), static_cast<qsizetype>(pcf.size()));
    return QFontDatabase::addApplicationFontFromData(data) >= 0 ? 1 : 0;
}

int AddWindowsFont(std::string_view bytes, SimulatedBold bold) {
    const auto strikes = ReadFonFile(bytes);
    if (!strikes)
        return 0;
    const ByteCharacters& characters = Characters();
    int added = 0;
    for (const FntStrike& strike : *strikes) {
        added += Register(strike, characters);
        if (bold == SimulatedBold::Yes && strike.weight < 600)
            added += Register(EmboldenedStrike(strike), characters);
    }
    return added;
}

// Strikes of bitmap fonts read but registered only when a size is asked for.
struct OnDemand {
    FntStrike strike;
    bool registered = false;
};
std::vector<OnDemand>& OnDemandStrikes() {
    static std::vector<OnDemand> strikes;
    return strikes;
}

bool SameFace(const std::string& face, const QString& family) {
    return QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()))
               .compare(family, Qt::CaseInsensitive) == 0;
}

} // namespace

int AddFontResourceOnDemand(const QString& path, int pixelSize, SimulatedBold bold) {
    const auto bytes = ReadFileBytes(path, FontFileLimit);
    if (!bytes || bytes->empty())
        return 0;
    const QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
    if (!LooksLikeWindowsFont(*bytes))
        return AddFontResourceData(data, bold);
    auto strikes = ReadFonFile(*bytes);
    if (!strikes || strikes->empty())
        return 0;
    const std::string face = strikes->front().face;
    int faces = 0;
    for (FntStrike& strike : *strikes) {
        if (bold == SimulatedBold::Yes && strike.weight < 600) {
            OnDemandStrikes().push_back({EmboldenedStrike(strike), false});
            ++faces;
        }
        OnDemandStrikes().push_back({std::move(strike), false});
        ++faces;
    }
    // One strike at once, so that the face is known from here on.
    RegisterFontSize(QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())),
                     pixelSize, false);
    return faces;
}

void RegisterFontSize(const QString& family, int pixelSize, bool bold) {
    // The toolkit draws a bitmap face in the strike nearest the size asked
    // for; every strike at that nearest distance is registered, so that the
    // choice is the same as with all of them there.
    auto fits = [&](const OnDemand& d) {
        return SameFace(d.strike.face, family) && (d.strike.weight >= 600) == bold;
    };
    int best = std::numeric_limits<int>::max();
    for (const OnDemand& d : OnDemandStrikes())
        if (fits(d))
            best = std::min(best, std::abs(StrikeEm(d.strike) - pixelSize));
    for (OnDemand& d : OnDemandStrikes())
        if (fits(d) && !d.registered && std::abs(StrikeEm(d.strike) - pixelSize) == best) {
            Register(d.strike);
            d.registered = true;
        }
}

int AddFontResourceData(const QByteArray& bytes, SimulatedBold bold) {
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (LooksLikeWindowsFont(view))
        return AddWindowsFont(view, bold);
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    return id < 0 ? 0 : static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
}

int AddFontResource(const QString& path, SimulatedBold bold) {
    const auto bytes = ReadFileBytes(path, FontFileLimit);
    if (!bytes || bytes->empty())
        return 0;
    return AddFontResourceData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())),
                               bold);
}
