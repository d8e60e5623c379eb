// The keeper's static hooks and the protocol's checks of who reports what.
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/GameState.h"
#include "match/live/GameSituation.h"
#include "match/modules/GameModule.h"
#include "match/team/TeamInfo.h"
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "net/GamePlaySceneProtocol.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "net/tests/MatchProtocolFixture.h"
#include "testing/EngineFixture.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

namespace {

using Match::GameKeeper;
using Match::GameStateType;
using Match::PlayModuleType;
using net_test::MatchProtocolTest;

// GameKeeper's hooks are static, so a function bound by one test would still be bound in the next,
// holding references to locals that are gone. Tests that bind hooks on this fixture rely on
// TearDown to drop them.
class KeeperHookTest : public engine::EngineFixture {
protected:
    void TearDown() override {
        // The hooks go before the engine's own teardown, so nothing that runs in it can call into
        // a finished test's captures.
        GameKeeper::UnbindHooks();
        EngineFixture::TearDown();
    }
};

TEST_F(KeeperHookTest, WithoutHooksReportsSucceedButTheInningChangeFailsAndHoldsNothing) {
    // Unbinding first makes the test independent of what ran before it in the same process, since
    // the hooks belong to the class and not to a keeper built here.
    GameKeeper::UnbindHooks();
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_TURNEND().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_GAMEEND().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_PLAYTYPE().isOK());
    EXPECT_TRUE(GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType::Away, {}).isOK());
    // The inning change differs from the four reports above: unbound, it answers kFailed. A
    // success would hold the match for an answer, and with nothing sent no answer would come to
    // release it.
    Net::Result inning = GameKeeper::OnSend_INGAME_INNING_CHANGE();
    EXPECT_FALSE(inning.isOK());
    EXPECT_EQ(inning.client(), Net::Result::kFailed);
    EXPECT_FALSE(GameKeeper::IsPauseInningChange());
}

// The hold follows the send's result: kOK raises it, while kFailed and kLocked leave it down.
// UnPauseInningChange stands in here for the answer's arrival.
TEST_F(KeeperHookTest, InningChangeIsHeldOnlyAfterASuccessfulSendUntilTheAnswer) {
    struct Case {
        uint16_t code;
        bool held;
    };
    for (const Case& c : {Case{Net::Result::kOK, true}, Case{Net::Result::kFailed, false},
                          Case{Net::Result::kLocked, false}}) {
        // The counter and the case are captured by reference and live for one pass only. The hook
        // is bound anew on the next pass, and TearDown drops the last one before it could be
        // called again.
        int calls = 0;
        GameKeeper::onSendInningChange = [&] {
            ++calls;
            return Net::Result("R_MATCH_INGAME_INNING_CHANGE", c.code);
        };
        // The hook's code must come back unchanged, so that a caller can tell a locked request
        // from a failed one; the hold alone gives false for both.
        EXPECT_EQ(GameKeeper::OnSend_INGAME_INNING_CHANGE().client(), c.code);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(GameKeeper::IsPauseInningChange(), c.held) << c.code;
        // Releasing is also done when nothing was held, and must then change nothing. It also
        // lowers the static flag, so that a hold from the kOK case can't pass for one in the cases
        // after it.
        GameKeeper::UnPauseInningChange();
        EXPECT_FALSE(GameKeeper::IsPauseInningChange());
    }
}

// The answer of an inning change lost: the next change's send is refused while that request still
// waits, and the match must not stay held by the first.
TEST_F(KeeperHookTest, AnInningChangeRefusedWhileAnEarlierOneWaitsHoldsNothing) {
    // The hook captures this variable by reference, so assigning to it changes the next answer
    // without binding the hook again.
    uint16_t code = Net::Result::kOK;
    GameKeeper::onSendInningChange = [&] { return Net::Result("R_MATCH_INGAME_INNING_CHANGE", code); };
    GameKeeper::OnSend_INGAME_INNING_CHANGE();
    ASSERT_TRUE(GameKeeper::IsPauseInningChange());
    for (uint16_t refused : {Net::Result::kLocked, Net::Result::kFailed}) {
        // A refused send drops the hold, so the second pass needs a new successful send first.
        // Without it the last check would pass for kFailed merely because kLocked had already
        // released the match.
        code = Net::Result::kOK;
        GameKeeper::OnSend_INGAME_INNING_CHANGE();
        code = refused;
        EXPECT_EQ(GameKeeper::OnSend_INGAME_INNING_CHANGE().client(), refused);
        // A refusal has to lower a flag that is already up, not just refrain from raising it. For
        // kLocked the flag goes from held after the kOK send to free after the refused one.
        EXPECT_FALSE(GameKeeper::IsPauseInningChange()) << refused;
    }
}

TEST_F(KeeperHookTest, HooksReceiveTheSideAndTheChangesAndClearUnbindsThem) {
    // Max is neither of the sides passed below, so seeing Home afterwards proves that the hook ran
    // and got the caller's side.
    FieldType seenSide = FieldType::Max;
    size_t seenCount = 0;
    GameKeeper::onSendPlayerChange = [&](FieldType side, const std::vector<Match::ChangeData>& list) {
        seenSide = side;
        seenCount = list.size();
        return Net::Result::OK();
    };
    // The turn end succeeds when unbound, as the first test shows, so a Locked result can come
    // only from this hook.
    GameKeeper::onSendTurnEnd = [] { return Net::Result::Locked("N_MATCH_INGAME_TURNEND"); };
    GameKeeper::OnSend_INGAME_PLAYER_CHANGE(FieldType::Home, {Match::ChangeData(1, 2, 3), Match::ChangeData(1, 4, 5)});
    EXPECT_EQ(seenSide, FieldType::Home);
    EXPECT_EQ(seenCount, 2u);
    EXPECT_EQ(GameKeeper::OnSend_INGAME_TURNEND().client(), Net::Result::kLocked);

    Match::GameManager gm;
    gm.gameKeeper->awayData.batters.Add({});
    // Clear is called on a keeper that had no part in binding the hooks, yet it unbinds them,
    // because they are shared by the whole class. Clearing one match's keeper therefore also cuts
    // the hooks another match would be using.
    gm.gameKeeper->Clear();
    EXPECT_TRUE(gm.gameKeeper->awayData.batters.empty());
    EXPECT_FALSE(static_cast<bool>(GameKeeper::onSendTurnEnd));
    EXPECT_FALSE(static_cast<bool>(GameKeeper::onSendPlayerChange));
}

// Reset empties the turn's records and moves the sent mark to the end of the situation list. With
// two situations listed the mark becomes 2, so they are not reported again as new.
TEST_F(KeeperHookTest, ResetClearsTheTurnDataAndCountsTheSituationsAsSent) {
    Match::GameManager gm;
    gm.gameSituation->lstInfo.push_back(std::make_shared<Match::GameSituationInfo>());
    gm.gameSituation->lstInfo.push_back(std::make_shared<Match::GameSituationInfo>());
    gm.gameKeeper->homeData.pitchers.Add({});
    gm.gameKeeper->Reset();
    EXPECT_TRUE(gm.gameKeeper->homeData.pitchers.empty());
    EXPECT_EQ(gm.gameKeeper->sentSituationCount, 2);
}

// ResetSimul moves the sent mark as Reset does but leaves the pitchers' records and stamina in
// place; the Reset at the end shows the difference on the same data.
TEST_F(KeeperHookTest, ResetSimulCountsTheSituationsAsSentAndKeepsTheData) {
    Match::GameManager gm;
    gm.gameSituation->lstInfo.push_back(std::make_shared<Match::GameSituationInfo>());
    gm.gameKeeper->homeData.pitchers.Add({});
    gm.gameKeeper->homeData.pitcherStamina.push_back({});
    gm.gameKeeper->ResetSimul();
    EXPECT_EQ(gm.gameKeeper->sentSituationCount, 1);
    // The one listed situation is now counted as sent, so situationCount() gives 0: it tells what
    // is still to be reported, not the length of the list.
    EXPECT_EQ(gm.gameKeeper->situationCount(), 0);
    EXPECT_EQ(gm.gameKeeper->homeData.pitchers.size(), 1u);
    EXPECT_EQ(gm.gameKeeper->homeData.pitcherStamina.size(), 1u);
    gm.gameKeeper->Reset();
    EXPECT_TRUE(gm.gameKeeper->homeData.pitcherStamina.empty());
}

TEST_F(KeeperHookTest, AnswerHooksAnswerOkUnboundAndHandTheReaderOnWhenBound) {
    // Both unbound hooks get this same one-byte reader. Reading 4 from it afterwards shows that
    // neither moved its position, so the body is still whole for whoever reads it next.
    Net::PacketRead unread(std::vector<uint8_t>{4});
    EXPECT_TRUE(GameKeeper::OnRecv_INGAME_INNING_CHANGE(unread).isOK());
    EXPECT_TRUE(GameKeeper::OnRecv_INGAME_PLAYER_CHANGE(unread).isOK());
    EXPECT_EQ(unread.ReadByte(), 4) << "an unbound hook reads nothing";

    std::vector<int> read;
    GameKeeper::onRecvInningChange = [&](Net::PacketRead& reader) {
        read.push_back(reader.ReadByte());
        return Net::Result::Failed("A_INGAME_INNING_CHANGE");
    };
    GameKeeper::onRecvPlayerChange = [&](Net::PacketRead& reader) {
        // The added 100 marks which hook did the reading. The bytes 7 and 8 become 7 and 108, so
        // swapped hooks would give 107 and 8 instead.
        read.push_back(reader.ReadByte() + 100);
        return Net::Result::OK("A_INGAME_PLAYER_CHANGE");
    };
    Net::PacketRead inning(std::vector<uint8_t>{7});
    Net::PacketRead player(std::vector<uint8_t>{8});
    // Once bound, the hook decides the result: its Failed comes back as it is, where the unbound
    // call above answered OK.
    EXPECT_EQ(GameKeeper::OnRecv_INGAME_INNING_CHANGE(inning).client(), Net::Result::kFailed);
    EXPECT_TRUE(GameKeeper::OnRecv_INGAME_PLAYER_CHANGE(player).isOK());
    EXPECT_EQ(read, (std::vector<int>{7, 108}));

    Match::GameManager gm;
    // Clear has to drop the receiving hooks as well as the sending ones, since these two capture
    // the local list by reference.
    gm.gameKeeper->Clear();
    EXPECT_FALSE(static_cast<bool>(GameKeeper::onRecvInningChange));
    EXPECT_FALSE(static_cast<bool>(GameKeeper::onRecvPlayerChange));
}

// Pitcher stamina kept as the records are: per side by user id, one entry per card holding its
// last value; the report carries the user side's list.
TEST_F(MatchProtocolTest, PitcherStaminaIsKeptPerSideAndCardAndTheUsersSideIsReported) {
    // The user codes decide where a value is kept: 11 goes to the away data and 22 to the home
    // data. Code 33 matches neither, so its value is dropped without an entry.
    gm.awayTeam->userCode = 11;
    gm.homeTeam->userCode = 22;
    GameKeeper& keeper = *gm.gameKeeper;
    keeper.AddPitcherStamina(11, 501, 40);
    keeper.AddPitcherStamina(11, 502, 70);
    // The second value for card 501 overwrites the first in place, 40 becoming 35. The list stays
    // at two entries and 501 keeps index 0, ahead of 502.
    keeper.AddPitcherStamina(11, 501, 35);
    keeper.AddPitcherStamina(22, 601, 90);
    keeper.AddPitcherStamina(33, 701, 10); // neither side
    ASSERT_EQ(keeper.awayData.pitcherStamina.size(), 2u);
    EXPECT_EQ(keeper.awayData.pitcherStamina[0].cardTID, 501);
    EXPECT_EQ(keeper.awayData.pitcherStamina[0].statValue, 35);
    EXPECT_EQ(keeper.awayData.pitcherStamina[1].statValue, 70);
    ASSERT_EQ(keeper.homeData.pitcherStamina.size(), 1u);
    ASSERT_TRUE(gm.awayTeam->isMyTeam());
    // Comparing addresses shows that the keeper hands out the away list itself and not a copy,
    // because the fixture makes the away team this client's.
    EXPECT_EQ(&keeper.userPitcherStamina(), &keeper.awayData.pitcherStamina);

    ASSERT_TRUE(protocol.OnSend_N_MATCH_INGAME_TURNEND().isOK());
    ASSERT_EQ(protocol.sent.size(), 1u);
    const std::vector<uint8_t>& body = protocol.sent[0].body;
    // The list is a count byte, then for each card its id in four bytes, low byte first, and its
    // value in one byte. Card 501 is 0x01F5, giving F5 01 00 00, then 35; card 502 is 0x01F6, then
    // 70.
    const std::vector<uint8_t> stamina = {2, 0xF5, 1, 0, 0, 35, 0xF6, 1, 0, 0, 70};
    ASSERT_GE(body.size(), stamina.size());
    // Only the tail is compared, so the stamina list must stay last in the report; what comes
    // before it may change without touching this check.
    EXPECT_EQ(std::vector<uint8_t>(body.end() - static_cast<long>(stamina.size()), body.end()), stamina);
    // The report empties the lists: the next one carries none.
    protocol.sent.clear();
    ASSERT_TRUE(protocol.OnSend_N_MATCH_INGAME_TURNEND().isOK());
    ASSERT_EQ(protocol.sent.size(), 1u);
    // With the list empty the body ends in its count byte, which is 0.
    EXPECT_EQ(protocol.sent[0].body.back(), 0);
    // The home list was not in the report, yet it is emptied too, so the other side's values don't
    // pile up from turn to turn.
    EXPECT_TRUE(keeper.homeData.pitcherStamina.empty());
}

// The match scene's keeper answers: the inning change only reads the result; an accepted player
// change resumes the match into ChangePlayer, a refused one leaves it where it is.
TEST_F(MatchProtocolTest, TheScenesKeeperAnswersResumeTheMatchOnlyOnAnAcceptedPlayerChange) {
    gm.gameInterface = std::make_unique<Match::GameInterface>(&gm);
    // The scene reaches the match through this global pointer, not through an argument; the last
    // part of the test sets it to null to show the scene without a match.
    Match::Instance::gameMgr = &gm;
    GamePlaySceneProtocol scene;
    gm.gameState->state = GameStateType::Pause;
    Net::PacketRead inning(std::vector<uint8_t>{});
    EXPECT_TRUE(scene.OnRecv_A_INGAME_INNING_CHANGE(inning).isOK());
    EXPECT_EQ(gm.GetGameState(), GameStateType::Pause);

    // The scene asks the keeper's hook for the verdict, so a Failed from it stands for a refusal
    // by the server. The state must then stay Pause.
    GameKeeper::onRecvPlayerChange = [](Net::PacketRead&) { return Net::Result::Failed("A_INGAME_PLAYER_CHANGE"); };
    Net::PacketRead refused(std::vector<uint8_t>{});
    EXPECT_FALSE(scene.OnRecv_A_INGAME_PLAYER_CHANGE(refused).isOK());
    EXPECT_EQ(gm.GetGameState(), GameStateType::Pause);

    // An unbound hook answers OK, which the scene takes as an accepted change.
    GameKeeper::onRecvPlayerChange = nullptr;
    Net::PacketRead accepted(std::vector<uint8_t>{});
    EXPECT_TRUE(scene.OnRecv_A_INGAME_PLAYER_CHANGE(accepted).isOK());
    EXPECT_EQ(gm.GetGameState(), GameStateType::ChangePlayer);

    // Without a running match nothing is touched.
    Match::Instance::gameMgr = nullptr;
    // The accepted change left the state at ChangePlayer, so it is put back to Pause; otherwise a
    // wrongly resumed match would look the same as an untouched one.
    gm.gameState->state = GameStateType::Pause;
    Net::PacketRead alone(std::vector<uint8_t>{});
    EXPECT_TRUE(scene.OnRecv_A_INGAME_PLAYER_CHANGE(alone).isOK());
    EXPECT_EQ(gm.GetGameState(), GameStateType::Pause);
    // MatchProtocolTest's TearDown doesn't name the keeper's hooks, so a test on it that binds
    // them unbinds them itself.
    GameKeeper::UnbindHooks();
}

// Three conditions must hold together: a network match, this client's side in the field, and a
// game state that allows the message. The cases break them one at a time.
TEST_F(MatchProtocolTest, PlaySyncIsSentOnlyByTheDefenceInControlOrHoldOfANetworkMatch) {
    struct Case {
        bool network;
        bool userDefends;
        GameStateType state;
        size_t sent;
    };
    // The base-reach verdict is judged only in the fielding play; the tag also in a pick-off.
    const Case cases[] = {
        {true, true, GameStateType::Control, 2}, {true, true, GameStateType::Hold, 1},
        {true, true, GameStateType::Hit, 0},     {true, false, GameStateType::Control, 0},
        {false, true, GameStateType::Control, 0},
    };
    for (const Case& c : cases) {
        // This protocol hides the fixture's and starts with an empty list, so the count belongs to
        // one case. In Hold the expected 1 is the tag alone, the base reach having been refused.
        Match::MatchProtocol protocol(&gm);
        Network(c.network);
        // Top half: the home side fields.
        gm.homeTeam->teamInfo->myTeam = c.userDefends;
        gm.gameState->state = c.state;
        protocol.OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION::ePP_1B, E_PLAYER_POSITION::ePP_NONE, false);
        protocol.OnSend_N_MATCH_DEFENDER_BASE_TAG(E_PLAYER_POSITION::ePP_SS, E_PLAYER_POSITION::ePP_NONE, true);
        EXPECT_EQ(protocol.sent.size(), c.sent) << engine::EnumName(c.state);
    }
    EXPECT_TRUE(LogContains("Send failed - Game Status : Hit"));
    // Both refusals in Control come from the side or the kind of match, not from the state. The
    // line names the current state whichever condition failed, so it doesn't tell the reason.
    EXPECT_TRUE(LogContains("Send failed - Game Status : Control"));
}

// Each play-sync message is sent in exactly the game states in which the peer applies it, so a
// sent body is never dropped on arrival for its state.
TEST_F(MatchProtocolTest, PlaySyncSendersAndReceiversAgreeOnTheGameStates) {
    using namespace Vark::Mechanism;
    enum class Kind { Throw, Run, Tag, Formation };
    struct Case {
        Kind kind;
        GameStateType state;
        bool passes;
    };
    // The allowed states differ by message: Hold passes a throw but not a run, and Hit passes a
    // formation but not a throw. A change to a sender's states needs the same change in its
    // receiver.
    const Case cases[] = {
        {Kind::Throw, GameStateType::ThrowWait, true}, {Kind::Throw, GameStateType::Hold, true},
        {Kind::Throw, GameStateType::Hit, false},      {Kind::Run, GameStateType::ThrowEnd, true},
        {Kind::Run, GameStateType::Hold, false},       {Kind::Tag, GameStateType::ThrowEnd, true},
        {Kind::Tag, GameStateType::TurnEnd, false},    {Kind::Formation, GameStateType::Hit, true},
    };
    Network(true);
    gm.homeTeam->teamInfo->myTeam = true;
    DPlayer fielder;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.state));
        Match::MatchProtocol protocol(&gm);
        gm.gameState->state = c.state;
        DThrowInfo throwInfo;
        DThrowCatchInfo catchInfo;
        DRunToBaseInfo run;
        run.Player = &fielder;
        DTagInfo tag;
        tag.Player = &fielder;
        DFieldFormationBehaviour behav;
        // The switch fills in the id under which the peer receives the message and the body's
        // length. The length serves twice: to check what was sent and to build the body that is
        // fed back in.
        int32_t received = 0;
        size_t bodySize = 0;
        switch (c.kind) {
        case Kind::Throw:
            protocol.OnSend_N_MATCH_DEFENDER_THROW(throwInfo, catchInfo);
            received = 10056;
            bodySize = 52;
            break;
        case Kind::Run:
            protocol.OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(run);
            received = 10058;
            bodySize = 30;
            break;
        case Kind::Tag:
            protocol.OnSend_N_MATCH_TAG(tag, BASE_TAG_TYPE::Base_Tag_Cast);
            received = 10083;
            bodySize = 16;
            break;
        case Kind::Formation:
            protocol.OnSend_N_MATCH_FORMATION_BEHAV(behav);
            received = 10086;
            bodySize = 18;
            break;
        }
        ASSERT_EQ(protocol.sent.size(), c.passes ? 1u : 0u);
        if (c.passes) {
            // A message goes out under one id and reaches the peer under the next one up: a throw
            // is sent as 10055 and received as 10056.
            EXPECT_EQ(protocol.sent[0].id, received - 1);
            EXPECT_EQ(protocol.sent[0].body.size(), bodySize);
        }
        // The sender's refusal also writes a line with "failed - Game Status", so only lines added
        // after this point are searched. Otherwise a refused send would count as a refused
        // arrival.
        const size_t before = LogLines().size();
        Net::PacketRead reader(std::vector<uint8_t>(bodySize, 0));
        // The dispatch answers true even when the state refuses the message: true means that the
        // id was handled, not that the play was applied. The refusal shows only in the log.
        EXPECT_TRUE(protocol.OnRecvMessageAx(received, reader));
        bool refused = false;
        for (size_t i = before; i < LogLines().size(); ++i)
            refused = refused || LogLines()[i].find("failed - Game Status") != std::string::npos;
        EXPECT_EQ(refused, !c.passes);
    }
    EXPECT_TRUE(LogContains("OnSend_N_MATCH_TAG failed - Game Status : TurnEnd"));
    EXPECT_TRUE(LogContains("Recv_E_MATCH_DEFENDER_THROW failed - Game Status : Hit"));
    // A throw arriving after the play ended brings the match back to the play.
    Match::MatchProtocol protocol(&gm);
    // ControlEnd is the one refused-looking state that a throw repairs: the fielding client may
    // still be in the play when this one has ended it, so the arrival sets Control again.
    gm.gameState->state = GameStateType::ControlEnd;
    Net::PacketRead reader(std::vector<uint8_t>(52, 0));
    protocol.Recv_E_MATCH_DEFENDER_THROW(reader);
    EXPECT_EQ(gm.GetGameState(), GameStateType::Control);
}

TEST_F(MatchProtocolTest, StatusReportIsKeptAsTheLiveStatesMatchStatus) {
    Match::MatchProtocol protocol(&gm);
    // Neither the kind of match nor the sides are set for this test, and the report still goes
    // out. The status is also written to the live state here, without waiting for an answer.
    protocol.OnSend_N_MATCH_STATUS(Match::MatchStatus::IntroComplete);
    EXPECT_EQ(gm.gameInfo->matchStatus, Match::MatchStatus::IntroComplete);
    ASSERT_EQ(protocol.sent.size(), 1u);
    EXPECT_EQ(protocol.sent[0].id, 10027);
}

TEST_F(MatchProtocolTest, PhaseReportsComeFromTheSideThisClientComputes) {
    Network(true);
    // Top half: the away side (the user's) bats.
    Match::MatchProtocol protocol(&gm);
    // Six reports are asked for and three leave, in the order of the calls. A report that belongs
    // to the other side is dropped, not kept for later, since that side's client sends it.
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

// A match without its keeper (or with a broken situation list) gives a line and sends nothing;
// the inning change's request holds no lock.
TEST_F(MatchProtocolTest, WithoutAKeeperOrWithABrokenSituationNothingIsSentAndNoLockIsHeld) {
    Network(true);
    gm.gameKeeper.reset();
    // Without a keeper there is no turn data to report, so the call answers kFailed before a
    // message is made, and the match itself goes on.
    const Net::Result turn = protocol.OnSend_N_MATCH_INGAME_TURNEND();
    EXPECT_FALSE(turn.isOK());
    EXPECT_EQ(turn.client(), Net::Result::kFailed);
    const Net::Result inning = protocol.OnSend_R_MATCH_INGAME_INNING_CHANGE();
    EXPECT_EQ(inning.client(), Net::Result::kFailed);
    // The lock is kept by id and server, outside the protocol object. Left set with nothing sent,
    // no answer would release it and the next inning change would be refused as locked.
    EXPECT_FALSE(Net::Packet::IsLock(10089, SERVER_TYPE::ASERVER));
    EXPECT_TRUE(protocol.sent.empty());
    EXPECT_TRUE(LogContains("!!!--ERROR--!!!"));

    // Top half: the home side fields, and it is this client's.
    gm.homeTeam->teamInfo->myTeam = true;
    gm.sendSituation = std::make_shared<Match::GameSituation>();
    gm.sendSituation->lstInfo.push_back(std::make_shared<Match::GameSituationInfo>());
    protocol.OnSend_N_MATCH_SITUATION();
    ASSERT_EQ(protocol.sent.size(), 1u) << "a whole list goes";
    protocol.sent.clear();
    // One empty entry stops the whole report, although the entry before it is good: the peer gets
    // a full list or none, not one with a gap.
    gm.sendSituation->lstInfo.push_back(nullptr);
    protocol.OnSend_N_MATCH_SITUATION();
    EXPECT_TRUE(protocol.sent.empty());
}

// The settled pitch's line holds a fielder who began to walk off the field where he began: each
// client walks him off its own way. One who has not, or no more since a reset, where he stands.
TEST_F(MatchProtocolTest, TheSettledLineHoldsAFielderWalkingOffWhereHeBegan) {
    // The hub comes first, because the fielder is fetched from its defence manager. The assertion
    // below then ends the test on null, as the loop uses the pointer unchecked.
    mechanism_test::Hub::Make(E_PLAYER_POSITION::ePP_P, 1);
    Vark::Mechanism::DPlayer* pitcher = Vark::Mechanism::Instance::DEFENSE_MANAGER->GetDPlayer(0);
    ASSERT_NE(pitcher, nullptr);
    struct Case {
        const char* name;
        bool walksOff;
        bool resetSince;
        const char* pitcherInLine;
    };
    const Case cases[] = {
        {"walking off", true, false, "P(1.00,17.00)"},
        {"standing", false, false, "P(5.00,20.00)"},
        {"walked off before a reset", true, true, "P(5.00,20.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SettleTheLastPitch searches the whole log, so an earlier case's line would make the
        // count 2 in the second case.
        engine::Log::Clear();
        // The same fielder serves every case, so a walk begun in the first must be forgotten
        // before the second expects him to be merely standing.
        pitcher->Reset(true);
        pitcher->SetPosition(engine::Vector3(1.0f, 0.0f, 17.0f));
        // The walk begins during the update while he stands at x 1, z 17. The move to x 5, z 20
        // comes later, so the line shows P(1.00,17.00) only if the starting place was kept.
        if (c.walksOff) pitcher->AddActAnimation(0.1f, "GoDugOut", "GoDugOutType", 5);
        pitcher->Update(0.2f, nullptr);
        // This reset comes after the walk has begun and must forget its starting place too, so the
        // line falls back to where he stands, P(5.00,20.00).
        if (c.resetSince) pitcher->Reset(true);
        pitcher->SetPosition(engine::Vector3(5.0f, 0.0f, 20.0f));
        pitcher->Update(0.4f, nullptr);
        // The throw is noted so that the next preparation has a pitch to settle; its line is then
        // written once, though two messages are received.
        protocol.NoteSyncThrow();
        const std::vector<std::string> sync = SettleTheLastPitch();
        ASSERT_EQ(sync.size(), 1u);
        EXPECT_NE(sync[0].find(c.pitcherInLine), std::string::npos) << sync[0];
    }
}

// A foul's or a ball in play's line holds the fielders where they stood as the play ended here, the
// first end of it (each client ends it at the same time of its play, the replaying one a few
// frames later than the batting one, and the line is written when both have the next
// preparation); a pitch without a hit holds them where they stand at the line.
TEST_F(MatchProtocolTest, TheSettledLineOfAHitHoldsTheFieldersAsItsPlayEnded) {
    mechanism_test::Hub::Make(E_PLAYER_POSITION::ePP_P, 1);
    Vark::Mechanism::DPlayer* pitcher = Vark::Mechanism::Instance::DEFENSE_MANAGER->GetDPlayer(0);
    ASSERT_NE(pitcher, nullptr);
    struct Case {
        const char* name;
        bool foul, hit;
        const char* pitcherInLine;
    };
    const Case cases[] = {
        {"foul", true, false, "P(1.00,17.00)"},
        {"ball in play", false, true, "P(1.00,17.00)"},
        {"called strike", false, false, "P(5.00,20.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Clear();
        pitcher->Reset(true);
        protocol.NoteSyncThrow();
        // Foul and hit are kept by different owners, the live state and the mechanics' container.
        // Both are written in every case, so a true from one case can't reach the next.
        gm.gameInfo->SetFoul(c.foul);
        Vark::Mechanism::Instance::INFO_CONTAINER->SetHit(c.hit);
        pitcher->SetPosition(engine::Vector3(1.0f, 0.0f, 17.0f));
        pitcher->Update(0.2f, nullptr);
        // The first end is noted at x 1, z 17 and the second at x 5, z 20. For the foul and the
        // ball in play the second must not replace the first; the called strike ignores both and
        // shows the current place.
        protocol.NoteSyncPlayEnd();
        pitcher->SetPosition(engine::Vector3(5.0f, 0.0f, 20.0f));
        pitcher->Update(0.4f, nullptr);
        protocol.NoteSyncPlayEnd();
        const std::vector<std::string> sync = SettleTheLastPitch();
        ASSERT_EQ(sync.size(), 1u);
        EXPECT_NE(sync[0].find(c.pitcherInLine), std::string::npos) << sync[0];
    }
}

} // namespace
