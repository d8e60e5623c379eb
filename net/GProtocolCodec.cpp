#include "net/GProtocolCodec.h"

#include "net/NetworkManager.h"
#include "net/Packet.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "ui/WaitingUI.h"

#include <vector>

namespace Net::Codec {

void Body::Need(size_t bytes) const {
    if (r.Remaining() < bytes)
        throw BadBody(engine::Format("{0} bytes wanted at {1}, {2} left", bytes, r.Position(), r.Remaining()));
}

int Body::Fit(int count, size_t entryBytes) const {
    if (count <= 0) return 0;
    if (entryBytes > 0 && static_cast<size_t>(count) * entryBytes > r.Remaining())
        throw BadBody(engine::Format("{0} entries run past the body ({1} bytes left)", count, r.Remaining()));
    return count;
}

std::string Body::Text() {
    const uint16_t count = UInt16();
    if (count % 2 != 0) throw BadBody(engine::Format("text of odd byte count {0}", count));
    Need(count);
    const std::vector<uint8_t> bytes = r.ReadBytes(count);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const uint16_t unit = static_cast<uint16_t>(bytes[i] | bytes[i + 1] << 8);
        if (unit >= 0xDC00 && unit <= 0xDFFF) throw BadBody("text with an unpaired low surrogate");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const size_t next = i + 2;
            const uint16_t low = next + 1 < bytes.size() ? static_cast<uint16_t>(bytes[next] | bytes[next + 1] << 8) : 0;
            if (low < 0xDC00 || low > 0xDFFF) throw BadBody("text with an unpaired high surrogate");
            i = next;
        }
    }
    return engine::FromUtf16LE(bytes);
}

std::string Body::Ascii() {
    const uint16_t count = UInt16();
    Need(count);
    const std::vector<uint8_t> bytes = r.ReadBytes(count);
    for (uint8_t b : bytes)
        if (b > 127) throw BadBody(engine::Format("ASCII text with byte {0}", b));
    return std::string(bytes.begin(), bytes.end());
}

namespace {

bool Queue(PacketWriter& w, SERVER_TYPE server) {
    switch (server) {
    case SERVER_TYPE::GSERVER: return w.SendPacketEx(false);
    case SERVER_TYPE::ASERVER: return w.SendPacketAx(false);
    case SERVER_TYPE::LSERVER: return w.SendPacketLx(false);
    default: return w.SendPacketBx(false);
    }
}

// Writes and queues; false when there is no network object, the body refuses or the queue does.
bool Write(uint16_t id, SERVER_TYPE server, PACKET_ENCRYPT_TYPE enc, const std::function<bool(PacketWriter&)>& body) {
    NetworkManager* net = NetworkManager::Instance();
    if (!net) return false;
    PacketWriter w = net->PacketEx(id, enc);
    if (body && !body(w)) return false;
    return Queue(w, server);
}

} // namespace

Result Request(uint16_t id, SERVER_TYPE server, bool overlay, PACKET_ENCRYPT_TYPE enc,
               const std::function<bool(PacketWriter&)>& body) {
    const std::string name = ProtocolName(server, id);
    if (!Packet::Lock(id, server)) return Result::Locked(name);
    if (overlay) {
        WaitingUI::Active(true);
        Packet::MarkOverlay(id, server);
    }
    if (Write(id, server, enc, body)) return Result::OK(name);
    // Nothing went out, so no answer will free what this request holds.
    Release(id, server);
    engine::Log::Error(engine::Format("[Packet] {0} was not sent", name));
    return Result::Failed(name);
}

Result Notice(uint16_t id, SERVER_TYPE server, PACKET_ENCRYPT_TYPE enc, const std::function<bool(PacketWriter&)>& body) {
    const std::string name = ProtocolName(server, id);
    if (Write(id, server, enc, body)) return Result::OK(name);
    engine::Log::Error(engine::Format("[Packet] {0} was not sent", name));
    return Result::Failed(name);
}

void Release(uint16_t requestID, SERVER_TYPE server) {
    bool raised = false;
    for (const Packet::Entry& entry : Packet::List(server))
        if (entry.id == requestID) raised = raised || entry.overlay;
    Packet::Unlock(requestID, server);
    if (raised) WaitingUI::Active(false);
}

void LogRefused(const std::string& name, const std::string& why) {
    engine::Log::Error(engine::Format("[Packet] {0} refused: {1}", name, why));
}

Result Answer(PacketRead& reader, std::optional<uint16_t> requestID, SERVER_TYPE server, const std::string& name,
              ResultForm form, const Decode& decode) {
    if (requestID) Release(*requestID, server);
    Body body(reader);
    Result result = form == ResultForm::NamedByte ? Result::OK(name) : Result::OK();
    try {
        if (form == ResultForm::Byte || form == ResultForm::NamedByte) {
            result.SetServerResult(body.Byte());
        } else if (form == ResultForm::Bits16) {
            if (reader.Remaining() < 2) throw BadBody("no result field");
            result = Result(reader);
        }
        if (result.server() != 0 || !decode) return result;
        Apply apply = decode(body);
        if (apply) apply();
        return result;
    } catch (const BadBody& bad) {
        LogRefused(name, bad.what());
    } catch (const engine::Exception& bad) {
        LogRefused(name, bad.Message());
    }
    return Result::Failed(name);
}

std::string MaskDeviceID(const std::string& deviceID) {
    constexpr size_t kShown = 4;
    if (deviceID.size() <= kShown) return std::string(deviceID.size(), '*');
    return std::string(deviceID.size() - kShown, '*') + deviceID.substr(deviceID.size() - kShown);
}

} // namespace Net::Codec
