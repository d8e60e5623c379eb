#pragma once
// Unit::UnitPitchUI: a card's pitches, one row each in the card's order: grade, name and speed
// (km/h, or mph for the English interface and the languages after the fourth).
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

#include <vector>

class PlayerBase;
class PlayerPitchStat;

namespace Unit {

class UnitPitchUI : public engine::Cloneable<UnitPitchUI, UIBase> {
public:
    static constexpr int kSpeedKmID = 2100075;
    static constexpr int kSpeedMileID = 2100029;
    static constexpr float kKmPerMile = 1.6f;

    // Every row hidden, then one shown per valid pitch; pitches past the last row are not shown.
    void Apply(const PlayerBase& pBase);
    // The speed text of a trajectory speed (in m/h) in the interface language.
    static std::string SpeedText(float speed);

    std::vector<UnitS::Pitch> pitchs;

private:
    void ShowPitch(UnitS::Pitch& row, const PlayerBase& pBase, const PlayerPitchStat& pitch);
};

} // namespace Unit
