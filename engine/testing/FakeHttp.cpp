#include "engine/testing/FakeHttp.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

class FakeTransfer : public HttpTransfer {
public:
    FakeTransfer(HttpResponse response, int latencyFrames)
        : response_(std::move(response)), startFrame_(Time::FrameCount()), latency_(std::max(1, latencyFrames)) {}

    bool Poll() override { return Elapsed() >= latency_; }
    float Progress() const override { return std::min(1.0f, static_cast<float>(Elapsed()) / static_cast<float>(latency_)); }
    HttpResponse TakeResponse() override { return std::move(response_); }

private:
    HttpResponse response_;
    int startFrame_;
    int latency_;
    int Elapsed() const { return Time::FrameCount() - startFrame_; }
};

} // namespace

FakeHttp::FakeHttp() = default;
FakeHttp::~FakeHttp() = default;

void FakeHttp::Route(const std::string& urlOrPrefix, long status, const std::string& body, int latencyFrames) {
    Route(urlOrPrefix, status, std::vector<uint8_t>(body.begin(), body.end()), latencyFrames);
}

void FakeHttp::Route(const std::string& urlOrPrefix, long status, const std::vector<uint8_t>& body,
                     int latencyFrames) {
    std::erase_if(routes_, [&](const RouteEntry& r) { return r.prefix == urlOrPrefix; });
    routes_.push_back({urlOrPrefix, status, body, latencyFrames});
}

const std::vector<FakeHttpRecord>& FakeHttp::Requests() const { return requests_; }

void FakeHttp::Clear() {
    routes_.clear();
    requests_.clear();
}

const FakeHttp::RouteEntry* FakeHttp::Find(const std::string& url) const {
    const RouteEntry* best = nullptr;
    for (const RouteEntry& route : routes_)
        if (url.compare(0, route.prefix.size(), route.prefix) == 0 && (!best || route.prefix.size() > best->prefix.size()))
            best = &route;
    return best;
}

std::unique_ptr<HttpTransfer> FakeHttp::Start(const std::string& url, const HttpLimits& limits) {
    requests_.push_back({url, Time::FrameCount(), limits.timeoutSeconds, limits});
    HttpResponse response;
    const RouteEntry* route = Find(url);
    if (!route) {
        response.networkError = true;
        response.error = "Cannot resolve destination host";
        return std::make_unique<FakeTransfer>(std::move(response), 1);
    }
    if (route->status == 0) {
        response.networkError = true;
        response.error = "Cannot connect to destination host";
    } else if (limits.maxBytes >= 0 && route->body.size() > static_cast<uint64_t>(limits.maxBytes)) {
        response.networkError = true;
        response.error = BodyTooLongError(limits.maxBytes);
    } else {
        response.status = route->status;
        response.body = route->body;
    }
    return std::make_unique<FakeTransfer>(std::move(response), route->latencyFrames);
}

} // namespace engine
