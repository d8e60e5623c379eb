/*
 * Implements scene handles, the build list and scene loading on top of World. A Scene holds just
 * an id and looks its data up on each use, so a handle to an unloaded scene becomes invalid and
 * does not dangle. Async loads and unloads are operations that do their work in Step, while
 * LoadNow works at once. Both ways of loading end in Activate, which builds the object tree with
 * Awake held back and then wakes it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct BuildEntry {
    std::string name;
    Scenes::Builder builder;
};

std::vector<BuildEntry>& BuildList() {
    static std::vector<BuildEntry> list;
    return list;
}

class UnloadOp : public AsyncOp {
public:
    explicit UnloadOp(int sceneId) : sceneId_(sceneId) {}
    void Step() override {
        World& world = World::Get();
        // Kept as an id because the scene may be gone by the time this step runs; the operation
        // then completes without unloading anything.
        if (SceneData* scene = world.SceneById(sceneId_)) world.UnloadScene(scene);
        Complete();
    }

private:
    int sceneId_;
};

} // namespace

// ---- Scene -------------------------------------------------------------------------------

SceneData* Scene::Data() const { return id_ ? World::Get().SceneById(id_) : nullptr; }

const std::string& Scene::Name() const {
    // Gives an invalid handle something to return by reference. For a valid one the reference
    // points into the scene's data and lasts no longer than that.
    static const std::string none;
    SceneData* d = Data();
    return d ? d->name : none;
}
int Scene::BuildIndex() const {
    SceneData* d = Data();
    return d ? d->buildIndex : -1;
}
bool Scene::IsLoaded() const {
    SceneData* d = Data();
    return d && d->loaded;
}
bool Scene::IsValid() const { return Data() != nullptr; }

std::vector<Ref<Object>> Scene::RootObjects() const {
    // A snapshot of references, so the caller can move or destroy roots while walking the result.
    std::vector<Ref<Object>> out;
    if (SceneData* d = Data())
        for (auto& r : d->roots) out.emplace_back(r.get());
    return out;
}
int Scene::RootCount() const {
    SceneData* d = Data();
    return d ? static_cast<int>(d->roots.size()) : 0;
}

// ---- build list --------------------------------------------------------------------------

int Scenes::Register(const std::string& name, Builder builder) {
    BuildList().push_back({name, std::move(builder)});
    return static_cast<int>(BuildList().size()) - 1;
}

void Scenes::ClearBuildList() { BuildList().clear(); }
int Scenes::BuildListCount() { return static_cast<int>(BuildList().size()); }

std::string Scenes::NameOfBuildIndex(int index) {
    if (index < 0 || index >= BuildListCount()) return {};
    return BuildList()[static_cast<size_t>(index)].name;
}

// The first match wins, so a name registered twice resolves to the lower index. Returns -1 for an
// unknown name.
int Scenes::IndexOf(const std::string& name) {
    auto& list = BuildList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

// ---- queries -----------------------------------------------------------------------------

Scene Scenes::ActiveScene() {
    SceneData* a = World::Get().active;
    return a ? Scene(a->id) : Scene();
}

bool Scenes::SetActiveScene(const Scene& scene) {
    SceneData* d = World::Get().SceneById(scene.Id());
    // The persistent scene can never be made active, nor can one that is not loaded.
    if (!d || !d->loaded || d->persistent) return false;
    World::Get().active = d;
    return true;
}

int Scenes::SceneCount() {
    int n = 0;
    for (auto& s : World::Get().scenes)
        if (!s->persistent) ++n;
    return n;
}

Scene Scenes::SceneAt(int index) {
    // n advances only past non-persistent scenes, because the && short-circuits. With persistent,
    // A, B in the list, index 1 passes A at n = 0 and returns B at n = 1. An index out of range
    // gives an invalid handle.
    int n = 0;
    for (auto& s : World::Get().scenes)
        if (!s->persistent && n++ == index) return Scene(s->id);
    return {};
}

Scene Scenes::GetSceneByName(const std::string& name) {
    // Unlike SceneAt, this does not skip the persistent scene.
    for (auto& s : World::Get().scenes)
        if (s->name == name) return Scene(s->id);
    return {};
}

Scene Scenes::Persistent() { return Scene(World::Get().Persistent()->id); }

void Scenes::MoveObjectToScene(const Ref<Object>& root, const Scene& scene) {
    Object* o = root.Get();
    SceneData* d = World::Get().SceneById(scene.Id());
    if (!o || !d) return;
    if (o->ParentRaw()) {
        Log::Error("only root objects can move to another scene");
        return;
    }
    World& world = World::Get();
    // Detach hands over ownership, which AddRoot then takes for the target scene. If nothing was
    // detached, nothing is added.
    auto owned = world.Detach(o);
    if (owned) world.AddRoot(std::move(owned), d);
}

// ---- loading -----------------------------------------------------------------------------

Scene Scenes::Activate(int buildIndex, LoadSceneMode mode) {
    World& world = World::Get();
    // Copied, not referenced, because the builder could change the build list while it runs. The
    // index is not checked here; callers must pass a valid one.
    const BuildEntry entry = BuildList()[static_cast<size_t>(buildIndex)];
    if (mode == LoadSceneMode::Single) {
        // Single mode unloads the old scenes before the new one is created, so their objects are
        // not there while the builder runs.
        for (SceneData* scene : world.FindOrder())
            if (!scene->persistent) world.UnloadScene(scene);
    }
    SceneData* scene = world.NewScene(entry.name, buildIndex);
    // Saved and restored, and suspendAwake is a counter and not a flag, so that a load started
    // inside a builder leaves the outer load's settings in place.
    SceneData* previousBuilding = world.building;
    world.building = scene;
    ++world.suspendAwake;
    if (entry.builder) Guarded("scene builder", [&] { return entry.name; }, entry.builder);
    --world.suspendAwake;
    world.building = previousBuilding;
    // An additive scene becomes active only when no other scene is.
    if (mode == LoadSceneMode::Single || !world.active) world.active = scene;
    // The tree is wired: now Awake and OnEnable in tree order.
    std::vector<Ref<Object>> roots;
    // References are collected first because Awake code may add or destroy roots. A root destroyed
    // before its turn is skipped, and one added meanwhile is not in this list.
    for (auto& r : scene->roots) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (Object* o = r.Get()) world.WakeTree(o);
    if (mode == LoadSceneMode::Single) TimeControl::MarkSceneLoad();
    return Scene(scene->id);
}

// With activation allowed, the first step prepares and activates in one go. Otherwise progress
// stays at 0.9 until activation is allowed and the frame has changed: prepared in frame 10 and
// allowed in frame 10, the scene activates in frame 11 at the earliest.
void SceneLoadOp::Step() {
    if (!prepared_) {
        prepared_ = true;
        preparedFrame_ = Time::FrameCount();
        SetProgress(0.9f);
        if (!allowActivation_) return;
    } else if (!allowActivation_ || preparedFrame_ == Time::FrameCount()) {
        return;
    }
    // Resolved again because the build list may have changed since the request. If the name is
    // gone, the operation still completes, with no scene loaded.
    int index = Scenes::IndexOf(name_);
    if (index >= 0) Scenes::Activate(index, mode_);
    Complete();
}

std::shared_ptr<SceneLoadOp> Scenes::LoadAsync(const std::string& name, LoadSceneMode mode) {
    if (IndexOf(name) < 0) {
        Log::Error("scene '" + name + "' is not in the build list");
        return nullptr;
    }
    // Nothing is built yet; the load happens when the tracked operation is stepped.
    auto op = std::make_shared<SceneLoadOp>();
    op->name_ = name;
    op->mode_ = mode;
    AsyncOps::Track(op);
    return op;
}

std::shared_ptr<SceneLoadOp> Scenes::LoadAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildListCount()) {
        Log::Error("scene '" + std::to_string(buildIndex) + "' is not in the build list");
        return nullptr;
    }
    return LoadAsync(NameOfBuildIndex(buildIndex), mode);
}

AsyncOpPtr Scenes::UnloadAsync(const std::string& name) {
    // Takes the first loaded match and skips the persistent scene. Returns null without an error
    // line when there is none.
    for (auto& s : World::Get().scenes)
        if (s->name == name && !s->persistent && s->loaded) {
            auto op = std::make_shared<UnloadOp>(s->id);
            AsyncOps::Track(op);
            return op;
        }
    return nullptr;
}

Scene Scenes::LoadNow(const std::string& name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("scene '" + name + "' is not in the build list");
        return {};
    }
    return Activate(index, mode);
}

Scene Scenes::LoadNow(int buildIndex, LoadSceneMode mode) {
    // This check is what keeps Activate's unchecked list access in range.
    if (buildIndex < 0 || buildIndex >= BuildListCount()) {
        Log::Error("scene '" + std::to_string(buildIndex) + "' is not in the build list");
        return {};
    }
    return Activate(buildIndex, mode);
}

} // namespace engine
