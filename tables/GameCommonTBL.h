#pragma once
// GameCommonTBL: the 22 integers of the meta-game (golden balls, reward box, free changes,
// periods, toast time), file "GameCommonTBL": cell n of a line for E_GameCommon n; every line is
// read from cell 0, so a later line overwrites the cells it has. Its log name is its bare class
// name.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <array>
#include <string>

// clang-format off
ENGINE_ENUM(E_GameCommon,
    (eGCOM_UESRTIER_START_GRADE, 0),
    (eGCOM_UESRTIER_START_LEVEL, 1),
    (eGCOM_RANKPOINT_START_VALUE, 2),
    (eGCOM_GOLDBALL_START_VALUE, 3),
    (eGCOM_GOLDBALL_MAX_VALUE, 4),
    (eGCOM_GOLDBALL_CHARGE_TIME, 5),
    (eGCOM_GOLDBALL_CHARGE_VALUE, 6),
    (eGCOM_GOLDBALL_REWARD_OPEN_VALUE, 7),
    (eGCOM_GOLDENBALL_REWARD_OPEN_ITEM_BRONZE, 8),
    (eGCOM_GOLDENBALL_REWARD_OPEN_ITEM_SILVER, 9),
    (eGCOM_GOLDENBALL_REWARD_OPEN_ITEM_GOLD, 10),
    (eGCOM_GOLDENBALL_REWARD_OPEN_ITEM_PLATINUM, 11),
    (eGCOM_GOLDENBALL_REWARD_OPEN_ITEM_DIAMOND, 12),
    (eGCOM_NATIONALTEAM_MIN_VALUE, 13),
    (eGCOM_NATIONALTEAM_MAX_VALUE, 14),
    (eGCOM_USERINFO_NAME_NOCHARGE, 15),
    (eGCOM_USERINFO_TEAM_NOCHARGE, 16),
    (eGCOM_USERINFO_NAㄴTION_NOCHARGE, 17),
    (eGCOM_RETURN_USER_PERIOD, 18),
    (eGCOM_NEWANDRETURN_USER_PERIOD, 19),
    (eGCOM_NOTICE_VALUE_SHOP, 20),
    (eGCOM_TOAST_POPUP_TIME, 21),
    (MAX, 22))
// clang-format on

class GameCommonTBL : public Singleton<GameCommonTBL>, public ITable {
    friend class Singleton<GameCommonTBL>;

public:
    static constexpr int kCount = static_cast<int>(E_GameCommon::MAX);

    // A kind outside 0-21 throws engine::IndexOutOfRangeException.
    int GetValue(int kind) const;
    int GetValue(E_GameCommon kind) const { return GetValue(static_cast<int>(kind)); }

    std::string ToString() const override { return "GameCommonTBL"; }
    bool Initialize() override { return LoadData("TBL", "GameCommonTBL"); }
    // Back to zeros, so a reload keeps nothing of an earlier file.
    void Destroy() override { arr.fill(0); }
    // A cell that is not an integer, or a 23rd cell, is logged with its trace and thrown on.
    bool LoadData(const std::string& path, const std::string& file);

    std::array<int, kCount> arr{};

private:
    GameCommonTBL() = default;
};
