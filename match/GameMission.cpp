/*
 * Keeps the list of missions, adding at the end and removing by id.
 */
#include "match/GameMission.h"

#include <algorithm>

namespace Match {

void GameMission::Add(std::shared_ptr<InGameMission> mission) {
    if (mission) missions.push_back(std::move(mission));
}

bool GameMission::Remove(int uID) {
    // Clearing reports true even when the list was already empty.
    if (uID == -1) {
        missions.clear();
        return true;
    }
    auto it = std::find_if(missions.begin(), missions.end(), [uID](const auto& m) { return m->uID == uID; });
    if (it == missions.end()) return false;
    missions.erase(it);
    return true;
}

void GameMission::Update(GameManager*, bool) {}

} // namespace Match
