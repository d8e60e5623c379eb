/*
 * Swaps a player's clips by filling named slots of the actor's override controller with clips
 * found by name in another controller. SetReplaceMotion stores a request and raises refresh;
 * ReplaceAnimation resolves the motion name, looks its controller up in the resource cache and
 * fills the batter or pitcher slots. RefreshAnimator then hands the override controller to the
 * animator again. Directing clips use the same slot filling with a slot of their own.
 */
#include "figure/PlayerAnimation.h"

#include "app/Log.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "mechanism/Actor.h"

namespace {

// Null when there is no game manager or it has no cache; the callers treat both as a failed
// lookup.
const ResourceCacheManager* Cache() {
    Match::GameManager* gm = Match::Instance::gameMgr;
    return gm ? gm->resourceCacheMgr.get() : nullptr;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// The pointer is borrowed from the actor and is null without one, so callers check it before use.
Vark::Mechanism::ActorAnimation* PlayerAnimation::actorAnim() const { return actor ? actor->actorAnim.get() : nullptr; }

engine::Ref<engine::Animator> PlayerAnimation::animator() const {
    Vark::Mechanism::ActorAnimation* anim = actorAnim();
    return anim ? anim->animator : engine::Ref<engine::Animator>();
}

engine::AnimatorOverrideController* PlayerAnimation::animOverrideCtrl() const {
    Vark::Mechanism::ActorAnimation* anim = actorAnim();
    return anim ? anim->animOverrideCtrl.get() : nullptr;
}

bool PlayerAnimation::FindSrcAnimator(engine::Ref<engine::RuntimeAnimatorController>& controller) {
    const ResourceCacheManager* cache = Cache();
    // The output is assigned on failure too, so a controller the caller passed in is cleared
    // rather than kept.
    controller = cache && actor ? cache->FindSrcAnimator(actor->playerRole) : engine::Ref<engine::RuntimeAnimatorController>();
    return static_cast<bool>(controller);
}

// Only a non-empty motion that differs from the last one applied asks for a refresh. An empty one
// still clears the request, so the next ReplaceAnimation falls back to the default.
void PlayerAnimation::SetReplaceMotion(const std::string& motion) {
    inputMotion = motion;
    if (!motion.empty() && motion != replaceMotion) refresh = true;
}

// A requested motion wins; without one a pitcher gets the default for his throwing hand and style,
// and anyone else gets an empty name.
std::string PlayerAnimation::GetReplaceMotion() const {
    if (!inputMotion.empty()) return inputMotion;
    if (actor && actor->isPitcher()) return DefaultPitcherMotion(actor->pitcherHand);
    return "";
}

std::string PlayerAnimation::DefaultPitcherMotion(PlayerPitcherHand hand) {
    switch (hand) {
    case PlayerPitcherHand::R_Over: return ResourcePathConfig::P_DefaultMotion_Over_R;
    case PlayerPitcherHand::R_Side: return ResourcePathConfig::P_DefaultMotion_Side_R;
    case PlayerPitcherHand::R_Under: return ResourcePathConfig::P_DefaultMotion_Under_R;
    case PlayerPitcherHand::L_Over: return ResourcePathConfig::P_DefaultMotion_Over_L;
    case PlayerPitcherHand::L_Side: return ResourcePathConfig::P_DefaultMotion_Side_L;
    case PlayerPitcherHand::L_Under: return ResourcePathConfig::P_DefaultMotion_Under_L;
    default: return "";
    }
}

bool PlayerAnimation::ReplaceAnimation() {
    refresh = false;
    // The name is stored before the lookup, so after a failure SetReplaceMotion with the same name
    // does not raise refresh again.
    replaceMotion = GetReplaceMotion();
    // No motion to apply counts as success and leaves the slots as they are.
    if (replaceMotion.empty()) return true;
    const ResourceCacheManager* cache = Cache();
    engine::Ref<engine::RuntimeAnimatorController> special =
        cache ? cache->FindSpecialMotion(replaceMotion) : engine::Ref<engine::RuntimeAnimatorController>();
    if (!special) {
        Vark::Log::Warning("[PLAYER]", "[PLAYER] find failed Special Motion : {0}", replaceMotion);
        return false;
    }
    return ReplaceAnimation(special);
}

bool PlayerAnimation::ReplaceAnimation(const engine::Ref<engine::RuntimeAnimatorController>& controller) {
    engine::AnimatorOverrideController* target = animOverrideCtrl();
    if (!controller || !actor || !actorAnim() || !target) return false;
    // The two roles are tested separately, and the animator is refreshed even when neither
    // applies.
    if (actor->isBatter()) ReplaceBatterSlots(*target, *controller);
    if (actor->isPitcher()) ReplacePitcherSlots(*target, *controller);
    RefreshAnimator();
    return true;
}

void PlayerAnimation::ReplaceBatterSlots(engine::AnimatorOverrideController& target,
                                         const engine::RuntimeAnimatorController& special) const {
    // The side is part of the slot name: a left-handed batter's wait clip goes into
    // "Batter_Left_Batting_Wait".
    const std::string side = actor && actor->isLeftHand ? "Left" : "Right";
    FillSlot(target, special, "Batter_" + side + "_Batting_Wait", "wait", "");
    FillSlot(target, special, "Batter_" + side + "_Batting_Ready", "ready", "");
    FillSlot(target, special, "Batter_" + side + "_BattingZone5_Hit", "hit", "");
}

// Tells which throws the controller offers: 1 for throw_1 alone, 2 for throw_2 alone, and 0 for
// one clip of each or for neither.
int PlayerAnimation::PitcherMotionKind(const engine::RuntimeAnimatorController& special) {
    int kind = 0;
    const auto clips = special.AnimationClips();
    for (const auto& clip : clips)
        if (clip && Contains(clip->Name(), "throw_1")) kind = 1;
    // Needs the first loop finished, so that the order of the clips in the controller does not
    // matter.
    for (const auto& clip : clips)
        if (clip && Contains(clip->Name(), "throw_2")) kind = kind == 1 ? 0 : 2;
    return kind;
}

// With only one kind of throw, that clip fills both the set and the wind-up slot, so neither keeps
// an old motion. For kind 1, "Pitcher_Right_Overhand_WindUpPosition_Throw" takes the throw_1 clip
// as well. The slot names are the same for every pitcher, whichever hand he throws with.
void PlayerAnimation::ReplacePitcherSlots(engine::AnimatorOverrideController& target,
                                          const engine::RuntimeAnimatorController& special) {
    struct Fill {
        const char* a;
        const char* b;
    };
    const Fill setThrow{"throw_1", "SetPosition_Throw"};
    const Fill windThrow{"throw_2", "WindUpPosition_Throw"};
    const Fill setWait{"wait_1", "SetPosition_Wait"};
    const Fill windWait{"wait_2", "WindUpPosition_Wait"};
    const int kind = PitcherMotionKind(special);
    // Slots in order; per kind 0, 1, 2 the clip they take.
    const std::pair<const char*, std::array<Fill, 3>> slots[] = {
        {"Pitcher_Right_Overhand_SetPosition_Throw", {setThrow, setThrow, windThrow}},
        {"Pitcher_Right_Overhand_WindUpPosition_Throw", {windThrow, setThrow, windThrow}},
        {"Pitcher_Right_Overhand_SetPosition_Wait", {setWait, setWait, windWait}},
        {"Pitcher_Right_Overhand_WindUpPosition_Wait", {windWait, setWait, windWait}},
        {"Pitcher_Right_Overhand_ThrowEnd",
         {Fill{"throw_end", "ThrowEnd"}, Fill{"throw_end", "ThrowEnd"}, Fill{"throw_end", "ThrowEnd"}}}};
    for (const auto& [slot, fills] : slots) {
        const Fill& fill = fills[static_cast<size_t>(kind)];
        FillSlot(target, special, slot, fill.a, fill.b);
    }
}

// The first clip in the controller's order whose name contains a or b wins. Without a match the
// slot keeps its clip. An empty b is ignored, whereas an empty a is contained in every name.
void PlayerAnimation::FillSlot(engine::AnimatorOverrideController& target, const engine::RuntimeAnimatorController& special,
                               const std::string& slot, const std::string& a, const std::string& b) {
    for (const auto& clip : special.AnimationClips()) {
        if (!clip) continue;
        if (Contains(clip->Name(), a) || (!b.empty() && Contains(clip->Name(), b))) {
            target.Set(slot, clip);
            return;
        }
    }
}

bool PlayerAnimation::ReplaceDirectingAnimation(const std::string& clipName) {
    const ResourceCacheManager* cache = Cache();
    engine::Ref<engine::RuntimeAnimatorController> directing =
        cache ? cache->FindSrcAnimator_Directing() : engine::Ref<engine::RuntimeAnimatorController>();
    if (!directing) {
        Vark::Log::Warning("[PLAYER]", "[Directing] Animator not found");
        return false;
    }
    return ReplaceDirectingAnimation(directing, clipName);
}

// True means that the controller and its target were there, not that a clip matched clipName. Only
// the slot is set here; RefreshAnimator is not called.
bool PlayerAnimation::ReplaceDirectingAnimation(const engine::Ref<engine::RuntimeAnimatorController>& controller,
                                                const std::string& clipName) {
    engine::AnimatorOverrideController* target = animOverrideCtrl();
    if (!controller || !actor || !actorAnim() || !target) return false;
    FillSlot(*target, *controller, "Directing_Motion", clipName, "");
    return true;
}

void PlayerAnimation::RefreshAnimator() {
    engine::Ref<engine::Animator> anim = animator();
    engine::AnimatorOverrideController* target = animOverrideCtrl();
    if (anim && target) anim->SetController(engine::Ref<engine::RuntimeAnimatorController>(target));
}
