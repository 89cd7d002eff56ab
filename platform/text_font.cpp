#include "platform/text_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "fonts/fnt_reader.h"
#include "fonts/pcf_font.h"
#include "fonts/strike_metrics.h"
#include "platform/text_file.h"
#include "rules/eight_bit.h"

namespace {

int Register(const FntStrike& strike) {
    return RegisterStrike(strike) >= 0 ? 1 : 0;
}

int AddWindowsFont(std::string_view bytes, SimulatedBold bold) {
    const auto strikes = ReadFonFile(bytes);
    if (!strikes)
        return 0;
    int added = 0;
    for (const FntStrike& strike : *strikes) {
        added += Register(strike);
        if (bold == SimulatedBold::Yes && strike.weight < BoldWeight)
            added += Register(EmboldenedStrike(strike));
    }
    return added;
}

} // namespace

int RegisterStrike(const FntStrike& strike) {
    const std::string pcf = StrikeAsRegistered(strike);
    return AddFontFromData(QByteArray(pcf.data(), static_cast<qsizetype>(pcf.size())));
}

std::string StrikeAsRegistered(const FntStrike& strike) {
    return StrikeToPcf(strike, EightBitCharacters(), strike.face);
}

int AddFontFromData(const QByteArray& bytes) {
    return QFontDatabase::addApplicationFontFromData(bytes);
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
