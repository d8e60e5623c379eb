/*
 * Builds template prototypes on first use and turns a prototype or a live object into a new object
 * tree. Instantiate copies the tree while awakening is suspended, runs the OnCloned hooks, puts
 * the root into a scene and under its parent, and only then wakes it. A CloneContext travels
 * through one such copy: CopyTree fills its map from source to copy, and the handles recorded
 * meanwhile are then pointed through that map. Sprites still waiting for an atlas are requested
 * last.
 */
#include "engine/core/Template.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteAtlasManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

// A null copy is entered on purpose: handles to that source then become none in the copy instead
// of still pointing at the original.
void CloneContext::Add(const EngineObject* source, EngineObject* copy) {
    map_[source] = copy;
    if (copy) copies_.insert(copy);
}

void CloneContext::RemapRecorded(const detail::HandleRecorder& recorder) {
    for (RefBase* handle : recorder.Recorded()) {
        const EngineObject* target = handle->Target();
        if (!target) continue;
        if (auto it = map_.find(target); it != map_.end()) {
            handle->Retarget(it->second);
        } else if (SpriteAtlasManager::IsStandIn(target)) {
            if (Ref<Sprite> bound = SpriteAtlasManager::Resolve(target))
                handle->Retarget(bound.Get());
            else
                waitingSprites_.push_back(handle);
        }
    }
}

void CloneContext::BindLateSprites() {
    if (waitingSprites_.empty()) return;
    // Tags are gathered without repeats before any request, so ten waiting sprites of one atlas
    // raise one request.
    std::vector<std::string> tags;
    for (RefBase* handle : waitingSprites_) {
        const std::string& tag = SpriteAtlasManager::StandInTag(handle->Target());
        if (!SpriteAtlasManager::IsRegistered(tag) && std::find(tags.begin(), tags.end(), tag) == tags.end())
            tags.push_back(tag);
    }
    for (const std::string& tag : tags) SpriteAtlasManager::Request(tag);
    for (RefBase* handle : waitingSprites_)
        if (Ref<Sprite> bound = SpriteAtlasManager::Resolve(handle->Target())) handle->Retarget(bound.Get());
    waitingSprites_.clear();
}

Template::Template(std::string name, Builder builder, bool uiRoot)
    : Asset(std::move(name)), builder_(std::move(builder)), uiRoot_(uiRoot) {}

Template::~Template() = default;

Ref<Object> Template::Prototype() {
    if (built_) return Ref<Object>(prototype_.get());
    // Set before the builder runs, so a builder that asks for its own prototype gets the root
    // under construction instead of starting another build. A failed builder is not run a second
    // time either.
    built_ = true;
    World& world = World::Get();
    prototype_ = Instantiation::NewDetached(Name(), uiRoot_);
    // Stray objects the builder forgets to parent land in a scratch scene and are dropped.
    SceneData* scratch = world.NewScene("(template " + Name() + ")", -1);
    // The previous value is put back afterwards because builds can nest: a builder may instantiate
    // another template whose prototype is not built yet. suspendAwake is a counter for the same
    // reason.
    SceneData* previousBuilding = world.building;
    world.building = scratch;
    ++world.suspendAwake;
    Ref<Object> root(prototype_.get());
    if (builder_) Guarded("template builder", [&] { return Name(); }, [&] { builder_(root); });
    --world.suspendAwake;
    world.building = previousBuilding;
    if (!scratch->roots.empty())
        Log::Error("template '" + Name() + "' left " + std::to_string(scratch->roots.size()) +
                   " object(s) outside its root; they were dropped");
    scratch->roots.clear();
    world.RemoveScene(scratch);
    return root;
}

namespace {
Ref<Template> RegisterTemplate(const std::string& path, Template::Builder builder, bool uiRoot) {
    // The name is the part after the last slash: "UI/Shop" gives "Shop". Without a slash, npos + 1
    // wraps to 0 and the whole path is the name.
    auto name = path.substr(path.find_last_of('/') + 1);
    return Resources::Register<Template>(path, std::make_unique<Template>(name, std::move(builder), uiRoot));
}
} // namespace

Ref<Template> Templates::Register(const std::string& path, Template::Builder builder) {
    return RegisterTemplate(path, std::move(builder), false);
}

Ref<Template> Templates::RegisterUI(const std::string& path, Template::Builder builder) {
    return RegisterTemplate(path, std::move(builder), true);
}

std::unique_ptr<Object> Instantiation::NewDetached(const std::string& name, bool ui) {
    auto object = std::unique_ptr<Object>(new Object(name));
    object->activeInHierarchy_ = false;
    if (ui)
        object->AddComponentInstance(std::make_unique<RectTransform>());
    else
        object->AddComponentInstance(std::make_unique<Transform>());
    return object;
}

// Copies an object, then its components, then its children, entering each pair in the context.
// Handles in the result still point at the source until they are remapped. The copy stays inactive
// in the hierarchy until Instantiate refreshes it.
std::unique_ptr<Object> Instantiation::CopyTree(const Object& source, CloneContext& context, bool isRoot) {
    auto copy = std::unique_ptr<Object>(new Object(isRoot ? source.Name() + "(Clone)" : source.Name()));
    copy->activeSelf_ = source.activeSelf_;
    copy->activeInHierarchy_ = false;
    copy->tag = source.tag;
    copy->layer = source.layer;
    context.Add(&source, copy.get());
    for (const auto& component : source.components_) {
        std::unique_ptr<Component> cloned = component->Clone(context);
        // A component whose Clone gives null is left out of the copy and gets no entry in the map.
        if (!cloned) continue;
        // typeid compares the dynamic types. A handle typed for the source's class must not be
        // pointed at an object of another class, so a mismatch is mapped to null, though the
        // component itself is still added.
        const bool sameType = typeid(*cloned) == typeid(*component);
        if (!sameType)
            Log::Error("a component of '" + source.Path() + "' was cloned as another type; handles to it read none");
        context.Add(component.get(), sameType ? cloned.get() : nullptr);
        copy->AddComponentInstance(std::move(cloned));
    }
    for (const auto& child : source.children_) {
        std::unique_ptr<Object> childCopy = CopyTree(*child, context, false);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<Object> Instantiation::Copy(const Object& source, CloneContext& context) {
    std::unique_ptr<Object> copy;
    {
        detail::HandleRecorder recorder;
        copy = CopyTree(source, context, true);
        // Remapping waits for the whole tree, since a handle may point at an object or component
        // that is copied later than its holder.
        context.RemapRecorded(recorder);
    }
    // Outside the recording: atlas handlers are free to build and keep handles of their own.
    context.BindLateSprites();
    return copy;
}

namespace {

// Runs from parent to children, after all handles have been remapped, so a hook sees the finished
// copy. Each hook has its own failure boundary.
void RunClonedHooks(Object& object, CloneContext& context) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        Guarded("OnCloned", [&] { return object.Path(); }, [&] { c->OnCloned(context); });
    }
    for (int i = 0; i < object.ChildCount(); ++i) RunClonedHooks(*object.ChildRaw(i), context);
}

} // namespace

Ref<Object> Instantiate(const Ref<Object>& sourceRef, const Ref<Object>& parent, bool worldPositionStays) {
    const Object* source = sourceRef.Get();
    if (!source) {
        Log::Error("Instantiate: the source is none");
        return {};
    }
    World& world = World::Get();
    CloneContext context;
    ++world.suspendAwake;
    std::unique_ptr<Object> copy;
    bool ok = Guarded("instantiate", [&] { return source->Path(); },
                      [&] { copy = Instantiation::Copy(*source, context); });
    if (ok) RunClonedHooks(*copy, context);
    --world.suspendAwake;
    if (!ok || !copy) return {};
    // The tree enters the scene as a root first and is moved under its parent afterwards; active
    // state is worked out once its final place is known.
    Object* raw = world.AddRoot(std::move(copy), world.TargetSceneForCreate());
    Ref<Object> result(raw);
    if (parent) raw->SetParent(parent, worldPositionStays);
    world.RefreshActive(raw);
    // Inside a template builder or another running copy the counter is above zero, and the tree is
    // not woken here.
    if (result && world.suspendAwake == 0) world.WakeTree(raw);
    return result;
}

Ref<Object> Instantiate(const Ref<Template>& source, const Ref<Object>& parent, bool worldPositionStays) {
    Template* t = source.Get();
    if (!t) {
        Log::Error("Instantiate: the template is none");
        return {};
    }
    // The first call builds the prototype. It is then copied like any object, so a template "Shop"
    // yields "Shop(Clone)".
    return Instantiate(t->Prototype(), parent, worldPositionStays);
}

} // namespace engine
