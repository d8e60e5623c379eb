#include "model/TotalRecord.h"

#include "model/RecordCalc.h"

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

template <class R>
int32_t ValueOf(const IRecord* record, RecordType kind, typename R::Type type) {
    if (!record || record->recordType() != kind) return 0;
    const auto* typed = dynamic_cast<const R*>(record);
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
    const IRecord* record = batters.gameRecord;
    if (!record || record->recordType() != RecordType::Real) return 0.0f;
    const auto* real = dynamic_cast<const RealRecord*>(record);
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
