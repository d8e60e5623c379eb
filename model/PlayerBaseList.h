#pragma once
// PlayerBaseList: an ordered list of cards with the lookups of the roster and lineup screens.
// Lineup queries look at the cards whose rosterNO is 1 (the lineup roster).
#include "model/PlayerBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PlayerBaseList {
public:
    using CardList = std::vector<std::shared_ptr<PlayerBase>>;
    using CardFilter = std::function<bool(const std::shared_ptr<PlayerBase>&)>;

    static constexpr int LineupRoster = 1;

    // Room for at least 25 cards; the list grows past it.
    explicit PlayerBaseList(int capacity = 25);

    int cardCount() const { return static_cast<int>(cards.size()); }
    // None for an index out of range.
    std::shared_ptr<PlayerBase> operator[](int index) const;

    void Cleanup() { cards.clear(); }
    // Refuses none and a unique id already listed (logged); rosterNO is left to the roster.
    bool AddCard(std::shared_ptr<PlayerBase> card);
    // A card of the table id with that unique id, roster, slot and position, appended without a
    // duplicate test; none (logged) for an unknown table id.
    std::shared_ptr<PlayerBase> BuildCard(int uID, int TID, int rosterNO, int idx, PlayerPosition pos);
    // The first card with the unique id, taken out of the list.
    std::shared_ptr<PlayerBase> RemoveCard(int uniqueID);

    std::shared_ptr<PlayerBase> FindCard(int UID) const;
    std::shared_ptr<PlayerBase> FindCardByTID(int TID) const;
    // Any card of the list whose own slot (pitcher or batter by its kind) and kind match.
    std::shared_ptr<PlayerBase> FindCardByLineupIndex(int lineupIndex, bool isPitcher) const;
    bool IsLineup(int uID) const;
    // Over the lineup cards: the pitcher slot, or the batter slot or (unless pos is Max) the
    // batter position; the cards' kind is not looked at.
    bool IsLineup(int idx, PlayerPosition pos, bool isPitcher) const;
    // A card of that real player is listed.
    bool IsDuplicate(int playerTID) const;

    // Appends the cards the filter takes to lstResult.
    void GetPlayers(const CardFilter& isEqualCard, CardList& lstResult) const;
    // The cards the filter takes whose rosterNO is (isInclude) or is not the roster; none when no
    // card qualifies.
    std::optional<CardList> GetPlayers(const CardFilter& isEqualCard, int roster, bool isInclude) const;

    CardList cards;
};
