#pragma once
// Net::Codec::Block: one fixed-size entry of a body taken in a single read, its fields then read
// in order from memory (little-endian). A body shorter than the entry throws the reader's
// end-of-data failure, so the message is refused whole.
#include "net/PacketRead.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace Net::Codec {

class Block {
public:
    Block(PacketRead& pr, size_t size) : bytes(pr.ReadBytes(size)) {}

    uint8_t u8() { return bytes[at++]; }
    int16_t i16() { return Take<int16_t>(); }
    uint16_t u16() { return Take<uint16_t>(); }
    int32_t i32() { return Take<int32_t>(); }
    int64_t i64() { return Take<int64_t>(); }
    void Skip(size_t n) { at += n; }

private:
    template <class T>
    T Take() {
        T v;
        std::memcpy(&v, bytes.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
    std::vector<uint8_t> bytes;
    size_t at = 0;
};

} // namespace Net::Codec
