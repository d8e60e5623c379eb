/*
 * Fills the basic fields of a card panel from playerBase, one setter for each field. A derived
 * card stores the card, calls ShowFields and then the setters it wants. That first call matters
 * because ShowEmpty may have hidden the player block, and SetPlayerUnit fills the block without
 * showing it; the club block and the lock toggle are shown again by their own setters.
 */
#include "scenes/card/PlayerCard_Basic.h"

#include "engine/core/Format.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/UnitTeamUI.h"

namespace {

// A block on a child of the card; one on the card's own object is never hidden with the card.
template <class T>
void ShowBlock(const engine::Ref<T>& block, const engine::Object* card, bool show) {
    // Switching off a block that sits on the card's own object would take the whole card off view.
    if (block && block->gameObject().Get() != card) UIUtil::SetActive(block->gameObject(), show);
}

// Only the side counts, not the arm slot: L_Side and L_Over both give kLeftHandID. A value not
// listed gives 0.
int PitcherHandID(PlayerPitcherHand hand) {
    switch (hand) {
    case PlayerPitcherHand::R_Over:
    case PlayerPitcherHand::R_Side:
    case PlayerPitcherHand::R_Under:
        return PlayerCard_Basic::kRightHandID;
    case PlayerPitcherHand::L_Over:
    case PlayerPitcherHand::L_Side:
    case PlayerPitcherHand::L_Under:
        return PlayerCard_Basic::kLeftHandID;
    default:
        return 0;
    }
}

int BatterHandID(PlayerHand hand) {
    switch (hand) {
    case PlayerHand::RTRH:
    case PlayerHand::LTRH:
        return PlayerCard_Basic::kRightHandID;
    case PlayerHand::RTLH:
    case PlayerHand::LTLH:
        return PlayerCard_Basic::kLeftHandID;
    case PlayerHand::RTBH:
    case PlayerHand::LTBH:
        return PlayerCard_Basic::kBothHandsID;
    default:
        return 0;
    }
}

} // namespace

PlayerCard_Basic::HandIDs PlayerCard_Basic::GetHandIDs(const PlayerData* row) {
    if (!row) return {};
    // A pitcher's row with R_Side gives title 1100016 and hand 1100013; any other position reads
    // hithand instead, so RTLH gives 1100015 and 1100012.
    if (Manage::Utility::IsPitcherPosition(row->mainposition))
        return {kPitcherHandTitleID, PitcherHandID(row->throwhand)};
    return {kBatterHandTitleID, BatterHandID(row->hithand)};
}

void PlayerCard_Basic::SetOverall() {
    if (playerBase) UIUtil::SetText(text_Overall, std::to_string(playerBase->overall()));
}

void PlayerCard_Basic::SetHand() {
    if (!playerBase) return;
    const HandIDs ids = GetHandIDs(playerData());
    // The title is fetched as text because a colon may have to be added; the hand needs no change
    // and is passed on as an id.
    const std::string title = Manage::Utility::GetString(ids.titleID);
    UIUtil::SetText(text_HandTitle, isHandColon ? title + ":" : title);
    UIUtil::SetText(text_Hand, ids.handID);
}

void PlayerCard_Basic::SetPlayerUnit() {
    if (playerBase && unit_Player) unit_Player->Apply(*playerBase);
}

void PlayerCard_Basic::SetTeamUnit() {
    if (!playerBase || !unit_Team) return;
    // An empty result and a teamTID of 0 both count as no club.
    const std::optional<Unit::TeamUnit> team = Unit::TeamUnit::BuildByGroupTID(playerBase->teamGroupTID());
    // Without a club the block would keep the club of the card shown before.
    ShowBlock(unit_Team, gameObject().Get(), team.has_value() && team->teamTID != 0);
    unit_Team->Apply(team);
}

void PlayerCard_Basic::SetLockFlag(bool lock) {
    if (!toggle_Lock) return;
    // ShowEmpty may have hidden the toggle for an earlier id without a player.
    UIUtil::SetActive(toggle_Lock, true);
    toggle_Lock->SetIsOn(lock);
}

void PlayerCard_Basic::SetRaycastTarget(bool bActive) {
    if (image_Main) image_Main->raycastTarget = bActive;
    mPlayTweener = bActive;
}

void PlayerCard_Basic::ShowFields() { ShowBlock(unit_Player, gameObject().Get(), true); }

// Works on the fields directly: by now playerBase is null, and SetOverall and SetHand would return
// without blanking their texts.
void PlayerCard_Basic::ShowEmpty() {
    UIUtil::SetText(text_Overall, std::string());
    UIUtil::SetText(text_HandTitle, std::string());
    UIUtil::SetText(text_Hand, std::string());
    UIUtil::SetActive(toggle_Lock, false);
    ShowBlock(unit_Player, gameObject().Get(), false);
    ShowBlock(unit_Team, gameObject().Get(), false);
}
