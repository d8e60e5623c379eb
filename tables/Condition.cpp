/*
 * Keeps a card's state between Worst (0) and Best (4) as counts are applied. Apply picks the row
 * and hands over to Refresh, which restarts from Normal, while AddCount builds on the current
 * state.
 */
#include "tables/Condition.h"

#include "engine/core/Math.h"

#include <cstdint>
#include "tables/ConditionCommonDefineTBL.h"

namespace {

// Counts come from login and match data; readers index by the state.
int Bounded(int64_t state) {
    return static_cast<int>(engine::Math::Clamp<int64_t>(state, static_cast<int64_t>(ConditionState::Worst),
                                                         static_cast<int64_t>(ConditionState::Best)));
}

} // namespace

bool Condition::IsNeedUp() const {
    // With a rule value of 4 or more, the second test still keeps Best out.
    return state <= ConditionCommonDefineTBL::GetData(ConditionCommonDefineData::NeedUp) &&
           state < static_cast<int>(ConditionState::Best);
}

void Condition::Reset() { *this = Condition(); }

void Condition::Apply(int tID, int addCount, int today) {
    conditionData = tID < 1 ? nullptr : PlayerConditionTBL::GetData(tID);
    Refresh(addCount, today);
}

void Condition::Refresh(int addCount, int today) {
    dayOfWeek = today;
    this->addCount = addCount;
    // Normal is 2, so a count of 1 gives 3 and a count of 5 gives 7, cut to 4. The sum is 64-bit
    // so that a huge count cannot overflow before the clamp.
    state = Bounded(int64_t{static_cast<int>(ConditionState::Normal)} + addCount);
}

void Condition::AddCount(int addCount) {
    this->addCount = addCount;
    state = Bounded(int64_t{state} + addCount);
}
