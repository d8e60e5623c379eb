/*
 * Maps a game mode to the id of its rule set, read from two columns per row.
 */
#include "tables/PlaySettingDefineTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

int PlaySettingDefineTBL::GetPlaySettingType(GameMode mode) const {
    if (const int* tid = dic.Find(mode)) return *tid;
    engine::Log::Warning(engine::Format("[Warning] Not contained Key. Mode : {0}", engine::EnumName(mode)));
    // A caller can't tell this 0 from a stored id of 0; the warning alone marks the miss.
    return 0;
}

std::string PlaySettingDefineTBL::ToString() const {
    return engine::Format("PlaySettingDefineTBL({0})", static_cast<int>(dic.Size()));
}

bool PlaySettingDefineTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        GameMode mode = row.Enum<GameMode>(0);
        int tid = row.Int(1);
        // The lambda builds the message for a repeated mode; it holds its own copy of mode, so it
        // doesn't depend on the local variable.
        TableLoad::AddUnique(dic, mode, tid, row, [mode] {
            return engine::Format("game mode {0} is already there", engine::EnumName(mode));
        });
    });
}
