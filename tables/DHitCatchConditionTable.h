#pragma once
// DHitCatchConditionTable: the shared shape of the thirteen batted-ball catch condition tables,
// one per catch situation: rows in file order (duplicates kept) of row number, motion parameter
// value (a DHitCatchMotionInfo key), count N and N pairs of a HIT_CATCH_CONDITION_TYPE and its
// parameter. Destroy empties the list, so a reload never doubles the rows.
#include "tables/ITable.h"
#include "tables/MotionConditionTypes.h"

#include <string>
#include <vector>

class TableRow;

class DHitCatchCondition {
public:
    int Index = 0;
    int Result = 0;
    int Count = 0;
    std::vector<Vark::Mechanism::HIT_CATCH_CONDITION_TYPE> ConditionType;
    std::vector<int> ConditionParam;

    static DHitCatchCondition Read(const TableRow& row);
};

class DHitCatchConditionTable : public ITable {
public:
    // "<file name>(<rows>)".
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", fileName_); }
    void Destroy() override { lst.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<DHitCatchCondition> lst;

protected:
    explicit DHitCatchConditionTable(std::string fileName) : fileName_(std::move(fileName)) {}

private:
    std::string fileName_;
};
