/*
 * Declares a writer that holds no bytes of its own: each call goes straight to the stream it was
 * built on.
 */
#pragma once
// Little-endian values written at a memory stream's position.
#include "engine/net/MemoryStream.h"

#include <cstdint>
#include <span>

namespace engine::net {

class BinaryOut {
public:
    explicit BinaryOut(MemoryStream& stream) : stream_(stream) {}

    void WriteByte(uint8_t v);
    void WriteBool(bool v);  // one byte, 1 or 0
    void WriteInt16(int16_t v);
    void WriteUInt16(uint16_t v);
    void WriteInt32(int32_t v);
    void WriteUInt32(uint32_t v);
    void WriteInt64(int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(std::span<const uint8_t> bytes);

private:
    // A reference, not owned: the stream must outlive this object, and its position is shared with
    // its other users.
    MemoryStream& stream_;
    template <typename T> void WriteLittle(T v);
};

} // namespace engine::net
