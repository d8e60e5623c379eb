/*
 * Keeps a process-wide record of loopback connections, so that one end can look up what the other
 * has sent and whether it closed. A socket joins once connected or accepted, finds its peer by
 * swapping its two addresses, and leaves on closing. A second table counts connects and accepts
 * per listening port. Another process's end can be entered by hand from what it reports. The
 * tables are read and changed under one mutex, while the counters inside an end are atomics that
 * sockets update without it.
 */
#include "engine/net/LoopbackLedger.h"

#include "engine/net/SocketUtil.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cstring>
#include <map>
#include <mutex>

namespace engine::net::detail {

namespace {

struct Address {
    std::array<uint8_t, 16> bytes{};
    uint16_t port = 0;
    bool loopback = false;
    auto operator<=>(const Address&) const = default;
};

// One end of a connection as its own socket sees it. The other end has the same two addresses
// swapped, so Reversed() leads from one to the other.
struct Key {
    Address local, peer;
    auto operator<=>(const Key&) const = default;
    Key Reversed() const { return {peer, local}; }
};

bool Read(const sockaddr_storage& storage, Address& out) {
    out = {};
    if (storage.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(storage);
        std::memcpy(out.bytes.data(), &v4.sin_addr, 4);
        out.port = ntohs(v4.sin_port);
        out.loopback = out.bytes[0] == 127;
        return true;
    }
    if (storage.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(storage);
        std::memcpy(out.bytes.data(), &v6.sin6_addr, 16);
        out.port = ntohs(v6.sin6_port);
        const bool mapped = IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr);
        out.loopback = IN6_IS_ADDR_LOOPBACK(&v6.sin6_addr) || (mapped && out.bytes[12] == 127);
        return true;
    }
    return false;
}

struct PortCounts {
    int connected = 0;
    int accepted = 0;
};

struct Ledger {
    std::mutex mutex;
    std::map<Key, std::shared_ptr<LoopbackEnd>> ends;
    // The way back from an end to its key. The pointers are not owning, so an entry must go
    // whenever its end leaves the map above.
    std::map<const LoopbackEnd*, Key> keys;
    std::map<int, PortCounts> ports;  // listened on in this process
};

// Never destroyed: sockets held by other statics close after it would have gone.
Ledger& TheLedger() {
    static Ledger* ledger = new Ledger;
    return *ledger;
}

} // namespace

std::shared_ptr<LoopbackEnd> LoopbackLedger::Join(int fd, bool accepted) {
    sockaddr_storage local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) < 0 ||
        getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) < 0)
        return nullptr;
    Key key;
    if (!Read(local, key.local) || !Read(peer, key.peer) || !key.peer.loopback) return nullptr;
    auto end = std::make_shared<LoopbackEnd>();
    Ledger& ledger = TheLedger();
    std::lock_guard lock(ledger.mutex);
    // Ports get reused: an earlier end may still sit under this key, and its back pointer has to
    // go before the assignment below drops it.
    if (auto stale = ledger.ends.find(key); stale != ledger.ends.end()) ledger.keys.erase(stale->second.get());
    ledger.ends[key] = end;
    ledger.keys[end.get()] = key;
    if (accepted) {
        // An accepted end counts on its own port, a connecting one on the port it connected to.
        if (auto port = ledger.ports.find(key.local.port); port != ledger.ports.end()) ++port->second.accepted;
    } else if (auto port = ledger.ports.find(key.peer.port); port != ledger.ports.end()) {
        ++port->second.connected;
    }
    return end;
}

// May find nothing at first and succeed later, since each end joins on its own.
std::shared_ptr<LoopbackEnd> LoopbackLedger::PeerOf(const LoopbackEnd& end) {
    Ledger& ledger = TheLedger();
    std::lock_guard lock(ledger.mutex);
    const auto key = ledger.keys.find(&end);
    if (key == ledger.keys.end()) return nullptr;
    const auto peer = ledger.ends.find(key->second.Reversed());
    return peer == ledger.ends.end() ? nullptr : peer->second;
}

void LoopbackLedger::Leave(const std::shared_ptr<LoopbackEnd>& end) {
    if (!end) return;
    // Set before the lookup and its early returns, so a peer that still holds this end sees the
    // close.
    end->closed = true;
    Ledger& ledger = TheLedger();
    std::lock_guard lock(ledger.mutex);
    const auto key = ledger.keys.find(end.get());
    if (key == ledger.keys.end()) return;
    const Key own = key->second;
    const auto peer = ledger.ends.find(own.Reversed());
    // The peer has still to see the close; a peer elsewhere is not waited for.
    if (peer != ledger.ends.end() && !peer->second->closed && !peer->second->remote) return;
    // A connection to a listener here that has not taken it yet is kept for the one it will make.
    if (peer == ledger.ends.end() && ledger.ports.count(own.peer.port) != 0) {
        // With 2 connected and 1 accepted the end stays, so the accepting socket can still find
        // what was sent.
        const PortCounts& counts = ledger.ports[own.peer.port];
        if (counts.connected > counts.accepted) return;
    }
    // Here the peer is closed, remote or absent, so the pair goes together.
    if (peer != ledger.ends.end()) {
        ledger.keys.erase(peer->second.get());
        ledger.ends.erase(peer);
    }
    ledger.ends.erase(own);
    ledger.keys.erase(key);
}

void LoopbackLedger::Listen(int port) {
    Ledger& ledger = TheLedger();
    std::lock_guard lock(ledger.mutex);
    ledger.ports[port] = {};
}

void LoopbackLedger::Unlisten(int port) {
    Ledger& ledger = TheLedger();
    std::lock_guard lock(ledger.mutex);
    ledger.ports.erase(port);
}

bool LoopbackLedger::Listening(int port) {
    Ledger& ledger = TheLedger();
    std::lock_guard lock(ledger.mutex);
    return ledger.ports.count(port) != 0;
}

int LoopbackLedger::AwaitingAccept(int port) {
    Ledger& ledger = TheLedger();
    std::lock_guard lock(ledger.mutex);
    const auto counts = ledger.ports.find(port);
    return counts == ledger.ports.end() ? 0 : counts->second.connected - counts->second.accepted;
}

// Returns normally on a time-out as well; the caller then polls as usual.
void LoopbackLedger::AwaitReadable(int fd) { PollOne(fd, POLLIN, kWaitMs); }

} // namespace engine::net::detail

namespace engine::net {

namespace {

detail::Address Loopback(int port) {
    detail::Address address;
    address.bytes[0] = 127;
    address.bytes[3] = 1;
    address.port = static_cast<uint16_t>(port);
    address.loopback = true;
    return address;
}

} // namespace

std::vector<LoopbackLink> LoopbackLinks() {
    detail::Ledger& ledger = detail::TheLedger();
    std::lock_guard lock(ledger.mutex);
    std::vector<LoopbackLink> links;
    for (const auto& [key, end] : ledger.ends) {
        if (end->remote || end->closed || key.local != Loopback(key.local.port) || key.peer != Loopback(key.peer.port))
            continue;
        links.push_back({key.local.port, key.peer.port, end->sent.load(), end->received.load()});
    }
    return links;
}

void TellLoopbackPeer(int localPort, int peerPort, uint64_t peerSent) {
    if (localPort <= 0 || localPort > 65535 || peerPort <= 0 || peerPort > 65535) return;
    detail::Ledger& ledger = detail::TheLedger();
    std::lock_guard lock(ledger.mutex);
    const detail::Key own{Loopback(localPort), Loopback(peerPort)};
    // Entered under the peer's view of the connection, which is where PeerOf looks.
    const detail::Key theirs = own.Reversed();
    if (auto known = ledger.ends.find(theirs); known != ledger.ends.end()) {
        // Reports may arrive late, so the count only rises; an end that joined here keeps its own
        // count.
        if (known->second->remote && peerSent > known->second->sent) known->second->sent = peerSent;
        return;
    }
    auto end = std::make_shared<detail::LoopbackEnd>();
    end->remote = true;
    end->sent = peerSent;
    ledger.ends[theirs] = end;
    ledger.keys[end.get()] = theirs;
    // A connection made to a listener here that it has not taken yet.
    if (ledger.ends.count(own) == 0)
        if (auto port = ledger.ports.find(localPort); port != ledger.ports.end()) ++port->second.connected;
}

int LoopbackAwaitingAccept(int port) { return detail::LoopbackLedger::AwaitingAccept(port); }

} // namespace engine::net
