/*
 * Loads the card sprites and looks a row up by its title column.
 */
#include "tables/PlayerCardResouceTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerCardResouceData* PlayerCardResouceTBL::GetData(int cardKindTID) {
    const PlayerCardResouceTBL& table = Inst();
    // The argument is matched against cardTitleID, not cardKindID. A row with 3 in column 0 and 7
    // in column 1 is found with 7, not with 3.
    if (const PlayerCardResouceData* data = table.dicData.Find(cardKindTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : cardKindTID ({1}) is not exists!", table.ToString(), cardKindTID));
    return nullptr;
}

std::string PlayerCardResouceTBL::ToString() const {
    return engine::Format("PlayerCardResouceTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerCardResouceTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerCardResouceData data;
        data.cardKindID = row.Int(0);
        data.cardTitleID = row.Int(1);
        data.cardBG_Large = row.Text(2);
        data.cardBG_Small = row.Text(3);
        data.cardKindIcon = row.Text(4);
        // Column 1 is the key, so two rows may share a cardKindID but not a cardTitleID.
        TableLoad::AddUnique(dicData, data.cardTitleID, std::move(data), row);
    });
}
