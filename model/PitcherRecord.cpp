/*
 * Stores a pitcher's counters in one array, derives rates from them on demand and orders records
 * for sorting. Typed reads and writes pass through Slot, which turns a bad type into a negative
 * slot, while Item works on the bare index. Derived figures are not kept: each call hands the
 * current counters to RecordCalc, so they follow every write at once. The comparers are three-way,
 * and those for ranked results fall back on outs when the main value ties.
 */
#include "model/PitcherRecord.h"

#include "model/RecordCalc.h"

namespace {

constexpr int kCounters = static_cast<int>(PitcherRecord::Type::RecordMax);
using Stat = PitcherRecord::Type;

int Slot(PitcherRecord::Type type, const char* operation) {
    // Callers take a negative result as a refusal and leave the counters alone.
    return RecordSlotOf(static_cast<int>(type), kCounters, "PitcherRecord", operation);
}

// Comparing instead of subtracting keeps the sign right for values far apart, where a difference
// could overflow.
int Descending(int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
int Ascending(int32_t a, int32_t b) { return -Descending(a, b); }
int Ascending(float a, float b) { return a < b ? -1 : (a > b ? 1 : 0); }

// There is no range check here, so pass only types below RecordMax.
int Counter(const PitcherRecord& r, Stat type) { return r.record[static_cast<size_t>(type)]; }
int CounterDescending(const PitcherRecord& a, const PitcherRecord& b, Stat type) {
    return Descending(Counter(a, type), Counter(b, type));
}
// On a tie the pitcher with more outs goes first.
int ThenMoreOuts(int result, const PitcherRecord& a, const PitcherRecord& b) {
    return result != 0 ? result : CounterDescending(a, b, Stat::Outs);
}

} // namespace

void PitcherRecord::Reset() { record.fill(0); }

void PitcherRecord::SetRecord(Type type, int32_t value) {
    int slot = Slot(type, "SetRecord");
    // A refused value leaves the old counter in place, it does not clear it.
    if (slot < 0 || value < 0) return;
    record[static_cast<size_t>(slot)] = value;
}

void PitcherRecord::AddRecord(Type type, int32_t value) {
    int slot = Slot(type, "AddRecord");
    if (slot < 0 || value <= 0) return;
    int32_t& counter = record[static_cast<size_t>(slot)];
    // The sum is made unsigned because signed overflow is undefined. Past the top it wraps:
    // 2147483647 plus 1 becomes -2147483648.
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(value));
}

int32_t PitcherRecord::GetRecord(Type type) const {
    int slot = Slot(type, "GetRecord");
    return slot < 0 ? 0 : record[static_cast<size_t>(slot)];
}

int32_t PitcherRecord::Item(int index) const {
    return index >= 0 && index < kCounters ? record[static_cast<size_t>(index)] : 0;
}

// Unlike SetRecord, this takes negative values, and a bad index passes without a log entry.
void PitcherRecord::Item(int index, int32_t value) {
    if (index >= 0 && index < kCounters) record[static_cast<size_t>(index)] = value;
}

void PitcherRecord::Add(const PitcherRecord& objRecord) {
    // Going through AddRecord means counters of 0 or less in the other record are skipped. Ids,
    // order and pitch count are not merged.
    for (int i = 0; i < kCounters; ++i) AddRecord(static_cast<Type>(i), objRecord.record[static_cast<size_t>(i)]);
}

void PitcherRecord::CopyTo(PitcherRecord& objRecord) const {
    CopyIDsTo(objRecord);
    objRecord.position = position;
    objRecord.order = order;
    objRecord.pitchCount = pitchCount;
    objRecord.record = record;
}

PitcherRecord PitcherRecord::Clone() const {
    // The entry inning is 0 because the clone starts as a new object and CopyTo does not write
    // that field.
    PitcherRecord clone(uniqueID, cardTID, teamTID);
    CopyTo(clone);
    return clone;
}

std::string PitcherRecord::InningString() const { return RecordCalc::InningString(Counter(*this, Stat::Outs)); }
float PitcherRecord::Inning() const { return RecordCalc::Inning(Counter(*this, Stat::Outs)); }
int32_t PitcherRecord::BSD() const { return RecordCalc::BSD(Counter(*this, Stat::Balls), Counter(*this, Stat::BallD)); }
float PitcherRecord::ERA() const {
    // Games are passed along with the outs, so the formula can tell a pitcher who has not played
    // from one who played without an out.
    return RecordCalc::ERA(Counter(*this, Stat::Game), Counter(*this, Stat::ER), Counter(*this, Stat::Outs));
}
float PitcherRecord::OBA() const {
    return RecordCalc::OBA(Counter(*this, Stat::PHit), Counter(*this, Stat::OpponentBat));
}
float PitcherRecord::WHIP() const {
    // This formula takes innings as a float, while ERA, Kp9 and BBp9 take the raw outs.
    return RecordCalc::WHIP(Counter(*this, Stat::Game), Counter(*this, Stat::Balls), Counter(*this, Stat::PHit),
                            Inning());
}
float PitcherRecord::WinRate() const {
    return RecordCalc::WinRate(Counter(*this, Stat::Win), Counter(*this, Stat::Lose));
}
float PitcherRecord::Kp9() const {
    return RecordCalc::Kp9(Counter(*this, Stat::PStrikeOut), Counter(*this, Stat::Outs));
}
float PitcherRecord::BBp9() const { return RecordCalc::BBp9(Counter(*this, Stat::Balls), Counter(*this, Stat::Outs)); }
float PitcherRecord::BBpK() const {
    return RecordCalc::BBpK(Counter(*this, Stat::Balls), Counter(*this, Stat::PStrikeOut));
}

int PitcherRecord::CompareByTeam(const PitcherRecord& a, const PitcherRecord& b) {
    // Teams sort by ascending id, while the counter comparers put the larger value first.
    return Ascending(a.teamTID, b.teamTID);
}
int PitcherRecord::CompareByGame(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::Game);
}
int PitcherRecord::CompareByOuts(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::Outs);
}
int PitcherRecord::CompareByLose(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::Lose);
}
int PitcherRecord::CompareByOpponentBat(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::OpponentBat);
}
int PitcherRecord::CompareBySacrificeHit(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::SacrificeHit);
}
int PitcherRecord::CompareByPHit(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::PHit);
}
int PitcherRecord::CompareByPHomerun(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::PHomerun);
}
int PitcherRecord::CompareByPRuns(const PitcherRecord& a, const PitcherRecord& b) {
    // The value ranked here is the ER counter, the same one ERA uses.
    return CounterDescending(a, b, Stat::ER);
}
int PitcherRecord::CompareByBalls(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::Balls);
}
int PitcherRecord::CompareByBallD(const PitcherRecord& a, const PitcherRecord& b) {
    return CounterDescending(a, b, Stat::BallD);
}
int PitcherRecord::CompareByInning(const PitcherRecord& a, const PitcherRecord& b) {
    // Innings follow from outs, so this gives the same order as CompareByOuts without any
    // rounding.
    return CounterDescending(a, b, Stat::Outs);
}
int PitcherRecord::CompareByBSD(const PitcherRecord& a, const PitcherRecord& b) { return Descending(a.BSD(), b.BSD()); }

int PitcherRecord::CompareByWin(const PitcherRecord& a, const PitcherRecord& b) {
    // With 10 wins each, a pitcher with 300 outs comes before one with 270.
    return ThenMoreOuts(CounterDescending(a, b, Stat::Win), a, b);
}
int PitcherRecord::CompareByHold(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(CounterDescending(a, b, Stat::Hold), a, b);
}
int PitcherRecord::CompareBySave(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(CounterDescending(a, b, Stat::Save), a, b);
}
int PitcherRecord::CompareByPStrikeOut(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(CounterDescending(a, b, Stat::PStrikeOut), a, b);
}
int PitcherRecord::CompareByQS(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(CounterDescending(a, b, Stat::QS), a, b);
}
int PitcherRecord::CompareByCG(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(CounterDescending(a, b, Stat::CG), a, b);
}
int PitcherRecord::CompareBySHO(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(CounterDescending(a, b, Stat::SHO), a, b);
}

int PitcherRecord::CompareByERA(const PitcherRecord& a, const PitcherRecord& b) {
    // A lower average is better, so 2.50 comes before 3.10. Only exactly equal floats reach the
    // tie on outs.
    return ThenMoreOuts(Ascending(a.ERA(), b.ERA()), a, b);
}
int PitcherRecord::CompareByOBA(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(Ascending(a.OBA(), b.OBA()), a, b);
}
int PitcherRecord::CompareByWHIP(const PitcherRecord& a, const PitcherRecord& b) {
    return ThenMoreOuts(Ascending(a.WHIP(), b.WHIP()), a, b);
}

int PitcherRecord::CompareByPotision(const PitcherRecord& a, const PitcherRecord& b) {
    // The key is the order of appearance, not the position field. Records with order 0, for which
    // isGamePlay is false, come before order 1.
    return Ascending(int32_t{a.order}, int32_t{b.order});
}
