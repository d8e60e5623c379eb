/*
 * Feeds small comma-separated tables to the formation singletons and checks which row their
 * lookups return. The row builders make the text, PutTable stores it under the table's name,
 * Initialize parses it, and the static getters are then queried. A situation is compared with the
 * automatic rules, and the rule found names a formation group. When no rule matches, the group
 * comes from the AIDefenseConst table, so the test of that path loads this table as well.
 */
#include "tables/AIDefenseConstTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class FormationTablesTest : public testing_support::TableFixture {
protected:
    // The Inst() objects outlive a test, so the tables loaded here are destroyed before the base
    // fixture's own teardown runs.
    void TearDown() override {
        DefenseFormationTBL::Inst().Destroy();
        AutoDefenseFormationTBL::Inst().Destroy();
        AIDefenseConstTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static std::string Formation(int tid, int stadium, int group, float firstBaseX) {
        std::string row =
            std::to_string(tid) + "," + std::to_string(stadium) + "," + std::to_string(group) + ",500,icon";
        // Nine x,z pairs; there is no y cell, so y stays 0. Pair 8 is 8,80 and pair 2 takes
        // firstBaseX. The conditional mixes float and int, so it is a float and x is written like
        // 4.000000.
        for (int k = 0; k < 9; ++k) row += "," + std::to_string(k == 2 ? firstBaseX : k) + "," + std::to_string(10 * k);
        return row + ",1,1,18.8,20.6,0,-18.8,20.6\n";
    }
    // A rule for any count with bases empty, any batter, choosing `group`; `flags` replaces the
    // eight occupancy flags, `hand` the batter's hand.
    static std::string Rule(int tid, int group, const std::string& flags = "1,0,0,0,0,0,0,0", int hand = 0,
                            const std::string& speeds = "0,150,0,150,0,150", const std::string& icon = "1") {
        // The fixed cells are lowest,highest pairs. 1,12 is the inning range, which is why inning
        // 13 misses in RuleConditions, and three strikes fall outside a 0,2 pair.
        return std::to_string(tid) + "," + std::to_string(group) + ",-99,99,1,12,0,2,0,2,0,3," + flags + "," + speeds +
               "," + std::to_string(hand) + ",0,150,0,150," + icon + "\n";
    }
};

TEST_F(FormationTablesTest, FormationsByStadiumAndGroup) {
    PutTable("DefenseFormation", Formation(11, 1001, 1, 20) + Formation(12, 1001, 1, 25) + Formation(13, 1002, 9, 30) +
                                     Formation(11, 1002, 1, 35));
    ASSERT_TRUE(DefenseFormationTBL::Inst().Initialize());
    EXPECT_EQ(DefenseFormationTBL::Inst().ToString(), "DefenseFormationTBL(4)");
    const FormationData* normal = DefenseFormationTBL::GetFormationData_ByGroupTID(1001, 1);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->TID, 11);
    EXPECT_FLOAT_EQ(normal->position[2].x, 20.0f);
    EXPECT_FLOAT_EQ(normal->position[8].z, 80.0f);
    EXPECT_EQ(normal->position[8].y, 0.0f);
    EXPECT_FLOAT_EQ(normal->positionTB.x, -18.8f);
    // Group 9 exists, but in stadium 1002. Stadium and group must match in the same row.
    EXPECT_EQ(DefenseFormationTBL::GetFormationData_ByGroupTID(1001, 9), nullptr);
    EXPECT_EQ(DefenseFormationTBL::GetFormationData_ByGroupTID(7, 1), nullptr);
    EXPECT_EQ(DefenseFormationTBL::GetDataList_ByStadium(1002)->size(), 2u);
    // TID 11 stands in two rows, for stadiums 1001 and 1002. Both are kept, and the lookup by id
    // gives the one read first.
    const FormationData* byId = nullptr;
    EXPECT_TRUE(DefenseFormationTBL::Inst().TryGetValue(11, byId));
    EXPECT_EQ(byId->stadiumTID, 1001);
    // Two cells after the icon are too few for the positions, and the load throws instead of
    // filling in zeros.
    PutTable("DefenseFormation", "1,1001,1,500,icon,0,0\n");
    EXPECT_THROW(DefenseFormationTBL::Inst().Initialize(), TableException);
}

TEST_F(FormationTablesTest, TheSmallestMatchingRuleIdWinsWhereverItStands) {
    // With bases empty both 30 and 20 match, and 20 is returned although 30 comes first in the
    // file. Rule 10 has the flag for a lone runner on first, so it takes over once runnerOn1B is
    // set.
    PutTable("AutoDefenseFormation", Rule(30, 4) + Rule(20, 3) + Rule(10, 2, "0,1,0,0,0,0,0,0"));
    ASSERT_TRUE(AutoDefenseFormationTBL::Inst().Initialize());
    AutoFormationSituation situation;
    EXPECT_EQ(AutoDefenseFormationTBL::GetAutoFormation(situation)->TID, 20);
    EXPECT_EQ(AutoDefenseFormationTBL::GetAutoFormationGroupTID(situation), 3);
    situation.runnerOn1B = true;
    EXPECT_EQ(AutoDefenseFormationTBL::GetAutoFormationGroupTID(situation), 2);
}

TEST_F(FormationTablesTest, WithoutAMatchingRuleTheDefaultFormationIdIsUsed) {
    std::string constants;
    // Index 51 alone holds 7, the group expected from the fallback below. The std::string on the
    // right is needed because two char pointers cannot be added.
    for (int i = 0; i < 128; ++i) constants += (i == 51 ? "7" : "0") + std::string(i < 127 ? "," : "\n");
    PutTable("AIDefenseConst", constants);
    ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
    // Rule 10 has no occupancy flag set, so no situation fits it. Rule 11 accepts empty bases but
    // its hand value 3 does not fit the default batter.
    PutTable("AutoDefenseFormation", Rule(10, 2, "0,0,0,0,0,0,0,0") + Rule(11, 3, "1,0,0,0,0,0,0,0", 3));
    ASSERT_TRUE(AutoDefenseFormationTBL::Inst().Initialize());
    AutoFormationSituation situation;
    EXPECT_EQ(AutoDefenseFormationTBL::GetAutoFormation(situation), nullptr);
    EXPECT_EQ(AutoDefenseFormationTBL::GetAutoFormationGroupTID(situation), 7);
}

TEST_F(FormationTablesTest, RuleConditions) {
    // Runner on first only; the second-base speed range would refuse everybody.
    PutTable("AutoDefenseFormation", Rule(1, 2, "0,1,0,0,0,0,0,0", 1, "50,90,200,300,0,150", "2"));
    ASSERT_TRUE(AutoDefenseFormationTBL::Inst().Initialize());
    const AutoFormationData& rule = AutoDefenseFormationTBL::GetDataList()[0];
    // The icon cell is 2 here and still gives true, while 0 gives false in RuleLookupsById.
    EXPECT_TRUE(rule.isAutoIcon);
    AutoFormationSituation situation;
    situation.runnerOn1B = true;
    situation.runner1BSpeed = 70;
    situation.batterLeftHanded = true;
    EXPECT_TRUE(rule.IsMatch(situation));
    struct Case {
        const char* what;
        void (*change)(AutoFormationSituation&);
    };
    const std::vector<Case> misses = {
        {"right-handed batter", [](AutoFormationSituation& s) { s.batterLeftHanded = false; }},
        {"slow runner", [](AutoFormationSituation& s) { s.runner1BSpeed = 40; }},
        {"other occupancy", [](AutoFormationSituation& s) { s.runnerOn2B = true; }},
        {"bases empty", [](AutoFormationSituation& s) { s.runnerOn1B = false; }},
        {"three strikes", [](AutoFormationSituation& s) { s.strikeCount = 3; }},
        {"thirteenth inning", [](AutoFormationSituation& s) { s.inning = 13; }},
    };
    for (const Case& miss : misses) {
        // Each case starts from a fresh copy of the matching situation, so a miss can come from
        // its own change alone.
        AutoFormationSituation changed = situation;
        miss.change(changed);
        EXPECT_FALSE(rule.IsMatch(changed)) << miss.what;
    }
}

TEST_F(FormationTablesTest, RuleLookupsById) {
    // TID 5 is used twice. By id the first row answers, with group 2; by group 3 the second row
    // answers, ahead of row 8.
    PutTable("AutoDefenseFormation",
             Rule(5, 2) + Rule(5, 3) + Rule(8, 3, "1,0,0,0,0,0,0,0", 0, "0,150,0,150,0,150", "0"));
    ASSERT_TRUE(AutoDefenseFormationTBL::Inst().Initialize());
    EXPECT_EQ(AutoDefenseFormationTBL::GetFormationData(5)->formationGroupTID, 2);
    EXPECT_EQ(AutoDefenseFormationTBL::GetDataFromGroupTID(3)->TID, 5);
    EXPECT_FALSE(AutoDefenseFormationTBL::GetFormationData(8)->isAutoIcon);
    engine::Log::Clear();
    EXPECT_EQ(AutoDefenseFormationTBL::GetFormationData(99), nullptr);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"[TBL] AutoDefenseFormationTBL(3) : Formation(99) is not exists!"}));
    const AutoFormationData* data = nullptr;
    EXPECT_FALSE(AutoDefenseFormationTBL::Inst().TryGetData(99, data));
}

} // namespace
