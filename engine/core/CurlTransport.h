#pragma once
// The real HTTP transport: libcurl's multi interface, driven on the main thread at most once
// per frame, TLS peer and host verification on, only http and https.
#include "engine/core/HttpTransport.h"

#include <memory>

namespace engine {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    std::unique_ptr<HttpTransfer> Start(const std::string& url, int timeoutSeconds) override;

    struct Multi;

private:
    // Shared with the transfers, which may outlive the transport.
    std::shared_ptr<Multi> multi_;
};

} // namespace engine
