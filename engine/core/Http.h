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
    // Before Send.
    void SetTimeout(int seconds);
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
    int timeoutSeconds_ = 0;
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
    // nullptr restores the real (libcurl) transport. Requests already sent keep theirs.
    static void SetTransport(std::shared_ptr<HttpTransport> transport);
    static std::shared_ptr<HttpTransport> Transport();
};

} // namespace engine
