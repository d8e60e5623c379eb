#pragma once
// Net::PacketWriter: composes the body of one outgoing message field by field, little-endian:
// byte, bool (1 or 0), int16, int32 and IEEE 754 single floats.
#include <cstdint>
#include <cstring>
#include <vector>

namespace Net {

class PacketWriter {
public:
    void Serialize(uint8_t v) { body_.push_back(v); }
    void Serialize(bool v) { body_.push_back(v ? 1 : 0); }
    void Serialize(int16_t v) { PutLE(static_cast<uint16_t>(v)); }
    void Serialize(int32_t v) { PutLE(static_cast<uint32_t>(v)); }
    void Serialize(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        PutLE(bits);
    }

    const std::vector<uint8_t>& Body() const { return body_; }
    std::vector<uint8_t> TakeBody() { return std::move(body_); }

private:
    template <class U>
    void PutLE(U v) {
        for (size_t i = 0; i < sizeof(U); ++i) body_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> body_;
};

} // namespace Net
