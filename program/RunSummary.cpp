/*
 * Compares the game's model with what earlier frames left behind and turns each difference into
 * finished lines for say_. Frame drives it: it takes note of the tickets first, then lets the
 * account, the two match modes and the shop report, and stores the ranking points last. That order
 * matters, because a ranking battle's line needs the points from before the match and the tickets
 * from before the one it took. The helpers above the class methods only read the model; what was
 * already said is kept in RunSummary's own fields.
 */
#include "program/RunSummary.h"

#include "engine/core/Format.h"
#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "match/team/TeamInfo.h"
#include "match/team/TeamManager.h"
#include "model/BatterRecord.h"
#include "model/ItemsUtility.h"
#include "model/TeamRecord.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/ShopManager.h"

#include <algorithm>

namespace {

std::string Currency(MoneyType type) {
    switch (type) {
    case MoneyType::Gold: return "gold";
    case MoneyType::Cash: return "cash";
    case MoneyType::GoldenBall: return "golden balls";
    default: return "money";
    }
}

// Equal scores fall through both comparisons to "tied".
std::string Outcome(int mine, int theirs) { return mine > theirs ? "won" : mine < theirs ? "lost" : "tied"; }

// Adds up the Bat record of each batter; a missing team or an empty batter slot counts as zero.
int PlateAppearances(const std::shared_ptr<TeamRecord>& team) {
    int total = 0;
    if (team)
        for (const auto& batter : team->batterRecords)
            if (batter) total += batter->GetRecord(BatterRecord::Type::Bat);
    return total;
}

// The user's side and the other, the user away when the set-up names none.
struct Sides {
    std::shared_ptr<Match::TeamInfo> mine, theirs;
    int myRuns = 0, theirRuns = 0;
};

// Needs data.gameResult to be set, which Results checks before it reports. Without a team manager
// both teams stay null and the callers print an empty name.
Sides SidesOf(const Match::DataManager& data) {
    Sides sides;
    std::shared_ptr<Match::TeamInfo> away = data.teamMgr ? data.teamMgr->awayTeam() : nullptr;
    std::shared_ptr<Match::TeamInfo> home = data.teamMgr ? data.teamMgr->homeTeam() : nullptr;
    // The user is taken as home only when the home team alone is the user's; if both teams are, or
    // neither is, the away team counts as mine. With away 3, home 5 and the user at home, myRuns
    // is 5 and theirRuns 3.
    const bool userHome = home && home->isUserTeam() && !(away && away->isUserTeam());
    sides.mine = userHome ? home : away;
    sides.theirs = userHome ? away : home;
    const Match::GameResult& result = *data.gameResult;
    sides.myRuns = userHome ? result.homeScore() : result.awayScore();
    sides.theirRuns = userHome ? result.awayScore() : result.homeScore();
    return sides;
}

// The finishing inning wins when it is set; otherwise the scoreboard's current inning serves, and
// 0 without a scoreboard, which leaves the line score with no numbers.
int Innings(const Match::GameResult& result) {
    return result.finishInning > 0 ? result.finishInning : (result.gameScore ? result.gameScore->inning() : 0);
}

// Each side's runs by inning, away first, to the inning the match ended in; the home side's half
// not batted (the match over after the top) is "x".
std::string LineScore(const Match::GameResult& result) {
    const int innings = Innings(result);
    std::string line = "line score:";
    for (const bool away : {true, false}) {
        line += away ? " away" : ", home";
        for (int inning = 1; inning <= innings; ++inning) {
            // A match that finished in the top of the 9th gives the home side eight numbers and
            // then "x".
            const bool unplayed = !away && inning == innings && result.finishInningType == Match::InningType::Top;
            line += unplayed ? std::string(" x")
                             : " " + std::to_string(result.gameScore ? result.gameScore->GetInningScore(inning, away) : 0);
        }
    }
    return line;
}

// Empty until the ranking is loaded, so that "not known yet" stays distinct from zero points.
std::optional<int64_t> RankingPoints() {
    const RankingBattleManager& event = RankingBattleManager::Inst();
    return event.userRanking ? std::optional<int64_t>(event.userRanking->rankingPoint) : std::nullopt;
}

std::optional<int64_t> Tickets() {
    const RankingBattleManager& event = RankingBattleManager::Inst();
    return event.ticketInfo ? std::optional<int64_t>(event.ticketInfo->ticketCount) : std::nullopt;
}

} // namespace

// Only exactly 1 takes the singular, so 0 gives "0 cards"; n0 groups the thousands, as in "1,200
// cards".
std::string RunSummary::Count(int64_t n, const std::string& one, const std::string& many) {
    return engine::Format("{0:n0} {1}", n, n == 1 ? one : many);
}

void RunSummary::Frame() {
    // The tickets' change is seen before the reports; the points of the frame before stay for them.
    if (const std::optional<int64_t> tickets = Tickets(); tickets != tickets_) {
        // The first known count is no change, so it leaves ticketsBefore_ alone. A drop from 5 to
        // 4 stores 5 here and 4 in tickets_; the 5 then waits until a ranking battle's report uses
        // it.
        if (tickets_) ticketsBefore_ = tickets_;
        tickets_ = tickets;
    }
    Account();
    Results(Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr, basic_, false);
    Results(RankingBattleMatchManager::Inst().matchDataMgr, ranking_, true);
    Purchases();
    // Must come after Results: RankingBattle reads points_ as the value at the end of the previous
    // frame.
    points_ = RankingPoints();
}

void RunSummary::Account() {
    if (accountSaid_) return;
    const UserInfo& user = UserInfo::Inst();
    const int club = UserTeamManager::Inst().teamGroupTID;
    // Tried again each frame until the flag, the account id and the club are all there;
    // accountSaid_ is set only then.
    if (!user.isAccountCreate || user.accountID() <= 0 || club <= 0) return;
    accountSaid_ = true;
    say_(engine::Format("account {0} created, club {1} \"{2}\"", user.accountID(), club,
                        Manage::Utility::GetTeamName(club, false)));
}

void RunSummary::Results(const std::shared_ptr<Match::DataManager>& data, Watched& watched, bool ranking) {
    if (!data) return;
    // The weak pointer does not keep a finished set-up alive. Once it has expired, lock() gives
    // null, which differs from any live set-up, so a new one starts counting from zero.
    if (watched.data.lock() != data) {
        watched.data = data;
        watched.reported = 0;
    }
    // While the result or the reward is missing, the reported count stays as it is and the next
    // frame looks again.
    if (data->resultsRead <= watched.reported || !data->gameResult || !data->gameReward) return;
    watched.reported = data->resultsRead;
    if (ranking)
        RankingBattle(*data);
    else
        BasicMatch(*data);
}

void RunSummary::BasicMatch(const Match::DataManager& data) {
    const Match::GameResult& result = *data.gameResult;
    const Sides sides = SidesOf(data);
    const int innings = Innings(result);
    const int appearances = PlateAppearances(result.awayTeamRecord) + PlateAppearances(result.homeTeamRecord);
    say_(engine::Format("basic match: {0} {1}, {2} {3} ({4}, {5}): {6}", sides.mine ? sides.mine->teamName : std::string(),
                        sides.myRuns, sides.theirs ? sides.theirs->teamName : std::string(), sides.theirRuns,
                        Count(innings, "inning", "innings"), Count(appearances, "plate appearance", "plate appearances"),
                        Outcome(sides.myRuns, sides.theirRuns)));
    say_(LineScore(result));
    const Match::GameReward& reward = *data.gameReward;
    // Several gold entries add up, other kinds of money are left out, and a missing list gives 0.
    int64_t gold = 0;
    if (reward.lstRewardMoney)
        for (const Match::GameReward::RewardMoney& money : *reward.lstRewardMoney)
            if (money.type == MoneyType::Gold) gold += money.value;
    say_(engine::Format("reward: {0:n0} gold, {1} to the box, {2}", gold, Count(reward.goldenBalls, "golden ball", "golden balls"),
                        Count(reward.rankPoint, "rank point", "rank points")));
}

void RunSummary::RankingBattle(const Match::DataManager& data) {
    const Sides sides = SidesOf(data);
    const Match::GameReward& reward = *data.gameReward;
    const bool computer = data.gameSubMode == Match::GameSubMode::RankingBattle_Simul;
    // If no points were known at the end of the last frame, the current ones stand in, then 0.
    const int64_t before = points_.value_or(RankingPoints().value_or(0));
    // Worked out from the reward, not read back from the model, and held at zero: 20 points with
    // 12 gained give 32, while 5 points with 8 lost give 0.
    const int64_t after = std::max<int64_t>(0, before + reward.rankPoint + reward.streakWinBonusPoint);
    const int64_t ticketsNow = tickets_.value_or(0);
    // With no change of tickets on record, both sides of the arrow show the current count.
    const int64_t ticketsThen = ticketsBefore_.value_or(ticketsNow);
    // Used up here, so a later battle cannot show this battle's ticket count.
    ticketsBefore_.reset();
    say_(engine::Format("ranking battle against {0}: {1} {2}-{3}; rank points {4:n0} -> {5:n0}; tickets {6:n0} -> {7:n0}",
                        computer ? "the computer" : "a user", Outcome(sides.myRuns, sides.theirRuns), sides.myRuns,
                        sides.theirRuns, before, after, ticketsThen, ticketsNow));
    say_(LineScore(*data.gameResult));
}

void RunSummary::Purchases() {
    const std::vector<ShopManager::Purchase>& booked = ShopManager::Inst().purchases;
    // A store made anew starts its list again.
    if (booked.size() < purchasesSaid_) purchasesSaid_ = 0;
    // purchasesSaid_ is the index of the first purchase not yet reported, so several booked within
    // one frame each get their line, in order.
    for (; purchasesSaid_ < booked.size(); ++purchasesSaid_) {
        const ShopManager::Purchase& p = booked[purchasesSaid_];
        const std::shared_ptr<GoodsData> goods = ShopManager::Inst().GetGoodsData(p.shopUID);
        // Goods the shop no longer lists are named by their id, as in "goods 42".
        const std::string name = goods ? Items::Utility::GetItemName(goods->itemTID, 0) : engine::Format("goods {0}", p.shopUID);
        std::string brought;
        if (p.cards > 0) brought = Count(p.cards, "card", "cards");
        // The comma goes in only after a card count: 1 card and 2 items give "1 card, 2 items",
        // items alone give "2 items".
        if (p.items > 0) brought += (brought.empty() ? "" : ", ") + Count(p.items, "item", "items");
        if (brought.empty()) brought = "nothing";
        const std::string currency = Currency(p.moneyType);
        say_(engine::Format("shop: \"{0}\" for {1:n0} {2}: {3}; {2} {4:n0} -> {5:n0}", name, p.price, currency, brought,
                            p.before, p.after));
    }
}
