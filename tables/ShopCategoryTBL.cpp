/*
 * Keeps the shop categories twice, grouped by kind and as one flat list, with AddData filling
 * both. Lookups return pointers into these stores, which stay valid only until rows are added or
 * the table is destroyed.
 */
#include "tables/ShopCategoryTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const std::vector<ShopCategoryData>* ShopCategoryTBL::GetList(int kindTID) {
    const ShopCategoryTBL& table = Inst();
    if (const auto* list = table.dicData.Find(kindTID)) return list;
    engine::Log::Error(engine::Format("[TBL] {0} : Kind TID ({1}) is not exists!", table.ToString(), kindTID));
    return nullptr;
}

// An unknown kind logs two lines, the one from GetList and then the one here.
const ShopCategoryData* ShopCategoryTBL::GetFirstData(int kindTID) {
    const auto* list = GetList(kindTID);
    if (list && !list->empty()) return &list->front();
    engine::Log::Error(engine::Format("[TBL] {0} : First Category Data is not exists!", Inst().ToString()));
    return nullptr;
}

// Searches the map directly and not through GetList, so a missing kind and a missing category both
// give the same single log line.
const ShopCategoryData* ShopCategoryTBL::GetData(int kindTID, int categoryTID) {
    if (const auto* list = Inst().dicData.Find(kindTID))
        for (const ShopCategoryData& data : *list)
            if (data.TID == categoryTID) return &data;
    engine::Log::Error(
        engine::Format("[TBL] {0} : Category TID ({1}) is not exists!", Inst().ToString(), categoryTID));
    return nullptr;
}

// An empty table gives null without a log line.
const ShopCategoryData* ShopCategoryTBL::GetDefaultData() {
    const ShopCategoryTBL& table = Inst();
    return table.lst.empty() ? nullptr : &table.lst.front();
}

// Stores two separate copies, so a later change to one does not reach the other. A null is
// ignored.
void ShopCategoryTBL::AddData(const ShopCategoryData* data) {
    if (!data) return;
    dicData[data->kindTID].push_back(*data);
    lst.push_back(*data);
}

std::string ShopCategoryTBL::ToString() const {
    return engine::Format("ShopCategoryTBL({0})", static_cast<int>(dicData.Size()));
}

// Both stores, so a reload lists every category once.
void ShopCategoryTBL::Destroy() {
    dicData.Clear();
    lst.clear();
}

bool ShopCategoryTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ShopCategoryData data;
        data.TID = row.Int(0);
        data.kindTID = row.Int(1);
        data.name = row.Text(2);
        data.rescName = row.Text(3);
        data.isNotification = row.Int(4) > 0;
        AddData(&data);
    });
}
