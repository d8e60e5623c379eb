#pragma once
// The team banner (TeamInfoUI) of the intros and the inning change: club colours, emblem,
// hometown, club name and owner, shown through its canvas group.
//
//   team.uiTeam = TeamBanner(side, "TeamInfoUI", {0, 250});
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "gameplay/pages/TeamInfoUI.h"

#include <string>

namespace gameplay_templates {

engine::Ref<Vark::Orv3::GamePlay::TeamInfoUI> TeamBanner(const engine::Ref<engine::Object>& parent,
                                                         const std::string& name, engine::Vector2 position);

} // namespace gameplay_templates
