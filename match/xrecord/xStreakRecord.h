#pragma once
// Match::xStreakRecord: one streak of a card from the match server.
#include "model/StreakRecord.h"

#include <cstdint>

namespace Match {

class xStreakRecord {
public:
    xStreakRecord() = default;
    xStreakRecord(int TID, int type, StreakRecord::Value value) : cardTID(TID), recordType(type), recordValue(value) {}
    // Both halves take the value.
    xStreakRecord(int TID, int type, int value)
        : cardTID(TID), recordType(type), recordValue(static_cast<uint16_t>(value)) {}

    int cardTID = 0;
    int recordType = 0;
    StreakRecord::Value recordValue;
};

} // namespace Match
