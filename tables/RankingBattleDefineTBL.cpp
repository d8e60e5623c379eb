/*
 * Keeps the constants in a fixed array where the cell position is the enum value, so enum order
 * and column order must change together.
 */
#include "tables/RankingBattleDefineTBL.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

int RankingBattleDefineTBL::GetData(E_RANKING_BATTLE_DEFINE index) {
    int i = static_cast<int>(index);
    // The enum's own Max (18) is rejected too, as are negative values cast from int.
    if (i < 0 || i >= 18) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return Inst().arr[static_cast<size_t>(i)];
}

std::string RankingBattleDefineTBL::ToString() const {
    return engine::Format("RankingBattleDefineTBL({0})", static_cast<int>(arr.size()));
}

bool RankingBattleDefineTBL::LoadData(const std::string& path, const std::string& file) {
    int lastCells = 0;
    bool opened = TableLoad::EachRow(path, file, [this, &lastCells](const TableRow& row) {
        for (int i = 0; i < 18; ++i) arr[static_cast<size_t>(i)] = row.Int(i);
        lastCells = row.Count();
    });
    if (!opened) return false;
    // Extra cells are only logged and the load still succeeds. The count is that of the last line
    // read.
    if (lastCells > 18)
        engine::Log::Error(engine::Format("RankingBattleDefineTBL ( textArray.Length({0}) > arr.Length({1}) )",
                                          lastCells, 18));
    return true;
}
