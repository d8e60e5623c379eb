#pragma once
// PlayTypeSettingTBL: the inning and pitch-count rules of the play types, file
// "PlayTypeSetting": TID, play type number (0 tie-break, 1, 4 or 9 innings), start and end
// inning, minimum and maximum pitch count.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

ENGINE_ENUM(PlayRuleType, (Inning1, 0), (Inning4, 1), (Inning9, 2), (TieBreaking, 3), (Max, 4))

class PlayTypeSettingData {
public:
    int TID = 0;
    PlayRuleType playRuleType = PlayRuleType::Max;
    int startInning = 0;
    int endInning = 0;
    int minPitchCount = 0;
    int maxPitchCount = 0;
};

class PlayTypeSettingTBL : public Singleton<PlayTypeSettingTBL>, public ITable {
    friend class Singleton<PlayTypeSettingTBL>;

public:
    // 0 -> TieBreaking, 1 -> Inning1, 4 -> Inning4, 9 -> Inning9, anything else -> Max.
    static PlayRuleType ConvertPlayType(int playType);

    // The row; none after "[TBL] {0} : PlayTypeSetting({1}) is not exists!".
    static const PlayTypeSettingData* GetData(int TID);
    // The first row of the list with that rule type; none after the same error.
    static const PlayTypeSettingData* GetData(PlayRuleType type);
    static const engine::OrderedMap<int, PlayTypeSettingData>& GetDicData() { return Inst().dicData; }
    static const std::vector<const PlayTypeSettingData*>& GetListData() { return Inst().listData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayTypeSetting"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayTypeSettingData> dicData;
    // The rows of dicData in file order.
    std::vector<const PlayTypeSettingData*> listData;

private:
    PlayTypeSettingTBL() = default;
};
