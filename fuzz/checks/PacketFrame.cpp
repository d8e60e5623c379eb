// The link framing (NetworkSocket::PacketDecrpt) against a reference reading of the 8-byte header,
// and the writer's frames read back by the peer's socket.
//   byte 0 bit 0: round trip, else a received stream; bit 1: the stream's headers get their
//   sequence and checksum set right, so the body checks are reached.
//   stream: byte 1 the receive counter, then frames;  round trip: byte 1 the cipher kind, then
//   the message id (2 bytes) and the body.
#include "fuzz/FuzzTarget.h"

#include "net/AESCipher.h"
#include "net/NetworkConstants.h"
#include "net/NetworkSocket.h"

#include "engine/core/Exception.h"
#include "engine/net/MemoryStream.h"

#include <optional>
#include <span>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Shared by the sockets of both modes and by the separate cipher in Stream; the AES comparisons
// hold only while all of them use the same key.
const Bytes kKey = {0x4f, 0x72, 0x76, 0x33, 0x2d, 0x6c, 0x69, 0x6e, 0x6b, 0x2d, 0x6b, 0x65, 0x79, 0x2d, 0x30, 0x31};
constexpr size_t kHeader = NetworkConstants::HEADER_SIZE;

// Reads two bytes with the low one first, so 0x34 0x12 gives 0x1234. It checks no bounds: the
// caller must know that at + 1 lies within the span.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// A kind byte outside these three makes Stream expect a refusal, even when the sequence and
// checksum are right.
bool KnownKind(uint8_t kind) {
    return kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::pET_AES) ||
           kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::pET_NONE) ||
           kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::pET_XOR);
}

// Sets the sequence and checksum of every whole frame of the stream as a sender would.
void Repair(Bytes& stream, int32_t counter) {
    // `at` never passes the stream's end, because a frame is stepped over only once its whole size
    // is known to be there; the unsigned subtraction below therefore cannot wrap.
    size_t at = 0;
    while (stream.size() - at >= kHeader) {
        const size_t size = U16(stream, at);
        // Stops at the first frame with no body or with a size past the end, and leaves the rest
        // as the input gave it, so bad sizes still reach the reader. It also keeps a size of 0
        // from looping forever.
        if (size <= kHeader || stream.size() - at < size) break;
        // Advanced before use, as the reader does: the first frame carries the number after the
        // starting counter. `counter` is a copy, so the socket's own count does not move.
        counter = NetworkSocket::Next(counter);
        stream[at + 3] = static_cast<uint8_t>(counter);
        // The sum covers the body as it travels, still enciphered, which is also what Stream
        // checks. The kind and the message id stay as the input has them.
        const uint16_t sum = NetworkSocket::CheckSum(std::span<const uint8_t>(stream).subspan(at + kHeader, size - kHeader));
        stream[at + 4] = static_cast<uint8_t>(sum);
        stream[at + 5] = static_cast<uint8_t>(sum >> 8);
        at += size;
    }
}

void Stream(const uint8_t* data, size_t size, bool repair) {
    if (size < 2) return;
    NetworkSocket link;
    link.m_Cipher = std::make_unique<AESCipher>(kKey);
    // The remainder keeps the starting counter within 0 to MAX_PACKET_SEQUENCE.
    link.m_RecvCount = data[1] % (NetworkConstants::MAX_PACKET_SEQUENCE + 1);
    Bytes stream(data + 2, data + size);
    if (repair) Repair(stream, link.m_RecvCount);
    const AESCipher cipher(kKey);
    size_t at = 0;
    // `<=` lets the loop run once more with nothing left, so a fully read stream also checks that
    // an empty rest is Incomplete. Each accepted frame is longer than its header, so `at` always
    // grows.
    while (at <= stream.size()) {
        const std::span<const uint8_t> rest = std::span<const uint8_t>(stream).subspan(at);
        const int32_t before = link.m_RecvCount;
        uint16_t id = 0;
        uint16_t frame = 0;
        Bytes body;
        std::string reason;
        const NetworkSocket::Examined got = link.PacketDecrpt(rest, id, frame, body, reason);
        // The length test comes first because the size field can be read only once the header is
        // there. A size field below 8 is not partial: the frame counts as whole and must be
        // refused further down.
        if (rest.size() < kHeader || rest.size() < U16(rest, 0)) {
            ORV3_FUZZ_CHECK(got == NetworkSocket::Examined::Incomplete, "a partial frame read as whole");
            ORV3_FUZZ_CHECK(link.m_RecvCount == before, "a partial frame moved the receive counter");
            return;
        }
        // The counter must move for every whole frame, refused ones included, so this check comes
        // before the verdict is looked at.
        const int32_t counter = NetworkSocket::Next(before);
        ORV3_FUZZ_CHECK(link.m_RecvCount == counter, "a whole frame did not move the receive counter by one");
        const size_t want = U16(rest, 0);
        const uint8_t kind = rest[2];
        bool ok = rest[3] == counter && want > kHeader && KnownKind(kind);
        std::span<const uint8_t> sent;
        // The body is cut out only after `want > kHeader` has held; otherwise the subtraction
        // would wrap.
        if (ok) {
            sent = rest.subspan(kHeader, want - kHeader);
            ok = NetworkSocket::CheckSum(sent) == U16(rest, 4);
        }
        // Entered when either side refuses, so the first check inside catches a frame the
        // reference refuses but the reader took. The stream is not read past a refusal.
        if (!ok || got == NetworkSocket::Examined::Rejected) {
            ORV3_FUZZ_CHECK(got == NetworkSocket::Examined::Rejected, "a frame breaking its header accepted");
            ORV3_FUZZ_CHECK(!reason.empty(), "a refused frame without a reason");
            // Only a body that does not decipher may be refused past the header checks.
            ORV3_FUZZ_CHECK(!ok || kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::pET_AES),
                            "a sound frame refused");
            return;
        }
        ORV3_FUZZ_CHECK(frame == want && id == U16(rest, 6), "the header's size or id misread");
        if (kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::pET_AES)) {
            // Checks the body by enciphering it again and comparing with the bytes sent, so the
            // reference needs no decipher of its own. This relies on Encrypt giving the same bytes
            // for the same body and key.
            ORV3_FUZZ_CHECK(cipher.Encrypt(body) == Bytes(sent.begin(), sent.end()),
                            "a deciphered body does not cipher back to its frame");
        } else {
            // An XOR body is masked with the frame's sequence number, and a mask of 0 lets the
            // same loop serve plain bodies. With counter 5, a sent 0x41 must read as 0x44.
            const uint8_t x = kind == static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::pET_XOR) ? static_cast<uint8_t>(counter) : 0;
            ORV3_FUZZ_CHECK(body.size() == sent.size(), "a plain body of another length");
            for (size_t i = 0; i < body.size(); ++i)
                ORV3_FUZZ_CHECK(body[i] == (sent[i] ^ x), "a plain body misread");
        }
        at += frame;
    }
}

void RoundTrip(const uint8_t* data, size_t size) {
    // The kind byte and the two id bytes must be there; exactly 4 bytes is a valid case with an
    // empty body.
    if (size < 4) return;
    static const PACKET_ENCRYPT_TYPE kKinds[] = {PACKET_ENCRYPT_TYPE::pET_NONE, PACKET_ENCRYPT_TYPE::pET_XOR,
                                                 PACKET_ENCRYPT_TYPE::pET_AES};
    NetworkSend packet;
    packet.eENC = kKinds[data[1] % 3];
    packet.packetType = U16(std::span<const uint8_t>(data, size), 2);
    packet._buff.assign(data + 4, data + size);
    NetworkSocket sender;
    NetworkSocket receiver;
    sender.m_Cipher = std::make_unique<AESCipher>(kKey);
    receiver.m_Cipher = std::make_unique<AESCipher>(kKey);
    // Both counters start equal because the receiver expects the sequence number after its own; a
    // difference would have it refuse the frame.
    sender.m_SendCount = receiver.m_RecvCount = data[1] % (NetworkConstants::MAX_PACKET_SEQUENCE + 1);

    engine::net::MemoryStream wire;
    uint16_t checksum = 0;
    uint16_t frame = 0;
    uint8_t sequence = 0;
    try {
        // Has to run before WriteHeader, which needs the checksum, frame size and sequence that
        // this call fills in.
        sender.PacketEncrpt(packet, wire, 0, checksum, frame, sequence);
    } catch (const engine::Exception&) {
        // Refused: only a body no frame's size field can hold.
        ORV3_FUZZ_CHECK(packet._buff.size() + kHeader + 16 > 0xffff, "a body that fits a frame refused");
        return;
    }
    NetworkSocket::WriteHeader(wire, 0, frame, packet.eENC, sequence, checksum, packet.packetType);
    ORV3_FUZZ_CHECK(wire.Position() == frame, "the frame's size field is not its length");

    uint16_t id = 0;
    uint16_t read = 0;
    Bytes body;
    std::string reason;
    const auto got = receiver.PacketDecrpt(wire.Data().first(wire.Position()), id, read, body, reason);
    ORV3_FUZZ_CHECK(got == NetworkSocket::Examined::Accepted, "a written frame refused by its peer");
    ORV3_FUZZ_CHECK(id == packet.packetType && read == frame, "a written frame's id or size misread");
    // A frame with a header alone is refused by the reader, so an empty body sent plain or with
    // XOR is expected back as a single zero byte. With AES it must come back empty.
    const Bytes expected = packet._buff.empty() && packet.eENC != PACKET_ENCRYPT_TYPE::pET_AES ? Bytes{0} : packet._buff;
    ORV3_FUZZ_CHECK(body == expected, "a written body read back changed");
}

} // namespace

ORV3_FUZZ_TARGET(PacketFrame) {
    if (size > 65536 || size < 1) return 0;
    // Bit 1 matters only for a received stream; a round trip ignores it.
    if (data[0] & 1)
        RoundTrip(data, size);
    else
        Stream(data, size, (data[0] & 2) != 0);
    return 0;
}
