/*
 * Opens a non-blocking listening socket and wraps each descriptor it accepts in a TcpClient. Start
 * stores the descriptor and port only once bind, listen and getsockname have succeeded, so a
 * failed Start leaves the listener stopped. Pending and AcceptTcpClient answer at once unless
 * LoopbackLedger counts a connection still to be accepted on the bound port; then they first let
 * the ledger wait for the socket to turn readable.
 */
#include "engine/net/TcpListener.h"

#include "engine/core/Exception.h"
#include "engine/net/LoopbackLedger.h"
#include "engine/net/SocketUtil.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine::net {

using detail::LoopbackLedger;
using detail::ThrowIo;

TcpListener::TcpListener(IpAddress address, int port) : address_(address), port_(port) {}

TcpListener::~TcpListener() { Stop(); }

void TcpListener::Start(int backlog) {
    Stop();
    const int fd = ::socket(address_.GetFamily() == IpAddress::Family::V4 ? AF_INET : AF_INET6,
                            SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) ThrowIo(errno);
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage local{};
    const socklen_t length = address_.ToSockaddr(port_, local);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), length) < 0 || ::listen(fd, backlog) < 0) {
        // close may overwrite errno, so the cause is saved before the descriptor is released.
        const int error = errno;
        ::close(fd);
        ThrowIo(error);
    }
    socklen_t boundLength = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &boundLength) < 0) {
        const int error = errno;
        ::close(fd);
        ThrowIo(error);
    }
    // For port 0 the kernel has chosen the port by now; getsockname reports it in network byte
    // order.
    boundPort_ = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                                                   : reinterpret_cast<const sockaddr_in&>(local).sin_port);
    fd_ = fd;
    LoopbackLedger::Listen(boundPort_);
}

void TcpListener::Stop() {
    if (fd_ >= 0) {
        // Needs the old port, so it comes before the reset below.
        LoopbackLedger::Unlisten(boundPort_);
        ::close(fd_);
    }
    fd_ = -1;
    boundPort_ = 0;
}

bool TcpListener::Pending() const {
    if (fd_ < 0) return false;
    // A connection made in this process is waited for: the kernel may queue it a little later.
    if (LoopbackLedger::AwaitingAccept(boundPort_) > 0) LoopbackLedger::AwaitReadable(fd_);
    return (detail::PollOne(fd_, POLLIN, 0) & POLLIN) != 0;
}

std::optional<TcpClient> TcpListener::AcceptTcpClient() {
    if (fd_ < 0) throw InvalidOperationException("the listener is not started");
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) return TcpClient(fd);
        // An interrupted call or a connection aborted while queued says nothing about the next
        // one, so the loop tries again.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (LoopbackLedger::AwaitingAccept(boundPort_) <= 0) return std::nullopt;
            LoopbackLedger::AwaitReadable(fd_);
            // One more try after the wait; if it also fails, the caller gets none, not an
            // exception.
            const int late = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (late >= 0) return TcpClient(late);
            return std::nullopt;
        }
        ThrowIo(errno);
    }
}

} // namespace engine::net
