#pragma once
// LoginScene: the scene object of the login scene. For now its start-up as far as the
// application frame and the UI frame reach: the development log off, the settings, the
// configuration and the application texts, the screen kept awake, the network object reset,
// the login sequence as far as the patch (patch steps, then the rebuild of the application
// data), the touch sensitivity and the main UI root with its global popups. The sign-in steps
// come with the rest of the login scene.
#include "app/IScene.h"
#include "app/StateManager.h"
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
