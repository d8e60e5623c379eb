/*
 * Keeps the map of loaded bundles and supplies the name handling and lookups that the load
 * templates in the header build on. A load turns its folder path into a bundle key and its file
 * into an asset name, then searches the map. The templates lower-case the key before the search,
 * so a bundle must be registered under a lower-case name to be found.
 */
#include "app/AssetBundleLoader.h"

#include "app/AssetManager.h"
#include "engine/core/Template.h"

void AssetBundleLoader::Add(const std::string& bundleName, std::shared_ptr<engine::AssetBundle> bundle) {
    if (!bundle || hashBundle.count(bundleName)) return;
    hashBundle.emplace(bundleName, std::move(bundle));
}

bool AssetBundleLoader::IsContains(const std::string& bundleName) const { return hashBundle.count(bundleName) > 0; }

// Path "Icon/Hero" with name "small/a01" gives newPath "Icon_Hero" and newName "a01". A name
// ending in a slash, such as "small/", leaves an empty last piece and is kept whole.
void AssetBundleLoader::VerifyPath(const std::string& path, const std::string& name, std::string& newPath,
                                   std::string& newName) {
    size_t slash = name.rfind('/');
    std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    newName = last.empty() ? name : last;
    newPath = path;
    for (char& c : newPath)
        if (c == '/') c = '_';
}

std::string AssetBundleLoader::GetTypeOfFirstPath(RESOURCE_TYPE type) { return engine::EnumName(type); }

BundleMode AssetBundleLoader::mode() const { return mgr.mode(); }

engine::Ref<engine::Object> AssetBundleLoader::LoadAssetInstance(const std::string& path, const std::string& file) {
    engine::Ref<engine::Template> found = LoadAsset<engine::Template>(path, file);
    if (!found) return {};
    return engine::Instantiate(found);
}

engine::AssetBundle* AssetBundleLoader::FindBundle(const std::string& key) const {
    auto it = hashBundle.find(key);
    return it == hashBundle.end() ? nullptr : it->second.get();
}

bool AssetBundleLoader::UseBundleLoadLog() const { return mgr.useBundleLoadLog(); }

// The match is case-sensitive and LoadAssetRes passes a lower-cased key, so an entry spelled with
// capitals is not found.
bool AssetBundleLoader::IsListedInPatch(const std::string& key) const {
    return mgr.patchData.Get2Name(key) != nullptr;
}
