#pragma once
// PlaySettingTypeTBL: the rule sets of the matches (innings, extra innings, tie-break, called
// game), file "PlaySettingType", keyed by tid.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PlaySettingTypeTBL : public Singleton<PlaySettingTypeTBL>, public ITable {
    friend class Singleton<PlaySettingTypeTBL>;

public:
    class PlaySettingData {
    public:
        int tid = 0;
        int endInning = 0;
        int extenedInning = 0;
        bool isTieBreak = false;
        int tieBreakInning = 0;
        int tieBreak2BR = 0;
        bool isCalledGame = false;
        int calledGameScoreGap = 0;
        int calledGameInning = 0;
    };

    // The rule set; none after the warning "[Warning] Not contained Key. tid : {0}".
    const PlaySettingData* GetData(int tid) const;

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlaySettingType"); }
    void Destroy() override { dic.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlaySettingData> dic;

private:
    PlaySettingTypeTBL() = default;
};
