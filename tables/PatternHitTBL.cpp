/*
 * Keeps hit patterns in one list per forced type and hands out a random row of the wanted list.
 * LoadData sorts the rows into lists by the type in column 0, and GetRandomData uses that type as
 * the list index.
 */
#include "tables/PatternHitTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tables/TableLoad.h"

PatternHitData PatternHitTBL::GetRandomData(ForcedType type) {
    PatternHitTBL& table = Inst();
    int index = static_cast<int>(type);
    // The range test must come first, since it guards the array index; Max (2) fails it and takes
    // the fallback.
    if (index >= 0 && index < kTypeCount && !table.lstData[static_cast<size_t>(index)].empty()) {
        const std::vector<PatternHitData>& list = table.lstData[static_cast<size_t>(index)];
        // Relies on Range leaving out its upper bound: with 3 rows the index has to stay within 0
        // to 2.
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    engine::Log::Error(
        engine::Format("[TBL] {0} : data({1}) is not exists!", table.ToString(), engine::EnumName(type)));
    PatternHitData fallback;
    fallback.hitForce = 200.0f;
    return fallback;
}

std::string PatternHitTBL::ToString() const {
    std::string text = engine::Format("PatternHitTBL({0}", kTypeCount);
    for (int type = 0; type < kTypeCount; ++type)
        text += engine::Format(",{0}.{1}", engine::EnumName(static_cast<ForcedType>(type)),
                               static_cast<int>(lstData[static_cast<size_t>(type)].size()));
    return text + ")";
}

void PatternHitTBL::Destroy() {
    for (auto& list : lstData) list.clear();
}

bool PatternHitTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        int type = row.Int(0);
        PatternHitData data;
        data.degreeY = row.Float(1);
        data.degreeX = row.Float(2);
        data.hitForce = row.Float(3);
        // Rows are appended, so a second load without Destroy in between would double them and
        // leave the odds unchanged.
        if (type >= 0 && type < kTypeCount) lstData[static_cast<size_t>(type)].push_back(data);
    });
}
