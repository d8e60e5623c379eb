#pragma once
// Condition: the condition a card owns, one of five states, with the condition row it was last
// applied from and the day it was last refreshed for.
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "tables/PlayerConditionTBL.h"

ENGINE_ENUM(ConditionState, (Worst, 0), (Bad, 1), (Normal, 2), (Good, 3), (Best, 4), (Max, 5))

class Condition {
public:
    int today() const { return dayOfWeek; }
    bool isVaild() const { return conditionData != nullptr; }
    bool isMax() const { return IsMax(); }
    bool IsMax() const { return state > static_cast<int>(ConditionState::Good); }
    // At most the NeedUp rule value and below Best.
    bool isNeedUp() const { return IsNeedUp(); }
    bool IsNeedUp() const;
    bool isUseUp() const { return IsUseUp(); }
    bool IsUseUp() const { return false; }

    void Reset();
    // The row of tID (none for an id below 1 or a missing row), then Refresh.
    void Apply(int tID, int addCount, int today);
    // Normal raised by the count, kept within Worst..Best.
    void Refresh(int addCount, int today);
    // Raises the state by the count, kept within Worst..Best; the count replaces the stored one.
    void AddCount(int addCount);
    void SetState(int state) { this->state = state; }
    bool IsToday(int day) const { return day == dayOfWeek; }
    bool IsToday(engine::DayOfWeek day) const { return IsToday(static_cast<int>(day)); }
    // Nothing fills the weekly entries: always none.
    const PlayerConditionData::Weekly* GetDayCondition(int) const { return nullptr; }
    const PlayerConditionData::Weekly* GetDayCondition(engine::DayOfWeek) const { return nullptr; }

    int state = static_cast<int>(ConditionState::Normal);
    // A row of the condition table, or none.
    const PlayerConditionData* conditionData = nullptr;
    int dayOfWeek = -1;
    int addCount = 0;
};
