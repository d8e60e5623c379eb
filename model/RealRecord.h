#pragma once
// RealRecord: the twenty real-season values of a card's player, indexed by PlayerBaseRecord.
#include "model/IRecord.h"
#include "tables/PlayerBaseRecord.h"

#include <array>
#include <cstdint>
#include <string>

class PlayerBase;

class RealRecord : public IRecord {
public:
    RealRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) : IRecord(_uID, _TID, _teamTID) {}
    // The card's ids, its club's team id, main position and year, and the values of its row in
    // PlayerBaseRecordTBL (values of 0 or below stay 0).
    explicit RealRecord(const PlayerBase& card);

    RecordType recordType() const override { return RecordType::Real; }
    bool isGamePlay() const { return order != 0; }
    // Positions SP, RP and CP.
    bool isPitcher() const;

    // Stores only a value above 0. A type outside the twenty values is logged and ignored.
    void SetRecord(PlayerBaseRecord type, float value);
    float GetRecord(PlayerBaseRecord type) const;
    // Values 0 to 19: reads give 0 outside, writes store any value and are ignored outside.
    float Item(int index) const;
    void Item(int index, float value);
    void Reset() { record.fill(0.0f); }

    void SetBaseInfo(uint8_t _position, int32_t _year) {
        position = _position;
        year = _year;
    }
    void SetGamePlay(uint8_t _order) { order = _order; }

    // The OUT value (innings as a decimal number).
    float Inning() const;
    // "180 1/3" for an OUT value of 180.333.
    std::string InningString() const;

    // The ids, year and values; not position and order.
    void CopyTo(RealRecord& objRecord) const;
    RealRecord Clone() const;

    uint8_t position = 0;
    uint8_t order = 0;
    int32_t year = 0;
    std::array<float, 20> record{};
};
