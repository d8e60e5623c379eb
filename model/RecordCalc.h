#pragma once
// RecordCalc: the baseball arithmetic of the records. Counts are int, rates single-precision
// floats; where a formula names no guard, a count over a zero denominator is infinite.
#include <cstdint>
#include <string>

class RecordCalc {
public:
    RecordCalc() = delete;

    // bat - sacrificeHit - balls - ballD, never below 0.
    static int32_t AB(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD);
    static int32_t HIT(int32_t hit1, int32_t hit2, int32_t hit3, int32_t hr);
    // 0 for 0/0 and for an infinite quotient.
    static float AVG(int32_t hit, int32_t ab);
    // (hit + balls + ballD) / (ab + balls + ballD + sacrificeHit); 0 for 0/0.
    static float OBP(int32_t hit, int32_t ab, int32_t balls, int32_t ballD, int32_t sacrificeHit);
    // Total bases / ab; 0 for 0/0.
    static float SLG(int32_t hit, int32_t ab, int32_t hit2, int32_t hit3, int32_t hr);
    static float OPS(float _OBP, float _SLG);
    // The same from the raw counters.
    static float AVG(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                     int32_t hit3, int32_t hr);
    static float OBP(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                     int32_t hit3, int32_t hr);
    static float SLG(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                     int32_t hit3, int32_t hr);
    static float OPS(int32_t bat, int32_t sacrificeHit, int32_t balls, int32_t ballD, int32_t hit1, int32_t hit2,
                     int32_t hit3, int32_t hr);

    static float Inning(int32_t outs);
    // "12" for 36 outs, "2/3" for 2, "12 1/3" for 37.
    static std::string InningString(int32_t outs);
    static int32_t BSD(int32_t balls, int32_t ballD);
    // Earned runs per 27 outs; 99.99 or 0 where the quotient is not finite.
    static float ERA(int32_t games, int32_t pruns, int32_t outs);
    static float OBA(int32_t phit, int32_t opponentBat);
    // (balls + phit) / inning; 0 for no innings.
    static float WHIP(int32_t games, int32_t balls, int32_t phit, float inning);
    static float WinRate(int32_t win, int32_t lose);
    static float Kp9(int32_t so, int32_t outs);
    static float BBp9(int32_t bb, int32_t outs);
    static float BBpK(int32_t bb, int32_t so);
};
