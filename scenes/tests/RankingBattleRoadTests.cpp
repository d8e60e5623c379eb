// The ranking battle through the whole program against a local backend on loopback: the login
// road, team creation, the main menu, the event information bringing up the lobby, and then
// - against the computer (play type 1): the play press, the pairing, the match server's entry,
//   the match scene loaded beside the lobby, the ready page, the start, the match played by the
//   match scene to its end, and the scene back with the result, the reward and the lobby;
// - against another user (play type 2): the same client and a second user speaking the wire
//   protocol in the same process, queued and paired on one match server, both joined, as far as
//   the network match goes.
#include "app/AppConfig.h"
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/Config.h"
#include "app/GameScenes.h"
#include "app/ServerConfig.h"
#include "common/ScreenCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/java/LocalSdk.h"
#include "engine/testing/UiProbe.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/records/GameReward.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PacketWriter.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "scenes/RankingBattle/RankingBattleGameRewardUI.h"
#include "scenes/RankingBattle/RankingBattleMainUI.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "scenes/RankingBattle/RankingBattleSceneUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateSceneUI.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "server/backend/Backend.h"
#include "testing/ClientReset.h"
#include "testing/EngineFixture.h"
#include "testing/MatchTestPlayer.h"
#include "testing/RelayFixture.h"
#include "testing/WireClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using UIType = RankingBattleSceneUI::UIType;
using testing_support::WireClient;

constexpr double kWeek = 7 * 86400.0;

std::string ActiveScene() { return engine::Scenes::ActiveScene().Name(); }
engine::Ref<RankingBattleSceneUI> SceneUI() {
    engine::Ref<RankingBattleScene> scene = RankingBattleScene::Running();
    return scene ? scene->sceneUI : engine::Ref<RankingBattleSceneUI>();
}
UIType Page() { return SceneUI() ? SceneUI()->CurrentPage() : UIType::Max; }

class RankingBattleRoadTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        RegisterGameScenes();
    }
    void SetUp() override {
        sdk = std::make_unique<engine::java::LocalSdk>();
        EngineFixture::SetUp();
        engine::Log::CaptureWhileDisabled(true);
        ScreenCalls::Reset();
        dataDir = (std::filesystem::temp_directory_path() /
                   ("orv3-ranking-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                      .string();
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override {
        other.game.Close();
        other.match.Close();
        if (NetworkManager* net = NetworkManager::Instance()) net->Release();
        testing_support::UnlockAllRequests();
        Match::Instance::Destroy();
        RankingBattleMatchManager::Inst().Clear();
        if (AppData::isValid) AppData::Destroy();
        backend.reset();
        ServerConfig::SetOverride(std::nullopt);
        EngineFixture::TearDown();
        sdk.reset();
        engine::Log::SetEnabled(true);
        engine::Log::CaptureWhileDisabled(false);
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        Config::Reset();
        std::filesystem::remove_all(dataDir);
    }

    // The backend on the fixture's clock, its time at `at` seconds; the client pointed at it.
    bool StartBackend(double at) {
        Server::Backend::Options options;
        options.dataDir = dataDir;
        options.clock = [this] { return clock; };
        backend = std::make_unique<Server::Backend>(options);
        if (!backend->Start()) return false;
        // The clock only measures the time passed: the backend's time starts where it was stored.
        clock += at - backend->Now();
        ServerConfig::SetOverride(
            ServerConfig::ServerData{"local", "127.0.0.1", std::to_string(backend->LoginPort())});
        return true;
    }
    // One client frame, a sixtieth of a second on the backend's clock, the backend and the
    // second user's links; a short real pause for the sockets.
    void Frame() {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        engine::Engine::Frame();
        clock += 1.0 / 60.0;
        backend->Step();
        other.game.Step();
        other.match.Step();
    }
    bool RunUntil(const std::function<bool()>& done, int frames = 4000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static engine::Ref<LoginScene> Login() {
        engine::Ref<engine::Object> object = engine::Object::Find("LoginScene");
        return object ? object->GetComponent<LoginScene>() : engine::Ref<LoginScene>();
    }
    static bool Prompted() {
        engine::Ref<LoginScene> scene = Login();
        return scene && scene->isLoginComplete && scene->sceneUI && scene->sceneUI->loginCompleteUI->ActiveSelf() &&
               scene->sceneUI->txtComplete->text == LoginSceneUI::kTouchPrompt;
    }

    // A new device from the logo through team creation to the main menu.
    bool ToMainMenu() {
        if (!RunUntil(Prompted)) return Failed("the login's touch prompt");
        Login()->sceneUI->OnClickTouch();
        if (!RunUntil([] { return ActiveScene() == "TeamCreateScene"; }, 600)) return Failed("team creation");
        RunUntil([] { return false; }, 3);
        engine::UiProbe::Tap("TeamCreateSceneUI/WelcomeUI/btn_NextStep");
        RunUntil([] { return false; }, 3);
        engine::UiProbe::Tap("TeamCreateSceneUI/TeamSelectUI/btn_NextStep");
        RunUntil([] { return false; }, 3);
        engine::UiProbe::Tap("TeamCreateSceneUI/SelectConfirmUI/btn_Confirm");
        if (!RunUntil([] { return ActiveScene() == "MainMenuScene"; }, 600)) return Failed("the main menu");
        RunUntil([] { return false; }, 10);
        return true;
    }
    // The event information asked for, as the main menu's ranking entry asks: the lobby.
    bool ToLobby() {
        testing_support::UnlockAllRequests();
        Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO();
        if (!RunUntil([] { return Page() == UIType::MainUI; }, 600)) return Failed("the ranking battle lobby");
        return true;
    }
    static bool Failed(const std::string& step) {
        std::string lines;
        for (const std::string& line : engine::Log::Lines(true))
            if (line.find("rror") != std::string::npos) lines += line + "\n";
        ADD_FAILURE() << "stopped at " << step << " in " << ActiveScene() << "\n" << lines;
        return false;
    }
    // The answer of that id on the second user's link, waited for.
    std::optional<WireClient::Message> Await(WireClient& link, uint16_t id, int frames = 600) {
        std::optional<WireClient::Message> found;
        RunUntil(
            [&] {
                for (auto it = link.inbox.begin(); it != link.inbox.end(); ++it)
                    if (it->id == id) {
                        found = std::move(*it);
                        link.inbox.erase(it);
                        return true;
                    }
                return false;
            },
            frames);
        return found;
    }
    bool Connect(WireClient& link, int port) {
        link.Open(port);
        return RunUntil([&] { return link.accepted.has_value() || link.closed; }, 600) && link.accepted.value_or(false);
    }

    struct OtherUser {
        WireClient game;
        WireClient match;
    };

    std::unique_ptr<engine::java::LocalSdk> sdk;
    std::unique_ptr<Server::Backend> backend;
    std::string dataDir;
    double clock = 1000;
    OtherUser other;
};

TEST_F(RankingBattleRoadTest, AgainstTheComputerFromTheLobbyThroughTheMatchToTheRewardAndBack) {
    ASSERT_TRUE(StartBackend(1000));
    ASSERT_TRUE(ToMainMenu());
    ASSERT_TRUE(ToLobby());
    RankingBattleManager& event = RankingBattleManager::Inst();
    ASSERT_EQ(event.btPlayType, 1);
    ASSERT_EQ(event.GetEventStatus(), EventStatus::Matching);
    ASSERT_TRUE(event.ticketInfo);
    const int pointsBefore = event.userRanking ? event.userRanking->rankingPoint : -1;

    // The play press: the waiting page, the pairing, the entry, the match scene beside the lobby.
    SceneUI()->mainUI->OnClickPlay();
    EXPECT_TRUE(SceneUI()->isWaiting());
    ASSERT_TRUE(RunUntil([] { return Page() == UIType::MatchReadyUI; }, 3000)) << "the ready page; at " << int(Page());
    EXPECT_FALSE(SceneUI()->isWaiting());
    std::shared_ptr<Match::DataManager> data = RankingBattleMatchManager::Inst().matchDataMgr;
    ASSERT_TRUE(data && data->gameLoader);
    EXPECT_FALSE(data->gameLoader->isContinue);
    EXPECT_EQ(data->gameSubMode, Match::GameSubMode::RankingBattle_Simul);

    // The start: the lobby's scene goes, the match runs with the computer's prompts answered.
    engine::Ref<engine::Object> holder = engine::Object::Create("PromptAnswers");
    engine::Object::KeepAcrossLoads(holder);
    holder->AddComponent<scene_play::PromptAnswers>();
    engine::Ref<engine::Button> start = SceneUI()->matchReadyUI->gameObject()->FindChild("button_GameStart")
                                            ->GetComponent<engine::Button>();
    start->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return !RankingBattleScene::Running(); }, 600)) << "the lobby's scene stays";
    EXPECT_TRUE(Match::Instance::gameMgr);

    // Played to its end; the scene comes back and shows the result once result and reward are in.
    std::set<std::string> states;
    int backFor = 0;
    const bool shown = RunUntil(
        [&] {
            if (Match::GameManager* gm = Match::Instance::gameMgr) states.insert(engine::EnumName(gm->GetGameState()));
            // Back in the scene: the result and the reward come within seconds, or not at all.
            if (RankingBattleScene::Running() && ++backFor > 1200) return true;
            return Page() == UIType::GameResultUI;
        },
        4 * 3600 * 60);
    std::string seen;
    for (const std::string& s : states) seen += s + " ";
    ASSERT_TRUE(shown && Page() == UIType::GameResultUI) << "the result page; scene " << ActiveScene() << ", page " << int(Page()) << ", states " << seen;
    EXPECT_FALSE(RankingBattleScene::Running()->isEnable);

    // The reward page: the match's points and the user's points as the last information had them.
    RankingBattleScene::Running()->OnReward();
    ASSERT_EQ(Page(), UIType::GameRewardUI);
    engine::Ref<RankingBattleGameRewardUI> reward = SceneUI()->gameRewardUI;
    data = RankingBattleMatchManager::Inst().matchDataMgr;
    ASSERT_TRUE(data);
    const int points = data->gameReward->rankPoint;
    EXPECT_EQ(reward->text_AddWinPoint->text, (points < 0 ? "" : "+") + std::to_string(points));
    EXPECT_EQ(reward->text_RankingPoint->text, std::to_string(pointsBefore));

    // Back to the lobby: the information again, the new points, the watch on.
    RankingBattleScene::Running()->OnLobby();
    ASSERT_TRUE(RunUntil([] { return Page() == UIType::MainUI; }, 600));
    EXPECT_TRUE(RankingBattleScene::Running()->isEnable);
    EXPECT_EQ(event.userRanking->rankingPoint, std::max(0, pointsBefore + data->gameReward->rankPoint));
    holder->SetActive(false);
    engine::Object::Destroy(holder);
}

TEST_F(RankingBattleRoadTest, AgainstAnotherUserBothArePairedOnOneMatchServerAndJoin) {
    // The second week: the event against users.
    ASSERT_TRUE(StartBackend(kWeek + 1000));
    ASSERT_TRUE(ToMainMenu());
    ASSERT_TRUE(ToLobby());
    ASSERT_EQ(RankingBattleManager::Inst().btPlayType, 2);

    // The second user signs in on the game server, creates his account and his club, and queues.
    const std::string device = "second-device";
    ASSERT_TRUE(Connect(other.game, backend->GamePort()));
    Net::PacketWriter login;
    login.Serialize(int32_t{0});
    login.Serialize(uint8_t{0});
    login.Serialize(uint8_t{0});
    login.SerializeA(device);
    other.game.Send(7001, login.TakeBody());
    auto signed_in = Await(other.game, 7002);
    ASSERT_TRUE(signed_in && !signed_in->body.empty());
    EXPECT_EQ(signed_in->body[0], 1) << "a device without an account";
    other.game.Send(7006, {});
    ASSERT_TRUE(Await(other.game, 7007));
    other.game.Send(7100, {2, 1});
    auto club = Await(other.game, 7101);
    ASSERT_TRUE(club && !club->body.empty());
    ASSERT_EQ(club->body[0], 0);
    other.game.Send(7305, {2});
    auto queued = Await(other.game, 7306);
    ASSERT_TRUE(queued && !queued->body.empty());
    EXPECT_EQ(queued->body[0], 0);

    // The client's play press pairs the two.
    SceneUI()->mainUI->OnClickPlay();
    EXPECT_TRUE(SceneUI()->isWaiting());
    auto paired = Await(other.game, 7213);
    ASSERT_TRUE(paired);
    Net::PacketRead pairing(paired->id, paired->body);
    const int32_t matchID = pairing.ReadInt32();
    EXPECT_EQ(pairing.ReadInt32(), 2);

    // The second user joins the match server; the client reaches its match-info page and loads.
    ASSERT_TRUE(Connect(other.match, backend->MatchPort()));
    other.match.Send(10001, testing_support::JoinBody(device, matchID));
    auto joined = Await(other.match, 10002);
    ASSERT_TRUE(joined && !joined->body.empty());
    EXPECT_EQ(joined->body[0], 0);
    ASSERT_TRUE(RunUntil([] { return Page() == UIType::MatchReadyUI; }, 3000)) << "the ready page; at " << int(Page());
    std::shared_ptr<Match::DataManager> data = RankingBattleMatchManager::Inst().matchDataMgr;
    ASSERT_TRUE(data && data->gameLoader);
    EXPECT_EQ(data->gameSubMode, Match::GameSubMode::RankingBattle_Network);
    EXPECT_TRUE(data->gameLoader->isNetMode);
    EXPECT_EQ(data->setInfo->gameNo, matchID);

    // Both ready: the client's start reports Ready (no player status); the second user reports
    // Ready, then Loading to have the match as it stands.
    SceneUI()->matchReadyUI->gameObject()->FindChild("button_GameStart")->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(RunUntil([] { return !RankingBattleScene::Running(); }, 600));
    other.match.Send(10027, {static_cast<uint8_t>(Match::MatchStatus::Ready)});
    other.match.Send(10025, {static_cast<uint8_t>(Match::MatchPlayerStatus::Loading)});
    // The match server's start of the match reaches the second user.
    auto started = Await(other.match, 10028, 1200);
    ASSERT_TRUE(started && !started->body.empty()) << "no match status after both were ready";
    EXPECT_EQ(started->body[0], static_cast<uint8_t>(Match::MatchStatus::Start));
    // How far the match then goes: the phases the second user is told within 20 s.
    std::set<uint16_t> told;
    RunUntil(
        [&] {
            for (const auto& m : other.match.inbox) told.insert(m.id);
            return false;
        },
        1200);
    std::string ids;
    for (uint16_t id : told) ids += std::to_string(id) + " ";
    const Match::GameManager* gm = Match::Instance::gameMgr;
    std::cout << "[ network ranking match ] client state " << (gm ? engine::EnumName(gm->GetGameState()) : "none")
              << "; second user told " << ids << std::endl;
}

} // namespace
