#pragma once
// AchievementsTBL: ranking-point achievements in ascending order of their points (file
// "AchievementsTBL"). Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class AchievementsData {
public:
    bool IsAchieved(int rankingPoint) const { return rankingPoint >= this->rankingPoint; }
    std::string ToString() const;

    int uid = 0;
    int rankingPoint = 0;
    int itemUID = 0;
    int itemQt = 0;
};

class AchievementsTBL : public Singleton<AchievementsTBL>, public ITable {
    friend class Singleton<AchievementsTBL>;

public:
    // The row before the first one needing more points; none when the first already does.
    static const AchievementsData* Find(int rankingPoint);
    // Every achieved row, in file order.
    static std::vector<const AchievementsData*> FindAll(int rankingPoint);

    std::string ToString() const override { return "AchievementsTBL"; }
    bool Initialize() override { return LoadData("TBL", "AchievementsTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<AchievementsData> lstData;

private:
    AchievementsTBL() = default;
};
