#pragma once
// BasicModeScene: the basic mode scene's object (least form: the scene type and the hooks its
// receive dispatcher calls, recorded).
#include "app/IScene.h"
#include "common/ScreenCalls.h"
#include "engine/core/Object.h"

class BasicModeScene : public engine::Cloneable<BasicModeScene>, public IScene {
public:
    // Builds the scene (least form: nothing).
    static void BuildScene() {}
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
    void OnLoadGamePlayScene() { ScreenCalls::Record("BasicModeScene.OnLoadGamePlayScene"); }
    void OnGameResult() { ScreenCalls::Record("BasicModeScene.OnGameResult"); }
};
