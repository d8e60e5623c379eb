#pragma once
// Versioned bundle caches on disk. A cached version of a bundle lives under
// "<cache>/<bundle name>/<hash text>/", the bundle name being the last path segment of its URL
// (query and fragment dropped). Versions never expire.
#include "engine/core/Hash128.h"

#include <string>
#include <vector>

namespace engine {

class Cache {
public:
    // The invalid cache.
    Cache() = default;
    bool Valid() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    // Deletes every cached version in this cache; false when something could not be deleted.
    bool ClearCache() const;
    bool operator==(const Cache&) const = default;

private:
    friend class Caching;
    explicit Cache(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

class Caching {
public:
    // The folder must exist (invalid cache and an error line otherwise). Adding a folder again
    // gives the same cache. The first cache added becomes the current one for writing.
    static Cache AddCache(const std::string& folder);
    // The added cache at that folder, or the invalid cache.
    static Cache GetCacheByPath(const std::string& folder);
    static void SetCurrentCacheForWriting(const Cache& cache);
    static Cache CurrentCacheForWriting();

    // Whether any added cache holds that version.
    static bool IsVersionCached(const std::string& url, const Hash128& version);
    // No expiry exists: true when the version is cached.
    static bool MarkAsUsed(const std::string& url, const Hash128& version);
    // Clears every added cache.
    static bool ClearCache();

    // The bundle file of a cached version in any cache; empty when none.
    static std::string FindCachedFile(const std::string& url, const Hash128& version);
    // Where a version goes in the cache for writing; empty when there is none.
    static std::string FileForWriting(const std::string& url, const Hash128& version);
    // The URL's last path segment ("_" when empty or a dot name).
    static std::string BundleNameOf(const std::string& url);

    // Engine restart: forgets every cache (their folders stay on disk).
    static void Reset();
};

} // namespace engine
