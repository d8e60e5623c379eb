// The match relay against two wire clients on loopback: admission, the phases on the clients'
// reports, the pitch joined from both prepare notices, each notice relayed in its event's layout,
// the count kept from the computing clients' notices, a lost link, hostile input, and the result's
// players and records.
#include "testing/RelayBodies.h"
#include "testing/RelayFixture.h"

#include "match/live/BaseRecord.h"
#include "match/live/GameScoreboard.h"
#include "match/live/GameSituationType.h"
#include "match/live/HitResult.h"
#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/TeamRecord.h"
#include "net/GProtocol.h"
#include "net/MatchProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace {

using testing_support::Bytes;
using testing_support::RelayClient;
using Server::MatchRelay;

using testing_support::BatterNotice;
using testing_support::Body;
using testing_support::PitcherNotice;
using testing_support::Status;
using testing_support::ThrowEnd;

class MatchRelayTest : public testing_support::RelayFixture {
protected:
    void SetUp() override {
        RelayFixture::SetUp();
        relay.SetLineup(MatchRelay::kAway, {101, 102, 103, 104, 105, 106, 107, 108, 109});
        relay.SetLineup(MatchRelay::kHome, {201, 202, 203, 204, 205, 206, 207, 208, 209});
    }
    // Both users joined, loaded and reported the phases up to the first pitch's preparation.
    void ToFirstPitch() {
        away = &Join();
        home = &Join();
        for (RelayClient* c : {away, home}) c->Send(10025, Status(3));
        Settle();
        for (RelayClient* c : {away, home}) c->Send(10025, Status(5));
        for (int report : {2, 3, 7, 9}) {
            for (RelayClient* c : {away, home}) c->Send(10027, Status(report));
            Settle();
        }
        ASSERT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
        away->Take();
        home->Take();
    }
    // One pitch: both prepare notices, the throw end from the batting client, both reports; then
    // the next pitch is prepared (or the phase given).
    void Pitch(Match::HitResult result, const std::function<void()>& play = {},
               Match::MatchStatus after = Match::MatchStatus::Prepare2Throw) {
        RelayClient& batting = relay.count().half == 0 ? *away : *home;
        RelayClient& fielding = relay.count().half == 0 ? *home : *away;
        fielding.Send(10039, PitcherNotice());
        batting.Send(10038, BatterNotice());
        Settle();
        ASSERT_EQ(relay.phase(), Match::MatchStatus::Throw);
        if (play) play();
        batting.Send(10049, ThrowEnd(result));
        Settle();
        for (RelayClient* c : {away, home}) c->Send(10027, Status(18));
        Settle();
        // A score or a turn end waits for its display on both.
        if (relay.phase() == Match::MatchStatus::Score) {
            for (RelayClient* c : {away, home}) c->Send(10027, Status(20));
            Settle();
        }
        if (relay.phase() == Match::MatchStatus::TurnEnd) {
            for (RelayClient* c : {away, home}) c->Send(10027, Status(15));
            Settle();
        }
        if (relay.phase() == Match::MatchStatus::BatterAdmission) {
            for (RelayClient* c : {away, home}) c->Send(10027, Status(9));
            Settle();
        }
        ASSERT_EQ(relay.phase(), after);
    }
    static const RelayClient::Message* Find(const std::vector<RelayClient::Message>& got, uint16_t id) {
        for (const RelayClient::Message& m : got)
            if (m.id == id) return &m;
        return nullptr;
    }
    RelayClient* away = nullptr;
    RelayClient* home = nullptr;
};

TEST_F(MatchRelayTest, TwoLinksAreAdmittedAsAwayAndHomeAndAThirdIsRefused) {
    RelayClient& first = Join();
    RelayClient& second = Join();
    RelayClient& third = Join();
    EXPECT_EQ(first.accepted, true);
    EXPECT_EQ(second.accepted, true);
    EXPECT_EQ(third.accepted, false);
    EXPECT_TRUE(StepUntil([&] { return third.closed; }));
    ASSERT_TRUE(relay.LinkOf(MatchRelay::kAway) && relay.LinkOf(MatchRelay::kHome));
    EXPECT_LT(*relay.LinkOf(MatchRelay::kAway), *relay.LinkOf(MatchRelay::kHome));

    // A loaded client gets the snapshot: status Ready, first inning top, empty bases, 3 time-outs.
    first.Send(10025, Status(3));
    Settle();
    const std::vector<RelayClient::Message> got = first.Take();
    const RelayClient::Message* info = Find(got, 10030);
    ASSERT_NE(info, nullptr);
    const Bytes expected = Body()
                               .u8(0).u8(2).i32(0).i32(0).u8(0).u8(0).u8(0).u8(1).u8(0).u8(0).u8(0).i16(0)
                               .u8(0).u8(0).u8(0).u8(0).u8(0).u8(0)
                               .i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(3).i32(3)
                               .out;
    EXPECT_EQ(info->body, expected);
    // Both sides' states go to both: away Loading, home Init.
    const RelayClient::Message* status = Find(got, 10026);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->body, Body().i32(0).u8(3).i32(0).u8(1).out);
    EXPECT_NE(Find(second.Take(), 10026), nullptr);
}

// The phases move on only when every connected client has reported the phase's end.
TEST_F(MatchRelayTest, ThePhasesMoveOnWhenBothClientsHaveReported) {
    away = &Join();
    home = &Join();
    for (RelayClient* c : {away, home}) c->Send(10025, Status(3));
    Settle();
    away->Take();
    home->Take();
    struct Step {
        int report;
        Match::MatchStatus phase;  // after both reported
        uint16_t event;
        Bytes body;
    };
    const Step steps[] = {
        {2, Match::MatchStatus::Start, 10028, Status(3)},
        {3, Match::MatchStatus::Intro, 10028, Status(6)},
        {7, Match::MatchStatus::BatterAdmission, 10033,
         Body().u8(0).u16(0).u16(0).u16(0).u16(0).u16(0).i32(0).i32(0).i32(0).u8(1).u8(0).out},
        {9, Match::MatchStatus::Prepare2Throw, 10037, {0}},
    };
    for (const Step& step : steps) {
        const Match::MatchStatus before = relay.phase();
        away->Send(10027, Status(step.report));
        Settle();
        EXPECT_EQ(relay.phase(), before) << step.report;
        EXPECT_TRUE(home->Take().empty()) << step.report;
        home->Send(10027, Status(step.report));
        Settle();
        EXPECT_EQ(relay.phase(), step.phase) << step.report;
        for (RelayClient* c : {away, home}) {
            const std::vector<RelayClient::Message> got = c->Take();
            ASSERT_EQ(got.size(), 1u) << step.report;
            EXPECT_EQ(got[0].id, step.event) << step.report;
            EXPECT_EQ(got[0].body, step.body) << step.report;
        }
    }
}

TEST_F(MatchRelayTest, ThePitchStartsOnBothFromBothPrepareNotices) {
    ToFirstPitch();
    home->Send(10039, PitcherNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
    // The pitcher's half is only announced to the batting client.
    EXPECT_EQ(away->TakeIds(), (std::vector<uint16_t>{10040}));
    EXPECT_TRUE(home->Take().empty());
    away->Send(10038, BatterNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw);
    const Bytes pitcher = PitcherNotice();
    const Bytes batter = BatterNotice();
    Bytes pitch(pitcher.begin(), pitcher.begin() + 28);
    pitch.insert(pitch.end(), batter.begin(), batter.begin() + 15);
    pitch.insert(pitch.end(), pitcher.begin() + 28, pitcher.end());
    ASSERT_EQ(pitch.size(), 47u);
    for (RelayClient* c : {away, home}) {
        const std::vector<RelayClient::Message> got = c->Take();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].id, 10096);
        EXPECT_EQ(got[0].body, Bytes{4});
        EXPECT_EQ(got[1].id, 10041);
        EXPECT_EQ(got[1].body, pitch);
    }
    // A prepare notice while the pitch runs starts nothing.
    home->Send(10039, PitcherNotice());
    Settle();
    EXPECT_TRUE(away->Take().empty());
}

// Each play notice reaches the other client only, as its event; three of them change layout.
TEST_F(MatchRelayTest, EachNoticeIsRelayedInItsEventsLayout) {
    ToFirstPitch();
    const Bytes swing = Body().f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).f32(7).f32(8).u8(0).u8(5).u8(0).f32(0).f32(0)
                            .u8(10).u8(0).u8(1).u8(1).u8(6).u8(2).u8(3).u8(1).u8(1).u8(1).u8(0).f32(9).f32(10).f32(1)
                            .f32(2).f32(3).f32(4).f32(5).f32(6).i32(77).out;
    ASSERT_EQ(swing.size(), 90u);
    const Bytes tagNotice = Body().u8(4).u8(2).u8(1).u8(11).f32(1.5f).f32(2.5f).i32(0x12345).out;
    struct Case {
        bool fromHome;
        uint16_t notice;
        Bytes body;
        uint16_t event;
        Bytes relayed;
    };
    const Case cases[] = {
        {false, 10045, swing, 10046, swing},
        {true, 10067, Body().i32(55).out, 10068, Body().i32(55).out},
        {false, 10043, Body().u8(1).u8(0).out, 10044, Body().u8(1).u8(0).out},
        {true, 10082, tagNotice, 10083, Body().u8(4).u8(2).u8(1).u8(11).f32(1.5f).f32(2.5f).i16(0x2345).out},
        {true, 10051, Body().u8(1).u8(2).u8(2).out, 10052, Body().u8(1).u8(2).out},
        {true, 10059, Body().u8(1).u8(0).u8(1).out, 10060, Body().u8(1).u8(0).u8(1).out},
        {true, 10085, Body().u8(8).u8(1).f32(0).f32(1).f32(2).f32(3).out, 10086,
         Body().u8(8).u8(1).f32(0).f32(1).f32(2).f32(3).out},
        {true, 10079, Body().u8(2).i32(201).bytes({1, 0, 13, 1, 1, 0, 80, 0}).i32(101).bytes({1, 0, 0, 1, 7, 0, 70, 0}).out,
         10080,
         Body().u8(2).i32(1).i32(201).bytes({1, 0, 13, 1, 1, 0, 80, 0}).i32(2).i32(101).bytes({1, 0, 0, 1, 7, 0, 70, 0}).out},
    };
    for (const Case& c : cases) {
        RelayClient& from = c.fromHome ? *home : *away;
        RelayClient& to = c.fromHome ? *away : *home;
        from.Send(c.notice, c.body);
        Settle();
        const std::vector<RelayClient::Message> got = to.Take();
        ASSERT_EQ(got.size(), 1u) << c.notice;
        EXPECT_EQ(got[0].id, c.event) << c.notice;
        EXPECT_EQ(got[0].body, c.relayed) << c.notice;
        EXPECT_TRUE(from.Take().empty()) << c.notice;
    }
}

// Count, outs, runners and score after each pitch of a scripted half inning.
TEST_F(MatchRelayTest, TheCountFollowsTheComputingClientsNotices) {
    ToFirstPitch();
    using HR = Match::HitResult;
    const auto reach = [this](int runner, int base) { home->Send(10051, Body().u8(runner).u8(base).u8(base).out); };
    const auto out = [this](int runner) { home->Send(10059, Body().u8(runner).u8(0).u8(1).out); };
    struct Case {
        const char* what;
        HR result;
        std::function<void()> play;
        int outs, strikes, balls;
        std::array<int32_t, 3> runners;
        int awayScore;
    };
    const Case cases[] = {
        {"called strike", HR::Strike, {}, 0, 1, 0, {0, 0, 0}, 0},
        {"ball", HR::Ball, {}, 0, 1, 1, {0, 0, 0}, 0},
        {"foul", HR::Foul, {}, 0, 2, 1, {0, 0, 0}, 0},
        {"foul with two strikes", HR::Foul, {}, 0, 2, 1, {0, 0, 0}, 0},
        {"single", HR::GroundBall, [&] { reach(0, 1); }, 0, 0, 0, {101, 0, 0}, 0},
        {"steal on a miss", HR::Strike, [&] { reach(1, 2); }, 0, 1, 0, {0, 101, 0}, 0},
        {"caught on a pick-off", HR::None, [&] { out(2); }, 1, 1, 0, {0, 0, 0}, 0},
        {"strikeout", HR::StrikeOut, {}, 2, 0, 0, {0, 0, 0}, 0},
        {"hit by pitch", HR::HitByPitch, {}, 2, 0, 0, {103, 0, 0}, 0},
        {"double, runner scores", HR::GroundBall, [&] { reach(1, 4); reach(0, 2); }, 2, 0, 0, {0, 104, 0}, 1},
        {"two-run home run", HR::Homerun, {}, 2, 0, 0, {0, 0, 0}, 3},
        {"fly out", HR::FlyOut, {}, 0, 0, 0, {0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        Pitch(c.result, c.play);
        const MatchRelay::Count& count = relay.count();
        EXPECT_EQ(count.outs, c.outs) << c.what;
        EXPECT_EQ(count.strikes, c.strikes) << c.what;
        EXPECT_EQ(count.balls, c.balls) << c.what;
        EXPECT_EQ(count.runners, c.runners) << c.what;
        EXPECT_EQ(count.score[MatchRelay::kAway], c.awayScore) << c.what;
    }
    // The third out turned the inning: the home side bats, from its first batter.
    EXPECT_EQ(relay.count().half, 1);
    EXPECT_EQ(relay.count().order[MatchRelay::kAway], 6);
    EXPECT_EQ(relay.count().order[MatchRelay::kHome], 0);
}

// A plain foul takes the clients from the hit straight to the turn's end: no throw end, no end of
// a play, only their turn-end reports; the pitch is settled as a foul and the next one prepared.
TEST_F(MatchRelayTest, APlainFoulEndsThePitchWithTheClientsTurnEnd) {
    ToFirstPitch();
    for (int strikes : {1, 2, 2}) {
        home->Send(10039, PitcherNotice());
        away->Send(10038, BatterNotice());
        Settle();
        ASSERT_EQ(relay.phase(), Match::MatchStatus::Throw);
        away->Send(10045, Body().u8(0).out);
        away->Send(10027, Status(15));
        Settle();
        EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw) << "the home client has not reported";
        home->Send(10027, Status(15));
        Settle();
        ASSERT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw) << strikes;
        EXPECT_EQ(relay.count().strikes, strikes);
        EXPECT_EQ(relay.count().outs, 0);
        const std::vector<RelayClient::Message> got = away->Take();
        EXPECT_NE(Find(got, 10036), nullptr) << "the count";
        EXPECT_NE(Find(got, 10037), nullptr) << "the next pitch";
        home->Take();
    }
}

// With both users watching, the home client computes both sides: its throw end of the away
// side's pitch counts, not one from the away client.
TEST_F(MatchRelayTest, TheThrowEndCountsFromTheClientThatComputesTheBattingSide) {
    ToFirstPitch();
    for (RelayClient* c : {away, home}) c->Send(10025, Status(6));
    Settle();
    home->Send(10039, PitcherNotice());
    home->Send(10038, BatterNotice());
    Settle();
    ASSERT_EQ(relay.phase(), Match::MatchStatus::Throw);
    away->Send(10049, ThrowEnd(Match::HitResult::StrikeOut));
    home->Send(10049, ThrowEnd(Match::HitResult::Strike));
    home->Send(10027, Status(18));
    Settle();
    ASSERT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
    EXPECT_EQ(relay.count().strikes, 1);
    EXPECT_EQ(relay.count().outs, 0);
}

// A client handing its side over sends the notices of the pitch it was preparing: with both users
// watching, the away client's halves are refused and only the home client's start the pitch.
TEST_F(MatchRelayTest, OnlyTheClientThatComputesASideStartsThePitchWithItsNotice) {
    ToFirstPitch();
    for (RelayClient* c : {away, home}) c->Send(10025, Status(6));
    Settle();
    engine::Log::Clear();
    away->Send(10039, PitcherNotice());
    away->Send(10038, BatterNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
    for (const char* line : {"[RELAY] N_MATCH_PREPARE2THROW_PITCHER_COMPLETE from link 1 refused : the other client "
                             "computes the fielding side",
                             "[RELAY] N_MATCH_PREPARE2THROW_BATTER_COMPLETE from link 1 refused : the other client "
                             "computes the batting side"}) {
        int lines = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) lines += entry.text == line;
        EXPECT_EQ(lines, 1) << line;
    }
    const std::vector<RelayClient::Message> got = home->Take();
    EXPECT_EQ(Find(got, 10041), nullptr) << "no pitch";
    home->Send(10039, PitcherNotice());
    home->Send(10038, BatterNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw);
}

// Notices the other client sent for a side it did not compute then are held for the preparation:
// when the side passes to it (the computing client lost, or sent to watch for lateness), the pitch
// starts from them; nobody has to send them again.
class HeldNoticeTest : public MatchRelayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HeldNoticeTest, NoticesHeldForASideStartThePitchWhenTheSidePassesToTheirClient) {
    const bool lost = GetParam();
    ToFirstPitch();
    // Both play: away computes its batting side, home its fielding side.
    for (RelayClient* c : {away, home}) c->Send(10025, Status(5));
    Settle();
    away->Send(10039, PitcherNotice());
    away->Send(10038, BatterNotice());
    Settle();
    ASSERT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw) << "the fielding notice is home's to send";
    away->Take();
    if (lost) {
        home->Close();
        ASSERT_TRUE(StepUntil([&] { return !relay.LinkOf(MatchRelay::kHome); }));
    } else {
        now += 31;
    }
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw);
    EXPECT_NE(Find(away->Take(), 10041), nullptr) << "the pitch from the held notices";
}

INSTANTIATE_TEST_SUITE_P(MatchRelay, HeldNoticeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("HomeLinkLost") : std::string("HomeSentToWatch");
                         });

// A side that joins the running match again gets the event of the phase it missed once it plays,
// so it prepares the pitch it came back into; the other client gets nothing twice.
TEST_F(MatchRelayTest, ASideBackInTheRunningMatchGetsThePhaseItMissedOnceItPlays) {
    ToFirstPitch();
    home->Close();
    ASSERT_TRUE(StepUntil([&] { return !relay.LinkOf(MatchRelay::kHome); }));
    Settle();
    away->Take();
    RelayClient& back = Join();
    back.Send(10025, Status(3));
    Settle();
    EXPECT_EQ(Find(back.Take(), 10037), nullptr) << "not while it loads";
    back.Send(10025, Status(5));
    Settle();
    const std::vector<RelayClient::Message> got = back.Take();
    EXPECT_NE(Find(got, 10037), nullptr) << "the preparation it missed";
    EXPECT_EQ(Find(away->Take(), 10037), nullptr);
    back.Send(10039, PitcherNotice());
    away->Send(10038, BatterNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw);
}

TEST_F(MatchRelayTest, TheEventsOfAPitchCarryTheCountToBoth) {
    ToFirstPitch();
    Pitch(Match::HitResult::GroundBall, [this] { home->Send(10051, Body().u8(0).u8(1).u8(1).out); });
    for (RelayClient* c : {away, home}) {
        const std::vector<RelayClient::Message> got = c->Take();
        const RelayClient::Message* ballCount = Find(got, 10036);
        ASSERT_NE(ballCount, nullptr);
        EXPECT_EQ(ballCount->body, Body().u8(0).u8(0).u8(0).u16(1).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).out);
        const RelayClient::Message* admission = Find(got, 10033);
        ASSERT_NE(admission, nullptr);
        EXPECT_EQ(admission->body, Body().u8(1).u16(0).u16(0).u16(0).u16(0).u16(0).i32(101).i32(0).i32(0).u8(1).u8(0).out);
    }
}

// A lost link: the other client learns the side is gone and the phases go on with its reports.
TEST_F(MatchRelayTest, ALostLinkHandsTheSideToTheOtherClient) {
    ToFirstPitch();
    home->Close();
    ASSERT_TRUE(StepUntil([&] { return !relay.LinkOf(MatchRelay::kHome); }));
    Settle();
    const std::vector<RelayClient::Message> got = away->Take();
    const RelayClient::Message* status = Find(got, 10026);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->body, Body().i32(0).u8(5).i32(0).u8(0).out);
    EXPECT_EQ(relay.StatusOf(MatchRelay::kHome), Match::MatchPlayerStatus::Disconnect);
    // The away client, now computing both sides, sends both halves and alone ends the pitch.
    away->Send(10039, PitcherNotice());
    away->Send(10038, BatterNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw);
    away->Send(10049, ThrowEnd(Match::HitResult::Ball));
    away->Send(10027, Status(18));
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
    EXPECT_EQ(relay.count().balls, 1);
    // The side's place is free again.
    RelayClient& again = Join();
    EXPECT_EQ(again.accepted, true);
}

// A time-out: both clients pause, the substitutions go to both, and the pitch is prepared again.
TEST_F(MatchRelayTest, ATimeOutPausesBothAndSubstitutionsReachBoth) {
    ToFirstPitch();
    home->Send(10069, Body().u8(1).u8(1).u8(0).out);
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Pause);
    for (RelayClient* c : {away, home}) {
        const std::vector<RelayClient::Message> got = c->Take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].id, 10070);
        EXPECT_EQ(got[0].body, Body().u8(1).u8(0).i32(2).i32(3).out);
    }
    home->Send(10071, Body().u8(0).u8(1).u8(1).i32(209).i32(210).out);
    Settle();
    for (RelayClient* c : {away, home}) {
        const std::vector<RelayClient::Message> got = c->Take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].id, 10072);
        EXPECT_EQ(got[0].body, Body().u8(0).u8(0).u8(1).u8(1).i32(209).i32(210).out);
    }
    home->Send(10069, Body().u8(0).u8(0).u8(0).out);
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::ChangePlayerComplete);
    for (RelayClient* c : {away, home}) {
        const std::vector<uint16_t> ids = c->TakeIds();
        EXPECT_EQ(ids, (std::vector<uint16_t>{10070, 10072}));
    }
    for (RelayClient* c : {away, home}) c->Send(10027, Status(22));
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
    for (RelayClient* c : {away, home}) EXPECT_EQ(c->TakeIds(), (std::vector<uint16_t>{10037}));
}

// Hostile input: a bad frame closes its link with one line; a bad body is refused, nothing applied.
TEST_F(MatchRelayTest, BadFramesCloseTheLinkAndBadBodiesAreRefused) {
    ToFirstPitch();
    engine::Log::Clear();
    struct Case {
        Bytes body;
        uint16_t id;
        const char* line;
    };
    const Case refused[] = {
        {Bytes{1}, 10069, "[SERVER] message 10069 from link 1 refused : short body"},
        {Status(40), 10027, "[RELAY] N_MATCH_STATUS from link 1 refused : status out of range"},
        {Body().u8(7).u8(2).u8(2).out, 10051, "[RELAY] N_MATCH_ATTACKER_BASE_REACH from link 1 refused : runner or base out of range"},
        {BatterNotice(12), 10038, "[RELAY] N_MATCH_PREPARE2THROW_BATTER_COMPLETE from link 1 refused : swing zone out of range"},
        {PitcherNotice(9), 10039, "[RELAY] N_MATCH_PREPARE2THROW_PITCHER_COMPLETE from link 1 refused : pick-off base out of range"},
        // An empty base is no card: the substitute would stand on every empty base.
        {Body().u8(1).u8(1).u8(1).i32(0).i32(150).out, 10071, "[RELAY] N_MATCH_PLAYER_CHANGE from link 1 refused : a change of no card"},
        // The second change brings in the card the first brought in.
        {Body().u8(1).u8(2).u8(1).i32(101).i32(150).u8(1).i32(102).i32(150).out, 10071,
         "[RELAY] N_MATCH_PLAYER_CHANGE from link 1 refused : the incoming card already bats"},
    };
    for (const Case& c : refused) {
        away->Send(c.id, c.body);
        Settle();
        int lines = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) lines += entry.text == c.line;
        EXPECT_EQ(lines, 1) << c.line;
    }
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
    EXPECT_TRUE(home->Take().empty());
    // A frame whose checksum does not add up.
    engine::Log::Clear();
    Bytes frame = {9, 0, static_cast<uint8_t>(PACKET_ENCRYPT_TYPE::pET_NONE), 0, 0, 0, 0x2b, 0x27, 2};
    frame[3] = static_cast<uint8_t>(NetworkSocket::Next(away->link.m_SendCount));
    away->SendRaw(frame);
    ASSERT_TRUE(StepUntil([&] { return !relay.LinkOf(MatchRelay::kAway); }));
    int closed = 0;
    for (const engine::LogEntry& entry : engine::Log::Entries())
        closed += entry.text.rfind("[SERVER] link 1 closed: Network!! Packet Check sum error!!", 0) == 0;
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(StepUntil([&] { return away->closed; }));
}


// The game's own network client as the away user: its match link through the relay, both ways.
TEST_F(MatchRelayTest, TheGamesNetworkClientPlaysASideThroughTheRelay) {
    NetworkManager::Initialize(nullptr);
    NetworkManager& net = NetworkManager::Inst();
    std::vector<std::pair<uint16_t, Bytes>> got;
    net.RegistRecvCallbackAx([&](uint16_t id, Net::PacketRead& r) { got.emplace_back(id, r.ReadBytes(r.Remaining())); });
    std::optional<bool> connected;
    net.ConnectedToServer("127.0.0.1", host.Port(), [&](const NetworkResult& r) { connected = r.bResult; },
                          SERVER_TYPE::ASERVER);
    ASSERT_TRUE(StepUntil([&] { return connected.has_value(); }));
    ASSERT_TRUE(*connected);
    ASSERT_TRUE(relay.LinkOf(MatchRelay::kAway));
    RelayClient& other = Join();
    Match::MatchProtocol protocol(nullptr);
    protocol.OnSend_N_PLAYER_STATUS(Match::MatchPlayerStatus::Loading);
    const auto has = [&](uint16_t id) {
        return std::any_of(got.begin(), got.end(), [id](const auto& m) { return m.first == id; });
    };
    ASSERT_TRUE(StepUntil([&] { return has(10030); }));
    EXPECT_EQ(relay.StatusOf(MatchRelay::kAway), Match::MatchPlayerStatus::Loading);
    // The other user's link drops: the client learns its side is gone.
    other.Close();
    const Bytes gone = Body().i32(0).u8(3).i32(0).u8(0).out;
    EXPECT_TRUE(StepUntil([&] {
        return std::any_of(got.begin(), got.end(), [&](const auto& m) { return m.first == 10026 && m.second == gone; });
    }));
    net.Release();
}

} // namespace

namespace {

// The game ends by the rule set: after the last inning, at once when the home side goes ahead in
// it, after the top when the home side leads, tied at the last extra inning, or called.
class GameEnd {
public:
    const char* what;
    int endInning, extendedInning, calledGap;
    std::vector<Match::HitResult> pitches;  // the last one ends the game
    int inning, half, awayScore, homeScore;
};
void PrintTo(const GameEnd& c, std::ostream* os) { *os << c.what; }

class MatchRelayEndTest : public MatchRelayTest, public ::testing::WithParamInterface<GameEnd> {};

using HR = Match::HitResult;
constexpr HR K = HR::StrikeOut;
INSTANTIATE_TEST_SUITE_P(
    Rules, MatchRelayEndTest,
    ::testing::Values(GameEnd{"home run in the last bottom", 1, 2, 0, {K, K, K, HR::Homerun}, 1, 1, 0, 1},
                      GameEnd{"away ahead after the last bottom", 1, 2, 0, {HR::Homerun, K, K, K, K, K, K}, 1, 1, 1, 0},
                      GameEnd{"home ahead after the last top", 2, 3, 0, {K, K, K, HR::Homerun, K, K, K, K, K, K}, 2, 0, 0, 1},
                      GameEnd{"tied after the last extra inning", 1, 2, 0, {K, K, K, K, K, K, K, K, K, K, K, K}, 2, 1, 0, 0},
                      GameEnd{"called by the gap", 9, 12, 2, {HR::HitByPitch, HR::Homerun, K, K, K, K, K, K}, 1, 1, 2, 0}));

TEST_P(MatchRelayEndTest, TheGameEndsByTheRuleSet) {
    const GameEnd& c = GetParam();
    MatchRelay::Rules rules;
    rules.endInning = c.endInning;
    rules.extendedInning = c.extendedInning;
    rules.calledGame = c.calledGap > 0;
    rules.calledGameInning = 1;
    rules.calledGameGap = c.calledGap;
    relay.SetRules(rules);
    ToFirstPitch();
    for (size_t i = 0; i + 1 < c.pitches.size(); ++i) ASSERT_NO_FATAL_FAILURE(Pitch(c.pitches[i]));
    for (RelayClient* client : {away, home}) client->Take();
    ASSERT_NO_FATAL_FAILURE(Pitch(c.pitches.back(), {}, Match::MatchStatus::End));
    EXPECT_EQ(relay.count().inning, c.inning);
    EXPECT_EQ(relay.count().half, c.half);
    EXPECT_EQ(relay.count().score, (std::array<int, 2>{c.awayScore, c.homeScore}));
    for (RelayClient* client : {away, home}) {
        const std::vector<RelayClient::Message> ended = client->Take();
        EXPECT_TRUE(std::any_of(ended.begin(), ended.end(),
                                [](const RelayClient::Message& m) { return m.id == 10028 && m.body == Status(26); }));
        // The result waits until the client's mode scene is back and reports Exit.
        EXPECT_EQ(Find(ended, 10075), nullptr);
        client->Send(10027, Status(27));
        Settle();
        const std::vector<RelayClient::Message> got = client->Take();
        const RelayClient::Message* result = Find(got, 10075);
        ASSERT_NE(result, nullptr);
        // The client's reader takes the result whole: where the game ended and each side's runs.
        Match::DataManager dataMgr(Match::GameMode::RankingBattleMatch);
        dataMgr.setInfo->endInning = c.endInning;
        dataMgr.setInfo->extendedInning = c.extendedInning;
        Net::PacketRead reader(10075, result->body);
        ASSERT_TRUE(Net::GProtocol::OnRecv_E_MATCH_GAME_RESULT(reader, dataMgr));
        EXPECT_EQ(reader.Remaining(), 0u);
        const Match::GameResult& game = *dataMgr.gameResult;
        EXPECT_EQ(game.finishInning, c.inning);
        EXPECT_EQ(static_cast<int>(game.finishInningType), c.half);
        int awayRuns = 0;
        int homeRuns = 0;
        for (int inning = 1; inning <= c.inning; ++inning) {
            awayRuns += game.gameScore->GetInningScore(inning, true);
            homeRuns += game.gameScore->GetInningScore(inning, false);
        }
        EXPECT_EQ(awayRuns, c.awayScore);
        EXPECT_EQ(homeRuns, c.homeScore);
    }
    // Nothing more happens after the end; the result goes once.
    for (RelayClient* client : {away, home}) client->Send(10027, Status(15));
    for (RelayClient* client : {away, home}) client->Send(10027, Status(27));
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::End);
    for (RelayClient* client : {away, home}) EXPECT_TRUE(client->Take().empty());
}

// The watch on the relay's clock: a playing side late with what the phase waits for is sent to
// watch and the phase goes on without it.
TEST_F(MatchRelayTest, ALateSideIsSentToWatch) {
    MatchRelay::Rules rules;
    rules.lateLimit = 10;
    rules.silenceLimit = 30;
    relay.SetRules(rules);
    ToFirstPitch();
    // Away bats and sends its half; home, pitching, is late.
    away->Send(10038, BatterNotice());
    now += 9;
    Settle();
    EXPECT_EQ(relay.StatusOf(MatchRelay::kHome), Match::MatchPlayerStatus::Play);
    now += 2;
    Settle();
    EXPECT_EQ(relay.StatusOf(MatchRelay::kHome), Match::MatchPlayerStatus::View);
    const std::vector<RelayClient::Message> toHome = home->Take();
    const RelayClient::Message* out = Find(toHome, 10084);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->body, Body().u8(2).i32(1).out);
    const std::vector<RelayClient::Message> toAway = away->Take();
    const RelayClient::Message* status = Find(toAway, 10026);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->body, Body().i32(0).u8(5).i32(0).u8(6).out);
    // The away client now computes the home side: its pitch starts the throw, its reports alone
    // end the phases.
    away->Send(10039, PitcherNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw);
    away->Send(10049, ThrowEnd(Match::HitResult::Ball));
    away->Send(10027, Status(18));
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Prepare2Throw);
    EXPECT_EQ(relay.count().balls, 1);
}

// A client that never saw the start event (lost on its way) is late with its start report: it is
// sent to watch and the match goes on into the intro, so what reaches it next shows its link the
// gap instead of leaving it waiting.
TEST_F(MatchRelayTest, ASideThatMissedTheStartIsSentToWatchAndTheIntroFollows) {
    MatchRelay::Rules rules;
    rules.lateLimit = 10;
    rules.silenceLimit = 30;
    relay.SetRules(rules);
    away = &Join();
    home = &Join();
    for (RelayClient* c : {away, home}) c->Send(10025, Status(3));
    Settle();
    for (RelayClient* c : {away, home}) c->Send(10025, Status(5));
    for (RelayClient* c : {away, home}) c->Send(10027, Status(2));
    Settle();
    ASSERT_EQ(relay.phase(), Match::MatchStatus::Start);
    away->Take();
    home->Take();
    away->Send(10027, Status(3));
    now += 9;
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Start);
    now += 2;
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Intro);
    EXPECT_EQ(relay.StatusOf(MatchRelay::kHome), Match::MatchPlayerStatus::View);
    const std::vector<RelayClient::Message> toHome = home->Take();
    ASSERT_NE(Find(toHome, 10084), nullptr);
    const RelayClient::Message* intro = Find(toHome, 10028);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->body, Status(static_cast<int>(Match::MatchStatus::Intro)));
    EXPECT_NE(Find(away->Take(), 10028), nullptr);
}

// A side the phase waits for that sends nothing for the silence limit is taken as disconnected;
// the side that has done its part stays, however quiet.
TEST_F(MatchRelayTest, ASilentSideIsTakenAsDisconnected) {
    MatchRelay::Rules rules;
    rules.lateLimit = 100;
    rules.silenceLimit = 30;
    relay.SetRules(rules);
    ToFirstPitch();
    away->Send(10038, BatterNotice());
    now += 29;
    Settle();
    EXPECT_TRUE(relay.LinkOf(MatchRelay::kHome));
    now += 2;
    Settle();
    EXPECT_FALSE(relay.LinkOf(MatchRelay::kHome));
    EXPECT_EQ(relay.StatusOf(MatchRelay::kHome), Match::MatchPlayerStatus::Disconnect);
    EXPECT_TRUE(relay.LinkOf(MatchRelay::kAway));
    EXPECT_TRUE(StepUntil([&] { return home->closed; }));
    const std::vector<RelayClient::Message> got = away->Take();
    const RelayClient::Message* status = Find(got, 10026);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->body, Body().i32(0).u8(5).i32(0).u8(0).out);
    // The away client computes the home side now: its pitcher notice starts the pitch.
    away->Send(10039, PitcherNotice());
    Settle();
    EXPECT_EQ(relay.phase(), Match::MatchStatus::Throw);
}

// With seating, a link takes its side by naming its match; a join to a match one is not in, or
// to a side already taken, is refused, its link closed, and nothing changes.
TEST_F(MatchRelayTest, AJoinTakesTheUsersSideAndAJoinToAnotherMatchIsRefused) {
    relay.SetSeating([](const std::string& device, int32_t match) -> std::optional<int> {
        if (match != 7) return std::nullopt;
        if (device == "device-a") return MatchRelay::kAway;
        if (device == "device-h") return MatchRelay::kHome;
        return std::nullopt;
    });
    struct Case {
        const char* what;
        std::string device;
        int32_t match;
        bool seated;
    };
    const Case cases[] = {
        {"another match", "device-a", 8, false},
        {"not a user of the match", "device-z", 7, false},
        {"the away user", "device-a", 7, true},
        {"the away side again", "device-a", 7, false},
        {"the home user", "device-h", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<int> awayLink = relay.LinkOf(MatchRelay::kAway);
        const std::optional<int> homeLink = relay.LinkOf(MatchRelay::kHome);
        RelayClient& client = Join();
        EXPECT_EQ(client.accepted, true);
        // Before its join a link plays no side: its reports go nowhere.
        client.Send(10025, Status(3));
        Settle();
        EXPECT_TRUE(client.Take().empty());
        engine::Log::Clear();
        client.Send(10001, testing_support::JoinBody(c.device, c.match));
        Settle();
        const std::vector<RelayClient::Message> got = client.Take();
        const RelayClient::Message* answer = Find(got, 10002);
        ASSERT_NE(answer, nullptr);
        ASSERT_FALSE(answer->body.empty());
        EXPECT_EQ(answer->body[0], c.seated ? 0 : 1);
        int lines = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            lines += entry.text.find("R_USER_JOIN from link") != std::string::npos;
        EXPECT_EQ(lines, c.seated ? 0 : 1);
        if (c.seated) continue;
        EXPECT_TRUE(StepUntil([&] { return client.closed; }));
        EXPECT_EQ(relay.LinkOf(MatchRelay::kAway), awayLink);
        EXPECT_EQ(relay.LinkOf(MatchRelay::kHome), homeLink);
    }
    ASSERT_TRUE(relay.LinkOf(MatchRelay::kAway) && relay.LinkOf(MatchRelay::kHome));
}

} // namespace

namespace {

using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;
using Match::MatchStatus;

// A side of the entry: nine batters (card ids first .. first + 8, uids apart from them), the
// starter (first + 50), a reliever (first + 51) and a bench batter (first + 9).
std::vector<Server::MatchPlayer> EntrySide(int32_t first) {
    std::vector<Server::MatchPlayer> players;
    const auto add = [&players](int32_t tid, int pitcherPos, int pitcherIdx, int batterPos, int batterIdx) {
        Server::MatchPlayer p;
        p.uid = 9000 + tid;
        p.tid = tid;
        p.pitcherPos = static_cast<uint8_t>(pitcherPos);
        p.pitcherIdx = static_cast<uint8_t>(pitcherIdx);
        p.batterPos = static_cast<uint8_t>(batterPos);
        p.batterIdx = static_cast<uint8_t>(batterIdx);
        players.push_back(p);
    };
    for (int i = 0; i < 9; ++i) add(first + i, 13, 255, i == 8 ? 0 : i + 2, i);
    add(first + 9, 13, 255, 13, 255);
    add(first + 50, 10, 0, 13, 255);
    add(first + 51, 11, 1, 13, 255);
    return players;
}

// The relay of a match whose entry named the players: the result lists them and their records.
class MatchRelayBoxTest : public MatchRelayTest {
protected:
    void SetUp() override {
        MatchRelayTest::SetUp();
        relay.SetPlayers(MatchRelay::kAway, EntrySide(101), 0);
        relay.SetPlayers(MatchRelay::kHome, EntrySide(201), 0);
        // One inning: the game ends after its bottom when the away side leads.
        MatchRelay::Rules rules;
        rules.endInning = 1;
        rules.extendedInning = 2;
        relay.SetRules(rules);
    }
    // The fielding client's notices of a play: a runner's base, a situation entry.
    void Reach(int runner, int base) {
        Fielding().Send(10051, Body().u8(runner).u8(base).u8(base).out);
    }
    void Situation(int32_t card, Match::GameSituationType type, int extra = 0) {
        const int half = relay.count().half;
        Fielding().Send(10079, Body().u8(1).i32(card).bytes({1, static_cast<uint8_t>(half), static_cast<uint8_t>(type), 0, 1, 0, 70,
                                                             static_cast<uint8_t>(extra)}).out);
    }
    RelayClient& Fielding() { return relay.count().half == 0 ? *home : *away; }
    // A time-out of the side's client with its substitutions (out, in), then the pitch prepared again.
    void Substitute(int side, const std::vector<std::pair<int32_t, int32_t>>& changes) {
        RelayClient& client = side == MatchRelay::kAway ? *away : *home;
        const int awayFlag = side == MatchRelay::kAway ? 1 : 0;
        client.Send(10069, Body().u8(1).u8(1).u8(awayFlag).out);
        Body change;
        change.u8(awayFlag).u8(static_cast<int>(changes.size()));
        for (const auto& [out, in] : changes) change.u8(relay.count().inning).i32(out).i32(in);
        client.Send(10071, change.out);
        client.Send(10069, Body().u8(0).u8(0).u8(awayFlag).out);
        Settle();
        ASSERT_EQ(relay.phase(), MatchStatus::ChangePlayerComplete);
        for (RelayClient* c : {away, home}) c->Send(10027, Status(22));
        Settle();
        ASSERT_EQ(relay.phase(), MatchStatus::Prepare2Throw);
    }
    // Both clients' result, once each reported Exit.
    Bytes Result() {
        std::optional<Bytes> result;
        for (RelayClient* c : {away, home}) {
            c->Take();
            c->Send(10027, Status(27));
            Settle();
            const std::vector<RelayClient::Message> got = c->Take();
            const RelayClient::Message* m = Find(got, 10075);
            EXPECT_NE(m, nullptr);
            if (!m) return {};
            // The same lists to both; only the rewards (five int32 at the end) are each user's own.
            if (result) {
                EXPECT_TRUE(m->body.size() == result->size() && m->body.size() >= 20 &&
                            std::equal(m->body.begin(), m->body.end() - 20, result->begin()));
            }
            result = m->body;
        }
        return *result;
    }
};

// The result's player lists as written: card, pitching position and index, batting position and
// index per player, away first.
struct Listed {
    int32_t card;
    int pitcherPos, pitcherIdx, batterPos, batterIdx;
    bool operator==(const Listed&) const = default;
};
std::array<std::vector<Listed>, 2> PlayerLists(const Bytes& result) {
    Net::PacketRead r(10075, result);
    for (int i = 0; i < 8; ++i) r.ReadByte();
    const int scores = r.ReadInt16();
    for (int i = 0; i < scores; ++i) r.ReadInt32();
    std::array<std::vector<Listed>, 2> lists;
    for (auto& list : lists) {
        const int count = r.ReadByte();
        for (int i = 0; i < count; ++i) {
            Listed p{};
            p.card = r.ReadInt32();
            p.pitcherPos = r.ReadByte();
            p.pitcherIdx = r.ReadByte();
            p.batterPos = r.ReadByte();
            p.batterIdx = r.ReadByte();
            list.push_back(p);
        }
    }
    return lists;
}
const Listed* Named(const std::vector<Listed>& list, int32_t card) {
    for (const Listed& p : list)
        if (p.card == card) return &p;
    return nullptr;
}

// Per side, kind (pitcher or batter) and card: each record type above 0 and its value.
using Box = std::map<std::tuple<int, bool, int32_t>, std::map<int, int>>;

// The records as the client's result reader builds them.
Box ReadBox(const Match::GameResult& game) {
    Box box;
    for (int side : {0, 1}) {
        const std::shared_ptr<TeamRecord>& team = side == 0 ? game.awayTeamRecord : game.homeTeamRecord;
        if (!team) continue;
        for (const auto& r : team->batterRecords)
            for (int type = 0; type < static_cast<int>(BType::RecordMax); ++type)
                if (const int v = r->GetRecord(static_cast<BType>(type))) box[{side, false, r->cardTID}][type] = v;
        for (const auto& r : team->pitcherRecords)
            for (int type = 0; type < static_cast<int>(PType::RecordMax); ++type)
                if (const int v = r->GetRecord(static_cast<PType>(type))) box[{side, true, r->cardTID}][type] = v;
    }
    return box;
}

// A half inning of known results, a pitching change and a pinch hitter, then a three-out bottom:
// the result lists the players with the substitutions, and the client's reader takes every
// record the relay derived from the play, with no error line.
TEST_F(MatchRelayBoxTest, TheResultCarriesThePlayersAndTheirRecordsOfThePlay) {
    ToFirstPitch();
    using HR = Match::HitResult;
    using ST = Match::GameSituationType;
    struct Pitch {
        const char* what;
        HR result;
        std::function<void()> play;
        std::array<int32_t, 3> runners;  // after it
    };
    const Pitch top[] = {
        {"single", HR::GroundBall, [&] { Reach(0, 1); Situation(101, ST::HIT); }, {101, 0, 0}},
        {"ball one", HR::Ball, {}, {101, 0, 0}},
        {"ball two", HR::Ball, {}, {101, 0, 0}},
        {"ball three", HR::Ball, {}, {101, 0, 0}},
        {"walk", HR::Ball, [&] { Situation(102, ST::BB); }, {102, 101, 0}},
        {"strikeout", HR::StrikeOut, [&] { Situation(103, ST::SO); }, {102, 101, 0}},
        {"double, a run in", HR::GroundBall, [&] { Reach(2, 4); Reach(1, 3); Reach(0, 2); Situation(104, ST::HIT_2B); },
         {0, 104, 102}},
        {"sacrifice fly", HR::SacrificeFly, [&] { Reach(3, 4); Situation(105, ST::SF); }, {0, 104, 0}},
        {"hit by pitch", HR::HitByPitch, [&] { Situation(106, ST::HBP); }, {106, 104, 0}},
        {"three-run home run", HR::Homerun, [&] { Situation(107, ST::HR); }, {0, 0, 0}},
        {"on by the shortstop's error", HR::GroundBall, [&] { Reach(0, 1); Situation(205, ST::E, 1); }, {108, 0, 0}},
        {"fly out, the third out", HR::FlyOut, [&] { Situation(109, ST::AO); }, {0, 0, 0}},
    };
    for (const Pitch& p : top) {
        ASSERT_NO_FATAL_FAILURE(MatchRelayTest::Pitch(p.result, p.play)) << p.what;
        if (relay.count().half == 0) {
            EXPECT_EQ(relay.count().runners, p.runners) << p.what;
        }
    }
    ASSERT_EQ(relay.count().half, 1);
    ASSERT_EQ(relay.count().score, (std::array<int, 2>{5, 0}));
    // The away side brings in its reliever, the home side a pinch hitter for its leadoff batter.
    ASSERT_NO_FATAL_FAILURE(Substitute(MatchRelay::kAway, {{151, 152}}));
    ASSERT_NO_FATAL_FAILURE(Substitute(MatchRelay::kHome, {{201, 210}}));
    ASSERT_NO_FATAL_FAILURE(MatchRelayTest::Pitch(HR::StrikeOut, [&] { Situation(210, ST::SO); }));
    ASSERT_NO_FATAL_FAILURE(MatchRelayTest::Pitch(HR::StrikeOut, [&] { Situation(202, ST::SO); }));
    ASSERT_NO_FATAL_FAILURE(MatchRelayTest::Pitch(HR::StrikeOut, [&] { Situation(203, ST::SO); }, MatchStatus::End));
    const Bytes result = Result();
    ASSERT_FALSE(result.empty());

    // The players as the entry named them, each incoming card in the places of the one it replaced.
    const std::array<std::vector<Listed>, 2> lists = PlayerLists(result);
    ASSERT_EQ(lists[0].size(), 12u);
    ASSERT_EQ(lists[1].size(), 12u);
    const struct {
        int side;
        Listed player;
    } placed[] = {
        {0, {152, 10, 0, 13, 255}}, {0, {151, 11, 1, 13, 255}}, {0, {101, 13, 255, 2, 0}},
        {1, {210, 13, 255, 2, 0}},  {1, {201, 13, 255, 13, 255}}, {1, {251, 10, 0, 13, 255}},
    };
    for (const auto& p : placed) {
        const Listed* got = Named(lists[static_cast<size_t>(p.side)], p.player.card);
        ASSERT_NE(got, nullptr) << p.player.card;
        EXPECT_EQ(*got, p.player) << p.player.card;
    }

    Match::DataManager dataMgr(Match::GameMode::RankingBattleMatch);
    dataMgr.setInfo->endInning = 1;
    dataMgr.setInfo->extendedInning = 2;
    engine::Log::Clear();
    Net::PacketRead reader(10075, result);
    ASSERT_TRUE(Net::GProtocol::OnRecv_E_MATCH_GAME_RESULT(reader, dataMgr));
    EXPECT_EQ(reader.Remaining(), 0u);
    for (const engine::LogEntry& entry : engine::Log::Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;

    const auto B = [](BType t) { return static_cast<int>(t); };
    const auto P = [](PType t) { return static_cast<int>(t); };
    Box expected;
    // Every batter of the order played the game.
    for (int32_t card = 101; card <= 109; ++card) expected[{0, false, card}][B(BType::Game)] = 1;
    for (int32_t card : {201, 202, 203, 204, 205, 206, 207, 208, 209, 210}) expected[{1, false, card}][B(BType::Game)] = 1;
    const struct {
        int side;
        bool pitcher;
        int32_t card;
        std::map<int, int> values;
    } records[] = {
        {0, false, 101, {{B(BType::Bat), 1}, {B(BType::Hit1), 1}, {B(BType::Runs), 1}}},
        {0, false, 102, {{B(BType::Bat), 1}, {B(BType::Balls), 1}, {B(BType::Runs), 1}}},
        {0, false, 103, {{B(BType::Bat), 1}, {B(BType::StrikeOut), 1}}},
        {0, false, 104, {{B(BType::Bat), 1}, {B(BType::Hit2), 1}, {B(BType::RBI), 1}, {B(BType::Runs), 1}}},
        {0, false, 105, {{B(BType::Bat), 1}, {B(BType::SacrificeHit), 1}, {B(BType::RBI), 1}}},
        {0, false, 106, {{B(BType::Bat), 1}, {B(BType::BallD), 1}, {B(BType::Runs), 1}}},
        {0, false, 107, {{B(BType::Bat), 1}, {B(BType::Homerun), 1}, {B(BType::RBI), 3}, {B(BType::Runs), 1}}},
        {0, false, 108, {{B(BType::Bat), 1}}},
        {0, false, 109, {{B(BType::Bat), 1}}},
        {1, false, 205, {{B(BType::BError), 1}}},
        {1, false, 210, {{B(BType::Bat), 1}, {B(BType::StrikeOut), 1}}},
        {1, false, 202, {{B(BType::Bat), 1}, {B(BType::StrikeOut), 1}}},
        {1, false, 203, {{B(BType::Bat), 1}, {B(BType::StrikeOut), 1}}},
        // The home starter faced the nine; five runs scored on him.
        {1, true, 251, {{P(PType::Game), 1}, {P(PType::Outs), 3}, {P(PType::OpponentBat), 9}, {P(PType::SacrificeHit), 1},
                        {P(PType::PHit), 3}, {P(PType::PHomerun), 1}, {P(PType::ER), 5}, {P(PType::PStrikeOut), 1},
                        {P(PType::Balls), 1}, {P(PType::BallD), 1}}},
        // The away reliever struck out the side; the starter he replaced threw no pitch.
        {0, true, 152, {{P(PType::Game), 1}, {P(PType::Outs), 3}, {P(PType::OpponentBat), 3}, {P(PType::PStrikeOut), 3}}},
    };
    for (const auto& r : records)
        for (const auto& [type, value] : r.values) expected[{r.side, r.pitcher, r.card}][type] = value;
    const Box got = ReadBox(*dataMgr.gameResult);
    for (const auto& [key, values] : expected) {
        const auto found = got.find(key);
        ASSERT_NE(found, got.end()) << "card " << std::get<2>(key);
        EXPECT_EQ(found->second, values) << "card " << std::get<2>(key) << (std::get<1>(key) ? " pitching" : " batting");
    }
    EXPECT_EQ(got.size(), expected.size()) << "no other card has a record";
    // The result page's line: hits and errors from the records.
    EXPECT_EQ(dataMgr.gameResult->gameScore->awayRecord()->hits, 3);
    EXPECT_EQ(dataMgr.gameResult->gameScore->homeRecord()->errors, 1);
}

// The batting order comes from the entry's players by card id, the name the clients give runners
// and batters: a single puts the card on first, and the batter admission names it there.
TEST_F(MatchRelayBoxTest, TheEntrysPlayersBatByTheirCardIds) {
    ToFirstPitch();
    ASSERT_NO_FATAL_FAILURE(Pitch(Match::HitResult::GroundBall, [&] { Reach(0, 1); }));
    EXPECT_EQ(relay.count().runners, (std::array<int32_t, 3>{101, 0, 0}));
    for (RelayClient* c : {away, home}) {
        const std::vector<RelayClient::Message> got = c->Take();
        const RelayClient::Message* admission = Find(got, 10033);
        ASSERT_NE(admission, nullptr);
        EXPECT_EQ(admission->body, Body().u8(1).u16(0).u16(0).u16(0).u16(0).u16(0).i32(101).i32(0).i32(0).u8(1).u8(0).out);
    }
}

// An error situation names the fielder who erred: his at-bats, when he comes to bat, are none.
TEST_F(MatchRelayBoxTest, AnErrorIsNoAtBatOfTheFielder) {
    ToFirstPitch();
    using HR = Match::HitResult;
    ASSERT_NO_FATAL_FAILURE(Pitch(HR::GroundBall, [&] { Reach(0, 1); Situation(201, Match::GameSituationType::E, 1); }));
    ASSERT_NO_FATAL_FAILURE(Pitch(HR::StrikeOut));
    ASSERT_NO_FATAL_FAILURE(Pitch(HR::StrikeOut));
    for (RelayClient* c : {away, home}) c->Take();
    ASSERT_NO_FATAL_FAILURE(Pitch(HR::StrikeOut));
    ASSERT_EQ(relay.count().half, 1);
    const std::vector<RelayClient::Message> got = home->Take();
    const RelayClient::Message* admission = Find(got, 10033);
    ASSERT_NE(admission, nullptr);
    EXPECT_EQ(admission->body, Body().u8(0).u16(0).u16(0).u16(0).u16(0).u16(0).i32(0).i32(0).i32(0).u8(1).u8(1).out);
}

} // namespace

