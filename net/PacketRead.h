#pragma once
// Net::PacketRead: reads the fields of one received message body in order, little-endian. Reading
// past the end yields zero and marks the reader failed; a caller checks Failed() before using
// what it read.
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace Net {

class PacketRead {
public:
    PacketRead() = default;
    explicit PacketRead(std::vector<uint8_t> body) : body_(std::move(body)) {}
    PacketRead(uint16_t id, std::vector<uint8_t> body) : packetType(id), body_(std::move(body)) {}

    uint8_t ReadByte() {
        uint8_t v = 0;
        Take(&v, 1);
        return v;
    }
    bool ReadBoolean() { return ReadByte() != 0; }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadLE<uint16_t>()); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadLE<uint32_t>()); }
    float ReadFloat() {
        const uint32_t bits = ReadLE<uint32_t>();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    bool Failed() const { return failed_; }
    size_t Position() const { return pos_; }
    size_t Size() const { return body_.size(); }
    uint16_t GetPacketType() const { return packetType; }

    uint16_t packetType = 0;

private:
    template <class U>
    U ReadLE() {
        uint8_t b[sizeof(U)] = {};
        Take(b, sizeof(U));
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>(v | (static_cast<U>(b[i]) << (8 * i)));
        return v;
    }
    void Take(uint8_t* out, size_t n) {
        if (failed_ || body_.size() - pos_ < n) {
            failed_ = true;
            std::memset(out, 0, n);
            return;
        }
        std::memcpy(out, body_.data() + pos_, n);
        pos_ += n;
    }

    std::vector<uint8_t> body_;
    size_t pos_ = 0;
    bool failed_ = false;
};

} // namespace Net
