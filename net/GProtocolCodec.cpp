/*
 * Carries each request from lock to send queue and each answer from raw bytes to an applied
 * change. On the way out, Request takes the id's lock and Write fills and queues the packet; the
 * lock is kept until the matching Answer releases it, or is given back at once when the send
 * fails. On the way in, Answer hands the reader to a Body, whose checks throw through Refuse.
 * Answer and Decode catch that and turn it into a log line and a failure value, so a decoder needs
 * no error paths of its own.
 */
#include "net/GProtocolCodec.h"

#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "ui/WaitingUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <vector>

namespace Net::Codec {

namespace {

// Each server has its own send call. The default takes GSERVER and any value without a case, so a
// new server type needs its own line here or its packets go out through SendPacketEx.
bool Queue(PacketWriter& pw, SERVER_TYPE server) {
    switch (server) {
    case SERVER_TYPE::ASERVER: return pw.SendPacketAx();
    case SERVER_TYPE::LSERVER: return pw.SendPacketLx();
    case SERVER_TYPE::BSERVER: return pw.SendPacketBx();
    default: return pw.SendPacketEx();
    }
}

// Writes and queues; false when there is no network object, the body refuses or fails, or the
// queue does not take it.
bool Write(uint16_t id, SERVER_TYPE server, PACKET_ENCRYPT_TYPE enc, const std::function<bool(PacketWriter&)>& body) {
    NetworkManager* net = NetworkManager::Instance();
    if (!net) return false;
    try {
        PacketWriter pw = net->PacketEx(id, enc);
        // A refusing body leaves before Queue, so a half-written packet is not sent. Nothing is
        // logged on this path, which is why the body has to log its own reason.
        if (body && !body(pw)) return false;
        return Queue(pw, server);
    } catch (const engine::Exception& e) {
        engine::Log::Error(std::string("[GProtocol] ") + std::to_string(id) + " not written: " + e.what());
        return false;
    }
}

// Adapts a writer that cannot refuse to the bool form Write expects. The returned function keeps
// only a reference to `body`, so it must be used while that object lives; both callers pass it
// straight into a call.
std::function<bool(PacketWriter&)> Always(const std::function<void(PacketWriter&)>& body) {
    return [&body](PacketWriter& pw) {
        if (body) body(pw);
        return true;
    };
}

} // namespace

Result Request(uint16_t id, SERVER_TYPE server, bool overlay, const std::function<void(PacketWriter&)>& body) {
    return Request(id, server, overlay, PACKET_ENCRYPT_TYPE::pET_NONE, Always(body));
}

Result Request(uint16_t id, SERVER_TYPE server, bool overlay, PACKET_ENCRYPT_TYPE enc,
               const std::function<bool(PacketWriter&)>& body) {
    const std::string name = ProtocolName(server, id);
    // The lock comes before any other effect, so a repeat of a pending request returns here
    // without touching the overlay or the send buffer.
    if (!Packet::Lock(id, server)) return Result::Locked(name);
    if (overlay) {
        WaitingUI::Active(true);
        Packet::MarkOverlay(id, server);
    }
    if (Write(id, server, enc, body)) return Result::OK(name);
    // Nothing went out, so no answer will free what this request holds.
    Packet::Release(id, server);
    engine::Log::Error(engine::Format("[GProtocol] {0} was not sent", name));
    return Result::Failed(name);
}

Result Notice(uint16_t id, SERVER_TYPE server, const std::function<void(PacketWriter&)>& body) {
    // With no lock held, a failed write has nothing to undo.
    return Write(id, server, PACKET_ENCRYPT_TYPE::pET_NONE, Always(body)) ? Result::OK() : Result::Failed();
}

bool Decode(std::string_view message, const std::function<void()>& decode) {
    try {
        decode();
        return true;
    } catch (const engine::Exception& e) {
        LogRefused(std::string(message), e.what());
    }
    return false;
}

void Refuse(const std::string& why) { throw engine::FormatException(why); }

std::string ReadText(PacketRead& pr) {
    const uint16_t count = pr.ReadUInt16();
    // The count is in bytes, not characters: "AB" has count 4. The even count also makes the
    // bytes[i + 1] access below valid.
    if (count % 2 != 0) Refuse("text of odd byte count " + std::to_string(count));
    const std::vector<uint8_t> bytes = pr.ReadBytes(count);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned unit = bytes[i] | (bytes[i + 1] << 8);
        if (unit >= 0xDC00 && unit <= 0xDFFF) Refuse("text with an unpaired low half");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high half in the last two bytes has no partner, so `next` becomes 0 and fails the
            // range test below.
            const unsigned next = i + 3 < bytes.size() ? (bytes[i + 2] | (bytes[i + 3] << 8)) : 0;
            if (next < 0xDC00 || next > 0xDFFF) Refuse("text with an unpaired high half");
            // Together with the loop's own step this passes over the whole pair. For D83D DE00,
            // stopping at DE00 would refuse it as an unpaired low half.
            i += 2;
        }
    }
    return engine::FromUtf16LE(bytes);
}

std::string ReadTextA(PacketRead& pr) {
    const uint16_t count = pr.ReadUInt16();
    const std::vector<uint8_t> bytes = pr.ReadBytes(count);
    std::string out;
    out.reserve(bytes.size());
    for (uint8_t b : bytes) {
        if (b > 127) Refuse("ascii text with byte " + std::to_string(b));
        out.push_back(static_cast<char>(b));
    }
    return out;
}

void Body::Need(size_t bytes) const {
    // Exactly enough bytes passes. Checking before the read lets the log line give the position
    // and what was left.
    if (r.Remaining() < bytes)
        Refuse(engine::Format("{0} bytes wanted at {1}, {2} left", bytes, r.Position(), r.Remaining()));
}

// Bounds a count before the caller loops on it. With 38 bytes left, 3 entries of 13 bytes need 39
// and are refused. A count of -1 becomes 0, and an entryBytes of 0 turns the size check off.
int Body::Fit(int count, size_t entryBytes) const {
    if (count <= 0) return 0;
    if (entryBytes > 0 && static_cast<size_t>(count) * entryBytes > r.Remaining())
        Refuse(engine::Format("{0} entries run past the body ({1} bytes left)", count, r.Remaining()));
    return count;
}

std::string Body::Text() {
    // This covers only the two-byte count; the text itself is bounded by the read inside ReadText.
    Need(2);
    return ReadText(r);
}

std::string Body::Ascii() {
    Need(2);
    return ReadTextA(r);
}

void LogRefused(const std::string& name, const std::string& why) {
    engine::Log::Error("[GProtocol] " + name + " refused: " + why);
}

Result Answer(PacketRead& reader, std::optional<uint16_t> requestID, SERVER_TYPE server, const std::string& name,
              ResultForm form, const Decoder& decode) {
    // The release comes before any parsing, so a refused body or an error result still frees the
    // id for another request.
    if (requestID) Packet::Release(*requestID, server);
    Body body(reader);
    Result result = form == ResultForm::NamedByte ? Result::OK(name) : Result::OK();
    try {
        if (form == ResultForm::Byte || form == ResultForm::NamedByte) {
            result.SetServerResult(body.Byte());
        } else if (form == ResultForm::Bits16) {
            if (reader.Remaining() < 2) Refuse("no result field");
            result = Result(reader);
        }
        // A non-zero server result ends here with the rest unread, since decoders expect the
        // success layout. For ResultForm::None no field is consumed before the decoder runs.
        if (result.server() != 0 || !decode) return result;
        // If decoding throws, `apply` is never reached, which keeps a broken body from changing
        // half the model.
        Apply apply = decode(body);
        if (apply) apply();
        return result;
    } catch (const engine::Exception& bad) {
        LogRefused(name, bad.what());
    }
    return Result::Failed(name);
}

std::string MaskDeviceID(const std::string& deviceID) {
    constexpr size_t kShown = 4;
    // Ids of four characters or fewer are masked entirely, as showing the last four would reveal
    // all of them. The length is kept either way.
    if (deviceID.size() <= kShown) return std::string(deviceID.size(), '*');
    return std::string(deviceID.size() - kShown, '*') + deviceID.substr(deviceID.size() - kShown);
}

} // namespace Net::Codec
