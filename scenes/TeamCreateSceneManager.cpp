/*
 * Ties the generic sub-scene machine to its owning scene, which must be given through Initialize
 * before the pages can be reached from here.
 */
#include "scenes/TeamCreateSceneManager.h"

#include "engine/core/Log.h"
#include "scenes/TeamCreateScene.h"

bool TeamCreateSceneManager::Initialize(const engine::Ref<TeamCreateScene>& owner) {
    if (!owner) {
        engine::Log::Error("[TeamCreate] scene object is not!");
        return false;
    }
    scene = owner;
    return TSceneManager<TeamCreateSubSceneType>::Initialize();
}

void TeamCreateSceneManager::Destroy() {
    // The stored scene doubles as the mark of a completed setup, so a repeated Destroy returns at
    // once.
    if (!scene) return;
    TSceneManager<TeamCreateSubSceneType>::Destroy();
    scene = {};
}

bool TeamCreateSceneManager::OnBack() {
    // The cast gives null for no current state or one of another type, and the key then does
    // nothing here.
    if (auto current = std::dynamic_pointer_cast<TeamCreateSubScene>(sceneMgr.currentObject)) current->Back();
    return true;
}

engine::Ref<TeamCreateSceneUI> TeamCreateSceneManager::sceneUI() const {
    return scene ? scene->sceneUI : engine::Ref<TeamCreateSceneUI>();
}
