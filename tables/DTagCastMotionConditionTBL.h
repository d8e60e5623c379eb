#pragma once
// DTagCastMotionConditionTBL: the tag conditions in file order, file "DTagCastMotionCondition":
// row number, motion parameter value (a DTagCastMotionInfo key), count N and N pairs of a
// TAG_CAST_CONDITION_TYPE and its parameter.
#include "common/Singleton.h"
#include "tables/ITable.h"
#include "tables/MotionConditionTypes.h"

#include <string>
#include <vector>

class TableRow;

class DTagCastMotionCondition {
public:
    int Index = 0;
    int Result = 0;
    int Count = 0;
    std::vector<Vark::Mechanism::TAG_CAST_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;

    static DTagCastMotionCondition Read(const TableRow& row);
};

class DTagCastMotionConditionTBL : public Singleton<DTagCastMotionConditionTBL>, public ITable {
    friend class Singleton<DTagCastMotionConditionTBL>;

public:
    static const std::vector<DTagCastMotionCondition>& GetData() { return Inst().lst; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DTagCastMotionCondition"); }
    void Destroy() override { lst.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<DTagCastMotionCondition> lst;

private:
    DTagCastMotionConditionTBL() = default;
};
