/*
 * Builds a message body in a memory stream and hands it to the network object's send queue.
 * Numbers go through PutLittle, which fixes their byte order, while texts are converted first and
 * written behind a 16-bit size. The stream's position is the one measure of how much has been
 * composed: Body cuts the buffer there, and Size reports it. The message id and encryption type
 * are not part of the body; Queue passes them separately, so they must be set before a SendPacket
 * call.
 */
#include "net/PacketWriter.h"

#include "net/NetworkManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Text.h"

#include <bit>
#include <type_traits>

namespace Net {

namespace {

// Room a writer of its own starts with: most bodies fit, so composing one allocates once.
constexpr int kDefaultCapacity = 128;

// The stream grown to `capacity` bytes and rewound: writes within it need no growing.
std::shared_ptr<engine::net::MemoryStream> Room(int capacity) {
    auto stream = std::make_shared<engine::net::MemoryStream>();
    // Zero or less leaves the stream empty; a negative capacity cast to size_t would turn into a
    // huge position.
    if (capacity > 0) {
        stream->SetPosition(static_cast<size_t>(capacity));
        stream->Write({});
        // Without the rewind the first field would land at offset `capacity`, and Body would count
        // the blank bytes before it.
        stream->SetPosition(0);
    }
    return stream;
}

} // namespace

PacketWriter::PacketWriter() : PacketWriter(nullptr, kDefaultCapacity) {}

PacketWriter::PacketWriter(int capacity) : PacketWriter(nullptr, capacity) {}

PacketWriter::PacketWriter(NetworkManager* net, std::shared_ptr<engine::net::MemoryStream> stream)
    : net_(net), stream_(std::move(stream)) {}

PacketWriter::PacketWriter(NetworkManager* net, int capacity) : net_(net), stream_(Room(capacity)) {}

template <typename T> void PacketWriter::PutLittle(T v) {
    using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                      std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
    // The same bits as an unsigned integer, because floats cannot be shifted. Shifting makes the
    // order independent of the host: int16_t -2 is 0xFFFE and goes out as FE FF, 1.0f is
    // 0x3F800000 and goes out as 00 00 80 3F.
    const U bits = std::bit_cast<U>(v);
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    stream_->Write(std::span<const uint8_t>(bytes, sizeof(T)));
}

void PacketWriter::Serialize(bool v) { PutLittle<uint8_t>(v ? 1 : 0); }
void PacketWriter::Serialize(uint8_t v) { PutLittle(v); }
void PacketWriter::Serialize(int16_t v) { PutLittle(v); }
void PacketWriter::Serialize(uint16_t v) { PutLittle(v); }
void PacketWriter::Serialize(int32_t v) { PutLittle(v); }
void PacketWriter::Serialize(uint32_t v) { PutLittle(v); }
void PacketWriter::Serialize(int64_t v) { PutLittle(v); }
void PacketWriter::Serialize(float v) { PutLittle(v); }
void PacketWriter::Serialize(double v) { PutLittle(v); }

void PacketWriter::Serialize(const engine::Guid& v) {
    const std::array<uint8_t, 16> bytes = v.ToByteArray();
    stream_->Write(bytes);
}

void PacketWriter::Serialize(std::string_view text) {
    const std::vector<uint8_t> units = engine::ToUtf16LE(text);
    // Checked before the first write, so a throw leaves the body as it was. 32767 units make 65534
    // bytes and pass; 32768 make 65536 and throw.
    if (units.size() > 0xFFFF)
        throw engine::ArgumentOutOfRangeException("text of " + std::to_string(units.size() / 2) +
                                                  " UTF-16 units does not fit a 16-bit byte count");
    PutLittle(static_cast<uint16_t>(units.size()));
    stream_->Write(units);
}

void PacketWriter::SerializeA(std::string_view text) {
    const std::string ascii = engine::ToAscii(text);
    if (ascii.size() > 0xFFFF)
        throw engine::ArgumentOutOfRangeException("text of " + std::to_string(ascii.size()) +
                                                  " characters does not fit a 16-bit count");
    // Here the count equals the bytes that follow: "AB" is 02 00 41 42, while Serialize writes 04
    // 00 41 00 42 00.
    PutLittle(static_cast<uint16_t>(ascii.size()));
    stream_->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(ascii.data()), ascii.size()));
}

void PacketWriter::SerializeBytes(std::span<const uint8_t> bytes) { stream_->Write(bytes); }

std::span<const uint8_t> PacketWriter::Body() const {
    if (!stream_) return {};
    // The buffer can be longer than what was written, so the position marks the end. The minimum
    // keeps first() within the data if the position lies past it.
    return stream_->Data().first(std::min(stream_->Position(), stream_->Length()));
}

// A copy, because Body is only a view into the stream's storage and later writes can change or
// move that.
std::vector<uint8_t> PacketWriter::TakeBody() const {
    const std::span<const uint8_t> body = Body();
    return std::vector<uint8_t>(body.begin(), body.end());
}

bool PacketWriter::Queue(SERVER_TYPE server, bool system) {
    if (!net_ || !stream_) return false;
    const std::span<const uint8_t> body = Body();
    // packetSize has 16 bits: a body of 65536 bytes would be recorded as 0. On this and the
    // earlier failure packetSize keeps its former value.
    if (body.size() > 0xFFFF) return false;
    packetSize = static_cast<uint16_t>(body.size());
    return net_->AppendNetworkSendQ(packetType, eNC, body, system, server);
}

} // namespace Net
