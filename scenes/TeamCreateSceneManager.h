#pragma once
// TeamCreateSceneManager: the team creation scene's sub-scene machine with a back stack of 8.
// Nothing in the scene creates one.
#include "app/TSceneManager.h"
#include "engine/core/Object.h"
#include "scenes/TeamCreateSubScene.h"

#include <memory>

class TeamCreateSceneManager : public TSceneManager<TeamCreateSubSceneType> {
public:
    static constexpr size_t kStackCapacity = 8;

    TeamCreateSceneManager() : TSceneManager<TeamCreateSubSceneType>(kStackCapacity) {}

    // False with "[TeamCreate] scene object is not!" without a scene.
    bool Initialize(const engine::Ref<TeamCreateScene>& owner);
    void Destroy();
    // The current sub-scene's Back; always true.
    bool OnBack();
    // The current state as T when the current key is the type; none otherwise.
    template <class T>
    std::shared_ptr<T> GetCurrentScene(TeamCreateSubSceneType type) const {
        if (currentScene() != type) return nullptr;
        return std::dynamic_pointer_cast<T>(sceneMgr.currentObject);
    }
    engine::Ref<TeamCreateSceneUI> sceneUI() const;

    engine::Ref<TeamCreateScene> scene;
};
