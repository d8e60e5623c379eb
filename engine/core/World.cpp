#include "engine/core/World.h"

#include "engine/core/Activity.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

std::string ObjectPath(const Object* object) { return object ? object->Path() : std::string(); }

World& World::Get() {
    static World world;
    return world;
}

World::World() { Reset(); }

World::~World() {
    shuttingDown_ = true;
    scenes.clear();
}

void World::Reset() {
    shuttingDown_ = true;
    // Owned objects go without callbacks; their components unregister as they are freed.
    scenes.clear();
    shuttingDown_ = false;
    callbacks_.clear();
    nullCallbacks_ = 0;
    for (PassList& pass : passes_) {
        pass.components.clear();
        pass.nulls = 0;
    }
    startQueue_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    active = nullptr;
    building = nullptr;
    suspendAwake = 0;
    persistent_ = NewScene("DontDestroyOnLoad", -1);
    persistent_->persistent = true;
}

void World::Shutdown() {
    for (SceneData* scene : FindOrder()) DestroyRoots(scene);
    Reset();
}

void World::DestroyRoots(SceneData* scene) {
    std::vector<Ref<Object>> roots;
    for (auto& root : scene->roots) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root) DestroyNow(root.Get());
}

void World::UnloadScene(SceneData* scene) {
    DestroyRoots(scene);
    scene->loaded = false;
    RemoveScene(scene);
}

SceneData* World::SceneById(int id) const {
    for (auto& s : scenes)
        if (s->id == id) return s.get();
    return nullptr;
}

SceneData* World::NewScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->id = nextSceneId_++;
    scene->name = name;
    scene->buildIndex = buildIndex;
    scene->loaded = true;
    SceneData* raw = scene.get();
    // The persistent scene stays last.
    auto at = scenes.end();
    if (!scenes.empty() && scenes.back()->persistent) at = scenes.end() - 1;
    scenes.insert(at, std::move(scene));
    return raw;
}

void World::RemoveScene(SceneData* scene) {
    if (!scene || scene->persistent) return;
    if (building == scene) building = nullptr;
    std::erase_if(scenes, [scene](const std::unique_ptr<SceneData>& s) { return s.get() == scene; });
    if (active == scene) {
        active = nullptr;
        for (auto& s : scenes)
            if (!s->persistent) {
                active = s.get();
                break;
            }
    }
}

std::vector<SceneData*> World::FindOrder() const {
    std::vector<SceneData*> order;
    for (auto& s : scenes) order.push_back(s.get());
    return order;
}

// ---- registration ------------------------------------------------------------------------

void World::Register(Component* component) {
    if (!component->ReceivesCallbacks()) return;
    component->callbackIndex_ = static_cast<int>(callbacks_.size());
    callbacks_.push_back(component);
    for (int pass = 0; pass < 4; ++pass) {
        if (!(component->passes_ & (1 << pass))) continue;
        component->passIndex_[pass] = static_cast<int>(passes_[pass].components.size());
        passes_[pass].components.push_back(component);
    }
}

void World::Unregister(Component* component) {
    if (component->callbackIndex_ < 0) return;
    auto index = static_cast<size_t>(component->callbackIndex_);
    if (index < callbacks_.size() && callbacks_[index] == component) {
        callbacks_[index] = nullptr;
        ++nullCallbacks_;
    }
    component->callbackIndex_ = -1;
    for (int pass = 0; pass < 4; ++pass) {
        const int at = component->passIndex_[pass];
        component->passIndex_[pass] = -1;
        std::vector<Component*>& list = passes_[pass].components;
        if (at < 0 || static_cast<size_t>(at) >= list.size() || list[static_cast<size_t>(at)] != component) continue;
        list[static_cast<size_t>(at)] = nullptr;
        ++passes_[pass].nulls;
    }
}

void World::CompactPass(int pass) {
    PassList& list = passes_[pass];
    if (list.nulls == 0) return;
    size_t out = 0;
    for (Component* c : list.components) {
        if (!c) continue;
        c->passIndex_[pass] = static_cast<int>(out);
        list.components[out++] = c;
    }
    list.components.resize(out);
    list.nulls = 0;
}

void World::CompactCallbacks() {
    if (nullCallbacks_ == 0) return;
    size_t out = 0;
    for (Component* c : callbacks_) {
        if (!c) continue;
        c->callbackIndex_ = static_cast<int>(out);
        callbacks_[out++] = c;
    }
    callbacks_.resize(out);
    nullCallbacks_ = 0;
}

// ---- activation --------------------------------------------------------------------------

void World::CollectTree(Object* root, std::vector<Object*>& out) {
    out.push_back(root);
    for (auto& child : root->children_) CollectTree(child.get(), out);
}

void World::WakeComponent(Component* c) {
    Object* owner = c->owner_;
    Ref<Component> ref(c);
    if (!c->awake_) {
        c->awake_ = true;
        Guarded("Awake", [&] { return ObjectPath(owner); }, [&] { c->Awake(); });
        if (!ref) return;
    }
    if (c->enabled_ && !c->live_ && !c->markedForDestroy_ && c->owner_->activeInHierarchy_) {
        c->live_ = true;
        Guarded("OnEnable", [&] { return ObjectPath(owner); }, [&] { c->OnEnable(); });
        if (!ref) return;
        if (!c->started_ && !c->startQueued_ && c->ReceivesCallbacks()) {
            c->startQueued_ = true;
            startQueue_.push_back(ref);
        }
    }
}

void World::WakeTree(Object* root) {
    if (suspendAwake > 0) return;
    std::vector<Object*> objects;
    CollectTree(root, objects);
    std::vector<Ref<Component>> pending;
    for (Object* o : objects) {
        if (!o->activeInHierarchy_) continue;
        for (auto& c : o->components_)
            if (!c->awake_ || (c->enabled_ && !c->live_)) pending.emplace_back(c.get());
    }
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c || !c->owner_->activeInHierarchy_ || c->markedForDestroy_) continue;
        WakeComponent(c);
    }
}

void World::DisableComponent(Component* c) {
    if (!c->live_) return;
    c->live_ = false;
    Guarded("OnDisable", [&] { return ObjectPath(c->owner_); }, [&] { c->OnDisable(); });
}

void World::ApplyActive(Object* o, bool above, ActiveScratch& scratch) {
    const bool now = above && o->activeSelf_;
    if (now != o->activeInHierarchy_) {
        (now ? scratch.wentUp : scratch.wentDown).emplace_back(o);
        ++o->treeVersion_;
        Activity::Changed();
    }
    o->activeInHierarchy_ = now;
    for (auto& child : o->children_) ApplyActive(child.get(), now, scratch);
}

void World::RefreshActive(Object* root) {
    // A tree outside every scene (a template prototype) is never active in the hierarchy.
    const bool parentActive = root->parent_ ? root->parent_->activeInHierarchy_ : root->scene_ != nullptr;
    // The callbacks below may switch objects again: each nesting depth keeps its own lists, which
    // keep their room from one call to the next.
    if (activeDepth_ == activeScratch_.size()) activeScratch_.push_back(std::make_unique<ActiveScratch>());
    ActiveScratch& scratch = *activeScratch_[activeDepth_];
    struct Depth {
        World& world;
        ActiveScratch& scratch;
        ~Depth() {
            scratch.wentDown.clear();
            scratch.wentUp.clear();
            scratch.comps.clear();
            --world.activeDepth_;
        }
    } depth{*this, scratch};
    ++activeDepth_;
    // New hierarchy flags first, then the callbacks of the components whose state changed.
    ApplyActive(root, parentActive, scratch);
    if ((!scratch.wentUp.empty() || !scratch.wentDown.empty()) && root->parent_) root->parent_->TreeChanged();
    for (auto& ref : scratch.wentDown) {
        Object* o = ref.Get();
        if (!o) continue;
        scratch.comps.clear();
        for (auto& c : o->components_) scratch.comps.emplace_back(c.get());
        for (auto& cref : scratch.comps)
            if (Component* c = cref.Get()) {
                DisableComponent(c);
                StopAllRoutines(cref);
            }
    }
    if (!scratch.wentUp.empty() && suspendAwake == 0) {
        scratch.comps.clear();
        for (auto& ref : scratch.wentUp)
            if (Object* o = ref.Get())
                for (auto& c : o->components_) scratch.comps.emplace_back(c.get());
        for (auto& cref : scratch.comps) {
            Component* c = cref.Get();
            if (c && c->owner_->activeInHierarchy_ && !c->markedForDestroy_) WakeComponent(c);
        }
    }
}

// ---- passes ------------------------------------------------------------------------------

void World::StartPass() {
    if (startQueue_.empty()) return;
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->markedForDestroy_) continue;
        if (!c->live_) continue;  // queued again when enabled
        c->started_ = true;
        Guarded("Start", [&] { return ObjectPath(c->owner_); }, [&] { c->Start(); });
    }
}

template <class Fn>
void World::RunPass(std::vector<Component*>& list, const char* boundary, bool needStarted, Fn&& call) {
    // Components added during the pass wait for the next one.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || !c->live_ || c->markedForDestroy_ || (needStarted && !c->started_)) continue;
        try {
            call(*c);
        } catch (...) {
            detail::ReportFailure(boundary, ObjectPath(c->owner_), std::current_exception());
        }
    }
}

void World::FixedUpdatePass() {
    CompactPass(0);
    RunPass(passes_[0].components, "FixedUpdate", true, [](Component& c) { c.FixedUpdate(); });
}
void World::UpdatePass() {
    CompactCallbacks();
    CompactPass(1);
    RunPass(passes_[1].components, "Update", true, [](Component& c) { c.Update(); });
}
void World::LateUpdatePass() {
    CompactPass(2);
    RunPass(passes_[2].components, "LateUpdate", true, [](Component& c) { c.LateUpdate(); });
}
void World::GuiPass() {
    CompactPass(3);
    RunPass(passes_[3].components, "OnGUI", false, [](Component& c) { c.OnGui(); });
}

void World::Broadcast(const std::function<void(Component&)>& call, const char* boundary) {
    CompactCallbacks();
    RunPass(callbacks_, boundary, false, call);
}

// ---- destruction -------------------------------------------------------------------------

void World::MarkForDestroy(Object* object) {
    if (!object || object->markedForDestroy_) return;
    std::vector<Object*> objects;
    CollectTree(object, objects);
    for (Object* o : objects) {
        o->markedForDestroy_ = true;
        for (auto& c : o->components_) c->markedForDestroy_ = true;
    }
    Activity::Changed();
    pendingObjects_.emplace_back(object);
}

void World::MarkForDestroy(Component* component) {
    if (!component || component->markedForDestroy_) return;
    if (component == component->owner_->transform_) {
        Log::Error("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    component->markedForDestroy_ = true;
    Activity::Changed();
    pendingComponents_.emplace_back(component);
}

std::unique_ptr<Object> World::Detach(Object* object) {
    auto take = [object](std::vector<std::unique_ptr<Object>>& list) -> std::unique_ptr<Object> {
        auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
        if (it == list.end()) return nullptr;
        std::unique_ptr<Object> owned = std::move(*it);
        list.erase(it);
        return owned;
    };
    std::unique_ptr<Object> owned;
    if (object->parent_) object->parent_->TreeChanged();
    if (object->parent_)
        owned = take(object->parent_->children_);
    else if (object->scene_)
        owned = take(object->scene_->roots);
    object->parent_ = nullptr;
    return owned;
}

Object* World::AddRoot(std::unique_ptr<Object> object, SceneData* scene) {
    Object* raw = object.get();
    SetSceneRecursive(raw, scene);
    raw->parent_ = nullptr;
    if (scene) scene->roots.push_back(std::move(object));
    return raw;
}

void World::SetSceneRecursive(Object* object, SceneData* scene) {
    object->scene_ = scene;
    for (auto& child : object->children_) SetSceneRecursive(child.get(), scene);
}

void World::DestroyNow(Object* object) {
    if (!object || object->destroying_) return;
    std::vector<Object*> objects;
    CollectTree(object, objects);
    std::vector<Ref<Object>> refs;
    for (Object* o : objects) {
        o->destroying_ = true;
        o->markedForDestroy_ = true;
        refs.emplace_back(o);
    }
    Activity::Changed();
    // OnDisable across the tree, then OnDestroy, parent before children.
    for (auto& ref : refs)
        if (Object* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                c->markedForDestroy_ = true;
                DisableComponent(c);
            }
    for (auto& ref : refs)
        if (Object* o = ref.Get())
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->awake_ && !c->destroyed_) {
                    c->destroyed_ = true;
                    Guarded("OnDestroy", [&] { return ObjectPath(o); }, [&] { c->OnDestroy(); });
                }
            }
    for (auto& ref : refs)
        if (Object* o = ref.Get()) {
            for (auto& c : o->components_) {
                StopAllRoutines(Ref<Component>(c.get()));
                c->InvalidateHandles();
            }
            o->InvalidateHandles();
        }
    std::unique_ptr<Object> owned = Detach(object);
    // A prototype or detached object has no owner list: it is freed by whoever holds it.
    owned.reset();
}

void World::DestroyNow(Component* c) {
    if (!c || c->destroyed_) return;
    Object* owner = c->owner_;
    c->markedForDestroy_ = true;
    Activity::Changed();
    DisableComponent(c);
    if (c->awake_) {
        c->destroyed_ = true;
        Guarded("OnDestroy", [&] { return ObjectPath(owner); }, [&] { c->OnDestroy(); });
    }
    c->destroyed_ = true;
    StopAllRoutines(Ref<Component>(c));
    c->InvalidateHandles();
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        list.erase(it);
        owner->TreeChanged();
    }
}

void World::DestroyPending() {
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyNow(c);
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& ref : objects)
            if (Object* o = ref.Get()) DestroyNow(o);
    }
}

} // namespace engine
