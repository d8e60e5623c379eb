// The control base: items plugged with handlers, their state hooks and indexed setters, and
// their click, press and release through real touches.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Toggle.h"
#include "gameplay/hud/CommonControlUI.h"
#include "gameplay/templates/ControlItemParts.h"
#include "testing/UIFrameFixture.h"
#include "ui/ColorRegister.h"
#include "ui/MainUI.h"
#include "ui/templates/TemplateParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using Match::GameStateType;

// Runs the control panel and its items in a real UI frame, with ten buttons built in code. Record
// makes an item's handlers write to calls, so the tests can check which handlers ran, how often
// and in what order. Some tests call the hooks and setters directly; others send simulated touches
// through the engine and so need frames to run. SetUp gives each test a fresh panel that is awake
// and initialised.
class CommonControlTest : public ui_test::UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        MakeRoot();
        engine::Ref<engine::Object> object = ui_templates::Rect(MainUI::Layer(0), "ControlPanel", Vector2(0, 0),
                                                                Vector2(1280, 720));
        // Filled before it wakes, as a template's copy is.
        object->SetActive(false);
        panel = object->AddComponent<CommonControlUI>();
        // Centres run from -540 to 540 in steps of 120; at a width of 100 that leaves 20 between
        // neighbours, so a touch at one centre cannot hit another button.
        for (int i = 0; i < 10; ++i)
            panel->button_Objects.push_back(gameplay_templates::ControlButton(
                object, "Item" + std::to_string(i), Vector2(-540 + 120.0f * i, 0), Vector2(100, 80)));
        // Waking comes after button_Objects is filled, so the panel finds its items when it wakes,
        // and Init follows on the filled list.
        object->SetActive(true);
        panel->Init();
        engine::Engine::RunFrames(1);
    }
    // Each handler of the item writes its name and the item's index.
    void Record(int index) {
        engine::Ref<CommonControlItemUI> item = panel->Item(index);
        const std::string tag = std::to_string(index);
        // The tag is captured by value because the handlers outlive this call.
        item->onClick = [this, tag] { calls.push_back("click" + tag); };
        item->onPress = [this, tag] { calls.push_back("press" + tag); };
        item->onRelease = [this, tag] { calls.push_back("release" + tag); };
        item->onEnter = [this, tag](GameStateType) { calls.push_back("enter" + tag); };
        item->onUpdate = [this, tag](GameStateType) { calls.push_back("update" + tag); };
        item->onExit = [this, tag](GameStateType) { calls.push_back("exit" + tag); };
    }

    engine::Ref<CommonControlUI> panel;
    std::vector<std::string> calls;
};

// The table crosses the onActive handler (absent, hiding, showing) with the visibility before
// entry. Without a handler the visibility stays as it was; with one, the handler's answer wins,
// and onEnter follows the result.
TEST_F(CommonControlTest, AnItemsVisibilityIsItsActiveHandlersAndItsEnterRunsOnlyWhenShown) {
    struct Case {
        const char* name;
        int activeHandler;  // -1 none, 0 hides, 1 shows
        bool activeBefore;
        bool activeAfter;
        bool entered;
    };
    const Case cases[] = {
        {"no handler, shown", -1, true, true, true},
        {"no handler, hidden", -1, false, false, false},
        {"handler shows", 1, false, true, true},
        {"handler hides", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share item 0, so the calls and the onActive handler of the previous case are
        // cleared first.
        calls.clear();
        engine::Ref<CommonControlItemUI> item = panel->Item(0);
        Record(0);
        item->onActive = nullptr;
        if (c.activeHandler >= 0)
            item->onActive = [show = c.activeHandler == 1](CommonControlItemUI& it, GameStateType) {
                // Qualified so that the base's plain visibility switch is used, not a SetActive of
                // the item's own.
                it.UIBase::SetActive(show);
            };
        item->UIBase::SetActive(c.activeBefore);
        item->OnEnter(GameStateType::Ready2Hit);
        EXPECT_EQ(item->isActive(), c.activeAfter);
        // Record sets no active handler that writes to calls, so any entry here comes from
        // onEnter.
        EXPECT_EQ(!calls.empty(), c.entered);
        // Updates and exits reach the handlers whatever the item shows.
        calls.clear();
        item->OnUpdate(GameStateType::Ready2Hit);
        item->OnExit(GameStateType::Ready2Hit);
        EXPECT_EQ(calls, (std::vector<std::string>{"update0", "exit0"}));
    }
}

TEST_F(CommonControlTest, ThePanelShowsOnEveryEntryAndPassesTheHooksOnInSlotOrder) {
    // Item 3 is recorded before item 1, so the expected 1 then 3 can only come from the slot
    // order, not from the order of registration.
    Record(3);
    Record(1);
    // An emptied slot between the two recorded items shows that the walk passes over a gap and
    // goes on.
    panel->button_Objects[2] = {};
    // Hidden beforehand, so the visibility checked after OnEnter is the work of the entry itself.
    panel->SetActive(false);
    panel->OnEnter(GameStateType::TurnEnd);
    EXPECT_TRUE(panel->isActive());
    panel->OnUpdate(GameStateType::TurnEnd);
    panel->OnExit(GameStateType::TurnEnd);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter1", "enter3", "update1", "update3", "exit1", "exit3"}));
    // Updates and exits leave the panel's own visibility alone.
    panel->SetActive(false);
    panel->OnUpdate(GameStateType::TurnEnd);
    panel->OnExit(GameStateType::TurnEnd);
    EXPECT_FALSE(panel->isActive());
}

TEST_F(CommonControlTest, SlotsAndIndexedSettersOutsideTheirArraysChangeNothing) {
    // Ten items make 9 the last valid index; 10 and -1 lie just outside on either side and give an
    // empty reference.
    EXPECT_TRUE(panel->Item(9));
    EXPECT_FALSE(panel->Item(10));
    EXPECT_FALSE(panel->Item(-1));

    engine::Ref<CommonControlItemUI> item = panel->Item(0);
    engine::Ref<engine::Object> badge = ui_templates::Rect(item->gameObject(), "Badge", Vector2(30, 30), Vector2(20, 20));
    // One badge makes index 0 the only valid one for objects, so 1 is the first past the end.
    item->obj_object = {badge};
    item->SetText("shown", 0);
    // Kept so that the loop can tell an untouched colour from a changed one without knowing its
    // value.
    const engine::Color before = item->img_image[0]->color;
    // Just past the end, further past it, and negative: each setter has to ignore all three.
    for (int index : {1, 5, -1}) {
        SCOPED_TRACE(index);
        item->SetText("other", index);
        item->SetText(1001001, index);
        item->SetImageColor(1, 0, 0, 1, index);
        item->SetImageColor(20000, index);
        item->SetSprite({}, index);
        item->SetColorSetter(index, ColorSetter::State::Custom1);
        item->SetActiveItemObject(false, index);
        EXPECT_EQ(item->txt_text[0]->text, "shown");
        EXPECT_EQ(item->img_image[0]->color, before);
        EXPECT_TRUE(badge->ActiveSelf());
    }
    // Inside the arrays they take effect.
    item->SetText(1001001, 0);
    // Proves that the text id used in the loop does resolve to a text, so the unchanged "shown"
    // above was due to the index.
    EXPECT_EQ(item->txt_text[0]->text, "OK");
    item->SetImageColor(1, 0, 0, 1, 0);
    EXPECT_EQ(item->img_image[0]->color, engine::Color(1, 0, 0, 1));
    item->SetActiveItemObjectAll(false);
    EXPECT_FALSE(badge->ActiveSelf());
}

// Two units aim at the same image with different states and colour ids, so the colour seen tells
// which unit was applied.
TEST_F(CommonControlTest, AColourSetterAppliesTheUnitsOfTheState) {
    engine::Ref<CommonControlItemUI> item = panel->Item(0);
    engine::Ref<ColorSetter> setter = item->gameObject()->AddComponent<ColorSetter>();
    engine::Ref<engine::Image> mark = ui_templates::AddImage(
        ui_templates::Rect(item->gameObject(), "Mark", Vector2(0, 30), Vector2(20, 20)), engine::Color::white, false);
    item->img_image.push_back(mark);
    ColorSetter::ColorUnit off, on;
    off.mTarget = on.mTarget = mark->gameObject();
    off.mState = ColorSetter::State::Custom0;
    off.mID = 2;
    // Makes both units take their colour from the register by mID, which is what the expectations
    // compare with.
    off.mIsRegColor = on.mIsRegColor = true;
    on.mState = ColorSetter::State::Custom1;
    on.mID = 3;
    // If the two registered colours were equal, the checks below would pass whichever unit was
    // applied, so the test stops here.
    ASSERT_NE(ColorRegister::GetColor(2), ColorRegister::GetColor(3));
    setter->mList = {off, on};
    item->cs_color = {setter};
    item->SetColorSetter(0, ColorSetter::State::Custom1);
    EXPECT_EQ(mark->color, ColorRegister::GetColor(3));
    // Going back to the first state shows that a later call replaces the colour set by an earlier
    // one.
    item->SetColorSetter(0, ColorSetter::State::Custom0);
    EXPECT_EQ(mark->color, ColorRegister::GetColor(2));
}

// A tap is press, release and click, once each; a disabled button takes no touch, and a release or
// click answers only a press it saw.
TEST_F(CommonControlTest, ATapPressesReleasesAndClicksOnceUnlessTheButtonIsDisabled) {
    Record(0);
    ASSERT_TRUE(engine::UiProbe::Tap("Item0"));
    // Comparing the whole list fixes the order as well as the number: press, release, then click.
    EXPECT_EQ(calls, (std::vector<std::string>{"press0", "release0", "click0"}));
    EXPECT_TRUE(panel->Item(0)->isEnable());

    calls.clear();
    panel->Item(0)->SetButtonEnable(false);
    EXPECT_FALSE(panel->Item(0)->isEnable());
    ASSERT_TRUE(engine::UiProbe::Press("Item0"));
    // Enabled again while the finger is still down: the button missed the press, so the release
    // must raise neither onRelease nor onClick.
    panel->Item(0)->SetButtonEnable(true);
    engine::UiProbe::Release();
    EXPECT_TRUE(calls.empty());
}

// Both touches begin before the same frame and end before the same later one, so the two buttons
// handle overlapping presses.
TEST_F(CommonControlTest, TwoButtonsTouchedAtOnceEachRunOnce) {
    Record(2);
    Record(5);
    const auto centre = [&](int index) {
        engine::Rect r;
        // The touch simulator is given screen positions, so the centre comes from the button's
        // screen rectangle and not from its layout position.
        EXPECT_TRUE(engine::RectUtil::ScreenRect(panel->Item(index)->gameObject(), r));
        return r.Center();
    };
    const Vector2 a = centre(2), b = centre(5);
    engine::InputSim::TouchBegin(0, a);
    engine::InputSim::TouchBegin(1, b);
    engine::Engine::RunFrames(1);
    engine::InputSim::TouchEnd(0);
    engine::InputSim::TouchEnd(1);
    engine::Engine::RunFrames(2);
    // Handlers are counted, not compared as a list, because the order between the two buttons is
    // not part of what is tested.
    for (const char* name : {"press2", "release2", "click2", "press5", "release5", "click5"})
        EXPECT_EQ(std::count(calls.begin(), calls.end(), name), 1) << name;
}

TEST_F(CommonControlTest, AToggleItemsClickSeesTheToggleSwitchedAndADisabledToggleIgnoresTouches) {
    // Built asleep, as a template's copy wakes with its fields set.
    panel->gameObject()->SetActive(false);
    engine::Ref<CommonControlItemUI> toggle =
        gameplay_templates::ControlToggle(panel->gameObject(), "Toggle", Vector2(0, 200), Vector2(120, 70));
    panel->gameObject()->SetActive(true);
    engine::Engine::RunFrames(1);
    std::vector<bool> seen;
    // Reads the toggle inside the click, which shows whether it switches before onClick runs.
    toggle->onClick = [&] { seen.push_back(toggle->toggle_Object->isOn()); };
    ASSERT_TRUE(engine::UiProbe::Tap("Toggle"));
    ASSERT_TRUE(engine::UiProbe::Tap("Toggle"));
    // The first tap reads on and the second off, so the toggle started off and had already
    // switched each time.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    toggle->SetToggleEnable(false);
    ASSERT_TRUE(engine::UiProbe::Tap("Toggle"));
    // The disabled toggle adds no third entry, and the state left by the second tap stays off.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(toggle->toggle_Object->isOn());
}

// Gives one item both a button and a toggle, to show that SetToggleEnable acts on the toggle
// alone.
TEST_F(CommonControlTest, DisablingAnItemsToggleLeavesItsButtonWorking) {
    engine::Ref<CommonControlItemUI> item = panel->Item(4);
    // The toggle sits in its own box at y -200, apart from the button, so the tap on Item4 lands
    // on the button only.
    engine::Ref<engine::Object> box = ui_templates::Rect(panel->gameObject(), "Box", Vector2(0, -200), Vector2(80, 80));
    ui_templates::AddImage(box, engine::Color::white);
    item->toggle_Object = box->AddComponent<engine::Toggle>();
    Record(4);
    item->SetToggleEnable(false);
    EXPECT_FALSE(item->toggle_Object->Enabled());
    ASSERT_TRUE(engine::UiProbe::Tap("Item4"));
    // The click count shows that the button still answers touches after its item's toggle was
    // disabled.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "click4"), 1);
}

} // namespace
