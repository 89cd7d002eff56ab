#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers in bytes, as the font formats store them: little-endian in FNT and
// NE, either order in PCF (whose tables say which).

// Reads that say so when the bytes run out. Offsets are 64-bit so that an
// offset plus a size read from a file cannot wrap.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size(); }
    bool has(std::uint64_t offset, std::uint64_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    [[nodiscard]] std::optional<std::uint32_t> u8(std::uint64_t at) const { return number(at, 1); }
    [[nodiscard]] std::optional<std::uint32_t> u16(std::uint64_t at) const { return number(at, 2); }
    [[nodiscard]] std::optional<std::uint32_t> u32(std::uint64_t at) const { return number(at, 4); }
    // The bytes asked for, or nothing when they are not all there.
    std::string_view slice(std::uint64_t at, std::uint64_t count) const {
        if (!has(at, count))
            return {};
        return bytes_.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
    }
    // A NUL-terminated text from `at`, looking no further than `limit` bytes
    // for its end; nothing when it is not terminated within them.
    [[nodiscard]] std::optional<std::string> text(std::uint64_t at, std::size_t limit) const {
        if (at >= bytes_.size())
            return std::nullopt;
        const std::string_view rest = bytes_.substr(static_cast<std::size_t>(at), limit);
        const std::size_t end = rest.find('\0');
        if (end == std::string_view::npos)
            return std::nullopt;
        return std::string(rest.substr(0, end));
    }

private:
    [[nodiscard]] std::optional<std::uint32_t> number(std::uint64_t at, int size) const {
        if (!has(at, static_cast<std::uint64_t>(size)))
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) |
                    static_cast<unsigned char>(
                        bytes_[static_cast<std::size_t>(at) + static_cast<std::size_t>(i)]);
        return value;
    }
    std::string_view bytes_;
};

// Bytes built up front to back, with numbers put in place later where a
// format's header gives sizes and offsets known only at the end. A value is
// written as its low bits, whatever its sign.
class ByteWriter {
public:
    std::string bytes;

    void u8(std::uint32_t v) { bytes.push_back(Byte(v, 0)); }
    void le16(std::uint32_t v) { bytes.append({Byte(v, 0), Byte(v, 8)}); }
    void le32(std::uint32_t v) { bytes.append({Byte(v, 0), Byte(v, 8), Byte(v, 16), Byte(v, 24)}); }
    void be16(std::uint32_t v) { bytes.append({Byte(v, 8), Byte(v, 0)}); }
    void be32(std::uint32_t v) { bytes.append({Byte(v, 24), Byte(v, 16), Byte(v, 8), Byte(v, 0)}); }
    void zeros(std::size_t count) { bytes.append(count, '\0'); }
    void text(std::string_view t) { bytes.append(t); }
    std::size_t size() const { return bytes.size(); }
    // Zeros up to the next multiple of `unit`.
    void padTo(std::size_t unit) { zeros((unit - bytes.size() % unit) % unit); }

    // Over bytes already written.
    void put8(std::size_t at, std::uint32_t v) { bytes[at] = Byte(v, 0); }
    void putLe16(std::size_t at, std::uint32_t v) {
        put8(at, v);
        put8(at + 1, v >> 8);
    }
    void putLe32(std::size_t at, std::uint32_t v) {
        putLe16(at, v);
        putLe16(at + 2, v >> 16);
    }

private:
    static char Byte(std::uint32_t v, int shift) { return static_cast<char>((v >> shift) & 0xFF); }
};

// A signed value as the unsigned bits a writer takes (two's complement).
constexpr std::uint32_t Bits(std::int64_t v) {
    return static_cast<std::uint32_t>(v);
}
