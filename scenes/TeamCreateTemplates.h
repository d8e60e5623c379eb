#pragma once
// The team creation scene's data: its canvas with the page container and the three pages found
// by name ("WelcomeUI", "TeamSelectUI", "SelectConfirmUI"), the division page the picker's
// scroll pools, and the template "UI/TeamCreate/TeamCreateTeamSelectItemUI" of a page's entries.
// Laid out on the 1280x720 reference screen.
#include "engine/core/Object.h"

class TeamCreateSceneUI;
class TeamCreateTeamSelectUI;

class TeamCreateTemplates {
public:
    static constexpr int kDivisionSlots = 6;
    static constexpr int kMapPlaces = 15;

    TeamCreateTemplates() = delete;

    static void RegisterTemplates();
    // The canvas of the scene with its container and pages.
    static engine::Ref<TeamCreateSceneUI> BuildSceneUI();
    // The club picker under a parent (also for the profile's club change popup).
    static engine::Ref<TeamCreateTeamSelectUI> BuildTeamSelect(const engine::Ref<engine::Object>& parent);
};
