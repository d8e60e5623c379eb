/*
 * Loads multilingual text rows into a hash map by id and returns the text of one language slot.
 * Several files can be loaded into the same list, since LoadData adds to the map without clearing
 * it. An id therefore has to be unique across all of them.
 */
#include "tables/StringList.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

#include <string_view>

std::string StringList::ToString() const { return engine::Format("{0}({1})", tblName, Count()); }

bool StringList::Load(const std::string& path) {
    TableReader reader;
    if (!reader.Open(path)) return false;
    return LoadData(reader);
}

bool StringList::Load(const std::string& path, const std::string& file) {
    TableReader reader;
    if (!reader.Open(path, file)) return false;
    return LoadData(reader);
}

bool StringList::LoadData(TableReader& reader) {
    std::vector<std::string_view> cells;
    while (reader.ReadLine(cells)) {
        TableRow row(reader, cells);
        StringData data;
        data.stringID = row.Int(0);
        // File columns and slots differ in order: column 3 goes through kColumnSlot[2] to slot 4
        // (SPA), column 4 through kColumnSlot[3] to slot 2 (JPN).
        for (int column = 1; column <= StringData::kLanguageCount; ++column)
            data.szString[static_cast<size_t>(StringData::kColumnSlot[static_cast<size_t>(column - 1)])] =
                StringData::SetReplaceName(row.Text(column));
        // Runs only for a repeated id: it logs and breaks into the debugger before the returned
        // reason makes the row fail.
        TableLoad::AddUnique(dicData, data.stringID, std::move(data), row, [&data] {
            engine::Log::Error(
                engine::Format(" [TBL] Same key already exists in the dictionary. ( key = {0} )", data.stringID));
            engine::Log::DebugBreak();
            return TableLoad::DuplicateKey(data.stringID);
        });
    }
    reader.Close();
    return true;
}

const StringData* StringList::GetData(int id) const {
    auto it = dicData.find(id);
    return it == dicData.end() ? nullptr : &it->second;
}

std::string StringList::GetString(int id, int language) const {
    const StringData* data = GetData(id);
    if (!data) {
        if (logView) engine::Log::Error(engine::Format("[TBL] {0} : data({1},{2}) is not exists!", ToString(), id, language));
        return std::string();
    }
    // A known id with a language outside 0..4 gives the empty text without a log line, even with
    // logging on.
    return data->GetString(language);
}
