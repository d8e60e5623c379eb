// The network match's screens in a match against the scripted match server, with the scene's UI
// root making the module UIs: the pitch countdown, the waiting screen, the inning board, the
// network compare screen, and the container rebuilt when the user turns from playing to watching.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/intro/PlayerCompareUI.h"
#include "gameplay/netplay/GameWaitUI.h"
#include "gameplay/netplay/InningChange_Net.h"
#include "gameplay/netplay/NetMatchTimerUI.h"
#include "gameplay/netplay/NetPlayModuleUI.h"
#include "gameplay/netplay/NetPlayUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "gameplay/screens/GameMenuUI.h"
#include "gameplay/screens/InningChangeUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "match/modules/GameModuleUI.h"
#include "model/Utility.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamResourceTBL.h"
#include "testing/ScriptedMatchServer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace net_test;
using Vark::Orv3::GamePlay::ActionPlayUI;
using Vark::Orv3::GamePlay::Basic_PlayerCompareUI;
using Vark::Orv3::GamePlay::Event_Net_PlayerCompareUI;
using Vark::Orv3::GamePlay::GameMenuUI;
using Vark::Orv3::GamePlay::GameWaitUI;
using Vark::Orv3::GamePlay::InningChange_Net;
using Vark::Orv3::GamePlay::InningChangeUI;
using Vark::Orv3::GamePlay::NetPlayUI;
using Vark::Orv3::GamePlay::PlayerCompareUI;

class NetScreensTest : public NetworkMatchTest {
protected:
    void SetUp() override {
        NetworkMatchTest::SetUp();
        for (ITable* table : ClubArt()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        gameplay_templates::RegisterGamePlayTemplates();
        engine::Ref<engine::Object> canvas = engine::Object::CreateUI("GamePlaySceneUI");
        canvas->AddComponent<engine::Canvas>();
        root = canvas->AddComponent<GamePlaySceneUI>();
        root->Init();
    }
    void TearDown() override {
        Match::Instance::Destroy();
        if (root) root->Clear();
        for (ITable* table : ClubArt()) table->Destroy();
        NetworkMatchTest::TearDown();
    }
    static std::vector<ITable*> ClubArt() { return {&TeamColorTBL::Inst(), &TeamResourceTBL::Inst()}; }

    // The match with the root's module UIs, its container loaded, at the pitch of the first
    // batter.
    void StartAtThePitch(PlayModuleType module) {
        StartWithRoot(module);
        Touch();
        server->Phase(MatchStatus::Intro);
        server->Phase(MatchStatus::BatterAdmission);
        ASSERT_TRUE(RunUntil([this] { return state() == GameStateType::PlayerCompare; }, 30));
        server->Phase(MatchStatus::Prepare2Throw);
        ASSERT_EQ(state(), GameStateType::Ready2Hit);
    }
    // The match with the root's module UIs and its container loaded; each side's club group is
    // its club number, as the match set-up names it.
    void StartWithRoot(PlayModuleType module) {
        StartMatch(module, MatchStatus::Max, [this](PlayModuleType type) { return root->CreateModuleUI(type); });
        for (Match::Team* team : {gm->awayTeam.get(), gm->homeTeam.get()}) team->teamInfo->teamGroupTID = team->teamInfo->teamTID;
        ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(Container()); }, 5));
    }
    // The module UI's container, playing or watching.
    engine::Ref<NetPlayUI> Container() const {
        Match::ModuleUI* moduleUI = gm && gm->gameModuleUI ? gm->gameModuleUI->curModuleUI.get() : nullptr;
        if (auto* play = dynamic_cast<NetPlayModuleUI*>(moduleUI)) return play->netPlayUI();
        if (auto* view = dynamic_cast<NetViewModuleUI*>(moduleUI)) return view->netPlayUI();
        return {};
    }
    engine::Ref<ActionPlayUI> Action() const {
        engine::Ref<NetPlayUI> container = Container();
        return container ? container->At<ActionPlayUI>(static_cast<int>(NetPlayUI::UI::ActionPlayUI)) : nullptr;
    }
    engine::Ref<NetMatchTimerUI> Timer() const {
        engine::Ref<ActionPlayUI> action = Action();
        return action ? action->At<NetMatchTimerUI>(static_cast<int>(ActionPlayUI::UI::NetMatchTimerUI)) : nullptr;
    }
    engine::Ref<PlayerCompareUI> Compare() const {
        engine::Ref<ActionPlayUI> action = Action();
        return action ? action->At<PlayerCompareUI>(static_cast<int>(ActionPlayUI::UI::PlayerCompareUI)) : nullptr;
    }

    engine::Ref<GamePlaySceneUI> root;
};

TEST(NetMatchTimerTest, TheCountdownShowsTheWholeSecondsLeftPlusOne) {
    const struct {
        float left;
        const char* sprite;
    } cases[] = {{0.3f, "IN_C_NO_1"}, {4.0f, "IN_C_NO_5"}, {4.99f, "IN_C_NO_5"}, {0, "IN_C_NO_1"},
                 {-2, "IN_C_NO_1"},  {1e9f, "IN_C_NO_100"}};
    for (const auto& c : cases) EXPECT_EQ(NetMatchTimerUI::SpriteName(c.left), c.sprite) << c.left;
}

TEST(InningBoardTest, TheNextThreeBattersWrapFromTheNinthSlotToTheFirst) {
    using Slots = std::array<int, 3>;
    const struct {
        int from;
        Slots slots;
    } cases[] = {{0, {0, 1, 2}}, {6, {6, 7, 8}}, {7, {7, 8, 0}}, {8, {8, 0, 1}}, {9, {0, 1, 2}}, {-1, {8, 0, 1}}};
    for (const auto& c : cases) EXPECT_EQ(InningChange_Net::NextSlots(c.from), c.slots) << c.from;
}

TEST_F(NetScreensTest, ThePitchCountdownShowsOnlyWhileThePlayingUserMayPitch) {
    StartAtThePitch(PlayModuleType::NetPlay);
    engine::Ref<NetMatchTimerUI> timer = Timer();
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(timer->atlas);
    for (const auto& [left, sprite] : {std::pair{0.3f, "IN_C_NO_1"}, std::pair{4.0f, "IN_C_NO_5"}}) {
        gm->gameInfo->pitchAndStealTime = left;
        timer->Refresh();
        ASSERT_TRUE(timer->img_count->sprite);
        EXPECT_EQ(timer->img_count->sprite->Name(), sprite);
    }
    gm->gameInfo->SetPitchStart(true);
    engine::Engine::Frame();
    EXPECT_FALSE(timer->isActive());

    // Watching: the countdown never shows.
    Match::Instance::ChangePlayModule(PlayModuleType::NetView, true);
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(Timer()); }, 5));
    Timer()->OnEnter(GameStateType::Ready2Hit);
    EXPECT_FALSE(Timer()->isActive());
}

TEST_F(NetScreensTest, TheWaitingScreenOpensOnlyForTheOtherSidesTimeOut) {
    StartAtThePitch(PlayModuleType::NetPlay);
    engine::Ref<GameWaitUI> wait = Container()->At<GameWaitUI>(static_cast<int>(NetPlayUI::UI::GameWaitUI));
    ASSERT_TRUE(wait);
    const struct {
        bool mine;
        bool other;
        bool shown;
    } cases[] = {{true, false, false}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        gm->gameInfo->isMyPause = c.mine;
        gm->gameInfo->isOtherPause = c.other;
        wait->OnEnter(GameStateType::Pause);
        EXPECT_EQ(wait->isShow(), c.shown) << c.mine << c.other;
        if (c.shown) {
            EXPECT_TRUE(wait->uiTimer->IsStart());
            EXPECT_EQ(wait->text_WaitDesc->text, Manage::Utility::GetString(8000210));
        }
        wait->OnExit(GameStateType::Pause);
        EXPECT_FALSE(wait->isShow());
        EXPECT_FALSE(wait->uiTimer->IsStart());
    }
}

TEST_F(NetScreensTest, TheInningBoardListsTheNextBattingSidesNextThreeBatters) {
    StartAtThePitch(PlayModuleType::NetPlay);
    engine::Ref<engine::Object> made = gameplay_templates::EmbedPanel(root->gameObject(), "InningChange_Net");
    engine::Ref<InningChange_Net> board = made->GetComponent<InningChange_Net>();
    board->Init();
    Match::Team* next = gm->defenseTeam();
    next->curBattingOrder = 7;
    board->OnEnter(GameStateType::ChangeInning);
    ASSERT_TRUE(board->isShow());
    const char* orders[] = {"8", "9", "1"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(board->nextBatters[i].txt_Order->text, orders[i]);
    EXPECT_EQ(board->text_Inning->text, Manage::Utility::GetStringFormat(8000026, 1));
    board->OnExit(GameStateType::ChangeInning);
    EXPECT_FALSE(board->isShow());

    // A lineup hole keeps the board hidden.
    next->batters[0].reset();
    board->OnEnter(GameStateType::ChangeInning);
    EXPECT_FALSE(board->isShow());
}

// The container's inning-change screen holds the board alone (no local prompt hands a half to the
// simulator): the server's inning change shows it with the next side's batters, its next batter
// admission hides it.
TEST_F(NetScreensTest, TheInningChangeScreenShowsTheBoardBetweenTheHalves) {
    StartAtThePitch(PlayModuleType::NetPlay);
    engine::Ref<ActionPlayUI> action = Action();
    ASSERT_TRUE(action && action->InningChangeUI);
    ASSERT_EQ(action->InningChangeUI->lstUIs.size(), 1u);
    engine::Ref<InningChange_Net> board = engine::Ref<InningChange_Net>::Cast(action->InningChangeUI->lstUIs[0]);
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->isShow());
    gm->defenseTeam()->curBattingOrder = 8;
    server->Phase(MatchStatus::ChangeInning);
    engine::Engine::Frame();
    EXPECT_TRUE(board->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(board->isShow());
    EXPECT_TRUE(action->InningChangeUI->isShow());
    const char* orders[] = {"9", "1", "2"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(board->nextBatters[i].txt_Order->text, orders[i]);
    EXPECT_FALSE(gm->gameInfo->isSimulator);
    server->Phase(MatchStatus::BatterAdmission);
    engine::Engine::Frame();
    EXPECT_FALSE(board->isShow());
}

TEST_F(NetScreensTest, TouchingTheNetworkCompareScreenOnlyChangesItsText) {
    StartWithRoot(PlayModuleType::NetPlay);
    Touch();
    server->Phase(MatchStatus::Intro);
    server->Phase(MatchStatus::BatterAdmission);
    ASSERT_TRUE(RunUntil([this] { return state() == GameStateType::PlayerCompare; }, 30));
    engine::Ref<PlayerCompareUI> compare = Compare();
    ASSERT_TRUE(compare);
    engine::Ref<Event_Net_PlayerCompareUI> behaviour = compare->GetComponent<Event_Net_PlayerCompareUI>();
    ASSERT_TRUE(behaviour);
    EXPECT_EQ(behaviour->text_Touch->text, Manage::Utility::GetString(8000023));
    compare->GetComponent<engine::Button>()->onClick.Invoke();
    engine::Engine::Frame();
    EXPECT_EQ(behaviour->text_Touch->text, Manage::Utility::GetString(8000024));
    EXPECT_EQ(state(), GameStateType::PlayerCompare);
    EXPECT_EQ(gm->gameState->nextState, GameStateType::None);
}

TEST_F(NetScreensTest, TurningFromPlayingToWatchingRebuildsTheContainer) {
    StartAtThePitch(PlayModuleType::NetPlay);
    engine::Ref<NetPlayUI> playing = Container();
    EXPECT_EQ(root->modulePlayUI(), playing);
    Match::Instance::ChangePlayModule(PlayModuleType::NetView, true);
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(Container()); }, 5));
    engine::Engine::Frame();
    EXPECT_FALSE(playing);
    EXPECT_NE(Container(), playing);
    // The watching container is on the root's list, not its module container.
    EXPECT_FALSE(root->modulePlayUI());
    EXPECT_EQ(root->gameStateUI()->gsUIs.size(), 1u);
}

TEST_F(NetScreensTest, TheCompareScreenStaysUpThroughThePitchOnlyWhileTheUserWatches) {
    const struct {
        PlayModuleType module;
        bool shownAtThePitch;
    } cases[] = {{PlayModuleType::NetPlay, false}, {PlayModuleType::NetView, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.module));
        if (!gm) StartAtThePitch(PlayModuleType::NetPlay);
        if (c.module != PlayModuleType::NetPlay) {
            Match::Instance::ChangePlayModule(c.module, true);
            ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(Container()); }, 5));
        }
        engine::Ref<PlayerCompareUI> compare = Compare();
        ASSERT_TRUE(compare);
        compare->OnEnter(GameStateType::PlayerCompare);
        EXPECT_TRUE(compare->isShow());
        for (GameStateType pitch : {GameStateType::Ready2Hit, GameStateType::Throw, GameStateType::Hold}) {
            compare->OnEnter(pitch);
            EXPECT_EQ(compare->isShow(), c.shownAtThePitch) << engine::EnumName(pitch);
        }
    }
}

// Shown in the UI tree: active, under no canvas group at alpha 0.
bool Seen(const engine::Ref<engine::Object>& object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    for (engine::Ref<engine::Object> at = object; at; at = at->Parent())
        if (engine::Ref<engine::CanvasGroup> group = at->GetComponent<engine::CanvasGroup>())
            if (!(group->alpha > 0)) return false;
    return true;
}

// A network match whose other user has left, so this client plays his side too, through every
// network screen as the server moves it on: the network compare screen and its touch, the menu bar
// with the pause counter and the pitch countdown while the user may act, the waiting screen for
// the other side's time-out, the inning board, then watching (the container rebuilt, no
// countdown), to the end. Each screen is checked in the UI tree at its state.
TEST_F(NetScreensTest, ANetworkMatchWithTheOtherSidePlayedHereThroughEveryNetworkScreen) {
    StartWithRoot(PlayModuleType::NetPlay);
    Touch();
    server->PlayerStatus(FieldType::Home, MatchPlayerStatus::Disconnect, true);
    ASSERT_TRUE(gm->homeTeam->isAI());
    gm->awayTeam->pauseCount = 2;
    auto screen = [this](ActionPlayUI::UI slot) {
        engine::Ref<ActionPlayUI> action = Action();
        engine::Ref<UIBase> at = action ? action->At<UIBase>(static_cast<int>(slot)) : nullptr;
        return Seen(at ? at->gameObject() : nullptr);
    };
    auto waiting = [this] {
        engine::Ref<GameWaitUI> wait = Container()->At<GameWaitUI>(static_cast<int>(NetPlayUI::UI::GameWaitUI));
        return Seen(wait ? wait->gameObject() : nullptr);
    };
    auto board = [this] {
        engine::Ref<ActionPlayUI> action = Action();
        return action && action->InningChangeUI && !action->InningChangeUI->lstUIs.empty() &&
               Seen(action->InningChangeUI->lstUIs[0]->gameObject());
    };

    server->Phase(MatchStatus::Intro);
    server->Phase(MatchStatus::BatterAdmission);
    ASSERT_TRUE(RunUntil([this] { return state() == GameStateType::PlayerCompare; }, 30));
    EXPECT_TRUE(screen(ActionPlayUI::UI::PlayerCompareUI));
    engine::Ref<Event_Net_PlayerCompareUI> compare = Compare()->GetComponent<Event_Net_PlayerCompareUI>();
    ASSERT_TRUE(compare);
    Compare()->GetComponent<engine::Button>()->onClick.Invoke();
    engine::Engine::Frame();
    EXPECT_EQ(compare->text_Touch->text, Manage::Utility::GetString(8000024));
    EXPECT_EQ(state(), GameStateType::PlayerCompare);

    // The user's side bats: the countdown and the menu bar with its pause counter, until the
    // other side's pitch, thrown here, starts.
    server->Phase(MatchStatus::Prepare2Throw);
    EXPECT_EQ(state(), GameStateType::Ready2Hit);
    EXPECT_TRUE(screen(ActionPlayUI::UI::NetMatchTimerUI));
    EXPECT_TRUE(screen(ActionPlayUI::UI::GameMenuUI));
    engine::Engine::Frame();
    EXPECT_EQ(state(), GameStateType::ThrowWait);
    EXPECT_FALSE(screen(ActionPlayUI::UI::NetMatchTimerUI));
    EXPECT_TRUE(screen(ActionPlayUI::UI::GameMenuUI));
    engine::Ref<GameMenuUI> menu = Action()->gameMenuUI;
    ASSERT_TRUE(menu);
    EXPECT_TRUE(Seen(menu->go_RemainCount));
    EXPECT_EQ(menu->text_RemainCount->text, "2");
    EXPECT_FALSE(waiting());
    server->Phase(MatchStatus::TurnEnd);
    engine::Engine::Frame();

    // The other side's time-out: the waiting screen, gone when the pause ends.
    gm->gameInfo->isOtherPause = true;
    server->Phase(MatchStatus::Pause);
    engine::Engine::Frame();
    EXPECT_TRUE(waiting());
    gm->gameInfo->isOtherPause = false;
    server->Phase(MatchStatus::BatterAdmission);
    engine::Engine::Frame();
    EXPECT_FALSE(waiting());

    // Between the halves: the board, then the other side's half played here.
    server->Phase(MatchStatus::ChangeInning);
    engine::Engine::Frame();
    EXPECT_TRUE(board());
    EXPECT_FALSE(screen(ActionPlayUI::UI::GameMenuUI));
    server->Phase(MatchStatus::BatterAdmission);
    engine::Engine::Frame();
    EXPECT_FALSE(board());
    ASSERT_TRUE(RunUntil([this] { return state() == GameStateType::PlayerCompare; }, 30));
    // The user pitches to the other side's batter: the countdown until he does.
    server->Phase(MatchStatus::Prepare2Throw);
    engine::Engine::Frame();
    EXPECT_EQ(state(), GameStateType::Ready2Hit);
    EXPECT_TRUE(screen(ActionPlayUI::UI::NetMatchTimerUI));

    // Watching from here: the container rebuilt, the compare screen kept up, no countdown.
    engine::Ref<NetPlayUI> playing = Container();
    Match::Instance::ChangePlayModule(PlayModuleType::NetView, true);
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(Container()); }, 5));
    engine::Engine::Frame();
    EXPECT_FALSE(playing);
    server->Phase(MatchStatus::BatterAdmission);
    ASSERT_TRUE(RunUntil([this] { return state() == GameStateType::PlayerCompare; }, 30));
    server->Phase(MatchStatus::Prepare2Throw);
    engine::Engine::Frame();
    EXPECT_FALSE(screen(ActionPlayUI::UI::NetMatchTimerUI));
    EXPECT_TRUE(screen(ActionPlayUI::UI::PlayerCompareUI));

    server->Phase(MatchStatus::End);
    engine::Engine::Frame();
    EXPECT_EQ(state(), GameStateType::GameEnd);
}

} // namespace
