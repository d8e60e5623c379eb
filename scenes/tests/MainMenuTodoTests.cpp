// The main page's to-do list on the shipped tables: its rows in their fixed order with the
// special offers' and the recommended goods' caps, what each row kind shows, the free gift's box
// and request, the purchase box of the goods rows, the ranking-battle rows, the lineup's growth
// candidates, the count-downs and the back key over the gift's box.
#include "app/AppMaster.h"
#include "engine/testing/UiProbe.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/NetworkRecords.h"
#include "scenes/MainMenu/MainMenuToDoItemUI.h"
#include "scenes/MainMenu/MainMenuToDoListItemUI.h"
#include "scenes/MainMenu/MainToDoListUI.h"
#include "scenes/MainMenuSceneUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/card/PlayerCard_Small.h"
#include "scenes/shop/GoodsData.h"
#include "ui/MainUI.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "scenes/tests/MainMenuFixture.h"
#include "tables/GameCommonTBL.h"
#include "tables/ItemTBL.h"
#include "tables/NoticePriorityTBL.h"
#include "tables/NoticeUserItemTBL.h"
#include "tables/PlayerTBL.h"
#include "ui/MessageBoxUI.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using menu_test::MainMenuFixture;
using namespace MainMenu;
using U = Manage::Utility;

// Index of the table value that limits the recommended goods. They are added together when the
// rows before them number no more than this value; it does not cut the other kinds.
constexpr int kNoticeShop = static_cast<int>(E_GameCommon::eGCOM_NOTICE_VALUE_SHOP);
constexpr int kFreeGold = 1;  // the free-item row of 3,000 gold (item 1)

// Builds goods with a single buying option of 1,200 pieces, which the row shows as x 1,200. Equal
// full and sale prices stand for goods without a discount, whose row hides the full price.
std::shared_ptr<GoodsData> Goods(int uid, MoneyType money, int fullPrice, int salePrice, ShopTag tag) {
    auto goods = std::make_shared<GoodsData>();
    goods->shopUID = uid;
    goods->itemTID = ItemTBL::goldTID();
    goods->buyMethodType = money;
    goods->tag = tag;
    Shop::BuyOption option;
    option.itemTID = goods->itemTID;
    option.itemCount = 1200;
    option.priceOrg = fullPrice;
    option.priceDc = salePrice;
    goods->buyOptions.push_back(option);
    return goods;
}

// A record with nothing but what the case adds (the free gift received).
Net::MainToDoListData Empty() {
    Net::MainToDoListData data;
    // The gift is marked as received, so it makes no row. All the lists stay empty, and a case's
    // own entry therefore lands at row 0.
    data.freeGoodsNotiData = Net::FreeGoodsNotiData(0, true, 0);
    return data;
}

std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text.value() : std::string("<none>"); }
// Asks for the state in the hierarchy, so an object that is on under a hidden parent counts as not
// shown, just like a missing one.
bool Shown(const engine::Ref<engine::Object>& object) { return object && object->ActiveInHierarchy(); }
template <class C>
bool Shown(const engine::Ref<C>& component) {
    return component && component->gameObject()->ActiveInHierarchy();
}

// Tests the list without a backend. A test fills a record by hand, Show passes it to the page, and
// Kinds or Content read the result back from the built rows.
class TodoListTest : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // Saved before the assertions below, because TearDown also runs when one of them ends
        // SetUp early. Saving later could then write the initial 0 into the table.
        savedNoticeShop = GameCommonTBL::Inst().arr[kNoticeShop];
        OpenMainMenu();
        ASSERT_TRUE(MainMenuSceneUI::instance && MainMenuSceneUI::instance->uiMainPage);
        ASSERT_TRUE(list());
        // Opening the menu queues requests and counts screen calls by itself. Both are cleared so
        // that the tests see only their own.
        net().ResetSendQ();
        ScreenCalls::Reset();
    }
    void TearDown() override {
        // The table is shared by the whole process, and several tests write their own cap into it.
        // Without this the next test would start with a changed limit.
        GameCommonTBL::Inst().arr[kNoticeShop] = savedNoticeShop;
        MainMenuFixture::TearDown();
    }
    static engine::Ref<MainToDoListUI> list() { return MainMenuSceneUI::instance->uiMainPage->uiTodoList; }
    // Takes the way of the game-info sync's record into the page, leaving out only the network.
    static void Show(const Net::MainToDoListData& data) { MainMenuSceneUI::RefreshTodoList(data); }

    // The rows in the content's order.
    static std::vector<engine::Ref<MainMenuToDoListItemUI>> Rows() {
        std::vector<engine::Ref<MainMenuToDoListItemUI>> rows;
        engine::Ref<engine::RectTransform> content = list()->unit_Scroll->content();
        // Keeps one entry per child, even for a child without the row component. That entry is
        // empty, and Kinds reports it instead of hiding it.
        for (int i = 0; i < content->gameObject()->ChildCount(); ++i)
            rows.push_back(content->gameObject()->Child(i)->GetComponent<MainMenuToDoListItemUI>());
        return rows;
    }
    template <class T>
    static engine::Ref<T> ContentOf(const engine::Ref<MainMenuToDoListItemUI>& row) {
        // The content counts only when it is the row's single child. A row with leftovers of an
        // earlier build, or with content of another type, gives an empty reference.
        engine::Ref<engine::Object> parent = row->rtParent->gameObject();
        return parent->ChildCount() == 1 ? parent->Child(0)->GetComponent<T>() : engine::Ref<T>();
    }
    template <class T>
    static engine::Ref<T> Content(size_t index) {
        std::vector<engine::Ref<MainMenuToDoListItemUI>> rows = Rows();
        // An index past the last row gives an empty reference, so a missing row fails the caller's
        // assertion instead of reading out of range.
        return index < rows.size() ? ContentOf<T>(rows[index]) : engine::Ref<T>();
    }
    // Each row's kind; "?" for a row without exactly one content.
    static std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const auto& row : Rows()) {
            if (!row || row->rtParent->gameObject()->ChildCount() != 1) {
                kinds.push_back("?");
                continue;
            }
            // The kind is read from the component found in the row. Two components serve two kinds
            // each: goods are offers when their buy type is User_Item, and player rows are told
            // apart by their button's text.
            if (ContentOf<MainMenuToDoEventItemUI>(row)) kinds.push_back("event");
            else if (ContentOf<MainMenuToDoFreeItemUI>(row)) kinds.push_back("free");
            else if (auto goods = ContentOf<MainMenuToDoGoodsItemUI>(row))
                kinds.push_back(goods->goodsData && goods->goodsData->buyType == ShopBuyType::User_Item ? "offer"
                                                                                                       : "goods");
            else if (ContentOf<MainMenuToDoModeItemUI>(row)) kinds.push_back("mode");
            else if (ContentOf<MainMenuToDoAchieveItemUI>(row)) kinds.push_back("achieve");
            else if (auto player = ContentOf<MainMenuToDoPlayerItemUI>(row))
                kinds.push_back(TextOf(player->txt_Upgrade) == U::GetString(MainMenuToDoPlayerItemUI::kRankupID)
                                    ? "rankup"
                                    : "levelup");
            else kinds.push_back("?");
        }
        return kinds;
    }
    static std::vector<const NetworkSend*> Sent(uint16_t id) {
        // Collects pointers to the packets in the queue itself, not copies. Read them before
        // anything is queued or the queue is reset.
        std::vector<const NetworkSend*> found;
        for (const auto& packet : net().SendQ())
            if (packet.packetType == id) found.push_back(&packet);
        return found;
    }
    static bool BoxOpen() { return MessageBoxUI::main && MessageBoxUI::main->isActive(); }

    int savedNoticeShop = 0;
};

TEST_F(TodoListTest, RowsComeInTheirFixedOrderWithTheOffersAndTheGoodsCapped) {
    // One record and the rows it must give. The number of events, the achievements and the modes
    // are taken over as they are; the offers and the goods are the two kinds whose rows can be
    // left out.
    struct Case {
        const char* what;
        int events;
        bool freeReceived;
        std::vector<int> offerCounts;  // remaining sales of the offers of tids 1, 2, 3
        std::vector<uint8_t> modes;
        int achievements;
        int cap;
        std::vector<std::string> kinds;
    };
    // Seven rows stand before the goods in the first two cases: 7 is within a cap of 7, so both
    // goods follow, while a cap of 6 drops both. Offers are taken up to the first with no sales
    // left, so 3, 0, 5 give one row and 0, 4, 4 none. With no row before them, the goods appear
    // even under a cap of 0.
    const std::vector<Case> cases = {
        {"every kind, the goods at the cap", 2, false, {3, 0, 5}, {7, 5}, 1, 7,
         {"event", "event", "free", "offer", "mode", "mode", "achieve", "goods", "goods"}},
        {"one row past the cap", 2, false, {3, 0, 5}, {7, 5}, 1, 6,
         {"event", "event", "free", "offer", "mode", "mode", "achieve"}},
        {"the offers stop at the first sold out", 0, true, {2, 1, 0}, {}, 0, 0, {"offer", "offer"}},
        {"a sold-out first offer hides them all", 0, true, {0, 4, 4}, {}, 0, 0, {"goods", "goods"}},
        {"four rows and a cap of four", 4, true, {}, {}, 0, 4, {"event", "event", "event", "event", "goods", "goods"}},
        {"five rows and a cap of four", 5, true, {}, {}, 0, 4, {"event", "event", "event", "event", "event"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameCommonTBL::Inst().arr[kNoticeShop] = c.cap;
        Net::MainToDoListData data;
        data.lstEventNotiData.resize(static_cast<size_t>(c.events));
        data.freeGoodsNotiData = Net::FreeGoodsNotiData(kFreeGold, c.freeReceived, 600);
        // The offers' ids count from 1, so the index is raised by one. The second number of each
        // entry is the id and the third the remaining sales.
        for (size_t i = 0; i < c.offerCounts.size(); ++i)
            data.lstUserSpecialGoodsNotiData.emplace_back(1, static_cast<int32_t>(i + 1), c.offerCounts[i], 600);
        for (uint8_t type : c.modes) data.lstModePlayNotiData.emplace_back(type, 600, 0);
        data.lstAchievementNotiData.resize(static_cast<size_t>(c.achievements));
        // Every record carries the same two goods, so a case without goods rows shows the cap at
        // work and not missing data.
        data.lstRecommandGoodsData = {Goods(201, MoneyType::Gold, 100, 100, ShopTag::Hot),
                                      Goods(202, MoneyType::Cash, 10, 10, ShopTag::None)};
        Show(data);
        EXPECT_EQ(Kinds(), c.kinds);
        // The list's own count has to agree with the rows really found under its content.
        EXPECT_EQ(list()->RowCount(), static_cast<int>(c.kinds.size()));
    }
}

TEST_F(TodoListTest, BeforeTheFirstRecordTheListIsEmptyAndEveryRebuildStartsAfresh) {
    // No record has arrived yet, so a page apply has nothing to build from and must neither make
    // rows nor invent a record.
    MainMenuSceneUI::Apply();
    EXPECT_TRUE(Kinds().empty());
    EXPECT_FALSE(list()->currData);

    Show(Empty());
    EXPECT_TRUE(Kinds().empty()) << "a received gift has no row";

    Net::MainToDoListData many = Empty();
    // Six events and one mode make seven rows. The size differs clearly from the single row shown
    // later, so old rows left in the content would be noticed.
    many.lstEventNotiData.resize(6);
    many.lstModePlayNotiData.emplace_back(7, 600, 0);
    Show(many);
    ASSERT_EQ(Kinds().size(), 7u);

    // A page apply rebuilds from the kept record; a smaller record leaves no row of the larger.
    MainMenuSceneUI::Apply();
    EXPECT_EQ(Kinds().size(), 7u);
    Net::MainToDoListData one = Empty();
    one.lstAchievementNotiData.resize(1);
    Show(one);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"achieve"});
    // Going back to the larger record checks that the rebuild after a small one gives the full
    // list again in the same order.
    Show(many);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"event", "event", "event", "event", "event", "event", "mode"}));
}

TEST_F(TodoListTest, TheFreeGiftRowShowsItsItemAndItsBoxCollectsIt) {
    Net::MainToDoListData data = Empty();
    data.freeGoodsNotiData = Net::FreeGoodsNotiData(kFreeGold, false, 3600);
    Show(data);
    engine::Engine::RunFrames(2);
    engine::Ref<MainMenuToDoFreeItemUI> free = Content<MainMenuToDoFreeItemUI>(0);
    ASSERT_TRUE(free);
    EXPECT_EQ(TextOf(free->txt_Title), "Today's free gift");
    EXPECT_EQ(TextOf(free->txt_FreeDesc), "Tap to collect.");
    EXPECT_EQ(TextOf(free->txt_ItemCount), "x 3,000");
    EXPECT_FALSE(TextOf(free->txt_RemainTime).empty());
    EXPECT_EQ(TextOf(free->unit_ItemInfo->txtName), ItemTBL::GetData(1)->itemName());
    ASSERT_TRUE(free->unit_ItemInfo->unitIcon);
    const engine::Ref<engine::Sprite> icon = free->unit_ItemInfo->unitIcon->imgIcon->sprite;
    EXPECT_EQ(icon.Get(), U::GetItemIcon(1).Get()) << "the item's icon";
    // Two empty icons would also pass the pointer comparison above, so the sprite itself has to
    // exist.
    EXPECT_TRUE(icon);
    // The row turns the gift's table entry into goods of its own: one option of 3,000 pieces at a
    // sale price of 0, with the buy type that marks it as free.
    ASSERT_TRUE(free->goodsData);
    EXPECT_EQ(free->goodsData->buyType, ShopBuyType::Free_Item);
    EXPECT_EQ(free->goodsData->shopUID, 1);
    EXPECT_EQ(free->goodsData->buyMethodType, MoneyType::Gold);
    ASSERT_EQ(free->goodsData->buyOptions.size(), 1u);
    EXPECT_EQ(free->goodsData->buyOptions[0].itemCount, 3000);
    EXPECT_EQ(free->goodsData->buyOptions[0].priceDc, 0);

    ASSERT_TRUE(engine::UiProbe::Tap("btn_GetFreeGoods"));
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(MessageBoxUI::main->txtMessage->text, "You receive today's free gift.");
    // The tap may only open the box. A request already queued here would mean that the gift is
    // taken without waiting for the answer.
    EXPECT_TRUE(Sent(7503).empty()) << "nothing before the box is answered";

    // The answer comes after the list was rebuilt without the row: the gift is still the one.
    Show(Empty());
    MessageBoxUI::main->OnOk();
    // The row that opened the box no longer exists at this point, so the box has to have kept what
    // it needs for the request.
    const std::vector<const NetworkSend*> buys = Sent(7503);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->_buff, (std::vector<uint8_t>{1, 1, 0, 0, 0, 0}));
}

TEST_F(TodoListTest, AFreeGiftWithoutItsTableRowStaysEmptyAndItsTapDoesNothing) {
    // The log is cleared first, so the count below holds only the line written for this unknown
    // id.
    engine::Log::Clear();
    Net::MainToDoListData data = Empty();
    data.freeGoodsNotiData = Net::FreeGoodsNotiData(987654, false, 3600);
    Show(data);
    engine::Ref<MainMenuToDoFreeItemUI> free = Content<MainMenuToDoFreeItemUI>(0);
    // The row itself is still made. Only its goods are missing, and its click handler has to cope
    // with that.
    ASSERT_TRUE(free);
    EXPECT_FALSE(free->goodsData);
    EXPECT_EQ(Lines("[MainMenuToDoFreeItemUI] no free item 987654"), 1);
    // Calls the handler directly, so the check does not depend on the button of an empty row being
    // in reach of a tap.
    free->OnClick_GetFreeGoods();
    EXPECT_FALSE(BoxOpen());
    EXPECT_TRUE(Sent(7503).empty());
}

TEST_F(TodoListTest, TheGoodsRowsShowItemCostAndTagsAndOpenThePurchaseBox) {
    struct Case {
        const char* what;
        int offerTID;                       // a special offer's user-item row, else 0
        std::shared_ptr<GoodsData> goods;   // recommended goods when no offer
        ShopBuyType buyType;
        int shopUID;
        const char* costIcon;
        bool fullPriceShown;
        const char* fullPrice;
        const char* salePrice;
        bool typeTagShown;
        bool shopTagShown;
        const char* count;
    };
    // The full price is shown only when it differs from the sale price: 1,000 against 500 shows
    // it, 100 against 100 hides it, though its text is still written. Offers carry the type tag,
    // the hot goods the shop tag, and untagged goods neither. For golden balls no icon name is
    // expected.
    const std::vector<Case> cases = {
        {"an offer in cash below its list price", 1, nullptr, ShopBuyType::User_Item, 301, "ico_ruby", true, "1,000",
         "500", true, false, "x 1"},
        {"an offer in gold", 3, nullptr, ShopBuyType::User_Item, 502, "ico_gold", true, "50,000", "30,000", true, false,
         "x 1"},
        {"hot goods at their list price", 0, Goods(201, MoneyType::Gold, 100, 100, ShopTag::Hot), ShopBuyType::Shop, 201,
         "ico_gold", false, "100", "100", false, true, "x 1,200"},
        {"untagged goods in golden balls", 0, Goods(202, MoneyType::GoldenBall, 30, 20, ShopTag::None),
         ShopBuyType::Shop, 202, "", true, "30", "20", false, false, "x 1,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A cap of ten leaves room for the goods in every case, so the outcome does not depend on
        // the shipped value.
        GameCommonTBL::Inst().arr[kNoticeShop] = 10;
        Net::MainToDoListData data = Empty();
        if (c.offerTID != 0) data.lstUserSpecialGoodsNotiData.emplace_back(1, c.offerTID, 1, 600);
        else data.lstRecommandGoodsData.push_back(c.goods);
        Show(data);
        // The empty record adds no other row, so the offer or the goods of the case are always the
        // first one.
        engine::Ref<MainMenuToDoGoodsItemUI> row = Content<MainMenuToDoGoodsItemUI>(0);
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->goodsData);
        EXPECT_EQ(row->goodsData->buyType, c.buyType);
        EXPECT_EQ(row->goodsData->shopUID, c.shopUID);
        EXPECT_EQ(TextOf(row->txt_ItemCount), c.count);
        const UnitS::ShopCost& cost = row->units_ItemCost;
        const engine::Ref<engine::Sprite> icon = cost.img_CostIcon->sprite;
        EXPECT_EQ(icon ? icon->Name() : std::string(), c.costIcon);
        EXPECT_EQ(Shown(cost.go_OrgGroup), c.fullPriceShown);
        EXPECT_EQ(TextOf(cost.txt_OrgCostValue), c.fullPrice);
        EXPECT_EQ(TextOf(cost.txt_RealCostValue), c.salePrice);
        EXPECT_EQ(Shown(row->img_GoodsTypeTag), c.typeTagShown);
        EXPECT_EQ(Shown(row->img_ShopTag), c.shopTagShown);
        if (c.typeTagShown) {
            // The tint is compared in whole bytes. As a fraction, 144 of 255 has no exact float
            // value, so comparing the colour's own parts could fail on rounding.
            const engine::Color32 tint(row->img_GoodsTypeTag->color);
            EXPECT_EQ(tint, engine::Color32(144, 33, 33, 255));
            EXPECT_EQ(TextOf(row->txt_GoodsType), U::GetString(NoticeUserItemTBL::GetData(c.offerTID)->saleTagID));
        }
        ASSERT_TRUE(engine::UiProbe::Tap("btn_BuyGoods"));
        ASSERT_TRUE(ShopPurchaseBoxUI::IsActive());
        const engine::Ref<ShopPurchaseBoxUI> box = MainUI::GetUI<ShopPurchaseBoxUI>(UI::ShopPurchaseBoxUI);
        ASSERT_TRUE(box && box->goodsData);
        EXPECT_EQ(box->goodsData->shopUID, c.shopUID);
        // Closed before the next case, whose tap has to reach the button of a new row and whose
        // check has to see a newly opened box.
        ShopPurchaseBoxUI::Close();
    }

    Net::MainToDoListData unknown = Empty();
    // The id has no table row, so the offer gets a row without goods. Its click must then open no
    // purchase box.
    unknown.lstUserSpecialGoodsNotiData.emplace_back(1, 987654, 1, 600);
    Show(unknown);
    engine::Ref<MainMenuToDoGoodsItemUI> empty = Content<MainMenuToDoGoodsItemUI>(0);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->goodsData);
    ScreenCalls::Reset();
    empty->OnClick_BuyGoods();
    EXPECT_EQ(ScreenCalls::Count("ShopPurchaseBoxUI.Open"), 0);
}

TEST_F(TodoListTest, TheModeRowsTellThePeriodAndAskForTheRankingBattle) {
    struct Case {
        uint8_t type;
        uint8_t playType;
        bool titled;
        int moveID;  // 0: the text of id 0
        bool eventShown;
        const char* icon;
        const char* kind;
        bool asks;
    };
    // Types 5 and 6 share one move text, 7 and 8 the other. Play type 2 goes with the live
    // battle's icon and 1 with the one against the computer. Type 9 keeps the title but offers no
    // move, and 3 and 200 have not even the title; a tap on these last three sends nothing.
    const Case cases[] = {
        {5, 2, true, 1200027, true, "ico_liveBattle", "Live Battle", true},
        {6, 1, true, 1200027, true, "ico_battingMode", "vs Computer", true},
        {7, 2, true, 1200028, true, "ico_liveBattle", "Live Battle", true},
        {8, 1, true, 1200028, true, "ico_battingMode", "vs Computer", true},
        {9, 1, true, 0, false, "", "", false},
        {3, 1, false, 0, false, "", "", false},
        {200, 1, false, 0, false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The play type is set before the list is built, so that the row is drawn with the value
        // of its own case.
        RankingBattleManager::Inst().SetPlayType(c.playType);
        Net::MainToDoListData data = Empty();
        data.lstModePlayNotiData.emplace_back(c.type, 600, 0);
        Show(data);
        engine::Ref<MainMenuToDoModeItemUI> row = Content<MainMenuToDoModeItemUI>(0);
        ASSERT_TRUE(row);
        // A type without a notice row gives a null pointer here; the row is then expected to show
        // the text of id 0.
        const NoticePriorityData* priority = NoticePriorityTBL::GetData(c.type);
        EXPECT_EQ(TextOf(row->txt_TypeTitle), U::GetString(c.titled ? 1200002 : 0));
        EXPECT_EQ(TextOf(row->txt_MoveTitle), U::GetString(c.moveID));
        EXPECT_EQ(TextOf(row->txt_Desc), U::GetString(priority ? priority->notiStringTID : 0));
        EXPECT_EQ(Shown(row->go_EventType), c.eventShown);
        if (c.eventShown) {
            EXPECT_EQ(row->img_Icon->sprite ? row->img_Icon->sprite->Name() : std::string(), c.icon);
            EXPECT_EQ(TextOf(row->txt_EvnetType), c.kind);
        }
        // No answer arrives in this test, so the locks on requests are lifted by hand before each
        // tap. With the queue emptied too, the count below belongs to this case alone.
        testing_support::UnlockAllRequests();
        net().ResetSendQ();
        ASSERT_TRUE(engine::UiProbe::Tap("btn_Move"));
        EXPECT_EQ(Sent(7311).size(), c.asks ? 1u : 0u);
    }
    // The shipped notices describe every period the sync reports.
    for (uint8_t type = 5; type <= 9; ++type) EXPECT_TRUE(NoticePriorityTBL::GetData(type)) << int{type};
}

TEST_F(TodoListTest, TheLineupsGrowthCandidatesComeAfterTheAchievementsRankUpFirst) {
    // A star batter at its rank's last level (it may rank up) and a star pitcher below it.
    int batter = 0, pitcher = 0;
    for (const auto& [tid, row] : PlayerTBL::GetDicData()) {
        if (row.cardKindTID != 3) continue;
        // The reference picks which of the two variables this player may fill, and the zero check
        // keeps the first one found. Zero therefore means that none was found, which the assertion
        // after the loop catches.
        int& slot = U::IsPitcherPosition(row.mainposition) ? pitcher : batter;
        if (slot == 0) slot = tid;
    }
    ASSERT_TRUE(batter && pitcher);
    UserInfo& user = UserInfo::Inst();
    user.SetAccountInfo(7, "Kim", 1, 1, 0);
    // Raises the tier points in steps of 10 until the account's grade is 5, so no threshold of the
    // tables is written down here. The upper limit ends the loop if the grade is never reached.
    for (int64_t exp = 0; exp < 200000 && user.accountTierGrade() < 5; exp += 10) user.account->accountTierExp = exp;
    UserTeamManager::Inst().Initialize();
    Roster& roster = *UserTeamManager::Inst().roster;
    std::shared_ptr<PlayerBase> star = roster.BuildToLineup(501, batter, 0, PlayerTBL::GetData(batter)->mainposition);
    std::shared_ptr<PlayerBase> arm = roster.BuildToLineup(502, pitcher, 0, PlayerPosition::SP);
    ASSERT_TRUE(star && arm);
    // The two cards differ in one number: level 10 is the last of the rank, so the batter can only
    // rank up, while the pitcher at level 9 still has a level to gain.
    star->playerUpgrade->SetCardUpgradeData(10, 1);
    arm->playerUpgrade->SetCardUpgradeData(9, 1);
    user.SetMoney(MoneyType::Gold, 100000000);
    user.SetMoney(MoneyType::Cash, 100000000);
    int itemUID = 800;
    // Gives the account plenty of every item that either kind of growth could cost, for both
    // cards. Missing material can then not be the reason for a missing candidate.
    for (const auto& card : {star, arm}) {
        std::shared_ptr<ItemUnit> first, second;
        U::GetRankUpCostInfo(*card, first, second);
        for (const auto& need : {first, second})
            if (need) ItemManager::Inst().AddItem(++itemUID, need->itemTID, 100000, 0, 0, 0);
        // The same two pointers are filled again below. If the level-up needs fewer items, an
        // emptied pointer is skipped, while a kept one would still name the rank-up's item.
        first.reset();
        second.reset();
        U::GetLevelUpCostInfo(*card, first, second);
        for (const auto& need : {first, second})
            if (need) ItemManager::Inst().AddItem(++itemUID, need->itemTID, 100000, 0, 0, 0);
    }
    // The expected cards are asked from the model and not fixed to 501 and 502, so the test checks
    // the rows against the model's own choice.
    const std::shared_ptr<PlayerBase> rankup = U::GetRankupPlayerForNotice();
    const std::shared_ptr<PlayerBase> levelup = U::GetLevelupPlayerForNotice();
    ASSERT_TRUE(rankup && levelup);

    // The achievement and the two player rows make exactly three, which is still within the cap,
    // so the goods follow. One row more would drop them.
    GameCommonTBL::Inst().arr[kNoticeShop] = 3;
    Net::MainToDoListData data = Empty();
    data.lstAchievementNotiData.resize(1);
    data.lstRecommandGoodsData = {Goods(201, MoneyType::Gold, 100, 100, ShopTag::Hot)};
    Show(data);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"achieve", "rankup", "levelup", "goods"}));
    const int uids[] = {rankup->cardUID, levelup->cardUID};
    for (size_t i = 0; i < 2; ++i) {
        // Row 0 is the achievement, so the candidates stand at 1 and 2, in the order of the uids
        // above.
        engine::Ref<MainMenuToDoPlayerItemUI> row = Content<MainMenuToDoPlayerItemUI>(i + 1);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->upgradePlayerUID, uids[i]);
        engine::Ref<PlayerCard_Small> card =
            row->go_CardRoot->ChildCount() > 0 ? row->go_CardRoot->Child(0)->GetComponent<PlayerCard_Small>()
                                               : engine::Ref<PlayerCard_Small>();
        ASSERT_TRUE(card);
        // Compares addresses: the small card has to show the very player object of the roster, not
        // one equal to it.
        EXPECT_EQ(card->playerBase.get(), roster.FindCard(uids[i]).get());
    }
    ASSERT_TRUE(engine::UiProbe::Tap("btn_PlayerUpgrade"));
    // The scene change takes some frames, so this runs until the new scene is there and gives up
    // after 120 of them.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Scene() == "TeamManageScene"; }, 120));
    EXPECT_EQ(AppScene::Instance()->subSceneType(), 2) << "the lineup page";
}

TEST_F(TodoListTest, RemainingTimesCountDownAndKeepTheirLastTextOnceRunOut) {
    Net::MainToDoListData data = Empty();
    // The gift has 3 seconds left and the mode 7,200, so one count-down runs out during the test
    // while the other keeps going.
    data.freeGoodsNotiData = Net::FreeGoodsNotiData(kFreeGold, false, 3);
    data.lstModePlayNotiData.emplace_back(7, 7200, 0);
    Show(data);
    engine::Ref<MainMenuToDoFreeItemUI> free = Content<MainMenuToDoFreeItemUI>(0);
    engine::Ref<MainMenuToDoModeItemUI> mode = Content<MainMenuToDoModeItemUI>(1);
    ASSERT_TRUE(free && mode);
    engine::Engine::RunFrames(1);
    // The text is compared with what the row's own timer gives at this moment, since a fixed text
    // would depend on how much time the frames took.
    EXPECT_EQ(TextOf(free->txt_RemainTime), free->expireTimer.GetRemainTimeToString());
    const std::string modeStart = TextOf(mode->txt_RemainTime);
    EXPECT_FALSE(modeStart.empty());

    // At 60 frames a second these 300 frames are five seconds, enough for the gift's three and far
    // too few for the mode's two hours.
    engine::Engine::RunFrames(60 * 5);
    ASSERT_TRUE(free->expireTimer.isExpire());
    const std::string last = TextOf(free->txt_RemainTime);
    EXPECT_FALSE(last.empty()) << "the last text stays";
    // Further frames after the end must not blank the text or go on below zero, so the text noted
    // just before has to stay.
    engine::Engine::RunFrames(30);
    EXPECT_EQ(TextOf(free->txt_RemainTime), last);
    EXPECT_EQ(Kinds().size(), 2u) << "a run-out row stays in the list";
    EXPECT_EQ(TextOf(mode->txt_RemainTime), mode->expireTimer.GetRemainTimeToString());
}

TEST_F(TodoListTest, TheBackKeyOverTheGiftsBoxAnswersItAndStaysOnTheMainMenu) {
    Net::MainToDoListData data = Empty();
    data.freeGoodsNotiData = Net::FreeGoodsNotiData(kFreeGold, false, 3600);
    Show(data);
    AppMaster::appMgr();
    engine::Engine::RunFrames(30);
    ASSERT_TRUE(engine::UiProbe::Tap("btn_GetFreeGoods"));
    ASSERT_TRUE(BoxOpen());
    // Taken after the box is open, so the comparison below covers only the back key.
    const int banners = Banners();
    EXPECT_TRUE(AppMaster::OnBack());
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(BoxOpen());
    // The box used up the key. Had it gone on to the scene, the exit banner would have been asked
    // for and the count would be one higher.
    EXPECT_EQ(Banners(), banners);
    EXPECT_EQ(Scene(), "MainMenuScene");
    // The box only tells what the tap does: any answer of it collects the gift.
    EXPECT_EQ(Sent(7503).size(), 1u);
}

} // namespace
