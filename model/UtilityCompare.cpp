// Manage::Utility: card comparers, sorts and filters.
#include "model/PlayerBase.h"
#include "model/Utility.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <initializer_list>

namespace Manage {

namespace {

// Three-way result for a descending order: -1 puts left ahead. It compares instead of subtracting,
// so no pair of 64-bit values can overflow. 90 against 80 gives -1, 80 against 90 gives 1.
int HigherFirst(int64_t left, int64_t right) { return left > right ? -1 : (left < right ? 1 : 0); }
// The ascending mirror of HigherFirst: 3 against 7 gives -1.
int LowerFirst(int64_t left, int64_t right) { return left < right ? -1 : (left > right ? 1 : 0); }
// Cuts an int of any size down to -1, 0 or 1, the range the other comparers return.
int Sign(int value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

int StatHigherFirst(const PlayerBase& left, const PlayerBase& right, PlayerStat stat) {
    return HigherFirst(left.GetStat(stat), right.GetStat(stat));
}

// The first key that does not tie decides.
using Key = int (*)(const PlayerBase&, const PlayerBase&);
// Keys after the deciding one are not called. With overalls 85 and 85 and stars 4 and 5, an
// overall key ties and a star key then returns 1, which puts right first.
int CompareInOrder(const PlayerBase& left, const PlayerBase& right, std::initializer_list<Key> keys) {
    for (Key key : keys)
        if (int result = key(left, right); result != 0) return result;
    // Every key tied. Sort is stable, so such a pair keeps its incoming order.
    return 0;
}

} // namespace

int Utility::CompareByOverRall(const PlayerBase& left, const PlayerBase& right) {
    return HigherFirst(left.overall(), right.overall());
}
int Utility::ComparePlayerHighOverall(const PlayerBase& left, const PlayerBase& right) {
    return HigherFirst(left.overall(), right.overall());
}
// Lowest overall first, the reverse of CompareByOverRall: 70 against 85 gives -1.
int Utility::CompareByOverRall_Down(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(left.overall(), right.overall());
}
// Reads rankRange(), a different value from the playerRank() that CompareByRank uses, so the two
// can order a pair differently.
int Utility::CompareByStar(const PlayerBase& left, const PlayerBase& right) {
    return HigherFirst(left.rankRange(), right.rankRange());
}
int Utility::CompareByRank(const PlayerBase& left, const PlayerBase& right) {
    return HigherFirst(left.playerRank(), right.playerRank());
}
int Utility::CompareByLevel(const PlayerBase& left, const PlayerBase& right) {
    return HigherFirst(left.playerLevel(), right.playerLevel());
}
// Ascending, and the last key of the four MultiSortPlayerBy comparers. Two copies of the same card
// TID still tie there.
int Utility::CompareByCardTID(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(left.cardTID(), right.cardTID());
}
int Utility::CompareByUniqueID(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(left.cardUID, right.cardUID);
}
// The reverse of CompareByUniqueID: the larger cardUID goes first, so 40 is placed ahead of 12.
int Utility::ComparePlayerLatest(const PlayerBase& left, const PlayerBase& right) {
    return HigherFirst(left.cardUID, right.cardUID);
}
int Utility::CompareByTeam(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(left.teamGroupTID(), right.teamGroupTID());
}
int Utility::CompareByYear(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(left.year(), right.year());
}
// The order is that of the enumerators' numeric values, so renumbering PlayerPosition changes it.
int Utility::CompareByPosition(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(static_cast<int>(left.position()), static_cast<int>(right.position()));
}
int Utility::CompareByName(const PlayerBase& left, const PlayerBase& right) {
    return Sign(engine::CompareCulture(left.name(), right.name()));
}
// Swaps the operands to reverse the order; equal names still give 0.
int Utility::DesCompareByName(const PlayerBase& left, const PlayerBase& right) {
    return Sign(engine::CompareCulture(right.name(), left.name()));
}
// Unlocked cards go first. Once equal flags have returned, left.isLock alone tells which of the
// two is locked.
int Utility::CompareByLocked(const PlayerBase& left, const PlayerBase& right) {
    if (left.isLock == right.isLock) return 0;
    return left.isLock ? 1 : -1;
}
int Utility::CompareToBatterIndex(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(left.batterIndex, right.batterIndex);
}
int Utility::CompareToPitcherIndex(const PlayerBase& left, const PlayerBase& right) {
    return LowerFirst(left.pitcherIndex, right.pitcherIndex);
}

// This and the other single-stat comparers have no second key: cards with an equal stat return 0.
int Utility::CompareBatterContact(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::B_Contact);
}
int Utility::CompareBatterPower(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::B_Power);
}
int Utility::CompareBatterSpeed(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::B_Running);
}
int Utility::CompareBatterDefense(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::B_Defense);
}
int Utility::CompareBatterThrow(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::B_Throw);
}
int Utility::ComparePitcherControl(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::P_Control);
}
int Utility::ComparePitcherStuff(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::P_Stuff);
}
int Utility::ComparePitcherMovement(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::P_Movement);
}
int Utility::ComparePitcherPhysical(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::P_Physical);
}
int Utility::ComparePitcherMental(const PlayerBase& left, const PlayerBase& right) {
    return StatHigherFirst(left, right, PlayerStat::P_Mental);
}

// The four MultiSortPlayerBy comparers use the same five keys. Each moves its own key to the front
// and leaves the others in the order overall, star, rank, level, card TID.
int Utility::MultiSortPlayerByOverall(const PlayerBase& left, const PlayerBase& right) {
    return CompareInOrder(left, right,
                          {CompareByOverRall, CompareByStar, CompareByRank, CompareByLevel, CompareByCardTID});
}
int Utility::MultiSortPlayerByStar(const PlayerBase& left, const PlayerBase& right) {
    return CompareInOrder(left, right,
                          {CompareByStar, CompareByOverRall, CompareByRank, CompareByLevel, CompareByCardTID});
}
int Utility::MultiSortPlayerByRank(const PlayerBase& left, const PlayerBase& right) {
    return CompareInOrder(left, right,
                          {CompareByRank, CompareByOverRall, CompareByStar, CompareByLevel, CompareByCardTID});
}
int Utility::MultiSortPlayerByLevel(const PlayerBase& left, const PlayerBase& right) {
    return CompareInOrder(left, right,
                          {CompareByLevel, CompareByOverRall, CompareByStar, CompareByRank, CompareByCardTID});
}
// Ends on cardUID, so only cards that share a UID can tie.
int Utility::GetMultiCompare(const PlayerBase& left, const PlayerBase& right) {
    return CompareInOrder(left, right, {CompareByOverRall, CompareByName, ComparePlayerLatest});
}
// Team group and position run from high to low here, the opposite of CompareByTeam and
// CompareByPosition, so those two cannot stand in for the inline keys.
int Utility::GetAuctionCompare(const PlayerBase& left, const PlayerBase& right) {
    if (int result = CompareByName(left, right); result != 0) return result;
    if (int result = HigherFirst(left.teamGroupTID(), right.teamGroupTID()); result != 0) return result;
    if (int result = HigherFirst(static_cast<int>(left.position()), static_cast<int>(right.position())); result != 0)
        return result;
    return ComparePlayerLatest(left, right);
}
// Only left's kind picks the index, so both cards must be of the same kind. In a mixed list the
// two argument orders would read different indexes and could contradict each other.
int Utility::MultiSortPlayerForSwap(const PlayerBase& left, const PlayerBase& right) {
    return left.isPitcher() ? CompareToPitcherIndex(left, right) : CompareToBatterIndex(left, right);
}

// Sorts in place, turning the comparer's three-way answer into the less-than test that the
// standard sort expects.
void Utility::Sort(PlayerList& players, const PlayerComparer& compare) {
    // A merge sort stays within the list whatever the comparer answers.
    std::stable_sort(players.begin(), players.end(),
              [&compare](const std::shared_ptr<PlayerBase>& left, const std::shared_ptr<PlayerBase>& right) {
                  // Empty entries go to the end: a card comes before an empty pointer, and two
                  // empty pointers tie. The comparer is therefore never handed an empty entry.
                  if (!left || !right) return left && !right;
                  // Strictly below zero: a tie must answer false in both directions, or the
                  // ordering would be invalid.
                  return compare(*left, *right) < 0;
              });
}

// Matches on mainPosition(), not on the position the card is currently placed at. If Filter yields
// no value, the caller gets an empty list.
Utility::PlayerList Utility::GetFilterPlayers(const PlayerList* players, PlayerPosition pos) {
    auto atPosition = [pos](const std::shared_ptr<PlayerBase>& card) { return card && card->mainPosition() == pos; };
    return Filter<std::shared_ptr<PlayerBase>>(players, atPosition).value_or(PlayerList());
}

Utility::PlayerList Utility::GetFilterPlayers(const PlayerList* players, bool bPitcher) {
    // Passing false selects the batters. Empty entries fail for either flag, so they never reach
    // the result.
    auto ofKind = [bPitcher](const std::shared_ptr<PlayerBase>& card) { return card && card->isPitcher() == bPitcher; };
    return Filter<std::shared_ptr<PlayerBase>>(players, ofKind).value_or(PlayerList());
}

} // namespace Manage
