#pragma once
// MatchHitResultUI: the overlay celebrating a plate appearance's result: the item of the result
// (strike-out, each home run, nice play) with the player's card, his career count including this
// one and, for home runs, his streak; each item hides itself after its own time.
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "match/live/TurnResult.h"
#include "ui/UIBase.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

class PlayerBase;
class StreakRecord;
namespace Match {
class Player;
}
namespace Unit {
class UnitCardUI;
class UnitStringUI;
} // namespace Unit

class MatchHitResultItem : public engine::Cloneable<MatchHitResultItem, UIBase> {
public:
    // Shown: its inactive timer, when it has one, starts again.
    void SetActive(bool active) override;
    using UIBase::SetActive;
    void Set(const Match::Player* player, int teamId);
    // A small card made under the card root on first use.
    void ApplyCard(const std::shared_ptr<PlayerBase>& card);
    // Shown exactly for its own result; hidden for Max.
    void SetActive(Match::TurnResult result);
    void SetActiveRecord(Match::TurnResult result, bool show);
    void SetRecord(const std::string& record, const std::string& streak);
    void EndAnimation() { SetActive(false); }

    Match::TurnResult enum_Result = Match::TurnResult::Max;
    engine::Ref<engine::Text> text_Record;
    engine::Ref<engine::Text> text_StreakRec;
    engine::Ref<engine::Object> go_CardRoot;
    engine::Ref<engine::Object> go_Record;
    engine::Ref<Unit::UnitCardUI> uiCard;
};

class MatchHitResultUI : public engine::Cloneable<MatchHitResultUI, UIBase>, public Match::IGameStateUI {
public:
    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // Listens to the match's turn results.
    void Init() override;
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    // Shown in the play's states, kept in TurnEnd, hidden otherwise.
    void SetActive(Match::GameStateType state);
    using UIBase::SetActive;
    void SetStrings() {}

    void OnTurnResult(const std::vector<std::any>& args);
    void Set(const Match::Player* player, Match::TurnResult result);
    // The career line counting this result; empty when the result has none.
    static std::string GetRecord(const Match::Player* player, Match::TurnResult result);
    // The home-run streak line; empty without a streak.
    static std::string GetStreakRecord(const StreakRecord* streak, Match::TurnResult result);
    void Reset();

    std::vector<engine::Ref<MatchHitResultItem>> item_Results;
    engine::Ref<Unit::UnitStringUI> unit_Strings;
    Match::TurnResult currResult = Match::TurnResult::Max;
};
