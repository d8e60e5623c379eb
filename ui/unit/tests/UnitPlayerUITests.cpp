/*
 * Checks the widget that spreads one player's data over texts and images: stars, year, lineup
 * place, frames, special-edition backs, name and photo. The fixture supplies a widget with no
 * elements; a test fills in those it looks at, then calls a single setter or Apply, which covers
 * the parts together. Case tables run on one widget, so a case also has to undo what the one
 * before it left. Many expected texts come from the same lookup helpers, which ties the widget to
 * them and not to a wording. The last test walks the shipped player table.
 */
#include "app/AppString.h"
#include "engine/ui/RawImage.h"
#include "model/Utility.h"
#include "ui/ColorRegister.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

constexpr int kNoSERow = 2401006; // kind 1, title 1: no special-edition row

// Elements stay empty until a test fills them in, and the widget must skip a part whose element is
// empty.
class UnitPlayerUITest : public UnitWidgetFixture {
protected:
    engine::Ref<Unit::UnitPlayerUI> player;

    void SetUp() override {
        UnitWidgetFixture::SetUp();
        player = Element<Unit::UnitPlayerUI>("Player");
    }
    // Both element helpers hang the new element under the player's object, so they can be used
    // only once SetUp has made it.
    engine::Ref<engine::Text> Text(const std::string& name) { return Element<engine::Text>(name, player->gameObject()); }
    engine::Ref<engine::Image> Image(const std::string& name) {
        return Element<engine::Image>(name, player->gameObject());
    }
    // The back and the fill of one star share an index, and the two are shown or hidden together.
    void AddStars(int count) {
        for (int i = 0; i < count; ++i)
            player->rankData.push_back({Image("back" + std::to_string(i)), Image("star" + std::to_string(i))});
    }
};

// Range 1 is one full star and each step after it adds half a star: 4 gives 1, 1 and 0.5 over
// three stars, and 5 fills the third. Zero and negative ranges hide all of them; -4 is even like
// 4, yet must not light a half star.
TEST_F(UnitPlayerUITest, RankStarsFollowTheRankRange) {
    AddStars(3);
    struct Case {
        int rankRange;
        std::vector<float> fills; // per shown star; the rest hidden
    };
    const Case cases[] = {
        {0, {}},          {1, {1}},       {2, {1, 0.5f}}, {3, {1, 1}},  {4, {1, 1, 0.5f}},
        {5, {1, 1, 1}},   {-1, {}},       {-4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rankRange);
        player->SetPlayerRankStars(c.rankRange);
        for (size_t i = 0; i < player->rankData.size(); ++i) {
            const bool shown = i < c.fills.size();
            EXPECT_EQ(player->rankData[i].img_GradeValue->Owner()->ActiveSelf(), shown) << i;
            EXPECT_EQ(player->rankData[i].img_GradeBack->Owner()->ActiveSelf(), shown) << i;
            // The fill is compared only for a star that is shown; what a hidden one keeps is left
            // open.
            if (shown) {
                EXPECT_FLOAT_EQ(player->rankData[i].img_GradeValue->fillAmount(), c.fills[i]) << i;
            }
        }
    }
}

// The short form is the year's last two digits as a number, followed by an apostrophe, so 2005
// gives 5' and not 05', and 2000 gives 0'. A negative year writes an empty text in either form,
// while year 0 in full still reads "0".
TEST_F(UnitPlayerUITest, TheYearTakesItsShortOrFullForm) {
    player->playerData.txtYear = Text("txtYear");
    struct Case {
        int year;
        bool isFull;
        const char* text;
    };
    const Case cases[] = {{2019, false, "19'"}, {2019, true, "2019"}, {2005, false, "5'"}, {2005, true, "2005"},
                          {2000, false, "0'"},  {0, true, "0"},       {-1, false, ""},     {-2019, true, ""}};
    for (const Case& c : cases) {
        player->SetPlayerYear(c.year, c.isFull);
        EXPECT_EQ(player->playerData.txtYear->text, c.text) << c.year << (c.isFull ? " full" : " short");
    }
    // Apply reads the form from the name record.
    player->playerName.isFull = true;
    player->Apply(*Card(kStarter));
    EXPECT_EQ(player->playerData.txtYear->text, "2024");
    player->playerName.isFull = false;
    player->Apply(*Card(kStarter));
    EXPECT_EQ(player->playerData.txtYear->text, "24'");
}

// A negative slot, -1 and -7 alike, means the card is not in the lineup: inactive sprite, "Bench",
// and a single space for the number. Slots count from zero and batting numbers from one, so slot 0
// shows 1 and slot 8 shows 9.
TEST_F(UnitPlayerUITest, ACardOutsideTheLineupShowsTheBenchAndNoBattingNumber) {
    PutAtlas("PlayerCardIcon", {"img_cardPosition_ACT", "img_cardPosition_INA"});
    player->lineupData.txtPosition = Text("txtPosition");
    player->lineupData.imgPosition = Image("imgPosition");
    player->lineupData.txtBattingNo = Text("txtBattingNo");
    std::shared_ptr<PlayerBase> catcher = Card(kCatcher);
    struct Case {
        int slotIndex;
        const char* sprite;
        const char* battingNo;
    };
    const Case cases[] = {{-1, "img_cardPosition_INA", " "},
                          {-7, "img_cardPosition_INA", " "},
                          {0, "img_cardPosition_ACT", "1"},
                          {8, "img_cardPosition_ACT", "9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotIndex);
        catcher->batterIndex = c.slotIndex;
        // The position is set for the bench cases as well, so "Bench" has to come from the slot
        // alone.
        catcher->batterPosition = PlayerPosition::C;
        player->Apply(*catcher);
        EXPECT_EQ(SpriteName(player->lineupData.imgPosition), c.sprite);
        EXPECT_EQ(player->lineupData.txtBattingNo->text, c.battingNo);
        if (c.slotIndex < 0) {
            EXPECT_EQ(player->lineupData.txtPosition->text, "Bench");
        } else {
            EXPECT_EQ(player->lineupData.txtPosition->text,
                      Manage::Utility::GetLineupPositionName(PlayerPosition::C, c.slotIndex, false, true));
        }
    }
    // Called directly, the setter writes the number it is given, 0 included. The step from slot to
    // batting number therefore belongs to Apply, and adding it here too would count it twice.
    const std::pair<int, std::string> numbers[] = {{-1, " "}, {0, "0"}, {12, "12"}};
    for (const auto& [number, text] : numbers) {
        player->SetPlayerLineupBattingNo(number);
        EXPECT_EQ(player->lineupData.txtBattingNo->text, text) << number;
    }
}

// The rank picks the row, but a range of zero or below forces row 0: rank 2 with range 4 shows
// LevelFrame_2 and colour 10013, with range 0 it shows LevelFrame_0 and 10011. Ranks without a
// row, here 99, -1 and 300, leave no sprite and take colour 0.
TEST_F(UnitPlayerUITest, RankFramesComeFromTheRankRowOrRowZeroForARangeOfZero) {
    PutAtlas("PlayerCardFrame", {"RankFrame_0", "LevelFrame_0", "RankFrame_1", "LevelFrame_1", "RankFrame_2",
                                 "LevelFrame_2"});
    player->playerData.imgLevel = Image("imgLevel");
    player->playerData.imgRankFrame = Image("imgRankFrame");
    player->playerData.imgRankBG = Image("imgRankBG");
    struct Case {
        int rank, rankRange;
        const char* level;
        const char* frame;
        int colorID;
    };
    const Case cases[] = {{2, 4, "LevelFrame_2", "RankFrame_2", 10013},
                          {2, 0, "LevelFrame_0", "RankFrame_0", 10011},
                          {1, -3, "LevelFrame_0", "RankFrame_0", 10011},
                          {99, 4, "", "", 0},
                          {-1, 4, "", "", 0},
                          {300, 4, "", "", 0}};
    // The ranks without a row come last, after the images have been filled, so the empty names
    // show that old sprites are removed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.rankRange));
        player->SetPlayerRankBG(c.rank, c.rankRange);
        EXPECT_EQ(SpriteName(player->playerData.imgLevel), c.level);
        EXPECT_EQ(SpriteName(player->playerData.imgRankFrame), c.frame);
        EXPECT_EQ(player->playerData.imgRankBG->color, ColorRegister::GetColor(c.colorID));
    }
    // Without all three images the step writes nothing.
    player->playerData.imgRankBG = {};
    // Rank 1 with range 4 would put LevelFrame_1 on the level image. That it stays empty from the
    // last case shows that one missing image stops the step for the other two.
    player->SetPlayerRankBG(1, 4);
    EXPECT_EQ(SpriteName(player->playerData.imgLevel), "");
}

// The front and the back are decided separately: the four-pitch card has a front but no back, and
// a card without a row hides both. As the cards share one widget, what the first one shows must be
// hidden again.
TEST_F(UnitPlayerUITest, SpecialEditionBacksShowOnlyWhatTheRowNames) {
    PutAtlas("PlayerCardSE", {"SE_Front_Spotlight", "SE_Back_Spotlight", "SE_Front_Select"});
    player->playerData.imgSEFrontBG = Image("imgSEFrontBG");
    player->playerData.imgSEBackBG = Image("imgSEBackBG");
    struct Case {
        int cardTID;
        const char* front;
        const char* back; // empty: hidden
    };
    const Case cases[] = {{kSpecialMotion, "SE_Front_Spotlight", "SE_Back_Spotlight"},
                          {kFourPitches, "SE_Front_Select", ""},
                          {kNoSERow, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardTID);
        player->Apply(*Card(c.cardTID));
        const bool frontShown = *c.front != '\0', backShown = *c.back != '\0';
        EXPECT_EQ(player->playerData.imgSEFrontBG->Owner()->ActiveSelf(), frontShown);
        EXPECT_EQ(player->playerData.imgSEBackBG->Owner()->ActiveSelf(), backShown);
        // Sprites are compared only on images that are shown, so a hidden one may keep whatever it
        // had.
        if (frontShown) {
            EXPECT_EQ(SpriteName(player->playerData.imgSEFrontBG), c.front);
        }
        if (backShown) {
            EXPECT_EQ(SpriteName(player->playerData.imgSEBackBG), c.back);
        }
    }
}

// Fills the name, number and typed-name elements together and compares each with what the card
// itself gives. The typed name must match the lookup in language 0, by the row's string id.
TEST_F(UnitPlayerUITest, ApplyWritesTheNameNumbersAndTheNameInLanguageZero) {
    player->playerName.txtName = Text("txtName");
    player->playerName.txtDesc = Text("txtDesc");
    player->playerData.txtOverall = Text("txtOverall");
    player->playerData.txtLevel = Text("txtLevel");
    player->playerData.text_BackNo = Text("text_BackNo");
    player->playerData.imgSpecialBG = Image("imgSpecialBG");
    player->playerNameWithType.text_name = Text("text_name");
    // Apply reads the name form from this record, so the lookup in the check below has to use the
    // same one.
    player->playerNameWithType.type = StringPlayerType::FullName;
    std::shared_ptr<PlayerBase> card = Card(kSpecialMotion);
    player->Apply(*card);
    EXPECT_EQ(player->playerName.txtName->text, card->fullName());
    EXPECT_EQ(player->playerData.txtOverall->text, std::to_string(card->overall()));
    EXPECT_EQ(player->playerData.txtLevel->text, std::to_string(card->playerLevel()));
    EXPECT_EQ(player->playerData.text_BackNo->text, std::to_string(card->playerData->backNO));
    EXPECT_EQ(player->playerData.imgSpecialBG->Owner()->ActiveSelf(), card->isSpecialMotion);
    EXPECT_EQ(player->playerNameWithType.text_name->text,
              AppString::GetPlayerString(card->playerData->nameData.stringTID, StringPlayerType::FullName, 0));

    // With both flags set, the name turns into the short name followed by the main position in
    // brackets.
    player->playerName.isShortName = true;
    player->playerName.isMainPosition = true;
    // Apply by id finds the card on its own, so another card made from the same id supplies the
    // expected values.
    player->Apply(kStarter);
    std::shared_ptr<PlayerBase> starter = Card(kStarter);
    EXPECT_EQ(player->playerName.txtName->text,
              starter->name() + " (" +
                  Manage::Utility::GetMainPositionPlayerNameENG(starter->mainPosition(), true) + ")");
    player->SetActivePlayerName(false);
    EXPECT_FALSE(player->playerName.txtName->Owner()->ActiveSelf());

    // An id without a card, or no card, changes nothing.
    player->Apply(999999);
    // The cast names the pointer form of Apply outright, the one that takes a missing card.
    player->Apply(static_cast<const PlayerBase*>(nullptr));
    EXPECT_EQ(player->playerData.txtOverall->text, std::to_string(starter->overall()));
}

// Feeds positions from below and above the known ones through both position setters. The widget
// has to pass on what the lookup helpers give for them, without failing on the way.
TEST_F(UnitPlayerUITest, PositionsOutsideTheTableShowNoTextAndDoNotFail) {
    player->playerData.txtPosition = Text("txtPosition");
    player->lineupData.txtPosition = Text("lineupPosition");
    for (int value : {-1, 13, 14, 99}) {
        SCOPED_TRACE(value);
        const PlayerPosition position = static_cast<PlayerPosition>(value);
        // The flag leads to different lookups: the English form goes through a string id, the
        // other straight to a position name.
        for (bool english : {true, false}) {
            player->SetPlayerMainPosition(position, english);
            EXPECT_EQ(player->playerData.txtPosition->text,
                      english ? Manage::Utility::GetString(Manage::Utility::GetCardPositionStringID(position, true))
                              : Manage::Utility::GetPositionName(position));
        }
        // Slot 3 is not negative, so the text must come from the position and not from the bench.
        player->SetPlayerLineupPosition(position, 3, false, true);
        EXPECT_EQ(player->lineupData.txtPosition->text,
                  Manage::Utility::GetLineupPositionName(position, 3, false, true));
    }
}

// The cards differ in what they carry, among them a special motion and a missing special-edition
// row, so that more than one path through Apply meets the empty elements.
TEST_F(UnitPlayerUITest, EmptyElementsAreSkipped) {
    // A widget with no element filled takes every card without a write or a log line.
    std::vector<std::shared_ptr<PlayerBase>> cards;
    for (int cardTID : {kStarter, kCatcher, kSpecialMotion, kNoSERow}) cards.push_back(Card(cardTID));
    // Cleared after the cards are made, so lines logged while making them are not counted.
    engine::Log::Clear();
    for (const auto& card : cards) player->Apply(*card);
    player->SetPlayerYear(2019, false);
    player->SetPlayerLineupBattingNo(4);
    player->SetPlayerRankBG(1, 2);
    player->SetPlayerPhoto(kStarter, true);
    // Leaving out the first letter lets the search match both "Error" and "error".
    EXPECT_EQ(CountLog("rror"), 0);
}

// The shipped player table and photo art agree: every card finds its own photo, none the
// placeholder.
TEST_F(UnitPlayerUITest, EveryShippedCardShowsItsOwnPhoto) {
    player->playerData.rawPhoto = Element<engine::RawImage>("rawPhoto", player->gameObject());
    std::vector<int> wrong;
    int checked = 0;
    for (const auto& [cardTID, row] : PlayerTBL::GetDicData()) {
        // Emptied before each card, so that one whose photo is not found cannot pass with the
        // picture of the card before it.
        player->playerData.rawPhoto->texture = {};
        player->SetPlayerPhoto(cardTID, true);
        const engine::Ref<engine::Asset>& photo = player->playerData.rawPhoto->texture;
        // Both an empty texture and the placeholder fail here, the latter because its name differs
        // from the row's photo.
        if (!photo || photo->Name() != row.photo) wrong.push_back(cardTID);
        ++checked;
    }
    // An empty or partly walked table would also leave the list of wrong cards empty, so the
    // number of rows is checked as well.
    EXPECT_EQ(checked, PlayerTBL::GetCount());
    EXPECT_GT(checked, 0);
    // The message after the macro is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " cards without their photo, the first " << wrong.front();
}

} // namespace
} // namespace ui_test
