#pragma once
// What carries HTTP GETs: the libcurl transport by default, a fake in tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    bool networkError = false; // no response at all (refused, unreachable, timed out, aborted)
    long status = 0;
    std::string error;         // empty on success
    std::vector<uint8_t> body;
};

// What one GET may take. Time-outs are real seconds, 0 for none.
struct HttpLimits {
    int timeoutSeconds = 0;  // the whole transfer
    int stallSeconds = 0;    // connecting, or waiting without a byte of progress
    int64_t maxBytes = -1;   // the body; a longer one is cut off and refused; -1: any length
};

// The error of a body cut off at its limit.
inline std::string BodyTooLongError(int64_t maxBytes) {
    return "body longer than " + std::to_string(maxBytes) + " bytes";
}

// One GET in flight. Destroying it before it finished cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Advances the transfer; the transport does its work at most once per frame however many
    // transfers poll. True once finished.
    virtual bool Poll() = 0;
    // 0..1 of the body; 0 while the length is unknown.
    virtual float Progress() const = 0;
    // Valid once Poll returned true.
    virtual HttpResponse TakeResponse() = 0;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual std::unique_ptr<HttpTransfer> Start(const std::string& url, const HttpLimits& limits) = 0;
};

} // namespace engine
