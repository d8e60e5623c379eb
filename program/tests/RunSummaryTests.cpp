// The run's summary from the game's model: each line once, when its event is in the model, in
// the shipped tables' names; a new set-up's result is told again, the same one never twice.
#include "match/live/GameScoreboard.h"
#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/BatterRecord.h"
#include "model/TeamRecord.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "program/RunSummary.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/ShopManager.h"
#include "tables/TableManager.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager;

// Each test writes into the game's managers, lets the summary look at them for a frame and
// compares the lines it says. The managers are process-wide and outlive a test, while the fixture
// object and its summary are made anew for each one, so the shared state has to be emptied around
// every test.
class RunSummaryTest : public testing_support::TableFixture {
protected:
    // The base fixture and the tables come first, since the names in the lines come from the
    // tables. TearDown goes the other way, so the tables are still there while the shop and the
    // user are destroyed.
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(AppTables::Initialize());
        UserInfo::Initialize();
        UserTeamManager::Inst().Initialize();
        ShopManager::Inst().Initialize();
        Forget();
    }
    void TearDown() override {
        Forget();
        ShopManager::Inst().Destroy();
        UserInfo::Destroy();
        AppTables::Destroy();
        TableFixture::TearDown();
    }
    // A finished match or an old ranking left in a manager would look new to the next test's
    // summary, and its lines would turn up in that test's first frame.
    static void Forget() {
        BasicModeMatchManager::Inst().matchDataMgr.reset();
        RankingBattleMatchManager::Inst().matchDataMgr.reset();
        RankingBattleManager::Inst().userRanking.reset();
        RankingBattleManager::Inst().ticketInfo.reset();
    }

    // The lines of one frame.
    std::vector<std::string> Frame() {
        // Only the collected lines are cleared. The summary keeps what it has already told, and
        // the checks for "once" rest on that.
        said.clear();
        summary.Frame();
        return said;
    }

    // A finished match of the two clubs, the user's club away (or home) with `mine` runs, each
    // side's batters with their plate appearances.
    static std::shared_ptr<Match::DataManager> Finished(Match::GameMode mode, Match::GameSubMode subMode, int mine,
                                                        int theirs, bool userHome = false) {
        // The result has its score and records filled in but counts as unread: the tests set
        // resultsRead themselves, because that is what makes the summary speak.
        auto data = std::make_shared<Match::DataManager>(mode, subMode);
        for (const bool away : {true, false}) {
            auto team = std::make_shared<Match::TeamInfo>();
            team->fieldType = away ? FieldType::Away : FieldType::Home;
            // True for exactly one side: for the away team when userHome is false, for the home
            // team when it is true.
            team->myTeam = away != userHome;
            team->teamName = team->myTeam ? "Our Club" : "Their Club";
            data->teamMgr->AddTeam(team);
        }
        Match::GameResult& result = *data->gameResult;
        result.gameScore = std::make_shared<Match::GameScoreboard>();
        result.gameScore->Reset(1, 9, 12);
        // The away side bats in the top half, so the user's runs go there only when the user is
        // away. With mine 0, theirs 1 and userHome set, the top gets 1 and the bottom 0. All the
        // runs fall in the first inning.
        result.gameScore->AddScore(userHome ? theirs : mine, Match::InningType::Top);
        result.gameScore->AddScore(userHome ? mine : theirs, Match::InningType::Bottom);
        result.finishInning = 9;
        // Over after the top when the home side leads.
        result.finishInningType = (userHome ? mine : theirs) > (userHome ? theirs : mine) ? Match::InningType::Top
                                                                                          : Match::InningType::Bottom;
        for (const bool away : {true, false}) {
            auto record = std::make_shared<TeamRecord>(0, 1, away);
            // Three batters a side, with 4 plate appearances each for the away team and 3 for the
            // home team: 12 + 9 gives the 21 in the expected lines.
            for (int b = 0; b < 3; ++b) record->MakeBatterRecord(b + 1, 100 + b, 1)->SetRecord(BatterRecord::Type::Bat, away ? 4 : 3);
            (away ? result.awayTeamRecord : result.homeTeamRecord) = record;
        }
        return data;
    }

    std::vector<std::string> said;
    // The callback writes into "said", which is declared first and therefore exists before the
    // summary and outlasts it.
    RunSummary summary{[this](const std::string& line) { said.push_back(line); }};
};

// Adds one condition at a time: an account alone says nothing, the mark of a new account still
// waits for a club, and the club brings the line.
TEST_F(RunSummaryTest, TheAccountIsToldOnceItsClubIsSetAndOnlyForAnAccountMadeInThisSignIn) {
    UserInfo& user = UserInfo::Inst();
    user.SetAccountInfo(3, "", 0, 0, 0);
    EXPECT_TRUE(Frame().empty()) << "a known device";
    user.isAccountCreate = true;
    EXPECT_TRUE(Frame().empty()) << "no club yet";
    UserTeamManager::Inst().SetTeamGroupTID(7);
    // Looked up and not written out, so the test follows the shipped table. The check that it is
    // not empty keeps the comparison from passing on a missing name.
    const std::string club = Manage::Utility::GetTeamName(7, false);
    ASSERT_FALSE(club.empty());
    EXPECT_EQ(Frame(), std::vector<std::string>{"account 3 created, club 7 \"" + club + "\""});
    EXPECT_TRUE(Frame().empty()) << "once";
}

TEST_F(RunSummaryTest, ABasicMatchIsToldOnceItsResultIsReadWithTheUsersSideFirst) {
    struct Case {
        const char* what;
        int mine, theirs;
        bool userHome;
        int rankPoints, goldenBalls;
        std::vector<std::string> lines;
    };
    // The first line names the user's side first even at home, while the line score stays away
    // before home. The numbers also try the plural: 1 golden ball and 1 rank point, but 0 golden
    // balls and -8 rank points.
    const Case cases[] = {
        {"a win away", 5, 3, false, 20, 3,
         {"basic match: Our Club 5, Their Club 3 (9 innings, 21 plate appearances): won",
          "line score: away 5 0 0 0 0 0 0 0 0, home 3 0 0 0 0 0 0 0 0",
          "reward: 0 gold, 3 golden balls to the box, 20 rank points"}},
        {"a loss at home", 0, 1, true, -8, 1,
         {"basic match: Our Club 0, Their Club 1 (9 innings, 21 plate appearances): lost",
          "line score: away 1 0 0 0 0 0 0 0 0, home 0 0 0 0 0 0 0 0 0",
          "reward: 0 gold, 1 golden ball to the box, -8 rank points"}},
        {"a draw", 2, 2, false, 1, 0,
         {"basic match: Our Club 2, Their Club 2 (9 innings, 21 plate appearances): tied",
          "line score: away 2 0 0 0 0 0 0 0 0, home 2 0 0 0 0 0 0 0 0",
          "reward: 0 gold, 0 golden balls to the box, 1 rank point"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Match::DataManager> data =
            Finished(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI, c.mine, c.theirs, c.userHome);
        data->gameReward->Set_RankPoint(c.rankPoints);
        data->gameReward->Set_GoldenBalls(c.goldenBalls);
        // Each case hands over a new match object, so the summary tells it although it has told
        // the one before.
        BasicModeMatchManager::Inst().matchDataMgr = data;
        EXPECT_TRUE(Frame().empty()) << "the match's own end is no result";
        // The score and the reward were complete a frame ago and nothing was said. Only the read
        // result releases the lines.
        data->resultsRead = 1;
        EXPECT_EQ(Frame(), c.lines);
        EXPECT_TRUE(Frame().empty()) << "once";
    }
}

TEST_F(RunSummaryTest, ARankingBattleTellsThePointsBeforeAndAfterItsRewardAndTheTicketItTook) {
    RankingBattleManager& event = RankingBattleManager::Inst();
    event.AddRankingInfo(User::Account(1, "", 0, 0, 0), 1000);
    event.SetTicketInfo(701, 1, 5);
    // Lets the summary see 1,000 points and 5 tickets. These become the "before" values later, so
    // the frame matters though its lines are dropped.
    Frame();
    // The play takes the ticket; the result comes with the lobby's new information in its frame.
    event.SetTicketInfo(701, 1, 4);
    // Here the ticket count is seen to fall from 5 to 4, two frames ahead of the result, so the
    // change has to be remembered until then.
    Frame();
    std::shared_ptr<Match::DataManager> data =
        Finished(Match::GameMode::RankingBattleMatch, Match::GameSubMode::RankingBattle_Simul, 0, 1);
    data->gameReward->Set_RankPoint(-10);
    RankingBattleMatchManager::Inst().matchDataMgr = data;
    Frame();
    data->resultsRead = 1;
    // The model already holds the new points when the result is read. The line must still start
    // from 1,000, the value seen before, and not take the 10 off a second time.
    event.userRanking->rankingPoint = 990;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"ranking battle against the computer: lost 0-1; rank points 1,000 -> 990; "
                                                 "tickets 5 -> 4",
                                                 "line score: away 0 0 0 0 0 0 0 0 0, home 1 0 0 0 0 0 0 0 x"}));
    EXPECT_TRUE(Frame().empty());

    // Against a user, a win with its streak bonus; points never below 0; no ticket change seen.
    event.userRanking->rankingPoint = 5;
    // Shows the summary the new standing of 5 before the next match appears, so that it starts
    // from there.
    Frame();
    data = Finished(Match::GameMode::RankingBattleMatch, Match::GameSubMode::RankingBattle_Network, 3, 2);
    data->gameReward->Set_RankPoint(30);
    data->gameReward->SetStreakWinBonusPoint(10);
    // This time the result is already read when the match is handed over, so the first frame that
    // sees the match tells it. The points are 5 + 30 + 10 for the streak, which makes 45.
    data->resultsRead = 1;
    RankingBattleMatchManager::Inst().matchDataMgr = data;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"ranking battle against a user: won 3-2; rank points 5 -> 45; tickets 4 -> 4",
                                                 "line score: away 3 0 0 0 0 0 0 0 0, home 2 0 0 0 0 0 0 0 0"}));
    data = Finished(Match::GameMode::RankingBattleMatch, Match::GameSubMode::RankingBattle_Simul, 0, 9);
    // 5 - 100 would be -95, and the line shows 0. The start is 5 again because the test leaves the
    // model's points as they were after the win.
    data->gameReward->Set_RankPoint(-100);
    data->resultsRead = 1;
    RankingBattleMatchManager::Inst().matchDataMgr = data;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"ranking battle against the computer: lost 0-9; rank points 5 -> 0; tickets 4 -> 4",
                                                 "line score: away 0 0 0 0 0 0 0 0 0, home 9 0 0 0 0 0 0 0 x"}));
}

TEST_F(RunSummaryTest, TheLineScoreGivesEachSidesRunsByInningToWhereTheMatchEnded) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> halves;  // runs of each half in turn from the top of the first
        int finishInning;  // 0: none in the result, the scoreboard's inning
        Match::InningType finishHalf;
        std::string line;
    };
    using Half = Match::InningType;
    // In the first case the match ends after the top of the ninth, so the home side's ninth is an
    // x even though 0 runs were added for it. The second case needs ten columns and an inning with
    // a two-digit number.
    const Case cases[] = {
        {"over after the top of the ninth", {{0, 1}, {0, 0}, {0, 0}, {2, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 3}, {0, 0}}, 9, Half::Top,
         "line score: away 0 0 0 2 0 0 0 0 0, home 1 0 0 0 0 0 0 3 x"},
        {"a walk-off in the tenth", {{1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 12}}, 10,
         Half::Bottom, "line score: away 1 0 0 0 0 0 0 0 0 0, home 0 0 0 0 0 0 0 0 1 12"},
        {"where the scoreboard stands", {{3, 0}, {0, 0}, {0, 1}}, 0, Half::Bottom, "line score: away 3 0 0, home 0 0 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Match::DataManager> data =
            Finished(Match::GameMode::RankingBattleMatch, Match::GameSubMode::RankingBattle_Network, 0, 0);
        Match::GameResult& result = *data->gameResult;
        // Drops the first inning that the helper wrote, so the halves below start on an empty
        // scoreboard.
        result.gameScore->Reset(1, 9, 12);
        for (size_t inning = 0; inning < c.halves.size(); ++inning) {
            // ChangeInning moves on by one half: once between top and bottom, and once before each
            // new inning. Nothing follows the last bottom, so in the third case the scoreboard
            // still stands in inning 3, which gives three columns when the result names no inning.
            if (inning > 0) result.gameScore->ChangeInning();
            result.gameScore->AddScore(c.halves[inning].first, Half::Top);
            result.gameScore->ChangeInning();
            result.gameScore->AddScore(c.halves[inning].second, Half::Bottom);
        }
        result.finishInning = c.finishInning;
        result.finishInningType = c.finishHalf;
        data->resultsRead = 1;
        RankingBattleMatchManager::Inst().matchDataMgr = data;
        const std::vector<std::string> lines = Frame();
        // The battle's own line comes first and the line score second. The size is asserted
        // because the next check reads the second entry.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.line);
    }
}

TEST_F(RunSummaryTest, APurchaseIsToldWithItsGoodsPriceWhatItBroughtAndTheWallet) {
    ShopManager& shop = ShopManager::Inst();
    auto goods = std::make_shared<GoodsData>();
    // The goods carry only ids. The name expected below has to come from the tables.
    goods->shopUID = 201;
    goods->itemTID = 201;
    shop.AddGoods(2, goods);
    const std::string name = "Normal Player Pack";
    EXPECT_TRUE(Frame().empty());
    // After the goods id and currency come the price, the wallet before and after, then cards and
    // items: 50,000 - 5,000 leaves 45,000, with one card and no items.
    shop.purchases.push_back({201, MoneyType::Gold, 5000, 50000, 45000, 1, 0});
    shop.purchases.push_back({201, MoneyType::Cash, 100, 300, 200, 2, 3});
    // No goods with id 999 were added to the shop, so the line falls back on the number. Neither
    // cards nor items came with it, which reads as "nothing".
    shop.purchases.push_back({999, MoneyType::Gold, 0, 10, 10, 0, 0});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"shop: \"" + name + "\" for 5,000 gold: 1 card; gold 50,000 -> 45,000",
                                                 "shop: \"" + name + "\" for 100 cash: 2 cards, 3 items; cash 300 -> 200",
                                                 "shop: \"goods 999\" for 0 gold: nothing; gold 10 -> 10"}));
    // The test has not emptied the purchase list, so the summary has to know which entries it has
    // already told.
    EXPECT_TRUE(Frame().empty());
    // A store made anew tells its purchases from the first.
    shop.Initialize();
    // Three purchases were told before this one. A count carried over from the old store would
    // take this first entry for an old one and keep silent.
    shop.purchases.push_back({999, MoneyType::Gold, 1, 2, 1, 0, 1});
    EXPECT_EQ(Frame(), std::vector<std::string>{"shop: \"goods 999\" for 1 gold: 1 item; gold 2 -> 1"});
}

} // namespace
