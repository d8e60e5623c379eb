#include "model/UserRecord.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "model/RecordManager.h"
#include "model/Utility.h"

#include <cmath>

namespace {

using T = UserRecord::Type;
constexpr int kValues = static_cast<int>(T::Max);
constexpr int kBasicMode = static_cast<int>(RecordManager::GameType::BasicMode);
constexpr int kRankingBattleSimul = static_cast<int>(RecordManager::GameType::RankingBattle_Simul);
constexpr int kRankingBattleNetwork = static_cast<int>(RecordManager::GameType::RankingBattle_Network);

bool InRange(T type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < kValues; }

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
    if (type == T::WinRate) {
        float win = records[static_cast<size_t>(T::TotalWin)];
        float lose = records[static_cast<size_t>(T::TotalLose)];
        double rate = engine::Math::RoundHalfEven(static_cast<double>(win / (win + lose) * 1000.0f)) / 1000.0;
        records[static_cast<size_t>(T::WinRate)] = std::isnan(rate) ? 0.0f : static_cast<float>(rate);
    }
    return records[static_cast<size_t>(type)];
}

std::string UserRecord::GetValueToString(Type type) {
    if (!InRange(type)) return {};
    float value = GetValue(type);
    switch (type) {
    case T::WinRate:
    case T::B_Avg: return engine::ToString(value, "#.000");
    case T::P_ERA: return engine::ToString(value, "0.00");
    default: return engine::ToString(engine::Math::TruncToInt(value));
    }
}

std::string UserRecord::GetTypeString(Type type) {
    int value = static_cast<int>(type);
    if (value >= 0 && value <= static_cast<int>(T::B_Avg)) return Manage::Utility::GetString(2200023 + value);
    if (type == T::Rank1stCnt) return Manage::Utility::GetString(2200118);
    if (type == T::P_ERA) return Manage::Utility::GetString(2200119);
    return {};
}

std::string UserRecord::GetGameTypeString(int type) {
    if (type >= kBasicMode && type <= kRankingBattleNetwork) return Manage::Utility::GetString(2200101 + type);
    return Manage::Utility::GetString(0);
}

UIColor UserRecord::GetGameTypeColor(int type) {
    if (type == kBasicMode) return UIColor(0, 63, 163);
    if (type == kRankingBattleSimul || type == kRankingBattleNetwork) return UIColor(139, 10, 13);
    return UIColor(132, 59, 6);
}

UserRecord::Type UserRecord::SwitchGameRecord(int type, int slotIndex) {
    static constexpr T kSlots[] = {T::TotalWin,  T::TotalLose, T::WinRate, T::MaxWin,  T::Save,  T::Hold,
                                   T::StrikeOut, T::P_ERA,     T::Hit,     T::Homerun, T::Steel, T::B_Avg};
    if (slotIndex < 0 || slotIndex >= static_cast<int>(std::size(kSlots))) return T::Max;
    if (slotIndex == 3) {
        if (type == kBasicMode) return T::MaxWin;
        if (type == kRankingBattleSimul || type == kRankingBattleNetwork) return T::Rank1stCnt;
        return T::Max;
    }
    return kSlots[slotIndex];
}
