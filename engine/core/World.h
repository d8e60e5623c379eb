#pragma once
// The engine's object world: loaded scenes, the update lists and the pending destructions.
// Internal to the engine; game code goes through Object, Scenes and the loop.
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SceneData {
    int id = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool persistent = false;
    std::vector<std::unique_ptr<Object>> roots;
};

class World {
public:
    static World& Get();
    // Destroys everything (no callbacks) and starts empty, with the persistent scene.
    void Reset();
    // Destroys everything with callbacks, persistent scene included (quit, shutdown).
    void Shutdown();

    // ---- scenes
    std::vector<std::unique_ptr<SceneData>> scenes;  // load order, persistent last
    SceneData* active = nullptr;
    SceneData* building = nullptr;
    SceneData* Persistent() const { return persistent_; }
    SceneData* SceneById(int id) const;
    SceneData* NewScene(const std::string& name, int buildIndex);
    void RemoveScene(SceneData* scene);
    // Destroys the scene's objects at once (with callbacks) and removes the scene.
    void UnloadScene(SceneData* scene);
    void DestroyRoots(SceneData* scene);
    // Scenes in find order: load order, persistent last.
    std::vector<SceneData*> FindOrder() const;
    SceneData* TargetSceneForCreate() const { return building ? building : active; }

    // ---- lifecycle
    // While > 0, new components wait for an explicit wake of their tree (builders, cloning).
    int suspendAwake = 0;
    void Register(Component* component);
    void Unregister(Component* component);
    // Awake (once) and OnEnable for the components of `root`'s subtree that are active in
    // the hierarchy, in tree order.
    void WakeTree(Object* root);
    void WakeComponent(Component* component);
    void DisableComponent(Component* component);
    // Applies an active-in-hierarchy change to a subtree after SetActive or reparenting.
    void RefreshActive(Object* root);

    // ---- passes
    void StartPass();
    void FixedUpdatePass();
    void UpdatePass();
    void LateUpdatePass();
    void GuiPass();
    // Application notices to every enabled component active in the hierarchy.
    void Broadcast(const std::function<void(Component&)>& call, const char* boundary);

    // ---- destruction
    void MarkForDestroy(Object* object);
    void MarkForDestroy(Component* component);
    void DestroyNow(Object* object);
    void DestroyNow(Component* component);
    // Runs the pending destructions, including those made while running them.
    void DestroyPending();
    size_t PendingDestroyCount() const { return pendingObjects_.size() + pendingComponents_.size(); }

    // Components with callbacks in creation order (nulls where destroyed).
    const std::vector<Component*>& CallbackComponents() const { return callbacks_; }

    // Detaches `object` from its parent or scene root list and gives up ownership.
    std::unique_ptr<Object> Detach(Object* object);
    // Adds an owned object as a root of `scene`.
    Object* AddRoot(std::unique_ptr<Object> object, SceneData* scene);
    static void SetSceneRecursive(Object* object, SceneData* scene);

    ~World();

private:
    World();
    SceneData* persistent_ = nullptr;
    int nextSceneId_ = 1;
    std::vector<Component*> callbacks_;
    size_t nullCallbacks_ = 0;
    // Per pass (FixedUpdate, Update, LateUpdate, OnGui): the callback components it calls.
    struct PassList {
        std::vector<Component*> components;
        size_t nulls = 0;
    };
    PassList passes_[4];
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    bool shuttingDown_ = false;
    // RefreshActive's lists, one set per nesting depth.
    struct ActiveScratch {
        ActiveScratch() {
            wentDown.reserve(256);
            wentUp.reserve(256);
            comps.reserve(256);
        }
        std::vector<Ref<Object>> wentDown, wentUp;
        std::vector<Ref<Component>> comps;
    };
    std::vector<std::unique_ptr<ActiveScratch>> activeScratch_;
    size_t activeDepth_ = 0;
    void ApplyActive(Object* o, bool above, ActiveScratch& scratch);

    template <class Fn>
    void RunPass(std::vector<Component*>& list, const char* boundary, bool needStarted, Fn&& call);
    void CompactCallbacks();
    void CompactPass(int pass);
    void CollectTree(Object* root, std::vector<Object*>& out);
};

// "Root/Child/Leaf" of an object, for failure reports.
std::string ObjectPath(const Object* object);

} // namespace engine
