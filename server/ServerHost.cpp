/*
 * Serves the client links on the caller's thread: Step reads the clock once into now_ and the pass
 * measures time against it. Input goes from the socket into Link::received, where Cut takes off
 * whole frames and routes them; Send puts output into Link::queued, and Flush frames it into
 * Link::unsent and offers it to the socket. During a pass a link ends in two stages: Drop, Close
 * or a refused connect sets `closing`, and Step erases the record at its end. Handlers may
 * therefore call Send and Close even on the link whose frames are being cut.
 */
#include "server/ServerHost.h"

#include "net/AESCipher.h"
#include "net/NetworkConstants.h"
#include "net/PacketWriter.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/IpAddress.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace Server {

namespace {

constexpr size_t kGuidSize = 16;
constexpr size_t kKeySize = 16;
// Seconds a closed link may take to send what it had queued.
constexpr double kClosingSeconds = 2;
// Buffers an idle link keeps without giving them back.
constexpr size_t kIdleBufferBytes = 4096;

std::string LinkName(int link) { return engine::Format("link {0}", link); }

// clear() and erase() keep a vector's capacity, so swapping with a fresh one is what frees it. An
// empty buffer of 5000 bytes is freed, one of 4096 is kept for reuse.
template <class T> void GiveBackIfLarge(std::vector<T>& buffer) {
    if (buffer.empty() && buffer.capacity() * sizeof(T) > kIdleBufferBytes) std::vector<T>().swap(buffer);
}

} // namespace

namespace {

ServerHost::Options OnPort(int port) {
    ServerHost::Options options;
    options.port = port;
    return options;
}

} // namespace

ServerHost::ServerHost(int port) : ServerHost(OnPort(port)) {}

ServerHost::ServerHost(Options options) : options_(std::move(options)) {
    connectId_ = options_.connectId ? *options_.connectId : NetworkConstants::ConnectGuid();
    if (!options_.clock) {
        const auto start = std::chrono::steady_clock::now();
        options_.clock = [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    }
}

ServerHost::~ServerHost() { Stop(); }

bool ServerHost::Start() {
    engine::net::IpAddress address;
    try {
        address = engine::net::IpAddress::Parse(options_.address);
    } catch (const engine::FormatException&) {
        engine::Log::Error("[SERVER] listen failed: \"" + options_.address + "\" is not a numeric address");
        return false;
    }
    try {
        listener_ = std::make_unique<engine::net::TcpListener>(address, options_.port);
        listener_->Start(128);
    } catch (const engine::IoException& e) {
        engine::Log::Error("[SERVER] listen failed: " + e.Message());
        // Without a listener Port() gives 0 and Accept does nothing, so Step stays callable after
        // a failed start.
        listener_.reset();
        return false;
    }
    const std::string where = address.GetFamily() == engine::net::IpAddress::Family::V6
                                  ? engine::Format("[{0}]:{1}", address.ToString(), listener_->LocalPort())
                                  : engine::Format("{0}:{1}", address.ToString(), listener_->LocalPort());
    engine::Log::Info("[SERVER] listening on " + where);
    if (!address.IsLoopback())
        engine::Log::Warning("[SERVER] " + where +
                             " is reachable from other machines: the links have no confidentiality (their session key travels in clear)");
    now_ = options_.clock();
    return true;
}

// Links end here at once, without onLeave_ calls and without sending what is queued. It must not
// be called from a handler, since Step and Cut still refer to the links it destroys.
void ServerHost::Stop() {
    for (auto& [id, link] : links_) link->socket.Disconnect();
    links_.clear();
    if (listener_) listener_->Stop();
}

void ServerHost::Step() {
    now_ = options_.clock();
    Accept();
    // Handlers run inside the loop below. Records are erased only further down and in Stop, so
    // these pointers stay valid through a handler's Send or Close.
    std::vector<Link*> order;
    for (auto& [id, link] : links_) order.push_back(link.get());
    for (Link* link : order)
        if (!link->closing) Read(*link);
    std::vector<int> gone;
    // Time limits are judged after reading, so bytes that came in this pass count first. `closing`
    // is tested again at each stage because Watch and Flush can both set it.
    for (auto& [id, link] : links_) {
        if (!link->closing) Watch(*link);
        if (!link->closing) Flush(*link);
        if (!link->closing) continue;
        // A closed link gets what it still has queued, then goes.
        if (!link->queued.empty() || !link->unsent.empty()) Flush(*link);
        // Drop empties both buffers, so a dropped link goes in this same pass. One ended by Close
        // stays until its bytes are out or the time is up: closed at 10.0, it may still be kept at
        // 12.0 but not after.
        if ((link->queued.empty() && link->unsent.empty()) || now_ - link->closingSince > kClosingSeconds) gone.push_back(id);
    }
    for (int id : gone) {
        auto it = links_.find(id);
        it->second->socket.Disconnect();
        links_.erase(it);
    }
}

bool ServerHost::Unread() const {
    if (listener_ && listener_->Active() && listener_->Pending()) return true;
    for (const auto& [id, link] : links_) {
        // Step does not read a closing link, so counting its bytes would keep this true with
        // nothing left to do about them.
        if (link->closing || !link->socket.mClient) continue;
        try {
            if (link->socket.mClient->Available() > 0) return true;
        } catch (const engine::IoException&) {
        }
    }
    return false;
}

void ServerHost::Accept() {
    while (listener_ && listener_->Active()) {
        std::optional<engine::net::TcpClient> client = listener_->AcceptTcpClient();
        if (!client) return;
        // Closing links are not counted, so one still sending its last bytes does not keep a new
        // client out.
        const auto open = std::count_if(links_.begin(), links_.end(), [](const auto& entry) { return !entry.second->closing; });
        if (open >= options_.maxLinks) {
            engine::Log::Error(engine::Format("[SERVER] a connection refused: {0} links are open, the most served", open));
            client->Close();
            continue;
        }
        auto link = std::make_unique<Link>();
        // Ids only go up and are not given out again, so an id a handler kept from a lost link
        // cannot reach a newer client.
        link->id = nextLink_++;
        link->socket.mClient = std::make_unique<engine::net::TcpClient>(std::move(*client));
        link->socket.OnConnect();
        link->opened = link->heard = link->refilled = now_;
        link->allowance = options_.messagesPerSecond;
        links_[link->id] = std::move(link);
    }
}

void ServerHost::Read(Link& link) {
    if (!link.socket.ConnectCheck()) {
        if (link.received.empty())
            Drop(link, "closed by the client", true);
        else
            Drop(link, engine::Format("closed by the client inside a frame ({0} bytes of it came)", link.received.size()));
        return;
    }
    try {
        const int available = link.socket.mClient->Available();
        if (available <= 0) {
            GiveBackIfLarge(link.received);
            return;
        }
        // At most a few frames' worth a step, so one link cannot hold the others up.
        const size_t take = std::min(static_cast<size_t>(available), 4 * options_.maxFrame);
        const size_t had = link.received.size();
        link.received.resize(had + take);
        const int got = link.socket.mClient->Read(std::span<uint8_t>(link.received).subspan(had));
        link.received.resize(had + static_cast<size_t>(std::max(got, 0)));
        if (got > 0) {
            // Only bytes into an empty buffer start the unfinished-frame time. Later ones leave it
            // alone, so a client sending a byte now and then cannot extend it.
            if (had == 0) link.partialSince = now_;
            link.heard = now_;
        }
    } catch (const engine::IoException& e) {
        Drop(link, "read failed: " + e.Message());
        return;
    }
    // Refills by the time passed, up to one second's worth: at 1000 a second, 400 left and 0.25 s
    // gone make 650, and a long pause still gives 1000 at most.
    link.allowance = std::min(options_.messagesPerSecond, link.allowance + (now_ - link.refilled) * options_.messagesPerSecond);
    link.refilled = now_;
    Cut(link);
}

void ServerHost::Cut(Link& link) {
    // Frames are cut by moving this offset, and the buffer is shortened once after the loop.
    // `rest` points into link.received, which must not change size before then.
    size_t offset = 0;
    while (offset < link.received.size() && !link.closing) {
        const std::span<const uint8_t> rest = std::span<const uint8_t>(link.received).subspan(offset);
        if (rest.size() >= 2) {
            // The length is low byte first: 0x34 0x12 is 4660. It is checked before the frame is
            // complete, so an oversized one is refused from its first two bytes rather than
            // collected.
            const size_t size = static_cast<size_t>(rest[0] | (rest[1] << 8));
            if (size > options_.maxFrame)
                return Drop(link, engine::Format("frame of {0} bytes, above the largest of {1}", size, options_.maxFrame));
        }
        uint16_t id = 0;
        uint16_t size = 0;
        std::vector<uint8_t> body;
        std::string reason;
        const auto examined = link.socket.PacketDecrpt(rest, id, size, body, reason);
        if (examined == NetworkSocket::Examined::Incomplete) break;
        if (examined == NetworkSocket::Examined::Rejected) return Drop(link, reason);
        offset += size;
        // Each whole frame costs one, heartbeats included. The allowance may be fractional: from 1
        // it falls to 0 and passes, from 0.5 it falls below 0 and the link is dropped.
        if (options_.messagesPerSecond > 0 && --link.allowance < 0)
            return Drop(link, engine::Format("more than {0} messages a second", options_.messagesPerSecond));
        // Tested first, so a repeated connect packet reaches Connect and is refused there. A
        // heartbeat matches no branch, as Read has already noted its arrival in `heard`.
        if (id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT))
            Connect(link, std::move(body));
        else if (!link.admitted)
            Drop(link, engine::Format("message {0} before the connect packet", id));
        else if (id == static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION))
            Send(link.id, static_cast<uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT), body);
        else if (id != static_cast<uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT))
            Dispatch(link, id, std::move(body));
    }
    if (link.closing) return;
    link.received.erase(link.received.begin(), link.received.begin() + static_cast<std::ptrdiff_t>(offset));
    // What remains is the start of another frame, whose time begins now. With nothing cut, offset
    // is 0 and the older time stands.
    if (offset > 0 && !link.received.empty()) link.partialSince = now_;
}

void ServerHost::Connect(Link& link, std::vector<uint8_t> body) {
    if (link.admitted) return Drop(link, "a second connect packet");
    // 16 + 1 + 16 = 33 bytes. The exact size makes the indexing below valid; the byte between
    // identifier and key is not read.
    if (body.size() != kGuidSize + 1 + kKeySize) return Drop(link, engine::Format("connect packet of {0} bytes", body.size()));
    // Compared in full whatever the first difference, and never logged.
    const std::array<uint8_t, kGuidSize> expected = connectId_.ToByteArray();
    uint8_t differs = 0;
    for (size_t i = 0; i < kGuidSize; ++i) differs |= static_cast<uint8_t>(expected[i] ^ body[i]);
    if (differs != 0) return Drop(link, "connect packet with another connect identifier");
    link.socket.m_Cipher = std::make_unique<AESCipher>(
        std::vector<uint8_t>(body.begin() + static_cast<std::ptrdiff_t>(kGuidSize + 1), body.end()));
    const bool accepted = !admit_ || admit_(link.id);
    Net::PacketWriter pw;
    pw.Serialize(static_cast<int32_t>(link.id));
    pw.Serialize(accepted);
    // Queued while the link is still open, because Send ignores a closing one.
    Send(link.id, static_cast<uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT), pw.Body());
    if (!accepted) {
        engine::Log::Info(engine::Format("[SERVER] {0} refused", LinkName(link.id)));
        // Set by hand instead of through Drop, which would throw away the queued answer.
        link.closing = true;
        link.closingSince = now_;
        return;
    }
    // Set before onJoin_, so Connected() is already true there, and what it sends follows the
    // connect result in the queue.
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
        // A handler that reads past the body costs only this message: the link stays open, and
        // whatever the handler did before that read stands.
        it->second(link.id, reader);
    } catch (const engine::IndexOutOfRangeException&) {
        engine::Log::Error(engine::Format("[SERVER] message {0} from {1} refused : short body", id, LinkName(link.id)));
    }
}

void ServerHost::Watch(Link& link) {
    if (!link.admitted && now_ - link.opened > options_.connectSeconds)
        return Drop(link, engine::Format("no connect packet within {0} s", options_.connectSeconds));
    if (!link.received.empty() && now_ - link.partialSince > options_.partialSeconds)
        return Drop(link, engine::Format("a frame unfinished for {0} s ({1} bytes of it came)", options_.partialSeconds,
                                         link.received.size()));
    if (now_ - link.heard > options_.silentSeconds)
        return Drop(link, engine::Format("silent for {0} s", options_.silentSeconds));
}

void ServerHost::Send(int link, uint16_t id, std::span<const uint8_t> body, PACKET_ENCRYPT_TYPE enc) {
    auto it = links_.find(link);
    // A gone or closing link is passed over silently, so handlers need not check first. Nothing
    // reaches the socket here; that waits for Flush.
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
    if (it == links_.end() || it->second->closing) return;
    it->second->closing = true;
    it->second->closingSince = now_;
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

size_t ServerHost::LinkBytes(int link) const {
    auto it = links_.find(link);
    if (it == links_.end()) return 0;
    const Link& l = *it->second;
    size_t bytes = sizeof(Link) + l.received.capacity() + l.unsent.capacity() + l.queued.capacity() * sizeof(NetworkSend);
    for (const NetworkSend& packet : l.queued) bytes += packet._buff.capacity();
    return bytes;
}

void ServerHost::Flush(Link& link) {
    if (!link.socket.mClient) return;
    if (!link.queued.empty()) {
        size_t position = 0;
        out_.SetPosition(0);
        for (const NetworkSend& packet : link.queued) {
            uint16_t checksum = 0;
            uint16_t size = 0;
            uint8_t sequence = 0;
            // The header comes second because it needs the size, sequence and checksum found here.
            // Frames lie back to back: sizes 20 and 30 start at 0 and 20 and make a batch of 50.
            link.socket.PacketEncrpt(packet, out_, position, checksum, size, sequence);
            NetworkSocket::WriteHeader(out_, position, size, packet.eENC, sequence, checksum, packet.packetType);
            position += size;
        }
        link.queued.clear();
        // New frames go behind the bytes still waiting, or the client would receive one frame
        // inside another.
        link.unsent.insert(link.unsent.end(), out_.Data().begin(), out_.Data().begin() + static_cast<std::ptrdiff_t>(position));
    }
    GiveBackIfLarge(link.queued);
    if (link.unsent.empty()) return GiveBackIfLarge(link.unsent);
    try {
        const size_t sent = link.socket.mClient->SendNow(link.unsent);
        link.unsent.erase(link.unsent.begin(), link.unsent.begin() + static_cast<std::ptrdiff_t>(sent));
    } catch (const engine::IoException& e) {
        return Drop(link, "send failed: " + e.Message());
    }
    // Measured after the send, so only what the socket left behind counts.
    if (link.unsent.size() > options_.maxPendingBytes && !link.closing)
        Drop(link, engine::Format("more than {0} bytes waiting to be sent: the client does not read", options_.maxPendingBytes));
}

void ServerHost::Drop(Link& link, const std::string& reason, bool normal) {
    if (link.closing) return;
    const std::string line = engine::Format("[SERVER] {0} closed: {1}", LinkName(link.id), reason);
    if (normal)
        engine::Log::Info(line);
    else
        engine::Log::Error(line);
    link.closing = true;
    link.closingSince = now_;
    link.queued.clear();
    link.unsent.clear();
    // Called last, when the link already counts as closed: Connected() is false and a Send to it
    // is ignored.
    if (link.admitted && onLeave_) onLeave_(link.id);
}

} // namespace Server
