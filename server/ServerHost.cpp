#include "server/ServerHost.h"

#include "net/AESCipher.h"
#include "net/NetworkConstants.h"
#include "net/PacketWriter.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/IpAddress.h"

#include <algorithm>

namespace Server {

namespace {

constexpr size_t kGuidSize = 16;
constexpr size_t kKeySize = 16;

std::string LinkName(int link) { return engine::Format("link {0}", link); }

} // namespace

ServerHost::ServerHost(int port) : listener_(engine::net::IpAddress::Loopback(), port) {}

ServerHost::~ServerHost() { Stop(); }

bool ServerHost::Start() {
    try {
        listener_.Start();
    } catch (const engine::IoException& e) {
        engine::Log::Error("[SERVER] listen failed: " + e.Message());
        return false;
    }
    engine::Log::Info(engine::Format("[SERVER] listening on 127.0.0.1:{0}", listener_.LocalPort()));
    return true;
}

void ServerHost::Stop() {
    for (auto& [id, link] : links_) link->socket.Disconnect();
    links_.clear();
    listener_.Stop();
}

void ServerHost::Step() {
    Accept();
    std::vector<Link*> order;
    for (auto& [id, link] : links_) order.push_back(link.get());
    for (Link* link : order)
        if (!link->closing) Read(*link);
    std::vector<int> gone;
    for (auto& [id, link] : links_) {
        if (!link->closing) Flush(*link);
        if (link->closing) gone.push_back(id);
    }
    for (int id : gone) {
        auto it = links_.find(id);
        if (it == links_.end()) continue;
        Flush(*it->second);
        it->second->socket.Disconnect();
        links_.erase(it);
    }
}

bool ServerHost::Unread() const {
    if (listener_.Active() && listener_.Pending()) return true;
    for (const auto& [id, link] : links_) {
        if (link->closing || !link->socket.mClient) continue;
        try {
            if (link->socket.mClient->Available() > 0) return true;
        } catch (const engine::IoException&) {
        }
    }
    return false;
}

void ServerHost::Accept() {
    while (listener_.Active()) {
        std::optional<engine::net::TcpClient> client = listener_.AcceptTcpClient();
        if (!client) return;
        auto link = std::make_unique<Link>();
        link->id = nextLink_++;
        link->socket.mClient = std::make_unique<engine::net::TcpClient>(std::move(*client));
        link->socket.OnConnect();
        links_[link->id] = std::move(link);
    }
}

bool ServerHost::Read(Link& link) {
    if (!link.socket.ConnectCheck()) {
        Drop(link, "closed by the client");
        return false;
    }
    try {
        const int available = link.socket.mClient->Available();
        if (available > 0) {
            const size_t had = link.received.size();
            link.received.resize(had + static_cast<size_t>(available));
            const int got = link.socket.mClient->Read(std::span<uint8_t>(link.received).subspan(had));
            link.received.resize(had + static_cast<size_t>(std::max(got, 0)));
        }
    } catch (const engine::IoException& e) {
        Drop(link, "read failed: " + e.Message());
        return false;
    }
    Cut(link);
    return !link.closing;
}

void ServerHost::Cut(Link& link) {
    size_t offset = 0;
    while (offset < link.received.size() && !link.closing) {
        uint16_t id = 0;
        uint16_t size = 0;
        std::vector<uint8_t> body;
        std::string reason;
        const auto examined = link.socket.PacketDecrpt(std::span<const uint8_t>(link.received).subspan(offset), id, size,
                                                       body, reason);
        if (examined == NetworkSocket::Examined::Incomplete) break;
        if (examined == NetworkSocket::Examined::Rejected) {
            Drop(link, reason);
            return;
        }
        offset += size;
        if (id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT))
            Connect(link, std::move(body));
        else if (!link.admitted)
            Drop(link, engine::Format("message {0} before the connect packet", id));
        else if (id != static_cast<uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT))
            Dispatch(link, id, std::move(body));
    }
    if (!link.closing) link.received.erase(link.received.begin(), link.received.begin() + static_cast<std::ptrdiff_t>(offset));
}

void ServerHost::Connect(Link& link, std::vector<uint8_t> body) {
    if (link.admitted) return Drop(link, "a second connect packet");
    if (body.size() != kGuidSize + 1 + kKeySize) return Drop(link, engine::Format("connect packet of {0} bytes", body.size()));
    link.socket.m_Cipher = std::make_unique<AESCipher>(
        std::vector<uint8_t>(body.begin() + static_cast<std::ptrdiff_t>(kGuidSize + 1), body.end()));
    const bool accepted = !admit_ || admit_(link.id);
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(link.id));
    pw.Serialize(accepted);
    Send(link.id, static_cast<uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT), pw.Body());
    if (!accepted) {
        engine::Log::Info(engine::Format("[SERVER] {0} refused", LinkName(link.id)));
        link.closing = true;
        return;
    }
    link.admitted = true;
    link.socket.m_eConnectStatus = CONNECTION_STATUS::eCS_AUTH;
    engine::Log::Info(engine::Format("[SERVER] {0} admitted", LinkName(link.id)));
    if (onJoin_) onJoin_(link.id);
}

void ServerHost::Dispatch(Link& link, uint16_t id, std::vector<uint8_t> body) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) {
        engine::Log::Warning(engine::Format("[SERVER] message {0} from {1} has no handler", id, LinkName(link.id)));
        return;
    }
    Net::PacketRead reader(id, body);
    try {
        it->second(link.id, reader);
    } catch (const engine::IndexOutOfRangeException&) {
        engine::Log::Error(engine::Format("[SERVER] message {0} from {1} refused : short body", id, LinkName(link.id)));
    }
}

void ServerHost::Send(int link, uint16_t id, std::span<const uint8_t> body, PACKET_ENCRYPT_TYPE enc) {
    auto it = links_.find(link);
    if (it == links_.end() || it->second->closing) return;
    NetworkSend packet;
    packet.eENC = enc;
    packet.packetType = id;
    packet._buff.assign(body.begin(), body.end());
    // A frame of the header alone is refused by the links: an event without a body gets one 0.
    if (packet._buff.empty()) packet._buff.push_back(0);
    it->second->queued.push_back(std::move(packet));
}

void ServerHost::Close(int link) {
    auto it = links_.find(link);
    if (it != links_.end()) it->second->closing = true;
}

bool ServerHost::Connected(int link) const {
    auto it = links_.find(link);
    return it != links_.end() && it->second->admitted && !it->second->closing;
}

std::vector<int> ServerHost::Links() const {
    std::vector<int> out;
    for (const auto& [id, link] : links_)
        if (link->admitted && !link->closing) out.push_back(id);
    return out;
}

void ServerHost::Flush(Link& link) {
    if (link.queued.empty() || !link.socket.mClient) return;
    size_t position = 0;
    out_.SetPosition(0);
    for (const NetworkSend& packet : link.queued) {
        uint16_t checksum = 0;
        uint16_t size = 0;
        uint8_t sequence = 0;
        link.socket.PacketEncrpt(packet, out_, position, checksum, size, sequence);
        NetworkSocket::WriteHeader(out_, position, size, packet.eENC, sequence, checksum, packet.packetType);
        position += size;
    }
    link.queued.clear();
    try {
        link.socket.mClient->Write(out_.Data().first(position));
        link.socket.mClient->Flush();
    } catch (const engine::IoException& e) {
        Drop(link, "send failed: " + e.Message());
    }
}

void ServerHost::Drop(Link& link, const std::string& reason) {
    if (link.closing) return;
    engine::Log::Error(engine::Format("[SERVER] {0} closed: {1}", LinkName(link.id), reason));
    link.closing = true;
    link.queued.clear();
    if (link.admitted && onLeave_) onLeave_(link.id);
}

} // namespace Server
