#pragma once
// ManagePowerGradeTBL: power bands to grade letters by power type, in file order (file
// "ManagePowerGrade").
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

ENGINE_ENUM(PowerGradeType, (All, 1), (Batter, 11), (Pitcher, 21))
ENGINE_ENUM(PowerGrade, (S_Plus, 1), (S, 2), (A_Plus, 3), (A, 4), (B_Plus, 5), (B, 6), (C_Plus, 7), (C, 8),
            (D_Plus, 9), (D, 10))

class PowerGradeData {
public:
    PowerGradeData() = default;
    PowerGradeData(int type, int min, int max, int grade) : type(type), min(min), max(max), grade(grade) {}

    bool IsGrade(int power) const { return min <= power && power <= max; }

    int type = 0;
    int min = 0;
    int max = 0;
    int grade = 0;
};

class ManagePowerGradeTBL : public Singleton<ManagePowerGradeTBL>, public ITable {
    friend class Singleton<ManagePowerGradeTBL>;

public:
    // The first row of that type and grade; none without a log line.
    static const PowerGradeData* GetData(PowerGradeType type, PowerGrade grade);
    // The grade of the first band of that type holding the power; D when none.
    static PowerGrade GetGrade(PowerGradeType type, int power);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ManagePowerGrade"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<PowerGradeData> lstData;

private:
    ManagePowerGradeTBL() = default;
};
