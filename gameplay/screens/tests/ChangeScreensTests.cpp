// The player change and the pitcher-change prompt in a whole match: a pinch hitter and a reliever
// through the screen, the cancel, presses out of turn, and when the prompt offers a reliever.
#include "engine/core/Enum.h"
#include "gameplay/screens/ChangePlayerUI.h"
#include "match/changes/ChangeManager.h"
#include "match/live/GameScoreboard.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "testing/ScreensFixture.h"
#include "ui/unit/UnitCardUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace {

using Match::GameStateType;
using Match::InningType;
using namespace Vark::Orv3::GamePlay;

class ChangeScreens : public screens_test::ScreensMatch {
protected:
    void SetUp() override {
        ScreensMatch::SetUp();
        screen = Panel<ChangePlayerUI>("ChangePlayerUI");
        ASSERT_TRUE(screen);
        // The scene's commit of a swap: the change state.
        ui().AttachDelegate("OnPlayerChange", Match::GameInterface::MakeDelegate([this](const Match::GameInterface::Args& args) {
                                ++commits;
                                if (auto* list = std::any_cast<const std::vector<Match::ChangeData>*>(&args[0]))
                                    Match::Instance::OnChangePlayer(**list);
                            }));
    }
    // The user's side in the field from the second inning on, its starter past his first batters.
    void UserFields() {
        Enter(GameStateType::Ready2Hit);
        Match::Instance::gameScore()->SetInning(2);
        info().SetInningType(InningType::Bottom);
        defense().pitcher()->pitcherRec()->Set_EnterInning(1);
    }
    // The substitution opened as the menu bar opens it, until the match is in Pause.
    void Open() {
        screen->OnOpen();
        for (int i = 0; i < 120 && state() != GameStateType::Pause; ++i) Step();
        ASSERT_EQ(state(), GameStateType::Pause);
        screen->OnEnter(GameStateType::Pause);
    }
    int Cards() const {
        int shown = 0;
        for (const auto& entry : screen->changablePlayers) shown += entry.CardTID() > 0 && entry.goRoot->ActiveSelf();
        return shown;
    }
    Match::ChangeManager& changes() const { return *gm->gameAct->change->manager; }
    void ThroughTheScreen(bool batting);
    GameStateType Requested() const { return gm->GetNextGameState(); }

    engine::Ref<ChangePlayerUI> screen;
    int commits = 0;
};

// Through the screen as the user does it: up to seven cards, the mark moving with the pick, the
// swap committed once, the incoming player in the line-up.
void ChangeScreens::ThroughTheScreen(bool batting) {
    const std::string what = batting ? "pinch hitter" : "reliever";
    if (batting)
        Enter(GameStateType::Ready2Hit);
    else
        UserFields();
    Open();
    ASSERT_TRUE(Shown("ChangePlayerUI")) << what;
    EXPECT_EQ(changes().isAttack, batting);
    const size_t bench = changes().subPlayers.size();
    ASSERT_GE(bench, 2u) << what;
    EXPECT_EQ(Cards(), static_cast<int>(std::min<size_t>(bench, 7))) << what;
    EXPECT_EQ(screen->batterInfoUI.canvasGroup->alpha, batting ? 1.0f : 0.0f) << what;
    EXPECT_FALSE(screen->btn_Swap->interactable);
    // A swap without a pick does nothing.
    screen->OnSwap();
    EXPECT_EQ(commits, 0);
    // Pick two in turn through their cards: the mark moves.
    auto pick = [this](size_t i) {
        auto& entry = screen->changablePlayers[i];
        entry.playerCard->onClickCard(entry.card);
    };
    pick(0);
    pick(1);
    EXPECT_EQ(screen->changablePlayers[0].image_Selected->color.a, 0.0f);
    EXPECT_EQ(screen->changablePlayers[1].image_Selected->color.a, 1.0f);
    EXPECT_EQ(screen->IN_PlayerGroup->alpha, 1.0f);
    EXPECT_TRUE(screen->btn_Swap->interactable);
    const int incoming = screen->changablePlayers[1].CardTID();
    screen->OnSwap();
    screen->OnSwap();
    EXPECT_EQ(commits, 1) << what;
    for (int i = 0; i < 120 && state() != GameStateType::ChangePlayer; ++i) Step();
    EXPECT_EQ(state(), GameStateType::ChangePlayer) << what;
    screen->OnExit(GameStateType::Pause);
    EXPECT_FALSE(Shown("ChangePlayerUI"));
    const Match::Team& side = batting ? attack() : defense();
    const std::shared_ptr<Match::Player> now = batting ? side.curBatter() : side.pitcher();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->cardTID(), incoming) << what;
}

TEST_F(ChangeScreens, PinchHitterThroughTheScreen) { ThroughTheScreen(true); }

TEST_F(ChangeScreens, RelieverThroughTheScreen) { ThroughTheScreen(false); }

TEST_F(ChangeScreens, CancelReturnsToTheBatterOnce) {
    Enter(GameStateType::Ready2Hit);
    Open();
    ASSERT_TRUE(Shown("ChangePlayerUI"));
    gm->gameState->nextState = GameStateType::None;
    screen->OnCancel();
    EXPECT_EQ(Requested(), GameStateType::Ready2Hit);
    EXPECT_FALSE(info().isMyPause);
    gm->gameState->nextState = GameStateType::None;
    screen->OnCancel();
    screen->OnSwap();
    EXPECT_EQ(Requested(), GameStateType::None);
    EXPECT_EQ(commits, 0);
}

TEST_F(ChangeScreens, PressesWhileTheScreenIsClosedChangeNothing) {
    Enter(GameStateType::Ready2Hit);
    gm->gameState->nextState = GameStateType::None;
    screen->OnSwap();
    screen->OnCancel();
    // A card that is not on the bench list.
    screen->OnSelect_SubPlayer(std::make_shared<PlayerBase>(1, 999999));
    EXPECT_EQ(Requested(), GameStateType::None);
    EXPECT_EQ(commits, 0);
    EXPECT_FALSE(Shown("ChangePlayerUI"));
}

class PitcherPrompt : public ChangeScreens {
protected:
    void SetUp() override {
        ChangeScreens::SetUp();
        prompt = Panel<ChangePitcherUI_AI>("ChangePitcherUI_AI");
        ASSERT_TRUE(prompt);
        prompt->onPlayerChange = [this] { ++opened; };
    }
    engine::Ref<ChangePitcherUI_AI> prompt;
    int opened = 0;
};

// The hint only when a rule of the table matches the pitcher and the change manager allows a
// change; otherwise straight on to the batter's admission.
TEST_F(PitcherPrompt, OfferedOnlyWhenARuleAndTheChangeManagerAllow) {
    struct Case {
        bool userHome;
        int inning;
        int earnedRuns;
        bool offered;
    };
    const Case cases[] = {{false, 2, 4, true}, {false, 2, 0, false}};
    for (const Case& c : cases) {
        UserFields();
        gm->awayTeam->teamInfo->myTeam = !c.userHome;
        gm->homeTeam->teamInfo->myTeam = c.userHome;
        info().SetInningType(c.userHome ? InningType::Top : InningType::Bottom);
        Match::Instance::gameScore()->SetInning(c.inning);
        defense().pitcher()->pitcherRec()->Set_EnterInning(1);
        defense().pitcher()->pitcherRec()->SetRecord(PitcherRecord::Type::ER, c.earnedRuns);
        gm->gameState->nextState = GameStateType::None;
        prompt->OnEnter(GameStateType::ChangeInningEnd);
        const std::string what = "inning " + std::to_string(c.inning) + " runs " + std::to_string(c.earnedRuns);
        EXPECT_EQ(Shown("ChangePitcherUI_AI"), c.offered) << what;
        EXPECT_EQ(Requested(), c.offered ? GameStateType::None : GameStateType::BatterAdmission) << what;
        if (c.offered) {
            EXPECT_EQ(prompt->text_DescReason->text, Manage::Utility::GetString(5200020)) << what;
        }
        prompt->OnExit(GameStateType::ChangeInningEnd);
    }
    gm->awayTeam->teamInfo->myTeam = true;
    gm->homeTeam->teamInfo->myTeam = false;
    // Not the user's side in the field: nothing at all.
    info().SetInningType(InningType::Top);
    gm->gameState->nextState = GameStateType::None;
    prompt->OnEnter(GameStateType::ChangeInningEnd);
    EXPECT_FALSE(Shown("ChangePitcherUI_AI"));
    EXPECT_EQ(Requested(), GameStateType::None);
}

TEST_F(PitcherPrompt, ButtonsOnceAndANonPitcherGoesStraightToTheChange) {
    UserFields();
    defense().pitcher()->pitcherRec()->SetRecord(PitcherRecord::Type::ER, 4);
    prompt->OnEnter(GameStateType::ChangeInningEnd);
    ASSERT_TRUE(Shown("ChangePitcherUI_AI"));
    prompt->OnChangePitcher();
    prompt->OnChangePitcher();
    prompt->OnNoThanks();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Requested(), GameStateType::None);
    prompt->OnExit(GameStateType::ChangeInningEnd);
    // A batter's card on the mound.
    std::shared_ptr<Match::Player> pitcher = defense().pitcher();
    std::shared_ptr<PlayerBase> own = pitcher->playerBase;
    pitcher->playerBase = defense().curBatter()->playerBase;
    prompt->OnEnter(GameStateType::ChangeInningEnd);
    pitcher->playerBase = own;
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(Shown("ChangePitcherUI_AI"));
}

} // namespace
