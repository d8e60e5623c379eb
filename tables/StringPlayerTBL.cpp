/*
 * Loads each player's names as three StringData forms under one id and looks them up by id, form
 * and language in turn. A miss at any of these steps ends in an empty text, with nothing logged.
 * Callers that must tell a missing player from an empty name can use GetData, which returns null.
 */
#include "tables/StringPlayerTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

namespace {

// These have to match the slot order of StringData, because GetString indexes szString with the
// caller's language number.
constexpr int kKOR = 0, kENG = 1, kJPN = 2;

StringData NameForm(int id, const std::string& kor, const std::string& eng, const std::string& jpn) {
    StringData data;
    data.stringID = id;
    data.szString[kKOR] = StringData::SetReplaceName(kor);
    data.szString[kENG] = StringData::SetReplaceName(eng);
    data.szString[kJPN] = StringData::SetReplaceName(jpn);
    return data;
}

} // namespace

std::string StringPlayerData::GetString(StringPlayerType nameType, int language) const {
    // Uses find because operator[] would insert an empty form and does not compile on a const map.
    auto it = dicStringData.find(nameType);
    return it == dicStringData.end() ? std::string() : it->second.GetString(language);
}

std::string StringPlayerTBL::GetString(int id, StringPlayerType nameType, int language) {
    const StringPlayerData* data = GetData(id);
    return data ? data->GetString(nameType, language) : std::string();
}

const StringPlayerData* StringPlayerTBL::GetData(int id) {
    auto& table = Inst().dicData;
    auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

std::string StringPlayerTBL::ToString() const {
    return engine::Format("StringPlayerTBL({0})", static_cast<int>(dicData.size()));
}

bool StringPlayerTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        int id = row.Int(0);
        StringPlayerData player;
        player.dicStringData[StringPlayerType::FullName] = NameForm(id, row.Text(1), row.Text(2), row.Text(3));
        player.dicStringData[StringPlayerType::ShortName] = NameForm(id, row.Text(4), row.Text(5), row.Text(6));
        // Cell 7 fills all three slots, so the back name is the same in KOR, ENG and JPN, while
        // language 3 or 4 still gives the empty text.
        player.dicStringData[StringPlayerType::BackName] = NameForm(id, row.Text(7), row.Text(7), row.Text(7));
        TableLoad::AddUnique(dicData, id, std::move(player), row, [id] {
            engine::Log::Error(engine::Format(" [TBL] Same key already exists in the dictionary. ( key = {0} )", id));
            engine::Log::DebugBreak();
            return TableLoad::DuplicateKey(id);
        });
    });
}
