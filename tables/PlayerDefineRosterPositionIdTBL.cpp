#include "tables/PlayerDefineRosterPositionIdTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

#include <array>
#include <utility>

namespace {

using R = PlayerRosterPosition;

R SlotLabel(PlayerPosition position, int slotIndex, bool isPitcher) {
    if (isPitcher)
        return slotIndex >= 0 && slotIndex <= static_cast<int>(R::CP) ? static_cast<R>(slotIndex) : R::Max;
    switch (position) {
    case PlayerPosition::DH: return R::DH;
    case PlayerPosition::C: return R::C;
    case PlayerPosition::FB: return R::FB;
    case PlayerPosition::SB: return R::SB;
    case PlayerPosition::TB: return R::TB;
    case PlayerPosition::SS: return R::SS;
    case PlayerPosition::LF: return R::LF;
    case PlayerPosition::CF: return R::CF;
    case PlayerPosition::RF: return R::RF;
    case PlayerPosition::Max: return slotIndex >= 9 && slotIndex <= 13 ? static_cast<R>(slotIndex + 12) : R::Max;
    default: return R::Max;
    }
}

} // namespace

const PlayerDefineRosterPositionIdData* PlayerDefineRosterPositionIdTBL::GetData(PlayerRosterPosition pos) {
    const PlayerDefineRosterPositionIdTBL& table = Inst();
    if (const PlayerDefineRosterPositionIdData* data = table.dicData.Find(pos)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : pos({1}) is not exists!", table.ToString(), pos));
    return nullptr;
}

const PlayerDefineRosterPositionIdData* PlayerDefineRosterPositionIdTBL::GetData(PlayerPosition position,
                                                                                 int slotIndex, bool isPitcher) {
    return GetData(SlotLabel(position, slotIndex, isPitcher));
}

PlayerRosterPosition PlayerDefineRosterPositionIdTBL::ParsePosition(const std::string& text) {
    static constexpr std::array<std::pair<const char*, R>, 25> codes = {{
        {"SP1", R::SP1},   {"SP2", R::SP2},   {"SP3", R::SP3},   {"SP4", R::SP4},   {"SP5", R::SP5},
        {"MR1", R::MR1},   {"MR2", R::MR2},   {"MR3", R::MR3},   {"LR", R::LR},     {"SR", R::SR},
        {"CP", R::CP},     {"DH", R::DH},     {"C", R::C},       {"1B", R::FB},     {"2B", R::SB},
        {"3B", R::TB},     {"SS", R::SS},     {"LF", R::LF},     {"CF", R::CF},     {"RF", R::RF},
        {"SUB1", R::SUB1}, {"SUB2", R::SUB2}, {"SUB3", R::SUB3}, {"SUB4", R::SUB4}, {"SUB5", R::SUB5},
    }};
    for (const auto& [code, position] : codes)
        if (text == code) return position;
    return R::Max;
}

std::string PlayerDefineRosterPositionIdTBL::ToString() const {
    return engine::Format("PlayerDefineRosterPositionIdTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefineRosterPositionIdTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineRosterPositionIdData data;
        data.position = ParsePosition(row.Text(0));
        data.shortStrTID = row.Int(1);
        data.fullStrTID = row.Int(2);
        TableLoad::AddUnique(dicData, data.position, data, row);
    });
}
