// The backend's shop, golden-ball box and charge, match rewards and ranking information against
// the game's own codec over loopback sockets: what the answers build equals what a fresh sign-in
// loads; refusals change nothing stored; a purchase failing half-way leaves the account as it
// was; the ranking list leaves the user out.
#include "testing/BackendFixture.h"

#include "server/backend/Db.h"
#include "server/game/RankingCalendar.h"
#include "server/game/RewardService.h"
#include "server/game/ShopCatalogue.h"

#include "model/ShopTypes.h"
#include "net/NetworkRecords.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/ShopManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;

// The request helpers share one road: Unlock, the game's own OnSend call, Flush onto the user's
// link, Await of the answer's id, then the game's OnRecv call. That last call writes into the
// singletons (UserInfo, ItemManager, ShopManager and others), so a test reads the outcome from the
// model and compares it with the backend's tables.
class BackendShopTest : public testing_support::BackendFixture {
protected:
    // The managers are singletons and outlive a single test, so both are initialized before each
    // one, after the base fixture is set up.
    void SetUp() override {
        BackendFixture::SetUp();
        ShopManager::Inst().Initialize();
        RankingBattleManager::Inst().Initialize();
    }

    // The reference belongs to the fixture's user list. EXPECT is used because gtest's ASSERT
    // macros return without a value and do not compile in a function that returns one.
    BackendUser& SignedIn(const std::string& device) {
        BackendUser& user = NewUser(device);
        EXPECT_TRUE(SignIn(user));
        return user;
    }
    // Signs the device in again on a fresh model and gives that model.
    std::string FreshModel(const std::string& device) {
        // Without the reset the comparison could pass on values left from earlier answers. The new
        // user is the last of `users`, which is where tests pick up the link after this call.
        ResetModel();
        BackendUser& again = NewUser(device);
        EXPECT_TRUE(SignIn(again));
        return ClientModel();
    }
    // Reads the account now in the model, so after signing in several devices it gives the one
    // signed in last.
    int32_t Account() const { return UserInfo::Inst().accountID(); }
    // Moves the fixture's clock so that the backend's reads `now`.
    void SetNow(double now) { clock += now - backend->Now(); }
    const Server::ShopCatalogue& Shop() { return backend->catalogue().shop; }

    // The purchase's answer read by the game's reader; its server code (-1 when none came).
    int Buy(BackendUser& user, ShopBuyType type, int32_t shopUID, uint8_t slot,
            std::shared_ptr<Net::RewardPackageList>* package = nullptr) {
        Unlock();
        Net::GProtocol::OnSend_R_SHOP_BUY(type, shopUID, slot);
        Flush(user);
        auto answer = Await(user.game, PROTOCOL_TYPE::A_SHOP_BUY);
        // Server codes start at 0 for success, so -1 keeps a lost answer apart from both a success
        // and a refusal.
        if (!answer) return -1;
        Net::PacketRead reader = Reader(*answer);
        std::shared_ptr<Net::RewardPackageList> bought;
        const Net::Result result = Net::GProtocol::OnRecv_A_SHOP_BUY(reader, bought);
        // Handed out whatever the result was, so a caller checks the code before using the
        // package.
        if (package) *package = bought;
        EXPECT_EQ(reader.Remaining(), 0u) << "the answer's layout is the reader's";
        return result.server();
    }
    // Reads the golden-ball updates that came (charges, a box's golden balls) into the model.
    void ReadGoldenBallUpdates(BackendUser& user) {
        Settle();
        const uint16_t id = static_cast<uint16_t>(PROTOCOL_TYPE::E_USER_GOLDENBALL_UPDATE);
        // Only messages of this id are taken out. erase gives the next iterator, so the loop steps
        // forward by itself only for the messages it leaves for later Await calls.
        for (auto it = user.game.inbox.begin(); it != user.game.inbox.end();) {
            if (it->id != id) {
                ++it;
                continue;
            }
            Net::PacketRead reader = Reader(*it);
            EXPECT_TRUE(Net::GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(reader).isOK());
            it = user.game.inbox.erase(it);
        }
    }
    // Gives the answer's server code, 0 when the box opened, or -1 when no answer came. The tier
    // experience is handed out only when the caller passes a pointer.
    int OpenBox(BackendUser& user, int32_t* tierExp = nullptr) {
        Unlock();
        Net::GProtocol::OnSend_R_ITEM_GOLDENBALLBOX_OPEN();
        Flush(user);
        auto answer = Await(user.game, PROTOCOL_TYPE::A_ITEM_GOLDENBALLBOX_OPEN);
        if (!answer) return -1;
        Net::PacketRead reader = Reader(*answer);
        std::shared_ptr<Net::RewardPackageList> rewards;
        int32_t exp = 0;
        const Net::Result result = Net::GProtocol::OnRecv_A_ITEM_GOLDENBALLBOX_OPEN(reader, rewards, exp);
        if (tierExp) *tierExp = exp;
        EXPECT_EQ(reader.Remaining(), 0u);
        // Golden-ball changes travel in messages of their own. They are read before returning, so
        // that a later ClientModel compares a model that has caught up with the tables.
        ReadGoldenBallUpdates(user);
        return result.server();
    }
    // The code tells what the backend found: 0 while the season is matching, 2 when this request
    // paid the season's reward, 1 when it was paid already.
    int RankingInfo(BackendUser& user) {
        Unlock();
        Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO();
        Flush(user);
        auto answer = Await(user.game, PROTOCOL_TYPE::A_RANKING_BATTLE_INFO);
        if (!answer) return -1;
        Net::PacketRead reader = Reader(*answer);
        const Net::Result result = Net::GProtocol::OnRecv_A_RANKING_BATTLE_INFO(reader);
        EXPECT_EQ(reader.Remaining(), 0u);
        ReadGoldenBallUpdates(user);
        return result.server();
    }
};

// Each purchase is checked twice: against the expected amounts right after its answer, and at the
// end by comparing the model built from the answers with the one a new sign-in loads from the
// tables.
TEST_F(BackendShopTest, TheGoodsListAndPurchasesBuildTheModelAFreshSignInLoads) {
    BackendUser& user = SignedIn("device-shop");
    Net::GProtocol::OnSend_R_SHOP_LIST();
    Flush(user);
    auto list = Await(user.game, PROTOCOL_TYPE::A_SHOP_LIST);
    ASSERT_TRUE(list);
    Net::PacketRead reader = Reader(*list);
    ASSERT_TRUE(Net::GProtocol::OnRecv_A_SHOP_LIST(reader).isOK());
    size_t listed = 0;
    // A category may have no list, hence the null check. The sum over the six must equal the
    // catalogue's count, so a goods row lost on the way shows up here.
    for (int category = 0; category < 6; ++category)
        if (auto goods = ShopManager::Inst().GetGoodsList(category)) listed += goods->size();
    EXPECT_EQ(listed, Shop().shop.goods.size());
    ASSERT_TRUE(ShopManager::Inst().GetGoodsData(201));

    // A card draft for gold, money for cash, a package with cards, items and money.
    const int64_t gold = UserInfo::Inst().gameMoney();
    std::shared_ptr<Net::RewardPackageList> package;
    // Slot 0 of goods 201 is one draft for 5000 gold. ASSERT stops the test on a refusal, since
    // the package is dereferenced next.
    ASSERT_EQ(Buy(user, ShopBuyType::Shop, 201, 0, &package), 0);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->getPlayers.cardCount(), 1);
    EXPECT_EQ(UserInfo::Inst().gameMoney(), gold - 5000);
    ASSERT_EQ(Buy(user, ShopBuyType::Shop, 501, 0), 0);
    EXPECT_EQ(UserInfo::Inst().gameMoney(), gold - 5000 + 10000);
    EXPECT_EQ(UserInfo::Inst().cash(), 200);
    // The slot picks the offer within the same goods. With the starting 50000 gold the wallet goes
    // 50000 - 5000 + 10000 = 55000, which covers the 45000 and leaves 10000.
    ASSERT_EQ(Buy(user, ShopBuyType::Shop, 201, 1, &package), 0) << "ten drafts for 45000 gold with a bonus";
    EXPECT_EQ(package->getPlayers.cardCount(), 10);
    ASSERT_TRUE(ItemManager::Inst().GetItemByTID(101)) << "the bonus item";
    EXPECT_EQ(UserInfo::Inst().gameMoney(), gold - 5000 + 10000 - 45000);
    // One row for each of the three purchases above, whatever the number of cards in it.
    EXPECT_EQ(backend->db().Scalar(0, "SELECT count(*) FROM purchases WHERE account = ?1", Account()), 3);

    const std::string built = ClientModel();
    EXPECT_EQ(FreshModel("device-shop"), built);
}

// Each refusal is checked on both sides: the tables' digest for what is stored, the client model
// for what the answer made the game believe.
TEST_F(BackendShopTest, RefusedPurchasesAnswerTheirCodeAndChangeNothing) {
    BackendUser& user = SignedIn("device-refused");
    struct Case {
        ShopBuyType type;
        int32_t uid;
        uint8_t slot;
        int code;
    };
    const std::string model = ClientModel();
    // Goods 201 has slots 0 and 1, so 2 is the first one past the end. Slot 200 would be -56 if
    // the byte were taken as signed, and must be refused the same way. Goods 302 is the one case
    // expecting code 1 instead of 2.
    for (const Case& c : {Case{ShopBuyType::Shop, 99999, 0, 2}, Case{ShopBuyType::Shop, 201, 2, 2},
                          Case{ShopBuyType::Shop, 201, 200, 2}, Case{ShopBuyType::Shop, 302, 0, 1},
                          Case{ShopBuyType::User_Item, 301, 0, 2}, Case{ShopBuyType::Free_Item, 12345, 0, 2}}) {
        // Taken anew for each case, so a case that does write is reported by itself and does not
        // fail the ones after it.
        const std::string before = TablesDigest();
        EXPECT_EQ(Buy(user, c.type, c.uid, c.slot), c.code) << c.uid << " slot " << int(c.slot);
        EXPECT_EQ(TablesDigest(), before) << c.uid;
        EXPECT_EQ(ClientModel(), model) << c.uid;
    }
    // A buy type outside the enum, written by hand.
    const std::string before = TablesDigest();
    // The body is the type byte 7, the goods uid 201 as four little-endian bytes, then slot 0.
    user.game.Send(static_cast<uint16_t>(PROTOCOL_TYPE::R_SHOP_BUY), {7, 201, 0, 0, 0, 0});
    auto answer = Await(user.game, PROTOCOL_TYPE::A_SHOP_BUY);
    ASSERT_TRUE(answer);
    // The server code is the answer's first byte. at() throws on an empty body instead of reading
    // past it.
    EXPECT_EQ(answer->body.at(0), 2);
    EXPECT_EQ(TablesDigest(), before);
}

TEST_F(BackendShopTest, APurchaseFailingHalfWayLeavesTheAccountAsItWas) {
    BackendUser& user = SignedIn("device-halfway");
    // The purchase record is written last: without its table the purchase fails after the price
    // was taken and the cards were stored.
    ASSERT_TRUE(backend->db().Run("DROP TABLE purchases"));
    // Taken after the table is dropped, so that only the purchase can make a difference.
    const std::string before = TablesDigest();
    const std::string model = ClientModel();
    // Code 5 answers a failure inside the purchase. The unchanged digest below shows that the
    // price and the cards were rolled back together with it.
    EXPECT_EQ(Buy(user, ShopBuyType::Shop, 201, 0), 5);
    EXPECT_EQ(TablesDigest(), before);
    EXPECT_EQ(ClientModel(), model);
}

// Client and backend live in this one process, so a forked child can play the whole purchase and
// die in the middle, while the parent looks at what reached the database file.
TEST_F(BackendShopTest, AServerKilledBetweenTheDebitAndTheGrantBooksNothing) {
    SignedIn("device-killed");
    // Signed in again: the model a sign-in loads, and the link the purchase goes on.
    const std::string model = FreshModel("device-killed");
    // FreshModel signed the device in on a new link, which is the last user; the purchase goes on
    // that one.
    BackendUser& buyer = *users.back();
    const std::string before = TablesDigest();
    // The child gets copies of the backend, the sockets and the database handle. The parent does
    // nothing with them until the child has ended.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The server's process dies at its first stored card, after the price was taken in the
        // same transaction.
        sqlite3_update_hook(
            backend->db().Handle(),
            [](void*, int op, const char*, const char* table, sqlite3_int64) {
                // SQLite calls the hook while the insert's transaction is still open. _exit runs
                // no destructors and no exit handlers, so nothing gets a chance to commit or roll
                // back, as in a real kill.
                if (op == SQLITE_INSERT && std::string(table) == "cards") _exit(9);
            },
            nullptr);
        Buy(buyer, ShopBuyType::Shop, 201, 0);
        // Reached only if no card was inserted. Status 0 then fails the check for 9 below, so the
        // test cannot pass on a purchase that stopped early.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the purchase reached the grant";
    // The tables are compared after a restart, so the backend has opened the file anew and the
    // state read is the one that survived the child's death.
    ASSERT_TRUE(RestartBackend());
    EXPECT_EQ(TablesDigest(), before);
    EXPECT_EQ(FreshModel("device-killed"), model);
}

TEST_F(BackendShopTest, TheDaysFreeGoodsAreGivenOncePerDay) {
    BackendUser& user = SignedIn("device-free");
    // The day's row follows from the backend's clock, so the test asks the same function for the
    // row instead of naming a fixed one.
    const Server::FreeGoodsRow* today = Server::FreeGoodsOfDay(Shop().freeGoods, static_cast<int64_t>(backend->Now()));
    ASSERT_TRUE(today);
    // Asks for the main screen's notices, whose free-goods part tells which goods the day has and
    // whether they were taken. Called again after each step that should flip the flag.
    auto sync = [&] {
        Unlock();
        Net::GProtocol::OnSend_R_GAME_INFO_SYNC();
        Flush(user);
        auto answer = Await(user.game, PROTOCOL_TYPE::A_GAME_INFO_SYNC);
        EXPECT_TRUE(answer);
        Net::PacketRead reader = Reader(*answer);
        uint8_t state = 0;
        std::shared_ptr<Net::MainToDoListData> todo;
        EXPECT_TRUE(Net::GProtocol::OnRecv_A_GAME_INFO_SYNC(reader, state, todo).isOK());
        EXPECT_EQ(reader.Remaining(), 0u);
        return todo;
    };
    auto todo = sync();
    ASSERT_TRUE(todo);
    EXPECT_EQ(todo->freeGoodsNotiData.freeGoodsTID, today->tid);
    EXPECT_FALSE(todo->freeGoodsNotiData.isRecieved);
    EXPECT_FALSE(todo->lstModePlayNotiData.empty()) << "the ranking event's notice";

    // A free item is bought by its item TID, while the notice above names the row's own tid.
    EXPECT_EQ(Buy(user, ShopBuyType::Free_Item, today->itemTID, 0), 0);
    EXPECT_TRUE(sync()->freeGoodsNotiData.isRecieved);
    const std::string before = TablesDigest();
    // Code 4 is the second claim on the same day; the digest shows that nothing more was given.
    EXPECT_EQ(Buy(user, ShopBuyType::Free_Item, today->itemTID, 0), 4);
    EXPECT_EQ(TablesDigest(), before);

    // A full day ahead lands on the next day whatever the hour was, so the flag must be clear
    // again and the next row's item can be claimed.
    SetNow(backend->Now() + Server::kDaySeconds);
    const Server::FreeGoodsRow* next = Server::FreeGoodsOfDay(Shop().freeGoods, static_cast<int64_t>(backend->Now()));
    ASSERT_TRUE(next);
    EXPECT_FALSE(sync()->freeGoodsNotiData.isRecieved);
    EXPECT_EQ(Buy(user, ShopBuyType::Free_Item, next->itemTID, 0), 0);
    // The syncs set the ranking records a fresh sign-in has not asked for: the wallet and items.
    const int64_t gold = UserInfo::Inst().gameMoney();
    // The item may be missing from the model, which counts as 0 here and again after the sign-in.
    const auto item = ItemManager::Inst().GetItemByTID(next->itemTID);
    const int64_t count = item ? item->itemCount() : 0;
    FreshModel("device-free");
    EXPECT_EQ(UserInfo::Inst().gameMoney(), gold);
    const auto loaded = ItemManager::Inst().GetItemByTID(next->itemTID);
    EXPECT_EQ(loaded ? loaded->itemCount() : 0, count);
}

TEST_F(BackendShopTest, TheGoldenBallBoxOpensWithTheStoredBallsItNeeds) {
    SignedIn("device-box");
    const int64_t need = Shop().goldenBall.openValue;
    ASSERT_GT(need, 0);
    // Enough for two openings with 3 left over: 2 * need + 3, then need + 3, then 3. It is written
    // straight into the table, so the model learns of it only through the sign-in that follows.
    ASSERT_TRUE(backend->db().Run("UPDATE goldenball_box SET stored = ?2 WHERE account = ?1", Account(), need * 2 + 3));
    FreshModel("device-box");
    BackendUser& user = *users.back();
    const int64_t exp = UserInfo::Inst().accountExp();
    int32_t tierExp = 0;
    ASSERT_EQ(OpenBox(user, &tierExp), 0);
    EXPECT_EQ(tierExp, need);
    EXPECT_EQ(UserInfo::Inst().accountExp(), exp + need);
    EXPECT_EQ(UserInfo::Inst().curStoredValue(), need + 3);
    EXPECT_NE(UserInfo::Inst().goldenballBoxTID(), 0);
    // The second opening takes the store down to 3. The model is captured after it, as the refused
    // third opening must leave it alone.
    ASSERT_EQ(OpenBox(user), 0);
    const std::string built = ClientModel();
    const std::string before = TablesDigest();
    EXPECT_EQ(OpenBox(user), 1) << "three stored, too few";
    EXPECT_EQ(TablesDigest(), before);
    EXPECT_EQ(FreshModel("device-box"), built);
}

TEST_F(BackendShopTest, GoldenBallsChargeOnTheBackendsClock) {
    BackendUser& user = SignedIn("device-charge");
    const Server::GoldenBallRule& rule = Shop().goldenBall;
    ASSERT_GT(rule.chargeSeconds, 0);
    // Empty wallet and a charge time of now: the charge below is counted from a known point.
    ASSERT_TRUE(backend->db().Run("UPDATE wallets SET golden_ball = 0, golden_ball_time = ?2 WHERE account = ?1", Account(),
                                  backend->Now()));
    Settle();
    // Drops the messages that came before the clock moves, so the update awaited next is the one
    // the move caused.
    user.game.inbox.clear();
    // Two full periods and one second, so that rounding cannot leave the second period unfinished.
    SetNow(backend->Now() + static_cast<double>(rule.chargeSeconds) * 2 + 1);
    // No request is sent here; the backend gives notice of the charge by itself as its time
    // passes.
    auto update = Await(user.game, PROTOCOL_TYPE::E_USER_GOLDENBALL_UPDATE);
    ASSERT_TRUE(update);
    Net::PacketRead reader = Reader(*update);
    ASSERT_TRUE(Net::GProtocol::OnRecv_E_USER_GOLDENBALL_UPDATE(reader).isOK());
    EXPECT_EQ(UserInfo::Inst().goldenBall(), std::min(rule.max, 2 * rule.chargeValue));
    EXPECT_EQ(ClientModel(), FreshModel("device-charge"));
}

// Rewards are granted by calling the server's function directly, without playing a match. The link
// serves only to receive the notices of ranked wins.
TEST_F(BackendShopTest, MatchRewardsMoveGoldenBallsAndKeepTheRankingStreak) {
    BackendUser& user = SignedIn("device-reward");
    const int32_t account = Account();
    Server::Db& db = backend->db();
    const int64_t balls = db.Scalar(0, "SELECT golden_ball FROM wallets WHERE account = ?1", account);
    const auto basic = Server::GrantMatchReward(*backend, account, Match::GameSubMode::Basic_AI, Server::MatchOutcome::Win);
    ASSERT_TRUE(basic);
    EXPECT_GT(basic->rankPoint, 0);
    EXPECT_EQ(basic->goldenBalls, std::min<int64_t>(balls, 35)) << "the band of the start points moves 35 at most";
    // The balls are moved, not created: what leaves the wallet is what the new account's empty box
    // now stores.
    EXPECT_EQ(db.Scalar(0, "SELECT golden_ball FROM wallets WHERE account = ?1", account), balls - basic->goldenBalls);
    EXPECT_EQ(db.Scalar(0, "SELECT stored FROM goldenball_box WHERE account = ?1", account), basic->goldenBalls);

    // Each ranked win raises the streak by one and sends the player a notice, read here with the
    // game's own reader.
    for (int streak = 1; streak <= 3; ++streak) {
        const auto ranked =
            Server::GrantMatchReward(*backend, account, Match::GameSubMode::RankingBattle_Simul, Server::MatchOutcome::Win);
        ASSERT_TRUE(ranked);
        EXPECT_EQ(ranked->streakWin, streak);
        auto notice = Await(user.game, PROTOCOL_TYPE::E_EVENT_VERSUS_REWARD);
        ASSERT_TRUE(notice);
        Net::PacketRead reader = Reader(*notice);
        EXPECT_TRUE(Net::GProtocol::OnRecv_E_EVENT_VERSUS_REWARD(reader));
        EXPECT_EQ(reader.Remaining(), 0u);
    }
    const auto lost =
        Server::GrantMatchReward(*backend, account, Match::GameSubMode::RankingBattle_Simul, Server::MatchOutcome::Lose);
    ASSERT_TRUE(lost);
    // One loss takes the streak from 3 to 0, not to 2.
    EXPECT_EQ(lost->streakWin, 0);
    const std::string before = TablesDigest();
    // Neither a quick match against the AI nor an unknown account yields a reward, and neither may
    // write a row.
    EXPECT_FALSE(Server::GrantMatchReward(*backend, account, Match::GameSubMode::QuickMatch_AI, Server::MatchOutcome::Win));
    EXPECT_FALSE(Server::GrantMatchReward(*backend, 987654, Match::GameSubMode::Basic_AI, Server::MatchOutcome::Win));
    EXPECT_EQ(TablesDigest(), before);
}

TEST_F(BackendShopTest, TheRankingListLeavesTheUserOutAndTheSeasonRewardIsPaidOnce) {
    std::vector<int32_t> accounts;
    for (const char* device : {"device-r1", "device-r2", "device-r3"}) {
        SignedIn(device);
        accounts.push_back(Account());
    }
    const Server::RankingEvent event = Server::RankingEventAt(static_cast<int64_t>(backend->Now()));
    // Gives 500, 400 and 300 points in sign-in order, under the season's number. The second device
    // therefore stands at rank 2 with 400.
    for (size_t i = 0; i < accounts.size(); ++i)
        ASSERT_TRUE(backend->db().Run("INSERT INTO ranking_points(account, event, points) VALUES(?1, ?2, ?3)", accounts[i],
                                      event.seasonNo, int64_t{500 - 100 * static_cast<int64_t>(i)}));
    // The model holds the third device's account after the loop, so the second one signs in again.
    FreshModel("device-r2");
    BackendUser& user = *users.back();
    ASSERT_EQ(RankingInfo(user), 0) << "matching";
    RankingBattleManager& ranking = RankingBattleManager::Inst();
    ASSERT_TRUE(ranking.lstRanking);
    // Three accounts have points, so a user entry that came in twice would make the list longer
    // than 3.
    EXPECT_EQ(ranking.lstRanking->size(), 3u) << "the user once, the two others";
    ASSERT_TRUE(ranking.userRanking);
    EXPECT_EQ(ranking.userRanking->ranking, 2);
    EXPECT_EQ(ranking.userRanking->rankingPoint, 400);
    EXPECT_EQ(ranking.seasonNo, event.seasonNo);

    // The game lists the season's currencies and items for its popup without adding them to its
    // wallet: they are stored, and come with the next sign-in.
    SetNow(static_cast<double>(event.graceEnd) + 10);
    const int64_t gold = UserInfo::Inst().gameMoney();
    EXPECT_EQ(RankingInfo(user), 2) << "the season's reward";
    ASSERT_TRUE(ranking.isValidMoney());
    int64_t paid = 0;
    // The reward may hold several currencies; only the gold entries are summed, to be checked
    // against the wallet.
    for (const auto& money : *ranking.lstRewardMoney) paid += money.type == MoneyType::Gold ? money.value : 0;
    EXPECT_GT(paid, 0);
    const std::string before = TablesDigest();
    EXPECT_EQ(RankingInfo(user), 1) << "paid already";
    EXPECT_EQ(TablesDigest(), before);
    FreshModel("device-r2");
    // Exactly one payment shows up after the sign-in; a second one from the repeated request would
    // give gold + 2 * paid.
    EXPECT_EQ(UserInfo::Inst().gameMoney(), gold + paid);
}

} // namespace
