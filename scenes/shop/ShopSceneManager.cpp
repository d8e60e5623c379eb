/*
 * Ties the generic sub-scene machine to one shop scene: Initialize binds it, Destroy unbinds it,
 * and the back key goes first to the current sub-scene, then to the stack.
 */
#include "scenes/shop/ShopSceneManager.h"

#include "engine/core/Log.h"
#include "scenes/shop/ShopScene.h"

bool ShopSceneManager::Initialize(const engine::Ref<ShopScene>& owner) {
    if (!owner) {
        engine::Log::Error("[Shop] scene object is not!");
        return false;
    }
    scene = owner;
    // Set before the base starts, so Destroy also cleans up after a base that refused.
    bound = true;
    return TSceneManager<ShopSubSceneType>::Initialize();
}

void ShopSceneManager::Destroy() {
    if (!bound) return;
    TSceneManager<ShopSubSceneType>::Destroy();
    scene = {};
    bound = false;
}

bool ShopSceneManager::OnBack() {
    if (auto current = std::dynamic_pointer_cast<ShopSubScene>(sceneMgr.currentObject))
        if (current->Back()) return true;
    return Return();
}

engine::Ref<ShopSceneUI> ShopSceneManager::sceneUI() const {
    return scene ? scene->sceneUI : engine::Ref<ShopSceneUI>();
}
