/*
 * Loads the steal rules and finds one by exact comparison of its key columns. Both lookups scan
 * the shared list from the front, so the earlier of two equal rows wins. The pointer they return
 * leads into that list and must not be used after Destroy.
 */
#include "tables/AIRunnerConditionTBL.h"

#include "engine/core/Format.h"
#include "tables/RowListLoader.h"

AIRunnerConditionData AIRunnerConditionData::Read(const TableRow& row) {
    AIRunnerConditionData data;
    data.runnerBase = row.Int(0);
    data.runnerSpeedMin = row.Int(1);
    data.runnerSpeedMax = row.Int(2);
    data.stealChance = row.Int(3);
    data.stealTryMin = row.Float(4);
    data.stealTryMax = row.Float(5);
    data.situationID = row.Int(6);
    return data;
}

// Ignores the situation: if rows for the same base and chance differ only in situationID, the one
// nearest the top of the file is returned. A stealChance of -1 is a value of its own here, not a
// wildcard.
const AIRunnerConditionData* AIRunnerConditionTBL::GetData(int runnerBase, int stealChance) {
    for (const AIRunnerConditionData& data : Inst().listData)
        if (data.runnerBase == runnerBase && data.stealChance == stealChance) return &data;
    return nullptr;
}

// situationID is matched literally too, with no fallback to a row of another situation, so callers
// must handle null.
const AIRunnerConditionData* AIRunnerConditionTBL::GetData(int runnerBase, int stealChance, int situationID) {
    for (const AIRunnerConditionData& data : Inst().listData)
        if (data.runnerBase == runnerBase && data.stealChance == stealChance && data.situationID == situationID)
            return &data;
    return nullptr;
}

std::string AIRunnerConditionTBL::ToString() const {
    return engine::Format("AIRunnerConditionTBL({0})", static_cast<int>(listData.size()));
}

bool AIRunnerConditionTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, listData);
}
