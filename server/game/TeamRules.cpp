/*
 * Decides requests on one account's cards, items and wallet by replaying them on a model roster. A
 * lineup rule builds the roster from the card rows, checks the request against it, applies the
 * roster's own move and copies the resulting slots and positions back with ReadPlaces, its first
 * write to the rows. Growth and release rules work on a copy of the Team and move it over the
 * original once payment or reward has gone through. Diff then compares two Teams to find what has
 * to be stored. The optional CardPool is the one thing carried between calls.
 */
#include "server/game/TeamRules.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/LineupOptimizer.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "tables/DefineManagementTBL.h"
#include "tables/ItemTBL.h"
#include "tables/ItemUnit.h"
#include "tables/LevelupDefineTBL.h"
#include "tables/PlayerInventoryTBL.h"
#include "tables/RankupDefineTBL.h"
#include "tables/UserTierTBL.h"

#include <algorithm>
#include <set>

namespace Server {

namespace {

using Card = TeamRules::Card;
using Item = TeamRules::Item;
using AddStat = TeamRules::AddStat;

// The byte that stands for no slot in a Place. Rows use -1 for the same thing, so the two must be
// translated before they are compared.
constexpr uint8_t kNoSlot = 255;
// Exclusive upper bound of the batting slots: 0 to 8 are valid, 9 is refused.
constexpr int kStarters = 9;

// Two bytes mean no position, 255 and the enum's Max, and both have to be accepted wherever a
// Place is checked against an inventory card.
bool IsNoPosition(uint8_t position) { return position == 255 || position == static_cast<uint8_t>(PlayerPosition::Max); }

// The place a request names agrees with where the card stands.
bool SamePlace(const Roster::Card& card, bool inLineup, const TeamRules::Place& place) {
    // Translated to the row's form first: 255 becomes -1, any other byte stays as the slot number.
    const int slot = place.index == kNoSlot ? -1 : place.index;
    const bool noPosition = IsNoPosition(place.position);
    // An inventory card matches only a Place that names neither slot nor position: index 255 with
    // position 255 passes, index 3 with position 255 does not.
    if (!inLineup) return slot == -1 && noPosition;
    if (noPosition) return false;
    return slot == card->slotIndex() && static_cast<PlayerPosition>(place.position) == card->position();
}

// Starts from the inventory form, 255 and Max, and overwrites it if the card is found in the
// lineup. LineupSwap calls it after the move, so it reports where the card has landed.
TeamRules::Place PlaceOf(const Roster& roster, int32_t uid) {
    TeamRules::Place place{uid, kNoSlot, static_cast<uint8_t>(PlayerPosition::Max)};
    if (Roster::Card card = roster.FindCard(uid, RosterType::Lineup)) {
        place.index = static_cast<uint8_t>(card->slotIndex());
        place.position = static_cast<uint8_t>(card->position());
    }
    return place;
}

// Whatever is not in the lineup counts as inventory, even an unknown uid, so the caller must have
// established first that the account holds the card.
RosterType ListOf(const Roster& roster, int32_t uid) {
    return roster.FindCard(uid, RosterType::Lineup) ? RosterType::Lineup : RosterType::Inven;
}

// Keeps the list at one entry per category and stat. A level-up value of 3 on a stat plus a new 1
// becomes a single entry of 4, while the same stat under the rank-up category stays a separate
// entry.
void AddTo(std::vector<AddStat>& stats, const AddStat& add) {
    auto same = std::find_if(stats.begin(), stats.end(), [&](const AddStat& s) {
        return s.category == add.category && s.stat == add.stat;
    });
    if (same != stats.end())
        same->value += add.value;
    else
        stats.push_back(add);
}

// The card of the account as the roster builds it; none (with a line) for a foreign uid.
Roster::Card Own(const Roster& roster, int32_t uid, const char* rule) {
    Roster::Card card = roster.FindCard(uid);
    if (!card) engine::Log::Warning(engine::Format("[TeamRules] {0}: card {1} is not the account's", rule, uid));
    return card;
}

// The code, with a line when it refuses.
TeamCode Check(TeamCode code, const char* rule) {
    // The code is handed back unchanged, so a rule can wrap its return or assignment in this call;
    // OK passes without a line.
    if (code != TeamCode::OK)
        engine::Log::Warning(engine::Format("[TeamRules] {0} refused ({1})", rule, static_cast<int>(code)));
    return code;
}

} // namespace

// Any type other than Cash and GoldenBall falls through to gold. A currency read from a table must
// therefore be checked before it gets here, as ExtendInventory does.
int64_t TeamRules::Wallet::Of(MoneyType type) const {
    return type == MoneyType::Cash ? cash : type == MoneyType::GoldenBall ? goldenBall : gold;
}

// Has to pick the same field as the const overload, since callers test the balance and then
// subtract through this reference.
int64_t& TeamRules::Wallet::Of(MoneyType type) {
    if (type == MoneyType::Cash) return cash;
    if (type == MoneyType::GoldenBall) return goldenBall;
    return gold;
}

const Card* TeamRules::Team::FindCard(int32_t uid) const {
    auto it = std::find_if(cards.begin(), cards.end(), [uid](const Card& c) { return c.uid == uid; });
    return it == cards.end() ? nullptr : &*it;
}

// std::as_const selects the const overload; without it the function would call itself forever.
// Casting the const away is allowed because this Team is not const. The pointer goes into the
// vector, so adding or erasing cards, or replacing the Team, invalidates it.
Card* TeamRules::Team::FindCard(int32_t uid) { return const_cast<Card*>(std::as_const(*this).FindCard(uid)); }

// Matches rows by uid in two passes: the rows of `after` give what is new or changed, the rows of
// `before` give what has gone. The order of the rows plays no part. tierExp is not compared, as
// the rules here just read it.
TeamRules::Changes TeamRules::Diff(const Team& before, const Team& after) {
    Changes changes;
    for (const Card& card : after.cards) {
        const Card* old = before.FindCard(card.uid);
        if (old && *old == card) continue;
        changes.cards.push_back(card);
        // A subset of the cards listed above. A card that merely moved to another slot is listed
        // as changed but not restated; one that gained a level is both, because its stats grew
        // too.
        if (!old || old->stats != card.stats) changes.restated.push_back(card.uid);
    }
    for (const Card& card : before.cards)
        if (!after.FindCard(card.uid)) changes.removed.push_back(card.uid);
    auto findItem = [](const std::vector<Item>& items, int32_t uid) {
        auto it = std::find_if(items.begin(), items.end(), [uid](const Item& i) { return i.uid == uid; });
        return it == items.end() ? nullptr : &*it;
    };
    for (const Item& item : after.items) {
        const Item* old = findItem(before.items, item.uid);
        if (!old || !(*old == item)) changes.items.push_back(item);
    }
    // Pay erases a stack it has emptied, so a stack of 3 spent whole turns up here, while one that
    // went from 3 to 1 is a changed item.
    for (const Item& item : before.items)
        if (!findItem(after.items, item.uid)) changes.usedUp.push_back(item.uid);
    changes.wallet = !(before.wallet == after.wallet);
    changes.invenMax = before.invenMax != after.invenMax;
    return changes;
}

namespace {

// One card into the roster's inventory, as the client's team load builds it; none (with a line)
// for an unknown table id.
Roster::Card BuildCard(Roster& roster, const Card& c) {
    Roster::Card card = roster.BuildToInven(c.uid, c.tid);
    if (!card) {
        engine::Log::Error(engine::Format("[TeamRules] card {0}: table id {1} is unknown", c.uid, c.tid));
        return nullptr;
    }
    card->isLock = c.lock;
    // A card without upgrade data keeps the level and rank it was built with; the added stats
    // below are applied either way.
    if (card->playerUpgrade) card->playerUpgrade->SetCardUpgradeData(c.level, c.rank);
    for (const AddStat& s : c.stats) card->AddPlayerAddStat(s.category, s.stat, s.value);
    return card;
}

// Runs after the cards have been built into the inventory, because the move takes them from there.
// Rows with slot -1 stay where they are.
void MoveToPlaces(Roster& roster, const std::vector<Card>& cards) {
    for (const Card& c : cards)
        if (c.slot >= 0) roster.MoveInvenToLineup(c.uid, c.slot, c.position);
}

// Slot, position and lock are left out on purpose: reusing a card sets those again. The stats are
// compared as a vector, so the same entries in another order count as a different build.
bool SameBuild(const Card& a, const Card& b) {
    return a.tid == b.tid && a.level == b.level && a.rank == b.rank && a.stats == b.stats;
}

} // namespace

Roster TeamRules::BuildRoster(const std::vector<Card>& cards) {
    Roster roster;
    for (const Card& c : cards) BuildCard(roster, c);
    MoveToPlaces(roster, cards);
    return roster;
}

// Fills a new map while it walks the rows and swaps it in for the pool's old one at the end. Cards
// no longer among the rows drop out of the pool that way: with 10 cards kept and 2 released, the
// next call leaves 8.
Roster TeamRules::BuildRoster(const std::vector<Card>& cards, CardPool& pool) {
    Roster roster;
    std::map<int32_t, CardPool::Built> built;
    for (const Card& c : cards) {
        Roster::Card card;
        if (auto kept = pool.built_.find(c.uid); kept != pool.built_.end() && SameBuild(kept->second.from, c)) {
            card = kept->second.card;
            // A fresh card's places and the row's lock; the moves below do the rest.
            card->batterIndex = card->pitcherIndex = -1;
            card->batterPosition = card->pitcherPosition = PlayerPosition::Max;
            card->isLock = c.lock;
            // A card the roster does not take is skipped before it reaches the new map, so it
            // leaves the pool as well.
            if (!roster.AddCard(card, RosterType::Inven)) continue;
        } else if (!(card = BuildCard(roster, c))) {
            continue;
        }
        // The row is stored beside the card because the next call compares against it. Any new
        // Card field that affects how a card is built has to join SameBuild too, or a stale card
        // would be reused.
        built[c.uid] = {c, std::move(card)};
    }
    pool.built_ = std::move(built);
    MoveToPlaces(roster, cards);
    return roster;
}

// Writes back slot and position and nothing else, so level, stats and lock keep their row values.
// A row whose card the roster left out keeps its stored place.
void TeamRules::ReadPlaces(const Roster& roster, std::vector<Card>& cards) {
    for (Card& c : cards) {
        Roster::Card card = roster.FindCard(c.uid);
        if (!card) continue;
        const bool inLineup = roster.IsExistPlayerByRosterType(c.uid, RosterType::Lineup);
        // Inventory cards get -1 and Max whatever the model card says, so a card that has just
        // left the lineup does not keep its old slot in the row.
        c.slot = inLineup ? card->slotIndex() : -1;
        c.position = inLineup ? card->position() : PlayerPosition::Max;
    }
}

// ---- lineup ----

TeamRules::SwapResult TeamRules::LineupSwap(Team& team, const Place& dest, const Place& src, CardPool* pool) {
    Roster roster = pool ? BuildRoster(team.cards, *pool) : BuildRoster(team.cards);
    const Roster::Card d = Own(roster, dest.uid, "lineup swap"), s = Own(roster, src.uid, "lineup swap");
    // Covers a card swapped with itself as well; the empty result carries the default code,
    // Refused.
    if (!d || !s || d == s) return {};
    const bool dIn = roster.IsExistPlayerByRosterType(dest.uid, RosterType::Lineup);
    const bool sIn = roster.IsExistPlayerByRosterType(src.uid, RosterType::Lineup);
    // At least one side must stand in the lineup, since two inventory cards have no places to
    // exchange. Comparing the sent places with the stored ones also refuses a request made from an
    // outdated view of the roster.
    if ((!dIn && !sIn) || !SamePlace(d, dIn, dest) || !SamePlace(s, sIn, src))
        return {Check(TeamCode::Refused, "lineup swap: the places are not the stored ones"), {}, {}};
    // The roster page offers candidates by the rule from either card's side.
    if (!Manage::Utility::IsPossibleSwapPlayer(roster, *s, *d) && !Manage::Utility::IsPossibleSwapPlayer(roster, *d, *s))
        return {Check(TeamCode::Refused, "lineup swap: the positions do not allow it"), {}, {}};
    // The card coming in from the inventory may not join another card of its real player.
    if (dIn != sIn) {
        // The check is needed just for a swap between inventory and lineup; two lineup cards
        // changing places leave the set of players as it was. The outgoing card is exempt, so a
        // card may be replaced by another card of the same player.
        const Roster::Card& incoming = dIn ? s : d;
        const Roster::Card& outgoing = dIn ? d : s;
        for (const Roster::Card& card : roster.GetMainRosterPlayers())
            if (card != outgoing && card->playerTID() == incoming->playerTID())
                return {Check(TeamCode::Duplicate, "lineup swap"), {}, {}};
    }
    // A failed move returns before ReadPlaces, so the rows have not been touched yet.
    if (!roster.SwapPlayer(dest.uid, ListOf(roster, dest.uid), src.uid, ListOf(roster, src.uid))) return {};
    ReadPlaces(roster, team.cards);
    // Read from the roster after the move. For a swap with the inventory, the card that went out
    // reports 255 and Max, and the one that came in reports the slot it took.
    return {TeamCode::OK, PlaceOf(roster, dest.uid), PlaceOf(roster, src.uid)};
}

// Both cards are looked up in the lineup list alone, so an inventory card ends in a refusal. Just
// the positions are compared, because this request carries no slot and the index of its places
// means nothing.
TeamRules::SwapResult TeamRules::PositionSwap(Team& team, const Place& dest, const Place& src, CardPool* pool) {
    Roster roster = pool ? BuildRoster(team.cards, *pool) : BuildRoster(team.cards);
    const Roster::Card d = roster.FindCard(dest.uid, RosterType::Lineup), s = roster.FindCard(src.uid, RosterType::Lineup);
    if (!d || !s || d == s || static_cast<uint8_t>(d->position()) != dest.position ||
        static_cast<uint8_t>(s->position()) != src.position || !Manage::Utility::IsPossibleSwapPlayerByPosition(roster, *s, *d))
        return {Check(TeamCode::Refused, "position swap: two lineup cards at the positions named, as the rule allows"), {}, {}};
    // The answer's reader takes the branch from the two positions as the answer carries them.
    const bool places = d->position() == PlayerPosition::Max || s->position() == PlayerPosition::Max;
    // `places` is worked out before this line because the move changes the very positions it is
    // read from.
    const bool swapped = places ? roster.SwapPlayer(dest.uid, RosterType::Lineup, src.uid, RosterType::Lineup)
                                : roster.SwapPosition(src.uid, dest.uid);
    if (!swapped) return {};
    ReadPlaces(roster, team.cards);
    // The places go back as they were sent, with the positions from before the swap, so the reader
    // comes to the same branch as the code above.
    return {TeamCode::OK, dest, src};
}

// Accepts a permutation of the batting slots held by the named batters. Batters in slots 0, 1 and
// 2 may ask for 2, 0 and 1; asking for 0, 1 and 3 is refused because none of them held 3. The
// roster is changed after the whole list has passed.
TeamCode TeamRules::BatterOrder(Team& team, const std::vector<Order>& order, CardPool* pool) {
    Roster roster = pool ? BuildRoster(team.cards, *pool) : BuildRoster(team.cards);
    std::set<int32_t> uids;
    // Multisets keep repeated values, so a slot given twice cannot vanish before the two sides are
    // compared.
    std::multiset<int> before, after;
    Roster::CardList copies;
    for (const Order& o : order) {
        Roster::Card card = roster.FindCard(o.uid, RosterType::Lineup);
        // The uid is inserted last, and a failed insert means the card was named twice. The
        // requested slot is unsigned, so its upper bound is enough.
        if (!card || card->isPitcher() || card->cardTID() != o.tid || card->batterIndex < 0 ||
            card->batterIndex >= kStarters || o.batterIndex >= kStarters || !uids.insert(o.uid).second)
            return Check(TeamCode::Refused, "batter order: not a starting batter of the account");
        before.insert(card->batterIndex);
        after.insert(o.batterIndex);
        // The new slot goes on a separate card with the same uid, so the roster's own cards keep
        // their present slots until the swap below reads both.
        std::shared_ptr<PlayerBase> copy = PlayerFactory::BuildNewCard(o.uid, o.tid);
        copy->batterIndex = o.batterIndex;
        copies.push_back(std::move(copy));
    }
    // The batters keep the slots among them; a slot given twice, or one none of them held, is refused.
    if (order.empty() || before != after || std::set<int>(after.begin(), after.end()).size() != after.size())
        return Check(TeamCode::Refused, "batter order: the slots are no reordering");
    // CompareToBatterIndex gives a three-way result; testing for below zero turns it into the
    // strict order the sort requires.
    std::stable_sort(copies.begin(), copies.end(),
                     [](const auto& a, const auto& b) { return Manage::Utility::CompareToBatterIndex(*a, *b) < 0; });
    roster.SwapBatterOrderToLineup(copies);
    ReadPlaces(roster, team.cards);
    return TeamCode::OK;
}

// Rebuilds one half of the lineup and puts the other half back unchanged. The whole lineup is
// emptied and refilled, so the places of both halves are collected first.
TeamRules::Lineup TeamRules::Optimize(Team& team, uint8_t lineupType) {
    Lineup result;
    if (lineupType > 1) {
        result.code = Check(TeamCode::Refused, "lineup optimize: unknown lineup type");
        return result;
    }
    Roster roster = BuildRoster(team.cards);
    const bool pitchers = lineupType == 0;
    // The cards the client's preview hands the builder, in the same order.
    const Roster::CardList candidates = Manage::Utility::GetAutoLineupCandidates(roster, pitchers);
    const std::optional<LineupOptimizer::DataList> proposal =
        pitchers ? LineupOptimizer::PitcherOptimize(candidates) : LineupOptimizer::BatterOptimize(candidates);
    if (!proposal) {
        result.code = Check(TeamCode::Refused, "lineup optimize: too few cards for a lineup");
        return result;
    }
    // Places are copied by value because sending the cards to the inventory takes away the ones
    // they hold.
    struct Entry {
        int32_t uid;
        int index;
        PlayerPosition position;
    };
    std::vector<Entry> entries;
    // The half that is not being optimized goes in with its present places: for type 0 these are
    // the batters. Leaving them out would strand them in the inventory after the refill.
    for (const Roster::Card& card : pitchers ? roster.GetMainRosterBatters() : roster.GetMainRosterPitchers())
        entries.push_back({card->cardUID, card->slotIndex(), card->position()});
    for (const OptimizerData& data : *proposal)
        entries.push_back({data.uniqueId(), data.lineupIndex, static_cast<PlayerPosition>(data.position)});
    // As the answer's reader does: everyone to the inventory, then each card to its place.
    roster.MoveInvenAll();
    for (const Entry& e : entries) roster.MoveInvenToLineup(e.uid, e.index, e.position);
    ReadPlaces(roster, team.cards);
    // Copied from the rows after ReadPlaces, so the slots and positions returned are the new ones.
    for (const Roster::Card& card : roster.GetMainRosterPitchers())
        if (const Card* c = team.FindCard(card->cardUID)) result.cards.push_back(*c);
    for (const Roster::Card& card : roster.GetMainRosterBatters())
        if (const Card* c = team.FindCard(card->cardUID)) result.cards.push_back(*c);
    result.code = TeamCode::OK;
    return result;
}

// ---- growth ----

bool TeamRules::Pay(Team& team, int32_t itemTID, int32_t count, Growth& growth) {
    // A count of zero or less is a price already met, with nothing taken or recorded.
    if (count <= 0) return true;
    if (itemTID == ItemTBL::goldTID() || itemTID == ItemTBL::cashTID()) {
        const MoneyType type = itemTID == ItemTBL::goldTID() ? MoneyType::Gold : MoneyType::Cash;
        if (team.wallet.Of(type) < count) return false;
        // Spending is added to the growth record rather than assigned, so two prices in one
        // currency sum up: 100 and then 50 gold are reported as 150.
        team.wallet.Of(type) -= count;
        (type == MoneyType::Gold ? growth.gold : growth.cash) += count;
        return true;
    }
    // Golden balls have no field in the growth answers: such a price cannot be paid.
    if (itemTID == ItemTBL::goldenBallTID()) return false;
    // These pointers go into team.items, so no item may be added or erased until the loop below is
    // done with them.
    std::vector<Item*> owned;
    int64_t have = 0;
    for (Item& item : team.items)
        if (item.tid == itemTID && item.count > 0) {
            owned.push_back(&item);
            have += item.count;
        }
    // The total over the stacks is checked before one is touched, which is what lets a short
    // payment leave the items as they were.
    if (have < count) return false;
    // Lowest uid first makes the choice of stacks repeatable. With 3 pieces under uid 5 and 4
    // under uid 9, a price of 5 takes 3 and then 2, leaving 2 under uid 9.
    std::sort(owned.begin(), owned.end(), [](const Item* a, const Item* b) { return a->uid < b->uid; });
    int32_t left = count;
    for (Item* item : owned) {
        const int32_t take = std::min(left, item->count);
        item->count -= take;
        left -= take;
        growth.materials.push_back({item->uid, item->tid, take});
        if (left == 0) break;
    }
    std::erase_if(team.items, [](const Item& item) { return item.count <= 0; });
    return true;
}

namespace {

// Pays both price items or neither.
TeamCode PayPrice(TeamRules::Team& team, const std::shared_ptr<ItemUnit>& first, const std::shared_ptr<ItemUnit>& second,
                  TeamRules::Growth& growth) {
    // Both prices are taken from one copy, the second from what the first left. With 5 pieces
    // owned and two prices of 3 in the same item, the second finds 2 and fails, and the copy is
    // dropped with the first payment in it.
    TeamRules::Team paid = team;
    for (const auto& cost : {first, second})
        if (cost && !TeamRules::Pay(paid, cost->itemTID, static_cast<int32_t>(cost->itemCount), growth)) {
            // The growth record lies outside the copy, so what the first price wrote there has to
            // be cleared by hand.
            growth.gold = growth.cash = 0;
            growth.materials.clear();
            return TeamCode::NotEnough;
        }
    team = std::move(paid);
    return TeamCode::OK;
}

} // namespace

// Takes the price, raises the level by one and adds 1 to five stats, on a copy that replaces the
// team at the end. The card's model supplies kind, rank and side; the changes go to its row.
TeamRules::Growth TeamRules::LevelUp(Team& team, int32_t uid) {
    Growth growth;
    Roster roster = BuildRoster(team.cards);
    Roster::Card card = Own(roster, uid, "level-up");
    if (!card) return growth;
    const LevelupDefineData* define = LevelupDefineTBL::GetData(card->cardKindTID(), card->cardTitleTID(), card->playerRank());
    std::shared_ptr<ItemUnit> first, second;
    if ((define && card->playerLevel() >= define->levelMax) || !Manage::Utility::GetLevelUpCostInfo(*card, first, second)) {
        growth.code = Check(TeamCode::AtLimit, "level-up: the card is at its rank's last level");
        return growth;
    }
    Team changed = team;
    if ((growth.code = Check(PayPrice(changed, first, second, growth), "level-up")) != TeamCode::OK) return growth;
    // Looked up after the payment, because PayPrice replaces the Team and a pointer taken earlier
    // would dangle. The row exists: the roster was built from these rows and holds the uid.
    Card& row = *changed.FindCard(uid);
    row.level = static_cast<uint8_t>(row.level + 1);
    // The loop counts up from this stat, so it relies on the five stats of a side standing next to
    // each other in PlayerStat.
    const int firstStat = static_cast<int>(card->isPitcher() ? PlayerStat::P_Control : PlayerStat::B_Contact);
    for (int stat = firstStat; stat < firstStat + 5; ++stat) {
        const AddStat add{PlayerBase::StatusCategory::LevelUp, static_cast<PlayerStat>(stat), 1};
        // The answer gets this step's 1, while the row holds the running sum: a card with 6 from
        // earlier levels stores 7.
        growth.stats.push_back(add);
        AddTo(row.stats, add);
    }
    growth.uid = uid;
    growth.step = row.level;
    team = std::move(changed);
    return growth;
}

TeamRules::Growth TeamRules::RankUp(Team& team, int32_t uid) {
    Growth growth;
    Roster roster = BuildRoster(team.cards);
    Roster::Card card = Own(roster, uid, "rank-up");
    if (!card) return growth;
    const uint8_t next = static_cast<uint8_t>(card->playerRank() + 1);
    const RankupDefineData* define = card->rankRange() == 0 ? nullptr : RankupDefineTBL::GetData(*card, next);
    const UserTierData* tier = UserTierTBL::GetData(team.tierExp);
    // Without a tier row the grade is 0, which stops any card of rank 1 or higher. With grade 3, a
    // card of rank 2 may go to 3 and a card of rank 3 may not.
    const int tierGrade = tier ? tier->userTierGrade : 0;
    std::shared_ptr<ItemUnit> first, second;
    if (!define || card->isRankupMax() || card->playerRank() >= tierGrade ||
        !Manage::Utility::GetRankUpCostInfo(*card, first, second)) {
        growth.code = Check(TeamCode::AtLimit, "rank-up: no next rank for the card or the tier");
        return growth;
    }
    // The level must equal the required one exactly; a higher level is refused just like a lower
    // one.
    if (define->rankupNeedLv != card->playerLevel()) {
        growth.code = Check(TeamCode::Refused, "rank-up: the card is not at the rank's opening level");
        return growth;
    }
    Team changed = team;
    if ((growth.code = Check(PayPrice(changed, first, second, growth), "rank-up")) != TeamCode::OK) return growth;
    Card& row = *changed.FindCard(uid);
    row.rank = next;
    // Just the level number starts over. The stats gained by earlier level-ups stay in the row,
    // and the raise below is added under its own category.
    row.level = 1;
    // upStatValue is indexed by PlayerStat, and stats without a raise are skipped so that they
    // leave no zero entries in the row or the answer.
    for (int stat = 0; stat < static_cast<int>(PlayerStat::Max); ++stat) {
        const int value = define->upStatValue[static_cast<size_t>(stat)];
        if (value <= 0) continue;
        const AddStat add{PlayerBase::StatusCategory::RankUp, static_cast<PlayerStat>(stat), value};
        growth.stats.push_back(add);
        AddTo(row.stats, add);
    }
    growth.uid = uid;
    growth.step = next;
    team = std::move(changed);
    return growth;
}

// ---- cards ----

TeamCode TeamRules::Lock(Team& team, int32_t uid, int32_t isLock) {
    // Works on the row directly, with no roster to build. Values other than 0 and 1 are refused
    // before the flag is written.
    Card* card = team.FindCard(uid);
    if (!card || (isLock != 0 && isLock != 1)) return Check(TeamCode::Refused, "lock");
    card->lock = isLock == 1;
    return TeamCode::OK;
}

// Checks the whole list first, so one bad uid refuses the request and no card is released. Rewards
// and removals then go to a copy of the team.
TeamRules::Trade TeamRules::Release(Team& team, const std::vector<int32_t>& uids,
                                    const std::function<int32_t()>& newItemUID) {
    Trade trade;
    Roster roster = BuildRoster(team.cards);
    std::set<int32_t> seen;
    Manage::Utility::PlayerList cards;
    for (int32_t uid : uids) {
        Roster::Card card = roster.FindCard(uid, RosterType::Inven);
        if (!card || card->isLock || !seen.insert(uid).second) {
            trade.code = Check(TeamCode::Refused, "release: a card is foreign, locked, in the lineup or named twice");
            return trade;
        }
        cards.push_back(card);
    }
    // An empty list ends here with the default code, Refused.
    if (cards.empty()) return trade;
    Team changed = team;
    for (const ItemUnit& reward : Manage::Utility::GetTradeXP(cards)) {
        if (reward.itemTID <= 0 || reward.itemCount <= 0) continue;
        auto owned = std::find_if(changed.items.begin(), changed.items.end(),
                                  [&](const Item& i) { return i.tid == reward.itemTID; });
        if (owned == changed.items.end()) {
            // The new row starts at 0 and gets its count below, like an owned one. push_back may
            // move the vector's storage, so the iterator is taken again.
            changed.items.push_back({newItemUID(), reward.itemTID, 0, 0});
            owned = changed.items.end() - 1;
        }
        owned->count += static_cast<int32_t>(reward.itemCount);
        // The answer carries the amount gained, not the total: with 10 owned and 3 gained, the row
        // holds 13 and the answer says 3.
        trade.items.push_back({owned->uid, owned->tid, static_cast<int32_t>(reward.itemCount), owned->effect});
    }
    std::erase_if(changed.cards, [&](const Card& c) { return seen.count(c.uid) != 0; });
    trade.released = uids;
    trade.code = TeamCode::OK;
    team = std::move(changed);
    return trade;
}

// The present size is the key of the price row, so each extension has its own price and step. It
// writes to the team directly, since nothing can fail after the balance check.
TeamRules::Extend TeamRules::ExtendInventory(Team& team) {
    Extend extend;
    const PlayerInventoryData* row = PlayerInventoryTBL::GetData(team.invenMax);
    const int largest = DefineManagementTBL::GetData(DefineManagementData::Player_Inventory_Max_Value);
    // A step of zero or less is refused too, as it would take the price without adding room.
    if (!row || team.invenMax >= largest || row->addInvenValue <= 0) {
        extend.code = Check(TeamCode::Refused, "inventory extension: at the largest size");
        return extend;
    }
    const auto type = static_cast<MoneyType>(row->moneyType);
    // Wallet::Of would treat an unknown currency as gold and charge the wrong balance, so it has
    // to be caught here.
    if (type != MoneyType::Gold && type != MoneyType::Cash && type != MoneyType::GoldenBall) {
        extend.code = Check(TeamCode::Refused, "inventory extension: the price row's currency is unknown");
        return extend;
    }
    if (team.wallet.Of(type) < row->moneyValue) {
        extend.code = Check(TeamCode::NotEnough, "inventory extension");
        return extend;
    }
    team.wallet.Of(type) -= row->moneyValue;
    // The last step is cut at the largest size: from 95 with a step of 10 and a limit of 100 the
    // result is 100, at the row's full price.
    team.invenMax = std::min(largest, team.invenMax + row->addInvenValue);
    extend = {TeamCode::OK, type, static_cast<int32_t>(row->moneyValue), team.invenMax};
    return extend;
}

// Draws one uid per card, in lineup order. Fields not set here keep the row's defaults: rank 1,
// level 1, unlocked and no added stats.
std::vector<Card> TeamRules::StartingCards(const std::vector<Start>& lineup, const std::function<int32_t()>& newCardUID) {
    std::vector<Card> cards;
    for (const Start& s : lineup) {
        Card card;
        card.uid = newCardUID();
        card.tid = s.tid;
        card.slot = s.slot;
        card.position = s.position;
        cards.push_back(card);
    }
    return cards;
}

} // namespace Server
