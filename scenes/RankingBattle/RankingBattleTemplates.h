#pragma once
// The ranking battle scene's data: its canvas with the page container and the seven pages (the
// lobby with the ranking list and the info part, the match pages of the match scene interface
// with the scene's buttons, the match reward page and the waiting page), and the templates of
// the season reward popup and the reward information popup under "UI/RankingBattle/". Laid out
// on the 1280x720 reference screen.
#include "engine/core/Object.h"

class RankingBattleSceneUI;

class RankingBattleTemplates {
public:
    RankingBattleTemplates() = delete;

    static void RegisterTemplates();
    // The canvas of the scene with its container and pages.
    static engine::Ref<RankingBattleSceneUI> BuildSceneUI();
};
