// The shop's goods list: category blocks and the pairing of small entries, the tab bar and the
// list following each other, what a cell shows of its entry, the refresh after a purchase, and
// entries the list leaves out.
#include "app/AppSound.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/testing/UiProbe.h"
#include "model/Utility.h"
#include "scenes/tests/ShopSceneFixture.h"
#include "ui/MainUI.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using namespace shop_test;
using Size = ShopSlotSizeType;
using Category = ShopCategoryType;

// Runs the real shop scene against a known set of goods and reads the result back from its live
// objects. Most tests go through Show, which fills ShopManager directly and applies it to the
// page; the others feed a server answer to the registered handler, so that reading and refreshing
// are covered as well. Places turns the list's content into strings that can be compared whole,
// and CellOf finds the one cell a test looks into. ShopManager, GameSetting::Language and the wall
// clock are reached statically, so a test sets them before the step that reads them.
class ShopListTest : public ShopFixture {
protected:
    // Remaining times are read on the wall clock: it moves only when a test moves it.
    void SetUp() override {
        ShopFixture::SetUp();
        // Pinned after the base setup and released before the base teardown, so the pin covers
        // just the test's own part.
        engine::Clock::PinWall(true);
    }
    void TearDown() override {
        engine::Clock::PinWall(false);
        ShopFixture::TearDown();
    }
    // The shop opened (its list request left unanswered), then the store as given, applied to
    // the shown page.
    engine::Ref<ShopMainUI> Show(const std::vector<std::shared_ptr<GoodsData>>& goods) {
        // Opened on the first call only. A table of cases therefore runs in one scene, and each
        // later case rebuilds the list over the cells of the case before.
        if (!Page()) OpenShop();
        // Store clears ShopManager first, so entries of an earlier call never mix with these.
        Store(goods);
        engine::Ref<ShopMainUI> page = Page();
        if (page) {
            page->SetActive(true);
            page->Apply();
        }
        // Empty when the shop did not come up within OpenShop's frame limit.
        return page;
    }
    // Expected offsets are sums of these widths, so no test depends on a cell size in pixels.
    static float BlockWidth(const engine::Ref<ShopListGroupItemUI>& block) {
        return engine::Ref<engine::RectTransform>::Cast(block->gameObject()->transform())->sizeDelta().x;
    }
    // The content's horizontal offset from its start.
    static float Offset() { return Content()->anchoredPosition().x; }
    // One flag per tab in stored order. The flag of a category is at its value minus one: Special,
    // 1, is flag 0 and Money, 5, is flag 4. Comparing the whole vector also catches a second tab
    // left lit.
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& tab : Page()->uiCategoryTab->uiCategoryTab) marks.push_back(Shown(tab.go_ActiveBtn));
        return marks;
    }
};

TEST_F(ShopListTest, EntriesTakeFullCellsOrPairsInStoredOrder) {
    // Entry uids are the index plus one, so the numbers in places are positions in sizes.
    struct Case {
        const char* what;
        std::vector<Size> sizes;
        const char* places;
    };
    // In the first case 2 opens a pair and 3 fills it; 4 opens another, which the large 5 ends
    // with one half empty. A small entry thus pairs only with the small one stored right after it,
    // and stored order is never changed to fill a gap.
    const Case cases[] = {
        {"large, three small, large", {Size::Large, Size::Small, Size::Small, Size::Small, Size::Large},
         "Special: 1 (2+3) (4) 5"},
        {"a small entry alone at the end", {Size::Large, Size::Small}, "Special: 1 (2)"},
        {"never paired across a large one", {Size::Small, Size::Large, Size::Small}, "Special: (1) 2 (3)"},
        {"no size counts as large", {Size::None, Size::Small, Size::Small}, "Special: 1 (2+3)"},
        {"four small", {Size::Small, Size::Small, Size::Small, Size::Small}, "Special: (1+2) (3+4)"},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<GoodsData>> goods;
        for (size_t i = 0; i < c.sizes.size(); ++i)
            goods.push_back(Goods(static_cast<int>(i) + 1, Category::Special, kDraft, c.sizes[i]));
        ASSERT_TRUE(Show(goods)) << c.what;
        EXPECT_EQ(Places(), std::vector<std::string>{c.places}) << c.what;
    }
    // A rebuild takes the cells back: the same list again shows the same places, nothing more.
    Page()->Apply();
    // The store still holds the last case of the table, four small entries. Adding a case after it
    // changes this expectation too.
    EXPECT_EQ(Places(), std::vector<std::string>{"Special: (1+2) (3+4)"});
}

TEST_F(ShopListTest, OneBlockPerCategoryWithGoodsInCategoryOrderAndTheNoticeLastInKoreanOnly) {
    struct Case {
        int language;
        bool notice;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, false}};
    for (const Case& c : cases) {
        // Set before Show, because the notice is decided while the list is built.
        GameSetting::Language = c.language;
        Show({Goods(41, Category::Item), Goods(21, Category::PlayerDraft), Goods(51, Category::Money),
              Goods(42, Category::Item)});
        // The goods were stored Item, PlayerDraft, Money, Item: blocks come out in category order,
        // while 41 and 42 keep their stored order inside one block. Special and Package have no
        // goods and so no block.
        std::vector<std::string> expected = {"PlayerDraft: 21", "Item: 41 42", "Money: 51"};
        if (c.notice) expected.push_back("notice");
        EXPECT_EQ(Places(), expected) << c.language;
    }
    // An empty list answer empties the store: no block, only the Korean notice.
    GameSetting::Language = 0;
    // No Show or Apply follows: the answer itself has to empty the store and rebuild the page.
    Answer(kListAnswer, ListAnswer({}));
    EXPECT_TRUE(ShopManager::Inst().goodsList.empty());
    EXPECT_EQ(Places(), std::vector<std::string>{"notice"});
}

TEST_F(ShopListTest, ATabScrollsItsBlockToTheStartOfTheList) {
    // No draft and no money goods: their tabs go to the next block, or past every block.
    Show({Goods(11, Category::Special), Goods(12, Category::Special), Goods(31, Category::Package),
          Goods(41, Category::Item), Goods(42, Category::Item)});
    const std::vector<engine::Ref<ShopListGroupItemUI>> blocks = Blocks();
    // The widths below index three blocks, so the test stops here if the count differs.
    ASSERT_EQ(blocks.size(), 3u);
    const float special = BlockWidth(blocks[0]), package = BlockWidth(blocks[1]), item = BlockWidth(blocks[2]);
    // Also guards the table below: if every width were zero, each offset would match without any
    // scrolling.
    EXPECT_GT(special, package) << "two cells are wider than one";
    struct Case {
        Category tab;
        float offset;
    };
    // Offsets are negative because the content moves left under the view. With widths of 200, 100
    // and 200, Package would sit at -200, Item at -300 and Money, which has no block or any after
    // it, at -500, past the whole content. PlayerDraft lands on Package, the next block present.
    const Case cases[] = {{Category::Package, -special},          {Category::Special, 0},
                          {Category::PlayerDraft, -special},      {Category::Item, -special - package},
                          {Category::Money, -special - package - item}};
    for (const Case& c : cases) {
        Page()->OnTabChange(c.tab);
        EXPECT_FLOAT_EQ(Offset(), c.offset) << engine::EnumName(c.tab);
        // The chosen category is kept even when it has no block, and its own tab lights up, not
        // that of the block scrolled to.
        EXPECT_EQ(Page()->curTab, c.tab);
        std::vector<bool> marks(5, false);
        marks[static_cast<size_t>(c.tab) - 1] = true;
        EXPECT_EQ(Marks(), marks) << engine::EnumName(c.tab);
    }
    // A new list keeps the category last chosen.
    Page()->Apply();
    // Money was the last case of the table, so the rebuilt list must return to the offset past all
    // blocks.
    EXPECT_FLOAT_EQ(Offset(), -special - package - item);
}

TEST_F(ShopListTest, TabPressesAndScrollsFollowEachOther) {
    Show({Goods(11, Category::Special), Goods(12, Category::Special), Goods(31, Category::Package),
          Goods(41, Category::Item), Goods(42, Category::Item), Goods(51, Category::Money)});
    engine::Engine::RunFrames(2);
    // The press below must be a change of tab, so the start has to be a different one.
    ASSERT_EQ(Page()->curTab, Category::Special);

    // A press of another tab scrolls there with the tab sound; the current tab does nothing.
    const int sounds = UIPlays(UIEffectSound::MenuSelect);
    // Tapped by its path, so the press goes through the input route. The number in the name is the
    // category's value, 4 for Item.
    ASSERT_TRUE(engine::UiProbe::Tap("ShopCategoryTabUI/tog_Category4"));
    EXPECT_EQ(Page()->curTab, Category::Item);
    EXPECT_EQ(UIPlays(UIEffectSound::MenuSelect) - sounds, 1);
    const float there = Offset();
    // The handler is called directly with the tab already current: the sound count stays at one
    // and the offset stays put.
    Page()->uiCategoryTab->OnClick_Toggle(static_cast<int>(Category::Item));
    EXPECT_EQ(UIPlays(UIEffectSound::MenuSelect) - sounds, 1);
    EXPECT_FLOAT_EQ(Offset(), there);

    // Scrolling so that the package block starts the view moves the highlight there, not the
    // list: the special block has passed the first third too, but the later block wins.
    const std::vector<engine::Ref<ShopListGroupItemUI>> blocks = Blocks();
    // Stopped first, since movement left over from the tab's scroll could carry the content away
    // from the position set next.
    List()->unit_ShopListScroll->scrollRect()->StopMovement();
    // The content is moved without any tab call, so a change of curTab can only come from the page
    // watching the scroll during the next frames.
    Content()->SetAnchoredPosition(engine::Vector2(-BlockWidth(blocks[0]), 0));
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Page()->curTab, Category::Package);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_FLOAT_EQ(Content()->anchoredPosition().x, -BlockWidth(blocks[0]));

    // A drag back to the start brings the special tab back.
    ASSERT_TRUE(engine::UiProbe::Drag("ShopListUI", engine::Vector2(1500, 0), 6));
    // Gives the list time to come to rest at its start after the drag before the tab is read.
    engine::Engine::RunFrames(60);
    EXPECT_EQ(Page()->curTab, Category::Special);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(ShopListTest, ACellShowsItsEntrysTagPriceLimitTimerAndFirstEvent) {
    // The defaults describe an unchanged entry from Goods, sold for 80 with a list price of 100,
    // so a case names only what differs from it.
    struct Shows {
        std::string tag = "";  // sprite, empty: hidden
        std::string price = "80";
        bool listPrice = true;
        std::string limit = "";  // empty: hidden
        std::string remain = ""; // empty: hidden
        // An empty string already means hidden, so a slot that is shown with no text is written as
        // "<blank>".
        std::string event = "";  // slot 0; empty: every slot hidden
        bool free = false;
    };
    struct Case {
        const char* what;
        std::function<void(GoodsData&)> set;
        Shows shows;
    };
    // The countdown starts when a case applies this to its entry, not when the table is built.
    auto timer = [](int seconds, bool on) {
        return [seconds, on](GoodsData& g) {
            g.isOnTimer = on;
            g.remainTimer.Active(seconds);
        };
    };
    // Remaining times show their two largest units: 108000 seconds are 1d 6h, and INT_MAX,
    // 2147483647, is 24855 days and 11647 seconds, hence 24855d 3h. The list price hides once it
    // equals the sale price, a bought count shows only with a limit above zero, and of several
    // events only the first is described.
    const Case cases[] = {
        {"a plain entry", [](GoodsData&) {}, {}},
        {"hot", [](GoodsData& g) { g.tag = ShopTag::Hot; }, {.tag = "tag_hot"}},
        {"best", [](GoodsData& g) { g.tag = ShopTag::Best; }, {.tag = "tag_best"}},
        {"sold at its list price", [](GoodsData& g) { g.buyOptions[0].priceDc = 100; },
         {.price = "100", .listPrice = false}},
        {"a thousand", [](GoodsData& g) { g.buyOptions[0].priceDc = 1500; g.buyOptions[0].priceOrg = 2000; },
         {.price = "1,500"}},
        {"no limit", [](GoodsData& g) { g.personalBuy = 3; }, {}},
        {"two of five bought", [](GoodsData& g) { g.personalLimit = 5; g.personalBuy = 2; }, {.limit = "Bought 2/5"}},
        {"30 hours left", timer(30 * 3600, true), {.remain = "1d 6h"}},
        {"90 minutes left", timer(90 * 60, true), {.remain = "1h 30m"}},
        {"time given, no timer", timer(3600, false), {}},
        {"a negative time", timer(-5, true), {}},
        {"the largest time", timer(INT_MAX, true), {.remain = "24855d 3h"}},
        {"sale then bonus", [](GoodsData& g) { g.lstEvent = {{ShopEvent::Sale, 30, 0}, {ShopEvent::Bonus, 2, 10}}; },
         {.event = "30% off"}},
        {"bonus", [](GoodsData& g) { g.lstEvent = {{ShopEvent::Bonus, 2, 10}}; }, {.event = "Bonus 2 (+10%)"}},
        {"limit", [](GoodsData& g) { g.lstEvent = {{ShopEvent::Limit, 3, 0}}; }, {.event = "Limited to 3"}},
        {"an event of no kind", [](GoodsData& g) { g.lstEvent = {{ShopEvent::None, 3, 0}}; }, {.event = "<blank>"}},
        {"free goods", [](GoodsData& g) { g.elementType = ShopElementType::Free_Item; }, {.free = true}},
    };
    // Each entry in a full cell and in a half; cells come back from their pools between cases.
    for (Size size : {Size::Large, Size::Small}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (size == Size::Small ? ", half cell" : ""));
            // A new entry for each case and size, so no change made by one case reaches the next.
            std::shared_ptr<GoodsData> goods = Goods(7, Category::Item, kBox, size);
            c.set(*goods);
            // The cell may have served the previous case, which is why every optional part is
            // checked for being hidden as well as for being shown.
            Show({goods});
            engine::Ref<ShopListItemUI> cell = CellOf(7);
            ASSERT_TRUE(cell);
            EXPECT_TRUE(Shown(cell->go_ShopInfo));
            // The expected name comes from the item table, so the check holds in whichever
            // language is set.
            EXPECT_EQ(TextOf(cell->unit_ItemInfo->txtName), Manage::Utility::GetItemData(kBox)->itemName());
            EXPECT_EQ(Shown(cell->img_TagIcon->gameObject()), !c.shows.tag.empty());
            if (!c.shows.tag.empty()) {
                EXPECT_EQ(cell->img_TagIcon->sprite->Name(), c.shows.tag);
            }
            const UnitS::ShopCost& cost = cell->unit_CostInfo->unit_CostInfo;
            EXPECT_EQ(TextOf(cost.txt_RealCostValue), c.shows.price);
            EXPECT_EQ(Shown(cost.go_OrgGroup), c.shows.listPrice);
            EXPECT_EQ(Shown(cell->txt_EventRemainCnt->gameObject()), !c.shows.limit.empty());
            if (!c.shows.limit.empty()) {
                EXPECT_EQ(TextOf(cell->txt_EventRemainCnt), c.shows.limit);
            }
            EXPECT_EQ(Shown(cell->go_RemainTime), !c.shows.remain.empty());
            // The flag has to agree with what is visible, as the countdown test also expects when
            // the time runs out.
            EXPECT_EQ(cell->isActiveRemainTime, !c.shows.remain.empty());
            if (!c.shows.remain.empty()) {
                EXPECT_EQ(TextOf(cell->txt_RemainTime), c.shows.remain);
            }
            // Slot 0 is read next, so an empty slot list must end the case here.
            ASSERT_FALSE(cell->go_EventInfo.empty());
            EXPECT_EQ(Shown(cell->go_EventInfo[0]), !c.shows.event.empty());
            if (!c.shows.event.empty()) {
                EXPECT_EQ(TextOf(cell->txt_EventDesc[0]), c.shows.event == "<blank>" ? "" : c.shows.event);
            }
            for (size_t slot = 1; slot < cell->go_EventInfo.size(); ++slot) EXPECT_FALSE(Shown(cell->go_EventInfo[slot]));
            EXPECT_EQ(Shown(cell->go_BtnFreeGroup), c.shows.free);
        }
    }
}

TEST_F(ShopListTest, ARemainingTimeCountsDownAndHidesOnTheFrameAfterItRunsOut) {
    std::shared_ptr<GoodsData> goods = Goods(7, Category::Item);
    goods->isOnTimer = true;
    goods->remainTimer.Active(90);
    Show({goods});
    engine::Ref<ShopListItemUI> cell = CellOf(7);
    ASSERT_TRUE(cell);
    EXPECT_EQ(TextOf(cell->txt_RemainTime), "1m 30s");
    // Only the clock moves and one frame runs, with no Apply: the cell has to redraw its own time.
    // 90 minus 45 leaves 45s.
    engine::Clock::SetNow(engine::Clock::Now().AddSeconds(45));
    engine::Engine::RunFrames(1);
    EXPECT_EQ(TextOf(cell->txt_RemainTime), "45s");
    EXPECT_TRUE(Shown(cell->go_RemainTime));
    // 95 of the 90 seconds have now passed, so the end was crossed between two frames and was
    // never seen as exactly zero.
    engine::Clock::SetNow(engine::Clock::Now().AddSeconds(50));
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(Shown(cell->go_RemainTime));
    EXPECT_FALSE(cell->isActiveRemainTime);
}

TEST_F(ShopListTest, ACellsButtonsOpenThePurchaseBoxOrOnlyLog) {
    Show({Goods(7, Category::Special)});
    engine::Engine::RunFrames(1);
    // Drops the screen calls recorded while the shop opened, so the count below belongs to the
    // tap.
    ScreenCalls::Reset();
    ASSERT_TRUE(engine::UiProbe::Tap("go_ShopInfo/btn_ShopBuy"));
    // The box is another screen: its least form records the entry, the real one opens.
    EXPECT_TRUE(ScreenCalls::Count("ShopPurchaseBoxUI.Open 7") == 1 || MainUI::IsActiveUI(UI::ShopPurchaseBoxUI));

    // Lines counts over the whole log, so it is cleared to leave only the line of this one call.
    engine::Log::Clear();
    CellOf(7)->OnClick_UseItem();
    EXPECT_EQ(Lines("OnClick_UseItem() is Cliecked...!!!"), 1);
}

TEST_F(ShopListTest, APurchaseAnswerShowsOnlyTheCellsOfItsEntryAgain) {
    GameSetting::Language = 0;
    OpenShop();
    // Category 3 holds two entries, so a neighbour in the same block can show whether a refresh
    // reaches too far.
    Answer(kListAnswer, ListAnswer({{301, 3}, {302, 3}, {401, 4}}));
    ASSERT_EQ(Places(), (std::vector<std::string>{"Package: 301 302", "Item: 401", "notice"}));
    // Changes in the store that only a refresh shows.
    ShopManager::Inst().GetGoodsData(302)->personalLimit = 3;
    ShopManager::Inst().GetGoodsData(302)->personalBuy = 1;
    // 301 changes in the store as well. Its limit text must stay hidden after the answer for 302,
    // which a rebuild of the whole list would not leave so.
    ShopManager::Inst().GetGoodsData(301)->personalLimit = 3;
    Wire bought;
    bought.u8(0).u8(0).i32(302).u8(1).i64(100).u8(0).u8(0).u8(0);
    ShopManager::Inst().purchasesAwaited = 1;  // the answer of a purchase sent
    Answer(kBuyAnswer, bought);
    // The expected text is built from the same string id with 1 bought of 3, rather than written
    // out in one language.
    EXPECT_EQ(TextOf(CellOf(302)->txt_EventRemainCnt), Manage::Utility::GetStringFormat(2300007, 1, 3));
    EXPECT_TRUE(Shown(CellOf(302)->txt_EventRemainCnt->gameObject()));
    EXPECT_FALSE(Shown(CellOf(301)->txt_EventRemainCnt->gameObject()));
    // The notice is a cell without goods data, so a refresh by uid has to pass over it and leave
    // its contents shown.
    EXPECT_FALSE(Notice()->goodsData);
    EXPECT_TRUE(Shown(Notice()->go_WithdrawalInfo));

    // A uid the store no longer has leaves the cells as they are.
    ShopManager::Inst().ClearGoods(3);
    // Category 3 is gone from the store but its cells still stand, so the lookup of 302 finds
    // nothing while a cell with that uid exists.
    Page()->RefreshGoods(302);
    EXPECT_TRUE(Shown(CellOf(302)->go_ShopInfo));
}

TEST_F(ShopListTest, EntriesTheListCannotShowAreLeftOutWithALine) {
    // Starts from a valid entry with uid 9 and spoils one thing, so the reason logged can only be
    // that one.
    auto bad = [](std::function<void(GoodsData&)> spoil, Category category = Category::Special) {
        std::shared_ptr<GoodsData> goods = Goods(9, category);
        spoil(*goods);
        return goods;
    };
    struct Case {
        const char* what;
        std::shared_ptr<GoodsData> entry;
        const char* reason;
        std::vector<std::string> places;
    };
    // A negative price in option 1 drops the entry although option 0 could still be bought. The
    // entry alone in Money leaves no empty Money block behind. For a repeated uid the entry listed
    // first stays, whether the second one is in the same category or a later one.
    const Case cases[] = {
        {"an unknown item", bad([](GoodsData& g) { g.itemTID = 999999; }), "unknown item 999999",
         {"Special: 1 2"}},
        {"a negative list price", bad([](GoodsData& g) { g.buyOptions[1] = {g.itemTID, 5, -100, 80, {}}; }),
         "option 1 has a negative price", {"Special: 1 2"}},
        {"a negative sale price", bad([](GoodsData& g) { g.buyOptions[0].priceDc = -1; }),
         "option 0 has a negative price", {"Special: 1 2"}},
        {"no option to buy", bad([](GoodsData& g) { g.buyOptions[0].itemCount = 0; }), "no option can be bought",
         {"Special: 1 2"}},
        {"no options at all", bad([](GoodsData& g) { g.buyOptions.clear(); }), "no option can be bought",
         {"Special: 1 2"}},
        {"a count below -1", bad([](GoodsData& g) { g.buyOptions[0].itemCount = -2; }), "option 0 gives -2 items",
         {"Special: 1 2"}},
        {"alone in its category", bad([](GoodsData& g) { g.itemTID = 0; }, Category::Money), "unknown item 0",
         {"Special: 1 2"}},
        {"a uid already listed", bad([](GoodsData& g) { g.shopUID = 1; }, Category::Item),
         "the shop uid is already another entry's", {"Special: 1 2"}},
        {"a uid twice in one category", bad([](GoodsData& g) { g.shopUID = 2; }),
         "the shop uid is already another entry's", {"Special: 1 2"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, since both counts below expect exactly one line.
        engine::Log::Clear();
        Show({Goods(1, Category::Special), Goods(2, Category::Special), c.entry});
        EXPECT_EQ(Places(), c.places) << c.what;
        // The text stops before the category's value, so one pattern serves cases from different
        // categories.
        EXPECT_EQ(Lines(std::string("[ShopListGroupItemUI] goods ") + std::to_string(c.entry->shopUID) + " of category "),
                  1)
            << c.what;
        EXPECT_EQ(Lines(c.reason), 1) << c.what;
    }
    // An option of -1 is bought as one: listed.
    std::shared_ptr<GoodsData> one = Goods(3, Category::Special);
    // Minus one is the only negative count accepted: 0 means the option is empty and -2 is refused
    // above.
    one->buyOptions[0].itemCount = -1;
    Show({one});
    EXPECT_EQ(Places(), std::vector<std::string>{"Special: 3"});
}

TEST_F(ShopListTest, AFullAnswerOf255EntriesFillsEveryBlock) {
    OpenShop();
    std::vector<WireGoods> goods;
    // 255 is the largest count the answer's single count byte can hold. The uids run from 1000 to
    // 1254 and the categories cycle through 1 to 5, giving each block 51 entries.
    for (int i = 0; i < 255; ++i) goods.push_back({1000 + i, 1 + i % 5, i % 2 ? kDraft : kExp});
    Answer(kListAnswer, ListAnswer(goods));
    const std::vector<engine::Ref<ShopListGroupItemUI>> blocks = Blocks();
    ASSERT_EQ(blocks.size(), 5u);
    size_t cells = 0;
    for (const auto& block : blocks) cells += block->lstLargeItem.size();
    // Only full cells are summed, so the total also shows that entries read from an answer take
    // full cells and none is dropped.
    EXPECT_EQ(cells, 255u);
    // The last entry of the answer: index 254 gives uid 1254 and category 5.
    ASSERT_TRUE(CellOf(1254));
    EXPECT_EQ(CellOf(1254)->goodsData, ShopManager::Inst().GetGoodsData(1254));
    Page()->OnTabChange(Category::Money);
    float before = 0;
    // Money is the fifth block, so its start lies after the widths of the first four.
    for (size_t i = 0; i < 4; ++i) before += BlockWidth(blocks[i]);
    EXPECT_FLOAT_EQ(Offset(), -before);
}

TEST_F(ShopListTest, AnAnswerTheReaderRefusesLeavesTheListAsItWas) {
    OpenShop();
    // A good answer comes first, so there is a list to lose. The expected places hold no notice,
    // so the language must not be 0 here.
    Answer(kListAnswer, ListAnswer({{11, 1}, {41, 4}}));
    const std::vector<std::string> before = Places();
    ASSERT_EQ(before, (std::vector<std::string>{"Special: 11", "Item: 41"}));
    Wire spoiled;
    spoiled.u8(0).u8(1);
    // The count of one matches and the entry is laid out in full; only its category, 6, lies past
    // Money, the last one at 5.
    PutGoods(spoiled, 12, 6, kDraft);
    ScreenCalls::Reset();
    Answer(kListAnswer, spoiled);
    EXPECT_EQ(Places(), before);
    // The store must be intact too, not just the cells: a reader that cleared it before checking
    // the entries would lose 41.
    EXPECT_TRUE(ShopManager::Inst().GetGoodsData(41));
    EXPECT_TRUE(ScreenCalls::All().empty());
}

} // namespace
