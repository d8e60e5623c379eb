/*
 * Runs the links to the servers: addresses lead to an asynchronous connect, then to a handshake,
 * and only an accepted handshake reports success. Each step appends received bytes to a per-kind
 * buffer, cuts them into events, then frames queued packets into one shared stream and writes
 * them. Failures here also end as events, so the pump hears of everything through one queue, one
 * event per step. A link is destroyed as soon as it is dropped, so code that has called Drop must
 * not touch its link again. A generation number per kind keeps late connect callbacks away from
 * newer links.
 */
#include "net/NetworkManager.h"

#include "net/g_NetManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/net/Dns.h"

#include <algorithm>

namespace {

std::string KindName(SERVER_TYPE kind) { return std::string(engine::EnumName(kind)); }

} // namespace

NetworkManager::NetworkManager() { Reset(); }

// NetworkSendQ and dicAdress are left alone: Initialize still has to count the queued packets for
// its warning, and addresses outlive a restart. linkGeneration_ is not zeroed either, since a
// restarted count could match the number held by an old connect callback.
void NetworkManager::Reset() {
    SendStream = std::make_shared<engine::net::MemoryStream>();
    for (std::vector<uint8_t>& buffer : RecvStream) buffer.clear();
    NetworkSystemQ.clear();
    NetworkActionQ.clear();
    eventBytes_ = 0;
    bReconnecting = {};
    m_GameToken = {};
    dicTicket.clear();
}

void NetworkManager::Initialize(std::shared_ptr<INetworkAction> action) {
    NetworkManager& net = Inst();
    initialized_ = true;
    // Release comes before Reset so that the links are closed while their receive buffers and
    // events still exist; Reset then throws those away.
    net.Release();
    net.Reset();
    if (!net.NetworkSendQ.empty()) {
        engine::Log::Warning(engine::Format("#Network {0} queued packets dropped at initialisation", net.NetworkSendQ.size()));
        net.NetworkSendQ.clear();
    }
    net.g_Network = engine::Object::FindFirstOfType<g_NetManager>();
    if (!net.g_Network) {
        engine::Ref<engine::Object> holder = engine::Object::Create("[Network]");
        // The pump must survive scene loads, because without it no step would call frameUpdate.
        engine::Object::KeepAcrossLoads(holder);
        net.g_Network = holder->AddComponent<g_NetManager>();
        net.g_Network->Initialize(std::move(action));
    }
}

void NetworkManager::Release() {
    for (size_t i = 0; i < kKinds; ++i) {
        if (m_NetworkSocket[i]) m_NetworkSocket[i]->Disconnect();
        m_NetworkSocket[i].reset();
        // Raised even for an empty slot, so a connect callback still on its way finds a different
        // number and is ignored.
        ++linkGeneration_[i];
    }
}

// Only the stored entry changes; an open link stays on its old endpoint, and the new address
// counts from the next ConnectToServerEx.
void NetworkManager::UpdateAddress(SERVER_TYPE kind, const std::string& host, uint16_t port) {
    auto it = dicAdress.find(kind);
    if (it != dicAdress.end()) {
        it->second = ConnectAddress{host, port};
        engine::Log::Info(engine::Format("#Network Update Address {0} {1} {2}", kind, host, port));
    } else {
        dicAdress[kind] = ConnectAddress{host, port};
        engine::Log::Info(engine::Format("#Network New Address {0} {1} {2}", kind, host, port));
    }
}

void NetworkManager::UpdateServerInfo(SERVER_TYPE kind, uint32_t address, uint16_t port) {
    UpdateAddress(kind, BinaryToIP(address), port);
}

// Takes the octets from the lowest byte upwards: 0x04030201 gives 1, 2, 3, 4 in that order.
std::string NetworkManager::BinaryToIP(uint32_t address) {
    return engine::Format("{0}.{1}.{2}.{3}", address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF,
                          (address >> 24) & 0xFF);
}

const NetworkManager::ConnectAddress* NetworkManager::FindAddress(SERVER_TYPE kind) const {
    auto it = dicAdress.find(kind);
    return it == dicAdress.end() ? nullptr : &it->second;
}

void NetworkManager::ConnectedToServer(const std::string& host, int port, NetworkCallBack::OnConnectResult callback,
                                       SERVER_TYPE kind) {
    UpdateAddress(kind, host, static_cast<uint16_t>(port));
    ConnectToServerEx(std::move(callback), kind);
}

// Starts a connect to the stored address, closing an existing link of the kind first. With no
// stored address it returns without an event and without registering the callback. Later failures,
// such as a name that does not resolve, arrive as a false eNET_ONCONNECT event in a later step,
// not from inside this call.
void NetworkManager::ConnectToServerEx(NetworkCallBack::OnConnectResult callback, SERVER_TYPE kind) {
    if (!IsLinkKind(kind)) return;
    const size_t i = Index(kind);
    if (m_NetworkSocket[i]) {
        Disconnect(kind);
        engine::Log::Error(engine::Format("#Network Connected {0} Force Disconnect!!!", kind));
    }
    const ConnectAddress* address = FindAddress(kind);
    if (!address) {
        engine::Log::Error(engine::Format("#Network Connect Info Not Found {0}", kind));
        return;
    }
    engine::Log::Info(engine::Format("#Network Connect Try {0}", kind));
    m_NetworkSocket[i].reset();
    // An empty callback leaves the earlier one registered, so a repeated connect can go without
    // passing it again.
    if (callback) {
        if (g_Network) g_Network->Callback_connect(callback);
        _callback_connect = callback;
    }
    try {
        const std::vector<engine::net::IpAddress> addresses = engine::net::Dns::GetHostAddresses(address->IPAddress);
        if (addresses.empty()) throw engine::IoException("no address for " + address->IPAddress);
        auto link = std::make_unique<NetworkSocket>();
        link->Init(kind);
        // The number is taken before the connect starts and captured by value. If the kind is
        // closed or connected again, the slot's number moves on, say from 5 to 6, and the callback
        // holding 5 does nothing.
        const uint32_t generation = ++linkGeneration_[i];
        // Taken before the move; moving the unique_ptr hands over ownership but leaves the socket,
        // and so this client, at the same place. The link is stored first so that handleConnect
        // can find it.
        engine::net::TcpClient& client = *link->mClient;
        m_NetworkSocket[i] = std::move(link);
        client.ConnectAsync(addresses, address->Port, [this, kind, generation](const engine::net::ConnectResult& r) {
            handleConnect(kind, generation, r.Succeeded(), r.message);
        });
    } catch (const engine::Exception& e) {
        engine::Log::Error(engine::Format("#Network Connect Fail {0} {1}", kind, e.Message()));
        Disconnect(kind);
        AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, kind);
    }
}

// Finishes the transport part of a connect. Success is not reported here: the connect packet is
// only queued, and the true eNET_ONCONNECT event waits for the server's NETCONNECT_RESULT.
void NetworkManager::handleConnect(SERVER_TYPE kind, uint32_t generation, bool succeeded, const std::string& error) {
    const size_t i = Index(kind);
    NetworkSocket* link = m_NetworkSocket[i].get();
    if (!link || linkGeneration_[i] != generation) return;  // replaced or closed meanwhile
    if (!succeeded || !link->Connected()) {
        engine::Log::Error(engine::Format("#Network Connect Fail {0} {1}", kind, error));
        link->Disconnect();
        m_NetworkSocket[i].reset();
        AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, kind);
        return;
    }
    try {
        engine::Log::Info(engine::Format("#Network Connected {0}", kind));
        link->OnConnect();
        // Disconnect does not empty this buffer, so bytes left from an earlier link would
        // otherwise be read as the start of the new link's first packet.
        RecvStream[i].clear();
        ComposeConnectPacket(*link);
    } catch (const engine::Exception& e) {
        engine::Log::Error(engine::Format("#Network Connect Fail {0} {1}", kind, e.Message()));
        link->Disconnect();
        m_NetworkSocket[i].reset();
        AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, false, kind);
    }
}

// Writes the identifier, one zero byte and the link's cipher key, in that order. The packet goes
// without encryption, as it is the one that carries the key, and into the system queue, which is
// sent before the normal one and is not held back during a reconnect.
void NetworkManager::ComposeConnectPacket(NetworkSocket& link) {
    Net::PacketWriter w = PacketEx(PROTOCOL_SYSTEM::NET_CONNECT, PACKET_ENCRYPT_TYPE::pET_NONE);
    w.Serialize(NetworkConstants::ConnectGuid());
    w.Serialize(static_cast<uint8_t>(0));
    w.SerializeBytes(link.CipherKey());
    AppendNetworkSendQ(w._pType(), w._pEnc(), w.Body(), true, link.ServerType);
}

void NetworkManager::Disconnect(SERVER_TYPE kind) {
    if (!IsLinkKind(kind)) return;
    engine::Log::Info(engine::Format("#Network Disconnect! {0}", kind));
    const size_t i = Index(kind);
    if (m_NetworkSocket[i]) m_NetworkSocket[i]->Disconnect();
    m_NetworkSocket[i].reset();
    ++linkGeneration_[i];
}

void NetworkManager::RegistRecvCallback(NetworkCallBack::OnRecvMessage callback) {
    if (g_Network) g_Network->Callback_recv(std::move(callback));
}
void NetworkManager::RegistRecvCallbackAx(NetworkCallBack::OnRecvMessage callback) {
    if (g_Network) g_Network->Callback_recv_Ax(std::move(callback));
}
void NetworkManager::RegistRecvCallbackLx(NetworkCallBack::OnRecvMessage callback) {
    if (g_Network) g_Network->Callback_recv_Lx(std::move(callback));
}

// There is one shared stream, so only one packet can be under construction at a time: a second
// PacketEx, or a batch being sent, overwrites the bytes. A packet must therefore be queued before
// the next one is started.
Net::PacketWriter NetworkManager::PacketEx(uint16_t id, PACKET_ENCRYPT_TYPE enc) {
    SendStream->SetPosition(0);
    Net::PacketWriter writer(this, SendStream);
    writer._HeaderEx(id, enc);
    return writer;
}

bool NetworkManager::AppendNetworkSendQ(uint16_t id, PACKET_ENCRYPT_TYPE enc, std::span<const uint8_t> body, bool system,
                                        SERVER_TYPE kind) {
    NetworkSend packet;
    packet.eENC = enc;
    packet.packetType = id;
    // Copied because the body may lie in the shared stream, which the next packet or batch reuses.
    packet._buff.assign(body.begin(), body.end());
    packet.serverType = kind;
    (system ? NetworkSystemQ : NetworkSendQ).push_back(std::move(packet));
    return true;
}

void NetworkManager::ReadLinks() {
    _ReadPacket(SERVER_TYPE::GSERVER);
    _ReadPacket(SERVER_TYPE::ASERVER);
    _ReadPacket(SERVER_TYPE::LSERVER);
}

// Reading comes first, so a handshake accepted now already counts for the sends below. System
// packets go before normal ones. A heartbeat queued at the end leaves with the next step's system
// batch. With three events waiting, three steps are needed to hand them all out.
std::optional<NetworkAction> NetworkManager::frameUpdate(float now) {
    ReadLinks();
    _SendPacketSystem();
    _SendPacket();
    _HeartBeat(now);
    if (NetworkActionQ.empty()) return std::nullopt;
    NetworkAction action = std::move(NetworkActionQ.front());
    NetworkActionQ.pop_front();
    // Connect and disconnect events have empty bodies and change nothing here; the min keeps the
    // unsigned counter from wrapping below zero.
    eventBytes_ -= std::min(eventBytes_, action._buff.size());
    return action;
}

void NetworkManager::AppendNetworkQ(NETWORK_ACTION action, bool result, SERVER_TYPE kind) {
    NetworkAction event;
    event.eAction = action;
    event.bResult = result;
    event.ServerType = kind;
    // A disconnect event also destroys the link and outdates its callbacks, so by the time the
    // game sees the event the slot is free for a new connect.
    if (action == NETWORK_ACTION::eNET_ONDISCONNECT && IsLinkKind(kind)) {
        m_NetworkSocket[Index(kind)].reset();
        ++linkGeneration_[Index(kind)];
    }
    NetworkActionQ.push_back(std::move(event));
}

void NetworkManager::AppendNetworkQ(NETWORK_ACTION action, SERVER_TYPE kind, std::vector<uint8_t> body, uint16_t id) {
    NetworkAction event;
    event.eAction = action;
    event.ServerType = kind;
    event.packetType = id;
    // Counted before the move, after which the size of body can no longer be relied on.
    eventBytes_ += body.size();
    event._buff = std::move(body);
    NetworkActionQ.push_back(std::move(event));
}

void NetworkManager::OnRecvMessage(uint16_t id, SERVER_TYPE kind, Net::PacketRead& reader) {
    if (g_Network) g_Network->OnRecvMessage(id, kind, reader);
}

void NetworkManager::SendMessage(std::function<void()> callback, float delay) {
    if (g_Network) g_Network->SendMessage(std::move(callback), delay);
}

// The returned pointer is borrowed and null for a kind without a link; a disconnect or a new
// connect of that kind ends its life, so it should not be kept across steps.
NetworkSocket* NetworkManager::SocketNetwork(SERVER_TYPE kind) const {
    return IsLinkKind(kind) ? m_NetworkSocket[Index(kind)].get() : nullptr;
}

engine::net::TcpClient& NetworkManager::NetClient(SERVER_TYPE kind) const {
    NetworkSocket* link = SocketNetwork(kind);
    if (!link || !link->mClient) throw engine::InvalidOperationException("#Network : Disconnected Socket");
    return *link->mClient;
}

bool NetworkManager::IsConnected(SERVER_TYPE kind) const {
    NetworkSocket* link = SocketNetwork(kind);
    return link && link->Connected();
}

std::string NetworkManager::DomainToIP(const std::string& host) {
    try {
        const std::vector<engine::net::IpAddress> addresses = engine::net::Dns::GetHostAddresses(host);
        return addresses.empty() ? std::string() : addresses.front().ToString();
    } catch (const engine::Exception& e) {
        engine::Log::Error("Unable to resolve host: " + e.Message());
        return std::string();
    }
}

// ---- reading ----

void NetworkManager::_ReadPacket(SERVER_TYPE kind) {
    // Links still waiting for their connect are skipped, so only those in the handshake or past it
    // are read.
    NetworkSocket* link = SocketNetwork(kind);
    if (!link || (link->m_eConnectStatus != CONNECTION_STATUS::eCS_CONNECTED &&
                  link->m_eConnectStatus != CONNECTION_STATUS::eCS_AUTH))
        return;
    if (!link->ConnectCheck()) {
        Drop(kind, engine::Format("#Network link closed by the server {0}", kind));
        return;
    }
    try {
        const int available = link->mClient->Available();
        if (available <= 0) return;
        std::vector<uint8_t>& buffer = RecvStream[Index(kind)];
        const size_t had = buffer.size();
        // Grows the buffer by what is announced, then trims it to what arrived: with 10 bytes
        // held, 100 available and 60 read, it goes to 110 and back to 70. Leftover bytes of an
        // unfinished packet stay in front, where the new ones complete them. If the read throws,
        // Drop empties the buffer.
        buffer.resize(had + static_cast<size_t>(available));
        const int got = link->mClient->Read(std::span<uint8_t>(buffer).subspan(had));
        buffer.resize(had + static_cast<size_t>(std::max(got, 0)));
        if (got <= 0) return;
    } catch (const engine::IoException& e) {
        Drop(kind, engine::Format("#Network read failed {0}: {1}", kind, e.Message()));
        return;
    }
    CutPackets(kind, *link);
}

// Cuts whole packets off the front of the receive buffer. TCP keeps no message borders, so one
// read may hold several packets or part of one. Every path that drops the link returns at once,
// since the link reference is dead and the buffer cleared.
void NetworkManager::CutPackets(SERVER_TYPE kind, NetworkSocket& link) {
    std::vector<uint8_t>& buffer = RecvStream[Index(kind)];
    size_t offset = 0;
    int taken = 0;
    while (offset < buffer.size()) {
        uint16_t id = 0;
        uint16_t size = 0;
        std::vector<uint8_t> body;
        std::string reason;
        const auto examined = link.PacketDecrpt(std::span<const uint8_t>(buffer).subspan(offset), id, size, body, reason);
        if (examined == NetworkSocket::Examined::Incomplete) {
            engine::Log::Error(engine::Format("##Network : Packet yet =>{0}, {1},{2}", buffer.size(), offset, taken));
            // Removes just the finished packets: with 50 bytes holding two packets of 20, offset
            // is 40 and the last 10 stay for the next read.
            buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
            return;
        }
        if (examined == NetworkSocket::Examined::Rejected) {
            Drop(kind, reason + " (" + KindName(kind) + ": link closed)");
            return;
        }
        ++taken;
        offset += size;
        // The handshake answer is handled on the spot and never becomes a receive event, so the
        // link's status is already updated for the packets behind it.
        if (id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT)) {
            if (!OnConnectResultPacket(kind, link, body)) return;
            continue;
        }
        // The limit is on bytes waiting, not on the number of events: with 4194000 waiting, a body
        // of 304 just fits 4194304, and one of 305 closes the link. Events already queued stay and
        // are still delivered.
        if (eventBytes_ + body.size() > NetworkConstants::MAX_EVENT_QUEUE_BYTES) {
            Drop(kind, engine::Format("#Network event queue full ({0} bytes waiting) ({1}: link closed)", eventBytes_, kind));
            return;
        }
        AppendNetworkQ(NETWORK_ACTION::eNET_RECV_TCP, kind, std::move(body), id);
    }
    buffer.clear();
}

// Returns false when the link was dropped, which tells the caller to stop cutting. The token is
// read before the accepted flag, following the order in the body.
bool NetworkManager::OnConnectResultPacket(SERVER_TYPE kind, NetworkSocket& link, const std::vector<uint8_t>& body) {
    Net::PacketRead reader(body);
    int32_t token = 0;
    bool accepted = false;
    try {
        token = reader.ReadInt32();
        accepted = reader.ReadBoolean();
    } catch (const engine::IndexOutOfRangeException&) {
        Drop(kind, engine::Format("#Network connect result of {0} bytes is too short ({1}: link closed)", body.size(), kind));
        return false;
    }
    if (!accepted) {
        Drop(kind, engine::Format("#Network connect refused ({0}: link closed)", kind));
        return false;
    }
    // Stored before the event is queued, so a handler of the connect event can already ask
    // FindToken for it.
    m_GameToken[Index(kind)] = token;
    link.m_eConnectStatus = CONNECTION_STATUS::eCS_AUTH;
    AppendNetworkQ(NETWORK_ACTION::eNET_ONCONNECT, true, kind);
    return true;
}

// Queueing the event destroys the link, so pointers and references to it are invalid after this
// call. The kind must be a link kind, because the receive buffer is indexed without a check.
void NetworkManager::Drop(SERVER_TYPE kind, const std::string& line) {
    engine::Log::Error(line);
    if (NetworkSocket* link = SocketNetwork(kind)) link->Disconnect();
    RecvStream[Index(kind)].clear();
    AppendNetworkQ(NETWORK_ACTION::eNET_ONDISCONNECT, false, kind);
}

// ---- sending ----

bool NetworkManager::Ready(SERVER_TYPE kind, bool normal) const {
    const NetworkSocket* link = SocketNetwork(kind);
    if (!link || link->m_eConnectStatus == CONNECTION_STATUS::eCS_WAIT || !link->mClient) return false;
    return !(normal && bReconnecting[Index(kind)]);
}

// A batch is packets of one kind, oldest first. Packets whose link is not ready keep their
// places; when the batch stops at a packet of another kind, that kind's packets move behind the
// rest in their order, so every kind stays first in, first out.
bool NetworkManager::SendBatch(std::deque<NetworkSend>& queue, bool normal) {
    if (queue.empty()) return false;
    engine::net::MemoryStream& stream = *SendStream;
    stream.SetPosition(0);
    size_t position = 0;
    SERVER_TYPE kind = SERVER_TYPE::SERVER_MAX;
    std::optional<SERVER_TYPE> stoppedAt;
    std::deque<NetworkSend> kept;
    NetworkSocket* link = nullptr;
    while (!queue.empty()) {
        NetworkSend& packet = queue.front();
        if (!Ready(packet.serverType, normal)) {
            kept.push_back(std::move(packet));
            queue.pop_front();
            continue;
        }
        // SERVER_MAX means that no kind has been picked yet; the first ready packet decides the
        // kind and link of the whole batch.
        if (kind == SERVER_TYPE::SERVER_MAX) {
            kind = packet.serverType;
            link = SocketNetwork(kind);
        } else if (packet.serverType != kind) {
            stoppedAt = packet.serverType;
            break;
        }
        uint16_t checksum = 0;
        uint16_t size = 0;
        uint8_t sequence = 0;
        try {
            // Must run before WriteHeader, which needs the checksum, size and sequence it yields.
            // A packet that cannot be framed is discarded, and since position has not moved, the
            // next one is written over it.
            link->PacketEncrpt(packet, stream, position, checksum, size, sequence);
        } catch (const engine::Exception& e) {
            engine::Log::Error(engine::Format("#Network packet {0} for {1} dropped: {2}", packet.packetType, kind, e.Message()));
            queue.pop_front();
            continue;
        }
        NetworkSocket::WriteHeader(stream, position, size, packet.eENC, sequence, checksum, packet.packetType);
        // Packets lie back to back in the stream, so sizes of 20 and 30 put the third packet at 50
        // and one write can carry them all.
        position += size;
        queue.pop_front();
    }
    if (stoppedAt) {
        std::deque<NetworkSend> moved;
        for (NetworkSend& packet : queue) (packet.serverType == *stoppedAt ? moved : kept).push_back(std::move(packet));
        for (NetworkSend& packet : moved) kept.push_back(std::move(packet));
    } else {
        for (NetworkSend& packet : queue) kept.push_back(std::move(packet));
    }
    queue = std::move(kept);
    // Nothing was framed, and link may still be null here, so this has to come before the write.
    if (position == 0) return false;
    try {
        link->mClient->Write(stream.Data().first(position));
        link->mClient->Flush();
    } catch (const engine::Exception& e) {
        // The framed packets have already left the queue, so a failed write does not send them
        // again; packets not yet framed keep waiting.
        Drop(kind, engine::Format("#Network send failed {0}: {1}", kind, e.Message()));
        return false;
    }
    return true;
}

void NetworkManager::_HeartBeat(float now) {
    for (SERVER_TYPE kind : {SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER, SERVER_TYPE::LSERVER}) {
        NetworkSocket* link = SocketNetwork(kind);
        if (!link || link->m_eConnectStatus == CONNECTION_STATUS::eCS_WAIT || bReconnecting[Index(kind)]) continue;
        // Zero or less means no time is set yet, so the first visit only starts the clock; a
        // heartbeat goes out once now has passed the stored time.
        if (link->HeartBeat() <= 0) {
            link->UpdateHeartBeat(now);
        } else if (now > link->HeartBeat()) {
            engine::Log::Info("#Network Heart Beat !! " + KindName(kind));
            Net::PacketWriter w = PacketEx(PROTOCOL_SYSTEM::HEART_BEAT, PACKET_ENCRYPT_TYPE::pET_NONE);
            w.Serialize(now);
            AppendNetworkSendQ(w._pType(), w._pEnc(), w.Body(), true, kind);
            link->UpdateHeartBeat(now);
        }
    }
}

// ---- reconnect and resume state ----

bool NetworkManager::IsReconnect(SERVER_TYPE kind) const { return IsLinkKind(kind) && bReconnecting[Index(kind)]; }

// While the flag is set, normal packets wait in their queue and heartbeats pause. Here only Reset
// and this method change it, so whoever sets it must clear it too.
void NetworkManager::Reconnect(SERVER_TYPE kind, bool reconnecting) {
    if (IsLinkKind(kind)) bReconnecting[Index(kind)] = reconnecting;
}

void NetworkManager::UpdateTicket(SERVER_TYPE kind, int32_t gameToken, int32_t tokenKey) {
    dicTicket[kind] = ReconnectTicket{gameToken, tokenKey};
}

const NetworkManager::ReconnectTicket* NetworkManager::FindTicket(SERVER_TYPE kind) const {
    auto it = dicTicket.find(kind);
    return it == dicTicket.end() ? nullptr : &it->second;
}

// The token survives a disconnect, until a new handshake or Reset replaces it; 0 also stands for a
// kind that has no link slot.
int32_t NetworkManager::FindToken(SERVER_TYPE kind) const { return IsLinkKind(kind) ? m_GameToken[Index(kind)] : 0; }

// First of three steps: pausing marks the link, OnResumeConnectionState queues a check and notes
// the time, and OnResumeConnectionStateSuccess clears both. Without the mark, resuming sends
// nothing.
void NetworkManager::OnPauseConnectionState(SERVER_TYPE kind) {
    if (NetworkSocket* link = SocketNetwork(kind); link && link->Connected()) link->IsPauseConnectionState = true;
}

void NetworkManager::OnResumeConnectionState(SERVER_TYPE kind, float time) {
    NetworkSocket* link = SocketNetwork(kind);
    if (!link || !link->Connected() || !link->IsPauseConnectionState) return;
    link->fCheckTime = time;
    Net::PacketWriter w = PacketEx(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION, PACKET_ENCRYPT_TYPE::pET_NONE);
    w.Serialize(static_cast<uint8_t>(kind));
    AppendNetworkSendQ(w._pType(), w._pEnc(), w.Body(), true, kind);
}

bool NetworkManager::GetResumeConnectionState(SERVER_TYPE kind) const {
    NetworkSocket* link = SocketNetwork(kind);
    return link && link->Connected() && link->IsPauseConnectionState;
}

// Zero is ambiguous: it is returned without a connected link and also after a successful check, so
// ask GetResumeConnectionState first.
float NetworkManager::GetResumeConnectionStateTime(SERVER_TYPE kind) const {
    NetworkSocket* link = SocketNetwork(kind);
    return link && link->Connected() ? link->fCheckTime : 0.0f;
}

void NetworkManager::OnResumeConnectionStateSuccess(SERVER_TYPE kind) {
    NetworkSocket* link = SocketNetwork(kind);
    if (!link || !link->Connected()) return;
    link->IsPauseConnectionState = false;
    link->fCheckTime = 0;
}
