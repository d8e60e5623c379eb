/*
 * Steps a server and several separate programs in turn, over text lines on a TCP link per seat, so
 * that each waits for the other's bytes. A round sends every joined seat "go" with the byte counts
 * the server has written to it, waits for the seat's "done" with the counts it has written back,
 * and then steps the backend until those bytes are taken. The counts go into the loopback ledger
 * on both ends, which is what ties a step to its data. The host needs Start, then AwaitSeats, then
 * Round; the program's end needs Connect, then AwaitGo and Done alternately, and Bye to leave.
 */
#include "server/Lockstep.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/net/LoopbackLedger.h"
#include "server/backend/Backend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <sstream>

namespace Server {

namespace {

// Bounds the text held while no newline has come. The newline is looked for first, so an accepted
// line can run over this by less than one received chunk.
constexpr size_t kLongestLine = 64 * 1024;
// Steps of the backend for one seat's frame at most (its bytes are readable before the first).
constexpr int kMostSteps = 64;

// A send may take only part of the text, so the rest is offered again from `done`. MSG_NOSIGNAL
// makes a closed peer a false result here; without it SIGPIPE would end the process.
bool SendAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Closed also stands for a failed poll or receive and for a line that grew too long; callers treat
// these alike.
enum class Got { Line, Closed, Late, Stopped };

// One line from the descriptor into `line`, waiting at most `seconds` and asking `stop` every
// tenth of a second.
Got ReadLine(int fd, std::string& buffer, std::string& line, int seconds, const std::function<bool()>& stop) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        // Text already buffered is served before stop or the deadline is looked at. One receive
        // may bring several lines, and what follows the first stays in `buffer`, so a descriptor
        // must be read with the same buffer each time.
        if (const size_t end = buffer.find('\n'); end != std::string::npos) {
            line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return Got::Line;
        }
        if (buffer.size() > kLongestLine) return Got::Closed;
        if (stop && stop()) return Got::Stopped;
        if (std::chrono::steady_clock::now() >= deadline) return Got::Late;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, 100);
        // An interrupted poll falls through to the next check and just goes round again.
        if (ready < 0 && errno != EINTR) return Got::Closed;
        if (ready <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return Got::Closed;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

// The peer has closed the link: its program is gone.
bool PeerClosed(int fd) {
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    if (p.revents & (POLLHUP | POLLERR | POLLRDHUP)) return true;
    char c = 0;
    // Peeking leaves the byte in place for ReadLine; a result of 0 is the end of the stream, while
    // no data yet gives -1 and counts as open.
    return ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// The caller owns the returned descriptor; -1 means failure with `error` filled. Only a dotted
// IPv4 address is taken, no host name.
int LoopbackSocket(const std::string& address, int port, bool listen, std::string& error) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &at.sin_addr) != 1) {
        error = "not an IPv4 address: '" + address + "'";
        return -1;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    // The lines are short and each side waits for the other's, so they must not be held back to be
    // joined with later data.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const bool ok = listen ? ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && ::listen(fd, 8) == 0
                           : ::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
    if (!ok) {
        // Read before close, which may overwrite errno.
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Digits only, the whole text.
bool Whole(const std::string& text, uint64_t& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12x" converts 12 but ends before the x, so it fails; a number too large for 64 bits fails
    // through `error`.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// Gives for example "done 7 5001:6000:120": round 7, client port 5001, server port 6000, 120
// bytes. The newline that ends a line on the link is left to the caller.
std::string FormatLockstepLine(const LockstepLine& line) {
    std::string text = line.word;
    if (line.word != "bye") text += " " + std::to_string(line.number);
    for (const LockstepCount& count : line.counts)
        text += " " + std::to_string(count.clientPort) + ":" + std::to_string(count.serverPort) + ":" +
                std::to_string(count.bytes);
    return text;
}

// The reverse of FormatLockstepLine, and strict: one bad item rejects the whole line, so callers
// never act on part of the counts.
std::optional<LockstepLine> ParseLockstepLine(const std::string& text) {
    std::istringstream in(text);
    LockstepLine line;
    if (!(in >> line.word)) return std::nullopt;
    if (line.word == "bye") {
        std::string rest;
        return in >> rest ? std::nullopt : std::optional<LockstepLine>(line);
    }
    if (line.word != "seat" && line.word != "go" && line.word != "done") return std::nullopt;
    std::string number;
    if (!(in >> number)) return std::nullopt;
    uint64_t value = 0;
    // The bound keeps the cast to a signed number from overflowing, so a parsed number is never
    // negative.
    if (!Whole(number, value) || value > (1ull << 62)) return std::nullopt;
    line.number = static_cast<long long>(value);
    for (std::string item; in >> item;) {
        if (line.word == "seat") return std::nullopt;
        const size_t first = item.find(':');
        // In "5001:6000:120" the colons are at 4 and 9, so the server port is the 4 characters
        // from 5. With a colon missing, `second` is npos and the test below stops before cutting
        // anything. A third colon lands in the byte count, which Whole then rejects.
        const size_t second = first == std::string::npos ? first : item.find(':', first + 1);
        uint16_t client = 0, server = 0;
        uint64_t bytes = 0;
        if (second == std::string::npos || !engine::TryParseUInt16(item.substr(0, first), client) ||
            !engine::TryParseUInt16(item.substr(first + 1, second - first - 1), server) ||
            !Whole(item.substr(second + 1), bytes) || client == 0 || server == 0)
            return std::nullopt;
        line.counts.push_back({client, server, bytes});
    }
    return line;
}

// ---- the server's end ----

LockstepHost::~LockstepHost() {
    for (Seat& seat : seats_)
        if (seat.fd >= 0) ::close(seat.fd);
    if (listener_ >= 0) ::close(listener_);
}

bool LockstepHost::Start(const std::string& address, int seats, std::string& error) {
    if (seats < 1 || seats > 16) {
        error = "a lockstep takes 1 to 16 seats";
        return false;
    }
    // Port 0 lets the system choose a free port; getsockname below reads back which one, for
    // port_.
    listener_ = LoopbackSocket(address, 0, true, error);
    if (listener_ < 0) return false;
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
    seats_.resize(static_cast<size_t>(seats));
    return true;
}

// Returns false only when `stop` asks for it, which is checked between waits of up to 100 ms.
bool LockstepHost::AwaitSeats(const std::function<bool()>& stop) {
    auto missing = [&] {
        for (const Seat& seat : seats_)
            if (seat.fd < 0) return true;
        return false;
    };
    while (missing()) {
        if (stop && stop()) return false;
        TakeSeat(100, stop);
    }
    return true;
}

// True means a connection was dealt with, even if it was refused, so Round can call this until the
// queue is empty.
bool LockstepHost::TakeSeat(int waitMs, const std::function<bool()>& stop) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0) return false;
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::string buffer, text;
    // The newcomer must name its seat within 10 seconds; the caller is held here meanwhile.
    const Got got = ReadLine(fd, buffer, text, 10, stop);
    const std::optional<LockstepLine> line = got == Got::Line ? ParseLockstepLine(text) : std::nullopt;
    // With 2 seats, "seat 0" and "seat 1" are valid and "seat 2" is refused.
    const bool named = line && line->word == "seat" && line->number < static_cast<long long>(seats_.size());
    const size_t index = named ? static_cast<size_t>(line->number) : 0;
    // A program started again before its old link was seen closed.
    if (named && seats_[index].fd >= 0 && PeerClosed(seats_[index].fd)) Drop(seats_[index], index, "its link closed");
    // Drop above sets the descriptor to -1, which lets the newcomer through here. A seat whose
    // link still lives is not taken over.
    if (!named || seats_[index].fd >= 0) {
        engine::Log::Error(engine::Format("[LOCKSTEP] a step link refused: '{0}'", text));
        ::close(fd);
        return true;
    }
    Seat& seat = seats_[index];
    seat.fd = fd;
    // Bytes that arrived behind the seat line belong to the next ReadLine on this link.
    seat.buffer = buffer;
    seat.links.clear();
    // Ends the wait in Round for this seat's return.
    seat.awaited = false;
    engine::Log::Info(engine::Format("[LOCKSTEP] seat {0} joined", index));
    return true;
}

// True if at least one seat finished its turn. False can mean a stop, no joined seats, or that
// every turn failed.
bool LockstepHost::Round(long long round, Backend& backend, const std::function<bool()>& stop) {
    // Programs that came, or came back, since the last round.
    while (TakeSeat(0, stop)) {
    }
    // A seat whose program vanished is waited for: started again, it comes back in this round.
    for (;;) {
        bool waiting = false;
        const auto now = std::chrono::steady_clock::now();
        for (size_t index = 0; index < seats_.size(); ++index) {
            Seat& seat = seats_[index];
            if (!seat.awaited) continue;
            if (now - seat.left >= std::chrono::seconds(kReturnSeconds)) {
                // Only the waiting ends: the seat stays open, and a program that comes later is
                // still taken at the start of a round.
                seat.awaited = false;
                engine::Log::Info(engine::Format("[LOCKSTEP] seat {0} not back within {1} s: the rounds go on without it",
                                                 index, kReturnSeconds));
                continue;
            }
            waiting = true;
        }
        if (!waiting) break;
        if (stop && stop()) return false;
        TakeSeat(100, stop);
    }
    bool any = false;
    for (size_t index = 0; index < seats_.size(); ++index) {
        Seat& seat = seats_[index];
        if (seat.fd < 0) continue;
        if (stop && stop()) return false;
        // Seats go strictly one after another, by index. One that vanishes here does not hold up
        // the others in this round; the next round waits for it.
        if (Turn(seat, index, round, backend, stop)) any = true;
    }
    return any;
}

bool LockstepHost::Turn(Seat& seat, size_t index, long long round, Backend& backend, const std::function<bool()>& stop) {
    // What the server has sent on each of the seat's links, as its ends here count it.
    const std::vector<engine::net::LoopbackLink> mine = engine::net::LoopbackLinks();
    // Links are known from the seat's previous "done", so the first "go" after joining carries no
    // counts. A link with no matching end on the server is left out.
    LockstepLine go{"go", round, {}};
    for (const LockstepCount& link : seat.links)
        for (const engine::net::LoopbackLink& end : mine)
            if (end.localPort == link.serverPort && end.peerPort == link.clientPort)
                go.counts.push_back({link.clientPort, link.serverPort, end.sent});
    if (!SendAll(seat.fd, FormatLockstepLine(go) + "\n")) {
        Drop(seat, index, "its link closed", true);
        return false;
    }
    std::string text;
    const Got got = ReadLine(seat.fd, seat.buffer, text, kTurnSeconds, stop);
    // A stop is no fault of the seat, so it stays joined.
    if (got == Got::Stopped) return false;
    if (got != Got::Line) {
        // A closed link may mean a restart, so the seat is waited for; a program that is merely
        // silent too long, or says "bye", is not.
        if (got == Got::Late)
            Drop(seat, index, "no frame within the limit");
        else
            Drop(seat, index, "its link closed", true);
        return false;
    }
    const std::optional<LockstepLine> line = ParseLockstepLine(text);
    if (line && line->word == "bye") {
        Drop(seat, index, "it stopped");
        return false;
    }
    // The number must echo this round's "go", so an answer to another round is not taken for this
    // one.
    if (!line || line->word != "done" || line->number != round) {
        Drop(seat, index, "a line out of turn: '" + text + "'");
        return false;
    }
    // Replaces the whole list, so links the program no longer reports drop out of the next "go".
    seat.links = line->counts;
    for (const LockstepCount& link : seat.links)
        engine::net::TellLoopbackPeer(link.serverPort, link.clientPort, link.bytes);
    // The backend reads what the seat sent (its reads wait for the told counts), a step at a time
    // until all of it is taken or the server's end of a link is gone.
    auto taken = [&] {
        // Fetched anew on each call, since every backend step can change the counts and the links.
        const std::vector<engine::net::LoopbackLink> ends = engine::net::LoopbackLinks();
        for (const LockstepCount& link : seat.links) {
            bool found = false;
            for (const engine::net::LoopbackLink& end : ends) {
                if (end.localPort != link.serverPort || end.peerPort != link.clientPort) continue;
                found = true;
                // Told 120 bytes with 80 received, the link needs another step.
                if (end.received < link.bytes) return false;
            }
            // No end on the server yet, but a connection waits to be accepted on that port:
            // further steps can still take it. With none waiting, the link counts as gone and does
            // not hold the loop.
            if (!found && engine::net::LoopbackAwaitingAccept(link.serverPort) > 0) return false;
        }
        return true;
    };
    int steps = 0;
    // Runs at least one step, even for a seat that sent nothing, and gives up at kMostSteps; the
    // turn counts as finished either way.
    do {
        backend.Step();
    } while (++steps < kMostSteps && (!taken() || backend.Unread()));
    return true;
}

// Frees the seat for a newcomer. The descriptor must be open on entry, and `left` starts the clock
// for Round's wait when `awaited` is set.
void LockstepHost::Drop(Seat& seat, size_t index, const std::string& why, bool awaited) {
    engine::Log::Info(engine::Format("[LOCKSTEP] seat {0} left: {1}{2}", index, why, awaited ? "; its program is waited for" : ""));
    ::close(seat.fd);
    seat.fd = -1;
    seat.links.clear();
    seat.awaited = awaited;
    seat.left = std::chrono::steady_clock::now();
}

// ---- the program's end ----

LockstepClient::~LockstepClient() {
    if (fd_ >= 0) ::close(fd_);
}

// Success means the seat line was sent, not that the host accepted it: a refusal shows up as a
// closed link in AwaitGo.
bool LockstepClient::Connect(const std::string& host, int port, int seat, std::string& error) {
    fd_ = LoopbackSocket(host, port, false, error);
    if (fd_ < 0) {
        error = engine::Format("cannot reach the lockstep at {0}:{1}: {2}", host, port, error);
        return false;
    }
    if (!SendAll(fd_, FormatLockstepLine({"seat", seat, {}}) + "\n")) {
        error = "the lockstep link closed";
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

bool LockstepClient::AwaitGo(std::string& error) {
    if (fd_ < 0) return false;
    std::string text;
    // The empty function means there is no stop check here; only the time limit ends the wait.
    const Got got = ReadLine(fd_, buffer_, text, kWaitSeconds, {});
    const std::optional<LockstepLine> line = got == Got::Line ? ParseLockstepLine(text) : std::nullopt;
    if (!line || line->word != "go") {
        error = got == Got::Late ? "no step from the lockstep within the limit"
                : got == Got::Line ? "a line out of turn from the lockstep: '" + text + "'"
                                   : "the lockstep link closed";
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    // Kept for Done, which must send the same number back.
    round_ = line->number;
    // The first port is this side's own end, so the order is the reverse of the host's call.
    for (const LockstepCount& link : line->counts)
        engine::net::TellLoopbackPeer(link.clientPort, link.serverPort, link.bytes);
    return true;
}

// Call it after the frame's data is written: the counts are read at this moment, and the host
// steps its backend towards them. Here the local port is the client's, which gives the
// client:server order of the line.
bool LockstepClient::Done(std::string& error) {
    if (fd_ < 0) return false;
    LockstepLine done{"done", round_, {}};
    for (const engine::net::LoopbackLink& end : engine::net::LoopbackLinks())
        done.counts.push_back({end.localPort, end.peerPort, end.sent});
    if (SendAll(fd_, FormatLockstepLine(done) + "\n")) return true;
    error = "the lockstep link closed";
    ::close(fd_);
    fd_ = -1;
    return false;
}

// Tells the host that the program leaves on purpose. Closing without this line would make the next
// round wait up to kReturnSeconds for a return. The send result does not matter, as the link is
// closed either way.
void LockstepClient::Bye() {
    if (fd_ < 0) return;
    SendAll(fd_, FormatLockstepLine({"bye", 0, {}}) + "\n");
    ::close(fd_);
    fd_ = -1;
}

} // namespace Server
