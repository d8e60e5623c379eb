/*
 * Reads two records as one: each counter is the game value plus the season value, and the rates
 * are worked out from those sums, not averaged from the two records' own rates. Integer reads go
 * through ValueOf, which gives 0 for an empty slot or a record of another kind, so a pair may be
 * half filled. Nothing is cached, so a change to a record pointed at shows at the next read.
 */
#include "model/TotalRecord.h"

#include "model/RecordCalc.h"

namespace {

using BatterStat = BatterRecord::Type;
using PitcherStat = PitcherRecord::Type;

// The record as an R when it is one of that kind, else none.
template <class R>
const R* As(const IRecord* record, RecordType kind) {
    // The batter pair's game slot may hold a batter or a real-life record, so the kind is tested
    // before the cast; callers turn a null result into 0.
    if (!record || record->recordType() != kind) return nullptr;
    return dynamic_cast<const R*>(record);
}

template <class R>
int32_t ValueOf(const IRecord* record, RecordType kind, typename R::Type type) {
    const R* typed = As<R>(record, kind);
    return typed ? typed->GetRecord(type) : 0;
}

template <class R>
int32_t SumOf(const TotalRecord::RecordSet& set, RecordType kind, typename R::Type type) {
    // Added in 64 bits because two counters together can exceed int32_t, then cut to the low 32
    // bits: 2147483647 + 1 gives -2147483648.
    int64_t sum = int64_t{ValueOf<R>(set.gameRecord, kind, type)} + ValueOf<R>(set.seasonRecord, kind, type);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(sum)));
}

} // namespace

int32_t TotalRecord::GetRecord(BatterRecord::Type type) const {
    return SumOf<BatterRecord>(batters, RecordType::Batter, type);
}

int32_t TotalRecord::GetRecord(PitcherRecord::Type type) const {
    return SumOf<PitcherRecord>(pitchers, RecordType::Pitcher, type);
}

float TotalRecord::GetRecord(PlayerBaseRecord type) const {
    // Only the game slot is read, since setting a real-life record empties the season slot. While
    // one is there, the integer batter counters get 0 from that slot, because As rejects its kind.
    const RealRecord* real = As<RealRecord>(batters.gameRecord, RecordType::Real);
    return real ? real->GetRecord(type) : 0.0f;
}

int32_t TotalRecord::AB() const {
    return RecordCalc::AB(GetRecord(BatterStat::Bat), GetRecord(BatterStat::SacrificeHit), GetRecord(BatterStat::Balls),
                          GetRecord(BatterStat::BallD));
}

int32_t TotalRecord::HIT() const {
    return RecordCalc::HIT(GetRecord(BatterStat::Hit1), GetRecord(BatterStat::Hit2), GetRecord(BatterStat::Hit3),
                           GetRecord(BatterStat::Homerun));
}

int32_t TotalRecord::B_BSD() const {
    return RecordCalc::BSD(GetRecord(BatterStat::Balls), GetRecord(BatterStat::BallD));
}

float TotalRecord::AVG() const { return RecordCalc::AVG(HIT(), AB()); }

float TotalRecord::OBP() const {
    return RecordCalc::OBP(HIT(), AB(), GetRecord(BatterStat::Balls), GetRecord(BatterStat::BallD),
                           GetRecord(BatterStat::SacrificeHit));
}

float TotalRecord::SLG() const {
    // Each argument is already a sum: a Hit2 of 1 in the game and 20 in the season goes in as 21.
    return RecordCalc::SLG(HIT(), AB(), GetRecord(BatterStat::Hit2), GetRecord(BatterStat::Hit3),
                           GetRecord(BatterStat::Homerun));
}

float TotalRecord::OPS() const { return RecordCalc::OPS(OBP(), SLG()); }

std::string TotalRecord::InningString() const { return RecordCalc::InningString(GetRecord(PitcherStat::Outs)); }
// Outs are summed before the conversion, so partial innings of the two records combine: 2 outs and
// 1 out are converted as 3.
float TotalRecord::Inning() const { return RecordCalc::Inning(GetRecord(PitcherStat::Outs)); }
int32_t TotalRecord::P_BSD() const {
    return RecordCalc::BSD(GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::BallD));
}
float TotalRecord::ERA() const {
    return RecordCalc::ERA(GetRecord(PitcherStat::Game), GetRecord(PitcherStat::ER), GetRecord(PitcherStat::Outs));
}
float TotalRecord::OBA() const {
    return RecordCalc::OBA(GetRecord(PitcherStat::PHit), GetRecord(PitcherStat::OpponentBat));
}
float TotalRecord::WHIP() const {
    return RecordCalc::WHIP(GetRecord(PitcherStat::Game), GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::PHit),
                            Inning());
}
float TotalRecord::WinRate() const {
    return RecordCalc::WinRate(GetRecord(PitcherStat::Win), GetRecord(PitcherStat::Lose));
}
float TotalRecord::Kp9() const {
    return RecordCalc::Kp9(GetRecord(PitcherStat::PStrikeOut), GetRecord(PitcherStat::Outs));
}
float TotalRecord::BBp9() const {
    return RecordCalc::BBp9(GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::Outs));
}
float TotalRecord::BBpK() const {
    return RecordCalc::BBpK(GetRecord(PitcherStat::Balls), GetRecord(PitcherStat::PStrikeOut));
}
