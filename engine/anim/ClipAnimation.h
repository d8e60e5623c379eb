#pragma once
// The older per-object clip list: clips by name, each with a playback state, advanced in the
// animation phase after the animators on scaled time. Playing samples the clip's curves onto
// the object and its children and fires the clip's events as playback passes their times (an
// event at the clip's end on arrival). Wrap modes: Once stops and rewinds at the end (the end
// pose stays applied), Loop repeats, PingPong plays forth and back, ClampForever keeps playing
// at the last pose.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

class ClipAnimation;

class AnimationState {
public:
    AnimationState(std::string name, Ref<AnimationClip> clip);

    const std::string& name() const { return name_; }
    Ref<AnimationClip> clip() const { return clip_; }
    // Seconds since the start of playback (it keeps growing through loops).
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Once;
    // Playing.
    bool enabled = false;

    // Seconds; 0 when the clip is gone.
    float length() const;
    float normalizedTime() const;
    void SetNormalizedTime(float normalizedTime) { time = normalizedTime * length(); }

private:
    friend class ClipAnimation;
    std::string name_;
    Ref<AnimationClip> clip_;
    bool fresh_ = true;  // not advanced since it started: events at its start time fire
};

class ClipAnimation : public Cloneable<ClipAnimation> {
public:
    // The default clip: Play() plays it and playAutomatically plays it whenever the object is
    // shown (it is added under its name when missing).
    Ref<AnimationClip> clip;
    bool playAutomatically = true;

    // A name already held gets the new clip and a fresh state.
    void AddClip(const Ref<AnimationClip>& clip, const std::string& name);
    bool HasClip(const std::string& name) const { return State(name) != nullptr; }
    // None when absent.
    Ref<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The clip's state, valid while the component lives; nullptr when absent.
    AnimationState* State(const std::string& name);
    const AnimationState* State(const std::string& name) const;

    // Stops the others and plays the clip from its state's time. False (a warning for a name)
    // when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Stop and rewind.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    // Applies the playing clips at their current times now (no events).
    void Sample();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;

    bool ReceivesCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // The animation phase: every active and enabled clip animation in creation order.
    static void UpdateAll(float deltaTime);
    // Engine start.
    static void ResetAll();

private:
    std::deque<AnimationState> states_;

    // False when an event handler destroyed the component.
    bool Advance(float deltaTime);
    void Apply(const AnimationState& state);
};

} // namespace engine
