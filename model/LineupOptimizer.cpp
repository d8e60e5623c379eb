/*
 * Picks a lineup of nine starters, five bench batters and eleven pitchers from a list of cards.
 * Each entry point makes its own builder and a working list; placing a card records its UID in the
 * builder and takes it out of that list, so later steps choose from what is left. Filling goes
 * from the strictest match to the loosest: main position, then a rating at the position, then any
 * card. Separate order steps then assign the final lineup indexes. A step that cannot fill its
 * places yields none, and the entry point passes that on.
 */
#include "model/LineupOptimizer.h"

#include "model/PlayerBase.h"
#include "model/Utility.h"

#include <algorithm>
#include <array>

namespace {

using PlayerList = LineupOptimizer::PlayerList;
using DataList = LineupOptimizer::DataList;

constexpr int kStarterCount = 9;
// Also the number of relievers that PitcherOrderOptimize requires.
constexpr int kBenchCount = 5;
// Five starters, five relievers and one closer.
constexpr int kStaffCount = 11;
// The starters hold indexes 0 to 8, so the bench runs from 9 to 13.
constexpr int kFirstBenchSlot = 9;

// C to RF, the order in which the field positions are filled.
constexpr std::array<PlayerPosition, 8> kFieldPositions = {PlayerPosition::C,  PlayerPosition::FB, PlayerPosition::SB,
                                                           PlayerPosition::TB, PlayerPosition::SS, PlayerPosition::LF,
                                                           PlayerPosition::CF, PlayerPosition::RF};

// Slots 0 to 4 are starters, 5 to 9 relievers, 10 the closer.
PlayerPosition PitcherSlotPosition(int slot) {
    if (slot < 5) return PlayerPosition::SP;
    if (slot < 10) return PlayerPosition::RP;
    return PlayerPosition::CP;
}

bool IsOutfield(PlayerPosition position) {
    return position == PlayerPosition::LF || position == PlayerPosition::CF || position == PlayerPosition::RF;
}

// Turns a three-way comparer into the less-than test std::sort needs. The sort is not stable, so
// entries that compare equal may come out in either order.
template <class T>
void SortBy(std::vector<T>& list, int (*compare)(const T&, const T&)) {
    std::sort(list.begin(), list.end(), [compare](const T& left, const T& right) { return compare(left, right) < 0; });
}

// Compares pointers, not UIDs, and takes out one entry at most.
void RemoveCard(PlayerList& list, const std::shared_ptr<PlayerBase>& card) {
    auto it = std::find(list.begin(), list.end(), card);
    if (it != list.end()) list.erase(it);
}

// An entry without a card goes last (the left one first when both lack it).
int EntriesWithoutCardLast(const OptimizerData& left, const OptimizerData& right) {
    if (!left.playerBase) return 1;
    if (!right.playerBase) return -1;
    return 0;
}

// Higher scores come first. With power doubled, power 80 and contact 60 give 220 and go ahead of
// power 70 and contact 75 with 215.
int CompareScore(const OptimizerData& left, const OptimizerData& right, PlayerStat doubled, PlayerStat single) {
    if (int missing = EntriesWithoutCardLast(left, right); missing != 0) return missing;
    int leftScore = 2 * left.playerBase->GetStat(doubled) + left.playerBase->GetStat(single);
    int rightScore = 2 * right.playerBase->GetStat(doubled) + right.playerBase->GetStat(single);
    return leftScore > rightScore ? -1 : (leftScore < rightScore ? 1 : 0);
}

} // namespace

OptimizerData::OptimizerData(std::shared_ptr<PlayerBase> playerBase, int position)
    : playerBase(std::move(playerBase)), position(position) {}

OptimizerData::OptimizerData(std::shared_ptr<PlayerBase> playerBase, int position, int lineupIndex)
    : playerBase(std::move(playerBase)), position(position), lineupIndex(lineupIndex) {}

// An entry without a card reads as 0.
int OptimizerData::uniqueId() const { return playerBase ? playerBase->cardUID : 0; }

// ---- entry points ----

std::optional<DataList> LineupOptimizer::BatterOptimize(const PlayerList& baseList) {
    // The list of placed UIDs lives in the builder, so a fresh one keeps earlier calls from
    // blocking cards in this one.
    LineupOptimizer builder;
    PlayerList working;
    // The caller's list is not changed; only this copy shrinks as cards are placed.
    for (const auto& card : baseList)
        if (card && !card->IsPitcher()) working.push_back(card);
    std::optional<DataList> starters = builder.MainBatterOptimize(working);
    if (!starters || starters->empty()) return std::nullopt;
    std::optional<DataList> order = builder.BatterOrderOptimize(std::move(*starters));
    if (!order || order->empty()) return std::nullopt;
    // The starters have left the working list by now, so the bench comes from the remaining cards.
    // With nine starters and five on the bench, fewer than 14 batters give no result.
    if (!builder.SubBatterOptimize(&working, &*order)) return std::nullopt;
    return order;
}

std::optional<DataList> LineupOptimizer::PitcherOptimize(const PlayerList& baseList) {
    LineupOptimizer builder;
    PlayerList working;
    for (const auto& card : baseList)
        if (card && card->IsPitcher()) working.push_back(card);

    // Keyed by slot, 0 to 10, unlike the batters, whose key is the field position.
    PlacedMap placed;
    // Main positions, then cards rated at the slot's position, then the best cards left.
    for (int slot = 0; slot < kStaffCount; ++slot) {
        PlayerPosition position = PitcherSlotPosition(slot);
        PlayerList candidates = FilterByPosition(working, position);
        SortBy(candidates, CompareForPitcher);
        builder.PlaceFirstFree(placed, slot, working, candidates, static_cast<int>(position), slot);
    }
    // Runs only after all slots have tried main positions, so a starter slot cannot take a rated
    // reliever whom a reliever slot could have used as a specialist. With four starting pitchers,
    // slots 0 to 3 are filled before and slot 4 is handled here.
    for (int slot = 0; slot < kStaffCount; ++slot) {
        if (HasKey(placed, slot)) continue;
        PlayerPosition position = PitcherSlotPosition(slot);
        std::optional<PlayerList> candidates = FilterByAvailablePosition(working, position);
        if (!candidates || candidates->empty()) continue;
        SortBy(*candidates, CompareForPitcher);
        builder.PlaceFirstFree(placed, slot, working, *candidates, static_cast<int>(position), slot);
    }
    for (int slot = 0; slot < kStaffCount; ++slot) {
        if (HasKey(placed, slot)) continue;
        // Slots still open stay empty, and PitcherOrderOptimize then rejects the short staff.
        if (working.empty()) break;
        SortBy(working, CompareForPitcher);
        builder.PlaceHead(placed, slot, working, static_cast<int>(PitcherSlotPosition(slot)), slot);
    }

    // The entries come in the order of placement, not of slot; PitcherOrderOptimize sorts them.
    DataList entries;
    for (auto& [slot, entry] : placed) entries.push_back(entry);
    std::optional<DataList> staff = builder.PitcherOrderOptimize(entries);
    if (!staff || staff->empty()) return std::nullopt;
    return staff;
}

std::optional<DataList> LineupOptimizer::AllOptimize(const PlayerList& baseList) {
    std::optional<DataList> batters = BatterOptimize(baseList);
    std::optional<DataList> pitchers = PitcherOptimize(baseList);
    // Both halves are needed; one alone gives no result.
    if (!batters || batters->empty() || !pitchers || pitchers->empty()) return std::nullopt;
    DataList all = std::move(*batters);
    // Batters come first, then pitchers, 14 and 11 for 25 entries. Indexes restart at 0 for the
    // pitchers, so an index is unique only within its half.
    all.insert(all.end(), pitchers->begin(), pitchers->end());
    return all;
}

// ---- batters ----

std::optional<DataList> LineupOptimizer::MainBatterOptimize(PlayerList& list) {
    // The steps depend on their order, since each one sees only the cards and positions the
    // earlier ones left.
    PlacedMap placed;
    PlaceSoleSpecialists(placed, list);
    PlaceBestSpecialists(placed, list);
    // Any batter matches DH, so this places a card only when exactly one is left in the list.
    PlaceSole(placed, list, PlayerPosition::DH);
    PlaceSecondaryPositions(placed, list);
    // The working list is sorted only after this step, so the card taken here is the one that came
    // earliest in the base list.
    PlaceHeadAtDH(placed, list);
    // Whatever is still open takes the best cards left.
    SortBy(list, CompareForBatterPosition);
    for (PlayerPosition position : kFieldPositions) {
        if (HasKey(placed, static_cast<int>(position))) continue;
        if (list.empty()) break;
        PlaceHead(placed, static_cast<int>(position), list, static_cast<int>(position), 0);
    }
    // Matters when the first try met a head whose UID was already placed and left DH open.
    PlaceHeadAtDH(placed, list);

    // Eight field positions and DH make nine keys, so a smaller number means that some position
    // found no card.
    if (placed.size() != kStarterCount) return std::nullopt;
    DataList starters;
    for (auto& [position, entry] : placed) starters.push_back(entry);
    return starters;
}

void LineupOptimizer::PlaceSoleSpecialists(PlacedMap& placed, PlayerList& list) {
    for (PlayerPosition position : kFieldPositions) PlaceSole(placed, list, position);
}

// The outfield counts as one group in FilterByPosition. A single outfielder therefore takes LF,
// the first outfield position asked, even if his main position is RF; with two of them neither is
// sole and both wait for the next step.
void LineupOptimizer::PlaceSole(PlacedMap& placed, PlayerList& list, PlayerPosition position) {
    PlayerList found = FilterByPosition(list, position);
    if (found.size() == 1 && !IsPlaced(found.front()->cardUID))
        Place(placed, static_cast<int>(position), list, found.front(), static_cast<int>(position), 0);
}

// Handles the positions with several candidates. Three outfielders are spread by rank: the first
// in comparer order takes LF, the second CF and the third RF.
void LineupOptimizer::PlaceBestSpecialists(PlacedMap& placed, PlayerList& list) {
    for (PlayerPosition position : kFieldPositions) {
        if (HasKey(placed, static_cast<int>(position))) continue;
        PlayerList specialists = FilterByPosition(list, position);
        if (specialists.empty()) continue;
        SortBy(specialists, CompareForBatterPosition);
        PlaceFirstFree(placed, static_cast<int>(position), list, specialists, static_cast<int>(position), 0);
    }
}

// Accepts a card rated above 0 at the position. Earlier positions choose first, so a card rated at
// both C and SS goes to C if it ranks first there.
void LineupOptimizer::PlaceSecondaryPositions(PlacedMap& placed, PlayerList& list) {
    for (PlayerPosition position : kFieldPositions) {
        if (HasKey(placed, static_cast<int>(position))) continue;
        std::optional<PlayerList> rated = FilterByAvailablePosition(list, position);
        if (!rated || rated->empty()) continue;
        SortBy(*rated, CompareForBatterPosition);
        PlaceFirstFree(placed, static_cast<int>(position), list, *rated, static_cast<int>(position), 0);
    }
}

// The head of the list in its current order takes DH unless it is placed already.
void LineupOptimizer::PlaceHeadAtDH(PlacedMap& placed, PlayerList& list) {
    int dh = static_cast<int>(PlayerPosition::DH);
    if (HasKey(placed, dh) || list.empty()) return;
    std::shared_ptr<PlayerBase> head = list.front();
    if (!IsPlaced(head->cardUID)) Place(placed, dh, list, head, dh, 0);
}

std::optional<DataList> LineupOptimizer::BatterOrderOptimize(DataList list) {
    // The loop below takes the front entry nine times, which needs at least nine entries.
    if (list.size() < kStarterCount) return std::nullopt;
    struct Pick {
        int (*compare)(const OptimizerData&, const OptimizerData&);
        int slot;
    };
    // The sluggers bat third to fifth, the fastest lead off, the rest follow by contact.
    static constexpr std::array<Pick, kStarterCount> kPicks = {{
        {ComparePowerX2Contact, 3},
        {ComparePowerX2Contact, 2},
        {ComparePowerX2Contact, 4},
        {CompareSpeedX2Contact, 0},
        {CompareSpeedX2Contact, 1},
        {ComparePower, 5},
        {CompareContactX2Power, 6},
        {CompareContactX2Power, 7},
        {CompareContactX2Power, 8},
    }};
    // Picks are made by importance, not in batting order, so each is parked at its slot and read
    // back from 0 to 8 afterwards.
    std::vector<std::optional<OptimizerData>> bySlot(kStarterCount);
    for (const Pick& pick : kPicks) {
        // Sorted again before each pick, as the comparer changes between picks. The best power
        // score gets slot 3, the next two slots 2 and 4; the speed score then decides slots 0 and
        // 1 among the six left.
        SortBy(list, pick.compare);
        OptimizerData entry = list.front();
        list.erase(list.begin());
        entry.lineupIndex = pick.slot;
        bySlot[static_cast<size_t>(pick.slot)] = entry;
    }
    // Anything left means more than nine entries came in.
    if (!list.empty()) return std::nullopt;
    // The picks name each slot from 0 to 8 exactly once, so no optional is empty here.
    for (auto& entry : bySlot) list.push_back(*entry);
    return list;
}

// Appends to the starters' list as it goes, so after a false return that list may already hold
// some bench entries; BatterOptimize then discards it.
bool LineupOptimizer::SubBatterOptimize(PlayerList* list, DataList* optimizedList) {
    if (list == nullptr || list->size() < kBenchCount || optimizedList == nullptr) return false;
    SortBy(*list, CompareForBatterPosition);
    int added = 0;
    for (int k = 0; k < kBenchCount; ++k) {
        while (!list->empty() && IsPlaced(list->front()->cardUID)) list->erase(list->begin());
        if (list->empty()) break;
        std::shared_ptr<PlayerBase> card = list->front();
        playerUniqueIds.push_back(card->cardUID);
        // Max stands for no field position. The third bench card, k of 2, gets index 11.
        optimizedList->emplace_back(card, static_cast<int>(PlayerPosition::Max), kFirstBenchSlot + k);
        list->erase(list->begin());
        ++added;
    }
    // Skipped duplicates can use up the list early, even when it passed the size check at the top.
    return added == kBenchCount;
}

// ---- pitchers ----

std::optional<DataList> LineupOptimizer::PitcherOrderOptimize(const DataList& list) {
    // Starters keep the slot they were placed in, while relievers are ranked anew and get new
    // indexes.
    if (list.size() < kStaffCount) return std::nullopt;
    DataList result, relievers;
    for (const OptimizerData& entry : list) {
        if (entry.position == static_cast<int>(PlayerPosition::SP)) result.push_back(entry);
        if (entry.position == static_cast<int>(PlayerPosition::RP)) relievers.push_back(entry);
    }
    SortBy(result, CompareForPitcherIndex);
    SortBy(relievers, CompareForPitcher);
    // The rank table reads positions 0 to 4, so exactly five relievers must be present.
    if (relievers.size() != kBenchCount) return std::nullopt;
    // The best reliever sits next to the closer.
    static constexpr std::array<int, 5> kReliefRanks = {1, 3, 4, 2, 0};
    // Entry k names the rank that goes to slot 5 + k: slot 5 gets the second best, 6 the fourth, 7
    // the fifth, 8 the third and 9 the best, just before the closer at 10.
    for (size_t k = 0; k < kReliefRanks.size(); ++k)
        result.emplace_back(relievers[static_cast<size_t>(kReliefRanks[k])].playerBase,
                            static_cast<int>(PlayerPosition::RP), 5 + static_cast<int>(k));
    SortBy(result, CompareForPitcherIndex);
    for (const OptimizerData& entry : list)
        if (entry.position == static_cast<int>(PlayerPosition::CP)) result.push_back(entry);
    // The closer was appended with its own slot 10, so the result now runs from 0 to 10.
    SortBy(result, CompareForPitcherIndex);
    if (result.size() != kStaffCount) return std::nullopt;
    return result;
}

// ---- filters ----

PlayerList LineupOptimizer::FilterByPosition(const PlayerList& list, PlayerPosition position) {
    // Returns a new list sharing the cards, so callers can sort it without disturbing the working
    // list.
    PlayerList found;
    for (const auto& card : list) {
        if (!card) continue;
        bool match = false;
        // DH takes any batter, an outfield slot takes any main outfielder, and the other positions
        // need an exact match.
        if (position == PlayerPosition::DH)
            match = !card->IsPitcher();
        else if (IsOutfield(position))
            match = IsOutfield(card->mainPosition());
        else
            match = card->mainPosition() == position;
        if (match) found.push_back(card);
    }
    return found;
}

std::optional<PlayerList> LineupOptimizer::FilterByAvailablePosition(const PlayerList& list, PlayerPosition position) {
    // None marks a position that cannot be rated, while an empty list means that no card is rated
    // there; callers treat both as no candidates.
    if (position == PlayerPosition::Max) return std::nullopt;
    PlayerList found;
    for (const auto& card : list)
        if (card && card->GetPositionStat(position) > 0) found.push_back(card);
    return found;
}

// ---- comparers ----

int LineupOptimizer::CompareForBatterPosition(const std::shared_ptr<PlayerBase>& left,
                                              const std::shared_ptr<PlayerBase>& right) {
    if (!left) return 1;
    if (!right) return -1;
    using Util = Manage::Utility;
    // The keys are tried in this order and the first that differs decides, so contact counts only
    // between cards equal in star and overall.
    for (auto key : {Util::CompareByStar, Util::CompareByOverRall, Util::CompareBatterContact, Util::CompareBatterPower,
                     Util::CompareBatterSpeed, Util::CompareBatterDefense, Util::CompareBatterThrow})
        if (int result = key(*left, *right); result != 0) return result;
    return Util::ComparePlayerLatest(*left, *right);
}

int LineupOptimizer::CompareForPitcher(const std::shared_ptr<PlayerBase>& left,
                                       const std::shared_ptr<PlayerBase>& right) {
    if (!left) return 1;
    if (!right) return -1;
    using Util = Manage::Utility;
    // The same chain as for batters but with pitching stats, and a full tie goes to the unique id.
    for (auto key :
         {Util::CompareByStar, Util::CompareByOverRall, Util::ComparePitcherControl, Util::ComparePitcherStuff,
          Util::ComparePitcherMovement, Util::ComparePitcherPhysical, Util::ComparePitcherMental})
        if (int result = key(*left, *right); result != 0) return result;
    return Util::CompareByUniqueID(*left, *right);
}

// Lets SortBy rank entries by the same rule as bare cards; the element type of the vector selects
// the overload.
int LineupOptimizer::CompareForPitcher(const OptimizerData& left, const OptimizerData& right) {
    return CompareForPitcher(left.playerBase, right.playerBase);
}

int LineupOptimizer::ComparePowerX2Contact(const OptimizerData& left, const OptimizerData& right) {
    return CompareScore(left, right, PlayerStat::B_Power, PlayerStat::B_Contact);
}

int LineupOptimizer::CompareContactX2Power(const OptimizerData& left, const OptimizerData& right) {
    return CompareScore(left, right, PlayerStat::B_Contact, PlayerStat::B_Power);
}

int LineupOptimizer::CompareSpeedX2Contact(const OptimizerData& left, const OptimizerData& right) {
    return CompareScore(left, right, PlayerStat::B_Running, PlayerStat::B_Contact);
}

// Compares power alone and checks for missing cards first, as the shared comparer takes
// references.
int LineupOptimizer::ComparePower(const OptimizerData& left, const OptimizerData& right) {
    if (int missing = EntriesWithoutCardLast(left, right); missing != 0) return missing;
    return Manage::Utility::CompareBatterPower(*left.playerBase, *right.playerBase);
}

// Ascending, so the lowest slot comes first.
int LineupOptimizer::CompareForPitcherIndex(const OptimizerData& left, const OptimizerData& right) {
    return left.lineupIndex < right.lineupIndex ? -1 : (left.lineupIndex > right.lineupIndex ? 1 : 0);
}

// ---- placing ----

bool LineupOptimizer::IsPlaced(int uniqueId) const {
    // Goes by UID and not by pointer, so two objects with the same card UID count as one card.
    return std::find(playerUniqueIds.begin(), playerUniqueIds.end(), uniqueId) != playerUniqueIds.end();
}

bool LineupOptimizer::HasKey(const PlacedMap& placed, int key) {
    // The key is a field position for batters and a slot for pitchers; the two are never mixed in
    // one map.
    return std::any_of(placed.begin(), placed.end(), [key](const auto& item) { return item.first == key; });
}

void LineupOptimizer::Place(PlacedMap& placed, int key, PlayerList& list, const std::shared_ptr<PlayerBase>& card,
                            int position, int lineupIndex) {
    std::shared_ptr<PlayerBase> kept = card; // the list may hold the only other reference
    // Neither the UID nor the key is checked here, so callers must first make sure that both are
    // free.
    playerUniqueIds.push_back(kept->cardUID);
    placed.emplace_back(key, OptimizerData(kept, position, lineupIndex));
    RemoveCard(list, kept);
}

// The candidates must be a different vector from the list, because placing erases from the list
// while the candidates are being walked. False leaves the key open for a later step.
bool LineupOptimizer::PlaceFirstFree(PlacedMap& placed, int key, PlayerList& list, const PlayerList& candidates,
                                     int position, int lineupIndex) {
    for (const auto& card : candidates) {
        if (IsPlaced(card->cardUID)) {
            // A second object with a placed UID also leaves the working list, so later steps do
            // not meet it again.
            RemoveCard(list, card);
            continue;
        }
        Place(placed, key, list, card, position, lineupIndex);
        return true;
    }
    return false;
}

// Takes the list in its current order, so callers sort it first. Heads with a placed UID are
// dropped until a free one turns up; false means that the list ran out.
bool LineupOptimizer::PlaceHead(PlacedMap& placed, int key, PlayerList& list, int position, int lineupIndex) {
    while (!list.empty()) {
        std::shared_ptr<PlayerBase> head = list.front();
        if (IsPlaced(head->cardUID)) {
            list.erase(list.begin());
            continue;
        }
        Place(placed, key, list, head, position, lineupIndex);
        return true;
    }
    return false;
}
