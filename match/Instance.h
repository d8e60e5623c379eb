#pragma once
// Match::Instance: the static entry to the one match that can run at a time.
#include "match/GameManager.h"

namespace Match {

class DataManager;

class Instance {
public:
    Instance() = delete;

    static GameInfo* gameInfo() { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
    static Team* attackTeam() { return gameMgr ? gameMgr->attackTeam() : nullptr; }
    static Team* defenseTeam() { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
    static Team* awayTeam() { return gameMgr ? gameMgr->awayTeam.get() : nullptr; }
    static Team* homeTeam() { return gameMgr ? gameMgr->homeTeam.get() : nullptr; }

    static inline DataManager* dataMgr = nullptr;
    static inline GameManager* gameMgr = nullptr;
};

} // namespace Match
