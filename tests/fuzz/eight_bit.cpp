// The 8-bit mapping: every byte comes back from its character, and any
// character gives a byte, '?' when it has none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "rules/eight_bit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const char byte = static_cast<char>(data[i]);
        if (ByteOfCharacter(CharacterOfByte(byte)) != byte)
            std::abort();
    }
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        char32_t character;
        std::memcpy(&character, data + i, 4);
        const char byte = ByteOfCharacter(character);
        if (byte != '?' && CharacterOfByte(byte) != character)
            std::abort();
    }
    return 0;
}
