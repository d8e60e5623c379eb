#pragma once
// UserInfoStatColorTBL: the colour bands of the roster stat bars, in file order (file
// "UserInfoStatColorTBL": min, max, red, green, blue 0 to 255), and the bars' full scale, the
// highest maximum of the file.
#include "common/Singleton.h"
#include "engine/core/Color.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class UserInfoStatColorData {
public:
    int minStat = 0;
    int maxStat = 0;
    engine::Color color;
};

class UserInfoStatColorTBL : public Singleton<UserInfoStatColorTBL>, public ITable {
    friend class Singleton<UserInfoStatColorTBL>;

public:
    // The first band holding the stat (both ends inclusive); none when no band does.
    static const UserInfoStatColorData* GetDataByStat(int stat);
    static int limitMaxStat() { return Inst().limitMaxStat_; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "UserInfoStatColorTBL"); }
    // Drops the bands and the scale, so a reloaded file sets the scale anew.
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<UserInfoStatColorData> lstData;

private:
    UserInfoStatColorTBL() = default;

    int limitMaxStat_ = 0;
};
