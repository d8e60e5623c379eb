// The shop's requests and answers byte by byte, the goods store they fill, and the refusal of
// bodies that break the goods entry's layout.
#include "net/GProtocol.h"
#include "net/tests/CodecFixture.h"
#include "model/ItemManager.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/NetworkRecords.h"
#include "scenes/ShopManager.h"
#include "tables/TableManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

using codec_test::Bytes;
using codec_test::CodecTest;

// One goods entry as the server lays it out: 88 bytes.
Bytes Goods(int uid, int category, int itemTID, int method, int firstCount, int remain, int onTimer, int tag) {
    // The layout adds up to 88 bytes: a head of 4 + 1 + 4 + 1 = 10, three options of 24 each, and
    // a tail of 4 + 1 + 1 = 6. The tests that cut a body or count its bytes rely on this sum.
    Bytes b;
    // The arguments are taken as plain ints so that a test can pass a category, currency or tag
    // that no enum member has.
    b.i32(uid).u8(category).i32(itemTID).u8(method);
    // Option 1 carries the given count; options 2 and 3 are empty.
    b.i32(firstCount).i32(1200).i32(900).i32(51001).i64(5000000000LL);
    // An option is four 32-bit fields and one 64-bit field, so 24 zero bytes stand for one whole
    // empty option.
    b.zeros(24).zeros(24);
    b.i32(remain).u8(onTimer).u8(tag);
    return b;
}

// Gives each test a freshly initialized ShopManager on top of the codec fixture. The manager is a
// singleton, so goods stored by one test would otherwise still be there in the next.
class ShopCodecTest : public CodecTest {
protected:
    void SetUp() override {
        // The base fixture comes up first and goes down last, so the shop lives entirely inside
        // it.
        CodecTest::SetUp();
        ShopManager::Inst().Initialize();
    }
    void TearDown() override {
        ShopManager::Inst().Destroy();
        CodecTest::TearDown();
    }
    static ShopManager& shop() { return ShopManager::Inst(); }
    // Builds an entry with just a uid and a category, for filling the store directly without going
    // through an answer. AddGoods takes the category again as its own argument, so callers pass
    // the same number twice.
    static std::shared_ptr<GoodsData> Entry(int uid, int category) {
        auto goods = std::make_shared<GoodsData>();
        goods->shopUID = uid;
        goods->mainCategory = static_cast<ShopCategoryType>(category);
        return goods;
    }
    // A list answer while its request is in flight.
    Net::Result Answer(const Bytes& body) {
        // Sending first sets the lock and the overlay that the answer has to release. If an
        // earlier answer left the lock held, this send fails, so calling Answer repeatedly also
        // checks the release. It is an EXPECT because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(Net::GProtocol::OnSend_R_SHOP_LIST().isOK());
        Net::PacketRead pr = Reader(body, 7502);
        return Net::GProtocol::OnRecv_A_SHOP_LIST(pr);
    }
};

TEST_F(ShopCodecTest, RequestsWriteTheirBodiesAndHoldTheirLockUntilAnswered) {
    ASSERT_TRUE(Net::GProtocol::OnSend_R_SHOP_LIST().isOK());
    // The request has id 7501 and its answer 7502. The lock is kept under the request's id, which
    // is why later checks ask for 7501 after reading a 7502.
    EXPECT_EQ(sentId(), 7501);
    EXPECT_TRUE(sentBody().empty());
    EXPECT_EQ(overlay(), 1);
    // A second list request while the first is in flight sends nothing and raises nothing.
    const Net::Result again = Net::GProtocol::OnSend_R_SHOP_LIST();
    EXPECT_EQ(again.client(), Net::Result::kLocked);
    // The queue still holds the one packet from the first call, which shows that the refused call
    // stopped before queueing anything.
    EXPECT_EQ(net().SendQCount(), 1u);
    EXPECT_EQ(overlay(), 1);

    // The uid has four different bytes so that a wrong byte order would show: 0x01020304 goes out
    // as 4, 3, 2, 1. The buy type is one byte in front of it and the third argument one byte
    // behind it, 6 bytes in all.
    ASSERT_TRUE(Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::User_Item, 0x01020304, 2).isOK());
    EXPECT_EQ(sentId(), 7503);
    EXPECT_EQ(sentBody(), (std::vector<uint8_t>{2, 0x04, 0x03, 0x02, 0x01, 2}));
    // The list request is still unanswered, so the overlay count is 2: each request in flight
    // holds its own share.
    EXPECT_EQ(overlay(), 2);
    EXPECT_TRUE(Net::Packet::IsLock(7503));
}

TEST_F(ShopCodecTest, AListAnswerRefillsTheStoreWithEveryFieldOfTheEntry) {
    // Category 2 does not occur in the answer below, so this entry can vanish only if the answer
    // replaces the store rather than merging into it.
    shop().AddGoods(2, Entry(99, 2));
    Bytes body;
    // Result 0, then the number of entries in one byte.
    body.u8(0).u8(3);
    // Entries 11 and 13 share category 4 with entry 12 of category 1 between them, so the test
    // covers both the grouping by category and the order inside a group.
    body.append(Goods(11, 4, 60001, 1, 10, 3600, 1, 2));
    body.append(Goods(12, 1, 60002, 3, 0, 0, 0, 0));
    body.append(Goods(13, 4, 60003, 0, -1, 0, 2, 1));
    ASSERT_EQ(body.out.size(), 2u + 3u * 88u);

    const Net::Result result = Answer(body);
    EXPECT_TRUE(result.isOK());
    EXPECT_FALSE(Net::Packet::IsLock(7501));
    EXPECT_EQ(overlay(), 0);
    // The earlier list is gone with its category.
    EXPECT_EQ(shop().GetGoodsList(2), nullptr);
    // These are ASSERTs because the lines below dereference the lists and index into them; going
    // on after a failure would crash the test run.
    ASSERT_NE(shop().GetGoodsList(4), nullptr);
    ASSERT_EQ(shop().GetGoodsList(4)->size(), 2u);
    ASSERT_EQ(shop().GetGoodsList(1)->size(), 1u);

    const GoodsData& first = *shop().GetGoodsList(4)->at(0);
    EXPECT_EQ(first.shopUID, 11);
    EXPECT_EQ(first.mainCategory, ShopCategoryType::Item);
    EXPECT_EQ(first.itemTID, 60001);
    EXPECT_EQ(first.buyMethodType, MoneyType::Cash);
    // This field, the slot size, the element type, the personal limit and the event list have no
    // bytes in the 88-byte entry. Their values have to come from the reader or the type's
    // defaults, not from the body.
    EXPECT_EQ(first.buyType, ShopBuyType::Shop);
    EXPECT_EQ(first.slotSize, ShopSlotSizeType::Large);
    EXPECT_EQ(first.elementType, ShopElementType::None);
    EXPECT_EQ(first.personalLimit, 0);
    EXPECT_TRUE(first.lstEvent.empty());
    EXPECT_TRUE(first.isOnTimer);
    EXPECT_EQ(first.tag, ShopTag::Best);
    // The remaining time is held as a timer and not as the number received, so the check accepts
    // 3598 to 3602 seconds.
    EXPECT_NEAR(first.remainTimer.totalSeconds(), 3600, 2);
    ASSERT_EQ(first.buyOptions.size(), 3u);
    // An option has no item id on the wire. It takes the one in the entry's head, here 60001,
    // while 51001 inside the option belongs to the bonus item.
    EXPECT_EQ(first.buyOptions[0].itemTID, 60001);
    EXPECT_EQ(first.buyOptions[0].itemCount, 10);
    EXPECT_EQ(first.buyOptions[0].priceOrg, 1200);
    EXPECT_EQ(first.buyOptions[0].priceDc, 900);
    EXPECT_EQ(first.buyOptions[0].bonusItem.itemTID, 51001);
    // 5000000000 is more than 32 bits can hold, so a reader that took the bonus count as a 32-bit
    // value would fail here and also misplace what follows.
    EXPECT_EQ(first.buyOptions[0].bonusItem.itemCount, 5000000000LL);
    // Empty options are still three records.
    EXPECT_EQ(first.buyOptions[2].itemCount, 0);
    // Even an option of 24 zero bytes gets the entry's item id, so a nonzero item id does not mean
    // that an option is filled.
    EXPECT_EQ(first.buyOptions[2].itemTID, 60001);

    // Arrival order within a category; a timer flag other than 0 is on.
    EXPECT_EQ(shop().GetGoodsList(4)->at(1)->shopUID, 13);
    // Entry 13 was sent with timer flag 2.
    EXPECT_TRUE(shop().GetGoodsList(4)->at(1)->isOnTimer);
    // The count is signed: the -1 that was sent must arrive as -1, not as a large positive number.
    EXPECT_EQ(shop().GetGoodsList(4)->at(1)->buyOptions[0].itemCount, -1);
    EXPECT_FALSE(shop().GetGoodsList(1)->at(0)->isOnTimer);
}

TEST_F(ShopCodecTest, AnEmptyListEmptiesTheStoreAndAFailedOneKeepsIt) {
    shop().AddGoods(3, Entry(5, 3));
    // The entry behind result code 4 is well formed, so the code alone has to stop it from being
    // stored. The server's code is passed on in server(), while client() stays 0 because nothing
    // went wrong on this side.
    const Net::Result failed = Answer(Bytes().u8(4).u8(1).append(Goods(1, 1, 1, 0, 1, 0, 0, 0)));
    EXPECT_EQ(failed.server(), 4);
    EXPECT_EQ(failed.client(), 0);
    EXPECT_EQ(overlay(), 0);
    ASSERT_NE(shop().GetGoodsData(5), nullptr);

    // Success with a count of 0 is a valid answer meaning that there are no goods. It removes the
    // lists themselves, so the whole container is empty, not just the lists in it.
    EXPECT_TRUE(Answer(Bytes().u8(0).u8(0)).isOK());
    EXPECT_TRUE(shop().goodsList.empty());
}

TEST_F(ShopCodecTest, ABodyBreakingTheEntryLayoutIsRefusedWhole) {
    // Three of the cases put this valid entry in front of the fault. A reader that stored entries
    // while still parsing would leave entry 21 behind, and the checks on the store would catch it.
    const Bytes good = Goods(21, 1, 7, 0, 1, 0, 0, 0);
    struct Case {
        const char* what;
        Bytes body;
    };
    // The faults lie at different depths: a second entry with 60 of its 88 bytes, a count of 3
    // over two entries, then category 6, currency 9 and tag 4 in entries of full length, and a
    // body without even the result byte.
    const Case cases[] = {
        {"entry cut short", Bytes().u8(0).u8(2).append(good).append(good.first(60))},
        {"count past the body", Bytes().u8(0).u8(3).append(good).append(good)},
        {"category outside its members", Bytes().u8(0).u8(2).append(good).append(Goods(22, 6, 7, 0, 1, 0, 0, 0))},
        {"currency outside its members", Bytes().u8(0).u8(1).append(Goods(22, 1, 7, 9, 1, 0, 0, 0))},
        {"tag outside its members", Bytes().u8(0).u8(1).append(Goods(22, 1, 7, 0, 1, 0, 0, 4))},
        {"no result", Bytes()},
    };
    for (const Case& c : cases) {
        // Each round starts with entry 77 as the only goods and with an empty log, so the single
        // entry and the single error line checked below belong to this case.
        shop().ClearGoods();
        shop().AddGoods(5, Entry(77, 5));
        engine::Log::Clear();
        const Net::Result result = Answer(c.body);
        EXPECT_EQ(result.client(), Net::Result::kFailed) << c.what;
        EXPECT_EQ(errorLines("A_SHOP_LIST"), 1) << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(7501)) << c.what;
        EXPECT_EQ(overlay(), 0) << c.what;
        // The store is as it was.
        ASSERT_EQ(shop().goodsList.size(), 1u) << c.what;
        EXPECT_NE(shop().GetGoodsData(77), nullptr) << c.what;
    }
}

TEST_F(ShopCodecTest, TheStoreFindsByUidInCategoryOrderThenStoredOrder) {
    // Uid 8 is stored in categories 4 and 1, with category 4 filled first. The lookup must still
    // return the one in category 1, because categories are searched by number and not in the order
    // they were filled.
    auto special = Entry(8, 1);
    auto laterInItem = Entry(8, 4);
    // Uid 9 is stored twice in category 5. Duplicates are accepted, and the lookup returns the one
    // stored first.
    auto earlyInMoney = Entry(9, 5);
    auto laterInMoney = Entry(9, 5);
    shop().AddGoods(4, laterInItem);
    shop().AddGoods(1, special);
    shop().AddGoods(5, earlyInMoney);
    shop().AddGoods(5, laterInMoney);
    // A null entry is ignored and does not create a list for its category either; the check on
    // category 0 near the end relies on this.
    shop().AddGoods(0, nullptr);
    struct Case {
        int uid;
        std::shared_ptr<GoodsData> expected;
    };
    // Uid 10 was not stored, so the lookup gives null instead of an entry.
    for (const Case& c : {Case{8, special}, Case{9, earlyInMoney}, Case{10, nullptr}})
        EXPECT_EQ(shop().GetGoodsData(c.uid), c.expected) << c.uid;

    // Clearing one category keeps its (empty) list; clearing all removes every list.
    shop().ClearGoods(5);
    ASSERT_NE(shop().GetGoodsList(5), nullptr);
    EXPECT_TRUE(shop().GetGoodsList(5)->empty());
    EXPECT_EQ(shop().GetGoodsData(9), nullptr);
    // Clearing a category that was not filled must not create an empty list for it, so the lookup
    // stays null, unlike for category 5 above.
    shop().ClearGoods(3);
    EXPECT_EQ(shop().GetGoodsList(3), nullptr);
    EXPECT_EQ(shop().GetGoodsList(0), nullptr);
    shop().ClearGoods();
    EXPECT_EQ(shop().GetGoodsList(1), nullptr);
}

TEST_F(ShopCodecTest, AnEntryGivesItsFirstEventOfATypeAndBuysWithItsOwnBuyType) {
    GoodsData goods;
    EXPECT_EQ(goods.GetEventValue(ShopEvent::Sale), nullptr);
    // Two Sale events with different values show which one is returned: the first in list order,
    // with 30, not the later one with 50.
    goods.lstEvent = {{ShopEvent::Bonus, 1, 2}, {ShopEvent::Sale, 30, 0}, {ShopEvent::Sale, 50, 0}};
    ASSERT_NE(goods.GetEventValue(ShopEvent::Sale), nullptr);
    EXPECT_EQ(goods.GetEventValue(ShopEvent::Sale)->eventValue1, 30);
    EXPECT_EQ(goods.GetEventValue(ShopEvent::Limit), nullptr);

    // Free_Item goes out as 1, so the first byte checked below shows that the entry's own buy type
    // is sent and not a fixed one.
    goods.buyType = ShopBuyType::Free_Item;
    goods.shopUID = 300;
    EXPECT_TRUE(shop().OnBuyProcess(&goods, 1));
    EXPECT_EQ(sentId(), 7503);
    // Uid 300 is 1 * 256 + 44, so its four bytes are 44, 1, 0, 0. The last byte is the second
    // argument of OnBuyProcess.
    EXPECT_EQ(sentBody(), (std::vector<uint8_t>{1, 44, 1, 0, 0, 1}));
    // The purchase is in flight: a second one is refused.
    EXPECT_FALSE(shop().OnBuyProcess(&goods, 1));
    EXPECT_FALSE(shop().OnBuyProcess(nullptr, 0));
}

TEST_F(ShopCodecTest, APurchaseTakesThePriceThenAddsWhatItBrought) {
    // The tables come first because the answer's card and item are looked up by their table ids.
    ASSERT_TRUE(AppTables::Initialize());
    UserInfo::Initialize();
    UserTeamManager::Inst().Initialize();
    ItemManager::Inst().Initialize();
    // Type, uid, currency and price; the money list (cash back), one card, one item.
    Bytes bought;
    // Result 0 stands in front of the fields named above. The price is 64-bit, so this part takes
    // 1 + 1 + 4 + 1 + 8 = 15 bytes.
    bought.u8(0).u8(1).i32(301).u8(1).i64(100);
    // Each of the three lists starts with its own one-byte count, here 1. The money entry is a
    // currency byte and a 64-bit amount: 15 of the same currency as the price.
    bought.u8(1).u8(1).i64(15);
    bought.u8(1).i32(7001).i32(2401001).u8(2).u8(4).u8(1);
    bought.u8(1).i32(8001).i32(1).i32(3).i32(0);
    struct Case {
        const char* what;
        Bytes body;
        uint16_t server;
        uint16_t client;
        int64_t cash;
    };
    Bytes badCurrency = bought;
    // Index 6 is the currency of the price: the result is at 0, the buy type at 1 and the uid at 2
    // to 5. The value 7 lies outside the currencies.
    badCurrency.out[6] = 4 + 3;
    // The successful case has to stay last. It adds card 7001 and books a purchase, and the
    // refused cases before it check that neither is there yet.
    const Case cases[] = {
        {"refused by the server", Bytes().u8(9), 9, 0, 200},
        {"a currency outside its members", badCurrency, 0, Net::Result::kFailed, 200},
        {"the item list cut short", bought.first(bought.out.size() - 2), 0, Net::Result::kFailed, 200},
        {"bought", bought, 0, 0, 115},
    };
    // The test expects exactly one booked purchase at the end, so purchases kept from before must
    // not count.
    ShopManager::Inst().purchases.clear();
    for (const Case& c : cases) {
        UserInfo::Inst().SetMoney(MoneyType::Cash, 200);
        ASSERT_TRUE(Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Free_Item, 301, 0).isOK()) << c.what;
        // The package starts as a real object, so a refused answer has to reset the caller's
        // pointer. Left untouched, it would look like a delivered reward.
        auto package = std::make_shared<Net::RewardPackageList>();
        Net::PacketRead pr = Reader(c.body, 7504);
        const Net::Result result = Net::GProtocol::OnRecv_A_SHOP_BUY(pr, package);
        EXPECT_EQ(result.server(), c.server) << c.what;
        EXPECT_EQ(result.client(), c.client) << c.what;
        EXPECT_EQ(static_cast<bool>(package), c.server == 0 && c.client == 0) << c.what;
        // For the successful case the wallet goes from 200 to 100 by the price and then to 115 by
        // the cash back. The refused cases keep 200.
        EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), c.cash) << c.what;
        EXPECT_FALSE(Net::Packet::IsLock(7503)) << c.what;
        EXPECT_EQ(overlay(), 0) << c.what;
        // Only a booked purchase is kept, with the wallet of its currency before and after.
        const std::vector<ShopManager::Purchase>& booked = ShopManager::Inst().purchases;
        if (!package) {
            EXPECT_FALSE(UserTeamManager::Inst().roster->FindCard(7001)) << c.what;
            EXPECT_TRUE(booked.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(booked.size(), 1u);
        EXPECT_EQ(booked[0].shopUID, 301);
        EXPECT_EQ(booked[0].moneyType, MoneyType::Cash);
        EXPECT_EQ(booked[0].price, 100);
        EXPECT_EQ(booked[0].before, 200);
        // The amount after the purchase includes the cash back, so before minus price does not
        // give after: 200 - 100 is 100, not 115.
        EXPECT_EQ(booked[0].after, 115);
        EXPECT_EQ(booked[0].cards, 1);
        EXPECT_EQ(booked[0].items, 1);
        EXPECT_EQ(package->shopBuyType, ShopBuyType::Free_Item);
        EXPECT_EQ(package->shopUID, 301);
        EXPECT_EQ(package->getMoneys.rewardCash, 15);
        EXPECT_TRUE(UserTeamManager::Inst().roster->FindCard(7001));
        ASSERT_TRUE(ItemManager::Inst().GetItemByTID(1));
        EXPECT_EQ(ItemManager::Inst().GetItemByTID(1)->itemCount(), 3);
    }
    // The base TearDown closes the shop but not these two, so the test that set them up also
    // destroys them.
    ItemManager::Inst().Destroy();
    UserInfo::Destroy();
}


// A purchase answer the model cannot take whole is refused before anything changes, with one
// line; one it can take is applied whole however many rewards it brings.
class ShopBuyCodecTest : public ShopCodecTest {
protected:
    static constexpr int kCard = 2401001;
    static constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    void SetUp() override {
        // The shop and the codec fixture have to stand before the tables and the models are set
        // up; TearDown takes them down in the opposite direction.
        ShopCodecTest::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ItemManager::Inst().Initialize();
    }
    void TearDown() override {
        ItemManager::Inst().Destroy();
        UserInfo::Destroy();
        // The tables loaded in SetUp: a later test loading one of them again must find it empty.
        AppTables::Destroy();
        ShopCodecTest::TearDown();
    }
    // Result 0, a shop purchase of entry 301 for the price in the currency; then the lists.
    static Bytes Head(int currency = 1, int64_t price = 100) {
        // The defaults describe a valid purchase for 100 in currency 1, so a case overrides just
        // the value it wants to break. The caller must append three lists, money, cards and items,
        // in that order.
        return Bytes().u8(0).u8(0).i32(301).u8(currency).i64(price);
    }
    static Bytes Money(std::initializer_list<std::pair<int, int64_t>> money) {
        Bytes b;
        b.u8(static_cast<int>(money.size()));
        for (const auto& [type, amount] : money) b.u8(type).i64(amount);
        return b;
    }
    static Bytes Cards(std::initializer_list<std::pair<int, int>> cards) {
        Bytes b;
        b.u8(static_cast<int>(cards.size()));
        // One card takes 11 bytes: uid and table id with 4 each, then three single bytes that
        // these tests keep fixed.
        for (const auto& [uid, tid] : cards) b.i32(uid).i32(tid).u8(1).u8(1).u8(0);
        return b;
    }
    static Bytes Items(std::initializer_list<std::tuple<int, int, int>> items) {
        Bytes b;
        b.u8(static_cast<int>(items.size()));
        for (const auto& [uid, tid, count] : items) b.i32(uid).i32(tid).i32(count).i32(0);
        return b;
    }
    // The model as the tests compare it.
    static std::string Model() {
        // Puts the three wallets, the number of inventory cards and each item into one string, so
        // that one comparison finds an unwanted change in any of them. Item 8001 of table id 102
        // with count 4 appears as " item 8001:102x4". Sorting by uid keeps the text independent of
        // storage order.
        const UserInfo& user = UserInfo::Inst();
        std::string text = std::to_string(user.GetMoney(MoneyType::Gold)) + " " + std::to_string(user.GetMoney(MoneyType::Cash)) +
                           " " + std::to_string(user.GetMoney(MoneyType::GoldenBall)) + " cards " +
                           std::to_string(UserTeamManager::Inst().roster->invenCount());
        if (auto items = ItemManager::Inst().GetItems(ItemSort::UID))
            for (const auto& item : *items)
                text += " item " + std::to_string(item->itemUID) + ":" + std::to_string(item->itemTID()) + "x" +
                        std::to_string(item->itemCount());
        return text;
    }
    // With sent false no request goes out first, which is how the tests deliver an answer that no
    // purchase awaits.
    Net::Result Buy(const Bytes& body, std::shared_ptr<Net::RewardPackageList>& package, bool sent = true) {
        if (sent) {
            EXPECT_TRUE(Net::GProtocol::OnSend_R_SHOP_BUY(ShopBuyType::Shop, 301, 0).isOK());
        }
        Net::PacketRead pr = Reader(body, 7504);
        return Net::GProtocol::OnRecv_A_SHOP_BUY(pr, package);
    }
};

TEST_F(ShopBuyCodecTest, APurchaseTheModelCannotTakeWholeChangesNothing) {
    const Bytes none = Bytes().u8(0);
    struct Case {
        const char* what;
        Bytes body;
        // Puts the model into the state that makes the body unacceptable; it is left empty where
        // the body is wrong by itself.
        std::function<void()> before;
        bool sent = true;
    };
    // The limit cases miss by little: a count of 2147483637 plus 20 passes 2147483647 by 10, and
    // gold 5 below the limit plus 10 passes it by 5. Two rewards of the full limit also have to be
    // caught while summing, because the sum itself would overflow.
    const std::vector<Case> cases = {
        {"a card without a card row", Head().append(none).append(Cards({{7001, 9999999}})).append(none), {}},
        {"a card uid the roster holds", Head().append(none).append(Cards({{7001, kCard}})).append(none),
         [] { UserTeamManager::Inst().roster->BuildToInven(7001, kCard); }},
        {"one card uid twice", Head().append(none).append(Cards({{7002, kCard}, {7002, kCard}})).append(none), {}},
        {"an item without an item row", Head().append(none).append(none).append(Items({{8001, 99999, 1}})), {}},
        {"an item count of 0", Head().append(none).append(none).append(Items({{8001, 101, 0}})), {}},
        {"an item uid holding another item", Head().append(none).append(none).append(Items({{8001, 101, 1}})),
         [] { ItemManager::Inst().AddItem(8001, 102, 4, 0, 0, 0); }},
        {"an item count past 32 bits", Head().append(none).append(none).append(Items({{8001, 101, 20}})),
         [] { ItemManager::Inst().AddItem(8001, 101, std::numeric_limits<int32_t>::max() - 10, 0, 0, 0); }},
        {"gold past the 64-bit limit", Head().append(Money({{0, 10}})).append(none).append(none),
         [] { UserInfo::Inst().SetMoney(MoneyType::Gold, kMax - 5); }},
        {"rewards summing past the limit", Head().append(Money({{0, kMax}, {0, kMax}})).append(none).append(none), {}},
        {"a reward below 0", Head().append(Money({{0, -5}})).append(none).append(none), {}},
        {"a price below 0", Head(1, -100).append(none).append(none).append(none), {}},
        {"a price in no currency", Head(4).append(none).append(none).append(none), {}},
        {"the body cut after the price", Head(), {}},
        {"an answer no purchase awaits", Head().append(Money({{1, 15}})).append(none).append(none), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The models are built anew for each case, so a card or item placed by one case's setup
        // cannot cause the refusal of the next.
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ItemManager::Inst().Initialize();
        // 200 covers the price of 100, so a refusal cannot come from lack of cash.
        UserInfo::Inst().SetMoney(MoneyType::Cash, 200);
        if (c.before) c.before();
        // The snapshot is taken after the case's setup, so the cards, items and gold placed there
        // must survive the refusal as well.
        const std::string model = Model();
        engine::Log::Clear();
        std::shared_ptr<Net::RewardPackageList> package;
        const Net::Result result = Buy(c.body, package, c.sent);
        EXPECT_EQ(result.client(), Net::Result::kFailed);
        EXPECT_EQ(errorLines("A_SHOP_BUY refused"), 1);
        EXPECT_FALSE(package);
        EXPECT_EQ(Model(), model);
        // A refused answer still uses up its request. In the last case nothing was awaited, and
        // the count must stay at 0 instead of dropping below it.
        EXPECT_EQ(shop().purchasesAwaited, 0);
        EXPECT_FALSE(Net::Packet::IsLock(7503));
        EXPECT_EQ(overlay(), 0);
    }
}

TEST_F(ShopBuyCodecTest, APurchaseIsTakenWholeUpToTheLimitsAndOnlyOncePerRequest) {
    // 200 cards, 100 items and cash: 301 rewards, more than a byte counts, all taken.
    Bytes cards, items;
    cards.u8(200);
    // The 200 cards share one table id and differ only in uid, so owning several copies of a card
    // is allowed; what is refused elsewhere is a repeated uid.
    for (int i = 0; i < 200; ++i) cards.i32(10000 + i).i32(kCard).u8(1).u8(1).u8(0);
    items.u8(100);
    for (int i = 0; i < 100; ++i) items.i32(20000 + i).i32(101).i32(1).i32(0);
    UserInfo::Inst().SetMoney(MoneyType::Cash, 200);
    // Gold starts 10 below the limit and the answer brings 10, the largest reward that still fits.
    UserInfo::Inst().SetMoney(MoneyType::Gold, kMax - 10);
    std::shared_ptr<Net::RewardPackageList> package;
    const Bytes body = Head().append(Money({{1, 15}, {0, 10}})).append(cards).append(items);
    ASSERT_TRUE(Buy(body, package).isOK());
    ASSERT_TRUE(package);
    EXPECT_EQ(package->getPlayers.cardCount(), 200);
    EXPECT_EQ(package->getItems.count(), 100);
    EXPECT_EQ(UserTeamManager::Inst().roster->invenCount(), 200);
    // The wallet reaches the 64-bit limit exactly, no further.
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), kMax);
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), 115);

    // The same answer again: nothing is taken twice.
    const std::string model = Model();
    engine::Log::Clear();
    // The bytes are identical to those just accepted, so the refusal comes from the missing
    // request alone. This is what keeps a repeated answer from paying out twice.
    EXPECT_EQ(Buy(body, package, false).client(), Net::Result::kFailed);
    EXPECT_EQ(errorLines("no purchase awaits this answer"), 1);
    EXPECT_EQ(Model(), model);
    // A refusal that no purchase awaits changes nothing either.
    EXPECT_EQ(Buy(Bytes().u8(1), package, false).server(), 1);
    EXPECT_EQ(Model(), model);
}

} // namespace
