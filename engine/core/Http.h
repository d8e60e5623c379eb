#pragma once
// HTTP GET requests. A request completes in the asynchronous phase of a later frame, never in
// the frame of Send; routines can await it like any AsyncOp.
#include "engine/core/AsyncOp.h"
#include "engine/core/HttpTransport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class HttpRequest : public AsyncOp {
public:
    explicit HttpRequest(std::string url);
    ~HttpRequest() override;

    const std::string& Url() const { return url_; }
    // Starts the transfer on the current transport; a second call does nothing.
    void Send();
    // Before Send, in real seconds (0: none): the whole transfer.
    void SetTimeout(int seconds);
    // Before Send: connecting, or going that long without a byte, fails the request as a network
    // error. Starts as Http::StallTimeout().
    void SetStallTimeout(int seconds);
    // Before Send: a body longer than this is cut off and the request fails as a network error
    // with BodyTooLongError; negative: any length.
    void SetMaxBytes(int64_t bytes);
    // Cancels the transfer; the request completes next frame as a network error.
    void Abort();

    bool IsNetworkError() const { return IsDone() && response_.networkError; }
    bool IsHttpError() const { return IsDone() && !response_.networkError && response_.status >= 400; }
    // 0 until a response arrived.
    long ResponseCode() const { return response_.status; }
    // Empty on success: the transport's reason for a network error, "HTTP <code>" for a status
    // of 400 or more.
    const std::string& Error() const { return response_.error; }
    float DownloadProgress() const { return Progress(); }
    const std::vector<uint8_t>& Bytes() const { return response_.body; }
    // The body as UTF-8, a byte-order mark skipped.
    std::string Text() const;

protected:
    void Step() override;

private:
    std::string url_;
    HttpLimits limits_;
    bool sent_ = false;
    bool aborted_ = false;
    int armedFrame_ = 0; // frame of Send or Abort: nothing completes in it
    std::unique_ptr<HttpTransfer> transfer_;
    HttpResponse response_;
    void Finish(HttpResponse response);
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

class Http {
public:
    static HttpRequestPtr Get(const std::string& url);
    // The stall time-out new requests start with: 30 s unless set (0: none).
    static void SetStallTimeout(int seconds);
    static int StallTimeout();
    static constexpr int kDefaultStallSeconds = 30;
    // nullptr restores the real (libcurl) transport. Requests already sent keep theirs.
    static void SetTransport(std::shared_ptr<HttpTransport> transport);
    static std::shared_ptr<HttpTransport> Transport();
};

} // namespace engine
