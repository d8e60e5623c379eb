/*
 * Converts a 128-bit hash between its sixteen bytes and 32 hexadecimal digits, with all zeros
 * doubling as the invalid value.
 */
#include "engine/core/Hash128.h"

#include "engine/core/Text.h"

namespace engine {

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() != 32) return {};
    for (size_t i = 0; i < text.size(); ++i) {
        const int value = HexValue(text[i]);
        if (value < 0) return {};
        // Two digits fill a byte, the high one first: "a7" makes 0x0a, then 0x0a << 4 | 7 = 0xa7.
        hash.bytes_[i / 2] = static_cast<uint8_t>(hash.bytes_[i / 2] << 4 | value);
    }
    return hash;
}

// Parsing 32 zeros therefore also gives an invalid hash.
bool Hash128::IsValid() const {
    for (uint8_t byte : bytes_)
        if (byte != 0) return true;
    return false;
}

std::string Hash128::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t byte : bytes_) {
        out += digits[byte >> 4];
        out += digits[byte & 0x0F];
    }
    return out;
}

size_t Hash128::HashCode() const {
    uint64_t hash = 14695981039346656037ull; // FNV-1a: stable across runs
    for (uint8_t byte : bytes_) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}

} // namespace engine
