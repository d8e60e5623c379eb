// The play-sync bodies between the two clients of a network match: their exact bytes, their
// readers, short bodies and the checks of what the peer sends.
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DThrowRoundingInfo.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/MPlaySetter.h"
#include "mechanism/hub/PacketHandler.h"
#include "mechanism/hub/PlaySyncBody.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/RunnerAI.h"
#include "net/PacketRead.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Vark::Mechanism;
using Bytes = std::vector<uint8_t>;
using P = E_PLAYER_POSITION;
using engine::Vector3;

// Puts a full field in place and hands the fielders to the defence manager. Fielder() relies on
// that second step, since it asks the manager and not the hub.
class PlaySyncTest : public mechanism_test::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        MakeField();
        Instance::DEFENSE_MANAGER->SetupDefensePlayer();
    }
    static DPlayer* Fielder(P role) { return Instance::DEFENSE_MANAGER->GetDPlayer(role); }
    static DFieldFormationManager& Formation() { return *Instance::DEFENSE_MANAGER->FIELD_FORMATION_MANAGER(); }
};

// 0.5, 1.0, 1.5 and friends as little-endian singles.
const Bytes kHalf{0x00, 0x00, 0x00, 0x3F}, kOne{0x00, 0x00, 0x80, 0x3F}, kOneHalf{0x00, 0x00, 0xC0, 0x3F},
    kTwo{0x00, 0x00, 0x00, 0x40}, kThree{0x00, 0x00, 0x40, 0x40}, kFour{0x00, 0x00, 0x80, 0x40},
    kTen{0x00, 0x00, 0x20, 0x41}, kTwenty{0x00, 0x00, 0xA0, 0x41}, kMinusTwenty{0x00, 0x00, 0xA0, 0xC1},
    kQuarter{0x00, 0x00, 0x80, 0x3E}, k385{0x00, 0x00, 0x1A, 0x42}, kZero{0, 0, 0, 0};

// Joins the parts in order, so an expected body can be written field by field.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Pins the wire layout byte for byte, because the peer reads fields by position. Numbers are
// little-endian, and the inputs differ wherever possible, so swapped fields show up.
TEST_F(PlaySyncTest, EveryBodyHasItsExactBytes) {
    // Base reach: runner index, base, base again.
    EXPECT_EQ(PlaySyncBody::RunnerBaseReach(P::ePP_RUNNER_2B, MBaseType::Base3), (Bytes{0x02, 0x03, 0x03}));

    // The runner is sent as 1, his index, not as role 11. The position carries all three
    // coordinates, and the target 102 fits in the single byte 0x66.
    const OChangeToBaseInfo run(P::ePP_RUNNER_1B, Vector3(1, 0, 2), runDirection::RunTo2B, 102, 1, 0.5f, 1.5f);
    EXPECT_EQ(PlaySyncBody::RunnerChangeToBase(run),
              Cat({{0x01, 0x02}, kOne, kZero, kTwo, {0x66}, kHalf, kOneHalf}));

    DRunToBaseInfo toBase;
    toBase.Player = Fielder(P::ePP_SS);
    toBase.Base = MBaseType::Base2;
    toBase.StartTime = 0.5f;
    toBase.Time = 1.5f;
    // The heights of 9 must not appear in the body: only x and z are sent for a run along the
    // ground.
    toBase.Start_Pos = Vector3(1, 9, 2);
    toBase.End_Pos = Vector3(3, 9, 4);
    toBase.MoveType = 1;
    EXPECT_EQ(PlaySyncBody::DefenderRunToBase(toBase),
              Cat({{0x06, 0x02}, kHalf, kOneHalf, kOne, kTwo, kThree, kFour, {0x01, 0, 0, 0}}));

    // Times and floats get distinct values to expose a wrong order. Both infos feed one body: the
    // throw comes from the first, while the run-catch flag and the second motion come from the
    // catch.
    DThrowInfo thr;
    thr.Player = Fielder(P::ePP_C);
    thr.TargetPlayer = Fielder(P::ePP_SS);
    thr.TargetBase = MBaseType::Base2;
    thr.TargetPos = Vector3(0, 1, 38.5f);
    thr.Time = 0.5f;
    thr.BallStartTime = 1.0f;
    thr.RealReachTime = 1.5f;
    thr.WaitTime = 0.25f;
    thr.LHAngle = 10.0f;
    thr.Speed = 20.0f;
    thr.throwWide = true;
    thr.OnBaseCatch = true;
    DThrowMotionInfo throwMotion;
    // 258 is 0x0102 and goes out as 02 01 00 00; 65539, 0x10003, further down needs a third byte.
    // Both prove that the motions are sent in 32 bits.
    throwMotion.ParameterValue = 258;
    thr.MotionInfo = &throwMotion;
    DThrowCatchInfo catchInfo;
    catchInfo.RunCatch = true;
    DThrowCatchMotionInfo catchMotion;
    catchMotion.ParameterValue = 65539;
    catchInfo.MotionInfo = &catchMotion;
    // The four single bytes are wide, bound, base catch and run catch. The last byte says whether
    // this is a rounding throw, here 0.
    EXPECT_EQ(PlaySyncBody::DefenderThrow(thr, catchInfo),
              Cat({{0x02, 0x06, 0x02}, kZero, kOne, k385, kHalf, kOne, kOneHalf, kQuarter, kTen, kTwenty,
                   {0x01, 0x00, 0x01, 0x01}, {0x02, 0x01, 0, 0}, {0x03, 0x00, 0x01, 0x00}, {0x00}}));

    // A rounding throw shares the layout of a normal throw. Fields it does not have go out as
    // zeros, 50003 is sent as 53 C3 00 00, and the closing byte is 1.
    DThrowRoundingInfo rounding;
    rounding.throwPlayer = P::ePP_2B;
    rounding.targetPlayer = P::ePP_SS;
    rounding.time = 1.0f;
    rounding.motionParam = 50003;
    EXPECT_EQ(PlaySyncBody::DefenderThrowRounding(rounding),
              Cat({{0x04, 0x06, 0x00}, kZero, kZero, kZero, kOne, kZero, kZero, kZero, kZero, kZero, {0, 0, 0, 0},
                   {0x53, 0xC3, 0, 0}, kZero, {0x01}}));

    // Unlike the runner bodies, a tag carries the runner's full role number, 11 or 0x0B.
    RunnerAI runner;
    runner.SetPlayerRoleOnly(P::ePP_RUNNER_1B);
    DTagInfo tag;
    tag.Player = Fielder(P::ePP_SS);
    tag.Base = MBaseType::Base2;
    tag.TargetRunner = &runner;
    tag.StartTime = 0.5f;
    tag.Time = 1.0f;
    DTagCastMotionInfo tagMotion;
    tagMotion.ParameterValue = 0x12345;
    tag.motionInfo = &tagMotion;
    EXPECT_EQ(PlaySyncBody::DefenderTag(tag, BASE_TAG_TYPE::Base_Tag_Action),
              Cat({{0x06, 0x02, 0x02, 0x0B}, kHalf, kOne, {0x45, 0x23, 0x01, 0x00}}));

    DFieldFormationBehaviour behav;
    behav.Player = Fielder(P::ePP_3B);
    behav.actionType = FIELD_FORMATION_BEHAVIOUR::Cover_To_Base;
    behav.startTime = 0.5f;
    behav.endTime = 1.5f;
    behav.endPos = Vector3(-20, 0, 20);
    // Like the run to a base, this body leaves the height out: two bytes, two times, then x and z.
    EXPECT_EQ(PlaySyncBody::FormationBehav(behav), Cat({{0x05, 0x05}, kHalf, kOneHalf, kMinusTwenty, kTwenty}));
}

// Feeds the readers the layouts fixed by the test above, so writer and reader are checked against
// the same bytes rather than against each other.
TEST_F(PlaySyncTest, ReadersTakeTheWrittenLayoutBack) {
    Net::PacketRead reach(Bytes{0x02, 0x03, 0x03});
    const auto r = PacketHandler::ReadRunnerBaseReach(reach);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->position, P::ePP_RUNNER_2B);
    EXPECT_EQ(r->reachBase, MBaseType::Base3);
    // The base is written twice but read once, so the third byte is left unread.
    EXPECT_EQ(reach.Position(), 2u);

    Net::PacketRead run(Cat({{0x01, 0x02}, kOne, kZero, kTwo, {0x66}, kHalf, kOneHalf}));
    const auto c = PacketHandler::ReadRunnerChangeToBase(run);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->position, P::ePP_RUNNER_1B);
    EXPECT_EQ(c->runState, runDirection::RunTo2B);
    EXPECT_EQ(c->attackPos, Vector3(1, 0, 2));
    EXPECT_EQ(c->targetBase, 102);
    EXPECT_EQ(c->endTime, 1.5f);

    // Differs from the written throw in two bytes: base 7 must be read as Juggle, and the closing
    // 1 must set isRounding.
    Net::PacketRead thr(Cat({{0x02, 0x06, 0x07}, kZero, kOne, k385, kHalf, kOne, kOneHalf, kQuarter, kTen, kTwenty,
                             {0x01, 0x00, 0x01, 0x01}, {0x02, 0x01, 0, 0}, {0x03, 0x00, 0x01, 0x00}, {0x01}}));
    const auto t = PacketHandler::ReadDefenderThrow(thr);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->throwPlayerRole, P::ePP_C);
    EXPECT_EQ(t->throwTargetRole, P::ePP_SS);
    EXPECT_EQ(t->targetBase, MBaseType::Juggle);
    EXPECT_EQ(t->targetPosition, Vector3(0, 1, 38.5f));
    EXPECT_EQ(t->WaitTime, 0.25f);
    EXPECT_EQ(t->fThrowSpeed, 20.0f);
    EXPECT_TRUE(t->bThrowWide && !t->bThrowBound && t->bOnBaseCatch && t->bTargetRunCatch);
    EXPECT_EQ(t->motionParameter, 258);
    EXPECT_EQ(t->catchMotionParameter, 65539);
    EXPECT_TRUE(t->isRounding);

    // The tag's motion is written in 32 bits and read in 16.
    Net::PacketRead tag(Cat({{0x06, 0x02, 0x02, 0x0B}, kHalf, kOne, {0x45, 0x23, 0x01, 0x00}}));
    const auto g = PacketHandler::ReadDefenderTag(tag);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->tagTargetPlayer, P::ePP_RUNNER_1B);
    EXPECT_EQ(g->tagType, BASE_TAG_TYPE::Base_Tag_Action);
    EXPECT_EQ(g->motionParameter, 0x2345);
    // Four bytes, two floats and a 16-bit motion make 4 + 8 + 2 = 14, so 0x12345 arrives as 0x2345
    // and two bytes are left over.
    EXPECT_EQ(tag.Position(), 14u);

    Net::PacketRead formation(Cat({{0x05, 0x05}, kHalf, kOneHalf, kMinusTwenty, kTwenty}));
    const auto f = PacketHandler::ReadDefenderFormationBehav(formation);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->defenseRole, 5);
    EXPECT_EQ(f->actionType, 5);
    EXPECT_EQ(f->posX, -20.0f);
    EXPECT_EQ(f->posZ, 20.0f);
}

// One missing byte must make a reader return nothing, never a record that is half filled.
TEST_F(PlaySyncTest, AShortBodyIsDroppedWhole) {
    struct Case {
        MECHANISM_PACKET_TYPE type;
        // The shortest length the reader accepts, which can be less than what the writer sends: 2
        // against 3 for a base reach.
        size_t full;
    };
    const Case cases[] = {{MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH, 2},
                          {MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE, PlaySyncBody::RunnerChangeToBaseSize},
                          {MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE, PlaySyncBody::DefenderRunToBaseSize},
                          {MECHANISM_PACKET_TYPE::DEFENDER_THROW, 41},
                          {MECHANISM_PACKET_TYPE::DEFENDER_TAG, 14},
                          {MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, PlaySyncBody::FormationBehavSize}};
    for (const Case& c : cases) {
        // Filled with 0x01 so that the bytes present give small ids and finite floats; the length
        // is the thing under test.
        Bytes body(c.full - 1, 0x01);
        Net::PacketRead reader(body);
        std::optional<bool> read;
        // The readers return different record types, so each branch reduces its result to whether
        // a record came back. The default branch serves the formation body.
        switch (c.type) {
        case MECHANISM_PACKET_TYPE::RUNNER_BASE_REACH: read = PacketHandler::ReadRunnerBaseReach(reader).has_value(); break;
        case MECHANISM_PACKET_TYPE::RUNNER_CHANGE_TO_BASE:
            read = PacketHandler::ReadRunnerChangeToBase(reader).has_value();
            break;
        case MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE:
            read = PacketHandler::ReadDefenderRunToBase(reader).has_value();
            break;
        case MECHANISM_PACKET_TYPE::DEFENDER_THROW: read = PacketHandler::ReadDefenderThrow(reader).has_value(); break;
        case MECHANISM_PACKET_TYPE::DEFENDER_TAG: read = PacketHandler::ReadDefenderTag(reader).has_value(); break;
        default: read = PacketHandler::ReadDefenderFormationBehav(reader).has_value(); break;
        }
        EXPECT_FALSE(*read) << engine::EnumName(c.type);
    }
    EXPECT_TRUE(LogContains("body dropped"));
    // Through the handler: a formation body one byte short queues nothing.
    Net::PacketRead reader(Bytes(PlaySyncBody::FormationBehavSize - 1, 0x01));
    PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, reader);
    EXPECT_TRUE(Formation().RecievedPacket.empty());
    // The full body is the counter-check: without it, an empty queue could just mean that the
    // handler never queues anything.
    Net::PacketRead whole(Cat({{0x05, 0x05}, kHalf, kOneHalf, kMinusTwenty, kTwenty}));
    PacketHandler::OnReceive(MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, whole);
    EXPECT_EQ(Formation().RecievedPacket.size(), 1u);
}

// A body can have the right length and still carry values that would upset the play, so the
// records are checked again after reading. Each bad record spoils one thing in an otherwise valid
// one.
TEST_F(PlaySyncTest, PeerValuesThatAreNotFiniteOrOffTheFieldAreRefusedWithALine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto behav = [](uint8_t role, uint8_t kind, float start, float x) {
        EventFormationBehav e;
        e.defenseRole = role;
        e.actionType = kind;
        e.startTime = start;
        // The end follows the start, so a NaN or huge start spoils both times.
        e.endTime = start + 1.0f;
        e.posX = x;
        e.posZ = 10.0f;
        return e;
    };
    struct FormationCase {
        EventFormationBehav record;
        bool valid;
    };
    // Roles must lie in 1 to 9, hence the refusals of 0 and 10. Finite numbers can fail too: a
    // start of 1e6 or an x of 1e4 is out of bounds.
    const FormationCase formations[] = {
        {behav(4, 5, 0.5f, 10.0f), true},  {behav(4, 5, nan, 10.0f), false}, {behav(4, 5, 0.5f, inf), false},
        {behav(4, 5, 1e6f, 10.0f), false}, {behav(4, 5, 0.5f, 1e4f), false}, {behav(0, 5, 0.5f, 10.0f), false},
        {behav(10, 5, 0.5f, 10.0f), false}, {behav(4, 38, 0.5f, 10.0f), false}};
    for (const FormationCase& c : formations) {
        // The queue keeps the accepted records, so the check compares growth, not size.
        const size_t before = Formation().RecievedPacket.size();
        MPlaySetter::OnDefenderFormationBehaviour(c.record);
        EXPECT_EQ(Formation().RecievedPacket.size(), before + (c.valid ? 1 : 0))
            << int(c.record.defenseRole) << " " << int(c.record.actionType) << " " << c.record.startTime;
    }
    EXPECT_TRUE(LogContains("Formation behaviour record refused"));

    EventDefenderThrow good;
    good.throwPlayerRole = P::ePP_C;
    good.throwTargetRole = P::ePP_SS;
    good.targetBase = MBaseType::Base2;
    good.targetPosition = Vector3(0, 1, 38.5f);
    good.fThrowSpeed = 30.0f;
    good.fThrowAngle = 5.0f;
    // The good record has to pass first; otherwise the refusals below would prove nothing about
    // the one field changed in each copy.
    EXPECT_TRUE(MPlaySetter::IsValid(good));
    std::vector<EventDefenderThrow> badThrows(7, good);
    badThrows[0].fThrowSpeed = inf;
    badThrows[1].fThrowAngle = nan;
    badThrows[2].fBallReachTime = nan;
    badThrows[3].targetPosition.x = inf;
    badThrows[4].targetBase = MBaseType::Max;
    badThrows[5].throwTargetRole = P::ePP_BATTER;
    badThrows[6].motionParameter = -1;
    for (size_t i = 0; i < badThrows.size(); ++i) EXPECT_FALSE(MPlaySetter::IsValid(badThrows[i])) << i;

    EventDefenderRunToBase run;
    run.playerRole = P::ePP_SS;
    run.TargetBase = MBaseType::Base2;
    run.fStartTime = 0.5f;
    run.fEndTime = 1.5f;
    EXPECT_TRUE(MPlaySetter::IsValid(run));
    std::vector<EventDefenderRunToBase> badRuns(4, run);
    badRuns[0].fEndTime = nan;
    // Relay is a real base value, but not one that a fielder may be sent to run to.
    badRuns[1].TargetBase = MBaseType::Relay;
    badRuns[2].MoveType = 7;
    badRuns[3].fEndPosZ = -inf;
    for (size_t i = 0; i < badRuns.size(); ++i) EXPECT_FALSE(MPlaySetter::IsValid(badRuns[i])) << i;

    EventDefenderTag tag;
    tag.tagPlayer = P::ePP_SS;
    tag.tagBase = MBaseType::Base2;
    tag.tagType = BASE_TAG_TYPE::Base_Tag_Cast;
    tag.tagTargetPlayer = P::ePP_RUNNER_1B;
    EXPECT_TRUE(MPlaySetter::IsValid(tag));
    std::vector<EventDefenderTag> badTags(3, tag);
    badTags[0].tagType = static_cast<BASE_TAG_TYPE>(9);
    // The target of a tag must be a runner, so another fielder's role is refused.
    badTags[1].tagTargetPlayer = P::ePP_SS;
    badTags[2].endTime = inf;
    for (size_t i = 0; i < badTags.size(); ++i) EXPECT_FALSE(MPlaySetter::IsValid(badTags[i])) << i;

    EventRunnerBaseReach reach;
    reach.position = P::ePP_RUNNER_1B;
    reach.reachBase = static_cast<MBaseType>(9);
    EXPECT_FALSE(MPlaySetter::IsValid(reach));
    EventRunnerChangeToBase change;
    change.position = P::ePP_RUNNER_1B;
    change.attackPos = Vector3(nan, 0, 0);
    EXPECT_FALSE(MPlaySetter::IsValid(change));
    // These throw, run and tag records went only through IsValid, so the check itself writes the
    // lines.
    EXPECT_TRUE(LogContains("Throw record refused"));
    EXPECT_TRUE(LogContains("Run to base record refused"));
    EXPECT_TRUE(LogContains("Tag record refused"));
}

// A refused throw changes nothing: no hold-back either.
TEST_F(PlaySyncTest, ARefusedThrowIsNotHeldBack) {
    EventDefenderThrow bad;
    bad.throwPlayerRole = P::ePP_SS;
    bad.throwTargetRole = P::ePP_1B;
    bad.targetBase = MBaseType::Base1;
    // One NaN start time is enough to refuse the throw.
    bad.fThrowStartTime = std::numeric_limits<float>::quiet_NaN();
    MPlaySetter::OnDefenderThrow(bad);
    EXPECT_TRUE(Instance::DEFENSE_MANAGER->reservePlay.empty());
    // The same record with a finite time is now held back, which shows that the NaN alone kept it
    // out of reservePlay before.
    bad.fThrowStartTime = 0.5f;
    MPlaySetter::OnDefenderThrow(bad);
    EXPECT_EQ(Instance::DEFENSE_MANAGER->reservePlay.size(), 1u);
    EXPECT_TRUE(LogContains("로컬"));
}

} // namespace
