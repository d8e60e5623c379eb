/*
 * Turns used stamina into the share left: 50 used of 200 gives 0.75.
 */
#include "match/Player.h"

#include "tables/DefaultPitcherTBL.h"

namespace Match {

float Player::remainStaminaRate() const {
    float maximum = DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value);
    if (maximum <= 0.0f) return 0.0f;
    return (maximum - usedStamina_) / maximum;
}

} // namespace Match
