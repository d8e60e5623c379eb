// The keeper's static hooks and the protocol's checks of who reports what.
#include "match/GameManager.h"
#include "match/GameModule.h"
#include "match/GameState.h"
#include "match/TeamInfo.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Match::GameKeeper;
using Match::GameStateType;
using Match::PlayModuleType;

class KeeperHookTest : public engine::EngineFixture {
protected:
    void TearDown() override {
        GameKeeper::UnbindHooks();
        EngineFixture::TearDown();
    }
};

TEST_F(KeeperHookTest, WithoutHooksReportsSucceedButTheInningChangeFailsAndHoldsNothing) {
    GameKeeper::UnbindHooks();
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_TURNEND().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_GAMEEND().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_PLAYTYPE().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType::Away, {}).isOK());
    Net::Result inning = GameKeeper::OnSend_INGAME_INNING_CHANGE();
    EXPECT_FALSE(inning.isOK());
    EXPECT_EQ(inning.clientCode, Net::Result::kFailed);
    EXPECT_FALSE(GameKeeper::IsPauseInningChange());
}

TEST_F(KeeperHookTest, InningChangeIsHeldOnlyAfterASuccessfulSendUntilTheAnswer) {
    struct Case {
        uint16_t code;
        bool held;
    };
    for (const Case& c : {Case{Net::Result::kOK, true}, Case{Net::Result::kFailed, false},
                          Case{Net::Result::kLocked, false}}) {
        int calls = 0;
        GameKeeper::onSendInningChange = [&] {
            ++calls;
            return Net::Result(c.code, "R_MATCH_INGAME_INNING_CHANGE");
        };
        EXPECT_EQ(GameKeeper::OnSend_INGAME_INNING_CHANGE().clientCode, c.code);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(GameKeeper::IsPauseInningChange(), c.held) << c.code;
        GameKeeper::UnPauseInningChange();
        EXPECT_FALSE(GameKeeper::IsPauseInningChange());
    }
}

TEST_F(KeeperHookTest, HooksReceiveTheSideAndTheChangesAndClearUnbindsThem) {
    FieldType seenSide = FieldType::Max;
    size_t seenCount = 0;
    GameKeeper::onSendPlayerChange = [&](FieldType side, const std::vector<Match::ChangeData>& list) {
        seenSide = side;
        seenCount = list.size();
        return Net::Result::OK();
    };
    GameKeeper::onSendTurnEnd = [] { return Net::Result(Net::Result::kLocked, "N_MATCH_INGAME_TURNEND"); };
    GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType::Home, {Match::ChangeData(1, 2, 3), Match::ChangeData(1, 4, 5)});
    EXPECT_EQ(seenSide, FieldType::Home);
    EXPECT_EQ(seenCount, 2u);
    EXPECT_EQ(GameKeeper::OnSend_INGAME_TURNEND().clientCode, Net::Result::kLocked);

    Match::GameManager gm;
    gm.gameKeeper->awayData.batters.push_back({});
    gm.gameKeeper->Clear();
    EXPECT_TRUE(gm.gameKeeper->awayData.batters.empty());
    EXPECT_FALSE(static_cast<bool>(GameKeeper::onSendTurnEnd));
    EXPECT_FALSE(static_cast<bool>(GameKeeper::onSendPlayerChange));
}

TEST_F(KeeperHookTest, ResetClearsTheTurnDataAndCountsTheSituationsAsSent) {
    Match::GameManager gm;
    gm.gameSituation->lstInfo.push_back(std::make_shared<Match::GameSituationInfo>());
    gm.gameSituation->lstInfo.push_back(std::make_shared<Match::GameSituationInfo>());
    gm.gameKeeper->homeData.pitchers.push_back({});
    gm.gameKeeper->Reset();
    EXPECT_TRUE(gm.gameKeeper->homeData.pitchers.empty());
    EXPECT_EQ(gm.gameKeeper->sentSituationCount, 2);
}

// A module that only tells its type.
class TypedModule : public Match::Module {
public:
    explicit TypedModule(PlayModuleType type) : type(type) {}
    PlayModuleType GetModuleType() override { return type; }
    PlayModuleType type;
};

class MatchProtocolTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        gm.awayTeam = MakeSide(true);
        gm.homeTeam = MakeSide(false);
    }
    std::unique_ptr<Match::Team> MakeSide(bool mine) {
        auto team = std::make_unique<Match::Team>(&gm);
        team->teamInfo = std::make_shared<Match::TeamInfo>();
        team->teamInfo->myTeam = mine;
        return team;
    }
    void Network(bool network) {
        gm.gameModule->curModule =
            std::make_unique<TypedModule>(network ? PlayModuleType::NetPlay : PlayModuleType::SinglePlay);
    }

    Match::GameManager gm;
};

TEST_F(MatchProtocolTest, PlaySyncIsSentOnlyByTheDefenceInControlOrHoldOfANetworkMatch) {
    struct Case {
        bool network;
        bool userDefends;
        GameStateType state;
        bool sent;
    };
    const Case cases[] = {
        {true, true, GameStateType::Control, true},   {true, true, GameStateType::Hold, true},
        {true, true, GameStateType::Hit, false},      {true, false, GameStateType::Control, false},
        {false, true, GameStateType::Control, false},
    };
    for (const Case& c : cases) {
        Match::MatchProtocol protocol(&gm);
        Network(c.network);
        // Top half: the home side fields.
        gm.homeTeam->teamInfo->myTeam = c.userDefends;
        gm.gameState->state = c.state;
        protocol.OnSend_N_MATCH_ATTACKER_BASE_REACH(E_PLAYER_POSITION::ePP_RUNNER_1B);
        protocol.OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION::ePP_1B);
        protocol.OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION::ePP_SS, E_PLAYER_POSITION::ePP_NONE, true);
        EXPECT_EQ(protocol.sent.size(), c.sent ? 3u : 0u) << engine::EnumName(c.state);
    }
    EXPECT_TRUE(LogContains("Send failed - Game Status : Hit"));
    EXPECT_TRUE(LogContains("Send failed - Game Status : Control"));
}

TEST_F(MatchProtocolTest, StatusReportIsKeptAsTheLiveStatesMatchStatus) {
    Match::MatchProtocol protocol(&gm);
    protocol.OnSend_N_MATCH_STATUS(Match::MatchStatus::IntroComplete);
    EXPECT_EQ(gm.gameInfo->matchStatus, Match::MatchStatus::IntroComplete);
    ASSERT_EQ(protocol.sent.size(), 1u);
    EXPECT_EQ(protocol.sent[0].id, 10027);
}

TEST_F(MatchProtocolTest, PhaseReportsComeFromTheSideThisClientComputes) {
    Network(true);
    // Top half: the away side (the user's) bats.
    Match::MatchProtocol protocol(&gm);
    protocol.OnSend_N_MATCH_HIT();
    protocol.OnSend_N_MATCH_THROWEND();
    protocol.OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
    protocol.OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    protocol.OnSend_N_MATCH_SWITCH_DEFFORM();
    protocol.OnSend_N_MATCH_SITUATION();
    std::vector<int> ids;
    for (const auto& message : protocol.sent) ids.push_back(message.id);
    EXPECT_EQ(ids, (std::vector<int>{10047, 10049, 10038}));
}

} // namespace
