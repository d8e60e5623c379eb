#include "engine/core/Guid.h"

#include <random>

#include "engine/core/Exception.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

Guid::ByteSource& Source() {
    static Guid::ByteSource source;
    return source;
}

// The first three groups are stored little-endian in the byte array form.
std::array<uint8_t, 16> SwapGroups(const std::array<uint8_t, 16>& b) {
    return {b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]};
}

} // namespace

Guid::Guid(const std::array<uint8_t, 16>& bytes) : bytes_(SwapGroups(bytes)) {}

Guid Guid::New() {
    std::array<uint8_t, 16> bytes{};
    if (Source()) {
        Source()(bytes.data(), bytes.size());
    } else {
        static std::random_device device;
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(device());
    }
    Guid guid;
    guid.bytes_ = bytes;
    guid.bytes_[6] = static_cast<uint8_t>((guid.bytes_[6] & 0x0F) | 0x40); // version 4
    guid.bytes_[8] = static_cast<uint8_t>((guid.bytes_[8] & 0x3F) | 0x80); // RFC 4122 variant
    return guid;
}

void Guid::SetByteSource(ByteSource source) {
    Source() = std::move(source);
}

Guid Guid::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view body = trimmed;
    if (body.size() == 38 && ((body.front() == '{' && body.back() == '}') || (body.front() == '(' && body.back() == ')')))
        body = body.substr(1, 36);
    const bool hyphenated = body.size() == 36;
    if (!hyphenated && body.size() != 32)
        throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    Guid guid;
    size_t digit = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (hyphenated && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (body[i] != '-') throw FormatException("Dashes are in the wrong position for GUID parsing.");
            continue;
        }
        const int value = HexValue(body[i]);
        if (value < 0) throw FormatException("Guid string should only contain hexadecimal characters.");
        guid.bytes_[digit / 2] = static_cast<uint8_t>(guid.bytes_[digit / 2] << 4 | value);
        ++digit;
    }
    return guid;
}

std::array<uint8_t, 16> Guid::ToByteArray() const {
    return SwapGroups(bytes_);
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes_[i] >> 4];
        out += digits[bytes_[i] & 0x0F];
    }
    return out;
}

} // namespace engine
