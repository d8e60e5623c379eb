// What changes on a card through play and management: level and rank, skills, condition,
// stamina and equipment.
#include "engine/core/Log.h"
#include "model/EquipUnit.h"
#include "model/PlayerBase.h"
#include "tables/EquipListTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerEquipData.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

// Builds a card from a bare PlayerData, without loading a table. Uid 5 and table id 2401001 come
// back in the log line that the condition test expects.
PlayerBase LooseCard() {
    PlayerData data;
    data.cardTID = 2401001;
    data.mainposition = PlayerPosition::SS;
    return PlayerBase(5, data);
}

TEST(PlayerCardUpgradeTest, RankupMaxIsAboveHalfTheRankRange) {
    struct Case {
        uint8_t rankRange;
        uint8_t rank;
        bool max;
    };
    // The rank must be strictly above half the range: 3 of 6 is not enough, 4 is, and 0 of 0
    // fails. For 255 the half is 127.5, so 128 passes; doubling the rank in a byte would wrap 128
    // to 0 and miss it.
    const std::vector<Case> cases = {
        {6, 3, false}, {6, 4, true}, {7, 3, false}, {7, 4, true}, {0, 1, true}, {0, 0, false}, {255, 128, true},
    };
    PlayerBase card = LooseCard();
    // The stat row is optional and has to exist before the loop writes rankRange through it.
    card.playerStat = PlayerStatData{};
    for (const Case& c : cases) {
        card.playerStat->rankRange = c.rankRange;
        card.playerUpgrade->SetCardRank(c.rank);
        EXPECT_EQ(card.isRankupMax(), c.max) << int(c.rankRange) << " " << int(c.rank);
    }
    // Without a stat row the range reads 0.
    card.playerStat.reset();
    EXPECT_EQ(card.rankRange(), 0);
    // Level and rank are stored as given, here 200 and 9, with no check against the range of 0.
    // SetCardLevel then changes the level and leaves the rank alone.
    card.playerUpgrade->SetCardUpgradeData(200, 9);
    EXPECT_EQ(card.playerLevel(), 200);
    EXPECT_EQ(card.playerRank(), 9);
    card.playerUpgrade->SetCardLevel(1);
    EXPECT_EQ(card.playerLevel(), 1);
    EXPECT_EQ(card.playerRank(), 9);
}

TEST(PlayerCardSkillsTest, SkillIdsAreKeptOnceInOrder) {
    PlayerBase::Skills skills;
    EXPECT_FALSE(skills.isExistPlayerSkill());
    // Repeats are dropped and the first occurrence fixes the place, so 7, 3, 7, 9, 3 leaves 7, 3,
    // 9.
    for (int id : {7, 3, 7, 9, 3}) skills.AddSkill(id);
    EXPECT_EQ(skills.lstPlayerSkill, (std::vector<int>{7, 3, 9}));
    EXPECT_EQ(skills.skillCount(), 3);
    EXPECT_EQ(skills.GetSkillIDByIndex(2), 9);
    // An index outside the list answers 0, so 0 cannot be told from a stored skill id of 0.
    EXPECT_EQ(skills.GetSkillIDByIndex(3), 0);
    EXPECT_EQ(skills.GetSkillIDByIndex(-1), 0);
    EXPECT_EQ(skills.GetSkillImageNameByIndex(0), "");
    EXPECT_EQ(skills.GetSkillInfoByIndex(0), "");
    skills.Reset();
    EXPECT_FALSE(skills.isExistPlayerSkill());
}

TEST(PlayerCardStaminaTest, UsedStaminaStaysWithinTheLimit) {
    struct Step {
        float limit;
        int use;
        int fatigue;
        float used;
    };
    // The rows run in order on one Stamina object, and each starts from the use left by the one
    // before: 30, 80, 130 cut to 100, then -900 raised to 0, 60 cut to 40, and 40 cut to 10 when
    // the limit itself shrinks. Fatigue is replaced each time, not summed.
    const std::vector<Step> steps = {
        {100, 30, 4, 30}, {100, 50, 2, 80}, {100, 50, 1, 100}, {100, -1000, 0, 0}, {40, 60, 6, 40}, {10, 0, 3, 10},
    };
    PlayerBase::Stamina stamina;
    for (const Step& s : steps) {
        stamina.Calc(s.limit, s.use, s.fatigue);
        EXPECT_FLOAT_EQ(stamina.useStamina(), s.used) << s.use;
        EXPECT_FLOAT_EQ(stamina.accFatigue(), static_cast<float>(s.fatigue));
    }
}

class PlayerCardConditionTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(PlayerConditionTBL::Inst().Initialize());
        engine::Log::Clear();
    }
    void TearDown() override {
        PlayerConditionTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(PlayerCardConditionTest, ApplyLogsABadIdAndStillApplies) {
    PlayerBase card = LooseCard();
    // Cleared again after the card is built, so the empty log below speaks for ApplyCondition
    // alone.
    engine::Log::Clear();
    card.ApplyCondition(1, 1, 3);
    EXPECT_EQ(card.conditionState(), ConditionState::Good);
    EXPECT_TRUE(card.condition->isVaild());
    EXPECT_TRUE(LogLines().empty());
    // Id 0 is logged and makes the condition invalid, yet the state and the day are still taken
    // over. Callers therefore cannot read a changed state as proof of a valid id.
    card.ApplyCondition(0, 5, 2);
    EXPECT_EQ(card.conditionState(), ConditionState::Best);
    EXPECT_FALSE(card.condition->isVaild());
    EXPECT_EQ(card.condition->today(), 2);
    EXPECT_EQ(LogLines(),
              std::vector<std::string>{"Condition Setting Error!! CarUID : 5 / CardTID : 2401001 / conditionTID 0"});
    card.SetCondition(ConditionState::Worst);
    EXPECT_EQ(card.conditionState(), ConditionState::Worst);

    // With the condition object gone the state reads Normal, and both setters leave it at that
    // instead of failing.
    card.condition.reset();
    EXPECT_EQ(card.conditionState(), ConditionState::Normal);
    card.SetCondition(ConditionState::Bad);
    card.ApplyCondition(1, 0, 1);
    EXPECT_EQ(card.conditionState(), ConditionState::Normal);
}

TEST(PlayerCardEquipDataTest, RowKinds) {
    struct Case {
        int equipType;
        int setID;
        bool batter, pitcher, set;
    };
    // Types 10 to 19 are for batters and 20 to 29 for pitchers; the rows sit on both ends of each
    // range. Set membership depends on setID being above 0, whatever the type: 30 belongs to
    // neither kind but is part of a set.
    const std::vector<Case> cases = {
        {1, 0, false, false, false}, {10, 1, true, false, true},   {19, 0, true, false, false},
        {20, 0, false, true, false}, {29, -1, false, true, false}, {30, 2, false, false, true},
    };
    for (const Case& c : cases) {
        PlayerEquipData row;
        row.equipType = c.equipType;
        row.setID = c.setID;
        EXPECT_EQ(row.isBatter(), c.batter) << c.equipType;
        EXPECT_EQ(row.isPitcher(), c.pitcher) << c.equipType;
        EXPECT_EQ(row.isSetEquip(), c.set) << c.setID;
        EXPECT_EQ(row.enum_EquipType(), static_cast<EquipType>(c.equipType));
    }
}

TEST(PlayerCardEquipmentSlotTest, TypesMapToSixSlots) {
    using E = EquipType;
    // Batter and pitcher gear share the same six slot numbers. Elbow and ankle guards both map to
    // slot 4, so one card has no separate place for them. Types without a slot give -1, which
    // Equip refuses.
    const std::vector<std::pair<EquipType, int>> cases = {
        {E::BatterGoggles, 0},    {E::PitcherGoggles, 0}, {E::Bat, 1},          {E::PitcherBubblegum, 1},
        {E::BatterGlove, 2},      {E::PitcherNecklace, 2}, {E::BatterDefGlove, 3}, {E::PitcherGlove, 3},
        {E::ElbowGuard, 4},       {E::AnkleGuard, 4},      {E::PitcherRosinbag, 4}, {E::BatterSpikes, 5},
        {E::PitcherSpikes, 5},    {E::BatterNecklace, -1}, {E::BatterGuard, -1},   {static_cast<E>(20), -1},
        {E::Uniform, -1},         {E::Max, -1},
    };
    for (const auto& [type, slot] : cases)
        EXPECT_EQ(PlayerBase::Equipment::ConvertTypeToIndex(type), slot) << engine::EnumName(type);
}

// An equipment list: a bat whose first bonus is power, a pitcher glove on control, a batting
// glove whose power bonus is only its second.
class PlayerCardEquipmentTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The third column is the equipment type. The bonuses come later as stat and value pairs:
        // 501 has stat 1 with 5 and again with 7, and 503 has stat 0 with 2 before stat 1 with 9.
        PutTable("EquipListTBL", "501,0,11,1,0,1,0,0,0,0,1,5,1,7,0,0,0,0\n"
                                 "502,0,22,1,0,1,0,0,0,0,5,3,0,0,0,0,0,4\n"
                                 "503,0,12,1,0,1,0,0,0,0,0,2,1,9,1,9,0,0\n");
        ASSERT_TRUE(EquipListTBL::Inst().Initialize());
        engine::Log::Clear();
    }
    void TearDown() override {
        EquipListTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(PlayerCardEquipmentTest, UnitTakesRowsAndEmptiesOnUnknownIds) {
    EquipUnit unit;
    EXPECT_FALSE(unit.isEquip());
    unit.uniqueID = 88;
    // Set fills in the row and its id but leaves the unique id, which the owner assigns
    // separately.
    unit.Set(502);
    EXPECT_TRUE(unit.isEquip());
    EXPECT_EQ(unit.equipID, 502);
    EXPECT_EQ(unit.uniqueID, 88);
    EquipUnit copy = unit.Clone();
    ASSERT_TRUE(copy.equipData.has_value());
    EXPECT_EQ(copy.equipData->TID, 502);
    EXPECT_EQ(copy.uniqueID, 88);
    // An unknown id does not keep the old item: the unit is emptied, its unique id included. The
    // single log line gives the table size, 3, and the missing id.
    unit.Set(999);
    EXPECT_FALSE(unit.isEquip());
    EXPECT_EQ(unit.equipID, 0);
    EXPECT_EQ(unit.uniqueID, 0);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"[TBL] EquipListTBL(3) : data(999) is not exists!"});
    // Passing a null row empties the unit, as id 0 does further down.
    copy.Set(nullptr);
    EXPECT_FALSE(copy.isEquip());
    unit.Set(501);
    unit.Set(0);
    EXPECT_FALSE(unit.isEquip());
}

TEST_F(PlayerCardEquipmentTest, HolderEquipsCountsAndSumsFirstBonuses) {
    PlayerBase::Equipment equipment;
    // count is the number of slots, while equipCount counts the slots that hold an item.
    EXPECT_EQ(equipment.count(), 6);
    EXPECT_TRUE(equipment.isValid());
    EXPECT_EQ(equipment.equipCount(), 0);
    EXPECT_TRUE(equipment.Equip(1, 501));
    EXPECT_TRUE(equipment.Equip(0, 502)); // the type is not compared with the slot
    EXPECT_TRUE(equipment.Equip(3, 503));
    // Each refused call returns false and changes nothing: id 0, an id without a row, and slots 6
    // and -1, just outside 0 to 5. The count stays at 3.
    EXPECT_FALSE(equipment.Equip(2, 0));
    EXPECT_FALSE(equipment.Equip(2, 999));
    EXPECT_FALSE(equipment.Equip(6, 501));
    EXPECT_FALSE(equipment.Equip(-1, 501));
    EXPECT_EQ(equipment.GetEquipCount(), 3);
    std::vector<int> ids;
    for (EquipUnit* unit : equipment.GetEquipmentList()) ids.push_back(unit->equipID);
    // The list follows slot order, not the order of equipping, and leaves out empty slots: slots
    // 0, 1 and 3 hold 502, 501 and 503.
    EXPECT_EQ(ids, (std::vector<int>{502, 501, 503}));
    ASSERT_NE(equipment.GetPlayerEquipData(503), nullptr);
    EXPECT_EQ(equipment.GetPlayerEquipData(503)->TID, 503);
    EXPECT_EQ(equipment.GetPlayerEquipData(504), nullptr);
    // Power is 5, from the first bonus of the bat. Its second bonus of 7 and the second bonus of 9
    // on item 503 are left out; with them the sum would be 21.
    EXPECT_EQ(equipment.GetStatValue(PlayerStat::B_Power), 5);
    EXPECT_EQ(equipment.GetStatValue(PlayerStat::P_Control), 3);
    EXPECT_EQ(equipment.GetStatValue(PlayerStat::B_Contact), 2);
    EXPECT_EQ(equipment.GetEquipment(1)->equipID, 501);
    EXPECT_EQ(equipment.GetEquipment(6), nullptr);

    // Returns the id that was taken off. An empty slot and a bad index both answer 0, so the
    // result does not tell them apart.
    EXPECT_EQ(equipment.UnEquip(1), 501);
    EXPECT_EQ(equipment.UnEquip(1), 0);
    EXPECT_EQ(equipment.UnEquip(9), 0);
    EXPECT_FALSE(equipment.IsEmpty(1)); // every slot keeps its unit
    EXPECT_EQ(equipment.GetStatValue(PlayerStat::B_Power), 0);

    // After this the holder has no slots. Later calls still have to answer, with false, 0, nullptr
    // or an empty list.
    equipment.OnDestroy();
    EXPECT_FALSE(equipment.isValid());
    EXPECT_EQ(equipment.count(), 0);
    EXPECT_EQ(equipment.GetEquipCount(), 0);
    EXPECT_FALSE(equipment.Equip(0, 501));
    EXPECT_EQ(equipment.UnEquip(0), 0);
    EXPECT_EQ(equipment.GetEquipment(0), nullptr);
    EXPECT_TRUE(equipment.GetEquipmentList().empty());
}

} // namespace
