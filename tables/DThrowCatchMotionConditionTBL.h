#pragma once
// DThrowCatchMotionConditionTBL: the conditions of receiving a throw in file order, file
// "DThrowCatchMotionCondition": row number, motion parameter value (a DThrowCatchMotionInfo
// key), priority (smaller wins), count N and N pairs of a THROW_CATCH_CONDITION_TYPE and its
// parameter.
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/MotionConditionTypes.h"

#include <string>
#include <vector>

class TableRow;

class DThrowCatchMotionCondition {
public:
    int Index = 0;
    int Result = 0;
    int Priority = 0;
    int Count = 0;
    std::vector<Vark::Mechanism::THROW_CATCH_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;

    static DThrowCatchMotionCondition Read(const TableRow& row);
};

class DThrowCatchMotionConditionTBL : public Singleton<DThrowCatchMotionConditionTBL>, public ITable {
    friend class Singleton<DThrowCatchMotionConditionTBL>;

public:
    static const std::vector<DThrowCatchMotionCondition>& GetData() { return Inst().lst; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DThrowCatchMotionCondition"); }
    void Destroy() override { lst.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<DThrowCatchMotionCondition> lst;

private:
    DThrowCatchMotionConditionTBL() = default;
};
