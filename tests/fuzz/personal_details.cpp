// The personal details file, written by hand by the operator.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rules/personal_details_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)PersonalDetailsFromFile(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
