#include "engine/core/CurlTransport.h"

#include "engine/core/Time.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

struct CurlTransport::Multi {
    CURLM* handle = nullptr;
    int drivenFrame = -1;

    Multi() : handle(curl_multi_init()) {}
    ~Multi() {
        if (handle) curl_multi_cleanup(handle);
    }
    void Drive();
};

namespace {

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<CurlTransport::Multi> multi, const std::string& url, const HttpLimits& limits)
        : multi_(std::move(multi)), maxBytes_(limits.maxBytes) {
        errorBuffer_[0] = '\0';
        easy_ = multi_->handle ? curl_easy_init() : nullptr;
        if (!easy_) {
            Fail("could not start the HTTP transfer");
            return;
        }
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        if (limits.timeoutSeconds > 0) curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(limits.timeoutSeconds));
        if (limits.stallSeconds > 0) {
            // Below one byte a second for that long: a stalled transfer.
            curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.stallSeconds));
            curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallSeconds));
        }
        // A stated length above the limit is refused before the body comes; 0 means none to libcurl.
        if (maxBytes_ > 0) curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
        if (curl_multi_add_handle(multi_->handle, easy_) != CURLM_OK) {
            curl_easy_cleanup(easy_);
            easy_ = nullptr;
            Fail("could not start the HTTP transfer");
        }
    }

    ~CurlTransfer() override { Release(); }

    bool Poll() override {
        if (!finished_) multi_->Drive();
        return finished_;
    }

    float Progress() const override {
        if (finished_) return 1;
        curl_off_t total = -1, received = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        curl_easy_getinfo(easy_, CURLINFO_SIZE_DOWNLOAD_T, &received);
        if (total <= 0) return 0;
        return received >= total ? 1.0f : static_cast<float>(static_cast<double>(received) / static_cast<double>(total));
    }

    HttpResponse TakeResponse() override { return std::move(response_); }

    void OnDone(CURLcode result) {
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
            response_.status = status;
        } else {
            response_.body.clear();
            response_.body.shrink_to_fit();
            if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED) Fail(BodyTooLongError(maxBytes_));
            else Fail(errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(result));
        }
        finished_ = true;
        Release();
    }

private:
    std::shared_ptr<CurlTransport::Multi> multi_;
    CURL* easy_ = nullptr;
    int64_t maxBytes_;
    bool tooLong_ = false;
    bool finished_ = false;
    HttpResponse response_;
    char errorBuffer_[CURL_ERROR_SIZE];

    void Fail(const std::string& reason) {
        response_.networkError = true;
        response_.error = reason;
        finished_ = true;
    }

    void Release() {
        if (!easy_) return;
        curl_multi_remove_handle(multi_->handle, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<CurlTransfer*>(self);
        const size_t bytes = size * count;
        std::vector<uint8_t>& body = transfer->response_.body;
        // Past the limit the transfer is cut off: a write short of `bytes` aborts it.
        if (transfer->maxBytes_ >= 0 && body.size() + bytes > static_cast<uint64_t>(transfer->maxBytes_)) {
            transfer->tooLong_ = true;
            return 0;
        }
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }
};

} // namespace

void CurlTransport::Multi::Drive() {
    const int frame = Time::FrameCount();
    if (frame == drivenFrame) return;
    drivenFrame = frame;
    int running = 0;
    curl_multi_perform(handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CurlTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The message is freed by the removal in OnDone: read the result first.
        CURLcode result = message->data.result;
        if (transfer) transfer->OnDone(result);
    }
}

CurlTransport::CurlTransport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = std::make_shared<Multi>();
}

CurlTransport::~CurlTransport() = default;

std::unique_ptr<HttpTransfer> CurlTransport::Start(const std::string& url, const HttpLimits& limits) {
    return std::make_unique<CurlTransfer>(multi_, url, limits);
}

} // namespace engine
