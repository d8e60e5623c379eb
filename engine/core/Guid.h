#pragma once
// A 128-bit identifier in the text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    using ByteSource = std::function<void(uint8_t* bytes, size_t count)>;

    // The empty Guid, all zeros.
    Guid() = default;
    // From the ToByteArray layout: the first three groups little-endian, the rest in order.
    explicit Guid(const std::array<uint8_t, 16>& bytes);

    // A random version 4 Guid from the byte source.
    static Guid New();
    // The engine plugs its random source in here; an empty function restores the default
    // (std::random_device).
    static void SetByteSource(ByteSource source);
    // "D" (hyphenated), "N" (32 digits), "B" {...} or "P" (...), either case, surrounding white
    // space ignored; anything else throws FormatException.
    static Guid Parse(std::string_view text);

    std::array<uint8_t, 16> ToByteArray() const;
    // Lower-case "D" form.
    std::string ToString() const;
    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{}; // in text order
};

} // namespace engine
