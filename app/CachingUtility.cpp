/*
 * Manages the folder that holds downloaded bundles: prepares it for writing, removes one version
 * or everything, and checks a cached file against its patch list entry. All folder work starts
 * from cachingPath, so preparing and deleting act on the same place. Failures come back as false
 * with a logged line or a reason text, and a version that fails its check is removed.
 */
#include "app/CachingUtility.h"

#include "app/Config.h"
#include "engine/core/Application.h"
#include "engine/core/Cache.h"
#include "engine/core/Crc32.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace {

bool RemoveFolder(const std::string& folder) {
    try {
        // A folder that does not exist counts as removed, so deleting the same version twice
        // succeeds both times.
        if (engine::Fs::DirectoryExists(folder)) engine::Fs::DeleteDirectory(folder, true);
        return true;
    } catch (const engine::IoException& e) {
        engine::Log::Error("[PATCH] " + e.Message());
        return false;
    }
}

} // namespace

std::string CachingUtility::cachingPath() {
    if (!Config::assetBundleDir.empty()) return Config::assetBundleDir;
    return engine::Application::PersistentDataPath() + "/AssetBundle";
}

bool CachingUtility::ReadyCache() {
    const std::string path = cachingPath();
    try {
        if (!engine::Fs::DirectoryExists(path)) engine::Fs::CreateDirectory(path);
    } catch (const engine::IoException& e) {
        engine::Log::Error("[PATCH] " + e.Message());
    }
    // This second look decides the outcome, not the exception: if the folder exists despite a
    // failed creation, the set-up continues.
    if (!engine::Fs::DirectoryExists(path)) return false;
    engine::Cache cache = engine::Caching::GetCacheByPath(path);
    // A cache already registered for the path is reused, and a new one is added only when none is
    // valid.
    if (!cache.Valid()) cache = engine::Caching::AddCache(path);
    if (!cache.Valid()) return false;
    engine::Caching::SetCurrentCacheForWriting(cache);
    return true;
}

int64_t CachingUtility::GetDownLoadDataSize(const std::vector<AssetBundlePatchData>* downList) {
    if (!downList) return 0;
    int64_t size = 0;
    for (const AssetBundlePatchData& data : *downList) size += data.bytes;
    return size;
}

std::string CachingUtility::GetDataSize(int64_t dataSizeByBytes) {
    if (dataSizeByBytes < 1001) return engine::Format("{0}bytes", dataSizeByBytes);
    double size = static_cast<double>(dataSizeByBytes) / 1024.0;
    int divisions = 1;
    // The limit is 1000 but the divisor is 1024, which keeps the number short: 1001 bytes gives
    // 0.98KB, and 1048576 bytes is 1024 after the first division, so it is divided again and shown
    // as 1.00MB.
    while (size > 1000.0) {
        size /= 1024.0;
        ++divisions;
    }
    switch (divisions) {
    case 1:
        return engine::Format("{0:n2}KB", size);
    case 2:
        return engine::Format("{0:n2}MB", size);
    case 3:
        return engine::Format("{0:n2}GB", size);
    default:
        return engine::Format("{0}bytes", dataSizeByBytes);
    }
}

bool CachingUtility::IsBundleName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool CachingUtility::DeleteCache(const AssetBundlePatchData& data) {
    const engine::Hash128 hash = data.hash();
    // The name and hash become path parts below. The name check excludes dots and slashes, so the
    // path cannot climb out of the cache folder, and an empty name cannot shorten it.
    if (!IsBundleName(data.name) || !hash.IsValid()) {
        engine::Log::Error(
            engine::Format("[PATCH] cache of '{0}' not deleted: not a bundle name and version", data.name));
        return false;
    }
    return RemoveFolder(engine::Format("{0}/{1}/{2}", cachingPath(), data.name, hash.ToString()));
}

// The cache folder itself goes too; ReadyCache creates it again.
bool CachingUtility::DeleteAllCache() { return RemoveFolder(cachingPath()); }

bool CachingUtility::VerifyCachedVersion(const AssetBundlePatchData& data, std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    const std::string file = engine::Caching::FindCachedFile(data.url, data.hash());
    if (file.empty()) return fail("not kept in the bundle cache");
    std::vector<uint8_t> bytes;
    try {
        bytes = engine::Fs::ReadAllBytes(file);
    } catch (const engine::IoException& e) {
        // A file that cannot be read is reported but stays in the cache; only a size or CRC
        // mismatch leads to removal.
        return fail(e.Message());
    }
    std::string reason;
    // Size is compared first, so the CRC is computed only for a file of the expected length. A
    // negative listed size is always a mismatch.
    if (bytes.size() != static_cast<uint64_t>(static_cast<int64_t>(data.bytes)) || data.bytes < 0)
        reason = engine::Format("size {0} does not match {1}", static_cast<int64_t>(bytes.size()), data.bytes);
    else if (engine::Crc32(bytes) != data.crc)
        reason = engine::Format("CRC {0} does not match {1}", engine::Crc32(bytes), data.crc);
    if (reason.empty()) return true;
    // The version folder holds nothing but this bundle.
    std::error_code ignored;
    // The error code overload does not throw on a file system error, so the caller still gets the
    // mismatch reason if the removal fails.
    std::filesystem::remove_all(std::filesystem::path(file).parent_path(), ignored);
    return fail(reason);
}
