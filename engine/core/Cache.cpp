#include "engine/core/Cache.h"

#include "engine/core/Fs.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kDataFile = "__data";

struct CachingState {
    std::vector<std::string> folders;
    std::string current;
};

CachingState& State() {
    static CachingState state;
    return state;
}

std::string Normalize(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

bool Added(const std::string& folder) {
    const auto& folders = State().folders;
    return std::find(folders.begin(), folders.end(), folder) != folders.end();
}

std::string VersionFile(const std::string& cache, const std::string& url, const Hash128& version) {
    return cache + "/" + Caching::BundleNameOf(url) + "/" + version.ToString() + "/" + kDataFile;
}

} // namespace

bool Cache::ClearCache() const {
    if (!Valid() || !Fs::DirectoryExists(path_)) return false;
    bool cleared = true;
    std::error_code error;
    for (std::filesystem::directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
        std::error_code removeError;
        std::filesystem::remove_all(it->path(), removeError);
        if (removeError) {
            Log::Error("Caching: could not delete '" + it->path().string() + "': " + removeError.message());
            cleared = false;
        }
    }
    return cleared && !error;
}

Cache Caching::AddCache(const std::string& folder) {
    const std::string path = Normalize(folder);
    if (!Fs::DirectoryExists(path)) {
        Log::Error("Caching: cache folder '" + path + "' does not exist");
        return {};
    }
    CachingState& state = State();
    if (!Added(path)) state.folders.push_back(path);
    if (state.current.empty()) state.current = path;
    return Cache(path);
}

Cache Caching::GetCacheByPath(const std::string& folder) {
    const std::string path = Normalize(folder);
    return Added(path) ? Cache(path) : Cache();
}

void Caching::SetCurrentCacheForWriting(const Cache& cache) {
    if (!cache.Valid() || !Added(cache.Path())) {
        Log::Error("Caching: cannot write to a cache that was not added");
        return;
    }
    State().current = cache.Path();
}

Cache Caching::CurrentCacheForWriting() {
    const std::string& current = State().current;
    return current.empty() ? Cache() : Cache(current);
}

bool Caching::IsVersionCached(const std::string& url, const Hash128& version) {
    return !FindCachedFile(url, version).empty();
}

bool Caching::MarkAsUsed(const std::string& url, const Hash128& version) { return IsVersionCached(url, version); }

bool Caching::ClearCache() {
    bool cleared = true;
    for (const std::string& folder : State().folders) cleared = Cache(folder).ClearCache() && cleared;
    return cleared;
}

std::string Caching::FindCachedFile(const std::string& url, const Hash128& version) {
    if (!version.IsValid()) return {};
    for (const std::string& folder : State().folders) {
        std::string file = VersionFile(folder, url, version);
        if (Fs::FileExists(file)) return file;
    }
    return {};
}

std::string Caching::FileForWriting(const std::string& url, const Hash128& version) {
    const std::string& current = State().current;
    if (current.empty() || !version.IsValid()) return {};
    return VersionFile(current, url, version);
}

std::string Caching::BundleNameOf(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    return name.empty() || name == "." || name == ".." ? "_" : name;
}

void Caching::Reset() {
    State().folders.clear();
    State().current.clear();
}

} // namespace engine
