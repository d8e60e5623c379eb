#include "engine/net/MemoryStream.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

namespace engine::net {

MemoryStream::MemoryStream(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
    if (position_ + bytes.size() > bytes_.size()) bytes_.resize(position_ + bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ += bytes.size();
}

size_t MemoryStream::Read(std::span<uint8_t> out) {
    const size_t n = std::min(out.size(), Remaining());
    std::memcpy(out.data(), bytes_.data() + position_, n);
    position_ += n;
    return n;
}

template <typename T> void BinaryOut::WriteLittle(T v) {
    using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                      std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
    U bits = std::bit_cast<U>(v);
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) {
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

void BinaryIn::Take(uint8_t* out, size_t count) {
    if (count > stream_.Remaining())
        throw IndexOutOfRangeException("read of " + std::to_string(count) + " bytes at " +
                                       std::to_string(stream_.Position()) + " of " + std::to_string(stream_.Length()));
    stream_.Read(std::span<uint8_t>(out, count));
}

template <typename T> T BinaryIn::ReadLittle() {
    using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                      std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
    uint8_t bytes[sizeof(T)];
    Take(bytes, sizeof(T));
    U bits = 0;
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
