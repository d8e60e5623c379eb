/*
 * Pairs a card's ids with its batting and pitching records, held by shared pointers that CopyTo
 * and Clone hand on.
 */
#include "model/GameTotalRecord.h"

#include "model/PlayerBase.h"
#include "tables/PlayerPosition.h"

GameTotalRecord::GameTotalRecord(const PlayerBase& card)
    : batterRecord(std::make_shared<BatterRecord>()), pitcherRecord(std::make_shared<PitcherRecord>()),
      uniqueID(card.cardUID), cardTID(card.cardTID()), position(static_cast<uint8_t>(card.mainPosition())) {}

bool GameTotalRecord::isPitcher() const {
    // Relies on SP to CP being consecutive in PlayerPosition, with no other position between them.
    return position >= static_cast<int>(PlayerPosition::SP) && position <= static_cast<int>(PlayerPosition::CP);
}

void GameTotalRecord::Reset() {
    // The constructor taking only ids leaves both pointers null. Resetting shared records also
    // zeroes them for every copy.
    if (batterRecord) batterRecord->Reset();
    if (pitcherRecord) pitcherRecord->Reset();
}

void GameTotalRecord::CopyTo(GameTotalRecord& objRecord) const {
    objRecord.uniqueID = uniqueID;
    objRecord.cardTID = cardTID;
    objRecord.batterRecord = batterRecord;
    objRecord.pitcherRecord = pitcherRecord;
}

GameTotalRecord GameTotalRecord::Clone() const {
    GameTotalRecord clone(uniqueID, cardTID);
    CopyTo(clone);
    return clone;
}
