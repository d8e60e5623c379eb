/*
 * Loads the condition rates of each id and looks the row up by that id.
 */
#include "tables/PlayerConditionTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerConditionData* PlayerConditionTBL::GetData(int tID) {
    const PlayerConditionTBL& table = Inst();
    if (const PlayerConditionData* data = table.dicData.Find(tID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : id({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

std::string PlayerConditionTBL::ToString() const {
    return engine::Format("PlayerConditionTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerConditionTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerConditionData data;
        data.tID = row.Int(0);
        // Columns 1 to 5 fill rate[0] to rate[4]. The last two slots keep the 0 from the
        // initializer, so code that walks the whole array meets two zeros.
        for (int i = 0; i < 5; ++i) data.rate[static_cast<size_t>(i)] = row.Int(1 + i);
        TableLoad::AddUnique(dicData, data.tID, data, row);
    });
}
