#pragma once
// Vark::Mechanism::AniParamFunc: guarded access to an actor's animator parameters. Writes act
// only on an animator that is active and enabled; reads need the animator only.
#include <string>
#include <string_view>

namespace Vark::Mechanism {

class Actor;

class AniParamFunc {
public:
    AniParamFunc() = delete;

    static void SetInt(Actor* actor, std::string_view name, int value);
    static void SetBool(Actor* actor, std::string_view name, bool value);
    static void SetFloat(Actor* actor, std::string_view name, float value);
    static void SetTrigger(Actor* actor, std::string_view name);
    static void ResetTrigger(Actor* actor, std::string_view name);
    // Resets every trigger parameter.
    static void ClearTriggers(Actor* actor);
    // Cross-fades to the state over a transition of fixed seconds, starting timeOffset seconds in.
    static void CrossFadeFixed(Actor* actor, const std::string& stateName, float transitionDuration, int layer,
                               float timeOffset);
    // -1 without actor, animation or animator.
    static int GetInt(Actor* actor, std::string_view name);
    static float GetFloat(Actor* actor, std::string_view name);
    // False without actor, animation or animator.
    static bool GetBool(Actor* actor, std::string_view name);
};

} // namespace Vark::Mechanism
