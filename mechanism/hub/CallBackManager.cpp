/*
 * Relays calls out of the play mechanics through three pointers, each tested at every call.
 * Arguments are passed straight on and nothing is queued, so a call made while its pointer is null
 * is lost, not delivered later. Only the judgement path also reads shared state: the control types
 * in the hub's InfoContainer.
 */
#include "mechanism/hub/CallBackManager.h"

#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"

namespace Vark::Mechanism {

namespace {

// One side replaying is not enough: Replay_Playing against Player or AI gives false. A missing
// InfoContainer also gives false, so reports still go through then.
bool BothSidesReplaying() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info && info->DefenseControlType == MControlType::Replay_Playing &&
           info->OffenseControlType == MControlType::Replay_Playing;
}

} // namespace

void CallBackManager::OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType targetBase) {
    // The report type is compared first, so a fly catch is forwarded without looking at the
    // control types.
    if (report != AI_REPORT::eAR_FLY_CATCH && BothSidesReplaying()) return;
    if (action) action->OnJudgeReport(report, position, targetBase);
}

void CallBackManager::OnSetCamTarget(engine::Ref<engine::Object> target) {
    if (action) action->OnSetCamTarget(target);
}

void CallBackManager::OnActiveCamera(MCameraType type) {
    if (action) action->OnActiveCamera(type);
}

void CallBackManager::SetupThrowToInfieldCam(float time) {
    if (action) action->SetupThrowToInfieldCam(time);
}

void CallBackManager::Bat_To_OtherHand() {
    if (action) action->Bat_To_OtherHand();
}

void CallBackManager::Bat_To_MainHand() {
    if (action) action->Bat_To_MainHand();
}

void CallBackManager::PlayCommentary(SoundPlayAction::Mechanism_Commentary type) {
    if (soundPlayAction) soundPlayAction->PlayCommentary(type);
}

void CallBackManager::PlayEffectSound(SoundPlayAction::Mechanism_Effect_Sound type) {
    if (soundPlayAction) soundPlayAction->PlayEffectSound(type);
}

void CallBackManager::OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(const OChangeToBaseInfo& Info) {
    if (sender) sender->OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(Info);
}

void CallBackManager::OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(DRunToBaseInfo& Info) {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(Info);
}

// Both objects go on by non-const reference, so whatever the sender writes into them is seen by
// the caller afterwards.
void CallBackManager::OnSend_N_MATCH_DEFENDER_THROW(DThrowInfo& Info, DThrowCatchInfo& catchInfo) {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_THROW(Info, catchInfo);
}

void CallBackManager::OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(const DThrowRoundingInfo& Info) {
    if (sender) sender->OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(Info);
}

void CallBackManager::OnSend_N_MATCH_TAG(DTagInfo& Info, BASE_TAG_TYPE tagType) {
    if (sender) sender->OnSend_N_MATCH_TAG(Info, tagType);
}

void CallBackManager::OnSend_N_MATCH_FORMATION_BEHAV(DFieldFormationBehaviour& behav) {
    if (sender) sender->OnSend_N_MATCH_FORMATION_BEHAV(behav);
}

} // namespace Vark::Mechanism
