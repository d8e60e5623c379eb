#pragma once
// A 128-bit content hash in the text form of 32 lower-case hexadecimal digits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Hash128 {
public:
    // The invalid hash, all zeros.
    Hash128() = default;

    // 32 hexadecimal digits in either case; any other text gives the invalid hash.
    static Hash128 Parse(std::string_view text);

    bool IsValid() const;
    std::string ToString() const;
    bool operator==(const Hash128&) const = default;
    size_t HashCode() const;

private:
    std::array<uint8_t, 16> bytes_{}; // in text order
};

} // namespace engine

template <>
struct std::hash<engine::Hash128> {
    size_t operator()(const engine::Hash128& hash) const noexcept { return hash.HashCode(); }
};
