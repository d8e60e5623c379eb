#pragma once
// Lockstep: programs of other processes paced frame by frame through one backend, so two orv3
// clients playing each other through orv3-server repeat their run for their seeds and scripts.
//
// The server holds one step link per seat (plain text lines on loopback) and plays rounds: each
// round advances the backend's clock by one frame (1/60 s) and lets the seats run one frame in
// turn, seat 0 first. A seat's turn: the server sends `go ROUND` with what it has sent on each of
// that program's links, the program waits until those bytes are readable, runs its frame and
// answers `done ROUND` with what it has sent on each link; the server waits until it has read all
// of it and steps the backend, then the next seat goes. Only one process runs at a time, every
// message lands in the same frame of its reader every run, and no clock of any side is real.
//
//   seat S                                     program -> server, once, when it connects
//   go ROUND CPORT:SPORT:BYTES ...             server -> program (the server's bytes sent)
//   done ROUND CPORT:SPORT:BYTES ...           program -> server (the program's bytes sent)
//   bye                                        program -> server, when it stops
//
// CPORT is the program's end of a link, SPORT the server's.
//
// A seat whose link closes without its bye (a program killed or crashed) is held: the next rounds
// wait, at most kReturnSeconds, for a program to take that seat again, so a program started again
// on its folder comes back in the round after the one it left, every run. A free seat is taken at
// the start of any round; a seat that said bye or broke the turns is not waited for.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class Backend;

struct LockstepCount {
    int clientPort = 0;
    int serverPort = 0;
    uint64_t bytes = 0;
    bool operator==(const LockstepCount&) const = default;
};

struct LockstepLine {
    std::string word;  // seat, go, done, bye
    long long number = 0;  // the seat or the round
    std::vector<LockstepCount> counts;
    bool operator==(const LockstepLine&) const = default;
};

// One line, without its line feed.
std::string FormatLockstepLine(const LockstepLine& line);
// Nothing for a line that is not one of the four.
std::optional<LockstepLine> ParseLockstepLine(const std::string& text);

// The server's end: one listening socket, one link per seat.
class LockstepHost {
public:
    // Seconds a seat may take for its frame before it is dropped (a hang, not a pace).
    static constexpr int kTurnSeconds = 120;
    // Seconds the rounds wait for a program to take a seat whose link closed.
    static constexpr int kReturnSeconds = 60;

    LockstepHost() = default;
    ~LockstepHost();
    LockstepHost(const LockstepHost&) = delete;
    LockstepHost& operator=(const LockstepHost&) = delete;

    // Listens on a free port of the address for `seats` programs; false (with `error`) on failure.
    bool Start(const std::string& address, int seats, std::string& error);
    int Port() const { return port_; }
    // Takes the seats' links until every seat has one; false when `stop` says so first.
    bool AwaitSeats(const std::function<bool()>& stop);
    // One round over the seats still there, the backend stepped after each; false once none is
    // left. `clock` is advanced by the caller before each round. First a program waiting for a
    // free seat takes it, and a seat whose link closed is waited for.
    bool Round(long long round, Backend& backend, const std::function<bool()>& stop);
    // Whether the rounds wait for a program to take the seat again.
    bool Awaited(size_t seat) const { return seat < seats_.size() && seats_[seat].awaited; }

private:
    struct Seat {
        int fd = -1;
        std::string buffer;
        std::vector<LockstepCount> links;  // as last reported
        bool awaited = false;  // its link closed: its program is waited for
        std::chrono::steady_clock::time_point left;
    };
    int listener_ = -1;
    int port_ = 0;
    std::vector<Seat> seats_;

    // Takes one connection waiting on the listener within `waitMs` as the seat its line names,
    // when that seat is free (or its link has closed); true when one was taken.
    bool TakeSeat(int waitMs, const std::function<bool()>& stop);
    bool Turn(Seat& seat, size_t index, long long round, Backend& backend, const std::function<bool()>& stop);
    void Drop(Seat& seat, size_t index, const std::string& why, bool awaited = false);
};

// The program's end.
class LockstepClient {
public:
    static constexpr int kWaitSeconds = 600;

    LockstepClient() = default;
    ~LockstepClient();
    LockstepClient(const LockstepClient&) = delete;
    LockstepClient& operator=(const LockstepClient&) = delete;

    // Connects to the server's step port as the seat; false (with `error`) on failure.
    bool Connect(const std::string& host, int port, int seat, std::string& error);
    // Waits for the server's go and tells the links' counts; false (with `error`) when the link is
    // gone or nothing came within kWaitSeconds.
    bool AwaitGo(std::string& error);
    // Reports the frame run with this process's loopback links.
    bool Done(std::string& error);
    void Bye();
    bool Connected() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    long long round_ = 0;
    std::string buffer_;
};

} // namespace Server
