// A signature file with its placeholders filled from personal details that
// are themselves read from outside bytes: the input up to its first zero byte
// is the personal details file, the rest the signature file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/personal_details_file.h"
#include "rules/placeholders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto zero = bytes.find('\0');
    const std::string_view personal = bytes.substr(0, zero);
    const std::string_view signature =
        zero == std::string_view::npos ? bytes : bytes.substr(zero + 1);
    const PlaceholderTable table =
        MakePlaceholderTable(PersonalDetailsFromFile(personal), {2026, 12, 24, 23, 59, 58},
                             signature.substr(0, 5), personal.substr(0, 4));
    const std::string text = SignatureText(signature, table);
    if (!signature.empty() && !text.ends_with("\r\n"))
        std::abort();
    return 0;
}
