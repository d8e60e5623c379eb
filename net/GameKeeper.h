#pragma once
// Match::GameKeeper: the match progress kept for the server in the computer matches whose
// progress the server keeps. Record reports arrive as current values per side, card and counter;
// the keeper holds the latest value of each.
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"

#include <cstdint>
#include <vector>

namespace Match {

class GameManager;

class GameKeeper {
public:
    template <class Type>
    class Entry {
    public:
        int32_t cardUID = 0;
        int32_t cardTID = 0;
        Type type{};
        int32_t value = 0;
    };

    // The kept records of one side.
    class TeamData {
    public:
        void Clear() {
            batters.clear();
            pitchers.clear();
            streaks.clear();
        }

        std::vector<Entry<BatterRecord::Type>> batters;
        std::vector<Entry<PitcherRecord::Type>> pitchers;
        // Each value is the packed streak word.
        std::vector<Entry<StreakRecord::Type>> streaks;
    };

    explicit GameKeeper(GameManager* manager) : gameMgr(manager) {}

    void Clear() {
        awayData.Clear();
        homeData.Clear();
    }

    // The side whose user id matches keeps the value of that card and counter; nothing happens
    // when neither side matches.
    void AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, BatterRecord::Type type, int32_t value);
    void AddRecord(int32_t userID, int32_t cardUID, int32_t cardTID, PitcherRecord::Type type, int32_t value);
    void AddRecord(int32_t userID, int32_t cardTID, StreakRecord::Type type, uint32_t value);

    // The kept data of the side with that user id; none when neither matches.
    TeamData* FindTeamData(int32_t userID);

    GameManager* gameMgr = nullptr;
    TeamData awayData;
    TeamData homeData;
};

} // namespace Match
