/*
 * Decodes fixed-width numbers and raw bytes from a memory stream. The typed readers share one
 * template, which fetches the value's bytes through a bounds-checked step and assembles them by
 * shifts, so the result does not depend on the host's byte order.
 */
#include "engine/net/BinaryIn.h"

#include "engine/core/Exception.h"

#include <bit>
#include <string>
#include <type_traits>

namespace engine::net {
namespace {

// The unsigned integer of a value's width.
template <typename T>
using Bits = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                     std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;

} // namespace

// The check comes before the read because the stream itself would return fewer bytes and still
// advance; here a read is whole or does not happen.
void BinaryIn::Take(uint8_t* out, size_t count) {
    if (count > stream_.Remaining())
        throw IndexOutOfRangeException("read of " + std::to_string(count) + " bytes at " +
                                       std::to_string(stream_.Position()) + " of " + std::to_string(stream_.Length()));
    stream_.Read(std::span<uint8_t>(out, count));
}

template <typename T> T BinaryIn::ReadLittle() {
    using U = Bits<T>;
    uint8_t bytes[sizeof(T)];
    Take(bytes, sizeof(T));
    U bits = 0;
    // Runs from the last byte down: 34 12 gives 0x12, then 0x1234.
    for (size_t i = sizeof(T); i-- > 0;) bits = static_cast<U>((bits << 8) | bytes[i]);
    return std::bit_cast<T>(bits);
}

uint8_t BinaryIn::ReadByte() { return ReadLittle<uint8_t>(); }
bool BinaryIn::ReadBool() { return ReadLittle<uint8_t>() != 0; }
int16_t BinaryIn::ReadInt16() { return ReadLittle<int16_t>(); }
uint16_t BinaryIn::ReadUInt16() { return ReadLittle<uint16_t>(); }
int32_t BinaryIn::ReadInt32() { return ReadLittle<int32_t>(); }
uint32_t BinaryIn::ReadUInt32() { return ReadLittle<uint32_t>(); }
int64_t BinaryIn::ReadInt64() { return ReadLittle<int64_t>(); }
float BinaryIn::ReadFloat() { return ReadLittle<float>(); }
double BinaryIn::ReadDouble() { return ReadLittle<double>(); }

std::vector<uint8_t> BinaryIn::ReadBytes(size_t count) {
    std::vector<uint8_t> out(count);
    Take(out.data(), count);
    return out;
}

} // namespace engine::net
