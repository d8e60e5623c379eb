#pragma once
// DThrowMotionConditionTBL: the throw conditions in file order, file "DThrowMotionCondition":
// row number, motion parameter value (a DThrowMotionInfo key), the value of its two-step
// variant, count N and N pairs of a THROW_CONDITION_TYPE and its parameter. Destroy empties the
// list, so a reload never doubles the rows.
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/MotionConditionTypes.h"

#include <string>
#include <vector>

class TableRow;

class DThrowCondition {
public:
    int Index = 0;
    int Result = 0;
    int DoubleStepID = 0;
    int Count = 0;
    std::vector<Vark::Mechanism::THROW_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;

    static DThrowCondition Read(const TableRow& row);
};

class DThrowMotionConditionTBL : public Singleton<DThrowMotionConditionTBL>, public ITable {
    friend class Singleton<DThrowMotionConditionTBL>;

public:
    static const std::vector<DThrowCondition>& GetData() { return Inst().lst; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DThrowMotionCondition"); }
    void Destroy() override { lst.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<DThrowCondition> lst;

private:
    DThrowMotionConditionTBL() = default;
};
