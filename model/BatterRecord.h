#pragma once
// BatterRecord: a batter's counters in one context (a match, a season, a lifetime, a team sum),
// indexed by BatterRecord::Type in 18 slots; slots 15 to 17 are carried but never read. Rates
// are derived on demand through RecordCalc.
#include "engine/core/Enum.h"
#include "model/IRecord.h"

#include <array>
#include <cstdint>

class BatterRecord : public IRecord {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (Game, 0), (Bat, 1), (SacrificeHit, 2), (Hit1, 3), (Hit2, 4), (Hit3, 5),
                         (Homerun, 6), (RBI, 7), (Runs, 8), (StrikeOut, 9), (Balls, 10), (BallD, 11), (StealTry, 12),
                         (StealSuccess, 13), (BError, 14), (RecordMax, 15))

    BatterRecord() = default;
    BatterRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) : IRecord(_uID, _TID, _teamTID) {}

    RecordType recordType() const override { return RecordType::Batter; }
    bool isGamePlay() const { return order != 0; }

    // All 18 slots, lineup and order to 0; ids and position stay.
    void Reset();
    // Stores only a value above 0. A type outside the 18 slots is logged and ignored (reads give 0).
    void SetRecord(Type type, int32_t value);
    // Adds only a value above 0.
    void AddRecord(Type type, int32_t value);
    int32_t GetRecord(Type type) const;
    // Counters 0 to 14: reads give 0 outside, writes store any value and are ignored outside.
    int32_t Item(int index) const;
    void Item(int index, int32_t value);

    void SetTeamTID(int32_t _teamTID) { teamTID = _teamTID; }
    void SetBaseInfo(uint8_t _position) { position = _position; }
    void SetGamePlay(uint8_t _lineup, uint8_t _order) {
        lineup = _lineup;
        order = _order;
    }

    // AddRecord of each of the other record's counters 0 to 14.
    void Add(const BatterRecord& objRecord);
    // Ids, position, lineup, order and counters 0 to 14.
    void CopyTo(BatterRecord& objRecord) const;
    BatterRecord Clone() const;

    int32_t AB() const;
    int32_t HIT() const;
    int32_t BSD() const;
    float AVG() const;
    float OBP() const;
    float SLG() const;
    float OPS() const;

    // Negative when the left record sorts first.
    static int CompareByTeam(const BatterRecord& a, const BatterRecord& b);
    static int CompareByGame(const BatterRecord& a, const BatterRecord& b);
    static int CompareByBat(const BatterRecord& a, const BatterRecord& b);
    static int CompareBySacrificeHit(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHit1(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHit2(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHit3(const BatterRecord& a, const BatterRecord& b);
    static int CompareByStrikeOut(const BatterRecord& a, const BatterRecord& b);
    static int CompareByStealTry(const BatterRecord& a, const BatterRecord& b);
    static int CompareByAB(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHomerun(const BatterRecord& a, const BatterRecord& b);
    static int CompareBySLG(const BatterRecord& a, const BatterRecord& b);
    static int CompareByAVG(const BatterRecord& a, const BatterRecord& b);
    static int CompareByOBP(const BatterRecord& a, const BatterRecord& b);
    static int CompareByOPS(const BatterRecord& a, const BatterRecord& b);
    static int CompareByHIT(const BatterRecord& a, const BatterRecord& b);
    static int CompareByRBI(const BatterRecord& a, const BatterRecord& b);
    static int CompareByRuns(const BatterRecord& a, const BatterRecord& b);
    static int CompareByBalls(const BatterRecord& a, const BatterRecord& b);
    static int CompareByBallD(const BatterRecord& a, const BatterRecord& b);
    static int CompareByStealSuccess(const BatterRecord& a, const BatterRecord& b);
    static int CompareByLineupNo(const BatterRecord& a, const BatterRecord& b);

    std::array<int32_t, 18> record{};
    uint8_t position = 0;
    uint8_t lineup = 0;
    uint8_t order = 0;
};
