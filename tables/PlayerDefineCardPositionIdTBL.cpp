/*
 * Finds the name texts of a card position, asked for by card position or by field position. The
 * field overload translates its argument and passes it to the card overload, which does the lookup
 * and the logging. LoadData turns the position code of a row into the key through ParsePosition.
 */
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
    using Field = PlayerPosition;
    using Card = PlayerCardPosition;
    // Stays None for a field position without a case below. ParsePosition doesn't yield None, so
    // LoadData stores no row under it and such a lookup ends in the error and null.
    Card card = Card::None;
    switch (position) {
    case Field::DH: card = Card::DH; break;
    case Field::P: card = Card::P; break;
    case Field::C: card = Card::C; break;
    case Field::FB: card = Card::FB; break;
    case Field::SB: card = Card::SB; break;
    case Field::TB: card = Card::TB; break;
    case Field::SS: card = Card::SS; break;
    // The three outfield positions share one card position, so LF, CF and RF give the same row.
    case Field::LF:
    case Field::CF:
    case Field::RF: card = Card::OF; break;
    case Field::SP: card = Card::SP; break;
    case Field::RP: card = Card::RP; break;
    case Field::CP: card = Card::CP; break;
    default: break;
    }
    return GetData(card);
}

PlayerCardPosition PlayerDefineCardPositionIdTBL::ParsePosition(const std::string& text) {
    using Card = PlayerCardPosition;
    // The infield codes start with a digit, which an enum name can't: "1B" stands for FB, "2B" for
    // SB and "3B" for TB.
    static constexpr std::array<std::pair<const char*, Card>, 12> codes = {{
        {"P", Card::P},
        {"B", Card::B},
        {"SP", Card::SP},
        {"RP", Card::RP},
        {"CP", Card::CP},
        {"DH", Card::DH},
        {"C", Card::C},
        {"1B", Card::FB},
        {"2B", Card::SB},
        {"3B", Card::TB},
        {"SS", Card::SS},
        {"OF", Card::OF},
    }};
    for (const auto& [code, position] : codes)
        if (text == code) return position;
    return Card::Max;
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
        // Unknown codes share the key Max, so a second row with one counts as a repeated key.
        TableLoad::AddUnique(dicData, data.position, data, row);
    });
}
