#pragma once
// A TCP relay on loopback between the network client and the server ports it talks to, on its own
// thread: each route listens on a free port and joins every link accepted there to its target
// port. It cuts each direction's bytes into frames of the links' framing (an 8-byte header: size,
// cipher kind, sequence, checksum, message id) only to act on one chosen frame once: drop it,
// delay it (and what follows it), close both sides right before or after it or inside it, or send
// it twice, byte for byte (its sequence replayed). Every other byte passes unchanged and in order,
// but for the bodies a rewrite changes (the ports the servers announce, so the client's next links
// come through the relay too). A side that closes closes the other, once what it sent is passed on.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

enum class FaultDirection { ToServer, ToClient };

enum class FaultAction {
    Drop,       // the frame is not passed on
    Delay,      // the frame and everything after it in its direction wait `delay`
    CutBefore,  // both sides closed, the frame not passed on
    CutAfter,   // the frame passed on, then both sides closed
    CutInside,  // its header and half its body passed on, then both sides closed
    Double,     // the frame passed on twice
};

const char* FaultDirectionName(FaultDirection direction);
const char* FaultActionName(FaultAction action);

// The frame a fault falls on: the `nth` frame of the direction (on the route, when one is named)
// with the message id (any id when 0).
struct Fault {
    FaultDirection direction = FaultDirection::ToServer;
    uint16_t id = 0;
    int nth = 1;
    FaultAction action = FaultAction::Drop;
    std::chrono::milliseconds delay{0};
    int route = -1;
};

// A frame the relay carried, as it came.
struct CarriedFrame {
    int route = 0;
    FaultDirection direction = FaultDirection::ToServer;
    uint16_t id = 0;
    uint8_t sequence = 0;
};

// Changes the body of a plain (unciphered) frame; true when it changed it. The relay writes the
// frame's size and checksum anew.
using FrameRewrite = std::function<bool(FaultDirection, uint16_t id, std::vector<uint8_t>& body)>;

// The rewrite of the ports the servers announce to the client (the login answer's game server,
// the match server of a pairing or a continued match): each server port to the relay's port.
FrameRewrite AnnouncedPorts(std::map<uint16_t, uint16_t> serverToRelay);

class FaultRelay {
public:
    // One route per target port on 127.0.0.1; the relay listens at once (`Port`) and runs until
    // it is destroyed.
    explicit FaultRelay(const std::vector<int>& targetPorts);
    ~FaultRelay();
    FaultRelay(const FaultRelay&) = delete;
    FaultRelay& operator=(const FaultRelay&) = delete;

    // The port route `route` listens on; 0 when it could not listen.
    int Port(size_t route) const;

    // Rewrites the bodies of the frames carried from now on.
    void SetRewrite(FrameRewrite rewrite);
    // Arms the fault, replacing one not yet fired; it fires once.
    void Arm(const Fault& fault);
    bool Fired() const;
    // Waits for the fault to fire, at most `guard` (a hang, not a measure).
    bool WaitFired(std::chrono::milliseconds guard) const;
    // Where the fault fell: the frame it acted on.
    CarriedFrame FiredOn() const;
    // Every frame carried so far.
    std::vector<CarriedFrame> Carried() const;
    // Links accepted so far on a route.
    int Accepted(size_t route) const;

    // What the relay's thread and its owner share.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

} // namespace testing_support
