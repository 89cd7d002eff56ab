// The call-sign list: what is read and written back reads again the same, and
// no line that is not empty is lost.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/call_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Few slots, so that the overflow is reached by small inputs too.
    for (std::size_t slots : {std::size_t{3}, std::size_t{2000}}) {
        const CallListContents read = CallListFromFile(bytes, slots);
        if (read.entries.size() > slots)
            std::abort();
        const std::string written = CallListFileBytes(read.entries, read.overflow);
        if (!(CallListFromFile(written, slots) == read))
            std::abort();
    }
    return 0;
}
