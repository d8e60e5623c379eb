#pragma once
// Asset bundles: our own archive of typed, named entries, and its writer.
//
// File layout, little-endian throughout:
//   "ORVB"                magic, 4 bytes
//   u16 version           1
//   u16 n, n bytes        bundle name (UTF-8)
//   u32 count             number of entries, then `count` entries:
//     u8 kind
//     u16 n, n bytes      entry name (UTF-8, non-empty, unique in the bundle)
//     payload by kind:
//       1 text            u32 n, n bytes          -> TextAsset (texts and raw bytes alike)
//       2 texture         i32 width, i32 height   -> Texture2D (>= 0 each)
//       3 audio clip      f32 length (seconds)    -> AudioClip (finite, >= 0)
//       4 video clip      f32 length (seconds)    -> VideoClip (finite, >= 0)
//       5 data            u16 n, n bytes type tag; u32 n, n bytes JSON
//                                                 -> the asset made by the data reader
//                                                    registered for the tag
//       6 reference       u16 n, n bytes name     -> Resources::ResolveReference(name): a
//                                                    builder registered in C++ (template,
//                                                    controller); the bundle does not own it
//   u32 crc               CRC-32 of every byte before it
// A file that is truncated, has bytes after the last entry, fails its CRC or holds a bad entry
// is refused as a whole.
#include "engine/core/Asset.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class BundleEntryKind : uint8_t { Text = 1, Texture = 2, AudioClip = 3, VideoClip = 4, Data = 5, Reference = 6 };

class AssetBundle {
public:
    // Null and an error line when refused; `error` receives the reason.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }
    bool Contains(const std::string& name) const { return entries_.count(name) > 0; }

    // Exact name and type; none otherwise.
    template <class T>
    Ref<T> LoadAsset(const std::string& name) {
        auto it = entries_.find(name);
        return it == entries_.end() ? Ref<T>() : Ref<T>(dynamic_cast<T*>(Materialize(it->first, it->second)));
    }

    // Every asset of type T, in name order.
    template <class T>
    std::vector<Ref<T>> LoadAllAssets() {
        std::vector<Ref<T>> found;
        for (auto& [name, entry] : entries_)
            if (T* typed = dynamic_cast<T*>(Materialize(name, entry))) found.emplace_back(typed);
        return found;
    }

    // Empties the bundle. With unloadAllAssets its assets are destroyed (handles read none);
    // without, assets stay alive where they are referenced.
    void Unload(bool unloadAllAssets);

    // Data entries with this tag load as DataAsset<T>, filled from their JSON.
    template <class T>
    static void RegisterDataType(const std::string& tag) {
        RegisterDataReader(tag, [](const std::string& name, const std::string& json) -> std::unique_ptr<Asset> {
            auto asset = std::make_unique<DataAsset<T>>(name);
            JsonFields::FromJson(json, asset->Data());
            return asset;
        });
    }
    // May throw (JsonException for bad JSON): the entry then loads none, with an error line.
    using DataReader = std::function<std::unique_ptr<Asset>(const std::string& name, const std::string& json)>;
    static void RegisterDataReader(const std::string& tag, DataReader reader);

private:
    struct Entry {
        BundleEntryKind kind;
        std::string tag;     // data type tag
        std::string payload; // data JSON or reference name
        std::unique_ptr<Asset> asset;
    };
    std::string name_;
    std::map<std::string, Entry> entries_;

    AssetBundle() = default;
    // Null with the reason in `error` when refused.
    static std::shared_ptr<AssetBundle> Parse(const std::vector<uint8_t>& bytes, std::string& error);
    Asset* Materialize(const std::string& name, Entry& entry);
};

class BundleWriter {
public:
    explicit BundleWriter(std::string bundleName);

    // Each throws ArgumentException for an empty, over-long or repeated name.
    BundleWriter& AddText(const std::string& name, const std::string& text);
    BundleWriter& AddBytes(const std::string& name, const std::vector<uint8_t>& bytes);
    BundleWriter& AddTexture(const std::string& name, int width, int height);
    BundleWriter& AddAudioClip(const std::string& name, float length);
    BundleWriter& AddVideoClip(const std::string& name, float length);
    BundleWriter& AddDataJson(const std::string& name, const std::string& tag, const std::string& json);
    template <class T>
    BundleWriter& AddData(const std::string& name, const std::string& tag, const T& value) {
        return AddDataJson(name, tag, JsonFields::ToJson(value));
    }
    BundleWriter& AddReference(const std::string& name, const std::string& builderName);

    std::vector<uint8_t> ToBytes() const;
    // Throws IoException.
    void WriteToFile(const std::string& path) const;

private:
    std::string name_;
    uint32_t count_ = 0;
    std::vector<uint8_t> entries_;
    std::vector<std::string> names_;
    void BeginEntry(const std::string& name, BundleEntryKind kind);
};

} // namespace engine
