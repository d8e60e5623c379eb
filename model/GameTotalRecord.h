#pragma once
// GameTotalRecord: the lifetime batting and pitching record of a card of the user's club, filled
// from the server's card total-record answer (18 values per card go into the pitcher record of a
// pitcher card, the batter record otherwise, each through SetRecord). Copies share the records.
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"

#include <cstdint>
#include <memory>

class PlayerBase;

class GameTotalRecord {
public:
    // Ids only, no records.
    GameTotalRecord(int32_t _uID, int32_t _TID) : uniqueID(_uID), cardTID(_TID) {}
    // The card's ids, new empty records (their own ids 0) and the card's main position.
    explicit GameTotalRecord(const PlayerBase& card);

    // Positions SP, RP and CP.
    bool isPitcher() const;

    void SetBaseInfo(uint8_t _position) { position = _position; }
    // Resets the counters of the records present.
    void Reset();
    // The two ids and the records themselves, which become shared.
    void CopyTo(GameTotalRecord& objRecord) const;
    GameTotalRecord Clone() const;

    std::shared_ptr<BatterRecord> batterRecord;
    std::shared_ptr<PitcherRecord> pitcherRecord;
    int32_t uniqueID = 0;
    int32_t cardTID = 0;
    uint8_t position = 0;
};
