// The basic mode scene among stub scenes, its dispatcher fed the game and match servers' bodies:
// the entry shows the load on the match-info page and loads the match beside the scene, the ready
// page's start buys the chosen buffs and unloads the scene, a continued match skips the ready page,
// the result fills the result, reward and record pages, the reward page's buttons ask for the next
// match or leave, the back key is the application's, and bad input changes nothing.
#include "app/GameData.h"
#include "engine/audio/AudioListener.h"
#include "engine/testing/UiProbe.h"
#include "gameplay/GameLoadScene.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/loading/SetInfo.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/MatchProtocol.h"
#include "net/tests/MatchBodies.h"
#include "net/tests/WireBytes.h"
#include "scenes/BasicMode/BasicModeScene.h"
#include "scenes/BasicMode/BasicModeSceneUI.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/MainTopUI.h"
#include "scenes/protocol/BasicModeSceneProtocol.h"
#include "scenes/tests/MainMenuFixture.h"
#include "tables/UserTierTBL.h"
#include "ui/images/AtlasImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using codec_test::Bytes;
using Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager;
using UIType = BasicModeSceneUI::UIType;

// The queue, match and reward tests rely on this id being the away side of the entry:
// userTeamInfo() then yields a side whose rank points can be read and raised.
constexpr int kUser = 11;  // the away side of the bodies' entry

// The game result with its rank points and golden balls (the body's last five fields).
Bytes GameResultWith(int rankPoint, int goldenBalls) {
    // Five i32 fields take 20 bytes, so cutting 20 and writing five i32 back keeps the body's
    // length. Only the first two vary between cases; 101, 12 and 3 are the same for each caller.
    const Bytes whole = codec_test::bodies::GameResult();
    return whole.first(whole.out.size() - 20).i32(rankPoint).i32(goldenBalls).i32(101).i32(12).i32(3);
}

// Runs the real basic mode scene with no server. Bodies go straight into the scene's protocol
// through Game() and Match(), and what the scene does in return is read from three places: the
// pages (Shown), the send queue (Queued) and the match link's record (Reports). A usual test calls
// Paired(), then EnterAndLoad(), then BackWithResult(), in that order, as the entry needs a set-up
// to fill and the result needs the entry's teams.
class BasicModeSceneTest : public menu_test::MainMenuFixture {
protected:
    void RegisterScenes() override {
        menu_test::RegisterMenuScenes({{SceneType::BasicModeScene, [] { BasicModeScene::BuildScene(); }}});
    }
    // Gives the wallet 9 golden balls and the box 25, the amounts the later sums start from. The
    // static match protocol is set before the scene loads, so that reports are recorded from the
    // first frame.
    void SetUp() override {
        MainMenuFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so the failure has to
        // be looked for here before going on.
        if (HasFatalFailure()) return;
        UserInfo& user = UserInfo::Inst();
        user.SetAccountInfo(kUser, "Owner", 1, 1, 0);
        user.SetMoneyWithoutSave(MoneyType::GoldenBall, 9);
        user.SetMoneyWithoutSave(MoneyType::Gold, 100000);
        user.Add_StoredGoldenBalls(25);
        Match::Instance::matchProtocol = &matchProtocol;
        OpenMainMenu();
        AppScene::Instance()->Load(SceneType::BasicModeScene, false);
        // The load is carried out over the next frames, so the scene can be looked up only after
        // they have run.
        engine::Engine::RunFrames(4);
        ASSERT_TRUE(scene());
        ASSERT_TRUE(scene()->sceneProtocol);
    }
    // Undoes the static state before the base class closes the application. matchProtocol is a
    // member of this fixture, so the static pointer to it has to be cleared before the fixture is
    // destroyed, and the load callbacks must not carry over into the next test.
    void TearDown() override {
        Match::Instance::matchProtocol = nullptr;
        GameLoadScene::updateProgress = {};
        GameLoadScene::onLoadComplete = {};
        BasicModeMatchManager::Inst().Clear();
        GameData::Reset();
        MainMenuFixture::TearDown();
    }

    // Looked up by name on each call, because the start unloads the scene and a later load builds
    // a new one. An empty reference means the scene is not loaded, which the case loops use to
    // decide whether to load it again.
    static engine::Ref<BasicModeScene> scene() {
        engine::Ref<engine::Object> object = engine::Object::Find("BasicModeScene");
        return object ? object->GetComponent<BasicModeScene>() : engine::Ref<BasicModeScene>();
    }
    static engine::Ref<BasicModeSceneUI> ui() { return scene() ? scene()->sceneUI : engine::Ref<BasicModeSceneUI>(); }
    // The one page shown, or "none".
    static std::string Shown() {
        // Joins the names of all active pages with "+", so two open pages would read as
        // "MatchInfoUI+MatchReadyUI". Comparing with a single name therefore also proves that no
        // other page is open. Slot 0 is left out.
        std::string shown;
        for (int slot = 1; slot < static_cast<int>(UIType::Max); ++slot)
            if (engine::Ref<UIBase> page = ui() ? ui()->At(slot) : nullptr; page && page->isActive())
                shown += (shown.empty() ? "" : "+") + engine::EnumName(static_cast<UIType>(slot));
        return shown.empty() ? "none" : shown;
    }
    static bool TopBarShown() { return MainTopUI::instance && MainTopUI::instance->isActive(); }

    // Feeds a game server body to the scene; the two frames let page changes and loads it asked
    // for begin. It needs a loaded scene, since scene() is used unchecked.
    void Game(uint16_t id, const Bytes& body) {
        Net::PacketRead reader(id, body.out);
        scene()->sceneProtocol->OnRecvMessage(id, reader);
        engine::Engine::RunFrames(2);
    }
    // The match server's counterpart, through the protocol's other entry point. The name does not
    // clash with the Match namespace: in Match::DataManager, the lookup of a name before ::
    // ignores functions.
    void Match(uint16_t id, const Bytes& body) {
        Net::PacketRead reader(id, body.out);
        scene()->sceneProtocol->OnRecvMessageAX(id, reader);
        engine::Engine::RunFrames(2);
    }
    // A pairing's set-up, as its reader leaves it once connected.
    static std::shared_ptr<Match::DataManager> Paired(int32_t game) {
        // The pointer returned is the set-up that BasicModeMatchManager holds, so changes made
        // through it are seen by the scene, and a test can tell by comparing pointers whether it
        // was replaced.
        std::shared_ptr<Match::DataManager> setUp =
            BasicModeMatchManager::Create_MatchDataManager(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
        setUp->setInfo->gameNo = game;
        GameData::OnMatchMode(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI, Match::E_GAME_MODE::E_BASIC_VERSUS);
        return setUp;
    }
    // The match entry read and the match scene loaded beside this scene; its load then ends.
    void EnterAndLoad(bool finish = true) {
        // With finish false the load is left open, and the test calls the progress and completion
        // callbacks itself.
        Match(10006, codec_test::bodies::PlayableEntry(0));
        engine::Engine::RunFrames(4);
        // The callback is empty when the entry was refused and no load began, hence the check
        // before the call.
        if (finish && GameLoadScene::onLoadComplete) GameLoadScene::onLoadComplete();
        engine::Engine::RunFrames(2);
    }
    // The match played: the scene comes back as the only scene, the result then arrives.
    void BackWithResult(const Bytes& result) {
        // This load replaces the loaded scenes, unlike the match scene's, which is added beside
        // this one. The set-up lives in BasicModeMatchManager and so outlasts the old scene.
        AppScene::Instance()->Load(SceneType::BasicModeScene, false);
        engine::Engine::RunFrames(4);
        // Returns from this helper only: the result is then not sent, and the calling test carries
        // on with its own checks.
        ASSERT_TRUE(scene());
        Match(10075, result);
    }
    // The statuses reported through the running match, as (id, value).
    std::vector<std::pair<int, int>> Reports() const {
        // Only the first value of each body is kept, and an empty body gives -1, so a report
        // without a value cannot pass for one with value 0.
        std::vector<std::pair<int, int>> out;
        for (const auto& m : matchProtocol.sent) out.emplace_back(m.id, m.body.empty() ? -1 : m.body[0]);
        return out;
    }
    // Queued requests of that id.
    static std::vector<std::vector<uint8_t>> Queued(uint16_t id) {
        // Copies the bodies without taking them off the queue. A test that counts requests after
        // earlier traffic has to reset the queue first.
        std::vector<std::vector<uint8_t>> out;
        for (const NetworkSend& packet : net().SendQ())
            if (packet.packetType == id) out.push_back(packet._buff);
        return out;
    }
    static bool Loaded(const char* name) { return engine::Scenes::GetSceneByName(name).IsLoaded(); }

    // Records in sent what the scene reports to the match server. It belongs to the fixture, and
    // Match::Instance points to it from SetUp to TearDown.
    Match::MatchProtocol matchProtocol{nullptr};
};

// Follows one load step by step with its completion held back, so the match-info page can be
// checked in the middle of it.
TEST_F(BasicModeSceneTest, TheEntryShowsTheLoadAndANewMatchWaitsOnTheReadyPage) {
    EXPECT_EQ(Shown(), "none");
    Paired(5150);
    EnterAndLoad(false);
    EXPECT_EQ(Shown(), "MatchInfoUI");
    EXPECT_FALSE(TopBarShown());
    EXPECT_TRUE(Loaded("GamePlayScene"));
    EXPECT_TRUE(Loaded("BasicModeScene"));
    // Once the match scene is in, this scene's ears are off.
    engine::Ref<engine::AudioListener> ears = scene()->GetComponent<engine::AudioListener>();
    ASSERT_TRUE(ears);
    EXPECT_FALSE(ears->Enabled());

    // The load's progress reaches the match-info page.
    ASSERT_TRUE(GameLoadScene::updateProgress);
    engine::Ref<Vark::Orv3::GamePlay::MatchInfoUI> info = ui()->matchInfoUI();
    // Progress comes as a fraction and is shown as a percentage: 0.5 becomes 50.0 in the text.
    GameLoadScene::updateProgress(0.5f);
    EXPECT_TRUE(info->go_Loading->ActiveSelf());
    EXPECT_EQ(info->txt_LoadingPercent->text, Manage::Utility::GetStringFormat(3000028, 50.0f));
    GameLoadScene::updateProgress(1.0f);
    EXPECT_EQ(info->txt_LoadingPercent->text, Manage::Utility::GetStringFormat(3000028, 100.0f));

    GameLoadScene::onLoadComplete();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Shown(), "MatchReadyUI");
    // Exactly one report at this point: the start's own reports must wait for the button, and so
    // must the unloading of this scene.
    EXPECT_EQ(Reports(), (std::vector<std::pair<int, int>>{{10027, 0}}));
    EXPECT_TRUE(Loaded("BasicModeScene"));
}

// Runs the start twice, without buffs and with two, to show that the purchase request depends on
// the choice while the reports to the match stay the same.
TEST_F(BasicModeSceneTest, TheStartBuysOnlyChosenBuffsThenUnloadsTheSceneAndStartsTheMatch) {
    struct Case {
        const char* what;
        std::vector<int> chosen;  // entries of the ready page switched on
    };
    const Case cases[] = {{"no buff", {}}, {"two buffs", {0, 3}}};
    for (const Case& c : cases) {
        // The first case uses the scene from SetUp. Its start unloads that scene, so the second
        // case has to load a new one.
        if (!scene()) {
            AppScene::Instance()->Load(SceneType::BasicModeScene, false);
            engine::Engine::RunFrames(4);
        }
        // Queue and reports are emptied for each case; otherwise the second would also count what
        // the first had sent.
        net().ResetSendQ();
        testing_support::UnlockAllRequests();
        matchProtocol.sent.clear();
        Paired(777);
        EnterAndLoad();
        ASSERT_EQ(Shown(), "MatchReadyUI") << c.what;
        engine::Ref<Vark::Orv3::GamePlay::MatchReadyUI> ready = ui()->matchReadyUI();
        ASSERT_TRUE(ready->uiBuffInfo) << c.what;
        std::vector<int32_t> ids;
        for (int entry : c.chosen) {
            ready->uiBuffInfo->tog_Buffs[static_cast<size_t>(entry)].tog_Buff->SetIsOn(true);
            // The expected ids are read from the page's entries, as chosen holds positions (0 and
            // 3) and not buff ids.
            ids.push_back(ready->uiBuffInfo->tog_Buffs[static_cast<size_t>(entry)].tid);
        }
        ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/MatchReadyUI/btn_GameStart")) << c.what;
        ASSERT_TRUE(engine::Engine::RunUntil([] { return !Loaded("BasicModeScene"); }, 60)) << c.what;
        engine::Engine::RunFrames(2);
        const std::vector<std::vector<uint8_t>> bought = Queued(10093);
        // With nothing chosen no request goes out at all, rather than one with a count of 0.
        if (ids.empty()) {
            EXPECT_TRUE(bought.empty()) << c.what;
        } else {
            Bytes body;
            // The match number, a zero byte, the count, then the ids in page order. Two buffs make
            // 4 + 1 + 1 + 2 * 4 = 14 bytes.
            body.i32(777).u8(0).u8(static_cast<int>(ids.size()));
            for (int32_t id : ids) body.i32(id);
            ASSERT_EQ(bought.size(), 1u) << c.what;
            EXPECT_EQ(bought[0], body.out) << c.what;
        }
        // The order matters: value 0 when the ready page opens, then 3 under 10027 for the start,
        // and last the player's own status under 10025.
        EXPECT_EQ(Reports(), (std::vector<std::pair<int, int>>{{10027, 0}, {10027, 3}, {10025, 3}})) << c.what;
        EXPECT_FALSE(TopBarShown()) << c.what;
        // The match scene outlives the start, so it is removed by hand to let the next case load
        // its own.
        AppScene::Instance()->Unload(SceneType::GamePlayScene);
        engine::Engine::RunFrames(4);
    }
}

// No Paired() here: the join answer itself has to create the set-up. The continue flag is then
// followed from the protocol to the game loader, and from there to the skipped ready page.
TEST_F(BasicModeSceneTest, AContinuedMatchSkipsTheReadyPageAndReportsItsIntroDone) {
    // Join answer 1: the reader makes the set-up and asks to continue it.
    Game(7302, Bytes().u8(1).i32(0));
    EXPECT_TRUE(scene()->sceneProtocol->isContinue);
    ASSERT_EQ(Queued(7309).size(), 1u);
    ASSERT_TRUE(BasicModeMatchManager::Inst().matchDataMgr);
    BasicModeMatchManager::Inst().matchDataMgr->setInfo->gameNo = 88;
    EnterAndLoad(false);
    ASSERT_TRUE(BasicModeMatchManager::Inst().matchDataMgr->gameLoader);
    EXPECT_TRUE(BasicModeMatchManager::Inst().matchDataMgr->gameLoader->isContinue);
    GameLoadScene::onLoadComplete();
    // The scene unloads without any tap, as the completed load alone starts a continued match.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return !Loaded("BasicModeScene"); }, 60));
    engine::Engine::RunFrames(2);
    // Neither the 0 of a new match nor the 3 of its start is reported: 7 under 10027 takes the
    // place of both.
    EXPECT_EQ(Reports(), (std::vector<std::pair<int, int>>{{10027, 7}, {10025, 3}}));
    EXPECT_TRUE(Queued(10093).empty());
}

// Three answers with three outcomes: 0 stays in the scene and waits, 6 leaves with a toast, 3
// leaves without one.
TEST_F(BasicModeSceneTest, JoinAnswersWaitOrLeaveForTheMainMenu) {
    struct Case {
        int code;
        bool toast;
        bool leaves;
    };
    const Case cases[] = {{0, false, false}, {6, true, true}, {3, false, true}};
    for (const Case& c : cases) {
        // A case that leaves ends in the main menu, so the next one has to enter the mode scene
        // again.
        if (!scene() || Scene() != "BasicModeScene") {
            AppScene::Instance()->Load(SceneType::BasicModeScene, false);
            engine::Engine::RunFrames(4);
        }
        ScreenCalls::Reset();
        Game(7302, Bytes().u8(c.code).i32(0));
        engine::Engine::RunFrames(4);
        EXPECT_EQ(ScreenCalls::Count("Toast 9999008"), c.toast ? 1 : 0) << c.code;
        EXPECT_EQ(Scene(), c.leaves ? "MainMenuScene" : "BasicModeScene") << c.code;
    }
}

TEST_F(BasicModeSceneTest, TheResultMovesTheGoldenBallsAndFillsTheResultAndRewardPages) {
    struct Case {
        const char* what;
        int rankPoint;
        int goldenBalls;
        int64_t walletAfter;
        int boxAfter;
        int gainText;
        bool notice;
    };
    // Each case starts from 9 balls in the wallet and 25 in the box. A win of 4 gives 9 - 4 = 5
    // and 25 + 4 = 29. A gain of 0 uses the gain text 3000009, not the loss text 3000027. With 12
    // balls the wallet stops at 0, yet the box receives all 12: 25 + 12 = 37. The notice shows
    // only when no ball was won.
    const Case cases[] = {
        {"a win", 35, 4, 5, 29, 3000009, false},
        {"a loss of 15", -15, 0, 9, 25, 3000027, true},
        {"a gain of 0", 0, 1, 8, 26, 3000009, false},
        {"more golden balls than the wallet holds", 10, 12, 0, 37, 3000009, false},
    };
    for (const Case& c : cases) {
        // Wallet, box and log are set back for each case, since the sums start from 9 and 25 and
        // the log check below must see this case's lines alone.
        UserInfo::Inst().SetMoneyWithoutSave(MoneyType::GoldenBall, 9);
        UserInfo::Inst().rewardBox->Set(25);
        engine::Log::Clear();
        if (!scene()) {
            AppScene::Instance()->Load(SceneType::BasicModeScene, false);
            engine::Engine::RunFrames(4);
        }
        Paired(4000);
        EnterAndLoad();
        // Read before the result arrives, because the result adds its points to this same field.
        const int entered = BasicModeMatchManager::Inst().matchDataMgr->userTeamInfo()->rankPoint;
        BackWithResult(GameResultWith(c.rankPoint, c.goldenBalls));
        EXPECT_EQ(Shown(), "GameResultUI") << c.what;
        EXPECT_FALSE(TopBarShown()) << c.what;
        EXPECT_EQ(UserInfo::Inst().goldenBall(), c.walletAfter) << c.what;
        EXPECT_EQ(UserInfo::Inst().curStoredValue(), c.boxAfter) << c.what;
        const int total = entered + c.rankPoint;
        EXPECT_EQ(BasicModeMatchManager::Inst().matchDataMgr->userTeamInfo()->rankPoint, total) << c.what;
        // Only the case with 12 balls exceeds the wallet's 9, so the line must be absent in the
        // other three.
        EXPECT_EQ(LogContains("the wallet holds 9: it is emptied"), c.goldenBalls > 9) << c.what;

        ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_Next")) << c.what;
        EXPECT_EQ(Shown(), "GameRewardUI") << c.what;
        engine::Ref<Vark::Orv3::GamePlay::BasicMode::GameRewardUI> reward = ui()->gameRewardUI();
        EXPECT_EQ(reward->txt_TotalRankPoint->text, Manage::Utility::GetStringFormat(3000011, total)) << c.what;
        EXPECT_EQ(reward->txt_AddRankPoint->text, Manage::Utility::GetStringFormat(c.gainText, c.rankPoint)) << c.what;
        EXPECT_EQ(reward->txt_AddGoldenBalls->text, Manage::Utility::GetStringFormat(3000012, c.goldenBalls)) << c.what;
        EXPECT_EQ(reward->txt_NotiGoldenBall->gameObject()->ActiveSelf(), c.notice) << c.what;
        const engine::Ref<AtlasImage> tier = reward->img_tier->GetComponent<AtlasImage>();
        // The account was set up with experience 0, so the icon has to be that of the tier row for
        // 0.
        EXPECT_EQ(tier->spriteName(), UserTierTBL::GetData(0)->iconName) << c.what;
        EXPECT_EQ(reward->img_GoldenBalls->GetComponent<AtlasImage>()->spriteName(), "img_goldenball") << c.what;
    }
}

// Calls Apply() directly with parts of its input absent, and compares the page with what a good
// result had put there.
TEST_F(BasicModeSceneTest, TheRewardPageKeepsWhatItShowsWithoutATierRowOrTheMatchsReward) {
    Paired(4001);
    EnterAndLoad();
    BackWithResult(GameResultWith(35, 4));
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_Next"));
    engine::Ref<Vark::Orv3::GamePlay::BasicMode::GameRewardUI> reward = ui()->gameRewardUI();
    const std::string tier = reward->img_tier->GetComponent<AtlasImage>()->spriteName();
    const std::string total = reward->txt_TotalRankPoint->text;
    // An icon that was empty from the start would make the later "unchanged" check pass without
    // proving anything.
    ASSERT_FALSE(tier.empty());

    // No tier row for a negative experience: the icon stays.
    UserInfo::Inst().SetAccountInfo(kUser, "Owner", 1, 1, -5);
    // Checks the premise: if the table had a row for -5, the icon might stay the same for another
    // reason.
    ASSERT_EQ(UserTierTBL::GetData(-5), nullptr);
    reward->Apply(&UserInfo::Inst(), BasicModeMatchManager::Inst().matchDataMgr);
    EXPECT_EQ(reward->img_tier->GetComponent<AtlasImage>()->spriteName(), tier);

    // Without the reward or the user's side nothing changes.
    auto bare = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
    // Three incomplete inputs in turn: a set-up that has read no entry, the same one without its
    // reward, and no user at all. The total is compared once, after all three.
    reward->Apply(&UserInfo::Inst(), bare);
    bare->gameReward.reset();
    reward->Apply(&UserInfo::Inst(), bare);
    reward->Apply(nullptr, BasicModeMatchManager::Inst().matchDataMgr);
    EXPECT_EQ(reward->txt_TotalRankPoint->text, total);
}

TEST_F(BasicModeSceneTest, TheRecordPageShowsTheUsersSideAndItsBackReturnsToTheResult) {
    Paired(4002);
    EnterAndLoad();
    BackWithResult(GameResultWith(35, 4));
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_History"));
    EXPECT_EQ(Shown(), "GameRecordUI");
    engine::Ref<Vark::Orv3::GamePlay::GameRecordUI> record = ui()->gameHistrotyUI();
    const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
    // The expected record below is the away team's, which is right only while the user plays away.
    ASSERT_EQ(data->userTeamInfo()->fieldType, FieldType::Away);
    EXPECT_EQ(record->myTeamRecord, data->gameResult->awayTeamRecord);
    EXPECT_TRUE(TopBarShown());
    // The top bar's back.
    record->OnBack();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Shown(), "GameResultUI");
    EXPECT_FALSE(TopBarShown());
}

// Plays two matches in a row from one reward page, then leaves by the exit button.
TEST_F(BasicModeSceneTest, ANewMatchKeepsTheRewardPageUntilItsEntryAndExitLeaves) {
    Paired(4003);
    EnterAndLoad();
    BackWithResult(GameResultWith(35, 4));
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_Next"));
    net().ResetSendQ();
    testing_support::UnlockAllRequests();
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameRewardUI/btn_NewMatch"));
    EXPECT_EQ(Queued(7301), (std::vector<std::vector<uint8_t>>{{0}}));
    // Answer 0 means waiting for an opponent, so the page stays until the next match's entry
    // replaces it with the match-info page.
    Game(7302, Bytes().u8(0).i32(0));
    EXPECT_EQ(Shown(), "GameRewardUI");
    EXPECT_EQ(Scene(), "BasicModeScene");
    Paired(4004);
    EnterAndLoad(false);
    EXPECT_EQ(Shown(), "MatchInfoUI");
    AppScene::Instance()->Unload(SceneType::GamePlayScene);
    engine::Engine::RunFrames(4);

    // The second load was never completed, but its entry had been read, so the set-up has the
    // teams the result needs.
    BackWithResult(GameResultWith(1, 1));
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameResultUI/btn_Next"));
    ASSERT_TRUE(engine::UiProbe::Tap("BasicModeSceneUI/GameRewardUI/btn_Exit"));
    EXPECT_TRUE(engine::Engine::RunUntil([] { return Scene() == "MainMenuScene"; }, 30));
}

TEST_F(BasicModeSceneTest, TheBackKeyIsTheApplicationsAndLeadsBackToTheMainMenu) {
    // False tells the caller that the scene has not used the key, which leaves it to the
    // application; the simulated Escape below checks that path as a whole.
    EXPECT_FALSE(scene()->OnBack());
    EXPECT_FALSE(scene()->OnMove(1, 1));
    engine::Engine::RunFrames(40);  // past the back key's guard
    engine::InputSim::KeyDown(engine::KeyCode::Escape);
    engine::Engine::RunFrames(1);
    engine::InputSim::KeyUp(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Engine::RunUntil([] { return Scene() == "MainMenuScene"; }, 30));
}

// Sends refused input at three stages (pairing, entry, result) against one set-up, numbered 300,
// which has to stay as it was throughout the first two.
TEST_F(BasicModeSceneTest, BadInputIsLoggedAndChangesNothing) {
    const std::shared_ptr<Match::DataManager> kept = Paired(300);
    struct Pairing {
        const char* what;
        Bytes body;
        const char* line;
    };
    const Pairing pairings[] = {
        {"a bad host", Bytes().i32(301).i32(0).ascii("not a host!").i16(7000), "invalid match server : not a host!:7000"},
        {"no host", Bytes().i32(302).i32(0).ascii("").i16(7000), "invalid match server : :7000"},
        {"port 0", Bytes().i32(303).i32(0).ascii("127.0.0.1").i16(0), "invalid match server : 127.0.0.1:0"},
        {"an unknown sub-mode", Bytes().i32(304).i32(9).ascii("127.0.0.1").i16(7000), "invalid GameSubMode type : 9"},
    };
    for (const Pairing& p : pairings) {
        engine::Log::Clear();
        Game(7213, p.body);
        EXPECT_TRUE(LogContains(p.line)) << p.what;
        // Compares pointers: a refused pairing must not even swap in a new, equal set-up. The next
        // check rules out that the old one was given the refused match's number.
        EXPECT_EQ(BasicModeMatchManager::Inst().matchDataMgr, kept) << p.what;
        EXPECT_EQ(kept->setInfo->gameNo, 300) << p.what;
        // An address may be absent or left from elsewhere; what counts is that port 7000 of the
        // refused bodies was not taken over.
        const NetworkManager::ConnectAddress* address = net().FindAddress(SERVER_TYPE::ASERVER);
        EXPECT_FALSE(address && address->Port == 7000) << p.what;
    }

    // A team the tables cannot field: no match loads and the set-up stays as the pairing made it.
    engine::Log::Clear();
    const Bytes entry = codec_test::bodies::PlayableEntry(0);
    Bytes broken = entry;
    // The first away player's card: header (41), both teams, the count, the uid.
    const size_t firstCard = 41 + (43 + 20) + (43 + 18) + 1 + 4;
    // The sum above is 41 + 63 + 61 + 1 + 4 = 170, so bytes 170 to 173 are overwritten, with 1
    // when read low byte first. A change to the entry's layout before this point moves the offset.
    broken.out[firstCard] = 0x01;
    broken.out[firstCard + 1] = 0x00;
    broken.out[firstCard + 2] = 0x00;
    broken.out[firstCard + 3] = 0x00;
    Match(10006, broken);
    engine::Engine::RunFrames(4);
    EXPECT_TRUE(LogContains("E_NETWORKMATCH_MATCH_ENTER not taken by the set-up : match 300"));
    EXPECT_FALSE(Loaded("GamePlayScene"));
    EXPECT_EQ(Shown(), "none");
    // The refusal has to be complete: only the away team was damaged, yet the home team must not
    // be kept either, and no loader may remain.
    EXPECT_FALSE(kept->gameLoader);
    EXPECT_EQ(kept->setInfo->gameNo, 300);
    EXPECT_FALSE(kept->teamMgr->awayTeam());
    EXPECT_FALSE(kept->teamMgr->homeTeam());

    // A result with a negative golden-ball count moves none.
    EnterAndLoad();
    ASSERT_EQ(Shown(), "MatchReadyUI");
    engine::Log::Clear();
    BackWithResult(GameResultWith(5, -3));
    EXPECT_TRUE(LogContains("game result with -3 golden balls: none moved"));
    // Moving -3 like any other count would have given 12 in the wallet and 22 in the box.
    EXPECT_EQ(UserInfo::Inst().goldenBall(), 9);
    EXPECT_EQ(UserInfo::Inst().curStoredValue(), 25);
}

TEST_F(BasicModeSceneTest, WithoutASetUpOrPagesTheLoadAndTheResultDoNothing) {
    BasicModeMatchManager::Inst().Clear();
    scene()->OnLoadComplete();
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(matchProtocol.sent.empty());
    EXPECT_EQ(Shown(), "none");
    // Kept in a local because ui() goes through scene()->sceneUI, which the next line empties; the
    // pages themselves still exist and can be checked at the end.
    const engine::Ref<BasicModeSceneUI> pages = ui();
    scene()->sceneUI = {};
    // With no pages to reach, the handlers have to return quietly: neither the result nor the
    // reward page may have been opened.
    scene()->OnGameResult();
    scene()->OnClick_MoveGameReward();
    scene()->OnClick_Record();
    EXPECT_FALSE(pages->gameResultUI()->isActive());
    EXPECT_FALSE(pages->gameRewardUI()->isActive());
}

} // namespace
