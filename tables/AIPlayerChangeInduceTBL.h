#pragma once
// AIPlayerChangeInduceTBL: the prompts that suggest a pitcher change to the user, file
// "AIPlayerChangeInduce": uid, position, inning, earned runs, score situation, remaining-stamina
// rate, string id. Negative conditions mean any. Its log name is its bare class name.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

namespace Match {
class Player;
}

class AIPlayerChangeInduceData {
public:
    // The score situation seen from the user's team.
    ENGINE_ENUM_IN_CLASS(E_ScoreSituation, int, (None, -1), (Chase, 1), (Draw, 2), (Lead, 3))

    int uid = 0;
    // A PlayerPosition, compared with the pitcher's position.
    int position = 0;
    int inning = 0;
    // Earned runs at least this.
    int lostPoint = 0;
    E_ScoreSituation situation = E_ScoreSituation::None;
    // The remaining stamina rate is at most this.
    float minStamina = 0.0f;
    int stringNo = 0;

    static AIPlayerChangeInduceData Read(const TableRow& row);
};

class AIPlayerChangeInduceTBL : public Singleton<AIPlayerChangeInduceTBL>, public ITable {
    friend class Singleton<AIPlayerChangeInduceTBL>;

public:
    // True and the prompt's string id for the first row that matches the pitcher, the inning and
    // the score situation; false and 0 when none does or the pitcher has no record.
    bool Check_Condition(const Match::Player* pitcher, int inning, AIPlayerChangeInduceData::E_ScoreSituation situation,
                         int& stringNo) const;

    std::string ToString() const override { return "AIPlayerChangeInduceTBL"; }
    bool Initialize() override { return LoadData("TBL", "AIPlayerChangeInduce"); }
    void Destroy() override { lst.clear(); }
    // The first line that does not parse ends the load: it is logged, the rows before it stay
    // and the load counts as done.
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<AIPlayerChangeInduceData> lst;

private:
    AIPlayerChangeInduceTBL() = default;
};
