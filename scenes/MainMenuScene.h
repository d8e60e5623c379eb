#pragma once
// MainMenuScene: the main menu scene's object, the hub of the menus. At its start it plays a
// menu tune, builds the application data when the scene runs on its own, fills its page, takes
// the game server's answers and asks the server for the game-info sync. The back key asks for
// the exit banner.
#include "app/IScene.h"
#include "engine/core/Object.h"

#include <memory>

class MainMenuSceneProtocol;
class MainMenuSceneUI;

class MainMenuScene : public engine::Cloneable<MainMenuScene>, public IScene {
public:
    void Start() override;
    void OnDestroy() override;
    bool Initialize();

    // Always handled: the exit banner, or a log line while the key is locked.
    bool OnBack() override;
    bool OnMove(int, int) override { return true; }

    // The scene data: the scene object, its UI canvas with the main page.
    static engine::Ref<MainMenuScene> BuildScene();

    engine::Ref<MainMenuSceneUI> sceneUI;
    std::shared_ptr<MainMenuSceneProtocol> sceneProtocol;
    bool isBackLock = false;
};
