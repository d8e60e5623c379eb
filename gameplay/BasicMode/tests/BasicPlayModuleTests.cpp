// The basic-mode play module's own state steps for plate appearances the simulator resolves: the
// user's club is at home and fields in the top half.
#include "gameplay/BasicMode/BasicPlayModule.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/live/GameInfo.h"
#include "match/modules/GameModule.h"
#include "match/records/PlayerRecorder.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;
using Vark::Orv3::GamePlay::BasicMode::BasicPlayModule;

class BasicPlayModuleTest : public flow_test::PlayModuleMatch {
protected:
    void SetUp() override {
        PlayModuleMatch::SetUp();
        data = std::make_unique<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Away, {.userCode = 22}));
        data->teamMgr->AddTeam(
            testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Home, {.userCode = 11, .mine = true}));
        Match::Instance::dataMgr = data.get();
        Start(PlayModuleType::Basic_AI);
        basic = dynamic_cast<BasicPlayModule*>(gm->gameModule->curModule.get());
        ASSERT_NE(basic, nullptr);
    }
    // The state the step asked for, cleared for the next step.
    GameStateType Requested() {
        const GameStateType next = gm->GetNextGameState();
        gm->gameState->nextState = GameStateType::None;
        return next;
    }

    BasicPlayModule* basic = nullptr;
};

TEST_F(BasicPlayModuleTest, TheUsersSideFieldsFirstUnderTheSimulator) {
    EXPECT_TRUE(info().isSimulator);
    EXPECT_EQ(Requested(), GameStateType::StartWait);
}

// A simulated turn end asks for the inning change itself only at three outs with the simulator
// off; with it on, the auto-play panel moves on.
TEST_F(BasicPlayModuleTest, SimulatedTurnEndChangesTheInningAtThreeOutsOnlyWithTheSimulatorOff) {
    struct Case {
        bool simulator;
        int outs;
        GameStateType next;
    };
    const Case cases[] = {
        {false, 3, GameStateType::ChangeInning},
        {false, 2, GameStateType::None},
        {true, 3, GameStateType::None},
        {true, 1, GameStateType::None},
    };
    for (const Case& c : cases) {
        Requested();
        info().isSimulator = c.simulator;
        info().SetOutCount(c.outs);
        basic->OnEnterTurnEnd();
        EXPECT_EQ(Requested(), c.next) << c.simulator << " " << c.outs;
    }
}

TEST_F(BasicPlayModuleTest, SimulatedRunsAndSubstitutionsSkipTheirCutScenes) {
    Requested();
    info().isSimulator = true;
    basic->OnEnterScore();
    EXPECT_EQ(Requested(), GameStateType::TurnEnd);
    EXPECT_EQ(info().awayScore(), 0) << "the simulator has added the runs already";

    const auto batter = gm->attackTeam()->curBatter();
    const auto pitcher = gm->defenseTeam()->pitcher();
    ASSERT_TRUE(batter && pitcher && batter->recorder && pitcher->recorder);
    batter->recorder->opponentPitcher = nullptr;
    basic->OnEnterChangePlayer();
    EXPECT_EQ(Requested(), GameStateType::Ready2Hit);
    EXPECT_EQ(batter->recorder->opponentPitcher, pitcher->recorder);
}

} // namespace
