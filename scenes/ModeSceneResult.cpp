/*
 * Reactivates the registered result page; from another scene, or without a page, nothing happens.
 */
#include "scenes/ModeSceneResult.h"

#include "app/AppScene.h"

void ModeSceneResult::Show() {
    const SceneType scene = AppScene::sceneType();
    if (scene != SceneType::BasicModeScene && scene != SceneType::RankingBattleScene) return;
    if (resultPage) resultPage->SetActive(true);
}
