/*
 * Folds a team's batter and pitcher lists into two running totals; streaks are left out, and
 * adding the same team record twice counts it twice.
 */
#include "model/TeamTotalRecord.h"

#include "model/TeamRecord.h"

TeamTotalRecord::TeamTotalRecord(int32_t _uID, int32_t _teamTID)
    : userID(_uID), teamTID(_teamTID), batterRecords(_uID, 0, _teamTID), pitcherRecords(_uID, 0, _teamTID) {}

void TeamTotalRecord::Reset() {
    batterRecords.Reset();
    pitcherRecords.Reset();
}

void TeamTotalRecord::Add(const TeamRecord& record) {
    for (const auto& batter : record.batterRecords) batterRecords.Add(*batter);
    for (const auto& pitcher : record.pitcherRecords) pitcherRecords.Add(*pitcher);
}
