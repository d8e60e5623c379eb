#pragma once
// Vark::Mechanism::AniParamFunc: guarded access to an actor's animator parameters: nothing
// happens for a missing actor or an animator that is not active and enabled.
#include <string>

namespace Vark::Mechanism {

class Actor;

class AniParamFunc {
public:
    AniParamFunc() = delete;

    static void SetInt(Actor* actor, const std::string& name, int value);
    static void SetBool(Actor* actor, const std::string& name, bool value);
    static void SetFloat(Actor* actor, const std::string& name, float value);
    static void SetTrigger(Actor* actor, const std::string& name);
    static void ResetTrigger(Actor* actor, const std::string& name);
    static void ClearTriggers(Actor* actor);
};

} // namespace Vark::Mechanism
