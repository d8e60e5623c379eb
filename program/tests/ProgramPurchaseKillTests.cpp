// The orv3 program signed in at a running orv3-server, killed (SIGKILL) at each point of a
// purchase from the shop, then started again on its data folder: it signs in to the same account
// and shows the wallet the server stored, and the server holds the price and the card once or
// not at all.
#include "engine/core/Fs.h"
#include "testing/ProgramKill.h"
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"
#include "testing/ServerProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::ErrorLines;
using testing_support::Grouped;
using testing_support::KillPoint;
using testing_support::ProgramRun;
using testing_support::ShownGold;
using testing_support::SqlScalar;

// A new player's road to the main menu, then a step every few simulated seconds so a slow answer
// still lands before the next tap: the quick menu, its shop entry, the buy button of the card
// draft's cell (5000 gold) and the purchase box's first option.
const std::string kRoad = std::string(testing_support::kToMainMenu) +
                          "17.0 tap 1240 680\n18.0 tap 1020 444\n22.0 tap 592 210\n23.0 tap 280 130\n";
constexpr const char* kRoadSeconds = "28";
// The same device again: the touch prompt leads to the main menu.
constexpr const char* kAgainSeconds = "13";

constexpr int64_t kStartGold = 50000;
constexpr int64_t kDraftPrice = 5000;

constexpr const char* kShopListed = "[ Shop ] RECV Packet >> A_SHOP_LIST !!";
constexpr const char* kBuyRead = "[ Global ] RECV Packet >> A_SHOP_BUY !!";

struct Case {
    const char* what;
    KillPoint point;
    int booked;  // purchases the server holds afterwards
};

const Case kCases[] = {
    {"killed before the request leaves", KillPoint::BeforeTheRequestLeaves, 0},
    {"killed with the request sent, before the server read it", KillPoint::ServerNotYetReading, 1},
    {"killed with the server's answer unread", KillPoint::AnswerUnread, 1},
    {"killed after the answer was read, the opening effect dealing", KillPoint::AnswerRead, 1},
};

struct Stored {
    int64_t gold = -1;
    int64_t cards = -1;
    int64_t purchases = -1;
    int64_t draftPurchases = -1;
};

class ProgramPurchaseKill : public ::testing::Test {
protected:
    std::string dir;
    std::string serverLog;
    testing_support::ServerProgramRun server;
    int loginPort = 0;
    int gamePort = 0;

    void SetUp() override {
        dir = ::testing::TempDir() + "orv3_purchase_kill_" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        serverLog = dir + "/server.log";
        server = testing_support::StartServerProgram(dir + "/server", 600, serverLog);
        ASSERT_GT(server.pid, 0);
        ASSERT_EQ(std::sscanf(server.firstLine.c_str(), "orv3-server ports %d,%d", &loginPort, &gamePort), 2)
            << server.firstLine;
    }
    void TearDown() override {
        StopServer();
        std::filesystem::remove_all(dir);
    }
    void StopServer() {
        if (server.pid <= 0) return;
        EXPECT_TRUE(testing_support::StopServerProgram(server.pid));
        server.pid = -1;
    }

    // The seed makes the device: one seed per case is one new player, and its second start is
    // the same device.
    std::vector<std::string> Args(const std::string& data, int seed, const std::string& script, const char* seconds) {
        return testing_support::ProgramArgs(loginPort, data, seed, script, seconds, true);
    }

    // The road to the purchase, killed at the case's point.
    void KillOnTheRoad(const Case& c, const std::string& data, int seed) {
        ProgramRun run(Args(data, seed, kRoad, kRoadSeconds), data + ".road.txt");
        ASSERT_GT(run.Pid(), 0);
        ASSERT_TRUE(run.WaitForLine(kShopListed)) << "the road did not reach the shop\n" << run.Log();
        testing_support::KillAtRequest killer(run, server.pid, {loginPort, gamePort});
        std::string why;
        if (c.point != KillPoint::BeforeTheRequestLeaves) {
            ASSERT_TRUE(killer.StopServer());
            ASSERT_TRUE(killer.HoldRequestAfter(kShopListed, &why)) << why << "\n" << run.Log();
        }
        ASSERT_TRUE(killer.KillAt(c.point, kBuyRead, &why)) << why << "\n" << run.Log();
        const std::string log = run.Log();
        EXPECT_EQ(log.find(kBuyRead) != std::string::npos, c.point == KillPoint::AnswerRead) << log;
        EXPECT_EQ(ErrorLines(log), std::vector<std::string>{}) << log;
    }

    // The program started again on the data folder: the gold its top bar shows at the main menu.
    std::string StartAgain(const std::string& data, int seed) {
        const testing_support::FinishedRun again =
            testing_support::RunToItsEnd(Args(data, seed, testing_support::kAgainToMainMenu, kAgainSeconds), data + ".again.txt");
        EXPECT_EQ(again.status, 0);
        const std::string& log = again.log;
        EXPECT_NE(log.find("[SCENE] MainMenuScene enter!"), std::string::npos) << log;
        EXPECT_EQ(log.find("A_ACCOUNT_CREATE"), std::string::npos) << "a second account\n" << log;
        EXPECT_EQ(ErrorLines(log), std::vector<std::string>{}) << log;
        return ShownGold(engine::Fs::ReadAllText(data + ".again.txt"));
    }
};

TEST_F(ProgramPurchaseKill, TheProgramStartedAgainShowsWhatTheServerStoredOnceOrNotAtAll) {
    std::vector<std::string> shown;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(c.what);
        const std::string data = dir + "/client" + std::to_string(i);
        const int seed = 44 + static_cast<int>(i);
        KillOnTheRoad(c, data, seed);
        shown.push_back(StartAgain(data, seed));
    }
    StopServer();

    // One account per program, in the order they started; the server's store once it stopped.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM accounts"), static_cast<int64_t>(std::size(kCases)));
    std::vector<Stored> stored;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const std::string account = std::to_string(i + 1);
        stored.push_back({SqlScalar(db, "SELECT gold FROM wallets WHERE account = " + account),
                          SqlScalar(db, "SELECT count(*) FROM cards WHERE account = " + account),
                          SqlScalar(db, "SELECT count(*) FROM purchases WHERE account = " + account),
                          SqlScalar(db, "SELECT count(*) FROM purchases WHERE account = " + account +
                                         " AND goods = 201 AND money_type = 0 AND price = 5000")});
    }
    sqlite3_close(db);

    // A new account's cards, from the case that bought nothing.
    const int64_t startCards = stored[0].cards;
    EXPECT_GT(startCards, 0);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(c.what);
        const Stored& s = stored[i];
        EXPECT_EQ(s.purchases, c.booked);
        EXPECT_EQ(s.draftPurchases, c.booked);
        EXPECT_EQ(s.gold, kStartGold - c.booked * kDraftPrice) << "the price taken once or not at all";
        EXPECT_EQ(s.cards, startCards + c.booked) << "the card given once or not at all";
        EXPECT_EQ(shown[i], Grouped(s.gold)) << "the program shows the wallet the server stored";
    }
}

} // namespace
