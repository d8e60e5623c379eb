#pragma once
// Match::GameMission: the missions of one match, checked in list order.
#include "match/missions/InGameMission.h"
#include "match/missions/Mission.h"

#include <memory>
#include <vector>

namespace Match {

class GameManager;

class GameMission {
public:
    using MissionPtr = std::shared_ptr<Mission>;
    using InGameMissionList = std::vector<std::shared_ptr<InGameMission>>;

    bool isUseMission() const { return !missions.empty(); }
    int missionCount() const { return static_cast<int>(missions.size()); }
    // The first mission with the id; none when absent.
    MissionPtr Find(int uID) const;
    // None is ignored.
    void Add(MissionPtr mission);
    // -1 empties the list; otherwise the first mission with the id, false when none.
    bool Remove(int uID);
    void Update(GameManager* gameManager, bool isMatchEnd);
    void Control(GameManager* gameManager);
    void Doing();
    void Break();
    void Continue() { isContinue = true; }
    // Every mission is eReady or eClear.
    bool IsAllClear() const;
    int ClearCount() const;
    // New list of the valid in-match missions of row group 2 (defence) or 1 (attack).
    InGameMissionList GetInGameMissions(bool isDeffense) const;
    std::vector<MissionPtr> GetClearMissions() const;

    std::vector<MissionPtr> missions;
    bool isContinue = false;
};

} // namespace Match
