/*
 * Serves the ranking battle: it answers the information request and adds the current event to the
 * sync data. Both compute the event from the clock at each call, so no event is stored or has to
 * be started. Info loads the user's season state and all entries, and the period decides the
 * result code. In the reward period it also pays the season's reward through PaySeason and lists
 * what was given at the end of the same answer.
 */
#include "server/game/RankingService.h"

#include "server/game/ServiceRoad.h"
#include "server/game/GrantStore.h"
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

// The information answer's codes: the matching is open; no event to play (the next one is
// announced); the season's reward is paid in this answer; the grace period.
constexpr uint8_t kMatching = 0, kNoEvent = 1, kSeasonReward = 2, kGrace = 3;
// Has to stay within 255, as the number of listed entries is sent in one byte.
constexpr size_t kListed = 50;

class RankingRoad : ServiceRoad {
public:
    explicit RankingRoad(Backend& backend) : ServiceRoad(backend) {}

    void Register() {
        // Adds the ranking tables' statements first, as the handler registered next queries the
        // season's state and entries.
        b.AddSchema(RankingSchema());
        game.On(Id(PROTOCOL_TYPE::R_RANKING_BATTLE_INFO), [this](Session& s, Net::PacketRead&) { return Info(s); },
                Id(PROTOCOL_TYPE::A_RANKING_BATTLE_INFO));
        // This is an assignment, so it replaces any event writer set before it. Like the handler
        // it captures `this` and relies on the backend keeping the road.
        b.sync().events = [this](const Session&, PacketWriter& w) { WriteEvent(w); };
    }

private:


    void WriteEvent(PacketWriter& w) {
        const int64_t now = Now();
        const RankingEvent e = RankingEventAt(now);
        w.Serialize(uint8_t{1});
        w.Serialize(e.eventUID);
        w.Serialize(int32_t{0});
        w.Serialize(uint8_t{1});
        w.Serialize(e.playType);
        // Times go out as seconds left, so the client needs no knowledge of the backend's clock.
        // At second 518400, the end of matching, the three are 0, 3600 and 86400.
        w.Serialize(RankingEvent::Left(e.matchEnd, now));
        w.Serialize(RankingEvent::Left(e.graceEnd, now));
        w.Serialize(RankingEvent::Left(e.rewardEnd, now));
    }

    // The season's rank reward when it is due and not yet paid; none otherwise.
    std::optional<StoredGrant> PaySeason(const Session& s, const RankingEvent& e, const RankingSeasonState& state,
                                         const std::vector<RankingEntry>& entries, bool& failed) {
        failed = false;
        // A user who did not play gets nothing, and the stored mark keeps a second request in the
        // same reward period from paying again.
        if (!state.played || state.rewarded) return std::nullopt;
        const int64_t exp = db.Scalar(0, "SELECT exp FROM accounts WHERE id = ?1", s.account);
        // The row is chosen by event, tier grade and rank. The rank is -1 for a user who played
        // but has no points.
        const SeasonRewardRow* row = c().SeasonReward(e.eventUID, TierGradeOf(c().tiers, exp), RankOf(entries, s.account));
        Grant grant;
        if (row)
            for (const RuleEntry& r : row->rewards) GiveEntry(c().shop, r.kind, r.tid, r.count, grant);
        std::optional<StoredGrant> stored = StoreGrant(db, s.account, grant);
        // The mark is set even when no row matched and the grant is empty, so the season is
        // settled either way. `failed` separates a storage error from having nothing to pay, as
        // both return no grant.
        failed = !stored || !SetRewarded(db, s.account, e.seasonNo);
        if (failed || !row) return std::nullopt;
        return stored;
    }

    bool Info(Session& s) {
        const int64_t now = Now();
        const RankingEvent e = RankingEventAt(now);
        const RankingSeasonState state = SeasonState(db, s.account, e.seasonNo, c().rankingPointDefault);
        // The complete list is kept, because the rank is counted over all entries while the list
        // sent leaves the user out and is cut.
        const std::vector<RankingEntry> entries = SeasonEntries(db, e.seasonNo);
        uint8_t result = kMatching;
        std::optional<StoredGrant> paid;
        // Only the reward period writes to the database; the other two just pick the code.
        switch (e.PeriodAt(now)) {
        case RankingPeriod::Matching: result = kMatching; break;
        case RankingPeriod::GracePeriod: result = kGrace; break;
        case RankingPeriod::RewardPeriod: {
            bool failed = false;
            paid = PaySeason(s, e, state, entries, failed);
            if (failed) {
                engine::Log::Error(engine::Format("[RANKING] link {0}: season {1} reward not stored", s.link, e.seasonNo));
                // The refusal takes the place of the whole answer, so the client is not shown a
                // reward that was not stored.
                game.SendResult(s, Id(PROTOCOL_TYPE::A_RANKING_BATTLE_INFO), GameServer::kRefused);
                return false;
            }
            // Once paid, or with nothing due, later requests in this period get kNoEvent and the
            // time to the next event.
            result = paid ? kSeasonReward : kNoEvent;
            break;
        }
        }
        const int32_t ticket = EventTicketTID(c().shop);
        PacketWriter w;
        w.Serialize(result);
        w.Serialize(e.eventUID);
        w.Serialize(e.seasonNo);
        // At second 0 these four are 604800, 518400, 522000 and 604800.
        w.Serialize(RankingEvent::Left(e.rewardEnd, now));
        w.Serialize(RankingEvent::Left(e.matchEnd, now));
        w.Serialize(RankingEvent::Left(e.graceEnd, now));
        w.Serialize(RankingEvent::Left(e.rewardEnd, now));
        w.Serialize(e.playType);
        w.Serialize(state.streak);
        w.Serialize(RankOf(entries, s.account));
        // Points are held in 64 bits but sent in 32, so they are clamped rather than cut, and a
        // negative total shows as 0. The ticket count below is treated the same way.
        w.Serialize(static_cast<int32_t>(std::clamp<int64_t>(state.points, 0, INT32_MAX)));
        // The next event begins when this one ends.
        w.Serialize(RankingEvent::Left(e.rewardEnd, now));
        w.Serialize(uint8_t{0});
        w.Serialize(ticket);
        w.Serialize(static_cast<int32_t>(kTicketCost));
        w.Serialize(static_cast<int32_t>(std::clamp<int64_t>(TicketsOf(db, s.account, ticket), 0, INT32_MAX)));
        const std::vector<RankingEntry> listed = ListedEntries(entries, s.account, kListed);
        w.Serialize(static_cast<uint8_t>(listed.size()));
        for (const RankingEntry& entry : listed) {
            w.Serialize(entry.accountID);
            w.Serialize(entry.teamTID);
            w.Serialize(entry.nationTID);
            w.Serialize(entry.profileUID);
            w.Serialize(entry.name);
            w.Serialize(entry.rankingPoint);
        }
        const StoredGrant none;
        // The three reward lists are written in every period. Without a payment they come from the
        // empty grant, giving three zero lengths, so the answer keeps one layout.
        const StoredGrant& reward = paid ? *paid : none;
        WriteCards(w, reward.cards);
        WriteItems(w, reward.items);
        WriteMoney(w, reward.money);
        game.Send(s, Id(PROTOCOL_TYPE::A_RANKING_BATTLE_INFO), w.Body());
        return true;
    }
};

} // namespace

void RankingService::Register(Backend& backend) {
    auto road = std::make_shared<RankingRoad>(backend);
    road->Register();
    // Without this the road would be destroyed on return while the handler and the sync callback
    // still point to it.
    backend.Keep(road);
}

} // namespace Server
