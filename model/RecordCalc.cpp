/*
 * Stateless formulas that turn raw counters into baseball rates and texts. Integer sums are formed
 * in 64 bits and cut back by Sum, and quotients are taken in float, so a zero denominator gives
 * infinity or NaN that each rate handles in its own way. The overloads with eight counters first
 * derive hits and at-bats through HIT and AB, then call the short forms.
 */
#include "model/RecordCalc.h"

#include "engine/core/Format.h"

#include <cmath>

namespace {

// Sums wrap in 32 bits, as counters from the server may be anything.
int32_t Sum(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

// Both operands are converted before dividing: an integer division by zero would be undefined,
// while here 5/0 is infinity and 0/0 is NaN.
float Quotient(int32_t a, int32_t b) { return static_cast<float>(a) / static_cast<float>(b); }

// Infinity passes through unchanged; a caller that doesn't want it has to test for it.
float ZeroIfNaN(float value) { return std::isnan(value) ? 0.0f : value; }

} // namespace

// For 600, 5, 60 and 3 the result is 532. Counters that deduct more than bat holds give 0, which
// keeps a negative denominator out of the rates.
int32_t RecordCalc::AB(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD) {
    int32_t ab = Sum(int64_t{bat} - sacrificeHit - balls - ballD);
    return ab < 0 ? 0 : ab;
}

int32_t RecordCalc::HIT(int32_t hit1, int32_t hit2, int32_t hit3, int32_t hr) {
    return Sum(int64_t{hit1} + hit2 + hit3 + hr);
}

float RecordCalc::AVG(int32_t hit, int32_t ab) {
    float avg = Quotient(hit, ab);
    return std::isfinite(avg) ? avg : 0.0f;
}

float RecordCalc::OBP(int32_t hit, int32_t ab, int32_t balls, int32_t ballD, int32_t sacrificeHit) {
    return ZeroIfNaN(Quotient(Sum(int64_t{hit} + balls + ballD), Sum(int64_t{ab} + balls + ballD + sacrificeHit)));
}

// hit already counts one base for every hit, so only the extra bases are added: one hit of each
// kind gives 4 + 1 + 2 + 3 = 10 bases, and over 10 at-bats a result of 1.0.
float RecordCalc::SLG(int32_t hit, int32_t ab, int32_t hit2, int32_t hit3, int32_t hr) {
    return ZeroIfNaN(Quotient(Sum(int64_t{hit} + hit2 + 2 * int64_t{hit3} + 3 * int64_t{hr}), ab));
}

float RecordCalc::OPS(float _OBP, float _SLG) { return _OBP + _SLG; }

float RecordCalc::AVG(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                      int32_t hit3, int32_t hr) {
    return AVG(HIT(hit1, hit2, hit3, hr), AB(bat, sacrificeHit, balls, ballD));
}

float RecordCalc::OBP(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                      int32_t hit3, int32_t hr) {
    return OBP(HIT(hit1, hit2, hit3, hr), AB(bat, sacrificeHit, balls, ballD), balls, ballD, sacrificeHit);
}

float RecordCalc::SLG(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                      int32_t hit3, int32_t hr) {
    return SLG(HIT(hit1, hit2, hit3, hr), AB(bat, sacrificeHit, balls, ballD), hit2, hit3, hr);
}

float RecordCalc::OPS(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                      int32_t hit3, int32_t hr) {
    return OPS(OBP(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr),
               SLG(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr));
}

float RecordCalc::Inning(int32_t outs) { return static_cast<float>(outs) / 3.0f; }

// The test for a zero remainder comes first, so 0 outs give "0" and not "0/3".
std::string RecordCalc::InningString(int32_t outs) {
    int32_t whole = outs / 3;
    int32_t rest = outs % 3;
    if (rest == 0) return engine::Format("{0}", whole);
    if (outs < 3) return engine::Format("{0}/3", rest);
    return engine::Format("{0} {1}/3", whole, rest);
}

int32_t RecordCalc::BSD(int32_t balls, int32_t ballD) { return Sum(int64_t{balls} + ballD); }

float RecordCalc::ERA(int32_t games, int32_t pruns, int32_t outs) {
    // Over outs the quotient is always finite; without outs, 99.99 for runs in a game played.
    if (outs == 0) return pruns >= 1 && games >= 1 ? 99.99f : 0.0f;
    // Twenty-seven outs are nine innings: 3 runs over 18 outs give 81 / 18 = 4.5.
    return static_cast<float>(pruns) * 27.0f / static_cast<float>(outs);
}

float RecordCalc::OBA(int32_t phit, int32_t opponentBat) {
    if (opponentBat == 0) return 0.0f;
    return ZeroIfNaN(Quotient(phit, opponentBat));
}

float RecordCalc::WHIP(int32_t games, int32_t balls, int32_t phit, float inning) {
    if (inning == 0.0f) return 0.0f;
    float whip = static_cast<float>(Sum(int64_t{balls} + phit)) / inning;
    // Zero innings have already returned, so infinity needs an inning value small enough to
    // overflow the division, and NaN needs an inning that is itself NaN.
    if (std::isinf(whip)) return 99.99f;
    if (std::isnan(whip)) return games < 1 ? 0.0f : 99.99f;
    return whip;
}

float RecordCalc::WinRate(int32_t win, int32_t lose) {
    // Returning early for no wins also keeps 0 wins and 0 losses from dividing 0 by 0.
    if (win == 0) return 0.0f;
    return Quotient(win, Sum(int64_t{win} + lose));
}

float RecordCalc::Kp9(int32_t so, int32_t outs) {
    if (so == 0 || outs == 0) return 0.0f;
    // Outs become innings by the factor 3 and nine innings by the factor 9: 10 strikeouts over 30
    // outs give 9.0.
    return Quotient(so, outs) * 3.0f * 9.0f;
}

float RecordCalc::BBp9(int32_t bb, int32_t outs) {
    if (bb == 0 || outs == 0) return 0.0f;
    return Quotient(bb, outs) * 3.0f * 9.0f;
}

float RecordCalc::BBpK(int32_t bb, int32_t so) {
    if (bb == 0 || so == 0) return 0.0f;
    return Quotient(bb, so);
}
