#pragma once
// The wire end of a user: one link to a server host that speaks the links' framing byte for byte
// (connect packet, session key, sequences, checksums, ciphers), stepped by its owner. Tests and
// benchmarks send its messages and read what it got.
#include "net/AESCipher.h"
#include "net/NetworkConstants.h"
#include "net/NetworkSocket.h"
#include "net/PacketWriter.h"

#include "engine/net/IpAddress.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<uint8_t>;

// One link to a server host, framed as the network client frames its match-server link.
class WireClient {
public:
    class Message {
    public:
        uint16_t id = 0;
        Bytes body;
    };

    // Starts the connect; the engine's frames complete it and send the connect packet with the
    // identifier (none: no connect packet).
    void Open(int port, std::optional<engine::Guid> connectId = NetworkConstants::ConnectGuid()) {
        link.Init(SERVER_TYPE::ASERVER);
        link.mClient->ConnectAsync({engine::net::IpAddress::Loopback()}, port, [this, connectId](const engine::net::ConnectResult& r) {
            if (!r.Succeeded()) return;
            link.OnConnect();
            if (!connectId) return;
            Net::PacketWriter pw;
            pw.Serialize(*connectId);
            pw.Serialize(static_cast<uint8_t>(0));
            pw.SerializeBytes(link.CipherKey());
            Send(static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT), pw.TakeBody());
        });
    }
    void Send(uint16_t id, const Bytes& body, PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE) {
        SendRaw(Frame(id, body, enc));
    }
    // The next frame of the link as Send frames it (the send counter advances), not sent.
    Bytes Frame(uint16_t id, const Bytes& body, PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE) {
        NetworkSend packet;
        packet.eENC = enc;
        packet.packetType = id;
        packet._buff = body;
        engine::net::MemoryStream out;
        uint16_t checksum = 0;
        uint16_t size = 0;
        uint8_t sequence = 0;
        link.PacketEncrpt(packet, out, 0, checksum, size, sequence);
        NetworkSocket::WriteHeader(out, 0, size, enc, sequence, checksum, id);
        return Bytes(out.Data().begin(), out.Data().begin() + size);
    }
    // Bytes as they stand, for hostile frames.
    void SendRaw(const Bytes& bytes) {
        if (!link.mClient) return;
        link.mClient->Write(bytes);
        link.mClient->Flush();
    }
    void Close() { link.Disconnect(); }
    // Reads what arrived and cuts its frames; the connect result is kept apart.
    void Step() {
        if (!link.Connected() || link.m_eConnectStatus == CONNECTION_STATUS::eCS_WAIT) return;
        if (!link.ConnectCheck()) {
            closed = true;
            link.Disconnect();
            return;
        }
        const int available = link.mClient->Available();
        if (available > 0) {
            const size_t had = buffer.size();
            buffer.resize(had + static_cast<size_t>(available));
            const int got = link.mClient->Read(std::span<uint8_t>(buffer).subspan(had));
            buffer.resize(had + static_cast<size_t>(std::max(got, 0)));
        }
        size_t at = 0;
        while (at < buffer.size()) {
            Message message;
            uint16_t size = 0;
            std::string reason;
            const auto examined = link.PacketDecrpt(std::span<const uint8_t>(buffer).subspan(at), message.id, size,
                                                    message.body, reason);
            if (examined == NetworkSocket::Examined::Incomplete) break;
            if (examined != NetworkSocket::Examined::Accepted) {
                rejected = reason;
                return;
            }
            at += size;
            if (message.id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT)) {
                accepted = message.body.size() == 5 && message.body[4] != 0;
                if (message.body.size() == 5) std::memcpy(&linkId, message.body.data(), sizeof linkId);
            } else
                inbox.push_back(std::move(message));
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The messages received since the last call.
    std::vector<Message> Take() {
        std::vector<Message> out;
        out.swap(inbox);
        return out;
    }
    // The ids received since the last call.
    std::vector<uint16_t> TakeIds() {
        std::vector<uint16_t> ids;
        for (const Message& message : Take()) ids.push_back(message.id);
        return ids;
    }

    NetworkSocket link;
    Bytes buffer;
    std::vector<Message> inbox;
    std::optional<bool> accepted;
    std::string rejected;  // why a frame from the host was refused; empty while none was
    int32_t linkId = 0;  // the host's number of the link, from the connect result
    bool closed = false;
};

} // namespace testing_support
