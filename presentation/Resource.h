#pragma once
// Vark::Models::Resource: the application-wide cache of loaded assets a match builds its figures
// and stadium from, one name-keyed table per kind (fonts, models, shaders, textures, materials,
// animator controllers). Tables hold handles to assets their owners keep alive; an asset made at
// run time (a rendered text) is handed to its table, which then keeps it until it is removed.
#include "app/AssetManager.h"
#include "app/Log.h"
#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Vark::Models::Resource {

ENGINE_ENUM(CacheType, (Font, 0), (Model, 1), (Shader, 2), (Texture, 3), (Material, 4), (Animation, 5), (Max, 6))

inline constexpr const char* kTag = "[M.RESC]";

class CacheTable {
public:
    static constexpr const char* kTag = "[M.RESC][CACHE]";

    CacheTable(CacheType type, int capacity);

    CacheType type() const { return type_; }

    // With check set and the key present: false, nothing stored. Without check the caller knows
    // the key is absent; a present key is replaced.
    bool Add(const std::string& key, const engine::Ref<engine::Asset>& value, bool check);
    // The table keeps the asset alive while it holds the key.
    bool Add(const std::string& key, std::unique_ptr<engine::Asset> value, bool check);
    void Remove(const std::string& key);
    int Count() const { return static_cast<int>(table_.size()); }
    void Clear() { table_.clear(); }
    bool ContainsKey(const std::string& key) const { return table_.count(key) != 0; }
    bool ContainsValue(const engine::Ref<engine::Asset>& value) const;

    // The asset under the key when it is a T; none when absent or of another type.
    template <class T>
    engine::Ref<T> Find(const std::string& key) const {
        auto it = table_.find(key);
        return it == table_.end() ? engine::Ref<T>() : engine::Ref<T>::Cast(it->second.asset);
    }

    // A present key answers its asset when it is a T, else none, loading nothing. An absent key
    // loads path/file through the asset manager and stores it; a failure stores nothing and, with
    // log set, logs "resource load failed! : {path}, {file}".
    template <class T>
    engine::Ref<T> Load(const std::string& key, const std::string& path, const std::string& file, bool log) {
        auto it = table_.find(key);
        if (it != table_.end()) return engine::Ref<T>::Cast(it->second.asset);
        engine::Ref<T> loaded = AssetManager::Inst().LoadAsset<T>(path, file);
        if (!loaded) {
            if (log) Vark::Log::Error(kTag, "resource load failed! : {0}, {1}", path, file);
            return {};
        }
        table_[key] = Entry{engine::Ref<engine::Asset>(loaded), nullptr};
        return loaded;
    }
    // Keyed by the file name alone.
    template <class T>
    engine::Ref<T> Load(const std::string& path, const std::string& file, bool log) {
        return Load<T>(file, path, file, log);
    }

    // A new copy of the T under the key, owned by the caller; none (logged "resource clone
    // failed! : {key}") when the key holds no T.
    template <class T>
        requires std::is_copy_constructible_v<T>
    std::unique_ptr<T> Clone(const std::string& key) const {
        engine::Ref<T> found = Find<T>(key);
        if (!found) {
            Vark::Log::Error(kTag, "resource clone failed! : {0}", key);
            return nullptr;
        }
        return std::make_unique<T>(*found);
    }

private:
    struct Entry {
        engine::Ref<engine::Asset> asset;
        std::shared_ptr<engine::Asset> owned;
    };

    CacheType type_;
    std::unordered_map<std::string, Entry> table_;
};

class CacheManager {
public:
    CacheManager();
    CacheTable& operator[](CacheType type);
    // Every table.
    void Clear();

private:
    std::array<CacheTable, static_cast<size_t>(CacheType::Max)> tables_;
};

// Made at first use, kept for the life of the application.
CacheManager& cacheMgr();
CacheTable& FontTable();
CacheTable& ModelTable();
CacheTable& ShaderTable();
CacheTable& TextureTable();
CacheTable& MaterialTable();
CacheTable& AnimationTable();

} // namespace Vark::Models::Resource
