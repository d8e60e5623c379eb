#pragma once
// Fetching a versioned bundle: served from the caches when that version is there, otherwise
// downloaded through the HTTP transport, checked against its CRC-32, written to the current
// cache and opened. Done in the asynchronous phase of a later frame.
#include "engine/core/AsyncOp.h"
#include "engine/core/Bundle.h"
#include "engine/core/Hash128.h"
#include "engine/core/Http.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class BundleRequest : public AsyncOp {
public:
    // crc 0 skips the check; an invalid version is downloaded and not cached. A download longer
    // than maxBytes (negative: any length) is cut off and fails with BodyTooLongError; one that
    // stalls fails after the HTTP stall time-out (Http::StallTimeout).
    static std::shared_ptr<BundleRequest> Get(const std::string& url, const Hash128& version, uint32_t crc,
                                              int64_t maxBytes = -1);

    BundleRequest(std::string url, const Hash128& version, uint32_t crc, int64_t maxBytes = -1);
    const std::string& Url() const { return url_; }
    // Rises evenly over the download frames; 1 when done.
    float DownloadProgress() const { return Progress(); }
    // Empty on success; "CRC mismatch" when the downloaded bytes fail the check; the HTTP error of
    // a download that failed.
    const std::string& Error() const { return error_; }
    // Null until done and on failure.
    std::shared_ptr<AssetBundle> Bundle() const { return bundle_; }

    // Frames a download takes at least (default 2); read when a request is made.
    static void SetDownloadFrames(int frames);
    static int DownloadFrames();

protected:
    void Step() override;

private:
    std::string url_;
    Hash128 version_;
    uint32_t crc_;
    int64_t maxBytes_;
    int startFrame_ = 0;
    int frames_ = 2;
    std::string cachedFile_;
    HttpRequestPtr download_;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;

    void Start();
    void OpenCached();
    void OpenDownloaded();
    void Store(const std::vector<uint8_t>& bytes);
    void Fail(std::string error);
};

} // namespace engine
