// The shop's purchase, probability and result boxes and the two opening effects over the shipped
// data: the views by item effect type, the draft's choice of candidates, the buy options and the
// request they send, the odds rows, the result text, the reward order and paging of the effects,
// the golden-ball effect's four pages, and the back key on each.
#include "app/AppMaster.h"
#include "engine/core/Random.h"
#include "engine/testing/UiProbe.h"
#include "model/ItemUnitEx.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/NetworkRecords.h"
#include "scenes/MainMenu/GoldenBallOpenEffectBoxUI.h"
#include "scenes/ShopManager.h"
#include "scenes/card/PlayerCard_Small.h"
#include "scenes/shop/ShopBuyResultBoxUI.h"
#include "scenes/shop/ShopDetailInfoItemUI.h"
#include "scenes/shop/ShopOpenEffectBoxUI.h"
#include "scenes/shop/ShopProbInfoBoxUI.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/RuleDraftTBL.h"
#include "tables/RuleItemTBL.h"
#include "tables/UserTierTBL.h"
#include "ui/PopupFrameUI.h"
#include "ui/controls/SliderUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Reward = ShopOpenEffectBoxUI::Reward;
using State = ShopOpenEffectBoxUI::OpenEffectStateType;
using GBState = GoldenBallOpenEffectBoxUI::OpenEffectStateType;

// Shipped items (tools/tbl_meta.py).
constexpr int kGold = 1;
constexpr int kGoldenBall = 4;
constexpr int kXpS = 101;
constexpr int kXpM = 102;
constexpr int kDraftNormal = 201;
constexpr int kPackageRookie = 301;
constexpr int kBoxTraining = 401;
constexpr int kBoxLucky = 402;
constexpr int kBoxGold = 501;
constexpr int kGoldenBallBox = 601;
constexpr int kGearBox = 801;
// Items and rules the tests add.
constexpr int kTestDraftItem = 9101;
// Key of the one draft rule that AddDraft fills. Because the key is fixed, a second AddDraft
// replaces the candidates and rank chances of the first, and kTestDraftItem keeps pointing at it.
constexpr int kTestDraftRule = 91;
constexpr int kTestBoxItem = 9102;
constexpr int kTestBoxRule = 92;
// Registered in the buy option test with the Period attribute, which turns the count of a buy
// option into days: 7 reads "7 days left" and not "x7" or "x1".
constexpr int kPeriodItem = 9103;

// A null reference counts as inactive, so EXPECT_FALSE(Active(x)) holds both for a hidden object
// and for one that was not found, while EXPECT_TRUE(Active(x)) also proves that the reference is
// set.
bool Active(const engine::Ref<engine::Object>& object) { return object && object->ActiveSelf(); }
template <class T>
bool Active(const engine::Ref<T>& component) {
    // Components are judged by the active flag of the game object that carries them, so texts,
    // buttons and cost units can be checked in the same way as plain objects.
    return component && component->gameObject()->ActiveSelf();
}

// Builds the inputs for the tests below: store entries, item and draft rows written straight into
// the tables, and reward packages made of real card ids. The read helpers turn what a box displays
// back into ids and strings, so that the tests compare visible content and not the boxes' inner
// state alone.
class ShopBoxTest : public menu_test::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // Collects the first 40 card ids that the table yields. They are map keys and therefore
        // distinct, which the checks on distinct draft candidates depend on.
        for (const auto& [tid, row] : PlayerTBL::Inst().dicData) {
            cardIDs.push_back(tid);
            if (cardIDs.size() >= 40) break;
        }
        // A fatal failure in SetUp keeps the test body from running. Without it, a short table
        // would break the fixed indexes and the range of twenty ids used later, and an empty one
        // would make Card() take a remainder by zero.
        ASSERT_GE(cardIDs.size(), 40u);
    }

    // The item id is written into each option here, so callers may leave an option's first field
    // at 0, as the cases below do. The options are taken by value, so the caller's copies stay as
    // they were. An option's third and fourth numbers are the list price and the price actually
    // paid (priceDc).
    static std::shared_ptr<GoodsData> Goods(int uid, int itemTID, std::vector<Shop::BuyOption> options,
                                            ShopBuyType type = ShopBuyType::Shop, MoneyType method = MoneyType::Cash) {
        auto goods = std::make_shared<GoodsData>();
        goods->shopUID = uid;
        goods->itemTID = itemTID;
        goods->buyType = type;
        goods->buyMethodType = method;
        for (Shop::BuyOption& option : options) option.itemTID = itemTID;
        goods->buyOptions = std::move(options);
        return goods;
    }
    // Shorthand for tests that don't look at prices: one option of count 1 whose list price and
    // paid price are both 100.
    static std::shared_ptr<GoodsData> Goods(int uid, int itemTID) { return Goods(uid, itemTID, {{itemTID, 1, 100, 100, {}}}); }
    // An item row of the effect type naming the rule.
    static void AddItem(int tid, ItemEffectType type, int rule, ItemTypeAttribute attribute = ItemTypeAttribute::Amount) {
        // The subscript creates the row if the id is new and otherwise edits the existing one.
        // Only these four fields are set. The rule id goes into itemEffectValue, which is how an
        // item of a draft or box type is tied to its row in the rule table.
        ItemData& row = ItemTBL::Inst().dicData[tid];
        row.TID = tid;
        row.typeAttribute = attribute;
        row.itemEffectType = type;
        row.itemEffectValue = rule;
    }
    // A draft rule with these candidates (0 for empty cells) and rank chances.
    static void AddDraft(const std::vector<int>& candidates, const std::vector<int>& ranks = {10000000}) {
        // The position in lstRankProb is the rank and the value is its chance, with 10000000
        // standing for 100%. The default of a single entry therefore gives the first rank the
        // whole chance, which suits tests that care only about the candidates.
        RuleDraftData& rule = RuleDraftTBL::Inst().dicData[kTestDraftRule];
        rule.TID = kTestDraftRule;
        rule.lstPlayerEG = candidates;
        rule.lstRankProb = ranks;
        AddItem(kTestDraftItem, ItemEffectType::CardDraft, kTestDraftRule);
    }
    // The uid picks the card id by remainder, so the same uid gives the same card within a test.
    // With 40 ids, uid 1000 maps to index 0 and uid 1001 to index 1. Uids that lie 40 apart share
    // a card id but remain different cards, which is why Shown() reports the uid.
    std::shared_ptr<PlayerBase> Card(int uid) const {
        return PlayerFactory::BuildNewCard(uid, cardIDs[static_cast<size_t>(uid) % cardIDs.size()]);
    }
    // A package of n cards, m items (training bats), and the money.
    std::shared_ptr<Net::RewardPackageList> Package(int cards, int items, int64_t gold = 0, int64_t cash = 0,
                                                    int64_t goldenBalls = 0, int shopUID = 0,
                                                    ShopBuyType type = ShopBuyType::Shop) const {
        auto package = std::make_shared<Net::RewardPackageList>();
        package->shopUID = shopUID;
        package->shopBuyType = type;
        // Uids count up from 1000, so the position of a card in the package can be read from its
        // display: "card 1001" is the second one.
        for (int i = 0; i < cards; ++i) package->getPlayers.AddCard(Card(1000 + i));
        // The items share one id and differ only in their count, 1 for the first, 2 for the second
        // and so on. That count is what makes their displayed texts differ, which the paging test
        // needs to tell many items apart.
        for (int i = 0; i < items; ++i) package->getItems.Add(std::make_shared<ItemUnitEx>(kXpM, i + 1));
        package->getMoneys.rewardGold = gold;
        package->getMoneys.rewardCash = cash;
        package->getMoneys.rewardGoldenball = goldenBalls;
        return package;
    }
    // The rows of a pooled list.
    template <class Row>
    static std::vector<engine::Ref<Row>> Rows(const engine::Ref<Unit::UnitScrollRectUI>& list) {
        // A pooled list keeps rows from earlier content as inactive objects. Counting these would
        // report rows that the player can't see, so only active ones are returned, in list order.
        std::vector<engine::Ref<Row>> rows;
        for (const auto& item : list->list())
            if (item && item->ActiveSelf()) rows.push_back(item->GetComponent<Row>());
        return rows;
    }
    // The card ids a purchase box's content rows show.
    static std::vector<int> RowCards(const engine::Ref<ShopPurchaseBoxUI>& box) {
        // A row without a card yields 0 and is not skipped, so the length equals the number of
        // visible rows and an empty candidate cell shown by mistake would turn up as a 0 in the
        // comparison.
        std::vector<int> shown;
        for (const auto& row : Rows<ShopDetailInfoItemUI>(box->packageInfoUI.unit_Scroll))
            shown.push_back(row->cardUI && row->cardUI->playerBase ? row->cardUI->playerBase->cardTID() : 0);
        return shown;
    }
    // What a reward display shows: the card's uid, or "item <name text>", or "" when hidden.
    static std::string Shown(const ShopOpenEffectBoxUI::ItemListInfoUI& info) {
        // The order of the checks matters: a hidden slot gives "" whatever it last contained, then
        // the item view wins, and only then is a small card looked for under the player root.
        // "empty" marks a visible slot with neither, so a slot that was switched on but not filled
        // can't pass for a reward.
        if (!Active(info.go_MainInfo)) return "";
        if (Active(info.go_ItemRoot)) return "item " + info.unit_ItemInfo->txtName->text.value();
        engine::Ref<PlayerCard_Small> card = info.go_PlayerRoot->GetComponentInChildren<PlayerCard_Small>();
        return card && card->playerBase ? "card " + std::to_string(card->playerBase->cardUID) : "empty";
    }
    static int Filled(const std::vector<ShopOpenEffectBoxUI::ItemListInfoUI>& slots) {
        int filled = 0;
        for (const auto& slot : slots) filled += Active(slot.go_MainInfo) ? 1 : 0;
        return filled;
    }
    static std::string ItemName(int tid) { return ItemTBL::GetData(tid)->itemName(); }
    static bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // Counts over the whole send queue, not since the last call. A test that expects no further
    // packet therefore compares with the same number again, as the double tap below does with 1.
    static int Sent(uint16_t id) {
        int count = 0;
        for (const auto& packet : net().SendQ()) count += packet.packetType == id ? 1 : 0;
        return count;
    }

    std::vector<int> cardIDs;
};

// ---- purchase box

TEST_F(ShopBoxTest, TheItemsEffectTypeChoosesTheViewAndTheProbabilityButton) {
    // rows is the number of visible content rows. desc and rows are read only when package is
    // true, so the single-item cases can hold nullptr and 0.
    struct Case {
        int itemTID;
        bool package;
        bool prob;
        int rows;
        const char* desc;
    };
    // The view and the odds button vary independently, and the cases cover the four combinations:
    // a draft has both, a package has contents but no odds, the gold box has odds but no contents,
    // and plain gold has neither.
    const Case cases[] = {
        {kDraftNormal, true, true, 5, "One card comes from these candidates (a few shown)."},
        {kPackageRookie, true, false, 4, "You get everything listed below."},
        {kBoxTraining, true, true, 4, "One of these comes out of the box."},
        {kGoldenBallBox, false, false, 0, nullptr},
        {kBoxGold, false, true, 0, nullptr},
        {kGold, false, false, 0, nullptr},
        {kGearBox, false, false, 0, nullptr},
    };
    // The box is opened again for each case without being closed in between. Each view therefore
    // has to switch the other one off as well as itself on, or something from the previous case
    // would still be active.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemTID);
        engine::Ref<ShopPurchaseBoxUI> box = ShopPurchaseBoxUI::Open(Goods(10, c.itemTID));
        ASSERT_TRUE(box);
        EXPECT_TRUE(ShopPurchaseBoxUI::IsActive());
        EXPECT_EQ(Active(box->go_PackageItem), c.package);
        EXPECT_EQ(Active(box->go_SingleItem), !c.package);
        EXPECT_EQ(Active(box->go_ProbGroup), c.prob);
        EXPECT_EQ(box->uiFrame->titleID, ShopPurchaseBoxUI::kTitleID);
        if (c.package) {
            EXPECT_EQ(box->packageInfoUI.txt_ItemName->text, ItemName(c.itemTID));
            EXPECT_EQ(box->packageInfoUI.txt_Desc->text, c.desc);
            EXPECT_EQ(static_cast<int>(Rows<ShopDetailInfoItemUI>(box->packageInfoUI.unit_Scroll).size()), c.rows);
        } else {
            EXPECT_FALSE(Active(box->go_EventGroup));
            EXPECT_TRUE(Contains(box->unit_ItemInfo->txtName->text, ItemName(c.itemTID)));
        }
    }
    // A package lists its cards as cards and its items with their counts.
    engine::Ref<ShopPurchaseBoxUI> box = ShopPurchaseBoxUI::Open(Goods(11, kBoxLucky));
    // A card row counts only if its card UI exists too, so an empty player group would not be
    // taken for a card. The counts below are those of the shipped lucky box: 2 cards and 3 items.
    int cardRows = 0, itemRows = 0;
    for (const auto& row : Rows<ShopDetailInfoItemUI>(box->packageInfoUI.unit_Scroll)) {
        cardRows += Active(row->go_PlayerGroup) && row->cardUI ? 1 : 0;
        itemRows += Active(row->go_ItemGroup) ? 1 : 0;
        EXPECT_TRUE(Contains(row->txt_Count->text, "x")) << row->txt_Count->text;
    }
    EXPECT_EQ(cardRows, 2);
    EXPECT_EQ(itemRows, 3);
}

TEST_F(ShopBoxTest, ADraftShowsAtMostFiveCandidatesInANewSeededChoiceAtEachOpening) {
    // Three candidates among empty cells: all three.
    AddDraft({cardIDs[0], 0, cardIDs[1], 0, cardIDs[2]});
    engine::Ref<ShopPurchaseBoxUI> box = ShopPurchaseBoxUI::Open(Goods(12, kTestDraftItem));
    // Compared as sets because the order of the chosen candidates is not fixed. A zero cell that
    // got a row would add 0 to the set and make the comparison fail.
    std::vector<int> shown = RowCards(box);
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{cardIDs[0], cardIDs[1], cardIDs[2]}));

    // Twenty candidates: five distinct ones of them, another choice at another opening, the same
    // choice again from the same seed.
    std::vector<int> twenty(cardIDs.begin(), cardIDs.begin() + 20);
    AddDraft(twenty);
    std::set<std::vector<int>> choices;
    // Seeded once before the loop and not inside it, so the six openings draw on from one random
    // sequence. Seeding in each round would repeat the first choice and leave choices with a
    // single entry.
    engine::Random::InitState(77);
    std::vector<int> first;
    for (int i = 0; i < 6; ++i) {
        box = ShopPurchaseBoxUI::Open(Goods(12, kTestDraftItem));
        shown = RowCards(box);
        ASSERT_EQ(shown.size(), 5u);
        // Together with the size check, the set size shows that no candidate is listed twice, and
        // the next line shows that each id comes from the twenty that were given.
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 5u);
        for (int tid : shown) EXPECT_NE(std::find(twenty.begin(), twenty.end(), tid), twenty.end()) << tid;
        if (i == 0) first = shown;
        choices.insert(shown);
    }
    // Whole vectors are compared, so another order of the same five also counts as another choice.
    // It is enough that the six openings do not all agree.
    EXPECT_GT(choices.size(), 1u);
    // The same candidate list and the same seed give the same choice.
    AddDraft(twenty);
    // Returns the generator to the state it had before the first opening of the loop. The result
    // must equal first in order as well as in content, so drawing a random number earlier in Open,
    // or one more per candidate, still passes as long as it happens each time.
    engine::Random::InitState(77);
    box = ShopPurchaseBoxUI::Open(Goods(12, kTestDraftItem));
    EXPECT_EQ(RowCards(box), first);
}

TEST_F(ShopBoxTest, BuyOptionsShowTheirCountAndPriceAndCountZeroCannotBeBought) {
    AddItem(kPeriodItem, ItemEffectType::TeamEquip, 0, ItemTypeAttribute::Period);
    struct Case {
        int itemTID;
        Shop::BuyOption option;
        bool shown;
        const char* count;
        bool listPrice;
    };
    // For the draft the count is a number of purchases: 10 reads "x10", -1 reads "x1", and 0 hides
    // the slot. Currencies read "x1" whatever the amount, as 10000 gold and 5 golden balls show.
    // The list price appears only when it differs from the paid one: 3000 against 2160 shows it,
    // 300 against 300 does not.
    const Case cases[] = {
        {kDraftNormal, {0, 10, 3000, 2160, {}}, true, "x10", true},
        {kDraftNormal, {0, -1, 300, 300, {}}, true, "x1", false},
        {kDraftNormal, {0, 0, 0, 0, {}}, false, nullptr, false},
        {kGold, {0, 10000, 100, 100, {}}, true, "x1", false},
        {kGoldenBall, {0, 5, 1000, 900, {}}, true, "x1", true},
        {kPeriodItem, {0, 7, 500, 500, {}}, true, "7 days left", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.itemTID) + " count " + std::to_string(c.option.itemCount));
        engine::Ref<ShopPurchaseBoxUI> box = ShopPurchaseBoxUI::Open(Goods(20, c.itemTID, {c.option}));
        // The box has three fixed slots whatever the number of options. These entries have one
        // option, so it lands in slot 0.
        ASSERT_EQ(box->uiBuyOpyions.size(), 3u);
        const ShopPurchaseBoxUI::ShopCostInfo& slot = box->uiBuyOpyions[0];
        EXPECT_EQ(Active(slot.unit_CostInfo), c.shown);
        EXPECT_EQ(Active(slot.txt_Count), c.shown);
        // A hidden slot has nullptr as its expected count, which must not reach the string
        // comparison below.
        if (!c.shown) continue;
        EXPECT_EQ(slot.txt_Count->text, c.count);
        EXPECT_EQ(slot.unit_CostInfo->unit_CostInfo.txt_RealCostValue->text,
                  Manage::Utility::GetNumberString(c.option.priceDc));
        EXPECT_EQ(Active(slot.unit_CostInfo->unit_CostInfo.go_OrgGroup), c.listPrice);
    }
}

TEST_F(ShopBoxTest, SlotsPastTheEntrysOptionsShowNothingOfTheEntryShownBefore) {
    ShopPurchaseBoxUI::Open(Goods(21, kDraftNormal, {{0, 1, 300, 300, {}}, {0, 10, 3000, 2700, {}}, {0, 0, 0, 0, {}}}));
    // The to-do list's offers have one option.
    engine::Ref<ShopPurchaseBoxUI> box = ShopPurchaseBoxUI::Open(Goods(22, kPackageRookie, {{0, 1, 500, 400, {}}}));
    // The opening before this one filled slots 0 and 1 with draft prices. Slot 0 must now show the
    // new paid price of 400, and slots 1 and 2 must be switched off explicitly, since the new
    // entry has no option that would overwrite them.
    EXPECT_TRUE(Active(box->uiBuyOpyions[0].btn_Buy));
    EXPECT_EQ(box->uiBuyOpyions[0].unit_CostInfo->unit_CostInfo.txt_RealCostValue->text, "400");
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FALSE(Active(box->uiBuyOpyions[i].btn_Buy)) << i;
        EXPECT_FALSE(Active(box->uiBuyOpyions[i].txt_Count)) << i;
        EXPECT_FALSE(Active(box->uiBuyOpyions[i].unit_CostInfo)) << i;
    }
}

// The uid 0x01020304 has four different bytes, so the expected buffer also fixes their order. The
// request is the buy type (2 for User_Item), the uid with its lowest byte first (04 03 02 01),
// then the index of the tapped slot, here 1. That slot's option has count -1, which can be bought,
// unlike the count 0 in slot 2.
TEST_F(ShopBoxTest, ABuyButtonSendsTheEntrysBuyTypeUidAndSlotOnceWhileInFlight) {
    engine::Ref<ShopPurchaseBoxUI> box = ShopPurchaseBoxUI::Open(
        Goods(0x01020304, kDraftNormal, {{0, 1, 300, 300, {}}, {0, -1, 300, 300, {}}, {0, 0, 0, 0, {}}},
              ShopBuyType::User_Item));
    engine::Engine::RunFrames(1);
    const std::string slot = "ShopPurchaseBoxUI(Clone)/Content/uiBuyOption";
    // The empty option sends nothing.
    ASSERT_TRUE(engine::UiProbe::Tap(slot + "2/btn_Buy"));
    EXPECT_EQ(Sent(7503), 0);
    ASSERT_TRUE(engine::UiProbe::Tap(slot + "1/btn_Buy"));
    ASSERT_EQ(Sent(7503), 1);
    EXPECT_EQ(net().SendQ().back()._buff, (std::vector<uint8_t>{2, 0x04, 0x03, 0x02, 0x01, 1}));
    // The counter rises with the request that was really sent. The tap on the empty option before
    // it must leave it alone, or the total here would be 2.
    EXPECT_EQ(ShopManager::Inst().purchasesAwaited, 1);
    // A second tap while the purchase is in flight sends nothing; the box stays open.
    ASSERT_TRUE(engine::UiProbe::Tap(slot + "0/btn_Buy"));
    EXPECT_EQ(Sent(7503), 1);
    EXPECT_EQ(ShopManager::Inst().purchasesAwaited, 1);
    EXPECT_TRUE(ShopPurchaseBoxUI::IsActive());
    // Indexes past the options do nothing.
    testing_support::UnlockAllRequests();
    // The requests were unlocked just before, so it is the index check and not the in-flight lock
    // that has to stop these calls. With three options, 3 is the first index past the end and -1
    // lies before the start.
    box->OnClick_ShopBuy(3);
    box->OnClick_ShopBuy(-1);
    EXPECT_EQ(Sent(7503), 1);
}

// ---- probability box

TEST_F(ShopBoxTest, OddsRowsFollowTheRuleAndNoOddAboveZeroReadsAsZero) {
    // Chances at positions 1 and 3 give rows for 2 and 4 stars, since the rank is the position
    // plus one. The zeros at positions 0 and 2 produce no row. 5000000 of 10000000 is 50%.
    AddDraft({cardIDs[0]}, {0, 5000000, 0, 5000000});
    engine::Ref<ShopProbInfoBoxUI> box = ShopProbInfoBoxUI::Open(Goods(30, kTestDraftItem));
    ASSERT_TRUE(box);
    std::vector<std::string> rows;
    for (const auto& row : Rows<ShopProbInfoItemUI>(box->unit_Scroll))
        rows.push_back(row->txt_GoodsName->text.value() + " " + row->txt_ProbValue->text.value());
    EXPECT_EQ(rows, (std::vector<std::string>{"2-star card 50%", "4-star card 50%"}));

    struct Odd {
        int prob;
        const char* text;
    };
    // 100000 units make 1%, so one unit is 0.00001% and five decimals are enough for an exact
    // text. Trailing zeros are dropped (1250000 reads "12.5%"), and nothing is rounded: 99999
    // stays "0.99999%" and does not become "1%".
    for (const Odd& odd : {Odd{0, "0%"}, Odd{1, "0.00001%"}, Odd{99999, "0.99999%"}, Odd{100000, "1%"},
                           Odd{1250000, "12.5%"}, Odd{4499999, "44.99999%"}, Odd{10000000, "100%"}})
        EXPECT_EQ(ShopProbInfoItemUI::ProbText(odd.prob), odd.text) << odd.prob;

    // An item box: items by name, cards by rank, year and name, "--" for a card without a row,
    // entries of chance 0 left out.
    RuleItemData& rule = RuleItemTBL::Inst().dicData[kTestBoxRule];
    rule.TID = kTestBoxRule;
    // The fields are the kind (1 for an item, 2 for a card), the id, the count and the chance. The
    // chances add up to only 100005, so the expected texts also show that each is read against the
    // fixed scale and not as a share of the sum: 60000 is 0.6%, 40000 is 0.4% and 5 is 0.00005%.
    rule.lstItemProb = {{1, kGold, 100, 60000}, {2, cardIDs[3], 1, 40000}, {2, 9999999, 1, 5}, {1, kXpS, 1, 0}};
    AddItem(kTestBoxItem, ItemEffectType::RandomBox_Item, kTestBoxRule);
    box = ShopProbInfoBoxUI::Open(Goods(31, kTestBoxItem));
    rows.clear();
    for (const auto& row : Rows<ShopProbInfoItemUI>(box->unit_Scroll))
        rows.push_back(row->txt_GoodsName->text.value() + " " + row->txt_ProbValue->text.value());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Gold 0.6%");
    EXPECT_EQ(rows[1], Manage::Utility::GetPlayerRankYearNameText(cardIDs[3]) + " 0.4%");
    EXPECT_EQ(rows[2], "-- 0.00005%");

    // A money box: one row per range; a package lists nothing; an unknown item keeps the list.
    box = ShopProbInfoBoxUI::Open(Goods(32, kBoxGold));
    rows.clear();
    for (const auto& row : Rows<ShopProbInfoItemUI>(box->unit_Scroll))
        rows.push_back(row->txt_GoodsName->text.value() + " " + row->txt_ProbValue->text.value());
    EXPECT_EQ(rows, (std::vector<std::string>{"1000 to 2999 60%", "3000 to 9999 30%", "10000 to 50000 10%"}));
    // This has to come before the package. The three rows of the money box are still listed, so an
    // unknown item that cleared the list would be noticed; after the package the list is empty and
    // there would be nothing left to keep.
    box->Apply(Goods(33, 99999));
    EXPECT_EQ(Rows<ShopProbInfoItemUI>(box->unit_Scroll).size(), 3u);
    box->Apply(Goods(34, kPackageRookie));
    EXPECT_TRUE(Rows<ShopProbInfoItemUI>(box->unit_Scroll).empty());
}

TEST_F(ShopBoxTest, TheProbabilityButtonOpensTheOddsOverThePurchaseBox) {
    ShopPurchaseBoxUI::Open(Goods(40, kBoxTraining));
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("ShopPurchaseBoxUI(Clone)/Content/go_ProbGroup/btn_Probability"));
    ASSERT_TRUE(ShopProbInfoBoxUI::IsActive());
    EXPECT_TRUE(ShopPurchaseBoxUI::IsActive());
    engine::Ref<ShopProbInfoBoxUI> odds = MainUI::GetUI<ShopProbInfoBoxUI>(UI::ShopProbInfoBoxUI);
    // Four odds rows, the same number as the content rows that the purchase box shows for this
    // item in the first test.
    EXPECT_EQ(Rows<ShopProbInfoItemUI>(odds->unit_Scroll).size(), 4u);
    // The back key closes the front box first.
    EXPECT_TRUE(AppMaster::OnBack());
    EXPECT_FALSE(ShopProbInfoBoxUI::IsActive());
    EXPECT_TRUE(ShopPurchaseBoxUI::IsActive());
}

// ---- text result box

TEST_F(ShopBoxTest, TheResultTextListsCardsThenItemsThenMoneyALine) {
    // expected is a function, so the text is built when the case is compared. The first case needs
    // that form to read the names from the very cards in its package.
    struct Case {
        const char* what;
        std::shared_ptr<Net::RewardPackageList> package;
        std::function<std::string()> expected;
    };
    // Kept in a variable of its own because the first case's lambda captures it by reference. It
    // must outlive the loop that calls the lambda.
    auto cards = Package(2, 1, 1500, 50, 3);
    const std::vector<Case> cases = {
        {"everything", cards,
         [&] {
             return Manage::Utility::GetShopBuyPlayerName(cards->getPlayers.cards[0]) + "\n" +
                    Manage::Utility::GetShopBuyPlayerName(cards->getPlayers.cards[1]) + "\n" + ItemName(kXpM) +
                    " x1\n1,500 Gold\n50 Rubies\n3 Golden Balls";
         }},
        {"cash only", Package(0, 0, 0, 50), [] { return std::string("50 Rubies"); }},
        {"golden balls only", Package(0, 0, 0, 0, 1200), [] { return std::string("1,200 Golden Balls"); }},
        {"nothing", Package(0, 0), [] { return std::string(); }},
    };
    for (const Case& c : cases) {
        engine::Ref<ShopBuyResultBoxUI> box = ShopBuyResultBoxUI::Open(c.package);
        ASSERT_TRUE(box) << c.what;
        // An amount of zero gets no line, so a package with only cash is a single line without a
        // break, and an empty package gives an empty text. Gold comes before rubies here, whereas
        // the opening effect deals cash before gold.
        EXPECT_EQ(box->txt_TempResult->text, c.expected()) << c.what;
    }
}

// ---- opening effect

TEST_F(ShopBoxTest, TheEffectDealsCardsThenItemsThenCashGoldAndGoldenBalls) {
    // Two cards, one item and three kinds of money make six rewards, because each non-zero amount
    // is one reward whatever its size. The amounts 700, 30 and 4 differ so that each can be
    // recognised in the display.
    auto package = Package(2, 1, 700, 30, 4);
    const std::vector<Reward> order = ShopOpenEffectBoxUI::GetRewardList(*package);
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[0].card, package->getPlayers.cards[0]);
    EXPECT_EQ(order[1].card, package->getPlayers.cards[1]);
    EXPECT_EQ(order[2].itemTID, kXpM);
    EXPECT_EQ(order[3].itemTID, ItemTBL::cashTID());
    EXPECT_EQ(order[3].count, 30);
    EXPECT_EQ(order[4].itemTID, ItemTBL::goldTID());
    EXPECT_EQ(order[5].itemTID, ItemTBL::goldenBallTID());

    // Bought from an entry the store lists as a package: the opening page first.
    ShopManager::Inst().AddGoods(3, Goods(301, kPackageRookie));
    package->shopUID = 301;
    // The effect finds the bought item through the package's shopUID, so the entry 301 has to be
    // in the store before Open. Its item is a package, and that leads to the opening page.
    engine::Ref<ShopOpenEffectBoxUI> effect = ShopOpenEffectBoxUI::Open(package);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->currState, State::OpenShopItem);
    EXPECT_EQ(effect->txt_ItemCount->text, "6");
    EXPECT_TRUE(Active(effect->go_ShowAllBtn));
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("ShopOpenEffectBoxUI(Clone)/go_OpenShopItem/btn_ItemOpen"));
    std::vector<std::string> shown, remaining;
    // State and texts are read before the tap, so round i describes reward i. The remaining count
    // already leaves out the reward on display, hence 5 for the first of six and 0 for the last.
    // The sixth tap finds nothing more to deal and moves on to the grid.
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(effect->currState, State::ShowItemEach);
        EXPECT_TRUE(Active(effect->go_ShowItemEach));
        EXPECT_TRUE(Active(effect->go_SkipBtn));
        shown.push_back(Shown(effect->uiShowItemInfo));
        remaining.push_back(effect->txt_RemainCount->text);
        ASSERT_TRUE(engine::UiProbe::Tap("ShopOpenEffectBoxUI(Clone)/go_ShowItemEach/btn_ShowNextItem"));
    }
    EXPECT_EQ(shown[0], "card 1000");
    EXPECT_EQ(shown[1], "card 1001");
    EXPECT_TRUE(Contains(shown[2], ItemName(kXpM))) << shown[2];
    EXPECT_TRUE(Contains(shown[3], "30")) << shown[3];
    EXPECT_TRUE(Contains(shown[4], "700")) << shown[4];
    EXPECT_TRUE(Contains(shown[5], "4")) << shown[5];
    EXPECT_EQ(remaining, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    // After the last reward: the grid, all six in the same order.
    EXPECT_EQ(effect->currState, State::FinalResult);
    EXPECT_TRUE(Active(effect->go_FinalResult));
    EXPECT_FALSE(Active(effect->go_ShowItemEach));
    EXPECT_EQ(Filled(effect->uiItemListInfo), 6);
    EXPECT_EQ(Shown(effect->uiItemListInfo[0]), "card 1000");
    EXPECT_TRUE(Active(effect->go_GridLower));
    EXPECT_TRUE(Active(effect->go_TouchScreenBtn));
    EXPECT_FALSE(Active(effect->go_NextBtn));
    ASSERT_TRUE(engine::UiProbe::Tap("ShopOpenEffectBoxUI(Clone)/go_FinalResult/go_TouchScreenBtn"));
    EXPECT_FALSE(ShopOpenEffectBoxUI::IsActive());
}

// Pages are the total divided by ten, rounded up, but at least one: 11 rewards give 2 pages with 1
// on the last, 300 give 30 full ones, and none still gives one empty page. lowerOnLast is true
// once the last page holds more than five, so 5 leaves the lower half hidden and 7 shows it.
TEST_F(ShopBoxTest, TheGridShowsTenAPageForAnyNumberOfRewards) {
    struct Case {
        int cards, items;
        int pages;
        int lastPage;
        bool lowerOnLast;
    };
    const Case cases[] = {
        {0, 0, 1, 0, false}, {3, 2, 1, 5, false}, {4, 3, 1, 7, true}, {6, 4, 1, 10, true},
        {6, 5, 2, 1, false}, {200, 55, 26, 5, false},
        // Past what an 8-bit counter holds: every reward is still dealt and paged.
        {255, 45, 30, 10, true},
    };
    for (const Case& c : cases) {
        const int total = c.cards + c.items;
        SCOPED_TRACE(total);
        engine::Ref<ShopOpenEffectBoxUI> effect = ShopOpenEffectBoxUI::Open(Package(c.cards, c.items));
        ASSERT_TRUE(effect);
        effect->OnClick_ShowAll();
        EXPECT_EQ(effect->totalItemCount, total);
        EXPECT_EQ(effect->totalPage, c.pages);
        // Entries combine page and displayed text. The slots filled over the pages add up to the
        // total, so the set reaches that size only if no reward is repeated within a page.
        std::set<std::string> dealt;
        for (int page = 1; page <= c.pages; ++page) {
            // Fatal, because a page that did not turn would make the remaining checks of this case
            // compare the wrong contents.
            ASSERT_EQ(effect->currPage, page);
            const bool last = page == c.pages;
            EXPECT_EQ(Active(effect->go_NextBtn), !last);
            EXPECT_EQ(Active(effect->go_TouchScreenBtn), last);
            const int filled = Filled(effect->uiItemListInfo);
            EXPECT_EQ(filled, last ? c.lastPage : 10);
            for (int i = 0; i < filled; ++i) dealt.insert(std::to_string(page) + ":" + Shown(effect->uiItemListInfo[static_cast<size_t>(i)]));
            if (last) {
                EXPECT_EQ(Active(effect->go_GridLower), c.lowerOnLast);
            }
            // Also called on the last page, where it must leave currPage unchanged. The check
            // after the loop relies on this extra call.
            effect->OnClick_NextGroup();
        }
        EXPECT_EQ(static_cast<int>(dealt.size()), total);
        // No page past the last.
        EXPECT_EQ(effect->currPage, c.pages);
    }
    // Seven rewards fill slots 0 to 6.
    engine::Ref<ShopOpenEffectBoxUI> effect = ShopOpenEffectBoxUI::Open(Package(7, 0));
    effect->OnClick_ShowAll();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Active(effect->uiItemListInfo[static_cast<size_t>(i)].go_MainInfo), i < 7) << i;
}

TEST_F(ShopBoxTest, TheFirstPageFollowsTheBoughtItem) {
    ShopManager& shop = ShopManager::Inst();
    // The first argument is the store group and the uid inside Goods is what the packages below
    // refer to. Entry 404 names an item without a table row, and 777 is left out on purpose.
    shop.AddGoods(2, Goods(201, kDraftNormal));
    shop.AddGoods(4, Goods(403, kXpM));
    shop.AddGoods(4, Goods(404, 99999));
    struct Case {
        const char* what;
        std::shared_ptr<Net::RewardPackageList> package;
        State first;
    };
    // For a Shop purchase the uid leads to a store entry and from there to the item. For User_Item
    // and Free_Item the same field holds the item id itself, here kPackageRookie and kGold. The
    // two lookup failures differ: a missing entry goes straight to the rewards, a missing item row
    // starts at the opening page. With no rewards, the grid comes first even though the item is
    // known.
    const Case cases[] = {
        {"a draw", Package(5, 0, 0, 0, 0, 201), State::OpenShopItem},
        {"an item", Package(0, 1, 0, 0, 0, 403), State::ShowItemEach},
        {"an entry the store no longer lists", Package(0, 2, 0, 0, 0, 777), State::ShowItemEach},
        {"an entry whose item has no row", Package(0, 2, 0, 0, 0, 404), State::OpenShopItem},
        {"an offer of the to-do list: a package", Package(0, 2, 0, 0, 0, kPackageRookie, ShopBuyType::User_Item),
         State::OpenShopItem},
        {"the free gift: gold", Package(0, 0, 500, 0, 0, kGold, ShopBuyType::Free_Item), State::ShowItemEach},
        {"nothing bought with an item", Package(0, 0, 0, 0, 0, 403), State::FinalResult},
    };
    for (const Case& c : cases) {
        engine::Ref<ShopOpenEffectBoxUI> effect = ShopOpenEffectBoxUI::Open(c.package);
        ASSERT_TRUE(effect) << c.what;
        EXPECT_EQ(effect->currState, c.first) << c.what;
        // Exactly one of the three page roots may be active. The effect is opened anew over the
        // previous case, so a root left on from there would fail here.
        EXPECT_EQ(Active(effect->go_OpenShopItem), c.first == State::OpenShopItem) << c.what;
        EXPECT_EQ(Active(effect->go_ShowItemEach), c.first == State::ShowItemEach) << c.what;
        EXPECT_EQ(Active(effect->go_FinalResult), c.first == State::FinalResult) << c.what;
    }
    // Looks at the effect as the last case left it. That case has no rewards, so slots filled by
    // earlier cases would show up here.
    EXPECT_EQ(Filled(MainUI::GetUI<ShopOpenEffectBoxUI>(UI::ShopOpenEffectBoxUI)->uiItemListInfo), 0);

    // A draw of five: the opening page counts 5; opening leaves 4 to come.
    engine::Ref<ShopOpenEffectBoxUI> effect = ShopOpenEffectBoxUI::Open(Package(5, 0, 0, 0, 0, 201));
    EXPECT_EQ(effect->txt_ItemCount->text, "5");
    EXPECT_TRUE(Active(effect->go_ShowAllBtn));
    effect->OnClick_ItemOpen();
    EXPECT_EQ(effect->txt_RemainCount->text, "4");
    EXPECT_TRUE(Active(effect->go_RemainItemInfo));
    // Skip goes to the grid.
    effect->OnClick_ShowAll();
    EXPECT_EQ(effect->currState, State::FinalResult);
    // Skipping gathers the whole draw in the grid, including the card that had already been shown.
    EXPECT_EQ(Filled(effect->uiItemListInfo), 5);

    // One item of a non-draw purchase: no count left, no skip; the next touch closes.
    effect = ShopOpenEffectBoxUI::Open(Package(0, 1, 0, 0, 0, 403));
    EXPECT_FALSE(Active(effect->go_RemainItemInfo));
    EXPECT_FALSE(Active(effect->go_SkipBtn));
    EXPECT_TRUE(Contains(Shown(effect->uiShowItemInfo), ItemName(kXpM)));
    // With a single reward the grid would only repeat it, so the effect closes here and does not
    // go to FinalResult.
    effect->OnClick_ShowNextItem();
    EXPECT_FALSE(ShopOpenEffectBoxUI::IsActive());
}

// ---- golden-ball effect

class GoldenBallEffectTest : public ShopBoxTest {
protected:
    // Gold, cards and items of a box opening; the box item is the bronze reward box.
    std::shared_ptr<Net::RewardPackageList> Box(int64_t gold, int cards, int items) const {
        // Box takes the gold first, but Package takes cards and items first. The values are
        // reordered here, and as they are all integers, a swap would compile without complaint.
        auto rewards = Package(cards, items, gold);
        rewards->itemTID = kGoldenBallBox;
        return rewards;
    }
    // Keeps the position of each slot, where Filled() only counts. Comparing the whole vector also
    // catches a gap between filled slots.
    static std::vector<bool> Visible(const std::vector<ShopOpenEffectBoxUI::ItemListInfoUI>& slots) {
        std::vector<bool> visible;
        for (const auto& slot : slots) visible.push_back(Active(slot.go_MainInfo));
        return visible;
    }
};

TEST_F(GoldenBallEffectTest, FourPagesFromTheBoxToTheBaseAndBonusGrids) {
    // Tier, points and bars on the experience page come from the account, so the points are set
    // before the effect opens. They stand for the total after the gain: 150 with 40 gained means
    // 110 before.
    UserInfo::Inst().account->SetPoint(150);
    engine::Ref<GoldenBallOpenEffectBoxUI> effect = GoldenBallOpenEffectBoxUI::Open(Box(500, 2, 3), 40);
    ASSERT_TRUE(effect);
    ASSERT_TRUE(GoldenBallOpenEffectBoxUI::IsActive());
    // The box: base rewards (gold and two cards) plus one.
    EXPECT_EQ(effect->currState, GBState::OpenShopItem);
    EXPECT_TRUE(Active(effect->go_OpenShopItem));
    // Gold and two cards are three base rewards, and one more makes 4, the same as the number of
    // slots filled in the base grid at the end, where the experience takes the first. The three
    // bonus items are not counted here.
    EXPECT_EQ(effect->txt_ItemCount->text, "4");
    EXPECT_TRUE(Contains(effect->unit_ItemInfo->txtName->text, ItemName(kGoldenBallBox)));
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(engine::UiProbe::Tap("GoldenBallOpenEffectBoxUI(Clone)/go_OpenShopItem/btn_ItemOpen"));

    // The experience: 40 gained, 3 base rewards to come, the tier at 150 points.
    EXPECT_EQ(effect->currState, GBState::ExpResult);
    EXPECT_TRUE(Active(effect->go_ExpResultInfo));
    EXPECT_FALSE(Active(effect->go_OpenShopItem));
    EXPECT_TRUE(Contains(effect->unit_TierIconInfo->txtName->text, "40")) << effect->unit_TierIconInfo->txtName->text;
    EXPECT_EQ(effect->txt_RemainCountAll->text, "3");
    const UserTierData* tier = UserTierTBL::GetData(150);
    ASSERT_TRUE(tier);
    // Both texts are relative to the current tier: the points gained inside it, over the number of
    // points that the tier spans, and not the account's total of 150.
    EXPECT_EQ(effect->txt_MaxPoint->text, "/ " + std::to_string(tier->pointNeedNextTier));
    EXPECT_EQ(effect->txt_Point->text, std::to_string(UserInfo::Inst().accountExpByTierSection()));
    EXPECT_EQ(effect->txt_TierLevel->text, std::to_string(tier->userTierLevel));
    ASSERT_TRUE(engine::UiProbe::Tap("GoldenBallOpenEffectBoxUI(Clone)/go_ExpResultInfo/btn_NextStep"));

    // One by one: gold, card, card, item, item, item.
    std::vector<std::string> shown, remaining;
    std::vector<bool> bonus;
    // The counter runs per group. Gold leaves 2 base rewards and the first card leaves 1. On the
    // last base card no base reward is left, so the counter changes to the 3 bonus items still to
    // come and the bonus title appears already there. The items then count 2, 1, 0.
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(effect->currState, GBState::ShowItemEach);
        shown.push_back(Shown(effect->uiShowItemInfo));
        remaining.push_back(effect->txt_RemainCount->text);
        bonus.push_back(Active(effect->go_BonusTitle));
        EXPECT_TRUE(Active(effect->go_SkipBtn));
        ASSERT_TRUE(engine::UiProbe::Tap("GoldenBallOpenEffectBoxUI(Clone)/go_ShowItemEach/btn_ShowNextItem"));
    }
    EXPECT_TRUE(Contains(shown[0], "500")) << shown[0];
    EXPECT_EQ(shown[1], "card 1000");
    EXPECT_EQ(shown[2], "card 1001");
    for (int i = 3; i < 6; ++i) EXPECT_TRUE(Contains(shown[static_cast<size_t>(i)], ItemName(kXpM))) << shown[static_cast<size_t>(i)];
    EXPECT_EQ(remaining, (std::vector<std::string>{"2", "1", "3", "2", "1", "0"}));
    EXPECT_EQ(bonus, (std::vector<bool>{false, false, true, true, true, true}));

    // The grids: experience, gold and the cards; the three items.
    EXPECT_EQ(effect->currState, GBState::FinalResult);
    EXPECT_TRUE(Active(effect->go_FinalResult));
    // Four base slots (experience, gold, two cards) and three bonus slots are expected, filled
    // from the front, with the rest of the ten in each grid hidden.
    std::vector<bool> base(10, false), items(10, false);
    for (int i = 0; i < 4; ++i) base[static_cast<size_t>(i)] = true;
    for (int i = 0; i < 3; ++i) items[static_cast<size_t>(i)] = true;
    EXPECT_EQ(Visible(effect->uiBaseRewardInfo), base);
    EXPECT_EQ(Visible(effect->uiBonusRewardInfo), items);
    EXPECT_TRUE(Contains(Shown(effect->uiBaseRewardInfo[0]), "40"));
    EXPECT_TRUE(Contains(Shown(effect->uiBaseRewardInfo[1]), "500"));
    EXPECT_EQ(Shown(effect->uiBaseRewardInfo[2]), "card 1000");
    EXPECT_TRUE(Active(effect->go_GridBonusRewards));
    EXPECT_TRUE(Active(effect->go_FinalBonusTitle));
    EXPECT_TRUE(Active(effect->go_TouchScreenBtn));
    ASSERT_TRUE(engine::UiProbe::Tap("GoldenBallOpenEffectBoxUI(Clone)/go_FinalResult/go_TouchScreenBtn"));
    EXPECT_FALSE(GoldenBallOpenEffectBoxUI::IsActive());
}

TEST_F(GoldenBallEffectTest, BoxesWithoutGoldItemsOrMoreThanOneRewardAndTheTierBars) {
    UserInfo::Inst().account->SetPoint(150);
    // No gold: the base group is the cards; the opening page counts them plus one.
    engine::Ref<GoldenBallOpenEffectBoxUI> effect = GoldenBallOpenEffectBoxUI::Open(Box(0, 2, 1), 10);
    // Two cards plus one. The bonus item is left out, and the absent gold takes no place in the
    // count.
    EXPECT_EQ(effect->txt_ItemCount->text, "3");
    // No items: no bonus title one by one, no bonus grid.
    effect = GoldenBallOpenEffectBoxUI::Open(Box(300, 2, 0), 10);
    effect->OnClick_ItemOpen();
    effect->OnClick_NextStep();
    // Gold and two cards take three touches. With no bonus group to announce, the title stays
    // hidden even on the last card, where the test above sees it appear.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Active(effect->go_BonusTitle)) << i;
        effect->OnClick_ShowNextItem();
    }
    EXPECT_EQ(effect->currState, GBState::FinalResult);
    EXPECT_FALSE(Active(effect->go_GridBonusRewards));
    EXPECT_FALSE(Active(effect->go_FinalBonusTitle));
    // Show all from the box goes straight to the grids.
    effect = GoldenBallOpenEffectBoxUI::Open(Box(300, 1, 1), 10);
    effect->OnClick_ShowAll();
    EXPECT_EQ(effect->currState, GBState::FinalResult);
    // A single reward: one touch closes.
    effect = GoldenBallOpenEffectBoxUI::Open(Box(300, 0, 0), 0);
    effect->OnClick_ItemOpen();
    effect->OnClick_NextStep();
    EXPECT_FALSE(Active(effect->go_RemainItemInfo));
    EXPECT_FALSE(Active(effect->go_SkipBtn));
    effect->OnClick_ShowNextItem();
    EXPECT_FALSE(GoldenBallOpenEffectBoxUI::IsActive());

    // The bars: progress before and after within one tier; experience that crossed into the tier
    // starts the earlier bar at 0.
    const UserTierData* tier = UserTierTBL::GetData(150);
    ASSERT_TRUE(tier);
    // The total at which the tier ends minus the points it spans gives the total at which it
    // starts. Taking it from the table keeps the cases below valid if the tier's limits change, as
    // long as it spans more than 60 points.
    const int64_t start = tier->pointRequiredForNextTier - tier->pointNeedNextTier;
    struct Case {
        int64_t after;
        int32_t gained;
        float prev;
    };
    // In the first case the total before the gain is start + 40, in the same tier, so the earlier
    // bar shows the rate at that point. In the second it is start - 20, which belongs to the tier
    // below. Its rate there would mean nothing on this tier's bar, so 0 is expected.
    for (const Case& c : {Case{start + 60, 20, Manage::Utility::GetUserTierExpRate(start + 40)}, Case{start + 10, 30, 0.0f}}) {
        UserInfo::Inst().account->SetPoint(c.after);
        effect = GoldenBallOpenEffectBoxUI::Open(Box(100, 0, 0), c.gained);
        // Moves on to the experience page, where both bars are read. The points were set before
        // Open, so the current bar reflects the total after the gain.
        effect->OnClick_ItemOpen();
        EXPECT_FLOAT_EQ(effect->sliderUI_Prev->value(), c.prev) << c.after;
        EXPECT_FLOAT_EQ(effect->sliderUI_Curr->value(), Manage::Utility::GetUserTierExpRate(c.after)) << c.after;
    }
}

// ---- back key

TEST_F(ShopBoxTest, TheBackKeyAndTheCloseButtonsCloseEveryBoxAndEffect) {
    // An empty closeButton marks the two effects, for which only the back key is tried.
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> isActive;
        std::string closeButton;
    };
    // The lambdas capture this because Package() builds its cards from the fixture's cardIDs.
    // Opening is wrapped in a function since the boxes with a button are opened twice, once for
    // each way of closing.
    const Case cases[] = {
        {"purchase box", [this] { ShopPurchaseBoxUI::Open(Goods(1, kDraftNormal)); }, ShopPurchaseBoxUI::IsActive,
         "ShopPurchaseBoxUI(Clone)/Content/btn_Close"},
        {"probability box", [this] { ShopProbInfoBoxUI::Open(Goods(1, kDraftNormal)); }, ShopProbInfoBoxUI::IsActive,
         "ShopProbInfoBoxUI(Clone)/Content/btn_Close"},
        {"result box", [this] { ShopBuyResultBoxUI::Open(Package(1, 1)); }, ShopBuyResultBoxUI::IsActive,
         "ShopBuyResultBoxUI(Clone)/Content/btn_Ok"},
        {"opening effect", [this] { ShopOpenEffectBoxUI::Open(Package(3, 3)); }, ShopOpenEffectBoxUI::IsActive, ""},
        {"golden-ball effect", [this] { GoldenBallOpenEffectBoxUI::Open(Package(1, 1, 100), 5); },
         GoldenBallOpenEffectBoxUI::IsActive, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        engine::Engine::RunFrames(1);
        ASSERT_TRUE(c.isActive());
        // The result of OnBack shows that the key was handled, and the next check that it reached
        // this box. As each case leaves its box closed, the key can't be taken by one from an
        // earlier case.
        EXPECT_TRUE(AppMaster::OnBack());
        EXPECT_FALSE(c.isActive());
        if (c.closeButton.empty()) continue;
        c.open();
        engine::Engine::RunFrames(1);
        ASSERT_TRUE(engine::UiProbe::Tap(c.closeButton));
        EXPECT_FALSE(c.isActive());
    }
}

} // namespace
