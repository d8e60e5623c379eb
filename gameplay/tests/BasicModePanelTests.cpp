// The basic mode's panels: who plays automatically and which state each panel requests.
#include "engine/core/Engine.h"
#include "gameplay/AutoPlayUI.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/ChangePitcherUI_AI.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "gameplay/InningChange_AI.h"
#include "gameplay/netplay/NetPlayModuleUI.h"
#include "gameplay/SelectPlayUI_AI.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/live/GameScoreboard.h"
#include "match/loading/SetInfo.h"
#include "match/team/TeamInfo.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Match::GameStateType;
using Match::InningType;
using namespace Vark::Orv3::GamePlay;
using namespace Vark::Orv3::GamePlay::BasicMode;

// The tests enter panels directly with a game state, then read what they left behind: the shown
// flag, isSimulator and the next state requested from the game manager. The fixture supplies one
// manager with two bare teams, the user's being the away side, and publishes it through
// Match::Instance, where the panels find it. That manager is shared by all panels of a test, so a
// test clears the requested state and the simulator flag by hand before a check that depends on
// them.
class BasicModePanelTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Match::SetInfo setInfo;
        setInfo.endInning = 9;
        setInfo.extendedInning = 12;
        gm.gameInfo->Reset(setInfo);
        // The state object keeps to this manager, and the teams are built on it too, so the
        // manager is set up before the global pointer shows it to the panels.
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.awayTeam = Side(true);
        gm.homeTeam = Side(false);
        Match::Instance::gameMgr = &gm;
    }
    void TearDown() override {
        // The manager is a member of the fixture and dies with it, so the global pointer must be
        // cleared before that.
        Match::Instance::gameMgr = nullptr;
        EngineFixture::TearDown();
    }
    // A team with just its owner flag set, which is what these panels need to tell the user's
    // side.
    std::unique_ptr<Match::Team> Side(bool mine) {
        auto team = std::make_unique<Match::Team>(&gm);
        team->teamInfo = std::make_shared<Match::TeamInfo>();
        team->teamInfo->myTeam = mine;
        return team;
    }
    void Half(InningType half) { gm.gameInfo->SetInningType(half); }
    // None means that nothing was requested. A test puts nextState back to None first, so an
    // earlier request cannot pass for a new one.
    GameStateType Requested() const { return gm.GetNextGameState(); }

    Match::GameManager gm;
};

TEST_F(BasicModePanelTest, AutoPlayPlaysTheHalvesTheUserDefends) {
    AutoPlayUI ui;
    // One panel goes through both halves: in the top the user bats and it must stay off, in the
    // bottom it must switch on.
    for (InningType half : {InningType::Top, InningType::Bottom}) {
        Half(half);
        ui.OnEnter(GameStateType::Wait);
        // The user's side is away: it fields in the bottom half.
        EXPECT_EQ(gm.gameInfo->isSimulator, half == InningType::Bottom);
        EXPECT_EQ(ui.isActive(), half == InningType::Bottom);
    }
}

TEST_F(BasicModePanelTest, AutoPlayMovesOnOneSecondAfterTheTurnEnd) {
    struct Case {
        SimulationTurnResult result;
        GameStateType next;
        bool shown;
    };
    const Case cases[] = {
        {SimulationTurnResult::_GAME_END, GameStateType::GameEnd, false},
        {SimulationTurnResult::_INNING_CHANGE, GameStateType::ChangeInning, false},
        {SimulationTurnResult::_NONE, GameStateType::Ready2Hit, true},
    };
    for (const Case& c : cases) {
        // A new panel for each case, so no waiting time carries over from the case before.
        AutoPlayUI ui;
        gm.gameState->nextState = GameStateType::None;
        gm.gameInfo->simulatorTurnResult = c.result;
        ui.OnEnter(GameStateType::TurnEnd);
        float waited = 0;
        // The frame's time is added before the update, so waited includes the frame that made the
        // request. The limit of 2 s ends the loop if none comes.
        while (Requested() == GameStateType::None && waited < 2) {
            engine::Engine::Frame();
            waited += engine::Time::DeltaTime();
            ui.OnUpdate(GameStateType::TurnEnd);
        }
        EXPECT_EQ(Requested(), c.next) << engine::EnumName(c.result);
        // The request falls on the first frame past the second, so the wait may run over by a part
        // of a frame; 0.02 allows for that.
        EXPECT_NEAR(waited, 1.0f, 0.02f) << engine::EnumName(c.result);
        EXPECT_EQ(ui.isShown, c.shown);
    }
}

TEST_F(BasicModePanelTest, InningChoicesSetWhoPlaysAndEndTheInningChange) {
    SelectPlayUI_AI select;
    // The half set here is the one ending. After the top the user fields, so there is nothing to
    // choose; after the bottom he bats and gets the choice.
    Half(InningType::Top);
    select.OnEnter(GameStateType::ChangeInning);
    EXPECT_FALSE(select.isShown);
    Half(InningType::Bottom);
    select.OnEnter(GameStateType::ChangeInning);
    EXPECT_TRUE(select.isShown);
    // Set to true first, so that the check after OnManual proves a change.
    gm.gameInfo->isSimulator = true;
    select.OnManual();
    EXPECT_FALSE(gm.gameInfo->isSimulator);
    EXPECT_EQ(Requested(), GameStateType::ChangeInningEnd);
    select.OnAutoPlay();
    EXPECT_TRUE(gm.gameInfo->isSimulator);

    // Both button calls above left a request and a flag behind; cleared, they cannot satisfy the
    // checks on the second panel.
    gm.gameState->nextState = GameStateType::None;
    gm.gameInfo->isSimulator = false;
    InningChange_AI inning;
    inning.OnEnter(GameStateType::ChangeInning); // bottom half: nothing
    EXPECT_EQ(Requested(), GameStateType::None);
    Half(InningType::Top);
    inning.OnEnter(GameStateType::ChangeInning);
    EXPECT_TRUE(gm.gameInfo->isSimulator);
    EXPECT_EQ(Requested(), GameStateType::ChangeInningEnd);
}

TEST_F(BasicModePanelTest, AutoPlayHiddenAtTheInningChangeStillMovesTheNextSimulatedHalfOn) {
    AutoPlayUI ui;
    gm.gameInfo->isSimulator = true;
    gm.gameInfo->simulatorTurnResult = SimulationTurnResult::_INNING_CHANGE;
    ui.OnEnter(GameStateType::TurnEnd);
    // The loop stops at the first request; 90 frames are just the limit.
    for (int frame = 0; frame < 90 && Requested() == GameStateType::None; ++frame) {
        engine::Engine::Frame();
        ui.OnUpdate(GameStateType::TurnEnd);
    }
    // Stops the test here if the first turn did not end as planned, since the second half builds
    // on it.
    ASSERT_EQ(Requested(), GameStateType::ChangeInning);
    EXPECT_FALSE(ui.isShown);
    // Being active follows isSimulator, not whether the panel is shown.
    EXPECT_TRUE(ui.isActive());

    gm.gameState->nextState = GameStateType::None;
    gm.gameInfo->simulatorTurnResult = SimulationTurnResult::_NEXT_BATTER;
    ui.OnEnter(GameStateType::TurnEnd);
    for (int frame = 0; frame < 90 && Requested() == GameStateType::None; ++frame) {
        engine::Engine::Frame();
        // Updated under the condition that it is active. If hiding had made it inactive, its wait
        // would never run and the request would stay None.
        if (ui.isActive()) ui.OnUpdate(GameStateType::TurnEnd);
    }
    EXPECT_EQ(Requested(), GameStateType::Ready2Hit);
    gm.gameInfo->isSimulator = false;
    EXPECT_FALSE(ui.isActive());
}

// The choice comes before the user's batting half and the automatic switch before the halves he
// fields, whichever side he is.
TEST_F(BasicModePanelTest, InningChangePanelsFollowTheUsersSide) {
    struct Case {
        bool userAway;
        InningType ending;
        bool choice;
    };
    // First row: the user is away and the top ends, so he fields next and the switch is automatic.
    // Second row: the bottom ends, he bats next and is asked.
    const Case cases[] = {
        {true, InningType::Top, false},
        {true, InningType::Bottom, true},
        {false, InningType::Top, true},
        {false, InningType::Bottom, false},
    };
    for (const Case& c : cases) {
        gm.awayTeam = Side(c.userAway);
        gm.homeTeam = Side(!c.userAway);
        Half(c.ending);
        gm.gameState->nextState = GameStateType::None;
        // The automatic cases leave this true; without the reset a following choice case would
        // fail on the old value.
        gm.gameInfo->isSimulator = false;
        SelectPlayUI_AI select;
        InningChange_AI inning;
        // Both panels get the same state, and exactly one of them must react.
        select.OnEnter(GameStateType::ChangeInning);
        inning.OnEnter(GameStateType::ChangeInning);
        const std::string what = std::string(c.userAway ? "away" : "home") + " " + std::string(engine::EnumName(c.ending));
        EXPECT_EQ(select.isShown, c.choice) << what;
        EXPECT_EQ(inning.isShown, !c.choice) << what;
        EXPECT_EQ(gm.gameInfo->isSimulator, !c.choice) << what;
        // The choice requests nothing by itself; it waits for the user's button.
        EXPECT_EQ(Requested(), c.choice ? GameStateType::None : GameStateType::ChangeInningEnd) << what;
    }
}

TEST_F(BasicModePanelTest, PitcherOfferAndComparisonRequestTheirNextStates) {
    ChangePitcherUI_AI offer;
    Half(InningType::Top); // the home side fields: not the user's
    offer.OnEnter(GameStateType::ChangeInningEnd);
    EXPECT_FALSE(offer.isShown);
    Half(InningType::Bottom);
    offer.OnEnter(GameStateType::ChangeInningEnd);
    EXPECT_TRUE(offer.isShown);
    // Declining closes the offer and still moves the match on to the batter.
    offer.OnNoThanks();
    EXPECT_FALSE(offer.isShown);
    EXPECT_EQ(Requested(), GameStateType::BatterAdmission);

    gm.gameState->nextState = GameStateType::None;
    BasicPlayModuleUI::PlayerCompareTouch compare;
    compare.OnTouch_Screen(); // not shown: no request
    EXPECT_EQ(Requested(), GameStateType::None);
    // Entering the state is what makes the touch count; the same call just before it had no
    // effect.
    compare.OnEnter(GameStateType::PlayerCompare);
    compare.OnTouch_Screen();
    EXPECT_EQ(Requested(), GameStateType::Ready2Hit);
}

TEST(GamePlaySceneUITest, FactoryMakesModuleUIsOnlyForNetworkPlayAndWatchAndTheBasicMode) {
    // These types get no module UI, and the caller receives null, not an empty object.
    for (Match::PlayModuleType type : {Match::PlayModuleType::None, Match::PlayModuleType::SinglePlay,
                                       Match::PlayModuleType::SingleView, Match::PlayModuleType::Max})
        EXPECT_EQ(GamePlaySceneUI::CreateModuleUI(type, {}), nullptr) << engine::EnumName(type);
    auto net = GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType::NetPlay, {});
    ASSERT_NE(net, nullptr);
    // The type is checked as well as the pointer, so a module made for the wrong mode does not
    // pass.
    EXPECT_EQ(net->GetModuleType(), Match::PlayModuleType::NetPlay);
    auto view = GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType::NetView, {});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetModuleType(), Match::PlayModuleType::NetView);
    auto basic = GamePlaySceneUI::CreateModuleUI(Match::PlayModuleType::Basic_AI, {});
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->GetModuleType(), Match::PlayModuleType::Basic_AI);
    // The cast relies on the type checked just above. The count covers the panels the basic mode
    // creates and changes when one is added or removed.
    EXPECT_EQ(static_cast<BasicPlayModuleUI*>(basic.get())->panels.gsUIs.size(), 5u);
}

} // namespace
