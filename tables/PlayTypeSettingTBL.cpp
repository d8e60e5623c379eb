/*
 * Loads the play type rules into a map by TID, which owns the rows, and a list of pointers to
 * them. Lookup by TID asks the map, while lookup by rule type walks the list. Both views must be
 * filled and cleared together.
 */
#include "tables/PlayTypeSettingTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

// File numbers are not enum values, so a cast would be wrong: 1 would turn into Inning4 instead of
// Inning1.
PlayRuleType PlayTypeSettingTBL::ConvertPlayType(int playType) {
    switch (playType) {
    case 0: return PlayRuleType::TieBreaking;
    case 1: return PlayRuleType::Inning1;
    case 4: return PlayRuleType::Inning4;
    case 9: return PlayRuleType::Inning9;
    default: return PlayRuleType::Max;
    }
}

const PlayTypeSettingData* PlayTypeSettingTBL::GetData(int TID) {
    PlayTypeSettingTBL& table = Inst();
    if (const PlayTypeSettingData* data = table.dicData.Find(TID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : PlayTypeSetting({1}) is not exists!", table.ToString(), TID));
    return nullptr;
}

const PlayTypeSettingData* PlayTypeSettingTBL::GetData(PlayRuleType type) {
    PlayTypeSettingTBL& table = Inst();
    // Linear search in file order, so if two rows share a rule type, the later one is reachable by
    // TID but not here. Asking for Max finds the first row with an unknown play type number, if
    // there is one.
    for (const PlayTypeSettingData* data : table.listData)
        if (data->playRuleType == type) return data;
    engine::Log::Error(
        engine::Format("[TBL] {0} : PlayTypeSetting({1}) is not exists!", table.ToString(), engine::EnumName(type)));
    return nullptr;
}

std::string PlayTypeSettingTBL::ToString() const {
    return engine::Format("PlayTypeSettingTBL({0})", static_cast<int>(dicData.Size()));
}

void PlayTypeSettingTBL::Destroy() {
    // The pointers go before the rows they point to, so the list never holds dangling entries.
    listData.clear();
    dicData.Clear();
}

bool PlayTypeSettingTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayTypeSettingData data;
        data.TID = row.Int(0);
        data.playRuleType = ConvertPlayType(row.Int(1));
        data.startInning = row.Int(2);
        data.endInning = row.Int(3);
        data.minPitchCount = row.Int(4);
        data.maxPitchCount = row.Int(5);
        // The list takes the address of the element AddUnique returns, not of the local data,
        // which dies with this call. This needs a map that doesn't move its elements when later
        // rows are added.
        listData.push_back(&TableLoad::AddUnique(dicData, data.TID, data, row, [&data] {
            return engine::Format("TID {0} is already there", data.TID);
        }));
    });
}
