// The inning change of a match against the computer and the automatic play: who decides the next
// half (keyed on the user's side), the play selection's lines, the choices pressed out of turn,
// and the automatic play's next state one second after each simulated turn.
#include "app/GameSetting.h"
#include "engine/core/Enum.h"
#include "gameplay/screens/AutoPlayUI.h"
#include "gameplay/screens/InningChangeUI.h"
#include "match/live/GameScoreboard.h"
#include "match/team/TeamInfo.h"
#include "model/Utility.h"
#include "testing/ScreensFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Match::GameStateType;
using Match::InningType;
using namespace Vark::Orv3::GamePlay;

class InningChangeScreens : public screens_test::ScreensMatch {
protected:
    void SetUp() override {
        ScreensMatch::SetUp();
        inning = Panel<InningChangeUI>("InningChangeUI");
        ASSERT_TRUE(inning);
        ASSERT_EQ(inning->lstUIs.size(), 2u);
        select = engine::Ref<SelectPlayUI_AI>::Cast(inning->lstUIs[1]);
        ASSERT_TRUE(select);
    }
    // The inning change after the half, with the requests of the entry counted from none.
    void ChangeAfter(InningType half) {
        Enter(GameStateType::Ready2Hit);
        info().SetInningType(half);
        gm->gameState->nextState = GameStateType::None;
        inning->OnEnter(GameStateType::ChangeInning);
    }
    void Score(int away, int home) {
        Match::GameScoreboard& board = *Match::Instance::gameScore();
        board.awayRecord()->SetRuns(away);
        board.homeRecord()->SetRuns(home);
    }
    GameStateType Requested() const { return gm->GetNextGameState(); }

    engine::Ref<InningChangeUI> inning;
    engine::Ref<SelectPlayUI_AI> select;
};

// After a half the user batted the simulator takes the next one unasked; after a half he fielded
// he chooses. Both sides of the user.
TEST_F(InningChangeScreens, WhoDecidesTheNextHalfFollowsTheUsersSide) {
    struct Case {
        bool userAway;
        InningType ending;
        bool choice;
    };
    const Case cases[] = {{true, InningType::Top, false},
                          {true, InningType::Bottom, true},
                          {false, InningType::Top, true},
                          {false, InningType::Bottom, false}};
    for (const Case& c : cases) {
        gm->awayTeam->teamInfo->myTeam = c.userAway;
        gm->homeTeam->teamInfo->myTeam = !c.userAway;
        info().isSimulator = false;
        ChangeAfter(c.ending);
        const std::string what = std::string(c.userAway ? "away " : "home ") + std::string(engine::EnumName(c.ending));
        EXPECT_EQ(Shown("SelectPlayUI_AI"), c.choice) << what;
        EXPECT_FALSE(Shown("InningChange_AI")) << what;
        EXPECT_EQ(info().isSimulator, !c.choice) << what;
        EXPECT_EQ(Requested(), c.choice ? GameStateType::None : GameStateType::ChangeInningEnd) << what;
        inning->OnExit(GameStateType::ChangeInning);
        EXPECT_FALSE(Shown("InningChangeUI")) << what;
    }
}

TEST_F(InningChangeScreens, EachChoiceOncePerShowing) {
    for (bool automatic : {false, true}) {
        info().isSimulator = !automatic;
        ChangeAfter(InningType::Bottom);
        ASSERT_TRUE(Shown("SelectPlayUI_AI"));
        if (automatic)
            select->OnAutoPlay();
        else
            select->OnManual();
        EXPECT_EQ(info().isSimulator, automatic);
        EXPECT_EQ(Requested(), GameStateType::ChangeInningEnd);
        // The other button, or the same again, before the change ends: nothing more.
        gm->gameState->nextState = GameStateType::None;
        select->OnAutoPlay();
        select->OnManual();
        EXPECT_EQ(info().isSimulator, automatic);
        EXPECT_EQ(Requested(), GameStateType::None);
        inning->OnExit(GameStateType::ChangeInning);
    }
    // Not shown at all: the presses change nothing.
    select->OnAutoPlay();
    EXPECT_EQ(Requested(), GameStateType::None);
}

TEST_F(InningChangeScreens, PlaySelectionLinesInTwoLanguages) {
    struct Case {
        int away, home, halfRuns, rank;
        const char* score[2];
        const char* lead[2];
        const char* rankText[2];
    };
    const std::string awayName = gm->awayTeam->teamInfo->teamName;
    const Case cases[] = {
        {2, 2, 0, 0, {"이번 이닝 무득점", "No runs this inning"}, {"동점 (2 : 2)", "Tied (2 - 2)"}, {"순위 없음", "Unranked"}},
        {3, 1, 2, 4, {"이번 이닝 2점 득점", "2 run(s) this inning"}, {" 리드 (3 : 1)", " leads (3 - 1)"}, {"4위", "Rank 4"}},
    };
    for (int language : {0, 1}) {
        GameSetting::Language = language;
        for (const Case& c : cases) {
            Match::Instance::gameScore()->SetInningScore(info().inning(), InningType::Bottom, c.halfRuns);
            Score(c.away, c.home);
            gm->awayTeam->teamInfo->rank = c.rank;
            ChangeAfter(InningType::Bottom);
            EXPECT_EQ(select->text_ScoreInfo->text, c.score[language]);
            const bool tied = c.away == c.home;
            EXPECT_EQ(select->text_LeadsTeamInfo->text, (tied ? std::string() : awayName) + c.lead[language]);
            EXPECT_EQ(select->away.text_Rank->text, c.rankText[language]);
            EXPECT_EQ(select->text_Inning->text, Manage::Utility::GetStringFormat(8000028, info().inning()));
            inning->OnExit(GameStateType::ChangeInning);
        }
    }
}

// A play selection that cannot show (a club without its row) must not leave the match waiting.
TEST_F(InningChangeScreens, PlaySelectionThatCannotShowLetsTheMatchGoOn) {
    gm->homeTeam->teamInfo->teamGroupTID = 0;
    info().isSimulator = false;
    ChangeAfter(InningType::Bottom);
    EXPECT_FALSE(Shown("SelectPlayUI_AI"));
    EXPECT_EQ(Requested(), GameStateType::ChangeInningEnd);
    EXPECT_FALSE(info().isSimulator);
}

TEST_F(InningChangeScreens, AutoPlayAsksTheNextStateOneSecondAfterTheTurnEnd) {
    engine::Ref<AutoPlayUI> autoPlay = Panel<AutoPlayUI>("AutoPlayUI");
    ASSERT_TRUE(autoPlay);
    // The Wait state hands the match to the simulator while the user's side fields.
    for (InningType half : {InningType::Top, InningType::Bottom}) {
        info().SetInningType(half);
        autoPlay->OnEnter(GameStateType::Wait);
        EXPECT_EQ(info().isSimulator, half == InningType::Bottom) << engine::EnumName(half);
    }
    struct Case {
        SimulationTurnResult result;
        GameStateType next;
        bool shown;
    };
    const Case cases[] = {{SimulationTurnResult::_GAME_END, GameStateType::GameEnd, false},
                          {SimulationTurnResult::_INNING_CHANGE, GameStateType::ChangeInning, false},
                          {SimulationTurnResult::_NEXT_BATTER, GameStateType::Ready2Hit, true},
                          {SimulationTurnResult::_STEAL_BASE, GameStateType::Ready2Hit, true},
                          {SimulationTurnResult::_NONE, GameStateType::Ready2Hit, true}};
    for (float speed : {1.0f, 3.0f}) {
        engine::Time::SetTimeScale(speed);
        for (const Case& c : cases) {
            info().isSimulator = true;
            autoPlay->OnEnter(GameStateType::BatterAdmission);
            EXPECT_TRUE(Shown("AutoPlayUI"));
            gm->gameState->nextState = GameStateType::None;
            info().simulatorTurnResult = c.result;
            autoPlay->OnEnter(GameStateType::TurnEnd);
            EXPECT_NEAR(SecondsUntil([this] { return Requested() != GameStateType::None; }), 1.0f, 0.05f)
                << engine::EnumName(c.result);
            EXPECT_EQ(Requested(), c.next) << engine::EnumName(c.result);
            EXPECT_EQ(Shown("AutoPlayUI"), c.shown) << engine::EnumName(c.result);
        }
    }
    // The simulator off: hidden, and a turn end asks nothing.
    info().isSimulator = false;
    gm->gameState->nextState = GameStateType::None;
    autoPlay->OnEnter(GameStateType::TurnEnd);
    EXPECT_FALSE(Shown("AutoPlayUI"));
    engine::Engine::RunFrames(90);
    EXPECT_EQ(Requested(), GameStateType::None);
}

// Unloaded while waiting: nothing is requested of the match afterwards.
TEST_F(InningChangeScreens, AutoPlayDestroyedWhileWaitingRequestsNothing) {
    engine::Ref<AutoPlayUI> autoPlay = Panel<AutoPlayUI>("AutoPlayUI");
    ASSERT_TRUE(autoPlay);
    info().isSimulator = true;
    gm->gameState->nextState = GameStateType::None;
    autoPlay->OnEnter(GameStateType::TurnEnd);
    engine::Object::Destroy(autoPlay->gameObject());
    engine::Engine::RunFrames(90);
    EXPECT_EQ(Requested(), GameStateType::None);
}

} // namespace
