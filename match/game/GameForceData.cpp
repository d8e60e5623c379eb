/*
 * Keeps stat and position overrides by card id, separately for the home and away sides, until
 * Reset empties both and clears the flags.
 */
#include "match/game/GameForceData.h"

namespace Match {

void StatForceData::SetStat(int cardTID, PlayerStat stat, int value, bool bAway) {
    if (cardTID < 1) return;
    std::map<int, StatUnit>& units = bAway ? awayStatData : homeStatData;
    auto it = units.find(cardTID);
    // The first override for a card creates its unit from the card id, or a default unit when that
    // yields none; later calls change only the given stat in the unit already stored.
    if (it == units.end()) it = units.emplace(cardTID, StatUnit::Build(cardTID).value_or(StatUnit::Build())).first;
    it->second.Set(stat, value);
}

int StatForceData::GetStat(int cardTID, PlayerStat stat, bool bAway) const {
    const std::map<int, StatUnit>& units = bAway ? awayStatData : homeStatData;
    auto it = units.find(cardTID);
    if (it == units.end()) return 0;
    int value = it->second.Get(stat);
    // A negative stat reads as 0, the same answer as for a card without a unit.
    return value < 0 ? 0 : value;
}

void StatForceData::SetPosition(int cardTID, bool bAway, const std::vector<int>& position) {
    if (cardTID < 1) return;
    (bAway ? awayPosition : homePosition).emplace(cardTID, position);
}

int StatForceData::GetPosition(int cardTID, int position, bool bAway) const {
    const std::map<int, std::vector<int>>& positions = bAway ? awayPosition : homePosition;
    auto it = positions.find(cardTID);
    if (it == positions.end() || position < 0 || position >= static_cast<int>(it->second.size())) return -1;
    return it->second[static_cast<size_t>(position)];
}

void StatForceData::Reset() {
    awayStatData.clear();
    homeStatData.clear();
    awayPosition.clear();
    homePosition.clear();
    isHomeAdjust = false;
    isAwayAdjust = false;
    isStart = false;
}

} // namespace Match
