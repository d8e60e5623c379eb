#pragma once
// TeamTotalRecord: a team's records summed into one batter and one pitcher record (unique id
// the user id, card id 0, the team id). Only positive counters are added.
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"

#include <cstdint>

class TeamRecord;

class TeamTotalRecord {
public:
    TeamTotalRecord(int32_t _uID, int32_t _teamTID);

    void Reset();
    void Add(const BatterRecord& record) { batterRecords.Add(record); }
    void Add(const PitcherRecord& record) { pitcherRecords.Add(record); }
    // Every batter record, then every pitcher record of the team.
    void Add(const TeamRecord& record);

    int32_t userID = 0;
    int32_t teamTID = 0;
    BatterRecord batterRecords;
    PitcherRecord pitcherRecords;
};
