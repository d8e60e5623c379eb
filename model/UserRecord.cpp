/*
 * Stores one float per record type and turns it into the number, text, name and colour a record
 * panel needs. SwitchGameRecord maps a panel slot to a type, which then goes to GetValue,
 * GetValueToString or GetTypeString. The win rate is derived from wins and losses at each read, so
 * a value set for it lasts only until then.
 */
#include "model/UserRecord.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/RecordManager.h"
#include "model/Utility.h"

#include <cmath>

namespace {

using Stat = UserRecord::Type;
constexpr int kValues = static_cast<int>(Stat::Max);
constexpr int kBasicMode = static_cast<int>(RecordManager::GameType::BasicMode);
constexpr int kRankingBattleSimul = static_cast<int>(RecordManager::GameType::RankingBattle_Simul);
constexpr int kRankingBattleNetwork = static_cast<int>(RecordManager::GameType::RankingBattle_Network);

// Max is rejected as well, as it equals the array's size.
bool InRange(Stat type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < kValues; }

} // namespace

void UserRecord::SetValue(Type type, float value) {
    if (!InRange(type)) {
        engine::Log::Error(engine::Format("UserRecord.SetValue : type ({0}) is out of range", static_cast<int>(type)));
        return;
    }
    records[static_cast<size_t>(type)] = value;
}

float UserRecord::GetValue(Type type) {
    if (!InRange(type)) return 0.0f;
    if (type == Stat::WinRate) {
        float win = records[static_cast<size_t>(Stat::TotalWin)];
        float lose = records[static_cast<size_t>(Stat::TotalLose)];
        // Rounds in thousandths: 2 wins and 1 loss give 666.67, then 667, then 0.667. An exact
        // half goes to the even neighbour, so 1 win and 15 losses give 62.5 and 0.062.
        double rate = engine::Math::RoundHalfEven(static_cast<double>(win / (win + lose) * 1000.0f)) / 1000.0;
        // Without games 0 / 0 is NaN, which is stored as 0.
        records[static_cast<size_t>(Stat::WinRate)] = std::isnan(rate) ? 0.0f : static_cast<float>(rate);
    }
    return records[static_cast<size_t>(type)];
}

std::string UserRecord::GetValueToString(Type type) {
    if (!InRange(type)) return {};
    // Read through GetValue so that the win rate is up to date.
    float value = GetValue(type);
    switch (type) {
    case Stat::WinRate:
    case Stat::B_Avg: return engine::ToString(value, "#.000");
    case Stat::P_ERA: return engine::ToString(value, "0.00");
    default: return engine::ToString(engine::Math::TruncToInt(value));
    }
}

std::string UserRecord::GetTypeString(Type type) {
    int value = static_cast<int>(type);
    // Needs the enum order to match the string ids: TotalWin 0 reads 2200023 and B_Avg 11 reads
    // 2200034.
    if (value >= 0 && value <= static_cast<int>(Stat::B_Avg)) return Manage::Utility::GetString(2200023 + value);
    if (type == Stat::Rank1stCnt) return Manage::Utility::GetString(2200118);
    if (type == Stat::P_ERA) return Manage::Utility::GetString(2200119);
    return {};
}

std::string UserRecord::GetGameTypeString(int type) {
    // Types 0 to 2 read 2200101 to 2200103.
    if (type >= kBasicMode && type <= kRankingBattleNetwork) return Manage::Utility::GetString(2200101 + type);
    return Manage::Utility::GetString(0);
}

UIColor UserRecord::GetGameTypeColor(int type) {
    if (type == kBasicMode) return UIColor(0, 63, 163);
    if (type == kRankingBattleSimul || type == kRankingBattleNetwork) return UIColor(139, 10, 13);
    return UIColor(132, 59, 6);
}

UserRecord::Type UserRecord::SwitchGameRecord(int type, int slotIndex) {
    static constexpr Stat kSlots[] = {Stat::TotalWin, Stat::TotalLose, Stat::WinRate,   Stat::MaxWin,
                                      Stat::Save,     Stat::Hold,      Stat::StrikeOut, Stat::P_ERA,
                                      Stat::Hit,      Stat::Homerun,   Stat::Steel,     Stat::B_Avg};
    // GetValue reads Max as 0 and the text methods give an empty string for it.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(std::size(kSlots))) return Stat::Max;
    // Only this slot depends on the game type, so it is settled before the table is read.
    if (slotIndex == 3) {
        if (type == kBasicMode) return Stat::MaxWin;
        if (type == kRankingBattleSimul || type == kRankingBattleNetwork) return Stat::Rank1stCnt;
        return Stat::Max;
    }
    return kSlots[slotIndex];
}
