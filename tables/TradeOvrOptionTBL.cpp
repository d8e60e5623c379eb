/*
 * Turns an overall rating into a release factor by searching rating bands in file order.
 */
#include "tables/TradeOvrOptionTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

float TradeOvrOptionTBL::GetOvrWeightByOvr(int playerOvr) {
    const TradeOvrOptionTBL& table = Inst();
    // With bands 70 to 79 and 80 to 89, a rating of 79 takes the first and 80 the second, while 90
    // is logged and gives 0. Where bands overlap, the earlier row wins, so row order matters.
    for (const TradeOvrOptionData& data : table.lstData)
        if (data.ovrMin <= playerOvr && playerOvr <= data.ovrMax) return data.ovrWeight;
    engine::Log::Error(engine::Format("[TBL] {0} :  PlayerOvr({1}) is not exists!", table.ToString(), playerOvr));
    return 0.0f;
}

std::string TradeOvrOptionTBL::ToString() const {
    return engine::Format("TradeOvrOptionTBL({0})", static_cast<int>(lstData.size()));
}

bool TradeOvrOptionTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TradeOvrOptionData data;
        data.ovrMin = row.Int(0);
        data.ovrMax = row.Int(1);
        data.ovrWeight = row.Float(2);
        lstData.push_back(data);
    });
}
