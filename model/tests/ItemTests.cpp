/*
 * Checks item counts, expiry, the inventory and the item display helpers against the shipped item
 * and string tables. Plain units come first, then the units with a table row and a timer, then the
 * owned items that wrap a unit under a UID, and finally the ItemManager that stores them. The
 * helper tests at the end combine the tables with the wallet and the inventory. The manager, the
 * tables and the user are shared singletons, so the fixture sets them up and clears them around
 * each test. The clock is pinned, and time passes only where a test calls Advance.
 */
#include "app/GameSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "model/ItemBase.h"
#include "model/ItemManager.h"
#include "model/ItemUnitEx.h"
#include "model/ItemUnits.h"
#include "model/ItemsUtility.h"
#include "model/UserInfo.h"
#include "tables/ItemTBL.h"
#include "tables/ItemUnit.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"
#include "ui/unit/UnitIconUI.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shipped items: 1 gold, 2 cash, 4 golden balls, 5 account experience, 101 to 103 experience,
// 111 rank-up, 201 card draft.
class ItemTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Names such as "Gold" and "3 Rubies" are compared as text, so the language has to be
        // fixed.
        GameSetting::Language = 1;
        // With a running clock, the checks one second before expiry and at the exact instant would
        // depend on how fast the test runs.
        engine::Clock::PinWall(true);
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        ItemManager::Inst().Initialize();
    }
    void TearDown() override {
        ItemManager::Inst().Destroy();
        // Only the wallet test initializes the user, but the cleanup runs after every test.
        UserInfo::Destroy();
        ItemTBL::Inst().Destroy();
        StringTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    static void Advance(double seconds) { engine::Clock::SetNow(engine::Clock::Now().AddSeconds(seconds)); }
    static ItemManager& Mgr() { return ItemManager::Inst(); }
    // Keeps the order of the list, which is what the sorting tests compare. The entries must not
    // be null.
    static std::vector<int> UIDs(const ItemManager::ItemList& items) {
        std::vector<int> uids;
        for (const auto& item : items) uids.push_back(item->itemUID);
        return uids;
    }
};

TEST_F(ItemTest, UnitCountsRefuseWhatTheyCannotTake) {
    struct Case {
        const char* what;
        bool (*apply)(ItemUnit&);
        bool accepted;
        int64_t count;
    };
    // Every case starts from 3 units of item 101. A refused call leaves the 3 as it was.
    // Subtracting 5 is accepted and stops at 0, and adding the largest 64-bit value stops at that
    // value instead of wrapping round to a negative count.
    const std::vector<Case> cases = {
        {"add 2", [](ItemUnit& u) { return u.AddCount(2); }, true, 5},
        {"add 0", [](ItemUnit& u) { return u.AddCount(0); }, false, 3},
        {"add -1", [](ItemUnit& u) { return u.AddCount(-1); }, false, 3},
        {"sub 5", [](ItemUnit& u) { return u.SubCount(5); }, true, 0},
        {"sub 1", [](ItemUnit& u) { return u.SubCount(1); }, true, 2},
        {"sub 0", [](ItemUnit& u) { return u.SubCount(0); }, false, 3},
        {"add same id", [](ItemUnit& u) { return u.AddCount(ItemUnit(101, 4)); }, true, 7},
        {"add other id", [](ItemUnit& u) { return u.AddCount(ItemUnit(102, 4)); }, false, 3},
        {"add empty unit", [](ItemUnit& u) { return u.AddCount(ItemUnit(101, 0)); }, false, 3},
        {"sub same id", [](ItemUnit& u) { return u.SubCount(ItemUnit(101, 2)); }, true, 1},
        {"sub other id", [](ItemUnit& u) { return u.SubCount(ItemUnit(5, 2)); }, false, 3},
        {"add to the limit", [](ItemUnit& u) { return u.AddCount(std::numeric_limits<int64_t>::max()); }, true,
         std::numeric_limits<int64_t>::max()},
    };
    for (const Case& c : cases) {
        ItemUnit unit(101, 3);
        EXPECT_EQ(c.apply(unit), c.accepted) << c.what;
        EXPECT_EQ(unit.itemCount, c.count) << c.what;
    }
    // For a plain unit only the id matters, so a count of 0 is still valid. The extended unit in
    // the next test also wants a count and a table row.
    EXPECT_TRUE(ItemUnit(1, 0).isValid());
    EXPECT_FALSE(ItemUnit(0, 5).isValid());
    ItemUnit copy = ItemUnit(7, 9).Clone();
    EXPECT_EQ(copy.itemTID, 7);
    EXPECT_EQ(copy.itemCount, 9);
}

TEST_F(ItemTest, AnExUnitIsValidWithARowACountAndAGoingTimer) {
    ItemUnitEx plain(101, 2);
    ASSERT_TRUE(plain.itemData);
    EXPECT_EQ(plain.itemData->TID, 101);
    EXPECT_TRUE(plain.IsVaild());
    EXPECT_FALSE(ItemUnitEx(99999, 2).isValid());  // no row
    EXPECT_FALSE(ItemUnitEx(0, 2).itemData);
    EXPECT_FALSE(ItemUnitEx(101, 0).isValid());
    EXPECT_FALSE(ItemUnitEx().isValid());

    // The long constructor takes id, expiry type, seconds, count and effect id. The second number
    // is therefore not the count, as it is in the two-argument form: the two units differ in type,
    // 1 and 0, and both hold one item.
    ItemUnitEx expiring(101, 1, 60, 1, 7);
    ItemUnitEx lasting(101, 0, 60, 1, 7);
    EXPECT_EQ(expiring.itemEffectTID, 7);
    EXPECT_EQ(expiring.itemExpireSec, 60);
    Advance(59);
    EXPECT_TRUE(expiring.isValid());
    Advance(1);
    EXPECT_FALSE(expiring.isValid());  // expired at the instant
    EXPECT_TRUE(lasting.isValid());    // only type 1 expires

    // A clone and a new expiry start from now.
    ItemUnitEx clone = expiring.Clone();
    // The source has run out, yet its clone is valid, because cloning restarts the full 60
    // seconds.
    EXPECT_TRUE(clone.isValid());
    EXPECT_EQ(clone.expireType, 1);
    EXPECT_EQ(clone.itemEffectTID, 7);
    expiring.SetExprie(1, 30);
    EXPECT_TRUE(expiring.isValid());
    // The new 30 seconds of the source are used up here, while the clone still has 30 of its 60
    // left.
    Advance(30);
    EXPECT_FALSE(expiring.isValid());
    // Equality looks at id and count, so an extended unit can be compared with a plain one that
    // has no timer.
    EXPECT_TRUE(clone.IsEqual(ItemUnit(101, 1)));
    EXPECT_FALSE(clone.IsEqual(ItemUnit(101, 2)));
}

TEST_F(ItemTest, UnitListsShareTheirUnitsAndClonesCopyThem) {
    ItemUnits list(4);
    list.Add(std::make_shared<ItemUnitEx>(101, 1));
    list.Add(std::make_shared<ItemUnitEx>(102, 2));
    list.Add(std::make_shared<ItemUnitEx>(101, 3));
    // A null unit is not stored. The count stays at 3, which also shows that the 4 given to the
    // constructor adds no entries.
    list.Add(nullptr);
    ASSERT_EQ(list.count(), 3);
    EXPECT_TRUE(list.isValid());
    // Positions outside the list, one past the end or negative, give an empty pointer.
    EXPECT_FALSE(list.At(3));
    EXPECT_FALSE(list.Item(-1));

    // Built on the item list of the first object, so both see the same units; the clone has units
    // of its own. The change to 50 below reaches the shared view and leaves the clone at 1.
    ItemUnits shared(&*list.items);
    ItemUnits cloned = list.Clone();
    list.Item(0)->itemCount = 50;
    EXPECT_EQ(shared.Item(0)->itemCount, 50);
    EXPECT_EQ(cloned.Item(0)->itemCount, 1);

    // Only the first unit of an id held twice goes.
    EXPECT_TRUE(list.Remove(101));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.Item(1)->itemCount, 3);
    // Removing by unit needs id and count to match. The remaining unit of item 101 holds 3, so
    // asking for 4 removes nothing.
    EXPECT_FALSE(list.Remove(ItemUnitEx(101, 4)));
    EXPECT_TRUE(list.Remove(ItemUnitEx(101, 3)));
    EXPECT_FALSE(list.Remove(555));
    list.Clear();
    EXPECT_FALSE(list.isValid());

    // A null source gives an empty list that can be used as usual, including a later Add.
    ItemUnits none(nullptr);
    EXPECT_EQ(none.count(), 0);
    EXPECT_FALSE(none.Remove(101));
    none.Add(std::make_shared<ItemUnitEx>(101, 1));
    EXPECT_EQ(none.count(), 1);
}

TEST_F(ItemTest, AnOwnedItemCountsIn32Bits) {
    EXPECT_FALSE(ItemBase::Build(1, 99999, 1, 0, 0, 0));
    auto item = ItemBase::Build(1, 101, 5, 0, 0, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemTID(), 101);
    EXPECT_TRUE(item->isValid());
    // 5 - 7 gives -2, whereas SubCount of a plain unit stops at 0. A negative count makes the item
    // invalid.
    item->UseItem(7);
    EXPECT_EQ(item->itemCount(), -2);  // no lower bound
    EXPECT_FALSE(item->isValid());
    item->itemUnit->itemCount = (int64_t{1} << 32) + 9;
    EXPECT_EQ(item->itemCount(), 9);  // the low 32 bits
    // The addition starts from the 32-bit reading: 9 + 1 = 10 is written back, and the upper part
    // of the 64-bit count is gone.
    item->AddCount(1);
    EXPECT_EQ(item->itemUnit->itemCount, 10);
    EXPECT_FALSE(ItemBase(0, 101, 5, 0, 0, 0).isValid());  // no UID
    // An item without a unit still answers its getters, with 0 or null, and counts as invalid.
    ItemBase empty(3, nullptr);
    EXPECT_EQ(empty.itemTID(), 0);
    EXPECT_EQ(empty.itemCount(), 0);
    EXPECT_EQ(empty.itemData(), nullptr);
    EXPECT_FALSE(empty.isValid());
}

TEST_F(ItemTest, AddingMergesByUIDAndRefusesUnknownItems) {
    EXPECT_FALSE(Mgr().AddItem(1, 99999, 3, 0, 0, 0));
    EXPECT_EQ(Mgr().count(), 0);
    auto first = Mgr().AddItem(1, 101, 3, 0, 0, 0);
    // The same UID adds to the entry already held, 3 + 4 = 7, and returns that very object. A
    // different UID opens a second entry even for the same item id.
    auto again = Mgr().AddItem(1, 101, 4, 0, 0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->itemCount(), 7);
    EXPECT_EQ(Mgr().count(), 1);
    Mgr().AddItem(2, 101, 1, 0, 0, 0);
    EXPECT_EQ(Mgr().count(), 2);
    Mgr().AddCount(2, 5);
    // An unknown UID is ignored and creates no entry.
    Mgr().AddCount(99, 5);
    EXPECT_EQ(Mgr().GetItemByUID(2)->itemCount(), 6);
    EXPECT_TRUE(Mgr().isValid());
}

TEST_F(ItemTest, UsingUpAnItemRemovesItAndStillReturnsIt) {
    Mgr().AddItem(1, 101, 3, 0, 0, 0);
    Mgr().AddItem(2, 102, 3, 0, 0, 0);
    auto partly = Mgr().UseItem(1, 1);
    ASSERT_TRUE(partly);
    EXPECT_EQ(partly->itemCount(), 2);
    // The count reaches 0 and the item leaves the inventory, but the returned pointer keeps it
    // alive, so the caller can still read its UID and id.
    auto used = Mgr().UseItem(1, 2);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->itemUID, 1);
    EXPECT_EQ(used->itemCount(), 0);
    EXPECT_FALSE(Mgr().GetItemByUID(1));
    EXPECT_FALSE(Mgr().UseItem(77, 1));
    auto deleted = Mgr().DelItem(2);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->itemTID(), 102);
    EXPECT_FALSE(Mgr().DelItem(2));
    EXPECT_EQ(Mgr().count(), 0);
}

TEST_F(ItemTest, LookupsDropExpiredAndEmptyItems) {
    // The arguments after the count are expiry type, seconds and effect id. Type 1 starts the
    // timer, and with type 0 the 60 seconds of the next item have no effect.
    Mgr().AddItem(1, 101, 3, 1, 60, 0);  // expires in a minute
    Mgr().AddItem(2, 102, 3, 0, 60, 0);  // never expires
    Mgr().AddItem(3, 103, 3, 0, 0, 0);
    Mgr().AddItem(0, 111, 3, 0, 0, 0);  // no UID
    Mgr().AddCount(3, -3);              // falls to 0 without UseItem
    // count() reports what is stored, including the item without a UID and the one at 0. The
    // lookup by item id then drops both, which leaves 2.
    EXPECT_EQ(Mgr().count(), 4);
    EXPECT_TRUE(Mgr().GetItemByTID(101));
    EXPECT_EQ(Mgr().count(), 2);
    // Time alone removes nothing from the list; the expired item goes with the next lookup.
    Advance(60);
    EXPECT_FALSE(Mgr().GetItemByTID(101));
    EXPECT_TRUE(Mgr().GetItemByUID(2));
    EXPECT_EQ(Mgr().count(), 1);
}

TEST_F(ItemTest, AGrantToAnExpiredItemStartsAFreshOne) {
    Mgr().AddItem(1, 101, 3, 1, 60, 0);
    Advance(61);
    // The expired entry is still stored under UID 1. Merging into it would give 3 + 2 = 5, so a
    // count of 2 shows that a new item has taken its place.
    auto granted = Mgr().AddItem(1, 101, 2, 1, 60, 0);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->itemCount(), 2);
    EXPECT_TRUE(granted->isValid());
    EXPECT_EQ(Mgr().count(), 1);
}

TEST_F(ItemTest, ListingsAreNewestFirstAndRememberTheFilter) {
    // Odd UIDs become item 101 and UID 4 becomes item 111. They are added out of order, so a
    // sorted result cannot come from the insertion order.
    for (int uid : {4, 9, 1, 7}) Mgr().AddItem(uid, uid % 2 ? 101 : 111, 1, 0, 0, 0);
    auto all = Mgr().GetItems(ItemSort::SortNo);
    ASSERT_TRUE(all);
    EXPECT_EQ(UIDs(*all), (std::vector<int>{9, 7, 4, 1}));
    EXPECT_EQ(UIDs(Mgr().itemList), (std::vector<int>{9, 7, 4, 1}));  // the inventory itself is sorted
    // The lookup returns the first match, so after sorting it is the one with the highest UID.
    EXPECT_EQ(Mgr().GetItemByTID(101)->itemUID, 9);

    auto rankups = Mgr().GetItems(ItemEffectType::RankupItem, 3, ItemSort::UID);
    ASSERT_TRUE(rankups);
    EXPECT_EQ(UIDs(*rankups), (std::vector<int>{4}));
    EXPECT_EQ(Mgr().curType, ItemEffectType::RankupItem);
    EXPECT_EQ(Mgr().curKind, 3);
    EXPECT_EQ(Mgr().curSort, ItemSort::UID);
    // Nothing matches, so GetItems returns null, while GetItemsByEffectType below returns an empty
    // list. The filter is stored even so, and a kind that is not given is stored as -1.
    EXPECT_FALSE(Mgr().GetItems(ItemEffectType::CardDraft, ItemSort::SortNo));
    EXPECT_EQ(Mgr().curKind, -1);
    EXPECT_EQ(UIDs(Mgr().GetItemsByEffectType(ItemEffectType::XPItem)), (std::vector<int>{9, 7, 1}));
    EXPECT_TRUE(Mgr().GetItemsByEffectType(ItemEffectType::Package).empty());
    EXPECT_EQ(Mgr().GetFirstItemByEffectType(ItemEffectType::XPItem)->itemUID, 9);
    EXPECT_FALSE(Mgr().GetFirstItemByEffectType(ItemEffectType::Gold));

    Mgr().Reset_Filter();
    EXPECT_EQ(Mgr().curType, ItemEffectType::None);
    EXPECT_EQ(Mgr().curSort, ItemSort::SortNo);
    Mgr().Destroy();
    EXPECT_EQ(Mgr().count(), 0);
    // The kind is remembered even when the inventory is empty and there is no list to return.
    EXPECT_FALSE(Mgr().GetItems(5, ItemSort::SortNo));
    EXPECT_EQ(Mgr().curKind, 5);
}

TEST_F(ItemTest, ItemComparers) {
    auto newer = std::make_shared<ItemBase>(8, 101, 1, 0, 0, 0);
    auto older = std::make_shared<ItemBase>(3, 101, 1, 0, 0, 0);
    // A negative result puts the first argument ahead, so the higher UID comes first. Both items
    // have the same id and tie on the sort number, as the last check shows, which leaves the UID
    // to decide.
    EXPECT_LT(ItemManager::SortingItems(newer, older), 0);
    EXPECT_GT(ItemManager::SortingItems(older, newer), 0);
    EXPECT_EQ(ItemManager::CompareByUID(newer, newer), 0);
    EXPECT_EQ(ItemManager::SortingItems(nullptr, older), -1);
    EXPECT_EQ(ItemManager::SortingItems(older, nullptr), -1);
    EXPECT_EQ(ItemManager::CompareBySortNo(newer, older), 0);
}

TEST_F(ItemTest, ItemNamesAndCounts) {
    const std::string xpName = ItemTBL::GetData(101)->itemName();
    struct Case {
        int itemTID;
        int64_t count;
        std::string name;
    };
    // Money puts the count in front of the name, other items append it after an x. A count of 0
    // gives the bare name, and an unknown id gives an empty text.
    const std::vector<Case> cases = {
        {1, 0, "Gold"},           {1, 1500, "1500 Gold"}, {2, 3, "3 Rubies"},       {4, 0, "Golden Balls"},
        {4, 2, "2 Golden Balls"}, {101, 0, xpName},       {101, 3, xpName + " x3"}, {99999, 3, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Items::Utility::GetItemName(c.itemTID, c.count), c.name) << c.itemTID;

    // Here the count is grouped in thousands, unlike the "1500 Gold" above. Money and account
    // experience show the bare number, other items get an x in front.
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(1, 1234), "1,234");
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(5, 20000), "20,000");  // account experience
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(101, 1234), "x1,234");
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(99999, 1), "");
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(nullptr), "");
    ItemBase owned(1, 101, 12, 0, 0, 0);
    EXPECT_EQ(Items::Utility::GetItemCountByEffectType(&owned), "x12");
}

TEST_F(ItemTest, IconsContentsAndEffectTypes) {
    EXPECT_EQ(Items::Utility::GetItemIconName(101, true), "Item_L_101");
    EXPECT_EQ(Items::Utility::GetItemIconName(101, false), "Item_S_101");
    EXPECT_EQ(Items::Utility::GetItemIconName(99999, true), "");
    EXPECT_EQ(Items::Utility::GetMoneyItemIconName(MoneyType::Gold, true), "Item_L_1");
    EXPECT_EQ(Items::Utility::GetMoneyItemIconName(MoneyType::GoldenBall, false), "Item_S_4");
    // A money type that has no item of its own has no icon name either.
    EXPECT_EQ(Items::Utility::GetMoneyItemIconName(MoneyType::Charge, false), "");
    EXPECT_EQ(Items::Utility::GetItemContentsName(101), "공통");
    EXPECT_EQ(Items::Utility::GetItemContentsName(99999), "");
    EXPECT_EQ(Items::Utility::GetItemEffectTypeByTID(111), ItemEffectType::RankupItem);
    EXPECT_EQ(Items::Utility::GetItemEffectTypeByTID(0), ItemEffectType::None);
}

TEST_F(ItemTest, TheWalletAndTheInventoryByItemId) {
    // The fixture does not create the user, so it has to be done before the wallet is filled.
    UserInfo::Initialize();
    UserInfo::Inst().SetMoney(MoneyType::Gold, 500);
    UserInfo::Inst().SetMoney(MoneyType::Cash, 40);
    UserInfo::Inst().SetMoney(MoneyType::GoldenBall, 3);
    EXPECT_TRUE(Items::Utility::IsUserMoneyByItemTID(ItemTBL::goldTID()));
    EXPECT_FALSE(Items::Utility::IsUserMoneyByItemTID(101));
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemTID(ItemTBL::goldTID()), 500);
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemTID(ItemTBL::cashTID()), 40);
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemTID(ItemTBL::goldenBallTID()), 3);
    // An id that is not money answers 0 from the wallet; what the user owns of it is asked from
    // the inventory below.
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemTID(101), 0);
    EXPECT_EQ(Items::Utility::GetUserMoneyByItemEffectType(ItemEffectType::AccountExp), 0);

    Mgr().AddItem(1, 101, 4, 1, 10, 0);
    EXPECT_EQ(Items::Utility::GetInvenItemCountByTID(101), 4);
    Advance(10);
    EXPECT_EQ(Items::Utility::GetInvenItemCountByTID(101), 0);  // dropped once expired
}

TEST_F(ItemTest, AnItemIconIsCopiedUnderItsParent) {
    engine::Ref<engine::Object> iconTemplate = engine::Object::CreateUI("ItemIcon");
    iconTemplate->AddComponent<Unit::UnitIconUI>();
    // Scale 2 and offset 5 differ from the expected 1 and 0, so the checks below prove that the
    // copy is reset and does not inherit the template's values.
    iconTemplate->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    iconTemplate->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(5, 5));
    engine::Ref<engine::Object> parent = engine::Object::CreateUI("Slot");

    engine::Ref<Unit::UnitIconUI> icon = Items::Utility::CreateItemIcon(iconTemplate, parent);
    ASSERT_TRUE(icon);
    EXPECT_NE(icon->gameObject(), iconTemplate);
    EXPECT_EQ(icon->transform()->parent(), parent->transform());
    EXPECT_EQ(icon->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(icon->rectTransform()->anchoredPosition(), engine::Vector2(0, 0));

    // An empty parent is allowed, and the copy then stays at the top level.
    engine::Ref<Unit::UnitIconUI> loose = Items::Utility::CreateItemIcon(iconTemplate, {});
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->transform()->parent());

    // Has no UnitIconUI to return, so the call gives an empty result, as it does without a
    // template.
    engine::Ref<engine::Object> plain = engine::Object::CreateUI("Plain");
    EXPECT_FALSE(Items::Utility::CreateItemIcon(plain, parent));
    EXPECT_FALSE(Items::Utility::CreateItemIcon({}, parent));
}

}  // namespace
