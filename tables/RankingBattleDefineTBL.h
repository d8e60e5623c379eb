#pragma once
// RankingBattleDefineTBL: 18 ranking-battle constants (file "RankingBattleDefine"; every line
// fills the same entries, so the last line wins). Not registered: every constant stays 0.
// Destroy keeps the values.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <array>
#include <string>

// clang-format off
ENGINE_ENUM(E_RANKING_BATTLE_DEFINE,
    (eRANKINGBATTLE_GROUP_CREATE_USER_MAX, 0), (eRANKINGBATTLE_GROUP_CREATE_USER_LAST_ONLINE_DAY, 1),
    (eRANKINGBATTLE_BEGINNER_CARE_GRADE, 2), (eRANKINGBATTLE_RANKINGPOINT_DEFAULT, 3),
    (eRANKINGBATTLE_PVE_MATCHING_ATIVEUSER_DAY, 4), (eRANKINGBATTLE_PVE_MATCHING_TIME_MAX, 5),
    (eRANKINGBATTLE_PVE_MATCHING_RANGE_TIME1, 6), (eRANKINGBATTLE_PVE_MATCHING_RANGE_TIME2, 7),
    (eRANKINGBATTLE_PVP_MATCHING_TIME_MAX, 8), (eRANKINGBATTLE_PVP_MATCHING_RANGE_TIME1, 9),
    (eRANKINGBATTLE_PVP_MATCHING_RANGE_TIME2, 10), (eRANKINGBATTLE_PVP_MATCHING_SAMEUSER_BEN, 11),
    (eRANKINGBATTLE_PVP_MATCHING_REDY_TIME, 12), (eRANKINGBATTLE_STREAK_WIN_BONUS_LAST, 13),
    (eRANKINGBATTLE_RANK_RESET_COOLDOWN_TIME, 14), (eRANKINGBATTLE_ADVERTISEMENT_WATCH_COUNT, 15),
    (eRANKINGBATTLE_ADVERTISEMENT_WATCH_RESET_TIME, 16), (eRANKINGBATTLE_ADVERTISEMENT_WATCH_COOLDOWN_TIME, 17),
    (Max, 18))
// clang-format on

class RankingBattleDefineTBL : public Singleton<RankingBattleDefineTBL>, public ITable {
    friend class Singleton<RankingBattleDefineTBL>;

public:
    // An index outside 0 to 17 is a caller error (IndexOutOfRangeException).
    static int GetData(E_RANKING_BATTLE_DEFINE index);
    static int GetData(int index) { return GetData(static_cast<E_RANKING_BATTLE_DEFINE>(index)); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleDefine"); }
    void Destroy() override {}
    bool LoadData(const std::string& path, const std::string& file);

    std::array<int, 18> arr{};

private:
    RankingBattleDefineTBL() = default;
};
