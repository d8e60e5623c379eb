/*
 * Owns the umpires of a match and passes match events to the right one, going from base to role to
 * slot. Initialize only registers the load step; the slots are filled when CreateJudge runs. A
 * slot can be empty before that, after Destroy or when its figure could not be made, so the code
 * checks each one before use.
 */
#include "presentation/JudgeManager.h"

#include "engine/core/Template.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/loading/RescLoader.h"
#include "presentation/PresentationTime.h"

namespace {

// The slot arithmetic needs the four roles to be consecutive from this one.
constexpr int kFirstRole = static_cast<int>(E_PLAYER_POSITION::ePP_JUDGE_H);

} // namespace

void JudgeManager::Initialize(bool simulator) {
    // The step captures this manager, which must therefore still exist when the step runs.
    if (!simulator) Match::RescLoader::ADD(Match::RescType::Judge, [this] { return LoadJudge(); });
}

bool JudgeManager::LoadJudge() {
    CreateJudge();
    // True even when slots stay empty, so a missing figure is not reported as a failed load.
    return true;
}

void JudgeManager::CreateJudge() {
    const ResourceCacheManager* cache = gameMgr ? gameMgr->resourceCacheMgr.get() : nullptr;
    engine::Ref<engine::Object> parent = engine::Object::Find("[JUDGE]");
    for (size_t slot = 0; slot < judges.size(); ++slot) {
        // Emptied first, so a model that cannot be made leaves no earlier umpire here. This frees
        // the Judge alone; Destroy is what removes figures from the scene.
        judges[slot].reset();
        engine::Ref<engine::Template> model =
            cache ? cache->FindSrcModel(slot == 0 ? res_model::judge_ch : res_model::judge) : engine::Ref<engine::Template>();
        engine::Ref<engine::Object> figure = model ? engine::Instantiate(model) : engine::Ref<engine::Object>();
        if (!figure) continue;
        if (parent) figure->SetParent(parent, false);
        auto judge = std::make_unique<Match::Judge>(gameMgr);
        // The result is not needed: an umpire without an animator is kept, so its figure can still
        // be hidden and destroyed.
        judge->Initialize(static_cast<E_PLAYER_POSITION>(kFirstRole + static_cast<int>(slot)), figure, false);
        judges[slot] = std::move(judge);
    }
}

Match::Judge* JudgeManager::GetJudge(E_PLAYER_POSITION role) const {
    // Signed, so a role before the plate umpire's gives a negative slot and is refused. Role 16
    // gives slot 2.
    const int slot = static_cast<int>(role) - kFirstRole;
    if (slot < 0 || slot >= static_cast<int>(judges.size())) return nullptr;
    return judges[static_cast<size_t>(slot)].get();
}

Match::Judge* JudgeManager::FindJudgeOnBase(Match::BaseType base) const {
    switch (base) {
    case Match::BaseType::Base_1: return GetJudge(E_PLAYER_POSITION::ePP_JUDGE_1B);
    case Match::BaseType::Base_2: return GetJudge(E_PLAYER_POSITION::ePP_JUDGE_2B);
    case Match::BaseType::Base_3: return GetJudge(E_PLAYER_POSITION::ePP_JUDGE_3B);
    case Match::BaseType::Base_H: return GetJudge(E_PLAYER_POSITION::ePP_JUDGE_H);
    default: return nullptr;
    }
}

void JudgeManager::Reset(bool turnEnd) {
    // The next play's field has its umpires again, after a direction that cleared the field
    // (an inning change) hid them.
    if (!turnEnd) SetActiveAll(true);
    for (auto& judge : judges)
        if (judge) judge->Reset(turnEnd);
}

void JudgeManager::Update() {
    PresentationTime::Scope timed;
    for (auto& judge : judges)
        if (judge) judge->Update();
}

void JudgeManager::Pause() {
    for (auto& judge : judges)
        if (judge) judge->Pause();
}

void JudgeManager::UnPause() {
    for (auto& judge : judges)
        if (judge) judge->UnPause();
}

void JudgeManager::Destroy() {
    for (auto& judge : judges) {
        // The object goes first, because the Judge holds the reference to it.
        if (judge && judge->playerObject) engine::Object::Destroy(judge->playerObject);
        judge.reset();
    }
}

void JudgeManager::SetActiveAll(bool active) {
    for (auto& judge : judges)
        if (judge && judge->playerObject) judge->playerObject->SetActive(active);
}

void JudgeManager::SetJudgementWait(Match::BaseType base) {
    // The flag stays set until the umpire's Reset. Unlike the calls below, this is not held back
    // on a strike-out.
    if (Match::Judge* judge = FindJudgeOnBase(base)) judge->SetBool(E_PARAMETER_JUDGE::bThrow, true);
}

Match::Judge* JudgeManager::CallingJudge(Match::BaseType base) const {
    const Match::GameInfo* info = gameInfo();
    // Without game info nothing is suppressed.
    if (info && info->hitResult() == Match::HitResult::StrikeOut) return nullptr;
    return FindJudgeOnBase(base);
}

void JudgeManager::JudgeRunnerOut(bool bOut, Match::BaseType base) {
    if (Match::Judge* judge = CallingJudge(base)) judge->SetOut(bOut);
}

void JudgeManager::JudgeCompeteState(bool bCompete, Match::BaseType base) {
    // This plays nothing itself; it has to come before JudgeRunnerOut to affect that call.
    if (Match::Judge* judge = CallingJudge(base)) judge->isCompete = bCompete;
}

Match::GameInfo* JudgeManager::gameInfo() const { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
Match::Team* JudgeManager::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
Match::Team* JudgeManager::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
