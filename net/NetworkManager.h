#pragma once
// NetworkManager: the one network object. It owns one link per server kind, the shared send
// buffer, the receive buffers, the system and normal send queues and the event queue. It never
// calls the game itself: the pump ("[Network]", g_NetManager) calls frameUpdate once per fixed
// step and hands the one event it returns on. Name resolution runs on the main thread; a connect
// completes on the main thread in a later frame.
//
//   Net::PacketWriter w = NetworkManager::Inst().PacketEx(10027, PACKET_ENCRYPT_TYPE::pET_NONE);
//   w.Serialize(static_cast<uint8_t>(status));
//   w.SendPacketAx();   // queued for the match server, framed and sent by a later step
#include "common/Singleton.h"
#include "net/INetworkAction.h"
#include "net/NetworkAction.h"
#include "net/NetworkCallBack.h"
#include "net/NetworkSocket.h"
#include "net/PacketWriter.h"
#include "net/SERVER_TYPE.h"

#include "engine/core/Ref.h"
#include "engine/net/MemoryStream.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

class g_NetManager;

class NetworkManager : public Singleton<NetworkManager> {
    friend class Singleton<NetworkManager>;

public:
    class ReconnectTicket {
    public:
        int32_t GameToken = 0;
        int32_t TokenKey = 0;
    };
    class ConnectAddress {
    public:
        std::string IPAddress;
        uint16_t Port = 0;
    };

    // Closes every link, keeps the addresses, drops queued requests (logged) and events, and
    // makes the persistent pump object "[Network]" when there is none (an existing pump keeps
    // its first network action).
    static void Initialize(std::shared_ptr<INetworkAction> action);
    // The network object once initialised; none before.
    static NetworkManager* Instance() { return initialized_ ? &Inst() : nullptr; }

    void Release();

    void UpdateAddress(SERVER_TYPE kind, const std::string& host, uint16_t port);
    void UpdateServerInfo(SERVER_TYPE kind, const std::string& host, uint16_t port) { UpdateAddress(kind, host, port); }
    // A 32-bit IPv4 address, first octet in the lowest byte (as it arrives on the wire).
    void UpdateServerInfo(SERVER_TYPE kind, uint32_t address, uint16_t port);
    static std::string BinaryToIP(uint32_t address);
    const ConnectAddress* FindAddress(SERVER_TYPE kind) const;

    void ConnectedToServer(const std::string& host, int port, NetworkCallBack::OnConnectResult callback, SERVER_TYPE kind);
    void ConnectToServerEx(NetworkCallBack::OnConnectResult callback, SERVER_TYPE kind);
    // Closes the kind's link; no event.
    void Disconnect(SERVER_TYPE kind);

    // The receive handlers of the game, match and login servers (none removes one).
    void RegistRecvCallback(NetworkCallBack::OnRecvMessage callback);
    void RegistRecvCallbackAx(NetworkCallBack::OnRecvMessage callback);
    void RegistRecvCallbackLx(NetworkCallBack::OnRecvMessage callback);

    // Rewinds the shared send buffer and starts a packet in it; the writer's SendPacket* queues it.
    Net::PacketWriter PacketEx(uint16_t id, PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE);
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    Net::PacketWriter PacketEx(E id, PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE) {
        return PacketEx(static_cast<uint16_t>(id), enc);
    }
    bool AppendNetworkSendQ(uint16_t id, PACKET_ENCRYPT_TYPE enc, std::span<const uint8_t> body, bool system,
                            SERVER_TYPE kind);

    // One step: read the game, match and login links, send one system batch and one normal
    // batch, queue due heartbeats, and return the oldest event. `now`: unscaled real seconds.
    std::optional<NetworkAction> frameUpdate(float now);
    // The reading half of a step: what the game, match and login links hold, cut into events.
    void ReadLinks();

    void AppendNetworkQ(NETWORK_ACTION action, bool result, SERVER_TYPE kind);
    void AppendNetworkQ(NETWORK_ACTION action, SERVER_TYPE kind, std::vector<uint8_t> body, uint16_t id);

    void OnRecvMessage(uint16_t id, SERVER_TYPE kind, Net::PacketRead& reader);
    // Runs the callback once after `delay` seconds of game time (through the pump).
    void SendMessage(std::function<void()> callback, float delay);

    NetworkSocket* SocketNetwork(SERVER_TYPE kind) const;
    // The link's TCP client; none throws engine::InvalidOperationException "#Network : Disconnected Socket".
    engine::net::TcpClient& NetClient(SERVER_TYPE kind) const;
    bool IsConnected(SERVER_TYPE kind) const;
    size_t SendQCount() const { return NetworkSendQ.size(); }
    size_t SystemQCount() const { return NetworkSystemQ.size(); }
    size_t EventQCount() const { return NetworkActionQ.size(); }
    size_t EventQBytes() const { return eventBytes_; }
    void ResetSendQ() { NetworkSendQ.clear(); }
    // What waits to be sent, oldest first.
    const std::deque<NetworkSend>& SendQ() const { return NetworkSendQ; }
    const std::deque<NetworkSend>& SystemQ() const { return NetworkSystemQ; }
    // The first resolved address as text; empty (logged) when the name does not resolve.
    static std::string DomainToIP(const std::string& host);

    bool IsReconnect(SERVER_TYPE kind) const;
    void Reconnect(SERVER_TYPE kind, bool reconnecting);
    void UpdateTicket(SERVER_TYPE kind, int32_t gameToken, int32_t tokenKey);
    const ReconnectTicket* FindTicket(SERVER_TYPE kind) const;
    int32_t FindToken(SERVER_TYPE kind) const;
    void OnPauseConnectionState(SERVER_TYPE kind);
    void OnResumeConnectionState(SERVER_TYPE kind, float time);
    bool GetResumeConnectionState(SERVER_TYPE kind) const;
    float GetResumeConnectionStateTime(SERVER_TYPE kind) const;
    void OnResumeConnectionStateSuccess(SERVER_TYPE kind);

    engine::Ref<g_NetManager> g_Network;

private:
    NetworkManager();

    static constexpr size_t kKinds = 4;
    static inline bool initialized_ = false;

    std::array<std::unique_ptr<NetworkSocket>, kKinds> m_NetworkSocket;
    std::array<uint32_t, kKinds> linkGeneration_{};
    std::shared_ptr<engine::net::MemoryStream> SendStream;
    std::array<std::vector<uint8_t>, kKinds> RecvStream;
    std::deque<NetworkSend> NetworkSystemQ;
    std::deque<NetworkSend> NetworkSendQ;
    std::deque<NetworkAction> NetworkActionQ;
    size_t eventBytes_ = 0;
    NetworkCallBack::OnConnectResult _callback_connect;
    std::array<bool, kKinds> bReconnecting{};
    std::array<int32_t, kKinds> m_GameToken{};
    std::map<SERVER_TYPE, ReconnectTicket> dicTicket;
    std::map<SERVER_TYPE, ConnectAddress> dicAdress;

    static size_t Index(SERVER_TYPE kind) { return static_cast<size_t>(kind); }
    static bool IsLinkKind(SERVER_TYPE kind) { return Index(kind) < kKinds; }
    void Reset();
    void handleConnect(SERVER_TYPE kind, uint32_t generation, bool succeeded, const std::string& error);
    void ComposeConnectPacket(NetworkSocket& link);
    void _ReadPacket(SERVER_TYPE kind);
    void CutPackets(SERVER_TYPE kind, NetworkSocket& link);
    bool OnConnectResultPacket(SERVER_TYPE kind, NetworkSocket& link, const std::vector<uint8_t>& body);
    bool _SendPacketSystem() { return SendBatch(NetworkSystemQ, false); }
    bool _SendPacket() { return SendBatch(NetworkSendQ, true); }
    bool SendBatch(std::deque<NetworkSend>& queue, bool normal);
    bool Ready(SERVER_TYPE kind, bool normal) const;
    void _HeartBeat(float now);
    // Closes the link after a failure, logs `line` and queues the one disconnect event.
    void Drop(SERVER_TYPE kind, const std::string& line);
};
