/*
 * Keeps shared cards in insertion order and answers lookups by walking that vector from the front,
 * so the first match wins where several cards qualify. AddCard tests the unique id before
 * appending, while BuildCard has PlayerFactory make the card, fills in its roster data and appends
 * it directly. The vector is public, so the searches by id or slot test each entry for null before
 * reading it.
 */
#include "model/PlayerBaseList.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/PlayerFactory.h"

#include <algorithm>

// The floor of 25 also catches a negative capacity, which the cast to size_t would turn into a
// huge number that reserve answers with an exception.
PlayerBaseList::PlayerBaseList(int capacity) { cards.reserve(static_cast<size_t>(std::max(25, capacity))); }

std::shared_ptr<PlayerBase> PlayerBaseList::operator[](int index) const {
    if (index < 0 || index >= cardCount()) return nullptr;
    return cards[static_cast<size_t>(index)];
}

bool PlayerBaseList::AddCard(std::shared_ptr<PlayerBase> card) {
    if (!card) return false;
    if (std::shared_ptr<PlayerBase> listed = FindCard(card->cardUID)) {
        engine::Log::Error(engine::Format("[CARD] card is exists! {0}, Org({1}), New({2})", card->cardUID,
                                          listed->cardTID(), card->cardTID()));
        return false;
    }
    // The move empties card, so the id test and the log text have to read it before this point.
    cards.push_back(std::move(card));
    return true;
}

std::shared_ptr<PlayerBase> PlayerBaseList::BuildCard(int uID, int TID, int rosterNO, int idx, PlayerPosition pos) {
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(TID);
    if (!card) {
        engine::Log::Error(engine::Format("[CARD] build is failed! ({0},{1})", uID, TID));
        engine::Log::DebugBreak();
        return nullptr;
    }
    // The one-argument factory call uses TID as the unique id too, so the caller's id has to
    // replace it here.
    card->cardUID = uID;
    card->rosterNO = rosterNO;
    card->SetIndex(idx);
    card->SetPosition(pos);
    cards.push_back(card);
    return card;
}

std::shared_ptr<PlayerBase> PlayerBaseList::RemoveCard(int uniqueID) {
    auto it = std::find_if(cards.begin(), cards.end(), [uniqueID](const auto& card) { return card && card->cardUID == uniqueID; });
    if (it == cards.end()) return nullptr;
    // The pointer is moved out before erase destroys its slot. Cards behind it slide down by one,
    // so indexes held for them no longer fit.
    std::shared_ptr<PlayerBase> card = std::move(*it);
    cards.erase(it);
    return card;
}

std::shared_ptr<PlayerBase> PlayerBaseList::FindCard(int UID) const {
    for (const auto& card : cards)
        if (card && card->cardUID == UID) return card;
    return nullptr;
}

std::shared_ptr<PlayerBase> PlayerBaseList::FindCardByTID(int TID) const {
    for (const auto& card : cards)
        if (card && card->cardTID() == TID) return card;
    return nullptr;
}

std::shared_ptr<PlayerBase> PlayerBaseList::FindCardByLineupIndex(int lineupIndex, bool isPitcher) const {
    for (const auto& card : cards)
        if (card && card->slotIndex() == lineupIndex && card->isPitcher() == isPitcher) return card;
    return nullptr;
}

bool PlayerBaseList::IsLineup(int uID) const {
    for (const auto& card : cards)
        if (card && card->cardUID == uID && card->rosterNO == LineupRoster) return true;
    return false;
}

// For a pitcher only pitcherIndex counts and pos is ignored. For a batter either match is enough:
// idx 3 with a real position is taken when one lineup card has batterIndex 3 or another already
// has that position.
bool PlayerBaseList::IsLineup(int idx, PlayerPosition pos, bool isPitcher) const {
    for (const auto& card : cards) {
        if (!card || card->rosterNO != LineupRoster) continue;
        if (isPitcher) {
            if (card->pitcherIndex == idx) return true;
        } else if (card->batterIndex == idx || (pos != PlayerPosition::Max && card->batterPosition == pos)) {
            return true;
        }
    }
    return false;
}

bool PlayerBaseList::IsDuplicate(int playerTID) const {
    return std::any_of(cards.begin(), cards.end(), [playerTID](const auto& card) { return card && card->playerTID() == playerTID; });
}

void PlayerBaseList::GetPlayers(const CardFilter& isEqualCard, CardList& lstResult) const {
    // Calling an empty std::function throws std::bad_function_call, so an unset filter ends the
    // query with lstResult untouched.
    if (!isEqualCard) return;
    for (const auto& card : cards)
        if (isEqualCard(card)) lstResult.push_back(card);
}

// Comparing the roster test with isInclude covers both directions. With roster 1 and isInclude
// false, a card of roster 2 gives false == false and is kept, while one of roster 1 is dropped.
std::optional<PlayerBaseList::CardList> PlayerBaseList::GetPlayers(const CardFilter& isEqualCard, int roster,
                                                                   bool isInclude) const {
    if (!isEqualCard) return std::nullopt;
    CardList result;
    for (const auto& card : cards)
        if (isEqualCard(card) && (card->rosterNO == roster) == isInclude) result.push_back(card);
    if (result.empty()) return std::nullopt;
    return result;
}
