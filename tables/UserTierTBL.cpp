/*
 * Loads the tiers and turns their spans into running upper bounds, which the lookups by points
 * then compare against. IndexOf does the search for both GetData by points and GetPrevData, so the
 * two agree on which row holds a value. Rows must stand in ascending order, since each lower bound
 * is taken from the row before.
 */
#include "tables/UserTierTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

std::string UserTierData::ToString() const {
    std::string text = "[UserTierData]\n";
    text += engine::Format("userTierGrade : {0}, userTierLevel : {1}\n", userTierGrade, userTierLevel);
    text += engine::Format("strUID : {0}, iconName : {1}\n", strUID, iconName);
    text += engine::Format("pointRequiredForNextTier : {0}\n", pointRequiredForNextTier);
    text += engine::Format("pointRequiredForTier : {0}\n", pointRequiredForTier);
    text += engine::Format("maxPlayerGrade : {0}\n", maxPlayerGrade);
    text += engine::Format("openContentUID : {0}\n", openContentUID);
    text += engine::Format("maxPlayerRankRange : {0}\n", maxPlayerRankRange);
    for (const RewardItem& reward : rewardItems)
        text += engine::Format("itemUID : {0}, itemQt : {1}\n", reward.itemUID, reward.itemQt);
    return text;
}

int UserTierTBL::IndexOf(int64_t points) {
    const std::vector<UserTierData>& rows = Inst().lst;
    int64_t lower = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // With spans 100 and 200 the bounds are 100 and 300: 99 points give row 0, 100 give row 1
        // and 300 give -1. A row with span 0 has an empty range and is never hit.
        if (lower <= points && points < rows[i].pointRequiredForNextTier) return static_cast<int>(i);
        lower = rows[i].pointRequiredForNextTier;
    }
    return -1;
}

const UserTierData* UserTierTBL::GetData(int64_t points) {
    int index = IndexOf(points);
    return index < 0 ? nullptr : &Inst().lst[static_cast<size_t>(index)];
}

const UserTierData* UserTierTBL::Find(int grade, int level) {
    for (const UserTierData& data : Inst().lst)
        if (data.userTierGrade == grade && data.userTierLevel == level) return &data;
    return nullptr;
}

const UserTierData* UserTierTBL::GetPrevData(int64_t points) {
    int index = IndexOf(points);
    // Below 1 covers both -1 (no row) and 0 (no earlier row).
    return index < 1 ? nullptr : &Inst().lst[static_cast<size_t>(index - 1)];
}

bool UserTierTBL::LoadData(const std::string& path, const std::string& file) {
    int64_t sum = 0;
    try {
        return TableLoad::EachRow(path, file, [this, &sum](const TableRow& row) {
            (void)row.Int(0); // must parse; not kept
            UserTierData data;
            data.userTierGrade = row.Int(1);
            data.userTierLevel = row.Int(2);
            data.strUID = row.Int(3);
            data.iconName = row.Text(4);
            data.pointNeedNextTier = row.Long(5);
            data.maxPlayerGrade = row.Int(6);
            data.openContentUID = row.Int(7);
            // Added before the bound is stored, so the row's own span counts in it.
            sum += data.pointNeedNextTier;
            for (int k = 0; k < 3; ++k) {
                UserTierData::RewardItem reward;
                // The three pairs take cells 8 and 9, 10 and 11, 12 and 13; cell 14 follows them.
                reward.itemUID = row.Int(8 + 2 * k);
                reward.itemQt = row.Int(9 + 2 * k);
                data.rewardItems.push_back(reward);
            }
            // Taken from the file as it stands; IndexOf does not use it.
            data.pointRequiredForTier = row.Long(14);
            data.maxPlayerRankRange = row.Int(15);
            data.pointRequiredForNextTier = sum;
            lst.push_back(std::move(data));
        });
    } catch (const TableException& failure) {
        // Logged here, then passed on, so the caller still sees the failure.
        engine::Log::Exception(failure);
        throw;
    }
}
