/*
 * Runs the small stat, record and score widgets on cards and hand-made values and checks the text,
 * bar position, colour and visibility they leave behind. A test makes a bare widget, fills its
 * public row fields with elements hung under holder, applies data and reads the same elements
 * back. UnitStatUITest loads two position tables on top of the base fixture and supplies the
 * element makers. Setter and Shown work as a pair: one gives an image a colour per state, the
 * other turns the colour found there back into the state's name. Several case tables reuse one
 * widget, so a case can start from what the case before it left.
 */
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/RecordUtility.h"
#include "model/StatUnit.h"
#include "model/StreakRecord.h"
#include "model/Utility.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "tables/PlayerDefinePositionIdTBL.h"
#include "ui/ColorRegister.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitRecordUI.h"
#include "ui/unit/UnitStatUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using UStat = UnitEnum::PlayerStat;
using URec = UnitEnum::PlayerRecord;
using State = ColorSetter::State;
constexpr UnitEnum::Length kFull = UnitEnum::Length::Full;

// Base set-up runs first and TearDown undoes the steps in reverse, so the two position tables are
// loaded only while the base fixture is in force.
class UnitStatUITest : public UnitWidgetFixture {
protected:
    void SetUp() override {
        UnitWidgetFixture::SetUp();
        // A failed ASSERT leaves SetUp at once and gtest skips the test body, but TearDown still
        // runs. Destroy is then called even on a table that did not load.
        ASSERT_TRUE(PlayerDefinePositionGradeTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerDefinePositionIdTBL::Inst().Initialize());
        holder = engine::Object::CreateUI("Holder");
    }
    void TearDown() override {
        PlayerDefinePositionIdTBL::Inst().Destroy();
        PlayerDefinePositionGradeTBL::Inst().Destroy();
        UnitWidgetFixture::TearDown();
    }
    // The label starts with empty text here, and the tests for untouched rows count on that.
    engine::Ref<engine::Text> Text(const std::string& name) { return Element<engine::Text>(name, holder); }
    // A colour setter on an image, one unit per state in a colour of its own.
    engine::Ref<ColorSetter> Setter(const std::string& name) {
        engine::Ref<engine::Image> image = Element<engine::Image>(name, holder);
        engine::Ref<ColorSetter> setter = image->gameObject()->AddComponent<ColorSetter>();
        for (const auto& [state, id] : kStateColors) {
            ColorSetter::ColorUnit unit;
            unit.mTarget = image->gameObject();
            unit.mState = state;
            unit.mID = id;
            // With this flag the unit's colour comes from ColorRegister under mID. Shown looks up
            // the same ids, so the test does not repeat any colour values.
            unit.mIsRegColor = true;
            setter->mList.push_back(unit);
        }
        // White is no state's colour as long as ids 3, 4 and 5 are registered as something else,
        // so a setter that never ran is reported as "none".
        image->color = engine::Color::white;
        return setter;
    }
    // The state whose colour the setter's image shows.
    static std::string Shown(const engine::Ref<ColorSetter>& setter) {
        const engine::Color c = setter->gameObject()->GetComponent<engine::Image>()->color;
        // The comparison is exact and the first match wins, so the three registered colours must
        // differ from each other for the answer to mean anything.
        for (const auto& [state, id] : kStateColors)
            if (c == ColorRegister::GetColor(id)) return engine::EnumName(state);
        return "none";
    }
    static constexpr std::array<std::pair<State, int>, 3> kStateColors{
        {{State::Custom0, 3}, {State::Custom1, 4}, {State::Normal, 5}}};

    // Parent of the labels, bars and colour images. The widgets under test are made without it.
    engine::Ref<engine::Object> holder;
};

// The two sources treat a row of type None differently: a card leaves its value blank, a stat unit
// writes "0". A missing card blanks all three values, while a missing stat unit gives three zeros.
TEST_F(UnitStatUITest, CardRowsHideNoStatButUnitRowsShowEveryNumber) {
    engine::Ref<Unit::UnitStatUI> widget = Element<Unit::UnitStatUI>("Stats");
    // The label names give the order: name before value in this initialiser, value before name in
    // the calls to Add further down.
    widget->mStats = {{UStat::B_Contact, Text("n0"), Text("v0")},
                      {UStat::P_Mental, Text("n1"), Text("v1")},
                      {UStat::None, Text("n2"), Text("v2")}};
    std::shared_ptr<PlayerBase> card = Card(kCatcher);
    StatUnit unit;
    // Zero and a negative number are set on purpose: both have to appear as numbers and not be
    // taken for "no value".
    unit.Set(PlayerStat::B_Contact, 0);
    unit.Set(PlayerStat::P_Mental, -3);
    struct Case {
        const char* name;
        std::function<void()> apply;
        std::array<std::string, 3> values;
    };
    // The expected strings are worked out while this table is built, before any Apply runs. The
    // casts on nullptr pick the overload, which a bare nullptr would leave ambiguous between card
    // and stat unit.
    const Case cases[] = {
        {"a card", [&] { widget->Apply(card.get(), kFull); },
         {std::to_string(card->GetStat(PlayerStat::B_Contact)), std::to_string(card->GetStat(PlayerStat::P_Mental)),
          ""}},
        {"no card", [&] { widget->Apply(static_cast<const PlayerBase*>(nullptr), kFull); }, {"", "", ""}},
        {"a stat unit", [&] { widget->Apply(&unit, kFull); }, {"0", "-3", "0"}},
        {"no stat unit", [&] { widget->Apply(static_cast<const StatUnit*>(nullptr), kFull); }, {"0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the zeros expected for "no stat unit" could be left over: the None
        // row already reads "0" from the case before.
        for (UnitS::Stat& row : widget->stats()) row.txtStat->text = "stale";
        c.apply();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(widget->stats()[i].txtStat->text, c.values[i]) << i;
        // Names depend on the row's type alone, so they are expected in the cases without a source
        // too.
        EXPECT_EQ(widget->stats()[0].txtName->text, Manage::Utility::GetString(1000001));
        EXPECT_EQ(widget->stats()[1].txtName->text, Manage::Utility::GetString(1000010));
        EXPECT_EQ(widget->stats()[2].txtName->text, "");
    }
}

TEST_F(UnitStatUITest, RowsAreAddedRemovedAndRetypedOnlyInsideTheList) {
    engine::Ref<Unit::UnitStatUI> widget = Element<Unit::UnitStatUI>("Stats");
    // A row without a value label is refused, even though it has a name label.
    widget->Add(UStat::B_Power, nullptr, Text("ignored"));
    EXPECT_TRUE(widget->stats().empty());
    widget->Add(UStat::B_Power, Text("v0"), Text("n0"));
    widget->Add(UStat::B_Throw, Text("v1"), Text("n1"));
    widget->Add(UStat::B_Power, Text("v2"), Text("n2"));
    // One call removes one row, the first match: Power, Throw, Power becomes Throw, Power.
    widget->Remove(UStat::B_Power);
    ASSERT_EQ(widget->stats().size(), 2u);
    EXPECT_EQ(widget->stats()[0].statType, UStat::B_Throw);
    EXPECT_EQ(widget->stats()[1].statType, UStat::B_Power);
    widget->Remove(UStat::P_Stamina);
    EXPECT_EQ(widget->stats().size(), 2u);

    std::shared_ptr<PlayerBase> card = Card(kStarter);
    // Index 2 equals the row count and is the first one past the end. Such calls must neither
    // retype a row nor write a value.
    for (int index : {2, 3, -1}) {
        SCOPED_TRACE(index);
        widget->ApplyStatByIndex(index, UStat::P_Control, card.get(), kFull);
        EXPECT_EQ(widget->stats()[0].statType, UStat::B_Throw);
        EXPECT_EQ(widget->stats()[1].statType, UStat::B_Power);
        EXPECT_EQ(widget->stats()[1].txtStat->text, "");
    }
    // A valid index retypes the row and fills it in the same call, so name and value both follow
    // the new type.
    widget->ApplyStatByIndex(1, UStat::P_Control, card.get(), kFull);
    EXPECT_EQ(widget->stats()[1].statType, UStat::P_Control);
    EXPECT_EQ(widget->stats()[1].txtStat->text, std::to_string(card->GetStat(PlayerStat::P_Control)));
    EXPECT_EQ(widget->stats()[1].txtName->text, Manage::Utility::GetString(1000006));
    EXPECT_EQ(widget->stats()[0].txtStat->text, ""); // untouched
}

// Rate raises the value to the lower limit and divides by the upper one: 75 gives 75 / 150 = 0.5,
// while -20 counts as 1 and gives 1 / 150.
TEST_F(UnitStatUITest, TheSliderShowsTheShareOfTheUpperLimit) {
    // The rates in the table are worked out from these two limits, so a changed limit stops the
    // test here instead of failing case by case.
    ASSERT_FLOAT_EQ(Unit::UnitStatSliderUI::maxStat(), 150);
    ASSERT_FLOAT_EQ(Unit::UnitStatSliderUI::minStat(), 1);
    struct Case {
        int value;
        float rate;
    };
    // Below 1 the bar shows the lower limit's share, never the limit itself (a full bar).
    const Case cases[] = {{0, 1 / 150.0f}, {-20, 1 / 150.0f}, {1, 1 / 150.0f}, {75, 0.5f}, {150, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Unit::UnitStatSliderUI::Rate(c.value), c.rate) << c.value;

    engine::Ref<Unit::UnitStatSliderUI> widget = Element<Unit::UnitStatSliderUI>("Slider");
    widget->slider = {Text("name"), Text("value"), Element<engine::Slider>("bar", holder), Setter("colour")};
    std::shared_ptr<PlayerBase> card = Card(kCatcher);
    widget->Apply(*card, PlayerStat::B_Defense);
    const int value = card->GetStat(PlayerStat::B_Defense);
    EXPECT_EQ(widget->slider.text_Name->text, Manage::Utility::GetString(1000004));
    EXPECT_EQ(widget->slider.text_Value->text, std::to_string(value));
    // Plain division matches Rate only while the catcher's defence is at least 1; at 0 the bar
    // would show 1 / 150.
    EXPECT_FLOAT_EQ(widget->slider.slider->value(), value / 150.0f);
    widget->SetColor(State::Custom1);
    EXPECT_EQ(Shown(widget->slider.colorSetter), "Custom1");
    // The colour setter is optional. The call after this has no expectation of its own and passes
    // by returning.
    widget->slider.colorSetter = nullptr;
    widget->SetColor(State::Custom0); // nothing to colour
}

// Bars here run on a scale of 100, not 150. A value of 0 or less shows a fixed 0.2, so 1 gives a
// shorter bar (0.01) than 0 does.
TEST_F(UnitStatUITest, ComparedValuesTakeHighLowAndEqualColours) {
    engine::Ref<Unit::UnitStatCompareUI> widget = Element<Unit::UnitStatCompareUI>("Compare");
    widget->mHigh = State::Custom0;
    widget->mLow = State::Custom1;
    widget->mEqual = State::Normal;
    // The row stays outside the widget's list, since ApplyValues writes to whichever row it is
    // handed.
    UnitS::StatCompare row{UStat::B_Power,       Text("name"),  Text("l"), Element<engine::Slider>("ls", holder),
                           Setter("lc"),         Text("r"),     Element<engine::Slider>("rs", holder), Setter("rc")};
    struct Case {
        int l, r;
        float lSlider, rSlider;
        const char* lColor;
        const char* rColor;
    };
    // Higher takes Custom0, lower Custom1, equal Normal. A negative side switches the comparison
    // off: for -5 against 40 both sides show Normal, although 40 is larger. Zero still takes part,
    // so 60 against 0 is coloured.
    const Case cases[] = {
        {80, 95, 0.8f, 0.95f, "Custom1", "Custom0"}, {95, 80, 0.95f, 0.8f, "Custom0", "Custom1"},
        {0, 0, 0.2f, 0.2f, "Normal", "Normal"},      {60, 0, 0.6f, 0.2f, "Custom0", "Custom1"},
        {70, 70, 0.7f, 0.7f, "Normal", "Normal"},    {-5, 40, 0.2f, 0.4f, "Normal", "Normal"},
        {40, -1, 0.4f, 0.2f, "Normal", "Normal"},    {1, 0, 0.01f, 0.2f, "Custom0", "Custom1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.l) + " against " + std::to_string(c.r));
        widget->ApplyValues(row, c.l, c.r, kFull);
        // The text keeps the raw number even where the bar uses its substitute: -5 is written as
        // "-5" beside a bar at 0.2.
        EXPECT_EQ(row.txtLStat->text, std::to_string(c.l));
        EXPECT_EQ(row.txtRStat->text, std::to_string(c.r));
        EXPECT_FLOAT_EQ(row.sldLStat->value(), c.lSlider);
        EXPECT_FLOAT_EQ(row.sldRStat->value(), c.rSlider);
        EXPECT_EQ(Shown(row.csLStat), c.lColor);
        EXPECT_EQ(Shown(row.csRStat), c.rColor);
        EXPECT_EQ(row.txtName->text, Manage::Utility::GetString(1000002));
    }
}

TEST_F(UnitStatUITest, CardComparisonsNeedTheLeftCardAndCountAMissingRightOneAsZero) {
    engine::Ref<Unit::UnitStatCompareUI> widget = Element<Unit::UnitStatCompareUI>("Compare");
    widget->mStats = {{UStat::B_Contact, Text("name"), Text("l"), Element<engine::Slider>("ls", holder), Setter("lc"),
                       Text("r"), Element<engine::Slider>("rs", holder), Setter("rc")}};
    // This refers to a row inside the widget's own list, so no row is added or removed while it is
    // in use.
    UnitS::StatCompare& row = widget->stats()[0];
    std::shared_ptr<PlayerBase> left = Card(kCatcher);
    std::shared_ptr<PlayerBase> right = Card(kStarter);
    // Without a left card the call writes nothing, even with a right card at hand.
    widget->Apply(static_cast<const PlayerBase*>(nullptr), right.get(), kFull);
    EXPECT_EQ(row.txtLStat->text, "");

    widget->Apply(left.get(), nullptr, kFull);
    const int l = left->GetStat(PlayerStat::B_Contact);
    // A contact of 0 would tie with the missing right card and turn both sides Normal, so the
    // colours expected below need a value above 0.
    ASSERT_GT(l, 0);
    EXPECT_EQ(row.txtLStat->text, std::to_string(l));
    EXPECT_EQ(row.txtRStat->text, "0");
    EXPECT_FLOAT_EQ(row.sldRStat->value(), 0.2f);
    // mHigh, mLow and mEqual are left at their defaults in this test, and these colours show what
    // the defaults are.
    EXPECT_EQ(Shown(row.csLStat), "Custom0");
    EXPECT_EQ(Shown(row.csRStat), "Custom1");

    widget->Apply(left.get(), right.get(), kFull);
    EXPECT_EQ(row.txtRStat->text, std::to_string(right->GetStat(PlayerStat::B_Contact)));

    // Substitution sides without a player count 0 on both sides.
    widget->Apply(static_cast<const Match::PlayerChangeData*>(nullptr), nullptr, kFull);
    // The cast in the call above selects the overload for substitutions. Unlike a missing left
    // card, a missing left side here overwrites the row with zeros.
    EXPECT_EQ(row.txtLStat->text, "0");
    EXPECT_EQ(row.txtRStat->text, "0");
    EXPECT_EQ(Shown(row.csLStat), "Normal");
}

TEST_F(UnitStatUITest, PositionGradesColourTheMainPositionAndMarkTheTopGrade) {
    // Expected texts pass through the same replacement as real ones, so the cases name colour ids
    // and not the finished markup.
    auto colored = [](int id, const std::string& text) {
        return UIUtil::ColorStringReplace("<colorid=#" + std::to_string(id) + ">" + text + "</colorid>");
    };
    const std::vector<PlayerDefinePositionGradeData>& grades = PlayerDefinePositionGradeTBL::Inst().lstData;
    // With a single grade, front and back would be the same row and the low and top cases could
    // not differ.
    ASSERT_GE(grades.size(), 2u);
    const PlayerDefinePositionGradeData& top = grades.back();
    const PlayerDefinePositionGradeData& low = grades.front();
    // Taking the last row as the top grade relies on the table's order. This check confirms it
    // against maxCount.
    ASSERT_EQ(top.tID, PlayerDefinePositionGradeTBL::maxCount());

    struct Case {
        const char* name;
        int cardTID;
        bool main;      // the row's position is the card's main one
        int value;      // the card's aptitude there
        bool shown;
        std::string txtName, txtStat;
        bool effect;
    };
    std::shared_ptr<PlayerBase> batter = Card(kCatcher);
    std::shared_ptr<PlayerBase> pitcher = Card(kStarter);
    auto posName = [](PlayerPosition p) { return Manage::Utility::GetPositionNameENG(p); };
    const PlayerPosition bMain = batter->mainPosition();
    const PlayerPosition pMain = pitcher->mainPosition();
    const PlayerPosition other = PlayerPosition::SS;
    // If shortstop were the catcher's main position, the "other" cases for the batter would really
    // test the main one.
    ASSERT_NE(bMain, other);
    // At the main position the grade takes its own gradeColorID, elsewhere colour 4. An aptitude
    // of 0 is a dash for a batter but hides the whole row for a pitcher. The low and top grades
    // are tried at the ends of their value ranges.
    const Case cases[] = {
        {"batter, no grade", kCatcher, false, 0, true, colored(2, posName(other)), colored(4, "-"), false},
        {"pitcher, no grade", kStarter, false, 0, false, "", "", false},
        {"batter, main, low grade", kCatcher, true, low.minValue, true, colored(low.batterMainColorID, posName(bMain)),
         colored(low.gradeColorID, low.gradeName), false},
        {"batter, other, top grade", kCatcher, false, top.maxValue, true,
         colored(top.batterOtherColorID, posName(other)), colored(4, top.gradeName), true},
        {"pitcher, main, top grade", kStarter, true, top.minValue, true,
         colored(top.pitcherMainColorID, posName(pMain)), colored(top.gradeColorID, top.gradeName), true},
        {"pitcher, other, low grade", kStarter, false, low.maxValue, true,
         colored(low.pitcherOtherColorID, posName(other)), colored(4, low.gradeName), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerBase& card = c.cardTID == kCatcher ? *batter : *pitcher;
        const PlayerPosition p = c.main ? card.mainPosition() : other;
        // There is one slot per position, indexed by the enum value. The rest stay 0, so a widget
        // reading the wrong slot would find no grade.
        std::array<int, 13> aptitude{};
        aptitude[static_cast<size_t>(p)] = c.value;
        card.SetPositionStat(aptitude);
        engine::Ref<Unit::UnitPosStatUI> widget = Element<Unit::UnitPosStatUI>("Pos");
        engine::Ref<engine::Object> rowObject = Element<engine::Image>("row", holder)->gameObject();
        engine::Ref<engine::Object> effect = Element<engine::Image>("effect", rowObject)->gameObject();
        // The effect starts in the opposite state, so the widget has to switch it for the check to
        // pass.
        effect->SetActive(!c.effect);
        widget->mStats = {{p, Element<engine::Text>("n", rowObject), Element<engine::Text>("s", rowObject), effect,
                           nullptr, rowObject}};
        widget->Apply(&card);
        EXPECT_EQ(rowObject->ActiveSelf(), c.shown);
        // A hidden row's texts are not checked, and for a shown row without a grade the state of
        // the effect is left open.
        if (!c.shown) continue;
        EXPECT_EQ(widget->stats()[0].txtName->text, c.txtName);
        EXPECT_EQ(widget->stats()[0].txtStat->text, c.txtStat);
        if (c.value == 0) continue;
        EXPECT_EQ(effect->ActiveSelf(), c.effect);
    }
}

TEST_F(UnitStatUITest, RecordRowsShowADashForWhatTheRecordCannotAnswer) {
    engine::Ref<Unit::UnitRecordUI> widget = Element<Unit::UnitRecordUI>("Records");
    widget->Add(URec::B_Hit1, Text("v0"), Text("n0"));
    widget->Add(URec::P_Win, Text("v1"), Text("n1"));
    widget->Add(URec::B_Game, nullptr, Text("ignored"));
    ASSERT_EQ(widget->records().size(), 2u);

    BatterRecord batter(1, kCatcher, 0);
    PitcherRecord pitcher(2, kStarter, 0);
    StreakRecord streak(3, kCatcher, 0);
    // The utility answers with an empty string when the record has no such value, and the widget
    // is expected to show a dash instead. The lambda is generic so that the record's own type
    // reaches the utility.
    auto value = [](URec type, const auto* record) {
        const std::string text = Manage::Record::Utility::GetRecordValueString(type, record);
        return text.empty() ? std::string("-") : text;
    };
    struct Case {
        const char* name;
        const IRecord* record;
        std::array<std::string, 2> values;
    };
    const Case cases[] = {
        {"batter", &batter, {value(URec::B_Hit1, &batter), value(URec::P_Win, &batter)}},
        {"pitcher", &pitcher, {value(URec::B_Hit1, &pitcher), value(URec::P_Win, &pitcher)}},
        {"streak", &streak, {"-", "-"}},
        {"none", nullptr, {"-", "-"}},
    };
    // Makes sure the dash really comes up for a record of the wrong kind; otherwise the table
    // would merely repeat whatever the utility returned.
    ASSERT_EQ(cases[0].values[1], "-"); // a pitcher row of a batter record
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name must be rewritten on each Apply, also when the record is null.
        widget->records()[0].txtName->text = "stale";
        widget->Apply(c.record);
        EXPECT_EQ(widget->records()[0].txtRecord->text, c.values[0]);
        EXPECT_EQ(widget->records()[1].txtRecord->text, c.values[1]);
        EXPECT_EQ(widget->records()[0].txtName->text, Manage::Record::Utility::GetRecordName(URec::B_Hit1));
        EXPECT_EQ(widget->records()[1].txtName->text, Manage::Record::Utility::GetRecordName(URec::P_Win));
    }

    // Row indexes outside the list change nothing.
    for (int index : {2, 5, -1}) {
        widget->SetType(URec::B_OPS, index);
        widget->SetActive(index, false);
    }
    // If an index were clamped instead of ignored, B_OPS would turn up in one of these rows.
    EXPECT_EQ(widget->records()[0].recordType, URec::B_Hit1);
    EXPECT_EQ(widget->records()[1].recordType, URec::P_Win);
    EXPECT_TRUE(widget->records()[1].txtName->gameObject()->ActiveSelf());
    widget->SetType(URec::B_OPS, 1);
    // Hiding works on a single row and covers both its name and its value label.
    widget->SetActive(1, false);
    EXPECT_EQ(widget->records()[1].recordType, URec::B_OPS);
    EXPECT_FALSE(widget->records()[1].txtName->gameObject()->ActiveSelf());
    EXPECT_FALSE(widget->records()[1].txtRecord->gameObject()->ActiveSelf());
    EXPECT_TRUE(widget->records()[0].txtRecord->gameObject()->ActiveSelf());
    // Removal goes by the current type: row 1 became B_OPS above, so it survives and moves to
    // index 0.
    widget->Remove(URec::B_Hit1);
    ASSERT_EQ(widget->records().size(), 1u);
    EXPECT_EQ(widget->records()[0].recordType, URec::B_OPS);
    widget->RemoveAll();
    EXPECT_TRUE(widget->records().empty());
}

TEST_F(UnitStatUITest, TheScoreBoardLineWritesTheSideOfTheHalfInning) {
    Unit::UnitScoreBoardUI line{Text("label"), Text("away"), Text("home")};
    line.Apply("R", 3, 12);
    EXPECT_EQ(line.ToString(), "[ScoreUI] Label : R, Away : 3, Home : 12");
    struct Case {
        Match::InningType type;
        const char* away;
        const char* home;
    };
    // Top writes the away side and leaves the 12 from the first call. Bottom writes the home side
    // and keeps the 7, so the order of the cases matters.
    const Case cases[] = {{Match::InningType::Top, "7", "12"},
                          {Match::InningType::Bottom, "7", "x"},
                          {Match::InningType::Max, "7", "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // One branch passes a number and the other a string, which covers both overloads.
        if (c.type == Match::InningType::Top) line.Apply(c.type, 7);
        else line.Apply(c.type, std::string("x"));
        EXPECT_EQ(line.text_Away->text, c.away);
        EXPECT_EQ(line.text_Home->text, c.home);
    }
    // With a label alone, both scores stay as they are.
    line.Apply("H");
    EXPECT_EQ(line.ToString(), "[ScoreUI] Label : H, Away : 7, Home : x");
    line.Reset();
    EXPECT_EQ(line.ToString(), "[ScoreUI] Label : , Away : , Home : ");
    Unit::UnitScoreBoardUI empty; // a line without texts writes nothing
    empty.Apply("E", 1, 2);
    EXPECT_EQ(empty.ToString(), "[ScoreUI] Label : , Away : , Home : ");
}

} // namespace
} // namespace ui_test
