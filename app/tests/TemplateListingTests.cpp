// The panel templates the game loads by name, as start-up registers them: each loads, its object
// carries the component the code takes from it, and the children the code finds by name are there.
#include "app/AppResc.h"
#include "app/LoadingPageUI.h"
#include "engine/core/Enum.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "gameplay/batting/MatchBatterUI.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pitching/MatchPitcherUI.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "gameplay/scene/GamePlayUI.h"
#include "gameplay/netplay/NetPlayUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "scenes/GameNotiMessageUI.h"
#include "scenes/MainMenu/GoldenBallOpenEffectBoxUI.h"
#include "scenes/MainMenu/MainMenuToDoItemUI.h"
#include "scenes/MainMenu/MainMenuToDoListItemUI.h"
#include "scenes/MainTopUI.h"
#include "scenes/card/PlayerCard_Basic.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"
#include "scenes/shop/ShopBuyResultBoxUI.h"
#include "scenes/shop/ShopListGroupItemUI.h"
#include "scenes/shop/ShopListItemUI.h"
#include "scenes/shop/ShopOpenEffectBoxUI.h"
#include "scenes/shop/ShopProbInfoBoxUI.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "scenes/shop/ShopSmallListItemUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "ui/DepthManager.h"
#include "ui/DepthUnit.h"
#include "ui/MessageBoxUI.h"
#include "ui/PopupFrameRC.h"
#include "ui/ToastPopupUI.h"
#include "ui/UIManager.h"
#include "ui/UITemplate.h"
#include "ui/WaitingUI.h"
#include "ui/boxes/AlarmBoxUI.h"
#include "ui/boxes/BroadcastUI.h"
#include "ui/boxes/GameLoadingPageUI.h"
#include "ui/boxes/LongTouchUI.h"
#include "ui/boxes/MessageCostBoxUI.h"
#include "ui/boxes/TimerBoxUI.h"
#include "ui/controls/DropdownEx.h"
#include "ui/controls/RightSlideFrame.h"
#include "ui/controls/SelectButtonFrame.h"
#include "ui/controls/ToolTipUI.h"
#include "ui/unit/UnitIconUI.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Check = std::function<bool(const engine::Ref<engine::Object>&)>;

// Builds the component test kept in a table row. T is fixed at this point, so rows with different
// component types share the one Check type and the test calls them all alike.
template <class T>
Check Has() {
    // A missing component gives an empty reference, which reads as false. The object is used
    // without a check, so the test must assert that it loaded before it calls this.
    return [](const engine::Ref<engine::Object>& object) { return static_cast<bool>(object->GetComponent<T>()); };
}

// The names of a container's slots, as it finds its panels among its children; under a prefix.
template <class Slot>
std::vector<std::string> SlotNames(const std::string& prefix = {},
                                   const std::function<std::string(Slot)>& name = engine::EnumName<Slot>) {
    // The names come from the enum itself, so a slot added to the enum is looked for without a
    // change here. With the prefix "ActionPlayUI/" a slot named X gives "ActionPlayUI/X", a path
    // one level further down.
    std::vector<std::string> names;
    // Max closes the enum and stands for no panel, so looking for a child of that name would fail
    // the test.
    for (Slot slot : engine::EnumValues<Slot>())
        if (slot != Slot::Max) names.push_back(prefix + name(slot));
    return names;
}

// The first list is taken by value and extended, so a caller's own list stays as it was. The order
// is kept, a before b, and duplicates are not removed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the table: a template path, a test of its root object and the children that must be
// found. The braces in Listing fill the fields by position, so their order here matters.
struct Listed {
    // Given as it stands to Resources::Load; its last segment must also be the name of the loaded
    // object.
    std::string path;
    // Must be set in each row, since calling an empty std::function throws.
    Check component;
    // Paths below the root object, with a slash for a deeper level. With an empty list the row
    // tests the name and the component alone.
    std::vector<std::string> children;
};

// Builds the whole table on each call, as some rows need strings put together at run time: the
// PanelPath results and the slot names. A template without a row here is not tested.
std::vector<Listed> Listing() {
    using Vark::Orv3::GamePlay::ActionPlayUI;
    using Vark::Orv3::GamePlay::BasicPlayUI;
    using Vark::Orv3::GamePlay::NetPlayUI;
    // Both play containers hold an ActionPlayUI child with the same slots, so one lambda makes
    // these paths and Join adds them to the container's own slots.
    const auto actionSlots = [](const std::string& prefix) {
        // The action slots are looked up under the names SearchName gives, not under the enum's
        // own names as the container slots are.
        return SlotNames<ActionPlayUI::UI>(prefix, ActionPlayUI::SearchName);
    };
    // Different templates may carry the same component: the five popup frames share PopupFrameRC,
    // and the small, large and effect cards share PlayerCard_Small. In such rows the path and the
    // object name tell the templates apart.
    return {
        // The UI frame: the root with its managers, camera and event system, its layer, the global
        // popups and the popup frames.
        {"UI/In_Common/MainUI",
         [](const engine::Ref<engine::Object>& root) {
             // Four parts are needed at once, so this row is written out in place of Has. The two
             // managers must be on the root itself, while the camera and the event system are
             // searched for with GetComponentInChildren. When one is missing the row fails without
             // telling which.
             return root->GetComponent<UIManager>() && root->GetComponent<DepthManager>() &&
                    root->GetComponentInChildren<engine::Camera>(true) &&
                    root->GetComponentInChildren<engine::EventSystem>(true);
         },
         {}},
        {"UI/In_Common/DepthUnit", Has<DepthUnit>(), {}},
        {"UI/In_Common/MainTopUI", Has<MainTopUI>(), {}},
        {"UI/In_Common/BroadcastUI", Has<BroadcastUI>(), {}},
        {"UI/In_Common/AlarmBoxUI", Has<AlarmBoxUI>(), {}},
        {"UI/In_Common/BoxUI/TimerBoxUI", Has<TimerBoxUI>(), {}},
        {"UI/In_Common/BoxUI/ToastPopupUI", Has<ToastPopupUI>(), {}},
        {"UI/In_Common/BoxUI/MessageBoxUI", Has<MessageBoxUI>(), {}},
        {"UI/In_Common/WaitingUI", Has<WaitingUI>(), {}},
        {"UI/In_Common/LongTouchUI", Has<LongTouchUI>(), {}},
        {"UI/In_Common/PopupFullRC", Has<PopupFrameRC>(), {"Bg/text_Title", "Bg/go_CloseButton"}},
        {"UI/In_Common/PopupMiddleLargeRC", Has<PopupFrameRC>(), {"Bg/text_Title", "Bg/go_CloseButton"}},
        {"UI/In_Common/PopupMiddleRC", Has<PopupFrameRC>(), {"Bg/text_Title", "Bg/go_CloseButton"}},
        {"UI/In_Common/PopupMiddleSmallRC", Has<PopupFrameRC>(), {"Bg/text_Title", "Bg/go_CloseButton"}},
        {"UI/In_Common/PopupSmallRC", Has<PopupFrameRC>(), {"Bg/text_Title", "Bg/go_CloseButton"}},
        {"UI/Common/Base/MessageCostBoxUI", Has<MessageCostBoxUI>(), {}},
        {"UI/In_Common/ToolTipRC", Has<ToolTipRC>(), {}},
        {"UI/Common/SelectButtonRC", Has<SelectButtonFrameRC>(), {}},
        {"UI/Common/RightSlideFrameRC", Has<RightSlideFrameRC>(), {}},
        {"UI/Common/Base/DropdownContent", Has<DropdownContent>(), {}},
        {"UI/In_Common/GameNotiIconRC", Has<engine::Image>(), {}},
        {"UI/In_Common/GameLoadingPageUI", Has<GameLoadingPageUI>(), {}},
        {"UI/In_Common/LoadingPageUI", Has<LoadingPageUI>(), {}},
        {"UI/Common/GameNotiMessage/GameNotiMessageUI", Has<GameNotiMessageUI>(), {}},
        // The item icons of four sizes.
        {"UI/In_Common/ItemIcon/ItemIcon100", Has<Unit::UnitIconUI>(), {}},
        {"UI/In_Common/ItemIcon/ItemIcon140", Has<Unit::UnitIconUI>(), {}},
        {"UI/In_Common/ItemIcon/ItemIcon172", Has<Unit::UnitIconUI>(), {}},
        {"UI/In_Common/ItemIcon/ItemIcon256", Has<Unit::UnitIconUI>(), {}},
        // The player cards; the large and effect cards are spelt with a small first letter.
        {"UI/PlayerCard/PlayerCard_Basic", Has<PlayerCard_Basic>(), {}},
        {"UI/PlayerCard/PlayerCard_Small", Has<PlayerCard_Small>(), {}},
        {"UI/PlayerCard/playerCard_Large", Has<PlayerCard_Small>(), {}},
        {"UI/PlayerCard/playerCard_Effect", Has<PlayerCard_Small>(), {}},
        {"UI/PlayerCard/PlayerCard_Big", Has<PlayerCard_Big>(), {}},
        // The main menu's to-do list rows.
        {"UI/MainMenu/MainMenuToDoListItemUI", Has<MainMenu::MainMenuToDoListItemUI>(), {}},
        {"UI/MainMenu/MainMenuToDoEventItemUI", Has<MainMenu::MainMenuToDoEventItemUI>(), {}},
        {"UI/MainMenu/MainMenuToDoFreeItemUI", Has<MainMenu::MainMenuToDoFreeItemUI>(), {}},
        {"UI/MainMenu/MainMenuToDoGoodsItemUI", Has<MainMenu::MainMenuToDoGoodsItemUI>(), {}},
        {"UI/MainMenu/MainMenuToDoModeItemUI", Has<MainMenu::MainMenuToDoModeItemUI>(), {}},
        {"UI/MainMenu/MainMenuToDoAchieveItemUI", Has<MainMenu::MainMenuToDoAchieveItemUI>(), {}},
        {"UI/MainMenu/MainMenuToDoPlayerItemUI", Has<MainMenu::MainMenuToDoPlayerItemUI>(), {}},
        // The shop's list items, boxes and opening effects.
        {"UI/Shop/ShopListGroupItemUI", Has<ShopListGroupItemUI>(), {}},
        {"UI/Shop/ShopSmallListItemUI", Has<ShopSmallListItemUI>(), {}},
        {"UI/Shop/ShopListSpecialItemUI", Has<ShopListItemUI>(), {}},
        {"UI/Shop/ShopLargeListItemUI", Has<ShopListItemUI>(), {}},
        {"UI/Shop/ShopPurchaseBoxUI", Has<ShopPurchaseBoxUI>(), {}},
        {"UI/Shop/ShopProbInfoBoxUI", Has<ShopProbInfoBoxUI>(), {}},
        {"UI/Shop/ShopBuyResultBoxUI", Has<ShopBuyResultBoxUI>(), {}},
        {"UI/Common/Shop/ShopOpenEffectBoxUI", Has<ShopOpenEffectBoxUI>(), {}},
        {"UI/Common/Shop/GoldenBallOpenEffectBoxUI", Has<GoldenBallOpenEffectBoxUI>(), {}},
        // The match's panels that find their parts among their children by name.
        {gameplay_templates::PanelPath("GamePlayUI"), Has<Vark::Orv3::GamePlay::GamePlayUI>(),
         {"StadiumIntroUI", "TeamIntroUI", "MatchResultUI", "GameTopUI", "GameBottomUI"}},
        {gameplay_templates::PanelPath("BatterUI"), Has<MatchBatterUI>(),
         {"JoyStickUI", "StrikeZoneUI", "BallCompetenceUI", "BatterControlUI", "BatterIndicatorUI", "PitchPointUI",
          "HitBoxUI", "BallTracking", "HitTimingUI"}},
        {gameplay_templates::PanelPath("PitcherUI"), Has<MatchPitcherUI>(),
         {"JoyStickUI", "StrikeZoneUI", "BallCompetenceUI", "PitchThrowPointUI", "PitchPointUI", "PitcherControlUI",
          "NewPitchPointUI", "PitchGaugeUI", "PredictUI", "PitchReleaseResultUI"}},
        {gameplay_templates::PanelPath("GameRecordUI"), Has<Vark::Orv3::GamePlay::GameRecordUI>(),
         {"GameHistoryUI", "PlayerRecordUI"}},
        // The match's play containers, each slot a child of the slot's name.
        {BasicPlayUI::kTemplatePath, Has<BasicPlayUI>(),
         Join(SlotNames<BasicPlayUI::UI>(), actionSlots("ActionPlayUI/"))},
        {NetPlayUI::kTemplatePath, Has<NetPlayUI>(), Join(SlotNames<NetPlayUI::UI>(), actionSlots("ActionPlayUI/"))},
    };
}

using TemplateListingTest = menu_test::MainMenuFixture;

// Takes the rows in turn and tests name, component and children. A template that doesn't load ends
// the test at that row, while a wrong name, component or child is reported and the loop goes on.
TEST_F(TemplateListingTest, EveryNamedTemplateLoadsWithItsComponentAndChildren) {
    for (const Listed& listed : Listing()) {
        // Adds the path to the failures raised in this pass; the messages below do not name the
        // row themselves.
        SCOPED_TRACE(listed.path);
        // The load result goes straight into ObjectOf, so the assertion below covers both steps
        // and doesn't tell which of them came back empty.
        engine::Ref<engine::Object> object =
            UITemplate::ObjectOf(engine::Resources::Load<engine::Template>(listed.path));
        // This has to be fatal, because the lines after it read through the object.
        ASSERT_TRUE(object) << "does not load";
        // The name must match the last segment with its letter case:
        // "UI/PlayerCard/playerCard_Large" needs "playerCard_Large". A path without a slash would
        // work too, since npos + 1 wraps to 0 and the whole string is compared.
        EXPECT_EQ(object->Name(), listed.path.substr(listed.path.rfind('/') + 1));
        EXPECT_TRUE(listed.component(object)) << "lacks its component";
        // Gathered for the failure message, so that a renamed child can be spotted there. For a
        // deeper path such as "Bg/text_Title" it lists the root's direct children, not those under
        // Bg.
        std::string present;
        for (int i = 0; i < object->ChildCount(); ++i) present += " " + object->Child(i)->Name();
        // The expectation is not fatal, so one run reports each missing child of the row.
        for (const std::string& child : listed.children)
            EXPECT_TRUE(object->FindChild(child)) << "no child " << child << "; its children:" << present;
    }
}

// Tests the getters by object name and component, so two swapped icons, such as the 140 one
// returned for 100, fail on the name even though both carry a UnitIconUI.
TEST_F(TemplateListingTest, TheItemIconsTheResourceHolderKeepsAreTheShippedOnes) {
    // The order must match that of names below, as both arrays are read with the same index.
    const engine::Ref<engine::Object> icons[] = {AppResc::ItemIcon_100(), AppResc::ItemIcon_140(),
                                                 AppResc::ItemIcon_172(), AppResc::ItemIcon_256()};
    const char* names[] = {"ItemIcon100", "ItemIcon140", "ItemIcon172", "ItemIcon256"};
    // The bound is the length of both arrays; a further icon needs an entry in each and a new
    // bound.
    for (int i = 0; i < 4; ++i) {
        // Fatal, because the next two lines read through the reference. The expected name is
        // printed to tell which getter failed.
        ASSERT_TRUE(icons[i]) << names[i];
        EXPECT_EQ(icons[i]->Name(), names[i]);
        EXPECT_TRUE(icons[i]->GetComponent<Unit::UnitIconUI>()) << names[i];
    }
}

} // namespace
