#pragma once
// Server::ServerHost: the server end of the client links, stepped from the server's own loop
// without threads. Each step accepts waiting connections, reads every link, cuts its frames,
// answers the connect packet (the link's session key, then the connect result) and hands every
// other message to the handler of its id; then it sends what the handlers queued, one batch per
// link. A frame that fails its checks, and a link that stalls, floods or overstays its limits
// (`Options`), closes the link with one line naming the link and reason. The host answers the
// resume check itself; heartbeats only keep a link alive.
//
//   Server::ServerHost host(0);
//   host.On(10027, [&](int link, Net::PacketRead& r) { ... host.Send(link, 10028, body); });
//   host.Start();
//   for (;;) host.Step();
#include "net/NetworkConstants.h"
#include "net/NetworkSocket.h"
#include "net/PacketEncryptType.h"
#include "net/PacketRead.h"

#include "engine/core/Guid.h"
#include "engine/net/TcpListener.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Server {

class ServerHost {
public:
    using MessageHandler = std::function<void(int link, Net::PacketRead& reader)>;
    using LinkHandler = std::function<void(int link)>;

    // Where the host listens and what a link may do before it is dropped.
    struct Options {
        // A numeric address; another than loopback is served with a warning (the links carry
        // their session key in clear).
        std::string address = "127.0.0.1";
        int port = 0;  // 0 picks a free one when started
        // Links open at once; a connection past them is closed as it is accepted.
        int maxLinks = 256;
        // The largest frame a link may send, header included; the client's largest request, a
        // turn report, stays well under.
        size_t maxFrame = NetworkConstants::DEFAULT_BUFFER_SIZE;
        // Seconds from the accept to the connect packet.
        double connectSeconds = 5;
        // Seconds a frame may stay unfinished.
        double partialSeconds = 10;
        // Seconds without a byte: 15 heartbeat periods, so a client paused for minutes (it sends
        // no heartbeat while paused) keeps its link.
        double silentSeconds = 900;
        // Messages a second a link may send, averaged over a second; 0 means no limit.
        double messagesPerSecond = 1000;
        // Output bytes the socket of one link has not taken (a client that does not read).
        size_t maxPendingBytes = 1u << 20;
        // The connect identifier every connect packet must carry; none: the configured one
        // (the client's "connectUUID" setting).
        std::optional<engine::Guid> connectId;
        // Seconds, monotonic; none: the steady clock.
        std::function<double()> clock;
    };

    // The loopback address on the port (0 picks a free one when started), the other options
    // as they default.
    explicit ServerHost(int port = 0);
    explicit ServerHost(Options options);
    ~ServerHost();
    ServerHost(const ServerHost&) = delete;
    ServerHost& operator=(const ServerHost&) = delete;

    // False (logged) when the address is not one or the port cannot be bound.
    bool Start();
    void Stop();
    // The bound port (the picked one for port 0); 0 before Start.
    int Port() const { return listener_ ? listener_->LocalPort() : 0; }
    const Options& options() const { return options_; }

    // The handler of one message id; a message without one is logged and dropped. A body shorter
    // than its handler reads is refused with a line naming the id and the link.
    void On(uint16_t id, MessageHandler handler) { handlers_[id] = std::move(handler); }
    // A link was admitted (its connect packet answered) or refused by `admit`.
    void OnJoin(LinkHandler handler) { onJoin_ = std::move(handler); }
    // An admitted link was lost or closed; called once per link.
    void OnLeave(LinkHandler handler) { onLeave_ = std::move(handler); }
    // Decides whether a connecting link is accepted; all are without one.
    void Admit(std::function<bool(int link)> admit) { admit_ = std::move(admit); }

    // One pass: accept, read and dispatch, then send; never waits.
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
    // Bytes the link's record and buffers hold, 0 for none.
    size_t LinkBytes(int link) const;

private:
    class Link {
    public:
        int id = 0;
        NetworkSocket socket;
        std::vector<uint8_t> received;
        std::vector<NetworkSend> queued;
        std::vector<uint8_t> unsent;  // framed bytes the socket has not taken yet
        double opened = 0;
        double heard = 0;          // the last byte received
        double partialSince = 0;   // the first byte of the unfinished frame
        double allowance = 0;      // messages the rate still lets through
        double refilled = 0;
        double closingSince = 0;
        bool admitted = false;
        bool closing = false;
    };

    Options options_;
    engine::Guid connectId_;
    std::unique_ptr<engine::net::TcpListener> listener_;
    std::map<int, std::unique_ptr<Link>> links_;
    std::map<uint16_t, MessageHandler> handlers_;
    LinkHandler onJoin_;
    LinkHandler onLeave_;
    std::function<bool(int)> admit_;
    int nextLink_ = 1;
    double now_ = 0;
    engine::net::MemoryStream out_;

    void Accept();
    void Read(Link& link);
    void Cut(Link& link);
    void Connect(Link& link, std::vector<uint8_t> body);
    void Dispatch(Link& link, uint16_t id, std::vector<uint8_t> body);
    // Drops the link that broke a time limit.
    void Watch(Link& link);
    void Flush(Link& link);
    // An error line names the link and reason; a client's own close between frames is an info line.
    void Drop(Link& link, const std::string& reason, bool normal = false);
};

} // namespace Server
