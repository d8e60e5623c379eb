/*
 * Reads sound rows into a hash map under one integer key made of group and play type, then finds
 * them by building the same key again. Both Load overloads only differ in how the reader is opened
 * and share LoadData. Rows add to what the map already holds, so loading the same file twice
 * without Clear fails on a repeated key.
 */
#include "tables/SoundList.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <string_view>

std::string SoundList::ToString() const { return engine::Format("{0}({1})", tblName, Count()); }

bool SoundList::Load(const std::string& path) {
    TableReader reader;
    if (!reader.Open(path)) return false;
    return LoadData(reader);
}

bool SoundList::Load(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    return LoadData(reader);
}

bool SoundList::LoadData(TableReader& reader) {
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        SoundData data;
        data.soundID = row.Int(0);
        data.groupType = static_cast<SoundGroupType>(row.Int(1));
        data.playType = row.Int(2);
        data.filepath = row.Text(3);
        data.adjustVolume = row.Int(4);
        data.loop = row.Int(5) == 1;
        // Group 2 with play type 15 gives 20015, so a play type of 10000 or more would run into
        // the next group's keys.
        const int key = data.soundKey();
        TableLoad::AddUnique(dicData, key, std::move(data), row);
    }
    reader.Close();
    return true;
}

const SoundData* SoundList::GetSound(SoundGroupType group, int playType) const {
    auto it = dicData.find(SoundData::SoundKey(group, playType));
    // The pointer leads into the map: it survives later inserts but not Clear.
    if (it != dicData.end()) return &it->second;
    if (logView)
        engine::Log::Error(engine::Format("[TBL] {0} : data({1}.{2}) is not exists!", ToString(), engine::EnumName(group),
                                          playType));
    return nullptr;
}
