/*
 * Card tests that fit the filter type of PlayerBaseList; apart from IsPlayer, which accepts
 * whatever it gets, they answer false for null. The last two rely on IsNonRostetPlayer having
 * ruled out null before they read the card.
 */
#include "model/PlayerUtility.h"

namespace Manage::Player {

bool Utility::IsPlayer(const std::shared_ptr<PlayerBase>&) { return true; }

bool Utility::IsBatter(const std::shared_ptr<PlayerBase>& pb) { return pb && !pb->IsPitcher(); }

bool Utility::IsPitcher(const std::shared_ptr<PlayerBase>& pb) { return pb && pb->IsPitcher(); }

bool Utility::IsNonRostetPlayer(const std::shared_ptr<PlayerBase>& pb) { return pb && !pb->IsIncludeToRoster(); }

bool Utility::IsNonRostetBatter(const std::shared_ptr<PlayerBase>& pb) {
    return IsNonRostetPlayer(pb) && !pb->IsPitcher();
}

bool Utility::IsNonRostetPitcher(const std::shared_ptr<PlayerBase>& pb) {
    return IsNonRostetPlayer(pb) && pb->IsPitcher();
}

} // namespace Manage::Player
