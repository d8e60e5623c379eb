#pragma once
// HTTP transport for tests: scripted routes answered after a number of frames; every request
// is recorded. Install with Http::SetTransport(fake).
#include "engine/core/HttpTransport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FakeHttpRecord {
    std::string url;
    int frame;          // frame of Send
    int timeoutSeconds; // as set on the request, 0 for none
    HttpLimits limits;
};

class FakeHttp : public HttpTransport {
public:
    FakeHttp();
    ~FakeHttp() override;

    // Answers every URL equal to urlOrPrefix or starting with it (the longest route wins)
    // with status and body, in the asynchronous phase `latencyFrames` frames after Send (at
    // least one). Status 0 is a network error: no response at all. A body longer than the
    // request's limit is a network error too. Routing a prefix again replaces it; requests
    // already sent keep their answer.
    void Route(const std::string& urlOrPrefix, long status, const std::string& body, int latencyFrames = 1);
    void Route(const std::string& urlOrPrefix, long status, const std::vector<uint8_t>& body, int latencyFrames = 1);
    // A URL without a route is a network error, one frame after Send.
    const std::vector<FakeHttpRecord>& Requests() const;
    void Clear();

    std::unique_ptr<HttpTransfer> Start(const std::string& url, const HttpLimits& limits) override;

private:
    struct RouteEntry {
        std::string prefix;
        long status;
        std::vector<uint8_t> body;
        int latencyFrames;
    };
    std::vector<RouteEntry> routes_;
    std::vector<FakeHttpRecord> requests_;
    const RouteEntry* Find(const std::string& url) const;
};

} // namespace engine
