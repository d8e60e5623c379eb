#pragma once
// Net::PacketWriter: composes the body of one outgoing message field by field (little-endian,
// no padding) and queues it on a link. A writer from NetworkManager::PacketEx appends to the
// shared send buffer rewound to 0; a writer made on its own has a buffer of its own.
#include "net/PacketEncryptType.h"
#include "net/SERVER_TYPE.h"

#include "engine/core/Guid.h"
#include "engine/net/MemoryStream.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class NetworkManager;

namespace Net {

class PacketWriter {
public:
    // A writer over a buffer of its own, with no network object: it composes but cannot queue.
    PacketWriter();
    explicit PacketWriter(int capacity);
    // Appends to `stream` from its current position and queues through `net`.
    PacketWriter(NetworkManager* net, std::shared_ptr<engine::net::MemoryStream> stream);
    PacketWriter(NetworkManager* net, int capacity);

    void Serialize(bool v);
    void Serialize(uint8_t v);
    void Serialize(int16_t v);
    void Serialize(uint16_t v);
    void Serialize(int32_t v);
    void Serialize(uint32_t v);
    void Serialize(int64_t v);
    void Serialize(float v);
    void Serialize(double v);
    void Serialize(const engine::Guid& v);
    // uint16 byte count (twice the UTF-16 units), then UTF-16LE; more than 32767 units throws
    // ArgumentOutOfRangeException.
    void Serialize(std::string_view text);
    void Serialize(const char* text) { Serialize(std::string_view(text)); }
    void Serialize(const std::string& text) { Serialize(std::string_view(text)); }
    // uint16 count, then 7-bit ASCII ('?' for anything else); more than 65535 throws.
    void SerializeA(std::string_view text);
    void SerializeBytes(std::span<const uint8_t> bytes);

    // Queue the body composed so far for the game, match, login or B server, on the system queue
    // when `system` is true. False without a network object or buffer.
    bool SendPacketEx(bool system = false) { return Queue(SERVER_TYPE::GSERVER, system); }
    bool SendPacketAx(bool system = false) { return Queue(SERVER_TYPE::ASERVER, system); }
    bool SendPacketLx(bool system = false) { return Queue(SERVER_TYPE::LSERVER, system); }
    bool SendPacketBx(bool system = false) { return Queue(SERVER_TYPE::BSERVER, system); }

    PACKET_ENCRYPT_TYPE _pEnc() const { return eNC; }
    void _pEnc(PACKET_ENCRYPT_TYPE enc) { eNC = enc; }
    uint16_t _pType() const { return packetType; }
    void _pType(uint16_t id) { packetType = id; }
    void _HeaderEx(uint16_t id, PACKET_ENCRYPT_TYPE enc) {
        packetType = id;
        eNC = enc;
    }

    // The body composed so far: the buffer's bytes up to its position.
    std::span<const uint8_t> Body() const;
    std::vector<uint8_t> TakeBody() const;
    size_t Size() const { return stream_ ? stream_->Position() : 0; }

    uint16_t packetSize = 0;

private:
    NetworkManager* net_ = nullptr;  // the network singleton; never owned
    std::shared_ptr<engine::net::MemoryStream> stream_;
    uint16_t packetType = 0;
    PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE;

    bool Queue(SERVER_TYPE server, bool system);
    template <typename T> void PutLittle(T v);
};

} // namespace Net
