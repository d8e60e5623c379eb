#pragma once
// PlayerCard_Detail: a card panel with five stats and a skill block besides the basic fields. It
// keeps the card only; the big card fills them.
#include "scenes/card/PlayerCard_Basic.h"

namespace Unit {
class UnitStatUI;
class UnitSkillUI;
} // namespace Unit

class PlayerCard_Detail : public engine::Cloneable<PlayerCard_Detail, PlayerCard_Basic> {
public:
    static constexpr int kStatCount = 5;

    // Stat row i shows control + i for a pitcher card, contact + i otherwise (i up to 4; later
    // rows repeat the fifth stat). Nothing without a card or stat block.
    void SetStat();
    void SetSkill();

    engine::Ref<Unit::UnitStatUI> unit_Stat;
    engine::Ref<Unit::UnitSkillUI> unit_Skill;

protected:
    void ShowEmpty() override;
};
