/*
 * Previews substitutions on private lineup copies. A swap first exchanges both the players and
 * their copies between two entries, then exchanges chosen fields back, so that those values stay
 * with the slot while the rest travels with the player. Comparing a copy with a real entry shows
 * whether the preview differs from it.
 */
#include "match/changes/PlayerChangeData.h"

#include "match/team/Player.h"

namespace Match {

PlayerChangeData::PlayerChangeData(std::shared_ptr<Player> p) : lineupData(std::make_unique<LineupData>()) {
    if (p) Set(std::move(p));
}

void PlayerChangeData::Set(std::shared_ptr<Player> p) {
    player = std::move(p);
    if (!lineupData) lineupData = std::make_unique<LineupData>();
    if (player && player->lineupData) player->lineupData->CopyTo(*lineupData);
}

void PlayerChangeData::Clear() {
    player.reset();
    lineupData.reset();
}

int PlayerChangeData::cardTID() const { return player ? player->cardTID() : 0; }
PlayerPosition PlayerChangeData::position() const { return player ? player->position() : PlayerPosition::Max; }
int PlayerChangeData::slotIndex() const { return player ? player->slotIndex() : -1; }

namespace {

// Swaps the players and the copies; false when either side has none.
bool SwapEntries(PlayerChangeData* inData, PlayerChangeData* outData) {
    if (!inData || !outData || !inData->player || !outData->player || !inData->lineupData || !outData->lineupData)
        return false;
    std::swap(inData->player, outData->player);
    std::swap(inData->lineupData, outData->lineupData);
    return true;
}

} // namespace

bool PlayerChangeData::PlayerChange(PlayerChangeData* inData, PlayerChangeData* outData) {
    if (!SwapEntries(inData, outData)) return false;
    // After the exchange the incoming player sits in outData. If the outgoing batter held index 3
    // at LF, the newcomer's copy now receives 3 and LF, and the outgoing copy receives the
    // newcomer's former values.
    LineupData& incoming = *outData->lineupData;
    LineupData& outgoing = *inData->lineupData;
    if (incoming.IsPitcherPosition()) {
        LineupData::Swap(incoming.pitcher_pos, outgoing.pitcher_pos);
    } else {
        LineupData::Swap(incoming.batter_pos, outgoing.batter_pos);
        LineupData::Swap(incoming.batter_idx, outgoing.batter_idx);
    }
    return true;
}

bool PlayerChangeData::PositionChange(PlayerChangeData* inData, PlayerChangeData* outData) {
    if (!SwapEntries(inData, outData)) return false;
    // Only the batting index stays with the entry. A player with index 1 at LF and one with index
    // 2 at RF end up as 2 at LF and 1 at RF.
    LineupData::Swap(inData->lineupData->batter_idx, outData->lineupData->batter_idx);
    return true;
}

bool PlayerChangeData::IsChanged(const PlayerChangeData& data, const LineupData& entry) {
    if (!data.lineupData) return true;
    const LineupData& copy = *data.lineupData;
    return copy.cardTID != entry.cardTID || !copy.Equals(entry) || data.cardTID() != entry.cardTID;
}

} // namespace Match
