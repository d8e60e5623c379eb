/*
 * Adds stat rows and a skill block to the basic card, both filled from the playerBase that
 * SetPlayer stored. ShowEmpty hides the stat block along with the basic fields, and SetStat brings
 * it back.
 */
#include "scenes/card/PlayerCard_Detail.h"

#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitSkillUI.h"
#include "ui/unit/UnitStatUI.h"

#include <algorithm>

void PlayerCard_Detail::SetStat() {
    if (!playerBase || !unit_Stat) return;
    const PlayerData* row = playerData();
    const bool pitcher = row && Manage::Utility::IsPitcherPosition(row->mainposition);
    const int first = static_cast<int>(pitcher ? UnitEnum::PlayerStat::P_Control : UnitEnum::PlayerStat::B_Contact);
    const int rows = static_cast<int>(unit_Stat->stats().size());
    for (int i = 0; i < rows; ++i) {
        // Relies on five consecutive enum values from each start: row 2 of a batter card is
        // B_Contact + 2, and row 6 is capped at B_Contact + 4.
        const auto stat = static_cast<UnitEnum::PlayerStat>(first + std::min(i, kStatCount - 1));
        unit_Stat->ApplyStatByIndex(i, stat, playerBase.get(), UnitEnum::Length::Full);
    }
    UIUtil::SetActive(unit_Stat->gameObject(), true);
}

void PlayerCard_Detail::SetSkill() {
    if (playerBase && unit_Skill) unit_Skill->Apply(*playerBase);
}

void PlayerCard_Detail::ShowEmpty() {
    PlayerCard_Basic::ShowEmpty();
    if (unit_Stat && unit_Stat->gameObject() != gameObject()) UIUtil::SetActive(unit_Stat->gameObject(), false);
}
