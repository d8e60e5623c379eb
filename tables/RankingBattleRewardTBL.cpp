/*
 * Loads rank rewards and answers three queries by scanning the list: one row by rank, or all rows
 * of an event with or without a tier grade. Results are pointers into lstData, valid only until
 * the table is loaded again or destroyed.
 */
#include "tables/RankingBattleRewardTBL.h"

#include "tables/TableLoad.h"

// Needed because a loaded row holds five reward slots, used or not; the size of lstReward does not
// tell how many are real.
int RankingBattleRewardData::validRewardCount() const {
    int count = 0;
    for (const RewardData& reward : lstReward)
        if (reward.rewardID > 0) ++count;
    return count;
}

const RankingBattleRewardData* RankingBattleRewardTBL::GetDataByRanking(int eventID, int rank) {
    // Both range ends are inclusive. If ranges 1-10 and 10-20 share rank 10, the earlier row wins.
    for (const RankingBattleRewardData& data : Inst().lstData)
        if (data.eventID == eventID && data.rankMin <= rank && rank <= data.rankMax) return &data;
    return nullptr;
}

std::vector<const RankingBattleRewardData*> RankingBattleRewardTBL::GetDataListByUserTierGrade(int eventID,
                                                                                              int userTierGrade) {
    std::vector<const RankingBattleRewardData*> list;
    for (const RankingBattleRewardData& data : Inst().lstData)
        if (data.eventID == eventID && data.userTierGrade == userTierGrade) list.push_back(&data);
    return list;
}

// The argument is compared with eventID; no match gives an empty list.
std::vector<const RankingBattleRewardData*> RankingBattleRewardTBL::GetDataListBySeasonNo(int eventID) {
    std::vector<const RankingBattleRewardData*> list;
    for (const RankingBattleRewardData& data : Inst().lstData)
        if (data.eventID == eventID) list.push_back(&data);
    return list;
}

std::string RankingBattleRewardTBL::ToString() const {
    return engine::Format("RankingBattleRewardTBL({0})", static_cast<int>(lstData.size()));
}

bool RankingBattleRewardTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankingBattleRewardData data;
        data.eventID = row.Int(0);
        data.userTierGrade = row.Int(1);
        data.rankMin = row.Int(2);
        data.rankMax = row.Int(3);
        for (int k = 0; k < 5; ++k) {
            RankingBattleRewardData::RewardData reward;
            // Slot k starts at cell 4 + 3k: slot 0 uses cells 4 to 6, slot 4 cells 16 to 18.
            reward.rewardType = row.Byte(4 + 3 * k);
            reward.rewardID = row.Int(5 + 3 * k);
            reward.rewardCount = row.Int(6 + 3 * k);
            data.lstReward.push_back(reward);
        }
        lstData.push_back(std::move(data));
    });
}
