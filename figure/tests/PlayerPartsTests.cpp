// Which parts a figure shows for each role and hand, and the helmet and pants variants.
#include "figure/PlayerParts.h"
#include "figure/PlayerPartsBuilder.h"
#include "tables/PlayerPartsTBL.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using K = partsType;

// A parts set holding one part of every kind (ids = kind + 1000), the helmet and pants variants
// beside it, and the card row the equip steps read.
class PlayerPartsTest : public testing_support::EngineFixture {
protected:
    // Fills the parts set through the same kind-to-group mapping the builder offers, then sets up
    // the variants, which need the ordinary helmet and pants to be in their groups already.
    void SetUp() override {
        EngineFixture::SetUp();
        for (int value = 0; value <= 404; ++value) {
            const auto kind = static_cast<K>(value);
            // The loop runs over a range with gaps; a number without an enumerator is told by a
            // name that is empty or starts with a digit.
            if (engine::EnumName(kind).empty() || std::isdigit(static_cast<unsigned char>(engine::EnumName(kind)[0])) ||
                kind == K::total)
                continue;
            Add(kind, value + 1000);
        }
        // Slot 0 is the ordinary helmet, worn by right-handed batters, and slot 1 the one for
        // left-handed batters.
        parts.var_helmet = {parts.FindParts(partsRole::offense_common, K::helmet) ? *parts.FindParts(partsRole::offense_common, K::helmet)
                                                                                   : PartsInfo{},
                            Variant(K::helmet, 2100)};
        // Slot 0 is the ordinary pants, slot 1 those of a right-handed batter and slot 2 those of
        // a left-handed one.
        parts.var_pants = {*parts.FindParts(partsRole::common, K::pants), Variant(K::pants, 2201), Variant(K::pants, 2202)};
        row.type_helmet = helmetType::normal;
        row.type_pants = pantsType::normal;
        // The set keeps a pointer to the row, so a test that changes a field of row affects the
        // next switch without assigning it again.
        parts.playerParts = &row;
    }
    void Add(K kind, int id) {
        engine::Ref<engine::Object> object = engine::Object::Create(engine::EnumName(kind));
        parts.dicParts[PlayerPartsBuilder::TransPartType2PartsRole(kind)].push_back(PartsInfo{id, kind, object});
    }
    // Variants are not added to dicParts here, so one appears in Shown only after a switch has put
    // it into the set.
    static PartsInfo Variant(K kind, int id) { return PartsInfo{id, kind, engine::Object::Create("variant")}; }

    // The kinds shown, as names, with the variant ids worn for helmet and pants.
    std::set<std::string> Shown() const {
        // Ordinary ids end at 404 + 1000 = 1404, so the limit of 2000 picks out the variants: 2100
        // reads "helmet#2100", while an ordinary helmet is just "helmet".
        std::set<std::string> shown;
        for (const auto& [group, list] : parts.GetDicData())
            for (const PartsInfo& info : list)
                if (info.parts && info.parts->ActiveSelf())
                    shown.insert(engine::EnumName(info.type) + (info.TID >= 2000 ? "#" + std::to_string(info.TID) : ""));
        return shown;
    }

    PlayerParts parts;
    PlayerPartsData row;
};

TEST_F(PlayerPartsTest, EachRoleAndHandShowsItsSet) {
    const std::set<std::string> common = {"face", "hair", "beard", "goggle", "neck", "neckless", "jersey", "sleeve_L",
                                          "sleeve_R", "sleeve_short_L", "sleeve_short_R", "spike"};
    struct Case {
        const char* name;
        int role;
        bool left;
        std::set<std::string> extra;
    };
    // A fielder's glove sits opposite his bare throwing hand, so a left-hander has hand_L with a
    // right glove. A batter's band and guards go on the left side when he bats right-handed, and
    // his bat rests in that hand too.
    const Case cases[] = {
        {"right-handed batter", 10, false,
         {"helmet", "bat_L", "glove_batter_L", "glove_batter_R", "arm_band_L", "elbow_guard_L", "foot_guard_L", "pants#2201"}},
        {"runner", 12, false, {"helmet", "glove_runner_L", "glove_runner_R", "pants"}},
        {"left-handed batter", 10, true,
         {"helmet#2100", "bat_R", "glove_batter_L", "glove_batter_R", "arm_band_R", "elbow_guard_R", "foot_guard_R",
          "pants#2202"}},
        {"right-handed pitcher", 1, false, {"cap", "hand_R", "glove_pitcher_L", "pants"}},
        {"left-handed first baseman", 3, true, {"cap", "hand_L", "glove_1stbase_R", "pants"}},
        {"left-handed shortstop", 6, true, {"cap", "hand_L", "glove_infield_R", "pants"}},
        {"right-handed centre fielder", 8, false, {"cap", "hand_R", "glove_outfield_L", "pants"}},
        {"catcher", 2, false,
         {"hand_R", "catcher_helmet", "catcher_chest_guard", "catcher_foot_guard", "catcher_glove_L", "pants"}},
        {"direction figure", 20, false, {"hand_R", "pants", "socks"}},
    };
    for (const Case& c : cases) {
        // One set goes through all the cases in turn, so each switch must also undo the one
        // before: the runner has to lose the batter's bat and guards and get the ordinary pants
        // back.
        parts.SwitchPartsRole(c.role, c.left);
        std::set<std::string> expected = common;
        expected.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(Shown(), expected) << c.name;
    }
}

TEST_F(PlayerPartsTest, BareHandsWithoutBattingOrRunnerGloves) {
    for (K glove : {K::glove_batter_L, K::glove_runner_L}) {
        // Taken by reference, so the erase changes the set itself. Only the left glove of each
        // pair is removed.
        auto& list = *parts.dicParts.Find(PlayerPartsBuilder::TransPartType2PartsRole(glove));
        std::erase_if(list, [glove](const PartsInfo& info) { return info.type == glove; });
    }
    parts.SwitchPartsRole(10, false);
    EXPECT_TRUE(Shown().count("hand_L") && Shown().count("hand_R"));
    // The right glove is still in the set but must stay hidden: with one glove missing, both hands
    // are shown bare.
    EXPECT_FALSE(Shown().count("glove_batter_R"));
    parts.SwitchPartsRole(11, false);
    EXPECT_TRUE(Shown().count("hand_L") && Shown().count("hand_R"));
    EXPECT_FALSE(Shown().count("glove_runner_R"));
}

TEST_F(PlayerPartsTest, TheBatMovesBetweenHandsAndLeavesForTheRunner) {
    parts.SwitchPartsRole(10, false);
    // For a right-handed batter true puts the bat in the right hand and false returns it to the
    // left, with only one of the two bats visible at a time.
    parts.BatActive(true);
    EXPECT_TRUE(Shown().count("bat_R"));
    EXPECT_FALSE(Shown().count("bat_L"));
    parts.BatActive(false);
    EXPECT_TRUE(Shown().count("bat_L"));
    EXPECT_FALSE(Shown().count("bat_R"));
    // This drops the bat without a full switch of role, whichever hand held it.
    parts.SwitchBatter2Runner();
    EXPECT_FALSE(Shown().count("bat_L") || Shown().count("bat_R"));
}

TEST_F(PlayerPartsTest, VariantsFollowTheCardsHelmetAndPantsTypes) {
    // A one-piece helmet is never swapped; pants of another cut are never swapped.
    row.type_helmet = helmetType::both;
    row.type_pants = pantsType::over_socks;
    // A left-handed batter would otherwise get helmet#2100 and pants#2202, so the plain names
    // below show that the row's types held the swap back.
    parts.SwitchPartsRole(10, true);
    EXPECT_TRUE(Shown().count("helmet"));
    EXPECT_TRUE(Shown().count("pants"));
    // Switching back finds the first variant again.
    row.type_helmet = helmetType::normal;
    row.type_pants = pantsType::normal;
    parts.SwitchPartsRole(10, true);
    EXPECT_TRUE(Shown().count("helmet#2100"));
    parts.SwitchPartsRole(10, false);
    EXPECT_TRUE(Shown().count("helmet"));
    EXPECT_TRUE(Shown().count("pants#2201"));
    parts.SwitchPartsRole(5, false);
    EXPECT_TRUE(Shown().count("pants"));
    // Ordinary ids are the kind's number plus 1000, so 1007 is the unswapped part of kind 7. Pants
    // 2201 were worn until the last switch and must no longer count as equipped.
    EXPECT_TRUE(parts.IsEquip(1007));
    EXPECT_FALSE(parts.IsEquip(2201));
}

TEST_F(PlayerPartsTest, TheCatcherCameraHidesAllButTheSpikesOnlyForTheCatcher) {
    parts.SwitchPartsRole(2, false);
    const std::set<std::string> catcher = Shown();
    // The role passed in decides, not the one the figure is dressed for: with 5 nothing changes,
    // although the catcher's set is on.
    parts.ExceptActiveParts_Camera(5, false, false);
    EXPECT_EQ(Shown(), catcher);
    parts.ExceptActiveParts_Camera(2, false, false);
    EXPECT_EQ(Shown(), (std::set<std::string>{"spike"}));
    // Showing again must bring back exactly the earlier set, not every part the figure owns.
    parts.ExceptActiveParts_Camera(2, false, true);
    EXPECT_EQ(Shown(), catcher);
}

TEST(PlayerPartsGroupTest, KindsAndRolesFallIntoTheirGroups) {
    // Socks belong to no role's group and land in total, just as the end marker does.
    const std::pair<K, partsRole> kinds[] = {
        {K::face, partsRole::common},           {K::spike, partsRole::common},
        {K::socks, partsRole::total},           {K::helmet, partsRole::offense_common},
        {K::glove_batter_R, partsRole::batter}, {K::glove_runner_L, partsRole::runner},
        {K::cap, partsRole::defense_common},    {K::glove_pitcher_R, partsRole::pitcher},
        {K::glove_1stbase_L, partsRole::fb},    {K::glove_infield_R, partsRole::infielder},
        {K::glove_outfield_L, partsRole::outfielder}, {K::catcher_glove_R, partsRole::catcher},
        {K::total, partsRole::total}};
    for (const auto& [kind, group] : kinds)
        EXPECT_EQ(PlayerPartsBuilder::TransPartType2PartsRole(kind), group) << engine::EnumName(kind);
    // Role 20 maps to total as well, the group that holds the socks, which fits the direction
    // figure being the one case above that shows them.
    const std::pair<int, partsRole> roles[] = {{0, partsRole::total},   {1, partsRole::pitcher},  {2, partsRole::catcher},
                                               {3, partsRole::fb},      {6, partsRole::infielder}, {7, partsRole::outfielder},
                                               {10, partsRole::batter}, {13, partsRole::runner},  {20, partsRole::total}};
    for (const auto& [role, group] : roles) EXPECT_EQ(PlayerParts::TransPosition2partsRole(role), group) << role;
}

} // namespace
