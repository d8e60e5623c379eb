#pragma once
// What this process has done on its own loopback connections: for each connected end, the bytes
// it sent and took and whether it closed; per listening port, the connections made to it and
// those accepted. When both ends of a connection live in this process, a reader waits (bounded)
// for what its peer has already done, since under load the kernel may hand it over a little
// later, and a run against an in-process server must repeat byte for byte.
#include <atomic>
#include <cstdint>
#include <memory>

namespace engine::net::detail {

struct LoopbackEnd {
    std::atomic<uint64_t> sent{0};
    std::atomic<uint64_t> received{0};
    std::atomic<bool> closed{false};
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
