/*
 * Tests controls that load their look from a template at run time: the tooltip, the two-way
 * switch, the sliding frame and the dropdown, with the slider panel and bar graph beside them. The
 * fixture first fills a small string table, since names and tooltips are looked up by id. A test
 * then builds a holder, adds the control, lets it load and works it through touches or its own
 * methods. One test puts something that is no template at the looks' paths and checks that the
 * controls stay usable without them.
 */
#include "engine/core/Resources.h"
#include "engine/core/Asset.h"
#include "engine/testing/UiProbe.h"
#include "testing/UIFrameFixture.h"
#include "ui/MainUI.h"
#include "ui/controls/DropdownEx.h"
#include "ui/controls/RightSlideFrame.h"
#include "ui/controls/SelectButtonFrame.h"
#include "ui/controls/SliderUI.h"
#include "ui/controls/ToolTipUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using ui_templates::AddImage;
using ui_templates::Rect;

// Starts from its own string table, so the texts expected below depend on these rows alone.
class LoadedLookTest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        // The table is emptied before the rows are put in place, and Initialize then reads them.
        StringTBL::Inst().Destroy();
        // A row is an id followed by its text in five languages. The tests expect the second text:
        // 2100029 gives Home.
        PutTable("UIString", "1100004,알림,Notice,Aviso,お知らせ,通知\n"
                             "2100029,홈,Home,Local,ホーム,主场\n"
                             "2100030,원정,Away,Visitante,アウェイ,客场\n"
                             "2100075,{0}회 남음,{0} left,{0} restantes,残り{0}回,剩余{0}次\n");
        // A failure here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        MakeRoot();
    }
    static engine::Ref<engine::Object> Holder(const std::string& name, engine::Vector2 size = engine::Vector2(400, 200)) {
        return Rect(MainUI::Layer(1000), name, engine::Vector2(0, 0), size);
    }
};

// Covers the tooltip from its fields to the bubble: text, showing and hiding, formatting and
// corners.
TEST_F(LoadedLookTest, TheToolTipFillsItsBubbleAndShowsItWhilePressed) {
    engine::Ref<engine::Object> holder = Holder("Help");
    // Inactive while the fields are set, because Awake runs Init, which reads the string id and
    // corner. Activating the holder afterwards lets it find both in place.
    holder->SetActive(false);
    engine::Ref<ToolTipUI> tip = holder->AddComponent<ToolTipUI>();
    tip->stringTID = 2100029;
    tip->pivot = ToolTipRC::Pivot::RightTop;
    holder->SetActive(true);
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(tip->rc);
    EXPECT_EQ(tip->rc->text_Tooltip->text, "Home");
    // The bubble has its text already but stays hidden until the first press.
    EXPECT_FALSE(tip->rc->rtToolTip->gameObject()->ActiveSelf());

    ASSERT_TRUE(engine::UiProbe::Press("Help"));
    EXPECT_TRUE(tip->rc->rtToolTip->gameObject()->ActiveSelf());
    engine::UiProbe::Release();
    // Hidden by the release itself; no frame has run since.
    EXPECT_FALSE(tip->rc->rtToolTip->gameObject()->ActiveSelf());

    // A text whose placeholder has no argument stands as it is.
    tip->SetString(2100075);
    EXPECT_EQ(tip->rc->text_Tooltip->text, "{0} left");
    // Here the argument fills the placeholder: {0} left becomes 3 left.
    tip->SetString(2100075, 3);
    EXPECT_EQ(tip->rc->text_Tooltip->text, "3 left");

    // 7 is no corner, so SetPivot leaves the rectangle as it was and the expected point is the one
    // from RightBottom, (1, 0). That entry therefore has to stay right after RightBottom.
    const std::pair<ToolTipRC::Pivot, engine::Vector2> corners[] = {
        {ToolTipRC::Pivot::LeftTop, {0, 1}}, {ToolTipRC::Pivot::RightTop, {1, 1}},
        {ToolTipRC::Pivot::LeftBottom, {0, 0}}, {ToolTipRC::Pivot::RightBottom, {1, 0}},
        {static_cast<ToolTipRC::Pivot>(7), {1, 0}}};
    for (const auto& [pivot, point] : corners) {
        SCOPED_TRACE(static_cast<int>(pivot));
        tip->SetPivot(pivot);
        const engine::Ref<engine::RectTransform>& bubble = tip->rc->rtToolTip;
        // Both anchors and the pivot must land on the same point, so that the bubble's corner sits
        // on the matching corner of its parent.
        for (engine::Vector2 got : {bubble->anchorMin(), bubble->anchorMax(), bubble->pivot()}) {
            EXPECT_FLOAT_EQ(got.x, point.x);
            EXPECT_FLOAT_EQ(got.y, point.y);
        }
    }
}

// Starts the switch from its fields, renames it and sets it to the left, then taps it three times.
TEST_F(LoadedLookTest, TheSwitchFlipsOnEachTapAndPassesTheSideOn) {
    engine::Ref<engine::Object> holder = Holder("Side", engine::Vector2(320, 70));
    engine::Ref<SelectButtonFrameUI> side = holder->AddComponent<SelectButtonFrameUI>();
    // Set before Init, which hands the starting side to the loaded look.
    side->isRightStart = true;
    side->Init();
    ASSERT_TRUE(side->frameRC);
    // The look goes in as the holder's first child, behind whatever else the holder has.
    EXPECT_EQ(side->frameRC->gameObject()->SiblingIndex(), 0);
    EXPECT_TRUE(side->frameRC->isRight);
    std::vector<bool> sides;
    side->onButtonAction.AddListener([&sides](bool right) { sides.push_back(right); });
    // Sets the side back to left with the listener already bound. The list checked at the end
    // holds the three taps alone, so setting the side from code must not raise the event.
    side->Apply(2100029, 2100030, false);
    EXPECT_EQ(side->frameRC->text_LName->text, "Home");
    EXPECT_EQ(side->frameRC->text_RName->text, "Away");
    engine::Engine::RunFrames(1);

    SelectButtonFrameRC& frame = *side->frameRC;
    // Siblings are drawn in order, the last one on top, so the chosen background has to be the
    // last child.
    auto onTop = [&frame] {
        engine::Ref<engine::Object> owner = frame.gameObject();
        return owner->Child(owner->ChildCount() - 1);
    };
    EXPECT_EQ(onTop(), frame.image_LBG->gameObject());
    // From the left side, the taps give right, left, right.
    for (bool expected : {true, false, true}) {
        // The touch goes to the loaded copy under the holder, which is why the path ends in
        // (Clone).
        ASSERT_TRUE(engine::UiProbe::Tap("Side/SelectButtonRC(Clone)"));
        engine::Engine::RunFrames(1);
        EXPECT_EQ(frame.isRight, expected);
        EXPECT_EQ(onTop(), (expected ? frame.image_RBG : frame.image_LBG)->gameObject());
    }
    // One entry for a tap: the look's event reached the outer control's listener once each time.
    EXPECT_EQ(sides, (std::vector<bool>{true, false, true}));
}

// Follows one frame through an interrupted opening, a tap on its background and a close, and
// records the events in one list so that their order is checked too.
TEST_F(LoadedLookTest, TheSlidingFrameRestartsWhenOpenedTwiceAndClosesByItsBackground) {
    engine::Ref<engine::Object> holder = Holder("Notices", engine::Vector2(1280, 720));
    // Given an offset and a fixed size on purpose: Init has to replace both when it takes the
    // content over.
    engine::Ref<engine::Object> content = Rect(holder, "NoticeList", engine::Vector2(30, 40), engine::Vector2(100, 100));
    engine::Ref<RightSlideFrameUI> frame = holder->AddComponent<RightSlideFrameUI>();
    frame->go_MainObject = content;
    std::vector<std::string> events;
    frame->onOpenComplete.AddListener([&events] { events.push_back("opened"); });
    frame->onCloseComplete.AddListener([&events] { events.push_back("closed"); });
    frame->onClose.AddListener([&events] { events.push_back("close asked"); });
    frame->Init();
    ASSERT_TRUE(frame->frameRC);
    RightSlideFrameRC& look = *frame->frameRC;
    // Init moves the content under the look's item root and stretches it there, so the offset of
    // 30 becomes 0 and the right anchor becomes 1.
    EXPECT_EQ(content->Parent(), look.go_ItemRoot);
    auto contentRect = engine::Ref<engine::RectTransform>::Cast(content->transform());
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(contentRect->anchorMax().x, 1);

    // The first target of the look's tweener is the part that slides; its x runs from 480 when
    // shut to 0 when open.
    auto slid = engine::Ref<engine::RectTransform>::Cast(look.unit_Tweener->mList[0].target);
    frame->Open();
    // Stops partway through the slide, with x strictly between 0 and 480, so the second Open meets
    // a running one.
    engine::Engine::RunFor(0.15);
    const float halfWay = slid->anchoredPosition().x;
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 480);
    // The second Open must put the part back at 480 at once, rather than go on from where it was.
    frame->Open();
    EXPECT_FLOAT_EQ(slid->anchoredPosition().x, 480);
    engine::Engine::RunFor(0.5);
    EXPECT_FLOAT_EQ(slid->anchoredPosition().x, 0);
    // Open was called twice but completes once: the slide that was cut short must not report its
    // end.
    EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
    EXPECT_TRUE(look.go_BackBG->ActiveSelf());

    // The background's centre, left of the frame.
    ASSERT_TRUE(engine::UiProbe::Tap("Notices/RightSlideFrameRC(Clone)/go_BackBG"));
    engine::Engine::RunFrames(1);
    // The tap just asks for closing through onClose. The frame stays open until its owner calls
    // Close, which the test does next.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "close asked"}));
    frame->Close();
    engine::Engine::RunFor(0.5);
    // The closed event comes at the end of the slide, after the request, and the background is
    // hidden by then.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "close asked", "closed"}));
    EXPECT_FALSE(look.go_BackBG->ActiveSelf());
}

// Opens the dropdown by a touch and closes it from code, checking the two backgrounds, the arrows
// and the items of the list.
TEST_F(LoadedLookTest, TheDropdownSwapsItsBackgroundWhileItsListIsOpen) {
    engine::Ref<engine::Object> holder = Holder("Quality", engine::Vector2(300, 60));
    AddImage(holder, engine::Color::white);
    // A child the content replaces.
    Rect(holder, "Old", engine::Vector2(0, 0), engine::Vector2(10, 10));
    engine::Ref<DropdownEx> dropdown = holder->AddComponent<DropdownEx>();
    // The options are there before the first frame, in which the control loads its content.
    dropdown->AddOptions({"Low", "Middle", "High"});
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(dropdown->isVaild);
    // Loading the content clears out the children the holder had before.
    EXPECT_FALSE(holder->FindChild("Old"));
    ASSERT_TRUE(dropdown->mBG && dropdown->mOpenBG);
    EXPECT_TRUE(dropdown->mBG->ActiveSelf());
    EXPECT_FALSE(dropdown->mOpenBG->ActiveSelf());
    // With nothing chosen yet, the caption shows the first option.
    EXPECT_EQ(dropdown->captionText->text, "Low");

    ASSERT_TRUE(engine::UiProbe::Tap("Quality"));
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_TRUE(dropdown->dropdownList);
    EXPECT_FALSE(dropdown->mBG->ActiveSelf());
    EXPECT_TRUE(dropdown->mOpenBG->ActiveSelf());
    // The open list is an object of its own, so its parts are looked up on it and not on the
    // template.
    engine::Ref<DropdownTemplete> list = dropdown->dropdownList->GetComponent<DropdownTemplete>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->bInit);
    // The list opens below the control: the bottom arrow.
    EXPECT_FALSE(list->go_TopArrow->ActiveSelf());
    EXPECT_TRUE(list->go_BotArrow->ActiveSelf());
    std::vector<engine::Ref<DropdownItemBG>> items = dropdown->dropdownList->GetComponentsInChildren<DropdownItemBG>();
    ASSERT_EQ(items.size(), 3u);
    std::vector<bool> lines;
    for (const auto& item : items) lines.push_back(item->image_Line->gameObject()->ActiveSelf());
    // The line shows on the first item alone, and is hidden on the two below it.
    EXPECT_EQ(lines, (std::vector<bool>{true, false, false}));

    // The backgrounds swap back within Hide; no frame is run before the checks.
    dropdown->Hide();
    EXPECT_TRUE(dropdown->mBG->ActiveSelf());
    EXPECT_FALSE(dropdown->mOpenBG->ActiveSelf());
}

// The open list sets up the scroll-arrow widget it carries: one without a target says so.
TEST_F(LoadedLookTest, TheDropdownsOpenListSetsUpItsScrollArrows) {
    engine::Ref<engine::Object> holder = Holder("Quality", engine::Vector2(300, 60));
    AddImage(holder, engine::Color::white);
    engine::Ref<DropdownEx> dropdown = holder->AddComponent<DropdownEx>();
    dropdown->AddOptions({"Low", "Middle", "High"});
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(dropdown->isVaild && dropdown->listTemplate);
    // Not set up on its own start: only the dropdown's call.
    dropdown->listTemplate->gameObject()->AddComponent<Unit::UnitScrollArrowUI>()->isPlayOnStart = false;
    // Cleared after the widget is added, so that the count covers just the opening of the list.
    engine::Log::Clear();
    ASSERT_TRUE(engine::UiProbe::Tap("Quality"));
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(dropdown->dropdownList);
    // The widget was added to the template, and the list that opened has to carry it too.
    ASSERT_TRUE(dropdown->dropdownList->GetComponent<Unit::UnitScrollArrowUI>());
    // Exactly one message: the widget was set up, and not more than once.
    EXPECT_EQ(CountLog("[ UnitScrollArrowUI ] Please setting target scroll !!"), 1);
}

// For four controls, the look's path holds something else. Loading must log one failure, leave the
// control's reference empty and let the calls that follow pass without effect.
TEST_F(LoadedLookTest, AMissingLookLeavesTheControlWithoutItAndLaterCallsDoNothing) {
    struct Case {
        const char* path;
        std::function<void(const engine::Ref<engine::Object>&)> use;
    };
    // The path is the one the control loads from; the function builds the control, loads it and
    // then uses it as an owner would.
    const Case cases[] = {
        {"UI/In_Common/ToolTipRC",
         [](const engine::Ref<engine::Object>& holder) {
             engine::Ref<ToolTipUI> tip = holder->AddComponent<ToolTipUI>();
             engine::Engine::RunFrames(1);
             EXPECT_FALSE(tip->rc);
             // These calls reach a tooltip with no bubble, so both must return without touching
             // it.
             tip->SetString("text");
             tip->SetPivot(ToolTipRC::Pivot::RightBottom);
         }},
        {"UI/Common/SelectButtonRC",
         [](const engine::Ref<engine::Object>& holder) {
             engine::Ref<SelectButtonFrameUI> side = holder->AddComponent<SelectButtonFrameUI>();
             side->Init();
             EXPECT_FALSE(side->frameRC);
             // The names and the side have nowhere to go without the look, so the call has to
             // return quietly.
             side->Apply("L", "R", true);
         }},
        {"UI/Common/RightSlideFrameRC",
         [](const engine::Ref<engine::Object>& holder) {
             engine::Ref<RightSlideFrameUI> frame = holder->AddComponent<RightSlideFrameUI>();
             frame->go_MainObject = Rect(holder, "Content", engine::Vector2(0, 0), engine::Vector2(10, 10));
             frame->Init();
             EXPECT_FALSE(frame->frameRC);
             frame->Open();
             frame->Close();
             // With no look there is no item root to move to, so the content must still be under
             // its holder.
             EXPECT_EQ(frame->go_MainObject->Parent(), holder);
         }},
        {"UI/Common/Base/DropdownContent",
         [](const engine::Ref<engine::Object>& holder) {
             AddImage(holder, engine::Color::white);
             engine::Ref<DropdownEx> dropdown = holder->AddComponent<DropdownEx>();
             engine::Engine::RunFrames(1);
             EXPECT_FALSE(dropdown->isVaild);
             EXPECT_FALSE(dropdown->mContent);
             // Hide has to cope with a dropdown whose content and backgrounds were not loaded.
             dropdown->Hide();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string path = c.path;
        // Takes the part after the last slash, which is how the log names the look:
        // UI/Common/Base/DropdownContent gives DropdownContent.
        const std::string name = path.substr(path.rfind('/') + 1);
        // Something at the path that is no template.
        engine::Resources::Register(path, std::make_unique<engine::Texture2D>(name, 1, 1));
        engine::Log::Clear();
        engine::Ref<engine::Object> holder = Holder("Holder");
        c.use(holder);
        engine::Engine::RunFrames(1);
        // A count of one also shows that the later calls did not try to load the look again.
        EXPECT_EQ(CountLog("[UI] resource load is failed! : " + name), 1);
        // The next case uses the same holder name, so this one is destroyed and a frame is run
        // first.
        engine::Object::Destroy(holder);
        engine::Engine::RunFrames(1);
    }
}

// Checks that a range and value set on either control reach the slider, and what the bar graph
// does before it has one.
TEST_F(LoadedLookTest, TheSliderPanelAndBarGraphKeepTheirRanges) {
    engine::Ref<engine::Object> holder = Holder("Bars");
    engine::Ref<engine::Object> bar = Rect(holder, "Bar", engine::Vector2(0, 0), engine::Vector2(300, 30));
    engine::Ref<engine::Slider> slider = bar->AddComponent<engine::Slider>();
    engine::Ref<SliderUI> panel = bar->AddComponent<SliderUI>();
    panel->slider = slider;
    // The arguments are value, minimum, maximum here, while BarGraph takes minimum, maximum,
    // value.
    panel->SetValue(5, 0, 10);
    EXPECT_FLOAT_EQ(slider->minValue(), 0);
    EXPECT_FLOAT_EQ(slider->maxValue(), 10);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_FLOAT_EQ(panel->max(), 10);
    EXPECT_FLOAT_EQ(panel->value(), 5);

    engine::Ref<BarGraph> graph = Rect(holder, "Graph", engine::Vector2(0, 50), engine::Vector2(300, 30))
                                      ->AddComponent<BarGraph>();
    graph->text_Value = ui_templates::Label(graph->gameObject(), "text_Value", engine::Vector2(0, 0),
                                            engine::Vector2(80, 30), 20);
    engine::Log::Clear();
    // The graph has a text but no slider yet: it must log the object's name and leave the text
    // empty.
    graph->SetValue(0, 10, 6.6f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"slider is null : Graph"}));
    EXPECT_EQ(graph->text_Value->text, "");
    graph->slider = graph->gameObject()->AddComponent<engine::Slider>();
    // 6.6 and 6.4 round to either side, to 7 and 6; 0 and 10 are the ends of the range and must
    // come through unchanged.
    const std::pair<float, const char*> values[] = {{6.6f, "7"}, {6.4f, "6"}, {0, "0"}, {10, "10"}};
    for (const auto& [value, text] : values) {
        graph->SetValue(0, 10, value);
        EXPECT_EQ(graph->text_Value->text, text);
        // The rounding is for the text alone: with 7 on show, the graph still returns 6.6.
        EXPECT_FLOAT_EQ(graph->value(), value);
    }
}

} // namespace
} // namespace ui_test
