/*
 * Exercises a match player from the moment it is built over a card until it is taken off its
 * actor. Tests build a player from a card, usually bind it with Initialize to an actor in a chosen
 * role, change one input, and compare the result with fixed numbers or with a reference worked out
 * from the tables. State outside the player matters too: Match::Instance::gameMgr, the table
 * singletons, the random generator and the log are shared by the process. So a table is put,
 * destroyed and initialized in that order before it is read, the log is cleared before a message
 * is looked for, and a local game manager is taken out of the global again at the end.
 */
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "figure/PlayerAnimation.h"
#include "figure/PlayerObject.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/records/PlayerRecorder.h"
#include "match/tests/MatchTestTables.h"
#include "model/PitchUseRate.h"
#include "tables/AddBatterTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/AddPitcherTBL.h"
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/DefaultRunnerConstTBL.h"

#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

namespace {

using match_test::MatchTablesTest;
using Type = Vark::Mechanism::ActorAttributeType;

// The ids stand in slot order and the tests count on it: 100001 is Pitch01, 100010 is Pitch03 and
// 100006 is Pitch05.
constexpr int kPitcherCard = 2401001; // pitches 100001, 100009, 100010, 100005, 100006
// The binding test expects this card to bat left-handed.
constexpr int kBatterCard = 2401028;

// Adds a player builder and one recorder to the table fixture. Players made by MakePlayer in the
// same test share that recorder, so a play order set on it holds for all of them.
class MatchPlayerTest : public MatchTablesTest {
protected:
    // With ePP_NONE the player stays unbound, which is enough for reading stats that need no
    // actor. The check is EXPECT and not ASSERT because a fatal assertion returns without a value
    // and so cannot stand in a function that returns the player.
    std::shared_ptr<Match::Player> MakePlayer(int cardTID, E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE) {
        auto player = std::make_shared<Match::Player>(PlayerFactory::BuildNewCard(cardTID), true);
        if (role != E_PLAYER_POSITION::ePP_NONE) {
            EXPECT_TRUE(player->Initialize(false, Actor(role), true));
        }
        // Only the address is handed over, so the recorder has to outlive the player. As a fixture
        // member it does: the test body's local players are released before the fixture is
        // destroyed.
        player->recorder = &recorder;
        return player;
    }
    Match::PlayerRecorder recorder;
};

// Building a player over a card is expected to switch the card's AddInGame layer on, for single
// stats and for the overall, without moving any number yet.
TEST_F(MatchPlayerTest, TheInMatchLayerIsSwitchedOnEmptyAndCountsForTheOverall) {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(kPitcherCard);
    // Read before the player exists, so the later comparison shows that the layer, though now
    // counted, adds nothing while it is empty.
    const int overall = card->overall();
    Match::Player player(card, true);
    ASSERT_NE(card->addStatus(), nullptr);
    EXPECT_EQ(card->addStatus()->Get(PlayerStat::P_Control), 0);
    // Empty applies to the stats only: the layer's first slot already carries the card's pitch id,
    // so a bonus can be matched to its pitch.
    EXPECT_EQ(card->addStatus()->pitchStats[0].pitchTID, 100001);
    EXPECT_TRUE(card->playerStatus->statusFlag().IsActive(PlayerBase::Status::AddInGame));
    EXPECT_TRUE(card->playerStatus->overallFlag().IsActive(PlayerBase::Status::AddInGame));
    EXPECT_EQ(card->overall(), overall);
    EXPECT_EQ(player.cardTID(), kPitcherCard);
    EXPECT_EQ(player.uniqueId(), card->playerTID());
    EXPECT_EQ(player.realOverall(), 99);
    EXPECT_EQ(player.gameMgr, nullptr);
}

// Checks that a match stat is the card's stat plus one flat bonus set by the condition. A card
// stat of 70 is read as 66 at Worst, 71 at Normal and 74 at Best.
TEST_F(MatchPlayerTest, ConditionAddsItsBonusToEveryStatAndPitchStat) {
    struct Case {
        ConditionState state;
        float bonus;
    };
    for (const Case& c : {Case{ConditionState::Worst, -4}, Case{ConditionState::Normal, 1}, Case{ConditionState::Best, 4}}) {
        std::shared_ptr<Match::Player> player = MakePlayer(kPitcherCard, E_PLAYER_POSITION::ePP_SS);
        // The condition changes after MakePlayer has already bound the player, so the bonus has to
        // follow the card's present condition and not the one seen at binding.
        player->playerBase->SetCondition(c.state);
        const Match::PlayerAttribute& attribute = *player->playerAttribute;
        for (PlayerStat stat : {PlayerStat::B_Contact, PlayerStat::P_Control, PlayerStat::P_Mental})
            EXPECT_FLOAT_EQ(attribute.GetStat(stat), player->playerBase->GetStat(stat) + c.bonus) << c.bonus;
        for (PitchStatType type : {PitchStatType::Control, PitchStatType::Velocity_Max})
            EXPECT_FLOAT_EQ(attribute.GetPitchStat(100009, type), player->playerBase->GetPitchStat(100009, type) + c.bonus);
    }
    // No role is given here: the Max sentinel must read as 0, with no condition bonus added, even
    // on a player without an actor.
    std::shared_ptr<Match::Player> player = MakePlayer(kPitcherCard);
    EXPECT_FLOAT_EQ(player->playerAttribute->GetStat(PlayerStat::Max), 0.0f);
    EXPECT_FLOAT_EQ(player->playerAttribute->GetPitchStat(100001, PitchStatType::Max), 0.0f);

    // Writes the raw field to get a state that is none of the named ones. The expected answer is a
    // bonus of 0 and a log line naming the state, not a failure.
    player->playerBase->condition->state = 7;
    // Cleared first so that the message found below can only come from the call that follows.
    engine::Log::Clear();
    EXPECT_FLOAT_EQ(player->playerAttribute->GetConditionStatValue(), 0.0f);
    EXPECT_TRUE(LogContains("[PlayerAttribute] : 7. 0"));
}

// Fixes which edge of a stamina band is included. Band n starts when the remaining stamina is at
// or below area n, and takes 20 + n from control, n from stuff and 10 + n from movement. With 89
// used, 11 remain, which is within 20 but not within 10, so band 4 applies: 24, 4 and 14.
TEST_F(MatchPlayerTest, StaminaPenaltyBandsByRemainingStamina) {
    struct Case {
        float used;
        float control, stuff, movement;
    };
    // Remaining = 100 - used; areas 50, 40, 30, 20, 10.
    const Case cases[] = {
        {49.0f, 0, 0, 0},    // 51 left: above the first area
        {50.0f, 21, 1, 11},  // exactly the first area
        {60.0f, 22, 2, 12},  // 40: the second area's top
        {65.0f, 22, 2, 12},  // 35
        {89.0f, 24, 4, 14},  // 11
        {90.0f, 25, 5, 15},  // exactly the fifth area
        {100.0f, 25, 5, 15}, // none left
    };
    for (const Case& c : cases) {
        std::shared_ptr<Match::Player> pitcher = MakePlayer(kPitcherCard, E_PLAYER_POSITION::ePP_P);
        // The total is written directly, so the bands are tested apart from what single pitches
        // cost.
        pitcher->useStaminaTotal = c.used;
        const Match::PlayerAttribute& attribute = *pitcher->playerAttribute;
        EXPECT_FLOAT_EQ(attribute.GetReduceStatByStamina(PitchStatType::Control), c.control) << c.used;
        EXPECT_FLOAT_EQ(attribute.GetReduceStatByStamina(PitchStatType::Stuff), c.stuff) << c.used;
        EXPECT_FLOAT_EQ(attribute.GetReduceStatByStamina(PitchStatType::Movement), c.movement) << c.used;
        // Velocity is expected to stay whole however tired the pitcher is.
        EXPECT_FLOAT_EQ(attribute.GetReduceStatByStamina(PitchStatType::Velocity_Avg), 0.0f);
        // The + 1 equals the bonus of the Normal condition, as no other condition is set on this
        // card. With 60 used, the expected control is the card's value + 1 - 22.
        EXPECT_FLOAT_EQ(attribute.GetPitchStat(100001, PitchStatType::Control),
                        pitcher->playerBase->GetPitchStat(100001, PitchStatType::Control) + 1 - c.control);
    }
    // A fielder who pitched earlier carries no penalty.
    std::shared_ptr<Match::Player> fielder = MakePlayer(kPitcherCard, E_PLAYER_POSITION::ePP_RF);
    fielder->useStaminaTotal = 100.0f;
    EXPECT_FLOAT_EQ(fielder->playerAttribute->GetReduceStatByStamina(PitchStatType::Control), 0.0f);
}

// Follows one pitcher through both forms of IncPitchCount: a positive count charges that many
// average pitches, while 0 charges the pitch now held in the game manager's pitchInfo. The checks
// build on each other, so the running count and the stamina spent carry over from one block to the
// next.
TEST_F(MatchPlayerTest, PitchCountAndStaminaCostOfPitches) {
    Match::GameManager gm;
    // The global points at a local object, so the last line of the test sets it back to null
    // before gm goes out of scope.
    Match::Instance::gameMgr = &gm;
    // Built by hand because MakePlayer fixes the last argument of the constructor and of
    // Initialize to true, and here both are false.
    std::shared_ptr<Match::Player> starter = std::make_shared<Match::Player>(PlayerFactory::BuildNewCard(kPitcherCard), false);
    ASSERT_TRUE(starter->Initialize(false, Actor(E_PLAYER_POSITION::ePP_P), false));
    starter->recorder = &recorder;
    // A play order of 1 selects the starter's cost rows. SetGamePlay(2) further down moves the
    // same pitcher to the reliever's.
    recorder.pitcherRecord.SetGamePlay(1);
    const float phys = starter->playerAttribute->GetStat(PlayerStat::P_Physical) / 100.0f;
    // hi is the cost of the fastest pitch and lo that of the slowest, and both fall as the
    // physical stat rises. A stat of 60 gives phys 0.6, hi 1.4 and lo 0.7, so a middle pitch costs
    // 1.05 and three of them 3.15.
    const float hi = 2.0f - phys;
    const float lo = 1.0f - 0.5f * phys;

    // Three pitches at once cost three middle pitches, whatever the current pitch.
    gm.gameInfo->pitchInfo.pitchTID = 424242;
    starter->IncPitchCount(3);
    EXPECT_EQ(starter->pitchCount, 3);
    EXPECT_FLOAT_EQ(starter->useStaminaInGame, 3 * (lo + hi) / 2);
    // The count is kept in two places, on the player and in the recorder's pitcher record, and
    // IncPitchCount must advance both.
    EXPECT_EQ(recorder.pitcherRecord.pitchCount, 3);

    // A real pitch costs by its speed's place between the slowest and fastest.
    gm.gameInfo->pitchInfo.pitchTID = 100009;
    gm.gameInfo->pitchInfo.ballSpeedRatio = 0.25f;
    // A count of 0 still adds one pitch: the total goes from 3 to 4. At a ratio of 0.25 and the
    // stat of 60 from above it costs 0.7 + 0.7 * 0.25 = 0.875.
    starter->IncPitchCount(0);
    EXPECT_EQ(starter->pitchCount, 4);
    EXPECT_FLOAT_EQ(starter->useStaminaInGame, 3 * (lo + hi) / 2 + lo + (hi - lo) * 0.25f);
    // 100009 is the card's second pitch. Its use count is 1, so the batch of three charged earlier
    // was not credited to it.
    EXPECT_EQ(starter->pitchUseRate->GetPitchUseCount(PitchType::Pitch02), 1);
    gm.gameInfo->pitchInfo.ballSpeedRatio = 7.0f; // clamped to the fastest
    // Taken just before the call so that the difference below is the cost of this one pitch.
    const float before = starter->useStaminaInGame;
    starter->IncPitchCount(0);
    EXPECT_FLOAT_EQ(starter->useStaminaInGame - before, hi);

    // A pitch without a trajectory costs nothing and does not count.
    gm.gameInfo->pitchInfo.pitchTID = 424242;
    const float spent = starter->useStaminaInGame;
    starter->IncPitchCount(0);
    EXPECT_EQ(starter->pitchCount, 5);
    EXPECT_FLOAT_EQ(starter->useStaminaInGame, spent);

    // A reliever pays his own rows; the total stops at the maximum.
    recorder.pitcherRecord.SetGamePlay(2);
    // Only the in-game sum is zeroed, which leaves the cost of one relief pitch to compare. With
    // phys 0.6 that is (1.4 + 2.4) / 2 = 1.9.
    starter->useStaminaInGame = 0.0f;
    starter->IncPitchCount(1);
    EXPECT_FLOAT_EQ(starter->useStaminaInGame, ((2.0f - phys) + (3.0f - phys)) / 2);
    // Far more than a pitcher has: at 1.9 each, 400 pitches would cost 760, yet the total must
    // stop at 100 and the remaining rate at 0.
    starter->IncPitchCount(400);
    EXPECT_FLOAT_EQ(starter->useStaminaTotal, 100.0f);
    EXPECT_FLOAT_EQ(starter->remainStaminaRate(), 0.0f);
    Match::Instance::gameMgr = nullptr;
}

// Checks the batch cost against the table rows themselves and not against numbers written into the
// test, for several play orders and counts.
TEST_F(MatchPlayerTest, PitchCostMatchesTheStatLerpOfEachRow) {
    Match::GameManager gm;
    Match::Instance::gameMgr = &gm;
    // This id has no trajectory, which does not matter here because the counts below are positive
    // and such a batch ignores the current pitch.
    gm.gameInfo->pitchInfo.pitchTID = 424242;
    using A = AddPitcherData;
    // One play order and batch size, with the four rows it should use: the cost of the fastest
    // (hi) and slowest (lo) pitch, each at the lowest and highest stat.
    struct Case {
        int order;
        int count;
        A hiMin, hiMax, loMin, loMax;
    };
    const A spHi[] = {A::Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX, A::Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX};
    const A spLo[] = {A::Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN, A::Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN};
    const A rpHi[] = {A::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX,
                      A::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX};
    const A rpLo[] = {A::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN,
                      A::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN};
    // Only order 1 is a starter. Orders 2 and 3 use the relief rows, and so does 0.
    const Case cases[] = {
        {1, 1, spHi[0], spHi[1], spLo[0], spLo[1]}, {1, 4, spHi[0], spHi[1], spLo[0], spLo[1]},
        {2, 1, rpHi[0], rpHi[1], rpLo[0], rpLo[1]}, {3, 6, rpHi[0], rpHi[1], rpLo[0], rpLo[1]},
        {0, 2, rpHi[0], rpHi[1], rpLo[0], rpLo[1]},
    };
    for (const Case& c : cases) {
        // A new pitcher for each case starts with nothing spent, so useStaminaInGame afterwards is
        // the cost of this batch alone.
        std::shared_ptr<Match::Player> pitcher =
            std::make_shared<Match::Player>(PlayerFactory::BuildNewCard(kPitcherCard), false);
        ASSERT_TRUE(pitcher->Initialize(false, Actor(E_PLAYER_POSITION::ePP_P), false));
        pitcher->recorder = &recorder;
        recorder.pitcherRecord.SetGamePlay(c.order);
        // The stat is passed on as it is, not divided by 100, because LerpByStat does the scaling
        // itself.
        const float phys = pitcher->playerAttribute->GetStat(PlayerStat::P_Physical);
        const float hi = Match::MatchUtility::LerpByStat(AddPitcherTBL::GetData(c.hiMin), AddPitcherTBL::GetData(c.hiMax), phys);
        const float lo = Match::MatchUtility::LerpByStat(AddPitcherTBL::GetData(c.loMin), AddPitcherTBL::GetData(c.loMax), phys);
        // The comparison that follows is exact, so the order of the arithmetic is part of the
        // rule: interpolate each bound by the stat, take the middle, then multiply by the count.
        // Adding the pitches up one at a time could differ in the last bit.
        pitcher->IncPitchCount(c.count);
        // Bit for bit the same single-precision steps.
        EXPECT_EQ(pitcher->useStaminaInGame, engine::Math::Lerp(lo, hi, 0.5f) * static_cast<float>(c.count))
            << c.order << " " << c.count;
    }
    Match::Instance::gameMgr = nullptr;
}

// The bounds kept from a pitcher's last pitches equal a fresh reading after every change: the
// other side's pitcher, a reliever, and a reload of either table the bounds read.
TEST_F(MatchPlayerTest, KeptPitchCostEqualsAFreshReading) {
    Match::GameManager gm;
    Match::Instance::gameMgr = &gm;
    gm.gameInfo->pitchInfo.pitchTID = 424242;
    using A = AddPitcherData;
    // One recorder for each pitcher, so that setting the play order of one leaves the other's
    // alone.
    Match::PlayerRecorder recorders[2];
    std::shared_ptr<Match::Player> pitchers[2];
    for (int i = 0; i < 2; ++i) {
        pitchers[i] = std::make_shared<Match::Player>(PlayerFactory::BuildNewCard(kPitcherCard), false);
        ASSERT_TRUE(pitchers[i]->Initialize(false, Actor(E_PLAYER_POSITION::ePP_P), false));
        pitchers[i]->recorder = &recorders[i];
    }
    // The table that is loaded again just before the step's pitches, if there is one.
    enum class Reload { None, AddPitcher, StatLimits };
    struct Step {
        int pitcher;
        int order;
        int count;
        Reload reload;
    };
    // The order of the steps is the test. Repeating a pitcher allows kept bounds to be used again,
    // switching between the two must not mix them up, and step 4 turns pitcher 1 from starter to
    // reliever. After each reload pitcher 0 throws first and pitcher 1 next, so both have to
    // notice the same reload. Steps count from 0, as in the failure message.
    const Step steps[] = {
        {0, 1, 2, Reload::None},       {0, 1, 3, Reload::None},     {1, 1, 1, Reload::None},
        {0, 1, 1, Reload::None},       {1, 2, 4, Reload::None},     {1, 2, 1, Reload::None},
        {0, 1, 2, Reload::AddPitcher}, {1, 2, 2, Reload::None},     {0, 1, 1, Reload::StatLimits},
        {1, 2, 3, Reload::None},       {0, 3, 1, Reload::None},
    };
    for (size_t n = 0; n < std::size(steps); ++n) {
        const Step& step = steps[n];
        if (step.reload == Reload::AddPitcher) {
            PutTable("AddPitcher", match_test::Values({{48, 4}, {49, 3}, {50, 1.5f}, {51, 0.25f}, {52, 5},
                                                       {53, 3}, {54, 2.5f}, {55, 0.75f}},
                                                      56));
            // PutTable supplies the new rows, and Destroy followed by Initialize makes the
            // singleton load them, so the three calls must keep this order.
            AddPitcherTBL::Inst().Destroy();
            ASSERT_TRUE(AddPitcherTBL::Inst().Initialize());
        } else if (step.reload == Reload::StatLimits) {
            // AddPitcher stays as it is here. A pitcher who watched only that table would go on
            // using old bounds and miss the expected cost.
            PutTable("DefaultCommon", match_test::Values({{0, 80}, {1, 20}}, 36));
            DefaultCommonTBL::Inst().Destroy();
            ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
        }
        Match::Player& pitcher = *pitchers[step.pitcher];
        recorders[step.pitcher].pitcherRecord.SetGamePlay(static_cast<uint8_t>(step.order));
        const bool starter = step.order == 1;
        const float phys = pitcher.playerAttribute->GetStat(PlayerStat::P_Physical);
        // Looks the row up at the time of the call, so the expected bounds come from the tables as
        // they stand after this step's reload.
        auto row = [](A kind) { return AddPitcherTBL::GetData(kind); };
        const float hi = starter ? Match::MatchUtility::LerpByStat(row(A::Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX),
                                                                   row(A::Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX), phys)
                                 : Match::MatchUtility::LerpByStat(row(A::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX),
                                                                   row(A::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX), phys);
        const float lo = starter ? Match::MatchUtility::LerpByStat(row(A::Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN),
                                                                   row(A::Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN), phys)
                                 : Match::MatchUtility::LerpByStat(row(A::Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN),
                                                                   row(A::Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN), phys);
        // The pitchers live through all the steps, so the sum is cleared to leave the cost of this
        // step alone.
        pitcher.useStaminaInGame = 0.0f;
        pitcher.IncPitchCount(step.count);
        EXPECT_EQ(pitcher.useStaminaInGame, engine::Math::Lerp(lo, hi, 0.5f) * static_cast<float>(step.count)) << "step " << n;
    }
    Match::Instance::gameMgr = nullptr;
}

// Covers both ends of a weighted draw: no weight at all, where a fixed default is expected, and a
// single weight, which must win every time. In the second row the 5 is the ninth value after the
// card id and belongs to course 8, and the 7 is the third of the last five and belongs to Pitch03.
TEST_F(MatchPlayerTest, WeightedPitchAndCourseDraws) {
    // Weights of every course and pitch 0, then only the third pitch and the lower-right course.
    PutTable("PlayerReportPitcher", engine::Format("{0},0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                                                   "2401002,0,0,0,0,0,0,0,0,5,0,0,0,0,0,0,7,0,0\n",
                                                   kPitcherCard));
    PlayerReportPitcherTBL::Inst().Destroy();
    ASSERT_TRUE(PlayerReportPitcherTBL::Inst().Initialize());
    // A fixed seed makes the draws, and so any failure, repeatable.
    engine::Random::InitState(7);

    std::shared_ptr<Match::Player> flat = MakePlayer(kPitcherCard, E_PLAYER_POSITION::ePP_P);
    std::shared_ptr<Match::Player> picky = MakePlayer(2401002, E_PLAYER_POSITION::ePP_P);
    // A wrong draw could hit the expected answer once by luck, so it is repeated. Without weights
    // the answers are the card's first pitch and course 4, the middle one.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(flat->playerAttribute->GetRandomPitchTID(), 100001);
        EXPECT_EQ(flat->playerAttribute->GetRandomPitchCourse(), 4);
        EXPECT_EQ(picky->playerAttribute->GetRandomPitchType(), PitchType::Pitch03);
        EXPECT_EQ(picky->playerAttribute->GetRandomPitchCourse(), 8);
    }

    // Targets lie in their ninth of the zone: 0.6 wide, 0.9 high, from 0.5 up.
    Match::MatchUtility::CalcStrikeZone();
    // The zone runs from -0.3 to 0.3 across and from 0.5 to 1.4 up, so a ninth is 0.2 by 0.3.
    // Course 4 is the middle, from -0.1 to 0.1 and 0.8 to 1.1; course 8 starts at 0.1 across and
    // lies between 0.5 and 0.8. These bounds rest on CalcStrikeZone having run first.
    for (int i = 0; i < 20; ++i) {
        engine::Vector2 middle = flat->playerAttribute->GetRandomPitchPos(true);
        EXPECT_GE(middle.x, -0.1f);
        EXPECT_LE(middle.x, 0.1f);
        EXPECT_GE(middle.y, 0.8f);
        EXPECT_LE(middle.y, 1.1f);
        engine::Vector2 low = picky->playerAttribute->GetRandomPitchPos(false);
        EXPECT_GE(low.x, 0.1f);
        EXPECT_LE(low.y, 0.8f);
        EXPECT_GE(low.y, 0.5f);
    }
}

// Looks pitches up by slot and by id. A miss has its own neutral answer in each direction: id 0
// for the slot Max, the slot Max for id 0, and null where a pitch is asked for.
TEST_F(MatchPlayerTest, PitchSlotLookups) {
    std::shared_ptr<Match::Player> pitcher = MakePlayer(kPitcherCard, E_PLAYER_POSITION::ePP_P);
    const Match::PlayerAttribute& attribute = *pitcher->playerAttribute;
    EXPECT_EQ(attribute.GetPitchTID(PitchType::Pitch05), 100006);
    EXPECT_EQ(attribute.GetPitchTID(PitchType::Max), 0);
    EXPECT_EQ(attribute.GetPitchTypeByID(100010), PitchType::Pitch03);
    EXPECT_EQ(attribute.GetPitchTypeByID(0), PitchType::Max);
    EXPECT_EQ(attribute.GetFirstPitchTID(), 100001);
    EXPECT_EQ(attribute.GetPitch(PitchType::Max), nullptr);
    ASSERT_NE(attribute.GetPitch(100005), nullptr);
    // 100005 is the fourth pitch on the card, hence index 3.
    EXPECT_EQ(attribute.GetPitch(100005)->stats, pitcher->playerAttribute->PitchStat()[3].stats);
    engine::Log::Clear();
    // This id is not on the card. Unlike the ids above it has to leave a log line as well as
    // return null.
    EXPECT_EQ(attribute.GetPitch(100002), nullptr);
    EXPECT_TRUE(LogContains("Not Exist Pitch : 100002"));

    // The use rate is built here directly from the player. The four-pitch card below is checked
    // through the one its player already holds after binding.
    PlayerPitchUseRate use(*pitcher);
    EXPECT_EQ(use.pitchData.size(), 5u);
    // A card with four pitches gets four entries.
    std::shared_ptr<Match::Player> four = MakePlayer(2401002, E_PLAYER_POSITION::ePP_P);
    EXPECT_EQ(four->pitchUseRate->pitchData.size(), 4u);
    EXPECT_EQ(four->playerAttribute->GetFirstPitchType(), PitchType::Pitch01);
}

// Binds players to three kinds of actor: none, one without a model, and one with a full figure. It
// then checks what the player and the actor hold of each other, before and after Destroy.
TEST_F(MatchPlayerTest, BindingToHeadlessAndModelledActors) {
    Match::Player player(PlayerFactory::BuildNewCard(kBatterCard), true);
    // A null actor is refused with false and leaves the player without a role, so the same player
    // can be bound properly afterwards.
    EXPECT_FALSE(player.Initialize(true, nullptr, true));
    EXPECT_EQ(player.actorPosition(), E_PLAYER_POSITION::ePP_NONE);
    EXPECT_FALSE(player.isBatter());

    auto headless = Actor(E_PLAYER_POSITION::ePP_BATTER);
    EXPECT_TRUE(player.Initialize(true, headless, true));
    EXPECT_EQ(player.playerObject, nullptr);
    EXPECT_TRUE(player.isBatter());
    EXPECT_TRUE(player.isLeftHand);
    ASSERT_NE(player.pitchUseRate, nullptr);
    // There is no figure to take a hand position from, so a fixed point is expected.
    EXPECT_EQ(player.GetPitchHandPos(), engine::Vector3(0.0f, 1.7f, 18.44f));
    EXPECT_FALSE(player.isActorSetupDone());
    // The runner is put on the actor after binding and given its role before SetupActorBatter,
    // which must make it the one GetRunner finds. The actor still owns it; the lookup returns a
    // plain pointer.
    headless->aiRunner = std::make_unique<Vark::Mechanism::RunnerAI>();
    headless->aiRunner->SetPlayerRoleOnly(E_PLAYER_POSITION::ePP_BATTER);
    player.SetupActorBatter();
    EXPECT_EQ(Vark::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER), headless->aiRunner.get());

    // With a model the figure is dressed once and handed to the actor with the setter adopted.
    Match::Player fielder(PlayerFactory::BuildNewCard(kPitcherCard), true);
    // Set before Initialize because the figure is dressed during that call, and the uniform is
    // checked on the player object right after it.
    fielder.uniformTID = 7110010;
    // The model, the figure and the animation setter are all put on the actor before Initialize,
    // which builds the player object from them.
    auto modelled = Actor(E_PLAYER_POSITION::ePP_CF);
    modelled->model = std::make_unique<Vark::Mechanism::ActorObject>();
    // A figure with a ground shadow and the pelvis marker it follows.
    engine::Ref<engine::Object> figure = engine::Object::Create("figure");
    // The name matters, since the shadow is looked up as a child called ShadowPlane.
    engine::Object::Create("ShadowPlane")->SetParent(figure, false);
    modelled->model->sceneObject = figure;
    modelled->model->footStep_byPelvis = engine::Object::Create("pelvis");
    modelled->model->footStep_byPelvis->SetParent(figure, false);
    modelled->actorAnim = std::make_unique<Vark::Mechanism::ActorAnimation>();
    auto animation = std::make_shared<PlayerAnimation>();
    modelled->actorAnim->setter = animation;
    ASSERT_TRUE(fielder.Initialize(false, modelled, false));
    ASSERT_NE(fielder.playerObject, nullptr);
    EXPECT_EQ(fielder.playerAnimation, animation);
    // The actor holds only a plain pointer to an object the player owns, which is why Destroy has
    // to clear it later.
    EXPECT_EQ(modelled->actorGraphic, fielder.playerObject.get());
    EXPECT_EQ(fielder.playerObject->cardTID, kPitcherCard);
    EXPECT_EQ(fielder.playerObject->uniformTID, 7110010);
    EXPECT_EQ(fielder.playerObject->role, E_PLAYER_POSITION::ePP_CF);
    engine::Ref<engine::Transform> shadow = figure->FindChild("ShadowPlane")->transform();
    // Moves the pelvis without moving the shadow. In centre field LateUpdate leaves the shadow at
    // the origin; once the role is a runner it takes x 3 and z 4 from the pelvis but keeps its own
    // height of 0.005.
    modelled->model->footStep_byPelvis->transform()->SetPosition(engine::Vector3(3, 1, 4));
    fielder.LateUpdate(); // a fielder's foot marks stay
    EXPECT_EQ(shadow->position(), engine::Vector3(0, 0.005f, 0));
    fielder.SetActorPosition(E_PLAYER_POSITION::ePP_RUNNER_1B);
    fielder.LateUpdate();
    EXPECT_EQ(shadow->position(), engine::Vector3(3, 0.005f, 4));

    // The actor outlives the binding, so its pointer must be null afterwards. The player's own
    // getters have to go on answering without a card, with 0, Max, false or null.
    fielder.Destroy();
    EXPECT_EQ(modelled->actorGraphic, nullptr);
    EXPECT_EQ(fielder.cardTID(), 0);
    EXPECT_EQ(fielder.position(), PlayerPosition::Max);
    EXPECT_FALSE(fielder.isChangable());
    EXPECT_EQ(fielder.pitcherRec(), nullptr);
}

// Checks which player stat feeds which actor value: contact for chasing, running for the runner's
// values, defense for fielding and throw for throwing. Expected values come from the same
// derivation, run on a separate attribute table.
TEST_F(MatchPlayerTest, AttributeRatiosWrittenIntoTheActor) {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(kBatterCard);
    // The position and order slot are set on the card before the player is built, and the player
    // must report them at the end.
    card->batterPosition = PlayerPosition::SS;
    card->batterIndex = 4;
    Match::Player player(card, true);
    auto actor = Actor(E_PLAYER_POSITION::ePP_SS);
    ASSERT_TRUE(player.Initialize(false, actor, true));
    const Vark::Mechanism::ActorAttribute& table = *actor->actorAttrib;
    // The 1 is the Normal condition bonus, so a card stat of 70 becomes the ratio 0.71.
    auto ratio = [&player](PlayerStat stat) { return (player.playerBase->GetStat(stat) + 1) / 100.0f; };
    // The value the mechanics derive from a ratio, with the same aptitudes and safe speeds.
    Vark::Mechanism::ActorAttribute reference;
    // Some values are derived with the help of others already in the table, so the aptitudes and
    // safe speeds go in before derived is first called. An aptitude is stored as a fraction: 40
    // becomes 0.4.
    reference.SetPositionStat(Type::D_Position, card->GetPositionStat(PlayerPosition::SS) * 0.01f);
    reference.SetPositionStat(Type::C_Position, card->GetPositionStat(PlayerPosition::C) * 0.01f);
    reference.SetAttrib(Type::Safe_Zone_Speed, ratio(PlayerStat::B_Defense));
    reference.SetAttrib(Type::Safe_Zone_Start_Speed, ratio(PlayerStat::B_Defense));
    auto derived = [&reference](Type type, float r) { return reference.CalcAttributeStat(type, r); };

    EXPECT_FLOAT_EQ(table.GetAttrib(Type::B_ChaseAccelRate), derived(Type::B_ChaseAccelRate, ratio(PlayerStat::B_Contact)));
    for (Type type : {Type::R_Default_Speed, Type::R_AddRun_Giveup, Type::R_AddStat_Steal_DelayTime})
        EXPECT_FLOAT_EQ(table.GetAttrib(type), derived(type, ratio(PlayerStat::B_Running)));
    EXPECT_FLOAT_EQ(table.GetAttrib(Type::R_Default_LeadDistance), 0.0f);
    for (Type type : {Type::Safe_Zone_Speed, Type::Tough_Zone_Speed, Type::Fence_Play_Delay,
                      Type::EasyCatch_Fumble_Probability, Type::Catcher_Block_Probability})
        EXPECT_FLOAT_EQ(table.GetAttrib(type), derived(type, ratio(PlayerStat::B_Defense)));
    for (Type type : {Type::Throw_Speed_Deviation, Type::Throw_Wide_Probability, Type::Throw_Juggle_Probability,
                      Type::Base_Throw_Speed_KPH})
        EXPECT_FLOAT_EQ(table.GetAttrib(type), derived(type, ratio(PlayerStat::B_Throw)));
    EXPECT_FLOAT_EQ(table.GetAttrib(Type::D_Position), card->GetPositionStat(PlayerPosition::SS) * 0.01f);
    EXPECT_FLOAT_EQ(table.GetAttrib(Type::C_Position), card->GetPositionStat(PlayerPosition::C) * 0.01f);
    // This delay follows the catcher aptitude and not a stat, so the stored fraction itself is the
    // ratio passed in.
    EXPECT_FLOAT_EQ(table.GetAttrib(Type::Catcher_Steal_Throw_Delay),
                    derived(Type::Catcher_Steal_Throw_Delay, table.GetAttrib(Type::C_Position)));
    EXPECT_TRUE(table.IsDefenseRefresh);
    EXPECT_EQ(player.position(), PlayerPosition::SS);
    EXPECT_EQ(player.slotIndex(), 4);
}

// The actor's values are worked out again only when what they come from changes; what a player
// keeps must always equal what a player seeing the card for the first time works out.
TEST_F(MatchPlayerTest, KeptAttributeValuesEqualAFreshRefresh) {
    // Play tuning rows that differ from row to row, with the first row scaled by `first`.
    auto putPlayTables = [](float first) {
        // Row i holds 1 + step * i, except that row 0 is `first`. With a step of 0.05, row 2 is
        // 1.1. Calling again with 3 therefore changes row 0 of each table and nothing else.
        auto rows = [first](int count, float step) {
            std::map<int, float> values;
            for (int i = 0; i < count; ++i) values[i] = (i == 0 ? first : 1.0f) + step * static_cast<float>(i);
            return match_test::Values(values, count);
        };
        PutTable("DefaultDefender", rows(static_cast<int>(DefaultDefenderData::Max), 0.05f));
        PutTable("AddDefender", rows(static_cast<int>(AddDefenderData::Max), 0.03f));
        PutTable("DefaultRunner", rows(static_cast<int>(DefaultRunnerConstType::total), 0.2f));
        PutTable("AddRunner", rows(static_cast<int>(AddRunnerConstType::total), 0.1f));
        PutTable("DefaultBatter", rows(static_cast<int>(DefaultBatterData::Max), 0.01f));
        PutTable("AddBatter", rows(static_cast<int>(AddBatterData::Max), 0.02f));
        // The six tables are loaded again only after all their rows are in place.
        for (ITable* table : std::initializer_list<ITable*>{&DefaultDefenderTBL::Inst(), &AddDefenderTBL::Inst(),
                                                            &DefaultRunnerConstTBL::Inst(), &AddRunnerConstTBL::Inst(),
                                                            &DefaultBatterTBL::Inst(), &AddBatterTBL::Inst()}) {
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
    };
    // Has to come before the player is bound, because binding already works out the actor's values
    // from these tables.
    putPlayTables(1.0f);

    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(kPitcherCard);
    card->batterPosition = PlayerPosition::SS;
    card->batterIndex = 4;
    // The two aptitudes differ, so that the later move from shortstop to catcher shows in the
    // actor's values.
    std::array<int, 13> aptitude{};
    aptitude[static_cast<size_t>(PlayerPosition::SS)] = 40;
    aptitude[static_cast<size_t>(PlayerPosition::C)] = 80;
    card->SetPositionStat(aptitude);
    // This one player lives through all the steps and may keep earlier results; a fresh player is
    // set beside it after each step.
    Match::Player kept(card, true);
    ASSERT_TRUE(kept.Initialize(false, Actor(E_PLAYER_POSITION::ePP_SS), true));

    struct Step {
        const char* name;
        std::function<void()> change;
        // The actor's values differ from those before the change.
        bool movesValues;
    };
    // The changes pile up, as no step undoes the one before; only the last takes the first bonus
    // away again. A false entry still tests something: a raised pitch must reach the pitch slots
    // though the actor's values stay, and a new actor must be given the full set of values though
    // nothing about the card has changed.
    const Step steps[] = {
        {"nothing changed", [] {}, false},
        {"a bonus layer raises running",
         [&] { card->AddPlayerAddStat(PlayerBase::StatusCategory::LevelUp, PlayerStat::B_Running, 15); }, true},
        {"the in-match layer lowers defence", [&] { card->addStatus()->Add(PlayerStat::B_Defense, -20); }, true},
        {"the in-match layer raises a pitch",
         [&] { card->addStatus()->Add(PitchType::Pitch02, PitchStatType::Control, 7); }, false},
        {"the condition turns best", [&] { card->SetCondition(ConditionState::Best); }, true},
        {"the player moves to catcher", [&] { kept.batterPos(PlayerPosition::C); }, true},
        {"another actor takes the player", [&] { kept.Initialize(false, Actor(E_PLAYER_POSITION::ePP_C), true); }, false},
        {"the play tables are loaded again", [&] { putPlayTables(3.0f); }, true},
        {"a bonus layer is cleared", [&] { card->ClearPlayerAddStat(PlayerBase::StatusCategory::LevelUp); }, true},
    };
    // A copy, because the actor's own table is overwritten in later steps and is replaced by
    // another actor's in one of them.
    std::array<float, 49> before = kept.actor->actorAttrib->values();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // The refresh comes after the change, and it has to find out by itself whether anything it
        // depends on is different.
        kept.playerAttribute->RefreshAttributes();

        // A new player on the same card and slots, bound to a new actor in the same role.
        Match::Player fresh(card, true);
        // Copied before Initialize so that the fresh player is worked out for the same position,
        // also after the kept player has moved to catcher.
        fresh.lineupData->batter_pos = kept.lineupData->batter_pos;
        ASSERT_TRUE(fresh.Initialize(false, Actor(kept.actorPosition()), true));
        // Fetched anew in each step, since the kept player may by now be bound to another actor
        // with its own table.
        const Vark::Mechanism::ActorAttribute& got = *kept.actor->actorAttrib;
        const Vark::Mechanism::ActorAttribute& want = *fresh.actor->actorAttrib;
        // Compared exactly and one by one, so that a failure names the attribute that was left
        // stale.
        for (int type = 0; type < static_cast<int>(Type::Max); ++type)
            EXPECT_EQ(got.values()[static_cast<size_t>(type)], want.values()[static_cast<size_t>(type)])
                << engine::EnumName(static_cast<Type>(type));
        EXPECT_EQ(got.IsDefenseRefresh, want.IsDefenseRefresh);
        for (size_t slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(kept.playerAttribute->PitchStat()[slot].pitchTID, fresh.playerAttribute->PitchStat()[slot].pitchTID);
            EXPECT_EQ(kept.playerAttribute->PitchStat()[slot].stats, fresh.playerAttribute->PitchStat()[slot].stats);
        }
        for (int stat = 0; stat < 10; ++stat)
            EXPECT_EQ(kept.playerAttribute->GetStat(static_cast<PlayerStat>(stat)),
                      fresh.playerAttribute->GetStat(static_cast<PlayerStat>(stat)));
        // Shows that the step really moved, or did not move, the values since the previous step.
        // Without it a change that had no effect would pass the comparison with the fresh player
        // unnoticed.
        EXPECT_EQ(got.values() != before, step.movesValues);
        before = got.values();
    }
    // The slot holds the card's value including the 7 added in the match, but without the
    // condition bonus. The condition is Best by now, and the card's plain value is still expected.
    EXPECT_EQ(kept.playerAttribute->GetPitch(PitchType::Pitch02)->control(),
              card->GetPitchStat(PitchType::Pitch02, PitchStatType::Control));
    // The tables are singletons that outlive the test, so the altered rows are dropped here.
    for (ITable* table : std::initializer_list<ITable*>{&DefaultDefenderTBL::Inst(), &AddDefenderTBL::Inst(),
                                                        &DefaultRunnerConstTBL::Inst(), &AddRunnerConstTBL::Inst(),
                                                        &DefaultBatterTBL::Inst(), &AddBatterTBL::Inst()})
        table->Destroy();
}

} // namespace
