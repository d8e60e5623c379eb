#pragma once
// Built-in resources addressed by a path relative to the resource root: "/" separated, no
// extension, compared exactly. Sources: mounted disk folders (each file a TextAsset, read on
// first load) and assets registered from C++. The registry owns its assets.
#include "engine/core/Asset.h"
#include "engine/core/AsyncOp.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

template <class T>
class ResourceRequest;

class Resources {
public:
    // None when absent or of another type.
    template <class T>
    static Ref<T> Load(const std::string& path) {
        if (T* typed = dynamic_cast<T*>(Find(path, CouldBeText<T>()))) return Ref<T>(typed);
        return Ref<T>(dynamic_cast<T*>(Converted(path, typeid(T))));
    }
    // Loads of type T at a path that holds a text (a JSON file, say) give the converter's
    // asset, made once per path and kept beside the text. A null result is kept too, so a
    // converter's error line is written once.
    using Converter = std::function<std::unique_ptr<Asset>(const TextAsset& text, const std::string& path)>;
    template <class T>
    static void RegisterConverter(std::function<std::unique_ptr<T>(const TextAsset& text, const std::string& path)> convert) {
        SetConverter(typeid(T), [convert = std::move(convert)](const TextAsset& text, const std::string& path) -> std::unique_ptr<Asset> {
            return convert(text, path);
        });
    }

    // Every asset of type T in the folder and below ("" for all), ordered by path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(const std::string& folder) {
        std::vector<Ref<T>> found;
        for (engine::Asset* asset : FindAll(folder, CouldBeText<T>()))
            if (T* typed = dynamic_cast<T*>(asset)) found.emplace_back(typed);
        return found;
    }

    // Done in the asynchronous phase of the next frame.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
        auto request = std::make_shared<ResourceRequest<T>>(path);
        AsyncOps::Track(request);
        return request;
    }

    // Each file under diskFolder becomes a TextAsset at "<prefix>/<relative path without its
    // extension>", named by its file name without the extension. False (and an error line)
    // when the folder does not exist.
    static bool Mount(const std::string& diskFolder, const std::string& prefix);
    // Replaces whatever was at path (old handles read none).
    static Ref<Asset> Register(const std::string& path, std::unique_ptr<Asset> asset);
    template <class T>
    static Ref<T> Register(const std::string& path, std::unique_ptr<T> asset) {
        T* typed = asset.get();
        Register(path, std::unique_ptr<engine::Asset>(std::move(asset)));
        return Ref<T>(typed);
    }
    static bool Exists(const std::string& path);

    // Drops the text of a mounted file that a load read: its handles read none and the next
    // load reads the file again. Any other asset (registered, from a bundle, none) stays.
    static void UnloadAsset(const Ref<Asset>& asset);
    // Headless nothing is released; the call is counted. Done next frame.
    static AsyncOpPtr UnloadUnused();
    static int UnloadUnusedCount();

    // Keeps an asset alive, unaddressed, until Reset (a bundle unloaded without its assets).
    static void KeepAlive(std::unique_ptr<Asset> asset);

    // Bundles store references to registered builders (templates, controllers) by name; this
    // resolves them. Default: the asset registered at that path.
    using ReferenceResolver = std::function<Ref<Asset>(const std::string& name)>;
    static void SetReferenceResolver(ReferenceResolver resolver);
    static Ref<Asset> ResolveReference(const std::string& name);

    // Engine restart: drops every asset, mount and count (the reference resolver stays).
    static void Reset();

private:
    // Mounted files are read only when the requested type could be a TextAsset.
    template <class T>
    static constexpr bool CouldBeText() {
        return std::is_base_of_v<T, TextAsset>;
    }
    static Asset* Find(const std::string& path, bool readFiles);
    static void SetConverter(std::type_index type, Converter convert);
    static Asset* Converted(const std::string& path, std::type_index type);
    static std::vector<Asset*> FindAll(const std::string& folder, bool readFiles);
};

template <class T>
class ResourceRequest : public AsyncOp {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}
    // None until done, and when the load found nothing.
    Ref<T> Asset() const { return asset_; }

protected:
    void Step() override {
        asset_ = Resources::Load<T>(path_);
        Complete();
    }

private:
    std::string path_;
    Ref<T> asset_;
};

} // namespace engine
