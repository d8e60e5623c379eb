#pragma once
// StreakRecord: ten running streaks of a player of the user's team with their best values.
#include "engine/core/Enum.h"
#include "model/IRecord.h"

#include <array>
#include <cstdint>
#include <string>

class StreakRecord : public IRecord {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (Game_Hit, 0), (Game_Homerun, 1), (Game_RBI, 2), (Game_Runs, 3), (Game_Steal, 4),
                         (Bat_Hit, 5), (Bat_Homerun, 6), (Game_QS, 7), (Bat_Strikeout, 8), (Bat_Out, 9),
                         (RecordMax, 10))

    // One streak: the current run in the low 16 bits, the best run in the high 16 bits; passed
    // as one number, it is that 32-bit word.
    class Value {
    public:
        Value() = default;
        // Both halves set to the value.
        explicit Value(uint16_t value) : ongoing(value), maximum(value) {}
        Value(uint16_t _ongoing, uint16_t _maximum) : ongoing(_ongoing), maximum(_maximum) {}

        static Value FromPacked(uint32_t word) {
            return Value(static_cast<uint16_t>(word & 0xFFFFu), static_cast<uint16_t>(word >> 16));
        }
        uint32_t packed() const { return static_cast<uint32_t>(ongoing) | (static_cast<uint32_t>(maximum) << 16); }

        // False and no change for a value below 1; else one more in the run, the best raised to it.
        bool Renew(int value);
        // False when no run is going; else the run ends, the best stays.
        bool Break();
        // "{0}, Max({1})".
        std::string ToString() const;

        // Ascending by that half.
        static int CompareByOngoing(const Value& a, const Value& b);
        static int CompareByMaxinum(const Value& a, const Value& b);

        bool operator==(const Value&) const = default;

        uint16_t ongoing = 0;
        uint16_t maximum = 0;
    };

    StreakRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) : IRecord(_uID, _TID, _teamTID) {}

    RecordType recordType() const override { return RecordType::Streak; }

    void Reset() { record.fill(Value()); }
    // A type outside the ten streaks is logged; reads give 0, writes are ignored.
    Value GetRecord(Type type) const;
    void SetRecord(Type type, Value value);
    // Indexes 0 to 9: reads give 0 outside, writes are ignored outside.
    Value Item(int index) const;
    void Item(int index, Value value);

    // The ids and the ten values; with isLastValue each best is replaced by the current run.
    void CopyTo(StreakRecord& objRecord, bool isLastValue) const;
    StreakRecord Clone(bool isLastValue) const;

    std::array<Value, 10> record{};
};
