#pragma once
// PitcherRecord: a pitcher's counters in one context, indexed by PitcherRecord::Type in 18 slots,
// with the order of appearance, pitch count and entry inning of a match. The card's unique id and
// card id are the IRecord fields uniqueID and cardTID.
#include "engine/core/Enum.h"
#include "model/IRecord.h"

#include <array>
#include <cstdint>
#include <string>

class PitcherRecord : public IRecord {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (Game, 0), (Outs, 1), (Win, 2), (Lose, 3), (Save, 4), (OpponentBat, 5),
                         (SacrificeHit, 6), (PHit, 7), (PHomerun, 8), (ER, 9), (PStrikeOut, 10), (Balls, 11),
                         (BallD, 12), (QS, 13), (CG, 14), (SHO, 15), (Hold, 16), (PError, 17), (RecordMax, 18))

    PitcherRecord() = default;
    PitcherRecord(int32_t _uID, int32_t _TID, int32_t _teamTID) : IRecord(_uID, _TID, _teamTID) {}

    RecordType recordType() const override { return RecordType::Pitcher; }
    bool isGamePlay() const { return order != 0; }

    // The 18 counters to 0; ids, position, order, pitchCount and enterInning stay.
    void Reset();
    // Stores a value of 0 or more. A type outside the 18 slots is logged and ignored (reads give 0).
    void SetRecord(Type type, int32_t value);
    // Adds only a value above 0.
    void AddRecord(Type type, int32_t value);
    int32_t GetRecord(Type type) const;
    // Counters 0 to 17: reads give 0 outside, writes store any value and are ignored outside.
    int32_t Item(int index) const;
    void Item(int index, int32_t value);

    void SetPitchCount(int32_t count) { pitchCount = count; }
    void SetTeamTID(int32_t _teamTID) { teamTID = _teamTID; }
    void SetBaseInfo(uint8_t _position) { position = _position; }
    void SetGamePlay(uint8_t _order) { order = _order; }
    void Set_EnterInning(uint8_t _enterInning) { enterInning = _enterInning; }

    // AddRecord of each of the other record's 18 counters.
    void Add(const PitcherRecord& objRecord);
    // Ids, position, order, pitchCount and the 18 counters; not enterInning.
    void CopyTo(PitcherRecord& objRecord) const;
    // Entry inning 0.
    PitcherRecord Clone() const;

    std::string InningString() const;
    float Inning() const;
    int32_t BSD() const;
    float ERA() const;
    float OBA() const;
    float WHIP() const;
    float WinRate() const;
    float Kp9() const;
    float BBp9() const;
    float BBpK() const;

    // Negative when the left record sorts first.
    static int CompareByTeam(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByGame(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByOuts(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByLose(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByOpponentBat(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareBySacrificeHit(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPHit(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPHomerun(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPRuns(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByBalls(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByBallD(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByInning(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByBSD(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByWin(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByHold(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareBySave(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPStrikeOut(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByQS(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByCG(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareBySHO(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByERA(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByOBA(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByWHIP(const PitcherRecord& a, const PitcherRecord& b);
    static int CompareByPotision(const PitcherRecord& a, const PitcherRecord& b);

    std::array<int32_t, 18> record{};
    uint8_t position = 0;
    uint8_t order = 0;
    int32_t pitchCount = 0;
    uint8_t enterInning = 0;
};
