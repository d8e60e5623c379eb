/*
 * Checks the Utility lookups that start from a club, a team of one season, a league, a user tier
 * or a nation. The fixture loads the text, club, team art and team list tables for every test, and
 * a test that needs stadiums, colours, tiers or nations loads those tables itself before its first
 * lookup. Most expectations are literal rows of the shipped data, so editing those tables can
 * break them. Each group also passes ids without a row and pins the fallback: 0, an empty text,
 * white, a null row, or a named default icon. The tables are singletons shared by all tests, which
 * is why teardown empties them.
 */
#include "app/GameSetting.h"
#include "engine/core/Device.h"
#include "engine/core/Resources.h"
#include "model/UnitEnum.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "tables/ContentsColorTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/StringTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamResourceTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserTierTBL.h"
#include "testing/TableFixture.h"
#include "ui/ColorRegister.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Manage::Utility;

namespace {

// The answer expected from every colour lookup here that finds no row. Real colours are therefore
// also checked to differ from it where a silent fallback could look like a match.
const engine::Color kWhite(1, 1, 1, 1);

// The shipped clubs: 1 to 30, odd ids in league 1, even in league 2; divisions of ten; seasons
// 2024 and 2025 (team id = club + year x 100).
class UtilityTeamTest : public testing_support::TableFixture {
protected:
    // The base fixture goes first, before any table is read. Language 1 is the English column,
    // which the literal names below rely on. A failed ASSERT here makes gtest skip the test body,
    // so no test runs on half-loaded tables.
    void SetUp() override {
        TableFixture::SetUp();
        GameSetting::Language = 1;
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        ASSERT_TRUE(TeamGroupTBL::Inst().Initialize());
        ASSERT_TRUE(TeamResourceTBL::Inst().Initialize());
        ASSERT_TRUE(TeamListTBL::Inst().Initialize());
    }
    // Destroys the optional tables too, although many tests never load them, so Destroy has to
    // cope with a table that was not initialized. Without this a table loaded by one test would
    // still be filled in the next. The base teardown comes last, mirroring the setup.
    void TearDown() override {
        TeamListTBL::Inst().Destroy();
        TeamResourceTBL::Inst().Destroy();
        TeamGroupTBL::Inst().Destroy();
        TeamColorTBL::Inst().Destroy();
        StadiumTBL::Inst().Destroy();
        ContentsColorTBL::Inst().Destroy();
        ColorRegister::Destroy();
        UserTierTBL::Inst().Destroy();
        UserInfoNationListTBL::Inst().Destroy();
        UserInfoProfileTBL::Inst().Destroy();
        UserInfo::Destroy();
        StringTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(UtilityTeamTest, TeamAndClubIds) {
    // The id is year x 100 + club: 2024 x 100 + 7 = 202407. The club is not simply the last two
    // digits, though: 209907 also ends in 07 but has no row in the team list, so it gives 0.
    EXPECT_EQ(Utility::GetTeamGroupTIDFromTeamTID(202407), 7);
    EXPECT_EQ(Utility::GetTeamGroupTIDFromTeamTID(0), 0);
    EXPECT_EQ(Utility::GetTeamGroupTIDFromTeamTID(209907), 0);
    EXPECT_EQ(Utility::GetTeamTID(7, 2024), 202407);
    EXPECT_EQ(Utility::GetTeamTID(7, 2019), 0);                 // no such season
    EXPECT_EQ(Utility::GetTeamTID(7, 2000000000), 0);           // beyond any id, no overflow
    EXPECT_EQ(Utility::GetTeamTIDFromTeamGroupTID(7), 202507);  // the latest season
    EXPECT_EQ(Utility::GetTeamTIDFromTeamGroupTID(0), 0);
    EXPECT_EQ(Utility::GetTeamListData(0), nullptr);
    EXPECT_EQ(Utility::GetTeamGroupData(0), nullptr);
    ASSERT_NE(Utility::GetTeamGroupData(7), nullptr);
    EXPECT_EQ(Utility::GetTeamGroupData(7)->teamGroupNo, 7);
}

TEST_F(UtilityTeamTest, StadiumOfATeam) {
    ASSERT_TRUE(StadiumTBL::Inst().Initialize());
    EXPECT_EQ(Utility::GetStadiumTIDFromTeamTID(202401), 1001);
    EXPECT_EQ(Utility::GetStadiumTIDFromTeamTID(-1), 0);
    GameSetting::Language = 2;  // the stadium name is always the first language's
    // The explicit 0 reads the first language's column whatever Language is set to, so the
    // comparison still holds after the switch to 2.
    EXPECT_EQ(Utility::GetStadiumName(1001), Utility::GetString(5200011, 0));
    EXPECT_EQ(Utility::GetStadiumName(999), "");
}

TEST_F(UtilityTeamTest, ClubNames) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The texts are computed while the list is built, with the tables already loaded; the loop
    // only compares. A failure prints the zero-based position in the list. The overloads taking a
    // bool and those taking a Length must agree: true matches Short and false matches Full.
    const std::vector<Case> cases = {
        {Utility::GetTeamName(1, UnitEnum::Length::Full), "Ashvarn Emberwings"},
        {Utility::GetTeamName(1, UnitEnum::Length::Short), "Emberwings"},
        {Utility::GetTeamName(1, static_cast<UnitEnum::Length>(2)), ""},
        {Utility::GetTeamName(1, true), "Emberwings"},
        {Utility::GetTeamName(1, false), "Ashvarn Emberwings"},
        {Utility::GetTeamName(0, false), ""},
        {Utility::GetTeamName(99, false), ""},
        {Utility::GetTeamNameFromTeamTID(202401, true), "Emberwings"},
        {Utility::GetTeamNameFromTeamTID(202501, UnitEnum::Length::Full), "Ashvarn Emberwings"},
        {Utility::GetTeamNameFromTeamTID(0, false), ""},
        {Utility::GetHometownString(1), "Ashvarn"},
        {Utility::GetTeamnameString(1), "Emberwings"},
        {Utility::GetHometownString(0), ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].text, cases[i].expected) << "case " << i;
}

TEST_F(UtilityTeamTest, ClubColours) {
    ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
    ColorRegister::Initialize();
    // These checks run before the team palette is loaded. The colour ids come from the club's row
    // alone, and the sub colour resolves id 12 through ColorRegister, so neither needs
    // TeamColorTBL.
    EXPECT_EQ(Utility::GetTeamColorTID(1), 11);
    EXPECT_EQ(Utility::GetTeamSubColorTID(1), 12);
    EXPECT_EQ(Utility::GetTeamColorTID(0), 0);
    EXPECT_EQ(Utility::GetTeamSymbolColor(0), kWhite);
    EXPECT_EQ(Utility::GetTeamSymbolColor(99), kWhite);
    EXPECT_EQ(Utility::GetTeamSubColor(1), ColorRegister::GetColor(12));
    // The club's main colour from the team palette.
    ASSERT_TRUE(TeamColorTBL::Inst().Initialize());
    const TeamColorData* main = TeamColorTBL::GetData(11);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Utility::GetTeamColor(1), main->color);
    // Guards the line above: if the palette row itself were white, equality could not tell a found
    // colour from the fallback.
    EXPECT_NE(Utility::GetTeamColor(1), kWhite);
    EXPECT_EQ(Utility::GetTeamColor(0), kWhite);
    EXPECT_EQ(Utility::GetTeamColor(99), kWhite);
}

TEST_F(UtilityTeamTest, LeaguesDivisionsAndTheDesignatedHitter) {
    EXPECT_EQ(Utility::GetLeagueString(1), "Ost League");
    // In the name and sprite lookups, only league 1 is distinguished; the other values tried (0, 2
    // and 7) read as the second league. The colour id is stricter and gives 0 for league 3.
    EXPECT_EQ(Utility::GetLeagueString(0), "Yvo League");
    EXPECT_EQ(Utility::GetLeagueString(2), "Yvo League");
    EXPECT_EQ(Utility::GetLeagueSpriteName(1), "Ost_256_Primary");
    EXPECT_EQ(Utility::GetLeagueSpriteName(7), "Yvo_256_Primary");
    EXPECT_EQ(Utility::GetLeagueColorTID(2), 10024);
    EXPECT_EQ(Utility::GetLeagueColorTID(3), 0);
    EXPECT_EQ(Utility::GetLeagueSubColorTID(1), 10025);
    EXPECT_EQ(Utility::GetDivisionString(2), "Central");
    EXPECT_EQ(Utility::GetDivisionString(4), "");
    // With ten clubs to a division, 1 to 10 are division 1, 11 to 20 division 2 and 21 to 30
    // division 3, so club 11 is the first of division 2.
    EXPECT_EQ(Utility::GetDivisionIDByTeamGroupTID(11), 2);
    EXPECT_EQ(Utility::GetDivisionIDByTeamGroupTID(0), 0);

    // The rule follows the league: club 1 is in league 1 and has the designated hitter, club 2 is
    // in league 2 and has not. A team id is first reduced to its club, and an id that leads to no
    // club answers true, the same default as an unknown club.
    EXPECT_TRUE(Utility::IsWithDHFromTeamGroupTID(1));
    EXPECT_FALSE(Utility::IsWithDHFromTeamGroupTID(2));
    EXPECT_TRUE(Utility::IsWithDHFromTeamGroupTID(99));  // unknown club
    EXPECT_FALSE(Utility::IsWithDHFromTeamTID(202402));
    EXPECT_TRUE(Utility::IsWithDHFromTeamTID(202401));
    EXPECT_TRUE(Utility::IsWithDHFromTeamTID(0));
    EXPECT_TRUE(Utility::IsWithDHFromTeamTID(209999));
}

TEST_F(UtilityTeamTest, ClubsOfALeagueAndDivision) {
    EXPECT_EQ(Utility::GetFirstTeamGroupTIDByLeague(2), 2);
    EXPECT_EQ(Utility::GetFirstTeamGroupTIDByLeague(3), 0);
    // Division 3 holds clubs 21 to 30 and league 1 the odd ids, so the lowest match is 21.
    EXPECT_EQ(Utility::GetFirstTeamGroupTIDByTeamInfo(1, 3), 21);
    EXPECT_EQ(Utility::GetFirstTeamGroupTIDByTeamInfo(1, 4), 0);
    const auto ids = Utility::GetTeamGroupTIDsByTeamInfo(2, 2);
    ASSERT_TRUE(ids);
    // The even ids from 11 to 20, in ascending order. The row lookup below has to select the same
    // five clubs, starting with 12.
    EXPECT_EQ(*ids, (std::vector<uint8_t>{12, 14, 16, 18, 20}));
    const auto rows = Utility::GetTeamGroupDataByTeamInfo(2, 2);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5u);
    EXPECT_EQ(rows->front()->teamGroupNo, 12);
    // A league without clubs has no list; a division without clubs an empty one.
    EXPECT_FALSE(Utility::GetTeamGroupTIDsByTeamInfo(3, 1));
    EXPECT_FALSE(Utility::GetTeamGroupDataByTeamInfo(3, 1));
    // The result is an optional list, so callers must test it before dereferencing: here it is
    // present but empty, unlike the missing one for league 3.
    const auto none = Utility::GetTeamGroupTIDsByTeamInfo(1, 4);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(UtilityTeamTest, TeamArtOfNoNameOrNoRowIsNone) {
    EXPECT_FALSE(Utility::GetSpriteTeamBG(""));
    EXPECT_FALSE(Utility::GetTextureTeamMark32(""));
    EXPECT_FALSE(Utility::GetTextureTeamMark256Primary(""));
    // These two fail before any art is loaded, since neither 99 nor 0 has a club row to take a
    // sprite name from.
    EXPECT_FALSE(Utility::GetSpriteTeamMark32(99));
    EXPECT_FALSE(Utility::GetSpriteTeamMark64(0));
    // A row but no atlas (the shipped atlases replaced by assets of another type).
    for (const char* path : {"UI/UIAtlas/TeamMark32", "UI/UIAtlas/TeamMark64"})
        engine::Resources::Register(path, std::make_unique<engine::Texture2D>("NoAtlas", 1, 1));
    EXPECT_FALSE(Utility::GetSpriteTeamMark32(1));
    EXPECT_FALSE(Utility::GetSpriteTeamMark64(202401));
}

TEST_F(UtilityTeamTest, TeamArtLoadsFromItsFolders) {
    // Register hands back a reference to the stored asset, which lets the test compare identity
    // and not just names. The small texture is also the sheet behind every sprite made below.
    auto texture = engine::Resources::Register("Texture/TeamMark/TeamMark256/Big",
                                               std::make_unique<engine::Texture2D>("Big", 256, 256));
    auto small = engine::Resources::Register("Texture/TeamMark/TeamMark32/Small",
                                             std::make_unique<engine::Texture2D>("Small", 32, 32));
    engine::Resources::Register("Texture/TeamMark/TeamMark32/Mark",
                                std::make_unique<engine::Sprite>("Mark", small, engine::Rect(0, 0, 32, 32)));
    engine::Resources::Register("Texture/TeamSelect/TeamSelectBG/Back",
                                std::make_unique<engine::Sprite>("Back", small, engine::Rect(0, 0, 8, 8)));
    auto atlas = std::make_unique<engine::SpriteAtlas>("TeamMark32");
    // The sprite must carry the emblem name that club 1's row leads to for this size; the atlas is
    // searched by that name.
    atlas->AddSprite(std::make_unique<engine::Sprite>("Emblem_ASH_32", small, engine::Rect(0, 0, 32, 32)));
    engine::Resources::Register("UI/UIAtlas/TeamMark32", std::move(atlas));

    EXPECT_EQ(Utility::GetTextureTeamMark256("Big"), texture);
    EXPECT_EQ(Utility::GetTextureTeamMark32("Mark"), small);  // the texture of the sprite
    // The same name was registered only in the 32 folder, so the 64 lookup finds nothing: each
    // size reads its own folder. The player lookup below misses for the same reason.
    EXPECT_FALSE(Utility::GetTextureTeamMark64("Mark"));
    ASSERT_TRUE(Utility::GetSpriteTeamSelectBG("Back"));
    EXPECT_EQ(Utility::GetSpriteTeamSelectBG("Back")->Name(), "Back");
    EXPECT_FALSE(Utility::GetSpriteTeamSelectPlayer("Back"));
    // The emblem by club id and by team id.
    ASSERT_TRUE(Utility::GetSpriteTeamMark32(1));
    EXPECT_EQ(Utility::GetSpriteTeamMark32(1)->Name(), "Emblem_ASH_32");
    EXPECT_EQ(Utility::GetSpriteTeamMark32(202401), Utility::GetSpriteTeamMark32(1));
    EXPECT_FALSE(Utility::GetSpriteTeamMark32(2));  // the atlas has no sprite of that name
}

TEST_F(UtilityTeamTest, TierNamesIconsAndProgress) {
    ASSERT_TRUE(UserTierTBL::Inst().Initialize());
    const auto& tiers = UserTierTBL::GetList();
    ASSERT_GE(tiers.size(), 2u);
    // References into the table's own list, usable until teardown destroys the table. Expected
    // values are read from these rows, so most checks survive a change of the tier data.
    const UserTierData& first = tiers[0];
    const UserTierData& second = tiers[1];
    EXPECT_EQ(Utility::GetTierNameByGrade(1), "Bronze");
    EXPECT_EQ(Utility::GetTierNameByGrade(6), Utility::GetString(0));
    // A single int64_t is a point total, while two arguments are a grade and a level. Zero points
    // land in the first tier; a grade and level without a row show text 0, and negative points
    // have no icon.
    EXPECT_EQ(Utility::GetUserTierGradeName(int64_t{0}), Utility::GetString(first.strUID));
    EXPECT_EQ(Utility::GetUserTierGradeName(second.userTierGrade, second.userTierLevel),
              Utility::GetString(second.strUID));
    EXPECT_EQ(Utility::GetUserTierGradeName(99, 99), Utility::GetString(0));
    EXPECT_EQ(Utility::GetUserTierGradeIconName(int64_t{-1}), "");
    EXPECT_EQ(Utility::GetUserTierGradeIconName(first.userTierGrade, first.userTierLevel), first.iconName);

    // Exactly the cumulative points of the next tier: the next tier, progress 0.
    const int64_t bound = first.pointRequiredForNextTier;
    EXPECT_EQ(Utility::GetUserTierGradeIconName(bound), second.iconName);
    EXPECT_FLOAT_EQ(Utility::GetUserTierExpRate(bound), 0.0f);
    // Progress is the points gained since the tier began divided by what that tier needs. The half
    // is an integer division on both sides: a need of 101 would give 50 / 101, not 0.5.
    EXPECT_FLOAT_EQ(Utility::GetUserTierExpRate(bound + second.pointNeedNextTier / 2),
                    static_cast<float>(second.pointNeedNextTier / 2) / static_cast<float>(second.pointNeedNextTier));
    EXPECT_FLOAT_EQ(Utility::GetUserTierExpRate(int64_t{-5}), 0.0f);

    UserInfo::Initialize();
    // The last argument is the user's point total. The forms without arguments read it from
    // UserInfo and must agree with the calls above that were given the same total.
    UserInfo::Inst().SetAccountInfo(1, "user", 1, 1, bound);
    EXPECT_EQ(Utility::GetUserTierGradeName(), Utility::GetString(second.strUID));
    EXPECT_EQ(Utility::GetUserTierGradeIconName(), second.iconName);
    EXPECT_FLOAT_EQ(Utility::GetUserTierExpRate(), 0.0f);
}

TEST_F(UtilityTeamTest, TierColours) {
    ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
    // Grades 1 to 5 map to consecutive colour rows, 10012 to 10016.
    EXPECT_EQ(Utility::GetUserTierColor(1), ContentsColorTBL::GetColor(10012));
    EXPECT_EQ(Utility::GetUserTierColor(5), ContentsColorTBL::GetColor(10016));
    EXPECT_EQ(Utility::GetUserTierColor(0), kWhite);  // no colour row 0
}

TEST_F(UtilityTeamTest, NationsProfilesAndTheRegion) {
    ASSERT_TRUE(UserInfoNationListTBL::Inst().Initialize());
    ASSERT_TRUE(UserInfoProfileTBL::Inst().Initialize());
    EXPECT_EQ(Utility::GetNationIconName(2), "flag_us");
    EXPECT_EQ(Utility::GetNationIconName(99), "earth");
    EXPECT_EQ(Utility::GetUserProfileIconName(1), "Profile_Basic_1");
    EXPECT_EQ(Utility::GetUserProfileIconName(999), "sample");
    UserInfo::Initialize();
    // The fourth argument is the nation id, here 3, which the user's flag is looked up by.
    UserInfo::Inst().SetAccountInfo(1, "user", 1, 3, 0);
    EXPECT_EQ(Utility::GetUserNationIconName(), "flag_jp");
    EXPECT_EQ(Utility::GetRegionNationTID(), 2);  // the headless device is in "US"
}

TEST_F(UtilityTeamTest, ARegionWithoutANationGivesNone) {
    ASSERT_TRUE(UserInfoNationListTBL::Inst().Initialize());
    // An unknown code, an empty one, and a known one in lower case: "us" finds nothing although
    // "US" does, so the match is case-sensitive. The device is reset in each pass because the
    // region comes from its configuration.
    for (const std::string& name : {std::string("ZZ"), std::string(), std::string("us")}) {
        engine::EngineConfig config;
        config.region = name;
        engine::Device::Reset(config);
        EXPECT_EQ(Utility::GetRegionNationTID(), 0) << name;
    }
}

}  // namespace
