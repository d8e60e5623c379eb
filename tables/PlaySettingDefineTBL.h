#pragma once
// PlaySettingDefineTBL: the rule set (a PlaySettingTypeTBL id) of each game mode, file
// "PlaySettingDefine": game mode number, rule-set id.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PlaySettingDefineTBL : public Singleton<PlaySettingDefineTBL>, public ITable {
    friend class Singleton<PlaySettingDefineTBL>;

public:
    ENGINE_ENUM_IN_CLASS(GameMode, int, (BasicMode, 0), (Event_Ranking_AI, 1), (Event_Ranking_User, 2), (Max, 3))

    // The rule-set id; a mode without a row warns "[Warning] Not contained Key. Mode : {0}" and
    // answers 0.
    int GetPlaySettingType(GameMode mode) const;

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlaySettingDefine"); }
    void Destroy() override { dic.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<GameMode, int> dic;

private:
    PlaySettingDefineTBL() = default;
};
