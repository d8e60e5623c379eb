/*
 * Turns file rows into colour bands while tracking the highest maximum, and answers a stat by
 * scanning the bands in order.
 */
#include "tables/UserInfoStatColorTBL.h"

#include "tables/TableLoad.h"

const UserInfoStatColorData* UserInfoStatColorTBL::GetDataByStat(int stat) {
    // Bands may share an end: with 0 to 50 and then 50 to 99, stat 50 gets the earlier one.
    for (const UserInfoStatColorData& data : Inst().lstData)
        if (data.minStat <= stat && stat <= data.maxStat) return &data;
    return nullptr;
}

std::string UserInfoStatColorTBL::ToString() const {
    return engine::Format("UserInfoStatColorTBL({0})", static_cast<int>(lstData.size()));
}

void UserInfoStatColorTBL::Destroy() {
    lstData.clear();
    limitMaxStat_ = 0;
}

bool UserInfoStatColorTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        UserInfoStatColorData data;
        data.minStat = row.Int(0);
        data.maxStat = row.Int(1);
        // The float divisor keeps the fraction: 51 becomes 0.2, where integer division would give
        // 0.
        float r = row.Int(2) / 255.0f;
        float g = row.Int(3) / 255.0f;
        data.color = engine::Color(r, g, row.Int(4) / 255.0f, 1.0f);
        if (data.maxStat >= limitMaxStat_) limitMaxStat_ = data.maxStat;
        lstData.push_back(data);
    });
}
