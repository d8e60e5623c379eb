#pragma once
// UserInfoScene: the profile scene's object. At start it registers with the scene registry
// (building the application data and the main UI root when started on its own), frees every
// request lock, binds its receive dispatcher, brings up its page and asks the game server for
// the user's records; the page is filled when the answer comes. At its end it tears them down.
#include "app/IScene.h"
#include "engine/core/Object.h"

#include <memory>

class UserInfoSceneProtocol;
class UserInfoSceneUI;

class UserInfoScene : public engine::Cloneable<UserInfoScene>, public IScene {
public:
    void Start() override;
    void OnDestroy() override { Destroy(); }

    bool Initialize();
    void Destroy();
    // With more than one scene on the back stack: false (the registry goes back); otherwise the
    // main menu is loaded.
    bool OnBack() override;
    // Changes the registry's sub-scene; true.
    bool OnMove(int subScene, int subTab) override;

    // The scene data: the scene object and its page container.
    static engine::Ref<UserInfoScene> BuildScene();

    engine::Ref<UserInfoSceneUI> sceneUI;
    std::shared_ptr<UserInfoSceneProtocol> sceneProtocol;

private:
    bool hasSceneUI = false;
};
