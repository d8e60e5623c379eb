/*
 * Merges one stat bonus into another bonus, a unit or a plain stat array. The three operations
 * share one order: the target is checked first, then Usable, and only then is a value changed, so
 * a refusal leaves the target as it was. ToString applies the looser isValid test, which puts no
 * upper limit on the stat type.
 */
#include "tables/AddStatData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/StatUnit.h"
#include "tables/PlayerStat.h"

namespace {

constexpr int kStatCount = static_cast<int>(PlayerStat::Max);

std::string StatName(int statType) { return engine::EnumName(static_cast<PlayerStat>(statType)); }

} // namespace

std::string AddStatData::ToString() const {
    if (!isValid()) return "-";
    return engine::Format("[{0}] +{1}", StatName(statType), statValue);
}

bool AddStatData::Usable() const {
    if (isValid() && statType < kStatCount) return true;
    engine::Log::Error(engine::Format("[AddStat] {0}.{1} isn't valid", StatName(statType), statValue));
    return false;
}

bool AddStatData::Add(const AddStatData* other) {
    if (!other) {
        engine::Log::Error("[AddStat] Add is failed");
        return false;
    }
    if (!Usable() || !other->Usable()) return false;
    // Both bonuses have passed Usable by now, so a differing stat type is a plain refusal without
    // a log line.
    if (other->statType != statType) return false;
    statValue += other->statValue;
    return true;
}

bool AddStatData::Apply(StatUnit* statUnit) const {
    if (!statUnit) {
        engine::Log::Error("[AddStat] apply is failed");
        return false;
    }
    if (!Usable()) return false;
    statUnit->Add(static_cast<PlayerStat>(statType), statValue);
    return true;
}

bool AddStatData::ApplyToPlayer(std::span<int> stats) const {
    if (stats.size() != static_cast<size_t>(kStatCount)) {
        engine::Log::Error("[AddStat] apply is failed");
        return false;
    }
    if (!Usable()) return false;
    // Usable has bounded statType to 1 through kStatCount - 1 and the length equals kStatCount, so
    // the index fits; cell 0 is never written here.
    stats[static_cast<size_t>(statType)] += statValue;
    return true;
}
