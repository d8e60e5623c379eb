#pragma once
// Little-endian values read from a memory stream's position.
#include "engine/net/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::net {

// Reading past the end throws IndexOutOfRangeException and leaves the position where it was.
class BinaryIn {
public:
    explicit BinaryIn(MemoryStream& stream) : stream_(stream) {}

    uint8_t ReadByte();
    bool ReadBool();  // any non-zero byte is true
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::vector<uint8_t> ReadBytes(size_t count);

private:
    MemoryStream& stream_;
    void Take(uint8_t* out, size_t count);
    template <typename T> T ReadLittle();
};

} // namespace engine::net
