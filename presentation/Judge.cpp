/*
 * Drives one umpire figure by binding its animator and bones, placing it on the field and turning
 * match calls into animator parameters. Initialize comes first, because until then the references
 * are empty and the operations on them do nothing. Reset prepares the figure for the next play.
 * The close-play flag is set from outside, picks the variant in SetOut and lasts until it is set
 * again or Reset clears it.
 */
#include "presentation/Judge.h"

#include "ball/ObjectLayer.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "match/game/GameManager.h"
#include "match/game/MatchUtility.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "presentation/JudgeStateMachineBase.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Match {
namespace {

// Texts made once: every reset plays one.
const std::string kPlateBasic = "JUDGEMENT.Process.CH_basic";
const std::string kBaseBasic = "JUDGEMENT.Process.JD_basic";

// The first object of the name at or under the root, depth first.
engine::Ref<engine::Object> FindUnder(const engine::Ref<engine::Object>& root, const std::string& name) {
    // An empty root answers none, so a figure without "Root_Dummy" simply leaves the bones below
    // it empty.
    if (!root) return {};
    if (root->Name() == name) return root;
    for (int i = 0; i < root->ChildCount(); ++i)
        if (engine::Ref<engine::Object> found = FindUnder(root->Child(i), name)) return found;
    return {};
}

} // namespace

engine::Vector3 Judge::DefaultPosition(E_PLAYER_POSITION role) {
    switch (role) {
    case E_PLAYER_POSITION::ePP_JUDGE_H: return {0.0f, 0.0f, -2.6f};
    case E_PLAYER_POSITION::ePP_JUDGE_1B: return {23.5f, 0.0f, 20.5f};
    case E_PLAYER_POSITION::ePP_JUDGE_2B: return {6.0f, 0.0f, 42.0f};
    case E_PLAYER_POSITION::ePP_JUDGE_3B: return {-23.5f, 0.0f, 20.5f};
    default: return {};
    }
}

bool Judge::Initialize(E_PLAYER_POSITION eRole, const engine::Ref<engine::Object>& go, bool) {
    // Role and object are kept even when the animator is missing, so the caller can still hide or
    // destroy the figure.
    playerRole = eRole;
    playerObject = go;
    animator = go ? go->GetComponent<engine::Animator>() : engine::Ref<engine::Animator>();
    if (!animator) {
        engine::Log::Error(engine::Format("Player.Initialize() Not found Animator Component! : {0} / eRole({1})",
                                          go ? go->Name() : std::string(), engine::EnumName(eRole)));
        return false;
    }
    // The behaviours keep this raw pointer, so the Judge must stay at one address while its
    // animator can run them.
    for (JudgeStateMachineBase* behaviour : animator->GetBehaviours<JudgeStateMachineBase>()) behaviour->Initialize(this);
    playerRootDummy = go->FindChild("Root_Dummy");
    playerFootStep = FindUnder(playerRootDummy, "Bip001 Pelvis");
    playerShadow = FindUnder(playerRootDummy, "ShadowPlane");
    SetDefaultPosition();
    LoadBiped();
    return true;
}

void Judge::SetDefaultPosition() {
    if (!playerObject) return;
    const engine::Vector3 at = DefaultPosition(playerRole);
    engine::Vector3 toPlate = MatchUtility::GetBasePos(BaseType::Base_H) - at;
    // Without the height difference the figure turns only about the vertical axis and does not
    // lean.
    toPlate.y = 0;
    playerObject->transform()->SetPosition(at);
    // A zero vector gives no direction to look in, so the rotation is then left as it was.
    if (toPlate.SqrMagnitude() > 0) playerObject->transform()->SetRotation(engine::Quaternion::LookRotation(toPlate));
}

void Judge::LoadBiped() {
    hashBone.clear();
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const engine::Ref<engine::Object>&)> add = [&](const engine::Ref<engine::Object>& o) {
        if (!o) return;
        hashBone.emplace(o->Name(), o);
        for (int i = 0; i < o->ChildCount(); ++i) add(o->Child(i));
    };
    add(playerRootDummy);
}

void Judge::Reset(bool turnEnd) {
    isCompete = false;
    SetBool(E_PARAMETER_JUDGE::bMoveComplete, false);
    SetBool(E_PARAMETER_JUDGE::bThrow, false);
    const bool plate = playerRole == E_PLAYER_POSITION::ePP_JUDGE_H;
    if (plate) {
        Team* attack = gameMgr ? gameMgr->attackTeam() : nullptr;
        std::shared_ptr<Player> batter = attack ? attack->curBatter() : nullptr;
        // No manager, attacking team or batter counts as right-handed.
        SetBool(E_PARAMETER_JUDGE::bLeft, batter && batter->isLeftHand);
    }
    if (animator)
        animator->Play(plate ? kPlateBasic : kBaseBasic, 0, 0);
    else
        engine::Log::Error("animator == null");
    if (!turnEnd) SetDefaultPosition();
}

void Judge::Pause() {
    if (animator) animator->speed = 0;
}

void Judge::UnPause() {
    // The speed is set to 1, whatever it was before the pause.
    if (animator) animator->speed = 1;
}

void Judge::SetTurnResult(TurnResult result, bool) {
    switch (result) {
    case TurnResult::Strike: SetTrigger(E_PARAMETER_JUDGE::tStrike); break;
    case TurnResult::StrikeOut: SetTrigger(E_PARAMETER_JUDGE::tSO); break;
    case TurnResult::Foul: SetTrigger(E_PARAMETER_JUDGE::tFoul); break;
    // A walk and a hit by pitch are signalled like a plain ball.
    case TurnResult::Ball:
    case TurnResult::BaseOnBalls:
    case TurnResult::HitByPitch: SetTrigger(E_PARAMETER_JUDGE::tBall); break;
    default: break;
    }
}

void Judge::SetOut(bool out) {
    // The flag is read but not cleared, so further calls in the same play use the same variant.
    if (out)
        SetTrigger(isCompete ? E_PARAMETER_JUDGE::tOut_Dynamic : E_PARAMETER_JUDGE::tOut_Normal);
    else
        SetTrigger(isCompete ? E_PARAMETER_JUDGE::tSafe_Dynamic : E_PARAMETER_JUDGE::tSafe_Normal);
}

void Judge::SetPosition(float x, float y, float z, bool) {
    if (std::isnan(x)) {
        engine::Log::Error("Position Error : {NaN, NaN, NaN}");
        return;
    }
    if (!playerObject) return;
    engine::Vector3 at(x, y, z);
    const uint32_t floor = 1u << static_cast<int>(ObjectLayer::Floor);
    // The ray runs from y 100 down to y -100. The given y counts only when it hits no floor.
    if (auto hit = engine::Physics::Raycast(engine::Vector3(x, 100.0f, z), engine::Vector3(0, -1, 0), 200.0f, floor))
        at = hit->point;
    // The figure stands 0.05 above the floor and never below 0.05: a hit at 0.3 gives 0.35, one at
    // -0.2 gives 0.05, and a miss with y 1 gives 1.05.
    playerObject->transform()->SetPosition(engine::Vector3(at.x, std::max(at.y, 0.0f) + 0.05f, at.z));
}

void Judge::RepositionRootDummy() {
    if (!playerRootDummy) return;
    // The world position is read before the figure moves, as the dummy moves along with it. With
    // the figure at x 6 and the dummy at x 8, the figure goes to 8 and the dummy's offset back to
    // zero, so the dummy stays at 8.
    const engine::Vector3 at = playerRootDummy->transform()->position();
    SetPosition(at.x, at.y, at.z, false);
    playerRootDummy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void Judge::RepositionFootStep(bool force) {
    if (!playerFootStep) return;
    const engine::Vector3 at = playerFootStep->transform()->position();
    // The pelvis height is not a ground height, so 0 is passed and the floor ray decides.
    SetPosition(at.x, 0.0f, at.z, force);
    playerFootStep->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
}

engine::Vector3 Judge::GetFootStepPos() const {
    return playerFootStep ? playerFootStep->transform()->position() : engine::Vector3();
}

void Judge::SetTrigger(E_PARAMETER_JUDGE parameter) {
    // The enumerator's name is the animator's parameter name, so renaming one means renaming the
    // other.
    if (animator) animator->SetTrigger(engine::EnumName(parameter));
}

void Judge::SetBool(E_PARAMETER_JUDGE parameter, bool value) {
    if (animator) animator->SetBool(engine::EnumName(parameter), value);
}

} // namespace Match
