/*
 * Shows the result of a turn as one item out of a set, with the player's card and, for some
 * results, a record line. The match reports a result through the OnTurnResult delegate attached in
 * Init; Set then prepares every item and leaves visible the one whose enum_Result matches. Match
 * states only control the panel around the items: OnEnter shows it during the play, hides it in
 * other states and clears the last result when Ready2Hit begins the next pitch.
 */
#include "gameplay/screens/MatchHitResultUI.h"

#include "app/AppResc.h"
#include "app/InactiveTimer.h"
#include "engine/core/Log.h"
#include "match/game/GameInterface.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"
#include "model/TotalRecord.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitCardUI.h"

using Match::GameStateType;
using Match::TurnResult;

namespace {

bool IsHomeRun(TurnResult result) {
    return result == TurnResult::SoloHomerun || result == TurnResult::TwoRunHomerun ||
           result == TurnResult::ThreeRunHomerun || result == TurnResult::Grandslam;
}

} // namespace

void MatchHitResultItem::SetActive(bool active) {
    UIBase::SetActive(active);
    if (!active) return;
    // Switching the timer off and on again gives it a fresh enable even if it was still enabled
    // from an earlier showing.
    if (engine::Ref<InactiveTimer> timer = GetComponent<InactiveTimer>()) {
        timer->SetEnabled(false);
        timer->SetEnabled(true);
    }
}

void MatchHitResultItem::Set(const Match::Player* player, int) {
    // Without a player the card from the last call stays; the second argument is not used.
    if (player) ApplyCard(player->playerBase);
}

void MatchHitResultItem::ApplyCard(const std::shared_ptr<PlayerBase>& card) {
    // The card is created on first use and then reused. An item with neither a card nor a root to
    // put one on simply shows no card.
    if (!uiCard && go_CardRoot) {
        uiCard = go_CardRoot->AddComponent<Unit::UnitCardUI>();
        uiCard->cardType = Unit::UnitCardUI::CardType::Small;
    }
    if (uiCard) uiCard->Apply(card);
}

void MatchHitResultItem::SetActive(TurnResult result) {
    // Max stands for no result and hides the item whatever its own enum_Result is.
    if (result == TurnResult::Max) {
        SetActive(false);
        return;
    }
    SetActive(result == enum_Result);
}

void MatchHitResultItem::SetActiveRecord(TurnResult result, bool show) {
    // Only the matching item is touched, so the caller can offer the result to each of them.
    if (result == enum_Result && go_Record) go_Record->SetActive(show);
}

void MatchHitResultItem::SetRecord(const std::string& record, const std::string& streak) {
    UIUtil::SetText(text_Record, record);
    UIUtil::SetText(text_StreakRec, streak);
}

void MatchHitResultUI::Init() {
    UIBase::Init();
    Match::GameInterface* gi = Match::Instance::gameInterface();
    // The delegate is attached only here, so the game interface has to exist before Init;
    // otherwise no result reaches the panel.
    if (!gi) return;
    engine::Ref<MatchHitResultUI> self(this);
    gi->AttachDelegate("OnTurnResult", Match::GameInterface::MakeDelegate([self](const Match::GameInterface::Args& args) {
                           if (self) self->OnTurnResult(args);
                       }));
}

void MatchHitResultUI::OnEnter(GameStateType state) {
    SetActive(state);
    // The panel is shown first, because the reset depends on it being active.
    if (state == GameStateType::Ready2Hit && isActive()) Reset();
}

void MatchHitResultUI::SetActive(GameStateType state) {
    switch (state) {
    case GameStateType::Ready2Hit:
    case GameStateType::Hit:
    case GameStateType::ThrowEnd:
    case GameStateType::Hold:
    case GameStateType::Control:
    case GameStateType::ControlEnd:
    case GameStateType::HomeRun: SetActive(true); break;
    // Left as it is, so a result on show stays through the end of the turn.
    case GameStateType::TurnEnd: break;
    default: SetActive(false); break;
    }
}

void MatchHitResultUI::OnTurnResult(const std::vector<std::any>& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: the first argument must hold a TurnResult, and the second a Match::Player*, as a
    // const pointer would count as no player.
    const TurnResult* result = args.empty() ? nullptr : std::any_cast<TurnResult>(&args[0]);
    if (!result) {
        engine::Log::Error("[ TURN RESULT ] NOT Parameter !! ");
        return;
    }
    Match::Player* const* player = args.size() > 1 ? std::any_cast<Match::Player*>(&args[1]) : nullptr;
    Set(player ? *player : nullptr, *result);
}

void MatchHitResultUI::Set(const Match::Player* player, TurnResult result) {
    currResult = result;
    // The match holds no streak of a player's own; the streak line stays empty.
    const std::string record = GetRecord(player, result);
    const std::string streak = GetStreakRecord(nullptr, result);
    for (const engine::Ref<MatchHitResultItem>& item : item_Results) {
        if (!item) continue;
        // Hidden before its card is changed, so the item of an earlier result goes away and a
        // repeated result is shown afresh, which also restarts the timer toggle.
        item->SetActive(false);
        item->Set(player, 0);
        item->SetActive(result);
        item->SetRecord(record, streak);
    }
    // The record line is decided only for strikeouts and for the range from SoloHomerun to
    // NicePlay. A strikeout hides it when the user's team is batting; the range hides it in a
    // BasicMatch.
    bool showRecord = true;
    if (result == TurnResult::StrikeOut) {
        Match::Team* batting = Match::Instance::attackTeam();
        showRecord = !(batting && batting->isMyTeam());
    } else if (static_cast<int>(result) >= static_cast<int>(TurnResult::SoloHomerun) &&
               static_cast<int>(result) <= static_cast<int>(TurnResult::NicePlay)) {
        // The range test above depends on the enum's order, so a value inserted between its two
        // ends falls under this rule too.
        Match::DataManager* data = Match::Instance::dataMgr;
        showRecord = !(data && data->gameMode == Match::GameMode::BasicMatch);
    } else {
        // Other results leave the record object as it was.
        return;
    }
    for (const engine::Ref<MatchHitResultItem>& item : item_Results)
        if (item) item->SetActiveRecord(result, showRecord);
}

std::string MatchHitResultUI::GetRecord(const Match::Player* player, TurnResult result) {
    if (!player) return {};
    if (result == TurnResult::StrikeOut) {
        // A strikeout is read from the pitcher's record, so the player passed with it has to be
        // the pitcher; without that record the count starts at 0.
        const int count = player->pitcherRec() ? player->pitcherRec()->GetRecord(PitcherRecord::Type::PStrikeOut) : 0;
        return Manage::Utility::GetStringFormat(910059, count + 1);
    }
    if (IsHomeRun(result)) {
        const int count = player->totalRec() ? player->totalRec()->GetRecord(BatterRecord::Type::Homerun) : 0;
        // One is added to the stored count, so a batter with 4 stored home runs is shown 5.
        return Manage::Utility::GetStringFormat(910060, count + 1);
    }
    return {};
}

std::string MatchHitResultUI::GetStreakRecord(const StreakRecord* streak, TurnResult result) {
    // The null test has to come before the record is read. An ongoing run of 0 gives no text
    // either.
    if (!IsHomeRun(result) || !streak || streak->GetRecord(StreakRecord::Type::Bat_Homerun).ongoing == 0) return {};
    return Manage::Utility::GetString(910061);
}

void MatchHitResultUI::Reset() {
    currResult = TurnResult::Max;
    for (const engine::Ref<MatchHitResultItem>& item : item_Results)
        if (item) item->SetActive(false);
}
