/*
 * Applies the reward rules to stored accounts and tells the game clients the outcome. RewardRoad
 * answers the opening of the golden-ball box and, on the backend's step, charges the wallets of
 * signed-in sessions. GrantMatchReward is the entry for finished matches: it opens a transaction,
 * lets Basic or Ranking do the reads and writes, and commits before anything is sent. Golden balls
 * pass from the wallet into the box through basic matches, and leave the box as experience and
 * contents when it is opened.
 */
#include "server/game/RewardService.h"

#include "server/game/ServiceRoad.h"
#include "server/game/GrantStore.h"
#include "server/game/RankingCalendar.h"
#include "server/game/RankingStore.h"
#include "server/game/ShopCatalogue.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"

#include <memory>

namespace Server {

namespace {

using Net::PacketWriter;
using Net::PROTOCOL_TYPE;

// Refusals of the box: too few stored golden balls; the store failed.
constexpr uint8_t kTooFewBalls = 1;
// Also the answer when the account has no box row or the box item gives nothing.
constexpr uint8_t kBoxStoreFailed = 3;

void SendGoldenBalls(GameServer& game, const Session& s, int64_t balls) {
    PacketWriter w;
    w.Serialize(static_cast<int32_t>(std::clamp<int64_t>(balls, 0, INT32_MAX)));
    game.Send(s, Id(PROTOCOL_TYPE::E_USER_GOLDENBALL_UPDATE), w.Body());
}

class RewardRoad : ServiceRoad {
public:
    explicit RewardRoad(Backend& backend) : ServiceRoad(backend) {}

    void Register() {
        game.On(Id(PROTOCOL_TYPE::R_ITEM_GOLDENBALLBOX_OPEN), [this](Session& s, Net::PacketRead&) { return OpenBox(s); },
                Id(PROTOCOL_TYPE::A_ITEM_GOLDENBALLBOX_OPEN));
        b.OnStep([this] { Charge(); });
    }

private:
    // The second last handled; the starting value lets the first step charge at once.
    int64_t lastCharge_ = INT64_MIN;


    // Logs the reason, answers the client with the code and returns false, so that OpenBox can
    // return the call directly.
    bool Refuse(const Session& s, uint8_t code, const std::string& why) {
        engine::Log::Error(engine::Format("[REWARD] link {0}: box refused: {1}", s.link, why));
        game.SendResult(s, Id(PROTOCOL_TYPE::A_ITEM_GOLDENBALLBOX_OPEN), code);
        return false;
    }

    // 7401: one opening takes the stored golden balls it needs, gives as much tier experience,
    // draws the box's contents and sets the box of the tier reached.
    bool OpenBox(Session& s) {
        const int64_t need = c().goldenBall.openValue;
        // The fallback of -1 tells a missing row from a box that holds 0.
        const int64_t stored = db.Scalar(-1, "SELECT stored FROM goldenball_box WHERE account = ?1", s.account);
        if (stored < 0) return Refuse(s, kBoxStoreFailed, "no golden-ball box");
        const int64_t exp = db.Scalar(0, "SELECT exp FROM accounts WHERE id = ?1", s.account);
        int32_t boxTID = static_cast<int32_t>(db.Scalar(0, "SELECT box_tid FROM goldenball_box WHERE account = ?1", s.account));
        // A stored 0 means that no box was set yet, so the account's present tier decides.
        if (boxTID == 0) boxTID = BoxItemFor(c().goldenBall, c().tiers, exp);
        if (need <= 0 || stored < need) return Refuse(s, kTooFewBalls, engine::Format("{0} stored, {1} needed", stored, need));
        Grant grant;
        if (!OpenItem(c().shop, boxTID, 1, b.random(), grant))
            return Refuse(s, kBoxStoreFailed, engine::Format("box item {0} gives nothing", boxTID));
        // Added before the next box is chosen, so the tier counts both this and any experience
        // from the contents. With 950 experience, 100 needed and a tier bound at 1000, the total
        // of 1050 already picks the next tier's box.
        grant.accountExp += need;
        const int64_t gold = grant.MoneyOf(MoneyType::Gold);
        const int32_t next = BoxItemFor(c().goldenBall, c().tiers, exp + grant.accountExp);
        const std::optional<StoredGrant> kept = StoreGrant(db, s.account, grant);
        // Subtracts in SQL and keeps what exceeds the cost: 130 stored with 100 needed leaves 30.
        if (!kept || !db.Run("UPDATE goldenball_box SET stored = stored - ?2, box_tid = ?3 WHERE account = ?1", s.account,
                             need, int64_t{next}))
            return Refuse(s, kBoxStoreFailed, "not stored");
        PacketWriter w;
        w.Serialize(uint8_t{0});
        w.Serialize(static_cast<int32_t>(need));
        w.Serialize(static_cast<int32_t>(std::min<int64_t>(grant.accountExp, INT32_MAX)));
        w.Serialize(static_cast<int32_t>(std::min<int64_t>(gold, INT32_MAX)));
        w.Serialize(next);
        WriteCards(w, kept->cards);
        WriteItems(w, kept->items);
        game.Send(s, Id(PROTOCOL_TYPE::A_ITEM_GOLDENBALLBOX_OPEN), w.Body());
        // The answer carries no golden balls: a box that gave some tells the new count.
        if (grant.MoneyOf(MoneyType::GoldenBall) != 0)
            SendGoldenBalls(game, s, WalletAmount(db, s.account, MoneyType::GoldenBall));
        return true;
    }

    // Once a second of the backend's clock: the charges due to signed-in accounts.
    void Charge() {
        const int64_t now = Now();
        if (now == lastCharge_) return;
        lastCharge_ = now;
        for (Session* s : game.Sessions()) {
            if (!s->SignedIn()) continue;
            // One transaction per account, so a failed charge skips that account and the loop goes
            // on with the others.
            Db::Transaction tx(db);
            bool changed = false;
            const int64_t balls = ChargeWallet(db, s->account, c().goldenBall, now, &changed);
            if (balls < 0 || !tx.Commit()) continue;
            // Sent after the commit, so the client is not shown a count that failed to be stored.
            if (changed) SendGoldenBalls(game, *s, balls);
        }
    }
};

std::optional<MatchRewardResult> Basic(Backend& b, int32_t account, MatchOutcome outcome) {
    Db& db = b.db();
    const ShopCatalogue& c = b.catalogue().shop;
    // Charges that are due are added first, so the balls this match may move include them.
    const int64_t balls = ChargeWallet(db, account, c.goldenBall, static_cast<int64_t>(b.Now()));
    if (balls < 0) return std::nullopt;
    const int64_t points = RankingPoints(db, account, kBasicEvent, b.catalogue().Common(2));
    const BasicMatchReward reward = BasicReward(c.rewards, points, balls, outcome);
    // The reward was capped by `balls`, so the spending stays within the wallet. The same amount
    // goes into the box, and a failure in any of the three writes returns none, which keeps
    // GrantMatchReward from committing the others.
    if (!SpendGoldenBalls(db, account, c.goldenBall, static_cast<int64_t>(b.Now()), reward.goldenBalls) ||
        !db.Run("UPDATE goldenball_box SET stored = stored + ?2 WHERE account = ?1", account, int64_t{reward.goldenBalls}) ||
        !SetRankingPoints(db, account, kBasicEvent, std::max<int64_t>(0, points + reward.rankPoint)))
        return std::nullopt;
    // Reports the change by the table and not the stored difference: at 5 points a loss of 10
    // stores 0 but still returns -10.
    return MatchRewardResult{reward.rankPoint, reward.goldenBalls, 0, 0};
}

// The reward event's body is written into `notice`, sent once the reward is stored.
std::optional<MatchRewardResult> Ranking(Backend& b, int32_t account, uint8_t playType, MatchOutcome outcome,
                                         PacketWriter& notice) {
    Db& db = b.db();
    const ShopCatalogue& c = b.catalogue().shop;
    const RankingEvent event = RankingEventAt(static_cast<int64_t>(b.Now()));
    // Experience of -1 marks an account that does not exist; a new account with 0 passes.
    const int64_t exp = db.Scalar(-1, "SELECT exp FROM accounts WHERE id = ?1", account);
    if (exp < 0) return std::nullopt;
    const RankingSeasonState before = SeasonState(db, account, event.seasonNo, c.rankingPointDefault);
    const RankingMatchReward reward =
        RankingReward(c.rewards, c.shop, playType, TierGradeOf(c.tiers, exp), before.streak, outcome, b.random());
    // Match points and streak bonus are added before the floor, so 1200 points with 15 and 5
    // become 1220, and a loss cannot go below 0.
    const int64_t points = std::max<int64_t>(0, before.points + reward.rankPoint + reward.streakWinBonusPoint);
    // The two grants are stored separately because the notice lists the reward and the bonus as
    // separate blocks, in this order.
    const std::optional<StoredGrant> base = StoreGrant(db, account, reward.reward);
    const std::optional<StoredGrant> bonus = StoreGrant(db, account, reward.bonus);
    if (!base || !bonus || !SetRankingPoints(db, account, event.seasonNo, points) ||
        !SetStreak(db, account, event.seasonNo, reward.streakWin))
        return std::nullopt;
    notice.Serialize(uint8_t{0});
    for (const StoredGrant* g : {&*base, &*bonus}) {
        WriteCards(notice, g->cards);
        WriteItems(notice, g->items);
        WriteMoney(notice, g->money);
    }
    return MatchRewardResult{reward.rankPoint, 0, reward.streakWinBonusPoint, reward.streakWin};
}

} // namespace

void RewardService::Register(Backend& backend) {
    // The handlers capture a plain `this`, so the backend has to keep the object alive; without
    // Keep it would be destroyed when this function returns.
    auto road = std::make_shared<RewardRoad>(backend);
    road->Register();
    backend.Keep(road);
}

std::optional<MatchRewardResult> GrantMatchReward(Backend& backend, int32_t accountID, Match::GameSubMode mode,
                                                  MatchOutcome outcome) {
    Db::Transaction tx(backend.db());
    std::optional<MatchRewardResult> result;
    PacketWriter notice;
    // The numbers 1 and 2 are the play types by which the ranking rows are looked up. Another mode
    // leaves `result` empty and ends in the failure branch.
    switch (mode) {
    case Match::GameSubMode::Basic_AI: result = Basic(backend, accountID, outcome); break;
    case Match::GameSubMode::RankingBattle_Simul: result = Ranking(backend, accountID, 1, outcome, notice); break;
    case Match::GameSubMode::RankingBattle_Network: result = Ranking(backend, accountID, 2, outcome, notice); break;
    default: break;
    }
    if (!result || !tx.Commit()) {
        engine::Log::Error(engine::Format("[REWARD] account {0}: no reward for a match of {1}", accountID,
                                          engine::EnumName(mode)));
        return std::nullopt;
    }
    // Basic matches write nothing into `notice`, so they send no reward event; an account that is
    // not found on the game server keeps its stored reward without a message.
    if (mode != Match::GameSubMode::Basic_AI)
        if (Session* s = backend.game().FindAccount(accountID))
            backend.game().Send(*s, Id(PROTOCOL_TYPE::E_EVENT_VERSUS_REWARD), notice.Body());
    return result;
}

} // namespace Server
