/*
 * Checks the Utility functions that turn ids, enums, numbers and times into display text, together
 * with the name checks, small arithmetic helpers and device values beside them. A test either
 * loads the shipped tables through LoadStrings or puts in a few rows of its own through
 * PutStrings, and must do so before it computes any text. Expected results are literals where the
 * wording matters, or another lookup of the same string id where only the mapping does. Times are
 * measured against a pinned wall clock that tests move by hand. Boundary values and missing rows
 * take up much of the cases, since the functions answer them with fixed fallbacks instead of
 * failing.
 */
#include "app/AppString.h"
#include "app/ExpireTimer.h"
#include "app/GameSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/live/PitchRelease.h"
#include "model/PlayerFactory.h"
#include "model/RosterType.h"
#include "model/ShopCategoryType.h"
#include "model/UnitEnum.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "tables/ItemUnit.h"
#include "tables/PlayerDefineCardPositionIdTBL.h"
#include "tables/PlayerDefinePitchGradeTBL.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerDefinePositionIdTBL.h"
#include "tables/PlayerDefineRosterPositionIdTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/StringPlayerTBL.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Manage::Utility;

namespace {

// Loads no table in its setup, unlike a fixture with common data, because several tests need a
// text table holding only their own rows. Teardown destroys every table that some test here may
// have loaded, so nothing carries over.
class UtilityTextTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        GameSetting::Language = 1;
        // Player names have a language setting of their own, separate from the interface language.
        // Both are set again for each test because tests change them.
        GameSetting::Name_Language = 1;
        // With the clock pinned, a timer started with 5 seconds still reads 5 however long the
        // test takes. Time moves only through SetNow.
        engine::Clock::PinWall(true);
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        StringPlayerTBL::Inst().Destroy();
        PlayerTBL::Inst().Destroy();
        ItemTBL::Inst().Destroy();
        PlayerDefinePositionIdTBL::Inst().Destroy();
        PlayerDefineCardPositionIdTBL::Inst().Destroy();
        PlayerDefineRosterPositionIdTBL::Inst().Destroy();
        PlayerDefinePitchTBL::Inst().Destroy();
        PlayerDefinePitchGradeTBL::Inst().Destroy();
        AppString::Destroy();
        TableFixture::TearDown();
    }
    // ASSERT_TRUE needs a function returning void. A failure leaves only this helper: the test is
    // marked as failed, but the caller's next lines still run.
    static void LoadStrings() { ASSERT_TRUE(StringTBL::Inst().Initialize()); }
    // Only these interface texts (English column).
    static void PutStrings(const std::string& rows) {
        // The other text sources are replaced by empty ones, so an id not given in rows is certain
        // to be missing. All of this must precede Initialize, which reads the tables.
        PutTable("UIString", rows);
        PutTable("PlanString", "");
        PutTable("ProductString", "");
        PutResource("AppStringTBL", "");
        ASSERT_TRUE(StringTBL::Inst().Initialize());
    }
    // Starts the timer at the current clock time, so a test that moves the clock must do so after
    // this call to see time pass.
    static ExpireTimer TimerOf(int seconds) {
        ExpireTimer timer;
        timer.Active(seconds);
        return timer;
    }
};

TEST_F(UtilityTextTest, AMissingTextShowsItsDigits) {
    // A row is the id followed by one column per language: index 0 is Korean, index 1 English. Row
    // 6 exists with empty cells and must behave like a row that does not exist.
    PutStrings("5,가,five,,,\n6,,,,,\n");
    EXPECT_EQ(Utility::GetString(5), "five");
    EXPECT_EQ(Utility::GetString(5, 0), "가");
    EXPECT_EQ(Utility::GetString(6), "6");  // empty cell
    EXPECT_EQ(Utility::GetString(1100042), "1100042");
    // With no row there is no format to fill in: the digits of the id are shown and the argument
    // is dropped.
    EXPECT_EQ(Utility::GetStringFormat(1100042, 1000), "1100042");
}

TEST_F(UtilityTextTest, AFormatRowThatDoesNotFitIsShownAsItStands) {
    // Row 5 is well formed, row 6 has an unclosed brace, and row 7 asks for a third argument when
    // only one is passed. The last two come back unformatted instead of throwing, and the log
    // names the id so that the bad row can be found.
    PutStrings("5,,{0} of {1},,,\n6,,broken {0,,,,\n7,,needs {2},,,\n");
    EXPECT_EQ(Utility::GetStringFormat(5, 1, "two"), "1 of two");
    EXPECT_EQ(Utility::GetStringFormat(6, 1), "broken {0");
    EXPECT_TRUE(LogContains("string(6) is not a format for its arguments"));
    EXPECT_EQ(Utility::GetStringFormat(7, 1), "needs {2}");
}

TEST_F(UtilityTextTest, PlayerNamesUseTheNameLanguage) {
    // The first three names are the full name in Korean, English and Japanese. Changing
    // Name_Language picks another column at once, without loading the table again.
    PutTable("StringPlayer", "5,김,Kim,キム,K,Kk,キ,KIM\n");
    ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
    EXPECT_EQ(Utility::GetPlayerString(5, StringPlayerType::FullName), "Kim");
    GameSetting::Name_Language = 0;
    EXPECT_EQ(Utility::GetPlayerString(5, StringPlayerType::FullName), "김");
    EXPECT_EQ(Utility::GetPlayerString(6, StringPlayerType::FullName), "6");
}

TEST_F(UtilityTextTest, NumbersAndRounding) {
    EXPECT_EQ(Utility::GetNumberString(1234567), "1,234,567");
    EXPECT_EQ(Utility::GetNumberString(-1000), "-1,000");
    EXPECT_EQ(Utility::GetMoneyText(999), "999");
    struct Case {
        double value;
        int rounded;
    };
    // Halves round away from zero: 2.5 gives 3 and -0.5 gives -1, not 0. Values beyond int are
    // held at its limits, since converting them directly would be undefined behaviour in C++.
    const std::vector<Case> cases = {{2.5, 3},
                                     {-2.5, -3},
                                     {2.4, 2},
                                     {-0.5, -1},
                                     {0.49, 0},
                                     {1e300, std::numeric_limits<int>::max()},
                                     {-1e300, std::numeric_limits<int>::min()}};
    for (const Case& c : cases) EXPECT_EQ(Utility::RoundToInt(c.value), c.rounded) << c.value;
}

TEST_F(UtilityTextTest, FixedTextsByValue) {
    LoadStrings();
    struct Case {
        std::string text;
        std::string expected;
    };
    // Must be built after LoadStrings, because each text is looked up while the list is filled.
    // The fallbacks differ by function: stat and roster names give an empty text for a value
    // outside their range, while sort, shop, pitch release and language names show text 0. The
    // all-star pitcher slots run from 0 to 10, and a slot on either side gives "--".
    const std::vector<Case> cases = {
        {Utility::GetStatName(PlayerStat::B_Contact), "Contact"},
        {Utility::GetStatName(PlayerStat::P_Mental), Utility::GetString(1000010)},
        {Utility::GetStatName(PlayerStat::Max), ""},
        {Utility::GetStatName(UnitEnum::PlayerStat::B_Contact, UnitEnum::Length::Short), "Contact"},
        {Utility::GetStatName(UnitEnum::PlayerStat::P_Mental, UnitEnum::Length::Full), Utility::GetString(1000010)},
        {Utility::GetStatName(UnitEnum::PlayerStat::None, UnitEnum::Length::Full), ""},
        {Utility::GetRosterName(RosterType::Lineup), "Lineup"},
        {Utility::GetRosterName(RosterType::Inven), Utility::GetString(1000141)},
        {Utility::GetRosterName(RosterType::Max), ""},
        {Utility::GetSortName(LineupUI::SortState::Team), "Team"},
        {Utility::GetSortName(LineupUI::SortState::Levelup), "Level-up"},
        {Utility::GetSortName(LineupUI::SortState::None), Utility::GetString(0)},
        {Utility::GetShopCategoryName(ShopCategoryType::Special), "Special"},
        {Utility::GetShopCategoryName(ShopCategoryType::Money), Utility::GetString(2300006)},
        {Utility::GetShopCategoryName(ShopCategoryType::None), Utility::GetString(0)},
        {Utility::GetPitchReleaseResultString(Match::PitchRelease::Bad), "Bad"},
        {Utility::GetPitchReleaseResultString(Match::PitchRelease::Perfect), Utility::GetString(910253)},
        {Utility::GetPitchReleaseResultString(static_cast<Match::PitchRelease>(4)), Utility::GetString(0)},
        {Utility::GetAllStarPositionPitcherName(0), "SP 1"},
        {Utility::GetAllStarPositionPitcherName(10), "Closer"},
        {Utility::GetAllStarPositionPitcherName(11), "--"},
        {Utility::GetAllStarPositionPitcherName(-1), "--"},
        {Utility::GetMoneyString(MoneyType::Gold), "Gold"},
        {Utility::GetMoneyString(MoneyType::GoldenBall), ""},
        {Utility::GetLanguageName(0), "Korean"},
        {Utility::GetLanguageName(5), Utility::GetString(0)},
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].text, cases[i].expected) << "case " << i;
    EXPECT_EQ(Utility::GetShopUserTypeColorTID(3), 10019);
}

TEST_F(UtilityTextTest, TheWithdrawalNoticeColoursItsFirstTwoLines) {
    // One letter per row makes the layout readable in the expected text: eight consecutive ids,
    // 936364 to 936371, appear in order as a to h, with blank lines after b and d. The comment is
    // a separate row.
    PutStrings("936364,,a,,,\n936365,,b,,,\n936366,,c,,,\n936367,,d,,,\n936368,,e,,,\n936369,,f,,,\n"
               "936370,,g,,,\n936371,,h,,,\n936331,,comment,,,\n");
    EXPECT_EQ(Utility::GetWithdrawalText(), "[95D2FF]a[-]\n[FF0000]b[-]\n\nc\nd\n\ne\nf\ng\nh");
    EXPECT_EQ(Utility::GetWithdrawalComment(), "comment");
}

TEST_F(UtilityTextTest, MoneyTexts) {
    LoadStrings();
    // The flag only decides on the thousands separators; the currency name follows in both forms.
    // A type without a text, such as GoldenBall, gives an empty result and not a bare number.
    EXPECT_EQ(Utility::GetMoneyValue(MoneyType::Gold, 1000, true), "1,000 Gold");
    EXPECT_EQ(Utility::GetMoneyValue(MoneyType::Gold, 1000, false), "1000 Gold");
    EXPECT_EQ(Utility::GetMoneyValue(MoneyType::Cash, 25000, true), "25,000 Rubies");
    EXPECT_EQ(Utility::GetMoneyValue(MoneyType::GoldenBall, 5, true), "");
    // Only 0 and 1 are shown to name a currency. Numbers such as 3 and -1 become Max, which
    // callers can test for, instead of being cast to an arbitrary enum value.
    EXPECT_EQ(Utility::ConvertMoneyType(0), MoneyType::Gold);
    EXPECT_EQ(Utility::ConvertMoneyType(1), MoneyType::Cash);
    EXPECT_EQ(Utility::ConvertMoneyType(3), MoneyType::Max);
    EXPECT_EQ(Utility::ConvertMoneyType(-1), MoneyType::Max);
    EXPECT_EQ(Utility::GetMoneyIconName(MoneyType::Gold), "ico_gold");
    EXPECT_EQ(Utility::GetMoneyIconName(MoneyType::Cash), "ico_ruby");
    EXPECT_EQ(Utility::GetMoneyIconName(MoneyType::Charge), "");
}

TEST_F(UtilityTextTest, MoneyTextsAndIconsReachTheirWidgets) {
    LoadStrings();
    auto texture = engine::Resources::Register("Texture/Money", std::make_unique<engine::Texture2D>("Money", 8, 8));
    auto atlas = std::make_unique<engine::SpriteAtlas>("Common");
    atlas->AddSprite(std::make_unique<engine::Sprite>("ico_ruby", texture, engine::Rect(0, 0, 8, 8)));
    // The atlas is handed over only after its sprite was added, as the unique_ptr is empty after
    // the move. The icon is then found by path and sprite name.
    engine::Resources::Register("UI/UIAtlas/Common", std::move(atlas));
    engine::Ref<engine::Object> panel = engine::Object::CreateUI("Panel");
    engine::Ref<engine::Text> label = panel->AddComponent<engine::Text>();
    engine::Ref<engine::Image> image = panel->AddComponent<engine::Image>();

    // The plain number 1 goes through the same mapping as ConvertMoneyType and means Cash, hence
    // "Rubies"; the other overload takes the enum directly.
    Utility::SetMoneyValue(label, 1, 2500, true, true);
    EXPECT_EQ(label->text, "2,500 Rubies");
    Utility::SetMoneyValue(label, MoneyType::Gold, 2500, false, false);
    EXPECT_EQ(label->text, "2500 Gold");
    Utility::SetMoneyIcon(image, 1, false);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->Name(), "ico_ruby");
}

TEST_F(UtilityTextTest, CommonAtlasIconsFollowTheItemsEffectType) {
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    // Shipped items: 1 gold, 2 cash, 4 golden ball, 5 account experience, 101 experience, 111 rank-up.
    EXPECT_EQ(Utility::GetCommonAtlasIconName(1), "ico_gold");
    EXPECT_EQ(Utility::GetCommonAtlasIconName(2), "ico_ruby");
    EXPECT_EQ(Utility::GetCommonAtlasIconName(4), "img_goldenball");
    EXPECT_EQ(Utility::GetCommonAtlasIconName(101), "ico_xp_L");
    EXPECT_EQ(Utility::GetCommonAtlasIconName(111), "ico_stamina");
    // Item 5 has a row, but its effect type has no icon in this atlas. It gives the same empty
    // name as ids 0 and 99999, so an empty result does not prove that the item is unknown.
    EXPECT_EQ(Utility::GetCommonAtlasIconName(5), "");
    EXPECT_EQ(Utility::GetCommonAtlasIconName(0), "");
    EXPECT_EQ(Utility::GetCommonAtlasIconName(99999), "");
}

TEST_F(UtilityTextTest, IconsOfNoNameLoadNothing) {
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    EXPECT_FALSE(Utility::GetUIAtlas(""));
    EXPECT_FALSE(Utility::GetItemIcon(""));
    EXPECT_FALSE(Utility::GetItemIcon(0));
    EXPECT_FALSE(Utility::GetItemIcon(99999));
}

TEST_F(UtilityTextTest, YearsAndCardNames) {
    LoadStrings();
    // The year is cut to its last two digits and padded: 2007 gives 07 and 2000 gives 00. Year 0
    // counts as no year and gives an empty text, not '00.
    EXPECT_EQ(Utility::GetPlayerSubYear(2007), "'07");
    EXPECT_EQ(Utility::GetPlayerSubYear(2000), "'00");
    EXPECT_EQ(Utility::GetPlayerSubYear(0), "");
    ASSERT_TRUE(StringPlayerTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    const PlayerData* card = PlayerTBL::GetData(2401001);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Utility::GetPlayerNameText(2401001), card->name());
    EXPECT_EQ(Utility::GetPlayerYearNameText(2401001), "'24 " + card->name());
    EXPECT_EQ(Utility::GetPlayerMainPosition(2401001), card->mainposition);
    // Card id 1 has no row. Each name function shows "--" for it, as the shop name does for a null
    // card, and the position is Max.
    EXPECT_EQ(Utility::GetPlayerNameText(1), "--");
    EXPECT_EQ(Utility::GetPlayerYearNameText(1), "--");
    EXPECT_EQ(Utility::GetPlayerRankYearNameText(1), "--");
    EXPECT_EQ(Utility::GetShopBuyPlayerName(nullptr), "--");
    EXPECT_EQ(Utility::GetPlayerMainPosition(1), PlayerPosition::Max);
}

TEST_F(UtilityTextTest, TheRankYearNameDropsTheYearsLeadingZero) {
    // The two format rows used for shop names: rank range, year and name for a player, name and
    // count for an item. The star and the x make it visible in the result that these rows were
    // applied.
    PutStrings("2300022,,*{0} {1} {2},,,\n2300023,,{0} x{1},,,\n");
    // The fifth value is the year. The test supplies its own cards from 2007 and 2000, because a
    // year such as 2024 has no leading zero to lose.
    PutTable("Player",
             "2401001,2,2,300001,2007,1,202401,300001,19,10,3,3,2,Photo_300001,PlayerPhoto/2007,2401001,0,0\n"
             "2401002,2,2,300002,2000,1,200001,300002,19,10,3,3,2,Photo_300002,PlayerPhoto/2000,2401002,0,0\n");
    ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    auto card = PlayerFactory::BuildNewCard(2401001);
    ASSERT_TRUE(card);
    EXPECT_EQ(Utility::GetPlayerYearNameText(2401001), "'07 " + card->name());
    // 2007 is reduced to the number 7 and printed without padding, with the apostrophe after it,
    // whereas the year text above pads it and puts the apostrophe in front. The name is taken from
    // the card on both sides, so its wording does not matter.
    const std::string expected = "*" + std::to_string(card->rankRange()) + " 7' " + card->name();
    EXPECT_EQ(Utility::GetPlayerRankYearNameText(2401001), expected);
    // One text reached in two ways: by card id from the table, and from a built card as the shop
    // holds it.
    EXPECT_EQ(Utility::GetShopBuyPlayerName(card), expected);
    // The year 2000: '00 in the year text, 0' in the rank-year text.
    auto millennium = PlayerFactory::BuildNewCard(2401002);
    ASSERT_TRUE(millennium);
    EXPECT_EQ(Utility::GetPlayerYearNameText(2401002), "'00 " + millennium->name());
    EXPECT_EQ(Utility::GetPlayerRankYearNameText(2401002),
              "*" + std::to_string(millennium->rankRange()) + " 0' " + millennium->name());

    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    const ItemData* item = ItemTBL::GetData(101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Utility::GetShopBuyItemName(ItemUnit(101, 3)), item->itemName() + " x3");
}

TEST_F(UtilityTextTest, PositionTexts) {
    LoadStrings();
    ASSERT_TRUE(PlayerDefinePositionIdTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerDefineCardPositionIdTBL::Inst().Initialize());
    EXPECT_EQ(Utility::GetPositionName(PlayerPosition::SS), "Shortstop");
    EXPECT_EQ(Utility::GetPositionNameENG(PlayerPosition::SS), "SS");
    // Max shows its name string, not its short one.
    EXPECT_EQ(Utility::GetPositionNameENG(PlayerPosition::Max), Utility::GetString(7106099));
    // The three outfield spots share the card position OF.
    EXPECT_EQ(Utility::GetCardPosition(PlayerPosition::LF), PlayerCardPosition::OF);
    EXPECT_EQ(Utility::GetCardPosition(PlayerPosition::RF), PlayerCardPosition::OF);
    // The flag picks the short form. Both forms name the shared card position, so a centre fielder
    // shows as a plain outfielder.
    EXPECT_EQ(Utility::GetMainPositionPlayerNameENG(PlayerPosition::CF, true), "OF");
    EXPECT_EQ(Utility::GetMainPositionPlayerNameENG(PlayerPosition::CF, false), "Outfielder");
    // Max is not a real position: it has no card position, so the string id is 0 and the
    // conversion gives None.
    EXPECT_EQ(Utility::GetCardPositionStringID(PlayerPosition::Max, true), 0);
    EXPECT_EQ(Utility::GetCardPosition(PlayerPosition::Max), PlayerCardPosition::None);
}

TEST_F(UtilityTextTest, LineupSlotNames) {
    LoadStrings();
    ASSERT_TRUE(PlayerDefineRosterPositionIdTBL::Inst().Initialize());
    // The second argument is the slot, counted from 0, and the last flag chooses between two
    // neighbouring string ids. A slot without a row, such as 99, gives id 0, and the name function
    // then shows text 0 instead of an empty one.
    const int first = Utility::GetRosterPositionStringID(PlayerPosition::SP, 0, true, false);
    EXPECT_EQ(first, 7106201);
    EXPECT_EQ(Utility::GetRosterPositionStringID(PlayerPosition::SP, 0, true, true), 7106200);
    EXPECT_EQ(Utility::GetLineupPositionName(PlayerPosition::SP, 0, true, false), Utility::GetString(first));
    EXPECT_EQ(Utility::GetRosterPositionStringID(PlayerPosition::SP, 99, true, false), 0);
    EXPECT_EQ(Utility::GetLineupPositionName(PlayerPosition::SP, 99, true, false), Utility::GetString(0));
}

TEST_F(UtilityTextTest, PitchTexts) {
    LoadStrings();
    ASSERT_TRUE(PlayerDefinePitchTBL::Inst().Initialize());
    ASSERT_TRUE(PlayerDefinePitchGradeTBL::Inst().Initialize());
    // The pitch id is looked up in the pitch table, which leads to the string id. Zero, a negative
    // id and an unknown one all give an empty text, so no digits of a missing string show up on
    // screen.
    EXPECT_EQ(Utility::GetPitchTypeString(100001), "Four-seam Fastball");
    EXPECT_EQ(Utility::GetPitchTypeEngString(100001), Utility::GetString(7104001));
    EXPECT_EQ(Utility::GetPitchTypeString(0), "");
    EXPECT_EQ(Utility::GetPitchTypeEngString(-3), "");
    EXPECT_EQ(Utility::GetPitchTypeString(999999), "");
    // Grade 1 spans 1 to 49.
    EXPECT_EQ(Utility::GetPitchGradeString(49), "D");
    // The value 1 is the lower end of grade 1 as 49 is its upper end; 0 lies below every grade and
    // gives no text and colour id 0.
    EXPECT_EQ(Utility::GetPitchGradeColorID(1), 10016);
    EXPECT_EQ(Utility::GetPitchGradeString(0), "");
    EXPECT_EQ(Utility::GetPitchGradeColorID(0), 0);
}

TEST_F(UtilityTextTest, RemainingTimeTexts) {
    LoadStrings();
    struct Case {
        int seconds;
        std::string expire;
        std::string timer;
        std::string timerSecond;
    };
    // 90061 seconds are 86400 + 3600 + 60 + 1, so the expiry text shows the two largest units, 1d
    // 1h, and the timer text only the largest. A larger unit is used only when the time exceeds
    // it: 60 falls to the seconds form, whose component is 60 mod 60 = 0. Negative time counts as
    // 0.
    const std::vector<Case> cases = {
        {90061, "1d 1h", "1 days", "1 days left"},
        {86400, "0h 0m", "0 hours", "0 hours left"},  // a day exactly: the hours form, whose component is 0
        {3661, "1h 1m", "1 hours", "1 hours left"},
        {61, "1m 1s", "1 minutes", "1 minutes left"},
        {60, "0s", "0 seconds", "0 seconds left"},  // the minutes form needs more than 60
        {5, "5s", "5 seconds", "5 seconds left"},
        {0, "0s", "0 seconds", "0 seconds left"},
        {-30, "0s", "0 seconds", "0 seconds left"},
    };
    for (const Case& c : cases) {
        const ExpireTimer timer = TimerOf(c.seconds);
        EXPECT_EQ(Utility::ToExpireTimerString(timer), c.expire) << c.seconds;
        EXPECT_EQ(Utility::ToExpireTimerString_Colon(timer), c.expire) << c.seconds;
        EXPECT_EQ(Utility::ToTimerString(timer, false), c.timer) << c.seconds;
        EXPECT_EQ(Utility::ToTimerString(timer, true), c.timerSecond) << c.seconds;
    }
}

TEST_F(UtilityTextTest, ATimerTextFollowsTheWallClock) {
    LoadStrings();
    // 3700 seconds are 1 h 1 min 40 s. After 3650 of them 50 remain, and another 100 pass the end,
    // where the text stays at 0s. The timer object is const: the remaining time is worked out from
    // the clock on each call.
    const ExpireTimer timer = TimerOf(3700);
    EXPECT_EQ(Utility::ToExpireTimerString(timer), "1h 1m");
    engine::Clock::SetNow(engine::Clock::Now().AddSeconds(3650));
    EXPECT_EQ(Utility::ToExpireTimerString(timer), "50s");
    engine::Clock::SetNow(engine::Clock::Now().AddSeconds(100));
    EXPECT_EQ(Utility::ToExpireTimerString(timer), "0s");
}

TEST_F(UtilityTextTest, HoursAndLastConnections) {
    LoadStrings();
    EXPECT_EQ(Utility::ToTimeString(48, false), "2 days");
    // Hours are divided by 24 and truncated, so 47 hours are 1 day; below 24 the hours form is
    // used. The flag adds "left".
    EXPECT_EQ(Utility::ToTimeString(47, true), "1 days left");
    EXPECT_EQ(Utility::ToTimeString(23, false), "23 hours");
    struct Case {
        int state;
        int64_t sec;
        std::string text;
    };
    // States 2 and 1 decide alone and ignore the seconds. For state 0 the limits are exclusive, as
    // with the timers: 61 seconds are a minute ago, 60 still just now. Negative times and both
    // int64_t extremes must land in one of the outer texts without overflowing.
    const std::vector<Case> cases = {
        {2, 0, "In a match"},
        {1, 999999, "Online"},
        {0, 2592001, "Over 30 days ago"},
        {0, 2592000, "30 days ago"},  // 30 days exactly is still the days form
        {0, 86401, "1 days ago"},
        {0, 7200, "2 h ago"},
        {0, 61, "1 min ago"},
        {0, 60, "Just now"},
        {0, -5, "Just now"},
        {0, std::numeric_limits<int64_t>::max(), "Over 30 days ago"},
        {0, std::numeric_limits<int64_t>::min(), "Just now"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::GetUserConnectState(c.state, c.sec), c.text) << c.state << " " << c.sec;
}

TEST_F(UtilityTextTest, PercentTextsTruncate) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Digits are cut, not rounded, so 99.999 shows as 99.99 and a value just short of complete
    // never reads 100%. With one value the result may exceed 100; with a numerator and a
    // denominator the quotient is held between 0 and 1, so 3 / 0 gives 100 and -1 / 4 gives 0. The
    // undefined 0 / 0 counts as 0.
    const std::vector<Case> cases = {
        {Utility::GetPercentString(0.12345f, 2), "12.34%"},
        {Utility::GetPercentString(0.99999f, 2), "99.99%"},
        {Utility::GetPercentString(0.5f, 0), "50%"},
        {Utility::GetPercentString(1.5f, 1), "150.0%"},
        {Utility::GetPercentString(3.0f, 0.0f, 2), "100.00%"},  // the quotient is clamped
        {Utility::GetPercentString(1.0f, 4.0f, 1), "25.0%"},
        {Utility::GetPercentString(-1.0f, 4.0f, 0), "0%"},
        {Utility::GetPercentString(2.0f, 3.0f, 3), "66.666%"},
        {Utility::GetPercentString(0.0f, 0.0f, 2), "0.00%"},  // 0 / 0
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].text, cases[i].expected) << "case " << i;
    // Far outside the int range: saturated, not undefined.
    EXPECT_FALSE(Utility::GetPercentString(1e30f, 2).empty());
}

TEST_F(UtilityTextTest, NameChecks) {
    struct Case {
        std::string name;
        int check;
    };
    // The result is a code, and the cases pin which check wins. An empty name is 1 and a single
    // character 2, whatever its script. A character that is not allowed gives 3 even beside Latin
    // letters, as in "ab!", which otherwise lead to 4. Length counts characters, not bytes: seven
    // syllables take 21 bytes in UTF-8 and still give 0.
    const std::vector<Case> cases = {
        {"가나다라마바사", 0},    // seven syllables
        {"가나다라마바사아", 5},  // eight
        {"abc", 4},
        {"ab c", 3},
        {"a", 2},
        {"가", 2},
        {"", 1},
        {"가a", 4},
        {"Abc123", 4},
        {"ㄱㄴ", 3},  // jamo are not in the allowed class
        {"ab!", 3},
        {"한글😀", 3},
        {"ab\xff", 3},           // not UTF-8
        {"\xc4\xb0stanbul", 4},  // dotted capital I matches i case-insensitively
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::OnCheckName(c.name), c.check) << c.name;
}

TEST_F(UtilityTextTest, HangulAndTextLengths) {
    // An empty text holds no character that is not Korean, so it passes; callers that need content
    // must check for it separately. Single jamo count as Korean here although OnCheckName rejects
    // them.
    EXPECT_TRUE(Utility::IsKorean(""));
    EXPECT_TRUE(Utility::IsKorean("ㄱㅏ한"));
    EXPECT_FALSE(Utility::IsKorean("한a"));
    // The edges of the two accepted ranges: the jamo end at U+318E and the syllables at U+D7A3,
    // both inclusive, and the next code point after each is refused.
    EXPECT_TRUE(Utility::IsKoreanChar(U'\u3131'));
    EXPECT_TRUE(Utility::IsKoreanChar(U'\u318E'));
    EXPECT_FALSE(Utility::IsKoreanChar(U'\u318F'));
    EXPECT_TRUE(Utility::IsKoreanChar(U'\uD7A3'));
    EXPECT_FALSE(Utility::IsKoreanChar(U'\uD7A4'));
    struct Case {
        std::string text;
        int length;
    };
    // A Hangul character weighs 2, a Latin letter or digit 1, and anything else 0. So "ab가" is 1 +
    // 1 + 2 = 4, and "a b!" is 2, as the space and the mark add nothing.
    const std::vector<Case> cases = {{"ab가", 4}, {"", 0}, {"ㄱ", 2}, {"a b!", 2}, {"😀", 0}, {"12", 2}};
    for (const Case& c : cases) EXPECT_EQ(Utility::GetTextLength(c.text), c.length) << c.text;
    // The text has length 4. The result is -1 below the minimum, 1 above the maximum and 0 between
    // them, with both limits included, as the range 4 to 4 shows.
    EXPECT_EQ(Utility::IsCheckTextLength("ab가", 5, 10), -1);
    EXPECT_EQ(Utility::IsCheckTextLength("ab가", 4, 4), 0);
    EXPECT_EQ(Utility::IsCheckTextLength("ab가", 1, 3), 1);
    // True as soon as one digit occurs, not only when the whole text is a number.
    EXPECT_TRUE(Utility::IsNumberString("ab1"));
    EXPECT_FALSE(Utility::IsNumberString("abc"));
    EXPECT_FALSE(Utility::IsCheckSpecialText("Ab가9"));
    EXPECT_TRUE(Utility::IsCheckSpecialText("a_b"));
}

TEST_F(UtilityTextTest, PowersOfTwoAndScrolling) {
    struct Case {
        int value;
        int powTwo;
        int powTwoEx;
        bool isPowTwo;
    };
    // PowTwo rounds the base-two logarithm down and PowTwoEx rounds it up: 5 lies between 4 and 8,
    // so they give 2 and 3. Zero and negative values give 0 in both. The power test looks at
    // single bits, which is why the smallest int counts as a power: only its sign bit is set.
    const std::vector<Case> cases = {{0, 0, 0, false},  {1, 0, 0, true},
                                     {2, 1, 1, true},   {3, 1, 2, false},
                                     {4, 2, 2, true},   {5, 2, 3, false},
                                     {8, 3, 3, true},   {9, 3, 4, false},
                                     {-4, 0, 0, false}, {std::numeric_limits<int>::min(), 0, 0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::PowTwo(c.value), c.powTwo) << c.value;
        EXPECT_EQ(Utility::PowTwoEx(c.value), c.powTwoEx) << c.value;
        EXPECT_EQ(Utility::IsPowTwo(c.value), c.isPowTwo) << c.value;
    }
    // One step is an item of 90 plus a gap of 10, and the range to scroll is 500, so index 2 sits
    // at 100 / 500 x 2 = 0.4. Index 9 would reach 1.8 and is held at 1.
    EXPECT_FLOAT_EQ(Utility::ScrollByIndex(10, 2, 90, 500, 10), 100.0f / 500.0f * 2);
    EXPECT_FLOAT_EQ(Utility::ScrollByIndex(10, 9, 90, 500, 10), 1.0f);
    // A view as wide as the list: nothing to scroll, the position stays at the end.
    EXPECT_FLOAT_EQ(Utility::ScrollByIndex(0, 0, 0, 0, 0), 1.0f);
}

TEST_F(UtilityTextTest, DeviceValues) {
    EXPECT_EQ(Utility::GetClientMarketType(), 2);  // the headless device reports Android
    // Of the two well-formed IPv4 entries the later one is returned. Entries with colons, with a
    // number above 255 or with only three parts are skipped, and a list without a usable entry
    // gives an empty text.
    engine::Device::SetHostAddresses({"10.0.0.2", "::1", "192.168.1.5", "fe80::1", "300.1.1.1", "1.2.3"});
    EXPECT_EQ(Utility::GetClientIP(), "192.168.1.5");
    engine::Device::SetHostAddresses({"::1"});
    EXPECT_EQ(Utility::GetClientIP(), "");
    engine::Device::SetHostAddresses({});
    EXPECT_EQ(Utility::GetClientIP(), "");
}

TEST_F(UtilityTextTest, TheGuideStepIsStored) {
    // One name serves as getter and setter, told apart by the argument. Nothing stored reads as 0,
    // and a new value goes to the preferences under the key checked below, so renaming that key
    // would lose the step players have reached.
    EXPECT_EQ(Utility::guideNumber(), 0);
    Utility::guideNumber(3);
    EXPECT_EQ(Utility::guideNumber(), 3);
    EXPECT_EQ(engine::Prefs::GetInt("CreateGuideNo"), 3);
    EXPECT_EQ(Utility::GetPlayerUpgradeNotiInfo(), 0);
    EXPECT_EQ(Utility::GetShopRecommandGoodsInfo(), 0);
}

}  // namespace
