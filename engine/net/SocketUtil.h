#pragma once
// Shared by the socket classes: error texts and waits on one descriptor.
#include <chrono>
#include <string>

namespace engine::net::detail {

std::string ErrorText(int error);
[[noreturn]] void ThrowIo(int error);
// poll() of one descriptor for the events, retried on EINTR; the returned events (0: timed out).
// timeoutMs < 0 waits without limit.
short PollOne(int fd, short events, int timeoutMs);
// Milliseconds left to the deadline for poll(): -1 without one, 0 once passed.
int MsLeft(bool limited, std::chrono::steady_clock::time_point deadline);
void SetNonBlocking(int fd);

} // namespace engine::net::detail
