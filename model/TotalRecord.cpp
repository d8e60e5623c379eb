#include "model/TotalRecord.h"

#include "model/RecordCalc.h"

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

// The record as an R when it is one of that kind, else none.
template <class R>
const R* As(const IRecord* record, RecordType kind) {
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
    const RealRecord* real = As<RealRecord>(batters.gameRecord, RecordType::Real);
    return real ? real->GetRecord(type) : 0.0f;
}

int32_t TotalRecord::AB() const {
    return RecordCalc::AB(GetRecord(B::Bat), GetRecord(B::SacrificeHit), GetRecord(B::Balls), GetRecord(B::BallD));
}

int32_t TotalRecord::HIT() const {
    return RecordCalc::HIT(GetRecord(B::Hit1), GetRecord(B::Hit2), GetRecord(B::Hit3), GetRecord(B::Homerun));
}

int32_t TotalRecord::B_BSD() const { return RecordCalc::BSD(GetRecord(B::Balls), GetRecord(B::BallD)); }

float TotalRecord::AVG() const { return RecordCalc::AVG(HIT(), AB()); }

float TotalRecord::OBP() const {
    return RecordCalc::OBP(HIT(), AB(), GetRecord(B::Balls), GetRecord(B::BallD), GetRecord(B::SacrificeHit));
}

float TotalRecord::SLG() const {
    return RecordCalc::SLG(HIT(), AB(), GetRecord(B::Hit2), GetRecord(B::Hit3), GetRecord(B::Homerun));
}

float TotalRecord::OPS() const { return RecordCalc::OPS(OBP(), SLG()); }

std::string TotalRecord::InningString() const { return RecordCalc::InningString(GetRecord(P::Outs)); }
float TotalRecord::Inning() const { return RecordCalc::Inning(GetRecord(P::Outs)); }
int32_t TotalRecord::P_BSD() const { return RecordCalc::BSD(GetRecord(P::Balls), GetRecord(P::BallD)); }
float TotalRecord::ERA() const { return RecordCalc::ERA(GetRecord(P::Game), GetRecord(P::ER), GetRecord(P::Outs)); }
float TotalRecord::OBA() const { return RecordCalc::OBA(GetRecord(P::PHit), GetRecord(P::OpponentBat)); }
float TotalRecord::WHIP() const {
    return RecordCalc::WHIP(GetRecord(P::Game), GetRecord(P::Balls), GetRecord(P::PHit), Inning());
}
float TotalRecord::WinRate() const { return RecordCalc::WinRate(GetRecord(P::Win), GetRecord(P::Lose)); }
float TotalRecord::Kp9() const { return RecordCalc::Kp9(GetRecord(P::PStrikeOut), GetRecord(P::Outs)); }
float TotalRecord::BBp9() const { return RecordCalc::BBp9(GetRecord(P::Balls), GetRecord(P::Outs)); }
float TotalRecord::BBpK() const { return RecordCalc::BBpK(GetRecord(P::Balls), GetRecord(P::PStrikeOut)); }
