#pragma once
// BasicModeMatchingTBL: the opponent tier a user tier meets in the basic mode, in file order
// (file "BasicModeMatchingTBL").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class BasicModeMatchingData {
public:
    std::string ToString() const;

    int userTierGrade = 0;
    int userTierLevel = 0;
    int opponentTierGrade = 0;
    int opponentTierLevel = 0;
};

class BasicModeMatchingTBL : public Singleton<BasicModeMatchingTBL>, public ITable {
    friend class Singleton<BasicModeMatchingTBL>;

public:
    // The first row of that grade and level; none when there is none.
    const BasicModeMatchingData* Find(int userTierGrade, int userTierLevel) const;

    std::string ToString() const override { return "BasicModeMatchingTBL"; }
    bool Initialize() override { return LoadData("TBL", "BasicModeMatchingTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<BasicModeMatchingData> lstData;

private:
    BasicModeMatchingTBL() = default;
};
