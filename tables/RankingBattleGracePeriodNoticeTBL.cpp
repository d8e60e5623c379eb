/*
 * Reads three cells per line into a row and appends it to the table's list.
 */
#include "tables/RankingBattleGracePeriodNoticeTBL.h"

#include "tables/TableLoad.h"

std::string RankingBattleGracePeriodNoticeTBL::ToString() const {
    return engine::Format("RankingBattleGracePeriodNoticeTBL({0})", static_cast<int>(lstData.size()));
}

// Returns false when the file does not open; an empty file that opens simply adds no rows.
bool RankingBattleGracePeriodNoticeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankingBattleGracePeriodNoticeData data;
        data.remainTime = row.Int(0);
        data.stringID = row.Int(1);
        data.noticeTime = row.Int(2);
        lstData.push_back(data);
    });
}
