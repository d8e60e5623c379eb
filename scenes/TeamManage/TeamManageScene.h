#pragma once
// TeamManageScene: the scene object of team management. At start it registers with the scene
// registry (building the application data and the main UI root when started on its own), frees
// every request lock, binds its receive dispatcher, brings up its pages and asks for the cards'
// season records; at its end it tears them down, the receive handler first.
#include "app/IScene.h"
#include "engine/core/Object.h"

#include <memory>

class TeamManageSceneManager;
class TeamManageSceneProtocol;
class TeamManageSceneUI;
class TeamManageLineupUI;

class TeamManageScene : public engine::Cloneable<TeamManageScene>, public IScene {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override { Destroy(); }

    // False when the sub-scene manager refuses (then no protocol and no pages).
    bool Initialize();
    void Destroy();
    // The sub-scenes' back key; with more than one scene on the registry's stack the
    // application goes back (false); else the main menu loads (true).
    bool OnBack() override;
    // Records the sub-scene and shows its page; false without a sub-scene manager.
    bool OnMove(int subScene, int subTab) override;
    // The page of the registry's sub-scene: Lineup or Lobby; other values change nothing.
    void AdjustScene();
    // The lineup page again on the pitcher tab.
    void Refresh();

    // The lineup page of the running team management scene; none elsewhere.
    static engine::Ref<TeamManageLineupUI> RunningLineupPage();

    // The scene data: the scene object and its page container.
    static engine::Ref<TeamManageScene> BuildScene();

    engine::Ref<TeamManageSceneUI> sceneUI;
    std::shared_ptr<TeamManageSceneProtocol> sceneProtocol;
    std::shared_ptr<TeamManageSceneManager> sceneMgr;

private:
    bool hasSceneUI = false;
};
