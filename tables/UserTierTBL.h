#pragma once
// UserTierTBL: the user tiers from the lowest to the highest (file "UserTierTBL", 16 cells). A
// tier spans pointNeedNextTier points; its upper bound, pointRequiredForNextTier, is the sum of
// the spans of that row and every earlier one.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class UserTierData {
public:
    class RewardItem {
    public:
        int itemUID = 0;
        int itemQt = 0;
    };

    // A debug text of several lines.
    std::string ToString() const;

    int userTierGrade = 0;
    int userTierLevel = 0;
    int strUID = 0;
    std::string iconName;
    int64_t pointNeedNextTier = 0;
    int64_t pointRequiredForTier = 0;
    int64_t pointRequiredForNextTier = 0;
    int maxPlayerGrade = 0;
    int openContentUID = 0;
    int maxPlayerRankRange = 0;
    std::vector<RewardItem> rewardItems;
};

class UserTierTBL : public Singleton<UserTierTBL>, public ITable {
    friend class Singleton<UserTierTBL>;

public:
    // The tier whose range [previous bound, pointRequiredForNextTier) holds the points; none when
    // no row does (negative points, or at or above the last bound).
    static const UserTierData* GetData(int64_t points);
    static const UserTierData* GetData(int grade, int level) { return Find(grade, level); }
    static const UserTierData* Find(int grade, int level);
    // The row before the one holding the points; none for the first row or when none holds them.
    static const UserTierData* GetPrevData(int64_t points);
    static const std::vector<UserTierData>& GetList() { return Inst().lst; }

    std::string ToString() const override { return "UserTierTBL"; }
    bool Initialize() override { return LoadData("TBL", "UserTierTBL"); }
    void Destroy() override { lst.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<UserTierData> lst;

private:
    UserTierTBL() = default;
    // The index of the row holding the points; -1 when none.
    static int IndexOf(int64_t points);
};
