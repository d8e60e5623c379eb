/*
 * Loads the record values of each card as floats and looks the row up by card id.
 */
#include "tables/PlayerBaseRecordTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerBaseRecordData* PlayerBaseRecordTBL::GetData(int cardTID) {
    const PlayerBaseRecordTBL& table = Inst();
    if (const PlayerBaseRecordData* data = table.dicData.Find(cardTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : cardTID ({1}) is not exists!", table.ToString(), cardTID));
    return nullptr;
}

std::string PlayerBaseRecordTBL::ToString() const {
    return engine::Format("PlayerBaseRecordTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerBaseRecordTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerBaseRecordData data;
        data.cardTID = row.Int(0);
        // Column 1 + i fills index i, so ERA (10) comes from column 11. The count 20 equals
        // PlayerBaseRecord::Max; a new record value means changing the enum, the array, this loop
        // and the file together.
        for (int i = 0; i < 20; ++i) data.baseRecord[static_cast<size_t>(i)] = row.Float(1 + i);
        // Logs the repeated card id, and has to run before AddUnique, while Contains still speaks
        // of earlier rows.
        if (dicData.Contains(data.cardTID)) engine::Log::Info(engine::Format("{0} 키 중복!", data.cardTID));
        TableLoad::AddUnique(dicData, data.cardTID, std::move(data), row);
    });
}
