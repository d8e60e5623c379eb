/*
 * Plays a scripted list of socket steps against a client, one connection at a time. The builder
 * methods append to script_, Start binds a loopback port and hands the list to a thread, and Run
 * works through it until a step fails, Stop is called or the list ends. received_ and failure_ are
 * shared with the calling thread under mutex_, while the stop, done and accepted values are
 * atomics. The script is read without a lock, so it must be complete before Start.
 */
#include "engine/testing/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace engine::Testing {
namespace {

// The longest single poll or sleep on the script thread, so a Stop is noticed within about 20 ms
// however long the step itself may last.
constexpr int kSliceMs = 20;

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

LoopbackPeer::LoopbackPeer() = default;

LoopbackPeer::~LoopbackPeer() { Stop(); }

LoopbackPeer& LoopbackPeer::Accept() {
    script_.push_back({Kind::Accept, 0, {}, 0});
    return *this;
}
LoopbackPeer& LoopbackPeer::Read(size_t count) {
    script_.push_back({Kind::Read, count, {}, 0});
    return *this;
}
LoopbackPeer& LoopbackPeer::ReadUntilClosed() {
    script_.push_back({Kind::ReadUntilClosed, 0, {}, 0});
    return *this;
}
LoopbackPeer& LoopbackPeer::Send(std::vector<uint8_t> bytes) {
    script_.push_back({Kind::Send, 0, std::move(bytes), 0});
    return *this;
}
LoopbackPeer& LoopbackPeer::Stall(double seconds) {
    script_.push_back({Kind::Stall, 0, {}, seconds});
    return *this;
}
LoopbackPeer& LoopbackPeer::Close() {
    script_.push_back({Kind::Close, 0, {}, 0});
    return *this;
}
LoopbackPeer& LoopbackPeer::Abort() {
    script_.push_back({Kind::Abort, 0, {}, 0});
    return *this;
}

// The script is kept, so a second Start plays the same steps again with fresh results.
bool LoopbackPeer::Start() {
    // Must come before the resets: it joins the old thread and leaves stopping_ true, which would
    // end the new script before its first step.
    Stop();
    stopping_ = false;
    done_ = false;
    accepted_ = 0;
    {
        std::lock_guard lock(mutex_);
        received_.clear();
        failure_.clear();
    }
    // Non-blocking, so that accept4 cannot hang when a connection that poll reported has gone
    // again.
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return false;
    // The zeroed port asks the system for a free one; getsockname below writes the chosen number
    // back into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), length) < 0 || ::listen(listenFd_, 8) < 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) < 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
    return true;
}

// The thread is joined before the descriptors are closed, because until then it may still be
// polling or reading them.
void LoopbackPeer::Stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    CloseConnection(false);
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

// Also true after a failed step or a Stop, since Run sets done_ however its loop ends.
bool LoopbackPeer::WaitDone(double seconds) const {
    const auto deadline = After(seconds);
    while (!done_ && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return done_;
}

std::string LoopbackPeer::Failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

std::vector<uint8_t> LoopbackPeer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// A failed step skips the rest but leaves the connection open until Stop. done_ is set last, so
// whoever sees it also finds the final failure text.
void LoopbackPeer::Run() {
    for (const Step& step : script_)
        if (stopping_ || !RunStep(step)) break;
    done_ = true;
}

// Returns false so that a step can record its text and end the script in one statement.
bool LoopbackPeer::Fail(const std::string& text) {
    std::lock_guard lock(mutex_);
    failure_ = text;
    return false;
}

// The result may hold POLLERR or POLLHUP without the event asked for, so callers that need that
// event test its bit. A limit of 50 ms can take three slices, or 60 ms.
short LoopbackPeer::WaitFor(int fd, short events, double seconds) {
    const auto deadline = After(seconds);
    while (!stopping_ && Clock::now() < deadline) {
        pollfd p{fd, events, 0};
        const int rc = ::poll(&p, 1, kSliceMs);
        if (rc > 0) return p.revents;
        if (rc < 0 && errno != EINTR) return POLLERR;
    }
    return 0;
}

// Takes what is there; false on a socket error. `closed` is set at the client's end.
bool LoopbackPeer::ReceiveSome(bool& closed) {
    uint8_t buffer[65536];
    // The accepted socket is a blocking one, so the flag keeps a wake-up without data from hanging
    // the thread; that case counts as success with nothing added.
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got == 0) closed = true;
    if (got > 0) {
        std::lock_guard lock(mutex_);
        received_.insert(received_.end(), buffer, buffer + got);
    }
    return got >= 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

void LoopbackPeer::CloseConnection(bool reset) {
    if (fd_ < 0) return;
    if (reset) {
        // Lingering for zero seconds makes close discard unsent data and send a reset.
        const linger abort{1, 0};
        setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    ::close(fd_);
    fd_ = -1;
}

bool LoopbackPeer::RunStep(const Step& step) {
    // Accept makes the connection and Stall needs none; the other kinds fail at once without one,
    // such as a Send after a Close.
    if (step.kind != Kind::Accept && step.kind != Kind::Stall && fd_ < 0) return Fail("no connection");
    switch (step.kind) {
    case Kind::Accept: {
        CloseConnection(false);
        if (!(WaitFor(listenFd_, POLLIN, stepTimeout_) & POLLIN)) return Fail("no connection arrived");
        fd_ = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd_ < 0) return Fail(std::string("accept: ") + std::strerror(errno));
        ++accepted_;
        return true;
    }
    case Kind::Read:
    case Kind::ReadUntilClosed: {
        const bool untilClosed = step.kind == Kind::ReadUntilClosed;
        // The total covers the whole run, so the goal is relative: with 10 bytes already in,
        // Read(4) waits for 14.
        const size_t target = Received().size() + step.count;
        // One deadline covers the whole step, so a client that trickles bytes does not extend it.
        const auto deadline = After(stepTimeout_);
        while (untilClosed || Received().size() < target) {
            const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
            if (left <= 0 || stopping_) return Fail(untilClosed ? "the client did not close" : "too few bytes arrived");
            // Zero means time-out or Stop; the check at the top of the loop turns either into a
            // failure.
            if (!WaitFor(fd_, POLLIN, left)) continue;
            bool closed = false;
            if (!ReceiveSome(closed)) return Fail(std::string("receive: ") + std::strerror(errno));
            if (closed) return untilClosed ? true : Fail("the client closed early");
        }
        return true;
    }
    case Kind::Send: {
        size_t sent = 0;
        while (sent < step.bytes.size()) {
            // Unlike in Read, the time-out starts anew after each partial write, so a slow client
            // that keeps reading does not fail the step.
            if (!(WaitFor(fd_, POLLOUT, stepTimeout_) & POLLOUT)) return Fail("the client took no more bytes");
            const ssize_t n = ::send(fd_, step.bytes.data() + sent, step.bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EINTR) return Fail(std::string("send: ") + std::strerror(errno));
            if (n > 0) sent += static_cast<size_t>(n);
        }
        return true;
    }
    case Kind::Stall: {
        // A negative time becomes 1e9 seconds, over 31 years, which still fits a 64-bit count of
        // nanoseconds; in practice only Stop ends it.
        const auto deadline = After(step.seconds < 0 ? 1e9 : step.seconds);
        while (!stopping_ && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
        return true;
    }
    case Kind::Close: CloseConnection(false); return true;
    case Kind::Abort: CloseConnection(true); return true;
    }
    return true;
}

} // namespace engine::Testing
