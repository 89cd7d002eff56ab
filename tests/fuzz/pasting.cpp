// Outside text brought into the message: a text file pasted, the clipboard
// quoted. Every line comes out ended by CR LF.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/pasting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string pasted = PastedFileText(bytes);
    const std::string quoted = QuotationOf(bytes);
    if ((!pasted.empty() && !pasted.ends_with("\r\n")) || !quoted.ends_with("\r\n"))
        std::abort();
    return 0;
}
