/*
 * Runs two screens for replacing players. In the first, entering Pause fills in the outgoing
 * player and the candidates, picking a card fills in the incoming player and enables the swap, and
 * swapping or cancelling reports to the game interface. The second opens as an inning change ends
 * and asks whether to replace the user's pitcher; if there is nothing to ask it requests the next
 * batter, and an accepted change goes to onPlayerChange. Both work on the shared change manager,
 * and the flags committed and asking let each answer count once.
 */
#include "gameplay/screens/ChangePlayerUI.h"

#include "engine/core/Enum.h"
#include "gameplay/screens/ScreenUtil.h"
#include "match/changes/ChangeManager.h"
#include "match/changes/PlayerChangeData.h"
#include "match/game/GameInterface.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/team/LineupData.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"
#include "tables/AIPlayerChangeInduceTBL.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitCardUI.h"
#include "ui/unit/UnitPitchUI.h"
#include "ui/unit/UnitRecordUI.h"
#include "ui/unit/UnitStatUI.h"

#include <cmath>
#include <string>

namespace Vark::Orv3::GamePlay {

using Match::GameStateType;
using UnitEnum::PlayerStat;

namespace {

void SetGroupAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

Match::PlayerChangeData* DataOf(const ChangePlayerUI::PlayerUI& panel) { return panel.playerChangeData.get(); }

} // namespace

bool ChangePlayerUI::PlayerUI::Set_Player(const std::shared_ptr<Match::PlayerChangeData>& data) {
    if (!playerCard || !pitchUI) return false;
    playerChangeData = data;
    if (!data || !data->player) return false;
    playerCard->Apply(data->player->playerBase);
    playerCard->SetActive(true);
    if (data->player->playerBase) pitchUI->Apply(*data->player->playerBase);
    const bool pitcher = data->player->isPitcher() || (data->lineupData && data->lineupData->IsSubPosition());
    pitchUI->SetActive(pitcher);
    return true;
}

void ChangePlayerUI::PlayerUI::Clear() {
    if (playerCard) playerCard->SetActive(false);
    if (pitchUI) pitchUI->SetActive(false);
    playerChangeData.reset();
}

// Returns 0 for a slot without a card, which OnSelect_SubPlayer relies on to skip empty slots.
int ChangePlayerUI::ChangablePlayer::CardTID() const { return playerCard && card ? card->cardTID() : 0; }

void ChangePlayerUI::ChangablePlayer::Set_CardEvent(std::function<void(const std::shared_ptr<PlayerBase>&)> action) {
    if (playerCard) playerCard->onClickCard = std::move(action);
}

void ChangePlayerUI::ChangablePlayer::Set_Selected(bool value) {
    if (image_Selected) UIUtil::SetAlpha(image_Selected, value ? 1.0f : 0.0f);
}

void ChangePlayerUI::ChangablePlayer::Set_PlayerBase(const std::shared_ptr<PlayerBase>& value) {
    card = value;
    if (playerCard) playerCard->Apply(value);
    SetActive(true);
}

void ChangePlayerUI::ChangablePlayer::SetActive(bool value) {
    if (goRoot) goRoot->SetActive(value);
}

void ChangePlayerUI::ChangablePlayer::Clear() {
    card.reset();
    if (playerCard) playerCard->Apply(nullptr);
    Set_Selected(false);
    SetActive(false);
}

bool ChangePlayerUI::BatterInfoUI::Set_Info(int order, PlayerPosition position) {
    UIUtil::SetText(text_BattingOrder, std::to_string(order));
    UIUtil::SetText(text_Position, std::string(engine::EnumName(position)));
    return SetActive(true);
}

bool ChangePlayerUI::BatterInfoUI::SetActive(bool value) {
    if (!canvasGroup) return false;
    canvasGroup->alpha = value ? 1.0f : 0.0f;
    return true;
}

bool ChangePlayerUI::StatCompareUI::Set_OutPlayer(const PlayerBase* card, bool isPitcher) {
    if (!card || !outPlayer) return false;
    // Rows take consecutive PlayerStat values from this first one, so the enum order of the
    // pitcher and batter stats matters. The offset is capped at 4: row 2 shows first + 2, while a
    // sixth row, index 5, repeats first + 4.
    const int first = static_cast<int>(isPitcher ? PlayerStat::P_Control : PlayerStat::B_Contact);
    const int rows = static_cast<int>(outPlayer->stats().size());
    for (int row = 0; row < rows; ++row)
        outPlayer->ApplyStatByIndex(row, static_cast<PlayerStat>(first + std::min(row, 4)), card, UnitEnum::Length::Full);
    return true;
}

bool ChangePlayerUI::StatCompareUI::Set_InPlayer(const PlayerBase* card) {
    // The rows take their stat types from the outgoing player's widget, so Set_OutPlayer has to
    // run first. A pitcher and a batter are thus compared on the outgoing player's stats, and
    // widgets with different row counts are refused.
    if (!card || !inPlayer || !outPlayer || inPlayer->stats().size() != outPlayer->stats().size()) return false;
    for (size_t row = 0; row < inPlayer->stats().size(); ++row)
        inPlayer->ApplyStatByIndex(static_cast<int>(row), outPlayer->stats()[row].statType, card, UnitEnum::Length::Full);
    return true;
}

void ChangePlayerUI::StatCompareUI::Clear() {
    for (const engine::Ref<Unit::UnitStatUI>& widget : {outPlayer, inPlayer}) {
        if (!widget) continue;
        for (size_t row = 0; row < widget->stats().size(); ++row)
            widget->ApplyStatByIndex(static_cast<int>(row), widget->stats()[row].statType, nullptr, UnitEnum::Length::Full);
    }
}

void ChangePlayerUI::Init() {
    UICanvasGroup::Init();
    if (frameUI) frameUI->Init();
    UIUtil::SetText(text_ChangablePlayers, 8000203);
    UIUtil::SetText(text_BtnSwap, 8000204);
    // The callbacks hold a Ref and test it, because a click can arrive after the screen has been
    // destroyed.
    engine::Ref<ChangePlayerUI> self(this);
    screens::BindButton(gameObject(), "btn_Swap", [self] {
        if (self) self->OnSwap();
    });
    screens::BindButton(gameObject(), "btn_Cancel", [self] {
        if (self) self->OnCancel();
    });
    for (ChangablePlayer& entry : changablePlayers) {
        if (!entry.playerCard) return;
        entry.Set_CardEvent([self](const std::shared_ptr<PlayerBase>& card) {
            if (self) self->OnSelect_SubPlayer(card);
        });
    }
    Clear();
}

void ChangePlayerUI::Clear() {
    OUT_PlayerUI.Clear();
    IN_PlayerUI.Clear();
    batterInfoUI.SetActive(false);
    statCompareUI.Clear();
    for (ChangablePlayer& entry : changablePlayers) entry.Clear();
    SetGroupAlpha(Empty_PlayerGroup, 1);
    SetGroupAlpha(IN_PlayerGroup, 0);
    if (btn_Swap) btn_Swap->interactable = false;
    // Nothing else resets committed, so a screen that was swapped or cancelled takes no further
    // input until it has been cleared, on leaving Pause or on the next opening.
    committed = false;
    UICanvasGroup::Clear();
}

void ChangePlayerUI::OnEnter(GameStateType state) {
    if (state != GameStateType::Pause) return;
    Match::ChangeManager* changes = screens::ChangeMgr();
    // Pause is also entered for other reasons, so the screen opens only when a change has started
    // and it belongs to the user's team.
    if (!changes || !changes->isStart || !changes->changeTeam || !changes->changeTeam->isMyTeam()) return;
    std::shared_ptr<Match::PlayerChangeData> main = changes->mainPlayer;
    if (!main || !main->player || !main->lineupData) return;
    Clear();
    if (frameUI) frameUI->SetTitle(changes->isAttack ? 8000201 : 8000208);
    const bool a = OUT_PlayerUI.Set_Player(main);
    const bool b = statCompareUI.Set_OutPlayer(main->player->playerBase.get(), main->player->isPitcher());
    // batter_idx counts from 0 and the display from 1: index 3 shows as 4. When the team is
    // fielding the order is hidden instead, and the result then only tells whether the widget has
    // its canvas group.
    const bool c = changes->isAttack ? batterInfoUI.Set_Info(main->lineupData->batter_idx + 1, main->lineupData->batter_pos)
                                     : batterInfoUI.SetActive(false);
    size_t entry = 0;
    for (const std::shared_ptr<Match::PlayerChangeData>& sub : changes->subPlayers) {
        if (entry >= changablePlayers.size()) break;
        if (!sub || !sub->player || !sub->player->playerBase) continue;
        // The index moves on only for a usable substitute, so the cards fill from the front
        // without gaps. With three substitutes of which the second has no playerBase, slots 0 and
        // 1 are filled. Substitutes beyond the last slot are left out.
        changablePlayers[entry++].Set_PlayerBase(sub->player->playerBase);
    }
    // All parts must have been filled and there must be someone to bring in; otherwise the screen
    // stays hidden.
    SetActive(a && b && c && !changes->subPlayers.empty());
}

void ChangePlayerUI::OnExit(GameStateType state) {
    if (state != GameStateType::Pause) return;
    Clear();
    Hide();
}

void ChangePlayerUI::OnOpen() {
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnChangePlayer();
}

void ChangePlayerUI::OnSelect_SubPlayer(const std::shared_ptr<PlayerBase>& card) {
    Match::ChangeManager* changes = screens::ChangeMgr();
    if (!card || !changes || committed) return;
    std::shared_ptr<Match::PlayerChangeData> found;
    for (const std::shared_ptr<Match::PlayerChangeData>& sub : changes->subPlayers)
        if (sub && sub->cardTID() == card->cardTID()) found = sub;
    if (!found) return;
    for (ChangablePlayer& entry : changablePlayers) {
        if (entry.CardTID() <= 0) continue;
        const bool picked = entry.CardTID() == found->cardTID();
        // Set on every filled slot, picked or not, so choosing another card removes the mark from
        // the earlier one.
        entry.Set_Selected(picked);
        if (!picked || !IN_PlayerUI.Set_Player(found)) continue;
        SetGroupAlpha(Empty_PlayerGroup, 0);
        SetGroupAlpha(IN_PlayerGroup, 1);
        if (btn_Swap) btn_Swap->interactable = true;
        statCompareUI.Set_InPlayer(found->player->playerBase.get());
    }
}

void ChangePlayerUI::OnSwap() {
    Match::ChangeManager* changes = screens::ChangeMgr();
    Match::GameInterface* gi = Match::Instance::gameInterface();
    Match::GameInfo* info = screens::LiveInfo();
    if (!isShow() || committed || !changes || !gi || !info || !DataOf(OUT_PlayerUI) || !DataOf(IN_PlayerUI)) return;
    std::vector<Match::ChangeData> list;
    // The incoming card is passed first, the outgoing one second. If the change is refused, cannot
    // be completed or yields an empty list, control falls through to OnCancel, which still works
    // because committed is not yet set.
    if (changes->Change(DataOf(IN_PlayerUI)->cardTID(), DataOf(OUT_PlayerUI)->cardTID()) &&
        changes->ChangeComplete(static_cast<uint8_t>(info->inning()), list) && !list.empty()) {
        // Set before the interface is told, so a second press or a cancel during or after the call
        // does nothing.
        committed = true;
        // The list is a local, so the pointer is valid only until this method returns.
        gi->OnPlayerChange(&list);
        return;
    }
    OnCancel();
}

void ChangePlayerUI::OnCancel() {
    if (!isShow() || committed) return;
    committed = true;
    // The change manager is cleared before the interface hears of the cancel, so no half-made
    // change is left when the match goes on.
    if (Match::ChangeManager* changes = screens::ChangeMgr()) changes->Clear();
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnChangePlayerCancel();
}

void ChangePitcherUI_AI::Init() {
    UICanvasGroup::Init();
    UIUtil::SetText(text_ChangePitcher, 8000007);
    UIUtil::SetText(text_Btn_NoThanks, 8000010);
    UIUtil::SetText(text_Btn_ChangePitcer, 8000011);
    engine::Ref<ChangePitcherUI_AI> self(this);
    screens::BindButton(gameObject(), "btn_NoThanks", [self] {
        if (self) self->OnNoThanks();
    });
    screens::BindButton(gameObject(), "btn_ChangePitcher", [self] {
        if (self) self->OnChangePitcher();
    });
}

void ChangePitcherUI_AI::OnEnter(GameStateType state) {
    if (state != GameStateType::ChangeInningEnd) return;
    Match::Team* fielding = Match::Instance::defenseTeam();
    if (!fielding || !fielding->isMyTeam()) return;
    std::shared_ptr<Match::Player> pitcher = fielding->pitcher();
    // With a non-pitcher on the mound there is no question to ask: the player change is opened at
    // once.
    if (pitcher && pitcher->playerBase && !pitcher->playerBase->isPitcher()) {
        if (onPlayerChange) onPlayerChange();
        return;
    }
    if (!pitcher) {
        screens::Request(GameStateType::BatterAdmission);
        return;
    }
    using Situation = AIPlayerChangeInduceData::E_ScoreSituation;
    Match::GameScoreboard* board = Match::Instance::gameScore();
    Match::Team* away = Match::Instance::awayTeam();
    int mine = board ? board->awayScore() : 0;
    int theirs = board ? board->homeScore() : 0;
    // The scores are first read as if the user were the away side and swapped otherwise. With away
    // 2, home 5 and the user at home, mine becomes 5 and theirs 2, which gives Lead. A missing
    // away team is treated as the user being at home.
    if (!(away && away->isMyTeam())) std::swap(mine, theirs);
    const Situation situation = mine < theirs ? Situation::Chase : mine == theirs ? Situation::Draw : Situation::Lead;
    int stringNo = 0;
    Match::GameInfo* info = screens::LiveInfo();
    const int inning = info ? info->inning() : 1;
    // stringNo comes back from the table and becomes the reason text on the panel.
    if (AIPlayerChangeInduceTBL::Inst().Check_Condition(pitcher.get(), inning, situation, stringNo)) {
        Match::ChangeManager* changes = screens::ChangeMgr();
        const auto code = changes ? changes->GetReturnCode(false) : Match::ChangeManager::ReturnCode::UnknownError;
        const bool filled = Set_ChangeInfo(pitcher.get(), stringNo);
        // The question is put only if the manager allows a change to start and the panel could be
        // filled. In every other case the next batter is requested below.
        if (code == Match::ChangeManager::ReturnCode::Start && filled) {
            asking = true;
            Show();
            return;
        }
    }
    screens::Request(GameStateType::BatterAdmission);
}

void ChangePitcherUI_AI::OnExit(GameStateType state) {
    if (state != GameStateType::ChangeInningEnd) return;
    // Dropping the flag here makes a press that comes after the state has ended do nothing.
    asking = false;
    Hide();
}

bool ChangePitcherUI_AI::Set_ChangeInfo(const Match::Player* pitcher, int stringNo) {
    if (!pitcher || !pitcher->pitcherRec() || !pitcher->playerBase) return false;
    UIUtil::SetText(text_DescReason, stringNo);
    if (playerCard) playerCard->Apply(pitcher->playerBase);
    const float rate = pitcher->remainStaminaRate();
    // The rate is a fraction: 0.625 gives 62.5, rounded to 63%. The slider below takes the
    // fraction itself.
    UIUtil::SetText(text_RemainStamina, std::to_string(std::lround(rate * 100.0f)) + "%");
    UIUtil::SetSlider(slider_RemainStamina, rate);
    if (recordUIs) {
        recordUIs->SetType(UnitEnum::PlayerRecord::P_Inning, 0);
        recordUIs->SetType(UnitEnum::PlayerRecord::P_PRuns, 1);
        recordUIs->Apply(pitcher->pitcherRec());
    }
    return true;
}

void ChangePitcherUI_AI::OnNoThanks() {
    if (!asking) return;
    asking = false;
    Hide();
    screens::Request(GameStateType::BatterAdmission);
}

// Unlike a refusal, this requests no state and does not hide the panel. The callback takes over,
// and OnExit hides the panel when the state ends.
void ChangePitcherUI_AI::OnChangePitcher() {
    if (!asking) return;
    asking = false;
    if (onPlayerChange) onPlayerChange();
}

} // namespace Vark::Orv3::GamePlay
