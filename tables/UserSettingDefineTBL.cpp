/*
 * Keeps the settings as a plain list in which a value's line position is its index, and checks the
 * line count once all rows are read.
 */
#include "tables/UserSettingDefineTBL.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

int UserSettingDefineTBL::GetData(UserSettingDefineData index) {
    const UserSettingDefineTBL& table = Inst();
    int i = static_cast<int>(index);
    // A negative index throws, while one past the end is logged and answers 0.
    if (i < 0) throw engine::IndexOutOfRangeException("Index was out of range.");
    if (i < static_cast<int>(table.data.size())) return table.data[static_cast<size_t>(i)];
    engine::Log::Error(engine::Format("[TBL] {0} : rule({1}) find failed!", table.ToString(), index));
    return 0;
}

std::string UserSettingDefineTBL::ToString() const {
    return engine::Format("UserSettingDefineTBL({0})", static_cast<int>(data.size()));
}

bool UserSettingDefineTBL::LoadData(const std::string& path, const std::string& file) {
    bool opened = TableLoad::EachRow(path, file, [this](const TableRow& row) { data.push_back(row.Int(0)); });
    if (!opened) return false;
    // A missing line would shift every later setting, so a wrong count drops all values.
    if (data.size() != static_cast<size_t>(UserSettingDefineData::Max)) {
        data.clear();
        return false;
    }
    return true;
}
