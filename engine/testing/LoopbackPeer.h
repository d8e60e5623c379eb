#pragma once
// A byte-level TCP peer on 127.0.0.1 for tests of network clients. A script of steps is set
// before Start and runs on the peer's own thread: accept, read, send, stall, close. Waiting
// steps give up after the step time-out, which ends the script with a failure text.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::Testing {

class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    // Waits for the next connection; one that was open is closed first.
    LoopbackPeer& Accept();
    // Waits until `count` more bytes have arrived.
    LoopbackPeer& Read(size_t count);
    // Takes what arrives until the client closes its side.
    LoopbackPeer& ReadUntilClosed();
    LoopbackPeer& Send(std::vector<uint8_t> bytes);
    // Neither reads nor sends for a while (what arrives stays queued); negative: until Stop.
    LoopbackPeer& Stall(double seconds);
    // Closes the connection (after a partial send: in the middle of a frame).
    LoopbackPeer& Close();
    // Closes with a reset instead of an orderly end.
    LoopbackPeer& Abort();

    // For waiting steps; 5 s by default.
    void SetStepTimeout(double seconds) { stepTimeout_ = seconds; }
    // Binds a free port and starts the script; false when the port could not be bound.
    bool Start();
    // Ends the script (a stall at once) and closes everything.
    void Stop();
    int Port() const { return port_; }

    // Waits up to `seconds` for the script to end; true when it did.
    bool WaitDone(double seconds) const;
    bool Done() const { return done_; }
    // What the step that failed reported; empty while all went well.
    std::string Failure() const;
    // Every byte received, in order, over all connections.
    std::vector<uint8_t> Received() const;
    // Connections accepted so far.
    int Accepted() const { return accepted_; }

private:
    enum class Kind { Accept, Read, ReadUntilClosed, Send, Stall, Close, Abort };
    struct Step {
        Kind kind;
        size_t count = 0;
        std::vector<uint8_t> bytes;
        double seconds = 0;
    };
    std::vector<Step> script_;
    double stepTimeout_ = 5;
    int listenFd_ = -1;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> done_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<uint8_t> received_;
    std::string failure_;

    void Run();
    bool RunStep(const Step& step);
    bool Fail(const std::string& text);
    // Waits for the events on fd in short slices until the deadline or Stop; the events or 0.
    short WaitFor(int fd, short events, double seconds);
    bool ReceiveSome(bool& closed);
    void CloseConnection(bool reset);
};

} // namespace engine::Testing
