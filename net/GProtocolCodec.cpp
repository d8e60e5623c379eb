#include "net/GProtocolCodec.h"

#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "ui/WaitingUI.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Net::Codec {

namespace {

bool Queue(PacketWriter& pw, SERVER_TYPE server) {
    switch (server) {
    case SERVER_TYPE::ASERVER: return pw.SendPacketAx();
    case SERVER_TYPE::LSERVER: return pw.SendPacketLx();
    case SERVER_TYPE::BSERVER: return pw.SendPacketBx();
    default: return pw.SendPacketEx();
    }
}

bool Write(uint16_t id, SERVER_TYPE server, const std::function<void(PacketWriter&)>& body) {
    NetworkManager* net = NetworkManager::Instance();
    if (!net) return false;
    try {
        PacketWriter pw = net->PacketEx(id);
        if (body) body(pw);
        return Queue(pw, server);
    } catch (const engine::Exception& e) {
        engine::Log::Error(std::string("[GProtocol] ") + std::to_string(id) + " not written: " + e.what());
        return false;
    }
}

} // namespace

Result Request(uint16_t id, SERVER_TYPE server, bool overlay, const std::function<void(PacketWriter&)>& body) {
    if (!Packet::Lock(id, server)) return Result::Locked();
    if (overlay) {
        WaitingUI::Active(true);
        Packet::MarkOverlay(id, server);
    }
    if (Write(id, server, body)) return Result::OK();
    Answered(id, server, overlay);
    return Result::Failed();
}

Result Notice(uint16_t id, SERVER_TYPE server, const std::function<void(PacketWriter&)>& body) {
    return Write(id, server, body) ? Result::OK() : Result::Failed();
}

void Answered(uint16_t id, SERVER_TYPE server, bool overlay) {
    Packet::Unlock(id, server);
    if (overlay) WaitingUI::Active(false);
}

bool Decode(std::string_view message, const std::function<void()>& decode) {
    try {
        decode();
        return true;
    } catch (const engine::Exception& e) {
        engine::Log::Error("[GProtocol] " + std::string(message) + " refused: " + e.what());
        return false;
    }
}

void Refuse(const std::string& why) { throw engine::FormatException(why); }

std::string ReadText(PacketRead& pr) {
    const uint16_t count = pr.ReadUInt16();
    if (count % 2 != 0) Refuse("text of odd byte count " + std::to_string(count));
    const std::vector<uint8_t> bytes = pr.ReadBytes(count);
    for (size_t i = 0; i < bytes.size(); i += 2) {
        const unsigned unit = bytes[i] | (bytes[i + 1] << 8);
        if (unit >= 0xDC00 && unit <= 0xDFFF) Refuse("text with an unpaired low half");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const unsigned next = i + 3 < bytes.size() ? (bytes[i + 2] | (bytes[i + 3] << 8)) : 0;
            if (next < 0xDC00 || next > 0xDFFF) Refuse("text with an unpaired high half");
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

} // namespace Net::Codec
