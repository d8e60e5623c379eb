/*
 * Calls the platform SDK's logo popup on start; goNextScene loads the configured scene
 * asynchronously, or only logs a warning when none is set.
 */
#include "net/FieldLogoScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "net/VPSDK.h"

void FieldLogoScene::Start() { Vark::Platform::VPSDK::ShowLogoPopup(false); }

void FieldLogoScene::goNextScene() {
    if (nextScene.empty()) {
        engine::Log::Warning("[FieldLogoScene] goNextScene : no next scene is set");
        return;
    }
    engine::Scenes::LoadAsync(nextScene);
}
