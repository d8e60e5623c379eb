/*
 * Tests how AppResc finds UI templates by path and how the bundle helpers open panels from a load
 * table row. Templates are registered as small builders that add a ListItem, so a returned
 * component proves that the right path was used. The accessor and icon tests begin without the
 * templates and add them later, covering the miss as well as the hit.
 */
#include "app/AppResc.h"
#include "app/BundleRescUtility.h"
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "tables/AssetBundleLoadTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/UITemplate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Stands in for the screens' row and card components.
class ListItem : public engine::Cloneable<ListItem, UIBase> {};
// A component that no template adds, used to ask for a type the template lacks.
class Other : public engine::Cloneable<Other> {};

class AppRescTest : public ui_test::UIFrameFixture {
protected:
    // Registers a builder under the path; the ListItem it adds is what the accessors look for.
    static void Put(const std::string& path) {
        UITemplate::Register(path, [](const engine::Ref<engine::Object>& panel) { panel->AddComponent<ListItem>(); });
    }
    static std::string NameOf(const engine::Ref<ListItem>& item) {
        return item ? item->gameObject()->Name() : "<none>";
    }
};

TEST_F(AppRescTest, EachAccessorReturnsTheComponentOfItsTemplate) {
    struct Case {
        std::function<engine::Ref<ListItem>()> accessor;
        const char* path;
    };
    const Case cases[] = {
        {[] { return AppResc::playerCard_Basic<ListItem>(); }, "UI/PlayerCard/PlayerCard_Basic"},
        {[] { return AppResc::playerCard_Small<ListItem>(); }, "UI/PlayerCard/PlayerCard_Small"},
        {[] { return AppResc::playerCard_Large<ListItem>(); }, "UI/PlayerCard/playerCard_Large"},
        {[] { return AppResc::playerCard_Effect<ListItem>(); }, "UI/PlayerCard/playerCard_Effect"},
        {[] { return AppResc::playerCard_Big<ListItem>(); }, "UI/PlayerCard/PlayerCard_Big"},
        {[] { return AppResc::shopItem_CategoryGroup<ListItem>(); }, "UI/Shop/ShopListGroupItemUI"},
        {[] { return AppResc::shopItem_SmallGroup<ListItem>(); }, "UI/Shop/ShopSmallListItemUI"},
        {[] { return AppResc::shopItem_Special<ListItem>(); }, "UI/Shop/ShopListSpecialItemUI"},
        {[] { return AppResc::shopItem_Large<ListItem>(); }, "UI/Shop/ShopLargeListItemUI"},
        {[] { return AppResc::teamCreateItem_select<ListItem>(); }, "UI/TeamCreate/TeamCreateTeamSelectItemUI"},
        {[] { return AppResc::todoListItem_event<ListItem>(); }, "UI/MainMenu/MainMenuToDoEventItemUI"},
        {[] { return AppResc::todoListItem_freeGoods<ListItem>(); }, "UI/MainMenu/MainMenuToDoFreeItemUI"},
        {[] { return AppResc::todoListItem_userGoods<ListItem>(); }, "UI/MainMenu/MainMenuToDoGoodsItemUI"},
        {[] { return AppResc::todoListItem_modePlay<ListItem>(); }, "UI/MainMenu/MainMenuToDoModeItemUI"},
        {[] { return AppResc::todoListItem_achieve<ListItem>(); }, "UI/MainMenu/MainMenuToDoAchieveItemUI"},
        {[] { return AppResc::todoListItem_player<ListItem>(); }, "UI/MainMenu/MainMenuToDoPlayerItemUI"},
    };
    // Asset names are exact: the large card is not "PlayerCard_Large".
    Put("UI/PlayerCard/PlayerCard_Large");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Checked before the path is registered, so neither an earlier template nor the
        // differently spelled large card can satisfy the accessor. The hit that follows also shows
        // that a miss is not remembered.
        EXPECT_FALSE(c.accessor());
        Put(c.path);
        const std::string path = c.path;
        // The object is named after the last part of the path: "UI/Shop/ShopListGroupItemUI" gives
        // "ShopListGroupItemUI".
        EXPECT_EQ(NameOf(c.accessor()), path.substr(path.rfind('/') + 1));
    }
    // A template without the component gives none.
    EXPECT_FALSE(AppResc::playerCard_Basic<Other>());
}

TEST_F(AppRescTest, TheItemIconTemplatesAreHeldFromFirstUse) {
    // Without the icon templates none is held.
    for (const char* size : {"100", "140", "172", "256"}) {
        const std::string path = std::string("UI/In_Common/ItemIcon/ItemIcon") + size;
        // A texture under the very path of the icon must not be taken for a template, so the
        // accessor still gives none below.
        engine::Resources::Register(path, std::make_unique<engine::Texture2D>(path, 1, 1));
    }
    EXPECT_FALSE(AppResc::ItemIcon_100());
    for (const char* size : {"100", "140", "172", "256"}) Put(std::string("UI/In_Common/ItemIcon/ItemIcon") + size);
    AppResc::playerCard_Basic<ListItem>();
    const engine::Ref<engine::Object> icons[] = {AppResc::ItemIcon_100(), AppResc::ItemIcon_140(),
                                                 AppResc::ItemIcon_172(), AppResc::ItemIcon_256()};
    EXPECT_EQ(icons[0]->Name(), "ItemIcon100");
    EXPECT_EQ(icons[1]->Name(), "ItemIcon140");
    EXPECT_EQ(icons[2]->Name(), "ItemIcon172");
    EXPECT_EQ(icons[3]->Name(), "ItemIcon256");
    // Asking again returns the same object, not a new copy.
    EXPECT_EQ(AppResc::ItemIcon_100(), icons[0]);
}

TEST_F(AppRescTest, BundleShortcutsOpenAPanelByItsLoadTableRow) {
    Put("UI/Common/ListItem");
    // Row 7 joins its two names into the path "UI/Common/ListItem", the template registered above.
    PutTable("AssetBundleLoad", "7,Common,ListItem\n");
    ASSERT_TRUE(AssetBundleLoadTBL::Inst().Initialize());
    MakeRoot();

    engine::Ref<ListItem> popup = BundleResc::Utility::Get<ListItem>(UI::UserInfoPopupUI, 7, 920, true);
    ASSERT_TRUE(popup);
    // The opened panel is also stored in the main UI under its id, where GetUI finds it.
    EXPECT_EQ(MainUI::GetUI<ListItem>(UI::UserInfoPopupUI), popup);
    EXPECT_TRUE(popup->isActive());
    EXPECT_FALSE(popup->isStatic);
    // The table has no row 8, so nothing is opened.
    EXPECT_FALSE(BundleResc::Utility::Get<ListItem>(UI::UserInfoRecordPopupUI, 8, 920, true));

    engine::Ref<engine::Object> holder = engine::Object::CreateUI("Box");
    engine::Ref<UIManager> box = holder->AddComponent<UIManager>();
    // Two slots, 0 and 1: the first is left empty on purpose, the second receives the panel.
    box->NewBases(2);
    engine::Ref<ListItem> made = BundleResc::Utility::Get<ListItem>(1, 7, box, holder, false, true);
    ASSERT_TRUE(made);
    EXPECT_EQ(box->At<ListItem>(1), made);
    EXPECT_EQ(made->gameObject()->Parent(), holder);
    // With the last argument false the helper only looks up: slot 1 returns the panel made before,
    // while the empty slot 0 below gives none.
    EXPECT_EQ(BundleResc::Utility::Get<ListItem>(1, 7, box, holder, false, false), made);
    EXPECT_FALSE(BundleResc::Utility::Get<ListItem>(0, 7, box, holder, false, false));
    // Without a manager there is no slot to fill, so the result is empty even when creation is
    // asked for.
    EXPECT_FALSE(BundleResc::Utility::Get<ListItem>(0, 7, engine::Ref<UIManager>(), holder, false, true));
    // The table is a shared instance that outlives the test, so its row is removed here.
    AssetBundleLoadTBL::Inst().Destroy();
}

} // namespace
