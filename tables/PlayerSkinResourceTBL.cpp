/*
 * Maps a skin id to its resource text, read from the first two columns of each row. LoadData must
 * have run before GetData can find anything; until then a lookup ends in the error line and null.
 */
#include "tables/PlayerSkinResourceTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerSkinResourceData* PlayerSkinResourceTBL::GetData(int tid) {
    const PlayerSkinResourceTBL& table = Inst();
    if (const PlayerSkinResourceData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : PlayerSkinResource({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

// The row count in this text also appears in the miss message, which shows whether the table was
// filled at all.
std::string PlayerSkinResourceTBL::ToString() const {
    return engine::Format("PlayerSkinResourceTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerSkinResourceTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerSkinResourceData data;
        data.skinID = row.Int(0);
        data.resource = row.Text(1);
        TableLoad::AddUnique(dicData, data.skinID, std::move(data), row);
    });
}
