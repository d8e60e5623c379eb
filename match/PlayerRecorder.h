#pragma once
// Match::PlayerRecorder: one player's records in a match: the match batter and pitcher records,
// the season records from the set-up and their combined total.
#include "model/BatterRecord.h"
#include "model/IRecord.h"
#include "model/PitcherRecord.h"
#include "model/TotalRecord.h"

#include <cstdint>
#include <memory>

namespace Match {

class PlayerRecorder {
public:
    // The season records handed over by the match set-up.
    class SeasonRecord {
    public:
        // Real or Batter records go to batter, Pitcher records to pitcher; others are ignored.
        void SetRecord(std::shared_ptr<IRecord> record);

        int32_t uID = 0;
        std::shared_ptr<IRecord> batter;
        std::shared_ptr<IRecord> pitcher;
    };

    int32_t cardUID = 0;
    int32_t cardTID = 0;
    // True until the player enters the match as batter or pitcher.
    bool isChangable = true;
    BatterRecord batterRecord;
    PitcherRecord pitcherRecord;
    SeasonRecord seasonRecord;
    TotalRecord totalRecord{0, 0, 0};
};

} // namespace Match
