/*
 * Translates position codes into PlayerPosition values and stores the name text ids of each
 * position under that value. LoadData relies on ParsePosition for the key, so a code missing from
 * its list gets the key Max. IsPitcher works from the number alone and needs no loaded table.
 */
#include "tables/PlayerDefinePositionIdTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

#include <array>
#include <utility>

const PlayerDefinePositionIdData* PlayerDefinePositionIdTBL::GetData(PlayerPosition pos) {
    const PlayerDefinePositionIdTBL& table = Inst();
    if (const PlayerDefinePositionIdData* data = table.dicData.Find(pos)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : pos({1}) is not exists!", table.ToString(), pos));
    return nullptr;
}

PlayerPosition PlayerDefinePositionIdTBL::ParsePosition(const std::string& text) {
    static constexpr std::array<std::pair<const char*, PlayerPosition>, 13> codes = {{
        {"DH", PlayerPosition::DH}, {"P", PlayerPosition::P},   {"C", PlayerPosition::C},   {"1B", PlayerPosition::FB},
        {"2B", PlayerPosition::SB}, {"3B", PlayerPosition::TB}, {"SS", PlayerPosition::SS}, {"LF", PlayerPosition::LF},
        {"CF", PlayerPosition::CF}, {"RF", PlayerPosition::RF}, {"SP", PlayerPosition::SP}, {"RP", PlayerPosition::RP},
        {"CP", PlayerPosition::CP},
    }};
    // The whole text is compared, with case: "1B" gives FB, while "1b" or "1B " falls through to
    // Max.
    for (const auto& [code, position] : codes)
        if (text == code) return position;
    return PlayerPosition::Max;
}

// Numbers that match no pitcher case, Max included, give false, so IsBatter answers true for them;
// check the range first where that matters.
bool PlayerDefinePositionIdTBL::IsPitcher(int position) {
    switch (static_cast<PlayerPosition>(position)) {
    case PlayerPosition::P:
    case PlayerPosition::SP:
    case PlayerPosition::RP:
    case PlayerPosition::CP: return true;
    default: return false;
    }
}

std::string PlayerDefinePositionIdTBL::ToString() const {
    return engine::Format("PlayerDefinePositionIdTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefinePositionIdTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefinePositionIdData data;
        data.position = ParsePosition(row.Text(0));
        data.stringTID = row.Int(1);
        data.commonStrTID = row.Int(2);
        TableLoad::AddUnique(dicData, data.position, data, row);
    });
}
