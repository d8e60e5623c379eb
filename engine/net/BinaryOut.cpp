/*
 * Encodes numbers as bytes, lowest first, and hands them to a memory stream. The typed writers
 * share one template that works on the value's bit pattern, so floats and negative numbers take
 * the same path as unsigned ones. Raw bytes go to the stream as they are, with no length in front.
 */
#include "engine/net/BinaryOut.h"

#include <bit>
#include <cstddef>
#include <type_traits>

namespace engine::net {
namespace {

// The unsigned integer of a value's width.
template <typename T>
using Bits = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                     std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;

} // namespace

template <typename T> void BinaryOut::WriteLittle(T v) {
    using U = Bits<T>;
    U bits = std::bit_cast<U>(v);
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) {
        // 0x1234 puts out 34, then 12.
        bytes[i] = static_cast<uint8_t>(bits & 0xFF);
        bits = static_cast<U>(bits >> 8);
    }
    stream_.Write(bytes);
}

void BinaryOut::WriteByte(uint8_t v) { WriteLittle(v); }
void BinaryOut::WriteBool(bool v) { WriteLittle<uint8_t>(v ? 1 : 0); }
void BinaryOut::WriteInt16(int16_t v) { WriteLittle(v); }
void BinaryOut::WriteUInt16(uint16_t v) { WriteLittle(v); }
void BinaryOut::WriteInt32(int32_t v) { WriteLittle(v); }
void BinaryOut::WriteUInt32(uint32_t v) { WriteLittle(v); }
void BinaryOut::WriteInt64(int64_t v) { WriteLittle(v); }
void BinaryOut::WriteFloat(float v) { WriteLittle(v); }
void BinaryOut::WriteDouble(double v) { WriteLittle(v); }
void BinaryOut::WriteBytes(std::span<const uint8_t> bytes) { stream_.Write(bytes); }

} // namespace engine::net
