/*
 * Keeps named playback states for an object and moves the enabled ones forward on each UpdateAll
 * call. OnEnable and OnDisable maintain a shared list sorted by instance id, and UpdateAll walks a
 * copy of it, calling Advance on the components still active. Advance moves a state's time, poses
 * the object through Apply, then sends the events passed. Handlers may call back into the
 * component or destroy it, so a state's time and flags are settled before its first event goes
 * out.
 */
#include "engine/anim/ClipAnimation.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Ref<ClipAnimation>>& Live() {
    static std::vector<Ref<ClipAnimation>> live;
    return live;
}

// The clip time shown for a playback time.
float SampleTime(const AnimationState& state, float length) {
    // For a clip of 2 seconds at time 3.5, Loop shows 1.5, PingPong shows 0.5 on the way back, and
    // the other modes hold at 2.
    switch (state.wrapMode) {
        case WrapMode::Loop: return Math::Repeat(state.time, length);
        case WrapMode::PingPong: return Math::PingPong(state.time, length);
        default: return Math::Clamp(state.time, 0.0f, length);
    }
}

} // namespace

AnimationState::AnimationState(std::string name, Ref<AnimationClip> clip)
    : wrapMode(clip ? clip->wrapMode : WrapMode::Once), name_(std::move(name)), clip_(clip) {}

float AnimationState::length() const {
    const AnimationClip* c = clip_.Get();
    return c ? c->length() : 0.0f;
}

float AnimationState::normalizedTime() const {
    float l = length();
    return l > 0 ? time / l : 0.0f;
}

void ClipAnimation::AddClip(const Ref<AnimationClip>& added, const std::string& name) {
    if (!added) {
        Log::Warning(Format("ClipAnimation '{0}': no clip to add as '{1}'", Owner() ? Owner()->Path() : "", name));
        return;
    }
    // Overwriting in place keeps pointers handed out by State valid; the new state starts disabled
    // at time 0. Appending a new one below is safe for them too, as a deque does not move its
    // elements when it grows at the end.
    if (AnimationState* existing = State(name)) {
        *existing = AnimationState(name, added);
        return;
    }
    states_.emplace_back(name, added);
}

Ref<AnimationClip> ClipAnimation::GetClip(const std::string& name) const {
    const AnimationState* state = State(name);
    return state ? state->clip() : Ref<AnimationClip>();
}

AnimationState* ClipAnimation::State(const std::string& name) {
    for (AnimationState& state : states_)
        if (state.name() == name) return &state;
    return nullptr;
}

const AnimationState* ClipAnimation::State(const std::string& name) const {
    return const_cast<ClipAnimation*>(this)->State(name);
}

bool ClipAnimation::Play() {
    if (!clip) return false;
    // Searched by clip first, since the default clip may have been added under a name other than
    // its own.
    for (AnimationState& state : states_)
        if (state.clip() == clip) return Play(state.name());
    if (!State(clip->Name())) AddClip(clip, clip->Name());
    return Play(clip->Name());
}

bool ClipAnimation::Play(const std::string& name) {
    AnimationState* played = State(name);
    if (!played) {
        Log::Warning(Format("ClipAnimation '{0}': no clip '{1}'", Owner() ? Owner()->Path() : "", name));
        return false;
    }
    for (AnimationState& state : states_)
        if (&state != played && state.enabled) {
            state.enabled = false;
            state.time = 0;
        }
    // A clip already playing is left alone: its time runs on and events at its start time are not
    // armed again.
    if (!played->enabled) {
        played->enabled = true;
        played->fresh_ = true;
    }
    return true;
}

void ClipAnimation::Stop() {
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.time = 0;
    }
}

void ClipAnimation::Stop(const std::string& name) {
    if (AnimationState* state = State(name)) {
        state->enabled = false;
        state->time = 0;
    }
}

void ClipAnimation::Rewind() {
    for (AnimationState& state : states_) {
        state.time = 0;
        state.fresh_ = true;
    }
}

void ClipAnimation::Rewind(const std::string& name) {
    if (AnimationState* state = State(name)) {
        state->time = 0;
        state->fresh_ = true;
    }
}

void ClipAnimation::Sample() {
    for (const AnimationState& state : states_)
        if (state.enabled) Apply(state);
}

bool ClipAnimation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool ClipAnimation::IsPlaying(const std::string& name) const {
    const AnimationState* state = State(name);
    return state && state->enabled;
}

void ClipAnimation::OnEnable() {
    auto& live = Live();
    // Handles gone none must go before the search, whose comparison reads the instance id through
    // each handle.
    live.erase(std::remove_if(live.begin(), live.end(), [](const Ref<ClipAnimation>& a) { return !a; }), live.end());
    auto at = std::lower_bound(live.begin(), live.end(), InstanceId(),
                               [](const Ref<ClipAnimation>& a, int id) { return a->InstanceId() < id; });
    live.insert(at, Ref<ClipAnimation>(this));
    if (playAutomatically && clip) {
        // States keep their time and enabled flag while the component is disabled, so without this
        // Play would carry on from the old position instead of starting over.
        Stop();
        Play();
    }
}

void ClipAnimation::OnDisable() {
    auto& live = Live();
    Ref<ClipAnimation> self(this);
    live.erase(std::remove_if(live.begin(), live.end(), [&](const Ref<ClipAnimation>& a) { return !a || a == self; }),
               live.end());
}

void ClipAnimation::UpdateAll(float deltaTime) {
    // A copy, in the storage of the one before (taken out while in use).
    static std::vector<Ref<ClipAnimation>> spare;
    std::vector<Ref<ClipAnimation>> animations;
    // Handlers can enable or disable components and so change the live list during the walk.
    // Should this be entered again meanwhile, the inner call finds the spare empty and fills a
    // vector of its own.
    animations.swap(spare);
    animations.assign(Live().begin(), Live().end());
    // Checked at each turn, because an earlier component's handler may have destroyed or disabled
    // this one.
    for (const Ref<ClipAnimation>& animation : animations)
        if (ClipAnimation* a = animation.Get(); a && a->IsActiveAndEnabled()) a->Advance(deltaTime);
    spare.swap(animations);
}

void ClipAnimation::ResetAll() { Live().clear(); }

bool ClipAnimation::Advance(float deltaTime) {
    Ref<ClipAnimation> self(this);
    // Goes by index with the size read each time, since a handler may add clips, which would
    // invalidate deque iterators.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& state = states_[i];
        const AnimationClip* played = state.clip().Get();
        if (!state.enabled || !played) continue;
        const float length = played->length();
        const double from = state.time;
        double to = from + static_cast<double>(deltaTime) * state.speed;
        // The small tolerance ends a clip whose summed steps land just short. With length 2, a
        // time of 1.9999 counts as the end and is raised to 2, so events placed at the end are
        // passed too.
        const bool ends = state.wrapMode == WrapMode::Once && to + 1e-4 * length >= length;
        if (ends) to = std::max<double>(to, length);
        state.time = static_cast<float>(to);
        Apply(state);
        std::vector<AnimationEvent> events = played->EventsPassed(from, to, state.fresh_, state.wrapMode);
        state.fresh_ = false;
        // Done after the end pose is applied, so it stays, and before events are sent, so a
        // handler that plays this clip again is not undone.
        if (ends) {
            state.enabled = false;
            state.time = 0;
        }
        Object* owner = Owner();
        for (const AnimationEvent& event : events) {
            event.Send(*owner);
            // Once the handle is none, no member may be touched, not even to continue the loop.
            if (!self) return false;
        }
    }
    return true;
}

void ClipAnimation::Apply(const AnimationState& state) {
    const AnimationClip* played = state.clip().Get();
    Object* owner = Owner();
    if (!played || !owner) return;
    played->SampleAnimation(*owner, SampleTime(state, played->length()));
}

} // namespace engine
