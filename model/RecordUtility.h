#pragma once
// Manage::Record::Utility: the display of player records. A display record id (UnitEnum::
// PlayerRecord, batter 101 to 122, pitcher 201 to 229) gives its name, its value and its text for
// any kind of record, so a record widget can show a configurable list of columns. Missing records
// show zeros; ids a record kind does not show give "-" (and the value 0).
#include "model/UnitEnum.h"

#include <cstdint>
#include <string>

class BatterRecord;
class IRecord;
class PitcherRecord;
class RealRecord;
class TotalRecord;

namespace Match {
class Player;
}

namespace Manage::Record {

class Utility {
public:
    Utility() = delete;

    // The name in the current language; empty for any other id.
    static std::string GetRecordName(UnitEnum::PlayerRecord recordType);

    static std::string GetRecordValueString(UnitEnum::PlayerRecord recType, const PitcherRecord* record);
    static std::string GetRecordValueString(UnitEnum::PlayerRecord recType, const BatterRecord* record);
    // Win rate with two decimals.
    static std::string GetRecordValueString(UnitEnum::PlayerRecord recType, const TotalRecord* record);
    static std::string GetRecordValueString(UnitEnum::PlayerRecord recType, const RealRecord* record);

    // The same values unformatted; 0 for ids 228 and 229.
    static float GetRecordValue(UnitEnum::PlayerRecord recType, const PitcherRecord* record);
    static float GetRecordValue(UnitEnum::PlayerRecord recType, const BatterRecord* record);
    static float GetRecordValue(UnitEnum::PlayerRecord recType, const TotalRecord* record);
    static float GetRecordValue(UnitEnum::PlayerRecord recType, const RealRecord* record);
    // By the record's kind; 0 for a streak record, a record whose class is not its kind, or none.
    static float GetRecordValue(UnitEnum::PlayerRecord recType, const IRecord* record);

    // The match record of the running match's batter at bat, or of its pitcher on the mound;
    // none without a match or record.
    static IRecord* GetRecord(bool isBatter);
    // The season pitcher record of a pitcher, else the season batter record; none without one.
    static IRecord* GetRecord(const Match::Player& player);

    // Ids 101 to 113 and 115 to 121.
    static bool IsBatterRecord(UnitEnum::PlayerRecord recordType);

    // 0 without outs, whatever the runs; else RecordCalc::ERA.
    static float ERA(int32_t games, int32_t pruns, int32_t outs);
    static float Inning(int32_t outs);
    static int32_t AB(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD);
    // hit / ab, 0 for 0/0 (infinity stays).
    static float AVG(int32_t hit, int32_t ab);
    static float AVG(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                     int32_t hit3, int32_t hr);
};

} // namespace Manage::Record
