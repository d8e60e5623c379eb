/*
 * Appends one entry per table row to lstData in file order and answers lookups with a linear scan
 * over it. LoadData does not clear the list first, so rows of an earlier load stay in front and
 * win in Find unless Destroy runs in between.
 */
#include "tables/BasicModeMatchingTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

std::string BasicModeMatchingData::ToString() const {
    return "[BasicModeMatchingData]\n" +
           engine::Format("userTierGrade : {0}, userTierLevel : {1}, opponentTierGrade : {2}, opponentTierLevel : {3}",
                          userTierGrade, userTierLevel, opponentTierGrade, opponentTierLevel);
}

const BasicModeMatchingData* BasicModeMatchingTBL::Find(int userTierGrade, int userTierLevel) const {
    for (const BasicModeMatchingData& data : lstData)
        if (data.userTierGrade == userTierGrade && data.userTierLevel == userTierLevel) return &data;
    return nullptr;
}

bool BasicModeMatchingTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            BasicModeMatchingData data;
            data.userTierGrade = row.Int(0);
            data.userTierLevel = row.Int(1);
            data.opponentTierGrade = row.Int(2);
            data.opponentTierLevel = row.Int(3);
            lstData.push_back(data);
        });
    } catch (const TableException& failure) {
        // The failure is logged and passed on, so the caller gets an exception and not false; rows
        // appended before it stay in lstData.
        engine::Log::Exception(failure);
        throw;
    }
}
