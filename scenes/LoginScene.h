#pragma once
// LoginScene: the scene object of the login scene. Its start-up: the development log off, the
// settings, the configuration and the application texts, the screen kept awake, the network
// object reset, the login sequence through the patch (patch steps, then the rebuild of the
// application data), the touch sensitivity and the main UI root with its global popups.
#include "app/IScene.h"
#include "common/StateManager.h"
#include "engine/core/Object.h"
#include "scenes/LoginSequence.h"

#include <memory>

class LoginSceneUI;

class LoginScene : public engine::Cloneable<LoginScene>, public IScene {
public:
    static constexpr int kTouchSens = 30;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }

    // The scene data: the scene object with its panel.
    static engine::Ref<LoginScene> BuildScene();

    engine::Ref<LoginSceneUI> sceneUI;
    std::shared_ptr<TStateManager<LoginSequence>> sequenceMgr;

private:
    // The machine with its states when it does not exist yet; then the first state.
    void InitSequence();
};
