#include "tools/fon_writer.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t V2HeaderSize = 118;
constexpr std::size_t V3HeaderSize = 148;
constexpr std::size_t FontDirEntrySize = 113;

void Put8(std::string& out, std::size_t at, unsigned value) {
    out[at] = static_cast<char>(value & 0xFF);
}
void Put16(std::string& out, std::size_t at, unsigned value) {
    Put8(out, at, value);
    Put8(out, at + 1, value >> 8);
}
void Put32(std::string& out, std::size_t at, std::uint32_t value) {
    Put16(out, at, value & 0xFFFF);
    Put16(out, at + 2, value >> 16);
}
void Append16(std::string& out, unsigned value) {
    out.append(2, '\0');
    Put16(out, out.size() - 2, value);
}
void PadTo(std::string& out, std::size_t unit) {
    out.append((unit - out.size() % unit) % unit, '\0');
}

// The glyph's rows turned back into byte columns, pixHeight bytes each.
std::string Columns(const FntGlyph& g, int height) {
    const int columns = (g.width + 7) / 8;
    std::string out(static_cast<std::size_t>(columns * height), '\0');
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < height; ++r)
            out[static_cast<std::size_t>(c * height + r)] =
                g.bits[static_cast<std::size_t>(r * columns + c)];
    }
    return out;
}

std::string Resource(const FntStrike& s, bool v3) {
    const std::size_t headerSize = v3 ? V3HeaderSize : V2HeaderSize;
    const std::size_t entrySize = v3 ? 6 : 4;
    const std::size_t count = s.glyphs.size();
    // One more entry than glyphs: the table ends with the blank that Windows
    // uses as its absolute space.
    const std::size_t tableEnd = headerSize + (count + 1) * entrySize;

    std::string out(tableEnd, '\0');
    out += s.face;
    out.push_back('\0');
    PadTo(out, 2);
    const std::size_t bitsOffset = out.size();

    std::vector<std::size_t> offsets;
    int widest = 0;
    for (const FntGlyph& g : s.glyphs) {
        offsets.push_back(out.size());
        out += Columns(g, s.pixHeight);
        widest = std::max(widest, g.width);
    }
    const int spaceWidth = s.avgWidth > 0 ? s.avgWidth : widest;
    offsets.push_back(out.size());
    out.append(static_cast<std::size_t>((spaceWidth + 7) / 8 * s.pixHeight), '\0');

    for (std::size_t i = 0; i <= count; ++i) {
        const std::size_t entry = headerSize + i * entrySize;
        Put16(out, entry, i < count ? static_cast<unsigned>(s.glyphs[i].width) : spaceWidth);
        if (v3)
            Put32(out, entry + 2, static_cast<std::uint32_t>(offsets[i]));
        else
            Put16(out, entry + 2, static_cast<unsigned>(offsets[i]));
    }

    Put16(out, 0, v3 ? 0x300 : 0x200);
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    out.replace(6, std::min<std::size_t>(s.copyright.size(), 59), s.copyright, 0, 59);
    Put16(out, 66, 0); // raster
    Put16(out, 68, s.points);
    Put16(out, 70, s.vertRes);
    Put16(out, 72, s.horizRes);
    Put16(out, 74, s.ascent);
    Put16(out, 76, s.internalLeading);
    Put16(out, 78, s.externalLeading);
    Put8(out, 80, s.italic);
    Put8(out, 81, s.underline);
    Put8(out, 82, s.strikeOut);
    Put16(out, 83, s.weight);
    Put8(out, 85, s.charSet);
    Put16(out, 86, s.pixWidth);
    Put16(out, 88, s.pixHeight);
    Put8(out, 90, s.pitchAndFamily);
    Put16(out, 91, s.avgWidth);
    Put16(out, 93, s.maxWidth > 0 ? s.maxWidth : widest);
    Put8(out, 95, s.firstChar);
    Put8(out, 96, s.lastChar);
    Put8(out, 97, (s.defaultChar - s.firstChar) & 0xFF);
    Put8(out, 98, (s.breakChar - s.firstChar) & 0xFF);
    Put16(out, 99, ((widest + 15) / 16) * 2);
    Put32(out, 101, 0); // no device name
    Put32(out, 105, static_cast<std::uint32_t>(tableEnd));
    Put32(out, 109, 0);
    Put32(out, 113, static_cast<std::uint32_t>(bitsOffset));
    if (v3)
        Put32(out, 118, s.pixWidth > 0 ? 0x0001 : 0x0002); // fixed or proportional
    return out;
}

} // namespace

std::string WriteFntResource(const FntStrike& strike) {
    if (strike.version == 0x200) {
        std::string v2 = Resource(strike, false);
        if (v2.size() <= 0xFFFF)
            return v2;
    }
    return Resource(strike, true);
}

std::string WriteFonFile(const std::vector<FntStrike>& strikes, std::string_view moduleName) {
    std::vector<std::string> fonts;
    std::size_t total = 0x1000; // the headers and tables, generously
    for (const FntStrike& s : strikes) {
        fonts.push_back(WriteFntResource(s));
        total += fonts.back().size() + 0x200;
    }
    // Resource offsets and lengths are 16-bit counts of aligned units.
    unsigned AlignShift = 4;
    while ((total >> AlignShift) > 0xFFFF)
        ++AlignShift;

    // The font directory repeats the head of each strike's header, followed by
    // its device and face names.
    std::string directory;
    Append16(directory, static_cast<unsigned>(fonts.size()));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        Append16(directory, static_cast<unsigned>(i + 1));
        std::string head = fonts[i].substr(0, FontDirEntrySize);
        Put32(head, 109, 0);
        directory += head;
        directory.push_back('\0');
        directory += strikes[i].face;
        directory.push_back('\0');
    }

    const std::string dirName = "FONTDIR";
    const std::string module(moduleName);
    std::string description = "FONTRES 100,96,96 : " + (strikes.empty() ? module : strikes[0].face);
    for (std::size_t i = 0; i < strikes.size(); ++i)
        description += (i ? ", " : " ") + std::to_string(strikes[i].points);

    constexpr std::size_t neAt = 0x40;
    std::string out(neAt, '\0');
    out.replace(0, 2, "MZ");
    Put16(out, 8, 4); // header paragraphs
    Put32(out, 0x3C, neAt);

    std::string ne(0x40, '\0');
    // Resource table: alignment, the directory, the fonts, the end, the names.
    std::string resources;
    Append16(resources, AlignShift);
    const std::size_t dirEntry = resources.size() + 8;
    Append16(resources, 0x8007);
    Append16(resources, 1);
    resources.append(4, '\0');
    resources.append(12, '\0');
    const std::size_t fontEntries = resources.size() + 8;
    Append16(resources, 0x8008);
    Append16(resources, static_cast<unsigned>(fonts.size()));
    resources.append(4, '\0');
    resources.append(12 * fonts.size(), '\0');
    Append16(resources, 0);
    const std::size_t dirNameAt = resources.size();
    resources.push_back(static_cast<char>(dirName.size()));
    resources += dirName;
    resources.push_back('\0');

    std::string resident;
    resident.push_back(static_cast<char>(std::min<std::size_t>(module.size(), 255)));
    resident += module.substr(0, 255);
    Append16(resident, 0);
    resident.push_back('\0');
    const std::string imported(1, '\0');
    const std::string entries(2, '\0');

    const std::size_t resourcesAt = ne.size();
    const std::size_t residentAt = resourcesAt + resources.size();
    const std::size_t importedAt = residentAt + resident.size();
    const std::size_t entriesAt = importedAt + imported.size();
    const std::size_t nonResidentAt = neAt + entriesAt + entries.size();

    std::string nonResident;
    nonResident.push_back(static_cast<char>(std::min<std::size_t>(description.size(), 255)));
    nonResident += description.substr(0, 255);
    Append16(nonResident, 0);
    nonResident.push_back('\0');

    ne.replace(0, 2, "NE");
    Put8(ne, 2, 5);
    Put8(ne, 3, 10);
    Put16(ne, 0x04, static_cast<unsigned>(entriesAt));
    Put16(ne, 0x06, static_cast<unsigned>(entries.size()));
    Put16(ne, 0x0C, 0x8300); // a library of resources only
    Put16(ne, 0x20, static_cast<unsigned>(nonResident.size()));
    Put16(ne, 0x22, static_cast<unsigned>(resourcesAt));
    Put16(ne, 0x24, static_cast<unsigned>(resourcesAt));
    Put16(ne, 0x26, static_cast<unsigned>(residentAt));
    Put16(ne, 0x28, static_cast<unsigned>(importedAt));
    Put16(ne, 0x2A, static_cast<unsigned>(importedAt));
    Put32(ne, 0x2C, static_cast<std::uint32_t>(nonResidentAt));
    Put16(ne, 0x32, AlignShift);
    Put8(ne, 0x36, 2); // Windows
    Put16(ne, 0x3E, 0x300);

    out += ne + resources + resident + imported + entries + nonResident;

    const auto place = [&](std::size_t entry, const std::string& data) {
        PadTo(out, 1u << AlignShift);
        const std::size_t at = neAt + resourcesAt + entry;
        Put16(out, at, static_cast<unsigned>(out.size() >> AlignShift));
        Put16(out, at + 2,
              static_cast<unsigned>((data.size() + (1u << AlignShift) - 1) >> AlignShift));
        Put16(out, at + 4, 0x0C50); // moveable, shareable, preloaded
        out += data;
    };
    place(dirEntry, directory);
    Put16(out, neAt + resourcesAt + dirEntry + 6, static_cast<unsigned>(dirNameAt));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const std::size_t entry = fontEntries + 12 * i;
        place(entry, fonts[i]);
        Put16(out, neAt + resourcesAt + entry + 4, 0x1C30);
        Put16(out, neAt + resourcesAt + entry + 6, static_cast<unsigned>(0x8001 + i));
    }
    PadTo(out, 1u << AlignShift);
    return out;
}
