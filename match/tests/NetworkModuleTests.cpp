// The network play and watch modules against a scripted match server: the reports of each
// phase, the action time limits, the watch conversion, the hand-back of a computer-played side
// and the time scales.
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
#include <string>
#include <vector>

namespace {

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

std::string Status(MatchStatus status) { return "N_MATCH_STATUS " + std::to_string(static_cast<int>(status)); }
std::string PlayerStatusText(MatchPlayerStatus status) {
    return "N_PLAYER_STATUS " + std::to_string(static_cast<int>(status));
}

// A network match of two users: this client plays the away side (club A, batting first), the
// other client the home side.
class NetworkModuleTest : public match_test::MatchTablesTest {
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

    // Loads the match with the module; matchStatus Max means the match only starts.
    void StartMatch(PlayModuleType module, MatchStatus joined = MatchStatus::Max) {
        data = std::make_unique<Match::DataManager>(Match::GameMode::NetworkMatch);
        ASSERT_TRUE(data->Initialize());
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = 11, .mine = true}));
        data->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = 22}));
        data->SetModuleType(module);
        ASSERT_TRUE(Match::Instance::Initialize(data.get(), nullptr, false));
        gm = Match::Instance::gameMgr;
        gm->gameInfo->matchStatus = joined;
        Match::Instance::LoadMatch01({});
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

TEST_F(NetworkModuleTest, AStartingClientReportsLoadingAndWaitsForTheServer) {
    StartMatch(PlayModuleType::NetPlay);
    EXPECT_EQ(module(), PlayModuleType::NetPlay);
    EXPECT_EQ(server->Received(), std::vector<std::string>{PlayerStatusText(MatchPlayerStatus::Loading)});
    Touch();
    engine::Engine::RunFrames(120);
    EXPECT_EQ(state(), GameStateType::None);
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(NetworkModuleTest, AClientJoiningAMatchInProgressPlaysItsOwnSideAgain) {
    StartMatch(PlayModuleType::NetPlay, MatchStatus::TurnEnd);
    EXPECT_EQ(server->Received(), std::vector<std::string>{PlayerStatusText(MatchPlayerStatus::Play)});
    EXPECT_EQ(gm->awayTeam->controlType, Match::ControlType::Player);
}

TEST_F(NetworkModuleTest, EachPhaseEndsWithOneReportAndAWaitForTheServer) {
    StartMatch(PlayModuleType::NetPlay);
    server->Received();
    Touch();

    // The intro runs locally up to the pitcher's admission, then waits for the batter admission.
    server->Phase(MatchStatus::Intro);
    EXPECT_EQ(state(), GameStateType::StadiumIntro);
    EXPECT_EQ(NextMessage(), Status(MatchStatus::IntroComplete));
    EXPECT_EQ(state(), GameStateType::PitcherAdmission);
    engine::Engine::RunFrames(120);
    EXPECT_TRUE(server->Received().empty());
    EXPECT_EQ(state(), GameStateType::PitcherAdmission);

    // Admission, then the comparison for VsUser_PlayerInfoTime.
    server->Phase(MatchStatus::BatterAdmission);
    EXPECT_EQ(state(), GameStateType::BatterAdmission);
    EXPECT_EQ(NextMessage(), Status(MatchStatus::BatterAdmissionComplete));
    EXPECT_EQ(state(), GameStateType::PlayerCompare);

    // The user bats: no formation report; when the action time runs out the client waits to throw
    // and reports the batter ready, never the other side's pitch.
    server->Phase(MatchStatus::Prepare2Throw);
    EXPECT_EQ(state(), GameStateType::Ready2Hit);
    EXPECT_EQ(NextMessage(), "N_MATCH_PREPARE2THROW_BATTER_COMPLETE");
    EXPECT_EQ(state(), GameStateType::ThrowWait);
    engine::Engine::RunFrames(240);
    EXPECT_TRUE(server->Received().empty());

    // Turn end: the play pattern and the report after a second.
    server->Phase(MatchStatus::TurnEnd);
    EXPECT_EQ(state(), GameStateType::TurnEnd);
    EXPECT_EQ(NextMessages(), (std::vector<std::string>{"N_MATCH_PLAYPATTERN", Status(MatchStatus::TurnEndComplete)}));

    // The inning change reports at once when its end state is reached.
    server->Phase(MatchStatus::ChangeInning);
    EXPECT_EQ(NextMessage(), Status(MatchStatus::ChangeInningComplete));
    EXPECT_EQ(state(), GameStateType::ChangeInningEnd);
    engine::Engine::RunFrames(120);
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(NetworkModuleTest, TheEndOfAPlayIsReportedOnceAfterItsPlayTime) {
    struct Case {
        GameStateType state;
        std::vector<std::string> reports;
        GameStateType after;
    };
    const Case cases[] = {
        {GameStateType::ThrowEnd, {Status(MatchStatus::InPlayEnd)}, GameStateType::ThrowEnd},
        {GameStateType::HomeRun, {Status(MatchStatus::InPlayEnd)}, GameStateType::HomeRun},
        {GameStateType::Score, {Status(MatchStatus::ScoreComplete)}, GameStateType::Score},
        {GameStateType::ChangePlayer, {Status(MatchStatus::ChangePlayerComplete)}, GameStateType::ChangePlayer},
        // The play has ended: the report, then the wait for the server's next phase.
        {GameStateType::Control, {Status(MatchStatus::InPlayEnd)}, GameStateType::ControlEnd},
    };
    StartMatch(PlayModuleType::NetPlay, MatchStatus::TurnEnd);
    Touch();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.state));
        gm->SetGameState(c.state, true);
        server->Received();
        EXPECT_EQ(NextMessages(), c.reports);
        engine::Engine::RunFrames(600);
        EXPECT_TRUE(server->Received().empty());
        EXPECT_EQ(state(), c.after);
    }
}

TEST_F(NetworkModuleTest, AReleaseNotMadeInTimeIsMadeForTheUser) {
    StartMatch(PlayModuleType::NetPlay, MatchStatus::TurnEnd);
    Touch();
    int releaseCalls = 0;
    gm->gameInterface->AttachDelegate("OnPitchRelease",
                                      Match::GameInterface::MakeDelegate([&](const auto&) { ++releaseCalls; }));
    gm->gameInfo->SetInningType(Match::InningType::Bottom);
    gm->SetGameState(GameStateType::ThrowRelease, true);
    EXPECT_FLOAT_EQ(gm->gameInfo->pitchAndStealTime, kActionLimit);
    ASSERT_TRUE(RunUntil([&] { return releaseCalls > 0; }, kActionLimit + 2));
    engine::Engine::RunFrames(120);
    EXPECT_EQ(releaseCalls, 1);
    EXPECT_EQ(state(), GameStateType::ThrowRelease);

    // The other user pitches: this client only waits for the throw.
    gm->gameInfo->SetInningType(Match::InningType::Top);
    gm->SetGameState(GameStateType::ThrowRelease, true);
    ASSERT_TRUE(RunUntil([&] { return state() == GameStateType::ThrowWait; }, kActionLimit + 2));
    EXPECT_EQ(releaseCalls, 1);
}

TEST_F(NetworkModuleTest, TheWatchingMainClientEndsThePauseInEveryStep) {
    for (bool mainClient : {false, true}) {
        SCOPED_TRACE(mainClient ? "main client" : "other client");
        StartMatch(PlayModuleType::NetView, MatchStatus::TurnEnd);
        gm->gameInfo->SetMainClient(mainClient);
        server->Phase(MatchStatus::Pause);
        server->Received();
        engine::Engine::RunFrames(12); // ten physics steps
        size_t ends = 0;
        for (const std::string& name : server->Received()) ends += name == "N_MATCH_PAUSE";
        if (mainClient) EXPECT_GE(ends, 9u);
        else EXPECT_EQ(ends, 0u);
        EXPECT_LT(gm->gameInfo->changePlayerTime, kSubstituteTime);
        Match::Instance::Destroy();
    }
}

TEST_F(NetworkModuleTest, TheUsersPitchIsThrownForHimWhenTheActionTimeRunsOut) {
    StartMatch(PlayModuleType::NetPlay);
    Touch();
    int pitchCalls = 0;
    gm->gameInterface->AttachDelegate("OnPitch", Match::GameInterface::MakeDelegate([&](const auto&) { ++pitchCalls; }));
    // The user fields in the bottom half.
    gm->gameInfo->SetInningType(Match::InningType::Bottom);
    server->Phase(MatchStatus::Prepare2Throw);
    server->Received();
    ASSERT_EQ(state(), GameStateType::Ready2Hit);
    EXPECT_FLOAT_EQ(gm->gameInfo->pitchAndStealTime, kActionLimit);

    const float start = engine::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return pitchCalls > 0; }, kActionLimit + 2));
    EXPECT_GT(engine::Time::GameTime() - start, kActionLimit);
    EXPECT_LT(gm->gameInfo->pitchAndStealTime, 0.0f);
    // The catcher's proposal is ready for the pitching panel; the state waits for it.
    EXPECT_EQ(gm->gameAct->pitching->pitchRelease, Match::PitchRelease::Normal);
    EXPECT_EQ(state(), GameStateType::Ready2Hit);
    engine::Engine::RunFrames(120);
    EXPECT_EQ(pitchCalls, 1);
}

TEST_F(NetworkModuleTest, APauseHoldsTheCountdownButNotTheElapsedTime) {
    StartMatch(PlayModuleType::NetPlay);
    Touch();
    server->Phase(MatchStatus::Prepare2Throw);
    engine::Engine::RunFrames(60);
    const float shown = gm->gameInfo->pitchAndStealTime;
    EXPECT_LT(shown, kActionLimit);

    gm->gameInfo->pause = true;
    engine::Engine::RunFrames(static_cast<int>((kActionLimit + 1) * 60));
    EXPECT_FLOAT_EQ(gm->gameInfo->pitchAndStealTime, shown);
    EXPECT_EQ(state(), GameStateType::Ready2Hit);

    // The limit passed during the pause: the first step after it times out.
    gm->gameInfo->pause = false;
    engine::Engine::RunFrames(3);
    EXPECT_EQ(state(), GameStateType::ThrowWait);
}

TEST_F(NetworkModuleTest, ASubstitutionPauseEndsAfterItsTimeOnlyFromTheClientThatOpenedIt) {
    for (bool mine : {true, false}) {
        SCOPED_TRACE(mine ? "this client's pause" : "the other client's pause");
        StartMatch(PlayModuleType::NetPlay);
        Touch();
        gm->gameInfo->isMyPause = mine;
        server->Phase(MatchStatus::Pause);
        server->Received();
        ASSERT_EQ(state(), GameStateType::Pause);
        engine::Engine::RunFrames(30);
        EXPECT_LT(gm->gameInfo->changePlayerTime, kSubstituteTime);
        EXPECT_GT(gm->gameInfo->changePlayerTime, 0.0f);

        RunUntil([&] { return gm->gameInfo->changePlayerTime < 0; }, kSubstituteTime + 2);
        engine::Engine::RunFrames(120);
        std::vector<std::string> sent = server->Received();
        if (mine) {
            ASSERT_EQ(sent, std::vector<std::string>{"N_MATCH_PAUSE"});
            // No time-out used up, the pause ends, this client plays the away side.
            EXPECT_EQ(server->Last("N_MATCH_PAUSE")->body, (std::vector<uint8_t>{0, 0, 1}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        Match::Instance::Destroy();
    }
}

TEST_F(NetworkModuleTest, AClientWithoutATouchBecomesAWatcher) {
    StartMatch(PlayModuleType::NetPlay);
    server->Received();
    server->Phase(MatchStatus::Prepare2Throw);

    // A finger on the screen keeps it playing however long it waits.
    Touch();
    engine::Engine::RunFrames(static_cast<int>(kWatchConversion * 2 * 60));
    EXPECT_EQ(module(), PlayModuleType::NetPlay);

    // Without a touch for the conversion time it watches; both sides are the computer's.
    engine::InputSim::TouchEnd(0);
    const float start = engine::Time::UnscaledTime();
    ASSERT_TRUE(RunUntil([&] { return module() == PlayModuleType::NetView; }, kWatchConversion * 2));
    EXPECT_GT(engine::Time::UnscaledTime() - start, kWatchConversion);
    EXPECT_EQ(gm->awayTeam->controlType, Match::ControlType::AI);
    EXPECT_EQ(gm->homeTeam->controlType, Match::ControlType::AI);
    std::vector<std::string> sent = server->Received();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), PlayerStatusText(MatchPlayerStatus::View));

    // The watcher stays a watcher.
    engine::Engine::RunFrames(static_cast<int>(kWatchConversion * 2 * 60));
    EXPECT_EQ(module(), PlayModuleType::NetView);
}

TEST_F(NetworkModuleTest, OnlyTheMainClientPlaysTheComputersPitchWhileWatching) {
    for (bool mainClient : {false, true}) {
        SCOPED_TRACE(mainClient ? "main client" : "other client");
        StartMatch(PlayModuleType::NetView, MatchStatus::TurnEnd);
        gm->gameInfo->SetMainClient(mainClient);
        server->Phase(MatchStatus::Prepare2Throw);
        engine::Engine::RunFrames(static_cast<int>((kActionLimit + 1) * 60));
        EXPECT_EQ(state(), mainClient ? GameStateType::ThrowWait : GameStateType::Ready2Hit);
        Match::Instance::Destroy();
    }
}

TEST_F(NetworkModuleTest, AComputerPlayedSideGoesBackToItsUserAtTheNextTurnEnd) {
    StartMatch(PlayModuleType::NetPlay);
    Touch();
    // The other user left: this client is the main client and computes his side.
    server->PlayerStatus(FieldType::Home, MatchPlayerStatus::Disconnect, true);
    EXPECT_TRUE(gm->homeTeam->isAI());
    server->Phase(MatchStatus::TurnEnd);
    server->Phase(MatchStatus::BatterAdmission);
    EXPECT_EQ(gm->homeTeam->controlType, Match::ControlType::AI);

    // He is back: the side returns to him when the next turn end is left.
    server->PlayerStatus(FieldType::Home, MatchPlayerStatus::Play, true);
    EXPECT_EQ(gm->homeTeam->controlType, Match::ControlType::AI);
    server->Phase(MatchStatus::TurnEnd);
    server->Phase(MatchStatus::BatterAdmission);
    EXPECT_EQ(gm->homeTeam->controlType, Match::ControlType::Player);
    EXPECT_FALSE(gm->gameInfo->mainClient);
    EXPECT_FALSE(gm->homeTeam->isControl()); // it is his, not this client's
}

TEST_F(NetworkModuleTest, TheTripleSpeedSettingHasNoEffectInANetworkMatch) {
    GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, true);
    StartMatch(PlayModuleType::NetPlay, MatchStatus::TurnEnd);
    Touch();
    struct Case {
        MatchStatus phase;
        GameStateType state;
        float scale;
    };
    const Case cases[] = {
        {MatchStatus::Prepare2Throw, GameStateType::Ready2Hit, kVersusSpeed},
        {MatchStatus::TurnEnd, GameStateType::TurnEnd, kVersusDefenseSpeed},
        {MatchStatus::Pause, GameStateType::Pause, kVersusDefenseSpeed},
    };
    for (const Case& c : cases) {
        server->Phase(c.phase);
        ASSERT_EQ(state(), c.state);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.scale) << engine::EnumName(c.state);
    }
    Match::NetPlayModule netPlay;
    EXPECT_FLOAT_EQ(netPlay.CalcTimeScale(GameStateType::ThrowWait), kVersusSpeed);
    EXPECT_FLOAT_EQ(netPlay.CalcTimeScale(GameStateType::Throw), kVersusThrowSpeed);
    EXPECT_FLOAT_EQ(netPlay.CalcTimeScale(GameStateType::Control), kVersusDefenseSpeed);
    GameSetting::UpdateSetting(SettingType::Ingame_Speed_3X, false);
}

TEST_F(NetworkModuleTest, ServerEventsWithValuesOutOfRangeAreRefused) {
    StartMatch(PlayModuleType::NetPlay);
    Match::MatchProtocol& protocol = *Match::Instance::matchProtocol;
    // Bodies as the server sends them: a status past the last, a player status past the last, a
    // short body, and a substitution in inning 0.
    const std::vector<std::pair<int32_t, std::vector<uint8_t>>> events = {
        {10028, {static_cast<uint8_t>(MatchStatus::Max)}},
        {10028, {200}},
        {10026, {0, 0, 0, 0, 99, 0, 0, 0, 0, static_cast<uint8_t>(MatchPlayerStatus::Play)}},
        {10026, {0, 0, 0, 0, static_cast<uint8_t>(MatchPlayerStatus::Disconnect)}},
        {10072, {0, 1, 1, 0, 2, 0, 0, 0, 3, 0, 0, 0}},
    };
    for (const auto& [id, body] : events) {
        Net::PacketRead reader(body);
        EXPECT_TRUE(protocol.OnRecvMessageAx(id, reader));
    }
    EXPECT_EQ(state(), GameStateType::None);
    EXPECT_EQ(gm->gameInfo->matchStatus, MatchStatus::Max);
    EXPECT_FALSE(gm->gameInfo->mainClient);
    EXPECT_EQ(gm->awayTeam->matchPlayerState, MatchPlayerStatus::Init);
    EXPECT_TRUE(LogContains("E_MATCH_STATUS refused : status out of range"));
    EXPECT_TRUE(LogContains("E_PLAYER_STATUS refused : status out of range"));
    EXPECT_TRUE(LogContains("E_PLAYER_STATUS refused : short body"));
    EXPECT_TRUE(LogContains("E_MATCH_PLAYER_CHANGE refused : inning out of range"));
}

// The server's snapshot of a match entered again: phase, counts, orders, inning scores, records
// of the cards the sides hold (others skipped), empty bases and the time-outs left.
TEST_F(NetworkModuleTest, MatchSnapshotRestoresTheMatch) {
    StartMatch(PlayModuleType::NetPlay);
    server->Received();
    std::shared_ptr<Match::Player> pitcher = gm->homeTeam->pitcher();
    ASSERT_TRUE(pitcher && pitcher->recorder);
    std::vector<uint8_t> body{0, static_cast<uint8_t>(MatchStatus::Ready)};
    auto i32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    };
    i32(10);
    i32(12);
    body.insert(body.end(), {3, 4, 1, 5, 1, 2, 3});
    body.insert(body.end(), {2, 0, 1, 0, 2, 0, 1, 1, 1, 0});
    body.push_back(2);
    for (int32_t card : {pitcher->cardTID(), 999999}) {
        i32(card);
        body.insert(body.end(), {static_cast<uint8_t>(PitcherRecord::Type::Outs), 7});
    }
    body.insert(body.end(), {0, 0, 0, 0, 0});
    for (int i = 0; i < 9; ++i) i32(0);
    i32(2);
    i32(1);
    Net::PacketRead reader(body);
    ASSERT_TRUE(Match::Instance::matchProtocol->OnRecvMessageAx(10030, reader));
    EXPECT_EQ(server->Received(), (std::vector<std::string>{PlayerStatusText(MatchPlayerStatus::Play),
                                                           Status(MatchStatus::Ready)}));
    EXPECT_EQ(state(), GameStateType::StartWait);
    EXPECT_EQ(gm->homeTeam->curBattingOrder, 3);
    EXPECT_EQ(gm->awayTeam->curBattingOrder, 4);
    EXPECT_EQ(gm->gameInfo->inning(), 5);
    EXPECT_EQ(gm->gameInfo->inningType(), Match::InningType::Bottom);
    EXPECT_EQ(gm->gameInfo->outCount, 1);
    EXPECT_EQ(gm->gameInfo->strikeCount, 2);
    EXPECT_EQ(gm->gameInfo->ballCount, 3);
    EXPECT_EQ(gm->gameInfo->gameScore->GetInningScore(1, Match::InningType::Top), 2);
    EXPECT_EQ(gm->gameInfo->gameScore->GetInningScore(1, Match::InningType::Bottom), 1);
    EXPECT_EQ(pitcher->recorder->GetRecord(PitcherRecord::Type::Outs), 7);
    EXPECT_EQ(gm->homeTeam->pauseCount, 2);
    EXPECT_EQ(gm->awayTeam->pauseCount, 1);
    for (auto role : {E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_RUNNER_2B,
                      E_PLAYER_POSITION::ePP_RUNNER_3B})
        EXPECT_EQ(Vark::Mechanism::Instance::GetActor(role), nullptr);
}

// The shipped limits and speeds of a match between two people.
class ShippedVersusLimitsTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        for (ITable* table : {static_cast<ITable*>(&IngameCommonTBL::Inst()), static_cast<ITable*>(&GameSpeedTBL::Inst()),
                              static_cast<ITable*>(&IngameDirectionInfoTBL::Inst())})
            table->Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(ShippedVersusLimitsTest, TheLimitsFitAMatchBetweenTwoPeople) {
    for (ITable* table : {static_cast<ITable*>(&IngameCommonTBL::Inst()), static_cast<ITable*>(&GameSpeedTBL::Inst()),
                          static_cast<ITable*>(&IngameDirectionInfoTBL::Inst())}) {
        table->Destroy();
        ASSERT_TRUE(table->Initialize()) << table->ToString();
    }
    // A pitch clock of 15 to 20 s as in the professional game; a mound visit of half a minute.
    const float action = IngameCommonTBL::GetData(IngameCommonData::VsUser_ActionLimitTime);
    EXPECT_GE(action, 10.0f);
    EXPECT_LE(action, 25.0f);
    const float substitute = IngameCommonTBL::GetData(IngameCommonData::VsUser_SubstituteTime);
    EXPECT_GE(substitute, 20.0f);
    EXPECT_LE(substitute, 60.0f);
    const float compare = IngameCommonTBL::GetData(IngameCommonData::VsUser_PlayerInfoTime);
    EXPECT_GE(compare, 2.0f);
    EXPECT_LE(compare, 10.0f);
    // Nobody is made a watcher while the opening plays or a pitch clock runs: the conversion
    // waits longer than the stadium and team intros together and than two action limits.
    const float intro = IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_StadiumInfo_Time) +
                        IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_TeamInfo_Time);
    const float conversion = IngameCommonTBL::GetData(IngameCommonData::VsUser_WatchGame_ConversionTime);
    EXPECT_GT(conversion, intro);
    EXPECT_GT(conversion, 2 * action);
    EXPECT_LE(conversion, 120.0f);
    // Both people play in real time.
    for (GameSpeedType type : {GameSpeedType::Versus_Speed, GameSpeedType::Versus_Throw_Speed,
                               GameSpeedType::Versus_Defense_Speed})
        EXPECT_FLOAT_EQ(GameSpeedTBL::GetData(type), 1.0f) << engine::EnumName(type);
}

} // namespace
