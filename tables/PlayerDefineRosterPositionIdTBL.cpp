/*
 * Maps a lineup slot to its label and the label to its name text ids. The three-argument GetData
 * first asks SlotLabel for the label, then hands it to the one-argument GetData, which searches
 * the map and logs a miss. LoadData fills that map, using ParsePosition to turn the code in column
 * 0 into the key.
 */
#include "tables/PlayerDefineRosterPositionIdTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

#include <array>
#include <utility>

namespace {

using Roster = PlayerRosterPosition;

// A pitcher is labelled by slot alone and a fielder by position alone; just the bench case,
// position Max, needs the slot of a fielder.
Roster SlotLabel(PlayerPosition position, int slotIndex, bool isPitcher) {
    // The slot number is itself the label value, so the bounds are tested before the cast: 10
    // gives CP, while -1 and 11 give Max.
    if (isPitcher)
        return slotIndex >= 0 && slotIndex <= static_cast<int>(Roster::CP) ? static_cast<Roster>(slotIndex)
                                                                           : Roster::Max;
    switch (position) {
    case PlayerPosition::DH: return Roster::DH;
    case PlayerPosition::C: return Roster::C;
    case PlayerPosition::FB: return Roster::FB;
    case PlayerPosition::SB: return Roster::SB;
    case PlayerPosition::TB: return Roster::TB;
    case PlayerPosition::SS: return Roster::SS;
    case PlayerPosition::LF: return Roster::LF;
    case PlayerPosition::CF: return Roster::CF;
    case PlayerPosition::RF: return Roster::RF;
    // Bench slots are shifted by 12, so 9 becomes 21 and 13 becomes 25. This depends on the
    // numeric values in PlayerRosterPosition, so renumbering that enum means changing the offset
    // too.
    case PlayerPosition::Max:
        return slotIndex >= 9 && slotIndex <= 13 ? static_cast<Roster>(slotIndex + 12) : Roster::Max;
    default: return Roster::Max;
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
    // A slot without a label is looked up as Max, so it takes the same path as any other key and
    // is logged if no row has it.
    return GetData(SlotLabel(position, slotIndex, isPitcher));
}

PlayerRosterPosition PlayerDefineRosterPositionIdTBL::ParsePosition(const std::string& text) {
    static constexpr std::array<std::pair<const char*, Roster>, 25> codes = {{
        {"SP1", Roster::SP1},   {"SP2", Roster::SP2},   {"SP3", Roster::SP3},   {"SP4", Roster::SP4},
        {"SP5", Roster::SP5},   {"MR1", Roster::MR1},   {"MR2", Roster::MR2},   {"MR3", Roster::MR3},
        {"LR", Roster::LR},     {"SR", Roster::SR},     {"CP", Roster::CP},     {"DH", Roster::DH},
        {"C", Roster::C},       {"1B", Roster::FB},     {"2B", Roster::SB},     {"3B", Roster::TB},
        {"SS", Roster::SS},     {"LF", Roster::LF},     {"CF", Roster::CF},     {"RF", Roster::RF},
        {"SUB1", Roster::SUB1}, {"SUB2", Roster::SUB2}, {"SUB3", Roster::SUB3}, {"SUB4", Roster::SUB4},
        {"SUB5", Roster::SUB5},
    }};
    for (const auto& [code, position] : codes)
        if (text == code) return position;
    return Roster::Max;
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
