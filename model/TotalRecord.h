#pragma once
// TotalRecord: a read-only view that adds a match record to a season record ("this season
// including today"). It does not own the records it points at: their owners keep them alive
// for as long as the view is read.
#include "model/BatterRecord.h"
#include "model/IRecord.h"
#include "model/PitcherRecord.h"
#include "model/RealRecord.h"

#include <cstdint>
#include <string>

class TotalRecord : public IRecord {
public:
    // A game record and a season record, either may be none.
    class RecordSet {
    public:
        static RecordSet empty() { return RecordSet(); }
        void Set(const IRecord* gRecord, const IRecord* sRecord) {
            gameRecord = gRecord;
            seasonRecord = sRecord;
        }
        void Clear() { Set(nullptr, nullptr); }

        // Not owned: the records of the player they are read from.
        const IRecord* gameRecord = nullptr;
        const IRecord* seasonRecord = nullptr;
    };

    TotalRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) : IRecord(_uID, _TID, _teamTID) {}

    RecordType recordType() const override { return RecordType::Total; }

    void Reset() {
        batters.Clear();
        pitchers.Clear();
    }
    // The batter pair.
    void SetReocrd(const BatterRecord* _gRecord, const BatterRecord* _sRecord) { batters.Set(_gRecord, _sRecord); }
    // The pitcher pair.
    void SetRecord(const PitcherRecord* _gRecord, const PitcherRecord* _sRecord) { pitchers.Set(_gRecord, _sRecord); }
    // A real-life record in the batter pair's game slot; the season slot is emptied.
    void SetRecord(const RealRecord* _gRecord) { batters.Set(_gRecord, nullptr); }

    // The sum over the batter pair's batter records.
    int32_t GetRecord(BatterRecord::Type type) const;
    // The sum over the pitcher pair's pitcher records.
    int32_t GetRecord(PitcherRecord::Type type) const;
    // The real-life record's value when the batter pair's game slot holds one, else 0.
    float GetRecord(PlayerBaseRecord type) const;

    int32_t AB() const;
    int32_t HIT() const;
    int32_t B_BSD() const;
    float AVG() const;
    float OBP() const;
    float SLG() const;
    float OPS() const;

    std::string InningString() const;
    float Inning() const;
    int32_t P_BSD() const;
    float ERA() const;
    float OBA() const;
    float WHIP() const;
    float WinRate() const;
    float Kp9() const;
    float BBp9() const;
    float BBpK() const;

    RecordSet batters;
    RecordSet pitchers;
};
