#pragma once
// UserInfoScene: the profile scene's object (least form: the receive dispatcher's scene type).
#include "app/IScene.h"
#include "common/ScreenCalls.h"
#include "engine/core/Object.h"

class UserInfoScene : public engine::Cloneable<UserInfoScene>, public IScene {
public:
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};
