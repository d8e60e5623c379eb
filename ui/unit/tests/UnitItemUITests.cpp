/*
 * Checks how the item widget turns an item id, a money type or an item unit into texts and an
 * icon, and how the icon widget takes its sprite. The fixture builds the item widget in code with
 * its texts, an icon root and a separate icon template, and Apply fills them. Expected names are
 * read from the item table, so they follow its wording. Calls on one widget build on each other,
 * which is how the tests see what a rejected call or a missing sprite leaves in place.
 */
#include "engine/core/Resources.h"
#include "tables/ItemTBL.h"
#include "ui/images/AtlasImage.h"
#include "ui/unit/UnitIconUI.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/tests/UnitWidgetFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace ui_test {
namespace {

using NameType = Unit::UnitItemUI::NameType;

// Gold and cash are the items that MoneyType::Gold and MoneyType::Cash lead to. Gold's count is
// written without the x that the bat's count gets.
constexpr int kGold = 1;
constexpr int kCash = 2;
constexpr int kBat = 101; // an ordinary item: "Training Bat (S)"

class UnitItemUITest : public UnitWidgetFixture {
protected:
    engine::Ref<Unit::UnitItemUI> item;
    engine::Ref<engine::Object> iconTemplate;

    void SetUp() override {
        UnitWidgetFixture::SetUp();
        item = Element<Unit::UnitItemUI>("Item");
        item->txtName = Element<engine::Text>("txtName", item->gameObject());
        item->txtTheme = Element<engine::Text>("txtTheme", item->gameObject());
        item->txtDesc = Element<engine::Text>("txtDesc", item->gameObject());
        item->goIconRoot = Element<engine::RectTransform>("IconRoot", item->gameObject())->gameObject();
        // The template is made without the item as its parent, so an icon found under IconRoot is
        // one the widget made.
        engine::Ref<Unit::UnitIconUI> icon = Element<Unit::UnitIconUI>("ItemIcon");
        icon->imgIcon = icon->gameObject()->AddComponent<engine::Image>();
        iconTemplate = icon->gameObject();
        item->templateItemIcon = iconTemplate;
    }
    // Uses the row without a check, so the id must be in the table.
    static std::string Name(int itemTID) { return ItemTBL::GetData(itemTID)->itemName(); }
    // Registers a texture and an 8 by 8 sprite that covers all of it, under the path where Apply
    // looks for item icons. The name carries the id, as Item_L_101 does for item 101.
    static void PutIcon(const std::string& name) {
        auto texture = engine::Resources::Register("Texture/Icons_" + name,
                                                   std::make_unique<engine::Texture2D>(name, 8, 8));
        engine::Resources::Register("Texture/ItemIcon/" + name,
                                    std::make_unique<engine::Sprite>(name, texture, engine::Rect(0, 0, 8, 8)));
    }
    std::string Shown() const { return item->txtName->text; }
};

// One Apply per name type, then the ends of the count range. A NameType outside the known ones,
// here 7 and -1, must write an empty text and not keep that of the case before.
TEST_F(UnitItemUITest, EveryNameTypeWritesItsForm) {
    const std::string gold = Name(kGold), bat = Name(kBat);
    struct Case {
        int itemTID;
        int64_t count;
        NameType type;
        std::string text;
    };
    // Counts are grouped in threes, so 1234567 reads 1,234,567. The smallest int64_t needs care:
    // its magnitude, 9,223,372,036,854,775,808, does not fit in an int64_t, so the digits cannot
    // be had by simply negating the value.
    const Case cases[] = {
        {kGold, 1234567, NameType::NAME, gold},
        {kGold, 1234567, NameType::COUNT, "1,234,567"},
        {kGold, 1234567, NameType::xCOUNT, "1,234,567"},
        {kBat, 1234567, NameType::xCOUNT, "x1,234,567"},
        {kGold, 1234567, NameType::NAMExCOUNT, gold + " 1,234,567"},
        {kBat, 3, NameType::NAMExCOUNT, bat + " x3"},
        {kBat, 1234567, NameType::NAMEXCOUNTITARICFORCED, bat + " <i><size=22>x 1,234,567</size></i>"},
        {kGold, 1234567, NameType::MONEY, "1,234,567 " + gold},
        {kBat, 1234567, NameType::NAMELINEXCOUNT, bat + "\nX1,234,567"},
        {kBat, 3, static_cast<NameType>(7), ""},
        {kBat, 3, static_cast<NameType>(-1), ""},
        {kGold, std::numeric_limits<int64_t>::max(), NameType::COUNT, "9,223,372,036,854,775,807"},
        {kGold, std::numeric_limits<int64_t>::min(), NameType::MONEY, "-9,223,372,036,854,775,808 " + gold},
    };
    for (const Case& c : cases) {
        item->Apply(c.itemTID, c.count, c.type);
        EXPECT_EQ(Shown(), c.text) << c.itemTID << " " << static_cast<int>(c.type);
    }
}

// An id with a count picks its form by item: gold puts the count before the name, the bat puts x
// and the count after it. Without a count just the name is written, and a name type passed in
// overrides the choice, as with the 40 cash.
TEST_F(UnitItemUITest, TheShortFormsPickTheirNameType) {
    const std::string gold = Name(kGold), cash = Name(kCash), bat = Name(kBat);
    item->Apply(kGold, 1234567);
    EXPECT_EQ(Shown(), "1,234,567 " + gold); // money form
    item->Apply(kBat, 3);
    EXPECT_EQ(Shown(), bat + " x3"); // name and count
    item->Apply(kBat);
    EXPECT_EQ(Shown(), bat);
    item->Apply(MoneyType::Cash);
    EXPECT_EQ(Shown(), cash);
    item->Apply(MoneyType::Gold, 2500);
    EXPECT_EQ(Shown(), "2,500 " + gold);
    item->Apply(MoneyType::Cash, 40, NameType::COUNT);
    EXPECT_EQ(Shown(), "40");
    // Texts passed in replace those of the table for this call only; the plain Apply after it must
    // write the table's description again.
    item->Apply(kBat, "Named", "Described");
    EXPECT_EQ(Shown(), "Named");
    EXPECT_EQ(item->txtDesc->text, "Described");
    item->Apply(kBat);
    EXPECT_EQ(item->txtDesc->text, ItemTBL::GetData(kBat)->itemDesc());
    EXPECT_EQ(item->txtTheme->text, "");
}

// Each rejected call has to return before it writes. The name is compared once after all of them,
// against the text of the one Apply that had a row.
TEST_F(UnitItemUITest, ItemsWithoutARowLeaveTheWidgetAsItWas) {
    item->Apply(kBat, 3);
    const std::string before = Shown();
    // GoldenBall and Charge map to item 0; unknown and negative ids have no row either.
    item->Apply(MoneyType::GoldenBall);
    item->Apply(MoneyType::Charge, 10);
    item->Apply(static_cast<MoneyType>(9), 10, NameType::COUNT);
    item->Apply(999999, 5);
    item->Apply(-4);
    // An item unit can be absent, or present with an id the table lacks; both must be treated like
    // an unknown id.
    item->Apply(nullptr, NameType::NAME);
    const ItemUnitEx unknown(31337, 2);
    item->Apply(&unknown, NameType::COUNT);
    EXPECT_EQ(Shown(), before);
}

// Follows one icon through a missing sprite, emptying and reordering. Comparing the handle kept
// here with unitIcon, and the child count with 1, shows that no second icon is made.
TEST_F(UnitItemUITest, TheIconIsMadeOnceUnderItsRootAndKeepsItsSpriteWhenOneIsMissing) {
    PutIcon("Item_L_101");
    item->Apply(kBat);
    ASSERT_TRUE(item->unitIcon);
    const engine::Ref<Unit::UnitIconUI> icon = item->unitIcon;
    EXPECT_EQ(icon->gameObject()->transform()->parent(), item->goIconRoot->transform());
    ASSERT_TRUE(icon->imgIcon->sprite);
    EXPECT_EQ(icon->imgIcon->sprite->Name(), "Item_L_101");
    // Item 102's large icon is not there (the shipped one replaced by an asset of another type):
    // the sprite stays.
    engine::Resources::Register("Texture/ItemIcon/Item_L_102", std::make_unique<engine::SpriteAtlas>("NoIcon"));
    item->Apply(102);
    EXPECT_EQ(item->unitIcon, icon);
    EXPECT_EQ(item->goIconRoot->ChildCount(), 1);
    EXPECT_EQ(icon->imgIcon->sprite->Name(), "Item_L_101");

    // SetEmpty hides the icon's object but does not drop it, and the next Apply shows the same
    // object again.
    item->SetEmpty("Nothing");
    EXPECT_FALSE(icon->gameObject()->ActiveSelf());
    EXPECT_EQ(Shown(), "Nothing");
    item->Apply(kBat);
    EXPECT_TRUE(icon->gameObject()->ActiveSelf());

    // The icon needs a sibling to change places with: false puts it at index 1, behind the
    // sibling, and true at index 0.
    Element<engine::Text>("Sibling", item->goIconRoot);
    item->SetTemplatePosition(false);
    EXPECT_EQ(item->goIconRoot->Child(1), icon->gameObject());
    item->SetTemplatePosition(true);
    EXPECT_EQ(item->goIconRoot->Child(0), icon->gameObject());
}

// The template is taken away before the first Apply, so no icon can be made. The texts must not
// depend on that.
TEST_F(UnitItemUITest, WithoutAnIconTemplateTheTextsAreStillWritten) {
    item->templateItemIcon = {};
    item->Apply(kBat, 2);
    EXPECT_FALSE(item->unitIcon);
    EXPECT_EQ(Shown(), Name(kBat) + " x2");
    item->SetTemplatePosition(true); // nothing without an icon
}

TEST_F(UnitItemUITest, TheIconWidgetShowsAtlasSpritesThroughAnAtlasImage) {
    PutAtlas("SmallItemIcon", {"Item_S_1", "Item_S_2"});
    engine::Ref<engine::SpriteAtlas> atlas =
        engine::Resources::Load<engine::SpriteAtlas>("UI/UIAtlas/SmallItemIcon");
    engine::Ref<Unit::UnitIconUI> icon = Element<Unit::UnitIconUI>("Icon");
    icon->Apply(atlas, "Item_S_1", true); // no image: nothing
    icon->imgIcon = icon->gameObject()->AddComponent<engine::Image>();
    icon->Apply(atlas, "Item_S_1", true);
    EXPECT_EQ(SpriteName(icon->imgIcon), "Item_S_1");
    // Nothing in this test adds an AtlasImage, so finding one shows that Apply put it on the
    // icon's object.
    EXPECT_TRUE(icon->gameObject()->GetComponent<AtlasImage>());
    EXPECT_EQ(icon->imgIcon->rectTransform()->sizeDelta(), engine::Vector2(16, 24));
    // Without an atlas the sprite stays; a sprite the atlas lacks leaves none.
    icon->Apply(engine::Ref<engine::SpriteAtlas>(), "Item_S_2", false);
    EXPECT_EQ(SpriteName(icon->imgIcon), "Item_S_1");
    icon->Apply(atlas, "Missing", false);
    EXPECT_EQ(SpriteName(icon->imgIcon), "");
    // A sprite given directly; none keeps the last.
    engine::Ref<engine::Sprite> second = atlas->GetSprite("Item_S_2");
    // The failed lookup has just emptied the image, so a sprite is set again to give the null call
    // after it something to keep.
    icon->Apply(second, false);
    icon->Apply(engine::Ref<engine::Sprite>(), false);
    EXPECT_EQ(SpriteName(icon->imgIcon), "Item_S_2");
}

} // namespace
} // namespace ui_test
