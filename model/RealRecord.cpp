/*
 * Holds a player's real-season values in a fixed float array, filled from a card's base record or
 * value by value. Access by type goes through Slot, which reports a bad type under the operation's
 * name, while Item checks a plain index itself and stays silent.
 */
#include "model/RealRecord.h"

#include "engine/core/Math.h"
#include "model/PlayerBase.h"
#include "model/RecordCalc.h"
#include "model/Utility.h"
#include "tables/PlayerPosition.h"

namespace {

// Loops and index checks run up to this count while the array has 20 slots, so the enum's Max must
// not exceed 20.
constexpr int kValues = static_cast<int>(PlayerBaseRecord::Max);

int Slot(PlayerBaseRecord type, const char* operation) {
    return RecordSlotOf(static_cast<int>(type), kValues, "RealRecord", operation);
}

} // namespace

RealRecord::RealRecord(const PlayerBase& card)
    : IRecord(card.cardUID, card.cardTID(), Manage::Utility::GetTeamTIDFromTeamGroupTID(card.teamGroupTID())) {
    SetBaseInfo(static_cast<uint8_t>(card.mainPosition()), card.year());
    if (!card.playerBaseRecord) return;
    for (int i = 0; i < kValues; ++i)
        SetRecord(static_cast<PlayerBaseRecord>(i), card.playerBaseRecord->baseRecord[static_cast<size_t>(i)]);
}

bool RealRecord::isPitcher() const {
    // Counts on RP being numbered between SP and CP.
    return position >= static_cast<int>(PlayerPosition::SP) && position <= static_cast<int>(PlayerPosition::CP);
}

void RealRecord::SetRecord(PlayerBaseRecord type, float value) {
    int slot = Slot(type, "SetRecord");
    // Written as a negated comparison so that NaN is refused as well. A refused value leaves the
    // slot as it was; it does not clear it.
    if (slot < 0 || !(value > 0.0f)) return;
    record[static_cast<size_t>(slot)] = value;
}

float RealRecord::GetRecord(PlayerBaseRecord type) const {
    int slot = Slot(type, "GetRecord");
    return slot < 0 ? 0.0f : record[static_cast<size_t>(slot)];
}

float RealRecord::Item(int index) const {
    return index >= 0 && index < kValues ? record[static_cast<size_t>(index)] : 0.0f;
}

void RealRecord::Item(int index, float value) {
    if (index >= 0 && index < kValues) record[static_cast<size_t>(index)] = value;
}

float RealRecord::Inning() const { return record[static_cast<size_t>(PlayerBaseRecord::OUT)]; }

// For 180.333 the product is about 540.999; adding 0.01 gives 541.009, which truncates to 541
// outs, or 180 and 1/3.
std::string RealRecord::InningString() const {
    // The decimal thirds (.333, .667) land just below the whole out; 0.01 lifts them over it.
    float outs = Inning() * 3.0f;
    return RecordCalc::InningString(engine::Math::TruncToInt(static_cast<double>(outs) + 0.01));
}

void RealRecord::CopyTo(RealRecord& objRecord) const {
    CopyIDsTo(objRecord);
    objRecord.year = year;
    objRecord.record = record;
}

RealRecord RealRecord::Clone() const {
    RealRecord clone(uniqueID, cardTID, teamTID);
    CopyTo(clone);
    return clone;
}
