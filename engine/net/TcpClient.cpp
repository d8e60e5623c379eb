/*
 * Runs a TCP client over poll: connects advance frame by frame, while reads and flushes wait up to
 * a time-out. ConnectAsync starts the attempt and puts the client's state on a list; the frame
 * hook steps that list, tries the addresses in turn and delivers the callback in a later frame.
 * Written bytes collect in a batch until Flush sends them, whereas SendNow goes past the batch. On
 * loopback connections the bytes are also counted in the ledger, and Available and Poll use the
 * peer's count to wait for data already on its way.
 */
#include "engine/net/TcpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/LoopbackLedger.h"
#include "engine/net/SocketUtil.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <thread>

namespace engine::net {

using detail::LoopbackLedger;
using detail::ThrowIo;

// Shared so that the connect list can hold it while the client object is moved or destroyed.
struct TcpClient::State {
    int fd = -1;
    bool connected = false;
    int receiveTimeoutMs = 0;
    int sendTimeoutMs = 0;
    int sendBufferSize = 0;  // 0: the system's
    bool noDelay = false;
    std::vector<uint8_t> batch;
    // On a loopback connection: this end, and the peer's once it is known to be in this process.
    std::shared_ptr<detail::LoopbackEnd> loop;
    mutable std::shared_ptr<detail::LoopbackEnd> peer;

    // A connect in progress.
    bool connecting = false;
    bool waiting = false;  // fd has a connect under way
    std::vector<IpAddress> addresses;
    // Index of the address to try next; the one under way is next - 1.
    size_t next = 0;
    int port = 0;
    int lastError = 0;
    int startFrame = 0;
    ConnectCallback callback;

    // Run on each new descriptor, since the options may be set before one exists. Failures are
    // ignored here, unlike in the setters.
    void ApplyOptions() const {
        if (sendBufferSize > 0) setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBufferSize, sizeof sendBufferSize);
        const int on = noDelay ? 1 : 0;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    // Can be called repeatedly, as the descriptor is reset to -1. It leaves connected alone, which
    // Close clears itself.
    void CloseFd() {
        LoopbackLedger::Leave(loop);
        loop = nullptr;
        peer = nullptr;
        if (fd >= 0) ::close(fd);
        fd = -1;
        waiting = false;
    }
    void Joined(bool accepted) { loop = LoopbackLedger::Join(fd, accepted); }
    // The peer's end when it lives in this process.
    const detail::LoopbackEnd* Peer() const {
        // Asked again until found, because the peer may join after this end; then kept.
        if (!peer && loop) peer = LoopbackLedger::PeerOf(*loop);
        return peer.get();
    }
    // Advances the connect without waiting; true once it has succeeded or every address failed.
    bool Advance();
};

// Each pass either settles the attempt under way or starts the next address. True with connected
// still false means the addresses ran out.
bool TcpClient::State::Advance() {
    for (;;) {
        if (connected) return true;
        if (waiting) {
            // A listener of this process answers at once, however loaded the machine.
            const bool own = LoopbackLedger::Listening(port) && addresses[next - 1].IsLoopback();
            // Zero wait for any other target, so the frame is not held up.
            const short events = detail::PollOne(fd, POLLOUT, own ? LoopbackLedger::kWaitMs : 0);
            if (events == 0) return false;
            int error = 0;
            socklen_t length = sizeof error;
            // Writable only says the attempt has ended; SO_ERROR says how.
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) < 0) error = errno;
            if (error == 0) {
                waiting = false;
                connected = true;
                Joined(false);
                return true;
            }
            lastError = error;
            CloseFd();
        }
        if (next >= addresses.size()) return true;
        const IpAddress& address = addresses[next++];
        fd = ::socket(address.GetFamily() == IpAddress::Family::V4 ? AF_INET : AF_INET6,
                      SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        ApplyOptions();
        sockaddr_storage target{};
        const socklen_t length = address.ToSockaddr(port, target);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), length) == 0) {
            connected = true;
            Joined(false);
            return true;
        }
        // An interrupted connect goes on in the background, so it is waited for like one in
        // progress.
        if (errno == EINPROGRESS || errno == EINTR) {
            waiting = true;
            return false;
        }
        lastError = errno;
        CloseFd();
    }
}

// The clients whose connect the frame loop steps, in the order they began.
struct ConnectSteps {
    static std::vector<std::shared_ptr<TcpClient::State>>& List() {
        static std::vector<std::shared_ptr<TcpClient::State>> list;
        return list;
    }

    static void Step() {
        auto& list = List();
        // Stepped over a copy, because a callback may begin another connect and so change the
        // list. The copy also keeps each state alive while its callback runs.
        const std::vector<std::shared_ptr<TcpClient::State>> now = list;
        for (const auto& state : now) {
            // An earlier callback in this round may have closed this client.
            if (!state->connecting) continue;
            bool done = false;
            try {
                done = state->Advance();
            } catch (const IoException& e) {
                state->lastError = EIO;
                state->CloseFd();
                Log::Error("connect step failed: " + e.Message());
                done = true;
            }
            // A connect begun in frame 10 reports in frame 11 at the earliest, even if it
            // succeeded at once.
            if (!done || Time::FrameCount() <= state->startFrame) continue;
            state->connecting = false;
            std::erase(list, state);
            ConnectResult result;
            if (!state->connected) {
                result.error = state->lastError ? state->lastError : ECONNREFUSED;
                result.message = detail::ErrorText(result.error);
            }
            // Taken out before the call, so the callback can close this client or start a new
            // connect on it without touching the function being run.
            TcpClient::ConnectCallback callback = std::move(state->callback);
            state->callback = nullptr;
            if (callback) callback(result);
        }
        // Close only clears the flag; this is where such states leave the list.
        std::erase_if(list, [](const auto& s) { return !s->connecting; });
    }

    static void Reset() {
        for (const auto& state : List()) {
            state->connecting = false;
            state->callback = nullptr;
            state->CloseFd();
        }
        List().clear();
    }
};

// Connects are completed only by the phase hook added here.
void InstallNet() {
    Engine::AddPhaseHook(Phase::Async, ConnectSteps::Step);
    Engine::AddResetHook(ConnectSteps::Reset);
}

TcpClient::TcpClient() : state_(std::make_shared<State>()) {}

// Takes over the descriptor. It should be non-blocking, as Flush relies on send returning EAGAIN
// to keep its time-out.
TcpClient::TcpClient(int acceptedFd) : TcpClient() {
    state_->fd = acceptedFd;
    state_->connected = true;
    state_->ApplyOptions();
    state_->Joined(true);
}

TcpClient::~TcpClient() {
    if (state_) Close();
}

TcpClient::TcpClient(TcpClient&&) noexcept = default;

TcpClient& TcpClient::operator=(TcpClient&& other) noexcept {
    if (this != &other) {
        if (state_) Close();
        state_ = std::move(other.state_);
    }
    return *this;
}

int TcpClient::Fd() const {
    // Refuses a client still connecting, even when its socket is ready but the callback has not
    // run.
    if (!state_ || state_->fd < 0 || state_->connecting) throw InvalidOperationException("the client is not connected");
    return state_->fd;
}

void TcpClient::ConnectAsync(const std::vector<IpAddress>& addresses, int port, ConnectCallback callback) {
    State& s = Options();
    // A failed read or write leaves the descriptor open, so Close has to come before a new
    // connect.
    if (s.connecting || s.fd >= 0) throw InvalidOperationException("the client is already connecting or connected");
    if (addresses.empty()) throw ArgumentException("no address to connect to");
    if (port < 0 || port > 65535) throw ArgumentOutOfRangeException("port " + std::to_string(port));
    s.connecting = true;
    s.connected = false;
    s.addresses = addresses;
    s.next = 0;
    s.port = port;
    s.lastError = 0;
    s.startFrame = Time::FrameCount();
    s.callback = std::move(callback);
    s.batch.clear();
    s.Advance();  // under way now; the result is taken in a later frame
    ConnectSteps::List().push_back(state_);
}

// Tells the last known state without asking the socket: a peer's orderly close, seen as a Read of
// 0, leaves it true.
bool TcpClient::Connected() const { return state_ && state_->connected && !state_->connecting && state_->fd >= 0; }

TcpClient::State& TcpClient::Options() {
    if (!state_) state_ = std::make_shared<State>();  // a moved-from client starts afresh
    return *state_;
}

void TcpClient::SetReceiveTimeout(int ms) { Options().receiveTimeoutMs = ms; }
void TcpClient::SetSendTimeout(int ms) { Options().sendTimeoutMs = ms; }

void TcpClient::SetSendBufferSize(int bytes) {
    Options().sendBufferSize = bytes;
    if (state_->fd >= 0 && setsockopt(state_->fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) < 0) ThrowIo(errno);
}

void TcpClient::SetNoDelay(bool noDelay) {
    Options().noDelay = noDelay;
    const int on = noDelay ? 1 : 0;
    if (state_->fd >= 0 && setsockopt(state_->fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) < 0) ThrowIo(errno);
}

int TcpClient::Available() const {
    const int fd = Fd();
    auto waiting = [fd] {
        int count = 0;
        if (ioctl(fd, FIONREAD, &count) < 0) ThrowIo(errno);
        return count;
    };
    int count = waiting();
    const detail::LoopbackEnd* peer = state_->Peer();
    if (!peer) return count;
    // What the peer here has sent is waited for (up to a socket buffer's worth); a peer elsewhere
    // may have been told of before this end took more than that.
    constexpr uint64_t kEnough = 64 * 1024;
    const uint64_t sent = peer->sent.load(), taken = state_->loop->received.load();
    // 100000 sent and 10000 taken give 90000, capped to 65536. The comparison keeps the unsigned
    // difference from wrapping when the peer's figure lags.
    const uint64_t due = sent > taken ? std::min(sent - taken, kEnough) : 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(LoopbackLedger::kWaitMs);
    while (static_cast<uint64_t>(count) < due && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        count = waiting();
    }
    return count;
}

namespace {

// Waits until the descriptor is readable or the time-out passes (IoException).
void WaitReadable(int fd, int timeoutMs) {
    const bool limited = timeoutMs > 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const short events = detail::PollOne(fd, POLLIN, detail::MsLeft(limited, deadline));
        if (events != 0) return;
        if (detail::MsLeft(limited, deadline) == 0) ThrowIo(ETIMEDOUT);
    }
}

} // namespace

// Returns what is there, up to the buffer's size, without waiting to fill it. 0 means the peer has
// finished sending, or out was empty.
int TcpClient::Read(std::span<uint8_t> out) {
    const int fd = Fd();
    if (out.empty()) return 0;
    const size_t want = std::min(out.size(), static_cast<size_t>(INT_MAX));
    for (;;) {
        WaitReadable(fd, state_->receiveTimeoutMs);
        const ssize_t got = ::recv(fd, out.data(), want, 0);
        if (got >= 0) {
            if (state_->loop) state_->loop->received += static_cast<uint64_t>(got);
            return static_cast<int>(got);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
        const int error = errno;
        state_->connected = false;
        ThrowIo(error);
    }
}

int TcpClient::Peek(int count) const {
    const int fd = Fd();
    if (count <= 0) return 0;
    std::vector<uint8_t> scratch(static_cast<size_t>(count));
    for (;;) {
        WaitReadable(fd, state_->receiveTimeoutMs);
        // The bytes stay in the socket, so they are not added to the received count.
        const ssize_t got = ::recv(fd, scratch.data(), scratch.size(), MSG_PEEK);
        if (got >= 0) return static_cast<int>(got);
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
        const int error = errno;
        state_->connected = false;
        ThrowIo(error);
    }
}

void TcpClient::Write(std::span<const uint8_t> bytes) {
    // Called for its check alone: an unconnected client throws here and nothing is queued.
    Fd();
    state_->batch.insert(state_->batch.end(), bytes.begin(), bytes.end());
}

void TcpClient::Flush() {
    const int fd = Fd();
    std::vector<uint8_t>& batch = state_->batch;
    const bool limited = state_->sendTimeoutMs > 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(state_->sendTimeoutMs);
    size_t sent = 0;
    while (sent < batch.size()) {
        // MSG_NOSIGNAL makes a broken connection an EPIPE error instead of a signal that would by
        // default end the process.
        const ssize_t n = ::send(fd, batch.data() + sent, batch.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            if (state_->loop) state_->loop->sent += static_cast<uint64_t>(n);
            continue;
        }
        int error = errno;
        if (n < 0 && (error == EAGAIN || error == EWOULDBLOCK || error == EINTR)) {
            if (error == EINTR) continue;
            // The socket buffer is full. Without a limit this is -1 and poll waits as long as
            // needed; at 0 the wait is skipped and the time-out thrown.
            const int left = detail::MsLeft(limited, deadline);
            if (left != 0 && detail::PollOne(fd, POLLOUT, left) != 0) continue;
            if (detail::MsLeft(limited, deadline) != 0) continue;
            error = ETIMEDOUT;
        }
        // Part of the batch may have gone out already, so it is dropped rather than sent twice by
        // a later Flush.
        batch.clear();
        state_->connected = false;
        ThrowIo(error);
    }
    batch.clear();
}

// Sends what the kernel takes now and returns that count; the caller keeps the rest. Bytes waiting
// in the batch are not sent first.
size_t TcpClient::SendNow(std::span<const uint8_t> bytes) {
    const int fd = Fd();
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            if (state_->loop) state_->loop->sent += static_cast<uint64_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        const int error = n < 0 ? errno : EPIPE;
        state_->connected = false;
        ThrowIo(error);
    }
    return sent;
}

bool TcpClient::Poll(SelectMode mode, int microseconds) const {
    const int fd = Fd();
    // Rounded up so a short wait does not become none: 1 gives 1 ms, 1001 gives 2.
    const int ms = microseconds < 0 ? -1 : (microseconds + 999) / 1000;
    if (mode == SelectMode::Read) {
        // Bytes or a close the peer here has already made become readable at once.
        const detail::LoopbackEnd* peer = state_->Peer();
        // Can wait up to kWaitMs even when microseconds is 0.
        if (peer && (peer->closed || peer->sent > state_->loop->received)) LoopbackLedger::AwaitReadable(fd);
    }
    switch (mode) {
    case SelectMode::Read: return (detail::PollOne(fd, POLLIN, ms) & (POLLIN | POLLHUP | POLLERR)) != 0;
    case SelectMode::Write: return (detail::PollOne(fd, POLLOUT, ms) & POLLOUT) != 0;
    case SelectMode::Error: return (detail::PollOne(fd, POLLPRI, ms) & (POLLPRI | POLLERR)) != 0;
    }
    return false;
}

void TcpClient::Shutdown(SocketShutdown how) {
    const int mode = how == SocketShutdown::Receive ? SHUT_RD : how == SocketShutdown::Send ? SHUT_WR : SHUT_RDWR;
    if (::shutdown(Fd(), mode) < 0) ThrowIo(errno);
    // The peer will read an end of stream, so its Poll waits for that as for a close.
    if (how != SocketShutdown::Receive && state_->loop) state_->loop->closed = true;
}

// Unsent bytes are discarded and a pending callback is never called. Options stay for the next
// connect, and a second call does nothing more.
void TcpClient::Close() {
    if (!state_) return;
    state_->connecting = false;
    state_->callback = nullptr;
    state_->connected = false;
    state_->batch.clear();
    state_->CloseFd();
}

} // namespace engine::net
