/*
 * Sorts each season record into its batter or pitcher slot, where a later record replaces the
 * earlier one.
 */
#include "match/PlayerRecorder.h"

namespace Match {

void PlayerRecorder::SeasonRecord::SetRecord(std::shared_ptr<IRecord> record) {
    if (!record) return;
    switch (record->recordType()) {
    case RecordType::Real:
    case RecordType::Batter: batter = std::move(record); break;
    case RecordType::Pitcher: pitcher = std::move(record); break;
    default: break;
    }
}

} // namespace Match
