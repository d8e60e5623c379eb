/*
 * Looks up a condition effect by its enum number, turning negatives away here with a logged error
 * and leaving other numbers to the inherited Find.
 */
#include "tables/ConditionBuffTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

float ConditionBuffTBL::GetData(ConditionBuffData ruleValue) {
    const ConditionBuffTBL& table = Inst();
    int index = static_cast<int>(ruleValue);
    if (index < 0) {
        engine::Log::Error(engine::Format("[TBL] {0} : rule({1}) find failed!", table.ToString(), ruleValue));
        return 0.0f;
    }
    return table.Find(index, engine::EnumName(ruleValue));
}
