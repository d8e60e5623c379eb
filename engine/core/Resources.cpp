/*
 * Maps paths to owned assets and reads mounted files only when a load needs their text. Mount and
 * Register fill the entries; Find and FindAll look them up and pass through Materialize, which
 * does the reading. When a typed load finds no match, Converted builds an asset from the entry's
 * text and caches it beside that text. A second map marks which assets came from disk, and it has
 * to change together with the entries, since UnloadAsset relies on it.
 */
#include "engine/core/Resources.h"

#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// A null asset with a disk file set is a mounted file not read yet, unloaded, or unreadable so
// far.
struct Entry {
    std::unique_ptr<Asset> asset;
    std::string diskFile; // a mounted file, read on first use (and again after an unload)
    // Assets converted from the text, by type; null where the conversion failed.
    std::map<std::type_index, std::unique_ptr<Asset>> converted;
};

// The keys of readFiles are plain pointers, so a key must go when its asset does; otherwise a
// later asset at the same address would pass for a file that was read.
struct ResourcesState {
    // Ordered by path, as LoadAll returns them.
    std::map<std::string, Entry> entries;
    // The mounted files read and kept, by their text.
    std::unordered_map<const Asset*, std::string> readFiles;
    std::vector<std::unique_ptr<Asset>> keptAlive;
    int unloadUnusedCount = 0;
    Resources::ReferenceResolver resolver;
};

// Kept across engine restarts, as registrations of code are.
std::map<std::type_index, Resources::Converter>& Converters() {
    // Built on the first call, so code may register converters during static initialisation.
    static std::map<std::type_index, Resources::Converter> converters;
    return converters;
}

ResourcesState& State() {
    static ResourcesState state;
    return state;
}

class NextFrameOp : public AsyncOp {
protected:
    void Step() override { Complete(); }
};

// "/ui/icons/" becomes "ui/icons", and a string of slashes alone becomes empty.
std::string TrimSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    return path;
}

// Reads a mounted file on first use; a file that cannot be read stays unread and loads none.
Asset* Materialize(const std::string& path, Entry& entry, bool readFiles) {
    // With readFiles false, a text that is already in memory is still returned, but the disk is
    // not touched.
    if (entry.asset || !readFiles || entry.diskFile.empty()) return entry.asset.get();
    try {
        std::string name = std::filesystem::path(entry.diskFile).stem().string();
        entry.asset = std::make_unique<TextAsset>(name, Fs::ReadAllBytes(entry.diskFile));
        // Only assets read from disk are entered here, which is how UnloadAsset leaves registered
        // ones alone.
        State().readFiles.emplace(entry.asset.get(), path);
    } catch (const IoException& e) {
        Log::Error("Resources: could not read '" + path + "': " + e.Message());
    }
    return entry.asset.get();
}

} // namespace

Asset* Resources::Find(const std::string& path, bool readFiles) {
    auto& entries = State().entries;
    auto it = entries.find(path);
    return it == entries.end() ? nullptr : Materialize(path, it->second, readFiles);
}

void Resources::SetConverter(std::type_index type, Converter convert) { Converters()[type] = std::move(convert); }

Asset* Resources::Converted(const std::string& path, std::type_index type) {
    auto converter = Converters().find(type);
    if (converter == Converters().end()) return nullptr;
    auto& entries = State().entries;
    auto it = entries.find(path);
    if (it == entries.end()) return nullptr;
    // The cache is checked before the text is materialized, so a finished conversion stays
    // available after its text is unloaded, without another read.
    auto cached = it->second.converted.find(type);
    if (cached != it->second.converted.end()) return cached->second.get();
    // Reads the file whatever type was requested, because the converter needs the text; an entry
    // holding another kind of asset ends here with null.
    const auto* text = dynamic_cast<const TextAsset*>(Materialize(path, it->second, true));
    if (!text) return nullptr;
    std::unique_ptr<Asset> made = converter->second(*text, path);
    // The converter may have registered assets of its own: look the entry up again.
    Entry& entry = entries[path];
    // If the same type was cached while the converter ran, emplace keeps that asset and the new
    // one is dropped.
    return entry.converted.emplace(type, std::move(made)).first->second.get();
}

std::vector<Asset*> Resources::FindAll(const std::string& folder, bool readFiles) {
    const std::string prefix = TrimSlashes(folder);
    // The trailing slash keeps the folder "ui" from matching "uikit/a".
    const std::string below = prefix.empty() ? "" : prefix + "/";
    std::vector<Asset*> found;
    auto& entries = State().entries;
    // Paths are sorted, so those sharing the prefix stand together and the first mismatch ends the
    // scan; an empty prefix matches from the first entry to the last.
    for (auto it = entries.lower_bound(below); it != entries.end(); ++it) {
        if (it->first.compare(0, below.size(), below) != 0) break;
        if (Asset* asset = Materialize(it->first, it->second, readFiles)) found.push_back(asset);
    }
    return found;
}

bool Resources::Mount(const std::string& diskFolder, const std::string& prefix) {
    if (!Fs::DirectoryExists(diskFolder)) {
        Log::Error("Resources: mount folder '" + diskFolder + "' does not exist");
        return false;
    }
    const std::string root = TrimSlashes(prefix);
    const std::filesystem::path base(diskFolder);
    std::vector<std::string> files;
    try {
        files = Fs::ListFiles(diskFolder, true);
    } catch (const IoException& e) {
        Log::Error("Resources: could not mount: " + e.Message());
        return false;
    }
    // Gathering the files apart from the live entries lets a clash within this mount (a.json and
    // a.txt both give "a") keep the first listed, while paths from earlier mounts or registrations
    // are replaced.
    std::map<std::string, std::string> mounted;
    for (const std::string& file : files) {
        std::filesystem::path relative = std::filesystem::path(file).lexically_relative(base);
        // Only the file's own name is tested, not the folders above it.
        if (relative.filename().string().starts_with(".")) continue;
        // With the prefix "game", "ui/icon.png" becomes "game/ui/icon"; only the last extension
        // goes, so "a.b.txt" ends as "a.b".
        std::string path = (relative.parent_path() / relative.stem()).generic_string();
        if (!root.empty()) path = root + "/" + path;
        if (!mounted.emplace(path, file).second)
            Log::Warning("Resources: '" + file + "' ignored, '" + mounted[path] + "' already mounted at '" + path + "'");
    }
    auto& entries = State().entries;
    for (auto& [path, file] : mounted) {
        Entry& entry = entries[path];
        // The pointer is the key, so the mark is erased before the asset is destroyed; for an
        // unread file the key is null and nothing is erased.
        State().readFiles.erase(entry.asset.get());
        entry.asset.reset();
        entry.converted.clear();
        entry.diskFile = file;
    }
    return true;
}

Ref<Asset> Resources::Register(const std::string& path, std::unique_ptr<Asset> asset) {
    if (!asset) {
        Log::Error("Resources: nothing to register at '" + path + "'");
        return {};
    }
    Entry& entry = State().entries[path];
    entry.diskFile.clear();
    State().readFiles.erase(entry.asset.get());
    entry.asset = std::move(asset);
    // Conversions made from the previous text would otherwise still answer typed loads at this
    // path.
    entry.converted.clear();
    return Ref<Asset>(entry.asset.get());
}

// True for a mounted file that has not been read, and asking does not read it.
bool Resources::Exists(const std::string& path) { return State().entries.count(path) > 0; }

void Resources::UnloadAsset(const Ref<Asset>& asset) {
    ResourcesState& state = State();
    // A handle that reads none gives null, which is not a key in the map, so the call returns
    // without effect.
    auto read = state.readFiles.find(asset.Get());
    if (read == state.readFiles.end()) return;
    // The path is stored in the map element, so the asset is dropped before that element is
    // erased. The entry keeps its disk file for the next load.
    state.entries[read->second].asset.reset();
    state.readFiles.erase(read);
}

AsyncOpPtr Resources::UnloadUnused() {
    ++State().unloadUnusedCount;
    auto op = std::make_shared<NextFrameOp>();
    AsyncOps::Track(op);
    return op;
}

int Resources::UnloadUnusedCount() { return State().unloadUnusedCount; }

void Resources::KeepAlive(std::unique_ptr<Asset> asset) {
    if (asset) State().keptAlive.push_back(std::move(asset));
}

void Resources::SetReferenceResolver(ReferenceResolver resolver) { State().resolver = std::move(resolver); }

Ref<Asset> Resources::ResolveReference(const std::string& name) {
    const auto& resolver = State().resolver;
    // The fallback also reads a mounted file at that path, since a TextAsset is an Asset.
    return resolver ? resolver(name) : Load<Asset>(name);
}

// Converters stay as well, because they live outside this state.
void Resources::Reset() {
    ResourcesState& state = State();
    state.entries.clear();
    state.readFiles.clear();
    state.keptAlive.clear();
    state.unloadUnusedCount = 0;
}

} // namespace engine
