/*
 * Keeps the missions of a match in a list and hands each match event on to them in the order they
 * were added. The missions hold their own state; the queries here read it anew on every call and
 * cache nothing.
 */
#include "match/missions/GameMission.h"

#include <algorithm>

namespace Match {

GameMission::MissionPtr GameMission::Find(int uID) const {
    auto it = std::find_if(missions.begin(), missions.end(), [uID](const auto& m) { return m->uID == uID; });
    return it == missions.end() ? nullptr : *it;
}

void GameMission::Add(MissionPtr mission) {
    if (mission) missions.push_back(std::move(mission));
}

bool GameMission::Remove(int uID) {
    // -1 is reserved for emptying the list and succeeds even when the list is already empty.
    if (uID == -1) {
        missions.clear();
        return true;
    }
    auto it = std::find_if(missions.begin(), missions.end(), [uID](const auto& m) { return m->uID == uID; });
    if (it == missions.end()) return false;
    missions.erase(it);
    return true;
}

void GameMission::Update(GameManager* gameManager, bool isMatchEnd) {
    // Checking must not add or remove missions here, since that would invalidate the loop's
    // iterators.
    for (const MissionPtr& mission : missions) mission->Checking(gameManager, isMatchEnd);
}

void GameMission::Control(GameManager* gameManager) {
    for (const MissionPtr& mission : missions) mission->Setting(gameManager);
}

void GameMission::Doing() {
    for (const MissionPtr& mission : missions) mission->OnDoing();
}

void GameMission::Break() {
    for (const MissionPtr& mission : missions) mission->OnBreaking();
}

// True for an empty list as well; isUseMission tells the two cases apart.
bool GameMission::IsAllClear() const {
    return std::all_of(missions.begin(), missions.end(), [](const auto& m) { return m->isReady() || m->isClear(); });
}

int GameMission::ClearCount() const {
    return static_cast<int>(std::count_if(missions.begin(), missions.end(), [](const auto& m) { return m->isClear(); }));
}

GameMission::InGameMissionList GameMission::GetInGameMissions(bool isDeffense) const {
    const int group = isDeffense ? 2 : 1;
    InGameMissionList list;
    for (const MissionPtr& mission : missions) {
        // Missions of another type give a null cast and are left out. isVaild is asked before data
        // is read, so the order of the tests matters.
        auto inGame = std::dynamic_pointer_cast<InGameMission>(mission);
        if (inGame && inGame->isVaild() && inGame->data->group == group) list.push_back(std::move(inGame));
    }
    return list;
}

std::vector<GameMission::MissionPtr> GameMission::GetClearMissions() const {
    std::vector<MissionPtr> list;
    for (const MissionPtr& mission : missions)
        if (mission->isClear()) list.push_back(mission);
    return list;
}

} // namespace Match
