#pragma once
// AssetBundleLoader: the loaded asset bundles and the load rules of the asset
// manager. A bundle is registered once under its patch-list name and never replaced. In bundle
// mode full no bundle is ever added, so every bundle lookup misses and the built-in resources
// answer; the patch states add bundles through AssetManager::Add.
#include "app/AssetTypes.h"
#include "engine/core/Bundle.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AssetManager;

class AssetBundleLoader {
public:
    explicit AssetBundleLoader(AssetManager& _mgr) : mgr(_mgr) {}

    // Ignored when the name is already present: the first bundle of a name stays.
    void Add(const std::string& bundleName, std::shared_ptr<engine::AssetBundle> bundle);
    bool IsContains(const std::string& bundleName) const;

    // newName: the last "/" piece of name (name itself when that piece is empty); newPath: path
    // with every "/" replaced by "_".
    static void VerifyPath(const std::string& path, const std::string& name, std::string& newPath,
                           std::string& newName);
    // The member name of the type: the first folder of a typed load.
    static std::string GetTypeOfFirstPath(RESOURCE_TYPE type);
    BundleMode mode() const;

    // Bundle first, built-in fallback (algorithm 1).
    template <class T>
    engine::Ref<T> LoadAsset(const std::string& path, const std::string& file) {
        std::string key, assetName;
        VerifyPath(path, file, key, assetName);
        key = engine::ToLowerInvariant(key);
        engine::Ref<T> found;
        if (engine::AssetBundle* bundle = FindBundle(key))
            found = bundle->LoadAsset<T>(assetName);
        else if (UseBundleLoadLog())
            engine::Log::Warning(
                engine::Format("[LoadAsset] AssetBundle Load Failed. Not Found Bundle {0} / {1}", key, assetName));
        if (found) return found;
        if (UseBundleLoadLog())
            engine::Log::Warning(engine::Format("[LoadAsset] AssetBundle Load Failed - {0} / {1}", path, file));
        found = ResourceLoad<T>(path, file);
        if (!found && UseBundleLoadLog())
            engine::Log::Error(engine::Format("[LoadAsset] Load Failed - {0} / {1}", path, file));
        return found;
    }

    // LoadAsset of a template, then a new copy of it; none when missing.
    engine::Ref<engine::Object> LoadAssetInstance(const std::string& path, const std::string& file);

    // Typed load (algorithm 2): a bundle holds a whole folder, the built-in resources may keep
    // the assets one sub-folder deeper.
    template <class T>
    engine::Ref<T> LoadAssetRes(RESOURCE_TYPE type, const std::string& path, const std::string& subPath,
                                const std::string& file) {
        std::string folder = GetTypeOfFirstPath(type);
        if (!path.empty()) folder = engine::Format("{0}/{1}", folder, path);
        if (mode() == BundleMode::patch) {
            std::string key, assetName;
            VerifyPath(folder, file, key, assetName);
            if (IsListedInPatch(engine::ToLowerInvariant(key))) return LoadAsset<T>(folder, file);
        }
        if (!subPath.empty()) folder = engine::Format("{0}/{1}", folder, subPath);
        return LoadAsset<T>(folder, file);
    }

    // Every asset of type T in one folder (algorithm 3).
    template <class T>
    std::vector<engine::Ref<T>> LoadAllAsset(const std::string& path) {
        switch (mode()) {
        case BundleMode::full:
            return ResourceLoadAll<T>(path);
        case BundleMode::patch: {
            std::string key = path;
            for (char& c : key)
                if (c == '/') c = '_';
            if (engine::AssetBundle* bundle = FindBundle(engine::ToLowerInvariant(key)))
                return bundle->LoadAllAssets<T>();
            return {};
        }
        default:
            return {};
        }
    }

    // The built-in resource "{path}/{name}" only.
    template <class T>
    engine::Ref<T> ResourceLoad(const std::string& path, const std::string& name) {
        return engine::Resources::Load<T>(engine::Format("{0}/{1}", path, name));
    }

    template <class T>
    std::vector<engine::Ref<T>> ResourceLoadAll(const std::string& path) {
        return engine::Resources::LoadAll<T>(path);
    }

    // The asset manager that owns this loader.
    AssetManager& mgr;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> hashBundle;

private:
    engine::AssetBundle* FindBundle(const std::string& key) const;
    bool UseBundleLoadLog() const;
    // The patch list has an entry whose name equals the key exactly.
    bool IsListedInPatch(const std::string& key) const;
};
