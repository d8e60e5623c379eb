/*
 * Implements the object tree: an object owns its components and children through unique_ptr, while
 * parent, owner and transform links are raw pointers back into that tree. Changes of structure or
 * active state are made here and then reported to World, which is asked to wake, disable or
 * destroy what they touch. Moving an object hands its unique_ptr from one list to another, so its
 * address stays the same. Callers hold Refs, which are resolved and tested for null at the point
 * of use.
 */
#include "engine/core/Object.h"

#include "engine/core/Activity.h"
#include "engine/core/Exception.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string_view>

namespace engine {

uint64_t LayerChanges::changes = 0;

// ---- Component ---------------------------------------------------------------------------

// Handlers are not copied: they are bound to the original's state. A copy of the same type is
// called in the same passes.
Component::Component(const Component& other) : EngineObject(other), enabled_(other.enabled_), passes_(other.passes_) {}

// Also runs for a component that was never registered, such as a second transform turned away by
// AddComponentInstance, so Unregister has to accept those.
Component::~Component() { World::Get().Unregister(this); }

Ref<Object> Component::gameObject() const { return Ref<Object>(owner_); }
Ref<Transform> Component::transform() const { return owner_ ? owner_->transform() : Ref<Transform>(); }

const std::string& Component::Name() const {
    // Gives a component without an owner something lasting to return a reference to.
    static const std::string none;
    return owner_ ? owner_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before World is called, so code run by waking or disabling already sees the new value.
    // On an inactive or unattached component only the flag and the activity notice remain.
    enabled_ = enabled;
    Activity::Changed();
    if (!owner_ || !owner_->ActiveInHierarchy() || markedForDestroy_) return;
    if (enabled)
        World::Get().WakeComponent(this);
    else
        World::Get().DisableComponent(this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

// A name may be registered more than once; ReceiveMessage then runs all its handlers in order of
// registration.
void Component::Handle(const std::string& name, MessageHandler handler) {
    handlers_.emplace_back(name, std::move(handler));
}

bool Component::HandlesMessage(const std::string& name) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](auto& h) { return h.first == name; });
}

void Component::ReceiveMessage(const std::string& name, const std::string& arg) {
    // Copy: a handler may register more.
    auto handlers = handlers_;
    for (auto& handler : handlers)
        if (handler.first == name)
            Guarded("message handler", [&] { return ObjectPath(owner_); }, [&] { handler.second(arg); });
}

// The base refuses, so a component type can be cloned only if it overrides this.
std::unique_ptr<Component> Component::Clone(CloneContext&) const {
    throw InvalidOperationException("component on '" + Name() + "' cannot be cloned");
}

// ---- Object ------------------------------------------------------------------------------

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children first, then components, so nothing refers to a freed parent.
    children_.clear();
    components_.clear();
}

Object* Object::New(const std::string& name, bool ui) {
    World& world = World::Get();
    auto owned = std::unique_ptr<Object>(new Object(name));
    Object* raw = owned.get();
    // The object joins a scene before it gets its transform, because adding a component may wake
    // it at once. From here World's side owns it and raw is only a view.
    world.AddRoot(std::move(owned), world.TargetSceneForCreate());
    if (ui)
        raw->AddComponentInstance(std::make_unique<RectTransform>());
    else
        raw->AddComponentInstance(std::make_unique<Transform>());
    return raw;
}

Ref<Object> Object::Create(const std::string& name) { return Ref<Object>(New(name, false)); }
Ref<Object> Object::CreateUI(const std::string& name) { return Ref<Object>(New(name, true)); }

void Object::Destroy(const Ref<Object>& object) {
    if (Object* o = object.Get()) World::Get().MarkForDestroy(o);
}

void Object::Destroy(const Ref<Component>& component) {
    if (Component* c = component.Get()) World::Get().MarkForDestroy(c);
}

void Object::DestroyImmediate(const Ref<Object>& object) {
    if (Object* o = object.Get()) World::Get().DestroyNow(o);
}

void Object::DestroyImmediate(const Ref<Component>& component) {
    Component* c = component.Get();
    if (!c) return;
    // The object keeps a raw pointer to its transform and other code reaches it through that, so
    // the two must end together.
    if (c == c->owner_->transform_) {
        Log::Error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    World::Get().DestroyNow(c);
}

// Takes ownership and returns the component that is in place afterwards, which is not always the
// one passed in. The owner is set first and registration comes before waking, so woken code finds
// the component fully attached.
Component* Object::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Life-cycle flags start afresh whatever state the instance arrived in. One added to an object
    // already marked for destruction inherits the mark and is not woken.
    raw->awake_ = raw->started_ = raw->live_ = false;
    raw->markedForDestroy_ = markedForDestroy_;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        if (transform_) {
            // The new component is freed on return and the existing transform is handed back, so
            // callers must go on with the returned pointer.
            Log::Error("object '" + name_ + "' already has a transform");
            return transform_;
        }
        transform_ = t;
    }
    components_.push_back(std::move(component));
    TreeChanged();
    World& world = World::Get();
    world.Register(raw);
    if (activeInHierarchy_ && world.suspendAwake == 0 && !markedForDestroy_) world.WakeComponent(raw);
    return raw;
}

Ref<Transform> Object::transform() const { return Ref<Transform>(transform_); }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().RefreshActive(this);
}

// Raises the version of this object and of each ancestor: a change on Hand in Body/Arm/Hand also
// shows on Arm and Body, so a holder of a subtree need compare only the number at its top.
void Object::TreeChanged() {
    ++treeChanges_;
    for (Object* o = this; o; o = o->parent_) ++o->treeVersion_;
}

int Object::SceneId() const { return scene_ ? scene_->id : 0; }

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexOutOfRangeException("child index out of range");
    return Ref<Object>(children_[static_cast<size_t>(index)].get());
}

// A null parent makes the object a root. The order matters: reject cycles, record the pose,
// detach, attach, and only then tell the transform and refresh the active state, so both see the
// final place in the tree.
void Object::SetParent(const Ref<Object>& parentRef, bool worldPositionStays) {
    Object* parent = parentRef.Get();
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
    // cycle would make the subtree own itself, cut off from any scene.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("cannot parent '" + name_ + "' under its own descendant");
            return;
        }
    World& world = World::Get();
    TransformPose pose;
    // Must be taken while the old parent chain is still in place, since OnParentChanged needs it
    // to keep the world position.
    if (transform_) pose = transform_->CapturePose();
    std::unique_ptr<Object> owned = world.Detach(this);
    if (!owned) return;  // a prototype outside every scene keeps its place
    if (parent) {
        parent_ = parent;
        // The whole subtree has to follow, as the new parent may be in another scene.
        World::SetSceneRecursive(this, parent->scene_);
        parent->children_.push_back(std::move(owned));
        parent->TreeChanged();
    } else {
        world.AddRoot(std::move(owned), scene_ ? scene_ : world.TargetSceneForCreate());
    }
    if (transform_) transform_->OnParentChanged(pose, worldPositionStays);
    world.RefreshActive(this);
}

int Object::SiblingIndex() const {
    // With neither parent nor scene, the object's own children stand in as a list that cannot
    // contain it, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots : nullptr);
    if (!list) return;
    int current = SiblingIndex();
    // Clamped to the list: among three siblings, 10 becomes 2 and -1 becomes 0.
    int target = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (current == target) return;
    // Moved out first, because erasing a slot that still owned the object would destroy it. The
    // target is the index after removal: moving A to 2 in A, B, C, D leaves B, C, D, then gives B,
    // C, A, D.
    std::unique_ptr<Object> owned = std::move((*list)[static_cast<size_t>(current)]);
    list->erase(list->begin() + current);
    list->insert(list->begin() + target, std::move(owned));
    TreeChanged();
    if (transform_) transform_->OnSiblingOrderChanged();
}

void Object::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(Ref<Object>(), true);
}

// Matches one path segment per level against direct children, inactive ones included. The first
// child with the name is taken and there is no backtracking: with two children named Arm,
// "Arm/Hand" looks only in the first.
Ref<Object> Object::FindChild(const std::string& path) const {
    const Object* current = this;
    size_t start = 0;
    while (current) {
        size_t slash = path.find('/', start);
        const std::string_view part =
            std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return {};
        if (slash == std::string::npos) return Ref<Object>(const_cast<Object*>(next));
        current = next;
        start = slash + 1;
    }
    return {};
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// A plain name is searched depth first through active objects, and an inactive one hides its whole
// branch. With a slash, the first segment must name an active root and the rest is resolved by
// FindChild.
Ref<Object> Object::Find(const std::string& nameOrPath) {
    World& world = World::Get();
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    std::string rootName = nameOrPath.substr(0, nameOrPath.find('/'));
    std::function<Object*(Object*)> walk = [&](Object* o) -> Object* {
        if (!o->activeInHierarchy_) return nullptr;
        if (o->name_ == nameOrPath) return o;
        for (auto& child : o->children_)
            if (Object* found = walk(child.get())) return found;
        return nullptr;
    };
    for (SceneData* scene : world.FindOrder())
        for (auto& root : scene->roots) {
            if (isPath) {
                if (root->name_ != rootName || !root->activeInHierarchy_) continue;
                // For "A/B/C" the root name is "A", so skipping its length plus the slash leaves
                // "B/C".
                Ref<Object> found = root->FindChild(nameOrPath.substr(rootName.size() + 1));
                // FindChild ignores the active state, so it is tested here; on failure the search
                // goes on to later roots of the same name.
                if (found && found->activeInHierarchy_) return found;
            } else if (Object* found = walk(root.get())) {
                return Ref<Object>(found);
            }
        }
    return {};
}

// A false from visit ends the whole walk, across scenes too. The visitor must not add or remove
// objects or components, since the live lists are being iterated.
void Object::VisitLoaded(bool includeInactive, const std::function<bool(Component*)>& visit) {
    std::function<bool(const Object&)> walk = [&](const Object& o) {
        // True means "carry on": the inactive branch is skipped but its siblings are still
        // visited.
        if (!includeInactive && !o.activeInHierarchy_) return true;
        for (const auto& c : o.components_)
            if (!visit(c.get())) return false;
        for (const auto& child : o.children_)
            if (!walk(*child)) return false;
        return true;
    };
    for (SceneData* scene : World::Get().FindOrder())
        for (const auto& root : scene->roots)
            if (!walk(*root)) return;
}

void Object::KeepAcrossLoads(const Ref<Object>& object) {
    Object* o = object.Get();
    if (!o) return;
    if (o->parent_) {
        Log::Warning("KeepAcrossLoads only applies to root objects; applied to the root of '" + o->name_ + "'");
        // Only roots can change scene on their own, so the entire tree above a child moves with
        // it.
        o = o->Root();
    }
    World& world = World::Get();
    if (o->scene_ == world.Persistent()) return;
    std::unique_ptr<Object> owned = world.Detach(o);
    if (owned) world.AddRoot(std::move(owned), world.Persistent());
}

void Object::SendMessage(const std::string& name, const std::string& arg) {
    // Refs are gathered first and resolved again before each call, so a handler may destroy
    // components that come later. Components added meanwhile do not get this message.
    std::vector<Ref<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.Get()) c->ReceiveMessage(name, arg);
}

} // namespace engine
