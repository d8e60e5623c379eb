/*
 * Stores and combines a batter's counters, derives rates from them and orders records against each
 * other. SetRecord, AddRecord and Add go through a slot check and drop values of 0 or less, while
 * Item and CopyTo store zeros and negatives too. Rates are recomputed from the counters on each
 * call, so a changed counter shows at once. The comparisons give -1, 0 or 1, so a sort that wants
 * a less-than predicate must test the result for below 0.
 */
#include "model/BatterRecord.h"

#include "model/RecordCalc.h"

#include <algorithm>

namespace {

// The 15 named counters. Item, Add and CopyTo stop here, while the accessors taking a Type accept
// indexes up to kSlots.
constexpr int kCounters = static_cast<int>(BatterRecord::Type::RecordMax);
constexpr int kSlots = static_cast<int>(RecordCount::Max);
using Stat = BatterRecord::Type;

// Answers -1 for a type outside the slots, logged with the operation's name, so callers test for a
// negative before indexing.
int Slot(BatterRecord::Type type, const char* operation) {
    return RecordSlotOf(static_cast<int>(type), kSlots, "BatterRecord", operation);
}

// The larger value gives -1 and so sorts first: 7 comes before 5.
int Descending(int32_t a, int32_t b) { return a > b ? -1 : (a < b ? 1 : 0); }
// A NaN on either side fails both tests and counts as a tie.
int Descending(float a, float b) { return a > b ? -1 : (a < b ? 1 : 0); }
int Ascending(int32_t a, int32_t b) { return -Descending(a, b); }

// Indexes without the range check of GetRecord, so pass only named counters.
int Counter(const BatterRecord& r, Stat type) { return r.record[static_cast<size_t>(type)]; }
int CounterDescending(const BatterRecord& a, const BatterRecord& b, Stat type) {
    return Descending(Counter(a, type), Counter(b, type));
}
// Breaks a tie by the lower AB: with equal results, a record with AB 10 sorts before one with AB
// 20. A result already decided passes through unchanged.
int ThenFewerAB(int result, const BatterRecord& a, const BatterRecord& b) {
    return result != 0 ? result : Ascending(a.AB(), b.AB());
}

} // namespace

void BatterRecord::Reset() {
    record.fill(0);
    lineup = 0;
    order = 0;
}

void BatterRecord::SetRecord(Type type, int32_t value) {
    // The slot is looked up before the value is tested, so a bad type is logged even when the
    // value would be dropped. A counter returns to 0 through Reset or Item, not here.
    int slot = Slot(type, "SetRecord");
    if (slot < 0 || value <= 0) return;
    record[static_cast<size_t>(slot)] = value;
}

void BatterRecord::AddRecord(Type type, int32_t value) {
    int slot = Slot(type, "AddRecord");
    if (slot < 0 || value <= 0) return;
    int32_t& counter = record[static_cast<size_t>(slot)];
    // Summed as unsigned because signed overflow is undefined; 2147483647 plus 1 wraps to
    // -2147483648.
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(value));
}

int32_t BatterRecord::GetRecord(Type type) const {
    int slot = Slot(type, "GetRecord");
    return slot < 0 ? 0 : record[static_cast<size_t>(slot)];
}

int32_t BatterRecord::Item(int index) const {
    return index >= 0 && index < kCounters ? record[static_cast<size_t>(index)] : 0;
}

// Unlike SetRecord, this can store 0 or a negative, and an index outside is ignored without a log
// line.
void BatterRecord::Item(int index, int32_t value) {
    if (index >= 0 && index < kCounters) record[static_cast<size_t>(index)] = value;
}

void BatterRecord::Add(const BatterRecord& objRecord) {
    // Through AddRecord, source counters of 0 or less add nothing. Adding a record to itself
    // doubles its positive counters, since each value is copied into the call before the sum.
    for (int i = 0; i < kCounters; ++i) AddRecord(static_cast<Type>(i), objRecord.record[static_cast<size_t>(i)]);
}

void BatterRecord::CopyTo(BatterRecord& objRecord) const {
    CopyIDsTo(objRecord);
    objRecord.position = position;
    objRecord.lineup = lineup;
    objRecord.order = order;
    // Overwrites with the raw values, zeros included, and leaves slots 15 to 17 of the target as
    // they were.
    std::copy_n(record.begin(), kCounters, objRecord.record.begin());
}

BatterRecord BatterRecord::Clone() const {
    BatterRecord clone;
    CopyTo(clone);
    return clone;
}

int32_t BatterRecord::AB() const {
    return RecordCalc::AB(Counter(*this, Stat::Bat), Counter(*this, Stat::SacrificeHit), Counter(*this, Stat::Balls),
                          Counter(*this, Stat::BallD));
}

int32_t BatterRecord::HIT() const {
    return RecordCalc::HIT(Counter(*this, Stat::Hit1), Counter(*this, Stat::Hit2), Counter(*this, Stat::Hit3),
                           Counter(*this, Stat::Homerun));
}

int32_t BatterRecord::BSD() const { return RecordCalc::BSD(Counter(*this, Stat::Balls), Counter(*this, Stat::BallD)); }

float BatterRecord::AVG() const { return RecordCalc::AVG(HIT(), AB()); }

float BatterRecord::OBP() const {
    // Balls and BallD come before SacrificeHit here, whereas AB passes SacrificeHit first. All are
    // integers, so a swapped order would still compile.
    return RecordCalc::OBP(HIT(), AB(), Counter(*this, Stat::Balls), Counter(*this, Stat::BallD),
                           Counter(*this, Stat::SacrificeHit));
}

float BatterRecord::SLG() const {
    return RecordCalc::SLG(HIT(), AB(), Counter(*this, Stat::Hit2), Counter(*this, Stat::Hit3),
                           Counter(*this, Stat::Homerun));
}

float BatterRecord::OPS() const { return RecordCalc::OPS(OBP(), SLG()); }

int BatterRecord::CompareByTeam(const BatterRecord& a, const BatterRecord& b) {
    // Lower team id first, unlike the counter comparisons, which put the higher value first.
    return Ascending(a.teamTID, b.teamTID);
}
int BatterRecord::CompareByGame(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::Game);
}
int BatterRecord::CompareByBat(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::Bat);
}
int BatterRecord::CompareBySacrificeHit(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::SacrificeHit);
}
int BatterRecord::CompareByHit1(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::Hit1);
}
int BatterRecord::CompareByHit2(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::Hit2);
}
int BatterRecord::CompareByHit3(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::Hit3);
}
int BatterRecord::CompareByStrikeOut(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::StrikeOut);
}
int BatterRecord::CompareByStealTry(const BatterRecord& a, const BatterRecord& b) {
    return CounterDescending(a, b, Stat::StealTry);
}
int BatterRecord::CompareByAB(const BatterRecord& a, const BatterRecord& b) { return Descending(a.AB(), b.AB()); }

int BatterRecord::CompareByHomerun(const BatterRecord& a, const BatterRecord& b) {
    int result = CounterDescending(a, b, Stat::Homerun);
    // Equal home runs fall to the higher SLG and, through CompareBySLG, then to the lower AB.
    return result != 0 ? result : CompareBySLG(a, b);
}

int BatterRecord::CompareBySLG(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a.SLG(), b.SLG()), a, b);
}
int BatterRecord::CompareByAVG(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a.AVG(), b.AVG()), a, b);
}
int BatterRecord::CompareByOBP(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a.OBP(), b.OBP()), a, b);
}
int BatterRecord::CompareByOPS(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a.OPS(), b.OPS()), a, b);
}
int BatterRecord::CompareByHIT(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(Descending(a.HIT(), b.HIT()), a, b);
}
int BatterRecord::CompareByRBI(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(CounterDescending(a, b, Stat::RBI), a, b);
}
int BatterRecord::CompareByRuns(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(CounterDescending(a, b, Stat::Runs), a, b);
}
int BatterRecord::CompareByBalls(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(CounterDescending(a, b, Stat::Balls), a, b);
}
int BatterRecord::CompareByBallD(const BatterRecord& a, const BatterRecord& b) {
    return ThenFewerAB(CounterDescending(a, b, Stat::BallD), a, b);
}

int BatterRecord::CompareByStealSuccess(const BatterRecord& a, const BatterRecord& b) {
    int result = CounterDescending(a, b, Stat::StealSuccess);
    // Equal successes favour fewer tries: 10 out of 12 sorts before 10 out of 15.
    return result != 0 ? result : Ascending(Counter(a, Stat::StealTry), Counter(b, Stat::StealTry));
}

int BatterRecord::CompareByLineupNo(const BatterRecord& a, const BatterRecord& b) {
    // Lineup decides first and order only within the same lineup: 3/1, then 3/2, then 4/0.
    int result = Ascending(a.lineup, b.lineup);
    return result != 0 ? result : Ascending(a.order, b.order);
}
