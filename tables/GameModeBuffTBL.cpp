/*
 * Keeps the buff rows in a vector in load order and searches it linearly by mode, or by id and
 * mode together. The pointers from GetList and Find point into that vector, so a further load,
 * which may reallocate it, or Destroy makes them invalid.
 */
#include "tables/GameModeBuffTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

int GameModeBuffData::GetStat(PlayerStat stat) const {
    int index = static_cast<int>(stat);
    if (index >= 0 && index < static_cast<int>(stats.size())) return stats[static_cast<size_t>(index)];
    engine::Log::Error("[BasicModeBuffData] stats Index out of range.");
    return 0;
}

std::string GameModeBuffData::ToString() const {
    std::string text = "[BasicModeBuffData]\n";
    text += engine::Format("tid : {0}, gameMode : {1}, strTID : {2}, type : {3}\n", tid, gameMode, strTID, type);
    text += engine::Format("costType : {0}, costValue : {1}\n", costType, costValue);
    text += engine::Format("position : {0}, minBattingOrder : {1}, maxBattingOrder : {2}\n", position,
                           minBattingOrder, maxBattingOrder);
    for (int value : stats) text += std::to_string(value);
    text += "\n" + engine::Format("iconName : {0}", iconName);
    return text;
}

std::vector<const GameModeBuffData*> GameModeBuffTBL::GetList(Match::E_GAME_MODE gameMode) const {
    std::vector<const GameModeBuffData*> list;
    for (const GameModeBuffData& data : lstData)
        if (data.gameMode == gameMode) list.push_back(&data);
    return list;
}

const GameModeBuffData* GameModeBuffTBL::Find(int tid, Match::E_GAME_MODE gameMode) const {
    // Both fields must match, so one id may appear under several modes; of two rows equal in both,
    // the earlier wins.
    for (const GameModeBuffData& data : lstData)
        if (data.tid == tid && data.gameMode == gameMode) return &data;
    return nullptr;
}

bool GameModeBuffTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            GameModeBuffData data;
            data.tid = row.Int(0);
            data.gameMode = row.Enum<Match::E_GAME_MODE>(1);
            data.strTID = row.Int(2);
            data.type = row.Byte(3);
            data.costType = row.Byte(4);
            data.costValue = row.Long(5);
            data.position = row.Enum<Buff_Position>(6);
            data.minBattingOrder = row.Int(7);
            data.maxBattingOrder = row.Int(8);
            // The ten stats fill cells 9 to 18, i = 0 reading 9 and i = 9 reading 18, which leaves
            // 19 for the icon.
            for (int i = 0; i < 10; ++i) data.stats[static_cast<size_t>(i)] = row.Int(9 + i);
            data.iconName = row.Text(19);
            // Appended with no duplicate check and no clearing first, so loading again without
            // Destroy adds to the rows already held.
            lstData.push_back(std::move(data));
        });
    } catch (const TableException& failure) {
        engine::Log::Exception(failure);
        // Rethrown, so a bad row reaches the caller as an exception and not as false; rows read
        // before it stay in the list.
        throw;
    }
}
