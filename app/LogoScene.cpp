/*
 * Applies the configuration on waking, then registers the scene, hides the top UI and hands
 * control to the logo page until its callback loads the login scene.
 */
#include "app/LogoScene.h"

#include "app/AppConfig.h"
#include "app/AppScene.h"
#include "net/VPSDK.h"
#include "scenes/MainTopUI.h"

void LogoScene::Awake() { AppConfig::Setting(); }

void LogoScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    Initialize();
}

void LogoScene::Initialize() {
    Vark::Platform::VPSDK::PushLog("[LogoScene] Initialize");
    MainTopUI::Hide();
    if (!sceneUI) return;
    engine::Ref<LogoScene> self(this);
    // Set before Init, because Init already starts the first clip.
    sceneUI->onNextScene = [self] {
        if (self) self->OnNextEndScene();
    };
    sceneUI->Init();
}

void LogoScene::OnNextEndScene() { AppScene::Instance()->Load(SceneType::LoginScene, false); }
