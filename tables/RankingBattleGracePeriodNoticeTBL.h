/*
 * Keeps the notice rows in a singleton's public list, which Initialize fills and Destroy empties;
 * with no lookup method, readers scan lstData directly.
 */
#pragma once
// RankingBattleGracePeriodNoticeTBL: grace-period notices,
// in file order (file "RankingBattleGracePeriodNotice").
// Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RankingBattleGracePeriodNoticeData {
public:
    int remainTime = 0;
    int stringID = 0;
    int noticeTime = 0;
};

class RankingBattleGracePeriodNoticeTBL : public Singleton<RankingBattleGracePeriodNoticeTBL>, public ITable {
    friend class Singleton<RankingBattleGracePeriodNoticeTBL>;

public:
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleGracePeriodNotice"); }
    void Destroy() override { lstData.clear(); }
    // Adds to the rows already held: loading a 3-line file twice without Destroy in between leaves
    // 6 rows.
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattleGracePeriodNoticeData> lstData;

private:
    RankingBattleGracePeriodNoticeTBL() = default;
};
