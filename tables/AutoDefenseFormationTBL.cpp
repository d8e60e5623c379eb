/*
 * Picks a defensive formation group for a match situation by testing it against the loaded rules.
 * Read turns a table row into a rule, IsMatch tests one rule, GetAutoFormation scans the rules for
 * the best match, and GetAutoFormationGroupTID reduces that match to a group id with a configured
 * fallback. The lookups are linear scans of the shared lstData. The pointers they hand out point
 * into that vector, so clearing or growing it invalidates them.
 */
#include "tables/AutoDefenseFormationTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/FloatId.h"
#include "tables/RowListLoader.h"

namespace {

// A range whose min is above its max admits no value: Within(2, 3, 1) is false.
bool Within(int value, int min, int max) { return value >= min && value <= max; }

} // namespace

AutoFormationData AutoFormationData::Read(const TableRow& row) {
    AutoFormationData data;
    data.TID = row.Int(0);
    data.formationGroupTID = row.Int(1);
    // The entries stand in the file's column order. The loop gives the first one column 2 and the
    // 29th column 30, which leaves 31 for isAutoIcon. Inserting or dropping an entry shifts the
    // column of those after it.
    int* fields[] = {&data.scoreMin,         &data.scoreMax,         &data.inningMin,        &data.inningMax,
                     &data.outCountMin,      &data.outCountMax,      &data.strikeCountMin,   &data.strikeCountMax,
                     &data.ballCountMin,     &data.ballCountMax,     &data.runnerEmpty,      &data.runner1B,
                     &data.runner2B,         &data.runner3B,         &data.runner1B2B,       &data.runner1B3B,
                     &data.runner2B3B,       &data.runnerFull,       &data.runner1BSpeedMin, &data.runner1BSpeedMax,
                     &data.runner2BSpeedMin, &data.runner2BSpeedMax, &data.runner3BSpeedMin, &data.runner3BSpeedMax,
                     &data.HitType,          &data.hitterSpeedMin,   &data.hitterSpeedMax,   &data.hitterPowerMin,
                     &data.hitterPowerMax};
    int column = 2;
    for (int* field : fields) *field = row.Int(column++);
    data.isAutoIcon = row.Int(31) != 0;
    return data;
}

bool AutoFormationData::IsMatch(const AutoFormationSituation& s) const {
    if (!Within(s.scoreDiff, scoreMin, scoreMax) || !Within(s.inning, inningMin, inningMax) ||
        !Within(s.outCount, outCountMin, outCountMax) || !Within(s.strikeCount, strikeCountMin, strikeCountMax) ||
        !Within(s.ballCount, ballCountMin, ballCountMax))
        return false;
    // Flags by occupancy: bit 0 first, bit 1 second, bit 2 third.
    const int byOccupancy[] = {runnerEmpty, runner1B,   runner2B,   runner1B2B,
                               runner3B,    runner1B3B, runner2B3B, runnerFull};
    // Runners on first and third give 1 | 4 = 5, which picks runner1B3B. The array above follows
    // these bits and not the column order of Read, where runner3B comes before runner1B2B.
    int occupancy = (s.runnerOn1B ? 1 : 0) | (s.runnerOn2B ? 2 : 0) | (s.runnerOn3B ? 4 : 0);
    // The flag has to be exactly 1; another non-zero cell counts as off here, unlike isAutoIcon.
    if (byOccupancy[occupancy] != 1) return false;
    // The speed of an empty base is not tested, so the 0 it holds by default can't rule a row out.
    if (s.runnerOn1B && !Within(s.runner1BSpeed, runner1BSpeedMin, runner1BSpeedMax)) return false;
    if (s.runnerOn2B && !Within(s.runner2BSpeed, runner2BSpeedMin, runner2BSpeedMax)) return false;
    if (s.runnerOn3B && !Within(s.runner3BSpeed, runner3BSpeedMin, runner3BSpeedMax)) return false;
    if (!Within(s.hitterSpeed, hitterSpeedMin, hitterSpeedMax) ||
        !Within(s.hitterPower, hitterPowerMin, hitterPowerMax))
        return false;
    // A HitType outside 0 to 2 fits no batter, so a rule carrying one is never chosen.
    switch (HitType) {
    case 0: return true;
    case 1: return s.batterLeftHanded;
    case 2: return !s.batterLeftHanded;
    default: return false;
    }
}

const AutoFormationData* AutoDefenseFormationTBL::GetFormationData(int tid) {
    AutoDefenseFormationTBL& table = Inst();
    const AutoFormationData* data = nullptr;
    if (table.TryGetData(tid, data)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : Formation({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

bool AutoDefenseFormationTBL::TryGetData(int tid, const AutoFormationData*& data) const {
    data = nullptr;
    for (const AutoFormationData& row : lstData) {
        if (row.TID == tid) {
            data = &row;
            return true;
        }
    }
    return false;
}

const AutoFormationData* AutoDefenseFormationTBL::GetDataFromGroupTID(int formGroupTID) {
    for (const AutoFormationData& row : Inst().lstData)
        if (row.formationGroupTID == formGroupTID) return &row;
    return nullptr;
}

const AutoFormationData* AutoDefenseFormationTBL::GetAutoFormation(const AutoFormationSituation& situation) {
    const AutoFormationData* chosen = nullptr;
    // The id is compared first, so IsMatch runs only for rows that could replace the current
    // choice. If the ids 7, 3 and 5 all match, 7 is taken, then 3, and 5 is not tested. The strict
    // comparison keeps the earlier of two matching rows with the same id.
    for (const AutoFormationData& row : Inst().lstData)
        if ((!chosen || row.TID < chosen->TID) && row.IsMatch(situation)) chosen = &row;
    return chosen;
}

int AutoDefenseFormationTBL::GetAutoFormationGroupTID(const AutoFormationSituation& situation) {
    // Finding no rule is an ordinary outcome that logs nothing here; the caller gets the default
    // group instead.
    if (const AutoFormationData* rule = GetAutoFormation(situation)) return rule->formationGroupTID;
    return FloatToId(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
}

std::string AutoDefenseFormationTBL::ToString() const {
    return engine::Format("AutoDefenseFormationTBL({0})", static_cast<int>(lstData.size()));
}

bool AutoDefenseFormationTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lstData);
}
