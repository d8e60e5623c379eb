#pragma once
// Net::PacketRead: reads the fields of one received message body in order (little-endian).
// Reading past the end throws the stream reader's engine::IndexOutOfRangeException, which ends
// the handling of that message; the reader is then also marked failed.
#include "net/SERVER_TYPE.h"

#include "engine/core/Guid.h"
#include "engine/net/MemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class NetworkAction;

namespace Net {

class PacketRead {
public:
    PacketRead() = default;
    // Over a body: message id 0 (or the given one), server kind -1.
    explicit PacketRead(const std::vector<uint8_t>& body) : memStream(body) {}
    PacketRead(uint16_t id, const std::vector<uint8_t>& body) : packetType(id), memStream(body) {}
    // Over an event's body with its id and server kind; no event: no body.
    explicit PacketRead(const NetworkAction* action);

    bool ReadBoolean();  // any non-zero byte is true
    uint8_t ReadByte();
    int16_t ReadInt16();
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    engine::Guid ReadGuid();
    // uint16 byte count, then that many bytes of UTF-16LE.
    std::string ReadString();
    // uint16 count, then that many ASCII bytes; a byte above 127 reads as '?'.
    std::string ReadStringA();
    std::vector<uint8_t> ReadBytes(size_t count);
    // `count` bytes of UTF-16LE cut at the first NUL, trailing NULs and white space trimmed.
    std::string ReadFixedString(size_t count);

    uint16_t GetPacketType() const { return packetType; }
    int32_t GetServerType() const { return serverType; }
    // A read ran past the end.
    bool Failed() const { return failed_; }
    size_t Position() const { return memStream.Position(); }
    size_t Size() const { return memStream.Length(); }
    size_t Remaining() const { return memStream.Remaining(); }

    uint16_t packetType = 0;
    int32_t serverType = -1;

private:
    engine::net::MemoryStream memStream;
    bool failed_ = false;
};

// Cuts the text after its first NUL, removes NULs from its end and white space from both ends.
std::string ExtendedTrim(const std::string& text);

} // namespace Net
