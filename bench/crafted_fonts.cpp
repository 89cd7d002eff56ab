// Crafted .fon files of up to 10 MB that cost little to make, and the time the
// reader takes over each (median of several reads).
//   crafted_fonts OUTPUT_FOLDER     writes the files there and prints the times

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fonts/byte_io.h"
#include "fonts/fnt_reader.h"
#include "tools/fon_writer.h"

namespace {

// A strike of one glyph, 8 by `height`, that reads as a font.
FntStrike OneGlyph(int height, int glyphWidth = 8) {
    FntStrike s;
    s.version = 0x300;
    s.face = "TarnVek";
    s.pixHeight = height;
    s.ascent = height - 2;
    s.points = 9;
    s.firstChar = s.lastChar = s.defaultChar = s.breakChar = 'A';
    s.pixWidth = s.avgWidth = s.maxWidth = glyphWidth;
    s.glyphs = {
        FntGlyph{glyphWidth, std::string(std::size_t((glyphWidth + 7) / 8 * height), '\x55')}};
    return s;
}

// An NE file whose resource table lists the given (offset, length) places of
// FONT resources, in units of 1 << shift bytes, with `body` after the table.
std::string Ne(const std::vector<std::pair<unsigned, unsigned>>& places, const std::string& body,
               std::size_t& bodyAt, unsigned shift = 4) {
    ByteWriter out;
    out.text("MZ");
    out.zeros(0x3A);
    out.le32(0x40);
    ByteWriter ne;
    ne.text("NE");
    ne.zeros(0x22);
    ne.le16(0x40);
    ne.zeros(0x40 - ne.size());
    out.text(ne.bytes);
    // Blocks of at most 65535 entries each.
    out.le16(shift);
    for (std::size_t first = 0; first < places.size(); first += 0xFFFF) {
        const std::size_t count = std::min<std::size_t>(0xFFFF, places.size() - first);
        out.le16(0x8008);
        out.le16(static_cast<std::uint32_t>(count));
        out.zeros(4);
        for (std::size_t i = first; i < first + count; ++i) {
            out.le16(places[i].first);
            out.le16(places[i].second);
            out.zeros(8);
        }
    }
    out.le16(0);
    out.padTo(std::size_t(1) << shift);
    bodyAt = out.size() >> shift;
    out.text(body);
    out.padTo(std::size_t(1) << shift);
    return std::move(out.bytes);
}

struct Case {
    std::string name;
    std::string bytes;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    const std::string one = WriteFntResource(OneGlyph(12));
    const unsigned units = static_cast<unsigned>((one.size() + 15) / 16);
    std::size_t at = 0;
    {
        // Where the body lands is known once the table is written: twice.
        std::vector<std::pair<unsigned, unsigned>> places(60000, {0, units});
        Ne(places, one, at);
        places.assign(60000, {static_cast<unsigned>(at), units});
        cases.push_back({"60000 entries naming one strike (724 KB)", Ne(places, one, at)});
    }
    {
        // The same entries, the strike followed by a face name of 9 MB whose
        // end is the resource's end.
        std::string strike = one;
        const std::size_t face = strike.size();
        strike += std::string(9u << 20, 'x');
        strike.push_back('\0');
        ByteWriter w{strike};
        w.putLe32(2, static_cast<std::uint32_t>(w.size()));
        w.putLe32(105, static_cast<std::uint32_t>(face));
        const unsigned big = static_cast<unsigned>((w.size() + 255) >> 8);
        std::vector<std::pair<unsigned, unsigned>> places(60000, {0, big});
        Ne(places, w.bytes, at, 8);
        places.assign(60000, {static_cast<unsigned>(at), big});
        cases.push_back(
            {"60000 entries naming one strike with a 9 MB face name", Ne(places, w.bytes, at, 8)});
    }
    {
        // Entries of every length over the same strike: distinct resources.
        std::vector<std::pair<unsigned, unsigned>> places;
        for (unsigned i = 0; i < 60000; ++i)
            places.push_back({0, units + i % 1000});
        std::string body = one + std::string(16 * 1000, '\0');
        Ne(places, body, at);
        for (auto& p : places)
            p.first = static_cast<unsigned>(at);
        cases.push_back({"60000 distinct entries over one strike", Ne(places, body, at)});
    }
    {
        // 64 distinct strikes of 256 glyphs of 256 by 256 pixels, all on one
        // bitmap: within the cap, against the glyph budget.
        FntStrike big = OneGlyph(256, 256);
        std::string fnt = WriteFntResource(big);
        const std::size_t bitmap = static_cast<unsigned char>(fnt[148 + 2]) |
                                   static_cast<unsigned char>(fnt[148 + 3]) << 8;
        ByteWriter shared;
        shared.text(std::string_view(fnt).substr(0, 148));
        shared.zeros(6 * 257);
        const std::size_t glyphAt = shared.size();
        shared.text(std::string_view(fnt).substr(bitmap, 256 / 8 * 256));
        const std::size_t faceAt = shared.size();
        shared.text(std::string_view("TarnVek\0", 8));
        shared.putLe32(2, static_cast<std::uint32_t>(shared.size()));
        shared.putLe32(105, static_cast<std::uint32_t>(faceAt));
        shared.put8(95, 0);
        shared.put8(96, 0xFF);
        for (int i = 0; i < 257; ++i) {
            shared.putLe16(148 + 6 * static_cast<std::size_t>(i), 256);
            shared.putLe32(148 + 6 * static_cast<std::size_t>(i) + 2,
                           static_cast<std::uint32_t>(glyphAt));
        }
        const unsigned sharedUnits = static_cast<unsigned>((shared.size() + 15) / 16);
        std::vector<std::pair<unsigned, unsigned>> places;
        for (unsigned i = 0; i < 64; ++i)
            places.push_back({0, sharedUnits + i});
        std::string body = shared.bytes + std::string(16 * 64, '\0');
        Ne(places, body, at);
        for (auto& p : places)
            p.first = static_cast<unsigned>(at);
        cases.push_back({"64 strikes sharing one large bitmap", Ne(places, body, at)});
    }
    {
        // 64 valid strikes of as many heights: all read, and a window
        // registers only the ones nearest the sizes it shows.
        std::vector<FntStrike> strikes;
        for (int h = 8; h < 8 + 64; ++h)
            strikes.push_back(OneGlyph(h));
        cases.push_back({"64 strikes of one glyph each", WriteFonFile(strikes, "TARNVEK")});
    }
    return cases;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: crafted_fonts OUTPUT_FOLDER\n");
        return 2;
    }
    int index = 0;
    for (const Case& c : Cases()) {
        const std::string path =
            std::string(argv[1]) + "/crafted" + std::to_string(++index) + ".fon";
        std::ofstream(path, std::ios::binary)
            .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        std::vector<double> ms;
        std::size_t strikes = 0;
        for (int round = 0; round < 7; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const auto read = ReadFonFile(c.bytes);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            strikes = read ? read->size() : 0;
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%s: %s, %.2f MB, %zu strikes read, %.2f ms\n", path.c_str(), c.name.c_str(),
                    double(c.bytes.size()) / (1 << 20), strikes, ms[ms.size() / 2]);
    }
    return 0;
}
