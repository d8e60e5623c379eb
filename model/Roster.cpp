/*
 * Keeps shared card objects in two lists and carries them between the two. A move adds the card to
 * the destination first and only then takes it out of the source, so a refused card stays where it
 * was. A swap across lists instead tests for refusals up front, exchanges the slot fields, takes
 * both cards out and adds them back crosswise. Batting slot and field position live in the cards,
 * not in the list order, so a swap inside the lineup only exchanges fields. Query results share
 * the roster's cards: editing one edits the roster.
 */
#include "model/Roster.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/PlayerUtility.h"

#include <algorithm>
#include <utility>

using PU = Manage::Player::Utility;

// The lists stand in the order of the RosterType values, Inven 0 and Lineup 1, because List() uses
// the type as the index.
Roster::Roster() : mCardLists{PlayerBaseList(50), PlayerBaseList(50)} {}

// With a maximum of 25 and 27 cards the result is -2, so it cannot be used as a size without a
// test.
int Roster::GetRemainCount(RosterType type) const {
    if (!IsList(type)) return 0;
    return maxCounts[static_cast<size_t>(type)] - List(type).cardCount();
}

// The inventory maximum starts at 0, so the inventory is not valid until that maximum is set to 1
// or more.
bool Roster::IsValid(RosterType type) const {
    if (!IsList(type)) return false;
    const int max = maxCounts[static_cast<size_t>(type)];
    return max >= 1 && List(type).cardCount() < max;
}

// Adding does not take the card out of another list; the moves call Take afterwards.
bool Roster::AddCard(Card card, RosterType type) {
    if (!IsList(type) || !card) return false;
    // The reference is taken first because the move below leaves `card` empty. rosterNO is written
    // only after the list has accepted the card, so a refused one still names its old list.
    PlayerBase& added = *card;
    if (!List(type).AddCard(std::move(card))) return false;
    added.rosterNO = static_cast<int>(type);
    return true;
}

Roster::Card Roster::BuildToInven(int UID, int TID) {
    return List(RosterType::Inven).BuildCard(UID, TID, static_cast<int>(RosterType::Inven), -1, PlayerPosition::Max);
}

Roster::Card Roster::BuildToLineup(int UID, int TID, int idx, PlayerPosition pos) {
    return List(RosterType::Lineup).BuildCard(UID, TID, static_cast<int>(RosterType::Lineup), idx, pos);
}

Roster::Card Roster::RemoveCard(int UID) {
    if (Card card = List(RosterType::Inven).RemoveCard(UID)) return card;
    return List(RosterType::Lineup).RemoveCard(UID);
}

Roster::Card Roster::RemoveCard(int UID, RosterType type) {
    if (!IsList(type)) return nullptr;
    return List(type).RemoveCard(UID);
}

// When both lists hold the id, the inventory card hides the lineup one; the overload with a type
// reaches either.
Roster::Card Roster::FindCard(int UID) const {
    if (Card card = List(RosterType::Inven).FindCard(UID)) return card;
    return List(RosterType::Lineup).FindCard(UID);
}

Roster::Card Roster::FindCard(int UID, RosterType type) const {
    if (!IsList(type)) return nullptr;
    return List(type).FindCard(UID);
}

Roster::Card Roster::FindCardByTID(int TID) const {
    if (Card card = List(RosterType::Inven).FindCardByTID(TID)) return card;
    return List(RosterType::Lineup).FindCardByTID(TID);
}

Roster::Card Roster::FindCardByTID(int TID, RosterType type) const {
    if (!IsList(type)) return nullptr;
    return List(type).FindCardByTID(TID);
}

// Pitchers and batters have separate slot numbers (pitcherIndex, batterIndex), so the index alone
// does not name one card.
Roster::Card Roster::FindCardByLineupIndex(int lineupIndex, bool isPitcher) const {
    return List(RosterType::Lineup).FindCardByLineupIndex(lineupIndex, isPitcher);
}

// Only the lists are cleaned; the maximum counts keep their values.
void Roster::Cleanup() {
    for (PlayerBaseList& list : mCardLists) list.Cleanup();
}

// Compares pointers, not unique ids, so another card with an equal id is never taken by mistake.
// The returned place lets SwapPlayer put a card back exactly where it was.
int Roster::Take(PlayerBaseList& list, const Card& card) {
    auto it = std::find(list.cards.begin(), list.cards.end(), card);
    if (it == list.cards.end()) return -1;
    const int index = static_cast<int>(it - list.cards.begin());
    list.cards.erase(it);
    return index;
}

void Roster::MoveLineupToInven(const CardFilter& select, const char* caller) {
    // A snapshot: a refused card stays where it is and the walk goes on.
    const CardList lineup = List(RosterType::Lineup).cards;
    for (const Card& card : lineup) {
        if (!select(card)) continue;
        if (!AddCard(card, RosterType::Inven)) {
            engine::Log::Error(engine::Format("[ROSTER] {0} : card({1}) stays in the lineup, the inven refused it",
                                              caller, card->cardUID));
            continue;
        }
        // Slot and position are cleared only after the inventory has accepted the card; a refused
        // one keeps its place in the lineup.
        card->SetIndex(-1);
        card->SetPosition(PlayerPosition::Max);
        Take(List(RosterType::Lineup), card);
    }
}

void Roster::MoveInvenAll() { MoveLineupToInven(PU::IsPlayer, "MoveInvenAll"); }

void Roster::MoveInven(bool isPitcher) {
    // With isPitcher true the batter cards move and the pitchers stay; with false it is the other
    // way round.
    MoveLineupToInven([isPitcher](const Card& card) { return card->IsPitcher() != isPitcher; }, "MoveInven");
}

Roster::Card Roster::MoveToLineup(int UID, RosterType srcRoster, int index, PlayerPosition position) {
    Card card = FindCard(UID, srcRoster);
    if (!card) return nullptr;
    // Tested before anything changes, so a taken place leaves both lists and the card as they
    // were.
    if (List(RosterType::Lineup).IsLineup(index, position, card->IsPitcher())) return nullptr;
    if (AddCard(card, RosterType::Lineup)) {
        card->SetIndex(index);
        card->SetPosition(position);
        Take(List(srcRoster), card);
    }
    // A card returned here is no proof of a move; its rosterNO tells which list holds it.
    return card;
}

// Slot and position are left untouched, unlike in MoveToLineup. A destination that is not a list
// makes AddCard fail, and the card comes back unmoved.
Roster::Card Roster::MovePlayer(int UID, RosterType srcRoster, RosterType dstRoster) {
    if (srcRoster == RosterType::Lineup) return nullptr;
    Card card = FindCard(UID, srcRoster);
    if (!card) return nullptr;
    if (AddCard(card, dstRoster)) Take(List(srcRoster), card);
    return card;
}

// The batting order does not change here: two batters at slots 2 and 5 keep those slots and trade
// only their field positions.
bool Roster::SwapPosition(int srcUID, int dstUID) {
    Card src = FindCard(srcUID, RosterType::Lineup);
    Card dst = FindCard(dstUID, RosterType::Lineup);
    if (!src || !dst) return false;
    if (src->IsPitcher() && dst->IsPitcher())
        std::swap(src->pitcherIndex, dst->pitcherIndex);
    else
        std::swap(src->batterPosition, dst->batterPosition);
    return true;
}

bool Roster::SwapPlayer(int srcUID, RosterType srcRoster, int dstUID, RosterType dstRoster) {
    Card src = FindCard(srcUID, srcRoster);
    Card dst = FindCard(dstUID, dstRoster);
    // This also guards the List() calls below: FindCard gives none for a type that is not a list,
    // so no bad index gets past this line.
    if (!src || !dst) return false;
    const bool srcPitcher = src->IsPitcher();

    if (srcRoster == RosterType::Lineup && dstRoster == RosterType::Lineup) {
        if (srcPitcher) {
            std::swap(src->pitcherIndex, dst->pitcherIndex);
            std::swap(src->pitcherPosition, dst->pitcherPosition);
        } else {
            // A bench card involved: it takes the field position too.
            if (src->batterIndex > 8 || dst->batterIndex > 8) std::swap(src->batterPosition, dst->batterPosition);
            // Batting slots 0 to 8 are the order, higher ones the bench. Slots 2 and 5 trade only
            // their turn at bat, while slots 2 and 10 have traded field positions above as well.
            std::swap(src->batterIndex, dst->batterIndex);
        }
        return true;
    }

    PlayerBaseList& srcList = List(srcRoster);
    PlayerBaseList& dstList = List(dstRoster);
    // A list holding another card of the same unique id would refuse the card coming in, and
    // that card would be in neither list: nothing is swapped, and the swap fails.
    const auto refuses = [&src, &dst](const PlayerBaseList& list, const Card& incoming) {
        return std::any_of(list.cards.begin(), list.cards.end(), [&](const Card& card) {
            return card != src && card != dst && card->cardUID == incoming->cardUID;
        });
    };
    // Checked before any field is exchanged, so a failed swap has nothing to undo. The two cards
    // themselves are left out of the test because both leave their lists before the adding.
    if (src != dst && (refuses(srcList, dst) || refuses(dstList, src))) {
        engine::Log::Error(engine::Format("[ROSTER] SwapPlayer : card({0}) and card({1}) stay, a list refused them",
                                          src->cardUID, dst->cardUID));
        return false;
    }
    // Each card takes over the other's place: a lineup batter at slot 3 against an inventory
    // batter at -1 leaves the incoming card at 3 and the outgoing one at -1.
    if (srcPitcher) {
        std::swap(src->pitcherIndex, dst->pitcherIndex);
        std::swap(src->pitcherPosition, dst->pitcherPosition);
    } else {
        std::swap(src->batterIndex, dst->batterIndex);
        std::swap(src->batterPosition, dst->batterPosition);
    }
    // Both cards come out before either goes in; otherwise two cards sharing a unique id could
    // block each other.
    const int srcAt = Take(srcList, src);
    const int dstAt = Take(dstList, dst);
    if (srcAt < 0 || dstAt < 0) {
        // The same card twice: it stays where it was.
        if (srcAt >= 0) srcList.cards.insert(srcList.cards.begin() + srcAt, src);
        if (dstAt >= 0) dstList.cards.insert(dstList.cards.begin() + dstAt, dst);
        return true;
    }
    AddCard(dst, srcRoster);
    AddCard(src, dstRoster);
    return true;
}

// Each step swaps one card into its slot, and later steps work on the result. With A, B, C at 0,
// 1, 2 and separate listed cards asking for C, A, B, the first swap gives C, B, A and the second
// C, A, B; the third finds B in place and skips.
void Roster::SwapBatterOrderToLineup(const CardList& lstLineup) {
    for (const Card& listed : lstLineup) {
        if (!listed) continue;
        Card card = FindCard(listed->cardUID);
        Card holder = List(RosterType::Lineup).FindCardByLineupIndex(listed->batterIndex, false);
        if (!card || !holder || card->batterIndex == holder->batterIndex) continue;
        // Both ids are looked up in the lineup again, so a card found only in the inventory
        // changes nothing.
        SwapPlayer(card->cardUID, RosterType::Lineup, holder->cardUID, RosterType::Lineup);
    }
}

// Max matches no list in the loop, so passing it collects from both.
Roster::CardList Roster::Collect(RosterType skip, const CardFilter& filter) const {
    CardList result;
    for (int type = 0; type < kListCount; ++type)
        if (static_cast<RosterType>(type) != skip) mCardLists[static_cast<size_t>(type)].GetPlayers(filter, result);
    return result;
}

Roster::CardList Roster::GetPlayers(const CardFilter& filter) const { return Collect(RosterType::Max, filter); }

// Here Max, or another value that is not a list, gives an empty result, whereas
// GetNonRosterPlayers with Max gives every list.
Roster::CardList Roster::GetPlayers(RosterType type, const CardFilter& filter) const {
    CardList result;
    if (IsList(type)) List(type).GetPlayers(filter, result);
    return result;
}

Roster::CardList Roster::GetNonRosterPlayers(RosterType type, const CardFilter& filter) const {
    return Collect(type, filter);
}

Roster::CardList Roster::GetPlayers() const { return GetPlayers(PU::IsPlayer); }
Roster::CardList Roster::GetBatters() const { return GetPlayers(PU::IsBatter); }
Roster::CardList Roster::GetPitchers() const { return GetPlayers(PU::IsPitcher); }
Roster::CardList Roster::GetPlayers(RosterType type) const { return GetPlayers(type, PU::IsPlayer); }
Roster::CardList Roster::GetBatters(RosterType type) const { return GetPlayers(type, PU::IsBatter); }
Roster::CardList Roster::GetPitchers(RosterType type) const { return GetPlayers(type, PU::IsPitcher); }
Roster::CardList Roster::GetNonRosterPlayers(RosterType type) const { return Collect(type, PU::IsPlayer); }
Roster::CardList Roster::GetNonRosterBatters(RosterType type) const { return Collect(type, PU::IsBatter); }
Roster::CardList Roster::GetNonRosterPitchers(RosterType type) const { return Collect(type, PU::IsPitcher); }
