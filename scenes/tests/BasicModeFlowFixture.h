#pragma once
// The application against the embedded backend from the login to a basic-mode match: the road to
// the main menu with a club, the basic-mode entry as the main menu's button makes it (the scene
// loaded as the only scene, then the queue join), the computer's prompts answered with the
// automatic play, and what the match scene and the match server saw of the match.
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/testing/UiProbe.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "scenes/BasicMode/BasicModeScene.h"
#include "scenes/BasicMode/BasicModeSceneUI.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/tests/LoginRoadFixture.h"
#include "server/backend/Db.h"
#include "server/match/ComputerMatch.h"
#include "testing/MatchTestPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace basic_mode_test {

using Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager;
using UIType = BasicModeSceneUI::UIType;

inline engine::Ref<BasicModeScene> BasicScene() {
    engine::Ref<engine::Object> object = engine::Object::Find("BasicModeScene");
    return object ? object->GetComponent<BasicModeScene>() : engine::Ref<BasicModeScene>();
}
// The shown page of the basic mode scene; "none" without one or without the scene.
inline std::string ShownPage() {
    engine::Ref<BasicModeScene> scene = BasicScene();
    if (!scene || !scene->sceneUI) return "none";
    for (int slot = 1; slot < static_cast<int>(UIType::Max); ++slot)
        if (engine::Ref<UIBase> page = scene->sceneUI->At(slot); page && page->isActiveInHierarchy())
            return engine::EnumName(static_cast<UIType>(slot));
    return "none";
}

class BasicModeFlowFixture : public login_testing::LoginRoadFixture {
protected:
    void SetUp() override {
        LoginRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        AnswerThePrompts();
    }
    void TearDown() override {
        BasicModeMatchManager::Inst().Clear();
        GameData::Reset();
        LoginRoadFixture::TearDown();
    }

    // The computer's prompts of the basic mode answered with the automatic play, for the rest of
    // the test.
    static void AnswerThePrompts() {
        engine::Ref<engine::Object> holder = engine::Object::Create("PromptAnswers");
        engine::Object::KeepAcrossLoads(holder);
        holder->AddComponent<scene_play::PromptAnswers>();
    }

    // The touch on the login scene; frames until the scene of that name is active.
    bool TouchTo(const std::string& scene) {
        engine::Ref<LoginScene> login = Scene();
        if (!login || !login->sceneUI) return false;
        login->sceneUI->OnClickTouch();
        return RunUntil([&] { return ActiveScene() == scene; }, 120);
    }
    // A new device's road to the main menu with club 1 and that much gold.
    void ToMainMenu(int64_t gold) {
        SelectBackend();
        ASSERT_TRUE(RunUntil(Connecting, 1200));
        ASSERT_TRUE(ToPrompt());
        ASSERT_TRUE(TouchTo("TeamCreateScene"));
        ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(1, 1).isOK());
        ASSERT_TRUE(RunUntil([] { return Net::Packet::List(SERVER_TYPE::GSERVER).empty(); }, 300));
        account = UserInfo::Inst().accountID();
        ASSERT_TRUE(db().Run("UPDATE wallets SET gold = ?2 WHERE account = ?1", account, gold));
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(ToPrompt());
        ASSERT_TRUE(TouchTo("MainMenuScene"));
    }
    // The main menu's basic-mode button: the scene as the only scene, then the queue join.
    static void EnterBasicMode() {
        AppScene::Instance()->Load(SceneType::BasicModeScene, false, [](const engine::Scene&) {
            Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_BASIC_VERSUS);
        });
    }

    // The application killed and started again against the same backend: every link closed,
    // the engine and what the process held gone, then the logo scene again. The backend steps
    // on and notices the links closed.
    void KillAndStart() {
        if (NetworkManager* net = NetworkManager::Instance()) net->Release();
        testing_support::UnlockAllRequests();
        if (AppData::isValid) AppData::Destroy();
        engine::Engine::Shutdown();
        BasicModeMatchManager::Inst().Clear();
        GameData::Reset();
        Net::GProtocol::Reset();
        Match::GameKeeper::UnbindHooks();
        testing_support::ResetClientModel();
        for (int i = 0; i < 20; ++i) backend.Step();
        engine::Scenes::ClearBuildList();
        RegisterScenes();
        engine::Engine::Start(engine::EngineConfig{});
        AnswerThePrompts();
    }

    // Frames, each also noting what the running match sent to the match server and how its
    // inning changes waited.
    bool Watch(const std::function<bool()>& done, int frames) {
        return RunUntil(
            [&] {
                Note();
                return done();
            },
            frames);
    }
    void Note() {
        Match::MatchProtocol* protocol = Match::Instance::matchProtocol;
        if (protocol != watched || Match::Instance::gameMgr != watchedGame || (protocol && protocol->sent.size() < seen)) {
            watched = protocol;
            watchedGame = Match::Instance::gameMgr;
            seen = 0;
        }
        if (protocol)
            for (; seen < protocol->sent.size(); ++seen) {
                const Match::MatchProtocol::Message& m = protocol->sent[seen];
                sentToMatch.emplace_back(m.id, m.body.empty() ? -1 : m.body[0]);
            }
        if (Match::GameManager* gm = Match::Instance::gameMgr) {
            if (Match::GameKeeper::IsPauseInningChange()) {
                ++pausedFrames;
                pausedStates.insert(gm->GetGameState());
            }
        }
    }
    // The last log lines, silenced ones too, for a failure's message.
    static std::string LogTail(size_t count = 60) {
        std::vector<std::string> lines;
        for (const std::string& line : engine::Log::Lines(true))
            if (line.find("Heart Beat") == std::string::npos) lines.push_back(line);
        std::string out;
        for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) out += lines[i] + "\n";
        if (Match::GameManager* gm = Match::Instance::gameMgr)
            out += "state " + engine::EnumName(gm->GetGameState()) +
                   (Match::GameKeeper::IsPauseInningChange() ? " (inning change held)" : "") + "\n";
        return out;
    }
    int SentCount(int id) const {
        int n = 0;
        for (const auto& [sentId, first] : sentToMatch) n += sentId == id;
        return n;
    }
    bool Sent(int id, int first) const {
        for (const auto& entry : sentToMatch)
            if (entry == std::make_pair(id, first)) return true;
        return false;
    }

    Server::Db& db() { return backend.backend()->db(); }
    int64_t Wallet(const char* column) {
        return db().Scalar(-1, std::string("SELECT ") + column + " FROM wallets WHERE account = ?1", account);
    }
    int64_t StoredBox() { return db().Scalar(-1, "SELECT stored FROM goldenball_box WHERE account = ?1", account); }
    // The account's latest computer match and its kept progress.
    int32_t LatestMatch() {
        return static_cast<int32_t>(db().Scalar(0, "SELECT MAX(id) FROM matches WHERE away = ?1 AND home = 0", account));
    }
    Server::ComputerMatch::Progress Kept(int32_t match) {
        auto q = db().Query("SELECT progress FROM computer_matches WHERE match = ?1", match);
        if (!q.Next()) return {};
        return Server::ComputerMatch::Progress::Load(q.Blob(0)).value_or(Server::ComputerMatch::Progress{});
    }

    int32_t account = 0;
    // (id, first body byte) of every message the running matches sent to the match server.
    std::vector<std::pair<int, int>> sentToMatch;
    int pausedFrames = 0;
    std::set<Match::GameStateType> pausedStates;

private:
    Match::MatchProtocol* watched = nullptr;
    Match::GameManager* watchedGame = nullptr;
    size_t seen = 0;
};

} // namespace basic_mode_test
