#pragma once
// TeamManageSceneManager: the team management scene's sub-scene machine with a back stack of 8.
// No state is registered, so its current state stays empty.
#include "app/TSceneManager.h"
#include "engine/core/Object.h"
#include "scenes/TeamManage/TeamManageSubScene.h"

#include <memory>

class TeamManageSceneManager : public TSceneManager<TeamManageSubSceneType> {
public:
    static constexpr size_t kStackCapacity = 8;

    TeamManageSceneManager() : TSceneManager<TeamManageSubSceneType>(kStackCapacity) {}

    // False with "[TeamManage] scene object is not!" without a scene.
    bool Initialize(const engine::Ref<TeamManageScene>& owner);
    void Destroy();
    // True when the current sub-scene handled the key, else a return along the back stack
    // (false when it is empty).
    bool OnBack();
    // The current state as T when the current key is the type; none otherwise.
    template <class T>
    std::shared_ptr<T> GetCurrentScene(TeamManageSubSceneType type) const {
        if (currentScene() != type) return nullptr;
        return std::dynamic_pointer_cast<T>(sceneMgr.currentObject);
    }
    engine::Ref<TeamManageSceneUI> sceneUI() const;

    engine::Ref<TeamManageScene> scene;
};
