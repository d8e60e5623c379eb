// The network play and watch modules against a scripted match server: the reports of each
// phase, the action time limits, the watch conversion, the hand-back of a computer-played side
// and the time scales.
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"
#include "testing/HubFixture.h"
#include "testing/ScriptedMatchServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace net_test;
using Match::GameStateType;
using Match::MatchPlayerStatus;
using Match::MatchStatus;
using Match::PlayModuleType;

class NetworkModuleTest : public NetworkMatchTest {};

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

// A ball in play's settled line holds the fielders as they stood when its play ended in Control,
// on the playing client and on a watcher, main or not: the server's next preparation comes when
// the replaying client's play is a few frames behind the computing client's, its fielders still
// running there.
TEST_F(NetworkModuleTest, ABallInPlaysLineHoldsTheFieldersAsItsPlayEndedInControl) {
    struct Case {
        const char* name;
        PlayModuleType module;
        bool mainClient;
    };
    const Case cases[] = {
        {"playing", PlayModuleType::NetPlay, true},
        {"watching as the main client", PlayModuleType::NetView, true},
        {"watching", PlayModuleType::NetView, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMatch(c.module, MatchStatus::TurnEnd);
        Touch();
        gm->gameInfo->SetMainClient(c.mainClient);
        Match::MatchProtocol& protocol = *Match::Instance::matchProtocol;
        mechanism_test::Hub::Make(E_PLAYER_POSITION::ePP_P, 1);
        Vark::Mechanism::DPlayer* pitcher = Vark::Mechanism::Instance::DEFENSE_MANAGER->GetDPlayer(0);
        ASSERT_NE(pitcher, nullptr);
        protocol.NoteSyncThrow();
        Vark::Mechanism::Instance::INFO_CONTAINER->SetHit(true);
        pitcher->SetPosition(engine::Vector3(3.0f, 0.0f, 10.0f));
        gm->SetGameState(GameStateType::Control, true);
        engine::Engine::RunFrames(600);
        pitcher->SetPosition(engine::Vector3(6.0f, 0.0f, 12.0f));
        engine::Log::Clear();
        protocol.NoteSyncSettled();
        protocol.LogSync();
        std::string line;
        for (const std::string& logged : LogLines())
            if (logged.find("[SYNC]") != std::string::npos) line = logged;
        EXPECT_NE(line.find(" P(3.00,10.00)"), std::string::npos) << line;
        Match::Instance::Destroy();
    }
}

// The client that reports the play's end, playing or the watchers' main client, ends the play
// only when the fielders' play it replays from the computing client is over, as that client does.
TEST_F(NetworkModuleTest, TheReportingClientEndsThePlayOnlyWhenItsReplayedFieldingIsOver) {
    for (PlayModuleType module : {PlayModuleType::NetPlay, PlayModuleType::NetView}) {
        SCOPED_TRACE(engine::EnumName(module));
        StartMatch(module, MatchStatus::TurnEnd);
        Touch();
        gm->gameInfo->SetMainClient(true);
        mechanism_test::Hub::Make(E_PLAYER_POSITION::ePP_P, 1);
        Vark::Mechanism::Instance::INFO_CONTAINER->SetDefenseControlType(Vark::Mechanism::MControlType::Replay_Playing);
        Vark::Mechanism::DHitCatchManager& hitCatch = *Vark::Mechanism::Instance::DEFENSE_MANAGER->HIT_CATCH_MANAGER();
        hitCatch.SetupDone = true;
        gm->SetGameState(GameStateType::Control, true);
        server->Received();
        engine::Engine::RunFrames(600);
        EXPECT_TRUE(server->Received().empty()) << "the replayed catch is still to come";
        EXPECT_EQ(state(), GameStateType::Control);
        hitCatch.PlayDone = true;
        EXPECT_EQ(NextMessages(), std::vector<std::string>{Status(MatchStatus::InPlayEnd)});
        EXPECT_EQ(state(), GameStateType::ControlEnd);
        Match::Instance::Destroy();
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

    // That pitch started and was a ball; the server prepares the next pitch of the at-bat (no
    // turn end between): the user's pitch is made for him again.
    gm->gameInfo->SetPitchStart(true);
    gm->gameInfo->SetHitResult(Match::HitResult::Ball);
    Net::PacketRead prepare(std::vector<uint8_t>{});
    ASSERT_TRUE(Match::Instance::matchProtocol->OnRecvMessageAx(10037, prepare));
    ASSERT_EQ(state(), GameStateType::Ready2Hit);
    EXPECT_FALSE(gm->gameInfo->isPitchStart);
    EXPECT_EQ(gm->gameInfo->hitResult(), Match::HitResult::None) << "the last pitch's result is gone";
    ASSERT_TRUE(RunUntil([&] { return pitchCalls > 1; }, kActionLimit + 2));
    EXPECT_EQ(pitchCalls, 2);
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

// A plain foul keeps the batter at the plate: the next pitch puts him back in his box, whatever
// he ran on the foul, so a later play does not wait for his run.
TEST_F(NetworkModuleTest, TheNextPitchPutsTheBatterBackInHisBox) {
    StartMatch(PlayModuleType::NetPlay);
    Touch();
    server->Phase(MatchStatus::BatterAdmission);
    server->Phase(MatchStatus::Prepare2Throw);
    ASSERT_EQ(state(), GameStateType::Ready2Hit);
    Vark::Mechanism::RunnerAI* batter = Vark::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    ASSERT_NE(batter, nullptr);
    ASSERT_EQ(batter->runState(), Vark::Mechanism::runDirection::OnBatterBox);
    // Off towards first on the foul, then the turn's end and the next pitch of the same at-bat.
    batter->SetRunDirection(Vark::Mechanism::runDirection::RunTo1B);
    server->Phase(MatchStatus::TurnEnd);
    server->Phase(MatchStatus::Prepare2Throw);
    ASSERT_EQ(state(), GameStateType::Ready2Hit);
    batter = Vark::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    ASSERT_NE(batter, nullptr);
    EXPECT_EQ(batter->runState(), Vark::Mechanism::runDirection::OnBatterBox);
    EXPECT_TRUE(Vark::Mechanism::AIFunc::IsRunnerTurnEnd());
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

// The snapshot's pitch counts: a fresh match's 0 charges no pitch (nor looks one up), a kept
// count is charged whole.
TEST_F(NetworkModuleTest, MatchSnapshotChargesOnlyTheKeptPitches) {
    for (const int32_t kept : {0, 10}) {
        SCOPED_TRACE(kept);
        StartMatch(PlayModuleType::NetPlay);
        server->Received();
        std::shared_ptr<Match::Player> pitcher = gm->homeTeam->pitcher();
        ASSERT_TRUE(pitcher);
        std::vector<uint8_t> body{0, static_cast<uint8_t>(MatchStatus::Ready)};
        auto i32 = [&](int32_t v) {
            for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        };
        i32(kept);
        i32(0);
        body.insert(body.end(), {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int i = 0; i < 11; ++i) i32(0);
        engine::Log::Clear();
        Net::PacketRead reader(body);
        ASSERT_TRUE(Match::Instance::matchProtocol->OnRecvMessageAx(10030, reader));
        EXPECT_EQ(pitcher->pitchCount, kept);
        EXPECT_EQ(pitcher->useStaminaInGame > 0.0f, kept > 0);
        EXPECT_FALSE(LogContains("BallData("));
    }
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
