// make_fon: builds a .fon file (an NE container with one FNT strike per input)
// from BDF bitmap fonts, each byte 0x20..0xFF taking the glyph of the
// character the program's 8-bit mapping gives it.
//
//   make_fon --face NAME --out FILE [--copyright TEXT] [--version 2|3]
//            FONT.bdf[:HEIGHT[:xN]] ...
//
// HEIGHT, when given, is the strike's cell height in pixels; blank rows are
// added above and below the font's own cell to reach it. FONT.bdf:HEIGHT:xN
// draws the font N times as large first, each pixel a square of N by N.

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/eight_bit.h"
#include "tools/bdf_font.h"
#include "tools/fon_writer.h"

namespace {

int Usage() {
    std::cerr << "usage: make_fon --face NAME --out FILE [--copyright TEXT] [--version 2|3] "
                 "FONT.bdf[:HEIGHT[:xN]] ...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string face, out, copyright;
    int version = 0x200;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--face" && hasValue)
            face = argv[++i];
        else if (arg == "--out" && hasValue)
            out = argv[++i];
        else if (arg == "--copyright" && hasValue)
            copyright = argv[++i];
        else if (arg == "--version" && hasValue)
            version = std::string(argv[++i]) == "3" ? 0x300 : 0x200;
        else if (!arg.empty() && arg[0] != '-')
            inputs.push_back(arg);
        else
            return Usage();
    }
    if (face.empty() || out.empty() || inputs.empty())
        return Usage();

    const ByteCharacters characters = EightBitCharacters();
    std::vector<FntStrike> strikes;
    for (const std::string& input : inputs) {
        std::string path = input;
        StrikeOptions options;
        options.face = face;
        options.copyright = copyright;
        options.version = version;
        int scale = 1;
        const auto number = [](std::string_view text, int& value) {
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size();
        };
        std::size_t colon = path.rfind(':');
        if (colon != std::string::npos && path.compare(colon + 1, 1, "x") == 0) {
            if (!number(std::string_view(path).substr(colon + 2), scale))
                return Usage();
            path.resize(colon);
            colon = path.rfind(':');
        }
        if (colon != std::string::npos) {
            if (!number(std::string_view(path).substr(colon + 1), options.height))
                return Usage();
            path.resize(colon);
        }
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        auto font = ReadBdf(text.str());
        if (font && scale != 1)
            font = ScaledBdf(*font, scale);
        if (!file || !font) {
            std::cerr << "make_fon: " << path << " is no BDF font\n";
            return 1;
        }
        const auto strike = StrikeFromBdf(*font, characters, options);
        if (!strike) {
            std::cerr << "make_fon: " << path << " does not fit a strike of that height\n";
            return 1;
        }
        strikes.push_back(*strike);
    }

    std::string module = face;
    for (char& c : module)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string bytes = WriteFonFile(strikes, module);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        std::cerr << "make_fon: cannot write " << out << "\n";
        return 1;
    }
    for (const FntStrike& s : strikes)
        std::cout << s.face << " " << s.pixHeight << " px, " << s.points << " pt, " << s.pixWidth
                  << " wide\n";
    return 0;
}
