/*
 * Builds Windows bitmap font files from strikes. Each strike is serialised as an FNT resource, and
 * the resources are then wrapped, with a font directory, in a 16-bit NE library that holds no
 * code. Both layers work the same way: space for headers and tables is reserved as zeros, the data
 * is appended, and the offsets are patched in once known. The order in which blocks are appended
 * must therefore match the order in which their offsets are computed.
 */
#include "tools/fon_writer.h"

#include <algorithm>
#include <cstdint>

#include "fonts/byte_io.h"

namespace {

constexpr std::size_t V2HeaderSize = 118;
constexpr std::size_t V3HeaderSize = 148;
// The directory copy of a header stops just before the bitmap offset, which Resource stores at
// byte 113.
constexpr std::size_t FontDirEntrySize = 113;

// The glyph's rows turned back into byte columns, pixHeight bytes each.
std::string Columns(const FntGlyph& g, int height) {
    // A strike keeps its bytes row by row, while the resource wants each 8-pixel column from top
    // to bottom. In a glyph 12 wide and 16 high, the second byte of row 3 moves from index 7 to
    // index 19.
    const int columns = (g.width + 7) / 8;
    std::string out(static_cast<std::size_t>(columns * height), '\0');
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < height; ++r)
            out[static_cast<std::size_t>(c * height + r)] =
                g.bits[static_cast<std::size_t>(r * columns + c)];
    }
    return out;
}

// Offsets stored in the resource count from its own start, so it can be placed anywhere in the
// file without changes.
std::string Resource(const FntStrike& s, bool v3) {
    const std::size_t headerSize = v3 ? V3HeaderSize : V2HeaderSize;
    // An entry is a 16-bit width followed by the bitmap offset, which takes 16 bits in version 2
    // and 32 in version 3.
    const std::size_t entrySize = v3 ? 6 : 4;
    const std::size_t count = s.glyphs.size();
    // One more entry than glyphs: the table ends with the blank that Windows
    // uses as its absolute space.
    const std::size_t tableEnd = headerSize + (count + 1) * entrySize;

    ByteWriter out;
    out.zeros(tableEnd);
    out.bytes += s.face;
    out.bytes.push_back('\0');
    out.padTo(2);
    const std::size_t bitsOffset = out.size();

    std::vector<std::size_t> offsets;
    int widest = 0;
    for (const FntGlyph& g : s.glyphs) {
        offsets.push_back(out.size());
        out.bytes += Columns(g, s.pixHeight);
        widest = std::max(widest, g.width);
    }
    const int spaceWidth = s.avgWidth > 0 ? s.avgWidth : widest;
    // The blank's offset goes last, making offsets count + 1 long to match the table loop below.
    offsets.push_back(out.size());
    out.bytes.append(static_cast<std::size_t>((spaceWidth + 7) / 8 * s.pixHeight), '\0');

    for (std::size_t i = 0; i <= count; ++i) {
        const std::size_t entry = headerSize + i * entrySize;
        out.putLe16(entry, i < count ? static_cast<unsigned>(s.glyphs[i].width) : spaceWidth);
        if (v3)
            out.putLe32(entry + 2, static_cast<std::uint32_t>(offsets[i]));
        else
            out.putLe16(entry + 2, static_cast<unsigned>(offsets[i]));
    }

    out.putLe16(0, v3 ? 0x300 : 0x200);
    out.putLe32(2, static_cast<std::uint32_t>(out.size()));
    // At most 59 bytes are replaced by as many, so nothing after them shifts, and the 60-byte
    // field keeps a closing zero.
    out.bytes.replace(6, std::min<std::size_t>(s.copyright.size(), 59), s.copyright, 0, 59);
    out.putLe16(66, 0); // raster
    out.putLe16(68, s.points);
    out.putLe16(70, s.vertRes);
    out.putLe16(72, s.horizRes);
    out.putLe16(74, s.ascent);
    out.putLe16(76, s.internalLeading);
    out.putLe16(78, s.externalLeading);
    out.put8(80, s.italic);
    out.put8(81, s.underline);
    out.put8(82, s.strikeOut);
    out.putLe16(83, s.weight);
    out.put8(85, s.charSet);
    out.putLe16(86, s.pixWidth);
    out.putLe16(88, s.pixHeight);
    out.put8(90, s.pitchAndFamily);
    out.putLe16(91, s.avgWidth);
    out.putLe16(93, s.maxWidth > 0 ? s.maxWidth : widest);
    out.put8(95, s.firstChar);
    out.put8(96, s.lastChar);
    // The header holds the default and break characters relative to the first one: '?' (0x3F) in a
    // strike starting at 0x20 is stored as 0x1F.
    out.put8(97, (s.defaultChar - s.firstChar) & 0xFF);
    out.put8(98, (s.breakChar - s.firstChar) & 0xFF);
    // The row width in bytes is rounded up to a 16-bit word, so a widest glyph of 9 pixels gives 2
    // and one of 17 gives 4.
    out.putLe16(99, ((widest + 15) / 16) * 2);
    out.putLe32(101, 0); // no device name
    // The face name was written directly after the glyph table, so the table's end is its offset.
    out.putLe32(105, static_cast<std::uint32_t>(tableEnd));
    out.putLe32(109, 0);
    out.putLe32(113, static_cast<std::uint32_t>(bitsOffset));
    if (v3)
        out.putLe32(118, s.pixWidth > 0 ? 0x0001 : 0x0002); // fixed or proportional
    // The move is spelled out because a member of a local isn't moved implicitly on return.
    return std::move(out.bytes);
}

} // namespace

std::string WriteFntResource(const FntStrike& strike) {
    if (strike.version == 0x200) {
        std::string v2 = Resource(strike, false);
        // Version 2 offsets are 16-bit, so a resource beyond 0xFFFF bytes is built again as
        // version 3, whatever version the strike asked for.
        if (v2.size() <= 0xFFFF)
            return v2;
    }
    return Resource(strike, true);
}

std::string WriteFonFile(const std::vector<FntStrike>& strikes, std::string_view moduleName) {
    std::vector<std::string> fonts;
    // The total is an estimate from above, as the shift must be settled before anything is laid
    // out.
    std::size_t total = 0x1000; // the headers and tables, generously
    for (const FntStrike& s : strikes) {
        fonts.push_back(WriteFntResource(s));
        total += fonts.back().size() + 0x200;
    }
    // Resource offsets and lengths are 16-bit counts of aligned units.
    unsigned AlignShift = 4;
    // A total of 0x180000 gives 0x18000 units at shift 4, which is too many; shift 5 gives 0xC000
    // and fits.
    while ((total >> AlignShift) > 0xFFFF)
        ++AlignShift;

    // The font directory repeats the head of each strike's header, followed by
    // its device and face names.
    ByteWriter directory;
    directory.le16(static_cast<unsigned>(fonts.size()));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        // Ordinals start at 1 and must agree with the ids 0x8001 + i given to the font resources
        // below.
        directory.le16(static_cast<unsigned>(i + 1));
        ByteWriter head{fonts[i].substr(0, FontDirEntrySize)};
        head.putLe32(109, 0);
        directory.bytes += head.bytes;
        // This lone zero is the empty device name, which comes before the face name.
        directory.bytes.push_back('\0');
        directory.bytes += strikes[i].face;
        directory.bytes.push_back('\0');
    }

    const std::string dirName = "FONTDIR";
    const std::string module(moduleName);
    std::string description = "FONTRES 100,96,96 : " + (strikes.empty() ? module : strikes[0].face);
    // Point sizes follow the face as a list, such as "8, 10, 12".
    for (std::size_t i = 0; i < strikes.size(); ++i)
        description += (i ? ", " : " ") + std::to_string(strikes[i].points);

    constexpr std::size_t neAt = 0x40;
    ByteWriter out;
    out.zeros(neAt);
    out.bytes.replace(0, 2, "MZ");
    out.putLe16(8, 4); // header paragraphs
    // The DOS header's field at 0x3C points to the NE header.
    out.putLe32(0x3C, neAt);

    ByteWriter ne;
    ne.zeros(0x40);
    // Resource table: alignment, the directory, the fonts, the end, the names.
    ByteWriter resources;
    resources.le16(AlignShift);
    // The first entry of a type block follows 8 bytes of type, count and reserved space; the
    // position is kept for patching later.
    const std::size_t dirEntry = resources.size() + 8;
    // The high bit marks a numeric type: 7 is a font directory and 8, further down, a font.
    resources.le16(0x8007);
    resources.le16(1);
    resources.bytes.append(4, '\0');
    resources.bytes.append(12, '\0');
    const std::size_t fontEntries = resources.size() + 8;
    resources.le16(0x8008);
    resources.le16(static_cast<unsigned>(fonts.size()));
    resources.bytes.append(4, '\0');
    resources.bytes.append(12 * fonts.size(), '\0');
    // A zero type id ends the list of types.
    resources.le16(0);
    // Name offsets in the resource table count from the table's start, so this position is used as
    // it is.
    const std::size_t dirNameAt = resources.size();
    resources.bytes.push_back(static_cast<char>(dirName.size()));
    resources.bytes += dirName;
    resources.bytes.push_back('\0');

    ByteWriter resident;
    // The length has to fit one byte, so both it and the name are cut at 255.
    resident.bytes.push_back(static_cast<char>(std::min<std::size_t>(module.size(), 255)));
    resident.bytes += module.substr(0, 255);
    resident.le16(0);
    resident.bytes.push_back('\0');
    const std::string imported(1, '\0');
    const std::string entries(2, '\0');

    const std::size_t resourcesAt = ne.size();
    const std::size_t residentAt = resourcesAt + resources.size();
    const std::size_t importedAt = residentAt + resident.size();
    const std::size_t entriesAt = importedAt + imported.size();
    // The other table offsets count from the NE header, but this one is from the start of the
    // file, hence neAt.
    const std::size_t nonResidentAt = neAt + entriesAt + entries.size();

    ByteWriter nonResident;
    nonResident.bytes.push_back(static_cast<char>(std::min<std::size_t>(description.size(), 255)));
    nonResident.bytes += description.substr(0, 255);
    nonResident.le16(0);
    nonResident.bytes.push_back('\0');

    ne.bytes.replace(0, 2, "NE");
    ne.put8(2, 5);
    ne.put8(3, 10);
    ne.putLe16(0x04, static_cast<unsigned>(entriesAt));
    ne.putLe16(0x06, static_cast<unsigned>(entries.size()));
    ne.putLe16(0x0C, 0x8300); // a library of resources only
    ne.putLe16(0x20, static_cast<unsigned>(nonResident.size()));
    ne.putLe16(0x22, static_cast<unsigned>(resourcesAt));
    // The segment table has the same offset as the resource table because it is empty.
    ne.putLe16(0x24, static_cast<unsigned>(resourcesAt));
    ne.putLe16(0x26, static_cast<unsigned>(residentAt));
    ne.putLe16(0x28, static_cast<unsigned>(importedAt));
    ne.putLe16(0x2A, static_cast<unsigned>(importedAt));
    ne.putLe32(0x2C, static_cast<std::uint32_t>(nonResidentAt));
    ne.putLe16(0x32, AlignShift);
    ne.put8(0x36, 2); // Windows
    ne.putLe16(0x3E, 0x300);

    // These blocks must be joined in the order the offsets above assume.
    out.bytes +=
        ne.bytes + resources.bytes + resident.bytes + imported + entries + nonResident.bytes;

    // Aligns the file, patches the resource's entry with its position and length in units, then
    // appends the data. Lengths round up: at shift 4, 100 bytes take 7 units. The entry is already
    // in `out`, so it is addressed from the start of the file.
    const auto place = [&](std::size_t entry, const std::string& data) {
        out.padTo(1u << AlignShift);
        const std::size_t at = neAt + resourcesAt + entry;
        out.putLe16(at, static_cast<unsigned>(out.size() >> AlignShift));
        out.putLe16(at + 2,
                    static_cast<unsigned>((data.size() + (1u << AlignShift) - 1) >> AlignShift));
        out.putLe16(at + 4, 0x0C50); // moveable, shareable, preloaded
        out.bytes += data;
    };
    place(dirEntry, directory.bytes);
    // The directory is identified by name, so its id field holds the name's offset with the high
    // bit clear.
    out.putLe16(neAt + resourcesAt + dirEntry + 6, static_cast<unsigned>(dirNameAt));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        const std::size_t entry = fontEntries + 12 * i;
        place(entry, fonts[i]);
        // Replaces the flags that place has just written for the directory's case, so it must come
        // after that call.
        out.putLe16(neAt + resourcesAt + entry + 4, 0x1C30);
        out.putLe16(neAt + resourcesAt + entry + 6, static_cast<unsigned>(0x8001 + i));
    }
    // The last resource's length was rounded up to whole units, so the file is padded to contain
    // them.
    out.padTo(1u << AlignShift);
    return std::move(out.bytes);
}
