#pragma once
// Scene objects and their components. The world owns every object (a scene owns its roots, an
// object its children and components); game code keeps weak handles.
#include "engine/core/Counted.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class Component;
class Transform;
class CloneContext;
struct SceneData;

// A message handler registered by name (animation events, native messages).
using MessageHandler = std::function<void(const std::string& arg)>;

// The update passes, as bits: a component is called only in those its type overrides.
enum class Pass : uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4, Gui = 8 };
constexpr uint8_t kEveryPass = 15;

class Component : public EngineObject {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    Ref<Object> gameObject() const;
    Object* Owner() const { return owner_; }
    Ref<Transform> transform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    // Runs OnDisable / OnEnable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnGui() {}

    // Named message handlers, called by SendMessage in component order.
    void Handle(const std::string& name, MessageHandler handler);
    bool HandlesMessage(const std::string& name) const;
    void ReceiveMessage(const std::string& name, const std::string& arg);

    // A copy for instantiation; the default refuses (a component that can be cloned says so).
    // Handles the copy holds are pointed into the copied tree by the engine afterwards.
    virtual std::unique_ptr<Component> Clone(CloneContext& context) const;
    // After the whole tree is copied and its handles remapped: drop what a copy must not share.
    virtual void OnCloned(CloneContext&) {}

    // Whether the component takes part in the update passes (transforms and colliders don't).
    virtual bool ReceivesCallbacks() const { return true; }
    // Lifecycle state, read by the loop and tests.
    bool IsAwake() const { return awake_; }
    bool IsStarted() const { return started_; }
    bool IsMarkedForDestroy() const { return markedForDestroy_; }
    bool IsLive() const { return live_; }
    // The passes that call it (Pass bits): those its type overrides when added by type or
    // copied from such a one, every pass otherwise.
    uint8_t Passes() const { return passes_; }

private:
    friend class Object;
    friend class World;
    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and no OnDisable since
    bool markedForDestroy_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    uint8_t passes_ = kEveryPass;
    int callbackIndex_ = -1;
    int passIndex_[4] = {-1, -1, -1, -1};
    std::vector<std::pair<std::string, MessageHandler>> handlers_;
};

namespace detail {
// Whether T takes the callback from Component as it is (an override anywhere between, or one out
// of reach, counts as its own).
template <class T> concept InheritsFixedUpdate = requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; };
template <class T> concept InheritsUpdate = requires { { &T::Update } -> std::same_as<void (Component::*)()>; };
template <class T> concept InheritsLateUpdate = requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; };
template <class T> concept InheritsOnGui = requires { { &T::OnGui } -> std::same_as<void (Component::*)()>; };

template <class T> constexpr uint8_t PassesOf() {
    return static_cast<uint8_t>((InheritsFixedUpdate<T> ? 0 : static_cast<int>(Pass::FixedUpdate)) |
                                (InheritsUpdate<T> ? 0 : static_cast<int>(Pass::Update)) |
                                (InheritsLateUpdate<T> ? 0 : static_cast<int>(Pass::LateUpdate)) |
                                (InheritsOnGui<T> ? 0 : static_cast<int>(Pass::Gui)));
}
} // namespace detail

// Helper for components that clone by copy construction.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone(CloneContext&) const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// The count of every object's layer changes.
struct LayerChanges {
    static uint64_t changes;
};

class Object final : public EngineObject {
public:
    // Into the active scene, or into the scene being built.
    static Ref<Object> Create(const std::string& name);
    // With a RectTransform.
    static Ref<Object> CreateUI(const std::string& name);
    // Marks for destruction at the next destruction point.
    static void Destroy(const Ref<Object>& object);
    static void Destroy(const Ref<Component>& component);
    static void DestroyImmediate(const Ref<Object>& object);
    static void DestroyImmediate(const Ref<Component>& component);
    // The first object active in the hierarchy with that name, or a root path "A/B".
    static Ref<Object> Find(const std::string& nameOrPath);
    // The first component of type T (or derived, or implementing T) on an object active in the
    // hierarchy, over the loaded scenes in load order with the persistent scene last, each in
    // tree order (components in the order added).
    template <class T> static Ref<T> FindFirstOfType();
    // Every such component in that order; those of inactive objects too when asked.
    template <class T> static std::vector<Ref<T>> FindAllOfType(bool includeInactive = false);
    static void KeepAcrossLoads(const Ref<Object>& object);

    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    std::string tag = "Untagged";
    Counted<int, LayerChanges> layer = 0;

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsMarkedForDestroy() const { return markedForDestroy_; }
    // The scene this object lives in (none for template prototypes).
    int SceneId() const;
    SceneData* Scene() const { return scene_; }

    Ref<Object> Parent() const { return Ref<Object>(parent_); }
    Object* ParentRaw() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> Child(int index) const;
    Object* ChildRaw(int index) const { return children_[static_cast<size_t>(index)].get(); }
    void SetParent(const Ref<Object>& parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();
    // A direct child by name, or a path "A/B/C"; inactive children included.
    Ref<Object> FindChild(const std::string& path) const;
    Object* Root();
    // "Root/Child/Leaf".
    std::string Path() const;
    // Moves on whenever the subtree gains, loses or reorders an object or a component, or an
    // object in it is activated or deactivated: what a cache gathered below compares it.
    uint64_t TreeVersion() const { return treeVersion_; }
    // Moves on whenever an object or a component is added, removed or reordered anywhere (an
    // activation moves the object's tree version and Activity instead).
    static uint64_t TreeChanges() { return treeChanges_; }

    Ref<Transform> transform() const;
    Transform* TransformRaw() const { return transform_; }

    template <class T> Ref<T> AddComponent();
    template <class T> Ref<T> GetComponent() const;
    template <class T> std::vector<Ref<T>> GetComponents() const;
    template <class T> bool TryGetComponent(Ref<T>& out) const {
        out = GetComponent<T>();
        return static_cast<bool>(out);
    }
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // The same, appended to `out`.
    template <class T> void GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive = false) const;
    template <class T> Ref<T> GetComponentInParent() const;

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int i) const { return components_[static_cast<size_t>(i)].get(); }
    // Adds an already built component (instantiation, custom factories).
    Component* AddComponentInstance(std::unique_ptr<Component> component);

    // Calls the handlers of that name on the object's components, in component order.
    void SendMessage(const std::string& name, const std::string& arg = {});

private:
    friend class World;
    friend class Component;
    friend class Scenes;
    friend class Templates;
    friend class Instantiation;
    explicit Object(std::string name);
    static Object* New(const std::string& name, bool ui);
    // Moves the tree version of this object and every object above it on.
    void TreeChanged();
    // The components of the loaded scenes in find order, until visit returns false.
    static void VisitLoaded(bool includeInactive, const std::function<bool(Component*)>& visit);

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool markedForDestroy_ = false;
    bool destroying_ = false;
    Object* parent_ = nullptr;
    SceneData* scene_ = nullptr;
    Transform* transform_ = nullptr;
    uint64_t treeVersion_ = 0;
    static inline uint64_t treeChanges_ = 0;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- template members -------------------------------------------------------------------

template <class T>
Ref<T> Object::AddComponent() {
    auto component = std::make_unique<T>();
    static_cast<Component*>(component.get())->passes_ = detail::PassesOf<T>();
    auto* added = AddComponentInstance(std::move(component));
    return Ref<T>(static_cast<T*>(added));
}

template <class T>
Ref<T> Object::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
    return out;
}

template <class T>
Ref<T> Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return {};
    if (auto found = GetComponent<T>()) return found;
    for (const auto& child : children_)
        if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return {};
}

// Pre-order: this object's components, then each child's subtree.
template <class T>
void Object::GetComponentsInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <class T>
Ref<T> Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto found = o->GetComponent<T>()) return found;
    return {};
}

template <class T>
Ref<T> Object::FindFirstOfType() {
    Ref<T> found;
    VisitLoaded(false, [&found](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) found = Ref<T>(t);
        return !found;
    });
    return found;
}

template <class T>
std::vector<Ref<T>> Object::FindAllOfType(bool includeInactive) {
    std::vector<Ref<T>> out;
    VisitLoaded(includeInactive, [&out](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.emplace_back(t);
        return true;
    });
    return out;
}

template <class T> Ref<T> Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> std::vector<Ref<T>> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> Ref<T> Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

// The components of type T in an object's subtree as GetComponentsInChildren finds them (objects
// active in the hierarchy), gathered again only after the subtree changed. A copy starts empty.
template <class T>
class ComponentsBelow {
public:
    ComponentsBelow() = default;
    ComponentsBelow(const ComponentsBelow&) {}
    ComponentsBelow& operator=(const ComponentsBelow&) {
        root_ = {};
        items_.clear();
        return *this;
    }

    const std::vector<Ref<T>>& Of(const Object& root) {
        if (root_.Get() != &root || root.TreeVersion() != version_) {
            items_.clear();
            root.GetComponentsInChildren(items_);
            root_ = Ref<Object>(const_cast<Object*>(&root));
            version_ = root.TreeVersion();
        }
        return items_;
    }

private:
    Ref<Object> root_;
    uint64_t version_ = 0;
    std::vector<Ref<T>> items_;
};

} // namespace engine
