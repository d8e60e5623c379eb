/*
 * Reads typed fields one after another from a memory stream built over a message body. Each
 * primitive read goes through Guarded, and the composite reads are built on those, so a read past
 * the end is recorded wherever it happens. Callers must read fields in the order they were
 * written, since each read moves the shared position.
 */
#include "net/PacketRead.h"

#include "net/NetworkAction.h"

#include "engine/core/Exception.h"
#include "engine/core/Text.h"
#include "engine/net/BinaryIn.h"

#include <algorithm>
#include <array>

namespace Net {

PacketRead::PacketRead(const NetworkAction* action) {
    // Without an event the defaults stay: id 0, server kind -1 and an empty stream.
    if (!action) return;
    packetType = action->packetType;
    serverType = static_cast<int32_t>(action->ServerType);
    memStream = engine::net::MemoryStream(action->_buff);
}

namespace {

// One read through the stream reader; its end-of-data failure marks the reader failed.
template <typename Read> auto Guarded(engine::net::MemoryStream& stream, bool& failed, Read read) {
    try {
        // The reader lasts for one call only; the position is kept in the stream, so the next read
        // carries on from there.
        engine::net::BinaryIn in(stream);
        return read(in);
    } catch (const engine::IndexOutOfRangeException&) {
        failed = true;
        // Rethrown so that the caller does not go on with a missing value; the flag outlives the
        // exception.
        throw;
    }
}

} // namespace

bool PacketRead::ReadBoolean() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadBool(); }); }
uint8_t PacketRead::ReadByte() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadByte(); }); }
int16_t PacketRead::ReadInt16() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadInt16(); }); }
uint16_t PacketRead::ReadUInt16() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadUInt16(); }); }
int32_t PacketRead::ReadInt32() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadInt32(); }); }
uint32_t PacketRead::ReadUInt32() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadUInt32(); }); }
int64_t PacketRead::ReadInt64() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadInt64(); }); }
float PacketRead::ReadFloat() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadFloat(); }); }
double PacketRead::ReadDouble() { return Guarded(memStream, failed_, [](engine::net::BinaryIn& in) { return in.ReadDouble(); }); }

std::vector<uint8_t> PacketRead::ReadBytes(size_t count) {
    return Guarded(memStream, failed_, [count](engine::net::BinaryIn& in) { return in.ReadBytes(count); });
}

engine::Guid PacketRead::ReadGuid() {
    const std::vector<uint8_t> read = ReadBytes(16);
    std::array<uint8_t, 16> bytes{};
    std::copy(read.begin(), read.end(), bytes.begin());
    return engine::Guid(bytes);
}

std::string PacketRead::ReadString() {
    const uint16_t count = ReadUInt16();
    // The count is in bytes, not characters: "AB" is preceded by 4.
    return engine::FromUtf16LE(ReadBytes(count));
}

std::string PacketRead::ReadStringA() {
    const uint16_t count = ReadUInt16();
    std::vector<uint8_t> bytes = ReadBytes(count);
    // Starts as all '?', and only ASCII bytes overwrite their place, so the length always equals
    // the count: 0x41, 0xC8, 0x42 gives "A?B".
    std::string text(bytes.size(), '?');
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] < 128) text[i] = static_cast<char>(bytes[i]);
    return text;
}

std::string PacketRead::ReadFixedString(size_t count) {
    // All count bytes are consumed however short the text is, so the next field starts in the
    // right place.
    return ExtendedTrim(engine::FromUtf16LE(ReadBytes(count)));
}

std::string ExtendedTrim(const std::string& text) {
    std::string cut = text;
    const size_t nul = cut.find('\0');
    // The NULs must go before the white space, or they would shield the spaces in front of them:
    // "AB ", NUL, "XY" is cut after the NUL, loses it, and is then trimmed to "AB".
    if (nul != std::string::npos) cut.resize(nul + 1);
    while (!cut.empty() && cut.back() == '\0') cut.pop_back();
    return engine::Trim(cut);
}

} // namespace Net
