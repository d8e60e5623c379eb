// A minute of a menu scene through real taps and drags: the main root with its global popups, the
// cost box asked and answered again and again, a list screen of player rows filled, dragged and
// tapped; then a scene change.
#include "app/g_AppManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UITemplate.h"
#include "ui/boxes/BroadcastUI.h"
#include "ui/boxes/LongTouchUI.h"
#include "ui/boxes/MessageCostBoxUI.h"
#include "ui/boxes/TimerBoxUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::Ref;
using engine::Vector2;

constexpr const char* kCostOK = "MessageCostBoxUI(Clone)/Content/btnOK";
constexpr const char* kCostCancel = "MessageCostBoxUI(Clone)/Content/btnCancel";
constexpr const char* kListView = "LineupScreen(Clone)/View";
// Sets the content height, 100 * 40 = 4000, as well as the number of rows, and OpenList takes one
// entry of cards per row, so the player table must supply at least 40.
constexpr int kRows = 40;

// A screen of player rows in a vertical list: each row a button with the player block's name.
class LineupScreen : public engine::Cloneable<LineupScreen, UIBase> {
public:
    Ref<Unit::UnitScrollRectUI> list;
};

// Builds the panel that SetUp registers and OpenList asks for: a 900 by 600 view that scrolls
// vertically, a tall content inside it, and one row beside the view that serves as the model for
// the list's items.
void BuildLineupScreen(const Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    Ref<LineupScreen> screen = panel->AddComponent<LineupScreen>();
    Ref<engine::Object> view = ui_templates::Rect(panel, "View", Vector2(0, 0), Vector2(900, 600));
    ui_templates::AddImage(view, engine::Color(0, 0, 0, 0.5f));
    Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Ref<engine::Object> holder = engine::Object::CreateUI("Content");
    holder->SetParent(view, false);
    auto content = Ref<engine::RectTransform>::Cast(holder->transform());
    // Anchored to the view's top edge with the pivot on top, the content hangs down from there and
    // takes the view's width, since its own width delta is 0. Of its 4000 height the view covers
    // 600, which leaves 3400 to scroll.
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 100.0f * kRows));
    auto column = holder->AddComponent<engine::VerticalLayoutGroup>();
    // With both switched off the rows keep their own height of 100, which the content height above
    // counts on.
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    scroll->content = content;

    Ref<engine::Object> row = ui_templates::Rect(panel, "Row", Vector2(0, 0), Vector2(900, 100));
    ui_templates::AddImage(row, engine::Color(0.2f, 0.2f, 0.3f, 1));
    row->AddComponent<engine::Button>();
    Ref<Unit::UnitPlayerUI> player = row->AddComponent<Unit::UnitPlayerUI>();
    player->playerName.txtName = ui_templates::Label(row, "txtName", Vector2(0, 0), Vector2(600, 60), 28);
    // The row is only a model for the list's items, so it is inactive and neither shows nor takes
    // taps itself.
    row->SetActive(false);
    screen->list = panel->AddComponent<Unit::UnitScrollRectUI>();
    screen->list->ScrollRectObject(scroll);
    screen->list->itemTemplate = row;
}

class UIScenarioTest : public UnitWidgetFixture {
protected:
    // Names of the answers in the order the callbacks ran. The whole vector is compared at the
    // end, so a lost, doubled or reordered callback fails the test.
    std::vector<std::string> answers;
    std::vector<int> rowTaps;
    // Keeps the players alive for the whole test, because the rows are given raw pointers to them.
    std::vector<std::shared_ptr<PlayerBase>> cards;

    void RegisterScenes() override {
        // Both scenes start from the same manager object, so the change to Next tests the change
        // itself and not different content.
        for (const char* name : {"Menu", "Next"})
            engine::Scenes::Register(name, [] { engine::Object::Create("AppManager")->AddComponent<g_AppManager>(); });
    }
    void SetUp() override {
        UnitWidgetFixture::SetUp();
        UITemplate::Register("UI/Test/LineupScreen", BuildLineupScreen);
        for (const auto& [cardTID, row] : PlayerTBL::GetDicData()) {
            cards.push_back(Card(cardTID));
            if (cards.size() == kRows) break;
        }
        MakeRoot();
        // Comes last, so that the ErrorLines check at the end counts what the scenario logs and
        // not what the setup did.
        engine::Log::Clear();
    }

    // Looks the box up on each call instead of keeping a reference, so the test can also ask
    // whether the box exists after the scene change.
    static Ref<MessageCostBoxUI> CostBox() { return MainUI::GetUI<MessageCostBoxUI>(UI::MessageCostBoxUI); }
    void Ask() {
        MessageCostBoxUI::Open([this](MsgID id) { answers.push_back(engine::EnumName(id)); }, {}, "Buy the pack?",
                               MoneyType::Gold, 1234567);
    }
    // The list screen opened (made the first time) and filled from the pool.
    Ref<LineupScreen> OpenList() {
        Ref<LineupScreen> screen =
            MainUI::ActiveUI<LineupScreen>(UI::UserInfoPopupUI, UIResc("Test", "LineupScreen"), 500, true, false);
        if (!screen) return {};
        // Gives the earlier rows back before the refill, so that AddItem can take them again; the
        // scenario checks that a refill makes no new row.
        screen->list->RemoveAll();
        for (int i = 0; i < kRows; ++i) {
            Ref<engine::Object> row = screen->list->AddItem();
            row->GetComponent<Unit::UnitPlayerUI>()->Apply(cards[static_cast<size_t>(i)].get());
            Ref<engine::Button> button = row->GetComponent<engine::Button>();
            // A reused row may still hold the listener of its last filling. Without the removal
            // one tap would add several entries to rowTaps.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, i] { rowTaps.push_back(i); });
        }
        // The round before left the list dragged; starting again from the top makes the lowest row
        // a tap may hit the same in each round.
        screen->list->ResetPosition();
        return screen;
    }
};

// Sixty seconds make ten rounds of a six-second cycle. A cycle gives four answers (Ok, Cancel, Ok,
// Cancel) and one row tap, so 40 answers and 10 taps are expected at the end.
TEST_F(UIScenarioTest, AMinuteOfTapsThenASceneChangeLeavesOnlyTheStaticPanels) {
    Ref<LineupScreen> screen;
    int made = 0;
    std::vector<std::string> expectedAnswers;
    size_t expectedTaps = 0;
    const double start = engine::Time::GameTime();
    for (int second = 0; second < 60; ++second) {
        SCOPED_TRACE(second);
        switch (second % 6) {
        case 0: // asked, and bought
        case 4: // asked, and declined
            Ask();
            engine::Engine::RunFrames(2);
            ASSERT_TRUE(CostBox() && CostBox()->isActive());
            EXPECT_EQ(CostBox()->img_MoneyValue->text, "1,234,567");
            ASSERT_TRUE(engine::UiProbe::Tap(second % 6 == 0 ? kCostOK : kCostCancel));
            engine::Engine::RunFrames(1);
            expectedAnswers.push_back(second % 6 == 0 ? "Ok" : "Cancel");
            EXPECT_FALSE(CostBox()->isActive());
            break;
        case 1: // asked, and the box asked again: the first answered Cancel
            Ask();
            Ask();
            // The second Ask answers the first one before any tap happens, so Cancel has to stand
            // before the Ok of the tap.
            expectedAnswers.push_back("Cancel");
            engine::Engine::RunFrames(2);
            ASSERT_TRUE(engine::UiProbe::Tap(kCostOK));
            expectedAnswers.push_back("Ok");
            break;
        case 2: // the list opened, filled and dragged up
            screen = OpenList();
            ASSERT_TRUE(screen);
            // Taken once, at the first filling: rows in the list plus objects parked in the pool.
            // Later fillings may move rows between the two, but the sum has to stay the same.
            if (!made) made = screen->list->count() + screen->list->goPool()->goRoot->ChildCount();
            EXPECT_EQ(screen->list->count(), kRows);
            EXPECT_EQ(screen->list->count() + screen->list->goPool()->goRoot->ChildCount(), made)
                << "refilling makes no row";
            engine::Engine::RunFrames(2);
            // The view's middle lies 300 below its top. After a drag of 400 it stands at 700 or
            // more in the content, which is row 7 (700 to 800) or a later one.
            ASSERT_TRUE(engine::UiProbe::Drag(kListView, Vector2(0, 400), 10));
            break;
        case 3: // a row tapped once the list has come to rest
            engine::Engine::RunFor(0.6);
            ASSERT_TRUE(engine::UiProbe::Tap(kListView));
            ++expectedTaps;
            break;
        default:
            break;
        }
        // Fills the step up to a whole second counted from start, so rounds do not drift: a step
        // that took 0.6 seconds runs about 0.4 more.
        engine::Engine::RunFor(start + second + 1 - engine::Time::GameTime());
    }
    EXPECT_GE(engine::Time::GameTime() - start, 60.0);
    EXPECT_EQ(answers, expectedAnswers);
    EXPECT_EQ(rowTaps.size(), expectedTaps);
    // At rest the view's middle stands over row 3; the drag moved the list at least 400 up.
    for (int row : rowTaps) EXPECT_GE(row, 7);
    ASSERT_TRUE(screen);
    // Taken before the change so that the held reference itself can be seen to turn empty; a new
    // lookup alone would not show that the old box was destroyed.
    const Ref<MessageCostBoxUI> box = CostBox();
    ASSERT_TRUE(box);

    engine::Scenes::LoadNow("Next");
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(screen) << "the list screen went with the scene";
    EXPECT_FALSE(box) << "the cost box went with the scene";
    EXPECT_FALSE(MainUI::GetUI<LineupScreen>(UI::UserInfoPopupUI));
    EXPECT_FALSE(CostBox());
    // The global popups stay, and the cost box opens again in the new scene.
    EXPECT_TRUE(MessageBoxUI::main && TimerBoxUI::main && BroadcastUI::instance && LongTouchUI::instance);
    // The old box is gone, so this call has to make a new one and still bring its answer to the
    // callback.
    Ask();
    engine::Engine::RunFrames(2);
    ASSERT_TRUE(engine::UiProbe::Tap(kCostOK));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(answers.back(), "Ok");
    EXPECT_EQ(ErrorLines(), 0);
}

} // namespace
} // namespace ui_test
