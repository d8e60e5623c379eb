#include "net/PacketRead.h"

#include "net/NetworkAction.h"

#include "engine/core/Exception.h"
#include "engine/core/Text.h"

#include <array>
#include <bit>
#include <type_traits>

namespace Net {

namespace {

template <typename T>
using Bits = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                     std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;

} // namespace

PacketRead::PacketRead(const NetworkAction* action) {
    if (!action) return;
    packetType = action->packetType;
    serverType = static_cast<int32_t>(action->ServerType);
    memStream = engine::net::MemoryStream(action->_buff);
}

void PacketRead::Take(uint8_t* out, size_t count) {
    if (count > memStream.Remaining()) {
        failed_ = true;
        throw engine::IndexOutOfRangeException("Unable to read beyond the end of the stream (" + std::to_string(count) +
                                               " bytes at " + std::to_string(memStream.Position()) + " of " +
                                               std::to_string(memStream.Length()) + ")");
    }
    memStream.Read(std::span<uint8_t>(out, count));
}

template <typename T> T PacketRead::ReadLittle() {
    using U = Bits<T>;
    uint8_t bytes[sizeof(T)];
    Take(bytes, sizeof(T));
    U bits = 0;
    for (size_t i = sizeof(T); i-- > 0;) bits = static_cast<U>((bits << 8) | bytes[i]);
    return std::bit_cast<T>(bits);
}

bool PacketRead::ReadBoolean() { return ReadLittle<uint8_t>() != 0; }
uint8_t PacketRead::ReadByte() { return ReadLittle<uint8_t>(); }
int16_t PacketRead::ReadInt16() { return ReadLittle<int16_t>(); }
uint16_t PacketRead::ReadUInt16() { return ReadLittle<uint16_t>(); }
int32_t PacketRead::ReadInt32() { return ReadLittle<int32_t>(); }
uint32_t PacketRead::ReadUInt32() { return ReadLittle<uint32_t>(); }
int64_t PacketRead::ReadInt64() { return ReadLittle<int64_t>(); }
float PacketRead::ReadFloat() { return ReadLittle<float>(); }
double PacketRead::ReadDouble() { return ReadLittle<double>(); }

engine::Guid PacketRead::ReadGuid() {
    std::array<uint8_t, 16> bytes{};
    Take(bytes.data(), bytes.size());
    return engine::Guid(bytes);
}

std::vector<uint8_t> PacketRead::ReadBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    if (count > 0) Take(bytes.data(), count);
    return bytes;
}

std::string PacketRead::ReadString() {
    const uint16_t count = ReadUInt16();
    return engine::FromUtf16LE(ReadBytes(count));
}

std::string PacketRead::ReadStringA() {
    const uint16_t count = ReadUInt16();
    std::vector<uint8_t> bytes = ReadBytes(count);
    std::string text(bytes.size(), '?');
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] < 128) text[i] = static_cast<char>(bytes[i]);
    return text;
}

std::string PacketRead::ReadFixedString(size_t count) {
    return ExtendedTrim(engine::FromUtf16LE(ReadBytes(count)));
}

std::string ExtendedTrim(const std::string& text) {
    std::string cut = text;
    const size_t nul = cut.find('\0');
    if (nul != std::string::npos) cut.resize(nul + 1);
    while (!cut.empty() && cut.back() == '\0') cut.pop_back();
    return engine::Trim(cut);
}

} // namespace Net
