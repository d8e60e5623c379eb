#pragma once
// UserRecord: the fourteen summary values of the signed-in user for one game type (the record
// manager keeps one per type), with their names and texts for the profile screens. Game types
// are RecordManager's: BasicMode 0, RankingBattle_Simul 1, RankingBattle_Network 2.
#include "engine/core/Enum.h"
#include "model/UIColor.h"

#include <array>
#include <string>

class UserRecord {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (TotalWin, 0), (TotalLose, 1), (WinRate, 2), (NowWin, 3), (MaxWin, 4), (Save, 5),
                         (Hold, 6), (StrikeOut, 7), (Hit, 8), (Homerun, 9), (Steel, 10), (B_Avg, 11), (Rank1stCnt, 12),
                         (P_ERA, 13), (Max, 14))

    UserRecord() = default;

    // A type outside the fourteen values is logged and ignored.
    void SetValue(Type type, float value);
    const std::array<float, 14>& GetRecords() const { return records; }
    // The stored value (0 outside the fourteen). WinRate is first recomputed from wins and
    // losses, rounded to three places half to even, and stored.
    float GetValue(Type type);
    // WinRate and B_Avg as "#.000", P_ERA as "0.00", the others truncated to a whole number;
    // empty outside the fourteen.
    std::string GetValueToString(Type type);
    // The record's name; empty for Max and outside.
    static std::string GetTypeString(Type type);
    static std::string GetGameTypeString(int type);
    static UIColor GetGameTypeColor(int type);
    // The value shown in slot 0 to 11 of a game type's record panel; Max outside.
    static Type SwitchGameRecord(int type, int slotIndex);

    std::array<float, 14> records{};
};
