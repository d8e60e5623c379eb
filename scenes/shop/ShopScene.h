#pragma once
// ShopScene: the shop scene's object (least form: the receive dispatcher's scene type).
#include "app/IScene.h"
#include "common/ScreenCalls.h"
#include "engine/core/Object.h"

class ShopScene : public engine::Cloneable<ShopScene>, public IScene {
public:
    // Builds the scene (least form: nothing).
    static void BuildScene() {}
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};
