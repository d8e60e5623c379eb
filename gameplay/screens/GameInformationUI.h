#pragma once
// The match's information panels: Vark::Orv3::GamePlay::GameInformationUI, the bar shown during a
// plate appearance (clubs, scores, inning, outs, count, bases, pitcher, batter);
// Vark::Orv3::GamePlay::GameScoreUI, the banner while a run scores; and
// Vark::Orv3::GamePlay::MatchResultUI, the runs, hits and errors line at the match's end.
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "match/game/IGameStateUI.h"
#include "ui/UICanvasGroup.h"

namespace Match {
class TeamInfo;
class BaseRecord;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class GameInformationUI : public engine::Cloneable<GameInformationUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    // Interface colours of the base and half marks.
    static constexpr int kEmptyBase = 20007;
    static constexpr int kOccupiedBase = 20008;
    static constexpr int kTopHalf = 20009;
    static constexpr int kBottomHalf = 20010;

    class TeamUI {
    public:
        // False for a missing side, a negative score or a missing club or colour row.
        bool Set(const Match::TeamInfo* team, int score, bool isUser);

        engine::Ref<engine::Image> image_MainColor;
        engine::Ref<engine::Image> image_User;
        engine::Ref<engine::Text> text_ShortTeamName;
        engine::Ref<engine::Text> text_Score;
    };
    class RunnerUI {
    public:
        // The bases held by runners who are not out.
        bool Set();

        engine::Ref<engine::Image> image_Base_F;
        engine::Ref<engine::Image> image_Base_S;
        engine::Ref<engine::Image> image_Base_T;
    };
    class InningInfoUI {
    public:
        bool Set();

        engine::Ref<engine::Image> image_InningType;
        engine::Ref<engine::Text> text_Inning;
        engine::Ref<engine::Text> text_OutCount;
        engine::Ref<engine::Text> text_BallCount;
    };
    class PitcherInfoUI {
    public:
        engine::Ref<engine::Text> text_Position;
        engine::Ref<engine::Text> text_PlayerName;
        engine::Ref<engine::Text> text_ThrCount;
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}
    // The states of a plate appearance in which the bar is filled and shown.
    static bool ShownIn(Match::GameStateType state);

    TeamUI away;
    TeamUI home;
    RunnerUI runnerUI;
    InningInfoUI inningInfoUI;
    PitcherInfoUI pitcherInfoUI;
    engine::Ref<engine::Text> text_BattingOrder;
    engine::Ref<engine::Text> text_BatterName;

private:
    bool SetPitchCount();
};

class GameScoreUI : public engine::Cloneable<GameScoreUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    class Team {
    public:
        // False (nothing of the side changed) for a missing row; false for a score outside 0 to 999.
        bool Set(const Match::TeamInfo* team, int score);

        engine::Ref<engine::Image> image_MainColor;
        engine::Ref<engine::RawImage> rawImage_Logo;
        engine::Ref<engine::Image> image_SubColor;
        engine::Ref<engine::Text> text_TeamName;
        engine::Ref<engine::Text> text_Score;
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // Score: filled and shown unless the simulator plays.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType state) override;

    engine::Ref<engine::Text> text_inning;
    Team away;
    Team home;
};

class MatchResultUI : public engine::Cloneable<MatchResultUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    class TeamRecord {
    public:
        bool Set(const Match::TeamInfo* team, const Match::BaseRecord* record, bool isUser);

        engine::Ref<engine::Image> image_IsUser;
        engine::Ref<engine::Image> image_TeamBG;
        engine::Ref<engine::Text> text_TeamShortName;
        engine::Ref<engine::Text> text_Run;
        engine::Ref<engine::Text> text_Hit;
        engine::Ref<engine::Text> text_Error;
    };

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // Hidden from the start.
    void Init() override;
    // GameEnd: filled and shown.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    TeamRecord record_Away;
    TeamRecord record_Home;
};

} // namespace Vark::Orv3::GamePlay
