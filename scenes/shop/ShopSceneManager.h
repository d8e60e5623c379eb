#pragma once
// ShopSceneManager: the shop scene's sub-scene machine with a back stack of 8. No state is
// registered, so its current state stays empty and its back handling pops an empty stack.
#include "app/TSceneManager.h"
#include "engine/core/Object.h"
#include "scenes/shop/ShopSubScene.h"

#include <memory>

class ShopSceneManager : public TSceneManager<ShopSubSceneType> {
public:
    static constexpr size_t kStackCapacity = 8;

    ShopSceneManager() : TSceneManager<ShopSubSceneType>(kStackCapacity) {}

    // False with "[Shop] scene object is not!" without a scene.
    bool Initialize(const engine::Ref<ShopScene>& owner);
    // Only while a scene is bound.
    void Destroy();
    // True when the current sub-scene handled the key, else a return along the back stack
    // (false when it is empty).
    bool OnBack();
    // The current state as T when the current key is the type; none otherwise.
    template <class T>
    std::shared_ptr<T> GetCurrentScene(ShopSubSceneType type) const {
        if (currentScene() != type) return nullptr;
        return std::dynamic_pointer_cast<T>(sceneMgr.currentObject);
    }
    engine::Ref<ShopSceneUI> sceneUI() const;

    engine::Ref<ShopScene> scene;

private:
    // The scene's handle reads as none once it is going down; the binding is remembered apart.
    bool bound = false;
};
