// The ranking battle scene and its match flow on the real scene: the pages in their slots, the
// back key on every page and popup, the timer watch (on only from the return to the lobby, one
// request per expiry), the join answers and cancels, the result and the reward in either order,
// a resumed match going on without the ready page, the start's reports, and the key A's test
// rewards, which stay off unless switched on.
#include "engine/core/Input.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "net/tests/MatchBodies.h"
#include "scenes/RankingBattle/RankingBattleGameRewardUI.h"
#include "scenes/RankingBattle/RankingBattleRewardInfoPopupUI.h"
#include "scenes/RankingBattle/RankingBattleRewardPopupUI.h"
#include "scenes/RankingBattle/RankingBattleWaitingUI.h"
#include "scenes/protocol/RankingBattleSceneProtocol.h"
#include "scenes/tests/RankingBattleFixture.h"
#include "ui/MainUI.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using codec_test::Bytes;
using UIType = RankingBattleSceneUI::UIType;

// Drives the ranking battle scene by hand-built server answers and by calling the handlers behind
// its buttons, then compares the page shown, the requests queued for the game server and the
// statuses reported to the match server. Recv and RecvMatch hand a message straight to the scene's
// protocol, one helper for each link. Scene loads, unloads and the timer watch take effect in
// engine frames, so checks on them come after RunFrames. A request sent while an earlier one still
// holds the lock is refused, so a test releases the lock before it expects the next one.
class RankingBattleSceneTest : public ranking_test::RankingBattleFixture {
protected:
    // A game-server message through the scene's receive dispatcher.
    static void Recv(uint16_t id, const Bytes& body) {
        engine::Ref<RankingBattleScene> scene = RankingBattleScene::Running();
        // A failed ASSERT leaves this helper but not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_TRUE(scene && scene->sceneProtocol);
        Net::PacketRead reader(id, body.out);
        // The reader is built here and did not come off a connection, so the link it belongs to is
        // set by hand.
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        scene->sceneProtocol->OnRecvMessage(id, reader);
    }
    static void RecvMatch(uint16_t id, const Bytes& body) {
        engine::Ref<RankingBattleScene> scene = RankingBattleScene::Running();
        ASSERT_TRUE(scene && scene->sceneProtocol);
        Net::PacketRead reader(id, body.out);
        reader.serverType = static_cast<int32_t>(SERVER_TYPE::ASERVER);
        // Messages of the match link enter by OnRecvMessageAX, so an id has to go through the
        // helper of its own link: the match result 10075 here, the reward 7313 through Recv.
        scene->sceneProtocol->OnRecvMessageAX(id, reader);
    }
    // An empty match reward: a byte, then three empty lists twice.
    static Bytes EmptyReward() { return Bytes().u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0); }
    // Also false when there is no scene UI, which is why the join test checks the page beside it.
    static bool Waiting() { return SceneUI() && SceneUI()->isWaiting(); }
    // The match scene loaded beside this one, as the match entry has it.
    void LoadMatchBeside() {
        RankingBattleScene::Running()->OnLoadGamePlayScene();
        // The additive load completes in later frames; without them the match scene would not be
        // there when OnLoadComplete is called.
        engine::Engine::RunFrames(4);
    }
};

TEST_F(RankingBattleSceneTest, EveryPageSitsInItsSlotAndTheRefreshShowsTheLobby) {
    engine::Ref<RankingBattleScene> scene = OpenRanking();
    ASSERT_TRUE(scene);
    engine::Ref<RankingBattleSceneUI> ui = SceneUI();
    ASSERT_TRUE(ui);
    // Walks the enum up to Max, so a page added to UIType without an object in its slot fails here
    // under its enum name.
    for (int slot = 0; slot < static_cast<int>(UIType::Max); ++slot)
        EXPECT_TRUE(ui->At(slot)) << engine::EnumName(static_cast<UIType>(slot));
    EXPECT_EQ(Page(), UIType::MainUI);
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(scene->isEnable) << "the watch waits for the return from a match";
    // The lobby's refresh and play buttons reach the scene.
    ui->mainUI->OnClickRefresh();
    // 7311 asks for the event information, which 7312 answers. The lock is released next so that
    // the play press is judged by itself; with play type 1 it sends 7301, the join against the
    // computer.
    EXPECT_EQ(Requests(), std::vector<uint16_t>{7311});
    testing_support::UnlockAllRequests();
    ui->mainUI->OnClickPlay();
    EXPECT_EQ(Requests(), std::vector<uint16_t>{7301});
    EXPECT_TRUE(Waiting());
}

// Each row arranges a page or popup, presses back once and compares four things: the running
// scene, the page, the requests sent and both popups closed. Leaving the scene returns to the one
// behind it, so the second row stacks TeamManageScene first and expects to land there instead of
// in the main menu.
TEST_F(RankingBattleSceneTest, TheBackKeyOnEveryPageAndPopup) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string scene;   // the scene running afterwards
        UIType page;         // the page shown afterwards (Max: the scene is gone)
        std::vector<uint16_t> sent;
        bool popupsClosed = true;
    };
    const Case cases[] = {
        {"lobby, opened from the main menu", [] {}, "MainMenuScene", UIType::Max, {}},
        {"lobby, two scenes behind it",
         [] {
             AppScene::Instance()->Load(SceneType::TeamManageScene, false);
             engine::Engine::RunFrames(4);
             // The callback raises the information refresh once the scene is loaded, since this
             // second opening does not go through OpenRanking.
             AppScene::Instance()->Load(SceneType::RankingBattleScene, false,
                                        [](const engine::Scene&) { RefreshUI::Refresh(RefreshKey::RankingBattleInfo); });
             engine::Engine::RunFrames(4);
         },
         "TeamManageScene", UIType::Max, {}},
        {"waiting page: its cancel", [] { SceneUI()->Active_WaitingUI(); }, "RankingBattleScene", UIType::MainUI, {7303}},
        {"result page", [] { RankingBattleScene::Running()->OnResult(); }, "MainMenuScene", UIType::Max, {}},
        {"reward page", [] { RankingBattleScene::Running()->OnReward(); }, "MainMenuScene", UIType::Max, {}},
        {"record page: back to the result", [] { RankingBattleScene::Running()->OnRecord(); }, "RankingBattleScene",
         UIType::GameResultUI, {}},
        {"season reward popup", [] { RankingBattleRewardPopupUI::Open(); }, "RankingBattleScene", UIType::MainUI, {}},
        {"reward information popup", [] { RankingBattleRewardInfoPopupUI::Open(); }, "RankingBattleScene",
         UIType::MainUI, {}},
    };
    for (const Case& c : cases) {
        OpenRanking();
        // Gives the result, reward and record pages a match to show without one being played.
        PairedMatch(false);
        c.arrange();
        // What arranging the case sent is thrown away and the locks released, so the list compared
        // below holds just what the back key sent, such as 7303 from the waiting page.
        net().ResetSendQ();
        testing_support::UnlockAllRequests();
        EXPECT_TRUE(AppMaster::OnBack()) << c.what;
        // Back only starts a scene change; the frames let it finish before the scene name is read.
        engine::Engine::RunFrames(6);
        EXPECT_EQ(Scene(), c.scene) << c.what;
        // When the scene is gone there is no page to read, and Max stands for that in the table.
        EXPECT_EQ(RankingBattleScene::Running() ? Page() : UIType::Max, c.page) << c.what;
        EXPECT_EQ(Requests(), c.sent) << c.what;
        EXPECT_FALSE(RankingBattleRewardPopupUI::IsActive()) << c.what;
        EXPECT_FALSE(RankingBattleRewardInfoPopupUI::IsActive()) << c.what;
    }
}

// An expired timer keeps its active flag until the watch sees it in a frame, asks for the
// information and clears the flag. That flag is what limits an expiry to one request. The watch
// itself runs while the scene's isEnable is set, which OnLobby does and OnResult undoes.
TEST_F(RankingBattleSceneTest, TheTimerWatchAsksOncePerExpiryAndOnlyAfterTheReturnToTheLobby) {
    engine::Ref<RankingBattleScene> scene = OpenRanking();
    ASSERT_TRUE(scene);
    // Entered from the main menu: an expired matching period asks nothing.
    event().SetMatchTime(0);
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(Requests().empty());
    // The flag still being set shows that the expiry was not consumed, so the watch can act on it
    // once it is switched on below.
    EXPECT_TRUE(event().isActiveMatchTimer);

    // Back in the lobby after a match: the lobby's own request, then the watch.
    scene->OnLobby();
    // This request comes from OnLobby itself. The lock has to be released before the next frame,
    // or the watch's own request would be refused and could not be told from a watch that is off.
    EXPECT_EQ(Requests(), std::vector<uint16_t>{7311});
    testing_support::UnlockAllRequests();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Requests(), std::vector<uint16_t>{7311});
    EXPECT_FALSE(event().isActiveMatchTimer);
    testing_support::UnlockAllRequests();
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(Requests().empty()) << "one request per expiry";

    // Two expiries in one step: the second request is refused by the lock; both flags clear.
    event().SetGracePeriodTime(0);
    event().SetTime(0);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(Requests(), std::vector<uint16_t>{7311});
    EXPECT_FALSE(event().isActiveGracePeriodTimer);
    EXPECT_FALSE(event().isActiveRemainTimer);

    // The reward period is not watched, and the result page stops the watch.
    testing_support::UnlockAllRequests();
    event().SetRewardTime(0);
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(Requests().empty());
    PairedMatch(false);
    scene->OnResult();
    // The watch cleared the matching timer earlier, so it is armed again and then left expired.
    // That the flag is still set three frames later shows the result page's scene did not look at
    // it.
    event().SetMatchTime(1);
    event().SetMatchTime(0);
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(event().isActiveMatchTimer);
}

// The two joins share their codes but not their bodies: 7302 carries a number after the code, 7306
// does not. Code 0 keeps the waiting page, while 2 to 6 close it with a toast; 7306 with code 2
// gives 3000134. A cancel closes the page only with code 0.
TEST_F(RankingBattleSceneTest, JoinAnswersKeepOrCloseTheWaitingPage) {
    struct Case {
        const char* what;
        uint16_t id;
        Bytes body;
        bool waiting;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"computer join 0: paired soon", 7302, Bytes().u8(0).i32(0), true, {}},
        {"join 0", 7306, Bytes().u8(0), true, {}},
        {"join 2", 7306, Bytes().u8(2), false, {"Toast 3000134"}},
        {"join 3", 7306, Bytes().u8(3), false, {"Toast 3000135"}},
        {"computer join 4", 7302, Bytes().u8(4).i32(0), false, {"Toast 3000136"}},
        {"join 5", 7306, Bytes().u8(5), false, {"Toast 3000137"}},
        {"computer join 6", 7302, Bytes().u8(6).i32(0), false, {"Toast 9999008"}},
        {"cancel answered", 7308, Bytes().u8(0), false, {}},
        {"computer cancel answered", 7304, Bytes().u8(0), false, {}},
        {"cancel refused", 7308, Bytes().u8(1), true, {}},
        {"the server's cancel", 7314, Bytes().u8(0), false, {"Toast 3000151"}},
    };
    OpenRanking();
    for (const Case& c : cases) {
        // The case before may have closed the page, so it is opened again, and the recorded calls
        // are cleared so that an old toast is not counted.
        SceneUI()->Active_WaitingUI();
        ScreenCalls::Reset();
        Recv(c.id, c.body);
        EXPECT_EQ(Waiting(), c.waiting) << c.what;
        EXPECT_EQ(ScreenCalls::All(), c.shown) << c.what;
        EXPECT_EQ(Page(), UIType::MainUI) << c.what;
    }
}

// Play type 1 cancels with 7303 and type 2 with 7307; 0 and 3 send nothing. The page stays up in
// all four cases because the press alone does not hide it, the server's answer does.
TEST_F(RankingBattleSceneTest, TheCancelFollowsThePlayTypeAndThePageWaitsForTheAnswer) {
    OpenRanking();
    const struct {
        uint8_t playType;
        std::vector<uint16_t> sent;
    } cases[] = {{1, {7303}}, {2, {7307}}, {0, {}}, {3, {}}};
    for (const auto& c : cases) {
        event().SetPlayType(c.playType);
        SceneUI()->Active_WaitingUI();
        testing_support::UnlockAllRequests();
        RankingBattleScene::Running()->OnClickCancel();
        EXPECT_EQ(Requests(), c.sent) << int(c.playType);
        EXPECT_TRUE(Waiting()) << int(c.playType);
        // The waiting page's own button is the same cancel.
        testing_support::UnlockAllRequests();
        SceneUI()->waitingUI->OnClick_Cancel();
        EXPECT_EQ(Requests(), c.sent) << int(c.playType);
    }
}

TEST_F(RankingBattleSceneTest, TheResultPageWaitsForBothTheResultAndTheRewardInEitherOrder) {
    for (bool resultFirst : {true, false}) {
        engine::Ref<RankingBattleScene> scene = OpenRanking();
        ASSERT_TRUE(scene);
        PairedMatch(false);
        // Turns the watch on first, so that the checks on isEnable can show it surviving the first
        // half and stopping with the result page.
        scene->OnLobby();
        const auto result = [this] { RecvMatch(10075, codec_test::bodies::GameResult()); };
        const auto reward = [this] { Recv(7313, EmptyReward()); };
        if (resultFirst) result();
        else reward();
        engine::Engine::RunFrames(1);
        // One half alone must leave both the lobby page and the watch as they were.
        EXPECT_EQ(Page(), UIType::MainUI) << resultFirst;
        EXPECT_TRUE(scene->isEnable) << resultFirst;
        if (resultFirst) reward();
        else result();
        engine::Engine::RunFrames(1);
        EXPECT_EQ(Page(), UIType::GameResultUI) << resultFirst;
        EXPECT_FALSE(scene->isEnable) << resultFirst;
        // The result page's buttons: the reward page and the record page, the watch off.
        scene->OnReward();
        EXPECT_EQ(Page(), UIType::GameRewardUI);
        scene->OnRecord();
        EXPECT_EQ(Page(), UIType::GameRecordUI);
        scene->OnLobby();
        EXPECT_TRUE(scene->isEnable);
        EXPECT_EQ(Requests(), std::vector<uint16_t>{7311});
        testing_support::UnlockAllRequests();
        // A 7312 answer raises this refresh when the ranking scene is running; here it is raised
        // by hand to bring the lobby page back.
        RefreshUI::Refresh(RefreshKey::RankingBattleInfo);
        EXPECT_EQ(Page(), UIType::MainUI);
    }
}

// After loading, a new match reports status 0 and waits on the ready page. A resumed one skips
// that page, reports status 7 and player status 3, and unloads the lobby's scene by itself.
TEST_F(RankingBattleSceneTest, ANewMatchShowsTheReadyPageAndAResumedOneGoesOnAsResumed) {
    struct Case {
        const char* what;
        bool continued;
        UIType pageBeforeUnload;
        bool sceneStays;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"new match", false, UIType::MatchReadyUI, true, {"status 0"}},
        {"resumed match", true, UIType::MatchInfoUI, false, {"status 7", "player 3"}},
    };
    for (const Case& c : cases) {
        OpenRanking();
        PairedMatch(c.continued);
        LoadMatchBeside();
        ASSERT_TRUE(RankingBattleScene::Running()) << c.what;
        EXPECT_EQ(Page(), UIType::MatchInfoUI) << c.what;
        // Reading the reports empties them, so the later comparison starts at OnLoadComplete.
        Reports();
        RankingBattleScene::Running()->OnLoadComplete();
        // Read before any frame runs, because a resumed match loses this scene, and with it the
        // page, within the next frames.
        EXPECT_EQ(Page(), c.pageBeforeUnload) << c.what;
        engine::Engine::RunFrames(6);
        EXPECT_EQ(static_cast<bool>(RankingBattleScene::Running()), c.sceneStays) << c.what;
        EXPECT_EQ(Reports(), c.reports) << c.what;
        EXPECT_EQ(Requests(), std::vector<uint16_t>{}) << c.what << ": no buffs";
    }
}

// Against the computer the start reports a match status and a player status at once. Against a
// user it reports the single status 2, and the match server starts the match when both sides are
// ready.
TEST_F(RankingBattleSceneTest, TheStartUnloadsTheSceneAndReportsByPlayType) {
    struct Case {
        uint8_t playType;
        std::vector<std::string> reports;
    };
    const Case cases[] = {{1, {"status 3", "player 3"}}, {2, {"status 2"}}};
    for (const Case& c : cases) {
        OpenRanking();
        event().SetPlayType(c.playType);
        PairedMatch(false);
        LoadMatchBeside();
        RankingBattleScene::Running()->OnLoadComplete();
        ASSERT_EQ(Page(), UIType::MatchReadyUI);
        // Drops the status 0 that loading a new match reported, which would otherwise lead the
        // list compared below.
        Reports();
        RankingBattleScene::Running()->OnClick_GameStart();
        engine::Engine::RunFrames(6);
        EXPECT_FALSE(RankingBattleScene::Running()) << int(c.playType);
        EXPECT_EQ(Reports(), c.reports) << int(c.playType);
        // No buff chosen: no purchase.
        EXPECT_EQ(Requests(), std::vector<uint16_t>{}) << int(c.playType);
    }
}

TEST_F(RankingBattleSceneTest, TheKeyAFillsTestRewardsOnlyWhenSwitchedOn) {
    OpenRanking();
    event().ResetReward();
    // Off has to come first: rewards filled by the key would remain and make the off pass fail.
    for (bool on : {false, true}) {
        RankingBattleSceneUI::devRewardKey = on;
        engine::InputSim::KeyDown(engine::KeyCode::A);
        engine::Engine::RunFrames(1);
        // The release and its own frame end the key press, so the next pass begins with a fresh
        // one.
        engine::InputSim::KeyUp(engine::KeyCode::A);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(RankingBattleRewardPopupUI::IsActive(), on);
        EXPECT_EQ(event().isValidPlayer(), on);
        EXPECT_EQ(event().isValidItem(), on);
        EXPECT_TRUE(Requests().empty());
    }
    ASSERT_TRUE(event().lstRewardPlayer);
    EXPECT_EQ(event().lstRewardPlayer->front().cardTID, 100000005);
    EXPECT_EQ(event().rewardItem->count(), 4);
}

} // namespace
