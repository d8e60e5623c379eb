// Stat layers of a card: flag sets, one pitch, one layer, and the Status that sums the layers
// into stats, overall and power.
#include "common/Bit32Flag.h"
#include "common/Bit64Flag.h"
#include "model/PlayerBase.h"
#include "model/StatUnit.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerPitchStat.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "testing/TableFixture.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(PlayerCardFlagTest, IndexesWrapAroundTheWordSize) {
    // Bit indexes are taken modulo 32, so 33 means bit 1. Bits 0, 1 and 31 together give
    // 0x80000003.
    Bit32Flag flag{0, 33, 31};
    EXPECT_EQ(flag.value, 0x80000003u);
    EXPECT_TRUE(flag[1]);
    EXPECT_TRUE(flag.IsActive(-1)); // -1 is bit 31
    flag.Remove(32);
    EXPECT_FALSE(flag.IsActive(0));
    // Round brackets pass a ready word, while braces pass bit indexes. The cast picks the
    // constructor that takes the word. Removing index 32 cleared bit 0, which leaves 0x80000002.
    EXPECT_TRUE(flag.Equals(Bit32Flag(static_cast<int32_t>(0x80000002u))));
    // The static forms work on a plain word and return the result: 35 wraps to bit 3, worth 8, and
    // 34 to bit 2, which turns 0xF into 0xB.
    EXPECT_EQ(Bit32Flag::Attach(0u, 35), 8u);
    EXPECT_EQ(Bit32Flag::Detach(0xFu, 34), 0xBu);
    flag.Clear();
    EXPECT_FALSE(flag.isActive());

    Bit64Flag wide;
    // The wide flag wraps at 64 instead: 64 is bit 0, and 127 below is bit 63.
    wide.Active({63, 64, 40});
    EXPECT_EQ(wide.value, (uint64_t{1} << 63) | (uint64_t{1} << 40) | 1u);
    wide.Remove(127);
    EXPECT_FALSE(wide[63]);
    EXPECT_TRUE(wide.Equals(Bit64Flag((uint64_t{1} << 40) | 1u)));
}

TEST(PlayerCardPitchTest, AverageTruncatesPositiveSumsOnly) {
    struct Case {
        int pitchTID;
        int control, stuff, movement;
        int average;
    };
    // The average covers control, stuff and movement; the velocities take no part. 31 / 3 gives 10
    // and 242 / 3 gives 80. A sum that is not positive comes back undivided, so three times -2
    // reads -6. An id of 0 or below makes the pitch invalid, and it reads 0.
    const std::vector<Case> cases = {
        {100001, 10, 10, 11, 10}, {100001, 80, 81, 81, 80}, {100001, -2, -2, -2, -6},
        {100001, 0, 0, 0, 0},     {0, 90, 90, 90, 0},       {-1, 90, 90, 90, 0},
    };
    for (const Case& c : cases) {
        PlayerPitchStat pitch;
        pitch.pitchTID = c.pitchTID;
        pitch.stats = {c.control, c.stuff, c.movement, 140, 145, 150};
        EXPECT_EQ(pitch.average(), c.average) << c.control << "," << c.stuff << "," << c.movement;
    }
    PlayerPitchStat pitch;
    pitch.pitchTID = 7;
    pitch.stats = {1, 2, 3, 4, 5, 6};
    PlayerPitchStat copy = pitch.Clone();
    // Reset zeroes the six values but keeps the id, so the pitch stays valid. The clone has its
    // own values and still reads 6.
    pitch.Reset();
    EXPECT_EQ(pitch.pitchTID, 7);
    EXPECT_EQ(pitch.velocityMax(), 0);
    EXPECT_EQ(copy.velocityMax(), 6);
}

// A layer with pitches in slots 0 and 2, counting its refresh calls.
class PlayerCardStatUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Build returns an optional, which is filled here because the list holds five ids. An id
        // of 0 leaves its slot empty.
        unit = *StatUnit::Build(std::vector<int>{100001, 0, 100003, 0, 0});
        // The callback captures the fixture, which also owns the unit, so it cannot outlive what
        // it points to.
        unit.onRefresh = [this] { ++refreshes; };
    }
    StatUnit unit;
    int refreshes = 0;
};

TEST_F(PlayerCardStatUnitTest, StatSettersGuardTheIndexAndRefresh) {
    unit.Set(PlayerStat::B_Power, 40);
    EXPECT_EQ(refreshes, 1);
    unit.Add(PlayerStat::B_Power, 5);
    EXPECT_EQ(unit.Get(PlayerStat::B_Power), 45);
    EXPECT_EQ(refreshes, 3); // Add refreshes through its Set and once more
    // Out-of-range stats are ignored by the setters, without a refresh, and read as -1.
    unit.Set(PlayerStat::Max, 9);
    unit.Add(static_cast<PlayerStat>(-1), 9);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(unit.Get(PlayerStat::Max), -1);
    EXPECT_EQ(unit.Get(static_cast<PlayerStat>(-1)), -1);
    // Without a stat, the amount goes to all ten: power goes from 45 to 47, and untouched stats
    // from 0 to 2.
    unit.Add(2);
    EXPECT_EQ(unit.Get(PlayerStat::B_Contact), 2);
    EXPECT_EQ(unit.Get(PlayerStat::B_Power), 47);
    EXPECT_EQ(unit.Get(PlayerStat::P_Mental), 2);
}

TEST_F(PlayerCardStatUnitTest, PitchSettersActOnValidSlotsWithoutRefresh) {
    // Without a value type, all six values of the pitch are set. The next two calls change
    // nothing, since slot 1 has no pitch id and Max is not a slot.
    unit.Set(PitchType::Pitch01, 30);
    unit.Set(PitchType::Pitch02, 30); // empty slot
    unit.Set(PitchType::Max, 30);
    unit.Add(PitchType::Pitch03, PitchStatType::Stuff, 9);
    unit.Set(PitchStatType::Control, 50); // the first valid pitch only
    unit.Add(PitchStatType::Movement, 1); // every valid pitch
    EXPECT_EQ(refreshes, 0);
    // Slot 0 starts as six times 30, then control becomes 50 and movement 31. Slot 2 has stuff 9
    // and movement 1 from the Add calls, but no control of 50, because that Set stops at the first
    // valid pitch.
    EXPECT_EQ(unit.pitchStats[0].stats, (std::array<int, 6>{50, 30, 31, 30, 30, 30}));
    EXPECT_EQ(unit.pitchStats[1].stats, (std::array<int, 6>{}));
    EXPECT_EQ(unit.pitchStats[2].stats, (std::array<int, 6>{0, 9, 1, 0, 0, 0}));
    // (50 + 30 + 31) / 3 = 37.
    EXPECT_EQ(unit.Get(PitchType::Pitch01), 37);
    EXPECT_EQ(unit.Get(PitchType::Pitch02), 0);
    // The two reads differ for a bad slot: a whole pitch answers -1, a single value 0.
    EXPECT_EQ(unit.Get(PitchType::Max), -1);
    EXPECT_EQ(unit.Get(PitchType::Pitch03, PitchStatType::Stuff), 9);
    EXPECT_EQ(unit.Get(PitchType::Pitch02, PitchStatType::Stuff), 0);
    EXPECT_EQ(unit.Get(PitchType::Max, PitchStatType::Stuff), 0);
}

TEST_F(PlayerCardStatUnitTest, ResetKeepsPitchIdsAndCopyToTakesEverything) {
    unit.Set(PlayerStat::P_Stuff, 8);
    unit.Set(PitchType::Pitch01, 8);
    // The stat setter above has already refreshed, so the counter starts again from here.
    refreshes = 0;
    unit.Reset();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(unit.Get(PlayerStat::P_Stuff), 0);
    // The pitch ids survive a reset, so the same slots stay valid and can be filled again.
    EXPECT_EQ(unit.pitchStats[0].pitchTID, 100001);
    EXPECT_EQ(unit.pitchStats[0].stats, (std::array<int, 6>{}));

    StatUnit other = StatUnit::Build();
    // The fields of the other unit are written directly. Index 3 is B_Defense, as the read after
    // the copy shows.
    other.stats[3] = 12;
    other.pitchStats[4].pitchTID = 100009;
    other.pitchStats[4].stats[0] = 70;
    // The copy runs from the argument into the unit. It replaces the pitch ids as well, so slot 0
    // loses its pitch, and it refreshes once.
    unit.CopyTo(other);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(unit.Get(PlayerStat::B_Defense), 12);
    EXPECT_EQ(unit.pitchStats[0].pitchTID, 0);
    EXPECT_EQ(unit.pitchStats[4].pitchTID, 100009);
    EXPECT_EQ(unit.pitchStats[4].stats[0], 70);
}

TEST_F(PlayerCardStatUnitTest, CopiesLeaveTheCallbackBehind) {
    // The callback belongs to one unit. If a copy took it along, changing the copy would refresh
    // the owner of the original.
    StatUnit copy = unit;
    copy.Set(PlayerStat::B_Contact, 5);
    EXPECT_EQ(refreshes, 0);
    // Assignment replaces the values and keeps the callback of the unit assigned to, so the next
    // Set still reports.
    unit = copy;
    unit.Set(PlayerStat::B_Contact, 6);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(PlayerCardStatUnitTest, AddToSumsStatsButCopiesPitchesWithoutRefresh) {
    unit.Set(PlayerStat::B_Contact, 10);
    unit.Set(PitchType::Pitch01, 8);
    refreshes = 0;
    StatUnit other = StatUnit::Build();
    other.stats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    other.pitchStats[1].pitchTID = 100002;
    other.pitchStats[1].stats = {20, 21, 22, 23, 24, 25};
    // Changes is a count shared by the units and read through the type. It has to move here
    // because this call does not use the callback.
    const uint64_t before = StatUnit::Changes();
    // The sum runs from the argument into the unit. Stats are added, so contact is 10 + 1 = 11,
    // but pitches are overwritten: slot 0 held six times 8 and ends up empty, as it is in the
    // other unit.
    unit.AddTo(other);
    EXPECT_EQ(refreshes, 0);
    EXPECT_GT(StatUnit::Changes(), before); // kept sums over layers must see it
    EXPECT_EQ(unit.stats, (std::array<int, 10>{11, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(unit.pitchStats[0].pitchTID, 0);
    EXPECT_EQ(unit.pitchStats[0].stats, (std::array<int, 6>{}));
    EXPECT_EQ(unit.pitchStats[1].pitchTID, 100002);
    EXPECT_EQ(unit.pitchStats[1].stats, (std::array<int, 6>{20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(unit.pitchStats[2].pitchTID, 0);
}

TEST_F(PlayerCardStatUnitTest, PitchStatReadAveragesAllSixStatsOfValidPitches) {
    EXPECT_EQ(unit.Get(PitchStatType::Control), 0); // valid pitches with zero stats
    unit.pitchStats[0].stats = {1, 2, 3, 4, 5, 6};     // 21
    unit.pitchStats[1].stats = {90, 90, 90, 90, 90, 90}; // empty slot: not counted
    unit.pitchStats[2].stats = {10, 10, 10, 0, 0, 2};  // 32
    // The type asked for does not change the answer, not even Max. The six values of each valid
    // pitch are summed and divided by the number of valid pitches: (21 + 32) / 2 = 26. The 90s in
    // slot 1 are skipped for lack of an id.
    for (PitchStatType type : {PitchStatType::Control, PitchStatType::Velocity_Max, PitchStatType::Max})
        EXPECT_EQ(unit.Get(type), 26) << engine::EnumName(type); // 53 / 2, whole-number division
    StatUnit none = StatUnit::Build();
    // With no valid pitch there is nothing to divide by, and the answer is 0 although slot 0 holds
    // values.
    none.pitchStats[0].stats = {5, 5, 5, 5, 5, 5};
    EXPECT_EQ(none.Get(PitchStatType::Stuff), 0);
}

TEST(PlayerCardStatUnitBuildTest, PitchIdListMustHoldFive) {
    // Four or six ids give an empty optional, so the result has to be tested before it is
    // dereferenced.
    EXPECT_FALSE(StatUnit::Build(std::vector<int>{1, 2, 3, 4}).has_value());
    EXPECT_FALSE(StatUnit::Build(std::vector<int>{1, 2, 3, 4, 5, 6}).has_value());
    std::optional<StatUnit> unit = StatUnit::Build(std::vector<int>{1, 2, 3, 4, 5});
    ASSERT_TRUE(unit.has_value());
    EXPECT_EQ(unit->pitchStats[4].pitchTID, 5);
    EXPECT_EQ(unit->stats, (std::array<int, 10>{}));
}

// Synthetic cards: a batter (C) and a pitcher (SP), with limits and weights the test chooses.
class PlayerCardStatusTest : public testing_support::TableFixture {
protected:
    static std::string PlayerRow(int id, int mainPosition) {
        return engine::Format("{0},1,1,{0},2024,1,202401,{0},1,{1},0,0,1,p,p,0,0,0\n", id, mainPosition);
    }
    // The ten stats follow the order of PlayerStat: first the five batter stats, then the five
    // pitcher stats.
    static std::string StatRow(int id, const std::array<int, 10>& s) {
        std::string row = engine::Format("{0},1,6", id);
        for (int v : s) row += "," + std::to_string(v);
        return row + "\n";
    }
    void SetUp() override {
        TableFixture::SetUp();
        // The second argument is the main position: cards 11 and 14 are C, 12 is SP and 13 is CF.
        PutTable("Player", PlayerRow(11, 2) + PlayerRow(12, 10) + PlayerRow(13, 8) + PlayerRow(14, 2));
        PutTable("PlayerStat", StatRow(11, {50, 60, 70, 80, 90, 1, 1, 1, 1, 1}) +
                                   StatRow(12, {1, 1, 1, 1, 1, 10, 20, 30, 10, 60}) +
                                   StatRow(13, {50, 60, 70, 80, 90, 0, 0, 0, 0, 0}) +
                                   StatRow(14, {17, 31, 45, 17, 31, 0, 0, 0, 0, 0}));
        // Each row has an id and five slots of seven numbers, a pitch id and its six values, so 35
        // zeros mean no pitches. Card 12 fills one slot, and the other four take 28 zeros.
        PutTable("PlayerBallStat", "11" + Zeros(35) + "\n12,100001,10,10,11,140,145,150" + Zeros(28) +
                                       "\n13" + Zeros(35) + "\n14" + Zeros(35) + "\n");
        // C 0.2 each; SP (a, b, c, d, e) = 1, 2, 4, 8, 16 hundredths; CF none.
        SetWeights("2,0.2,0.2,0.2,0.2,0.2\n10,0.01,0.02,0.04,0.08,0.16\n");
        SetLimits(1.0f, 150.0f);
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerStatTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerBallStatTBL::Inst().Initialize());
    }
    void TearDown() override {
        PlayerBallStatTBL::Inst().Destroy();
        PlayerStatTBL::Inst().Destroy();
        PlayerTBL::Inst().Destroy();
        PlayerDefineOverallValueTBL::Inst().Destroy();
        DefaultCommonTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static std::string Zeros(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += ",0";
        return text;
    }
    static void SetWeights(const std::string& rows) {
        // Emptied before loading, so that a test can call this repeatedly and swap the weights
        // halfway. A failed ASSERT leaves only this helper; the test that called it goes on.
        PlayerDefineOverallValueTBL::Inst().Destroy();
        PutTable("PlayerDefineOverallValue", rows);
        ASSERT_TRUE(PlayerDefineOverallValueTBL::Inst().Initialize());
    }
    static void SetLimits(float low, float high) {
        DefaultCommonTBL::Inst().Destroy();
        // The table holds the upper limit in its first row and the lower one in its second, the
        // reverse of the parameter order. The remaining rows are filled with zeros.
        PutTable("DefaultCommon", engine::Format("{0}\n{1}\n", high, low) + Lines(34, "0"));
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
    }
    // A Status with the table layer filled from the stat row of the card.
    static std::shared_ptr<PlayerBase::Status> MakeStatus(int cardTID) {
        auto status = std::make_shared<PlayerBase::Status>(cardTID);
        // The second argument puts the layer into the overall mask as well as the status mask.
        status->Add(PlayerBase::Status::Table, true);
        // The row is used without a null test, so cardTID has to be one of the cards in
        // PlayerStat.
        const PlayerStatData* row = PlayerStatTBL::GetData(cardTID);
        for (int i = 0; i < 10; ++i)
            status->Item(PlayerBase::Status::Table)->Set(static_cast<PlayerStat>(i), row->stats[static_cast<size_t>(i)]);
        return status;
    }
};

TEST_F(PlayerCardStatusTest, EmptyMasksReadTheLowerLimit) {
    auto status = MakeStatus(11);
    const Bit32Flag none;
    // No layer is selected, so each sum is 0 and is raised to the lower limit of 1. The powers add
    // five such stats and give 5.
    for (int s = 0; s < 10; ++s) EXPECT_EQ(status->GetStat(static_cast<PlayerStat>(s), none), 1);
    EXPECT_EQ(status->GetBatterPower(none), 5);
    EXPECT_EQ(status->GetPitcherPower(none), 5);
    EXPECT_EQ(status->GetStat(PitchType::Pitch01, none), 1);
}

TEST_F(PlayerCardStatusTest, LowerLimitTruncatesTowardZeroAndHasNoUpperBound) {
    struct Case {
        float low;
        int sum;
        int read;
    };
    // The limit is a float and is applied before the cut to a whole number: 0 is raised to 1.9 and
    // reads 1, and -3 is raised to -1.5 and reads -1. A sum of 400 passes although the upper limit
    // is 150; that limit concerns the overall.
    const std::vector<Case> cases = {
        {1.9f, 0, 1}, {1.9f, 2, 2}, {-1.5f, -3, -1}, {-1.5f, 0, 0}, {1.0f, 400, 400},
    };
    for (const Case& c : cases) {
        SetLimits(c.low, 150.0f);
        EXPECT_EQ(PlayerBase::Status::LimitStat(c.sum), c.read) << c.low << " " << c.sum;
    }
    // The powers are sums of limited stats: five stats of 0 under a limit of 2.
    SetLimits(2.0f, 150.0f);
    auto status = MakeStatus(13);
    EXPECT_EQ(status->GetPitcherPower(status->overallFlag()), 10);
    // The batter stats all lie above the limit and add up unchanged: 50 + 60 + 70 + 80 + 90 = 350.
    EXPECT_EQ(status->GetBatterPower(status->overallFlag()), 350);
}

TEST_F(PlayerCardStatusTest, OverallUsesSinglePrecisionAndTheFloor) {
    struct Case {
        std::string weights; // row for position C (2)
        int card;
        int overall;
    };
    // Each stat is multiplied by its weight, the products are summed in single precision and the
    // sum is floored. Card 11 adds up to 350, so 0.2 each gives 70. The -1 also shows that an
    // overall that could be computed is not raised to the lower limit of 1.
    const std::vector<Case> cases = {
        {"2,0.2,0.2,0.2,0.2,0.2", 11, 70},
        {"2,0.2,0.2,0.2,0.2,0.19999", 11, 69}, // 69.9991
        {"2,2,2,2,2,2", 11, 150},              // 700, cut to the upper limit
        {"2,-0.01,0,0,0,0", 11, -1},           // -0.5 floors to -1
        // Single precision gives 31.000002; in double the sum is just below 31.
        {"2,0.1,0.2,0.3,0.2,0.2", 14, 31},
    };
    for (const Case& c : cases) {
        SetWeights(c.weights + "\n");
        // A new Status for each row, so no value worked out with the previous weights can be read
        // back.
        auto status = MakeStatus(c.card);
        EXPECT_EQ(status->GetBatterOverall(status->overallFlag()), c.overall) << c.weights;
        // Both calls agree because the card's position, not the method called, picks the stats and
        // the weights: for a catcher the pitcher call gives the batter overall too.
        EXPECT_EQ(status->GetPitcherOverall(status->overallFlag()), c.overall) << c.weights;
    }
}

TEST_F(PlayerCardStatusTest, PitcherOverallCrossesPhysicalAndMentalWeights) {
    // 10*1 + 20*2 + 30*4 + 10*16 (physical, e) + 60*8 (mental, d) = 810 hundredths; with the
    // weights in row order it would be 1210.
    auto status = MakeStatus(12);
    // 8.1 floors to 8; the row order would give 12, so the test can tell the two apart.
    EXPECT_EQ(status->CulcOverall(status->overallFlag()), 8);
}

TEST_F(PlayerCardStatusTest, MissingRowsGiveTheLowerLimitAsOverall) {
    engine::Log::Clear();
    auto noWeights = MakeStatus(13); // CF has no weights row
    // An overall that cannot be computed falls back to the lower limit, here 1, and the missing
    // row is logged.
    EXPECT_EQ(noWeights->GetBatterOverall(noWeights->overallFlag()), 1);
    EXPECT_TRUE(LogContains("[TBL] PlayerDefineOverallValueTBL(2) : id(8) is not exists!"));
    // Here the player row itself is missing, so there is no position to look weights up by.
    PlayerBase::Status unknown(99);
    EXPECT_EQ(unknown.CulcOverall(Bit32Flag{30}), 1);
    EXPECT_TRUE(LogContains("player(99) is not exists!"));
}

TEST_F(PlayerCardStatusTest, LayersCountByMaskAndMarkTheCacheStale) {
    auto status = MakeStatus(11);
    // A copy of the mask as it is now. It does not gain layer 0 added further down, which is why
    // later reads ask for overallFlag again.
    const Bit32Flag over = status->overallFlag();
    EXPECT_EQ(status->GetBatterPower(over), 350);
    // Reading a power brings the kept values up to date and clears the mark.
    EXPECT_FALSE(status->isUpdate);

    status->Add(0, true);
    EXPECT_TRUE(status->isUpdate);
    status->Item(0)->Add(PlayerStat::B_Contact, 10);
    EXPECT_EQ(status->GetBatterPower(status->overallFlag()), 360);
    status->Item(0)->Add(PlayerStat::B_Contact, 10); // a layer change marks the Status stale
    EXPECT_TRUE(status->isUpdate);
    EXPECT_EQ(status->GetBatterPower(status->overallFlag()), 370);

    // Adding a key again keeps the layer's values; a layer added with bOver false counts for
    // stat reads only.
    status->Add(0, true);
    // The two additions of 10 are still there; a fresh layer would read 0.
    EXPECT_EQ(status->Item(0)->Get(PlayerStat::B_Contact), 20);
    status->Add(5, false);
    status->Item(5)->Set(PlayerStat::B_Power, 100);
    // The status mask selects table and layer 5, 60 + 100 = 160. The overall mask leaves layer 5
    // out and reads 60.
    EXPECT_EQ(status->GetStat(PlayerStat::B_Power, status->statusFlag()), 160);
    EXPECT_EQ(status->GetStat(PlayerStat::B_Power, status->overallFlag()), 60);

    // Remove drops the key from the overall mask only.
    status->Remove(0);
    EXPECT_EQ(status->GetBatterPower(status->overallFlag()), 350);
    // The layer itself stays, so stat reads through the status mask still get 50 + 20 = 70, while
    // the overall power is back at 350.
    EXPECT_EQ(status->GetStat(PlayerStat::B_Contact, status->statusFlag()), 70);
    ASSERT_NE(status->Item(0), nullptr);

    // Pitch setters do not mark the Status stale.
    status->GetBatterPower(status->overallFlag());
    status->Item(0)->Set(PitchType::Pitch01, 5);
    EXPECT_FALSE(status->isUpdate);
}

TEST_F(PlayerCardStatusTest, ReadingWithAnotherMaskRecomputes) {
    auto status = MakeStatus(11);
    status->Add(0, true);
    status->Item(0)->Set(PlayerStat::B_Contact, 50);
    const Bit32Flag all = status->overallFlag();
    const Bit32Flag tableOnly{PlayerBase::Status::Table};
    // Contact is 50 + 50 = 100 with both layers, so the sum is 400 and 400 * 0.2 = 80. The table
    // alone gives 70.
    EXPECT_EQ(status->GetBatterOverall(all), 80);
    EXPECT_EQ(status->GetBatterOverall(tableOnly), 70);
    // adjustFlag holds the mask the kept values were worked out for. Nothing marks the Status
    // stale between these reads, so a cache that looked at isUpdate alone would go on answering 80
    // for the table mask.
    EXPECT_TRUE(status->adjustFlag.Equals(tableOnly));
    EXPECT_EQ(status->GetBatterOverall(all), 80);
}

TEST_F(PlayerCardStatusTest, PitchReadsSumValidPitchesAndPenaliseMissingSlots) {
    auto status = MakeStatus(12);
    status->Item(PlayerBase::Status::Table)->pitchStats = PlayerBallStatTBL::GetData(12)->ballStat;
    status->Add(0, true);
    // Pitch setters skip slots without an id, so this works only because the layer added above
    // already carries the pitch id of the card.
    status->Item(0)->Set(PitchType::Pitch01, PitchStatType::Control, 3);
    const Bit32Flag flag = status->statusFlag();
    // The average is taken and truncated in each layer, and the results are then added.
    EXPECT_EQ(status->GetStat(PitchType::Pitch01, flag), 10 + 1); // 31/3 + 3/3
    // A single value is a plain sum over the layers: 10 + 3 = 13. The fastest velocity comes from
    // the table layer alone.
    EXPECT_EQ(status->GetStat(PitchType::Pitch01, PitchStatType::Control, flag), 13);
    EXPECT_EQ(status->GetStat(PitchType::Pitch01, PitchStatType::Velocity_Max, flag), 150);
    // Slot Max reads -1 per layer before the lower limit; an empty slot reads 0.
    EXPECT_EQ(status->GetStat(PitchType::Max, flag), 1);
    // With the limit out of the way the raw sum shows: two layers at -1 each give -2.
    SetLimits(-10.0f, 150.0f);
    EXPECT_EQ(status->GetStat(PitchType::Max, flag), -2);
    EXPECT_EQ(status->GetStat(PitchType::Pitch02, flag), 0);
}

// The sums a Status keeps between reads must follow every way a layer, the layer list or the
// lower limit changes; each read is checked against sums taken over the layers afresh.
TEST_F(PlayerCardStatusTest, KeptSumsFollowEveryChange) {
    auto status = MakeStatus(12);
    status->Item(PlayerBase::Status::Table)->SetPitches(PlayerBallStatTBL::GetData(12)->ballStat);
    status->Add(0, true);
    // This layer is in the status mask but not in the overall mask, so the two masks have
    // different sums to keep.
    status->Add(5, false);
    // Taken once the three layers exist, because the steps below write through these pointers.
    StatUnit* table = status->Item(PlayerBase::Status::Table);
    StatUnit* bonus = status->Item(0);
    StatUnit* inGame = status->Item(5);
    // A copy of the table layer, altered in one stat and one pitch value, so that copying or
    // assigning it into another layer makes a visible difference. The copy has no callback, so
    // changing it here does not mark the Status stale.
    StatUnit source = *table;
    source.Set(PlayerStat::P_Stuff, 33);
    source.Set(PitchType::Pitch01, PitchStatType::Movement, 9);

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // The steps run in order on the same Status, each starting from what the earlier ones left.
    // The first changes nothing and checks that a repeated read agrees with the layers too.
    const std::vector<Step> steps = {
        {"nothing", [] {}},
        {"stat set", [&] { bonus->Set(PlayerStat::P_Control, 12); }},
        {"stat add", [&] { inGame->Add(PlayerStat::B_Power, -7); }},
        {"all stats set", [&] { inGame->Set(3); }},
        {"all stats add", [&] { bonus->Add(2); }},
        {"pitch set", [&] { table->Set(PitchType::Pitch01, 40); }},
        {"pitch add", [&] { bonus->Add(PitchType::Pitch01, 5); }},
        {"pitch value set", [&] { inGame->Set(PitchType::Pitch01, PitchStatType::Velocity_Min, 130); }},
        {"pitch value add", [&] { table->Add(PitchType::Pitch01, PitchStatType::Stuff, -4); }},
        {"first pitch value set", [&] { bonus->Set(PitchStatType::Control, 8); }},
        {"every pitch value add", [&] { inGame->Add(PitchStatType::Velocity_Avg, 2); }},
        {"layer copied in", [&] { bonus->CopyTo(source); }},
        {"layer assigned", [&] { *inGame = source; }},
        {"layer moved in", [&] { *inGame = StatUnit(source); }},
        {"pitch slots replaced", [&] { table->SetPitches(std::array<PlayerPitchStat, 5>{}); }},
        {"layer reset", [&] { bonus->Reset(); }},
        {"new layer", [&] {
             status->Add(3, true);
             status->Item(3)->Set(PlayerStat::P_Mental, 21);
         }},
        {"lower limit raised", [&] { SetLimits(25.0f, 150.0f); }},
        {"layers cleared", [&] { status->Clear(); }},
    };
    // Each stat and pitch value summed over the layers the mask selects, then limited.
    auto expected = [&status](Bit32Flag flag) {
        // The order is ten stats, then six values for each of the five slots; read has to return
        // the same order for the two lists to be compared.
        std::vector<int> values;
        for (int stat = 0; stat < 10; ++stat) {
            int sum = 0;
            for (const auto& [key, unit] : status->dicStatus)
                if (flag.IsActive(key)) sum += unit.stats[static_cast<size_t>(stat)];
            // The limit is applied to the finished sum, not to each layer. After power is lowered
            // by 7, the sum with the table's 1 is -6 and reads 1; limiting three layers one by one
            // would give 3.
            values.push_back(PlayerBase::Status::LimitStat(sum));
        }
        for (size_t slot = 0; slot < 5; ++slot)
            for (size_t value = 0; value < 6; ++value) {
                int sum = 0;
                for (const auto& [key, unit] : status->dicStatus)
                    if (flag.IsActive(key) && unit.pitchStats[slot].isValid()) sum += unit.pitchStats[slot].stats[value];
                values.push_back(PlayerBase::Status::LimitStat(sum));
            }
        return values;
    };
    auto read = [&status](Bit32Flag flag) {
        std::vector<int> values;
        for (int stat = 0; stat < 10; ++stat) values.push_back(status->GetStat(static_cast<PlayerStat>(stat), flag));
        for (int slot = 0; slot < 5; ++slot) {
            // A whole pitch and its single values are read through different calls. The check
            // below makes sure that both give the same numbers for the same mask.
            const std::array<int, 6> pitch = status->GetStats(static_cast<PitchType>(slot), flag);
            for (int value = 0; value < 6; ++value) {
                EXPECT_EQ(pitch[static_cast<size_t>(value)],
                          status->GetStat(static_cast<PitchType>(slot), static_cast<PitchStatType>(value), flag));
                values.push_back(pitch[static_cast<size_t>(value)]);
            }
        }
        return values;
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Both masks are read before the change, so both have sums kept.
        read(status->statusFlag());
        read(status->overallFlag());
        step.change();
        // The masks are asked for again after the change, because a step can add a layer. The
        // table mask is not read before the change within the step, so it also covers sums that
        // were last taken a step earlier.
        for (const Bit32Flag flag : {status->statusFlag(), status->overallFlag(), Bit32Flag{PlayerBase::Status::Table}})
            EXPECT_EQ(read(flag), expected(flag));
    }
}

} // namespace
