#include "platform/text_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "platform/bdf_font.h"
#include "platform/eight_bit.h"
#include "platform/fnt_reader.h"
#include "platform/text_file.h"

namespace {

ByteCharacters EightBitCharacters() {
    ByteCharacters map{};
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        map[static_cast<std::size_t>(b)] = FromEightBit(std::string_view(&byte, 1)).at(0).unicode();
    }
    return map;
}

int Register(const FntStrike& strike, const ByteCharacters& characters) {
    const std::string bdf = StrikeToBdf(strike, characters, strike.face);
    const QByteArray data(bdf.data(), static_cast<qsizetype>(bdf.size()));
    return QFontDatabase::addApplicationFontFromData(data) >= 0 ? 1 : 0;
}

int AddWindowsFont(std::string_view bytes, SimulatedBold bold) {
    const auto strikes = ReadFonFile(bytes);
    if (!strikes)
        return 0;
    static const ByteCharacters characters = EightBitCharacters();
    int added = 0;
    for (const FntStrike& strike : *strikes) {
        added += Register(strike, characters);
        if (bold == SimulatedBold::Yes && strike.weight < 600)
            added += Register(EmboldenedStrike(strike), characters);
    }
    return added;
}

} // namespace

int AddFontResourceData(const QByteArray& bytes, SimulatedBold bold) {
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (LooksLikeWindowsFont(view))
        return AddWindowsFont(view, bold);
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    return id < 0 ? 0 : static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
}

int AddFontResource(const QString& path, SimulatedBold bold) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes || bytes->empty())
        return 0;
    return AddFontResourceData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())),
                               bold);
}
