#pragma once
// Server::ServerHost: the server end of the client links, stepped from the server's own loop
// without threads. Each step accepts waiting connections, reads every link, cuts its frames,
// answers the connect packet (the link's session key, then the connect result) and hands every
// other message to the handler of its id; then it sends what the handlers queued, one batch per
// link. A frame that fails its checks closes the link with one line naming the link and reason.
//
//   Server::ServerHost host(0);
//   host.On(10027, [&](int link, Net::PacketRead& r) { ... host.Send(link, 10028, body); });
//   host.Start();
//   for (;;) host.Step();
#include "net/NetworkSocket.h"
#include "net/PacketEncryptType.h"
#include "net/PacketRead.h"

#include "engine/net/TcpListener.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Server {

class ServerHost {
public:
    using MessageHandler = std::function<void(int link, Net::PacketRead& reader)>;
    using LinkHandler = std::function<void(int link)>;

    // Port 0 picks a free one when started; only the loopback address is served.
    explicit ServerHost(int port = 0);
    ~ServerHost();
    ServerHost(const ServerHost&) = delete;
    ServerHost& operator=(const ServerHost&) = delete;

    // False (logged) when the port cannot be bound.
    bool Start();
    void Stop();
    int Port() const { return listener_.LocalPort(); }

    // The handler of one message id; a message without one is logged and dropped. A body shorter
    // than its handler reads is refused with a line naming the id and the link.
    void On(uint16_t id, MessageHandler handler) { handlers_[id] = std::move(handler); }
    // A link was admitted (its connect packet answered) or refused by `admit`.
    void OnJoin(LinkHandler handler) { onJoin_ = std::move(handler); }
    // An admitted link was lost or closed; called once per link.
    void OnLeave(LinkHandler handler) { onLeave_ = std::move(handler); }
    // Decides whether a connecting link is accepted; all are without one.
    void Admit(std::function<bool(int link)> admit) { admit_ = std::move(admit); }

    // One pass: accept, read and dispatch, then send.
    void Step();
    // A connection waits to be accepted or a link has bytes not read yet.
    bool Unread() const;

    // Queues a message for the link's next batch; an empty body goes as one 0 byte.
    void Send(int link, uint16_t id, std::span<const uint8_t> body, PACKET_ENCRYPT_TYPE enc = PACKET_ENCRYPT_TYPE::pET_NONE);
    // Closes the link after sending what it has queued; no leave call.
    void Close(int link);
    bool Connected(int link) const;
    // The admitted links, in the order they came.
    std::vector<int> Links() const;

private:
    class Link {
    public:
        int id = 0;
        NetworkSocket socket;
        std::vector<uint8_t> received;
        std::vector<NetworkSend> queued;
        bool admitted = false;
        bool closing = false;
    };

    engine::net::TcpListener listener_;
    std::map<int, std::unique_ptr<Link>> links_;
    std::map<uint16_t, MessageHandler> handlers_;
    LinkHandler onJoin_;
    LinkHandler onLeave_;
    std::function<bool(int)> admit_;
    int nextLink_ = 1;
    engine::net::MemoryStream out_;

    void Accept();
    // False when the link was lost.
    bool Read(Link& link);
    void Cut(Link& link);
    void Connect(Link& link, std::vector<uint8_t> body);
    void Dispatch(Link& link, uint16_t id, std::vector<uint8_t> body);
    void Flush(Link& link);
    void Drop(Link& link, const std::string& reason);
};

} // namespace Server
