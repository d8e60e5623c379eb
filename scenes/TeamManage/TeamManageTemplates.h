#pragma once
// The team management scene's data: its canvas with the page container, and the templates
// "UI/TeamManage/TeamManageLineupUI" (tab bar and roster page with its power panel, card lists,
// release panel and detail page) and "UI/TeamManage/TeamManageLobbyUI". Laid out on the
// 1280x720 reference screen.
#include "engine/core/Object.h"

class TeamManageSceneUI;

class TeamManageTemplates {
public:
    TeamManageTemplates() = delete;

    static void RegisterTemplates();
    // The canvas of the scene with its container.
    static engine::Ref<TeamManageSceneUI> BuildSceneUI();
};
