/*
 * Builds a map of part rows keyed by the id in cell 0 and looks rows up by that id.
 */
#include "tables/DefinePartsItemTBL.h"

#include "tables/TableLoad.h"

bool DefinePartsItemTBL::GetData(int tid, const DefinePartsItemData*& row) {
    // Written on a miss too, so the caller's earlier pointer becomes null; a found row must not be
    // used after Destroy.
    row = Inst().dicData.Find(tid);
    return row != nullptr;
}

std::string DefinePartsItemTBL::ToString() const {
    return engine::Format("DefinePatsItemTBL({0})", static_cast<int>(dicData.Size()));
}

bool DefinePartsItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        DefinePartsItemData data;
        data.TID = row.Int(0);
        data.name = row.Text(1);
        data.type = row.Int(2);
        data.race = row.Int(3);
        data.resource = row.Text(4);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
