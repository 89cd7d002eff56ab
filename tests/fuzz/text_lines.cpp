// Line splitting: CR LF, LF and CR alike, and turning every line end into
// CR LF changes no line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/text_lines.h"

namespace {
bool EndsWithLineEnd(std::string_view bytes) {
    return !bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = SplitLines(bytes);
    const std::string crlf = ToCrLf(bytes);
    if (SplitLines(crlf) != lines || ToCrLf(crlf) != crlf)
        std::abort();
    if (EndsWithLineEnd(bytes) != EndsWithLineEnd(crlf))
        std::abort();
    if (!lines.empty() && EndsWithLineEnd(bytes) && SplitLines(JoinCrLf(lines)) != lines)
        std::abort();
    return 0;
}
