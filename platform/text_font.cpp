/*
 * Builds PCF bytes for a strike in memory and passes them to QFontDatabase through the same
 * function that takes ready font files.
 */
#include "platform/text_font.h"

#include <QFontDatabase>

#include "fonts/fnt_reader.h"
#include "fonts/pcf_font.h"
#include "rules/eight_bit.h"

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
