/*
 * Loads the icon name of each condition state and looks it up by the state number.
 */
#include "tables/PlayerCardConditionResourceTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerCardConditionResourceData* PlayerCardConditionResourceTBL::GetData(int state) {
    const PlayerCardConditionResourceTBL& table = Inst();
    if (const PlayerCardConditionResourceData* data = table.dicData.Find(state)) return data;
    // The table text in this line carries the row count, so "(0)" points to an empty table and not
    // to a single missing state.
    engine::Log::Error(engine::Format("[TBL] {0} : state({1}) is not exists!", table.ToString(), state));
    return nullptr;
}

std::string PlayerCardConditionResourceTBL::ToString() const {
    return engine::Format("PlayerCardConditionResourceTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerCardConditionResourceTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerCardConditionResourceData data;
        data.state = row.Int(0);
        data.rescID = row.Text(1);
        // The key is still right beside the move: moving the row may empty rescID, but an int
        // member keeps its value.
        TableLoad::AddUnique(dicData, data.state, std::move(data), row);
    });
}
