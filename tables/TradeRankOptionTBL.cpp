/*
 * Turns a card rank into a release factor by searching the rows in file order.
 */
#include "tables/TradeRankOptionTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

float TradeRankOptionTBL::GetOvrWeightByRank(int cardRank) {
    const TradeRankOptionTBL& table = Inst();
    for (const TradeRankOptionData& data : table.lstData)
        if (data.cardRank == cardRank) return data.ovrWeight;
    engine::Log::Error(engine::Format("[TBL] {0} :  cardRank({1}) ) is not exists!", table.ToString(), cardRank));
    // A row may itself hold the factor 0, so the log line is what tells a missing rank from such a
    // row.
    return 0.0f;
}

std::string TradeRankOptionTBL::ToString() const {
    return engine::Format("TradeRankOptionTBL({0})", static_cast<int>(lstData.size()));
}

bool TradeRankOptionTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TradeRankOptionData data;
        data.cardRank = row.Int(0);
        data.ovrWeight = row.Float(1);
        lstData.push_back(data);
    });
}
