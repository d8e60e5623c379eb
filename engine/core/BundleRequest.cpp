#include "engine/core/BundleRequest.h"

#include "engine/core/Cache.h"
#include "engine/core/Crc32.h"
#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {
int g_downloadFrames = 2;
}

std::shared_ptr<BundleRequest> BundleRequest::Get(const std::string& url, const Hash128& version, uint32_t crc,
                                                  int64_t maxBytes) {
    auto request = std::make_shared<BundleRequest>(url, version, crc, maxBytes);
    request->Start();
    return request;
}

BundleRequest::BundleRequest(std::string url, const Hash128& version, uint32_t crc, int64_t maxBytes)
    : url_(std::move(url)), version_(version), crc_(crc), maxBytes_(maxBytes) {}

void BundleRequest::SetDownloadFrames(int frames) { g_downloadFrames = std::max(1, frames); }
int BundleRequest::DownloadFrames() { return g_downloadFrames; }

void BundleRequest::Start() {
    startFrame_ = Time::FrameCount();
    frames_ = g_downloadFrames;
    cachedFile_ = Caching::FindCachedFile(url_, version_);
    if (cachedFile_.empty()) {
        download_ = Http::Get(url_);
        download_->SetMaxBytes(maxBytes_);
        download_->Send();
    }
    // Tracked after the download, so the download steps first within a frame.
    AsyncOps::Track(shared_from_this());
}

void BundleRequest::Step() {
    if (!cachedFile_.empty()) {
        OpenCached();
        return;
    }
    const int elapsed = Time::FrameCount() - startFrame_;
    if (!download_->IsDone() || elapsed < frames_) {
        SetProgress(static_cast<float>(std::min(elapsed, frames_ - 1)) / static_cast<float>(frames_));
        return;
    }
    OpenDownloaded();
}

void BundleRequest::OpenCached() {
    std::string reason;
    bundle_ = AssetBundle::LoadFromFile(cachedFile_, &reason);
    if (!bundle_) {
        // A damaged cached version is dropped so the next request downloads it again.
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(cachedFile_).parent_path(), ignored);
        Fail("cached bundle refused: " + reason);
        return;
    }
    Complete();
}

void BundleRequest::OpenDownloaded() {
    if (download_->IsNetworkError() || download_->IsHttpError()) {
        Fail(download_->Error());
        return;
    }
    const std::vector<uint8_t>& bytes = download_->Bytes();
    if (crc_ != 0 && Crc32(bytes) != crc_) {
        Fail("CRC mismatch");
        return;
    }
    std::string reason;
    bundle_ = AssetBundle::LoadFromMemory(bytes, &reason);
    if (!bundle_) {
        Fail("bundle refused: " + reason);
        return;
    }
    Store(bytes);
    download_.reset();
    Complete();
}

// A bundle that cannot be cached is still handed out.
void BundleRequest::Store(const std::vector<uint8_t>& bytes) {
    const std::string file = Caching::FileForWriting(url_, version_);
    if (file.empty()) return;
    try {
        Fs::CreateDirectory(std::filesystem::path(file).parent_path().string());
        Fs::WriteAllBytesAtomic(file, bytes);
    } catch (const IoException& e) {
        Log::Error("BundleRequest: not cached: " + e.Message());
    }
}

void BundleRequest::Fail(std::string error) {
    error_ = std::move(error);
    bundle_.reset();
    download_.reset();
    Complete();
}

} // namespace engine
