#pragma once
// PlayerDefinePositionGradeTBL: grade bands of position values and pitch averages, in file order
// (file "PlayerDefinePositionGrade"). A row whose tID is at least maxCount is the top grade.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class PlayerDefinePositionGradeData {
public:
    int tID = 0;
    int minValue = 0;
    int maxValue = 0;
    std::string gradeName;
    int gradeColorID = 0;
    int pitcherMainColorID = 0;
    int pitcherOtherColorID = 0;
    int batterMainColorID = 0;
    int batterOtherColorID = 0;
};

class PlayerDefinePositionGradeTBL : public Singleton<PlayerDefinePositionGradeTBL>, public ITable {
    friend class Singleton<PlayerDefinePositionGradeTBL>;

public:
    // The first band in file order with minValue <= value <= maxValue; none, the empty text and 0
    // without a log line when no band holds it.
    static const PlayerDefinePositionGradeData* GetData(int value);
    static std::string GetGradeName(int value);
    static int GetGradeColorID(int value);
    static int maxCount() { return static_cast<int>(Inst().lstData.size()); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefinePositionGrade"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<PlayerDefinePositionGradeData> lstData;

private:
    PlayerDefinePositionGradeTBL() = default;
};
