/*
 * Ties the generic sub-scene manager to its scene: it holds the owner from Initialize to Destroy,
 * reaches the pages through it and offers the back key to the current sub-scene before using
 * Return.
 */
#include "scenes/TeamManage/TeamManageSceneManager.h"

#include "engine/core/Log.h"
#include "scenes/TeamManage/TeamManageScene.h"

bool TeamManageSceneManager::Initialize(const engine::Ref<TeamManageScene>& owner) {
    if (!owner) {
        engine::Log::Error("[TeamManage] scene object is not!");
        return false;
    }
    // Set before the base Initialize, so sceneUI() already works while that runs.
    scene = owner;
    return TSceneManager<TeamManageSubSceneType>::Initialize();
}

void TeamManageSceneManager::Destroy() {
    TSceneManager<TeamManageSubSceneType>::Destroy();
    scene = {};
}

bool TeamManageSceneManager::OnBack() {
    if (auto current = std::dynamic_pointer_cast<TeamManageSubScene>(sceneMgr.currentObject))
        if (current->Back()) return true;
    return Return();
}

engine::Ref<TeamManageSceneUI> TeamManageSceneManager::sceneUI() const {
    return scene ? scene->sceneUI : engine::Ref<TeamManageSceneUI>();
}
