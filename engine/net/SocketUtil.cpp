/*
 * Wraps a few system calls for the socket classes and turns their failures into IoException with
 * the system's text.
 */
#include "engine/net/SocketUtil.h"

#include "engine/core/Exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>

namespace engine::net::detail {

std::string ErrorText(int error) {
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be the buffer.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return text;
}

void ThrowIo(int error) { throw IoException(ErrorText(error)); }

short PollOne(int fd, short events, int timeoutMs) {
    pollfd p{fd, events, 0};
    for (;;) {
        const int rc = poll(&p, 1, timeoutMs);
        // The returned events may include POLLERR or POLLHUP, which poll reports unasked.
        if (rc >= 0) return rc == 0 ? short{0} : p.revents;
        if (errno != EINTR) ThrowIo(errno);
    }
}

int MsLeft(bool limited, std::chrono::steady_clock::time_point deadline) {
    if (!limited) return -1;
    // Rounded up, so 0.2 ms left gives 1 rather than 0, which callers take as the deadline passed.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void SetNonBlocking(int fd) {
    // Read first, so the other flags survive.
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) ThrowIo(errno);
}

} // namespace engine::net::detail
