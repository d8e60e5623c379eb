#pragma once
// PlayerDefinePitchGradeTBL: grade bands of a pitch's stat (file "PlayerDefinePitchGrade"), by
// id and searched by value in file order.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PlayerDefinePitchGradeData {
public:
    int tID = 0;
    int statMin = 0;
    int statMax = 0;
    int gradeStringID = 0;
    int gradeColorID = 0;
};

class PlayerDefinePitchGradeTBL : public Singleton<PlayerDefinePitchGradeTBL>, public ITable {
    friend class Singleton<PlayerDefinePitchGradeTBL>;

public:
    // Miss: "[TBL] {0} : id({1}) is not exists!".
    static const PlayerDefinePitchGradeData* GetData(int tID);
    // The first band in file order with statMin <= value <= statMax; none without a log line.
    static const PlayerDefinePitchGradeData* GetDataByValue(int value);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefinePitchGrade"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerDefinePitchGradeData> dicData;

private:
    PlayerDefinePitchGradeTBL() = default;
};
