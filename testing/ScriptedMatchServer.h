#pragma once
// A network match of two users against a scripted match server: this client plays the away side
// (club A, batting first), the other client the home side. The server's side of the link records
// what the client sent and sends it the phase events; the match runs through the engine's frames.
#include "app/GameScenes.h"
#include "app/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/modules/NetPlayModule.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "match/tests/MatchTestTables.h"
#include "mechanism/hub/Instance.h"
#include "net/MatchProtocol.h"
#include "tables/GameSpeedTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionInfoTBL.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace net_test {


// Forwards the engine's ticks to the match facade, as the match scene does once loaded.
class InstanceTicks : public engine::Cloneable<InstanceTicks> {
public:
    void FixedUpdate() override { Match::Instance::FixedUpdate(); }
    void Update() override { Match::Instance::Update(); }
    void LateUpdate() override { Match::Instance::LateUpdate(); }
};

using Match::GameStateType;
using Match::MatchPlayerStatus;
using Match::MatchStatus;
using Match::PlayModuleType;

// The limits of the test tables, in seconds.
constexpr float kActionLimit = 4;
constexpr float kSubstituteTime = 3;
constexpr float kWatchConversion = 6;
constexpr float kPlayerInfoTime = 1;
// Versus speeds: the pitch states, the throw, every other state.
constexpr float kVersusSpeed = 1;
constexpr float kVersusThrowSpeed = 2;
constexpr float kVersusDefenseSpeed = 1.5f;

// The match server's side of the link: what the client sent, and the events it gets.
class ScriptedServer {
public:
    explicit ScriptedServer(Match::MatchProtocol& protocol) : protocol(protocol) {}

    // The names of the messages sent since the last call; a status report reads
    // "N_MATCH_STATUS <status>", a player status "N_PLAYER_STATUS <status>".
    std::vector<std::string> Received() {
        std::vector<std::string> names;
        for (; read < protocol.sent.size(); ++read) {
            const Match::MatchProtocol::Message& message = protocol.sent[read];
            std::string name = message.name;
            if ((message.id == 10027 || message.id == 10025) && !message.body.empty())
                name += " " + std::to_string(message.body[0]);
            names.push_back(name);
        }
        return names;
    }
    const Match::MatchProtocol::Message* Last(const std::string& name) const {
        for (auto it = protocol.sent.rbegin(); it != protocol.sent.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

    // The server moves both clients into the state that starts the phase.
    void Phase(MatchStatus status) {
        Match::GameManager& gm = *protocol.gameMgr;
        gm.gameInfo->matchStatus = status;
        const GameStateType state = StateOfPhase(status);
        if (state != GameStateType::None) gm.SetGameState(state, true);
    }
    // A side whose user left or watches is played by the computer.
    void PlayerStatus(FieldType side, MatchPlayerStatus status, bool mainClient) {
        Match::GameManager& gm = *protocol.gameMgr;
        Match::Team& team = side == FieldType::Away ? *gm.awayTeam : *gm.homeTeam;
        team.matchPlayerState = status;
        if (status == MatchPlayerStatus::Disconnect || status == MatchPlayerStatus::View)
            team.controlType = Match::ControlType::AI;
        gm.gameInfo->SetMainClient(mainClient);
    }

private:
    static GameStateType StateOfPhase(MatchStatus status) {
        switch (status) {
        case MatchStatus::Wait: return GameStateType::Wait;
        case MatchStatus::Intro: return GameStateType::StadiumIntro;
        case MatchStatus::BatterAdmission: return GameStateType::BatterAdmission;
        case MatchStatus::Prepare2Throw: return GameStateType::Ready2Hit;
        case MatchStatus::Throw: return GameStateType::ThrowStart;
        case MatchStatus::ThrowEnd: return GameStateType::ThrowEnd;
        case MatchStatus::InPlay: return GameStateType::Control;
        case MatchStatus::TurnEnd: return GameStateType::TurnEnd;
        case MatchStatus::Score: return GameStateType::Score;
        case MatchStatus::Pause: return GameStateType::Pause;
        case MatchStatus::ChangeInning: return GameStateType::ChangeInning;
        case MatchStatus::End: return GameStateType::GameEnd;
        default: return GameStateType::None;
        }
    }

    Match::MatchProtocol& protocol;
    size_t read = 0;
};

inline std::string Status(MatchStatus status) { return "N_MATCH_STATUS " + std::to_string(static_cast<int>(status)); }
inline std::string PlayerStatusText(MatchPlayerStatus status) {
    return "N_PLAYER_STATUS " + std::to_string(static_cast<int>(status));
}

// A network match of two users: this client plays the away side (club A, batting first), the
// other client the home side.
class NetworkMatchTest : public match_test::MatchTablesTest {
protected:
    void SetUp() override {
        MatchTablesTest::SetUp();
        PutTable("IngameCommon", match_test::Values({{0, kActionLimit},
                                                     {2, kSubstituteTime},
                                                     {4, kWatchConversion},
                                                     {9, 3},
                                                     {13, 1},
                                                     {16, kPlayerInfoTime}},
                                                    17));
        PutTable("GameSpeed", "1,2,1.5,3,3,3,1,1,1\n");
        for (ITable* table : ExtraTables()) {
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, false);
        // The figure templates, as the application registers them at start: the load checks them.
        RegisterObjectTemplates();
    }
    void TearDown() override {
        Match::Instance::Destroy();
        for (ITable* table : ExtraTables()) table->Destroy();
        MatchTablesTest::TearDown();
    }
    static std::vector<ITable*> ExtraTables() {
        return {&IngameCommonTBL::Inst(), &GameSpeedTBL::Inst(), &IngameDirectionInfoTBL::Inst()};
    }

    // Loads the match with the module and the module-UI factory, when one is given; matchStatus
    // Max means the match only starts. The user plays the away side unless told otherwise.
    void StartMatch(PlayModuleType module, MatchStatus joined = MatchStatus::Max,
                    Match::dgOnGetModuleUI moduleUI = nullptr, FieldType mySide = FieldType::Away) {
        data = std::make_unique<Match::DataManager>(Match::GameMode::NetworkMatch);
        ASSERT_TRUE(data->Initialize());
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away,
                                                             {.userCode = 11, .mine = mySide == FieldType::Away}));
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home,
                                                             {.userCode = 22, .mine = mySide == FieldType::Home}));
        data->SetModuleType(module);
        ASSERT_TRUE(Match::Instance::Initialize(data.get(), nullptr, false));
        gm = Match::Instance::gameMgr;
        gm->gameInfo->matchStatus = joined;
        Match::Instance::LoadMatch01(std::move(moduleUI));
        Match::Instance::Loading();
        engine::Object::Create("GamePlayScene")->AddComponent<InstanceTicks>();
        server = std::make_unique<ScriptedServer>(*Match::Instance::matchProtocol);
    }

    GameStateType state() const { return gm->GetGameState(); }
    PlayModuleType module() const { return gm->curModuleType(); }
    // Frames until the predicate holds; false after maxSeconds of the simulated clock at scale 1.
    static bool RunUntil(const std::function<bool()>& done, float maxSeconds = 60) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
            if (done()) return true;
            engine::Engine::Frame();
        }
        return done();
    }
    // Keeps a finger on the screen so that the client stays a player.
    static void Touch() { engine::InputSim::TouchBegin(0, {10, 10}); }
    // Runs until the client sends; the messages of that step, none when nothing came in time.
    std::vector<std::string> NextMessages(float maxSeconds = 30) {
        std::vector<std::string> got;
        RunUntil([&] { return !(got = server->Received()).empty(); }, maxSeconds);
        return got;
    }
    std::string NextMessage(float maxSeconds = 30) {
        std::vector<std::string> got = NextMessages(maxSeconds);
        EXPECT_LE(got.size(), 1u);
        return got.empty() ? std::string() : got.front();
    }

    std::unique_ptr<Match::DataManager> data;
    Match::GameManager* gm = nullptr;
    std::unique_ptr<ScriptedServer> server;
};

} // namespace net_test
