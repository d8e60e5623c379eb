/*
 * Picks the prompt that suggests a pitcher change. Loading appends one record per line to lst, and
 * Check_Condition walks that list in file order and stops at the first row whose conditions all
 * hold. Row order is therefore priority: a broad row placed early hides narrower ones behind it.
 */
#include "tables/AIPlayerChangeInduceTBL.h"

#include "engine/core/Log.h"
#include "match/team/Player.h"
#include "model/PitcherRecord.h"
#include "tables/TableLoad.h"

AIPlayerChangeInduceData AIPlayerChangeInduceData::Read(const TableRow& row) {
    AIPlayerChangeInduceData data;
    data.uid = row.Int(0);
    data.position = row.Int(1);
    data.inning = row.Int(2);
    data.lostPoint = row.Int(3);
    data.situation = static_cast<E_ScoreSituation>(row.Int(4));
    data.minStamina = row.Float(5);
    data.stringNo = row.Int(6);
    return data;
}

bool AIPlayerChangeInduceTBL::Check_Condition(const Match::Player* pitcher, int inning,
                                              AIPlayerChangeInduceData::E_ScoreSituation situation,
                                              int& stringNo) const {
    // Cleared first so that every false return leaves 0 in the caller's variable, not an id from
    // an earlier call.
    stringNo = 0;
    if (!pitcher || !pitcher->pitcherRec()) return false;
    const PitcherRecord& record = *pitcher->pitcherRec();
    for (const AIPlayerChangeInduceData& data : lst) {
        // Position is compared exactly; the -1 wildcard of the columns below does not apply to it.
        if (data.position != static_cast<int>(pitcher->position())) continue;
        if (data.inning >= 0 && data.inning != inning) continue;
        // A minimum, met on equality: with lostPoint 3, a pitcher with 2 earned runs is passed
        // over and one with 3 matches.
        if (data.lostPoint >= 0 && record.GetRecord(PitcherRecord::Type::ER) < data.lostPoint) continue;
        if (data.situation != AIPlayerChangeInduceData::E_ScoreSituation::None && data.situation != situation) continue;
        // An upper limit on what is left: minStamina 0.3 accepts a pitcher at 0.25 or 0.3 and
        // skips one at 0.4.
        if (data.minStamina >= 0.0f && data.minStamina < pitcher->remainStaminaRate()) continue;
        stringNo = data.stringNo;
        return true;
    }
    return false;
}

bool AIPlayerChangeInduceTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        // Rows are added behind whatever lst already holds; Destroy is what empties it.
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            lst.push_back(AIPlayerChangeInduceData::Read(row));
        });
    } catch (const TableException& failure) {
        engine::Log::Error(failure.Message());
        return true;
    }
}
