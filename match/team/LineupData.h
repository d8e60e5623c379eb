#pragma once
// Match::LineupData: one player's lineup entry in a match: the card id and the batter and
// pitcher slots with their positions (-1 and Max when none). Batter slots 0 to 8 are the batting
// order and 9 to 14 the bench; pitcher slots 0 to 4 the lineup pitchers and 5 to 10 the bullpen.
#include "tables/PlayerPosition.h"

#include <cstdint>
#include <memory>

class PlayerBase;

namespace Match {

class LineupData {
public:
    LineupData() = default;
    // Copied from the card's slots; the start values without a card.
    explicit LineupData(const PlayerBase* player);

    void Clear();
    void CopyTo(LineupData& destination) const;

    // A bench batter or a bullpen pitcher.
    bool IsSubPosition() const { return batter_idx >= 9 || pitcher_idx > 4; }
    // The pitcher position is P, SP, RP or CP.
    bool IsPitcherPosition() const;

    // The four slot fields; nothing when either is none. The card ids never move.
    static void SwapPlayer(LineupData* a, LineupData* b);
    // The batter slot and position and the pitcher slot; each keeps its pitcher position.
    static void SwapPitcher(LineupData* a, LineupData* b);
    static void SwapDefensePosition(LineupData* a, LineupData* b);
    template <class T>
    static void Swap(T& a, T& b) {
        T t = a;
        a = b;
        b = t;
    }

    // Equal slot fields; the card id is not compared.
    bool Equals(const LineupData& other) const;
    bool operator==(const LineupData& other) const { return Equals(other); }
    int32_t GetHashCode() const;

    int32_t cardTID = 0;
    int32_t batter_idx = -1;
    PlayerPosition batter_pos = PlayerPosition::Max;
    int32_t pitcher_idx = -1;
    PlayerPosition pitcher_pos = PlayerPosition::Max;
};

// Entry equality where entries may be missing: two missing ones are equal, one is not.
bool Equals(const LineupData* a, const LineupData* b);

} // namespace Match
