#pragma once
// The real HTTP transport: libcurl's multi interface, driven on the main thread at most once
// per frame, TLS peer and host verification on, only http and https. The limits of a request:
// libcurl's own time-outs (a stall is under one byte a second) and a body cut off at its limit.
#include "engine/core/HttpTransport.h"

#include <memory>

namespace engine {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    std::unique_ptr<HttpTransfer> Start(const std::string& url, const HttpLimits& limits) override;

    struct Multi;

private:
    // Shared with the transfers, which may outlive the transport.
    std::shared_ptr<Multi> multi_;
};

} // namespace engine
