/*
 * Fills a line-up entry from a player model, exchanges places between two entries and compares
 * them. The swaps differ in how many fields they move, and none moves cardTID, so cards stay put
 * while their places change. Equality and hash ignore cardTID too, so different cards in identical
 * places compare equal.
 */
#include "match/team/LineupData.h"

#include "model/PlayerBase.h"
#include "tables/PlayerDefinePositionIdTBL.h"

namespace Match {

LineupData::LineupData(const PlayerBase* player) {
    if (!player) return;
    cardTID = player->cardTID();
    batter_idx = player->batterIndex;
    batter_pos = player->batterPosition;
    pitcher_idx = player->pitcherIndex;
    pitcher_pos = player->pitcherPosition;
}

void LineupData::Clear() { *this = LineupData(); }

void LineupData::CopyTo(LineupData& destination) const { destination = *this; }

bool LineupData::IsPitcherPosition() const {
    return !PlayerDefinePositionIdTBL::IsBatter(pitcher_pos);
}

void LineupData::SwapPlayer(LineupData* a, LineupData* b) {
    if (!a || !b) return;
    Swap(a->batter_idx, b->batter_idx);
    Swap(a->batter_pos, b->batter_pos);
    Swap(a->pitcher_idx, b->pitcher_idx);
    Swap(a->pitcher_pos, b->pitcher_pos);
}

// Unlike SwapPlayer, this leaves pitcher_pos with its entry.
void LineupData::SwapPitcher(LineupData* a, LineupData* b) {
    if (!a || !b) return;
    Swap(a->batter_idx, b->batter_idx);
    Swap(a->batter_pos, b->batter_pos);
    Swap(a->pitcher_idx, b->pitcher_idx);
}

void LineupData::SwapDefensePosition(LineupData* a, LineupData* b) {
    if (!a || !b) return;
    Swap(a->batter_pos, b->batter_pos);
}

bool LineupData::Equals(const LineupData& other) const {
    return batter_idx == other.batter_idx && batter_pos == other.batter_pos && pitcher_idx == other.pitcher_idx &&
           pitcher_pos == other.pitcher_pos;
}

int32_t LineupData::GetHashCode() const {
    // 32-bit wrapping arithmetic.
    const uint32_t factor = static_cast<uint32_t>(-1521134295);
    uint32_t h = 0;
    // These are the same four fields Equals compares, so equal entries hash alike; a field added
    // to one must be added to the other.
    for (int32_t field : {batter_idx, static_cast<int32_t>(batter_pos), pitcher_idx, static_cast<int32_t>(pitcher_pos)})
        h = h * factor + static_cast<uint32_t>(field);
    return static_cast<int32_t>(h);
}

bool Equals(const LineupData* a, const LineupData* b) {
    // Two nulls are equal; a null never equals an entry.
    if (!a || !b) return a == b;
    return a->Equals(*b);
}

} // namespace Match
