#pragma once
// Templates: builders registered under a resource path that make an object tree; and
// instantiation, which deep-copies a tree (a template's prototype or a live object).
#include "engine/core/Asset.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Maps the objects and components of a copied tree to their copies.
class CloneContext {
public:
    void Add(const EngineObject* source, EngineObject* copy) { map_[source] = copy; }
    // A handle into the copied tree gives the copy; any other handle stays as it is.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return ref;
        const EngineObject* key = nullptr;
        if constexpr (std::is_base_of_v<EngineObject, T>)
            key = target;
        else
            key = dynamic_cast<const EngineObject*>(target);
        auto it = map_.find(key);
        if (it == map_.end()) return ref;
        if constexpr (std::is_base_of_v<EngineObject, T>)
            return Ref<T>(static_cast<T*>(it->second));
        else
            return Ref<T>(dynamic_cast<T*>(it->second));
    }
    template <class T>
    void RemapInPlace(Ref<T>& ref) const { ref = Remap(ref); }

private:
    std::unordered_map<const EngineObject*, EngineObject*> map_;
};

class Template : public Asset {
public:
    using Builder = std::function<void(const Ref<Object>& root)>;
    // A UI template's root has a RectTransform.
    Template(std::string name, Builder builder, bool uiRoot = false);
    ~Template() override;
    std::string TypeName() const override { return "Template"; }
    // The prototype, built on first use: inactive, outside every scene.
    Ref<Object> Prototype();

private:
    Builder builder_;
    bool uiRoot_;
    std::unique_ptr<Object> prototype_;
    bool built_ = false;
};

class Templates {
public:
    // Registers a template asset under a resource path (Resources::Load<Template>(path)).
    static Ref<Template> Register(const std::string& path, Template::Builder builder);
    // The same with a RectTransform root, for panels and other UI trees.
    static Ref<Template> RegisterUI(const std::string& path, Template::Builder builder);
};

// Deep copy: names (the root gets "(Clone)"), active flags, layers, tags, local transforms and
// every component through its Clone. Without a parent the root goes to the active scene with
// the source's local values as world values. Awake and OnEnable run after the copy.
Ref<Object> Instantiate(const Ref<Object>& source, const Ref<Object>& parent = {}, bool worldPositionStays = false);
Ref<Object> Instantiate(const Ref<Template>& source, const Ref<Object>& parent = {}, bool worldPositionStays = false);

class Instantiation {
public:
    static std::unique_ptr<Object> NewDetached(const std::string& name, bool ui);
    static std::unique_ptr<Object> CopyTree(const Object& source, CloneContext& context, bool isRoot);
};

} // namespace engine
