/*
 * Runs GET requests as asynchronous operations. Send starts a transfer on the current transport
 * and Step polls it in later frames. Success, failure and abort all end in Finish, which stores
 * the response and completes the operation. The transport and the default stall time-out are
 * static state that new requests pick up.
 */
#include "engine/core/Http.h"

#include "engine/core/CurlTransport.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::shared_ptr<HttpTransport>& CurrentTransport() {
    static std::shared_ptr<HttpTransport> transport;
    return transport;
}

int g_stallSeconds = Http::kDefaultStallSeconds;

} // namespace

// The default is copied here, so a later Http::SetStallTimeout leaves existing requests unchanged.
HttpRequest::HttpRequest(std::string url) : url_(std::move(url)) { limits_.stallSeconds = g_stallSeconds; }

HttpRequest::~HttpRequest() = default;

void HttpRequest::Send() {
    if (sent_ || aborted_) return;
    sent_ = true;
    armedFrame_ = Time::FrameCount();
    transfer_ = Http::Transport()->Start(url_, limits_);
    // shared_from_this needs a shared_ptr owner, which Http::Get provides; without one it throws.
    AsyncOps::Track(shared_from_this());
}

void HttpRequest::SetTimeout(int seconds) { limits_.timeoutSeconds = seconds > 0 ? seconds : 0; }
void HttpRequest::SetStallTimeout(int seconds) { limits_.stallSeconds = seconds > 0 ? seconds : 0; }
void HttpRequest::SetMaxBytes(int64_t bytes) { limits_.maxBytes = bytes >= 0 ? bytes : -1; }

void HttpRequest::Abort() {
    if (IsDone() || aborted_) return;
    aborted_ = true;
    transfer_.reset();
    armedFrame_ = Time::FrameCount();
    // A sent request is tracked already; an unsent one must be tracked here, or nothing would step
    // it to completion.
    if (!sent_) AsyncOps::Track(shared_from_this());
}

std::string HttpRequest::Text() const {
    const auto& body = response_.body;
    size_t start = body.size() >= 3 && body[0] == 0xEF && body[1] == 0xBB && body[2] == 0xBF ? 3 : 0;
    return std::string(body.begin() + static_cast<std::ptrdiff_t>(start), body.end());
}

void HttpRequest::Step() {
    if (Time::FrameCount() <= armedFrame_) return;
    // Checked before the missing transfer: Abort has reset it, and the error would otherwise read
    // "no transfer started".
    if (aborted_) {
        HttpResponse response;
        response.networkError = true;
        response.error = "Request aborted";
        Finish(std::move(response));
        return;
    }
    if (!transfer_) {
        HttpResponse response;
        response.networkError = true;
        response.error = "no transfer started";
        Finish(std::move(response));
        return;
    }
    bool finished = transfer_->Poll();
    SetProgress(transfer_->Progress());
    // TakeResponse runs before Finish destroys the transfer.
    if (finished) Finish(transfer_->TakeResponse());
}

void HttpRequest::Finish(HttpResponse response) {
    transfer_.reset();
    response_ = std::move(response);
    if (response_.networkError) {
        response_.status = 0;
        if (response_.error.empty()) response_.error = "network error";
    } else if (response_.status >= 400 && response_.error.empty()) {
        // A 404 for which the transport gave no error text becomes "HTTP 404"; its body is kept.
        response_.error = "HTTP " + std::to_string(response_.status);
    }
    Complete();
}

HttpRequestPtr Http::Get(const std::string& url) { return std::make_shared<HttpRequest>(url); }

void Http::SetStallTimeout(int seconds) { g_stallSeconds = seconds > 0 ? seconds : 0; }
int Http::StallTimeout() { return g_stallSeconds; }

void Http::SetTransport(std::shared_ptr<HttpTransport> transport) { CurrentTransport() = std::move(transport); }

std::shared_ptr<HttpTransport> Http::Transport() {
    auto& transport = CurrentTransport();
    if (!transport) transport = std::make_shared<CurlTransport>();
    return transport;
}

} // namespace engine
