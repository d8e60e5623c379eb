#pragma once
// ConditionCommonDefineTBL: the common condition rules, one int (file "ConditionCommonDefine",
// first line only, cell k = rule k). Not registered: in a running game every rule stays 0.
// Destroy keeps the values.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <array>
#include <string>

ENGINE_ENUM(ConditionCommonDefineData, (NeedUp, 0), (Max, 1))

class ConditionCommonDefineTBL : public Singleton<ConditionCommonDefineTBL>, public ITable {
    friend class Singleton<ConditionCommonDefineTBL>;

public:
    // Outside the array: "[TBL] {0} : rule({1}) find failed!" and 0.
    static int GetData(ConditionCommonDefineData ruleValue);
    // True when the index is inside the array.
    bool AddData(int index, int value);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ConditionCommonDefine"); }
    void Destroy() override {}
    bool LoadData(const std::string& path, const std::string& file);

    std::array<int, static_cast<size_t>(ConditionCommonDefineData::Max)> data{};

private:
    ConditionCommonDefineTBL() = default;
};
