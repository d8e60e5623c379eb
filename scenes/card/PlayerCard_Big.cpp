/*
 * Fills a full card in one pass and adds two states on top, the effect and the inactive look.
 * SetPlayer switches the effect off, so PlayEffect(true) belongs after it. It does not touch the
 * inactive look, so CheckInactiveState has to be called again once a new card is set.
 */
#include "scenes/card/PlayerCard_Big.h"

#include "engine/anim/ClipAnimation.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitStatUI.h"

void PlayerCard_Big::SetPlayer(std::shared_ptr<PlayerBase> card) {
    playerBase = std::move(card);
    if (!playerBase) return;
    ShowFields();
    PlayEffect(false);
    SetOverall();
    SetHand();
    SetLockFlag(playerBase->isLock);
    SetTeamUnit();
    SetPlayerUnit();
    SetStat();
    SetSkill();
}

void PlayerCard_Big::PlayEffect(bool show) {
    if (go_Effect) UIUtil::SetActive(go_Effect, show);
}

void PlayerCard_Big::CheckInactiveState() {
    if (!playerBase) return;
    const PlayerData* row = playerData();
    const bool pitcher = row && Manage::Utility::IsPitcherPosition(row->mainposition);
    // Slot 0 is a real slot, so only a negative index is inactive. Without a player row
    // batterIndex decides.
    const bool inactive = (pitcher ? playerBase->pitcherIndex : playerBase->batterIndex) < 0;
    UIUtil::SetActive(go_InactiveBG, inactive);
    const engine::Color text = inactive ? kInactiveText : kActiveText;
    if (unit_Stat)
        for (UnitS::Stat& stat : unit_Stat->stats()) UIUtil::SetColor(stat.txtName, text);
    UIUtil::SetColor(text_HandTitle, text);
    if (gra_Ovr) gra_Ovr->color2 = inactive ? kInactiveOverall : kActiveOverall;
}

void PlayerCard_Big::Update() {
    if (!go_Effect || !go_Effect->ActiveSelf()) return;
    engine::Ref<engine::ClipAnimation> animation = go_Effect->GetComponent<engine::ClipAnimation>();
    // An effect object without a clip animation is hidden here as well, since nothing would ever
    // end it.
    if (!animation || !animation->IsPlaying()) PlayEffect(false);
}
