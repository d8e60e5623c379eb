#pragma once
// TeamCreateScene: the scene object of team creation, where a first-run user picks a club. At
// start it registers with the scene registry (building the application data and the main UI root
// when started on its own), frees every request lock, binds its receive dispatcher and brings up
// its pages; at its end it tears them down. It runs without sub-scenes.
#include "app/IScene.h"
#include "engine/core/Object.h"

#include <memory>

class TeamCreateSceneManager;
class TeamCreateSceneProtocol;
class TeamCreateSceneUI;

class TeamCreateScene : public engine::Cloneable<TeamCreateScene>, public IScene {
public:
    void Start() override;
    void OnDestroy() override { Destroy(); }

    // The dispatcher bound and the pages shown; true.
    bool Initialize();
    void Destroy();
    // The sub-scenes' back key, then the pages'; always handled.
    bool OnBack() override;
    // False without sub-scenes (always here).
    bool OnMove(int subScene, int subTab) override;
    void AdjustScene() {}

    // The scene data: the scene object and its page container with the three pages.
    static engine::Ref<TeamCreateScene> BuildScene();

    // Set by the scene data; may be none.
    engine::Ref<TeamCreateSceneUI> sceneUI;
    std::shared_ptr<TeamCreateSceneProtocol> sceneProtocol;
    std::shared_ptr<TeamCreateSceneManager> sceneMgr;

private:
    bool hasSceneUI = false;
};
