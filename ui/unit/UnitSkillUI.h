#pragma once
// Unit::UnitSkillUI: a card's skill rows. Apply changes nothing: the rows stay as the template
// sets them.
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

#include <vector>

class PlayerBase;

namespace Unit {

class UnitSkillUI : public engine::Cloneable<UnitSkillUI, UIBase> {
public:
    void Apply(const PlayerBase&) {}

    std::vector<UnitS::PlayerSkill> playerSkill;
};

} // namespace Unit
