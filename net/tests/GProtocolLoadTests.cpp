// The initial loads, the reward lists, the game-info sync, the notification list and the
// broadcasts, from golden bodies into the model; and bodies refused whole.
#include "net/tests/GProtocolFixture.h"

#include "app/ConditionTimer.h"
#include "model/Utility.h"
#include "scenes/shop/GoodsData.h"
#include "tables/GameCommonTBL.h"
#include "ui/boxes/BroadCastManager.h"

namespace {

using namespace gprotocol_test;
using Net::GProtocol;
using Net::Result;

// Feeds hand-composed message bodies to the codec's receive functions and checks what lands in the
// client's shared models: wallet, roster, items, notification icons, broadcast queue and ranking
// battle. A test builds its bytes with Wire, wraps them with Received under the message id, calls
// the reader and then looks at the model, since a Result alone would not show a field stored in
// the wrong place. The models outlive a test, so the fixture resets them around it, and a loop
// calls ResetModel itself where a leftover could hide a failure. The last test requires a refused
// body to leave the models untouched.
class GProtocolLoadTest : public GProtocolTest {
protected:
    // The base set-up runs first because it loads the tables and resets the models; the broadcast
    // manager is then initialised on top, so that a test starts with a fresh queue.
    void SetUp() override {
        GProtocolTest::SetUp();
        BroadCastManager::Inst().Initialize();
    }
    void TearDown() override {
        // Tears down in the reverse order of SetUp, with the base last. GameCommonTBL is destroyed
        // after every test although only the golden-ball test loads it, so Destroy has to accept a
        // table that was never initialised.
        BroadCastManager::Inst().Initialize();
        GameCommonTBL::Inst().Destroy();
        GProtocolTest::TearDown();
    }
    // A card entry of the load and reward lists: uid, tid, rank, level, lock.
    static Wire Card(int uid, int tid, int rank, int level, int lock) {
        // An entry takes 4 + 4 + 1 + 1 + 1 = 11 bytes. The lock is passed as a number, not a bool,
        // because the readers differ on a value of 2: the team load locks the card, the reward
        // list does not.
        return Wire().i32(uid).i32(tid).u8(rank).u8(level).u8(lock);
    }
    static int64_t Money(MoneyType type) { return UserInfo::Inst().GetMoney(type); }
};

TEST_F(GProtocolLoadTest, TheGameInfoLoadFillsAccountWalletAndCounters) {
    // The fields stand in the order the reader consumes them, so one wrong width shifts everything
    // behind it. The 0xEE and -1 fields are not checked below but must be present to keep the
    // offsets right. The three change counters carry 1, 2 and 3 so that swapping them shows.
    const Bytes body = Wire()
                           .i32(31337)
                           .text(u"Bears")
                           .i64(1500)
                           .i64(70)
                           .i64(9)
                           .i64(123456789012)
                           .u8(0xEE)
                           .u8(0xEE)
                           .u8(3)      // club
                           .u8(5)      // day of week
                           .i32(600)   // condition refresh
                           .i32(90)    // golden-ball recharge
                           .i32(14)    // profile
                           .u8(82)     // nation
                           .i32(1)     // name changes
                           .i32(2)     // nation changes
                           .i32(3)     // club changes
                           .i32(150)   // inventory maximum
                           .u8(0xEE)
                           .i32(-1)
                           .i32(-1)
                           .i32(800)   // golden-ball box
                           .i32(25);   // stored golden balls
    Net::PacketRead reader = Received(7008, body);
    EXPECT_TRUE(GProtocol::OnRecv_E_LOAD_GAMEINFO(reader).isOK());
    const UserInfo& user = UserInfo::Inst();
    EXPECT_EQ(user.accountID(), 31337);
    EXPECT_EQ(user.accountName(), "Bears");
    EXPECT_EQ(user.accountProfileUID(), 14);
    EXPECT_EQ(user.accountNationTID(), 82);
    // This value needs more than 32 bits, so a reader that narrowed it on the way would fail here.
    EXPECT_EQ(user.accountExp(), 123456789012);
    EXPECT_EQ(Money(MoneyType::Gold), 1500);
    EXPECT_EQ(Money(MoneyType::Cash), 70);
    EXPECT_EQ(Money(MoneyType::GoldenBall), 9);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 3);
    EXPECT_EQ(user.nameChangeCount, 1);
    EXPECT_EQ(user.nationChangeCount, 2);
    EXPECT_EQ(user.teamChangeCount, 3);
    EXPECT_EQ(user.maxPlayerInvenCount, 150);
    EXPECT_EQ(user.goldenballBoxTID(), 800);
    EXPECT_EQ(user.curStoredValue(), 25);
    EXPECT_EQ(Manage::Utility::dayOfWeek, 5);
    // The timer runs on while the test executes, hence the tolerance of one second around the 90
    // sent.
    EXPECT_NEAR(user.GetGoldenballUpdateTimer().totalSeconds(), 90, 1);
}

// The leading byte sets the server code and nothing else: 1 gives 0, and 0 gives 10000, while the
// lists behind it are applied both times. A caller that sees a server code from these loads
// therefore cannot conclude that the model is unchanged.
TEST_F(GProtocolLoadTest, ItemAndTeamLoadsApplyTheirListsWhateverTheFlag) {
    for (int flag : {1, 0}) {
        // Without this reset the second pass would find the items and cards of the first and
        // succeed even if flag 0 applied nothing.
        ResetModel();
        // Two entries of five int32 values each: uid, tid, count, a value not checked here, and
        // the effect tid. Item 11 thus has count 3, and item 12 ends in effect 7.
        const Bytes items = Wire().u8(flag).i16(2).i32(11).i32(101).i32(3).i32(0).i32(0).i32(12).i32(102).i32(1).i32(60).i32(7);
        Net::PacketRead itemReader = Received(7009, items);
        const Result itemResult = GProtocol::OnRecv_E_LOAD_ITEMINFO(itemReader);
        EXPECT_EQ(itemResult.server(), flag == 1 ? 0 : 10000) << flag;
        EXPECT_EQ(itemResult.client(), 0) << flag;
        ASSERT_TRUE(ItemManager::Inst().GetItemByUID(12)) << flag;
        EXPECT_EQ(ItemManager::Inst().GetItemByUID(12)->itemUnit->itemEffectTID, 7);
        EXPECT_EQ(ItemManager::Inst().GetItemByUID(11)->itemCount(), 3);

        // Three lists follow each other: cards counted by an int16, lineup places by a byte, added
        // stats by an int16. Of the four cards, 3 is left out for want of a row, 1 and 2 go to the
        // lineup and 4 stays behind, which gives the counts 2 and 1 below. Neither the missing row
        // nor the stat for uid 77 may fail the load.
        const Bytes team = Wire()
                               .u8(flag)
                               .i16(4)
                               .raw(Card(1, 101, 3, 7, 2))
                               .raw(Card(2, 201, 1, 1, 0))
                               .raw(Card(3, 999, 1, 1, 1))  // no such card row
                               .raw(Card(4, 102, 1, 1, 0))
                               .u8(2)
                               .i32(1).i32(0).u8(static_cast<int>(PlayerPosition::SS)).u8(0).u8(0)
                               .i32(2).i32(0).u8(static_cast<int>(PlayerPosition::SP)).u8(0).u8(0)
                               .i16(2)
                               .i32(1).u8(0).u8(static_cast<int>(PlayerStat::B_Power)).u8(4)
                               .i32(77).u8(0).u8(0).u8(4);  // not in the roster
        Net::PacketRead teamReader = Received(7010, team);
        EXPECT_EQ(GProtocol::OnRecv_E_LOAD_TEAMINFO(teamReader).server(), flag == 1 ? 0 : 10000) << flag;
        EXPECT_EQ(roster().lineupCount(), 2) << flag;
        EXPECT_EQ(roster().invenCount(), 1) << flag;
        auto first = roster().FindCard(1, RosterType::Lineup);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isLock);  // any byte but 0 locks in the load
        EXPECT_EQ(first->playerLevel(), 7);
        EXPECT_EQ(first->playerRank(), 3);
        EXPECT_EQ(first->position(), PlayerPosition::SS);
        EXPECT_FALSE(roster().FindCard(3));
    }
}

TEST_F(GProtocolLoadTest, AnEmptyTeamLoadStillReadsItsAddedStats) {
    Net::PacketRead reader = Received(7010, Wire().u8(1).i16(0).u8(0).i16(1).i32(5).u8(0).u8(0).u8(1));
    EXPECT_TRUE(GProtocol::OnRecv_E_LOAD_TEAMINFO(reader).isOK());
    // This is the check that matters: the body has 13 bytes, and a reader that stopped at the card
    // count of 0 would have used 3 of them and left 10.
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST_F(GProtocolLoadTest, RewardListsFillWalletRosterItemsAndThePackage) {
    // Charge starts at 10 so that the 40 in the list has to be added to reach 50; a reader that
    // overwrote the balance would leave 40.
    UserInfo::Inst().SetMoneyWithoutSave(MoneyType::Charge, 10);
    const Bytes body = Wire()
                           .u8(3)
                           .u8(0).i64(500)
                           .u8(2).i64(40)  // Charge: the wallet only
                           .u8(3).i64(1)
                           .u8(2)
                           .raw(Card(21, 103, 2, 4, 2))  // only 1 locks here
                           .raw(Card(22, 104, 1, 1, 1))
                           .u8(1)
                           .i32(31).i32(111).i32(5).i32(0);
    Net::PacketRead reader = Received(7032, body);
    Net::RewardPackageList package;
    // The three readers share one cursor and the lists have no marker between them, so they must
    // run in body order: money, players, items. All three add to the same package.
    GProtocol::OnRead_A_MONEY_INFO(reader, package);
    GProtocol::OnRead_A_PLAYER_INFO(reader, package);
    GProtocol::OnRead_A_ITEM_INFO(reader, package);
    EXPECT_EQ(Money(MoneyType::Gold), 500);
    EXPECT_EQ(Money(MoneyType::Charge), 50);
    EXPECT_EQ(package.getMoneys.rewardGold, 500);
    EXPECT_EQ(package.getMoneys.rewardCash, 0);
    EXPECT_EQ(package.getMoneys.rewardGoldenball, 1);
    EXPECT_TRUE(package.getMoneys.isExistRewardMoney());
    ASSERT_EQ(package.getPlayers.cardCount(), 2);
    EXPECT_FALSE(roster().FindCard(21)->isLock);
    EXPECT_TRUE(roster().FindCard(22)->isLock);
    EXPECT_EQ(roster().FindCard(21)->playerLevel(), 4);
    ASSERT_EQ(package.getItems.count(), 1);
    EXPECT_EQ(package.getItems[0]->itemTID, 111);
    EXPECT_EQ(ItemManager::Inst().GetItemByUID(31)->itemCount(), 5);

}

TEST_F(GProtocolLoadTest, NewRecordsStartEmpty) {
    // These defaults matter when a reader fills a record only in part: the answer of a server in
    // maintenance hands out a to-do list whose fields are expected to be just these.
    const Net::MainToDoListData todo;
    EXPECT_TRUE(todo.lstEventNotiData.empty() && todo.lstUserSpecialGoodsNotiData.empty() &&
                todo.lstModePlayNotiData.empty() && todo.lstAchievementNotiData.empty() &&
                todo.lstRecommandGoodsData.empty());
    EXPECT_EQ(todo.freeGoodsNotiData.freeGoodsTID, 0);
    EXPECT_FALSE(todo.freeGoodsNotiData.isRecieved);
    EXPECT_EQ(todo.freeGoodsNotiData.saleRemainTime, 0);

    Net::RewardPackageList package;
    EXPECT_EQ(package.shopBuyType, ShopBuyType::Shop);
    EXPECT_EQ(package.getItems.count(), 0);
    package.getPlayers.AddCard(card_test::CardTablesTest::Card(1, 101));
    // A card in the package does not count as reward money, whereas a single golden ball does,
    // without any gold or cash.
    EXPECT_FALSE(package.getMoneys.isExistRewardMoney());
    package.getMoneys.rewardGoldenball = 1;
    EXPECT_TRUE(package.getMoneys.isExistRewardMoney());
}

TEST_F(GProtocolLoadTest, TheEventItemAnswerHandsOutANewPackage) {
    const Bytes body = Wire().u8(1).i32(1).i32(2).i32(3).i32(4).u8(1).u8(1).i64(30).u8(0).u8(0);
    Net::PacketRead reader = Received(7032, body);
    // Starts out null because the handler creates the package itself and hands it out through this
    // reference. The 30 of money type 1 must then appear both in the package and in the wallet.
    std::shared_ptr<Net::RewardPackageList> package;
    EXPECT_TRUE(GProtocol::OnRecv_E_GAME_EVENTITEM_INFO(reader, package).isOK());
    ASSERT_TRUE(package);
    EXPECT_EQ(package->getMoneys.rewardCash, 30);
    EXPECT_EQ(Money(MoneyType::Cash), 30);
}

TEST_F(GProtocolLoadTest, TheGoldenBallUpdateRestartsTheRechargeBelowTheMaximum) {
    ASSERT_TRUE(GameCommonTBL::Inst().Initialize());
    const int max = GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_MAX_VALUE);
    const int charge = GameCommonTBL::Inst().GetValue(E_GameCommon::eGCOM_GOLDBALL_CHARGE_TIME) * 60;
    // A positive table value times 60 is at least 60, so a restarted timer cannot be mistaken for
    // the 5 seconds set in the loop.
    ASSERT_GT(charge, 0);
    // At the maximum the timer keeps its 5 seconds; one ball below, it restarts with the full
    // charge time. Both passes work on the same model, so the 5 seconds are set anew in each.
    for (int balls : {max, max - 1}) {
        UserInfo::Inst().SetGoldenballUpdateTime(5);
        Net::PacketRead reader = Received(7031, Wire().i32(balls));
        EXPECT_TRUE(GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(reader).isOK());
        EXPECT_EQ(Money(MoneyType::GoldenBall), balls);
        EXPECT_NEAR(UserInfo::Inst().GetGoldenballUpdateTimer().totalSeconds(), balls >= max ? 5 : charge, 1) << balls;
    }
}

// One event entry of the sync answer.
Wire SyncEvent(int uid, int current, int playType, int match, int grace, int reward) {
    // An entry takes 22 bytes. The second int32 is 0 in every entry and is not checked; the three
    // times at the end decide whether the event yields a notice.
    return Wire().i32(uid).i32(0).u8(current).u8(playType).i32(match).i32(grace).i32(reward);
}

TEST_F(GProtocolLoadTest, TheSyncAnswerFillsTheToDoListAndTheRankingEvent) {
    // The request goes out first so that the later check on the lock of 7025 has a real request
    // behind it. It has no body and does not raise the waiting overlay.
    ASSERT_TRUE(GProtocol::OnSend_R_GAME_INFO_SYNC().isOK());
    EXPECT_EQ(TakeOne(7025), Bytes{});
    EXPECT_EQ(overlay(), 0);
    // The first byte is the server state. After five unchecked bytes come four events, the free
    // goods, one special offer, one recommended article with three price options, and last the
    // ranking point and the rank.
    const Bytes body = Wire()
                           .u8(0)
                           .u8(0xEE)
                           .i32(-1)
                           .u8(4)
                           .raw(SyncEvent(900, 1, 2, 3600, 600, 1200))
                           .raw(SyncEvent(901, 0, 1, 50, 0, 0))  // not current
                           .raw(SyncEvent(902, 1, 1, 0, 0, 300))
                           .raw(SyncEvent(903, 1, 1, 0, 0, 0))  // no notice
                           .i32(7007)
                           .u8(1)
                           .i32(45)
                           .u8(1)
                           .u8(2).i32(4001).i32(3).i32(86400)
                           .u8(1)
                           .i32(61).u8(1).i32(60001).u8(1)
                           .i32(10).i32(500).i32(450).i32(0).i64(0)
                           .i32(0).i32(0).i32(0).i32(0).i64(0)
                           .i32(0).i32(0).i32(0).i32(0).i64(0)
                           .i32(3600).u8(1).u8(0)
                           .i32(1750)
                           .i32(12);
    Net::PacketRead reader = Received(7026, body);
    // Preset to 9, so the 0 expected below must have been written by the reader.
    uint8_t state = 9;
    std::shared_ptr<Net::MainToDoListData> todo;
    EXPECT_TRUE(GProtocol::OnRecv_A_GAME_INFO_SYNC(reader, state, todo).isOK());
    EXPECT_FALSE(Net::Packet::IsLock(7025));
    EXPECT_EQ(state, 0);
    ASSERT_TRUE(todo);
    // Four events give two notices. 900 reports its match time of 3600; 902 has no match or grace
    // time and reports its reward time of 300. 901 is not current and 903 has no time left, so
    // neither adds one.
    const std::vector<Net::ModePlayNotiData> notices = {{7, 3600, 0}, {6, 300, 0}};
    EXPECT_EQ(todo->lstModePlayNotiData, notices);
    EXPECT_EQ(todo->freeGoodsNotiData.freeGoodsTID, 7007);
    EXPECT_TRUE(todo->freeGoodsNotiData.isRecieved);
    EXPECT_EQ(todo->freeGoodsNotiData.saleRemainTime, 45);
    const std::vector<Net::UserSpecialGoodsNotiData> specials = {{2, 4001, 3, 86400}};
    EXPECT_EQ(todo->lstUserSpecialGoodsNotiData, specials);
    ASSERT_EQ(todo->lstRecommandGoodsData.size(), 1u);
    const GoodsData& goods = *todo->lstRecommandGoodsData[0];
    EXPECT_EQ(goods.shopUID, 61);
    // The second and third options are all zeros in the body and are kept all the same, so an
    // index into buyOptions matches the place in the message.
    EXPECT_EQ(goods.buyOptions.size(), 3u);
    EXPECT_EQ(goods.buyOptions[0].priceDc, 450);
    EXPECT_EQ(goods.buyType, ShopBuyType::Shop);
    EXPECT_EQ(goods.slotSize, ShopSlotSizeType::Large);
    // The last current event is the one the ranking battle keeps.
    const RankingBattleManager& rb = RankingBattleManager::Inst();
    EXPECT_EQ(rb.eventUID, 903);
    EXPECT_EQ(rb.btPlayType, 1);
    EXPECT_TRUE(rb.isActiveMatchTimer);
    // All three times of 903 are 0, so it counts as ended. It gave no notice, yet the ranking
    // battle still takes it over and sets its timer flag.
    EXPECT_EQ(rb.GetEventStatus(), EventStatus::EventEnd);
    EXPECT_EQ(RecordManager::Inst().rankingPoint, 1750);
    EXPECT_EQ(RecordManager::Inst().ranking, 12);
}

TEST_F(GProtocolLoadTest, AServerInMaintenanceGivesAnEmptyToDoList) {
    // The body ends after the state and five more bytes, just where the event count would stand,
    // so the reader has to stop at state 1 instead of reading on. The result is still OK and the
    // list exists but is empty; callers must look at the state, not at the pointer.
    Net::PacketRead reader = Received(7026, Wire().u8(1).u8(0).i32(0));
    uint8_t state = 0;
    std::shared_ptr<Net::MainToDoListData> todo;
    EXPECT_TRUE(GProtocol::OnRecv_A_GAME_INFO_SYNC(reader, state, todo).isOK());
    EXPECT_EQ(state, 1);
    ASSERT_TRUE(todo);
    EXPECT_TRUE(todo->lstModePlayNotiData.empty());
    EXPECT_EQ(todo->freeGoodsNotiData.freeGoodsTID, 0);
    EXPECT_FALSE(todo->freeGoodsNotiData.isRecieved);
    EXPECT_EQ(RankingBattleManager::Inst().eventUID, 0);
}

TEST_F(GProtocolLoadTest, NotificationsAndBroadcastsReachTheirModels) {
    Net::PacketRead update = Received(7036, Wire().u8(2).u8(20).i32(3).i32(-1).u8(30).i32(1).i32(60));
    GProtocol::OnRecv_E_GAMENOTI_UPDATE(update);
    ASSERT_TRUE(GameNotiManager::Inst().FindNotiIcon(GameNotiType::MailBox));
    EXPECT_TRUE(GameNotiManager::Inst().FindNotiIcon(GameNotiType::MailBox)->isShow());
    EXPECT_FALSE(GameNotiManager::Inst().FindNotiIcon(GameNotiType::ShopFree)->isShow());
    // Two entries arrived, but each screen is refreshed once: the refresh belongs to the message,
    // not to the entry.
    EXPECT_EQ(ScreenCalls::All(), (std::vector<std::string>{"GameNotiIconUIManager.Refresh", "MainTopUI.RefreshNoti"}));

    Net::PacketRead broadcast = Received(7015, Wire().i32(4).text(u"Hi").i32(10).i32(20).i64(1LL << 40));
    GProtocol::OnRecv_E_BROADCAST_MESSAGE(broadcast);
    auto pushed = BroadCastManager::Inst().Pop();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->broadcastType, 4);
    // The order differs from the body: text first, then the int64, then the two int32 values. The
    // types count as well, since a Value holding an int32 does not equal one holding an int64, and
    // 1 << 40 would not survive a narrowing.
    const std::vector<BroadCastBase::Value> values = {std::string("Hi"), int64_t{1LL << 40}, int32_t{10}, int32_t{20}};
    EXPECT_EQ(pushed->extraValues, values);
    Net::PacketRead notice = Received(7016, Wire().text(u"x"));
    GProtocol::OnRecv_E_BROADCAST_NOTICE(notice);
    // Pop has already taken the broadcast out, so 0 means that the notice was read without being
    // queued.
    EXPECT_EQ(BroadCastManager::Inst().Count(), 0u);
}

TEST_F(GProtocolLoadTest, MalformedLoadsChangeNothing) {
    struct Case {
        const char* what;
        uint16_t id;
        Bytes body;
        const char* name;
    };
    // Most bodies start with a well-formed part before the broken one, so a reader that applied
    // entries as it went would leave traces. In the cut item list, for example, item 11 is
    // complete and item 12 stops after its uid; neither may be stored.
    const Case cases[] = {
        {"position 14 in the lineup", 7010,
         Wire().u8(1).i16(1).raw(Card(1, 101, 1, 1, 0)).u8(1).i32(1).i32(0).u8(14).u8(0).u8(0).i16(0),
         "E_LOAD_TEAMINFO"},
        {"stat 11 is no stat", 7010, Wire().u8(1).i16(1).raw(Card(1, 101, 1, 1, 0)).u8(0).i16(1).i32(1).u8(0).u8(11).u8(1),
         "E_LOAD_TEAMINFO"},
        {"card count past the body", 7010, Wire().u8(1).i16(300).raw(Card(1, 101, 1, 1, 0)), "E_LOAD_TEAMINFO"},
        {"item list cut", 7009, Wire().u8(1).i16(2).i32(11).i32(101).i32(3).i32(0).i32(0).i32(12), "E_LOAD_ITEMINFO"},
        {"name longer than the body", 7008, Wire().i32(5).i16(200).i16('a'), "E_LOAD_GAMEINFO"},
        {"notification kind 5", 7036, Wire().u8(2).u8(20).i32(3).i32(-1).u8(5).i32(1).i32(-1), "E_GAMENOTI_UPDATE"},
        {"money type 9", 7032, Wire().u8(0).u8(1).u8(9).i64(5).u8(0).u8(0), "E_GAME_EVENTITEM_INFO"},
    };
    for (const auto& c : cases) {
        ResetModel();
        // The log is not cleared between the cases and E_LOAD_TEAMINFO is refused in three of
        // them, so the test compares against the count before the call rather than against 1.
        const int before = Lines(std::string(c.name) + " refused");
        Net::PacketRead reader = Received(c.id, c.body);
        std::shared_ptr<Net::RewardPackageList> package;
        Result result = Result::OK();
        switch (c.id) {
        case 7010: result = GProtocol::OnRecv_E_LOAD_TEAMINFO(reader); break;
        case 7009: result = GProtocol::OnRecv_E_LOAD_ITEMINFO(reader); break;
        case 7008: result = GProtocol::OnRecv_E_LOAD_GAMEINFO(reader); break;
        case 7032: result = GProtocol::OnRecv_E_GAME_EVENTITEM_INFO(reader, package); break;
        // This handler returns nothing, so the expected result is filled in by hand to fit the
        // common check; for this case the log line and the empty icon list are the real evidence.
        default: GProtocol::OnRecv_E_GAMENOTI_UPDATE(reader); result = Result::Failed(); break;
        }
        EXPECT_EQ(result.client(), Result::kFailed) << c.what;
        EXPECT_EQ(Lines(std::string(c.name) + " refused"), before + 1) << c.what;
        EXPECT_EQ(roster().lineupCount() + roster().invenCount(), 0) << c.what;
        EXPECT_FALSE(ItemManager::Inst().GetItemByUID(11)) << c.what;
        EXPECT_EQ(UserInfo::Inst().accountID(), 0) << c.what;
        EXPECT_EQ(GameNotiManager::Inst().notiIconCount(), 0) << c.what;
        EXPECT_EQ(Money(MoneyType::Gold), 0) << c.what;
        // The package must stay null after a refusal, so a caller may test the pointer before
        // using it.
        EXPECT_FALSE(package) << c.what;
        EXPECT_TRUE(ScreenCalls::All().empty()) << c.what;
    }
}

} // namespace
