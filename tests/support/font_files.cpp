/*
 * Adds fonts to Qt for tests, from a path or from bytes already in memory. The path form only
 * reads the file, up to FontFileLimit, and the bytes form does the registering.
 */
#include "tests/support/font_files.h"

#include <QFontDatabase>

#include "fonts/fnt_reader.h"
#include "platform/text_file.h"
#include "platform/text_font.h"

int AddFontResourceData(const QByteArray& bytes) {
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (LooksLikeWindowsFont(view)) {
        const auto strikes = ReadFonFile(view);
        // Bytes that look like a Windows font but do not parse are not offered to Qt as another
        // format.
        if (!strikes)
            return 0;
        int added = 0;
        // A strike counts only when its registration returns zero or more, so the total can be
        // lower than the number of strikes.
        for (const FntStrike& strike : *strikes)
            added += RegisterStrike(strike) >= 0 ? 1 : 0;
        return added;
    }
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    return id < 0 ? 0 : static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
}

int AddFontResource(const QString& path) {
    const auto bytes = ReadFileBytes(path, FontFileLimit);
    if (!bytes || bytes->empty())
        return 0;
    return AddFontResourceData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
}
