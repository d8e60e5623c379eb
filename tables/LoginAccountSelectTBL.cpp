/*
 * Turns the rows of the sign-in table into a list and finds a choice by walking that list from the
 * front. LoadData only appends, so Destroy has to come before a second load.
 */
#include "tables/LoginAccountSelectTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const LoginAccountSelectData* LoginAccountSelectTBL::GetData(int tid) {
    const LoginAccountSelectTBL& table = Inst();
    for (const LoginAccountSelectData& data : table.datas)
        if (data.TID == tid) return &data;
    engine::Log::Error(engine::Format("[TBL] {0} : TID({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::string LoginAccountSelectTBL::ToString() const {
    return engine::Format("LoginAccountSelectTBL({0})", static_cast<int>(datas.size()));
}

bool LoginAccountSelectTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        LoginAccountSelectData data;
        data.TID = row.Int(0);
        data.iconRescName = row.Text(1);
        data.buttonName = row.Text(2);
        data.isActive = row.Int(3) > 0;
        data.isAlertActive = row.Int(4) > 0;
        // Appending can move the rows in memory, so a pointer from GetData holds only while the
        // list stays unchanged.
        datas.push_back(std::move(data));
    });
}
