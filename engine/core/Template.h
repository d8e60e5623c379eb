#pragma once
// Templates: builders registered under a resource path that make an object tree; and
// instantiation, which deep-copies a tree (a template's prototype or a live object).
#include "engine/core/Asset.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Maps the objects and components of a copied tree to their copies. Instantiation records
// every handle built while the tree is copied (component copies, containers of handles,
// captured listeners) and points those into the copy afterwards: a handle to a copied object
// gives its copy, any other handle stays as it is. Components need no code of their own.
class CloneContext {
public:
    void Add(const EngineObject* source, EngineObject* copy);
    // Whether the handle's target is one of the copies made by this instantiation.
    template <class T>
    bool IsCopy(const Ref<T>& ref) const {
        return copies_.contains(ref.Target());
    }

private:
    friend class Instantiation;
    std::unordered_map<const EngineObject*, EngineObject*> map_;
    std::unordered_set<const EngineObject*> copies_;
    // Handles to late-bound sprites whose atlas is not registered yet.
    std::vector<RefBase*> waitingSprites_;
    // Points the recorded handles into the copy.
    void RemapRecorded(const detail::HandleRecorder& recorder);
    // Asks for the atlases the waiting sprites need, then binds those that came.
    void BindLateSprites();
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
    bool Built() const { return built_; }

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
// every component through its Clone, with handles remapped into the copy (CloneContext). A
// late-bound sprite whose atlas is not registered raises SpriteAtlasManager's AtlasRequested,
// and the copy gets the atlas's own sprite when one is given. Without a parent the root goes to the active scene with
// the source's local values as world values. Awake and OnEnable run after the copy.
Ref<Object> Instantiate(const Ref<Object>& source, const Ref<Object>& parent = {}, bool worldPositionStays = false);
Ref<Object> Instantiate(const Ref<Template>& source, const Ref<Object>& parent = {}, bool worldPositionStays = false);

class Instantiation {
public:
    static std::unique_ptr<Object> NewDetached(const std::string& name, bool ui);
    static std::unique_ptr<Object> CopyTree(const Object& source, CloneContext& context, bool isRoot);
    // CopyTree of a root with the copy's handles pointed into it and its late sprites bound.
    static std::unique_ptr<Object> Copy(const Object& source, CloneContext& context);
};

} // namespace engine
