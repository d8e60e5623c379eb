/*
 * Carries TCP links between loopback clients and servers, cuts each direction into length-prefixed
 * frames, and can rewrite a body or apply one armed fault to a chosen frame. A single thread does
 * all the socket work in Loop::Run: Accept pairs a client with a server connection, Read collects
 * bytes, Cut takes whole frames from them, Pass queues what should go on, and Write sends what is
 * due. Callers on other threads meet it only in Shared, whose mutex guards the rewrite, the
 * fault's state and the records. The two sockets of a link close together, once their queues are
 * empty or the grace has run out.
 */
#include "testing/FaultRelay.h"

#include "net/PROTOCOL_TYPE.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <optional>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

// Header layout as read below, numbers little-endian: bytes 0-1 the whole frame's size with the
// header included, 2 the cipher kind, 4-5 the body's byte sum, 6-7 the message id. A frame without
// a body therefore has size 8.
constexpr size_t kHeader = 8;
constexpr uint8_t kPlain = 14;  // the cipher kind of a body sent as it is
// What a closing link still gets to pass on what it holds.
constexpr auto kCloseGrace = std::chrono::seconds(2);

// Low byte first: 0x34 0x12 reads as 0x1234. There is no range check, so callers make sure that at
// + 1 lies inside.
uint16_t U16(const Bytes& bytes, size_t at) { return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)); }
void PutU16(Bytes& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The relay's one thread serves every link, so no accept, read or send may block it; the loops
// around those calls run until the socket has nothing more to give or take.
void NonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }
void NoDelay(int fd) {
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A listening socket on a free loopback port; -1 when it fails.
int Listen(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 64) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    NonBlocking(fd);
    return fd;
}

// Connects while the socket is still blocking, so the result is known on return; Accept makes it
// non-blocking afterwards.
int ConnectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const sockaddr_in address = Loopback(port);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Closes with what the peer sent read away first, so the close is a plain end of stream and never
// a reset that could take bytes the peer has not read yet.
void CloseQuietly(int fd) {
    if (fd < 0) return;
    shutdown(fd, SHUT_WR);
    uint8_t sink[4096];
    while (recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) {
    }
    close(fd);
}

// The announced port at `at`, when the body holds it and the map knows it.
bool RewritePortAt(Bytes& body, size_t at, const std::map<uint16_t, uint16_t>& ports) {
    if (at + 2 > body.size()) return false;
    const auto found = ports.find(U16(body, at));
    if (found == ports.end()) return false;
    PutU16(body, at, found->second);
    return true;
}
// The port after an ASCII text whose length field is at `at`.
bool RewritePortAfterText(Bytes& body, size_t at, const std::map<uint16_t, uint16_t>& ports) {
    if (at + 2 > body.size()) return false;
    return RewritePortAt(body, at + 2 + U16(body, at), ports);
}

} // namespace

const char* FaultDirectionName(FaultDirection direction) {
    return direction == FaultDirection::ToServer ? "to the server" : "to the client";
}

const char* FaultActionName(FaultAction action) {
    switch (action) {
    case FaultAction::Drop: return "dropped";
    case FaultAction::Delay: return "delayed";
    case FaultAction::CutBefore: return "cut before";
    case FaultAction::CutAfter: return "cut after";
    case FaultAction::CutInside: return "cut inside";
    case FaultAction::Double: return "doubled";
    }
    return "?";
}

// The result is run by the relay's thread and returns true only when it changed the body. A port
// that is not in the map is left as the server sent it.
FrameRewrite AnnouncedPorts(std::map<uint16_t, uint16_t> serverToRelay) {
    return [ports = std::move(serverToRelay)](FaultDirection direction, uint16_t id, Bytes& body) {
        if (direction != FaultDirection::ToClient) return false;
        switch (id) {
        // result byte, account, two flags, the game server's address and port
        case static_cast<uint16_t>(Net::PROTOCOL_TYPE_LX::A_LOGIN_USER_JOIN):
            // Offset 7 is one result byte, four bytes of account and two flags; a non-zero result
            // leaves the body alone.
            return !body.empty() && body[0] == 0 && RewritePortAfterText(body, 7, ports);
        // match, sub-mode, the match server's address and port
        case static_cast<uint16_t>(Net::PROTOCOL_TYPE::E_MATCH_MATCHING): return RewritePortAfterText(body, 8, ports);
        // result, then on success the match, the match server's address and port
        case static_cast<uint16_t>(Net::PROTOCOL_TYPE::A_VERSUS_ACTION_MATCH_CONTINUE):
            return body.size() >= 2 && U16(body, 0) == 0 && RewritePortAfterText(body, 6, ports);
        default: return false;
        }
    };
}

// Owned jointly by the relay object and its thread. `ports` is filled before the thread starts and
// not changed after that, so it is read without the lock.
struct FaultRelay::Shared {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    // Held by pointer so that Pass can take its own reference under the lock and run the function
    // outside it.
    std::shared_ptr<const FrameRewrite> rewrite;
    std::optional<Fault> fault;
    // Frames that fitted the armed fault since Arm, counted until it fires.
    int matched = 0;
    bool fired = false;
    CarriedFrame firedOn;
    std::vector<CarriedFrame> carried;
    std::vector<int> accepted;
    std::vector<int> ports;
    std::atomic<bool> stop{false};
    // A pipe: the loop polls end 0, and the destructor writes to end 1 to wake it.
    int wake[2] = {-1, -1};
};

namespace {

// Bytes to send, how many of them are already sent, and the earliest time to send them.
struct Chunk {
    Bytes bytes;
    size_t done = 0;
    Clock::time_point due;
};

// One direction of a link: the bytes read and not yet cut into frames, and those to write.
struct Flow {
    explicit Flow(FaultDirection d) : direction(d) {}

    FaultDirection direction;
    Bytes in;
    std::deque<Chunk> out;
    bool unframed = false;  // a size field below the header's: the rest passes as it comes
    Clock::time_point lastDue{};

    // Keeps the order of the stream: a chunk is never due before the one queued ahead of it. If a
    // frame put at 1000 ms is delayed to 1500, one put at 1010 is due at 1500 too and follows it.
    void Put(Bytes bytes, Clock::time_point due) {
        lastDue = std::max(lastDue, due);
        out.push_back({std::move(bytes), 0, std::max(due, lastDue)});
    }
    bool Due(Clock::time_point now) const { return !out.empty() && out.front().due <= now; }
};

// `up` is read from the client and written to the server, `down` the other way round.
struct Link {
    int route = 0;
    int client = -1;
    int server = -1;
    Flow up = Flow(FaultDirection::ToServer);
    Flow down = Flow(FaultDirection::ToClient);
    bool closing = false;
    Clock::time_point closeBy{};
    bool done = false;
};

class Loop {
public:
    // Takes over the listeners and closes them at the end. A route is the same index in the
    // listeners, the targets and the shared counts.
    Loop(FaultRelay::Shared& shared, std::vector<int> listeners, std::vector<int> targets)
        : shared_(shared), listeners_(std::move(listeners)), targets_(std::move(targets)) {}
    ~Loop() {
        for (Link& link : links_) {
            if (link.client >= 0) close(link.client);
            if (link.server >= 0) close(link.server);
        }
        for (int fd : listeners_)
            if (fd >= 0) close(fd);
    }

    void Run() {
        while (!shared_.stop.load()) {
            // The order matters, since the results are found by index: the wake pipe, the
            // listeners, then client and server of each link. With two listeners, link 0 has
            // entries 3 and 4, link 1 has 5 and 6. A listener of -1 keeps its place and poll
            // ignores it.
            std::vector<pollfd> fds;
            fds.push_back({shared_.wake[0], POLLIN, 0});
            for (int fd : listeners_) fds.push_back({fd, static_cast<short>(fd >= 0 ? POLLIN : 0), 0});
            const Clock::time_point now = Clock::now();
            for (Link& link : links_) {
                // Each socket is asked about writing for the flow that ends at it, hence `down`
                // for the client and `up` for the server.
                fds.push_back({link.client, Events(link, link.down, now), 0});
                fds.push_back({link.server, Events(link, link.up, now), 0});
            }
            poll(fds.data(), fds.size(), Timeout(now));
            if (fds[0].revents & POLLIN) {
                uint8_t sink[64];
                while (read(shared_.wake[0], sink, sizeof sink) > 0) {
                }
            }
            for (size_t i = 0; i < listeners_.size(); ++i)
                if (fds[1 + i].revents & POLLIN) Accept(static_cast<int>(i));
            const size_t first = 1 + listeners_.size();
            // Accept may just have added links that were not polled; the bound leaves them for the
            // next round. With two listeners and one polled link there are five entries, and a
            // second link would need index 6.
            for (size_t i = 0; i < links_.size() && first + 2 * i + 1 < fds.size(); ++i) {
                Link& link = links_[i];
                if (fds[first + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) Read(link, link.client, link.up);
                // Reading the client may have closed the link, by its end of stream or by a fault,
                // so this is checked again.
                if (!link.closing && (fds[first + 2 * i + 1].revents & (POLLIN | POLLHUP | POLLERR)))
                    Read(link, link.server, link.down);
            }
            // Tried without looking at POLLOUT: what was queued in this round can leave at once,
            // and a full socket simply returns.
            for (Link& link : links_) {
                Write(link, link.server, link.up);
                Write(link, link.client, link.down);
                if (link.closing && ((link.up.out.empty() && link.down.out.empty()) || Clock::now() > link.closeBy)) {
                    CloseQuietly(link.client);
                    CloseQuietly(link.server);
                    link.client = link.server = -1;
                    link.done = true;
                }
            }
            std::erase_if(links_, [](const Link& link) { return link.done; });
        }
    }

private:
    FaultRelay::Shared& shared_;
    std::vector<int> listeners_;
    std::vector<int> targets_;
    std::deque<Link> links_;

    // Reads while the link is open, writes when the flow's next bytes are due.
    static short Events(const Link& link, const Flow& writes, Clock::time_point now) {
        // POLLOUT is asked for only when bytes are due. An idle socket is nearly always writable,
        // so asking all the time would make poll return at once and the loop spin.
        short events = link.closing ? 0 : POLLIN;
        if (writes.Due(now)) events |= POLLOUT;
        return events;
    }

    // Sleeps until the earliest chunk that is not yet due, at most 100 ms. The wait is rounded up,
    // 2.3 ms to 3, so that the loop does not wake just too early. Chunks already due need no
    // timeout, as POLLOUT covers them.
    int Timeout(Clock::time_point now) const {
        auto wait = std::chrono::milliseconds(100);
        for (const Link& link : links_)
            for (const Flow* flow : {&link.up, &link.down})
                if (!flow->out.empty() && flow->out.front().due > now)
                    wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(flow->out.front().due - now));
        return static_cast<int>(std::max<int64_t>(wait.count(), 0));
    }

    void Accept(int route) {
        for (;;) {
            const int client = accept4(listeners_[static_cast<size_t>(route)], nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return;
            const int server = ConnectTo(targets_[static_cast<size_t>(route)]);
            // With no server behind the route the client is closed at once, and the link is not
            // counted as accepted.
            if (server < 0) {
                close(client);
                continue;
            }
            for (int fd : {client, server}) {
                NonBlocking(fd);
                NoDelay(fd);
            }
            Link link;
            link.route = route;
            link.client = client;
            link.server = server;
            links_.push_back(std::move(link));
            std::lock_guard lock(shared_.mutex);
            ++shared_.accepted[static_cast<size_t>(route)];
            shared_.changed.notify_all();
        }
    }

    void Read(Link& link, int fd, Flow& flow) {
        if (link.closing) return;
        uint8_t buffer[65536];
        for (;;) {
            // Reads until the socket is empty before cutting. Zero is the peer's end of stream,
            // and an error other than the two handled below is treated the same way.
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got > 0) {
                flow.in.insert(flow.in.end(), buffer, buffer + got);
                continue;
            }
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (got < 0 && errno == EINTR) continue;
            // The side closed: what it sent is passed on, a frame it left unfinished too, then
            // both close.
            Cut(link, flow);
            if (!flow.in.empty()) flow.Put(std::move(flow.in), Clock::now());
            flow.in.clear();
            Close(link);
            return;
        }
        Cut(link, flow);
    }

    // Cuts the flow's bytes into frames and passes them on, the fault's frame as the fault says.
    void Cut(Link& link, Flow& flow) {
        while (!link.closing) {
            if (flow.unframed) {
                if (!flow.in.empty()) flow.Put(std::move(flow.in), Clock::now());
                flow.in.clear();
                return;
            }
            if (flow.in.size() < kHeader) return;
            const size_t size = U16(flow.in, 0);
            // A size below the header's cannot be a frame, and a size of 0 would keep this loop
            // going without using up a byte. From here on the flow is passed through uncut.
            if (size < kHeader) {
                flow.unframed = true;
                continue;
            }
            // Waits for the rest: with a size of 20 and 15 bytes held, nothing is passed until
            // five more arrive.
            if (flow.in.size() < size) return;
            Bytes frame(flow.in.begin(), flow.in.begin() + static_cast<std::ptrdiff_t>(size));
            flow.in.erase(flow.in.begin(), flow.in.begin() + static_cast<std::ptrdiff_t>(size));
            Pass(link, flow, std::move(frame));
        }
    }

    void Pass(Link& link, Flow& flow, Bytes frame) {
        // Noted from the header before any rewrite; Cut guarantees that the eight bytes are there.
        const CarriedFrame carried{link.route, flow.direction, U16(frame, 6), frame[3]};
        std::shared_ptr<const FrameRewrite> rewrite;
        {
            std::lock_guard lock(shared_.mutex);
            rewrite = shared_.rewrite;
        }
        // Only a plain body can be read and changed. The second test is for an empty function
        // given to SetRewrite.
        if (rewrite && *rewrite && frame[2] == kPlain) {
            Bytes body(frame.begin() + kHeader, frame.end());
            if ((*rewrite)(flow.direction, carried.id, body)) {
                frame.resize(kHeader);
                frame.insert(frame.end(), body.begin(), body.end());
                // The header must fit the new body, so size and sum are both written again. The
                // sum keeps its low 16 bits: 300 bytes of 255 add up to 76500 and are stored as
                // 10964.
                uint32_t sum = 0;
                for (uint8_t b : body) sum += b;
                PutU16(frame, 0, static_cast<uint16_t>(frame.size()));
                PutU16(frame, 4, static_cast<uint16_t>(sum));
            }
        }
        std::optional<Fault> fault;
        {
            std::lock_guard lock(shared_.mutex);
            shared_.carried.push_back(carried);
            const std::optional<Fault>& armed = shared_.fault;
            // The count goes up last, so only frames that pass every other test are counted: with
            // an id set and nth 3, the third frame of that id fires. A negative route or an id of
            // 0 fits all. Once fired, the fault stays quiet until the next Arm.
            if (armed && !shared_.fired && armed->direction == flow.direction &&
                (armed->route < 0 || armed->route == link.route) && (armed->id == 0 || armed->id == carried.id) &&
                ++shared_.matched == armed->nth) {
                shared_.fired = true;
                shared_.firedOn = carried;
                fault = armed;
                shared_.changed.notify_all();
            }
        }
        const Clock::time_point now = Clock::now();
        if (!fault) return flow.Put(std::move(frame), now);
        switch (fault->action) {
        // The frame was recorded as carried above but is never queued; the link stays open.
        case FaultAction::Drop: break;
        case FaultAction::Delay: flow.Put(std::move(frame), now + fault->delay); break;
        // Frames queued earlier are still sent during the grace; this one is not.
        case FaultAction::CutBefore: Close(link); break;
        case FaultAction::CutAfter:
            flow.Put(std::move(frame), now);
            Close(link);
            break;
        case FaultAction::CutInside:
            // Half of the body goes out under a header that still states the full size: a frame of
            // 28 bytes is cut to 8 + 10 = 18. A frame without a body has nothing to halve and goes
            // out whole.
            frame.resize(kHeader + (frame.size() - kHeader) / 2);
            flow.Put(std::move(frame), now);
            Close(link);
            break;
        case FaultAction::Double:
            flow.Put(frame, now);
            flow.Put(std::move(frame), now);
            break;
        }
    }

    static void Close(Link& link) {
        if (link.closing) return;
        link.closing = true;
        // Counted from the latest due time, so that a delayed frame still gets out: one due in 5 s
        // gives the link 7 s. Later calls return above and do not extend it.
        link.closeBy = std::max({Clock::now(), link.up.lastDue, link.down.lastDue}) + kCloseGrace;
    }

    static void Write(Link& link, int fd, Flow& flow) {
        while (fd >= 0 && flow.Due(Clock::now())) {
            Chunk& chunk = flow.out.front();
            // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
            // could end the whole test program.
            const ssize_t sent = send(fd, chunk.bytes.data() + chunk.done, chunk.bytes.size() - chunk.done, MSG_NOSIGNAL);
            if (sent < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
                // The far side is gone: nothing more reaches it.
                flow.out.clear();
                Close(link);
                return;
            }
            chunk.done += static_cast<size_t>(sent);
            // The socket took only a part: if 600 of 1000 bytes went, the next call starts at byte
            // 600.
            if (chunk.done < chunk.bytes.size()) return;
            flow.out.pop_front();
        }
    }
};

} // namespace

FaultRelay::FaultRelay(const std::vector<int>& targetPorts) : shared_(std::make_shared<Shared>()) {
    std::vector<int> listeners;
    for (size_t i = 0; i < targetPorts.size(); ++i) {
        int port = 0;
        listeners.push_back(Listen(port));
        // A route that could not listen keeps its index, with port 0 and listener -1.
        shared_->ports.push_back(listeners.back() >= 0 ? port : 0);
        shared_->accepted.push_back(0);
    }
    // Without the pipe no thread is started, and every port is reported as 0.
    if (pipe2(shared_->wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        for (int fd : listeners)
            if (fd >= 0) close(fd);
        shared_->ports.assign(targetPorts.size(), 0);
        return;
    }
    // The thread holds its own reference to the shared state, and its Loop now owns the listeners.
    thread_ = std::thread([shared = shared_, listeners, targetPorts] { Loop(*shared, listeners, targetPorts).Run(); });
}

FaultRelay::~FaultRelay() {
    // Set before the byte is written, so that the woken loop sees it. The join comes before the
    // pipe is closed, because the thread still polls and reads it.
    shared_->stop = true;
    if (shared_->wake[1] >= 0) {
        const uint8_t byte = 1;
        [[maybe_unused]] const ssize_t written = write(shared_->wake[1], &byte, 1);
    }
    if (thread_.joinable()) thread_.join();
    for (int fd : shared_->wake)
        if (fd >= 0) close(fd);
}

int FaultRelay::Port(size_t route) const { return route < shared_->ports.size() ? shared_->ports[route] : 0; }

void FaultRelay::SetRewrite(FrameRewrite rewrite) {
    std::lock_guard lock(shared_->mutex);
    shared_->rewrite = std::make_shared<const FrameRewrite>(std::move(rewrite));
}

// Starts the count anew, so frames carried earlier do not count towards nth. The carried list and
// the last FiredOn are kept.
void FaultRelay::Arm(const Fault& fault) {
    std::lock_guard lock(shared_->mutex);
    shared_->fault = fault;
    shared_->matched = 0;
    shared_->fired = false;
}

bool FaultRelay::Fired() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->fired;
}

bool FaultRelay::WaitFired(std::chrono::milliseconds guard) const {
    std::unique_lock lock(shared_->mutex);
    // True at once when the fault has already fired, false when the guard time runs out first. The
    // condition is tested again on each wake, since accepted links notify here too.
    return shared_->changed.wait_for(lock, guard, [&] { return shared_->fired; });
}

// Meaningful once Fired is true.
CarriedFrame FaultRelay::FiredOn() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->firedOn;
}

std::vector<CarriedFrame> FaultRelay::Carried() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->carried;
}

int FaultRelay::Accepted(size_t route) const {
    std::lock_guard lock(shared_->mutex);
    return route < shared_->accepted.size() ? shared_->accepted[route] : 0;
}

} // namespace testing_support
