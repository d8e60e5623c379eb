#include "tables/PlayerDefineCardPositionIdTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

#include <array>
#include <utility>

const PlayerDefineCardPositionIdData* PlayerDefineCardPositionIdTBL::GetData(PlayerCardPosition pos) {
    const PlayerDefineCardPositionIdTBL& table = Inst();
    if (const PlayerDefineCardPositionIdData* data = table.dicData.Find(pos)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : pos({1}) is not exists!", table.ToString(), pos));
    return nullptr;
}

const PlayerDefineCardPositionIdData* PlayerDefineCardPositionIdTBL::GetData(PlayerPosition position) {
    using P = PlayerPosition;
    using C = PlayerCardPosition;
    C card = C::None;
    switch (position) {
    case P::DH: card = C::DH; break;
    case P::P: card = C::P; break;
    case P::C: card = C::C; break;
    case P::FB: card = C::FB; break;
    case P::SB: card = C::SB; break;
    case P::TB: card = C::TB; break;
    case P::SS: card = C::SS; break;
    case P::LF:
    case P::CF:
    case P::RF: card = C::OF; break;
    case P::SP: card = C::SP; break;
    case P::RP: card = C::RP; break;
    case P::CP: card = C::CP; break;
    default: break;
    }
    return GetData(card);
}

PlayerCardPosition PlayerDefineCardPositionIdTBL::ParsePosition(const std::string& text) {
    using C = PlayerCardPosition;
    static constexpr std::array<std::pair<const char*, C>, 12> codes = {{
        {"P", C::P}, {"B", C::B}, {"SP", C::SP}, {"RP", C::RP}, {"CP", C::CP}, {"DH", C::DH},
        {"C", C::C}, {"1B", C::FB}, {"2B", C::SB}, {"3B", C::TB}, {"SS", C::SS}, {"OF", C::OF},
    }};
    for (const auto& [code, position] : codes)
        if (text == code) return position;
    return C::Max;
}

std::string PlayerDefineCardPositionIdTBL::ToString() const {
    return engine::Format("PlayerDefineCardPositionIdTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefineCardPositionIdTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineCardPositionIdData data;
        data.position = ParsePosition(row.Text(0));
        data.shortStrTID = row.Int(1);
        data.fullStrTID = row.Int(2);
        TableLoad::AddUnique(dicData, data.position, data, row);
    });
}
