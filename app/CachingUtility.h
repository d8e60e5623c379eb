#pragma once
// CachingUtility: the bundle cache on the phone and the size text shown before a download.
// The cache is the engine's versioned bundle cache in the folder kept for bundles under the
// persistent data folder (Config::assetBundleDir), never the persistent folder itself: clearing
// the cache deletes everything in its folder.
#include "app/AssetBundlePatchList.h"

#include <cstdint>
#include <string>
#include <vector>

class CachingUtility {
public:
    CachingUtility() = delete;

    static std::string cachingPath();
    // Creates the folder when missing, adds it as a cache when none is valid there and makes it
    // the cache that new downloads are written to. False when the folder cannot be had.
    static bool ReadyCache();
    // The sum of `bytes` over the list; 0 for no list.
    static int64_t GetDownLoadDataSize(const std::vector<AssetBundlePatchData>* downList);
    // "{0}bytes" below 1001 bytes, else KB, MB or GB with two decimals and group separators;
    // a size past GB is written in bytes again.
    static std::string GetDataSize(int64_t dataSizeByBytes);
    // Removes "{cache}/{name}/{hash}" with its contents. Only a bundle name of [a-z0-9_] and a
    // valid hash make a path: anything else is refused (false, logged).
    static bool DeleteCache(const AssetBundlePatchData& data);
    // Removes the cache folder with everything in it. False when something could not be removed.
    static bool DeleteAllCache();

    // The cached file of the entry's version matches its size and CRC. A mismatching version
    // is removed from the cache so that it is downloaded again. The reason in `error`.
    static bool VerifyCachedVersion(const AssetBundlePatchData& data, std::string* error);
    // A bundle name as the patch list must write it: a lower-case folder path with "_".
    static bool IsBundleName(const std::string& name);
};
