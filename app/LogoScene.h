#pragma once
// LogoScene: the scene object of the first scene. It applies the build configuration when it
// is created, registers with the scene registry when it starts, plays the logo clips and then
// loads the login scene. The back key is swallowed during the logo.
#include "app/IScene.h"
#include "app/LogoSceneUI.h"
#include "engine/core/Object.h"

class LogoScene : public engine::Cloneable<LogoScene>, public IScene {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { sceneUI = {}; }

    void Initialize();
    // After the last clip: the login scene.
    void OnNextEndScene();

    bool OnBack() override { return true; }
    bool OnMove(int, int) override { return true; }

    engine::Ref<LogoSceneUI> sceneUI;
};
