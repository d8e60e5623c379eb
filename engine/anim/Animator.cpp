/*
 * Runs animator controllers: for each layer it keeps a current state and, during a transition, a
 * next one, and advances them with the frame time. UpdateAll and Update lead to Step, which takes
 * every layer in turn through state changes, time and events, curves, update callbacks, root
 * motion and IK. Setters and play requests only store values or a pending change; the next pass of
 * StepChanges acts on them. Callbacks may destroy the animator, so the step methods return false
 * once that has happened and the caller must then leave without touching a member. While a step
 * runs, a new controller or a rebind is put off to its end, because layers, layout and behaviours
 * are in use.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Crc32.h"
#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;

// Normalised times within this of a mark count as reaching it.
constexpr double Tolerance = 1e-4;

// The enabled animators, sorted by instance id. A static inside a function exists from its first
// use, whatever the start-up order of the program's files.
std::vector<Ref<Animator>>& Live() {
    static std::vector<Ref<Animator>> live;
    return live;
}

// Gives Parameters() something to return by reference when no controller is bound.
const std::vector<AnimatorControllerParameter>& NoParameters() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}

// How many machines, from the layer's root down, two chains of enclosing machines share.
size_t CommonDepth(const std::vector<int>& a, const std::vector<int>& b) {
    // For example [0, 2, 5] and [0, 2, 7] share 2 machines. Begin and Complete use this to leave
    // the shared ones alone.
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

} // namespace

// ---- binding -------------------------------------------------------------------------------

Animator::Animator(const Animator& other)
    : Cloneable<Animator>(other), applyRootMotion(other.applyRootMotion), speed(other.speed) {
    // Only the settings and the controller are copied. Binding anew gives the copy its own
    // behaviours, default parameters and default states, not the other animator's progress.
    SetController(other.controller_);
}

Animator::~Animator() = default;

int Animator::StringToHash(const std::string& text) {
    // The checksum is recast to a signed int, so a hash may be negative. FindState compares it
    // with the hashes stored in the states.
    return static_cast<int>(Crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
}

const AnimatorController* Animator::Definition() const {
    // Asks the controller for its definition at this moment, whereas definition_ is the one the
    // layers and values were built for. The two can part when a controller or definition is
    // changed or destroyed.
    const RuntimeAnimatorController* controller = controller_.Get();
    return controller ? controller->Definition() : nullptr;
}

bool Animator::IsCurrent() const {
    const AnimatorController* definition = Definition();
    return definition && definition == definition_.Get();
}

const AnimatorController* Animator::Bound() const { return definition_.Get(); }

// Brings the binding up to date and tells whether there is a usable one. Binding resets parameters
// and layers, so it happens only when the definition really differs.
bool Animator::Sync() {
    // Behaviours being called stay alive until the update ends; the next one rebinds.
    const AnimatorController* definition = Definition();
    if (updating_ || definition == definition_.Get()) return definition && definition == definition_.Get();
    Bind();
    return IsCurrent();
}

void Animator::SetController(Ref<RuntimeAnimatorController> controller) {
    // A callback is running on the present controller's data. The new one is just remembered, the
    // last call winning, and Step sets it when the layers are done.
    if (updating_) {
        nextController_ = controller;
        controllerAfterUpdate_ = true;
        return;
    }
    controller_ = controller;
    Bind();
}

std::string Animator::PathText() const { return Owner() ? Owner()->Path() : std::string(); }

// Builds everything that depends on the definition: the behaviour instances and their layout, then
// parameters, layers and clips through Rebind. With no definition it leaves all of these empty.
void Animator::Bind() {
    behaviours_.clear();
    layout_.reset();
    const AnimatorController* definition = Definition();
    definition_ = Ref<const AnimatorController>(definition);
    // These marks describe the previous definition and must not vouch for the new one.
    clipsVersion_ = -1;
    checkedChanges_ = 0;
    if (!definition) {
        layers_.clear();
        values_.clear();
        ++valuesVersion_;
        clips_.clear();
        return;
    }
    layout_ = definition->BehaviourLayout();
    const auto& entries = definition->BehaviourEntries();
    behaviours_.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const StateBehaviours::Kind* kind = layout_->kinds[i];
        // A missing kind leaves an empty slot instead of shortening the list, so indexes keep
        // matching the definition's entries.
        if (!kind) continue;
        behaviours_[i] = StateBehaviours::Create(*kind);
        StateBehaviour* raw = behaviours_[i].get();
        Guarded("ReadFields", [&] { return PathText(); }, [&] { raw->ReadFields(entries[i].fields); });
    }
    Rebind();
}

// Keeps clips_ parallel to the definition's clip numbers, asking the controller so that its
// replacements count. The list is fetched again when the version, the count or a destroyed clip
// shows that it is stale.
void Animator::RefreshClips(const AnimatorController& definition) {
    const RuntimeAnimatorController* controller = controller_.Get();
    int version = controller->ClipsVersion();
    // A clip gone (a replacement destroyed) leaves the version as it was but not the answer.
    auto gone = [](const Ref<AnimationClip>& clip) { return clip.RawGeneration() != 0 && !clip; };
    if (version == clipsVersion_ && clips_.size() == static_cast<size_t>(definition.ClipCount()) &&
        std::none_of(clips_.begin(), clips_.end(), gone))
        return;
    clipsVersion_ = version;
    clips_.clear();
    for (int i = 0; i < definition.ClipCount(); ++i) clips_.push_back(controller->ClipFor(i));
}

// Puts the bound definition back to its start: default parameters, default states, no transition
// and no pending request. Inside a step it is only noted and done at the end.
void Animator::Rebind() {
    if (updating_) {
        rebindAfterUpdate_ = true;
        return;
    }
    deltaPosition_ = Vector3();
    deltaRotation_ = Quaternion::identity;
    const AnimatorController* definition = IsCurrent() ? Bound() : nullptr;
    if (!definition) return;
    // values_ has one entry per parameter in the definition's order, so one index serves both
    // lists.
    values_.clear();
    for (const AnimatorControllerParameter& p : definition->Parameters())
        values_.push_back(ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool});
    ++valuesVersion_;
    layers_.assign(definition->Layers().size(), Layer());
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorControllerLayer& layer = definition->Layers()[l];
        // The default state comes from the layer's root machine; states are numbered across the
        // whole definition, not per layer.
        layers_[l].current.state = definition->Machines()[static_cast<size_t>(layer.rootMachine)].defaultState;
    }
    RefreshClips(*definition);
}

void Animator::OnEnable() {
    // Enabling again starts over from the defaults. The first enabling does not, as the binding is
    // still fresh then.
    if (wasDisabled_) Rebind();
    wasDisabled_ = false;
    auto& live = Live();
    Ref<Animator> self(this);
    // Dead handles must go first: they have no id to compare and would upset the sorted order that
    // the search below relies on.
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<Animator>& a) { return !a; }), live.end());
    auto at = std::lower_bound(live.begin(), live.end(), InstanceId(), [](const Ref<Animator>& a, int id) {
        return a.Get() && a->InstanceId() < id;
    });
    // Inserting by id makes the update order independent of the order of enabling: with 3 and 9 in
    // the list, 5 goes between them.
    live.insert(at, self);
}

void Animator::OnDisable() {
    wasDisabled_ = true;
    auto& live = Live();
    Ref<Animator> self(this);
    live.erase(std::remove_if(live.begin(), live.end(), [&](const Ref<Animator>& a) { return !a || a == self; }), live.end());
}

// Walks a copy of the list, because callbacks may enable, disable or destroy animators and so
// change the list itself. Each handle is checked just before its step: one destroyed or disabled
// by an earlier animator is skipped, and one enabled meanwhile waits for the next pass.
void Animator::UpdateAll(float deltaTime) {
    // A copy, in the storage of the one before (taken out while in use).
    static std::vector<Ref<Animator>> spare;
    std::vector<Ref<Animator>> animators;
    animators.swap(spare);
    animators.assign(Live().begin(), Live().end());
    for (const Ref<Animator>& animator : animators)
        if (Animator* a = animator.Get(); a && a->IsActiveAndEnabled()) a->Step(deltaTime * a->speed);
    spare.swap(animators);
}

void Animator::ResetAll() { Live().clear(); }

void Animator::Update(float deltaTime) {
    if (!IsActiveAndEnabled()) return;
    // A callback asking for an update would step layers that are already half-way through one.
    if (updating_) {
        Log::Warning(Format("Animator '{0}': Update inside its own update is ignored", PathText()));
        return;
    }
    Step(deltaTime * speed);
}

// ---- parameters ----------------------------------------------------------------------------

const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    return IsCurrent() ? Bound()->Parameters() : NoParameters();
}

// Shared by the setters and getters. Returns the index into values_, or -1 after a warning that
// names the calling operation. `orTrigger` lets GetBool read a trigger, which is stored as a bool
// as well.
int Animator::FindParameter(std::string_view name, const char* op, Type type, bool orTrigger) const {
    int index = IsCurrent() ? Bound()->FindParameter(name) : -1;
    if (index < 0 || static_cast<size_t>(index) >= values_.size()) {
        Log::Warning(Format("Animator '{0}': {1}: no parameter '{2}'", PathText(), op, name));
        return -1;
    }
    Type actual = Bound()->Parameters()[static_cast<size_t>(index)].type;
    if (actual != type && !(orTrigger && actual == Type::Trigger)) {
        Log::Warning(Format("Animator '{0}': {1}: parameter '{2}' is a {3}", PathText(), op, name, actual));
        return -1;
    }
    return index;
}

// Values set on a disabled animator would be lost anyway, since enabling it again restores the
// defaults.
bool Animator::CanSet(const char* op, std::string_view name) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(Format("Animator '{0}': {1}('{2}') ignored: the animator is not active and enabled", PathText(), op, name));
    return false;
}

void Animator::SetTrigger(std::string_view name) {
    if (!CanSet("SetTrigger", name) || !Sync()) return;
    if (int i = FindParameter(name, "SetTrigger", Type::Trigger); i >= 0) {
        // The trigger stays set over any number of steps until a transition that uses it fires or
        // it is reset.
        values_[static_cast<size_t>(i)].b = true;
        // Wakes the any-state check in StepChanges, which is skipped while this number and the
        // current state stay the same. Any write to values_ that leaves it out could go unnoticed
        // there.
        ++valuesVersion_;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (!CanSet("ResetTrigger", name) || !Sync()) return;
    if (int i = FindParameter(name, "ResetTrigger", Type::Trigger); i >= 0) {
        values_[static_cast<size_t>(i)].b = false;
        ++valuesVersion_;
    }
}

void Animator::ResetTriggers() {
    if (!CanSet("ResetTriggers", {}) || !Sync()) return;
    const std::vector<AnimatorControllerParameter>& parameters = Bound()->Parameters();
    bool reset = false;
    for (size_t i = 0; i < parameters.size() && i < values_.size(); ++i)
        if (parameters[i].type == Type::Trigger) {
            values_[i].b = false;
            reset = true;
        }
    if (reset) ++valuesVersion_;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!CanSet("SetBool", name) || !Sync()) return;
    if (int i = FindParameter(name, "SetBool", Type::Bool); i >= 0) {
        values_[static_cast<size_t>(i)].b = value;
        // Counts up even if the value is the same as before, which costs no more than one extra
        // check.
        ++valuesVersion_;
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (!CanSet("SetInteger", name) || !Sync()) return;
    if (int i = FindParameter(name, "SetInteger", Type::Int); i >= 0) {
        values_[static_cast<size_t>(i)].i = value;
        ++valuesVersion_;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!CanSet("SetFloat", name) || !Sync()) return;
    if (int i = FindParameter(name, "SetFloat", Type::Float); i >= 0) {
        values_[static_cast<size_t>(i)].f = value;
        ++valuesVersion_;
    }
}

// Getters do not bind: if the controller's definition has changed since, they warn and return
// false or 0 until a setter, a play request or a step has rebound it.
bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, "GetBool", Type::Bool, true);
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

int Animator::GetInteger(std::string_view name) const {
    int i = FindParameter(name, "GetInteger", Type::Int);
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int i = FindParameter(name, "GetFloat", Type::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

// ---- states --------------------------------------------------------------------------------

AnimationClip* Animator::ClipOf(int state) const {
    int clip = Bound()->States()[static_cast<size_t>(state)].clip;
    return clip >= 0 && static_cast<size_t>(clip) < clips_.size() ? clips_[static_cast<size_t>(clip)].Get() : nullptr;
}

float Animator::LengthOf(int state) const {
    const AnimationClip* clip = ClipOf(state);
    // Without a clip a state counts as one second long, so its normalised time still runs and exit
    // times still come.
    return clip ? clip->length() : 1.0f;
}

float Animator::SpeedOf(int state) const {
    const AnimatorState& s = Bound()->States()[static_cast<size_t>(state)];
    // The parameter multiplies the state's own speed: 2 with a parameter of 0.5 plays at 1. A
    // negative product runs the time backwards.
    return s.speedParameter >= 0 ? s.speed * values_[static_cast<size_t>(s.speedParameter)].f : s.speed;
}

bool Animator::LoopOf(int state) const {
    const AnimatorState& s = Bound()->States()[static_cast<size_t>(state)];
    // A setting of 0 or more on the state overrides the clip; a negative one leaves the choice to
    // it.
    if (s.loop >= 0) return s.loop == 1;
    const AnimationClip* clip = ClipOf(state);
    return clip && clip->isLooping();
}

// Makes a snapshot for callbacks and queries; a slot without a state gives the default one. The
// normalised time is not wrapped, so 2.25 means a quarter into the third loop.
AnimatorStateInfo Animator::Info(const Playing& playing) const {
    AnimatorStateInfo info;
    if (playing.state < 0) return info;
    const AnimatorState& s = Bound()->States()[static_cast<size_t>(playing.state)];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.normalizedTime = static_cast<float>(playing.time);
    // LengthOf, SpeedOf and LoopOf, with the clip looked up once.
    const AnimationClip* clip = ClipOf(playing.state);
    info.length = clip ? clip->length() : 1.0f;
    info.speed = s.speedParameter >= 0 ? s.speed * values_[static_cast<size_t>(s.speedParameter)].f : s.speed;
    info.loop = s.loop >= 0 ? s.loop == 1 : clip && clip->isLooping();
    return info;
}

// Zero without a valid binding, so the range checks of the layer queries also keep them from
// reading stale layers.
int Animator::layerCount() const { return IsCurrent() ? static_cast<int>(layers_.size()) : 0; }

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[static_cast<size_t>(layer)].inTransition) return {};
    return Info(layers_[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

// A layer below 0 searches all of them, and the first match in the definition's order wins.
int Animator::FindState(int hash, int layer, bool byName) const {
    const auto& states = Bound()->States();
    for (size_t s = 0; s < states.size(); ++s) {
        if (layer >= 0 && states[s].layer != layer) continue;
        if ((byName ? states[s].shortNameHash : states[s].fullPathHash) == hash) return static_cast<int>(s);
    }
    return -1;
}

// Tries the text as a full path, then with a layer's name in front, then as a short name. "Run" in
// a layer "Base" is thus found as "Base.Run" before any state merely called Run is considered.
int Animator::ResolveState(const std::string& state, int layer) const {
    int found = FindState(StringToHash(state), layer, false);
    const auto& layers = Bound()->Layers();
    for (size_t l = 0; found < 0 && l < layers.size(); ++l)
        if (layer < 0 || static_cast<size_t>(layer) == l)
            found = FindState(StringToHash(layers[l].name + "." + state), static_cast<int>(l), false);
    return found >= 0 ? found : FindState(StringToHash(state), layer, true);
}

// A hash cannot be given a layer prefix, so only the full path and the short name are tried.
int Animator::ResolveState(int hash, int layer) const {
    int found = FindState(hash, layer, false);
    return found >= 0 ? found : FindState(hash, layer, true);
}

// Stores the request and nothing more; StepChanges carries it out. A second request for the same
// layer before that replaces the first.
void Animator::Request(int state, int layer, const std::string& what, float normalizedTime, float seconds, bool offsetIsSeconds) {
    if (state < 0) {
        Log::Warning(Format("Animator '{0}': no state '{1}' in layer {2}", PathText(), what, layer));
        return;
    }
    // The layer is taken from the state found, because the one asked for may be -1.
    Change& change = layers_[static_cast<size_t>(Bound()->States()[static_cast<size_t>(state)].layer)].change;
    change.pending = true;
    change.state = state;
    // State times are normalised, so an offset in seconds is divided by the length: 0.4 s into a
    // clip of 0.8 s starts at 0.5.
    float start = offsetIsSeconds ? normalizedTime / LengthOf(state) : normalizedTime;
    change.normalizedTime = std::isfinite(start) ? start : 0.0f;
    // A negative or non-finite duration becomes 0, which Begin completes at once.
    change.seconds = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

bool Animator::CanPlay(const char* op, const std::string& state, int layer) {
    if (!Sync()) {
        Log::Warning(Format("Animator '{0}': {1}('{2}') without a controller", PathText(), op, state));
        return false;
    }
    // -1 is allowed and means any layer.
    if (layer < -1 || layer >= layerCount()) {
        Log::Warning(Format("Animator '{0}': {1}('{2}') on layer {3}, which does not exist", PathText(), op, state, layer));
        return false;
    }
    return true;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (CanPlay("Play", state, layer)) Request(ResolveState(state, layer), layer, state, normalizedTime, 0, false);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const std::string what = std::to_string(stateHash);
    if (CanPlay("Play", what, layer)) Request(ResolveState(stateHash, layer), layer, what, normalizedTime, 0, false);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float fixedTransitionDuration, int layer, float fixedTimeOffset) {
    if (CanPlay("CrossFadeInFixedTime", state, layer))
        Request(ResolveState(state, layer), layer, state, fixedTimeOffset, fixedTransitionDuration, true);
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer, float fixedTimeOffset) {
    const std::string what = std::to_string(stateHash);
    if (CanPlay("CrossFadeInFixedTime", what, layer))
        Request(ResolveState(stateHash, layer), layer, what, fixedTimeOffset, fixedTransitionDuration, true);
}

// ---- the update ----------------------------------------------------------------------------

template <class Fn>
bool Animator::CallEach(const Ref<Animator>& self, StateBehaviourLayout::Run run, const char* boundary, Fn&& fn) {
    // The animator keeps its layout alive: nothing of either is read once a call destroyed it.
    const uint32_t* entries = layout_->entries.data();
    // The run is a range within the layout's entries, and those in turn are indexes into
    // behaviours_.
    for (uint32_t i = run.begin; i < run.end; ++i) {
        StateBehaviour* behaviour = behaviours_[entries[i]].get();
        // The path is asked for through the handle, because the animator may be gone by the time
        // it is needed.
        Guarded(boundary, [&] { return self ? self->Owner()->Path() : std::string(); }, [&] { fn(*behaviour); });
        // From here on `this` may be destroyed; false tells every caller up to Step to return at
        // once.
        if (!self) return false;
    }
    return true;
}

// Carries out one update with a time already scaled by the speed. True also covers a step that had
// nothing to do; false means that a callback destroyed the animator.
bool Animator::Step(float deltaTime) {
    if (updating_) return true;
    // The definition and the clips can only have changed with a controller or a handle.
    const uint64_t changes = RuntimeAnimatorController::ChangeCount();
    const uint64_t invalidations = EngineObject::InvalidationCount();
    if (changes != checkedChanges_ || invalidations != checkedInvalidations_) {
        // The two counters are not stored on this path, so an animator without a usable controller
        // tries again at its next step.
        if (!Sync()) return true;
        RefreshClips(*Bound());
        checkedChanges_ = changes;
        checkedInvalidations_ = invalidations;
    }
    // An infinite or undefined time, for instance from such a speed, would spoil the state times
    // for good; it counts as no time passing.
    if (!std::isfinite(deltaTime)) deltaTime = 0;
    // Until this is cleared, SetController, Rebind and Sync leave layers_, layout_ and behaviours_
    // alone, so references into them survive the callbacks below.
    updating_ = true;
    deltaPosition_ = Vector3();
    deltaRotation_ = Quaternion::identity;
    Transform* transform = Owner()->TransformRaw();
    rootPosition_ = transform->position();
    rootRotation_ = transform->rotation();
    bool bodyReset = false;
    // A layer goes through all its stages before the next one starts, so curves of a higher layer
    // overwrite those of a lower one.
    for (size_t l = 0; l < layers_.size(); ++l) {
        const int layer = static_cast<int>(l);
        if (!StepChanges(layer, deltaTime) || !Advance(layer, deltaTime)) return false;
        // The pose comes before the update callbacks, so these see the animated objects and can
        // adjust them.
        SamplePose(layer);
        if (!StateUpdates(layer) || !RootMotionStep(layer) || !IKStep(layer, bodyReset)) return false;
    }
    // No layer reference is in use any more, so what callbacks asked for meanwhile can be applied.
    updating_ = false;
    if (controllerAfterUpdate_) {
        controllerAfterUpdate_ = false;
        SetController(nextController_);
        nextController_ = {};
    } else if (rebindAfterUpdate_) {
        rebindAfterUpdate_ = false;
        Rebind();
    }
    return true;
}

// Decides what the layer plays next, in order of rank: first entry, a pending request, a running
// transition, any-state transitions, then those of the current state. At most one new transition
// begins per step.
bool Animator::StepChanges(int layer, float deltaTime) {
    Layer& r = layers_[static_cast<size_t>(layer)];
    const AnimatorController& definition = *Bound();
    if (!r.entered) {
        r.entered = true;
        // A request made before the first step replaces the default state outright: that state is
        // never entered, and the fade time has no effect.
        if (r.change.pending) {
            r.current = Playing{r.change.state, r.change.normalizedTime, true};
            r.change.pending = false;
        }
        Ref<Animator> self(this);
        const AnimatorState& state = definition.States()[static_cast<size_t>(r.current.state)];
        // Enclosing machines are entered from the outermost inwards, and the state last.
        for (int m : state.machines) {
            const int hash = definition.Machines()[static_cast<size_t>(m)].pathHash;
            if (!CallEach(self, layout_->machines[static_cast<size_t>(m)], "OnStateMachineEnter",
                          [&](StateBehaviour& b) { b.OnStateMachineEnter(*this, hash); }))
                return false;
        }
        const AnimatorStateInfo info = Info(r.current);
        return CallEach(self, layout_->states[static_cast<size_t>(r.current.state)], "OnStateEnter",
                        [&](StateBehaviour& b) { b.OnStateEnter(*this, info, layer); });
    }
    if (r.change.pending) {
        const Change change = r.change;
        // Cleared before any callback runs, so a request made inside one is kept for the next
        // step.
        r.change.pending = false;
        // The running transition is finished first so that the state being left gets its exit
        // callback. If A to B is under way and C is requested, B becomes current, A exits, and B
        // to C begins.
        if (r.inTransition && !Complete(layer)) return false;
        return Begin(layer, change.state, change.normalizedTime, change.seconds);
    }
    // Transitions of the controller do not interrupt a running one; only a request does.
    if (r.inTransition) return true;
    // The first any-state transition that holds: the first that holds in each group of a set
    // parameter (or of none), the lowest of them. Without exit times they depend on the
    // parameters and the current state alone: while neither changed, none holds again.
    const AnimatorControllerLayer& definitionLayer = definition.Layers()[static_cast<size_t>(layer)];
    const bool quiet = r.quietVersion == valuesVersion_ && r.quietState == r.current.state;
    int first = -1;
    for (const AnimatorControllerLayer::AnyStateGroup& group : definitionLayer.anyStateGroups) {
        if (quiet) break;
        // The transitions of this group depend on a parameter that is not set, so none of them
        // needs testing.
        if (group.parameter >= 0 && !values_[static_cast<size_t>(group.parameter)].b) continue;
        for (const int i : group.transitions) {
            // Relies on ascending numbers within a group: if transition 4 was found already, a
            // group [2, 6] tries 2 and stops at 6.
            if (first >= 0 && i >= first) break;
            const AnimatorStateTransition& t = definitionLayer.anyState[static_cast<size_t>(i)];
            if (!t.canTransitionToSelf && t.destination == r.current.state) continue;
            if (Holds(definition, t, r.current, deltaTime)) {
                first = i;
                break;
            }
        }
    }
    if (first >= 0) return Fire(layer, definitionLayer.anyState[static_cast<size_t>(first)]);
    // With an exit time among them, the passing of time alone could make one hold, so the result
    // may not be remembered.
    if (!definitionLayer.anyStateTimed) {
        r.quietVersion = valuesVersion_;
        r.quietState = r.current.state;
    }
    // The order in the state is the priority: the first that holds is taken.
    for (const AnimatorStateTransition& t : definition.States()[static_cast<size_t>(r.current.state)].transitions)
        if (Holds(definition, t, r.current, deltaTime)) return Fire(layer, t);
    return true;
}

// All conditions must hold, and the exit time too if there is one. A transition with neither holds
// at once.
bool Animator::Holds(const AnimatorController& definition, const AnimatorStateTransition& transition,
                     const Playing& from, float deltaTime) const {
    const std::vector<AnimatorControllerParameter>& parameters = definition.Parameters();
    for (const AnimatorCondition& c : transition.conditions) {
        const ParameterValue& v = values_[static_cast<size_t>(c.parameter)];
        const bool isFloat = parameters[static_cast<size_t>(c.parameter)].type == Type::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = number < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
        }
        if (!holds) return false;
    }
    if (!transition.hasExitTime) return true;
    const double t0 = from.time;
    // The time this step will reach, by the same formula as in AdvancePlaying, which runs later.
    // From 0.7 with 0.1 s in a clip of 0.8 s it is 0.825, so an exit time of 0.8 counts already in
    // this step.
    const double t1 = t0 + static_cast<double>(deltaTime) * SpeedOf(from.state) / LengthOf(from.state);
    const double exit = transition.exitTime;
    // Without looping the mark stays passed, so conditions that come true later still let the
    // transition go.
    if (!LoopOf(from.state)) return t1 + Tolerance >= exit;
    // A mark of 1 or more comes once, counted in loops: 2.5 holds only in the step that passes the
    // middle of the third loop.
    if (exit >= 1) return t0 + Tolerance < exit && exit <= t1 + Tolerance;
    // Looping with an exit time below 1: the mark comes again every loop.
    const double mark = exit + std::floor(t1 + Tolerance - exit);
    // `mark` is the latest repetition reached. Exit time 0.9 going from 1.85 to 1.95 gives 1.9,
    // which is new, so it holds; from 1.92 to 1.98 it is 1.9 again and already passed. The first
    // test refuses marks before the first one, as -0.1 for a time of 0.5.
    return mark >= exit && mark > t0 + Tolerance;
}

bool Animator::Fire(int layer, const AnimatorStateTransition& transition) {
    const AnimatorController& definition = *Bound();
    for (const AnimatorCondition& c : transition.conditions)
        if (definition.Parameters()[static_cast<size_t>(c.parameter)].type == Type::Trigger) {
            // Only the triggers this transition asks for are used up, and before Begin, so that a
            // callback can set them again. Bools stay as they are.
            values_[static_cast<size_t>(c.parameter)].b = false;
            ++valuesVersion_;
        }
    const int from = layers_[static_cast<size_t>(layer)].current.state;
    // A duration that is not fixed is a fraction of the state being left: 0.25 of 0.8 s is 0.2 s.
    const double seconds = transition.fixedDuration ? transition.duration : transition.duration * LengthOf(from);
    return Begin(layer, transition.destination, transition.offset, seconds);
}

// Starts the transition: fills in the next state, then calls the enter callbacks, so these already
// find the layer in transition. The old state stays current until Complete.
bool Animator::Begin(int layer, int state, float normalizedTime, double seconds) {
    const AnimatorController& definition = *Bound();
    Layer& r = layers_[static_cast<size_t>(layer)];
    r.next = Playing{state, normalizedTime, true};
    r.inTransition = true;
    r.duration = seconds;
    r.elapsed = 0;
    Ref<Animator> self(this);
    const auto& from = definition.States()[static_cast<size_t>(r.current.state)].machines;
    const auto& to = definition.States()[static_cast<size_t>(state)].machines;
    // Machines that both states lie in are not entered again: going from [0, 2] to [0, 3] enters
    // only 3.
    for (size_t i = CommonDepth(from, to); i < to.size(); ++i) {
        const int m = to[i];
        const int hash = definition.Machines()[static_cast<size_t>(m)].pathHash;
        if (!CallEach(self, layout_->machines[static_cast<size_t>(m)], "OnStateMachineEnter",
                      [&](StateBehaviour& b) { b.OnStateMachineEnter(*this, hash); }))
            return false;
    }
    const AnimatorStateInfo info = Info(r.next);
    if (!CallEach(self, layout_->states[static_cast<size_t>(state)], "OnStateEnter",
                  [&](StateBehaviour& b) { b.OnStateEnter(*this, info, layer); }))
        return false;
    // A transition without duration completes in the same step, after the new state's enter
    // callbacks, so enter comes before exit here too.
    return seconds > 0 || Complete(layer);
}

// Makes the next state current before the exit callbacks run, so queries inside them show the new
// state; the one left behind lives on in a copy for its own info.
bool Animator::Complete(int layer) {
    const AnimatorController& definition = *Bound();
    Layer& r = layers_[static_cast<size_t>(layer)];
    const Playing left = r.current;
    r.current = r.next;
    r.next = Playing{};
    r.inTransition = false;
    Ref<Animator> self(this);
    const AnimatorStateInfo info = Info(left);
    if (!CallEach(self, layout_->states[static_cast<size_t>(left.state)], "OnStateExit",
                  [&](StateBehaviour& b) { b.OnStateExit(*this, info, layer); }))
        return false;
    const auto& from = definition.States()[static_cast<size_t>(left.state)].machines;
    const auto& to = definition.States()[static_cast<size_t>(r.current.state)].machines;
    // Leaves from the innermost outwards, down to the shared machines: from [0, 2, 5] to [0, 3], 5
    // exits, then 2, and 0 stays.
    for (size_t i = from.size(); i > CommonDepth(from, to); --i) {
        const int m = from[i - 1];
        const int hash = definition.Machines()[static_cast<size_t>(m)].pathHash;
        if (!CallEach(self, layout_->machines[static_cast<size_t>(m)], "OnStateMachineExit",
                      [&](StateBehaviour& b) { b.OnStateMachineExit(*this, hash); }))
            return false;
    }
    return true;
}

// Moves one state's time on and sends the clip events passed on the way. Reports the clip seconds
// played for root motion, the clip, and the number of events sent; false if a handler destroyed
// the animator.
bool Animator::AdvancePlaying(Playing& playing, float deltaTime, double& clipSeconds, const AnimationClip*& clip, int& sent) {
    // LengthOf and LoopOf, with the clip looked up once.
    clip = ClipOf(playing.state);
    const double t0 = playing.time;
    const double t1 = t0 + static_cast<double>(deltaTime) * SpeedOf(playing.state) / (clip ? clip->length() : 1.0f);
    // True for the first advance after entry, so an event exactly at the start time is sent; later
    // advances leave it out, having passed it already.
    const bool fresh = playing.fresh;
    // Stored before any event goes out, so handlers that ask for the state see the new time.
    playing.time = t1;
    playing.fresh = false;
    // Without a clip the time has moved on, but there is no motion and no event; clipSeconds keeps
    // the caller's 0.
    if (!clip) return true;
    const double length = clip->length();
    const int loopSetting = Bound()->States()[static_cast<size_t>(playing.state)].loop;
    const bool loop = loopSetting >= 0 ? loopSetting == 1 : clip->isLooping();
    // Without looping, motion ends with the clip: going from 0.9 to 1.3 with a length of 2 counts
    // 0.1 * 2 = 0.2 s.
    clipSeconds = loop ? (t1 - t0) * length : (std::clamp(t1, 0.0, 1.0) - std::clamp(t0, 0.0, 1.0)) * length;
    if (clip->Events().empty()) return true;
    Ref<Animator> self(this);
    Object* owner = Owner();
    for (const AnimationEvent& event : clip->EventsPassed(t0 * length, t1 * length, fresh, loop ? WrapMode::Loop : WrapMode::Once)) {
        // Tells Advance that handlers have run and its clip pointers may be stale.
        ++sent;
        event.Send(*owner);
        if (!self) return false;
    }
    return true;
}

// Advances the current state and, in a transition, the next one as well, so both send events. The
// bottom layer also works out this step's root motion; RootMotionStep applies it later.
bool Animator::Advance(int layer, float deltaTime) {
    Layer& r = layers_[static_cast<size_t>(layer)];
    double currentSeconds = 0;
    double nextSeconds = 0;
    const int currentState = r.current.state;
    const int nextState = r.inTransition ? r.next.state : -1;
    // The clips as the advances found them, while no event handler ran that might destroy one.
    const AnimationClip* currentClip = nullptr;
    const AnimationClip* nextClip = nullptr;
    int sent = 0;
    if (!AdvancePlaying(r.current, deltaTime, currentSeconds, currentClip, sent)) return false;
    if (r.inTransition) {
        if (!AdvancePlaying(r.next, deltaTime, nextSeconds, nextClip, sent)) return false;
        r.elapsed += deltaTime;
    }
    if (layer == 0) {
        // A handler may have destroyed a clip, so the pointers are looked up again before their
        // velocities are read.
        if (sent > 0) {
            currentClip = ClipOf(currentState);
            nextClip = nextState >= 0 ? ClipOf(nextState) : nullptr;
        }
        // The share of the next state: 0.05 s into a transition of 0.2 s it is 0.25, which leaves
        // 0.75 of the motion to the current state.
        const float weight = nextState >= 0 && r.duration > 0 ? static_cast<float>(std::min(1.0, r.elapsed / r.duration)) : 0.0f;
        Vector3 step;
        float yaw = 0;
        if (const AnimationClip* clip = currentClip) {
            step += clip->velocity * static_cast<float>(currentSeconds) * (1 - weight);
            yaw += clip->yawRate * static_cast<float>(currentSeconds) * (1 - weight);
        }
        if (nextState >= 0)
            if (const AnimationClip* clip = nextClip) {
                step += clip->velocity * static_cast<float>(nextSeconds) * weight;
                yaw += clip->yawRate * static_cast<float>(nextSeconds) * weight;
            }
        Transform* transform = Owner()->TransformRaw();
        // The clip velocity is local, so the object's rotation before this step's yaw turns it
        // into world space.
        const Quaternion rotation = transform->rotation();
        // A step of zeros (a sum from +0, so never -0) turns into +0 exactly by any finite rotation.
        deltaPosition_ = step.x == 0 && step.y == 0 && step.z == 0 ? Vector3() : rotation * step;
        // Euler(0, 0, 0) is the identity exactly (yaw, a sum from +0, is never -0).
        deltaRotation_ = yaw == 0 ? Quaternion::identity : Quaternion::Euler(0, yaw, 0);
        rootPosition_ = transform->position() + deltaPosition_;
        // Multiplied from the right, so the yaw turns about the object's own y axis.
        rootRotation_ = rotation * deltaRotation_;
    }
    // The small allowance keeps rounding in the summed step times from holding the transition open
    // for one more step.
    if (r.inTransition && r.elapsed + 1e-6 >= r.duration) return Complete(layer);
    return true;
}

// Poses are not blended: the curves of a single state are written, and the change comes half-way.
// In a transition of 0.2 s the next state shows from 0.1 s on.
void Animator::SamplePose(int layer) {
    const Layer& r = layers_[static_cast<size_t>(layer)];
    const Playing& shown = r.inTransition && r.duration > 0 && r.elapsed * 2 >= r.duration ? r.next : r.current;
    if (shown.state < 0) return;
    const AnimationClip* clip = ClipOf(shown.state);
    if (!clip || clip->Curves().empty()) return;
    // A looping state keeps the fraction, so 2.25 shows the clip at a quarter; any other holds its
    // first or last pose outside 0 to 1.
    const double played = LoopOf(shown.state) ? shown.time - std::floor(shown.time) : std::clamp(shown.time, 0.0, 1.0);
    clip->SampleAnimation(*Owner(), static_cast<float>(played * clip->length()));
}

bool Animator::StateUpdates(int layer) {
    Layer& r = layers_[static_cast<size_t>(layer)];
    // The state info and the handle to self only for states with behaviours to call.
    const Playing current = r.current;
    const StateBehaviourLayout::Run currentBehaviours = layout_->updaters[static_cast<size_t>(current.state)];
    if (currentBehaviours.begin != currentBehaviours.end) {
        Ref<Animator> self(this);
        const AnimatorStateInfo info = Info(current);
        if (!CallEach(self, currentBehaviours, "OnStateUpdate", [&](StateBehaviour& b) { b.OnStateUpdate(*this, info, layer); }))
            return false;
    }
    // During a transition the next state is updated as well, after the current one.
    if (!r.inTransition) return true;
    const Playing next = r.next;
    const StateBehaviourLayout::Run nextBehaviours = layout_->updaters[static_cast<size_t>(next.state)];
    if (nextBehaviours.begin == nextBehaviours.end) return true;
    Ref<Animator> self(this);
    const AnimatorStateInfo nextInfo = Info(next);
    return CallEach(self, nextBehaviours, "OnStateUpdate", [&](StateBehaviour& b) { b.OnStateUpdate(*this, nextInfo, layer); });
}

bool Animator::RootMotionStep(int layer) {
    // The deltas remain calculated when they are not applied, as Advance does not look at this
    // setting.
    if (!applyRootMotion) return true;
    Layer& r = layers_[static_cast<size_t>(layer)];
    const Playing playing[2] = {r.current, r.inTransition ? r.next : Playing{}};
    bool handled = false;
    for (const Playing& p : playing) {
        if (p.state < 0) continue;
        const StateBehaviourLayout::Run movers = layout_->movers[static_cast<size_t>(p.state)];
        if (movers.begin == movers.end) continue;
        // One behaviour with a move callback, in the current or the next state, takes over the
        // motion, and the animator then does not move the object itself.
        handled = true;
        Ref<Animator> self(this);
        const AnimatorStateInfo info = Info(p);
        if (!CallEach(self, movers, "OnStateMove", [&](StateBehaviour& b) { b.OnStateMove(*this, info, layer); }))
            return false;
    }
    if (layer != 0 || handled) return true;
    Transform* transform = Owner()->TransformRaw();
    // Added to the position as it is now, so what an update callback moved is kept. The exact
    // comparison avoids a write when there is no motion.
    if (!Vector3::ExactlyEqual(deltaPosition_, Vector3())) transform->SetPosition(transform->position() + deltaPosition_);
    if (!Quaternion::ExactlyEqual(deltaRotation_, Quaternion::identity)) transform->SetRotation(transform->rotation() * deltaRotation_);
    return true;
}

bool Animator::IKStep(int layer, bool& bodyReset) {
    if (!Bound()->Layers()[static_cast<size_t>(layer)].ikPass) return true;
    // The body pose is taken from the transform once per step, at the first layer with an IK pass,
    // so later layers carry on from what earlier ones left.
    if (!bodyReset) {
        Transform* transform = Owner()->TransformRaw();
        bodyPosition_ = transform->position();
        bodyRotation_ = transform->rotation();
        bodyReset = true;
    }
    Layer& r = layers_[static_cast<size_t>(layer)];
    const Playing playing[2] = {r.current, r.inTransition ? r.next : Playing{}};
    for (const Playing& p : playing) {
        if (p.state < 0) continue;
        const StateBehaviourLayout::Run behaviours = layout_->iks[static_cast<size_t>(p.state)];
        if (behaviours.begin == behaviours.end) continue;
        Ref<Animator> self(this);
        const AnimatorStateInfo info = Info(p);
        if (!CallEach(self, behaviours, "OnStateIK", [&](StateBehaviour& b) { b.OnStateIK(*this, info, layer); }))
            return false;
    }
    return true;
}

} // namespace engine
