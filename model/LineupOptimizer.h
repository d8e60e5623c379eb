#pragma once
// LineupOptimizer: proposes a lineup from a list of cards: nine starters with a field position
// and a batting order plus five bench batters, or a staff of eleven pitchers (five starters,
// five relievers, one closer) in fixed slots. It reads the cards and never changes them.
#include "tables/PlayerPosition.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class PlayerBase;

// One proposal entry: a card, the position it takes and its lineup slot (batting order 0 to 8,
// bench 9 to 13, pitcher slots 0 to 10).
class OptimizerData {
public:
    OptimizerData(std::shared_ptr<PlayerBase> playerBase, int position);
    OptimizerData(std::shared_ptr<PlayerBase> playerBase, int position, int lineupIndex);

    // The card's unique id; 0 without a card.
    int uniqueId() const;

    std::shared_ptr<PlayerBase> playerBase;
    int position = static_cast<int>(PlayerPosition::Max);
    int lineupIndex = 0;
};

class LineupOptimizer {
public:
    using PlayerList = std::vector<std::shared_ptr<PlayerBase>>;
    using DataList = std::vector<OptimizerData>;

    // The batter proposal (9 starters in batting order, then 5 bench entries); none when the
    // list has fewer than 14 distinct batter cards.
    static std::optional<DataList> BatterOptimize(const PlayerList& baseList);
    // The pitcher proposal (slots 0 to 10); none when the list has fewer than 11 distinct pitchers.
    static std::optional<DataList> PitcherOptimize(const PlayerList& baseList);
    // The batter entries followed by the pitcher entries; none when either is none.
    static std::optional<DataList> AllOptimize(const PlayerList& baseList);

    // Steps of one run. The working list loses every card placed or met again by unique id.
    std::optional<DataList> MainBatterOptimize(PlayerList& list);
    std::optional<DataList> BatterOrderOptimize(DataList list);
    bool SubBatterOptimize(PlayerList* list, DataList* optimizedList);
    std::optional<DataList> PitcherOrderOptimize(const DataList& list);

    // DH: every batter card; LF, CF, RF: every outfielder; else the cards of that main position.
    static PlayerList FilterByPosition(const PlayerList& list, PlayerPosition position);
    // The cards rated above 0 at the position; none for Max.
    static std::optional<PlayerList> FilterByAvailablePosition(const PlayerList& list, PlayerPosition position);

    // Negative puts the left item first. A card or entry without a card goes last.
    static int CompareForBatterPosition(const std::shared_ptr<PlayerBase>& left,
                                        const std::shared_ptr<PlayerBase>& right);
    static int CompareForPitcher(const std::shared_ptr<PlayerBase>& left, const std::shared_ptr<PlayerBase>& right);
    static int CompareForPitcher(const OptimizerData& left, const OptimizerData& right);
    static int ComparePowerX2Contact(const OptimizerData& left, const OptimizerData& right);
    static int CompareContactX2Power(const OptimizerData& left, const OptimizerData& right);
    static int CompareSpeedX2Contact(const OptimizerData& left, const OptimizerData& right);
    static int ComparePower(const OptimizerData& left, const OptimizerData& right);
    static int CompareForPitcherIndex(const OptimizerData& left, const OptimizerData& right);

    // The unique ids placed so far in this run.
    std::vector<int> playerUniqueIds;

private:
    // Entries by key (a position for batters, a slot for pitchers) in the order they were added.
    using PlacedMap = std::vector<std::pair<int, OptimizerData>>;

    bool IsPlaced(int uniqueId) const;
    static bool HasKey(const PlacedMap& placed, int key);
    // Makes the entry, records its id, stores it under the key and drops the card from the list.
    void Place(PlacedMap& placed, int key, PlayerList& list, const std::shared_ptr<PlayerBase>& card, int position,
               int lineupIndex);
    // Places the first card of `candidates` not placed yet; cards met that are placed leave `list`.
    bool PlaceFirstFree(PlacedMap& placed, int key, PlayerList& list, const PlayerList& candidates, int position,
                        int lineupIndex);
    // Places the head of `list` under the key, dropping placed cards met at the head first.
    bool PlaceHead(PlacedMap& placed, int key, PlayerList& list, int position, int lineupIndex);

    void PlaceSoleSpecialists(PlacedMap& placed, PlayerList& list);
    // Places the only card FilterByPosition finds for the position, unless it is placed already.
    void PlaceSole(PlacedMap& placed, PlayerList& list, PlayerPosition position);
    void PlaceBestSpecialists(PlacedMap& placed, PlayerList& list);
    void PlaceSecondaryPositions(PlacedMap& placed, PlayerList& list);
    void PlaceHeadAtDH(PlacedMap& placed, PlayerList& list);
};
