// The match protocol's bodies byte by byte, the dispatch of the server's events, the hand-over of
// a side when a user's status changes, and the refusal of short or out-of-range bodies.
#include "match/acts/GameAct.h"
#include "match/game/GameInterface.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "net/GameKeeper.h"
#include "net/tests/MatchProtocolFixture.h"
#include "net/tests/WireBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using Match::GameStateType;
using Match::HitResult;
using Match::PitchRelease;
using Match::MatchPlayerStatus;
using Match::MatchStatus;
using codec_test::Bytes;
using net_test::MatchProtocolTest;

// Receive returns whether the match protocol took the id, and that result alone is compared here.
// The scene protocol relies on a false for ids such as 10094, the buff answer, to pass them on, so
// an id wrongly claimed here would never reach its real handler. A new server event needs its id
// added to the list below.
TEST_F(MatchProtocolTest, DispatchHandsEachServerEventToItsHandlerAndPassesTheRestOn) {
    const int32_t handled[] = {10026, 10028, 10030, 10033, 10034, 10036, 10037, 10040, 10041, 10044, 10046, 10048,
                               10050, 10052, 10054, 10056, 10058, 10060, 10062, 10068, 10070, 10072, 10073, 10074,
                               10077, 10080, 10081, 10083, 10084, 10086, 10090, 10092, 10095, 10096};
    // The bound is inclusive: 10000 to 10097 gives 98 ids, the same number as the message
    // catalogue holds. Ids this client sends, such as 10025 or 10045, are walked too and must come
    // back as not handled.
    for (int32_t id = 10000; id <= 10097; ++id) {
        const bool expected = std::find(std::begin(handled), std::end(handled), id) != std::end(handled);
        // An empty body: a handler refuses it, but it is still this object's message.
        EXPECT_EQ(Receive(id, {}), expected) << id;
    }
    // Ids outside the match range belong to other protocols and must be passed on, even though
    // their bodies are empty too.
    EXPECT_FALSE(Receive(4, {}));
    EXPECT_FALSE(Receive(7017, {}));
}

// The numbers are what goes over the wire, so they must not move. The pinned entries are spread
// over the range: where an entry takes its number from its place, one added or dropped between two
// of them shifts the later ones and fails here, while the total of 98 catches a change at the end.
TEST_F(MatchProtocolTest, CatalogueNumbersTheMessagesInOrder) {
    using Net::PROTOCOL_TYPE_AX;
    EXPECT_EQ(engine::EnumCount<PROTOCOL_TYPE_AX>(), 98u);
    EXPECT_EQ(static_cast<int>(PROTOCOL_TYPE_AX::N_PLAYER_STATUS), 10025);
    EXPECT_EQ(static_cast<int>(PROTOCOL_TYPE_AX::N_MATCH_STATUS), 10027);
    EXPECT_EQ(static_cast<int>(PROTOCOL_TYPE_AX::E_MATCH_INFO), 10030);
    EXPECT_EQ(static_cast<int>(PROTOCOL_TYPE_AX::N_MATCH_SWING), 10045);
    EXPECT_EQ(static_cast<int>(PROTOCOL_TYPE_AX::N_MATCH_PAUSE), 10069);
    EXPECT_EQ(static_cast<int>(PROTOCOL_TYPE_AX::E_MATCH_PREPARE2THROW_BATTER_COMPLETE), 10096);
    EXPECT_EQ(static_cast<int>(PROTOCOL_TYPE_AX::VERSUS_MAX), 10097);
}

// Who plays each side, whether this client is the main client and what it reports, after the
// server's statuses of the two users.
TEST_F(MatchProtocolTest, PlayerStatusHandsASideOverToTheMainClient) {
    using MPS = MatchPlayerStatus;
    using CT = Match::ControlType;
    // One row holds which side is this user's, the two statuses received, whether this client was
    // the main client before, and then what must hold afterwards: who controls each side, the main
    // client flag, the messages sent and the game state.
    struct Case {
        bool mineAway;
        MPS away, home;
        bool mainBefore;
        CT awayControl, homeControl;
        bool mainAfter;
        std::vector<std::string> sent;
        GameStateType state;
    };
    // Sent() gives each message as its name followed by its values, so the expected reports are
    // written as plain strings.
    const std::string play = "N_PLAYER_STATUS 5";
    // A hand-over in the state None re-reports the play's end and waits for the server.
    const std::string playEnd = "N_MATCH_STATUS 18";
    // Only a side whose user is in Play stays with the player; with any other status it goes to
    // the computer. With both users in View the main client role lands on the home user's client:
    // the row with mineAway false gains it and the row with mineAway true loses it. A drop to
    // Disconnect during the other user's Play sends the play's end, a change to View moves to Wait
    // without sending it.
    const Case cases[] = {
        {true, MPS::Play, MPS::Play, true, CT::Player, CT::Player, true, {}, GameStateType::None},
        {true, MPS::Loading, MPS::Disconnect, false, CT::AI, CT::AI, false, {play}, GameStateType::None},
        {true, MPS::Init, MPS::Disconnect, false, CT::AI, CT::AI, false, {}, GameStateType::None},
        {true, MPS::Ready, MPS::Disconnect, false, CT::AI, CT::AI, false, {}, GameStateType::None},
        {true, MPS::Play, MPS::Disconnect, false, CT::Player, CT::AI, true, {playEnd}, GameStateType::Wait},
        {false, MPS::Disconnect, MPS::Play, false, CT::AI, CT::Player, true, {playEnd}, GameStateType::Wait},
        {true, MPS::Play, MPS::View, false, CT::Player, CT::AI, true, {}, GameStateType::Wait},
        {true, MPS::Play, MPS::Wait, false, CT::Player, CT::AI, true, {}, GameStateType::None},
        {true, MPS::Wait, MPS::Play, false, CT::AI, CT::Player, false, {}, GameStateType::Wait},
        {false, MPS::View, MPS::View, false, CT::AI, CT::AI, true, {}, GameStateType::Wait},
        {true, MPS::View, MPS::View, true, CT::AI, CT::AI, false, {}, GameStateType::Wait},
        {true, MPS::Loading, MPS::Play, false, CT::AI, CT::Player, false, {}, GameStateType::None},
        {false, MPS::Loading, MPS::Play, false, CT::AI, CT::Player, true, {}, GameStateType::None},
    };
    Network(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.away) + " / " + engine::EnumName(c.home) + (c.mineAway ? " away" : " home"));
        // Each row sets again the flags, state and phase that the row before may have changed. The
        // control types and player states are not set back, so they carry over and every row must
        // reach its result from whatever the previous one left.
        gm.awayTeam->teamInfo->myTeam = c.mineAway;
        gm.homeTeam->teamInfo->myTeam = !c.mineAway;
        gm.gameState->state = GameStateType::None;
        gm.gameInfo->mainClient = c.mainBefore;
        gm.gameInfo->matchStatus = MatchStatus::InPlay;
        // The body is two pairs of a 32-bit id and a status byte, ten bytes in all. The first
        // status lands on the away side and the second on the home side.
        ASSERT_TRUE(Receive(10026, Bytes().i32(7).u8(static_cast<int>(c.away)).i32(9).u8(static_cast<int>(c.home)).out));
        EXPECT_EQ(gm.awayTeam->matchPlayerState, c.away);
        EXPECT_EQ(gm.homeTeam->matchPlayerState, c.home);
        EXPECT_EQ(gm.awayTeam->controlType, c.awayControl);
        EXPECT_EQ(gm.homeTeam->controlType, c.homeControl);
        EXPECT_EQ(gm.gameInfo->mainClient, c.mainAfter);
        // Sent() also empties the list of collected messages, so each row sees only what its own
        // receive caused.
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(gm.GetGameState(), c.state);
    }
}

// A stored status of Max stands for a match that has had no snapshot yet: the received Intro is
// then dropped, with no message sent and the state left alone. From any other stored phase in the
// table the received one is taken over.
TEST_F(MatchProtocolTest, MatchStatusMovesThePhaseOnOnlyAfterTheSnapshot) {
    struct Case {
        MatchStatus stored, received;
        MatchStatus after;
        std::vector<std::string> sent;
        GameStateType state;
    };
    // The reaction can depend on the stored phase as well as the received one: Ready after Buff
    // reports N_PLAYER_STATUS 3, while Ready after Init reports nothing. The rows that start from
    // Load show which phases also move the game state, and InPlay shows one that does not.
    const Case cases[] = {
        {MatchStatus::Max, MatchStatus::Intro, MatchStatus::Max, {}, GameStateType::None},
        {MatchStatus::Init, MatchStatus::Start, MatchStatus::Start, {"N_MATCH_STATUS 3"}, GameStateType::None},
        {MatchStatus::Buff, MatchStatus::Ready, MatchStatus::Ready, {"N_PLAYER_STATUS 3"}, GameStateType::None},
        {MatchStatus::Init, MatchStatus::Ready, MatchStatus::Ready, {}, GameStateType::None},
        {MatchStatus::Load, MatchStatus::Intro, MatchStatus::Intro, {}, GameStateType::StadiumIntro},
        {MatchStatus::Load, MatchStatus::Prepare2Throw, MatchStatus::Prepare2Throw, {}, GameStateType::Ready2Hit},
        {MatchStatus::Load, MatchStatus::TurnEnd, MatchStatus::TurnEnd, {}, GameStateType::TurnEnd},
        {MatchStatus::Load, MatchStatus::End, MatchStatus::End, {}, GameStateType::GameEnd},
        {MatchStatus::Load, MatchStatus::InPlay, MatchStatus::InPlay, {}, GameStateType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.received));
        // The state goes back to None before each row, because several rows expect None and would
        // otherwise see the state an earlier row moved to.
        gm.gameState->state = GameStateType::None;
        gm.gameInfo->matchStatus = c.stored;
        ASSERT_TRUE(Receive(10028, {static_cast<uint8_t>(c.received)}));
        EXPECT_EQ(gm.gameInfo->matchStatus, c.after);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(gm.GetGameState(), c.state);
    }
}

// The match state is filled with values that differ from one another where possible, then six
// notices are sent and their bodies compared byte by byte. A field that is swapped, widened or
// taken from the wrong source changes the bytes.
TEST_F(MatchProtocolTest, PitchCycleNoticesHaveTheirTableLayouts) {
    Network(true);
    // Top half: this user's away side bats; the computer on this client fields for home.
    gm.homeTeam->controlType = Match::ControlType::AI;
    // The computer plays the home side only on the main client, so both this flag and the AI
    // control type above are set for this client to be the one that fields.
    gm.gameInfo->mainClient = true;
    Match::GameInfo& info = *gm.gameInfo;
    Match::PitchInfo pitch;
    // Four different bytes make a wrong byte order visible, which a small number with zero upper
    // bytes would show less clearly.
    pitch.pitchTID = 0x01020304;
    pitch.pitchPos = engine::Vector2(0.25f, -0.5f);
    pitch.pitchRelease = PitchRelease::Good;
    pitch.carelessPitch = CarelessPitchType::WildPitch;
    pitch.ballReachTime = 0.5f;
    pitch.ballMovement = 2.0f;
    info.SetPitchInfo(pitch);
    // The pick-off base chosen in the hold act, not the live value of the last pitch.
    gm.gameAct->hold->holdBase = Match::BaseType::Base_2;
    info.holdBase = Match::BaseType::Max;
    // The steal order of the steal act, not the live value of the last pitch.
    gm.gameAct->steal->isSteal1Bto2B = true;
    gm.gameAct->steal->delayTime1Bto2B = 0.75f;
    // A live steal of third with a delay of 0.5 acts as a decoy: if the batter's notice read the
    // live state, its second delay and second flag would not be zero below.
    info.SetStealBase(Match::BaseType::Base_3, true, 0.5f);
    info.swingzoneArea = SwingzoneArea::Bottom_left;
    info.strikeCount = 2;
    info.ballCount = 3;
    info.SetHitResult(HitResult::Balls);

    // The order of these six calls fixes the indices 0 to 5 used in the checks that follow.
    protocol.OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    protocol.OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
    protocol.OnSend_N_MATCH_BALL_COUNT(true);
    protocol.OnSend_N_MATCH_HIT();
    protocol.OnSend_N_MATCH_STATUS(MatchStatus::IntroComplete);
    protocol.OnSend_N_PLAYER_STATUS(MatchPlayerStatus::View);
    ASSERT_EQ(protocol.sent.size(), 6u);
    const auto body = [&](size_t i) { return protocol.sent[i].body; };
    EXPECT_EQ(protocol.sent[0].id, 10039);
    // The pitcher's notice is 32 bytes: the pitch id, six floats and four single bytes. The base
    // among the last four comes from the hold act, which says Base_2, and not from the live value,
    // which was set to Max.
    EXPECT_EQ(body(0), Bytes()
                           .i32(0x01020304)
                           .f32(0.5f)
                           .f32(2.0f)
                           .f32(0)
                           .f32(0)
                           .f32(0.25f)
                           .f32(-0.5f)
                           .u8(2)
                           .u8(2)
                           .u8(2)
                           .u8(1)
                           .out);
    EXPECT_EQ(protocol.sent[1].id, 10038);
    // Three delays come first, then three order flags, then the swing zone, 16 bytes together.
    // Only the steal of second is ordered, so 0.75 and its flag are set and the other two pairs
    // stay zero.
    EXPECT_EQ(body(1), Bytes().f32(0.75f).f32(0).f32(0).u8(1).u8(0).u8(0).u8(7).out);
    EXPECT_TRUE(LogContains("[OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE] - SwingzoneArea(Bottom_left)"));
    EXPECT_EQ(protocol.sent[2].id, 10035);
    // The leading flag is the argument of the call, then come two strikes and three balls. The
    // last two bytes hold the used stamina in hundredths.
    EXPECT_EQ(body(2), Bytes().u8(1).u8(2).u8(3).i16(0).out);
    EXPECT_EQ(protocol.sent[3].id, 10047);
    EXPECT_EQ(body(3), Bytes().u8(4).out);
    EXPECT_EQ(body(4), Bytes().u8(7).out);
    EXPECT_EQ(body(5), Bytes().u8(6).out);
    // None of the pitch cycle's notices is ciphered, unlike the turn report of a computer match,
    // which is sent with the flag set.
    for (const auto& message : protocol.sent) EXPECT_FALSE(message.aes) << message.name;
    // Called only for its effect of emptying the list, so that the six messages checked above are
    // not left behind.
    Sent();
}

// The batter's notice carries the steal orders the user or the computer gave this pitch, each
// with its delay only when ordered; the live state, set from the pitch's start, is not read.
TEST_F(MatchProtocolTest, TheBatterNoticeCarriesThisPitchsStealOrders) {
    // One row names the three orders for second, third and home, and the body they must give. The
    // last byte of that body is the swing zone, which stays 0 here.
    struct Case {
        const char* what;
        std::array<bool, 3> orders;
        std::vector<uint8_t> body;
    };
    const Case cases[] = {
        {"no steal", {false, false, false}, Bytes().f32(0).f32(0).f32(0).u8(0).u8(0).u8(0).u8(0).out},
        {"second", {true, false, false}, Bytes().f32(0.4f).f32(0).f32(0).u8(1).u8(0).u8(0).u8(0).out},
        {"third and home", {false, true, true}, Bytes().f32(0).f32(0.5f).f32(0.6f).u8(0).u8(1).u8(1).u8(0).out},
    };
    Network(true);
    Match::GameAct::Steal& steal = *gm.gameAct->steal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last pitch's steal of second is still in the live state.
        gm.gameInfo->SetStealBase(Match::BaseType::Base_2, true, 0.9f);
        steal.isSteal1Bto2B = c.orders[0];
        steal.isSteal2Bto3B = c.orders[1];
        steal.isSteal3BtoHB = c.orders[2];
        // All three delays are set in every row, ordered or not. With the orders false, true, true
        // the body must hold 0, 0.5 and 0.6: the 0.4 of the steal that was not ordered may not
        // appear.
        steal.delayTime1Bto2B = 0.4f;
        steal.delayTime2Bto3B = 0.5f;
        steal.delayTime3BtoHB = 0.6f;
        // The list is emptied per row so that the size check of one and the index 0 refer to this
        // row's notice.
        protocol.sent.clear();
        protocol.OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
        ASSERT_EQ(protocol.sent.size(), 1u);
        EXPECT_EQ(protocol.sent[0].id, 10038);
        EXPECT_EQ(protocol.sent[0].body, c.body);
    }
    protocol.sent.clear();
}

// A stamina of 0.456 is 45.6 hundredths and must go out as 45; rounding to the nearest would give
// 46.
TEST_F(MatchProtocolTest, BallCountCarriesTheUsedStaminaInHundredthsTruncated) {
    Network(true);
    gm.homeTeam->teamInfo->myTeam = true;
    gm.awayTeam->teamInfo->myTeam = false;
    auto pitcher = std::make_shared<Match::Player>(nullptr, false);
    pitcher->useStaminaTotal = 0.456f;
    // In the top half the home side fields, so the stamina is read from the home defender at
    // position P. The home side is also made the user's own, so this client reports for it.
    gm.homeTeam->defender[PlayerPosition::P] = pitcher;
    protocol.OnSend_N_MATCH_BALL_COUNT(false);
    ASSERT_EQ(protocol.sent.size(), 1u);
    EXPECT_EQ(protocol.sent[0].body, Bytes().u8(0).u8(0).u8(0).i16(45).out);
}

// The notice ends in a fixed block of 44 bytes for the catch plan. Without a plan the byte before
// the block is 0 and the block is still sent as zeros, so that the length does not depend on the
// plan.
TEST_F(MatchProtocolTest, SwingWithoutACatchPlanKeepsTheLengthOfOneWithIt) {
    Network(true);
    Match::GameInfo& info = *gm.gameInfo;
    Match::HitInfo hit;
    hit.hitPos = engine::Vector3(1, 2, 3);
    hit.LHValue = 10;
    hit.LRValue = -5;
    hit.hitForce = 0.5f;
    hit.hitSlice = true;
    hit.sliceAngle = 7;
    hit.slicePoint = 0.25f;
    info.SetHitInfo(hit);
    // The motion none goes out as the byte 255, followed by 13 for the zone out_bottom_right, the
    // last one the receiving side accepts: a received swing with zone 14 is refused as out of
    // range.
    info.SetSwingMotion(batter_swing::none, strikezoneArea::out_bottom_right);
    info.SetHitResult(HitResult::Foul);
    info.SetFoul(true);
    protocol.OnSend_N_MATCH_SWING();
    ASSERT_EQ(protocol.sent.size(), 1u);
    EXPECT_EQ(protocol.sent[0].id, 10045);
    const std::vector<uint8_t> expected = Bytes()
                                              .f32(1)
                                              .f32(2)
                                              .f32(3)
                                              .f32(10)
                                              .f32(-5)
                                              .f32(0.5f)
                                              .f32(0)
                                              .f32(0)
                                              .u8(255)
                                              .u8(13)
                                              .u8(1)
                                              .f32(7)
                                              .f32(0.25f)
                                              .u8(13)
                                              .u8(1)
                                              .u8(0)
                                              .zeros(44)
                                              .out;
    EXPECT_EQ(protocol.sent[0].body, expected);
    // Eight floats make 32 bytes, three single bytes 35, two floats 43 and three more single bytes
    // 46; the empty plan's 44 bring it to 90.
    EXPECT_EQ(expected.size(), 90u);
}

// The base byte decides the next state. 1 to 3 name a base to pick off at and lead to Hold; 0, 4
// and 5 are accepted as values but start a normal throw. A 6 is outside the range and is refused
// in the test of bad bodies.
TEST_F(MatchProtocolTest, ThrowStartsAPickOffOnlyForFirstToThirdBase) {
    struct Case {
        int base;
        GameStateType state;
    };
    const Case cases[] = {{0, GameStateType::ThrowStart}, {1, GameStateType::Hold},       {2, GameStateType::Hold},
                          {3, GameStateType::Hold},       {4, GameStateType::ThrowStart}, {5, GameStateType::ThrowStart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // The state and the hit result are set back for each row, since the receive must itself
        // move the state and itself set the result to Balls.
        gm.gameState->state = GameStateType::ThrowWait;
        gm.gameInfo->SetHitResult(HitResult::None);
        // The body is 47 bytes: the pitch id, nine floats and seven single bytes. The position is
        // 0.1 and 0.2 and the steal delays are 0.3, 0 and 0.6, matching the flags 1, 0, 1. The two
        // 9s and the 1.5 are not checked here.
        const auto body = Bytes()
                              .i32(1001)
                              .f32(0.45f)
                              .f32(1.5f)
                              .f32(9)
                              .f32(9)
                              .f32(0.1f)
                              .f32(0.2f)
                              .f32(0.3f)
                              .f32(0)
                              .f32(0.6f)
                              .u8(1)
                              .u8(0)
                              .u8(1)
                              .u8(0)
                              .u8(3)
                              .u8(c.base)
                              .u8(1)
                              .out;
        ASSERT_TRUE(Receive(10041, body));
        EXPECT_EQ(gm.GetGameState(), c.state);
        const Match::GameInfo& info = *gm.gameInfo;
        EXPECT_EQ(info.pitchTID(), 1001);
        EXPECT_FLOAT_EQ(info.ballReachTime(), 0.45f);
        EXPECT_EQ(info.pitchPos(), engine::Vector2(0.1f, 0.2f));
        EXPECT_EQ(info.pitchRelease(), PitchRelease::Perfect);
        EXPECT_TRUE(info.steal1Bto2B());
        EXPECT_FALSE(info.steal2Bto3B());
        EXPECT_TRUE(info.steal3BtoHB());
        EXPECT_FLOAT_EQ(info.stealDelayTime1Bto2B(), 0.3f);
        // The base is stored as received even when it starts no pick-off.
        EXPECT_EQ(static_cast<int>(info.holdBase), c.base);
        EXPECT_EQ(info.hitResult(), HitResult::Balls);
    }
}

// Three notices follow one another on the same match, and each section first sets the state its
// notice is expected to move on from.
TEST_F(MatchProtocolTest, ThrowEndAndAdmissionNoticesMoveTheMatchOn) {
    Network(true);
    gm.gameState->state = GameStateType::Throw;
    // The hit result 2 is Ball, and the flag after it sends the match to ThrowWildPitch. The first
    // two floats become the start of the wild pitch with a depth of 0.
    ASSERT_TRUE(Receive(10050, Bytes().u8(2).u8(1).f32(0.5f).f32(0.25f).f32(30).f32(-10).f32(0.8f).out));
    EXPECT_EQ(gm.GetGameState(), GameStateType::ThrowWildPitch);
    EXPECT_EQ(gm.gameInfo->hitResult(), HitResult::Ball);
    EXPECT_EQ(gm.gameInfo->wildPitchStartPos(), engine::Vector3(0.5f, 0.25f, 0));
    EXPECT_TRUE(gm.gameInfo->isAttackThrowEnd);

    gm.gameInfo->SetBuntReady(false);
    ASSERT_TRUE(Receive(10096, {4}));
    EXPECT_EQ(gm.gameInfo->swingzoneArea, SwingzoneArea::Mid_left);

    // Same half inning as the local one: only the order and the inning change.
    gm.gameState->state = GameStateType::ChangeInning;
    ASSERT_TRUE(Receive(10033, Bytes().u8(4).zeros(10).i32(0).i32(0).i32(0).u8(3).u8(0).out));
    EXPECT_EQ(gm.GetGameState(), GameStateType::BatterAdmission);
    // In the top half the away side bats, so the received order 4 is stored there.
    EXPECT_EQ(gm.awayTeam->curBattingOrder, 4);
    EXPECT_EQ(gm.gameInfo->inning(), 3);
    EXPECT_EQ(gm.gameInfo->inningType(), Match::InningType::Top);
}

// A body shorter than its layout, or a value outside its range, is refused with a line naming the
// message; nothing of it reaches the match.
TEST_F(MatchProtocolTest, ShortBodiesAndOutOfRangeValuesAreRefused) {
    // One row is a message id, a body that must be refused and the log line that says why.
    struct Case {
        int32_t id;
        std::vector<uint8_t> body;
        std::string line;
    };
    // These 45 bytes are a throw up to and including the release, two bytes short of the full 47.
    // The tail {6, 0} completes the length, so only the base is wrong; the tail {0} gives 46
    // bytes, one too few.
    const std::vector<uint8_t> throwBody = Bytes().i32(1).zeros(24).zeros(12).zeros(3).u8(0).u8(0).out;
    auto with = [](std::vector<uint8_t> body, std::initializer_list<uint8_t> tail) {
        body.insert(body.end(), tail);
        return body;
    };
    // The rows sit close to the limits where they can: nine bytes of a ten-byte player status,
    // batting order 9, inning 0, inning side 2, swing zone 10. A row for a range must have enough
    // bytes, or the length check would refuse it first and the line would differ.
    const Case cases[] = {
        {10028, {}, "E_MATCH_STATUS refused : short body"},
        {10026, {0, 0, 0, 0, 5, 0, 0, 0, 0}, "E_PLAYER_STATUS refused : short body"},
        {10026, {0, 0, 0, 0, 7, 0, 0, 0, 0, 5}, "E_PLAYER_STATUS refused : status out of range"},
        {10041, with(throwBody, {6, 0}), "E_MATCH_THROW refused : enum value out of range"},
        {10041, with(throwBody, {0}), "E_MATCH_THROW refused : short body"},
        {10033, Bytes().u8(9).zeros(10).zeros(12).u8(1).u8(0).out, "E_MATCH_BATTER_ADMISSION refused : batting order"},
        {10033, Bytes().u8(1).zeros(10).zeros(12).u8(0).u8(0).out, "E_MATCH_BATTER_ADMISSION refused : inning"},
        {10033, Bytes().u8(1).zeros(10).zeros(12).u8(1).u8(2).out, "E_MATCH_BATTER_ADMISSION refused : inning"},
        {10034, Bytes().zeros(12).u8(1).out, "E_MATCH_RUNNER_INFO refused : short body"},
        {10036, {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "E_MATCH_BALL_COUNT refused : count out of range"},
        {10050, Bytes().u8(14).u8(0).zeros(20).out, "E_MATCH_THROWEND refused : hit result out of range"},
        {10096, {10}, "E_MATCH_PREPARE2THROW_BATTER_COMPLETE refused : swing zone out of range"},
        {10044, {1, 2}, "E_MATCH_BUNT refused : bunt type out of range"},
        {10046, Bytes().zeros(32).u8(0).u8(14).zeros(10).u8(0).u8(0).u8(0).zeros(44).out,
         "E_MATCH_SWING refused : enum value out of range"},
        {10046, Bytes().zeros(32).u8(0).u8(0).zeros(10).u8(0).u8(1).u8(0).u8(10).zeros(42).out,
         "E_MATCH_SWING refused : catch role out of range"},
        {10046, Bytes().zeros(32).u8(0).u8(0).zeros(10).u8(0).u8(1).zeros(20).out,
         "E_MATCH_SWING refused : short body"},
        {10060, {1, 0}, "E_MATCH_DEFENDER_BASE_REACH refused : short body"},
        {10084, {2}, "E_BM_USER_OUT refused : short body"},
    };
    // Set once for all rows, because a refused status may not change it either.
    gm.gameInfo->matchStatus = MatchStatus::Init;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        gm.gameState->state = GameStateType::Control;
        // The bad throw bodies carry pitch id 1. If a handler stored fields while still reading,
        // the id would change before the bad value was reached, so values must be checked before
        // the match is touched.
        const auto before = gm.gameInfo->pitchTID();
        // A refused message still counts as taken: the return value is true, and the body is not
        // offered to another protocol.
        ASSERT_TRUE(Receive(c.id, c.body));
        EXPECT_TRUE(LogContains(c.line));
        EXPECT_EQ(gm.GetGameState(), GameStateType::Control);
        EXPECT_EQ(gm.gameInfo->matchStatus, MatchStatus::Init);
        EXPECT_EQ(gm.gameInfo->pitchTID(), before);
        EXPECT_EQ(gm.gameInfo->outCount, 0);
        EXPECT_EQ(gm.awayTeam->curBattingOrder, 0);
        EXPECT_TRUE(Sent().empty());
    }
}

// Scores only go up: a repeated score adds nothing and still shows the score, a higher one adds
// the difference to the batting side, a lower one is refused.
TEST_F(MatchProtocolTest, ScoreAndInningChangeFollowTheServer) {
    // The first byte is the score and the second the side, 0 for away. A score equal to the local
    // one still moves the state to Score.
    ASSERT_TRUE(Receive(10074, {0, 0}));
    EXPECT_EQ(gm.GetGameState(), GameStateType::Score);
    EXPECT_EQ(gm.gameInfo->awayScore(), 0);
    // The state goes back to Control before each receive; otherwise Score left over from the last
    // one would hide whether this one moved it.
    gm.gameState->state = GameStateType::Control;
    ASSERT_TRUE(Receive(10074, {2, 0}));
    EXPECT_EQ(gm.gameInfo->awayScore(), 2);
    EXPECT_EQ(gm.GetGameState(), GameStateType::Score);
    gm.gameState->state = GameStateType::Control;
    ASSERT_TRUE(Receive(10074, {1, 0}));
    EXPECT_TRUE(LogContains("E_MATCH_GAME_SCORE refused : score below the local one"));
    EXPECT_EQ(gm.gameInfo->awayScore(), 2);
    EXPECT_EQ(gm.GetGameState(), GameStateType::Control);

    // Equal scores: only the order, the state and the hits, errors and walks change.
    ASSERT_TRUE(Receive(10073, Bytes().u8(5).u8(1).u8(0).i16(7).i16(1).i16(2).i16(4).i16(0).i16(3).u8(2).u8(0).out));
    // The second byte, 1, names the side that bats next, so order 5 goes to the home team and the
    // away team keeps its 0. The last two bytes are the scores, 2 and 0, equal to the local ones.
    EXPECT_EQ(gm.homeTeam->curBattingOrder, 5);
    EXPECT_EQ(gm.awayTeam->curBattingOrder, 0);
    EXPECT_EQ(gm.GetGameState(), GameStateType::ChangeInning);
    EXPECT_EQ(gm.gameInfo->awayScore(), 2);
    const auto& away = *gm.gameInfo->gameScore->awayRecord();
    const auto& home = *gm.gameInfo->gameScore->homeRecord();
    EXPECT_EQ(std::vector<int>({away.hits, away.errors, away.balls, home.hits, home.errors, home.balls}),
              std::vector<int>({7, 1, 2, 4, 0, 3}));
    // Now the scores are 2 and 1: the away side gains nothing and the home side gains the
    // difference of one run.
    ASSERT_TRUE(Receive(10073, Bytes().u8(0).u8(0).u8(0).zeros(12).u8(2).u8(1).out));
    EXPECT_EQ(gm.gameInfo->homeScore(), 1);
}

TEST_F(MatchProtocolTest, SituationsJoinTheLogInTheirSequence) {
    // An entry is 16 bytes: sequence, card, inning, inning side, situation, a byte that is read
    // but not used, position, index, overall and extra value.
    const auto entry = [](int sequence, int card, int situation) {
        return Bytes().i32(sequence).i32(card).u8(2).u8(1).u8(situation).u8(9).u8(6).u8(3).u8(70).u8(1).out;
    };
    // The body starts with the number of entries. Sequence 5 is sent ahead of sequence 3 on
    // purpose, so that the log shows the right order only if the entries are placed by sequence.
    std::vector<uint8_t> body{2};
    for (const auto& part : {entry(5, 100, 3), entry(3, 200, 13)}) body.insert(body.end(), part.begin(), part.end());
    ASSERT_TRUE(Receive(10080, body));
    // Held by reference, so the size check at the end sees the same list after the second message.
    const auto& log = gm.gameSituation->lstInfo;
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]->cardTID, 200);
    EXPECT_EQ(log[0]->situation, Match::GameSituationType::SO);
    EXPECT_EQ(log[1]->sequence, 5);
    EXPECT_EQ(log[1]->position, PlayerPosition::SS);
    EXPECT_EQ(log[1]->inningType, Match::InningType::Bottom);

    // One entry whose situation, 20, is out of range: the log must keep its two entries.
    body = {1};
    const auto bad = entry(6, 1, 20);
    body.insert(body.end(), bad.begin(), bad.end());
    ASSERT_TRUE(Receive(10080, body));
    EXPECT_TRUE(LogContains("E_MATCH_SITUATION refused : enum value out of range"));
    EXPECT_EQ(log.size(), 2u);
}

// The report goes out entry by entry in 12 bytes, four fewer than on receipt because the sequence
// is not sent.
TEST_F(MatchProtocolTest, SituationReportCarriesTheEntriesWithOneInTheFifthByte) {
    Network(true);
    // Top half: the home side fields, played here by the user.
    gm.homeTeam->teamInfo->myTeam = true;
    gm.awayTeam->teamInfo->myTeam = false;
    // With nothing collected there is no message at all, not one with a count of 0.
    protocol.OnSend_N_MATCH_SITUATION();
    EXPECT_TRUE(protocol.sent.empty());
    auto info = std::make_shared<Match::GameSituationInfo>();
    info->cardTID = 0x0102;
    info->inning = 4;
    info->inningType = Match::InningType::Top;
    info->situation = Match::GameSituationType::GDP;
    info->position = PlayerPosition::CF;
    info->index = 2;
    info->overall = 81;
    info->extraValue = 3;
    // The report is filled from sendSituation, a list apart from the match's own log in
    // gameSituation, which received situations join.
    gm.sendSituation->lstInfo.push_back(info);
    protocol.OnSend_N_MATCH_SITUATION();
    ASSERT_EQ(protocol.sent.size(), 1u);
    EXPECT_EQ(protocol.sent[0].id, 10079);
    EXPECT_EQ(protocol.sent[0].body, Bytes().u8(1).i32(0x0102).u8(4).u8(0).u8(16).u8(1).u8(8).u8(2).u8(81).u8(3).out);
}

TEST_F(MatchProtocolTest, TimeOutCountsNeverRiseAndTheFlagsPauseTheMatch) {
    struct Case {
        int local, received, after;
    };
    // A received count up to the local one is taken as it is. A higher one is not believed: the
    // local count drops by one instead, so 3 and 5 give 2, while 0 and 2 give 0 because the result
    // stops at zero. A negative count also ends at zero, as 1 and -4 show.
    for (const Case& c : {Case{3, 3, 3}, Case{3, 5, 2}, Case{3, 1, 1}, Case{0, 2, 0}, Case{1, -4, 0}}) {
        SCOPED_TRACE(std::to_string(c.local) + " " + std::to_string(c.received));
        gm.homeTeam->pauseCount = c.local;
        gm.awayTeam->pauseCount = c.local;
        gm.gameState->state = GameStateType::Pause;
        // Both flags start as true, so the two zero flags in the body must clear both of them. The
        // state stays at Pause all the same.
        gm.gameInfo->isMyPause = gm.gameInfo->isOtherPause = true;
        ASSERT_TRUE(Receive(10070, Bytes().u8(0).u8(0).i32(c.received).i32(c.received).out));
        EXPECT_EQ(gm.homeTeam->pauseCount, c.after);
        EXPECT_EQ(gm.awayTeam->pauseCount, c.after);
        EXPECT_FALSE(gm.gameInfo->isMyPause);
        EXPECT_FALSE(gm.gameInfo->isOtherPause);
        EXPECT_EQ(gm.GetGameState(), GameStateType::Pause);
    }
    // This user's side is away: the second flag is this user's.
    gm.gameState->state = GameStateType::Ready2Hit;
    ASSERT_TRUE(Receive(10070, Bytes().u8(1).u8(0).i32(0).i32(0).out));
    // The first flag, the home side's, is set, and home is the opponent here. The match must pause
    // for the other user's time-out too.
    EXPECT_FALSE(gm.gameInfo->isMyPause);
    EXPECT_TRUE(gm.gameInfo->isOtherPause);
    EXPECT_EQ(gm.GetGameState(), GameStateType::Pause);
}

// The first byte of each body is the phase and the second the side. The expected messages show
// what each phase makes this client report.
TEST_F(MatchProtocolTest, SubstitutionPhasesReleaseAndEndTheTimeOut) {
    Network(true);
    // Phase 0 of the opponent's side on a client that computes neither side: nothing is sent.
    const auto changes = Bytes().u8(0).u8(0).u8(1).u8(3).i32(11).i32(12).out;
    ASSERT_TRUE(Receive(10072, changes));
    EXPECT_TRUE(Sent().empty());
    // Phase 0 of this user's away side: its time-out is released.
    gm.gameInfo->isMyPause = true;
    ASSERT_TRUE(Receive(10072, Bytes().u8(0).u8(1).u8(0).out));
    EXPECT_FALSE(gm.gameInfo->isMyPause);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"N_MATCH_PAUSE 0 0 1"}));
    // Phase 1 with nothing to change in the playing module: the substitution is complete.
    gm.awayTeam->matchPlayerState = MatchPlayerStatus::Play;
    // Set by hand so that its clearing can come only from the phase 1 message.
    gm.gameInfo->pause = true;
    ASSERT_TRUE(Receive(10072, {1, 0}));
    EXPECT_FALSE(gm.gameInfo->pause);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"N_MATCH_STATUS 22"}));
    // Phase 2 is taken without a reply. Phase 7, which is none of the phases above, releases the
    // time-out just as phase 0 does for this user's side.
    ASSERT_TRUE(Receive(10072, {2, 1}));
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(Receive(10072, {7, 1}));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"N_MATCH_PAUSE 0 0 1"}));
}

// The turn report of a computer match: 21 fields, ciphered; after it the keeper starts afresh,
// so the next report carries only what came after.
TEST_F(MatchProtocolTest, TurnReportCarriesTheKeptTurnAndEmptiesTheKeeper) {
    // The keeper chooses the list by user code, so the codes must be set before AddRecord: 22
    // sends the record to the home side.
    gm.homeTeam->userCode = 22;
    gm.awayTeam->userCode = 11;
    gm.gameInfo->SetInning(3);
    gm.gameInfo->AddScore(2, Match::InningType::Top);
    gm.gameInfo->SetOutCount(1);
    gm.gameInfo->SetHitResult(HitResult::FlyOut);
    gm.gameKeeper->AddRecord(22, 7, 501, PitcherRecord::Type::Outs, 4);
    // Adds an entry to the match's log as play would. Fields not set here keep their defaults and
    // go out as zeros.
    const auto logSituation = [&](int card) {
        auto info = std::make_shared<Match::GameSituationInfo>();
        info->cardTID = card;
        info->inning = 3;
        info->situation = Match::GameSituationType::AO;
        info->position = PlayerPosition::LF;
        gm.gameSituation->lstInfo.push_back(info);
    };
    logSituation(900);

    ASSERT_TRUE(protocol.OnSend_N_MATCH_INGAME_TURNEND().isOK());
    ASSERT_EQ(protocol.sent.size(), 1u);
    EXPECT_EQ(protocol.sent[0].id, 10088);
    EXPECT_TRUE(protocol.sent[0].aes);
    // The same 12 bytes per entry as in the separate situation report, except that the fifth byte
    // after the card and inning fields is 0 here and not 1.
    const auto situation = [](int card) { return Bytes().i32(card).u8(3).u8(0).u8(15).u8(0).u8(7).zeros(3).out; };
    auto expected = Bytes()
                        .u8(2)
                        .i16(0)
                        .i32(0)
                        .u8(0)
                        .i32(0)
                        .u8(static_cast<int>(HitResult::FlyOut))
                        .u8(1)
                        .u8(0)
                        .u8(0)
                        .u8(1)
                        .i32(501)
                        .u8(1)
                        .u8(4)
                        .u8(0)
                        .u8(0)
                        .u8(0)
                        .u8(1)
                        .out;
    const auto first = situation(900);
    expected.insert(expected.end(), first.begin(), first.end());
    // The rest of the report is 37 bytes, all zero because nothing in this test fills them.
    const auto tail = Bytes().zeros(24).zeros(12).u8(0).out;
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(protocol.sent[0].body, expected);
    // A report that was sent empties the record lists and sets the situation count to 0, so a
    // record kept now belongs to the next turn.
    EXPECT_TRUE(gm.gameKeeper->homeData.pitchers.empty());
    EXPECT_EQ(gm.gameKeeper->situationCount(), 0);

    logSituation(901);
    logSituation(902);
    // Emptied so that index 0 is the second report.
    protocol.sent.clear();
    ASSERT_TRUE(protocol.OnSend_N_MATCH_INGAME_TURNEND().isOK());
    // Four empty record lists, then exactly the two new situations.
    auto again = Bytes().zeros(4).u8(2).out;
    for (int card : {901, 902}) {
        const auto part = situation(card);
        again.insert(again.end(), part.begin(), part.end());
    }
    const std::vector<uint8_t>& body = protocol.sent[0].body;
    // The fixed head takes 16 bytes, 1+2+4+1+4+1+1+1+1, and the record lists start right after it.
    // The length is asserted first because the next line builds iterators up to that point.
    ASSERT_GE(body.size(), 16 + again.size());
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + 16, body.begin() + 16 + static_cast<long>(again.size())), again);
}

// An answer's first byte is its result code, with 0 for success. Each answer is tried both as a
// failure and as a success, because both have to let the match go on.
TEST_F(MatchProtocolTest, InGameAnswersEndTheHoldAndApplyOrDropTheChange) {
    gm.gameInfo->SetInning(4);
    // An inning-change answer ends the hold also when it is a failure.
    Match::GameKeeper::onSendInningChange = [] { return Net::Result::OK(); };
    // With the sender replaced by one that reports success, the request counts as sent and the
    // match is held until its answer comes.
    ASSERT_TRUE(Match::GameKeeper::OnSend_INGAME_INNING_CHANGE().isOK());
    EXPECT_TRUE(Match::GameKeeper::IsPauseInningChange());
    ASSERT_TRUE(Receive(10090, {3}));
    EXPECT_FALSE(Match::GameKeeper::IsPauseInningChange());
    // Repeating the keeper's inning changes nothing; another inning is taken.
    ASSERT_TRUE(Receive(10090, {0, 0, 4}));
    EXPECT_EQ(gm.gameInfo->inning(), 4);
    EXPECT_EQ(gm.gameInfo->inningType(), Match::InningType::Top);
    // Code 0, inning side 1, inning 5: this differs from the current inning 4, so it is taken.
    ASSERT_TRUE(Receive(10090, {0, 1, 5}));
    EXPECT_EQ(gm.gameInfo->inning(), 5);
    // The hooks are static and would outlive this test, so they are taken off again.
    Match::GameKeeper::UnbindHooks();

    // A refused substitution drops the pending changes and ends the turn.
    gm.gameInterface = std::make_unique<Match::GameInterface>(&gm);
    // Both a refusal and an agreement have to leave Pause, the first for TurnEnd and the second
    // for ChangePlayer; staying in it would leave the match standing.
    gm.gameState->state = GameStateType::Pause;
    ASSERT_TRUE(Receive(10092, {9}));
    EXPECT_EQ(gm.GetGameState(), GameStateType::TurnEnd);
    EXPECT_TRUE(LogContains("[INGAME] OnRecv_A_VERSUS_INGAME_PLAYER_CHANGE error! code : 9"));
    // An agreed one in a played match goes on with the change.
    gm.gameState->state = GameStateType::Pause;
    ASSERT_TRUE(Receive(10092, Bytes().u8(0).u8(1).u8(1).u8(4).i32(5).i32(6).out));
    // The body carries one change, with the values 4, 5 and 6; the game state shows that it goes
    // on to be applied.
    EXPECT_EQ(gm.GetGameState(), GameStateType::ChangePlayer);
}

// Each computer-match request holds its id on the match list until its answer: a second one
// before it is refused and not sent.
TEST_F(MatchProtocolTest, InGameRequestsWaitForTheirAnswer) {
    // One row has a request to send, the id of its answer and a body with the failure code 1,
    // which must free the request just as a success would.
    struct Case {
        const char* name;
        std::function<Net::Result()> send;
        int32_t answer;
        std::vector<uint8_t> refusal;
    };
    const Case cases[] = {
        {"R_MATCH_INGAME_INNING_CHANGE", [&] { return protocol.OnSend_R_MATCH_INGAME_INNING_CHANGE(); }, 10090, {1}},
        {"R_MATCH_INGAME_PLAYER_CHANGE",
         [&] { return protocol.OnSend_R_MATCH_INGAME_PLAYER_CHANGE(FieldType::Away, {}); }, 10092, {1}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.send().isOK()) << c.name;
        // No answer has come yet, so the second call gives kLocked and the list of sent messages
        // still holds one.
        const Net::Result again = c.send();
        EXPECT_EQ(again.client(), Net::Result::kLocked) << c.name;
        EXPECT_EQ(protocol.sent.size(), 1u) << c.name;
        ASSERT_TRUE(Receive(c.answer, c.refusal)) << c.name;
        EXPECT_TRUE(c.send().isOK()) << c.name;
        EXPECT_EQ(protocol.sent.size(), 2u) << c.name;
        protocol.sent.clear();
        // The third send has taken the lock again and no answer follows. The locks are not part of
        // this fixture's match, so they are released here for the next row and for later tests.
        Net::Packet::UnlockAllAX();
    }
}

// The user's substitution in a computer match waits for the server's answer; a request that was
// refused gets none, so the match resumes at once without the change.
TEST_F(MatchProtocolTest, RefusedSubstitutionRequestResumesTheMatch) {
    gm.gameInterface = std::make_unique<Match::GameInterface>(&gm);
    int calls = 0;
    // The hook stands in for the sender and returns the result of a request whose id is still
    // waiting for an answer.
    Match::GameKeeper::onSendPlayerChange = [&](FieldType, const std::vector<Match::ChangeData>&) {
        ++calls;
        return Net::Result::Locked("R_MATCH_INGAME_PLAYER_CHANGE");
    };
    // Both pause flags start as true, as during a user's time-out, so that clearing them shows the
    // match has resumed.
    gm.gameInfo->pause = true;
    gm.gameInfo->isMyPause = true;
    gm.gameInterface->OnChangePlayerComplete({Match::ChangeData(3, 5, 6)});
    // The request is tried exactly once: after a refusal there is no second attempt.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gm.gameInfo->pause);
    EXPECT_FALSE(gm.gameInfo->isMyPause);
    EXPECT_TRUE(LogContains("player change not sent"));
    // The hook refers to the local counter, so it must be gone before this function returns; a
    // later call through it would reach a variable that no longer exists.
    Match::GameKeeper::UnbindHooks();
}

} // namespace
