#pragma once
// Match::GameMission: the in-match missions of one match.
#include "match/InGameMission.h"

#include <memory>
#include <vector>

namespace Match {

class GameManager;

class GameMission {
public:
    bool isUseMission() const { return !missions.empty(); }
    int missionCount() const { return static_cast<int>(missions.size()); }
    // None is ignored.
    void Add(std::shared_ptr<InGameMission> mission);
    // -1 empties the list; otherwise the first mission with the id, false when none.
    bool Remove(int uID);
    void Update(GameManager* gameManager, bool isMatchEnd);

    std::vector<std::shared_ptr<InGameMission>> missions;
    bool isContinue = false;
};

} // namespace Match
