/*
 * Forwards parameter reads and writes to the animator of an actor, dropping the call when a link
 * in the chain from actor to animator is absent. Writes resolve it through ActiveAnimator and
 * reads through AnyAnimator, so a value can still be read while the animator is disabled, when a
 * write would be lost without notice.
 */
#include "mechanism/AniParamFunc.h"

#include "engine/anim/AnimatorController.h"
#include "mechanism/Actor.h"

namespace Vark::Mechanism {

namespace {

// Returns a borrowed pointer that the callers use at once and do not keep. Null covers a missing
// actor, animation or animator as well as an inactive one.
engine::Animator* ActiveAnimator(Actor* actor) {
    if (!actor || !actor->actorAnim) return nullptr;
    engine::Animator* animator = actor->actorAnim->animator.Get();
    return animator && animator->IsActiveAndEnabled() ? animator : nullptr;
}

engine::Animator* AnyAnimator(Actor* actor) {
    if (!actor || !actor->actorAnim) return nullptr;
    return actor->actorAnim->animator.Get();
}

} // namespace

void AniParamFunc::SetInt(Actor* actor, std::string_view name, int value) {
    if (engine::Animator* animator = ActiveAnimator(actor)) animator->SetInteger(name, value);
}

void AniParamFunc::SetBool(Actor* actor, std::string_view name, bool value) {
    if (engine::Animator* animator = ActiveAnimator(actor)) animator->SetBool(name, value);
}

void AniParamFunc::SetFloat(Actor* actor, std::string_view name, float value) {
    if (engine::Animator* animator = ActiveAnimator(actor)) animator->SetFloat(name, value);
}

void AniParamFunc::SetTrigger(Actor* actor, std::string_view name) {
    if (engine::Animator* animator = ActiveAnimator(actor)) animator->SetTrigger(name);
}

void AniParamFunc::ResetTrigger(Actor* actor, std::string_view name) {
    if (engine::Animator* animator = ActiveAnimator(actor)) animator->ResetTrigger(name);
}

void AniParamFunc::ClearTriggers(Actor* actor) {
    engine::Animator* animator = ActiveAnimator(actor);
    // One not bound to its controller yet keeps its defaults.
    if (!animator || animator->Parameters().empty()) return;
    animator->ResetTriggers();
}

void AniParamFunc::CrossFadeFixed(Actor* actor, const std::string& stateName, float transitionDuration, int layer,
                                  float timeOffset) {
    if (engine::Animator* animator = ActiveAnimator(actor))
        animator->CrossFadeInFixedTime(stateName, transitionDuration, layer, timeOffset);
}

// A parameter that really holds -1 looks the same as a missing animator, so -1 alone does not
// prove absence.
int AniParamFunc::GetInt(Actor* actor, std::string_view name) {
    engine::Animator* animator = AnyAnimator(actor);
    return animator ? animator->GetInteger(name) : -1;
}

float AniParamFunc::GetFloat(Actor* actor, std::string_view name) {
    engine::Animator* animator = AnyAnimator(actor);
    return animator ? animator->GetFloat(name) : -1.0f;
}

// False can likewise mean a missing animator or a parameter that is off.
bool AniParamFunc::GetBool(Actor* actor, std::string_view name) {
    engine::Animator* animator = AnyAnimator(actor);
    return animator && animator->GetBool(name);
}

} // namespace Vark::Mechanism
