#pragma once
// What this process has done on its own loopback connections: for each connected end, the bytes
// it sent and took and whether it closed; per listening port, the connections made to it and
// those accepted. When both ends of a connection live in this process, a reader waits (bounded)
// for what its peer has already done, since under load the kernel may hand it over a little
// later, and a run against an in-process server must repeat byte for byte. A peer in another
// process is told of by the caller (what it says it has sent) and waited for the same way.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::net::detail {

struct LoopbackEnd {
    std::atomic<uint64_t> sent{0};
    std::atomic<uint64_t> received{0};
    std::atomic<bool> closed{false};
    // The end of a peer in another process, as told: only its sent count is known.
    bool remote = false;
};

class LoopbackLedger {
public:
    // The longest a reader waits for what its peer has done.
    static constexpr int kWaitMs = 1000;

    // The end of a connected socket, kept while its peer may still read it; none when the
    // socket's peer is not a loopback address. `accepted`: taken by a listener of this process.
    static std::shared_ptr<LoopbackEnd> Join(int fd, bool accepted);
    // The peer end in this process, once it has joined; none otherwise.
    static std::shared_ptr<LoopbackEnd> PeerOf(const LoopbackEnd& end);
    // Marks the end closed; it is forgotten once its peer is gone or closed too.
    static void Leave(const std::shared_ptr<LoopbackEnd>& end);

    // A listener of this process started or stopped on the port (its counts start again).
    static void Listen(int port);
    static void Unlisten(int port);
    static bool Listening(int port);
    // Connections made in this process to the port that its listener has not accepted yet.
    static int AwaitingAccept(int port);

    // Waits until the descriptor is readable or kWaitMs passes.
    static void AwaitReadable(int fd);
};

} // namespace engine::net::detail

namespace engine::net {

// An open loopback connection of this process: its ports and the bytes this end sent and took.
struct LoopbackLink {
    int localPort = 0;
    int peerPort = 0;
    uint64_t sent = 0;
    uint64_t received = 0;
};

// This process's open loopback connections (those of 127.0.0.1), by port.
std::vector<LoopbackLink> LoopbackLinks();

// What the peer of the connection between the two ports (on 127.0.0.1), living in another
// process, says it has sent: reads of this end wait for it as for a peer here, and a listener
// here on `localPort` that has not taken the connection yet waits for it too.
void TellLoopbackPeer(int localPort, int peerPort, uint64_t peerSent);
// Connections to this process's listener on the port, made here or told of, not taken yet.
int LoopbackAwaitingAccept(int port);

} // namespace engine::net
