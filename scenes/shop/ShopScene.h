#pragma once
// ShopScene: the scene object of the shop. At start it registers with the scene registry
// (building the application data and the main UI root when started on its own), frees every
// request lock, binds its receive dispatcher, brings up its page container, starts the Korean
// withdrawal notice's document load and asks for the goods list; at its end it tears them down,
// the receive handler first.
#include "app/IScene.h"
#include "engine/core/Object.h"

#include <memory>

class ShopSceneManager;
class ShopSceneProtocol;
class ShopSceneUI;
class ShopMainUI;

class ShopScene : public engine::Cloneable<ShopScene>, public IScene {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override { Destroy(); }

    // False when the sub-scene manager refuses (then no protocol, no pages and no request).
    bool Initialize();
    void Destroy();
    // The sub-scenes' back key; with more than one scene on the registry's stack the
    // application goes back (false); else the main menu loads (true).
    bool OnBack() override;
    // Records the sub-scene and shows its page; false without a sub-scene manager.
    bool OnMove(int subScene, int subTab) override;
    // Sub-scene Main shows the main page alone; other values change nothing.
    void AdjustScene();

    // The running shop scene, its main page; none while another scene runs.
    static engine::Ref<ShopScene> Running();
    static engine::Ref<ShopMainUI> RunningMainPage();

    // The scene data: the scene object and its page container with the main page.
    static engine::Ref<ShopScene> BuildScene();

    engine::Ref<ShopSceneUI> sceneUI;
    std::shared_ptr<ShopSceneProtocol> sceneProtocol;
    std::shared_ptr<ShopSceneManager> sceneMgr;

private:
    bool hasSceneUI = false;
};
