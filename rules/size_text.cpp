#include "rules/size_text.h"

namespace {
constexpr std::size_t Kilo = 1024;
constexpr std::size_t Mega = Kilo * Kilo;
constexpr std::size_t Giga = Mega * Kilo;

// `bytes` in `unit`s to the nearest tenth, the ".0" left off.
std::string Tenths(std::size_t bytes, std::size_t unit, const char* name) {
    const std::size_t tenths = (bytes * 10 + unit / 2) / unit;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text + " " + name;
}
} // namespace

std::string SizeText(std::size_t bytes) {
    if (bytes < Kilo)
        return std::to_string(bytes) + (bytes == 1 ? " Byte" : " Bytes");
    // Just under a megabyte reads as one, not as "1024 KB".
    if (bytes < Mega - Kilo / 2)
        return std::to_string((bytes + Kilo / 2) / Kilo) + " KB";
    if (bytes < Giga)
        return Tenths(bytes, Mega, "MB");
    return Tenths(bytes, Giga, "GB");
}
