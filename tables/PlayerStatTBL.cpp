/*
 * Loads the rank range and abilities of each card and looks them up by card id. A miss is logged
 * and returns null, which callers have to check.
 */
#include "tables/PlayerStatTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerStatData* PlayerStatTBL::GetData(int cardTID) {
    const PlayerStatTBL& table = Inst();
    if (const PlayerStatData* data = table.dicData.Find(cardTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : player({1}) is not exists!", table.ToString(), cardTID));
    return nullptr;
}

std::string PlayerStatTBL::ToString() const {
    return engine::Format("PlayerStatTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerStatTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerStatData data;
        data.cardTID = row.Int(0);
        data.rankRange = row.Byte(2);
        // Ability i sits in column 3 + i, so B_Contact (0) reads column 3 and P_Mental (9) column
        // 12. The file must keep the order of PlayerStat.
        for (int i = 0; i < 10; ++i) data.stats[static_cast<size_t>(i)] = row.Int(3 + i);
        TableLoad::AddUnique(dicData, data.cardTID, std::move(data), row);
    });
}
