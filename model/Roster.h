#pragma once
// Roster: the user's cards in two lists, the inventory and the lineup, with the moves and swaps
// the game server's team-management answers apply and the queries of the management screens.
// It applies what the server decided: it checks ids and slot occupancy, no position rule and no
// count limit (the maximum counts are only reported).
#include "model/PlayerBaseList.h"
#include "model/RosterType.h"

#include <array>
#include <memory>

class Roster {
public:
    using Card = std::shared_ptr<PlayerBase>;
    using CardList = PlayerBaseList::CardList;
    using CardFilter = PlayerBaseList::CardFilter;

    Roster();

    // Counts.
    int lineupCount() const { return List(RosterType::Lineup).cardCount(); }
    int invenCount() const { return List(RosterType::Inven).cardCount(); }
    int lineupMaxCount() const { return maxCounts[1]; }
    int invenMaxCount() const { return maxCounts[0]; }
    // Maximum minus cards, may be negative; 0 for a type that is not a list.
    int GetRemainCount(RosterType type) const;
    int remainInvenCount() const { return GetRemainCount(RosterType::Inven); }
    // The maximum is 1 or more and the cards are fewer.
    bool IsValid(RosterType type) const;
    bool isValidInventory() const { return IsValid(RosterType::Inven); }
    void ResetInvenMaxCount(int invenMaxCount) { maxCounts[0] = invenMaxCount; }

    // Adding, building, removing, finding.
    // False for a type that is not a list or when the list refuses the card; the card's rosterNO
    // becomes the type otherwise.
    bool AddCard(Card card, RosterType type);
    // Slot -1 and position Max in the inventory, no duplicate test; none for an unknown table id.
    Card BuildToInven(int UID, int TID);
    Card BuildToLineup(int UID, int TID, int idx, PlayerPosition pos);
    // The inventory first, then the lineup.
    Card RemoveCard(int UID);
    Card RemoveCard(int UID, RosterType type);
    Card FindCard(int UID) const;
    Card FindCard(int UID, RosterType type) const;
    Card FindCardByTID(int TID) const;
    Card FindCardByTID(int TID, RosterType type) const;
    Card FindCardByLineupIndex(int lineupIndex, bool isPitcher) const;
    bool IsExistPlayerByRosterType(int UID, RosterType type) const { return FindCard(UID, type) != nullptr; }
    // The lineup holds a card of that real player.
    bool IsDuplicate(int playerTID) const { return List(RosterType::Lineup).IsDuplicate(playerTID); }
    void Cleanup();
    void Destroy() { Cleanup(); }

    // Moves. Every lineup card to the inventory with slot -1 and position Max; a card the
    // inventory refuses (its unique id is there already) stays in the lineup, logged.
    void MoveInvenAll();
    // The same for the lineup cards whose pitcher-card test differs from isPitcher.
    void MoveInven(bool isPitcher);
    Card MoveInvenToLineup(int UID, int index, PlayerPosition position) {
        return MoveToLineup(UID, RosterType::Inven, index, position);
    }
    // None when the card is not in the source list or the lineup place is taken. The card is
    // returned also when the lineup refused it (it was there already).
    Card MoveToLineup(int UID, RosterType srcRoster, int index, PlayerPosition position);
    // None from the lineup or when the card is not in the source list.
    Card MovePlayer(int UID, RosterType srcRoster, RosterType dstRoster);

    // Swaps. Both in the lineup: pitcher slots for two pitcher cards, field positions otherwise.
    bool SwapPosition(int srcUID, int dstUID);
    // False when either card is missing from its list, or when a list already holds another card
    // of the unique id coming in (nothing is swapped then).
    bool SwapPlayer(int srcUID, RosterType srcRoster, int dstUID, RosterType dstRoster);
    // Brings the lineup batters into the listed batting slots.
    void SwapBatterOrderToLineup(const CardList& lstLineup);

    // Queries: new lists, inventory first, each in its own order.
    CardList GetPlayers() const;
    CardList GetBatters() const;
    CardList GetPitchers() const;
    CardList GetPlayers(RosterType type) const;
    CardList GetBatters(RosterType type) const;
    CardList GetPitchers(RosterType type) const;
    CardList GetMainRosterPlayers() const { return GetPlayers(RosterType::Lineup); }
    CardList GetMainRosterBatters() const { return GetBatters(RosterType::Lineup); }
    CardList GetMainRosterPitchers() const { return GetPitchers(RosterType::Lineup); }
    CardList GetInvenPlayers() const { return GetPlayers(RosterType::Inven); }
    CardList GetInvenBatters() const { return GetBatters(RosterType::Inven); }
    CardList GetInvenPitchers() const { return GetPitchers(RosterType::Inven); }
    // Every list except that one.
    CardList GetNonRosterPlayers(RosterType type) const;
    CardList GetNonRosterBatters(RosterType type) const;
    CardList GetNonRosterPitchers(RosterType type) const;
    CardList GetPlayers(const CardFilter& filter) const;
    CardList GetPlayers(RosterType type, const CardFilter& filter) const;
    CardList GetNonRosterPlayers(RosterType type, const CardFilter& filter) const;

    static constexpr int kListCount = static_cast<int>(RosterType::Max);

    std::array<PlayerBaseList, kListCount> mCardLists;
    // Reported, never enforced.
    std::array<int, kListCount> maxCounts{0, 25};

private:
    static bool IsList(RosterType type) { return type == RosterType::Inven || type == RosterType::Lineup; }
    PlayerBaseList& List(RosterType type) { return mCardLists[static_cast<size_t>(type)]; }
    const PlayerBaseList& List(RosterType type) const { return mCardLists[static_cast<size_t>(type)]; }
    // Takes this very card (not another of the same unique id) out of the list; its place, or -1.
    static int Take(PlayerBaseList& list, const Card& card);
    // Lineup cards to the inventory, those the selector takes.
    void MoveLineupToInven(const CardFilter& select, const char* caller);
    // Cards of the lists except `skip` (Max: none skipped) that the filter takes.
    CardList Collect(RosterType skip, const CardFilter& filter) const;
};
