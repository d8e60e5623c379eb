/*
 * Connects the team requests of the game server to TeamRules and to storage. A typical handler
 * reads its body, takes the account's kept team from TeamCache, runs one rule on a copy, saves the
 * difference and then writes the answer; a refusal at any step sends a result code instead. Club
 * creation goes to TeamStore directly, and the career records are read straight from the database.
 * Saving comes before answering throughout, so success is reported for stored changes alone. The
 * handlers live in one TeamRoad object, which the backend must keep for as long as they are
 * registered.
 */
#include "server/game/TeamService.h"

#include "server/backend/Backend.h"
#include "server/backend/Schema.h"
#include "server/game/ProfileRules.h"
#include "server/game/TeamCache.h"
#include "server/game/TeamRules.h"
#include "server/game/TeamStore.h"

#include "net/GProtocolCodec.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"
#include "tables/PlayerTBL.h"
#include "tables/TableManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace Server {

namespace {

using Net::PacketWriter;
using Net::PROTOCOL_TYPE;

// The game server registers and sends by plain 16-bit ids, and a scoped enum does not convert to
// one by itself.
constexpr uint16_t Id(PROTOCOL_TYPE id) { return static_cast<uint16_t>(id); }
// The lists of these answers are counted in one byte.
constexpr size_t kByteCount = 255;

// The model cards read the player tables; a backend running without the game (its own program)
// loads them once.
bool PlayerTablesReady() {
    // A filled player table is the sign that the tables are loaded, which makes the usual call
    // cheap. After a failed load the count is still 0, so the next request tries again.
    if (PlayerTBL::GetCount() > 0) return true;
    engine::Log::Info("[TEAM] loading the player tables");
    AppTables::Initialize();
    // Success is judged by the table itself, not by anything the loader reports.
    if (PlayerTBL::GetCount() > 0) return true;
    engine::Log::Error("[TEAM] the player tables could not be loaded; team requests are refused");
    return false;
}

// Holds references to the backend's parts and is captured by raw pointer in the handlers, so it
// has to outlive their registration and the backend has to outlive it.
class TeamRoad {
public:
    explicit TeamRoad(Backend& backend) : b(backend), game(backend.game()), teams(backend.teams()) {}

    void Register() {
        On(PROTOCOL_TYPE::R_TEAMGROUP_CREATE, PROTOCOL_TYPE::A_TEAMGROUP_CREATE, &TeamRoad::Create);
        On(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_SWAP, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_SWAP, &TeamRoad::LineupSwap);
        On(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_BATTER_ORDER, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_BATTER_ORDER, &TeamRoad::Order);
        On(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_POSITION_SWAP, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_POSITION_SWAP,
           &TeamRoad::PositionSwap);
        On(PROTOCOL_TYPE::R_TEAMCARD_ENCHANT, PROTOCOL_TYPE::A_TEAMCARD_ENCHANT, &TeamRoad::LevelUp);
        On(PROTOCOL_TYPE::R_TEAMCARD_RANKUP, PROTOCOL_TYPE::A_TEAMCARD_RANKUP, &TeamRoad::RankUp);
        On(PROTOCOL_TYPE::R_TEAMCARD_LOCK, PROTOCOL_TYPE::A_TEAMCARD_LOCK, &TeamRoad::Lock);
        On(PROTOCOL_TYPE::R_TEAMCARD_LINEUP_OPTIMIZE, PROTOCOL_TYPE::A_TEAMCARD_LINEUP_OPTIMIZE, &TeamRoad::Optimize);
        On(PROTOCOL_TYPE::R_TEAMCARD_TRADE, PROTOCOL_TYPE::A_TEAMCARD_TRADE, &TeamRoad::Release);
        On(PROTOCOL_TYPE::R_TEAMCARD_INVENTORY_EXTEND, PROTOCOL_TYPE::A_TEAMCARD_INVENTORY_EXTEND, &TeamRoad::Extend);
        // Registered without the wrapper because it reads just the database: the player tables are
        // not needed, and the handler names its answer id itself.
        game.On(Id(PROTOCOL_TYPE::R_TEAMCARD_TOTAL_PLAY_RECORD),
                [this](Session& s, Net::PacketRead&) { return Careers(s); });
        game.OnLeave([this](Session& s) {
            // A session that never signed in has no account whose team could be dropped.
            if (s.SignedIn()) teams.Drop(s.account);
        });
    }

private:
    using Handler = bool (TeamRoad::*)(Session&, Net::PacketRead&, uint16_t answer);
    Backend& b;
    GameServer& game;
    TeamCache& teams;

    // Puts the table check in front of a handler, before a byte of the body is read. The handler
    // receives the answer id as an argument, which is how one body can serve two requests.
    void On(PROTOCOL_TYPE request, PROTOCOL_TYPE answer, Handler handler) {
        const uint16_t answerID = Id(answer);
        game.On(
            Id(request),
            [this, handler, answerID](Session& s, Net::PacketRead& r) {
                if (!PlayerTablesReady()) return Refuse(s, answerID, "no player tables");
                return (this->*handler)(s, r, answerID);
            },
            answerID);
    }

    // A refused request: its line, the answer's code, nothing stored.
    bool Refuse(const Session& s, uint16_t answer, TeamCode code, const std::string& why) {
        // The line names the request as the answer id less one, so it relies on an answer's id
        // following directly on its request's: 7103 is logged as 7102.
        engine::Log::Warning(engine::Format("[TEAM] {0} of link {1} refused ({2}): {3}", answer - 1, s.link,
                                            static_cast<int>(code), why));
        // Returning false from here lets a handler send the refusal and leave in one statement.
        game.SendResult(s, answer, static_cast<uint8_t>(code));
        return false;
    }
    bool Refuse(const Session& s, uint16_t answer, const std::string& why) {
        return Refuse(s, answer, TeamCode::Refused, why);
    }
    // Answers 0 with the body.
    bool Send(const Session& s, uint16_t answer, const std::function<void(PacketWriter&)>& body) {
        PacketWriter w;
        // The leading 0 is the OK code in the place where a refusal carries its own, so the reader
        // can look at one byte before it expects a body.
        w.Serialize(uint8_t{0});
        body(w);
        game.Send(s, answer, w.Body());
        return true;
    }
    // Stores what the rule changed, then answers; a failed store is refused.
    bool Store(const Session& s, uint16_t answer, TeamStore& store, const TeamRules::Team& before,
               const TeamRules::Team& after, const std::function<void(PacketWriter&)>& body) {
        // `before` must be the team as it was loaded and `after` the rule's result, because the
        // rows to write are found by comparing the two.
        if (!store.Save(TeamRules::Diff(before, after), after)) return Refuse(s, answer, "the change could not be stored");
        return Send(s, answer, body);
    }
    // The same for a rule on the session's kept team.
    bool Store(const Session& s, uint16_t answer, const TeamCache::Kept& before, const TeamRules::Team& after,
               const std::function<void(PacketWriter&)>& body) {
        // `before` is the kept team the rule's copy was taken from, so the cache gets both the old
        // state and the new one.
        if (!teams.Save(s.account, before, after)) return Refuse(s, answer, "the change could not be stored");
        return Send(s, answer, body);
    }
    // A body with bytes past its layout was cut wrong (a count that wrapped, say).
    static void End(Net::PacketRead& r) {
        // The lists call this after their last entry and before a rule runs. A count byte of 2
        // followed by three uids, for example, leaves 4 bytes and is refused.
        if (r.Remaining() != 0) Net::Codec::Refuse(std::to_string(r.Remaining()) + " bytes past the body");
    }
    // Field order is uid, slot if there is one, then position. Without the slot the index stays 0,
    // which PositionSwap does not look at.
    static TeamRules::Place ReadPlace(Net::PacketRead& r, bool withIndex) {
        TeamRules::Place place;
        place.uid = r.ReadInt32();
        if (withIndex) place.index = r.ReadByte();
        place.position = r.ReadByte();
        return place;
    }
    // The uid and table id pair that opens a card entry in several answers; each answer writes its
    // own fields after it.
    static void WriteCard(PacketWriter& w, const TeamRules::Card& c) {
        w.Serialize(c.uid);
        w.Serialize(c.tid);
    }

    // 7100: the club, the nation and the club's starting lineup as new cards.
    bool Create(Session& s, Net::PacketRead& r, uint16_t answer) {
        const uint8_t club = r.ReadByte();
        const uint8_t nation = r.ReadByte();
        TeamStore store(b.db(), s.account);
        ProfileRules::Profile profile = store.LoadProfile();
        // The result is a pointer and may be null for a club without a lineup, so it is tested
        // together with the profile's own rule before it is used.
        const std::vector<Catalogue::LineupCard>* lineup = b.catalogue().LineupOfClub(club);
        if (ProfileRules::CreateClub(profile, club, nation) != TeamCode::OK || !lineup)
            return Refuse(s, answer, "no club to create");
        std::vector<TeamRules::Start> starts;
        for (const Catalogue::LineupCard& card : *lineup)
            starts.push_back({card.cardTID, card.index, static_cast<PlayerPosition>(card.position)});
        // The new cards are appended to a copy, so the comparison in Store finds them as the cards
        // missing from `before`.
        const TeamRules::Team before = store.LoadTeam();
        TeamRules::Team after = before;
        const std::vector<TeamRules::Card> cards = TeamRules::StartingCards(starts, store.NewCardUIDs());
        // The answer counts the cards in one byte, and 256 would wrap to 0. The check stands
        // before the first save, so an oversized lineup stores nothing.
        if (cards.size() > kByteCount) return Refuse(s, answer, "a starting lineup past 255 cards");
        after.cards.insert(after.cards.end(), cards.begin(), cards.end());
        profile.club = club;
        profile.nation = nation;
        if (!store.SaveProfile(profile)) return Refuse(s, answer, "the club could not be stored");
        return Store(s, answer, store, before, after, [&](PacketWriter& w) {
            w.Serialize(club);
            w.Serialize(nation);
            w.Serialize(static_cast<uint8_t>(cards.size()));
            for (const TeamRules::Card& c : cards) {
                WriteCard(w, c);
                w.Serialize(static_cast<uint8_t>(c.position));
                w.Serialize(static_cast<uint8_t>(c.slot));
                w.Serialize(uint8_t{0});
            }
        });
    }

    // Mirrors ReadPlace field by field; a change to one layout needs the same change in the other.
    static void WritePlace(PacketWriter& w, const TeamRules::Place& p, bool withIndex) {
        w.Serialize(p.uid);
        if (withIndex) w.Serialize(p.index);
        w.Serialize(p.position);
    }

    // 7102 (with the slots) and 7106: dest first, then src, as the roster page sends them.
    bool Swap(Session& s, Net::PacketRead& r, uint16_t answer, bool lineup) {
        // Two separate statements fix the order of reading. As arguments of a single call they
        // could be evaluated in either order, and dest and src could trade places.
        const TeamRules::Place dest = ReadPlace(r, lineup);
        const TeamRules::Place src = ReadPlace(r, lineup);
        // The shared pointer keeps the old state and its card pool alive until the answer is out,
        // even if the cache lets go of them meanwhile.
        const std::shared_ptr<TeamCache::Kept> before = teams.Team(s.account);
        // The rule works on this copy, so a refused request leaves the kept team as it was.
        TeamRules::Team after = before->team;
        // The kept model cards go along with the copy, so a swap need not build again the cards
        // whose level, rank and stats are unchanged.
        const TeamRules::SwapResult swap =
            lineup ? TeamRules::LineupSwap(after, dest, src, before->cards.get())
                   : TeamRules::PositionSwap(after, dest, src, before->cards.get());
        if (swap.code != TeamCode::OK) return Refuse(s, answer, swap.code, lineup ? "lineup swap" : "position swap");
        return Store(s, answer, *before, after, [&](PacketWriter& w) {
            // The rule's places are written, not the request's: after a lineup swap they hold the
            // new slots.
            WritePlace(w, swap.dest, lineup);
            WritePlace(w, swap.src, lineup);
        });
    }
    bool LineupSwap(Session& s, Net::PacketRead& r, uint16_t answer) { return Swap(s, r, answer, true); }
    bool PositionSwap(Session& s, Net::PacketRead& r, uint16_t answer) { return Swap(s, r, answer, false); }

    // 7104: the starting batters, each with its new batting slot.
    bool Order(Session& s, Net::PacketRead& r, uint16_t answer) {
        // The count byte sets the list's length, so at most 255 entries are read whatever the body
        // claims.
        std::vector<TeamRules::Order> order(r.ReadByte());
        for (TeamRules::Order& o : order) {
            o.uid = r.ReadInt32();
            o.tid = r.ReadInt32();
            o.position = r.ReadByte();
            o.batterIndex = r.ReadByte();
            // Read and dropped, but it has to be consumed: an entry is 11 bytes long, and the next
            // one would otherwise start a byte early.
            r.ReadByte();
        }
        End(r);
        const std::shared_ptr<TeamCache::Kept> before = teams.Team(s.account);
        TeamRules::Team after = before->team;
        if (const TeamCode code = TeamRules::BatterOrder(after, order, before->cards.get()); code != TeamCode::OK)
            return Refuse(s, answer, code, "batting order");
        return Store(s, answer, *before, after, [&](PacketWriter& w) {
            w.Serialize(static_cast<uint8_t>(order.size()));
            for (const TeamRules::Order& o : order) {
                // The lookup cannot miss, because the rule accepted just uids it found in a roster
                // built from these same cards. Position and slot come from the changed row, not
                // from the request.
                const TeamRules::Card& c = *after.FindCard(o.uid);
                WriteCard(w, c);
                w.Serialize(static_cast<uint8_t>(c.position));
                w.Serialize(static_cast<uint8_t>(c.slot));
                w.Serialize(uint8_t{0});
            }
        });
    }

    // Level-up and rank-up share the request and the answer layout and differ in the rule alone;
    // `step` holds the new level for one and the new rank for the other.
    bool Grow(Session& s, Net::PacketRead& r, uint16_t answer, bool rankUp) {
        const int32_t uid = r.ReadInt32();
        const std::shared_ptr<TeamCache::Kept> before = teams.Team(s.account);
        TeamRules::Team after = before->team;
        const TeamRules::Growth growth = rankUp ? TeamRules::RankUp(after, uid) : TeamRules::LevelUp(after, uid);
        if (growth.code != TeamCode::OK) return Refuse(s, answer, growth.code, rankUp ? "rank-up" : "level-up");
        return Store(s, answer, *before, after, [&](PacketWriter& w) {
            w.Serialize(growth.uid);
            w.Serialize(growth.step);
            w.Serialize(growth.gold);
            w.Serialize(growth.cash);
            // One entry for each stack that was drawn on, so a single price can fill several
            // entries with the same table id.
            w.Serialize(static_cast<uint8_t>(growth.materials.size()));
            for (const TeamRules::Material& m : growth.materials) {
                w.Serialize(m.uid);
                w.Serialize(m.tid);
                w.Serialize(m.count);
                w.Serialize(int32_t{0});
            }
            w.Serialize(static_cast<uint8_t>(growth.stats.size()));
            // These are the raises of this step, not the card's sums: a level-up sends five
            // entries of value 1.
            for (const TeamRules::AddStat& stat : growth.stats) {
                w.Serialize(int32_t{0});
                w.Serialize(static_cast<uint8_t>(stat.category));
                w.Serialize(static_cast<uint8_t>(stat.stat));
                w.Serialize(static_cast<uint8_t>(stat.value));
            }
        });
    }
    bool LevelUp(Session& s, Net::PacketRead& r, uint16_t answer) { return Grow(s, r, answer, false); }
    bool RankUp(Session& s, Net::PacketRead& r, uint16_t answer) { return Grow(s, r, answer, true); }

    // 7112: the card and the flag (an int32: 1 lock, 0 unlock).
    bool Lock(Session& s, Net::PacketRead& r, uint16_t answer) {
        const int32_t uid = r.ReadInt32();
        const int32_t isLock = r.ReadInt32();
        const std::shared_ptr<TeamCache::Kept> before = teams.Team(s.account);
        TeamRules::Team after = before->team;
        // The rule checks the flag's range. Setting the state a card already has is accepted and
        // answered like any other change.
        if (const TeamCode code = TeamRules::Lock(after, uid, isLock); code != TeamCode::OK)
            return Refuse(s, answer, code, "lock");
        return Store(s, answer, *before, after, [&](PacketWriter& w) {
            w.Serialize(uid);
            // Narrowing to a byte loses nothing here, since the rule has let just 0 and 1 through.
            w.Serialize(static_cast<uint8_t>(isLock));
        });
    }

    // 7114: the half to rebuild; the answer lists every lineup card in its place.
    bool Optimize(Session& s, Net::PacketRead& r, uint16_t answer) {
        const uint8_t type = r.ReadByte();
        const std::shared_ptr<TeamCache::Kept> before = teams.Team(s.account);
        TeamRules::Team after = before->team;
        // The type goes to the rule unchecked; the rule refuses anything above 1.
        const TeamRules::Lineup lineup = TeamRules::Optimize(after, type);
        if (lineup.code != TeamCode::OK) return Refuse(s, answer, lineup.code, "automatic lineup");
        return Store(s, answer, *before, after, [&](PacketWriter& w) {
            w.Serialize(type);
            w.Serialize(static_cast<uint8_t>(lineup.cards.size()));
            // Both halves are written, pitchers first, although one was rebuilt, so the reader can
            // refill the lineup from this list alone.
            for (const TeamRules::Card& c : lineup.cards) {
                WriteCard(w, c);
                w.Serialize(uint8_t{0});
                w.Serialize(uint8_t{0});
                w.Serialize(static_cast<uint8_t>(c.position));
                w.Serialize(static_cast<uint8_t>(c.slot));
                w.Serialize(uint8_t{0});
            }
        });
    }

    // 7116: a count byte and that many card uids, nothing after them.
    bool Release(Session& s, Net::PacketRead& r, uint16_t answer) {
        // A count of 0 gives an empty list, which reads cleanly and is then refused by the rule.
        std::vector<int32_t> uids(r.ReadByte());
        for (int32_t& uid : uids) uid = r.ReadInt32();
        End(r);
        const std::shared_ptr<TeamCache::Kept> before = teams.Team(s.account);
        TeamRules::Team after = before->team;
        // The temporary store lasts until the end of this statement, which covers every uid the
        // rule draws while it merges the rewards.
        const TeamRules::Trade trade = TeamRules::Release(after, uids, TeamStore(b.db(), s.account).NewItemUIDs());
        if (trade.code != TeamCode::OK) return Refuse(s, answer, trade.code, "release");
        return Store(s, answer, *before, after, [&](PacketWriter& w) {
            // The counts that follow are the amounts gained; the reader has to add them to what it
            // already shows.
            w.Serialize(static_cast<uint8_t>(trade.items.size()));
            for (const TeamRules::Item& item : trade.items) {
                w.Serialize(item.uid);
                w.Serialize(item.tid);
                w.Serialize(item.count);
                w.Serialize(item.effect);
            }
            w.Serialize(static_cast<uint8_t>(trade.released.size()));
            for (int32_t uid : trade.released) w.Serialize(uid);
        });
    }

    // The request's body is not read: the size, the price and the currency come from the account
    // and the tables.
    bool Extend(Session& s, Net::PacketRead&, uint16_t answer) {
        const std::shared_ptr<TeamCache::Kept> before = teams.Team(s.account);
        TeamRules::Team after = before->team;
        const TeamRules::Extend extend = TeamRules::ExtendInventory(after);
        if (extend.code != TeamCode::OK) return Refuse(s, answer, extend.code, "inventory extension");
        return Store(s, answer, *before, after, [&](PacketWriter& w) {
            w.Serialize(static_cast<uint8_t>(extend.moneyType));
            w.Serialize(extend.cost);
            // The new total size, not the step that was added.
            w.Serialize(extend.newMax);
        });
    }

    // A stored count past the wire's 32 bits goes as the nearest limit, never wrapped.
    static int32_t Int32Of(int64_t value) {
        // 3,000,000,000 goes out as 2,147,483,647; a plain cast would turn it negative.
        return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    }

    // 7120: the career records of the account's cards that have one (no result field); the
    // list is counted in a byte, so at most 255 cards go, the lowest uids first.
    bool Careers(Session& s) {
        std::string columns;
        // Builds ", r.v1, r.v2" and so on from the schema's count, so the column list grows with
        // the table by itself.
        for (int i = 1; i <= Schema::kCardRecordValues; ++i) columns += ", r.v" + std::to_string(i);
        // One tail serves the count and the rows, so both see the same cards. The inner join
        // leaves out cards without a record and records without a card.
        const std::string from = " FROM card_records r JOIN cards c ON c.uid = r.card WHERE c.account = ?1";
        // The count is asked for first because its byte stands in front of the rows.
        const int64_t count = b.db().Scalar(0, "SELECT count(*)" + from, s.account);
        if (count > static_cast<int64_t>(kByteCount))
            engine::Log::Warning(engine::Format("[TEAM] career records of account {0}: {1} cards, the first 255 sent",
                                                s.account, count));
        PacketWriter w;
        // Capped at the same 255 as the query's LIMIT. With 300 records both give 255; if they
        // differed, the reader would expect more or fewer rows than it gets.
        w.Serialize(static_cast<uint8_t>(std::min<int64_t>(count, kByteCount)));
        // Column 0 is the card's uid and the record values follow from 1, hence the inclusive
        // bound: a row is one integer longer than the schema's count.
        for (auto q = b.db().Query("SELECT c.uid" + columns + from + " ORDER BY c.uid LIMIT 255", s.account); q.Next();)
            for (int column = 0; column <= Schema::kCardRecordValues; ++column)
                w.Serialize(Int32Of(q.Int(column)));
        // Sent through the game server directly, since this class's own Send would put a result
        // byte in front.
        game.Send(s, Id(PROTOCOL_TYPE::A_TEAMCARD_TOTAL_PLAY_RECORD), w.Body());
        return true;
    }
};

} // namespace

// The handlers hold a raw pointer to the road, so the backend has to keep the shared one; without
// Keep the object would be destroyed when this function returns, and the first request would reach
// freed memory.
void TeamService::Register(Backend& backend) {
    auto road = std::make_shared<TeamRoad>(backend);
    road->Register();
    backend.Keep(road);
}

} // namespace Server
