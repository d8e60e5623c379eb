/*
 * Checks the club, user, power, string, tab and page marker widgets together with the static
 * helpers that build team units and result texts. UnitTeamUITest replaces the string table with
 * its own rows, loads five more tables and clears the log, so a test can compare exact texts and
 * count the error lines it caused. UnitTabListUITest builds on it with a laid-out row of tabs,
 * which it taps through the probe and reads back by colour. Tests that need other table rows put
 * them in first and then reload the table.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtil.h"
#include "match/team/TeamInfo.h"
#include "model/Account.h"
#include "model/Utility.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamResourceTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "ui/ColorRegister.h"
#include "ui/MainUI.h"
#include "ui/color/ColorSetter.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTabListUI.h"
#include "ui/unit/UnitTeamUI.h"
#include "ui/unit/UnitUserInfoUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using Situation = Match::GameSituationType;

constexpr int kAshTeam = 202401; // club 1, Harborview Field (1001)
constexpr int kAshClub = 1;
// An id for which the stadium table is expected to hold no row.
constexpr int kNoStadium = 9999;

class UnitTeamUITest : public UnitWidgetFixture {
protected:
    void SetUp() override {
        UnitWidgetFixture::SetUp();
        // The text that appears on screen is the third column; the other columns are filler. Rows
        // 2000201 to 2000203 are bad formats on purpose: an unclosed brace, an index no argument
        // fills and an unknown number format.
        PutTable("UIString",
                 "990608,a{0}/{1},Founded {0}\\nTitles {1},a,a,a\n"
                 "990610,b{0}/{1},Founded {0} - Titles {1},b,b,b\n"
                 "990609,c,L {0}m C {1}m\\n{2} seats,c,c,c\n"
                 "990611,d,L {0}m C {1}m - {2} seats,d,d,d\n"
                 "3000013,e,Team Power,e,e,e\n3000014,f,Batting Power,f,f,f\n3000015,g,Pitching Power,g,g,g\n"
                 "1111001,h,Single,h,h,h\n1111014,i,Strikeout,i,i,i\n1111019,j,Substitution,j,j,j\n"
                 "1111020,k,Home Run,k,k,k\n1111021,l,({0} RBI),l,l,l\n1111022,m,Solo,m,m,m\n"
                 "1111025,n,Grand Slam,n,n,n\n1111005,o,Walk,o,o,o\n1111009,p,Error,p,p,p\n"
                 "2000100,q,Tab One,q,q,q\n2000101,r,Tab Two,r,r,r\n2000102,s,Tab Three,s,s,s\n"
                 "2000200,t,Hello {0} and {1},t,t,t\n2000201,u,Open {0,u,u,u\n2000202,v,Two {3},v,v,v\n"
                 "2000203,w,Quoted {0:q},w,w,w\n");
        // New rows take effect only through a reload, so PutTable comes first, then Destroy, then
        // Initialize. Tests that swap rows later repeat these steps.
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        for (ITable* table : Extra()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        // ErrorLines must count what the test itself causes, so anything logged during set-up is
        // dropped.
        engine::Log::Clear();
        holder = engine::Object::CreateUI("Holder");
    }
    void TearDown() override {
        for (ITable* table : Extra()) table->Destroy();
        UnitWidgetFixture::TearDown();
    }
    // SetUp and TearDown share this list, so a table added here is both loaded and released.
    static std::vector<ITable*> Extra() {
        return {&StadiumTBL::Inst(), &TeamResourceTBL::Inst(), &TeamColorTBL::Inst(),
                &UserInfoNationListTBL::Inst(), &UserInfoProfileTBL::Inst()};
    }
    // The default text makes a label that was never written stand out from one that was set to
    // empty.
    engine::Ref<engine::Text> Text(const std::string& name, const std::string& text = "stale") {
        engine::Ref<engine::Text> label = Element<engine::Text>(name, holder);
        label->text = text;
        return label;
    }
    engine::Ref<engine::Object> holder;
};

TEST_F(UnitTeamUITest, TeamUnitsTakeTheSeasonFromTheTeamId) {
    struct Case {
        int teamTID;
        bool built;
        int group, year;
    };
    // The id is the season times 100 plus the club: 202401 gives year 2024 and club 1. Zero builds
    // a unit of zeros, whereas a negative id and 201905 build nothing.
    const Case cases[] = {{0, true, 0, 0}, {kAshTeam, true, kAshClub, 2024}, {202402, true, 2, 2024},
                          {201905, false, 0, 0}, {-3, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamTID);
        std::optional<Unit::TeamUnit> unit = Unit::TeamUnit::Build(c.teamTID);
        ASSERT_EQ(unit.has_value(), c.built);
        if (!unit) continue;
        EXPECT_EQ(unit->teamTID, c.teamTID);
        EXPECT_EQ(unit->teamGroupTID, c.group);
        EXPECT_EQ(unit->year, c.year);
    }
    // Built from a club alone, the unit takes the team id that the utility returns for that club.
    std::optional<Unit::TeamUnit> byGroup = Unit::TeamUnit::BuildByGroupTID(kAshClub);
    ASSERT_TRUE(byGroup);
    EXPECT_EQ(byGroup->teamGroupTID, kAshClub);
    EXPECT_EQ(byGroup->teamTID, Manage::Utility::GetTeamTIDFromTeamGroupTID(kAshClub));
    // A club the tables do not know gives an empty optional, not a unit of zeros.
    EXPECT_FALSE(Unit::TeamUnit::BuildByGroupTID(98));
}

TEST_F(UnitTeamUITest, TheClubShowsNameYearFactsStadiumEmblemsAndColours) {
    // The small emblem is a sprite from an atlas and the big one a texture of its own, so both
    // ways of loading are set up.
    PutAtlas("TeamMark64", {"Emblem_ASH_64"});
    auto big = engine::Resources::Register("Texture/TeamMark/TeamMark256/Emblem_ASH_256",
                                           std::make_unique<engine::Texture2D>("Emblem_ASH_256", 256, 256));
    auto iconTexture = engine::Resources::Register("Texture/StadiumIconSheet",
                                                   std::make_unique<engine::Texture2D>("StadiumIconSheet", 64, 64));
    engine::Resources::Register("Texture/Stadium/StadiumIcon/icon_stadium_harborview",
                                std::make_unique<engine::Sprite>("icon_stadium_harborview", iconTexture,
                                                                 engine::Rect(0, 0, 40, 30)));
    engine::Ref<Unit::UnitTeamUI> team = Element<Unit::UnitTeamUI>("Team");
    team->teamName.txtName = Text("name");
    team->teamName.isShortName = true;
    team->teamName.isYear = true;
    team->teamName.txtYear = Text("year");
    team->teamName.txtDesc = Text("desc");
    team->stadiumName = {Text("stadium"), Text("town"), Text("stadiumDesc"), false, Element<engine::Image>("icon", holder)};
    // The entries fill different image fields: the last flag is true beside a sprite image and
    // false beside a raw texture.
    team->teamMark.marks = {{UnitEnum::TeamMark::TeamMark_64, Element<engine::Image>("logo64", holder), nullptr, true},
                            {UnitEnum::TeamMark::TeamMark_256, nullptr, Element<engine::RawImage>("logo256", holder), false}};
    engine::Ref<engine::Image> mainPaint = Element<engine::Image>("main", holder);
    engine::Ref<engine::Text> subPaint = Text("sub");
    engine::Ref<engine::Image> symbolPaint = Element<engine::Image>("symbol", holder);
    // Colour groups accept images and labels alike.
    team->teamMainColor.uiColors = {mainPaint};
    team->teamSubColor.uiColors = {subPaint};
    team->teamSymbolColor.uiColors = {symbolPaint};

    // Build(0) succeeds, so it is Apply that has to turn the empty unit away.
    team->Apply(Unit::TeamUnit::Build(0)); // a unit of zeros changes nothing
    EXPECT_EQ(team->teamName.txtName->text, "stale");
    EXPECT_EQ(team->teamName.txtYear->text, "stale");

    team->Apply(kAshTeam);
    const std::string shortName = Manage::Utility::GetTeamName(kAshClub, true);
    // With an empty short name the next check would accept a bare "'24 ".
    ASSERT_FALSE(shortName.empty());
    // The season is cut to two digits, 2024 to 24. The apostrophe stands before it in the name and
    // after it in the year label.
    EXPECT_EQ(team->teamName.txtName->text, "'24 " + shortName);
    EXPECT_EQ(team->teamName.txtYear->text, "24'");
    EXPECT_EQ(team->teamName.txtDesc->text, "Founded 1979 - Titles 3");
    const StadiumData* stadium = StadiumTBL::GetData(1001);
    ASSERT_TRUE(stadium);
    EXPECT_EQ(team->stadiumName.txtName->text, stadium->info.name);
    EXPECT_EQ(team->stadiumName.txtHometown->text, stadium->info.regionName);
    // The seat count is written with a thousands separator.
    EXPECT_EQ(team->stadiumName.txtDesc->text, "L 99m C 122m - 24,500 seats");
    EXPECT_EQ(SpriteName(team->stadiumName.imgIcon), "icon_stadium_harborview");
    EXPECT_EQ(SpriteName(team->teamMark.marks[0].imgLogo), "Emblem_ASH_64");
    EXPECT_EQ(team->teamMark.marks[1].texLogo->texture, engine::Ref<engine::Asset>(big));
    engine::Color main = Manage::Utility::GetTeamColor(kAshClub);
    engine::Color sub = Manage::Utility::GetTeamSubColor(kAshClub);
    engine::Color symbol = Manage::Utility::GetTeamSymbolColor(kAshClub);
    // All three colours must differ, or a mix-up between the groups would go unnoticed.
    ASSERT_FALSE(main == sub || sub == symbol || main == symbol);
    EXPECT_EQ(mainPaint->color, main);
    EXPECT_EQ(subPaint->color, sub);
    EXPECT_EQ(symbolPaint->color, symbol);

    // Each group alone: the year forms, the colour alpha, the names by id.
    struct YearCase {
        int year;
        bool full;
        const char* text;
    };
    // The short form is the year modulo 100 without a leading zero, so 2005 becomes 5'. A negative
    // year writes nothing: the last case still sees the 5' of the case before it, and therefore
    // has to come after it.
    const YearCase years[] = {{2019, true, "2019"}, {2019, false, "19'"}, {2005, false, "5'"}, {-7, false, "5'"}};
    for (const YearCase& c : years) {
        team->SetTeamYear(c.year, c.full);
        EXPECT_EQ(team->teamName.txtYear->text, c.text) << c.year;
    }
    team->SetTeamColorByTeamTID(kAshTeam, 0.25f);
    // The alpha argument replaces the colour's own alpha and leaves red, green and blue alone.
    main.a = 0.25f;
    EXPECT_EQ(mainPaint->color, main);
    // The three flags turned off give the long name without a season. In the shorter call below,
    // the defaults give the short name with the season in front, taken from the year argument
    // (2019) and not from the id (2024).
    team->SetTeamNameByTeamTID(kAshTeam, 2019, false, false, false);
    EXPECT_EQ(team->teamName.txtName->text, Manage::Utility::GetTeamName(kAshClub, false));
    team->SetTeamNameByTeamTID(kAshTeam, 2019);
    EXPECT_EQ(team->teamName.txtName->text, "'19 " + shortName);

    // A stadium without a row hides its name and hometown and leaves the rest.
    team->SetStadiumByStadiumTID(kNoStadium);
    EXPECT_FALSE(team->stadiumName.txtName->gameObject()->ActiveSelf());
    EXPECT_FALSE(team->stadiumName.txtHometown->gameObject()->ActiveSelf());
    // Description and icon still show the earlier stadium, because the missing row stops them from
    // being rewritten.
    EXPECT_EQ(team->stadiumName.txtDesc->text, "L 99m C 122m - 24,500 seats");
    EXPECT_EQ(SpriteName(team->stadiumName.imgIcon), "icon_stadium_harborview");
    // A stadium that has a row makes the hidden labels visible again, so the hiding is not
    // permanent.
    team->SetStadiumByTeamTID(kAshTeam);
    EXPECT_TRUE(team->stadiumName.txtName->gameObject()->ActiveSelf());
}

TEST_F(UnitTeamUITest, AnEmptyBigEmblemNameClearsTheTexture) {
    const int latest = Manage::Utility::GetTeamTIDFromTeamGroupTID(kAshClub); // the club's newest season
    // The row is stored under the newest season's id because the call below knows only the club.
    // Its column for the plain 256 emblem is empty.
    PutTable("TeamResource", std::to_string(latest) + ",1,Emblem_ASH_32,Emblem_ASH_64,,Emblem_ASH_256_P\n");
    TeamResourceTBL::Inst().Destroy();
    ASSERT_TRUE(TeamResourceTBL::Inst().Initialize());
    auto primary = engine::Resources::Register("Texture/TeamMark/TeamMark256_P/Emblem_ASH_256_P",
                                               std::make_unique<engine::Texture2D>("Emblem_ASH_256_P", 8, 8));
    engine::Ref<Unit::UnitTeamUI> team = Element<Unit::UnitTeamUI>("Team");
    engine::Ref<engine::RawImage> plain = Element<engine::RawImage>("plain", holder);
    engine::Ref<engine::RawImage> primaryImage = Element<engine::RawImage>("primary", holder);
    // Starting with a texture in place is what makes the clearing visible.
    plain->texture = primary;
    team->teamMark.marks = {{UnitEnum::TeamMark::TeamMark_256, nullptr, plain, false},
                            {UnitEnum::TeamMark::TeamMark_256_P, nullptr, primaryImage, false}};
    // An empty name affects its own entry alone; the second emblem is still loaded in the same
    // call.
    team->SetTeamMarkByTeamGroupTID(kAshClub);
    EXPECT_FALSE(plain->texture);
    EXPECT_EQ(primaryImage->texture, engine::Ref<engine::Asset>(primary));
}

TEST_F(UnitTeamUITest, ClubLinesWithBadFormatsAreShownAsTheyStand) {
    // The first row never closes its brace. The second asks for argument 3, while the stadium line
    // has three values, numbered 0 to 2.
    PutTable("UIString", "990610,x,Founded {0,x,x,x\n990611,y,{0} {1} {2} {3},y,y,y\n");
    StringTBL::Inst().Destroy();
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    engine::Log::Clear();
    engine::Ref<Unit::UnitTeamUI> team = Element<Unit::UnitTeamUI>("Team");
    team->teamName.txtDesc = Text("desc");
    team->stadiumName = {Text("stadium"), Text("town"), Text("stadiumDesc"), false, nullptr};
    team->SetTeamInformationByTeamTID(kAshTeam);
    EXPECT_EQ(team->teamName.txtDesc->text, "Founded {0");
    EXPECT_EQ(ErrorLines(), 1);
    team->SetStadiumByStadiumTID(1001);
    EXPECT_EQ(team->stadiumName.txtDesc->text, "{0} {1} {2} {3}");
    // The log is not cleared between the two calls, so the count goes from 1 to 2: one line for
    // each bad format.
    EXPECT_EQ(ErrorLines(), 2);
}

// A user can type anything as a name, so it must be shown literally, neither read as markup nor as
// a format, and must not spill out of its element.
TEST_F(UnitTeamUITest, UserNamesAreShownAsWrittenInsideTheirElement) {
    PutAtlas("Profile", {"Profile_Basic_1", "sample"});
    PutAtlas("Flag", {"flag_kr", "earth"});
    engine::Ref<Unit::UnitUserInfoUI> info = Element<Unit::UnitUserInfoUI>("User");
    info->userInfo = {Element<engine::Image>("profile", holder), Element<engine::Image>("flag", holder), Text("name")};
    engine::Ref<Unit::UnitTeamUI> team = Element<Unit::UnitTeamUI>("Team");
    team->teamName.txtName = Text("teamName");
    // The first name carries tags and a placeholder that would vanish or be replaced if they were
    // interpreted. The second, 1000 letters long, tests the overflow settings.
    const std::string names[] = {
        "<color=red>Boss</color> <b>{0}</b> <colorid=#3>x</colorid>",
        std::string(1000, 'W'),
        "\xF0\x9F\x98\x80\xF0\x9F\x8F\x86 Champ",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A",
    };
    for (const std::string& name : names) {
        // The trace is cut to 20 bytes so that the long name does not fill the output.
        SCOPED_TRACE(name.substr(0, 20));
        info->Apply(User::Account(7, name, 1, 1, 0));
        team->SetTeamNameByUserName(name);
        for (const engine::Ref<engine::Text>& label : {info->userInfo.text_Name, team->teamName.txtName}) {
            EXPECT_EQ(label->text, name);
            // With rich text off, tags stay plain characters. Wrapping sideways and truncating
            // downwards keep a long name within its rectangle.
            EXPECT_FALSE(label->richText);
            EXPECT_EQ(label->horizontalOverflow, engine::HorizontalWrapMode::Wrap);
            EXPECT_EQ(label->verticalOverflow, engine::VerticalWrapMode::Truncate);
        }
    }
    EXPECT_EQ(SpriteName(info->userInfo.img_Profile), "Profile_Basic_1");
    EXPECT_EQ(SpriteName(info->userInfo.img_Nation), "flag_kr");
    // Ids without a picture fall back to a default sprite and log no error.
    info->Apply(User::Account(7, "x", 9999, 200, 0));
    EXPECT_EQ(SpriteName(info->userInfo.img_Profile), "sample");
    EXPECT_EQ(SpriteName(info->userInfo.img_Nation), "earth");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(UnitTeamUITest, TheTeamPowerBarIsTheAwayShare) {
    struct Case {
        int away, home;
        float share;
    };
    // The share is a percentage, away / (away + home) * 100, so 600 against 400 gives 60. A total
    // of 0 has no share and counts as an even 50.
    const Case cases[] = {{600, 400, 60}, {0, 0, 50}, {0, 300, 0}, {300, 0, 100}, {1, 2, 100.0f / 3}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Unit::UnitTeamPowerCompareUI::AwayShare(c.away, c.home), c.share) << c.away << "/" << c.home;

    engine::Ref<Unit::UnitTeamPowerCompareUI> widget = Element<Unit::UnitTeamPowerCompareUI>("Power");
    engine::Ref<engine::Slider> bar = Element<engine::Slider>("bar", holder);
    // The share runs from 0 to 100, so the bar's upper end has to match it.
    bar->SetMaxValue(100);
    widget->unitTeamPower = {UnitEnum::TeamPowerType::Pitcher, Text("title"), bar, Text("away"), Text("home")};
    Match::TeamInfo away;
    Match::TeamInfo home;
    widget->Apply(away, home); // two sides without players: no division by zero
    // The power type set on the widget chooses the title.
    EXPECT_EQ(widget->unitTeamPower.txt_title->text, "Pitching Power");
    EXPECT_EQ(widget->unitTeamPower.txt_AwayTeamPower->text, "0");
    EXPECT_EQ(widget->unitTeamPower.txt_HomeTeamPower->text, "0");
    EXPECT_FLOAT_EQ(bar->value(), 50);
}

TEST_F(UnitTeamUITest, StringEntriesKeepTheirIdAndShowBadFormatsAsTheyStand) {
    engine::Ref<Unit::UnitStringUI> ui = Element<Unit::UnitStringUI>("Strings");
    ui->mStrings = {{Text("s0"), 2000100}, {Text("s1"), 2000101}};
    // Without arguments, Apply fills each label from the id stored in its entry.
    ui->Apply();
    EXPECT_EQ(ui->strings()[0].txtStrings->text, "Tab One");
    EXPECT_EQ(ui->strings()[1].txtStrings->text, "Tab Two");

    struct Case {
        const char* name;
        std::function<void()> set;
        const char* shown;
        int errors;
    };
    // The calls reach the same entry through the static and the member form, with an id or with a
    // text. A bad format shows its raw text and logs one line, even "{0:q} {", which is wrong in
    // two places. The last three cases must change nothing, so they expect the "plain" left by the
    // case before them and depend on that order.
    const Case cases[] = {
        {"id with two arguments", [&] { Unit::UnitStringUI::Set(ui, 0, 2000200, "Ann", 3); }, "Hello Ann and 3", 0},
        {"unclosed brace", [&] { Unit::UnitStringUI::Set(ui, 0, 2000201, 1); }, "Open {0", 1},
        {"index past the arguments", [&] { Unit::UnitStringUI::Set(ui, 0, 2000202, 1, 2); }, "Two {3}", 1},
        {"unknown number format", [&] { Unit::UnitStringUI::Set(ui, 0, 2000203, 5); }, "Quoted {0:q}", 1},
        {"text", [&] { Unit::UnitStringUI::Set(ui, 0, std::string("{0}-{1}"), 4, "b"); }, "4-b", 0},
        {"text with a bad format", [&] { Unit::UnitStringUI::Set(ui, 0, std::string("{0:q} {"), 4); }, "{0:q} {", 1},
        {"instance form", [&] { ui->Set(0, 2000200, "Bo", "Cy"); }, "Hello Bo and Cy", 0},
        {"instance text", [&] { ui->Set(0, "plain"); }, "plain", 0},
        {"index equal to the count", [&] { Unit::UnitStringUI::Set(ui, 2, 2000100); }, "plain", 0},
        {"negative index", [&] { ui->Set(-1, "x"); }, "plain", 0},
        {"no widget", [&] { Unit::UnitStringUI::Set(nullptr, 0, 2000100); }, "plain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::Clear();
        c.set();
        EXPECT_EQ(ui->strings()[0].txtStrings->text, c.shown);
        EXPECT_EQ(ErrorLines(), c.errors);
    }
    // The last id set stays with the entry; a text leaves it as it was.
    EXPECT_EQ(ui->strings()[0].stringID, 2000200);
    // Ignored calls leave the ids alone too: 2000100, passed with a bad index and without a
    // widget, was stored nowhere.
    EXPECT_EQ(ui->strings()[1].stringID, 2000101);
    // The arguments of an earlier Set are not kept, so applying again shows the placeholders
    // themselves.
    ui->Apply();
    EXPECT_EQ(ui->strings()[0].txtStrings->text, "Hello {0} and {1}");
}

TEST_F(UnitTeamUITest, SituationsGiveTheirResultTexts) {
    struct Case {
        Situation res;
        int extra;
        std::string text;
    };
    // A hit or walk adds the RBI part when the number is above 0; with 0 the joining space
    // remains, as in "Single ". For a home run, 1 and 4 have names of their own, while 0 and 5
    // fall back to the plain text. Strikeouts, errors and substitutions ignore the number, and
    // values outside the enum give a dash.
    const Case cases[] = {
        {Situation::HIT, 0, "Single "},          {Situation::HIT, 2, "Single (2 RBI)"},
        {Situation::BB, 1, "Walk (1 RBI)"},      {Situation::HR, 1, "Solo"},
        {Situation::HR, 4, "Grand Slam"},        {Situation::HR, 0, "Home Run"},
        {Situation::HR, 5, "Home Run"},          {Situation::SO, 2, "Strikeout"},
        {Situation::E, 1, "Error"},              {Situation::CHANGE_IN, 0, "Substitution"},
        {Situation::CHANGE_OUT, 3, "Substitution"}, {Situation::Max, 1, "-"},
        {static_cast<Situation>(-1), 0, "-"},    {static_cast<Situation>(57), 2, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.res)) + "/" + std::to_string(c.extra));
        EXPECT_EQ(Unit::Utility::GetResultFromSituationType(c.res, c.extra), c.text);
    }
    // Leaving out the number gives the plain text, not the solo one.
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(Situation::HR), "Home Run");
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(static_cast<Situation>(20)), "-");

    // A result text that is not a format for its value is shown as it stands.
    PutTable("UIString", "1111001,h,Single,h,h,h\n1111021,l,({0:q} RBI,l,l,l\n");
    StringTBL::Inst().Destroy();
    ASSERT_TRUE(StringTBL::Inst().Initialize());
    engine::Log::Clear();
    // Only the RBI part has the bad format, so the name of the hit is still put in front of it.
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(Situation::HIT, 2), "Single ({0:q} RBI");
    EXPECT_EQ(ErrorLines(), 1);
}

// Tabs laid out in a row on a screen of the main root, switched through their touch handler.
class UnitTabListUITest : public UnitTeamUITest {
protected:
    void SetUp() override {
        // The inherited set-up provides the tab titles' strings, and MakeRoot must come before
        // MainUI::Layer is asked for a parent.
        UnitTeamUITest::SetUp();
        MakeRoot();
        engine::Ref<engine::Object> screen = engine::Object::CreateUI("Tabs");
        screen->SetParent(MainUI::Layer(500), false);
        Rect(screen)->SetSizeDelta(engine::Vector2(900, 100));
        content = engine::Object::CreateUI("Content");
        content->SetParent(screen, false);
        Rect(content)->SetSizeDelta(engine::Vector2(900, 100));
        engine::Ref<engine::HorizontalLayoutGroup> row = content->AddComponent<engine::HorizontalLayoutGroup>();
        // The layout only positions the tabs and leaves their size alone. Three of them take 3 *
        // 200 + 2 * 20 = 640 units and fit the 900 of the content.
        row->childControlWidth = false;
        row->childControlHeight = false;
        row->childForceExpandWidth = false;
        row->spacing = 20;
        tabTemplate = engine::Object::CreateUI("Tab");
        Rect(tabTemplate)->SetSizeDelta(engine::Vector2(200, 80));
        tabTemplate->AddComponent<engine::Image>();
        engine::Ref<Unit::UnitTabUI> tab = tabTemplate->AddComponent<Unit::UnitTabUI>();
        tab->text_Title = Element<engine::Text>("Title", tabTemplate);
        // Title and backdrop ignore raycasts, so a tap in the middle of the tab lands on the root,
        // where the button is.
        tab->text_Title->raycastTarget = false;
        engine::Ref<engine::Object> mark = engine::Object::CreateUI("Noti");
        mark->SetParent(tabTemplate, false);
        tab->go_NotiIcon = mark;
        // The colours go on the tab's backdrop; the button on the root takes the taps.
        engine::Ref<engine::Image> backImage = Element<engine::Image>("Back", tabTemplate);
        backImage->raycastTarget = false;
        back = backImage->gameObject();
        Rect(back)->SetSizeDelta(engine::Vector2(200, 80));
        tab->colorSetter = back->AddComponent<ColorSetter>();
        tab->offColorState = ColorSetter::State::Normal;
        tab->onColorState = ColorSetter::State::Custom0;
        // Off is register colour 3 and on is 4. Selected looks for 4, so the two places have to
        // change together.
        for (const auto& [state, id] : {std::pair{ColorSetter::State::Normal, 3}, {ColorSetter::State::Custom0, 4}}) {
            ColorSetter::ColorUnit unit;
            unit.mTarget = back;
            unit.mState = state;
            unit.mID = id;
            unit.mIsRegColor = true;
            tab->colorSetter->mList.push_back(unit);
        }
        tabTemplate->AddComponent<engine::Button>();
        // The template stays inactive and serves only as the pattern handed to the pool.
        tabTemplate->SetActive(false);
        list = screen->AddComponent<Unit::UnitTabListUI>();
        ObjectPool::MakeComponent(screen, tabTemplate, 2, 2);
        list->content = content;
        // One entry per tab: the string id of the title, with the second field left null.
        list->tabUIInfos = {{2000100, nullptr}, {2000101, nullptr}, {2000102, nullptr}};
    }
    static engine::Ref<engine::RectTransform> Rect(const engine::Ref<engine::Object>& object) {
        return engine::Ref<engine::RectTransform>::Cast(object->transform());
    }
    // A tap on the middle of the tab at that place.
    bool Touch(size_t index) {
        // False means there is no tab to tap at that place, either past the end or in an empty
        // slot.
        if (index >= list->missionRootUIs.size() || !list->missionRootUIs[index]) return false;
        engine::Engine::Frame(); // the row laid out
        engine::Rect rect;
        if (!engine::RectUtil::ScreenRect(list->missionRootUIs[index]->gameObject(), rect)) return false;
        // The tap goes in by screen position and not by calling the tab, so layout and raycast
        // settings are tested along with the handler.
        engine::UiProbe::TapAt(rect.Center());
        return true;
    }
    // Selection is read from the picture and not from a flag. The image is found through the tab's
    // own colour setter, and an empty slot counts as not selected.
    std::vector<bool> Selected() const {
        std::vector<bool> out;
        for (const engine::Ref<Unit::UnitTabUI>& tab : list->missionRootUIs)
            out.push_back(tab && tab->colorSetter->mList[0].mTarget->GetComponent<engine::Image>()->color ==
                                     ColorRegister::GetColor(4));
        return out;
    }

    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> tabTemplate;
    // Belongs to the template, which is why Selected does not look at it for the tabs in the list.
    engine::Ref<engine::Object> back;
    engine::Ref<Unit::UnitTabListUI> list;
};

TEST_F(UnitTabListUITest, TouchesSwitchTheSelectedTabAndReportIt) {
    // Init creates the tabs from tabUIInfos but selects none of them.
    list->Init();
    ASSERT_EQ(list->missionRootUIs.size(), 3u);
    EXPECT_EQ(list->missionRootUIs[1]->text_Title->text, "Tab Two");
    EXPECT_FALSE(list->missionRootUIs[1]->go_NotiIcon->ActiveSelf());
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
    // Without a listener a touch changes no tab.
    ASSERT_TRUE(Touch(1));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));

    std::vector<int> reported;
    list->onSelect = [&reported](int index) { reported.push_back(index); };
    struct Step {
        size_t tab;
        std::vector<bool> selected;
    };
    // Each touch must also clear the tab chosen before it, so every step expects exactly one mark.
    const Step steps[] = {{1, {false, true, false}}, {2, {false, false, true}}, {0, {true, false, false}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        ASSERT_TRUE(Touch(s.tab));
        EXPECT_EQ(Selected(), s.selected);
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 0}));
    // Index 3 equals the tab count. Indexes out of range neither move the mark nor call the
    // listener.
    list->Select(3);
    list->Select(-1);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(UnitTabListUITest, StartIndexesMarkATabOnlyInsideTheTabs) {
    list->Init();
    std::vector<int> reported;
    list->onSelect = [&reported](int index) { reported.push_back(index); };
    // Slot 1 stays an empty optional, so the list has a gap between two tabs.
    std::vector<std::optional<Unit::UnitTabUI::SetInfo>> infos(3);
    infos[0] = Unit::UnitTabUI::SetInfo{0, "First", true, nullptr, nullptr};
    infos[2] = Unit::UnitTabUI::SetInfo{2, "Third", false, nullptr, nullptr};
    list->Apply(&infos, 2);
    ASSERT_EQ(list->missionRootUIs.size(), 3u);
    EXPECT_FALSE(list->missionRootUIs[1]); // a missing info leaves its slot empty
    EXPECT_TRUE(list->missionRootUIs[0]->go_NotiIcon->ActiveSelf());
    EXPECT_EQ(list->missionRootUIs[2]->text_Title->text, "Third");
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    // A start index marks its tab without calling the listener; up to here nobody has touched a
    // tab.
    EXPECT_TRUE(reported.empty());
    // Three tabs come from Init and two from the infos that were filled in.
    EXPECT_EQ(content->ChildCount(), 5); // the first three tabs stay where they are

    struct Case {
        int start;
        std::vector<bool> selected;
        int errors;
    };
    // A start index adds its mark and clears none, unlike a touch: after 0 is applied, tab 2 is
    // still marked. Slot 1 is empty, 3 is past the end and -2 is below it, so each of them changes
    // nothing and logs one line.
    const Case cases[] = {{0, {true, false, true}, 0}, {1, {true, false, true}, 1}, {3, {true, false, true}, 1},
                          {-2, {true, false, true}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        engine::Log::Clear();
        list->Apply(c.start);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(ErrorLines(), c.errors);
    }
    EXPECT_TRUE(reported.empty());
    // A list made with a start index outside it marks no tab.
    engine::Log::Clear();
    // The overload for plain infos replaces the list: one tab remains, and start index 4 lies
    // outside it.
    list->Apply(std::vector<Unit::UnitTabUI::SetInfo>{{0, "Only", false, nullptr, nullptr}}, 4);
    EXPECT_EQ(Selected(), (std::vector<bool>{false}));
    EXPECT_EQ(ErrorLines(), 1);
    // A null list is ignored and the single tab stays.
    list->Apply(static_cast<const std::vector<std::optional<Unit::UnitTabUI::SetInfo>>*>(nullptr), 0);
    EXPECT_EQ(list->missionRootUIs.size(), 1u);
    ASSERT_TRUE(Touch(0));
    // The listener set at the start still works for the new tab, and this tap is the first thing
    // it hears of.
    EXPECT_EQ(reported, (std::vector<int>{0}));
}


// A page marker takes its club's colour in its Custom0 state and greys out when deselected; a
// club or group the tables lack changes nothing.
TEST_F(UnitTeamUITest, PageMarkerTakesItsClubsColourAndFollowsItsToggle) {
    engine::Ref<engine::Object> page = engine::Object::CreateUI("Page");
    page->SetParent(holder, false);
    engine::Ref<engine::Image> paint = page->AddComponent<engine::Image>();
    engine::Ref<ColorSetter> setter = page->AddComponent<ColorSetter>();
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1);
    // These units carry their colour directly in mColor and not through a register id, because the
    // club's colour has to replace the white one.
    for (const auto& [state, colour] : {std::pair{ColorSetter::State::Custom0, engine::Color::white},
                                        std::pair{ColorSetter::State::Disable, grey}}) {
        ColorSetter::ColorUnit unit;
        unit.mTarget = page;
        unit.mState = state;
        unit.mColor = colour;
        setter->colors().push_back(unit);
    }
    engine::Ref<Unit::UnitPaginationUI> marker = page->AddComponent<Unit::UnitPaginationUI>();
    marker->colorSetter = setter;
    // On its own object: the setter would colour a toggle in place of the image.
    engine::Ref<engine::Object> switchObject = engine::Object::CreateUI("Switch");
    switchObject->SetParent(page, false);
    marker->toggle = switchObject->AddComponent<engine::Toggle>();

    const engine::Color before = paint->color;
    // The argument's type selects the overload: int32_t is a team id, uint8_t a club group. That
    // is why the literals are typed.
    marker->Apply(int32_t{999999});
    marker->Apply(uint8_t{0});
    EXPECT_EQ(paint->color, before) << "an unknown club or group 0";

    marker->Apply(int32_t{kAshTeam});
    const engine::Color club = Manage::Utility::GetTeamColor(kAshClub);
    // The image shows the club's colour at once, before anything has been selected.
    EXPECT_EQ(paint->color, club);
    marker->SetSelect(false);
    marker->SetToggleSelect(false);
    EXPECT_EQ(paint->color, grey);
    marker->SetSelect(true);
    marker->SetToggleSelect(true);
    // Selecting again brings back the club's colour and not the white given at first, so the
    // Custom0 unit itself was changed by Apply.
    EXPECT_EQ(paint->color, club);
}

} // namespace
} // namespace ui_test
