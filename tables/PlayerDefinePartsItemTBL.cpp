/*
 * Splits each wide row into a part record with three option blocks, read by ReadOption, and moves
 * the record into a map that GetData searches by part id.
 */
#include "tables/PlayerDefinePartsItemTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

namespace {

// Cells are taken in sequence through c, so these lines must stay in column order, and adding or
// dropping one also changes the block length of 14 in LoadData.
PartsItemOption ReadOption(const TableRow& row, int first) {
    PartsItemOption option;
    int c = first;
    option.eOption = row.Int(c++);
    option.nMaterialCount = row.Int(c++);
    option.szMaterial1 = row.Text(c++);
    option.szNormal1 = row.Text(c++);
    option.szCube1 = row.Text(c++);
    option.szTexture1Path = row.Text(c++);
    option.szTexture1 = row.Text(c++);
    option.nColor1 = row.Int(c++);
    option.szMaterial2 = row.Text(c++);
    option.szNormal2 = row.Text(c++);
    option.szCube2 = row.Text(c++);
    option.szTexture2Path = row.Text(c++);
    option.szTexture2 = row.Text(c++);
    option.nColor2 = row.Int(c++);
    return option;
}

} // namespace

const PartsItemData_old* PlayerDefinePartsItemTBL::GetData(int nPartsID) {
    const PlayerDefinePartsItemTBL& table = Inst();
    if (const PartsItemData_old* data = table.dicData.Find(nPartsID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : PartsID({1}) is not exists!", table.ToString(), nPartsID));
    return nullptr;
}

std::string PlayerDefinePartsItemTBL::ToString() const {
    return engine::Format("PlayerDefinePartsItemTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefinePartsItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PartsItemData_old data;
        data.nPartsTID = row.Int(0);
        data.szName = row.Text(1);
        data.eType = row.Int(2);
        data.nSex = row.Int(3);
        data.szMesh = row.Text(4);
        // The blocks start at cells 5, 19 and 33; the last one ends at 33 + 13 = 46, the final
        // column of the file.
        for (int k = 0; k < 3; ++k) data.option[static_cast<size_t>(k)] = ReadOption(row, 5 + 14 * k);
        TableLoad::AddUnique(dicData, data.nPartsTID, std::move(data), row);
    });
}
